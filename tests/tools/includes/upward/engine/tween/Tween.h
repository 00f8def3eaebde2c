#pragma once
// A tween moves an object, so it builds on the core: the edge the table allows.

#include "engine/core/GameObject.h"

#include <vector>
