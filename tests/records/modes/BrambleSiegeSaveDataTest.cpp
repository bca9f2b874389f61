// The Bramble Siege section: chapter progress, the last chapter and the game count enter the
// state hash, and a write and a read keep them.

#include "records/modes/BrambleSiegeSaveData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "records/core/SaveDataFile.h"
#include "records/serialization/HashEncoder.h"

namespace {

using Meta::Managers::SaveData::BrambleSiege::BrambleSiegeDataEntry;
using Meta::Managers::SaveData::BrambleSiege::BrambleSiegeSaveData;
using Meta::Utils::Serialization::HashEncoder;
namespace File = Meta::Managers::SaveData::SaveDataFile;

// Uses a new encoder for each call, so no state is carried from one hash to the next.
int32_t Hash(const BrambleSiegeSaveData& data) {
    HashEncoder encoder;
    return encoder.CalcHash(data);
}

// Moves ownership from the pointer that Read returns to one of the section's own type. The
// static_cast is not checked at run time, so it holds only while Read builds the type named in its
// template argument.
std::unique_ptr<BrambleSiegeSaveData> ReadBack(const std::string& text) {
    auto read = File::Read<BrambleSiegeSaveData>(text);
    return std::unique_ptr<BrambleSiegeSaveData>(static_cast<BrambleSiegeSaveData*>(read.release()));
}

// Sets each field that the changes below alter. Require makes the chapter when it is absent, which
// is why this works on an empty section.
void Fill(BrambleSiegeSaveData& data) {
    BrambleSiegeDataEntry& entry = data.Require("ch1");
    entry.IsPremiumUnlocked = true;
    entry.IsVisited = true;
    entry.AddStars("l1", {0, 2});
    entry.MarkCompleted("l1");
    entry.MarkGathered(1, false);
    // The flag picks the list: true puts the claim among the premium rewards, false among the free
    // ones. One claim of each kind gives both lists content.
    entry.MarkGathered(2, true);
    data.LastChapterKey = "ch1";
    data.Analytics.TotalGamesPlayed = 4;
}

TEST(BrambleSiegeSaveData, EveryFieldEntersTheHash) {
    // Each change relies on what Fill set. Star 1 is new beside 0 and 2, free reward 3 is new
    // beside 1, and clearing the premium list matters only because it holds reward 2. Requiring
    // "ch2" sets no field, so the mere presence of a chapter must enter the hash.
    const std::vector<std::pair<const char*, std::function<void(BrambleSiegeSaveData&)>>> changes = {
        {"premium", [](auto& d) { d.Require("ch1").IsPremiumUnlocked = false; }},
        {"visited", [](auto& d) { d.Require("ch1").IsVisited = false; }},
        {"stars", [](auto& d) { d.Require("ch1").AddStars("l1", {1}); }},
        {"played", [](auto& d) { d.Require("ch1").LocationPlay.SetItem("l1", false); }},
        {"free claim", [](auto& d) { d.Require("ch1").MarkGathered(3, false); }},
        {"premium claim", [](auto& d) { d.Require("ch1").CollectedRewardsPremium.clear(); }},
        {"another chapter", [](auto& d) { d.Require("ch2"); }},
        {"last chapter", [](auto& d) { d.LastChapterKey = "ch2"; }},
        {"games", [](auto& d) { d.Analytics.TotalGamesPlayed = 5; }},
    };
    BrambleSiegeSaveData base;
    Fill(base);
    const int32_t filled = Hash(base);
    EXPECT_NE(filled, Hash(BrambleSiegeSaveData()));
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // Filled anew for each change, so every hash differs from the base by one change alone.
        BrambleSiegeSaveData data;
        Fill(data);
        change(data);
        EXPECT_NE(Hash(data), filled);
    }
}

TEST(BrambleSiegeSaveData, HashesTheSameAfterAWriteAndARead) {
    BrambleSiegeSaveData data;
    Fill(data);
    const std::string text = File::Write<BrambleSiegeSaveData>(data);
    const auto read = ReadBack(text);
    EXPECT_EQ(Hash(*read), Hash(data));
    // The second write must repeat the first text exactly, which also covers the order of keys
    // that a hash comparison might not show clearly.
    EXPECT_EQ(File::Write<BrambleSiegeSaveData>(*read), text);
    const BrambleSiegeDataEntry* entry = read->Find("ch1");
    // Find gives a null pointer for an absent chapter, so the test must stop here before the entry
    // is used.
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Stars("l1"), (std::vector<int32_t>{0, 2}));
    EXPECT_TRUE(entry->IsCompleted("l1"));
    EXPECT_EQ(read->Analytics.TotalGamesPlayed, 4);
}

TEST(BrambleSiegeSaveData, TheDefaultFileIsTheFreshSection) {
    std::ifstream in(EMBER_SOURCE_DIR "/data/SaveData/brambleSiege.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto defaults = ReadBack(text.str());
    // Checked apart from the hash, so that a chapter left in the default file fails with a plain
    // count and not just with two unequal hashes.
    EXPECT_EQ(defaults->Progress.Count(), 0);
    EXPECT_EQ(Hash(*defaults), Hash(BrambleSiegeSaveData()));
}

}  // namespace
