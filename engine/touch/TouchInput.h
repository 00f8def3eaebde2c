#pragma once
// The touch service: tells game code when a finger goes down and when it taps, for the mouse (pointer 0)
// and every finger of a multi-touch screen, each followed on its own.
//
//   void OnEnable() override {
//       if (auto* touch = Engine::TouchInput::Instance())
//           _tap = touch->OnFingerTap.SubscribeScoped([this](const Engine::FingerTap& tap) { Aim(tap); });
//   }
//   void OnDisable() override { _tap.Release(); }
//
// A tap is a press that lifts within TapRules' time without the finger getting farther than its
// travel from where it went down. The finger's place is read once a frame, so travel between two frames
// that comes back before the second goes unseen.
//
// Its Update runs before any game Update (ExecutionOrder) and after input and the interface's event
// system (see Runtime.h): events go out in the frame the finger goes down or lifts, with that frame's
// view of what lies under it, and a game Update of the same frame already knows of them.
//
// One service per runtime: the first to wake serves through Instance; another one waking while it
// lives warns and disables itself. Put it on an object that lasts as long as the game code that
// subscribes to it.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/input/Input.h"
#include "engine/touch/FingerTap.h"
#include "engine/touch/TapRules.h"

#include <array>
#include <glm/vec2.hpp>

namespace Engine {

class TouchInput final : public Component {
public:
    static constexpr int Order = -1000;

    // Null when no service is awake in the current runtime.
    static TouchInput* Instance() { return _instance.Get(); }

    Event<const FingerDown&> OnFingerDown;
    Event<const FingerTap&> OnFingerTap;

    const TapRules& Rules() const { return _rules; }
    void SetRules(const TapRules& rules) { _rules = rules; }

    int ExecutionOrder() const override { return Order; }
    void Awake() override;
    void Update() override;
    // A press that was under way is forgotten: lifting it later is no tap.
    void OnDisable() override;

private:
    struct Press {
        bool followed = false;
        double startTime = 0.0;
        glm::vec2 start{0.0f};
        glm::vec2 last{0.0f};
        float farthest = 0.0f;
        bool startedOverGui = false;
    };

    void Follow(int id, const PointerState& pointer, EventSystem& uiEvents);
    void Begin(int id, const PointerState& pointer, EventSystem& uiEvents);
    void Lift(int id, glm::vec2 position, bool overGui);

    inline static WeakRef<TouchInput> _instance;

    TapRules _rules;
    std::array<Press, MaxPointers> _presses{};
};

} // namespace Engine
