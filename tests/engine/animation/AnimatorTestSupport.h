#pragma once
// An animator on an object of a running scene, with its controller written inline as JSON, run in
// quarter-second frames; and journals of the messages and hook calls it makes.

#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/log/Debug.h"
#include "tests/support/RuntimeFixture.h"

#include <any>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Fendra::Testing {

inline std::unique_ptr<Engine::AnimatorController> MakeController(std::string_view json) {
    return Engine::AnimatorController::FromJson("Test", nlohmann::json::parse(json));
}

// "Hit" for an empty argument, "Hit(2.5)", "Hit(3)" or "Hit(left)" otherwise.
inline std::string DescribeMessage(const std::string& name, const std::any& argument) {
    std::ostringstream text;
    text << name;
    if (const auto* number = std::any_cast<float>(&argument)) text << "(" << *number << ")";
    if (const auto* whole = std::any_cast<int>(&argument)) text << "(" << *whole << ")";
    if (const auto* word = std::any_cast<std::string>(&argument)) text << "(" << *word << ")";
    return text.str();
}

// Notes "enter Idle", "update Idle" and "exit Idle" as it is told, naming states from the controller.
class HookJournal : public Engine::Component, public Engine::IAnimatorStateHook {
public:
    HookJournal(std::vector<std::string>& journal, const Engine::AnimatorController& controller,
                bool noteUpdates)
        : _journal(&journal), _controller(&controller), _noteUpdates(noteUpdates) {}

    void OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo& state) override {
        Note("enter", state);
    }
    void OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo& state) override {
        if (_noteUpdates) Note("update", state);
    }
    void OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo& state) override {
        Note("exit", state);
    }

private:
    void Note(const std::string& call, const Engine::AnimatorStateInfo& state) {
        const int index = _controller->FindState(state.nameHash);
        const std::string name =
            index < 0 ? "?" : _controller->States()[static_cast<std::size_t>(index)].name;
        _journal->push_back(call + " " + name);
    }

    std::vector<std::string>* _journal;
    const Engine::AnimatorController* _controller;
    bool _noteUpdates;
};

class AnimatorFixture : public RuntimeFixture {
protected:
    // Exact in floats, so that times at whole steps come out exact.
    static constexpr double FrameStep = 0.25;

    void SetUp() override {
        LoadScene("Animation", [this](Engine::Scene& scene) { object = &scene.CreateGameObject("fighter"); });
    }

    // The animator joins the running scene, so its first update is the next frame's.
    Engine::Animator& AddAnimator(std::string_view controllerJson) {
        controller = MakeController(controllerJson);
        animator = &object->AddComponent<Engine::Animator>(controller.get());
        return *animator;
    }

    void Advance(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / FrameStep)), FrameStep); }

    // Notes each of these messages that reaches the object in `messages`.
    void RecordMessages(const std::vector<std::string>& names) {
        Engine::Component& listener = object->AddComponent<Engine::Component>();
        for (const std::string& name : names) {
            listener.RegisterMessage(name, [this, name](const std::any& argument) {
                messages.push_back(DescribeMessage(name, argument));
            });
        }
    }

    std::string CurrentState() const { return NameOf(animator->GetCurrentAnimatorStateInfo(0).nameHash); }
    std::string NextState() const { return NameOf(animator->GetNextAnimatorStateInfo(0).nameHash); }
    float CurrentTime() const { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }

    std::string NameOf(std::uint32_t hash) const {
        const int index = controller->FindState(hash);
        return index < 0 ? "" : controller->States()[static_cast<std::size_t>(index)].name;
    }

    Engine::CaptureLogSink log;
    std::unique_ptr<Engine::AnimatorController> controller;
    Engine::GameObject* object = nullptr;
    Engine::Animator* animator = nullptr;
    std::vector<std::string> messages;
};

} // namespace Fendra::Testing
