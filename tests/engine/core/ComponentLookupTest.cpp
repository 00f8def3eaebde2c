/*
 * Looks components up by concrete class, base class and interface, and checks that the pointer
 * returned is the right one for that part of the object. The fixture makes one empty object, and
 * the tests add components to it in a chosen order, since that order decides which match comes
 * first. Types that lack the wanted base are mixed in, so that a lookup has to pass over them.
 */
#include "engine/core/GameObject.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct ILabelled {
    virtual ~ILabelled() = default;
    virtual std::string Label() const = 0;
};

// No component here implements this, so asking for it must give null.
struct IUnused {
    virtual ~IUnused() = default;
};

// The interface comes after a base with data of its own, so that it sits at another place inside each
// of the concrete types below.
struct Weighted : Engine::Component {
    // These 40 bytes push ILabelled further back in LabelledWeight than in Plain, so an offset
    // remembered for one type would be wrong for the other.
    double weights[5] = {};
};

struct LabelledWeight final : Weighted, ILabelled {
    std::string Label() const override { return "weight"; }
};

struct Plain final : Engine::Component, ILabelled {
    std::string Label() const override { return "plain"; }
};

// It is added before the labelled components, so a search for the interface meets a type without
// it first.
struct Unlabelled final : Engine::Component {};

class ComponentLookupTest : public Fendra::Testing::RuntimeFixture {
protected:
    void SetUp() override {
        LoadScene("Main", [this](Engine::Scene& scene) { object = &scene.CreateGameObject("object"); });
    }

    Engine::GameObject* object = nullptr;
};

TEST_F(ComponentLookupTest, ABaseClassAndAnInterfaceAreFoundAtTheirPlaceInsideEachConcreteType) {
    auto& unlabelled = object->AddComponent<Unlabelled>();
    auto& weight = object->AddComponent<LabelledWeight>();
    auto& plain = object->AddComponent<Plain>();
    // Asked twice: the second answer comes from the tables the first one filled.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(unlabelled.As<ILabelled>(), nullptr) << "a type without it is not taken for the next one";
        // dynamic_cast works out the address independently of the engine's tables, which makes it
        // the measure for As.
        ASSERT_EQ(weight.As<ILabelled>(), dynamic_cast<ILabelled*>(&weight));
        EXPECT_EQ(weight.As<ILabelled>()->Label(), "weight");
        ASSERT_EQ(plain.As<ILabelled>(), dynamic_cast<ILabelled*>(&plain));
        EXPECT_EQ(plain.As<ILabelled>()->Label(), "plain");
        EXPECT_EQ(weight.As<Weighted>(), &weight);
        EXPECT_EQ(plain.As<Weighted>(), nullptr);
        EXPECT_EQ(weight.As<IUnused>(), nullptr);
        const Engine::Component& constWeight = weight;
        EXPECT_EQ(constWeight.As<ILabelled>(), static_cast<const ILabelled*>(&weight));
    }
    EXPECT_EQ(object->GetComponent<Weighted>(), &weight);
    // Both weight and plain match, and the one added first is returned.
    EXPECT_EQ(object->GetComponent<ILabelled>()->Label(), "weight");
    const auto labelled = object->GetComponents<ILabelled>();
    ASSERT_EQ(labelled.size(), 2u);
    EXPECT_EQ(labelled[1]->Label(), "plain");
}

TEST_F(ComponentLookupTest, ChildrenAndParentsAreSearchedThroughTheSameTables) {
    Engine::GameObject& child = object->CreateChild("child");
    child.AddComponent<Unlabelled>();
    auto& plain = child.AddComponent<Plain>();
    // The parent's component is added last yet must be found first: results follow the hierarchy,
    // not the time of adding.
    auto& weight = object->AddComponent<LabelledWeight>();

    const auto found = object->GetComponentsInChildren<ILabelled>();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], static_cast<ILabelled*>(&weight));
    EXPECT_EQ(found[1], static_cast<ILabelled*>(&plain));
    // The child has no Weighted of its own, so the search has to climb to the object above.
    EXPECT_EQ(child.GetComponentInParent<Weighted>(), &weight);
    EXPECT_EQ(object->GetComponentInChildren<Plain>(), &plain);
}

} // namespace
