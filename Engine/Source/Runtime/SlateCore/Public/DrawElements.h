#pragma once

#include "SlateDrawElement.h"
#include "SlateWindowElementList.h"
