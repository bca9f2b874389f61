/*
 * Keeps the current view of each battle unit and drives it from bus events. A created unit gets a
 * view from the factory for its kind, which is bound to the unit, stored in activeViews_ and
 * announced; disposal or an army reset hands the view back and drops the entry, while events in
 * between change its shadow, visibility or animation. Keyed effect requests are answered here too,
 * from a table built in Initialize. Initialize must run before anything else, because the other
 * methods use the factories and the bus unchecked.
 */
#include "client/battle/views/ViewService.h"

#include <exception>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Unit.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/views/AbilityViewSettings.h"
#include "client/battle/views/KrakenUnitViewsAdapter.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/UnitViewFactory.h"

namespace Client {

using namespace BusEvents::Gameplay::Battle::Model::Connection;

ViewService::ViewService() = default;
ViewService::~ViewService() {
    // Uninstalls only its own adapter, so one that was installed later by someone else stays in
    // place.
    if (krakenViews_ && IKrakenUnitViews::Current() == krakenViews_) IKrakenUnitViews::Install(nullptr);
}

void ViewService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    RegisterViewTypes();
    troopViewFactory_ = serviceLocator.GetInstance<TroopViewFactory>();
    heroViewFactory_ = serviceLocator.GetInstance<HeroViewFactory>();
    bossViewFactory_ = serviceLocator.GetInstance<BossViewFactory>();
    vfxService_ = serviceLocator.GetInstance<VfxService>();
    battleServiceBus_ = serviceLocator.GetInstance<Battle::IBattleServiceBus>();

    // The kraken scene moves these views while the boss holds their units.
    krakenViews_ = std::make_shared<KrakenUnitViewsAdapter>(*this);
    // The adapter is built on this service, which is why the destructor has to take it out again.
    IKrakenUnitViews::Install(krakenViews_);

    // The factories and the effect service are already set at this point, since the handlers use
    // them without a null check.
    auto& bus = *battleServiceBus_;
    bus.Subscribe<Battle::EventUnitCreated>(this, &ViewService::OnUnitCreated);
    bus.Subscribe<Battle::EventUnitDisposed>(this, &ViewService::OnUnitDisposed);
    bus.Subscribe<Battle::EventUnitKilled>(this, &ViewService::OnUnitKilled);
    bus.Subscribe<EventUnitForceResetAnimation>(this, &ViewService::OnUnitForceResetAnimation);
    bus.Subscribe<EventUnitSetVisible>(this, &ViewService::OnUnitSetVisible);
    bus.Subscribe<EventUnitSwitchShadowVisible>(this, &ViewService::OnUnitSwitchShadowVisible);
    bus.Subscribe<Battle::EventVFXCall>(this, &ViewService::OnEventAoeHitSpawnTemplate);
    bus.Subscribe<Battle::EventWarManagerResetArmy>(this, &ViewService::OnWarManagerResetArmy);

    // These keys are what EventVFXCall must carry in TemplateKey. The settings are read once,
    // here, so a template changed afterwards is not picked up.
    const std::pair<std::string, EffectTemplate> templates[] = {
        {"PowerJumpService", PowerJumpSettings::Instance()->ultimateHitVfx_},
        {"SpiritMachineState", SpiritSettings::Instance()->hitVfx_},
        {"ResurrectionService_resurrection", ResurrectionSettings::Instance()->resurrectionVfx_},
        {"ResurrectionService_ghostDeath", ResurrectionSettings::Instance()->ghostDeathVfx_},
        {"WaterPuddlesSystem_vfxTemplateKey", WaterPuddlesSettings::Instance()->puddleVfx_},
        {"StormCloudAoeSystem_vfxTemplateKey", StormCloudSettings::Instance()->cloudView_},
    };
    // The two vectors are parallel: index i of one belongs to index i of the other. Clearing both
    // first means a refill replaces the entries and does not append to them.
    vfxTemplateKeys_.clear();
    vfxTemplates_.clear();
    for (const auto& [key, effect] : templates) {
        vfxTemplateKeys_.push_back(key);
        vfxTemplates_.push_back(effect);
    }
}

// The order decides: a unit that reports both hero and boss is treated as a hero, and whatever is
// neither is a troop. Creation and disposal both choose through here, so a unit has to keep its
// kind for its view to return to the factory it came from.
UnitViewFactory& ViewService::FactoryOf(const Battle::Unit& unit) const {
    if (unit.IsHero()) return *heroViewFactory_;
    if (unit.IsBoss()) return *bossViewFactory_;
    return *troopViewFactory_;
}

// Units are looked up by address, not by content. The returned pointer shares ownership, so the
// view outlives a removal from the map for as long as the caller holds it.
std::shared_ptr<UnitView> ViewService::Find(const Battle::Unit& unit) const {
    const std::shared_ptr<UnitView>* found = activeViews_.ValueOrNull(&unit);
    return found != nullptr ? *found : nullptr;
}

UnitView& ViewService::GetView(const Battle::Unit& unit) const {
    std::shared_ptr<UnitView> view = Find(unit);
    if (!view) {
        throw Ember::ArgumentException(Ember::Format("Unit '{0}' does not have registered view", unit.ToString()));
    }
    // The local share ends with this return, so the reference relies on activeViews_ or another
    // owner keeping the view.
    return *view;
}

bool ViewService::TryGetView(const Battle::Unit& unit, UnitView*& view) const {
    std::shared_ptr<UnitView> found = Find(unit);
    // On a miss the caller's pointer is set to null, not left as it was.
    view = found.get();
    return found != nullptr;
}

std::shared_ptr<const Platform::Clip> ViewService::GetDeathSfx(const Battle::Unit& unit) {
    const std::shared_ptr<UnitView> view = Find(unit);
    return view ? view->deathSfx : nullptr;
}

std::shared_ptr<UnitView> ViewService::CreateView(Battle::Unit& unit) { return FactoryOf(unit).CreateView(unit); }

// The unit only selects the factory here; the template comes from config.
std::shared_ptr<UnitView> ViewService::CreateView(Battle::Unit& unit, const TemplateConfig& config) {
    return FactoryOf(unit).CreateView(config);
}

// Throws for a unit without a registered view and skips a view whose node is already destroyed.
// The entry in activeViews_ stays, unlike in DisposeAndDeregisterView.
void ViewService::DisposeView(Battle::Unit& unit, const TemplateConfig& config) {
    UnitView& view = GetView(unit);
    if (view.Node() != nullptr && !view.Node()->IsDestroyed()) {
        FactoryOf(unit).DisposeView(Find(unit), config);
    }
}

void ViewService::DisposeView(Battle::Unit& unit, const std::shared_ptr<UnitView>& view) {
    FactoryOf(unit).DisposeView(unit, view);
}

// With no unit to choose a factory by, the troop factory takes the view, and config tells it which
// template the view belongs to.
void ViewService::DisposeDetachedView(const std::shared_ptr<UnitView>& view, const TemplateConfig& config) {
    troopViewFactory_->DisposeView(view, config);
}

void ViewService::CreateAndRegisterView(Battle::Unit& unit) { RegisterView(CreateView(unit), unit); }

// The view is bound to the unit before it can be found in the map. A replaced view is deregistered
// but not disposed, so returning it to its pool is up to the caller.
void ViewService::RegisterView(const std::shared_ptr<UnitView>& view, Battle::Unit& unit) {
    view->SetModel(unit);
    view->SetShadowVisible(true);
    // Has to be read before SetItem overwrites the entry. Holding it here also keeps the old view
    // alive while the event below passes it as a raw pointer.
    std::shared_ptr<UnitView> previous = Find(unit);
    activeViews_.SetItem(&unit, view);
    if (previous && previous->Node() != nullptr && !previous->Node()->IsDestroyed()) {
        previous->Deregister();
    }
    battleServiceBus_->Publish(EventViewRegistered(&unit, view.get(), previous.get()));
}

void ViewService::DisposeAndDeregisterView(Battle::Unit& unit) {
    // Called only for its exception when the unit has no view.
    UnitView& view = GetView(unit);
    (void)view;
    FactoryOf(unit).DisposeView(unit, Find(unit));
    // Removal comes last because the disposal above still finds the view through the map.
    activeViews_.Remove(&unit);
}

void ViewService::OnUnitCreated(const Battle::EventUnitCreated& e) { CreateAndRegisterView(*e.Unit); }

void ViewService::OnUnitDisposed(const Battle::EventUnitDisposed& e) { DisposeAndDeregisterView(*e.Unit); }

// A kill takes away only the shadow; the view stays registered until the unit is disposed or the
// army reset.
void ViewService::OnUnitKilled(const Battle::EventUnitKilled& e) {
    UnitView& view = GetView(*e.Unit);
    if (view.Node() != nullptr && !view.Node()->IsDestroyed()) {
        view.SetShadowVisible(false);
    }
}

void ViewService::OnUnitForceResetAnimation(const EventUnitForceResetAnimation& e) {
    // Views without an animator are passed over, but a unit without a view still throws.
    if (auto animator = GetView(*e.Unit).Animator()) animator->ForceResetAnimation();
}

void ViewService::OnUnitSetVisible(const EventUnitSetVisible& e) { GetView(*e.Unit).SetVisible(e.IsVisible); }

void ViewService::OnUnitSwitchShadowVisible(const EventUnitSwitchShadowVisible& e) {
    GetView(*e.Unit).SetShadowVisible(e.IsVisible);
}

void ViewService::OnEventAoeHitSpawnTemplate(const Battle::EventVFXCall& e) {
    std::shared_ptr<const Platform::NodeTemplate> effect;
    bool found = false;
    // The key "SpiritMachineState", for example, matches at index 1 and takes vfxTemplates_[1],
    // the spirit hit effect. A key outside the table throws before any effect is requested.
    for (size_t i = 0; i < vfxTemplateKeys_.size(); ++i) {
        if (vfxTemplateKeys_[i] == e.TemplateKey) {
            effect = vfxTemplates_[i];
            found = true;
            break;
        }
    }
    if (!found) {
        throw Ember::ArgumentException("Unknown hit template key " + e.TemplateKey);
    }
    std::shared_ptr<AbstractVFX> instance =
        vfxService_->CallForEffect(effect, e.TargetPosition, Platform::Quaternion::Identity());
    // An empty map is published as no metadata at all, so a listener that finds a value can count
    // on at least one pair.
    std::optional<EventVFXCallSatisfied::MetaMap> meta;
    if (e.VFXMeta.Count() > 0) {
        meta.emplace();
        for (const auto& [key, value] : e.VFXMeta) meta->emplace_back(key, value);
    }
    battleServiceBus_->Publish(EventVFXCallSatisfied(e.TemplateKey, std::move(instance), std::move(meta)));
}

void ViewService::OnWarManagerResetArmy(const Battle::EventWarManagerResetArmy&) {
    // The map is left alone during the loop and cleared afterwards, so the iteration stays valid.
    // The keys are const units while the factory takes a mutable one, hence the cast.
    for (const auto& [unit, view] : activeViews_) {
        auto& owner = const_cast<Battle::Unit&>(*unit);
        FactoryOf(owner).DisposeView(owner, view);
    }
    activeViews_.Clear();
}

}  // namespace Client
