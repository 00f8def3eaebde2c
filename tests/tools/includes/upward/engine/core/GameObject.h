#pragma once
// The core is the base of the engine: it may use the log, and an include of a tween from here points up.

#include "engine/log/Debug.h"
#include "engine/tween/Tween.h"
