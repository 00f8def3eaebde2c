/*
 * Advance takes both frame times and leaves all state unchanged.
 */
#include "platform/tween/TweenManager.h"

namespace Engine {

void TweenManager::Advance(float, float) {}

} // namespace Engine
