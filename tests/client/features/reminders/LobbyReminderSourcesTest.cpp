// The territory's badge sources over the whole meta: the content-unlock rules and the events
// they follow, the glory road's own counter, the missions, expedition and library sources.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../support/ClientMetaFixture.h"
#include "client/core/BufferedBusPublisher.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/reminders/LobbyReminderSources.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/ContentConfig.h"
#include "meta/progression/ContentEvents.h"
#include "meta/progression/ContentManager.h"

namespace Client {
namespace {

using Model::Configs::AliasConfig;
using Model::Configs::ContentConfig;

class LobbyReminderSourcesTest : public FeatureTesting::ClientMetaFixture {
protected:
    void SetUp() override {
        ClientMetaFixture::SetUp();
        // The sources are built without a locator argument, so the global locator has to lead to
        // this test's meta.
        ServiceLocator::Instance().SetParent(meta_.get());
    }
    void TearDown() override {
        ServiceLocator::Instance().SetParent(nullptr);
        ClientMetaFixture::TearDown();
    }
    // Takes a getter of the alias config, so a test picks a content row by its alias and needs no
    // key.
    const ContentConfig* Content(ContentConfig* (AliasConfig::*member)() const) {
        return (Get<Model::Configs::IConfigManager>().Alias()->*member)();
    }
    // Content events are buffered, so a subscriber hears of an unlock or a visit after this call
    // and not before.
    void Flush() { Get<BufferedBusPublisher>().Flush(); }
};

TEST_F(LobbyReminderSourcesTest, AContentSourceIsEmptyWhileLockedThenNewUntilVisited) {
    const auto* library = Content(&AliasConfig::ContentLibraryIdRef);
    const auto* arena = Content(&AliasConfig::ContentArenaIdRef);
    // Built while the library is still locked; its badge is empty at first for that reason.
    ContentUnlockReminderSource source(library);
    int raised = 0;
    source.Updated().Subscribe([&raised] { ++raised; });
    EXPECT_EQ(source.Get(), ReminderData::EmptyInstance);

    auto& content = Get<Meta::Managers::ContentManager>();
    // The source is tied to one row, so unlocking the arena must not raise it.
    content.Unlock(*arena);
    Flush();
    EXPECT_EQ(raised, 0);  // another row's unlock

    content.Unlock(*library);
    Flush();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(source.Get(), ReminderData::NewInstance);
    // A visit ends the new state, so the badge goes back to empty though the content stays
    // unlocked.
    content.Visit(library->Key());
    Flush();
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(source.Get(), ReminderData::EmptyInstance);

    content.RevokeUnlock(library->Key());
    Flush();
    // The source raises although the badge was empty before and stays so: a raise tells listeners
    // to read again, not that the value differs.
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(source.Get(), ReminderData::EmptyInstance);
    EXPECT_EQ(source.GetStyle(), ReminderStyle::CreateDefault());
}

TEST_F(LobbyReminderSourcesTest, TheGloryRoadSourceFollowsItsContent) {
    GloryRoadReminderSource source;
    EXPECT_EQ(source.Get(), ReminderData::EmptyInstance);
    const auto* road = Content(&AliasConfig::ContentGloryRoadIdRef);
    Get<Meta::Managers::ContentManager>().Unlock(*road);
    Flush();
    EXPECT_EQ(source.Get(), ReminderData::NewInstance);
    Get<Meta::Managers::ContentManager>().Visit(road->Key());
    Flush();
    // Just the new mark is checked, because the road has a counter of its own that may still show
    // something.
    EXPECT_FALSE(source.Get().IsNew);
}

TEST_F(LobbyReminderSourcesTest, TheModeSourcesAreEmptyWhileTheirModesAreLocked) {
    HeadHuntReminderSource missions;
    ExpeditionsReminderSource expeditions;
    LibraryReminderSource library;
    // Init is paired with Tear at the end of the test, while the source is still alive.
    expeditions.Init();
    EXPECT_EQ(missions.Get(), ReminderData::EmptyInstance);
    EXPECT_EQ(expeditions.Get(), ReminderData::EmptyInstance);
    EXPECT_EQ(library.Get(), ReminderData::EmptyInstance);
    expeditions.Tear();
}

TEST_F(LobbyReminderSourcesTest, TheMissionsSourceRaisesOnItsTimer) {
    HeadHuntReminderSource missions;
    int raised = 0;
    missions.Updated().Subscribe([&raised] { ++raised; });
    RunFrames(150);  // 3 s
    // The count is a lower bound, so the test does not depend on the exact timer period.
    EXPECT_GE(raised, 1);
}

}  // namespace
}  // namespace Client
