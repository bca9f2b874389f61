// The library section: the season, the floors and the climb enter the state hash, and a write
// and a read keep them.

#include "records/modes/LibrarySaveData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "records/core/SaveDataFile.h"
#include "records/serialization/HashEncoder.h"

namespace {

using Meta::Managers::SaveData::LibrarySaveData;
using Meta::Modes::MatchReward;
using Meta::Modes::MatchRewardType;
using Meta::Utils::Serialization::HashEncoder;
namespace File = Meta::Managers::SaveData::SaveDataFile;

int32_t Hash(const LibrarySaveData& data) {
    HashEncoder encoder;
    return encoder.CalcHash(data);
}

// Rewraps the pointer from Read as the concrete section. The cast is unchecked and holds because
// the same type is passed to Read.
std::unique_ptr<LibrarySaveData> ReadBack(const std::string& text) {
    auto read = File::Read<LibrarySaveData>(text);
    return std::unique_ptr<LibrarySaveData>(static_cast<LibrarySaveData*>(read.release()));
}

// The four floor numbers differ from one another (3, 2, 7, 9). A read that swapped two of them
// would leave the summed hash equal, but the rewritten text would differ.
void Fill(LibrarySaveData& data) {
    data.CurrentSeasonId = "w1";
    data.CurrentFloor = 3;
    data.UnlockedFloor = 2;
    data.LastReachedFloor = 7;
    data.LastMaxFloor = 9;
    data.SavedRewards = std::vector<MatchReward>{MatchReward(MatchRewardType::Money, 30, false, "money")};
}

TEST(LibrarySaveData, EveryFieldEntersTheHash) {
    // The optional fields get two rows each, one for another value and one for absence. An absent
    // string adds only its field name to the hash, so losing "w1" must show as clearly as turning
    // it into "w2".
    const std::vector<std::pair<const char*, std::function<void(LibrarySaveData&)>>> changes = {
        {"season", [](auto& d) { d.CurrentSeasonId = "w2"; }},
        {"no season", [](auto& d) { d.CurrentSeasonId.reset(); }},
        {"floor", [](auto& d) { d.CurrentFloor = 4; }},
        {"unlocked", [](auto& d) { d.UnlockedFloor = 3; }},
        {"last reached", [](auto& d) { d.LastReachedFloor = 0; }},
        {"last max", [](auto& d) { d.LastMaxFloor = 0; }},
        {"reward count", [](auto& d) { (*d.SavedRewards)[0].Count = 31; }},
        {"no rewards", [](auto& d) { d.SavedRewards.reset(); }},
    };
    LibrarySaveData base;
    Fill(base);
    const int32_t filled = Hash(base);
    EXPECT_NE(filled, Hash(LibrarySaveData()));
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        LibrarySaveData data;
        // Starts again from the full fixture, so a row is measured against it alone and not
        // against earlier edits.
        Fill(data);
        change(data);
        EXPECT_NE(Hash(data), filled);
    }
}

TEST(LibrarySaveData, HashesTheSameAfterAWriteAndARead) {
    LibrarySaveData data;
    Fill(data);
    const std::string text = File::Write<LibrarySaveData>(data);
    const auto read = ReadBack(text);
    EXPECT_EQ(Hash(*read), Hash(data));
    EXPECT_EQ(File::Write<LibrarySaveData>(*read), text);
    // Comparing the optional with a text also proves that it is present, since an empty optional
    // equals no string.
    EXPECT_EQ(read->CurrentSeasonId, "w1");
    // The next line dereferences the optional, which is undefined when it is empty, hence ASSERT
    // and not EXPECT.
    ASSERT_TRUE(read->SavedRewards.has_value());
    EXPECT_EQ((*read->SavedRewards)[0].Count, 30);
}

TEST(LibrarySaveData, TheDefaultFileIsTheFreshSection) {
    std::ifstream in(EMBER_SOURCE_DIR "/data/SaveData/library.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto defaults = ReadBack(text.str());
    EXPECT_FALSE(defaults->CurrentSeasonId.has_value());
    // Checked directly because HashEncoder gives an absent list and an empty list the same sum, so
    // the hash comparison below could not tell them apart.
    EXPECT_FALSE(defaults->SavedRewards.has_value());
    EXPECT_EQ(Hash(*defaults), Hash(LibrarySaveData()));
}

}  // namespace
