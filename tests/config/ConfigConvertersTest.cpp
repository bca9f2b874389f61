/*
 * Checks three JSON converters by sending values through a serializer: abilities and unit stats
 * travel as row keys, vectors as objects with three components. Each fixture puts its converter
 * into the settings before it creates the serializer, and the tests then compare the JSON text and
 * the value read back. For abilities and stats the result must be the table's own row, found again
 * through the registry. The converters treat bad input differently: an unknown ability key throws,
 * an unknown stats key gives null, and unreadable component text gives zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "config/AbilityKeyConverter.h"
#include "config/NumericVector3Converter.h"
#include "config/UnitStatsConverter.h"
#include "config/battle/BossLevelConfig.h"
#include "config/battle/ForcedStatValues.h"
#include "config/battle/HeroLevelConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/battle/AbilityMeleeConfig.h"
#include "config/battle/AbilityRangeConfig.h"
#include "config/battle/InterpolatedAbilities.h"
#include "math/JsonSerializer.h"
#include "JsonFixtureRegistry.h"

namespace Model::Configs {
namespace {

using JsonConverters::JsonSerializer;
using JsonConverters::JsonSerializerSettings;

class AbilityKeyConverterTest : public ::testing::Test {
protected:
    void SetUp() override {
        registry.Files["abilityMelee"] = R"({"slash": {"key": "slash"}})";
        registry.Files["abilityRange"] = R"({"arrow": {"key": "arrow"}})";
        JsonSerializerSettings settings;
        settings.Converters.push_back(std::make_shared<AbilityKeyConverter>(registry));
        serializer = std::make_unique<JsonSerializer>(settings);
    }

    // One table answers for both files set above: "slash" comes from abilityMelee and "arrow" from
    // abilityRange.
    IAbility* Row(const std::string& key) { return registry.AbilityTable()->Item(key); }

    // Members are destroyed in reverse order, so the serializer, with the converter made from this
    // registry, goes before the registry does.
    Testing::JsonFixtureRegistry registry;
    std::unique_ptr<JsonSerializer> serializer;
};

TEST_F(AbilityKeyConverterTest, AnAbilityTravelsAsItsKeyAndComesBackAsTheTableRow) {
    for (const char* key : {"slash", "arrow"}) {
        IAbility* row = Row(key);
        const std::string json = serializer->Serialize(row);
        EXPECT_EQ(json, "\"" + std::string(key) + "\"");
        EXPECT_EQ(serializer->Deserialize<IAbility*>(json), row);  // the very object
    }

    // An interpolated ability writes the key of the row it wraps and reads back as that row.
    auto* slash = dynamic_cast<AbilityMeleeConfig*>(Row("slash"));
    ASSERT_NE(slash, nullptr);
    InterpolatedAbilityMeleeConfig interpolated(*slash);
    // The upcast gives the serializer the same static type, IAbility*, as the rows in the loop
    // above.
    IAbility* asAbility = &interpolated;
    EXPECT_EQ(serializer->Serialize(asAbility), "\"slash\"");
    // The round trip gives up the wrapper: what comes back is the plain table row, not the
    // interpolated object.
    EXPECT_EQ(serializer->Deserialize<IAbility*>(serializer->Serialize(asAbility)), Row("slash"));

    // No ability is null both ways.
    EXPECT_EQ(serializer->Serialize(static_cast<IAbility*>(nullptr)), "null");
    EXPECT_EQ(serializer->Deserialize<IAbility*>("null"), nullptr);
}

// Text that is no known key and JSON of the wrong kind fail with different exceptions, so callers
// can tell a missing row from a malformed document.
TEST_F(AbilityKeyConverterTest, AnUnknownKeyFails) {
    EXPECT_THROW(serializer->Deserialize<IAbility*>("\"missing\""), Ember::KeyNotFoundException);
    EXPECT_THROW(serializer->Deserialize<IAbility*>("{}"), Ember::FormatException);
}

class UnitStatsConverterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // "both" is a key in the troop and the hero table, which makes the lookup order visible.
        registry.Files["troopsLevel"] = R"({"t1": {"Key": "t1"}, "both": {"Key": "both"}})";
        registry.Files["heroLevel"] = R"({"h1": {"Key": "h1"}, "both": {"Key": "both"}})";
        registry.Files["bossLevel"] = R"({"b1": {"Key": "b1"}})";
        JsonSerializerSettings settings;
        settings.Converters.push_back(converter);
        serializer = std::make_unique<JsonSerializer>(settings);
    }

    IUnitStats* Troop(const char* key) { return registry.TroopsLevelTable()->Item(key); }
    IUnitStats* Hero(const char* key) { return registry.HeroLevelTable()->Item(key); }

    Testing::JsonFixtureRegistry registry;
    // The initializer uses registry, so registry must stay declared above it. The converter is
    // also kept as a member so that a test can call it directly, without the serializer.
    std::shared_ptr<UnitStatsConverter> converter = std::make_shared<UnitStatsConverter>(registry);
    std::unique_ptr<JsonSerializer> serializer;
};

// Only troop and hero level rows are written as keys. A boss row, forced values and null all
// become "!power", so the text no longer tells them apart, and reading it gives null.
TEST_F(UnitStatsConverterTest, LevelRowsTravelAsTheirKeysAndOtherStatsAsPower) {
    ForcedStatValues forced;
    IUnitStats* boss = registry.BossLevelTable()->Item("b1");
    const struct {
        IUnitStats* stats;
        const char* json;
    } cases[] = {
        {Troop("t1"), R"("t1")"}, {Hero("h1"), R"("h1")"},      {Troop("both"), R"("both")"},
        {boss, R"("!power")"},    {&forced, R"("!power")"}, {nullptr, R"("!power")"},
    };
    for (const auto& c : cases) EXPECT_EQ(serializer->Serialize(c.stats), c.json);
}

// Lookup tries the troop table, then the hero table, so "both" gives the troop row. "b1" is a boss
// key and neither table has it, so it reads as null, just as "missing" does.
TEST_F(UnitStatsConverterTest, AKeyReadsTheTroopLevelFirstThenTheHeroLevel) {
    const struct {
        const char* json;
        IUnitStats* expected;
    } cases[] = {
        {R"("t1")", Troop("t1")}, {R"("h1")", Hero("h1")},   {R"("both")", Troop("both")},
        {R"("!power")", nullptr}, {R"("b1")", nullptr},      {R"("missing")", nullptr},
        {"null", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(serializer->Deserialize<IUnitStats*>(c.json), c.expected) << c.json;
    EXPECT_THROW(serializer->Deserialize<IUnitStats*>("[]"), Ember::FormatException);
}

TEST_F(UnitStatsConverterTest, WritingWhatIsNoUnitStatsFails) {
    JsonConverters::JsonWriter writer;
    // The text is a real troop level key, so the failure comes from the type held in the any and
    // not from its content.
    const std::any notStats = std::string("t1");
    EXPECT_THROW(converter->WriteJson(writer, &notStats, *serializer), Ember::InvalidCastException);
    EXPECT_TRUE(converter->CanConvert(typeid(IUnitStats*)));
    // The match is on the exact pointer type. A level row must be passed as IUnitStats* for this
    // converter to apply.
    EXPECT_FALSE(converter->CanConvert(typeid(TroopsLevelConfig*)));
}

class NumericVector3ConverterTest : public ::testing::Test {
protected:
    NumericVector3ConverterTest() {
        JsonSerializerSettings settings;
        settings.Converters.push_back(std::make_shared<NumericVector3Converter>());
        serializer = std::make_unique<JsonSerializer>(settings);
    }

    NumericVector3 Read(const std::string& json) { return serializer->Deserialize<NumericVector3>(json); }

    std::unique_ptr<JsonSerializer> serializer;
};

TEST_F(NumericVector3ConverterTest, ReadsComponentsLenientlyInAnyOrder) {
    // Names match in either case, a component may be a number or a number in quotes, and one that
    // is absent stays 0, as z does here.
    EXPECT_EQ(Read(R"({"X":"1.5","y":2})"), (NumericVector3{1.5F, 2.0F, 0.0F}));
    EXPECT_EQ(Read(R"({"z":-3,"Y":"4","x":0.25})"), (NumericVector3{0.25F, 4.0F, -3.0F}));
    // Other names are skipped with their values; the rest is still read.
    EXPECT_EQ(Read(R"({"w":{"a":[1,2]},"x":1,"Q":"9","y":2})"), (NumericVector3{1.0F, 2.0F, 0.0F}));
    EXPECT_EQ(Read("null"), NumericVector3{});
}

TEST_F(NumericVector3ConverterTest, ComponentTextParsesInEveryNumberNotation) {
    struct Case {
        const char* json;
        float expected;
    };
    // Brackets or a trailing minus negate, so "(1.5)" is -1.5, and commas may group digits. Text
    // with two signs, an open bracket, a leading comma or an unfinished exponent gives 0. Values
    // too large become infinity with their sign, and those too small become 0.
    const Case cases[] = {
        {"\"abc\"", 0.0F},      {"\"\"", 0.0F},           {"null", 0.0F},          {"true", 0.0F},
        {"\"(1.5)\"", -1.5F},   {"\"1,234.5\"", 1234.5F}, {"\"2.5-\"", -2.5F},    {"\" 1e2 \"", 100.0F},
        {"\"+.5\"", 0.5F},      {"\"7.\"", 7.0F},         {"\"1E-2\"", 0.01F},
        {"\"\\u00a43\"", 3.0F}, {"\"3\\u00a4\"", 3.0F},  {"\"-(1)\"", 0.0F},     {"\"(1\"", 0.0F},
        {"\"1e\"", 0.0F},       {"\",5\"", 0.0F},          {"\"1.2.3\"", 0.0F},    {"\"--1\"", 0.0F},
        {"\"1e60\"", INFINITY}, {"\"-1e60\"", -INFINITY}, {"\"1e-60\"", 0.0F},   {"12.75", 12.75F},
    };
    for (const auto& c : cases) {
        const std::string json = std::string(R"({"x":)") + c.json + "}";
        // The comparison is exact, so "1E-2" has to give the very float that the literal 0.01F
        // gives.
        EXPECT_EQ(Read(json).X, c.expected) << json;
    }
}

TEST_F(NumericVector3ConverterTest, WritesLowerCaseNamesInOrder) {
    EXPECT_EQ(serializer->Serialize(NumericVector3{1.5F, -2.0F, 0.1F}), R"({"x":1.5,"y":-2.0,"z":0.1})");
    // These values need several digits or an exponent, so the round trip holds only if the writer
    // gives enough digits to restore each float exactly.
    const NumericVector3 v{3.25F, 1e-7F, 123456.7F};
    EXPECT_EQ(Read(serializer->Serialize(v)), v);
    // JSON has no number form for these values, so they are written as quoted names.
    EXPECT_EQ(serializer->Serialize(NumericVector3{NAN, INFINITY, -INFINITY}),
              R"({"x":"NaN","y":"Infinity","z":"-Infinity"})");
}

}  // namespace
}  // namespace Model::Configs
