/*
 * Checks two observable value holders against one write rule: a real change tells the subscribers
 * in order of subscription and then the constructor's callback, while writing an equal value tells
 * nobody. A typed suite runs each shared case once per holder, and the entries in a journal prove
 * the order. Several cases write again from inside a subscriber, where the rule is hardest to
 * keep. The plain tests at the end cover the old value that StoreValue keeps besides the current
 * one.
 */
#include "framework/core/StoreValue.h"

#include "framework/core/StoreValueSimple.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vantor::Core {
namespace {

using Journal = std::vector<std::string>;

// The two holders share their write rule; each case below runs against both.
struct SimpleHolder {
    // The typed suite takes a list of types, not templates, so each holder template is wrapped in
    // a struct and reached through this alias.
    template <class T>
    using Of = StoreValueSimple<T>;
};
struct HolderWithOldValue {
    template <class T>
    using Of = StoreValue<T>;
};

template <class Holder>
class StoreValueWriteRuleTest : public ::testing::Test {
protected:
    // Holder is a template parameter, so the compiler has to be told that Of is a template and
    // that the result is a type.
    template <class T>
    using Store = typename Holder::template Of<T>;

    Journal journal;

    // The name is copied into the lambda because the parameter is gone by the time it runs. The
    // journal is reached through the fixture, so a recorder must not be called after the test has
    // ended.
    auto Recorder(std::string name) {
        return [this, name](int value) { journal.push_back(name + ":" + std::to_string(value)); };
    }
};

using Holders = ::testing::Types<SimpleHolder, HolderWithOldValue>;
TYPED_TEST_SUITE(StoreValueWriteRuleTest, Holders);

TYPED_TEST(StoreValueWriteRuleTest, EveryConstructorSetsTheValueWithoutNotifying) {
    using Store = typename TestFixture::template Store<int>;
    Store defaulted;
    Store initial(5);
    Store initialWithCallback(6, this->Recorder("callback"));
    // A callable as the sole argument is taken as the callback, and the value starts at zero.
    Store callbackOnly(this->Recorder("callback"));

    EXPECT_EQ(defaulted.Value(), 0);
    EXPECT_EQ(initial.Value(), 5);
    EXPECT_EQ(initialWithCallback.Value(), 6);
    EXPECT_EQ(callbackOnly.Value(), 0);
    EXPECT_TRUE(this->journal.empty());
}

TYPED_TEST(StoreValueWriteRuleTest, CaptureFreeLambdaForABoolIsTakenAsTheCallback) {
    // Only a capture-free lambda converts to a function pointer, and so to bool.
    static int calls;
    // The static keeps its count if the test is repeated in one process, so it starts from zero
    // here.
    calls = 0;
    // Taken as a value, the lambda would become true; the flag would then start as true and the
    // write below would change nothing.
    typename TestFixture::template Store<bool> flag([](bool) { ++calls; });

    EXPECT_FALSE(flag.Value());
    flag.SetValue(true);
    EXPECT_EQ(calls, 1);
}

// A new bool already holds false, so this first write is no change and neither the subscriber nor
// the callback hears of it.
TYPED_TEST(StoreValueWriteRuleTest, WritingFalseToANewBoolNotifiesNobody) {
    typename TestFixture::template Store<bool> flag([this](bool) { this->journal.push_back("callback"); });
    flag.OnValueChanged.Subscribe([this](bool) { this->journal.push_back("subscriber"); });

    flag.SetValue(false);

    EXPECT_FALSE(flag.Value());
    EXPECT_TRUE(this->journal.empty());
}

TYPED_TEST(StoreValueWriteRuleTest, WritingTheSameValueTwiceNotifiesOnce) {
    typename TestFixture::template Store<std::string> name("idle");
    int changes = 0;
    name.OnValueChanged.Subscribe([&](std::string) { ++changes; });

    name.SetValue("punch");
    name.SetValue("punch");

    EXPECT_EQ(name.Value(), "punch");
    EXPECT_EQ(changes, 1);
}

TYPED_TEST(StoreValueWriteRuleTest, SubscribersInOrderOfSubscriptionThenTheCallback) {
    typename TestFixture::template Store<int> amount(1, this->Recorder("callback"));
    amount.OnValueChanged.Subscribe(this->Recorder("first"));
    amount.OnValueChanged.Subscribe(this->Recorder("second"));

    amount.SetValue(4);

    EXPECT_EQ(this->journal, (Journal{"first:4", "second:4", "callback:4"}));
}

// The first subscriber writes 1 while 2 is being announced. The later one still hears 2, then a
// second round brings 1 to both. The callback waits until the rounds are over, so it hears 1 once
// and 2 not at all.
TYPED_TEST(StoreValueWriteRuleTest, SubscriberWritingBackTheOldValueGivesTheCallbackTheOldValue) {
    typename TestFixture::template Store<int> amount(1, this->Recorder("callback"));
    amount.OnValueChanged.Subscribe([&](int value) {
        this->journal.push_back("undo:" + std::to_string(value));
        // In the second round this writes the value already held, which is no change, so the
        // rounds come to an end.
        amount.SetValue(1);
    });
    amount.OnValueChanged.Subscribe(this->Recorder("later"));

    amount.SetValue(2);

    // The round that was under way ends as it began; then everyone hears the value the undo stored.
    EXPECT_EQ(this->journal, (Journal{"undo:2", "later:2", "undo:1", "later:1", "callback:1"}));
    EXPECT_EQ(amount.Value(), 1);
}

// The write of -5 is clamped to 0 inside the first subscriber. The display hears -5 and then 0, so
// it ends on the stored value, and the callback hears just the final 0.
TYPED_TEST(StoreValueWriteRuleTest, EverySubscriberEndsOnTheValueHeldWhenOneClampsIt) {
    typename TestFixture::template Store<int> coins(3, this->Recorder("callback"));
    coins.OnValueChanged.Subscribe([&](int value) {
        if (value < 0) coins.SetValue(0);
    });
    coins.OnValueChanged.Subscribe(this->Recorder("display"));

    coins.SetValue(-5);

    EXPECT_EQ(coins.Value(), 0);
    EXPECT_EQ(this->journal.back(), "callback:0");
    EXPECT_EQ(this->journal, (Journal{"display:-5", "display:0", "callback:0"}));

    this->journal.clear();
    coins.SetValue(0);
    EXPECT_TRUE(this->journal.empty()) << "no change, no event";
}

TYPED_TEST(StoreValueWriteRuleTest, EmptyCallbackCountsAsNone) {
    // Calling an empty std::function throws, so a holder has to treat one as no callback at all.
    typename TestFixture::template Store<int> amount(0, std::function<void(int)>{});
    amount.OnValueChanged.Subscribe(this->Recorder("subscriber"));

    amount.SetValue(3);

    EXPECT_EQ(this->journal, (Journal{"subscriber:3"}));
}

TYPED_TEST(StoreValueWriteRuleTest, UnsubscribedSubscriberIsNoLongerTold) {
    typename TestFixture::template Store<int> amount;
    const Engine::EventHandle handle = amount.OnValueChanged.Subscribe(this->Recorder("subscriber"));
    amount.SetValue(1);

    amount.OnValueChanged.Unsubscribe(handle);
    amount.SetValue(2);

    EXPECT_EQ(this->journal, (Journal{"subscriber:1"}));
}

TEST(StoreValueOldValueTest, StartsAsTheInitialValue) {
    EXPECT_EQ(StoreValue<int>().OldValue(), 0);
    EXPECT_EQ(StoreValue<int>(8).OldValue(), 8);
    EXPECT_EQ(StoreValue<int>(8, [](int) {}).OldValue(), 8);
    EXPECT_EQ(StoreValue<int>([](int) {}).OldValue(), 0);
}

// The old value goes 1, then 2; the repeated write of 3 is no change and must not push it on to 3.
TEST(StoreValueOldValueTest, HoldsTheValueBeforeTheLatestRealChange) {
    StoreValue<int> amount(1);

    amount.SetValue(2);
    amount.SetValue(3);
    amount.SetValue(3);

    EXPECT_EQ(amount.Value(), 3);
    EXPECT_EQ(amount.OldValue(), 2);
}

TEST(StoreValueOldValueTest, IsUpdatedBeforeAnyoneIsTold) {
    Journal journal;
    // The callback refers to the object still being constructed. That works because the
    // constructor does not notify, so it first runs on a later write.
    StoreValue<int> amount(1, [&journal, &amount](int value) {
        journal.push_back("callback:" + std::to_string(amount.OldValue()) + "->" + std::to_string(value));
    });
    amount.OnValueChanged.Subscribe([&](int value) {
        journal.push_back("subscriber:" + std::to_string(amount.OldValue()) + "->" + std::to_string(value));
    });

    amount.SetValue(5);

    EXPECT_EQ(journal, (Journal{"subscriber:1->5", "callback:1->5"}));
}

// The outer write makes the old value 1, then the subscriber's write of 9 makes it 2. The outer
// write does not restore its own old value when it finishes.
TEST(StoreValueOldValueTest, WriteFromASubscriberLeavesTheOldValueOfTheInnerWrite) {
    StoreValue<int> amount(1);
    amount.OnValueChanged.Subscribe([&](int value) {
        // The test for 2 keeps the subscriber from writing again when it hears its own 9.
        if (value == 2) amount.SetValue(9);
    });

    amount.SetValue(2);

    EXPECT_EQ(amount.Value(), 9);
    EXPECT_EQ(amount.OldValue(), 2);
}

} // namespace
} // namespace Vantor::Core
