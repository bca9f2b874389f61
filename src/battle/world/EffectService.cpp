/*
 * Turns an effect's config rows into stat changes on a unit and takes them back later. Both
 * directions keep one order: the unit's container, then the stat service row by row, then an event
 * on the bus. Disposal of a unit arrives over the bus and sends its carried entries through the
 * ordinary removal. Initialize must run first, as it fetches the services used here.
 */
#include "battle/world/EffectService.h"

#include "battle/world/BusEvents.h"
#include "battle/world/StatService.h"
#include "battle/world/Unit.h"
#include "config/IConfigManager.h"
#include "config/battle/EffectStatsConfig.h"

namespace Battle {

using ::BusEvents::Abilities::Effects::EventEffectApplied;
using ::BusEvents::Abilities::Effects::EventEffectRemoved;
using ::Model::Configs::EffectConfig;

void EffectService::Initialize(IServiceLocator& locator) {
    statService_ = locator.GetInstance<StatService>();
    serviceBus_ = locator.GetInstance<IBattleServiceBus>();
    configManager_ = locator.GetInstance<::Model::Configs::IConfigManager>();
    serviceBus_->Subscribe<EventUnitDisposed>(this, &EffectService::OnUnitDisposed);
    removing_.reserve(16);
    // The names of the events it publishes are built now, not at a first effect mid-battle.
    static_cast<void>(Ember::TypeName<EventEffectApplied>());
    static_cast<void>(Ember::TypeName<EventEffectRemoved>());
}

void EffectService::ApplyEffect(Unit* unit, Unit* source, const EffectConfig* effect) {
    if (unit == nullptr || effect == nullptr) {
        return;
    }
    // The container stores a pointer to this key, so the config row has to outlive the entry.
    unit->EffectContainer.Apply(effect->Key(), source);
    for (const auto* row : effect->Stats()) {
        if (row->StatId()) {
            statService_->AddStat(*unit, source, *row->StatId(), row->StatValue());
        }
    }
    serviceBus_->Publish(EventEffectApplied(unit, effect));
}

void EffectService::RemoveEffect(Unit* unit, Unit* source, const EffectConfig* effect) {
    // The container's Remove is silent when nothing matches; without this check the stats would
    // drop for an effect that was never applied.
    if (unit == nullptr || effect == nullptr || !unit->EffectContainer.HasEffect(effect->Key(), source)) {
        return;
    }
    // Takes off one entry only, so an effect applied twice by one source needs two removals, each
    // lowering the stats once.
    unit->EffectContainer.Remove(effect->Key(), source);
    for (const auto* row : effect->Stats()) {
        if (row->StatId()) {
            statService_->RemoveStat(*unit, source, *row->StatId(), row->StatValue());
        }
    }
    serviceBus_->Publish(EventEffectRemoved(unit, effect));
}

void EffectService::ApplyEffectIfNotApplied(Unit* unit, Unit* source, const EffectConfig* effect) {
    if (!HasEffect(unit, effect)) {
        ApplyEffect(unit, source, effect);
    }
}

bool EffectService::HasEffect(const Unit* unit, const EffectConfig* effect) const {
    return unit != nullptr && effect != nullptr && unit->EffectContainer.HasEffect(effect->Key());
}

void EffectService::RemoveAllEffects(Unit& unit) {
    if (unit.EffectContainer.AppliedEffects().empty()) {
        return;
    }
    // A copy: each removal changes the unit's list, and a handler may call back in here. The
    // copy goes into a kept buffer; a nested call finds it taken and fills one of its own.
    std::vector<Applied> entries = std::move(removing_);
    entries.clear();
    for (const AbilityEffect& entry : unit.EffectContainer.AppliedEffects()) {
        entries.push_back({&entry.EffectId, entry.Source});
    }
    for (const Applied& entry : entries) {
        const EffectConfig* effect = nullptr;
        EffectConfig* row = nullptr;
        if (configManager_->EffectTable()->TryGetValue(*entry.EffectId, row)) {
            effect = row;
        }
        // A handler may have removed this entry already; RemoveEffect then finds no match and
        // leaves the stats alone.
        RemoveEffect(&unit, entry.Source, effect);
    }
    // A nested call may have left its own buffer here, so the roomier one is kept: room for 32
    // replaces room for 16.
    if (entries.capacity() > removing_.capacity()) {
        removing_ = std::move(entries);
    }
}

void EffectService::OnUnitDisposed(EventUnitDisposed& event) { RemoveAllEffects(*event.Unit); }

}  // namespace Battle
