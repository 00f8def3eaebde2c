#pragma once
// A fixed entrance animation of an interface element, without a graph: up to four parts (move,
// rotate, scale, fade), each a tween from a start value to an end value with its own duration, delay
// and easing, on scaled game time.
//
// The entrance plays forwards each time the component is enabled and is cut off where it stands when
// it is disabled. Perform, PerformReverse and Clear may also be called by buttons and other code; they
// act on the enabled parts, in the order move, rotate, scale, fade.
//
// Each part has three callback lists: startEvent (right after Perform builds its tween, before the
// delay; PerformReverse does not send it), completeEvent (at the end of either direction) and
// clearEvent (after Clear has killed the tweens of the part's target). An enabled part without a
// target (none set and no default on the object) logs one error and does nothing.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace Vantor::Modules::AnimationSystem {

class AnimationObject final : public Engine::Component {
public:
    class AnimationObjectComponentEvents {
    public:
        Engine::Event<> startEvent;
        Engine::Event<> completeEvent;
        Engine::Event<> clearEvent;
    };

    // What the four parts share: timing, easing, callbacks and the playing of their tween.
    class AnimationObjectComponent {
    public:
        // A tween played by code while the component was off would otherwise call back into freed memory;
        // a second Perform while the first still runs leaves two.
        virtual ~AnimationObjectComponent() {
            for (const Engine::Tween& tween : _tweens) tween.Kill();
        }

        bool isEnabled = false;
        float duration = 0.5f;
        float delay = 0.0f;
        Engine::Ease ease = Engine::Ease::OutBack;
        AnimationObjectComponentEvents events;
        Engine::GameObject* Owner = nullptr;

        bool IsEnabled() const { return isEnabled; }

        // Remembers the owner; the parts then take their default target when none is set.
        virtual void Setup(Engine::GameObject& owner) { Owner = &owner; }
        // Editor drawing; there is no editor here.
        virtual void OnDrawGizmos() {}
        // Kills, without completing, every tween of the target (those of other code too).
        virtual void Clear();
        // From the start value, applied at once, to the end value.
        virtual void Perform();
        // From the end value, applied at once, to the start value.
        virtual void PerformReverse();

    protected:
        // The object whose tweens are the target's; null when there is no target.
        virtual Engine::Object* TargetObject() const = 0;
        // A tween of the target from `start` to the other end, with the start applied at once.
        virtual Engine::Tween Build(bool forwards) = 0;
        virtual std::string_view PartName() const = 0;

    private:
        // Logs the missing target the first time it matters.
        bool HasTarget();
        void Play(bool forwards);

        // The tweens played that may still run.
        std::vector<Engine::Tween> _tweens;
        bool _missingTargetReported = false;
    };

    class AnimationObjectMove final : public AnimationObjectComponent {
    public:
        Engine::RectTransform* target = nullptr;
        glm::vec3 from{0.0f};
        glm::vec3 to{1.0f};

        void Setup(Engine::GameObject& owner) override;

    protected:
        Engine::Object* TargetObject() const override;
        Engine::Tween Build(bool forwards) override;
        std::string_view PartName() const override { return "move"; }
    };

    // World rotation in Euler degrees, the shortest way round.
    class AnimationObjectRotate final : public AnimationObjectComponent {
    public:
        Engine::Transform* target = nullptr;
        glm::vec3 from{0.0f};
        glm::vec3 to{1.0f};

        void Setup(Engine::GameObject& owner) override;

    protected:
        Engine::Object* TargetObject() const override;
        Engine::Tween Build(bool forwards) override;
        std::string_view PartName() const override { return "rotate"; }
    };

    class AnimationObjectScale final : public AnimationObjectComponent {
    public:
        Engine::Transform* target = nullptr;
        glm::vec3 from{0.0f};
        glm::vec3 to{1.0f};

        void Setup(Engine::GameObject& owner) override;

    protected:
        Engine::Object* TargetObject() const override;
        Engine::Tween Build(bool forwards) override;
        std::string_view PartName() const override { return "scale"; }
    };

    // The default group is the first on the object or below it.
    class AnimationObjectFade final : public AnimationObjectComponent {
    public:
        Engine::CanvasGroup* canvasGroup = nullptr;
        float from = 0.0f;
        float to = 1.0f;

        void Setup(Engine::GameObject& owner) override;

    protected:
        Engine::Object* TargetObject() const override;
        Engine::Tween Build(bool forwards) override;
        std::string_view PartName() const override { return "fade"; }
    };

    AnimationObjectMove move;
    AnimationObjectRotate rotate;
    AnimationObjectScale scale;
    AnimationObjectFade fade;

    void Perform();
    void PerformReverse();
    void Clear();

    void Awake() override { SetupParts(); }
    void OnEnable() override { Perform(); }
    void OnDisable() override { Clear(); }

private:
    // Once; also from the operations, since a component created disabled is not awoken.
    void SetupParts();
    template <class Operation>
    void ForEachEnabledPart(Operation operation);

    bool _partsSetUp = false;
};

} // namespace Vantor::Modules::AnimationSystem
