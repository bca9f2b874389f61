/*
 * Checks that the saved progression sections keep their content when written to text and read
 * back, and that changes to that content reach the hash. The first test compares newly created
 * sections with the default JSON files. The second takes the hashes of an untouched fixture, fills
 * the sections through managers or by direct assignment, and then compares again. Both walk the
 * registered save types and pick theirs by save path, so a section is reached without naming its
 * type. In the second test the steps share one fixture and build on each other, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <map>
#include <limits>
#include <set>
#include <sstream>
#include <string>

#include "ProgressionFixture.h"
#include "meta/progression/LevelAnalyticsManager.h"
#include "meta/progression/LimitManager.h"
#include "meta/progression/MidnightEventManager.h"
#include "records/MetaSaveDataList.h"
#include "records/progression/BattlePassArenaManagerSaveData.h"
#include "records/progression/BattlePassManagerSaveData.h"
#include "records/progression/ContentManagerSaveData.h"
#include "records/progression/GloryRoadManagerSaveData.h"
#include "records/progression/RaceSaveData.h"
#include "records/progression/DailyQuestManagerSaveData.h"
#include "records/progression/LevelAnalyticsSaveData.h"
#include "records/progression/LimitSaveData.h"
#include "records/progression/MidnightEventManagerSaveData.h"
#include "records/progression/QuestManagerSaveData.h"
#include "records/progression/SchedulerData.h"
#include "records/serialization/HashEncoder.h"

namespace {

using Meta::Managers::SaveData::MetaSaveDataList;
using Meta::Utils::Serialization::HashEncoder;

// Save paths of the sections under test; registered types outside this set are skipped. A name
// added here needs a default file for the first test and a change in the second, which expects the
// hash of a listed section to differ from its fresh one.
const std::set<std::string> kSections = {"contentLocker",          "scheduler", "limits",    "midnight",
                                          "levelAnalytics",         "battlePassManager",
                                          "battlePassArenaManager", "quests",    "dailyQuest",
                                          "race",                   "gloryRoadManager"};

// Returns the file's whole text unaltered. A file that can't be opened gives an empty string
// instead of an exception, so a missing default shows up as a failed comparison.
std::string DefaultText(const std::string& name) {
    std::ifstream in(EMBER_SOURCE_DIR "/data/SaveData/" + name + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ProgressionStateHash, DefaultsReadAsFreshSectionsWrittenInFieldOrder) {
    int seen = 0;
    for (const auto& type : MetaSaveDataList::RegisteredMetaSaveDataTypes()) {
        const std::string name(type.Entry.SavablePath);
        if (kSections.count(name) == 0) continue;
        SCOPED_TRACE(name);
        ++seen;
        const auto fresh = type.Create();
        // Compared character by character, so a different field order, spacing or final newline in
        // the default file fails even when the values agree.
        EXPECT_EQ(type.Write(*fresh), DefaultText(name));
        // One encoder computes both hashes, so the check also relies on CalcHash carrying nothing
        // over from one call to the next.
        HashEncoder encoder;
        EXPECT_EQ(encoder.CalcHash(*type.Read(DefaultText(name))), encoder.CalcHash(*fresh));
    }
    // The loop passes over unknown names silently. Without this count, a listed section that is no
    // longer registered under its path would go untested and the test would still pass.
    EXPECT_EQ(seen, static_cast<int>(kSections.size()));
}

TEST(ProgressionStateHash, SectionsHashTheirContentAndTheSameAfterAWriteAndARead) {
    ProgressionTesting::Progression p;
    HashEncoder encoder;
    // Must be filled before the first change below, because the provider hands out the same live
    // sections that the rest of the test modifies.
    std::map<std::string, int32_t> fresh;
    for (const auto& type : MetaSaveDataList::RegisteredMetaSaveDataTypes()) {
        const std::string name(type.Entry.SavablePath);
        if (kSections.count(name) != 0) fresh[name] = encoder.CalcHash(*p.provider->Get(type.Type));
    }

    auto& content = p.Get<Meta::Managers::ContentManager>();
    content.Unlock(p.Content("library"));
    content.Unlock(p.Content("clans"));
    content.Visit("roulette");
    auto& scheduler = p.Section<Meta::Managers::SaveData::Schedule::SchedulerData>();
    scheduler.ActiveSchedules = {"weekend_sale", "later"};
    scheduler.ScheduledEntries.SetItem("weekend_sale", {});
    Meta::Managers::SaveData::Schedule::ScheduleEntry later;
    later.Order = 20;
    // The largest 64-bit value tests the number format: a detour through double would round it up
    // to 2^63 and the reloaded section would differ.
    later.RefreshAt = std::numeric_limits<int64_t>::max();
    scheduler.ScheduledEntries.SetItem("later", later);
    // Limits, midnight events and level analytics are changed through their managers, not by
    // assignment. Each of these three calls has to leave a trace in its section, or the later
    // comparison with the fresh hash fails.
    p.Get<Meta::Managers::LimitManager>().RefreshLimits();
    p.Get<Meta::Managers::MidnightEventManager>().Prolongate();
    p.Get<Meta::Managers::LevelAnalyticsManager>().OnGamesStarted(Meta::Modes::BattleMode::Arena);
    using namespace Meta::Managers::SaveData::BattlePass;
    auto& regular = p.Section<BattlePassManagerSaveData>();
    regular.CurrentBattlePassId = 2;
    regular.Experience = 340;
    regular.ExpiredAt = 1'700'100'000;
    regular.IsUpgraded = true;
    regular.GatheredRewardsFree = {1, 3};
    regular.GatheredRewardsPremium = {2};
    regular.ReachedProgress.SetItem(1, 900);
    auto& arena = p.Section<BattlePassArenaManagerSaveData>();
    arena.CurrentBattlePassId = 5;
    arena.CurrentBattlePassLinkId = "battlepass_link_arena_1";
    arena.GatheredRewardsFree = {4};
    using namespace Meta::Managers::SaveData;
    auto entry = std::make_shared<Quests::QuestManagerEntry>();
    entry->QuestId = "a";
    entry->QuestGroup = Meta::Progression::QuestGroupType::Special;
    entry->SavedProgress = 3;
    p.Section<Quests::QuestManagerSaveData>().ActiveQuests.Add("a", entry);
    p.Section<Quests::QuestManagerSaveData>().CompletedQuests.Add("b", std::make_shared<Quests::QuestManagerEntry>());
    auto& daily = p.Section<DailyQuests::DailyQuestManagerSaveData>();
    daily.MigratedToBPQuests = true;
    // The two groups cover both states of the optional node id. "Daily" has a node and two quests;
    // "Special" has no node, a time of -1 and an empty list, and is matched field by field near
    // the end of the test.
    daily.DailyQuests.Add("Daily", std::make_shared<DailyQuests::DailyQuestGroupSaveData>(
                                       1'700'000'000, std::string("node"), Meta::Progression::QuestGroupType::Daily,
                                       std::vector<std::string>{"x", "y"}));
    daily.DailyQuests.Add("Special", std::make_shared<DailyQuests::DailyQuestGroupSaveData>(
                                         -1, std::nullopt, Meta::Progression::QuestGroupType::Special,
                                         std::vector<std::string>{}));
    Race::RaceServiceSaveDataEntry race;
    race.RaceId = "server_race";
    race.RaceConfigId = "race_temple";
    race.StartAt = 1'700'000'000;
    race.FinishAt = 1'700'100'000;
    race.AnnounceDuration = 600;
    race.GroupIndex = 4;
    race.IsChestReceived = true;
    race.GatheredRewards = {1};
    // The section receives a copy, so the fields have to be set before this line.
    p.Section<Race::RaceSaveData>().Races.push_back(race);
    auto& glory = p.Section<GloryRoadManagerSaveData>();
    glory.Experience = 80;
    glory.MaxReachedExperience = 120;
    glory.GatheredRewards = {2};

    for (const auto& type : MetaSaveDataList::RegisteredMetaSaveDataTypes()) {
        const std::string name(type.Entry.SavablePath);
        if (kSections.count(name) == 0) continue;
        SCOPED_TRACE(name);
        const auto& section = *p.provider->Get(type.Type);
        const int32_t hash = encoder.CalcHash(section);
        // The subscript would insert 0 for an unknown name, but both loops use the same filter, so
        // the entry already exists here.
        EXPECT_NE(hash, fresh[name]);
        const auto reloaded = type.Read(type.Write(section));
        EXPECT_EQ(encoder.CalcHash(*reloaded), hash);
        // Equal hashes could hide a difference in something the hash leaves out, so the text of
        // the reloaded section is compared as well.
        EXPECT_EQ(type.Write(*reloaded), type.Write(section));
    }

    // Each pass field enters the hash with its value.
    auto& regularPass = p.Section<Meta::Managers::SaveData::BattlePass::BattlePassManagerSaveData>();
    // Holds the hash from just before the next change. Changes pile up: Experience goes from 340
    // to 341 and stays there while ExpiredAt moves, so a field that the hash ignores is caught at
    // its own step.
    int32_t previous = encoder.CalcHash(regularPass);
    // The unary plus turns each lambda into a plain function pointer. Lambdas have distinct types,
    // so without it the braced list would have no common element type for auto to deduce. The
    // steps also depend on the values set above: clearing the premium rewards changes something
    // because they hold {2}.
    const auto changes = {+[](Meta::Managers::SaveData::BattlePass::BattlePassManagerSaveData& s) { s.Experience += 1; },
                          +[](Meta::Managers::SaveData::BattlePass::BattlePassManagerSaveData& s) { s.ExpiredAt += 1; },
                          +[](Meta::Managers::SaveData::BattlePass::BattlePassManagerSaveData& s) { s.IsUpgraded = false; },
                          +[](Meta::Managers::SaveData::BattlePass::BattlePassManagerSaveData& s) { s.CurrentBattlePassId = 3; },
                          +[](Meta::Managers::SaveData::BattlePass::BattlePassManagerSaveData& s) { s.GatheredRewardsFree.push_back(5); },
                          +[](Meta::Managers::SaveData::BattlePass::BattlePassManagerSaveData& s) { s.GatheredRewardsPremium.clear(); },
                          +[](Meta::Managers::SaveData::BattlePass::BattlePassManagerSaveData& s) { s.ReachedProgress.SetItem(1, 901); }};
    for (auto change : changes) {
        change(regularPass);
        const int32_t now = encoder.CalcHash(regularPass);
        EXPECT_NE(now, previous);
        previous = now;
    }
    auto& arenaPass = p.Section<Meta::Managers::SaveData::BattlePass::BattlePassArenaManagerSaveData>();
    const int32_t withLink = encoder.CalcHash(arenaPass);
    arenaPass.CurrentBattlePassLinkId = "battlepass_link_arena_2";
    EXPECT_NE(encoder.CalcHash(arenaPass), withLink);

    // Quest progress and every group field enter the hash; the group type by its name.
    auto& quests = p.Section<Meta::Managers::SaveData::Quests::QuestManagerSaveData>();
    const int32_t withThree = encoder.CalcHash(quests);
    quests.ActiveQuests.Item("a")->SavedProgress = 4;
    EXPECT_NE(encoder.CalcHash(quests), withThree);
    auto& dailySection = p.Section<Meta::Managers::SaveData::DailyQuests::DailyQuestManagerSaveData>();
    // Refers to the group object inside the section, so edits through it show up when dailySection
    // is hashed.
    auto& group = *dailySection.DailyQuests.Item("Daily");
    previous = encoder.CalcHash(dailySection);
    // These lambdas capture local variables and can't become function pointers, hence
    // std::function.
    const std::vector<std::function<void()>> groupChanges = {
        [&] { group.TimeOfNextGeneration += 1; }, [&] { group.QuestNodeId = "other"; },
        [&] { group.UniqueQuests.push_back("z"); }, [&] { dailySection.MigratedToBPQuests = false; }};
    for (const auto& change : groupChanges) {
        change();
        const int32_t now = encoder.CalcHash(dailySection);
        EXPECT_NE(now, previous);
        previous = now;
    }
    {
        Meta::Utils::Serialization::HashEncoder byName;
        Meta::Utils::Serialization::HashEncoder byText;
        // A handwritten counterpart of the "Special" group: the same four keys in the same order,
        // with the group type as the text "Special". Equal hashes show that the enum is encoded by
        // name, so renaming an enumerator would change the hashes.
        struct Named final : Meta::Managers::SaveData::IEncodable {
            void Serialize(Meta::Managers::SaveData::IEncoder& e) const override {
                e.Encode("TimeOfNextGeneration", int64_t{-1});
                e.Encode("QuestNodeId", std::optional<std::string>());
                e.Encode("QuestGroupTypeId", std::string("Special"));
                e.EncodeList("UniqueQuests", std::vector<std::string>{});
            }
        };
        EXPECT_EQ(byName.CalcHash(*dailySection.DailyQuests.Item("Special")), byText.CalcHash(Named()));
    }

    // The values enter the hash, not only the keys: one more paid loss is one less.
    auto& limits = p.Section<Meta::Managers::SaveData::LimitSaveData>();
    const int32_t full = encoder.CalcHash(limits);
    p.Get<Meta::Managers::LimitManager>().RegisterPayedLose();
    // Subtracting as unsigned avoids signed overflow and wraps modulo 2^32: a drop from the lowest
    // int32 to the highest still counts as 1.
    EXPECT_EQ(static_cast<uint32_t>(full) - static_cast<uint32_t>(encoder.CalcHash(limits)), 1U);
}

}  // namespace
