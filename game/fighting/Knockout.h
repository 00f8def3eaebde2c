#pragma once
// The end of a fight, seen before its result: the killing blow slows the game down, the body falls and
// lands with a thump, and only then is the result called; a lost fight holds for a beat of its own.
// Times are the game's scaled seconds from the blow, so a pause holds the sequence; the slow motion
// lasts real seconds (see FightTime). A reload that destroys the component drops the result.
//
//   blow (trace knockout "blow", slow motion) → landSeconds: "landed", the fall's sound and the
//   landing feedbacks → resultSeconds: the result

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"

#include <functional>
#include <string_view>

namespace Fendra::FightingSystem {

class Knockout final : public Engine::Component {
public:
    float slowMotionScale = 0.3f;
    float slowMotionSeconds = 1.0f;
    float landSeconds = 0.6f;
    float resultSeconds = 1.3f;
    float lossSeconds = 0.9f;
    // Played as the enemy's body lands; may be empty.
    Engine::FeedbackPlayer* landFeedbacks = nullptr;

    bool IsPlaying() const { return static_cast<bool>(_result); }
    // Both ignored while a sequence plays: the first death decides.
    void PlayKnockout(std::function<void()> result);
    void PlayLoss(std::function<void()> result);

    void Update() override;

private:
    void Start(std::string_view fighter, std::function<void()> result, float resultAfter, bool lands);

    std::function<void()> _result;
    float _seconds = 0.0f;
    float _resultAfter = 0.0f;
    bool _landPending = false;
};

} // namespace Fendra::FightingSystem
