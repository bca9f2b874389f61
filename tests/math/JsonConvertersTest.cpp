/*
 * Checks how fixed-point numbers, vectors and quaternions pass through the JSON serializer: the
 * text written, the input accepted, and the exception or exact message for the rest. Tests get a
 * fresh serializer from one factory, and two helpers turn a thrown exception into its text for
 * comparison. The first group reads plain strings. The second also passes a file name, which puts
 * file, line, column and member path before each message and makes repeated members an error.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

#include "../support/DamagedJson.h"
#include "base/Exceptions.h"
#include "math/F64Converter.h"
#include "math/JsonSerializer.h"

using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec2;
using FixMath::F64Vec3;
using namespace JsonConverters;

namespace {

// Registers the fixed-point converters, which the tests need for F64 and the vector types; the
// default formatting writes no whitespace.
JsonSerializer MakeSerializer(Formatting formatting = Formatting::None) {
    JsonSerializerSettings settings;
    settings.Converters = FixedPointConverters();
    settings.Formatting = formatting;
    return JsonSerializer(settings);
}

// Adds quotes without escaping, so callers write JSON escapes themselves: Quoted("\\t-7\\n")
// reaches the reader as escapes and is decoded to a tab and a newline.
std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Returns a marker text when nothing is thrown, so input accepted by mistake fails the comparison
// of messages.
template <class T>
std::string ErrorOf(const std::string& json) {
    try {
        MakeSerializer().Deserialize<T>(json);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

// One is raw 2^32 = 4294967296 and Half is 2^31. Round trips compare raws, so the extremes must
// survive to the last bit.
TEST(F64Converter, WritesTheRawInAString) {
    const auto s = MakeSerializer();
    EXPECT_EQ(s.Serialize(F64::One), "\"4294967296\"");
    EXPECT_EQ(s.Serialize(-F64::Half), "\"-2147483648\"");
    EXPECT_EQ(s.Serialize(F64::Zero), "\"0\"");
    for (F64 v : {F64::MinValue, F64::MaxValue, F64::Pi, F64::FromRaw(-1)})
        EXPECT_EQ(s.Deserialize<F64>(s.Serialize(v)).Raw, v.Raw);
}

// Bare and quoted integers are both accepted, with one sign and with whitespace around them. An
// integer outside int64_t is Overflow, starting one past either end; other text is Format, even
// 1e3, whose value is whole.
TEST(F64Converter, ParsesOnlyPlainIntegers) {
    enum Outcome { Ok, Format, Overflow, Other };
    struct Case {
        std::string json;
        Outcome outcome;
        // Compared only when the outcome is Ok; elsewhere the 0 is a filler.
        int64_t raw;
    } cases[] = {
        {Quoted(" 42 "), Ok, 42},
        {"42", Ok, 42},
        {Quoted("+42"), Ok, 42},
        {Quoted("\\t-7\\n"), Ok, -7},
        {Quoted("-9223372036854775808"), Ok, INT64_MIN},
        {"-9223372036854775808", Ok, INT64_MIN},
        {Quoted("0x10"), Format, 0},
        {Quoted("1e3"), Format, 0},
        {Quoted("1,000"), Format, 0},
        {Quoted(""), Format, 0},
        {Quoted("1.5"), Format, 0},
        {Quoted("- 5"), Format, 0},
        {Quoted("+-5"), Format, 0},
        {Quoted("5 5"), Format, 0},
        {"1.5", Format, 0},
        {"1e3", Format, 0},
        {"true", Format, 0},
        {"null", Format, 0},
        {"{}", Format, 0},
        {Quoted("-9223372036854775809"), Overflow, 0},
        {Quoted("9223372036854775808"), Overflow, 0},
        {"9223372036854775808", Overflow, 0},
        {"99999999999999999999", Overflow, 0},
    };
    const auto s = MakeSerializer();
    for (const auto& c : cases) {
        Outcome got = Ok;
        int64_t raw = 0;
        // Handlers are tried in order, so the general one must come last or it would hide the two
        // specific types.
        try {
            raw = s.Deserialize<F64>(c.json).Raw;
        } catch (const Ember::OverflowException&) {
            got = Overflow;
        } catch (const Ember::FormatException&) {
            got = Format;
        } catch (const std::exception&) {
            got = Other;
        }
        EXPECT_EQ(got, c.outcome) << c.json;
        if (c.outcome == Ok) {
            EXPECT_EQ(raw, c.raw) << c.json;
        }
    }
}

TEST(F64VectorConverters, ReadMembersInAnyOrderAndCase) {
    const auto s = MakeSerializer();
    EXPECT_EQ(s.Deserialize<F64Vec2>(R"({"X":"1","y":"2"})"), F64Vec2::FromRaw(1, 2));
    EXPECT_EQ(s.Deserialize<F64Vec2>(R"({"y":"2","X":"1"})"), F64Vec2::FromRaw(1, 2));
    // Components take the forms a lone F64 takes, here a bare 4 and a padded " 2 ".
    EXPECT_EQ(s.Deserialize<F64Vec3>(R"({"Z":"3","x":4,"Y":" 2 "})"), F64Vec3::FromRaw(4, 2, 3));
    // The int64_t arguments are raws: "4" means four raw units, not the number 4.
    EXPECT_EQ(s.Deserialize<F64Quat>(R"({"w":"4","z":"3","y":"2","x":"1"})"),
              F64Quat(int64_t{1}, int64_t{2}, int64_t{3}, int64_t{4}));
    // Names outside the format are never components: the vector of two ignores "z", the
    // vector of three "w", and longer names are no member at all.
    EXPECT_EQ(s.Deserialize<F64Vec2>(R"({"x":"1","z":"9","y":"2"})"), F64Vec2::FromRaw(1, 2));
    // The value of an ignored member is skipped whole. If its inner "x" leaked out, the result
    // would have 7 in x and not 0.
    EXPECT_EQ(s.Deserialize<F64Vec3>(R"({"w":{"x":"7"},"xx":"8","z":"3"})"), F64Vec3::FromRaw(0, 0, 3));

    // Written in the format's order whatever the order read.
    EXPECT_EQ(s.Serialize(s.Deserialize<F64Vec2>(R"({"y":"2","x":"1"})")), R"({"x":"1","y":"2"})");
    EXPECT_EQ(s.Serialize(F64Quat(int64_t{1}, int64_t{2}, int64_t{3}, int64_t{4})),
              R"({"x":"1","y":"2","z":"3","w":"4"})");
    EXPECT_EQ(MakeSerializer(Formatting::Indented).Serialize(F64Vec3::FromRaw(1, -2, 3)),
              "{\n  \"x\": \"1\",\n  \"y\": \"-2\",\n  \"z\": \"3\"\n}");
}

TEST(F64VectorConverters, ExistingValuesNullAndEmptyObjects) {
    const auto s = MakeSerializer();
    const F64Vec3Converter converter;
    // Calls the converter directly to pass it an existing value. The reader must stand on the
    // first token before ReadJson, hence the Read; the result is returned, and the boxed value is
    // const.
    auto readInto = [&](const std::string& json, F64Vec3 existing) {
        JsonReader reader(json);
        reader.Read();
        const std::any boxed = existing;
        return std::any_cast<F64Vec3>(converter.ReadJson(reader, typeid(F64Vec3), &boxed, s));
    };
    // Members absent from the text keep the existing value, giving (5, 2, 3). Without one they
    // start at zero, giving (5, 0, 0).
    EXPECT_EQ(readInto(R"({"x":"5"})", F64Vec3::FromRaw(1, 2, 3)), F64Vec3::FromRaw(5, 2, 3));
    EXPECT_EQ(readInto("{}", F64Vec3::FromRaw(1, 2, 3)), F64Vec3::FromRaw(1, 2, 3));
    EXPECT_EQ(s.Deserialize<F64Vec3>(R"({"x":"5"})"), F64Vec3::FromRaw(5, 0, 0));
    EXPECT_EQ(s.Deserialize<F64Vec3>("{}"), F64Vec3());

    // For a plain type null reads as the default value; wrapped in optional it reads as no value.
    EXPECT_EQ(s.Deserialize<F64Vec3>("null"), F64Vec3());
    EXPECT_EQ(s.Deserialize<F64Quat>("null"), F64Quat());  // all zero, not Identity
    EXPECT_EQ(s.Deserialize<std::optional<F64Vec3>>("null"), std::nullopt);
    EXPECT_EQ(s.Deserialize<std::optional<F64Quat>>(R"({"w":"1"})"), F64Quat(int64_t{0}, int64_t{0}, int64_t{0}, int64_t{1}));
    EXPECT_EQ(s.Serialize(std::optional<F64Vec2>()), "null");
    EXPECT_EQ(s.Serialize(std::optional<F64Vec2>(F64Vec2::FromRaw(1, 2))), R"({"x":"1","y":"2"})");
    // Null may stand for the whole vector but not for a component.
    EXPECT_THROW(s.Deserialize<F64Vec3>(R"({"x":null})"), Ember::FormatException);
    EXPECT_THROW(s.Deserialize<F64Vec3>(R"({"x":"1.5"})"), Ember::FormatException);
}

// Pins the full message text. Tokens without a value of their own, such as an array start, leave
// the angle brackets empty.
TEST(PartialConverter, OpeningTokenAndLoopErrors) {
    struct Case {
        std::string json, message;
    } cases[] = {
        {"[1]", "Failed to read type 'F64Vec3'. Expected object start, got 'StartArray' <>"},
        {R"("abc")", "Failed to read type 'F64Vec3'. Expected object start, got 'String' <abc>"},
        {"12", "Failed to read type 'F64Vec3'. Expected object start, got 'Integer' <12>"},
        {"true", "Failed to read type 'F64Vec3'. Expected object start, got 'Boolean' <true>"},
        {R"({"x":"1","x":"2"})", "Failed to read type 'F64Vec3'. Possible loop when reading property 'x'"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf<F64Vec3>(c.json), c.message) << c.json;
    EXPECT_EQ(ErrorOf<F64Quat>("[]"), "Failed to read type 'F64Quat'. Expected object start, got 'StartArray' <>");
    // The same name again, but not in a row, is read normally.
    EXPECT_EQ(MakeSerializer().Deserialize<F64Vec3>(R"({"x":"1","y":"2","x":"3"})"), F64Vec3::FromRaw(3, 2, 0));
}

// "{}" alone is a valid zero vector, so "{} {}" shows that content after the first value is
// refused.
TEST(JsonReader, MalformedTextFails) {
    for (const char* json : {"{", R"({"x":})", "[1,]", "{} {}", ""})
        EXPECT_THROW(MakeSerializer().Deserialize<F64Vec3>(json), Ember::FormatException) << json;
}

}  // namespace

namespace {

// A small record with a dictionary and a vector member, read as an outside file is.
struct Layout {
    std::string Name;
    Battle::Utils::OrderedCollections::OrderedDictionary<std::string, F64Vec3> Points;
    // Pairs each JSON name with its member; these names make up the paths in the messages, as in
    // Points.p.x.
    static constexpr auto JsonMembers() {
        return std::make_tuple(Member("Name", &Layout::Name), Member("Points", &Layout::Points));
    }
};

// The text comes from json; the path given here is what messages must begin with.
std::string FileErrorOf(const std::string& json) {
    try {
        MakeSerializer().Deserialize<Layout>(json, "layouts/forest.json");
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

TEST(JsonSerializerFile, EveryDamagedDocumentNamesTheFileAndThePlace) {
    for (const auto& bad : TestSupport::DamagedJsonSet()) {
        // The token reader keeps numbers as text: 1e999 is refused by the member that reads it.
        if (bad.Name == "1e999" || bad.Name == "-1e999") continue;
        const std::string message = FileErrorOf(bad.Text);
        // rfind with position 0 matches only at the start, so this is a prefix test. The marker
        // for no error fails it too.
        EXPECT_EQ(message.rfind("layouts/forest.json: line ", 0), 0u) << bad.Name << ": " << message;
        EXPECT_NE(message.find(bad.Fault), std::string::npos) << bad.Name << ": " << message;
    }
}

TEST(JsonSerializerFile, RepeatsAreRefusedWhereNoConverterHasARuleForThem) {
    struct Case {
        std::string json, message;
    } cases[] = {
        // A record's member: the last would win unseen.
        {"{\"Name\": \"a\",\n \"Name\": \"b\"}", "layouts/forest.json: line 2, column 7, member Name: duplicate member"},
        // A vector's member again, not in a row.
        {R"({"Points": {"p": {"x": "1", "y": "2", "x": "3"}}})",
         "layouts/forest.json: line 1, column 41, member Points.p.x: duplicate member"},
        // The vector's own rule for a name twice in a row holds.
        {R"({"Points": {"p": {"x": "1", "x": "3"}}})",
         "layouts/forest.json: line 1, column 31, member Points.p.x: Failed to read type 'F64Vec3'. Possible loop when "
         "reading property 'x'"},
        // The dictionary's duplicate-key error holds, with the file and the key around it.
        {R"({"Points": {"p": {}, "p": {}}})",
         "layouts/forest.json: line 1, column 28, member Points.p: An item with the same key has already been added."},
        // Echoes of input are cut.
        {"{\"Name\": " + std::string(300, '7') + "}",
         "layouts/forest.json: line 1, column 310, member Name: Unexpected token 'Integer' <" + std::string(200, '7') +
             "... (300 characters)>, expected a string."},
    };
    // The repeated key "p" is reported at column 28, the closing brace of its value, so that value
    // is read first. The 300 digits fill columns 10 to 309, and the error names column 310, just
    // after them.
    for (const auto& c : cases) EXPECT_EQ(FileErrorOf(c.json), c.message) << c.json;
    // Without a file name the reader keeps the converters' own behaviour.
    EXPECT_EQ(MakeSerializer().Deserialize<Layout>(R"({"Name": "a", "Name": "b"})").Name, "b");
    // A file name doesn't change how a valid document is read; the missing y and z stay zero.
    const auto read = MakeSerializer().Deserialize<Layout>(R"({"Name": "a", "Points": {"p": {"x": "1"}}})", "x.json");
    EXPECT_EQ(read.Points.Item("p"), F64Vec3::FromRaw(1, 0, 0));
}

}  // namespace
