/*
 * Checks that nested scopes add one event to the running count and that an open scope shows only
 * on its own thread.
 */
#include "base/HeapEvents.h"

#include <thread>

#include <gtest/gtest.h>

namespace Ember {
namespace {

TEST(HeapEventScopeTest, NestedScopesAreOneEventOfTheirThread) {
    const int64_t before = HeapEventScope::Events();
    EXPECT_FALSE(HeapEventScope::Active());
    {
        const HeapEventScope outer;
        {
            const HeapEventScope inner;
            EXPECT_TRUE(HeapEventScope::Active());
        }
        EXPECT_TRUE(HeapEventScope::Active()) << "the outer scope is still open";
        bool activeElsewhere = true;
        std::thread([&] { activeElsewhere = HeapEventScope::Active(); }).join();
        EXPECT_FALSE(activeElsewhere) << "a scope belongs to its thread";
    }
    EXPECT_FALSE(HeapEventScope::Active());
    { const HeapEventScope again; }
    // The outer scope and the one nested in it count once, and the later lone scope adds the
    // second.
    EXPECT_EQ(HeapEventScope::Events() - before, 2);
}

}  // namespace
}  // namespace Ember
