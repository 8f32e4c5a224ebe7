#pragma once

// Everything of the Slate module.
#include "Anchors.h"
#include "SBoxPanel.h"
#include "SConstraintCanvas.h"
#include "SEditableTextBox.h"
#include "SGridPanel.h"
#include "SHorizontalBox.h"
#include "SImage.h"
#include "SOverlay.h"
#include "STextBlock.h"
#include "SVerticalBox.h"
#include "SlateCoreMinimal.h"
#include "SlateDelegates.h"
