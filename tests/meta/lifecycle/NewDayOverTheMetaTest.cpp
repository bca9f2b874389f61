// The daily reset over every real participant and the game data.

#include <gtest/gtest.h>

#include <algorithm>

#include "MetaFixture.h"
#include "meta/lifecycle/NewDayManager.h"
#include "meta/lifecycle/processors/InitializePlayerStateCommandProcessor.h"
#include "meta/lifecycle/processors/NewDayCommandProcessor.h"
#include "services/ServiceLocatorCore.h"

namespace {

using namespace LifecycleTesting;
using Meta::Managers::NewDayManager;

// Runs the start-up command while the fixture is being built, so each test begins with initialized
// player state. ThrowIfFaulted turns a failed start into an exception, which stops the test before
// its body can measure a half-made state.
struct NewDayOverTheMeta : ::testing::Test, WholeMeta {
    NewDayOverTheMeta() {
        Meta::CommandProcessor::Commands::Managers::InitializePlayerStateCommandProcessor start;
        start.Initialize(locator);
        start.Process({}).ThrowIfFaulted();
    }
    // Counts exact matches over the names gathered since the last clear, so a test that wants one
    // command's events must empty the list first.
    size_t NewDayEvents() const { return std::count(bus->names.begin(), bus->names.end(), "EventNewDay"); }
};

TEST_F(NewDayOverTheMeta, AskingChangesNothingAndTheCommandCatchesUp) {
    auto& manager = Get<NewDayManager>();
    const int32_t before = Hash();
    const bool dueNow = manager.IsNewDay(kNow);
    // The results are dropped because the hash is what matters here: even asking about a moment 40
    // days ahead must leave the state as it was.
    for (int64_t later : {kNow, kNow + 3600, kNow + 86400, kNow + 40 * 86400}) {
        manager.IsNewDay(later);
    }
    EXPECT_EQ(Hash(), before);
    EXPECT_TRUE(manager.IsNewDay(kNow + 86400));

    Meta::CommandProcessor::Commands::NewDayCommandProcessor processor;
    processor.Initialize(locator);
    if (!dueNow) {
        // Nothing due: a valid command that only publishes the event.
        processor.Process({}).ThrowIfFaulted();
        EXPECT_EQ(Hash(), before);
        EXPECT_EQ(NewDayEvents(), 1u);
    }

    const int64_t tomorrow = kNow + 86400;
    clock->SetTimestamp(tomorrow);
    // Drops the event that the branch above may have published, so the count below belongs to this
    // command alone.
    bus->names.clear();
    EXPECT_TRUE(processor.Process({}).IsCompletedSuccessfully());
    EXPECT_EQ(NewDayEvents(), 1u);
    // The event has to come last, after whatever the resets themselves publish.
    EXPECT_EQ(bus->names.back(), "EventNewDay");
    EXPECT_NE(Hash(), before);
    EXPECT_FALSE(manager.IsNewDay(tomorrow));
}

TEST_F(NewDayOverTheMeta, ADayPastEverySeasonStillResetsTheRest) {
    // Years on, no pass season or library window covers the present.
    const int64_t later = kNow + 4000 * 86400;
    clock->SetTimestamp(later);
    Meta::CommandProcessor::Commands::NewDayCommandProcessor processor;
    processor.Initialize(locator);
    bus->names.clear();
    EXPECT_TRUE(processor.Process({}).IsCompletedSuccessfully());
    EXPECT_EQ(NewDayEvents(), 1u);
    EXPECT_FALSE(Get<NewDayManager>().IsNewDay(later));
}

}  // namespace
