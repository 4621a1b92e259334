/*
 * Checks that host::Event calls its handlers in the order of subscription, and that handlers may
 * add and remove others during Invoke.
 */
#include "host/core/Event.h"

#include <gtest/gtest.h>

TEST(Event, SubscribeInvokeUnsubscribe)
{
    host::Event<int> e;
    int sum = 0;
    auto t1 = e.Subscribe([&](int v) { sum += v; });
    e.Subscribe([&](int v) { sum += 10 * v; });
    e.Invoke(2);
    EXPECT_EQ(sum, 22);
    e.Unsubscribe(t1);
    e.Invoke(1);
    EXPECT_EQ(sum, 32);
    EXPECT_EQ(e.Count(), 1);
}

TEST(Event, UnsubscribeDuringInvokeIsSafe)
{
    host::Event<> e;
    int calls = 0;
    host::Event<>::Token self = 0, other = 0;
    self = e.Subscribe([&] { ++calls; e.Unsubscribe(self); e.Unsubscribe(other); });
    other = e.Subscribe([&] { calls += 100; });
    e.Subscribe([&] { e.Subscribe([&] { calls += 1000; }); });
    e.Invoke();
    EXPECT_EQ(calls, 1);  // 'other' was removed before its turn; the new one waits
    // The handler added last time now adds 1000, while the one added during this call waits in
    // turn.
    e.Invoke();
    EXPECT_EQ(calls, 1001);
}
