/*
 * Checks how objects in a tree are searched, moved and sent messages. The tests share one small
 * tree: root has the children a and b, which have a1 and b1 below them, and b is switched off.
 * Each object carries a Probe labelled with its own name, so the order of a search can be read as
 * a list of labels. Other sits on root alone, which gives upward searches a target they can reach
 * in one place.
 */
#include "engine/core/Transform.h"
#include "engine/log/Contract.h"
#include "engine/log/Debug.h"
#include "tests/support/RuntimeFixture.h"

#include <glm/gtc/epsilon.hpp>
#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

struct IProbe {
    virtual ~IProbe() = default;
    virtual std::string Label() const = 0;
};

struct Probe : Engine::Component, IProbe {
    explicit Probe(std::string label) : label(std::move(label)) {}
    std::string Label() const override { return label; }
    std::string label;
};

struct Other : Engine::Component {};

class HierarchyTest : public Fendra::Testing::RuntimeFixture {
protected:
    void SetUp() override {
        LoadScene("Main", [this](Engine::Scene& scene) {
            root = &scene.CreateGameObject("root");
            root->AddComponent<Other>();
            root->AddComponent<Probe>("root");
            Engine::GameObject& a = root->CreateChild("a");
            a.AddComponent<Probe>("a");
            a.CreateChild("a1").AddComponent<Probe>("a1");
            Engine::GameObject& b = root->CreateChild("b");
            b.AddComponent<Probe>("b");
            // Switching off b also makes b1 inactive in the hierarchy, although b1 itself is never
            // switched off.
            b.SetActive(false);
            leaf = &b.CreateChild("b1");
            leaf->AddComponent<Probe>("b1");
        });
    }

    static std::vector<std::string> Labels(const std::vector<IProbe*>& probes) {
        std::vector<std::string> labels;
        for (const IProbe* probe : probes) labels.push_back(probe->Label());
        return labels;
    }

    Engine::GameObject* root = nullptr;
    Engine::GameObject* leaf = nullptr;
};

TEST_F(HierarchyTest, SearchesFollowHierarchyOrderThroughInterfacesAndHonourInactiveObjects) {
    EXPECT_THAT(Labels(root->GetComponentsInChildren<IProbe>(true)),
                ElementsAre("root", "a", "a1", "b", "b1"));
    EXPECT_THAT(Labels(root->GetComponentsInChildren<IProbe>(false)), ElementsAre("root", "a", "a1"));
    EXPECT_EQ(root->GetComponent<IProbe>()->Label(), "root");
    EXPECT_EQ(leaf->GetComponentInParent<IProbe>()->Label(), "root") << "passes over the inactive branch";
    // With inactive objects included, the search starts at the object itself and stops there.
    EXPECT_EQ(leaf->GetComponentInParent<IProbe>(true)->Label(), "b1");
    EXPECT_EQ(root->GetChild(0).GetChild(0).GetComponentInParent<Other>(), root->GetComponent<Other>());
}

TEST_F(HierarchyTest, SiblingOrderDecidesSearchOrderAndReparentingKeepsTheWorldPose) {
    // b moves from place 1 to place 0 and takes b1 along, because a search goes through an
    // object's whole branch before its next sibling.
    root->GetChild(1).SetSiblingIndex(0);
    EXPECT_THAT(Labels(root->GetComponentsInChildren<IProbe>(true)),
                ElementsAre("root", "b", "b1", "a", "a1"));

    // After the move above, a is child 1.
    Engine::GameObject& a = root->GetChild(1);
    root->GetTransform().SetPosition({1, 2, 3});
    root->GetTransform().SetEulerAngles({0, 90, 0});
    root->GetTransform().SetLocalScale(glm::vec3(2.0f));
    a.GetTransform().SetLocalPosition({1, 0, 0});
    // The local (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 0, -2) and moved by root's (1, 2,
    // 3), which gives (1, 2, 1).
    const glm::vec3 world = a.GetTransform().Position();
    EXPECT_TRUE(glm::all(glm::epsilonEqual(world, glm::vec3(1, 2, 1), 1e-5f)))
        << "rotated 90° about y, scaled 2";

    // Without a parent, a must take over the position, turn and scale it had from root in its own
    // local values.
    a.SetParent(nullptr);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a.GetTransform().Position(), world, 1e-5f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a.GetTransform().LossyScale(), glm::vec3(2.0f), 1e-5f)));
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(root->ChildCount(), 1u);
}

TEST_F(HierarchyTest, ParentingUnderItsOwnChildIsABrokenContractThatLeavesTheTreeAsItWas) {
    Engine::CaptureLogSink log;
    // With aborting on, the broken contract would end the test program. The call returns the
    // former setting, which is put back before the checks so that later tests keep it.
    const bool aborting = Engine::SetContractsAbort(false);
    Engine::GameObject& child = root->GetChild(0);
    for (int attempt = 0; attempt < 2; ++attempt) root->SetParent(&child);
    // This is a third break, on the object itself. It is caught at the same place as the two
    // above, so the log still holds one line.
    root->SetParent(root);
    Engine::SetContractsAbort(aborting);

    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(child.Parent(), root);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u) << "one line for the place, however often it breaks";
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_THAT(log.Lines().front().text,
                ::testing::AllOf(
                    ::testing::StartsWith("Broken contract at "), ::testing::HasSubstr("GameObject.cpp:"),
                    ::testing::HasSubstr("cannot be parented under itself or its own children")));
}

TEST_F(HierarchyTest, NamedMessagesReachEveryHandlerOfTheObjectOnly) {
    std::vector<std::string> heard;
    auto* probe = root->GetComponent<Probe>();
    auto* other = root->GetComponent<Other>();
    probe->RegisterMessage("OnDieHealthEvent", [&](const std::any& arg) {
        // any_cast throws unless the argument holds exactly a std::string, so the senders below
        // wrap their text in one instead of passing a bare literal.
        heard.push_back("probe " + std::any_cast<std::string>(arg));
    });
    other->RegisterMessage("OnDieHealthEvent", [&](const std::any&) { heard.push_back("other"); });
    // The child's handler must stay silent, since a message does not travel down the tree.
    root->GetChild(0).GetComponent<Probe>()->RegisterMessage(
        "OnDieHealthEvent", [&](const std::any&) { heard.push_back("child"); });

    // Sent through one component, the message reaches the handlers of both. They run in the order
    // they were registered, probe first, although Other was added to the object before Probe.
    other->SendMessage("OnDieHealthEvent", std::string("hit"));
    // Nobody registered this name, so the message passes without effect.
    root->SendMessage("OnDamageHealthEvent");
    // Just the component is destroyed. Its handler goes with it at the end of the frame, so the
    // last message is heard by other alone.
    Engine::Destroy(*probe);
    RunFrames(1);
    root->SendMessage("OnDieHealthEvent", std::string("again"));
    EXPECT_THAT(heard, ElementsAre("probe hit", "other", "other"));
}

} // namespace
