#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ProgressionFixture.h"
#include "base/Exceptions.h"
#include "meta/processors/CommandsRegistration.h"
#include "meta/progression/ContentEvents.h"
#include "records/army/PlayerData.h"
#include "records/core/SaveDataFile.h"
#include "records/progression/ContentManagerSaveData.h"

namespace {

using Meta::BusEvents::EventContentUnlocked;
using Meta::BusEvents::EventContentUnlockRevoked;
using Meta::BusEvents::EventContentVisited;
using Meta::Managers::ContentManager;
using Meta::Managers::SaveData::ContentManagerSaveData;
using Meta::Progression::ReminderModeType;
using ProgressionTesting::Progression;
using Keys = std::vector<std::string>;

struct ContentManagerTest : ::testing::Test {
    ContentManager& Manager() { return p.Get<ContentManager>(); }
    ContentManagerSaveData& Save() { return p.Section<ContentManagerSaveData>(); }
    // The content keys of the published events of type E, in order.
    template <class E>
    Keys Published() {
        Keys keys;
        for (const auto& m : p.bus->messages) {
            if (m.Type == typeid(E)) keys.push_back(static_cast<const E*>(m.Event)->Content->Key());
        }
        return keys;
    }

    Progression p;
};

TEST_F(ContentManagerTest, RepeatedUnlocksRevokesAndVisitsStillNotifyAndPublish) {
    Manager().Unlock(p.Content("library"));
    Manager().Unlock(p.Content("arena_access"));
    Manager().Unlock(p.Content("library"));
    EXPECT_EQ(Save().UnlockedContent, (Keys{"library", "arena_access"}));
    EXPECT_TRUE(Manager().IsUnlocked(p.Content("library")));
    EXPECT_EQ(Published<EventContentUnlocked>(), (Keys{"library", "arena_access", "library"}));
    const auto* first = static_cast<const EventContentUnlocked*>(p.bus->messages.front().Event);
    EXPECT_EQ(first->Content, &p.Content("library"));

    Manager().RevokeUnlock("roulette");
    EXPECT_EQ(Save().UnlockedContent, (Keys{"library", "arena_access"}));
    Manager().RevokeUnlock("library");
    EXPECT_EQ(Save().UnlockedContent, (Keys{"arena_access"}));
    EXPECT_FALSE(Manager().IsUnlocked(p.Content("library")));
    EXPECT_EQ(Published<EventContentUnlockRevoked>(), (Keys{"roulette", "library"}));
    EXPECT_EQ(p.gloryRoad->calls, (std::vector<std::pair<std::string, bool>>{{"library", true},
                                                                             {"arena_access", true},
                                                                             {"library", true},
                                                                             {"roulette", false},
                                                                             {"library", false}}));
    // Unlocked again, the key goes to the end: the list records the order of unlocks.
    Manager().Unlock(p.Content("library"));
    EXPECT_EQ(Save().UnlockedContent, (Keys{"arena_access", "library"}));

    Manager().Visit("clans");
    Manager().Visit("clans");
    EXPECT_EQ(Save().VisitedContent, (Keys{"clans"}));
    EXPECT_TRUE(Manager().IsVisited(p.Content("clans")));
    EXPECT_FALSE(Manager().IsUnlocked(p.Content("clans")));
    EXPECT_EQ(Published<EventContentVisited>(), (Keys{"clans", "clans"}));
}

TEST_F(ContentManagerTest, UnknownKeysFailAndChangeNothing) {
    Manager().Unlock(p.Content("library"));
    Manager().Visit("library");
    const size_t events = p.bus->messages.size();
    const size_t calls = p.gloryRoad->calls.size();
    const struct {
        void (ContentManager::*Call)(const std::string&);
        const char* Message;
    } cases[] = {{&ContentManager::RevokeUnlock, "Content key (RevokeUnlock) is not found: k"},
                 {&ContentManager::Visit, "Content key (Visit) is not found: k"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        try {
            (Manager().*c.Call)("k");
            ADD_FAILURE() << "no failure";
        } catch (const Ember::GameLogicMetaException& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
    EXPECT_EQ(Save().UnlockedContent, (Keys{"library"}));
    EXPECT_EQ(Save().VisitedContent, (Keys{"library"}));
    EXPECT_EQ(p.bus->messages.size(), events);
    EXPECT_EQ(p.gloryRoad->calls.size(), calls);
}

TEST_F(ContentManagerTest, AVisitCommandWithAnUnknownKeyIsNotJournalled) {
    Meta::CommandProcessor::CommandsRegistration::RegisterCommands(p.locator);
    p.Section<Meta::Managers::SaveData::PlayerData>().WasBorn = true;
    p.serverClock->SetNow(ProgressionTesting::kDay + 86400);
    auto& journal = p.Get<Meta::Managers::JournalHelper>();
    const int64_t at = p.clock->Timestamp();

    const auto failed = journal.ExecuteCommand({1, at, "ContentManagerVisitCommand", R"({"ContentKey":"k"})"}, false);
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_EQ(p.Section<Meta::Managers::SaveData::JournalIndexSaveData>().Index, 0);
    EXPECT_TRUE(Save().VisitedContent.empty());

    const auto done =
        journal.ExecuteCommand({1, at, "ContentManagerVisitCommand", R"({"ContentKey":"library"})"}, false);
    EXPECT_TRUE(done.IsCompletedSuccessfully());
    EXPECT_EQ(p.Section<Meta::Managers::SaveData::JournalIndexSaveData>().Index, 1);
    EXPECT_EQ(Save().VisitedContent, (Keys{"library"}));
}

TEST_F(ContentManagerTest, TheAliasMapHoldsTheReminderModesRowsInOrder) {
    const std::vector<std::pair<std::string, ReminderModeType>> expected = {
        {"arena_access", ReminderModeType::ARENA},      {"headhunt", ReminderModeType::HEAD_HUNT},
        {"glory_road", ReminderModeType::GLORY_ROAD},   {"expeditions", ReminderModeType::Expeditions},
        {"bramble_siege", ReminderModeType::BrambleSiege}, {"temple_fuse", ReminderModeType::TempleFuse},
        {"clans", ReminderModeType::Clans},             {"library", ReminderModeType::Library},
        {"hero_collection", ReminderModeType::HeroCollections}};
    std::vector<std::pair<std::string, ReminderModeType>> got;
    for (auto&& entry : Manager().Aliases()) {
        EXPECT_EQ(entry.first, &p.Content(entry.first->Key())) << "rows by identity";
        got.emplace_back(entry.first->Key(), entry.second);
    }
    EXPECT_EQ(got, expected);

    EXPECT_EQ(Manager().ContentToModeType(p.Content("clans")), ReminderModeType::Clans);
    EXPECT_EQ(Manager().ContentToModeType(p.Content("roulette")), ReminderModeType::NONE);
    Manager().Unlock(p.Content("arena_access"));
    Manager().Visit("library");
    EXPECT_TRUE(Manager().IsModeUnlocked(ReminderModeType::ARENA));
    EXPECT_FALSE(Manager().IsModeUnlocked(ReminderModeType::Library));
    EXPECT_TRUE(Manager().IsModeVisited(ReminderModeType::Library));
    EXPECT_FALSE(Manager().IsModeUnlocked(ReminderModeType::Boss));
    EXPECT_FALSE(Manager().IsModeUnlocked(ReminderModeType::NONE));
    EXPECT_FALSE(Manager().IsModeVisited(ReminderModeType::Boss));
}

std::string AliasText(const char* member, const char* value) {
    std::ifstream in(EMBER_SOURCE_DIR "/data/configs/common/alias.json");
    std::stringstream text;
    text << in.rdbuf();
    boost::json::object alias = boost::json::parse(text.str()).as_object();
    if (value == nullptr) {
        alias.erase(member);
    } else {
        alias[member] = value;
    }
    return boost::json::serialize(alias);
}

TEST(ContentManagerAliases, AnEmptyMissingOrRepeatedAliasFailsInitialisation) {
    const struct {
        const char* Member;
        const char* Value;
        const char* Message;
    } cases[] = {
        {"ContentClanId", nullptr, "Content alias ContentClanId is empty"},
        {"ContentClanId", "", "Content alias ContentClanId is empty"},
        {"ContentFuseId", "no_such_row", "Content alias ContentFuseId names no content row: no_such_row"},
        {"ContentHeroCollectionId", "arena_access",
         "Content alias ContentHeroCollectionId names the content row of another alias: arena_access"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        Progression p;
        p.config.SetTable("alias", AliasText(c.Member, c.Value));
        try {
            (void)p.locator.GetInstance<ContentManager>();
            ADD_FAILURE() << "no failure";
        } catch (const Ember::GameDesignException& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
}

TEST(ContentManagerSection, AStoredSectionWithoutAListReadsItEmptyAndLooksUpWhatItRead) {
    namespace File = Meta::Managers::SaveData::SaveDataFile;
    const auto visitedOnly = File::Read<ContentManagerSaveData>(R"({"VisitedContent":["library"]})");
    const auto& section = static_cast<const ContentManagerSaveData&>(*visitedOnly);
    EXPECT_TRUE(section.UnlockedContent.empty());
    EXPECT_FALSE(section.IsUnlocked("library"));
    EXPECT_TRUE(section.IsVisited("library"));

    const auto unlocked = File::Read<ContentManagerSaveData>(R"({"UnlockedContent":["clans","library"]})");
    const auto& read = static_cast<const ContentManagerSaveData&>(*unlocked);
    EXPECT_TRUE(read.IsUnlocked("library"));
    EXPECT_TRUE(read.IsUnlocked("clans"));
    EXPECT_FALSE(read.IsUnlocked("arena_access"));
    EXPECT_EQ(File::Write<ContentManagerSaveData>(read), R"({"VisitedContent":[],"UnlockedContent":["clans","library"]})");
}

}  // namespace
