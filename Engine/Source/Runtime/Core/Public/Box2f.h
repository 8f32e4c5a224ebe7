#pragma once

#include "Box2D.h"

using FBox2f = TBox2<FVector2f>;
