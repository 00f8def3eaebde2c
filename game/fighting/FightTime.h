#pragma once
// The fight's own changes of pace: a hit-stop that all but freezes the game for a few frames, and slow
// motion. It writes the time scale through the time-scale service, and only over a scale it wrote
// itself: when anything else sets the scale meanwhile (a pause), that write wins and the running
// effects are dropped; and it starts nothing while the game runs at another pace than the normal one.
// The hit-stop's near-zero scale is never a pause's exact zero, so the two are told apart. Both last
// real seconds, so that the pace they set does not stretch them. One per fight scene, reached through
// Instance.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Fendra::FightingSystem {

class FightTime final : public Engine::Component {
public:
    static FightTime* Instance() { return _instance.Get(); }
    static constexpr float HitStopScale = 0.02f;

    // A later call keeps the longer of the two; a hit-stop holds a slow motion for its length.
    void HitStop(float realSeconds);
    void SlowMotion(float scale, float realSeconds);

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    bool TakeOver();
    float WantedScale() const;
    void Apply();
    void Drop();

    inline static Engine::WeakRef<FightTime> _instance;

    float _hitStopLeft = 0.0f;
    float _slowMotionLeft = 0.0f;
    float _slowMotionScale = 1.0f;
    bool _managing = false;
    // The scale this component last wrote while managing it.
    float _written = 1.0f;
};

} // namespace Fendra::FightingSystem
