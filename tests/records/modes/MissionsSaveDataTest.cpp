// The head-hunt sections: every field enters the state hash, and a write and a read keep it.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "records/core/SaveDataFile.h"
#include "records/modes/MissionsManagerSaveData.h"
#include "records/modes/MissionsManagerSaveData2.h"
#include "support/SectionRoundTrip.h"

namespace {

using Meta::Managers::SaveData::Missions::MissionsManagerSaveData;
using Meta::Managers::SaveData::Missions::MissionsManagerSaveDataDifficulty;
using Meta::Managers::SaveData::Missions2::MissionsManagerSaveData2;
using Meta::Managers::SaveData::Missions2::MissionsManagerSaveDataDifficulty2;
using Meta::Modes::MissionsDifficultyMode;
using TestSupport::Hash;
using TestSupport::ReadBack;
namespace File = Meta::Managers::SaveData::SaveDataFile;

// The section holds one entry per difficulty, keyed by the mode's name, and the entry carries the
// same mode inside. The Hard entry sets only its level set and leaves the rest at defaults, so
// both full and sparse entries go through the tests.
void Fill(MissionsManagerSaveData2& data) {
    MissionsManagerSaveDataDifficulty2 normal(MissionsDifficultyMode::Normal);
    normal.CurrentLevel = 3;
    normal.Counter = 1;
    normal.CurrentLevelSet = "set_n2";
    normal.ResetTimeTs = 1'700'000'000;
    MissionsManagerSaveDataDifficulty2 hard(MissionsDifficultyMode::Hard);
    hard.CurrentLevelSet = "set_h1";
    data.Missions.SetItem("Normal", normal);
    data.Missions.SetItem("Hard", hard);
    data.Progress = 4;
    data.CurrentRouletteLink = "hh_line_1";
    data.Counter = 6;
    data.GatheredRewards = {2};
    data.IsVisitedOnResetTimer = true;
    // Only Count is set; the other reward members keep their defaults.
    Meta::Modes::MatchReward coins;
    coins.Count = 40;
    data.SavedRewards = std::vector<Meta::Modes::MatchReward>{coins};
    data.SavedMode = MissionsDifficultyMode::Hard;
}

// Returns a reference into the dictionary, so an assignment in a lambda changes the stored entry
// and not a copy. The tests pass only keys that Fill has set.
MissionsManagerSaveDataDifficulty2& Entry(MissionsManagerSaveData2& data, const std::string& key) {
    return data.Missions.Item(key);
}

TEST(MissionsSaveData2, EveryFieldEntersTheHash) {
    // Two rows deal with a Counter: one in the Normal entry (1 to 2) and one on the section itself
    // (6 to 7). The "mode" row changes the Mode inside the entry while its key stays "Hard", so
    // the hash must take in the value and not just the key.
    const std::vector<std::pair<const char*, std::function<void(MissionsManagerSaveData2&)>>> changes = {
        {"level", [](auto& d) { Entry(d, "Normal").CurrentLevel = 4; }},
        {"set counter", [](auto& d) { Entry(d, "Normal").Counter = 2; }},
        {"set", [](auto& d) { Entry(d, "Hard").CurrentLevelSet = "set_h2"; }},
        {"reset time", [](auto& d) { Entry(d, "Hard").ResetTimeTs = 5; }},
        {"mode", [](auto& d) { Entry(d, "Hard").Mode = MissionsDifficultyMode::Normal; }},
        {"progress", [](auto& d) { d.Progress = 5; }},
        {"link", [](auto& d) { d.CurrentRouletteLink.reset(); }},
        {"counter", [](auto& d) { d.Counter = 7; }},
        {"gathered", [](auto& d) { d.GatheredRewards.push_back(3); }},
        {"visited", [](auto& d) { d.IsVisitedOnResetTimer = false; }},
        {"saved rewards", [](auto& d) { d.SavedRewards.reset(); }},
        {"saved mode", [](auto& d) { d.SavedMode = MissionsDifficultyMode::Normal; }},
    };
    MissionsManagerSaveData2 base;
    Fill(base);
    const int32_t filled = Hash(base);
    // Without this, a Fill that set nothing would go unnoticed.
    EXPECT_NE(filled, Hash(MissionsManagerSaveData2()));
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        MissionsManagerSaveData2 data;
        // Each row needs the complete fixture again, because the change before it was made in
        // place.
        Fill(data);
        change(data);
        EXPECT_NE(Hash(data), filled);
    }
}

TEST(MissionsSaveData2, HashesTheSameAfterAWriteAndARead) {
    MissionsManagerSaveData2 data;
    Fill(data);
    const std::string text = File::Write<MissionsManagerSaveData2>(data);
    // The difficulty has to appear as a readable key in the file, not as a number.
    EXPECT_NE(text.find("\"Normal\""), std::string::npos);
    const auto read = ReadBack<MissionsManagerSaveData2>(text);
    EXPECT_EQ(Hash(*read), Hash(data));
    // The hash is a sum and blind to order; the second write also shows that the entries and lists
    // kept their sequence.
    EXPECT_EQ(File::Write<MissionsManagerSaveData2>(*read), text);
    EXPECT_EQ(read->Missions["Hard"].Mode, MissionsDifficultyMode::Hard);
}

TEST(MissionsSaveData, LegacySectionHashesItsContentAndSurvivesAWrite) {
    MissionsManagerSaveData data;
    // Taken before the fields are set, as the baseline that the content must move away from.
    const int32_t empty = Hash(data);
    // Normal is optional and starts absent, so it needs a value before Cycle can be set through
    // it.
    data.Normal = MissionsManagerSaveDataDifficulty();
    data.Normal->Cycle = 2;
    // This value is beyond 32 bits, so a read or write that cut it down would change the hash.
    data.ResetTime = 1'700'000'000'000;
    EXPECT_NE(Hash(data), empty);
    const auto read = ReadBack<MissionsManagerSaveData>(File::Write<MissionsManagerSaveData>(data));
    EXPECT_EQ(Hash(*read), Hash(data));
    // Guards the dereference on the next line against an entry lost in the file.
    ASSERT_TRUE(read->Normal.has_value());
    EXPECT_EQ(read->Normal->Cycle, 2);
}

TEST(MissionsSaveData, DefaultFilesAreEmpty) {
    for (const char* name : {"missionManager2", "missionManager"}) {
        std::ifstream in(std::string(EMBER_SOURCE_DIR "/data/SaveData/") + name + ".json");
        std::stringstream text;
        text << in.rdbuf();
        // The match is exact, including the final newline. A file that cannot be opened gives an
        // empty text and fails here too, with its name in the message.
        EXPECT_EQ(text.str(), "{}\n") << name;
    }
    // With no keys to read, the section must come out like a new one: no difficulties, and rewards
    // that are absent, not an empty list.
    const auto defaults = ReadBack<MissionsManagerSaveData2>("{}");
    EXPECT_TRUE(defaults->Missions.Count() == 0);
    EXPECT_FALSE(defaults->SavedRewards.has_value());
}

}  // namespace
