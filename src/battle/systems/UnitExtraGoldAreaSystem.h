#pragma once
// The extra-gold rings: a ring marks each unit of the target side it reaches, and a marked
// unit's kill reward is multiplied once per battle, whichever ring reaches it first. Marks
// are unit ids, so a new unit that takes a marked unit's id counts as marked.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/systems/UnitAreaSystem.h"
#include "math/F64.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {
class EffectConfig;
}

namespace Battle {

class EffectService;
class IBattleServiceBus;

class UnitExtraGoldAreaSystem : public UnitAreaSystem<UnitExtraGoldAreaSystem> {
public:
    struct AbilityInfo {
        Unit* Source = nullptr;
        FixMath::F64 GoldMultiplier;
        const ::Model::Configs::EffectConfig* TargetEffect = nullptr;
    };

    void Initialize(IServiceLocator& locator) override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override { return "Battle.UnitExtraGoldAreaSystem"; }

    virtual void AddAoe(Unit& source, FixMath::F64 goldMultiplier, FixMath::F64 startRadius, FixMath::F64 endRadius,
                        FixMath::F64 duration, FixMath::F64Vec3 position, CharacterGroup targetGroup,
                        bool isApplyToHeroes, int32_t aoeAngle, const ::Model::Configs::EffectConfig* targetEffect);
    void ApplyGoldEffect(Unit& unit, const AbilityInfo& abilityInfo);

    // The unit ids marked in this battle, in marking order.
    const std::vector<int32_t>& AffectedCharacters() const { return affectedCharacters_; }

protected:
    void ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) override;
    void RemoveAreaEffect(AreaEffect areaEffect) override;
    void ResetValues() override;

private:
    bool IsMarked(int32_t unitId) const;

    std::shared_ptr<EffectService> effectService_;
    std::shared_ptr<IBattleServiceBus> bus_;
    static constexpr int32_t AreaRoom = 4;
    std::vector<int32_t> affectedCharacters_;
    Utils::OrderedCollections::OrderedDictionary<int32_t, AbilityInfo> abilityInfos_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitExtraGoldAreaSystem, "Battle.UnitExtraGoldAreaSystem")
