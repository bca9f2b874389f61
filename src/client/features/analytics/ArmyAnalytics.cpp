/*
 * Listens to army events on the service bus and reports them as metrics events. Each Subscribe
 * method registers one group of handlers and sets its bit in subscribed_, which the destructor
 * reads to undo exactly those groups. The unit handlers take a key and level from the event, look
 * up the config row and let UnitFields fill the payload; a level without stats stops the report.
 * Gained units also get the owner fields held by the analytics manager. Talent, activation and
 * position reports build their payloads directly.
 */
#include "client/features/analytics/ArmyAnalytics.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "base/Format.h"
#include "client/core/LogManager.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/IUnit.h"
#include "config/battle/IUnitStats.h"
#include "config/battle/TroopsConfig.h"
#include "config/IConfigManager.h"
#include "client/core/FindService.h"
#include "meta/army/EventSquadGained.h"
#include "meta/army/HeroEvents.h"
#include "meta/army/HeroTalentEvents.h"
#include "meta/army/SquadEvents.h"
#include "meta/modes/MailService.h"

namespace Client::Analytics {

namespace {

using namespace Meta::Managers;

// Gives the unit_type text of a report. A value outside the listed cases also ends up as "none".
std::string SquadTypeName(Meta::Army::SquadType type) {
    switch (type) {
        case Meta::Army::SquadType::HERO: return "hero";
        case Meta::Army::SquadType::TROOP: return "troop";
        case Meta::Army::SquadType::BOSS: return "boss";
        case Meta::Army::SquadType::NONE: break;
    }
    return "none";
}

// Null for a level that has no stats row, which is what makes UnitFields refuse the report.
const Model::Configs::IUnitStats* StatsAt(const Model::Configs::IUnit& unit, int32_t level) {
    Model::Configs::IUnitStats* stats = nullptr;
    if (!unit.LevelStats().TryGetValue(level, stats)) return nullptr;
    return stats;
}

// Gives the IUnit view of a hero or troop row without copying it. The result refers to the
// argument, so it must not outlive the row.
const Model::Configs::IUnit& AsUnit(const Model::Configs::IUnit& unit) { return unit; }

// The unit rows by key: a hero first, then a troop.
class UnitRows {
public:
    explicit UnitRows(Meta::Core::ServiceLocation::IServiceLocator& locator)
        : configs_(locator.GetInstance<Model::Configs::IConfigManager>()) {}

    Model::Configs::HeroConfig* GetHeroConfig(const std::string& key) const {
        Model::Configs::HeroConfig* row = nullptr;
        // The && binds tighter than the ?:, so a missing config manager and a missing key both
        // give null.
        return configs_ && configs_->HeroTable()->TryGetValue(key, row) ? row : nullptr;
    }
    Model::Configs::TroopsConfig* GetTroopConfig(const std::string& key) const {
        Model::Configs::TroopsConfig* row = nullptr;
        return configs_ && configs_->TroopsTable()->TryGetValue(key, row) ? row : nullptr;
    }
    // A key present in both tables resolves to the hero row.
    const Model::Configs::IUnit* GetUnitConfig(const std::string& key) const {
        if (const auto* hero = GetHeroConfig(key)) return hero;
        if (const auto* troop = GetTroopConfig(key)) return troop;
        return nullptr;
    }

private:
    std::shared_ptr<Model::Configs::IConfigManager> configs_;
};

// Built anew for each lookup, so it uses the config manager the locator gives at that moment.
// Callers use the returned row after this temporary is gone, so the row relies on the config
// manager being kept alive elsewhere.
UnitRows Cards(Meta::Core::ServiceLocation::IServiceLocator& locator) { return UnitRows(locator); }

// One bit for each Subscribe method, not for each handler. After SubscribeNewUnit and
// SubscribeSquads, subscribed_ is 1 | 4 = 5, and the destructor removes four handlers. A new group
// needs its own unused bit and a matching branch in the destructor.
enum Group : uint32_t {
    NewUnit = 1U << 0,
    Talents = 1U << 1,
    Squads = 1U << 2,
    HeroUpgraded = 1U << 3,
    HeroActivated = 1U << 4,
    HeroPosition = 1U << 5,
    SquadRemoved = 1U << 6,
};

}  // namespace

ArmyAnalytics::ArmyAnalytics(AnalyticsManager& manager, Meta::Core::ServiceLocation::IServiceLocator& locator)
    : manager_(manager), locator_(locator) {}

// The bus is given this object's raw address, so handlers have to be removed before the object
// goes. Each pair of event and method here must match the one used when subscribing.
ArmyAnalytics::~ArmyAnalytics() {
    auto& bus = ServiceBus::Instance();
    if (subscribed_ & NewUnit) {
        bus.Unsubscribe<EventHeroProgressAdded>(this, &ArmyAnalytics::OnHeroProgressChanged);
        bus.Unsubscribe<EventSquadGained>(this, &ArmyAnalytics::OnEventTroopGained);
    }
    if (subscribed_ & Talents) bus.Unsubscribe<EventHeroTalentLevelChanged>(this, &ArmyAnalytics::OnEventHeroTalentLevelChanged);
    if (subscribed_ & Squads) {
        bus.Unsubscribe<EventSquadUpgraded>(this, &ArmyAnalytics::OnSquadUpgraded);
        bus.Unsubscribe<EventSquadUpgradedMergeAll>(this, &ArmyAnalytics::OnSquadUpgradedMergeAll);
    }
    if (subscribed_ & HeroUpgraded) bus.Unsubscribe<EventHeroUpgraded>(this, &ArmyAnalytics::OnHeroUpgraded);
    if (subscribed_ & HeroActivated) bus.Unsubscribe<EventHeroActivated>(this, &ArmyAnalytics::OnHeroActivated);
    if (subscribed_ & HeroPosition) bus.Unsubscribe<EventHeroPositionChanged>(this, &ArmyAnalytics::OnHeroPositionChanged);
    if (subscribed_ & SquadRemoved) bus.Unsubscribe<EventSquadRemoved>(this, &ArmyAnalytics::OnSquadRemoved);
}

// Units arrive by two routes, hero shards and squads, and both share one bit. The bit says that
// the group was subscribed, not how often, so the method is meant to be called once per object.
void ArmyAnalytics::SubscribeNewUnit() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventHeroProgressAdded>(this, &ArmyAnalytics::OnHeroProgressChanged);
    bus.Subscribe<EventSquadGained>(this, &ArmyAnalytics::OnEventTroopGained);
    subscribed_ |= NewUnit;
}

void ArmyAnalytics::SubscribeHeroTalents() {
    ServiceBus::Instance().Subscribe<EventHeroTalentLevelChanged>(this, &ArmyAnalytics::OnEventHeroTalentLevelChanged);
    subscribed_ |= Talents;
}

void ArmyAnalytics::SubscribeSquads() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventSquadUpgraded>(this, &ArmyAnalytics::OnSquadUpgraded);
    bus.Subscribe<EventSquadUpgradedMergeAll>(this, &ArmyAnalytics::OnSquadUpgradedMergeAll);
    subscribed_ |= Squads;
}

void ArmyAnalytics::SubscribeHeroUpgraded() {
    ServiceBus::Instance().Subscribe<EventHeroUpgraded>(this, &ArmyAnalytics::OnHeroUpgraded);
    subscribed_ |= HeroUpgraded;
}

void ArmyAnalytics::SubscribeHeroActivated() {
    ServiceBus::Instance().Subscribe<EventHeroActivated>(this, &ArmyAnalytics::OnHeroActivated);
    subscribed_ |= HeroActivated;
}

void ArmyAnalytics::SubscribeHeroPositionChanged() {
    ServiceBus::Instance().Subscribe<EventHeroPositionChanged>(this, &ArmyAnalytics::OnHeroPositionChanged);
    subscribed_ |= HeroPosition;
}

void ArmyAnalytics::SubscribeSquadRemoved() {
    ServiceBus::Instance().Subscribe<EventSquadRemoved>(this, &ArmyAnalytics::OnSquadRemoved);
    subscribed_ |= SquadRemoved;
}

bool ArmyAnalytics::UnitFields(const Model::Configs::IUnit& unit, const std::string& unitType, int32_t level,
                               AnalyticsPayload& payload) {
    // The stats are looked up before anything is written, so a false result leaves the payload
    // untouched.
    const auto* stats = StatsAt(unit, level);
    if (stats == nullptr) return false;
    payload.Set("unit_id", unit.Key());
    payload.Set("unit_type", unitType);
    payload.Set("unit_rarity", unit.RarityId());
    // The level goes out as "stars", and unit_power comes from the stats row of that same level.
    payload.Set("stars", level);
    payload.Set("unit_power", stats->Power());
    return true;
}

// Sends count separate, identical events rather than one event with a quantity: a count of 3 gives
// three "new_unit" events, and zero or less gives none. Unlike ReportUnitEvent, it logs an error
// when the unit or its stats are missing.
void ArmyAnalytics::ReportNewUnit(const std::string& unitKey, int32_t level, int32_t count) {
    const auto* unit = Cards(locator_).GetUnitConfig(unitKey);
    AnalyticsPayload payload;
    if (unit == nullptr || !UnitFields(*unit, SquadTypeName(unit->SquadType()), level, payload)) {
        LogManager::GetLogger("AnalyticsManager")
            ->Error(Ember::Format("Unit stats: {0}, level: {1} is incorrect. Analytics event is not sent", unitKey, level));
        return;
    }
    // The owner fields are merged once, before the loop, so all the repeated events carry the same
    // source. Without a mail service only the fields filed under the unit are added.
    manager_.MergeCumulativePayload(payload, IAnalyticsManager::OwnerOf(*unit));
    if (const auto mail = FindService<MailService>(locator_)) {
        manager_.MergeCumulativePayload(payload, IAnalyticsManager::OwnerOf(*mail));
    }
    for (int32_t i = 0; i < count; ++i) MetricsWrapper::Instance().ReportEvent("new_unit", payload);
}

// The caller supplies unitType, and a null unit is accepted, so the upgrade methods can pass on a
// failed lookup unchecked.
void ArmyAnalytics::ReportUnitEvent(const std::string& eventName, const Model::Configs::IUnit* unit,
                                    const std::string& unitType, int32_t level) {
    AnalyticsPayload payload;
    if (unit == nullptr || !UnitFields(*unit, unitType, level, payload)) return;
    MetricsWrapper::Instance().ReportEvent(eventName, payload);
}

// Looks only in the hero table, so a troop key reports nothing.
void ArmyAnalytics::ReportHeroUpgraded(const std::string& heroKey, int32_t level) {
    const auto* hero = Cards(locator_).GetHeroConfig(heroKey);
    // AsUnit needs a real row to refer to, so a failed lookup is passed on as null instead of
    // being dereferenced.
    ReportUnitEvent("upgrade_unit", hero != nullptr ? &AsUnit(*hero) : nullptr, "hero", level);
}

// Reads the troop table directly; a key that is also a hero's still gets the troop row here,
// unlike in GetUnitConfig.
void ArmyAnalytics::ReportTroopUpgraded(const std::string& troopKey, int32_t level) {
    const auto* troop = Cards(locator_).GetTroopConfig(troopKey);
    ReportUnitEvent("upgrade_unit", troop != nullptr ? &AsUnit(*troop) : nullptr, "troop", level);
}

void ArmyAnalytics::OnHeroProgressChanged(const EventHeroProgressAdded& event) {
    if (event.HeroConfig == nullptr || event.Shards <= 0) return;
    // The shard count becomes the number of events: 5 shards send "new_unit" five times, all with
    // the event's level.
    ReportNewUnit(AsUnit(*event.HeroConfig).Key(), event.Level, event.Shards);
}

void ArmyAnalytics::OnEventTroopGained(const EventSquadGained& event) {
    if (!event.SquadData) return;
    // A gained squad counts as one unit, whichever table its name is found in.
    ReportNewUnit(event.SquadData->Name, event.SquadData->Level, 1);
}

void ArmyAnalytics::OnHeroUpgraded(const EventHeroUpgraded& event) {
    // A hero just obtained is not an upgrade.
    if (event.PrevLevel == 0 || event.HeroConfig == nullptr) return;
    ReportHeroUpgraded(AsUnit(*event.HeroConfig).Key(), event.Level);
}

void ArmyAnalytics::OnSquadUpgraded(const EventSquadUpgraded& event) {
    if (!event.TargetSquad) return;
    ReportTroopUpgraded(event.TargetSquad->Name, event.TargetSquad->Level);
}

void ArmyAnalytics::OnSquadUpgradedMergeAll(const EventSquadUpgradedMergeAll& event) {
    auto key = event.UpgradeListKeys.begin();
    auto level = event.UpgradeListLevels.begin();
    // The two lists are parallel and walked in step, stopping at the shorter. With three keys and
    // levels 2 and 3, the first two troops are reported and the third is not. A troop without
    // stats is skipped and the walk goes on.
    for (; key != event.UpgradeListKeys.end() && level != event.UpgradeListLevels.end(); ++key, ++level) {
        ReportTroopUpgraded(*key, *level);
    }
}

void ArmyAnalytics::OnSquadRemoved(const EventSquadRemoved& event) {
    if (!event.Squad) return;
    const auto* unit = Cards(locator_).GetUnitConfig(event.Squad->Name);
    // Checked here as well as in ReportUnitEvent, because the next line already reads the unit's
    // squad type.
    if (unit == nullptr) return;
    ReportUnitEvent("unit_removal", unit, SquadTypeName(unit->SquadType()), event.Squad->Level);
}

// The hero row is needed only for the rarity, but an unknown hero still stops the whole report.
// "stars" holds the talent's level here, not the hero's.
void ArmyAnalytics::OnEventHeroTalentLevelChanged(const EventHeroTalentLevelChanged& event) {
    const auto* hero = Cards(locator_).GetHeroConfig(event.HeroId);
    if (hero == nullptr) return;
    AnalyticsPayload payload{{"unit_id", event.HeroId},
                             {"talent", event.HeroTalentId},
                             {"unit_rarity", AsUnit(*hero).RarityId()},
                             {"stars", event.CurrentTalentLevel}};
    MetricsWrapper::Instance().ReportEvent("upgrade_talent", payload);
}

void ArmyAnalytics::OnHeroActivated(const EventHeroActivated& event) {
    if (event.HeroConfig == nullptr) return;
    AnalyticsPayload payload{{"Name", AsUnit(*event.HeroConfig).Key()}};
    MetricsWrapper::Instance().ReportEvent("hero_change", payload);
}

// Needs no config lookup; the index is sent just as the event gives it.
void ArmyAnalytics::OnHeroPositionChanged(const EventHeroPositionChanged& event) {
    AnalyticsPayload payload{{"PositionIndex", event.PositionIndex}};
    MetricsWrapper::Instance().ReportEvent("hero_position_change", payload);
}

}  // namespace Client::Analytics
