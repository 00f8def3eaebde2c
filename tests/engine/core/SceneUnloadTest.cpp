// A scene unload must not bring anything of the dying scene back to life: what its components do in
// OnDisable and OnDestroy cannot put a component on a per-frame list that outlives the unload.

#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

using Fendra::Testing::JournalComponent;

namespace {

// A tab bar that shows its first tab again whenever it is switched off.
class TabBar : public Engine::Component {
public:
    Engine::GameObject* firstTab = nullptr;
    void OnDisable() override { firstTab->SetActive(true); }
};

// Leaves a puff of smoke behind when it goes.
class SmokeOnDestroy : public Engine::Component {
public:
    std::vector<std::string>* journal = nullptr;
    void OnDestroy() override {
        GetGameObject().CreateChild("smoke").AddComponent<JournalComponent>(*journal, "smoke");
    }
};

class SceneUnloadTest : public Fendra::Testing::RuntimeFixture {
protected:
    void LoadFirstThenSecond(std::function<void(Engine::Scene&)> build) {
        LoadScene("First", std::move(build));
        LoadScene("Second", [](Engine::Scene& scene) { scene.CreateGameObject("empty"); });
        RunFrames(2);
    }

    std::vector<std::string> journal;
};

TEST_F(SceneUnloadTest, AChildSwitchedBackOnInOnDisableStaysDeadWithItsScene) {
    LoadFirstThenSecond([this](Engine::Scene& scene) {
        Engine::GameObject& root = scene.CreateGameObject("tabs");
        Engine::GameObject& firstTab = root.CreateChild("first tab");
        firstTab.AddComponent<JournalComponent>(journal, "tab");
        firstTab.SetActive(false);
        root.CreateChild("bar").AddComponent<TabBar>().firstTab = &firstTab;
    });
    for (const std::string& line : journal) EXPECT_EQ(line.rfind("tab.", 0), std::string::npos) << line;
}

TEST_F(SceneUnloadTest, AnObjectMadeInOnDestroyOfAnUnloadedSceneNeverJoinsTheFrame) {
    LoadFirstThenSecond([this](Engine::Scene& scene) {
        scene.CreateGameObject("enemy").AddComponent<SmokeOnDestroy>().journal = &journal;
    });
    for (const std::string& line : journal) EXPECT_EQ(line.rfind("smoke.", 0), std::string::npos) << line;
}

} // namespace
