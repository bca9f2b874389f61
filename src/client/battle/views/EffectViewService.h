#pragma once
// Shows one effect object per unit and effect key while the unit carries the effect: taken
// from the lifetime pool, attached to a pivot of the unit's view, moved to the new view on a
// view swap, returned on the last removal and on death. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "platform/Transform.h"
#include "services/IServiceLocator.h"

namespace Battle {
class EventBattleSetup;
class EventUnitKilled;
class Unit;
}  // namespace Battle
namespace BusEvents::Abilities::Effects {
class EventEffectApplied;
class EventEffectRemoved;
}  // namespace BusEvents::Abilities::Effects
namespace Model::Configs {
class EffectConfig;
}

namespace Client {

class EffectView;
class EffectViewStorage;
class EventViewRegistered;
class UnitView;
class ViewService;

class EffectViewService final : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    using Shown = Battle::Utils::OrderedCollections::OrderedDictionary<std::string, std::shared_ptr<EffectView>>;

    EffectViewService();
    ~EffectViewService() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    void Apply(Battle::Unit& unit, const Model::Configs::EffectConfig& effect);
    void Remove(Battle::Unit& unit, const Model::Configs::EffectConfig& effect);

    // The objects shown on the unit by effect key; null when none.
    const Shown* ShownOn(const Battle::Unit& unit) const { return effectViews_.ValueOrNull(&unit); }
    int32_t UnitCount() const { return effectViews_.Count(); }

private:
    Platform::Transform& GetVfxPivot(const std::string& key, UnitView& view) const;
    void RemoveInternal(Battle::Unit& unit, const std::string& key);
    void ReapplyEffects(UnitView* view);
    const EffectViewStorage& Storage() const;

    void OnEventEffectApplied(const BusEvents::Abilities::Effects::EventEffectApplied& e);
    void OnEventEffectRemoved(const BusEvents::Abilities::Effects::EventEffectRemoved& e);
    void OnEventViewRegistered(const EventViewRegistered& e);
    void OnUnitKilled(const Battle::EventUnitKilled& e);
    void OnBattleSetup(const Battle::EventBattleSetup& e);

    std::shared_ptr<ViewService> viewService_;
    Battle::Utils::OrderedCollections::OrderedDictionary<const Battle::Unit*, Shown> effectViews_;
    std::vector<std::string> tempRemove_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::EffectViewService, "Client.EffectViewService")
