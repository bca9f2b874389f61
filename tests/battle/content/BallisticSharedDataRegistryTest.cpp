/*
 * Checks how the projectile settings of units are read from and written to a single JSON document.
 * Each unit has named pivots, and a pivot's settings are of a base class or of one of its
 * subclasses, chosen by "$type". The tests load a text with one pivot per class, build a unit by
 * hand, save it and read it back, and feed in texts that must fail. The last test loads the sample
 * data from disk.
 */
#include "battle/content/BallisticSharedDataRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SharedDataTestSupport.h"
#include "base/Exceptions.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;
using Testing::MemoryDataProvider;

// All units share one document under the one key "ballistic", so a test passes the whole text at
// once.
std::shared_ptr<MemoryDataProvider> Document(const std::string& json) {
    auto provider = std::make_shared<MemoryDataProvider>();
    provider->Put("ballistic", json);
    return provider;
}

// One pivot per settings class, and one pivot that leaves everything out.
constexpr const char* kTyped = R"({
  "mage": {"Pivots": {
    "range":  {"ProjectileBehaviourType": 1, "ProjectileSettings": {"DefaultSphereRadius": "4294967296", "IsAddOneHeight": true}},
    "cleric": {"ProjectileBehaviourType": 2, "ProjectileSettings": {"$type": "ClericMulti", "NumSmallSpheres": 3, "DelayBetweenSmallSpheres": "2147483648"}},
    "multi":  {"ProjectileBehaviourType": 4, "ProjectileSettings": {"$type": "MultiRange", "NumVisualArrows": 5, "ProjectilePivotKey": "range"}},
    "trails": {"ProjectileBehaviourType": 6, "ProjectileSettings": {"$type": "RangeProjectileWithTrails", "DestroyDelayForObjectsOnHit": "1"}},
    "poison": {"ProjectileBehaviourType": 8, "ProjectileSettings": {"$type": "RayPoison", "TargetOffset": {"x": "0", "y": "4294967296", "z": "0"}}},
    "snow":   {"ProjectileBehaviourType": 9, "ProjectileSettings": {"$type": "Snowball", "UniformScaleValue": 1.5, "AngleSpeed": 90, "AttractionMoveSpeed": 2}},
    "stone":  {"ProjectileBehaviourType": 10, "ProjectileSettings": {"$type": "Stone", "DelayStopFollowPivot": "1", "DelayBeforeDealingDamage": "2"}},
    "twice":  {"ProjectileBehaviourType": 12, "ProjectileSettings": {"$type": "TwiceShotRange", "SecondArrowPivot": "range", "SecondArrowDelay": "3"}},
    "tele":   {"ProjectileBehaviourType": 19, "ProjectileSettings": {"$type": "Teleport", "DestroyDelayForObjectsOnHit": "4", "DelayStopFollowPivot": "5"}},
    "bare":   {}
  }}
})";

TEST(BallisticSharedDataRegistryTest, ReadsEachSettingsClassByItsTypeName) {
    BallisticSharedDataRegistry registry(Document(kTyped));
    registry.Load();
    EXPECT_EQ(registry.Key(), "ballistic");
    const BallisticSharedData* mage = registry.Get("mage");
    ASSERT_NE(mage, nullptr);
    // An unknown unit gives null and does not throw, so callers have to check before they use the
    // result.
    EXPECT_EQ(registry.Get("nobody"), nullptr);

    const auto& pivots = mage->Pivots;
    const auto& range = *pivots.Item("range").ProjectileSettings;
    // The typeid comparison asks for the exact class. A cast to the base would also succeed for
    // each subclass and so could not show that a missing "$type" gives the base itself.
    EXPECT_EQ(typeid(range), typeid(RangeProjectileSettings));
    EXPECT_EQ(range.DefaultSphereRadius, F64::One);
    EXPECT_TRUE(range.IsAddOneHeight);
    EXPECT_FALSE(range.ApplyEffectsOnHit);  // no defaults in the settings family
    EXPECT_EQ(pivots.Item("range").ProjectileBehaviourType, ProjectileBehaviourType::Range);

    // The pointer is held as the base class, so each subclass is reached by a cast that gives null
    // for the wrong class. ASSERT_NE stops the test there, before the members are read through it.
    const auto* cleric = dynamic_cast<const ClericMultiProjectileSettings*>(pivots.Item("cleric").ProjectileSettings.get());
    ASSERT_NE(cleric, nullptr);
    EXPECT_EQ(cleric->NumSmallSpheres, 3);
    EXPECT_EQ(cleric->DelayBetweenSmallSpheres, F64::Half);
    const auto* multi = dynamic_cast<const MultiRangeProjectileSettings*>(pivots.Item("multi").ProjectileSettings.get());
    ASSERT_NE(multi, nullptr);
    EXPECT_EQ(multi->NumVisualArrows, 5);
    EXPECT_EQ(multi->ProjectilePivotKey, "range");
    const RangeProjectileSettings& trails = *pivots.Item("trails").ProjectileSettings;
    // Compared by exact class again, as the reference is of the base type and would bind to any of
    // the settings.
    EXPECT_EQ(typeid(trails), typeid(RangeProjectileWithTrailsSettings));
    const auto* poison = dynamic_cast<const RayPoisonProjectileSettings*>(pivots.Item("poison").ProjectileSettings.get());
    ASSERT_NE(poison, nullptr);
    // The raw y of 4294967296 is 1, which makes the offset (0, 1, 0).
    EXPECT_EQ(poison->TargetOffset, F64Vec3::up);
    const auto* snow = dynamic_cast<const SnowballProjectileSettings*>(pivots.Item("snow").ProjectileSettings.get());
    ASSERT_NE(snow, nullptr);
    EXPECT_EQ(snow->UniformScaleValue, 1.5f);
    const auto* stone = dynamic_cast<const StoneProjectileSettings*>(pivots.Item("stone").ProjectileSettings.get());
    ASSERT_NE(stone, nullptr);
    // "2" in the text means two raw units, a tiny fraction of 1, and not the number 2.
    EXPECT_EQ(stone->DelayBeforeDealingDamage, F64::FromRaw(2));
    const auto* twice = dynamic_cast<const TwiceShotRangeProjectileSettings*>(pivots.Item("twice").ProjectileSettings.get());
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(twice->SecondArrowPivot, "range");
    const auto* tele = dynamic_cast<const TeleportProjectileSettings*>(pivots.Item("tele").ProjectileSettings.get());
    ASSERT_NE(tele, nullptr);
    EXPECT_EQ(tele->DestroyDelayForObjectsOnHit, F64::FromRaw(4));
    EXPECT_EQ(tele->DelayStopFollowPivot, F64::FromRaw(5));

    // Only the arc settings have defaults; a pivot without settings has none to apply.
    const auto& bare = pivots.Item("bare");
    EXPECT_EQ(bare.BallisticSettings.BallisticUpPerMeter, F64(6));
    EXPECT_EQ(bare.BallisticSettings.MinBallisticUp, F64::Zero);
    // One thirtieth in raw form, rounded down by the integer division: 4294967296 / 30 gives
    // 143165576.
    EXPECT_EQ(bare.BallisticSettings.DurationPerMeter.Raw, (int64_t{1} << 32) / 30);
    // Missing settings stay null rather than becoming a default object, so a reader of a pivot has
    // to test the pointer first.
    EXPECT_EQ(bare.ProjectileSettings, nullptr);
    EXPECT_EQ(bare.ProjectileBehaviourType, ProjectileBehaviourType::None);
}

TEST(BallisticSharedDataRegistryTest, AnUnknownTypeNameOrAKindNameFailsTheRead) {
    BallisticSharedDataRegistry unknown(Document(
        R"({"u": {"Pivots": {"range": {"ProjectileSettings": {"$type": "Laser"}}}}})"));
    // The failure comes from Load, not from the constructor, which only takes the provider.
    EXPECT_THROW(unknown.Load(), Ember::FormatException);
    // The kind has to be written as its number, 1 for Range. The name is refused even though it is
    // spelled like the enumerator. Which exception comes is left open here, unlike for the type
    // name.
    BallisticSharedDataRegistry named(Document(R"({"u": {"Pivots": {"range": {"ProjectileBehaviourType": "Range"}}}})"));
    EXPECT_ANY_THROW(named.Load());
}

TEST(BallisticSharedDataRegistryTest, WritesTypeNamesForSubclassesOnlyAndReadsThemBack) {
    // This registry is not loaded; its one unit comes from Set, so the saved text holds nothing
    // but what is built here.
    BallisticSharedDataRegistry registry(Document("{}"));
    BallisticSharedData data;
    BallisticSharedDataPivot plain;
    plain.ProjectileBehaviourType = ProjectileBehaviourType::Range;
    plain.ProjectileSettings = std::make_shared<RangeProjectileSettings>();
    BallisticSharedDataPivot stone;
    stone.ProjectileBehaviourType = ProjectileBehaviourType::Stone;
    // Kept in a pointer of the subclass until its own member is set, because the pivot's field
    // knows only the base class.
    auto stoneSettings = std::make_shared<StoneProjectileSettings>();
    stoneSettings->DelayStopFollowPivot = F64::Half;
    stone.ProjectileSettings = stoneSettings;
    data.Pivots.Add("range", plain);
    data.Pivots.Add("stone", stone);
    // The unit is handed over after both pivots are in place, so the registry gets it complete.
    registry.Set("golem", data);

    Testing::RecordingEditor editor;
    registry.Save(editor);
    const std::string text = editor.Texts.Item("ballistic");
    // The base class is written without a type name, which is the form that reads back as the
    // base. Only the subclass needs "$type" to be found again.
    EXPECT_EQ(text.find("\"$type\": \"Range\""), std::string::npos);
    EXPECT_NE(text.find("\"$type\": \"Stone\""), std::string::npos);
    // Written as a number, the one form of the kind that reading accepts.
    EXPECT_NE(text.find("\"ProjectileBehaviourType\": 10"), std::string::npos);

    // Reading the text into a second registry keeps the first one's objects out of the result.
    BallisticSharedDataRegistry reread(Document(text));
    reread.Load();
    const auto& pivots = reread.Get("golem")->Pivots;
    const RangeProjectileSettings& range = *pivots.Item("range").ProjectileSettings;
    // Proves that leaving the type name out loses nothing: the settings come back as exactly the
    // base class.
    EXPECT_EQ(typeid(range), typeid(RangeProjectileSettings));
    const auto* back = dynamic_cast<const StoneProjectileSettings*>(pivots.Item("stone").ProjectileSettings.get());
    ASSERT_NE(back, nullptr);
    // A member that only the subclass has survives the trip, so both the class and its own values
    // were written.
    EXPECT_EQ(back->DelayStopFollowPivot, F64::Half);
}

// Every sample unit with a ranged default shot has its "range" pivot of kind Range.
TEST(BallisticSharedDataRegistryTest, SampleRangedUnitsHaveARangePivot) {
    // The path is relative, so the test has to run from a directory that contains
    // data/battle/Configs.
    BallisticSharedDataRegistry registry(std::make_shared<BattleConfigManagerFileDataProvider>("data/battle/Configs"));
    registry.Load();
    const BallisticSharedData* archer = registry.Get("archer");
    ASSERT_NE(archer, nullptr);
    // Asserted before Item is called, so a missing pivot is reported as such and the lines below
    // have something to read.
    ASSERT_TRUE(archer->Pivots.ContainsKey("range"));
    const auto& pivot = archer->Pivots.Item("range");
    EXPECT_EQ(pivot.ProjectileBehaviourType, ProjectileBehaviourType::Range);
    ASSERT_NE(pivot.ProjectileSettings, nullptr);
    // The settings have no defaults and this flag is false when left out, so the sample data must
    // set it itself.
    EXPECT_TRUE(pivot.ProjectileSettings->ApplyEffectsOnHit);
}

}  // namespace
}  // namespace Battle
