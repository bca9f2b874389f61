#pragma once
// The ghost ship's debuff: a damage multiplier and a target effect on the hit unit for a
// configured time; a renewal on the same unit finishes the old debuff first.

#include <memory>
#include <string>
#include <string_view>

#include "battle/kernel/Services.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {
class AbilityPiercingShipConfig;
}

namespace Battle {

class BattleTimerService;
class EffectService;
class EventWarManagerWarEnded;
class IBattleService;
class IBattleServiceBus;
class Unit;

class GhostShipDebuffService : public virtual IServiceLocation {
public:
    static constexpr std::string_view DamageModifier = "ghostShipDebuff";

    struct DebuffContext {
        Unit* Source = nullptr;
        Unit* Target = nullptr;
        const ::Model::Configs::AbilityPiercingShipConfig* Config = nullptr;
        std::string TimerId;
    };

    ~GhostShipDebuffService() override;
    void Initialize(IServiceLocator& locator) override;

    virtual void AddDebuff(Unit* source, Unit* target, const ::Model::Configs::AbilityPiercingShipConfig& config);
    void Finish(const DebuffContext& context);

private:
    void OnWarEnded(EventWarManagerWarEnded& e);

    std::shared_ptr<EffectService> effectService_;
    std::shared_ptr<BattleTimerService> timerService_;
    Utils::OrderedCollections::OrderedDictionary<Unit*, DebuffContext> currentDebuffs_;
    std::shared_ptr<IBattleService> battleService_;
    std::shared_ptr<IBattleServiceBus> bus_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::GhostShipDebuffService, "Battle.GhostShipDebuffService")
