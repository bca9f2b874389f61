/*
 * Turns bus events into effect objects on unit views. An applied effect goes through Apply, which
 * finds the template, takes an instance from the pool and stores it under unit and key; a removed
 * effect or a death ends in RemoveInternal, which undoes those steps. A view that replaces another
 * gets the stored instances moved to its own pivots.
 */
#include "client/battle/views/EffectViewService.h"

#include "battle/kernel/IBattleServiceBus.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Unit.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/views/EffectViewStorage.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewEvents.h"
#include "client/battle/views/ViewService.h"
#include "config/battle/EffectConfig.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

using BusEvents::Abilities::Effects::EventEffectApplied;
using BusEvents::Abilities::Effects::EventEffectRemoved;

EffectViewService::EffectViewService() = default;
EffectViewService::~EffectViewService() = default;

void EffectViewService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    RegisterViewTypes();
    // Fetched before the subscriptions, because an applied effect makes Apply use it.
    viewService_ = serviceLocator.GetInstance<ViewService>();
    auto bus = serviceLocator.GetInstance<Battle::IBattleServiceBus>();
    bus->Subscribe<EventEffectApplied>(this, &EffectViewService::OnEventEffectApplied);
    bus->Subscribe<EventEffectRemoved>(this, &EffectViewService::OnEventEffectRemoved);
    bus->Subscribe<EventViewRegistered>(this, &EffectViewService::OnEventViewRegistered);
    bus->Subscribe<Battle::EventUnitKilled>(this, &EffectViewService::OnUnitKilled);
    bus->Subscribe<Battle::EventBattleSetup>(this, &EffectViewService::OnBattleSetup);
}

const EffectViewStorage& EffectViewService::Storage() const { return *EffectViewStorage::Instance(); }

// The override table names the pivot, and without an entry the effect key itself is the name: key
// "burn" mapped to "head" asks the view for "head", unmapped it asks for "burn".
Platform::Transform& EffectViewService::GetVfxPivot(const std::string& key, UnitView& view) const {
    const std::string* pivotOverride = Storage().FindPivotOverride(key);
    return view.GetPivot(pivotOverride != nullptr ? *pivotOverride : key);
}

void EffectViewService::Apply(Battle::Unit& unit, const Model::Configs::EffectConfig& effect) {
    const std::string& key = effect.Key();
    if (!effectViews_.ContainsKey(&unit)) effectViews_.Add(&unit, Shown());
    Shown& shown = effectViews_.Item(&unit);
    // A second application while the first is shown changes nothing and takes no further instance
    // from the pool.
    if (shown.ContainsKey(key)) return;
    auto effectTemplate = Storage().FindTemplate(key);
    if (!effectTemplate) return;
    UnitView& view = viewService_->GetView(unit);
    Platform::Transform& pivot = GetVfxPivot(key, view);
    auto instance = LifetimePool2::Instance()->GetInstance<EffectView>(*effectTemplate, pivot.Position(), pivot.Rotation());
    instance->Activate(unit, pivot);
    shown.Add(key, instance);
}

void EffectViewService::Remove(Battle::Unit& unit, const Model::Configs::EffectConfig& effect) {
    // A unit that still has an effect of this key keeps its object.
    if (unit.EffectContainer.HasEffect(effect.Key())) return;
    RemoveInternal(unit, effect.Key());
}

void EffectViewService::RemoveInternal(Battle::Unit& unit, const std::string& key) {
    if (!effectViews_.ContainsKey(&unit)) effectViews_.Add(&unit, Shown());
    Shown& shown = effectViews_.Item(&unit);
    const std::shared_ptr<EffectView>* instance = shown.ValueOrNull(key);
    auto effectTemplate = Storage().FindTemplate(key);
    if (instance != nullptr && effectTemplate) {
        // Owned here, apart from the map entry, while the view is deactivated and handed back to
        // the pool; the entry goes last.
        std::shared_ptr<EffectView> held = *instance;
        held->Deactivate();
        LifetimePool2::Instance()->RestoreInstance<EffectView>(*effectTemplate, held);
        shown.Remove(key);
    }
    // The last key takes the unit's entry with it, so ShownOn gives null again; shown refers into
    // that entry and must not be used after this.
    if (shown.Count() == 0) effectViews_.Remove(&unit);
}

void EffectViewService::ReapplyEffects(UnitView* view) {
    if (view == nullptr || view->Unit() == nullptr) return;
    Shown* shown = const_cast<Shown*>(effectViews_.ValueOrNull(view->Unit()));
    if (shown == nullptr) return;
    for (const auto& [key, instance] : *shown) {
        if (instance) instance->ChangePivot(GetVfxPivot(key, *view));
    }
}

void EffectViewService::OnEventEffectApplied(const EventEffectApplied& e) { Apply(*e.Unit, *e.Effect); }

void EffectViewService::OnEventEffectRemoved(const EventEffectRemoved& e) { Remove(*e.Unit, *e.Effect); }

void EffectViewService::OnEventViewRegistered(const EventViewRegistered& e) {
    if (e.PrevView != nullptr) ReapplyEffects(e.View);
}

void EffectViewService::OnUnitKilled(const Battle::EventUnitKilled& e) {
    const Shown* shown = effectViews_.ValueOrNull(e.Unit);
    if (shown != nullptr) {
        // The keys are copied first because RemoveInternal takes them out of this map and finally
        // drops the map itself: with two keys, the first call leaves one and the second erases the
        // unit's entry. Remove's HasEffect test is bypassed on death.
        for (const auto& key : shown->Keys()) tempRemove_.push_back(key);
    }
    for (const std::string& key : tempRemove_) RemoveInternal(*e.Unit, key);
    tempRemove_.clear();
}

void EffectViewService::OnBattleSetup(const Battle::EventBattleSetup&) {
    effectViews_.Clear();
    tempRemove_.clear();
}

}  // namespace Client
