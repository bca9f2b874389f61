/*
 * Tests three chest sections in two ways: the members each one reports, in order, and whether its
 * hash survives a write and read. TraceEncoder receives the calls made by Serialize and keeps one
 * text line per member, opening nested records with a second encoder; the Trace helper runs it on
 * any of the sections. The second test works with HashEncoder and the file functions, and also
 * compares the data files with newly constructed sections.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "records/core/SaveDataFile.h"
#include "records/economy/CardChestManagerSaveData.h"
#include "records/economy/ExpeditionChestSaveData.h"
#include "records/economy/LuckyChestManagerSaveData.h"
#include "records/serialization/HashEncoder.h"

namespace {

namespace S = ET::Shared::Logic::Utils::Serialization;
using Meta::Economy::ChestProcessorSave;
using Meta::Managers::SaveData::Boxes::CardChestManagerSaveData;
using Meta::Managers::SaveData::Boxes::ExpeditionChestSaveData;
using Meta::Managers::SaveData::Boxes::LuckyChestManagerSaveData;
using Meta::Utils::Serialization::HashEncoder;

// One line per reported member, nested records indented.
class TraceEncoder final : public S::IEncoder {
public:
    using S::IEncoder::Encode;
    using S::IEncoder::EncodeDictionary;
    using S::IEncoder::EncodeDictionaryList;
    using S::IEncoder::EncodeList;

    // For bool, long and float only the kind is kept, as the three sections report no such
    // members.
    void Encode(std::string_view key, bool) override { Line(key, "bool"); }
    void Encode(std::string_view key, int32_t value) override { Line(key, "int " + std::to_string(value)); }
    void Encode(std::string_view key, int64_t) override { Line(key, "long"); }
    void Encode(std::string_view key, float) override { Line(key, "float"); }
    void Encode(std::string_view key, S::OptionalText value) override {
        Line(key, value ? "string " + std::string(*value) : "string null");
    }
    void Encode(std::string_view key, const S::IEncodable* value) override {
        // A missing record arrives as a null pointer and must be caught before Serialize is called
        // on it. It gives "null" and no nested lines.
        if (value == nullptr) {
            Line(key, "null");
            return;
        }
        Line(key, "record");
        // A separate encoder collects the nested members, so they can be indented two spaces
        // before they join the outer list.
        TraceEncoder inner;
        value->Serialize(inner);
        for (const auto& line : inner.lines)
            lines.push_back("  " + line);
    }
    void Encode(std::string_view key, S::EncodeCallbackRef) override { Line(key, "object"); }
    void EncodeList(std::string_view key, S::EncoderSequence<int32_t>) override { Line(key, "ints"); }
    void EncodeList(std::string_view key, S::EncoderSequence<S::OptionalText> values) override {
        // An absent list and an empty one are different reports: the first gives "null", the
        // second "strings" with nothing after it.
        if (!values.HasValue()) {
            Line(key, "null");
            return;
        }
        std::string text;
        // Each entry brings its own leading space, so archer_1 and mage_1 give "strings archer_1
        // mage_1", and an absent entry would show as "null".
        values.ForEach(
            [&](const S::OptionalText& value) { text += " " + std::string(value.value_or("null")); });
        Line(key, "strings" + text);
    }
    void EncodeList(std::string_view key, S::EncoderSequence<const S::IEncodable*>) override {
        Line(key, "records");
    }
    // Dictionaries of every value type are reduced to "map"; an unexpected one would still add a
    // line and break the comparison.
    void EncodeDictionary(std::string_view key, S::EncoderSequence<S::EncoderPair<int32_t>>) override {
        Line(key, "map");
    }
    void EncodeDictionary(std::string_view key, S::EncoderSequence<S::EncoderPair<int64_t>>) override {
        Line(key, "map");
    }
    void EncodeDictionary(std::string_view key,
                          S::EncoderSequence<S::EncoderPair<S::OptionalText>>) override {
        Line(key, "map");
    }
    void EncodeDictionary(std::string_view key, S::EncoderSequence<S::EncoderPair<bool>>) override {
        Line(key, "map");
    }
    void EncodeDictionary(std::string_view key,
                          S::EncoderSequence<S::EncoderPair<const S::IEncodable*>>) override {
        Line(key, "map");
    }
    void EncodeDictionary(std::string_view key,
                          S::EncoderSequence<S::EncoderPair<S::ValueCallbackRef>>) override {
        Line(key, "map");
    }
    void EncodeDictionaryList(std::string_view key,
                              S::EncoderSequence<S::EncoderPair<S::EncoderSequence<int32_t>>>) override {
        Line(key, "map");
    }

    std::vector<std::string> lines;

private:
    // Key and description are joined by one space, so "OpenNumber" and "int 4" become "OpenNumber
    // int 4".
    void Line(std::string_view key, const std::string& what) {
        lines.push_back(std::string(key) + " " + what);
    }
};

// Works for any type with a Serialize method that accepts the encoder. The result is a copy that
// outlives the encoder.
template <class T>
std::vector<std::string> Trace(const T& section) {
    TraceEncoder trace;
    section.Serialize(trace);
    return trace.lines;
}

TEST(PickChestSections, TheyReportTheirContentInOrder) {
    LuckyChestManagerSaveData lucky;
    // A new section has neither a rolled drop nor troops to show, and it still reports both
    // members, as null.
    EXPECT_EQ(Trace(lucky),
              (std::vector<std::string>{"OpenNumber int 0", "RolledDrop null", "TroopsToShow null"}));
    lucky.OpenNumber = 4;
    lucky.RolledDrop = ChestProcessorSave(3, {"archer_1", "mage_1"});
    lucky.TroopsToShow = std::vector<std::string>{"footman", "archer"};
    // The drop's own members come directly below its line, before TroopsToShow, so the nested
    // report is finished before the next member starts.
    EXPECT_EQ(Trace(lucky),
              (std::vector<std::string>{"OpenNumber int 4", "RolledDrop record", "  TotalNumber int 3",
                                        "  TroopsLevels strings archer_1 mage_1",
                                        "TroopsToShow strings footman archer"}));

    CardChestManagerSaveData cards;
    // The troop id is an absent string at first, which is reported with its kind, unlike the
    // absent record and list above.
    EXPECT_EQ(Trace(cards), (std::vector<std::string>{"OpenNumber int 0", "NextTroopsId string null",
                                                      "UICardIndex int 0"}));
    cards.OpenNumber = 2;
    cards.NextTroopsId = "knight";
    cards.UICardIndex = 1;
    EXPECT_EQ(Trace(cards), (std::vector<std::string>{"OpenNumber int 2", "NextTroopsId string knight",
                                                      "UICardIndex int 1"}));

    ExpeditionChestSaveData expedition;
    // Here a new section already holds a drop, with a total of 0 and an empty list, whereas the
    // lucky chest starts without one. The empty list shows as "strings" alone.
    EXPECT_EQ(Trace(expedition), (std::vector<std::string>{"RolledDrop record", "  TotalNumber int 0",
                                                           "  TroopsLevels strings"}));
    expedition.RolledDrop = ChestProcessorSave(2, {"archer_1", "mage_1"});
    EXPECT_EQ(Trace(expedition), (std::vector<std::string>{"RolledDrop record", "  TotalNumber int 2",
                                                           "  TroopsLevels strings archer_1 mage_1"}));
    // The drop can still be cleared, and then the member is reported as null instead of
    // disappearing.
    expedition.RolledDrop.reset();
    EXPECT_EQ(Trace(expedition), (std::vector<std::string>{"RolledDrop null"}));
}

TEST(PickChestSections, ASaveAndReloadKeepsTheHashAndTheShippedFilesAreFresh) {
    namespace File = Meta::Managers::SaveData::SaveDataFile;
    HashEncoder encoder;
    LuckyChestManagerSaveData lucky;
    lucky.OpenNumber = 4;
    lucky.RolledDrop = ChestProcessorSave(3, {"archer_1"});
    lucky.TroopsToShow = std::vector<std::string>{"archer"};
    const std::string luckyText = File::Write<LuckyChestManagerSaveData>(lucky);
    // The exact text fixes the member names, their order and the lack of spaces, so a renamed or
    // moved member fails here.
    EXPECT_EQ(luckyText, R"({"OpenNumber":4,"RolledDrop":{"TotalNumber":3,"TroopsLevels":["archer_1"]},)"
                         R"("TroopsToShow":["archer"]})");
    // Read returns an owning pointer to a temporary; it lives until the end of the full
    // expression, long enough for the hash to be taken.
    EXPECT_EQ(encoder.CalcHash(*File::Read<LuckyChestManagerSaveData>(luckyText)), encoder.CalcHash(lucky));
    // Guards the check before it: a hash that ignored the content would also match after a reload.
    EXPECT_NE(encoder.CalcHash(lucky), encoder.CalcHash(LuckyChestManagerSaveData()));

    CardChestManagerSaveData cards;
    cards.OpenNumber = 2;
    // UICardIndex keeps its starting value of 0, so this round trip mixes set and untouched
    // members.
    cards.NextTroopsId = "knight";
    const std::string cardsText = File::Write<CardChestManagerSaveData>(cards);
    EXPECT_EQ(encoder.CalcHash(*File::Read<CardChestManagerSaveData>(cardsText)), encoder.CalcHash(cards));
    EXPECT_NE(encoder.CalcHash(cards), encoder.CalcHash(CardChestManagerSaveData()));

    ExpeditionChestSaveData expedition;
    expedition.RolledDrop = ChestProcessorSave(5, {"archer_1", "mage_1"});
    const std::string expeditionText = File::Write<ExpeditionChestSaveData>(expedition);
    EXPECT_EQ(expeditionText, R"({"RolledDrop":{"TotalNumber":5,"TroopsLevels":["archer_1","mage_1"]}})");
    // The order of the two levels must survive as well, since the trace test above shows them
    // reported in sequence.
    EXPECT_EQ(encoder.CalcHash(*File::Read<ExpeditionChestSaveData>(expeditionText)),
              encoder.CalcHash(expedition));
    EXPECT_NE(encoder.CalcHash(expedition), encoder.CalcHash(ExpeditionChestSaveData()));

    // Returns the whole content of a data file under the source directory, with the name given
    // without its extension.
    const auto shipped = [](const std::string& name) {
        std::ifstream in(EMBER_SOURCE_DIR "/data/SaveData/" + name + ".json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    // A change to a member's starting value must be made in the data file too, or the two hashes
    // part.
    EXPECT_EQ(encoder.CalcHash(*File::Read<LuckyChestManagerSaveData>(shipped("luckyChestManager"))),
              encoder.CalcHash(LuckyChestManagerSaveData()));
    EXPECT_EQ(encoder.CalcHash(*File::Read<CardChestManagerSaveData>(shipped("cardChestManager"))),
              encoder.CalcHash(CardChestManagerSaveData()));
    EXPECT_EQ(encoder.CalcHash(*File::Read<ExpeditionChestSaveData>(shipped("expeditionChest"))),
              encoder.CalcHash(ExpeditionChestSaveData()));
    // Compares characters, not just hashes: formatting counts, so even a line break at the end of
    // the data file would fail.
    EXPECT_EQ(File::Write<ExpeditionChestSaveData>(ExpeditionChestSaveData()), shipped("expeditionChest"));
}

}  // namespace
