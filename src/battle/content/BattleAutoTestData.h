#pragma once
// A hand-built test battle: its units with exact positions, levels, delays, ability
// settings and test modifiers, the hero-collection bonuses of both sides and a few viewing
// hints for the client's watched run.

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/world/CharacterGroup.h"
#include "math/F64.h"
#include "math/F64Vec3.h"
#include "math/JsonSerializer.h"
#include "math/OrderedDictionary.h"
#include "records/modes/BattleMode.h"

namespace Battle {

struct BattleAutoTestUnitAbilitySettingsData {
    // For a cooldown criterion, a value above zero is the initial cooldown in seconds; for a
    // trigger-count criterion, its floor is taken off the attack count.
    FixMath::F64 Cooldown;
    // The Id of the test unit this ability targets first.
    std::optional<std::string> TargetId;

    static constexpr auto JsonMembers() {
        using ::JsonConverters::Member;
        return std::make_tuple(Member("Cooldown", &BattleAutoTestUnitAbilitySettingsData::Cooldown),
                               Member("TargetId", &BattleAutoTestUnitAbilitySettingsData::TargetId));
    }
};

struct BattleAutoTestUnitModifiersData {
    // Seconds of battle time after the set-up at which the flags take effect.
    FixMath::F64 DelayFromStart;
    bool GodMode = false;
    bool OneShot = false;
    bool NoDamageDefaultAbility = false;
    bool DontMove = false;

    static constexpr auto JsonMembers() {
        using ::JsonConverters::Member;
        using T = BattleAutoTestUnitModifiersData;
        return std::make_tuple(Member("DelayFromStart", &T::DelayFromStart), Member("GodMode", &T::GodMode),
                               Member("OneShot", &T::OneShot),
                               Member("NoDamageDefaultAbility", &T::NoDamageDefaultAbility),
                               Member("DontMove", &T::DontMove));
    }
};

using AutoTestSpecialAbilities =
    Utils::OrderedCollections::OrderedDictionary<std::string, BattleAutoTestUnitAbilitySettingsData>;

// Copies are deep: every member is a value.
struct BattleAutoTestUnitData {
    // Decimal digits; other units name it in TargetId.
    std::optional<std::string> Id;
    std::optional<std::string> UnitKey;
    int32_t Level = 0;
    CharacterGroup Group = CharacterGroup::Player;
    FixMath::F64Vec3 Position;
    // Seconds of battle time after the set-up before the unit is created.
    FixMath::F64 CreationDelay;
    std::optional<BattleAutoTestUnitAbilitySettingsData> DefaultAbility;
    // Per special-ability state key, in document order.
    std::optional<AutoTestSpecialAbilities> SpecialAbilities;
    std::vector<BattleAutoTestUnitModifiersData> Modifiers;
    std::optional<std::string> Talent;

    static constexpr auto JsonMembers() {
        using ::JsonConverters::Member;
        using T = BattleAutoTestUnitData;
        return std::make_tuple(Member("Id", &T::Id), Member("UnitKey", &T::UnitKey),
                               Member("Level", &T::Level), Member("Group", &T::Group),
                               Member("Position", &T::Position), Member("CreationDelay", &T::CreationDelay),
                               Member("DefaultAbility", &T::DefaultAbility),
                               Member("SpecialAbilities", &T::SpecialAbilities),
                               Member("Modifiers", &T::Modifiers), Member("Talent", &T::Talent));
    }
};

struct HeroCollectionLevelData {
    std::optional<std::string> HeroCollectionId;
    int32_t Level = 0;
    // Percent.
    FixMath::F64 HealthBonus;
    FixMath::F64 AttackBonus;

    // "<id> <level>lvl (<hp>% hp, <atk>% atk)".
    std::string ToString() const;

    static constexpr auto JsonMembers() {
        using ::JsonConverters::Member;
        using T = HeroCollectionLevelData;
        return std::make_tuple(Member("HeroCollectionId", &T::HeroCollectionId), Member("Level", &T::Level),
                               Member("HealthBonus", &T::HealthBonus),
                               Member("AttackBonus", &T::AttackBonus));
    }
};

// The camera hint of the watched run: plain float numbers under upper-case names.
struct AutoTestCameraPosition {
    float X = 0.0F;
    float Y = 0.0F;
    float Z = 0.0F;

    static constexpr auto JsonMembers() {
        using ::JsonConverters::Member;
        return std::make_tuple(Member("X", &AutoTestCameraPosition::X),
                               Member("Y", &AutoTestCameraPosition::Y),
                               Member("Z", &AutoTestCameraPosition::Z));
    }
};

// The mode a scenario is written with; reading leaves the class's own mode in place.
struct AutoTestWrittenMode {
    Meta::Modes::BattleMode Value = Meta::Modes::BattleMode::AutoTest;
};

class BattleAutoTestData {
public:
    BattleAutoTestData() = default;
    virtual ~BattleAutoTestData() = default;

    virtual Meta::Modes::BattleMode Mode() const { return Meta::Modes::BattleMode::AutoTest; }

    // (health bonus sum, attack bonus sum) over the side's hero-collection levels, from zero.
    std::pair<FixMath::F64, FixMath::F64> GetTotalBonus(CharacterGroup group) const;

    std::optional<std::vector<BattleAutoTestUnitData>> Units;
    std::vector<HeroCollectionLevelData> PlayerHeroCollections;
    std::vector<HeroCollectionLevelData> EnemyHeroCollections;
    bool IsCameraSet = false;
    float ZoomValue = 0.0F;
    AutoTestCameraPosition CameraPosition;
    // 0 or less: normal speed.
    float TimeScale = 0.0F;
    AutoTestWrittenMode WrittenMode;

    static constexpr auto JsonMembers() {
        using ::JsonConverters::Member;
        using T = BattleAutoTestData;
        return std::make_tuple(
            Member("Units", &T::Units), Member("PlayerHeroCollections", &T::PlayerHeroCollections),
            Member("EnemyHeroCollections", &T::EnemyHeroCollections), Member("IsCameraSet", &T::IsCameraSet),
            Member("ZoomValue", &T::ZoomValue), Member("CameraPosition", &T::CameraPosition),
            Member("TimeScale", &T::TimeScale), Member("Mode", &T::WrittenMode));
    }

protected:
    BattleAutoTestData(const BattleAutoTestData&) = default;
    BattleAutoTestData& operator=(const BattleAutoTestData&) = default;
};

// A boss-fight scenario; the boss is its first enemy unit whose key is a boss row's.
class BattleAutoTestDataBoss final : public BattleAutoTestData {
public:
    BattleAutoTestDataBoss() { WrittenMode.Value = Meta::Modes::BattleMode::AutoTestBoss; }

    Meta::Modes::BattleMode Mode() const override { return Meta::Modes::BattleMode::AutoTestBoss; }

    // The boss fight's player ability starts with this cooldown.
    FixMath::F64 PlayerAbilityCooldown;
    bool AutoUsePlayerAbility = false;

    static constexpr auto JsonMembers() {
        using ::JsonConverters::Member;
        using T = BattleAutoTestDataBoss;
        return std::tuple_cat(BattleAutoTestData::JsonMembers(),
                              std::make_tuple(Member("PlayerAbilityCooldown", &T::PlayerAbilityCooldown),
                                              Member("AutoUsePlayerAbility", &T::AutoUsePlayerAbility)));
    }
};

}  // namespace Battle

// The concrete types a scenario pointer may hold in JSON.
template <>
struct JsonConverters::JsonKnownTypes<Battle::BattleAutoTestData>
    : JsonConverters::JsonTypes<Battle::BattleAutoTestData, Battle::BattleAutoTestDataBoss> {};
