#pragma once
// A fresh runtime per test, with helpers to build a scene in code and run frames.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Fendra::Testing {

class RuntimeFixture : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60.0;

    // Adds a scene built by `build`, loads it and runs one frame: the scene is active afterwards
    // (before the first frame a load takes effect at its start, later ones at its end).
    Engine::Scene& LoadScene(const std::string& name, std::function<void(Engine::Scene&)> build) {
        runtime.Scenes().AddScene(name, std::move(build));
        runtime.Scenes().LoadScene(name);
        runtime.Tick(Frame);
        return *runtime.Scenes().ActiveScene();
    }

    void RunFrames(int count, double frameTime = Frame) {
        for (int i = 0; i < count; ++i) runtime.Tick(frameTime);
    }

    // Scenes are unloaded here, while the test's own members are still alive for their OnDestroy.
    void TearDown() override { _runtime.reset(); }

    std::unique_ptr<Engine::Runtime> _runtime = std::make_unique<Engine::Runtime>();
    Engine::Runtime& runtime = *_runtime;
};

// Appends "<name>.<hook>" for each lifecycle call to a shared journal.
class JournalComponent : public Engine::Component {
public:
    JournalComponent(std::vector<std::string>& journal, std::string label, int order = 0)
        : journal(&journal), label(std::move(label)), order(order) {}

    std::vector<std::string>* journal;
    std::string label;
    int order;

    int ExecutionOrder() const override { return order; }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "Focus" : "FocusLost"); }
    void OnApplicationQuit() override { Note("Quit"); }

    void Note(const std::string& hook) {
        if (journal) journal->push_back(label + "." + hook);
    }
};

} // namespace Fendra::Testing
