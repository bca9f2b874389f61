/*
 * Ties each darkness area to the ability config it was fired with. AddAoe is the entry point,
 * while the protected overrides are hooks of the base area system and share configs_ with it.
 */
#pragma once
// The charged darkness shot's impact area: marks every suitable enemy inside with darkness.

#include <cstdint>
#include <memory>
#include <string_view>

#include "battle/systems/UnitAreaSystem.h"
#include "math/F64.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {
class AbilityDarknessRangeConfig;
}  // namespace Model::Configs

namespace Battle {

class DarknessRangeAttackService;

// Passes itself to the base template, so the base is specific to this system.
class UnitDarknessDebuffAreaSystem : public UnitAreaSystem<UnitDarknessDebuffAreaSystem> {
public:
    void Initialize(IServiceLocator& locator) override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override { return "Battle.UnitDarknessDebuffAreaSystem"; }

    // Takes the config by reference, so it cannot be null, but keeps its address beyond the call.
    virtual void AddAoe(Unit& source, FixMath::F64 radius, FixMath::F64Vec3 position, CharacterGroup targetGroup,
                        bool isApplyToHeroes, int32_t aoeAngle,
                        const ::Model::Configs::AbilityDarknessRangeConfig& config);

protected:
    void ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) override;
    void RemoveAreaEffect(AreaEffect areaEffect) override;
    void ResetValues() override;

private:
    // Area id to config; the configs are not owned here.
    Utils::OrderedCollections::OrderedDictionary<int32_t, const ::Model::Configs::AbilityDarknessRangeConfig*> configs_;
    std::shared_ptr<DarknessRangeAttackService> darknessRangeAttackService_;
};

}  // namespace Battle

// Uses the same string as GetSystemTypeName, so a rename has to change both.
EMBER_TYPE_NAME(Battle::UnitDarknessDebuffAreaSystem, "Battle.UnitDarknessDebuffAreaSystem")
