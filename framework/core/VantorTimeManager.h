#pragma once
// The one owner of the global time scale. It remembers the scale it last wrote; the last write wins.

#include "engine/core/Component.h"
#include "framework/core/ISetup.h"

namespace Vantor::Core {

class VantorTimeManager final : public Engine::Component, public ISetup {
public:
    static VantorTimeManager* Instance() { return _instance.Get(); }
    static constexpr float MainTimeScale = 1.0f;

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float value);
    void ResetTimeScale() { SetTimeScale(MainTimeScale); }

    Core::VantorManager* VantorManager() const override { return _vantorManager; }
    void Setup(Core::VantorManager* vantor) override;

private:
    inline static Engine::WeakRef<VantorTimeManager> _instance;

    float _timeScale = MainTimeScale;
    Core::VantorManager* _vantorManager = nullptr;
};

} // namespace Vantor::Core
