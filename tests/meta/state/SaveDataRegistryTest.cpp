/*
 * Pins the registered save sections, their paths and types, and the hashes computed over them. The
 * list of registered types drives both the registry test and the full hash test, which adds up the
 * hash of each listed section and compares the sum with the one the provider reports. Single
 * sections are hashed directly with HashEncoder, and whole states through the locator of the
 * shared fixture. Sums are kept in uint32_t because they are meant to wrap, which signed
 * arithmetic may not do.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "MetaStateFixture.h"
#include "base/Exceptions.h"
#include "records/MetaSaveDataList.h"
#include "records/army/PlayerData.h"
#include "records/army/PlayerSquadsSaveData.h"
#include "records/core/JournalIndexSaveData.h"
#include "records/modes/HonorHuntEventSaveData.h"
#include "records/progression/RaceSaveData.h"
#include "records/serialization/HashEncoder.h"

namespace {

using namespace Meta::Managers::SaveData;
using Meta::Managers::SaveDataHashCalculator;
using Meta::Utils::Serialization::HashEncoder;

// Position counts as well as content: a section that is added, dropped or moved fails here at the
// first index that no longer matches.
TEST(MetaSaveDataList, HoldsTheFortyNineServerSectionsInOrder) {
    const auto& types = MetaSaveDataList::RegisteredMetaSaveDataTypes();
    // Fatal, because the loop below uses the index of a registered type to read the expected
    // names.
    ASSERT_EQ(types.size(), 49U);
    const char* expected[] = {"squadsData",
                              "hero",
                              "heroTalent",
                              "battlePassManager",
                              "battlePassArenaManager",
                              "campaignChests",
                              "cardChestManager",
                              "expeditionChest",
                              "luckyChestManager",
                              "heroSkins",
                              "locationSkin",
                              "quests",
                              "scheduler",
                              "vip",
                              "contentLocker",
                              "offers",
                              "random",
                              "roulette",
                              "passiveRewardManager",
                              "transactionsData",
                              "brambleSiege",
                              "bossFight",
                              "formationData",
                              "expeditions",
                              "counters",
                              "dailyQuest",
                              "namedRewards",
                              "playerTutorial",
                              "gloryRoadManager",
                              "missionManager",
                              "missionManager2",
                              "rewardManager",
                              "arena",
                              "midnight",
                              "modeReminders",
                              "pvpSeasonRewards",
                              "player",
                              "levelAnalytics",
                              "levelService",
                              "journalIndex",
                              "clanChest",
                              "premiumCampaignRewards",
                              "clanSpend",
                              "bossFightHistory",
                              "library",
                              "playerWalletTime",
                              "heroCollection",
                              "limits",
                              "race"};
    // Collects the paths to catch duplicates; two sections sharing one path would leave 48 names
    // instead of 49.
    std::set<std::string_view> names;
    for (size_t i = 0; i < types.size(); ++i) {
        const auto& entry = types[i].Entry;
        EXPECT_EQ(entry.SavablePath, expected[i]) << i;
        EXPECT_TRUE(entry.IsNetwork()) << expected[i];
        EXPECT_EQ(std::string(entry.DefaultSavablePath), "SaveData/" + std::string(expected[i]));
        const auto fresh = types[i].Create();
        // typeid looks through this reference at the object that Create built, so a factory that
        // makes a different section from the one it is registered for shows up.
        const auto& section = *fresh;
        EXPECT_EQ(std::type_index(typeid(section)), types[i].Type) << expected[i];
        names.insert(entry.SavablePath);
    }
    EXPECT_EQ(names.size(), 49U);
    EXPECT_EQ(types.front().Type, std::type_index(typeid(PlayerSquadsSaveData)));
    EXPECT_EQ(types.front().FullName, "Meta.Managers.SaveData.PlayerSquadsSaveData");
    EXPECT_EQ(types.back().Type, std::type_index(typeid(Race::RaceSaveData)));
    // Index 21 is the entry with the path "bossFight", so the path and the type name of a section
    // need not resemble each other.
    EXPECT_EQ(types[21].FullName, "Meta.Managers.SaveData.HonorHunt.HonorHuntEventSaveData");
}

TEST(SaveSections, JournalIndexPlayerAndShellsReportTheirKeys) {
    HashEncoder encoder;
    JournalIndexSaveData index;
    // The hash of a section whose fields were not touched, which serves as the base for the next
    // step.
    EXPECT_EQ(encoder.CalcHash(index), 840395620);
    index.Index = 7;
    index.Timestamp = 1000;
    // The two fields are simply added to the base: 840395620 + 7 + 1000 = 840396627.
    EXPECT_EQ(encoder.CalcHash(index), 840396627);

    // A shell adds only its keys.
    const Race::RaceSaveData race;
    EXPECT_EQ(encoder.CalcHash(race), HashEncoder::StringHash("Races"));

    PlayerData player;
    // Measured rather than written down, so the check below covers just the two fields that
    // change.
    const int32_t unborn = encoder.CalcHash(player);
    player.WasBorn = true;
    player.TimeRider = (int64_t{1} << 32) | 60;
    // WasBorn adds 1. The 64-bit value has the halves 1 and 60, which fold to 61, so the hash
    // grows by 62 in all; the addition is unsigned so that it can wrap.
    EXPECT_EQ(encoder.CalcHash(player), static_cast<int32_t>(static_cast<uint32_t>(unborn) + 1U + 61U));
}

TEST(SaveDataHashCalculator, FullHashIsTheWrappingSumOfTheSections) {
    MetaStateTesting::MetaState state;
    auto hash = state.locator.GetInstance<ISaveDataHashProvider>();
    uint32_t sum = 0;
    for (const auto& type : MetaSaveDataList::RegisteredMetaSaveDataTypes()) {
        // Each hash is signed and may be negative; the cast keeps its bits, and the sum then runs
        // modulo 2^32 whatever the order of the sections.
        sum += static_cast<uint32_t>(hash->GetSaveDataHash(type.Type));
    }
    const int32_t before = hash->GetFullStateHash();
    EXPECT_EQ(before, static_cast<int32_t>(sum));
    EXPECT_EQ(hash->GetSaveDataHash<JournalIndexSaveData>(), 840395620);
    // The template form and the form taking a type must lead to the same section.
    EXPECT_EQ(hash->GetSaveDataHash<JournalIndexSaveData>(),
              hash->GetSaveDataHash(typeid(JournalIndexSaveData)));

    auto& index = state.Section<JournalIndexSaveData>();
    index.Index = 1;
    index.Timestamp = 1000;
    // Index adds 1 and Timestamp adds 1000. A difference of 1001 shows that the second call read
    // the changed section again and that no other section moved; the unsigned subtraction holds
    // even if the sum wrapped in between.
    EXPECT_EQ(static_cast<uint32_t>(hash->GetFullStateHash()) - static_cast<uint32_t>(before), 1001U);
}

// An absent section is an error and does not count as zero, since a hash over fewer sections would
// look valid and yet differ from that of a complete save. The section removed has to be one of the
// registered types, or the full hash would not visit it.
TEST(SaveDataHashCalculator, AMissingSectionFailsTheWholeHash) {
    MetaStateTesting::MetaState state;
    state.provider->Remove(typeid(HonorHunt::HonorHuntEventSaveData));
    auto hash = state.locator.GetInstance<ISaveDataHashProvider>();
    EXPECT_THROW(hash->GetFullStateHash(), Ember::NullReferenceException);
    EXPECT_THROW(hash->GetSaveDataHash<HonorHunt::HonorHuntEventSaveData>(), Ember::NullReferenceException);
}

}  // namespace
