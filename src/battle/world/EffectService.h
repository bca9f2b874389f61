#pragma once
// Puts effects on units and takes them off: an effect is a bundle of stat increments, applied
// and removed per source, so overlapping sources of one status stack and end independently.
// A disposed unit loses every effect it still carries, each with its own source.

#include <memory>
#include <string>
#include <vector>

#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/Services.h"
#include "config/battle/EffectConfig.h"

namespace Model::Configs {
class IConfigManager;
}

namespace Battle {

class EventUnitDisposed;
class StatService;
class Unit;

class EffectService : public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override;

    // Nothing for a null unit or effect. The container's callback, one stat change per stat
    // row in row order, then EventEffectApplied.
    virtual void ApplyEffect(Unit* unit, Unit* source, const ::Model::Configs::EffectConfig* effect);
    // Nothing unless the unit carries the effect from this very source; mirrors ApplyEffect.
    virtual void RemoveEffect(Unit* unit, Unit* source, const ::Model::Configs::EffectConfig* effect);
    // Skips an effect the unit carries from any source.
    void ApplyEffectIfNotApplied(Unit* unit, Unit* source, const ::Model::Configs::EffectConfig* effect);
    bool HasEffect(const Unit* unit, const ::Model::Configs::EffectConfig* effect) const;
    // Every applied effect, in application order, removed with its own source.
    void RemoveAllEffects(Unit& unit);

private:
    struct Applied {
        const std::string* EffectId;
        Unit* Source;
    };

    void OnUnitDisposed(EventUnitDisposed& event);

    std::shared_ptr<StatService> statService_;
    std::shared_ptr<IBattleServiceBus> serviceBus_;
    std::shared_ptr<::Model::Configs::IConfigManager> configManager_;
    // The entries RemoveAllEffects walks, kept between calls.
    std::vector<Applied> removing_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::EffectService, "Battle.EffectService")
