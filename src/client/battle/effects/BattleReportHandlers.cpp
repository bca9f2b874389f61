/*
 * Turns battle bus events into figures per squad on the current rundown: units left, lifetime,
 * damage, healing and control time. Acting units are mostly mapped through the rundown's FindUnit
 * first, so the deeds of a mind-controlled unit are booked on its controller's squad; one handler
 * keeps that mapping and the others read it. Lifetime comes from a registry of open squads whose
 * counts follow creation, kill and rebirth events. Control time comes from a start time stored per
 * source and target. Without a rundown the event methods do nothing, and a squad without a record
 * is logged instead of booked.
 */
#include "client/battle/effects/BattleReportHandlers.h"

#include <algorithm>

#include "base/Format.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Battlefield.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/Unit.h"
#include "config/battle/StatAliasConfig.h"

namespace Client {

using Battle::CharacterGroup;
using Battle::Unit;
using BusEvents::Units::HealthAbilities::EventUnitDamaged;
using BusEvents::Units::HealthAbilities::EventUnitHealed;
using BusEvents::Units::StatusEffects::EventUnitAggression;

namespace {

// Passes over the battlefield's units filter by Group, so a unit is handled at most once although
// the unit list is walked once per side.
constexpr CharacterGroup Sides[] = {CharacterGroup::Player, CharacterGroup::Enemy};

// Null without a battlefield service as well as when the service returns null, so one test in the
// caller covers both.
const Battle::Battlefield* CurrentBattlefield(const BattleReportHandlerServices& services) {
    return services.Battlefields ? services.Battlefields->CurrentBattlefield() : nullptr;
}

// Takes one occurrence of the guid out of the list.
void RemoveOne(std::vector<std::string>& list, const std::string& guid) {
    const auto found = std::find(list.begin(), list.end(), guid);
    // A guid can be listed several times, once per controlled unit of the same squad, so just the
    // first match goes: [b, b] becomes [b]. A guid that is not listed changes nothing.
    if (found != list.end()) {
        list.erase(found);
    }
}

}  // namespace

IBattleReportHandler::~IBattleReportHandler() = default;
BattleReportHandlerBase::~BattleReportHandlerBase() = default;

// Needs a rundown, which the callers test first. Group and guid must both come from the mapped
// unit: the controller's guid is looked up on the controller's side.
BattleReportSessionSquad* BattleReportHandlerBase::RecordOf(const Unit& unit) const {
    const Unit& mapped = rundown_->FindUnit(unit);
    return rundown_->GetSession(mapped.Group).GetReport(mapped.SquadGuid);
}

void BattleReportHandlerBase::LogError(const std::string& message) const {
    if (services_->Log) {
        services_->Log->LogError(message);
    }
}

// Mind control map.

void BattleReportTechnicalHandlerMindControl::Subscribe(Battle::IBattleServiceBus& bus) {
    bus.Subscribe<Battle::EventUnitStatusMindControl>(this, &BattleReportTechnicalHandlerMindControl::OnMindControl);
}

void BattleReportTechnicalHandlerMindControl::Unsubscribe(Battle::IBattleServiceBus& bus) {
    bus.Unsubscribe<Battle::EventUnitStatusMindControl>(this, &BattleReportTechnicalHandlerMindControl::OnMindControl);
}

void BattleReportTechnicalHandlerMindControl::OnMindControl(const Battle::EventUnitStatusMindControl& event) {
    if (rundown_ == nullptr || event.Target == nullptr) {
        return;
    }
    // Starting control needs a source to map to; an active event without one leaves the map as it
    // is. Ending it needs the target alone.
    if (event.IsActive && event.Source != nullptr) {
        rundown_->MindControlTargetSource(*event.Target, *event.Source);
    } else if (!event.IsActive) {
        rundown_->MindControlRemoveTarget(*event.Target);
    }
}

// Units left standing.

void BattleReportHandlerCount::Subscribe(Battle::IBattleServiceBus& bus) {
    bus.Subscribe<Battle::EventWarManagerPrepareBattleEnd>(this, &BattleReportHandlerCount::OnPrepareBattleEnd);
}

void BattleReportHandlerCount::Unsubscribe(Battle::IBattleServiceBus& bus) {
    bus.Unsubscribe<Battle::EventWarManagerPrepareBattleEnd>(this, &BattleReportHandlerCount::OnPrepareBattleEnd);
}

// Counts from the battlefield itself, not from earlier events. Each active unit adds 1 to its
// squad's record, so three survivors of one squad add 3.
void BattleReportHandlerCount::OnPrepareBattleEnd(const Battle::EventWarManagerPrepareBattleEnd&) {
    const Battle::Battlefield* battlefield = CurrentBattlefield(*services_);
    if (rundown_ == nullptr || battlefield == nullptr) {
        return;
    }
    for (const CharacterGroup group : Sides) {
        for (const Unit* unit : battlefield->Units) {
            if (unit == nullptr || unit->Group != group || !unit->IsActive()) {
                continue;
            }
            // A unit that changed sides is still recorded on its first side.
            BattleReportSessionSquad* record = rundown_->GetSession(group).GetReport(unit->SquadGuid);
            if (record == nullptr) {
                record = rundown_->GetSession(Battle::Invert(group)).GetReport(unit->SquadGuid);
            }
            if (record == nullptr) {
                LogError("Unexpected unit guid in lifetime event");
                continue;
            }
            record->UnitsCount += 1.0f;
        }
    }
}

// Lifetime.

void BattleReportHandlerLifetime::Subscribe(Battle::IBattleServiceBus& bus) {
    bus.Subscribe<Battle::EventUnitCreated>(this, &BattleReportHandlerLifetime::OnUnitCreated);
    bus.Subscribe<Battle::EventUnitKilled>(this, &BattleReportHandlerLifetime::OnUnitKilled);
    bus.Subscribe<Battle::EventBattleFinished>(this, &BattleReportHandlerLifetime::OnBattleFinished);
    bus.Subscribe<Battle::EventUnitStatusMindControl>(this, &BattleReportHandlerLifetime::OnMindControl);
    bus.Subscribe<Battle::EventAbilityRebirth>(this, &BattleReportHandlerLifetime::OnRebirth);
}

// Mirrors Subscribe pair by pair. An event left out here would still reach the handler after the
// service has taken it off the bus.
void BattleReportHandlerLifetime::Unsubscribe(Battle::IBattleServiceBus& bus) {
    bus.Unsubscribe<Battle::EventUnitCreated>(this, &BattleReportHandlerLifetime::OnUnitCreated);
    bus.Unsubscribe<Battle::EventUnitKilled>(this, &BattleReportHandlerLifetime::OnUnitKilled);
    bus.Unsubscribe<Battle::EventBattleFinished>(this, &BattleReportHandlerLifetime::OnBattleFinished);
    bus.Unsubscribe<Battle::EventUnitStatusMindControl>(this, &BattleReportHandlerLifetime::OnMindControl);
    bus.Unsubscribe<Battle::EventAbilityRebirth>(this, &BattleReportHandlerLifetime::OnRebirth);
}

// Rebuilds the registry from the units on the field. The handler is subscribed from the session's
// start, so creation events may already have filled it; clearing first keeps those units from
// being counted twice. Without a battlefield both registries stay empty until units are created.
void BattleReportHandlerLifetime::BattleStart() {
    if (rundown_ == nullptr) {
        return;
    }
    const Battle::Battlefield* battlefield = CurrentBattlefield(*services_);
    // Read once, so all squads present at the start share the same StartTs.
    const float now = services_->GameTime();
    for (const CharacterGroup group : Sides) {
        // Units made before the war start count from the start.
        auto& registry = rundown_->GetLifetime(group).Registry;
        registry.Clear();
        if (battlefield == nullptr) {
            continue;
        }
        for (const Unit* unit : battlefield->Units) {
            if (unit == nullptr || unit->Group != group) {
                continue;
            }
            // The first unit of a squad adds the entry with Count 0, then every unit, the first
            // included, raises it: four units give Count 4.
            if (!registry.ContainsKey(unit->SquadGuid)) {
                registry.Add(unit->SquadGuid, {unit->SquadGuid, now, 0});
            }
            ++registry.Item(unit->SquadGuid).Count;
        }
    }
}

void BattleReportHandlerLifetime::OnUnitCreated(const Battle::EventUnitCreated& event) {
    if (rundown_ == nullptr || event.Unit == nullptr) {
        return;
    }
    const Unit& unit = rundown_->FindUnit(*event.Unit);
    auto& registry = rundown_->GetLifetime(unit.Group).Registry;
    // A further unit of a registered squad raises Count alone, and StartTs stays that of the first
    // one. A squad that was closed in the meantime is registered anew with a fresh StartTs.
    if (!registry.ContainsKey(unit.SquadGuid)) {
        registry.Add(unit.SquadGuid, {unit.SquadGuid, services_->GameTime(), 0});
    }
    ++registry.Item(unit.SquadGuid).Count;
}

void BattleReportHandlerLifetime::OnMindControl(const Battle::EventUnitStatusMindControl& event) {
    if (rundown_ == nullptr || event.Source == nullptr || event.Target == nullptr) {
        return;
    }
    // Keyed by the controller's squad, on the controller's side. One guid goes in per controlled
    // unit, so two units of squad b held by squad a give a: [b, b].
    auto& controlled = rundown_->GetLifetime(event.Source->Group).MindControlRegistry;
    const std::string& sourceGuid = event.Source->SquadGuid;
    if (event.IsActive) {
        if (!controlled.ContainsKey(sourceGuid)) {
            controlled.Add(sourceGuid, {});
        }
        controlled.Item(sourceGuid).push_back(event.Target->SquadGuid);
        return;
    }
    if (!controlled.ContainsKey(sourceGuid)) {
        return;
    }
    auto& list = controlled.Item(sourceGuid);
    RemoveOne(list, event.Target->SquadGuid);
    // The key goes with the last guid instead of leaving an empty list behind.
    if (list.empty()) {
        controlled.Remove(sourceGuid);
    }
}

void BattleReportHandlerLifetime::OnUnitKilled(const Battle::EventUnitKilled& event) {
    if (rundown_ == nullptr || event.Unit == nullptr) {
        return;
    }
    Killed(*event.Unit);
}

// Takes one unit off its squad's entry and closes the squad when nothing is left. Reached from a
// kill and from a rebirth switched off; both callers have tested the rundown. With Count 2 the
// first kill leaves 1 and returns; the second leaves 0, and the record gets IsKilled and its
// lifetime.
void BattleReportHandlerLifetime::Killed(const Unit& killed) {
    const Unit& unit = rundown_->FindUnit(killed);
    BattleReportSession& session = rundown_->GetSession(unit.Group);
    BattleReportRundownLifetime& lifetime = rundown_->GetLifetime(unit.Group);

    BattleReportRundownLifetime::RegistryEntry* entry = nullptr;
    // Lets the code below use *list whether or not a control list was found. For a squad with its
    // own entry the size stays 0, and Count alone decides.
    std::vector<std::string> none;
    std::vector<std::string>* list = &none;
    if (lifetime.Registry.ContainsKey(unit.SquadGuid)) {
        entry = &lifetime.Registry.Item(unit.SquadGuid);
    } else {
        // The squad has no entry of its own, so the controllers on this side are searched for one
        // that holds its guid. The controller must be registered itself, since its entry supplies
        // Count and StartTs.
        for (const std::string& controller : lifetime.MindControlRegistry.Keys()) {
            auto& guids = lifetime.MindControlRegistry.Item(controller);
            if (std::find(guids.begin(), guids.end(), unit.SquadGuid) != guids.end() &&
                lifetime.Registry.ContainsKey(controller)) {
                entry = &lifetime.Registry.Item(controller);
                list = &guids;
                break;
            }
        }
    }
    if (entry == nullptr) {
        LogError("Unexpected behaviour, killed unit was not registered!");
        return;
    }
    // Compares the guid of the unit as passed in, not of the mapped one. A unit of the entry's own
    // squad lowers Count; another leaves Count alone and is struck from the list if it is there.
    if (killed.SquadGuid == entry->SourceGuid) {
        --entry->Count;
    } else {
        RemoveOne(*list, killed.SquadGuid);
    }
    // Own units and the guids of a found list together keep the entry open: Count 0 with one guid
    // left makes 1 and returns.
    if (entry->Count + static_cast<int32_t>(list->size()) >= 1) {
        return;
    }
    BattleReportSessionSquad* record = session.GetReport(unit.SquadGuid);
    if (record == nullptr) {
        LogError("Unexpected unit guid in lifetime event");
        return;
    }
    record->IsKilled = true;
    // StartTs has to be read before the removal below, which can end the entry the pointer refers
    // to. A squad registered at 10 and emptied at 34.5 gets 24.5.
    record->Lifetime = services_->GameTime() - entry->StartTs;
    // With its entry gone, the squad is not met by OnBattleFinished, so the lifetime just written
    // stays unless the squad is registered again.
    lifetime.Registry.Remove(unit.SquadGuid);
    lifetime.MindControlRegistry.Remove(unit.SquadGuid);
}

// An enabled rebirth counts as one extra unit, so a kill does not close the squad yet: Count 1
// becomes 2, and the kill leaves 1. Disabling takes the extra unit off again.
void BattleReportHandlerLifetime::OnRebirth(const Battle::EventAbilityRebirth& event) {
    if (rundown_ == nullptr || event.Unit == nullptr) {
        return;
    }
    const Unit& unit = rundown_->FindUnit(*event.Unit);
    auto& registry = rundown_->GetLifetime(unit.Group).Registry;
    if (!registry.ContainsKey(unit.SquadGuid)) {
        return;
    }
    auto& entry = registry.Item(unit.SquadGuid);
    entry.Count += event.IsEnabled ? 1 : -1;
    // Killed may lower Count once more, from 0 to -1, but it tests for less than 1, so the squad
    // is closed all the same. It may also remove the entry, so the reference must not be used
    // afterwards.
    if (entry.Count <= 0) {
        Killed(*event.Unit);
    }
}

// Squads still registered get the time up to now, and IsKilled is left alone. Squads closed
// earlier are no longer in the registry and keep the time that Killed gave them.
void BattleReportHandlerLifetime::OnBattleFinished(const Battle::EventBattleFinished&) {
    if (rundown_ == nullptr) {
        return;
    }
    const float now = services_->GameTime();
    for (const CharacterGroup group : Sides) {
        BattleReportSession& session = rundown_->GetSession(group);
        for (const auto& pair : rundown_->GetLifetime(group).Registry) {
            const auto& entry = pair.second;
            if (entry.Count <= 0) {
                continue;
            }
            BattleReportSessionSquad* record = session.GetReport(entry.SourceGuid);
            if (record == nullptr) {
                LogError("Unexpected unit guid in battle finish event");
                break;
            }
            record->Lifetime = now - entry.StartTs;
        }
    }
}

// Damage and heal.

void BattleReportHandlerDamageDealt::Subscribe(Battle::IBattleServiceBus& bus) {
    bus.Subscribe<EventUnitDamaged>(this, &BattleReportHandlerDamageDealt::OnDamaged);
}

void BattleReportHandlerDamageDealt::Unsubscribe(Battle::IBattleServiceBus& bus) {
    bus.Unsubscribe<EventUnitDamaged>(this, &BattleReportHandlerDamageDealt::OnDamaged);
}

void BattleReportHandlerDamageDealt::OnDamaged(const EventUnitDamaged& event) {
    // Damage without a source is credited to nobody here, while the handler for received damage
    // still books it if it has a target.
    if (rundown_ == nullptr || event.Damage == nullptr || event.Damage->Source == nullptr) {
        return;
    }
    BattleReportSessionSquad* record = RecordOf(*event.Damage->Source);
    if (record == nullptr) {
        LogError("Unexpected unit guid in EventUnitDamaged");
        return;
    }
    record->DamageDealt += event.Damage->DamageAmount.Float();
}

void BattleReportHandlerDamageReceived::Subscribe(Battle::IBattleServiceBus& bus) {
    bus.Subscribe<EventUnitDamaged>(this, &BattleReportHandlerDamageReceived::OnDamaged);
}

void BattleReportHandlerDamageReceived::Unsubscribe(Battle::IBattleServiceBus& bus) {
    bus.Unsubscribe<EventUnitDamaged>(this, &BattleReportHandlerDamageReceived::OnDamaged);
}

// Hears the same event as the handler for dealt damage but books it on Target. A hit on a
// controlled unit goes to the controller's squad, because RecordOf maps the unit.
void BattleReportHandlerDamageReceived::OnDamaged(const EventUnitDamaged& event) {
    if (rundown_ == nullptr || event.Damage == nullptr || event.Damage->Target == nullptr) {
        return;
    }
    BattleReportSessionSquad* record = RecordOf(*event.Damage->Target);
    if (record == nullptr) {
        LogError("Unexpected unit guid in EventUnitDamaged");
        return;
    }
    record->DamageReceived += event.Damage->DamageAmount.Float();
}

void BattleReportHandlerIncomingHeal::Subscribe(Battle::IBattleServiceBus& bus) {
    bus.Subscribe<EventUnitHealed>(this, &BattleReportHandlerIncomingHeal::OnHealed);
}

void BattleReportHandlerIncomingHeal::Unsubscribe(Battle::IBattleServiceBus& bus) {
    bus.Unsubscribe<EventUnitHealed>(this, &BattleReportHandlerIncomingHeal::OnHealed);
}

// Booked on the unit that heals, not on the one healed: a heal of 50 adds 50 to the record of
// Source's squad.
void BattleReportHandlerIncomingHeal::OnHealed(const EventUnitHealed& event) {
    if (rundown_ == nullptr || event.Heal == nullptr || event.Heal->Source == nullptr) {
        return;
    }
    BattleReportSessionSquad* record = RecordOf(*event.Heal->Source);
    if (record == nullptr) {
        LogError("Unexpected unit guid in EventUnitHealed");
        return;
    }
    record->IncomingHeal += event.Heal->HealAmount.Float();
}

// Control time applied to others, in battle seconds.

void BattleReportHandlerIncomingControlTime::Subscribe(Battle::IBattleServiceBus& bus) {
    bus.Subscribe<Battle::EventUnitStatusMindControl>(this, &BattleReportHandlerIncomingControlTime::OnMindControl);
    bus.Subscribe<EventUnitAggression>(this, &BattleReportHandlerIncomingControlTime::OnAggression);
    bus.Subscribe<Battle::EventStatChanged>(this, &BattleReportHandlerIncomingControlTime::OnStatChanged);
}

void BattleReportHandlerIncomingControlTime::Unsubscribe(Battle::IBattleServiceBus& bus) {
    bus.Unsubscribe<Battle::EventUnitStatusMindControl>(this, &BattleReportHandlerIncomingControlTime::OnMindControl);
    bus.Unsubscribe<EventUnitAggression>(this, &BattleReportHandlerIncomingControlTime::OnAggression);
    bus.Unsubscribe<Battle::EventStatChanged>(this, &BattleReportHandlerIncomingControlTime::OnStatChanged);
}

void BattleReportHandlerIncomingControlTime::OnMindControl(const Battle::EventUnitStatusMindControl& event) {
    Control(event.Source, event.Target, event.IsActive);
}

void BattleReportHandlerIncomingControlTime::OnAggression(const EventUnitAggression& event) {
    Control(event.Source, event.Target, event.IsActive);
}

// A control stat above 0 counts as control switched on, 0 or less as switched off. Changes a unit
// makes to itself are not control of others and are dropped, as are stats that its StatAlias does
// not class as control.
void BattleReportHandlerIncomingControlTime::OnStatChanged(const Battle::EventStatChanged& event) {
    if (event.Source == nullptr || event.Unit == nullptr || event.Source == event.Unit ||
        event.Unit->StatAlias == nullptr || !event.Unit->StatAlias->IsControlStat(event.StatId)) {
        return;
    }
    Control(event.Source, event.Unit, event.Value > 0);
}

// Keeps one running span per source and target, shared by all three events. Activation stores the
// time, release adds the difference to the source's record: on at 12.5 and off at 14 adds 1.5.
// Nothing is added before the release, so a control whose release never arrives leaves no time.
void BattleReportHandlerIncomingControlTime::Control(const Unit* source, const Unit* target, bool active) {
    if (rundown_ == nullptr || source == nullptr || target == nullptr) {
        return;
    }
    const Unit& mapped = rundown_->FindUnit(*source);
    BattleReportSessionSquad* record = rundown_->GetSession(mapped.Group).GetReport(mapped.SquadGuid);
    if (record == nullptr) {
        LogError("Unexpected unit guid in control event");
        return;
    }
    auto& targets = rundown_->ControlTime.GetEntry(mapped).Targets;
    // Battle time, not the game time used for lifetimes. Without a time manager both ends of a
    // span read 0, and it adds 0.
    const float now = services_->BattleTime ? services_->BattleTime->time.Float() : 0.0f;
    const std::string key = target->Config ? target->Config->Key() : std::string();
    const auto started = targets.find(target);
    if (active) {
        // A second activation during a running span is logged, and the first start time is kept.
        if (started == targets.end()) {
            targets.emplace(target, now);
        } else {
            LogError(Ember::Format("Unexpected behaviour, multiple control effects on unit id {0}, key {1}",
                                   target->Id(), key));
        }
        return;
    }
    if (started == targets.end()) {
        LogError(Ember::Format("Unexpected behaviour, control effect disabled without activation on unit id {0}, key {1}",
                               target->Id(), key));
        return;
    }
    // The start time is read before the erase, which invalidates the iterator. Erasing lets the
    // same target start a new span later.
    record->IncomingControlTime += now - started->second;
    targets.erase(started);
}

}  // namespace Client
