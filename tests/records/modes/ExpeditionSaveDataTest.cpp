// The expedition section: every field enters the state hash, and a write and a read keep it.

#include "records/modes/ExpeditionSaveData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "records/core/SaveDataFile.h"
#include "records/serialization/HashEncoder.h"

namespace {

using Meta::Managers::SaveData::Expeditions::ExpeditionSaveData;
using Meta::Managers::SaveData::Expeditions::ExpeditionSaveDataActiveTask;
using Meta::Managers::SaveData::Expeditions::ExpeditionSaveDataCompletedTask;
using Meta::Utils::Serialization::HashEncoder;
namespace File = Meta::Managers::SaveData::SaveDataFile;

int32_t Hash(const ExpeditionSaveData& data) {
    HashEncoder encoder;
    return encoder.CalcHash(data);
}

// Read hands back an owning pointer to a more general type, so ownership moves through release
// into a pointer of the section's own type. The static_cast checks nothing at run time: it relies
// on Read<ExpeditionSaveData> having built that very type.
std::unique_ptr<ExpeditionSaveData> ReadBack(const std::string& text) {
    auto read = File::Read<ExpeditionSaveData>(text);
    return std::unique_ptr<ExpeditionSaveData>(static_cast<ExpeditionSaveData*>(read.release()));
}

// Gives the fields values away from their defaults, so that a dropped field shows up as a changed
// hash. The task entries are allocated anew on each call, so two filled sections share no task
// object.
void Fill(ExpeditionSaveData& data) {
    data.CurrentGlobalLevel = 2;
    data.CurrentFactionProgress.SetItem("red", 4);
    data.CurrentGoalProgress.SetItem("g_scout", 3);
    data.CurrentExpeditions = {"r1", "b1"};
    data.CurrentExpeditionsCrunchList = {"r3"};
    data.CompletedExpeditions = {"b2"};
    // The constructor used here takes no faction, so FactionId stays absent; the round-trip test
    // relies on that.
    data.ActiveExpeditions = {
        std::make_shared<ExpeditionSaveDataActiveTask>("r3", "t_short", "mira", 1'700'000'100)};
    data.ActiveExpeditionsOfPreviousDay = {"r3"};
    auto done = std::make_shared<ExpeditionSaveDataCompletedTask>();
    done->ExpeditionId = "r1";
    done->ExpeditionTaskTypeCompleted = {"t_short"};
    data.CompletedTasksOfExpeditions = {done};
    data.ResetTs = 1'700'006'400;
    data.IsResetTodayFlag = true;
}

TEST(ExpeditionSaveData, EveryFieldEntersTheHash) {
    // HashEncoder adds up names and values, so two edits at once could cancel out. Each row
    // therefore edits a single field.
    const std::vector<std::pair<const char*, std::function<void(ExpeditionSaveData&)>>> changes = {
        {"level", [](auto& d) { d.CurrentGlobalLevel = 3; }},
        {"faction progress", [](auto& d) { d.CurrentFactionProgress.SetItem("red", 5); }},
        {"goal progress", [](auto& d) { d.CurrentGoalProgress.SetItem("g_hunt", 1); }},
        {"offers", [](auto& d) { d.CurrentExpeditions.push_back("b2"); }},
        {"reserve", [](auto& d) { d.CurrentExpeditionsCrunchList.clear(); }},
        {"completed", [](auto& d) { d.CompletedExpeditions.push_back("r2"); }},
        {"run end", [](auto& d) { d.ActiveExpeditions[0]->EndTs += 1; }},
        {"run hero", [](auto& d) { d.ActiveExpeditions[0]->HeroId = "bram"; }},
        {"carried", [](auto& d) { d.ActiveExpeditionsOfPreviousDay.clear(); }},
        {"completed tasks",
         [](auto& d) { d.CompletedTasksOfExpeditions[0]->ExpeditionTaskTypeCompleted.push_back("t_long"); }},
        {"reset time", [](auto& d) { d.ResetTs = -1; }},
        {"reset flag", [](auto& d) { d.IsResetTodayFlag = false; }},
    };
    ExpeditionSaveData base;
    Fill(base);
    const int32_t filled = Hash(base);
    // Guards the fixture itself: if Fill stopped setting values, its hash would fall back to that
    // of a fresh section.
    EXPECT_NE(filled, Hash(ExpeditionSaveData()));
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        ExpeditionSaveData data;
        // Tasks are held through shared_ptr, so rows such as "run end" write into the task object
        // itself. A new Fill keeps that edit out of the next row.
        Fill(data);
        change(data);
        EXPECT_NE(Hash(data), filled);
    }
}

TEST(ExpeditionSaveData, HashesTheSameAfterAWriteAndARead) {
    ExpeditionSaveData data;
    Fill(data);
    const std::string text = File::Write<ExpeditionSaveData>(data);
    const auto read = ReadBack(text);
    EXPECT_EQ(Hash(*read), Hash(data));
    // The hash ignores order, so the text is compared too; a list that came back reordered would
    // pass the line above and fail here.
    EXPECT_EQ(File::Write<ExpeditionSaveData>(*read), text);
    // Stops the test before the [0] accesses below if the list came back empty.
    ASSERT_EQ(read->ActiveExpeditions.size(), 1U);
    EXPECT_FALSE(read->ActiveExpeditions[0]->FactionId.has_value());
    EXPECT_EQ(read->ActiveExpeditions[0]->EndTs, 1'700'000'100);
}

TEST(ExpeditionSaveData, TheDefaultFileResetsAtOnceAndNullEntriesReadAsNothing) {
    std::ifstream in(EMBER_SOURCE_DIR "/data/SaveData/expeditions.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto defaults = ReadBack(text.str());
    // The data file and the default constructor each supply a starting value, and both must give
    // -1.
    EXPECT_EQ(defaults->ResetTs, -1);
    EXPECT_EQ(ExpeditionSaveData().ResetTs, -1);
    EXPECT_TRUE(defaults->ActiveExpeditions.empty());

    // A null entry is dropped, not kept as a null pointer: a list of one null reads back with size
    // 0. Code that follows the entries, like the lambdas above, then meets no null pointer from a
    // read.
    const auto nulls = ReadBack(R"({"ActiveExpeditions": [null], "CompletedTasksOfExpeditions": [null]})");
    EXPECT_TRUE(nulls->ActiveExpeditions.empty());
    EXPECT_TRUE(nulls->CompletedTasksOfExpeditions.empty());
}

}  // namespace
