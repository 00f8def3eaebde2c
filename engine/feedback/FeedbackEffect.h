#pragma once
// One effect of a FeedbackPlayer: its own settings, plus how long after Play it begins and which clock
// it runs on, the game's (which the time scale slows and stops) or real time.
//
// The player drives it in this order: Begin when the delay is over; Step in the player's Update of
// every frame from then on, with the seconds since Begin, until Duration has passed; LateStep in the
// player's LateUpdate of those frames; End once the duration is over or the player stops early. End
// leaves what the effect changed as the effect found it, and may come at any point after Begin.

#include "engine/EngineFwd.h"

#include <glm/vec3.hpp>

namespace Engine {

struct FeedbackContext {
    // The player's object.
    GameObject& owner;
    // The position given to Play, or the player's own when it was given none.
    glm::vec3 position{0.0f};
};

class FeedbackEffect {
public:
    virtual ~FeedbackEffect() = default;

    float Delay() const { return _delay; }
    FeedbackEffect& SetDelay(float seconds) {
        _delay = seconds;
        return *this;
    }
    // Whether the delay and the effect slow down and stop with the time scale.
    bool FollowsTimeScale() const { return _followsTimeScale; }
    FeedbackEffect& SetFollowsTimeScale(bool follows) {
        _followsTimeScale = follows;
        return *this;
    }

    // Seconds from Begin to End; 0 for effects that are over at once.
    virtual float Duration() const = 0;
    virtual void Begin(const FeedbackContext& context) = 0;
    virtual void Step(float /*seconds*/) {}
    virtual void LateStep() {}
    virtual void End() {}

protected:
    FeedbackEffect() = default;

private:
    float _delay = 0.0f;
    bool _followsTimeScale = true;
};

} // namespace Engine
