#pragma once
// The registry from model unit to its view: creates, registers, shows, hides and disposes
// views in answer to the battle's events, and plays the few area effects the model asks for
// by key. Main thread only.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/battle/views/ViewEvents.h"
#include "client/core/IUnitDeathSfxSource.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "math/OrderedDictionary.h"
#include "platform/Resource.h"
#include "services/IServiceLocator.h"

namespace Battle {
class IBattleServiceBus;
class Unit;
class EventUnitCreated;
class EventUnitDisposed;
class EventUnitKilled;
class EventVFXCall;
class EventWarManagerResetArmy;
}  // namespace Battle
namespace BusEvents::Gameplay::Battle::Model::Connection {
class EventUnitForceResetAnimation;
class EventUnitSetVisible;
class EventUnitSwitchShadowVisible;
}  // namespace BusEvents::Gameplay::Battle::Model::Connection

namespace Client {

class BossViewFactory;
class HeroViewFactory;
class TroopViewFactory;
class UnitView;
class UnitViewFactory;
class IKrakenUnitViews;
class VfxService;

// Also the source of a killed unit's death clip for the sound effects.
class ViewService final : public Meta::Core::ServiceLocation::IServiceLocation, public IUnitDeathSfxSource {
public:
    using TemplateConfig = Model::Configs::ResourceBundleTemplateConfig;

    ViewService();
    ~ViewService() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    UnitView& GetView(const Battle::Unit& unit) const;
    bool TryGetView(const Battle::Unit& unit, UnitView*& view) const;
    std::shared_ptr<const Platform::Clip> GetDeathSfx(const Battle::Unit& unit) override;
    std::shared_ptr<UnitView> CreateView(Battle::Unit& unit);
    std::shared_ptr<UnitView> CreateView(Battle::Unit& unit, const TemplateConfig& config);
    void DisposeView(Battle::Unit& unit, const TemplateConfig& config);
    void DisposeView(Battle::Unit& unit, const std::shared_ptr<UnitView>& view);
    // A view no unit owns any more (its unit is gone) back to the pool of the config's template.
    void DisposeDetachedView(const std::shared_ptr<UnitView>& view, const TemplateConfig& config);
    void CreateAndRegisterView(Battle::Unit& unit);
    void RegisterView(const std::shared_ptr<UnitView>& view, Battle::Unit& unit);
    void DisposeAndDeregisterView(Battle::Unit& unit);

    // Registered views, in registration order.
    int32_t Count() const { return activeViews_.Count(); }
    const std::vector<std::string>& VfxTemplateKeys() const { return vfxTemplateKeys_; }

private:
    UnitViewFactory& FactoryOf(const Battle::Unit& unit) const;
    std::shared_ptr<UnitView> Find(const Battle::Unit& unit) const;

    void OnUnitCreated(const Battle::EventUnitCreated& e);
    void OnUnitDisposed(const Battle::EventUnitDisposed& e);
    void OnUnitKilled(const Battle::EventUnitKilled& e);
    void OnUnitForceResetAnimation(const BusEvents::Gameplay::Battle::Model::Connection::EventUnitForceResetAnimation& e);
    void OnUnitSetVisible(const BusEvents::Gameplay::Battle::Model::Connection::EventUnitSetVisible& e);
    void OnUnitSwitchShadowVisible(const BusEvents::Gameplay::Battle::Model::Connection::EventUnitSwitchShadowVisible& e);
    void OnEventAoeHitSpawnTemplate(const Battle::EventVFXCall& e);
    void OnWarManagerResetArmy(const Battle::EventWarManagerResetArmy& e);

    // Keyed by the unit's address; a unit lives at one place while it has a view.
    Battle::Utils::OrderedCollections::OrderedDictionary<const Battle::Unit*, std::shared_ptr<UnitView>> activeViews_;
    std::shared_ptr<TroopViewFactory> troopViewFactory_;
    std::shared_ptr<HeroViewFactory> heroViewFactory_;
    std::shared_ptr<BossViewFactory> bossViewFactory_;
    std::shared_ptr<VfxService> vfxService_;
    std::vector<std::string> vfxTemplateKeys_;
    std::vector<std::shared_ptr<const Platform::NodeTemplate>> vfxTemplates_;
    std::shared_ptr<Battle::IBattleServiceBus> battleServiceBus_;
    std::shared_ptr<IKrakenUnitViews> krakenViews_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ViewService, "Client.ViewService")
