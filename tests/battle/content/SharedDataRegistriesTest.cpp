/*
 * Checks the registries that each keep one whole document: character animations, squad cell
 * patterns, ability pivots and death settings. A registry gets its provider from the constructor
 * or from a locator through Initialize, Load parses the document once, and lookups then work on
 * the parsed data. Numbers travel as raw fixed-point integers, so saving and reloading is exact.
 * Bad or missing documents make Load throw and leave the registry unloaded. The tests build on the
 * small documents from Provider(), and two of them also use the sample game data.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../kit/FakeUnit.h"
#include "../kit/UnitKit.h"
#include "SharedDataTestSupport.h"
#include "base/Exceptions.h"
#include "battle/content/AbilityPivotSharedDataRegistry.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/content/CharacterAnimationSharedDataRegistry.h"
#include "battle/content/DeathSettingsSharedDataRegistry.h"
#include "battle/content/TroopSquadCellPatternStorageSharedDataRegistry.h"
#include "config/IConfigManager.h"
#include "config/battle/TroopsConfig.h"
#include "services/ServiceLocatorCore.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec3;
using Testing::MemoryDataProvider;

F64 Raw(int64_t raw) {
    return F64::FromRaw(raw);
}
// Takes raw values: Vec(1, 0, 0) is the smallest step along x, not one whole unit.
F64Vec3 Vec(int64_t x, int64_t y, int64_t z) {
    return {Raw(x), Raw(y), Raw(z)};
}

// 1.0 in raw form, with 32 fraction bits.
constexpr int64_t One = int64_t{1} << 32;

// Builds a fresh provider per call, so read counts do not leak between tests. In raw units
// 5153960755 is about 1.2, 2576980377 about 0.6, 1073741824 is 0.25 and 8589934592 is 2. "wolf"
// has an empty animation entry on purpose, to tell a unit without kinds from an unknown unit.
std::shared_ptr<MemoryDataProvider> Provider() {
    auto p = std::make_shared<MemoryDataProvider>();
    p->Put(
        "characterAnimations",
        R"({"archer":{"Attack":{"Duration":"5153960755","SwingDuration":"2576980377"},"Idle":{"Duration":"8589934592"}},)"
        R"("wolf":{}})");
    p->Put("troopSquadCellPatten",
           R"({"pair":[{"x":"-2147483648","y":"0","z":"0"},{"X":"2147483648","Y":0,"Z":1}]})");
    p->Put("abilityPivot",
           R"({"archer":{"Pivots":{"bow":{"Position":{"x":"1073741824","y":"5368709120","z":"2147483648"},)"
           R"("Rotation":{"x":"0","y":"0","z":"0","w":"4294967296"},"Size":{"x":"0","y":"0","z":"0"}}}}})");
    p->Put("deathSettings",
           R"({"Duration":"8589934592","ExcludedTroops":["wolf"],"ExcludedHeroes":["ash_mage"]})");
    return p;
}

TEST(SimpleSharedDataRegistryTest, LoadsOnceAndGivesTheDefaultForAbsentKeys) {
    auto provider = Provider();
    CharacterAnimationSharedDataRegistry animations(provider);
    TroopSquadCellPatternStorageSharedDataRegistry patterns(provider);
    AbilityPivotSharedDataRegistry pivots(provider);
    DeathSettingsSharedDataRegistry death(provider);
    // The second round must not reach the provider, which the read counts below confirm.
    for (int i = 0; i < 2; ++i) {
        animations.Load();
        patterns.Load();
        pivots.Load();
        death.Load();
    }
    for (const char* key : {"characterAnimations", "troopSquadCellPatten", "abilityPivot", "deathSettings"})
        EXPECT_EQ(provider->Reads(key), 1) << key;

    EXPECT_EQ(animations.Get("ghost"), nullptr);
    EXPECT_EQ(pivots.Get("ghost"), nullptr);
    // Patterns differ from the other registries here: an unknown id gives a pointer to an empty
    // list and not null.
    ASSERT_NE(patterns.Get("ghost"), nullptr);
    EXPECT_TRUE(patterns.Get("ghost")->empty());

    // Members keep file order.
    const CharacterAnimations* archer = animations.Get("archer");
    ASSERT_NE(archer, nullptr);
    EXPECT_EQ(archer->Keys()[0], CharacterAnimationType::Attack);
    EXPECT_EQ(archer->Keys()[1], CharacterAnimationType::Idle);
}

TEST(SimpleSharedDataRegistryTest, InitializeTakesTheLocatorsProviderAndLoads) {
    auto provider = Provider();
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    locator.Register<IBattleConfigManagerDataProvider>(provider);
    AbilityPivotSharedDataRegistry pivots;
    // A default-built registry has no provider yet, so Load fails until Initialize has supplied
    // one.
    EXPECT_THROW(pivots.Load(), Ember::NullReferenceException);
    pivots.Initialize(locator);
    // Initialize loads by itself, with no separate Load call needed.
    EXPECT_TRUE(pivots.IsLoaded());
    EXPECT_NE(pivots.Get("archer", "bow"), nullptr);
}

TEST(SimpleSharedDataRegistryTest, BadDocumentsFailTheLoad) {
    const struct {
        const char* name;
        const char* json;
    } cases[] = {
        {"fraction for an F64", R"({"a":{"Pivots":{"p":{"Position":{"x":"0.5","y":"0","z":"0"}}}}})"},
        {"number that is not an integer", R"({"a":{"Pivots":{"p":{"Position":{"x":1.5,"y":"0","z":"0"}}}}})"},
        {"null F64", R"({"a":{"Pivots":{"p":{"Position":{"x":null,"y":"0","z":"0"}}}}})"},
        {"beyond 64 bits", R"({"a":{"Pivots":{"p":{"Position":{"x":"9223372036854775808","y":"0","z":"0"}}}}})"},
        {"bare beyond 64 bits", R"({"a":{"Pivots":{"p":{"Position":{"x":18446744073709551616,"y":"0","z":"0"}}}}})"},
        {"not an object", R"([])"},
        {"not JSON", R"({"a":)"},
    };
    // A coordinate has to be a whole raw number that fits a signed 64-bit integer, quoted or bare.
    // 9223372036854775808 is 2^63, one above the largest such value, and 18446744073709551616 is
    // 2^64, too big even for an unsigned one. The last two cases fail on the document's shape
    // before any coordinate is read.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto provider = std::make_shared<MemoryDataProvider>();
        provider->Put("abilityPivot", c.json);
        AbilityPivotSharedDataRegistry pivots(provider);
        EXPECT_ANY_THROW(pivots.Load());
        // A failed parse must not count as loaded, or lookups would quietly run on partial data.
        EXPECT_FALSE(pivots.IsLoaded());
    }
    auto missing = std::make_shared<MemoryDataProvider>();
    DeathSettingsSharedDataRegistry death(missing);
    EXPECT_ANY_THROW(death.Load());
    EXPECT_FALSE(death.IsLoaded());
}

TEST(CharacterAnimationSharedDataRegistryTest, LooksUpByUnitAndKind) {
    CharacterAnimationSharedDataRegistry animations(Provider());
    animations.Load();
    const CharacterAnimationSharedData* attack = animations.Get("archer", CharacterAnimationType::Attack);
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->Duration, Raw(5153960755));
    EXPECT_EQ(attack->SwingDuration, Raw(2576980377));
    // A missing member leaves zero.
    EXPECT_EQ(animations.Get("archer", CharacterAnimationType::Idle)->SwingDuration, F64::Zero);
    // Three ways to miss, all answered with null: a known unit without that kind, a unit with no
    // kinds at all and an unknown unit.
    EXPECT_EQ(animations.Get("archer", CharacterAnimationType::Death), nullptr);
    EXPECT_EQ(animations.Get("wolf", CharacterAnimationType::Attack), nullptr);
    EXPECT_EQ(animations.Get("ghost", CharacterAnimationType::Attack), nullptr);

    // Set fills in a kind for a known unit and also creates the entry for a new one such as "bat".
    // The values are Duration, then SwingDuration.
    animations.Set("wolf", CharacterAnimationType::Ulta5, {Raw(7), Raw(3)});
    animations.Set("bat", CharacterAnimationType::Run, {Raw(9), Raw(1)});
    EXPECT_EQ(animations.Get("wolf", CharacterAnimationType::Ulta5)->Duration, Raw(7));
    EXPECT_EQ(animations.Get("bat", CharacterAnimationType::Run)->SwingDuration, Raw(1));

    // Kinds are written by name, and read back.
    Testing::RecordingEditor editor;
    animations.Save(editor);
    // A single document is replaced by one set, so no group is cleared first, unlike the
    // formations.
    EXPECT_EQ(editor.Calls, (std::vector<std::string>{"set characterAnimations", "flush"}));
    const std::string& text = editor.Texts.Item("characterAnimations");
    EXPECT_NE(text.find("\"Ulta5\": {"), std::string::npos) << text;
    auto reread = std::make_shared<MemoryDataProvider>();
    reread->Put("characterAnimations", text);
    CharacterAnimationSharedDataRegistry again(reread);
    again.Load();
    EXPECT_EQ(again.Get("archer", CharacterAnimationType::Attack)->Duration, Raw(5153960755));
    // The unit added by Set was saved along with those read from the document.
    EXPECT_EQ(again.Get("bat", CharacterAnimationType::Run)->Duration, Raw(9));
}

TEST(CharacterAnimationSharedDataRegistryTest, UnknownKindNameFails) {
    auto provider = std::make_shared<MemoryDataProvider>();
    provider->Put("characterAnimations", R"({"archer":{"Dance":{"Duration":"1"}}})");
    CharacterAnimationSharedDataRegistry animations(provider);
    // An unknown kind name stops the whole load instead of being skipped, so a typo in the data
    // cannot pass as a missing animation.
    EXPECT_THROW(animations.Load(), Ember::FormatException);
}

TEST(TroopSquadCellPatternRegistryTest, PositionsByPatternIdElseEmpty) {
    TroopSquadCellPatternStorageSharedDataRegistry patterns(Provider());
    patterns.Load();
    const auto& pair = patterns.GetLocalUnitPositions(std::string("pair"));
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(pair[0], Vec(-One / 2, 0, 0));
    EXPECT_EQ(pair[1], Vec(One / 2, 0, 1));  // upper-case members and bare integers (raw) read too
    // No id and an unknown id both give an empty list, so callers can loop over the result without
    // a check.
    EXPECT_TRUE(patterns.GetLocalUnitPositions(std::nullopt).empty());
    EXPECT_TRUE(patterns.GetLocalUnitPositions(std::string("square9")).empty());
}

TEST(TroopSquadCellPatternRegistryTest, DocumentKeyIsSpelledAsTheDataHasIt) {
    auto provider = std::make_shared<MemoryDataProvider>();
    // Stored under the regular spelling, while the registry asks for "troopSquadCellPatten". The
    // single log entry shows that it tries no second spelling. Changing the key in code alone
    // would leave the existing data unread.
    provider->Put("troopSquadCellPattern", "{}");
    TroopSquadCellPatternStorageSharedDataRegistry patterns(provider);
    EXPECT_ANY_THROW(patterns.Load());
    EXPECT_EQ(provider->Log(), (std::vector<std::string>{"troopSquadCellPatten"}));
}

TEST(TroopSquadCellPatternRegistryTest, EachSampleTroopLevelGetsOnePositionPerSquadUnit) {
    auto manager = TestKit::DataConfigManager();
    TroopSquadCellPatternStorageSharedDataRegistry patterns(
        std::make_shared<BattleConfigManagerFileDataProvider>(EMBER_SOURCE_DIR "/data/battle/Configs"));
    patterns.Load();
    int levels = 0;
    for (const char* key : {"footman", "archer", "raider", "wolf"}) {
        for (auto&& [level, row] : manager->TroopsTable()->Item(key)->Levels()) {
            // A squad of Count units needs exactly that many positions: fewer would leave units
            // without a place. The cast makes both sides signed.
            EXPECT_EQ(static_cast<int32_t>(patterns.GetLocalUnitPositions(*row).size()), row->Count()) << row->Key();
            ++levels;
        }
    }
    // Four troops with ten levels each. The total catches a troop whose level list is empty, which
    // the loop would pass over.
    EXPECT_EQ(levels, 40);  // ten levels each
}

TEST(TroopSquadCellPatternRegistryTest, ALevelWithoutAPatternOrWithAnAbsentIdPlacesNobody) {
    auto manager = TestKit::DataConfigManager();
    TroopSquadCellPatternStorageSharedDataRegistry patterns(Provider());  // holds "pair" only
    patterns.Load();
    const Model::Configs::TroopsLevelConfig& raider = *manager->TroopsLevelTable()->Item("raider_1");
    // A precondition on the sample data: the raider's row has to name the one pattern this
    // provider holds, or the checks below would prove nothing.
    ASSERT_EQ(raider.CellPatternIdRef()->PatternId(), "pair");
    // Equal addresses: the positions are returned by reference to the stored list, without a copy.
    EXPECT_EQ(&patterns.GetLocalUnitPositions(raider), patterns.Get("pair"));

    // "trio" is not in this document.
    EXPECT_TRUE(patterns.GetLocalUnitPositions(*manager->TroopsLevelTable()->Item("archer_1")).empty());
    // A level naming no cell pattern row.
    EXPECT_TRUE(patterns.GetLocalUnitPositions(Model::Configs::TroopsLevelConfig()).empty());
    // A cell pattern row without a PatternId.
    manager->TroopsSquadCellPatternTable()->Item("cells_pair")->SetPatternId(std::nullopt);
    // The raider reaches the cell pattern row through its reference, so clearing the id on that
    // row shows up here. This step comes last because it spoils the row for the checks above.
    EXPECT_TRUE(patterns.GetLocalUnitPositions(raider).empty());
}

TEST(AbilityPivotStorageExtensionsTest, AddsTheRotatedOffsetOrKeepsThePosition) {
    AbilityPivotSharedDataRegistry pivots(Provider());
    pivots.Load();
    const F64Vec3 at = Vec(One, 0, 2 * One);
    // Half a turn about the up axis: the offset (0.25, 1.25, 0.5) becomes (-0.25, 1.25, -0.5).
    const F64Quat halfTurn(F64::Zero, F64::One, F64::Zero, F64::Zero);
    const struct {
        const char* unitKey;
        const char* pivot;
        bool found;
        F64Vec3 expected;
    } cases[] = {
        {"archer", "bow", true, Vec(One - One / 4, 5 * One / 4, 2 * One - One / 2)},
        {"archer", "quiver", false, at},
        {"ghost", "bow", false, at},
    };
    // For the bow, the unit at (1, 0, 2) plus the turned offset gives (0.75, 1.25, 1.5). An
    // unknown pivot and an unknown unit both fall back to the unit's own position.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.unitKey) + "/" + c.pivot);
        Unit unit;
        unit.Config = std::make_shared<Battle::TestKit::FakeUnit>(c.unitKey);
        unit.Position = at;
        unit.Rotation = halfTurn;
        // A filler value, which shows that the output is written even when the call returns false.
        F64Vec3 position = Vec(7, 7, 7);
        EXPECT_EQ(AbilityPivotStorageExtensions::TryGetPosition(pivots, unit, c.pivot, position), c.found);
        EXPECT_EQ(position, c.expected);
        EXPECT_EQ(AbilityPivotStorageExtensions::GetPosition(pivots, unit, c.pivot), c.expected);
        // The lookup only computes a point and must not move the unit.
        EXPECT_EQ(unit.Position, at);
    }
    // A unit without a Config has no key to look up, and this fails with an exception instead of
    // falling back to its position.
    Unit rowless;
    EXPECT_THROW(AbilityPivotStorageExtensions::GetPosition(pivots, rowless, "bow"), Ember::NullReferenceException);
}

TEST(DeathSettingsSharedDataRegistryTest, ExcludedUnitsGetNoExtraDelayAndKeepTheirBody) {
    DeathSettingsSharedDataRegistry death(Provider());
    death.Load();
    const struct {
        const char* key;
        bool excluded;
    } cases[] = {{"wolf", true}, {"ash_mage", true}, {"footman", false}};
    // "wolf" comes from the document's troop list and "ash_mage" from its hero list, so both lists
    // are consulted. Any other unit gets the document's Duration, raw 8589934592 or 2.0, as extra
    // delay and has its body hidden.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Unit unit;
        unit.Config = std::make_shared<Battle::TestKit::FakeUnit>(c.key);
        EXPECT_EQ(death.IsExcluded(unit), c.excluded);
        EXPECT_EQ(death.NeedHideBody(unit), !c.excluded);
        EXPECT_EQ(death.GetAdditionalDisposeDelay(unit), c.excluded ? F64::Zero : Raw(2 * One));
    }
}

TEST(DeathSettingsSharedDataRegistryTest, TheDocumentIsOneObjectAndSavesAsOne) {
    DeathSettingsSharedDataRegistry death(Provider());
    death.Load();
    Testing::RecordingEditor editor;
    death.Save(editor);
    EXPECT_EQ(editor.Calls, (std::vector<std::string>{"set deathSettings", "flush"}));
    // rfind starting at position 0 can match only at the start, so this is a prefix test. It pins
    // Duration as the first member, written as quoted raw digits.
    EXPECT_EQ(editor.Texts.Item("deathSettings").rfind("{\n  \"Duration\": \"8589934592\",", 0), 0u);
    auto reread = std::make_shared<MemoryDataProvider>();
    reread->Put("deathSettings", editor.Texts.Item("deathSettings"));
    DeathSettingsSharedDataRegistry again(reread);
    again.Load();
    EXPECT_EQ(again.Data()->Duration, Raw(2 * One));
    EXPECT_TRUE(again.Data()->ExcludedHeroes.Contains("ash_mage"));
    // "wolf" is an excluded troop, so finding it here would mean the two lists were merged on the
    // way.
    EXPECT_FALSE(again.Data()->ExcludedHeroes.Contains("wolf"));
}

}  // namespace
}  // namespace Battle
