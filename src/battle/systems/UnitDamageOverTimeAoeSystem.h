/*
 * Keeps one record for each damage area, from AddAoe until the area is removed. Callers start
 * areas through AddAoe; the protected overrides are hooks of the base area system, which passes an
 * AreaEffect whose id finds the record. Initialize must run before an area can hit, since it
 * fetches the two services.
 */
#pragma once
// The growing damage areas of the repeated area damage: each area damages every unit of the
// target side it reaches, once, and marks it with the ability's target effect, which nothing
// here takes off.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/systems/UnitAreaSystem.h"
#include "math/F64.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {
class EffectConfig;
}

namespace Battle {

// Named only through pointers here, so forward declarations are enough and the full headers stay
// in the source file.
class EffectService;
class HealthService;
class MultiAoeDamageMachineState;

class UnitDamageOverTimeAoeSystem : public UnitAreaSystem<UnitDamageOverTimeAoeSystem> {
public:
    // AddAoe fills this by position, so a change in the order of the fields has to be made there
    // too.
    struct AbilityEntryInfo {
        FixMath::F64 EffectAmount;
        std::optional<std::string> AttackType;
        const ::Model::Configs::EffectConfig* TargetEffect = nullptr;
        // Not owned: the pointer is handed on with each hit of the area.
        MultiAoeDamageMachineState* State = nullptr;
        FixMath::F64 UnmodifiedDamage;
    };

    void Initialize(IServiceLocator& locator) override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override { return "Battle.UnitDamageOverTimeAoeSystem"; }

    // Hides the base class's AddAoe, which the implementation therefore calls by its qualified
    // name.
    virtual void AddAoe(Unit& source, FixMath::F64 damage, std::optional<std::string> attackType,
                        FixMath::F64 startRadius, FixMath::F64 endRadius, FixMath::F64 duration,
                        FixMath::F64Vec3 position, CharacterGroup targetGroup, bool isApplyToHeroes,
                        int32_t aoeAngle, const ::Model::Configs::EffectConfig* targetEffect,
                        MultiAoeDamageMachineState* state, FixMath::F64 unmodifiedDamage, FixMath::F64 aoeRectSizeX,
                        FixMath::F64 aoeRectSizeZ);

protected:
    void ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) override;
    void RemoveAreaEffect(AreaEffect areaEffect) override;
    void ResetValues() override;

private:
    std::shared_ptr<HealthService> healthService_;
    std::shared_ptr<EffectService> effectService_;
    // Keyed by area id.
    Utils::OrderedCollections::OrderedDictionary<int32_t, AbilityEntryInfo> abilityInfos_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitDamageOverTimeAoeSystem, "Battle.UnitDamageOverTimeAoeSystem")
