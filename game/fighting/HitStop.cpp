/*
 * Passes the configured real seconds to the scene's FightTime when the feedback begins.
 */
#include "game/fighting/HitStop.h"

#include "game/fighting/FightTime.h"

namespace Fendra::FightingSystem {

void HitStop::Begin(const Engine::FeedbackContext&) {
    if (FightTime* time = FightTime::Instance()) time->HitStop(_realSeconds);
}

} // namespace Fendra::FightingSystem
