/*
 * Tests the offer section: its save operations, what it reports to an encoder, and its file form.
 * The two encoders turn Serialize calls into text lines, with Trace taking the members and
 * ValueTrace the loosely typed values inside each offer's Data map, so a test can compare the
 * whole report at once. The file tests then show that integer kinds may change on reload while the
 * hash and the text stay the same.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "base/Exceptions.h"
#include "records/core/SaveDataFile.h"
#include "records/economy/OfferServiceSaveData.h"
#include "records/serialization/HashEncoder.h"

namespace {

namespace S = ET::Shared::Logic::Utils::Serialization;
using Meta::Managers::SaveData::OfferData;
using Meta::Managers::SaveData::OfferServiceSaveData;
namespace File = Meta::Managers::SaveData::SaveDataFile;

// Each value as "kind value".
struct ValueTrace final : S::IValueEncoder {
    using S::IValueEncoder::Encode;
    // The kind is part of the line because 3 as an int and 3 as a long would otherwise read alike.
    void Encode(int32_t v) override { out.push_back("int " + std::to_string(v)); }
    void Encode(int64_t v) override { out.push_back("long " + std::to_string(v)); }
    void Encode(std::optional<std::string_view> v) override { out.push_back("string " + std::string(v.value_or("null"))); }
    void Encode(bool v) override { out.push_back(v ? "bool true" : "bool false"); }
    std::vector<std::string> out;
};

// One line per member; record dictionaries open their records, value dictionaries their values.
class Trace final : public S::IEncoder {
public:
    using S::IEncoder::Encode;
    using S::IEncoder::EncodeDictionary;
    // Bool, int and float members record just their kind; longs and strings, which the offer
    // records report, also record their value.
    void Encode(std::string_view k, bool) override { Line(k, "bool"); }
    void Encode(std::string_view k, int32_t) override { Line(k, "int"); }
    void Encode(std::string_view k, int64_t v) override { Line(k, "long " + std::to_string(v)); }
    void Encode(std::string_view k, float) override { Line(k, "float"); }
    void Encode(std::string_view k, S::OptionalText v) override { Line(k, "string " + std::string(v.value_or("null"))); }
    // A single nested record is not opened here, unlike the records inside a dictionary below.
    void Encode(std::string_view k, const S::IEncodable*) override { Line(k, "keys only"); }
    void Encode(std::string_view k, S::EncodeCallbackRef) override { Line(k, "object"); }
    void EncodeList(std::string_view k, S::EncoderSequence<int32_t>) override { Line(k, "list"); }
    void EncodeList(std::string_view k, S::EncoderSequence<S::OptionalText>) override { Line(k, "list"); }
    void EncodeList(std::string_view k, S::EncoderSequence<const S::IEncodable*>) override { Line(k, "list"); }
    void EncodeDictionary(std::string_view k, S::EncoderSequence<S::EncoderPair<int32_t>>) override { Line(k, "ints"); }
    void EncodeDictionary(std::string_view k, S::EncoderSequence<S::EncoderPair<int64_t>> pairs) override {
        Line(k, "longs");
        // The two leading spaces mark an entry of the dictionary named on the line before.
        pairs.ForEach([&](const auto& p) { lines.push_back("  " + std::string(p.Key) + " " + std::to_string(p.Value)); });
    }
    void EncodeDictionary(std::string_view k, S::EncoderSequence<S::EncoderPair<S::OptionalText>>) override {
        Line(k, "strings");
    }
    void EncodeDictionary(std::string_view k, S::EncoderSequence<S::EncoderPair<bool>>) override { Line(k, "bools"); }
    void EncodeDictionary(std::string_view k, S::EncoderSequence<S::EncoderPair<const S::IEncodable*>> pairs) override {
        Line(k, "records");
        pairs.ForEach([&](const auto& p) {
            lines.push_back("  " + std::string(p.Key));
            // Each record gets its own Trace, and its lines are then indented four more spaces. A
            // value line that starts with two spaces inside the record therefore starts with six
            // in the outer list, as in the expected text of the hash test.
            Trace inner;
            p.Value->Serialize(inner);
            for (const auto& line : inner.lines) lines.push_back("    " + line);
        });
    }
    void EncodeDictionary(std::string_view k, S::EncoderSequence<S::EncoderPair<S::ValueCallbackRef>> pairs) override {
        Line(k, "values");
        pairs.ForEach([&](const auto& p) {
            // The pair holds a callback rather than a value. Calling it with a fresh ValueTrace
            // makes it report the value through the overload for its actual kind, and that line is
            // put after the key.
            ValueTrace value;
            p.Value(value);
            for (const auto& v : value.out) lines.push_back("  " + std::string(p.Key) + " " + v);
        });
    }
    void EncodeDictionaryList(std::string_view k, S::EncoderSequence<S::EncoderPair<S::EncoderSequence<int32_t>>>) override {
        Line(k, "lists");
    }
    std::vector<std::string> lines;

private:
    void Line(std::string_view k, const std::string& what) { lines.push_back(std::string(k) + ": " + what); }
};

// Returns a copy of the lines, as the encoder ends with the call.
std::vector<std::string> Lines(const S::IEncodable& e) {
    Trace trace;
    e.Serialize(trace);
    return trace.lines;
}

TEST(OfferSection, NewRecordAndTheSaveOperations) {
    const OfferData fresh("chest", 1'700'000'000);
    EXPECT_EQ(fresh.ConfigKey, "chest");
    EXPECT_EQ(fresh.RegisteredAt, 1'700'000'000);
    EXPECT_EQ(fresh.Data.Count(), 0);

    OfferServiceSaveData section;
    // -1 is the answer for a key with no expiry entry, both before one is set and after removal.
    EXPECT_EQ(section.GetExpired("chest"), -1);
    // SetSave takes no key: the record is filed under its own ConfigKey, "chest".
    section.SetSave(std::make_shared<OfferData>(fresh));
    section.SetExpired("chest", 42);
    EXPECT_EQ(section.GetExpired("chest"), 42);
    // One call must clear the key from both maps, which the next two checks confirm.
    section.Remove("chest");
    EXPECT_FALSE(section.Data.ContainsKey("chest"));
    EXPECT_EQ(section.GetExpired("chest"), -1);
    EXPECT_THROW(section.SetSave(nullptr), Ember::ArgumentNullException);
}

TEST(OfferSection, HashesBothMapsWithEachValueByItsKind) {
    OfferServiceSaveData section;
    auto record = std::make_shared<OfferData>("lobby", 7);
    // The types are spelled out so that each value lands in the intended variant alternative.
    record->Data.SetItem("criteria_count", int32_t{3});
    // Five billion does not fit in 32 bits, so a narrowed value would show in the trace.
    record->Data.SetItem("buy_count", int64_t{5'000'000'000});
    record->Data.SetItem("selected_heroes_0", std::string("mira"));
    record->Data.SetItem("is_bought", true);
    section.SetSave(record);
    section.SetExpired("lobby", 99);
    // Values appear in the order they were set, not sorted: criteria_count comes before buy_count.
    // Data is reported before ExpiredData.
    EXPECT_EQ(Lines(section), (std::vector<std::string>{
                                  "Data: records",
                                  "  lobby",
                                  "    ConfigKey: string lobby",
                                  "    RegisteredAt: long 7",
                                  "    Data: values",
                                  "      criteria_count int 3",
                                  "      buy_count long 5000000000",
                                  "      selected_heroes_0 string mira",
                                  "      is_bought bool true",
                                  "ExpiredData: longs",
                                  "  lobby 99",
                              }));
}

TEST(OfferSection, TheFileBringsWholeNumbersBackAsLongsAndKeepsTheHash) {
    OfferServiceSaveData section;
    auto record = std::make_shared<OfferData>("k", 12);
    // Stored as a 32-bit int on purpose, because the reload below returns it as a 64-bit one.
    record->Data.SetItem("count", int32_t{3});
    record->Data.SetItem("hero", std::string("mira"));
    record->Data.SetItem("is_bought", false);
    section.SetSave(record);
    section.SetExpired("k", 100);
    const std::string text = File::Write<OfferServiceSaveData>(section);
    EXPECT_EQ(text, R"({"Data":{"k":{"ConfigKey":"k","RegisteredAt":12,"Data":{"count":3,"hero":"mira","is_bought":false}}},)"
                    R"("ExpiredData":{"k":100}})");

    const auto reloaded = File::Read<OfferServiceSaveData>(text);
    const auto& typed = static_cast<const OfferServiceSaveData&>(*reloaded);
    const auto& data = typed.Data.Item("k")->Data;
    // JSON has no mark for the integer width, so whole numbers are read as int64_t; code that uses
    // a reloaded section must expect that alternative.
    EXPECT_TRUE(std::holds_alternative<int64_t>(data.Item("count")));
    EXPECT_EQ(std::get<std::string>(data.Item("hero")), "mira");
    EXPECT_FALSE(std::get<bool>(data.Item("is_bought")));
    EXPECT_EQ(typed.GetExpired("k"), 100);
    Meta::Utils::Serialization::HashEncoder encoder;
    // The original holds 3 as an int and the reloaded section holds it as a long, so the hash must
    // not depend on the width for such a value.
    EXPECT_EQ(encoder.CalcHash(typed), encoder.CalcHash(section));
    EXPECT_EQ(File::Write<OfferServiceSaveData>(typed), text);
}

TEST(OfferSection, TheFileTakesWholeNumbersInAnyFormAndRefusesTheRest) {
    // Places the given JSON text as the single value "v" and returns it by value; a reference
    // would dangle, since the section is destroyed when the lambda returns. The text has no
    // ExpiredData, which the reader accepts.
    const auto read = [](const std::string& value) {
        const auto section = File::Read<OfferServiceSaveData>(
            R"({"Data":{"k":{"ConfigKey":"k","RegisteredAt":0,"Data":{"v":)" + value + "}}}}");
        return static_cast<const OfferServiceSaveData&>(*section).Data.Item("k")->Data.Item("v");
    };
    // A decimal form is accepted when the number is whole.
    EXPECT_EQ(std::get<int64_t>(read("4.0")), 4);
    // Both ends of the 64-bit range must come through exactly, which a detour through double would
    // not manage for the upper one.
    EXPECT_EQ(std::get<int64_t>(read("-9223372036854775808")), INT64_MIN);
    EXPECT_EQ(std::get<int64_t>(read("9223372036854775807")), INT64_MAX);
    // 18446744073709551615 is 2^64 - 1, above the signed maximum; 1e300 is whole but far out of
    // range; 1.5 has a fraction, and the last two are containers.
    for (const std::string bad : {"1.5", "18446744073709551615", "1e300", "[]", "{}"}) {
        EXPECT_THROW(read(bad), Ember::FormatException) << bad;
    }
}

TEST(OfferSection, TheDefaultFileIsAnEmptySection) {
    // Empty maps are written as {} and are not left out.
    const auto section = File::Read<OfferServiceSaveData>(R"({"Data":{},"ExpiredData":{}})");
    EXPECT_EQ(File::Write<OfferServiceSaveData>(*section), R"({"Data":{},"ExpiredData":{}})");
}

}  // namespace
