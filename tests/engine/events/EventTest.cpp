/*
 * Exercises the event class alone, without a runtime: the order of calls, changes made from inside
 * a callback, and subscriptions that end by scope. Callbacks append to a local vector or raise a
 * counter, so both the calls made and the calls left out can be seen.
 */
#include "engine/events/Event.h"

#include <gmock/gmock.h>
#include <memory>
#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

TEST(EventTest, CallsSubscribersInOrderAndStopsCallingThoseThatUnsubscribed) {
    Engine::Event<int> event;
    std::vector<std::string> calls;
    const auto first = event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.Invoke(1);
    event.Unsubscribe(first);
    // A handle already used up is ignored; the remaining subscriber "b" must not be removed in its
    // place.
    event.Unsubscribe(first);
    event.Invoke(2);
    EXPECT_THAT(calls, ElementsAre("a1", "b1", "b2"));
    EXPECT_EQ(event.SubscriberCount(), 1u);
}

TEST(EventTest, ChangesDuringADispatchTakeEffectSafely) {
    Engine::Event<> event;
    std::vector<std::string> calls;
    // Declared ahead of the callback, which captures them by reference and reads them only once
    // Invoke runs, when both have been assigned.
    Engine::EventHandle second;
    Engine::EventHandle self;
    self = event.Subscribe([&] {
        calls.push_back("self-removing");
        event.Unsubscribe(self);
        event.Unsubscribe(second);
        // The callback goes on using its captures after unsubscribing itself, so the event must
        // keep it alive until it returns. The new subscriber waits for the second Invoke; a call
        // during the first would list "added" twice.
        event.Subscribe([&] { calls.push_back("added"); });
    });
    second = event.Subscribe([&] { calls.push_back("removed before its turn"); });
    event.Invoke();
    event.Invoke();
    EXPECT_THAT(calls, ElementsAre("self-removing", "added"));
}

TEST(EventTest, ScopedSubscriptionsEndWithTheirOwnerAndOutliveTheEventSafely) {
    std::vector<int> calls;
    auto event = std::make_unique<Engine::Event<int>>();
    {
        Engine::Subscription scoped = event->SubscribeScoped([&](int v) { calls.push_back(v); });
        event->Invoke(1);
        EXPECT_TRUE(scoped.Active());
    }
    event->Invoke(2);
    Engine::Subscription outliving = event->SubscribeScoped([&](int v) { calls.push_back(v); });
    // The subscription now outlasts its event: it reports itself inactive, and releasing it does
    // nothing.
    event.reset();
    EXPECT_FALSE(outliving.Active());
    outliving.Release();
    EXPECT_THAT(calls, ElementsAre(1));
}

TEST(EventTest, ClearDuringDispatchStopsTheRestAndAllowsNewSubscribers) {
    Engine::Event<> event;
    int later = 0;
    // Clears the list while it is being walked, so the second subscriber is never reached, and the
    // event must still accept a new one afterwards.
    event.Subscribe([&] { event.Clear(); });
    event.Subscribe([&] { ++later; });
    event.Invoke();
    EXPECT_EQ(later, 0);
    EXPECT_FALSE(event.HasSubscribers());
    event.Subscribe([&] { ++later; });
    event.Invoke();
    EXPECT_EQ(later, 1);
}

} // namespace
