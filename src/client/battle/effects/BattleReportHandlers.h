/*
 * Declares the handlers that the report service drives through one interface: it hands over a
 * rundown, subscribes them, announces the war's start and end and unsubscribes them. In between,
 * the bus calls their event methods, which write straight into the rundown. The handlers share one
 * services struct and one rundown, so the mapping kept by the mind-control handler steers where
 * others book their figures. They own neither of the two.
 */
#pragma once
// The report's listeners on the battle bus, one per statistic. Each works on the rundown it was
// last handed and only reads the battle.

#include <functional>
#include <memory>

#include "battle/kernel/IBattleServiceBus.h"
#include "client/battle/effects/BattleReportSession.h"
#include "services/ILogger.h"

namespace Battle {
// Forward declarations are enough, because these types appear below by pointer or reference alone;
// the source file includes the definitions.
class BattlefieldService;
class BattleTimeManager;
class Unit;
class EventUnitStatusMindControl;
class EventUnitCreated;
class EventUnitKilled;
class EventBattleFinished;
class EventAbilityRebirth;
class EventStatChanged;
class EventWarManagerPrepareBattleEnd;
}  // namespace Battle
namespace BusEvents::Units::HealthAbilities {
class EventUnitDamaged;
class EventUnitHealed;
}  // namespace BusEvents::Units::HealthAbilities
namespace BusEvents::Units::StatusEffects {
class EventUnitAggression;
}

namespace Client {

// What the handlers read besides the events.
struct BattleReportHandlerServices {
    std::shared_ptr<Meta::Managers::ILogger> Log;
    // Owned by the battle's locator; the battlefield service holds the report, so a shared hold
    // here would be a cycle.
    Battle::BattlefieldService* Battlefields = nullptr;
    // A different clock from GameTime, so a time taken from one must not be subtracted from the
    // other. May be null; control time then reads 0.
    Battle::BattleTimeManager* BattleTime = nullptr;
    // The engine's scaled game time in seconds.
    std::function<float()> GameTime;
};

class IBattleReportHandler {
public:
    // Virtual because the service owns and deletes its handlers through this interface.
    virtual ~IBattleReportHandler();
    // The rundown stays the caller's. Whoever replaces it must hand over the new one before the
    // next event, since a pointer to a destroyed rundown cannot be told from a valid one.
    virtual void SetWorkingRundown(BattleReportRundown* rundown) = 0;
    virtual void BattleStart() = 0;
    virtual void BattleEnd() = 0;
    virtual void Subscribe(Battle::IBattleServiceBus& bus) = 0;
    virtual void Unsubscribe(Battle::IBattleServiceBus& bus) = 0;
};

class BattleReportHandlerBase : public IBattleReportHandler {
public:
    // Keeps the address, not a copy: the struct must outlive the handler, and a logger or clock
    // set later is picked up.
    explicit BattleReportHandlerBase(const BattleReportHandlerServices& services) : services_(&services) {}
    ~BattleReportHandlerBase() override;
    void SetWorkingRundown(BattleReportRundown* rundown) override { rundown_ = rundown; }
    // Only the lifetime handler overrides this; BattleEnd has no override among the handlers
    // below.
    void BattleStart() override {}
    void BattleEnd() override {}

protected:
    // The record of the unit's squad, the unit mapped to its controller first; null when absent.
    BattleReportSessionSquad* RecordOf(const Battle::Unit& unit) const;
    // Drops the message when there is no logger.
    void LogError(const std::string& message) const;

    const BattleReportHandlerServices* services_;
    // Null until the first SetWorkingRundown. Event methods test it before they call RecordOf,
    // which does not.
    BattleReportRundown* rundown_ = nullptr;
};

// Produces no figure itself. It must be subscribed ahead of the others so that they see the new
// mapping on the same event.
class BattleReportTechnicalHandlerMindControl final : public BattleReportHandlerBase {
public:
    using BattleReportHandlerBase::BattleReportHandlerBase;
    void Subscribe(Battle::IBattleServiceBus& bus) override;
    void Unsubscribe(Battle::IBattleServiceBus& bus) override;
    void OnMindControl(const Battle::EventUnitStatusMindControl& event);
};

class BattleReportHandlerCount final : public BattleReportHandlerBase {
public:
    using BattleReportHandlerBase::BattleReportHandlerBase;
    void Subscribe(Battle::IBattleServiceBus& bus) override;
    void Unsubscribe(Battle::IBattleServiceBus& bus) override;
    void OnPrepareBattleEnd(const Battle::EventWarManagerPrepareBattleEnd& event);
};

// Alone in keeping its own count of units per squad, so it has to hear creations, kills and
// rebirths without a gap.
class BattleReportHandlerLifetime final : public BattleReportHandlerBase {
public:
    using BattleReportHandlerBase::BattleReportHandlerBase;
    void BattleStart() override;
    void Subscribe(Battle::IBattleServiceBus& bus) override;
    void Unsubscribe(Battle::IBattleServiceBus& bus) override;
    void OnUnitCreated(const Battle::EventUnitCreated& event);
    void OnUnitKilled(const Battle::EventUnitKilled& event);
    void OnBattleFinished(const Battle::EventBattleFinished& event);
    void OnMindControl(const Battle::EventUnitStatusMindControl& event);
    void OnRebirth(const Battle::EventAbilityRebirth& event);

private:
    // Expects rundown_ to be set and the unit as the event gave it, not yet mapped.
    void Killed(const Battle::Unit& killed);
};

class BattleReportHandlerDamageDealt final : public BattleReportHandlerBase {
public:
    using BattleReportHandlerBase::BattleReportHandlerBase;
    void Subscribe(Battle::IBattleServiceBus& bus) override;
    void Unsubscribe(Battle::IBattleServiceBus& bus) override;
    void OnDamaged(const BusEvents::Units::HealthAbilities::EventUnitDamaged& event);
};

class BattleReportHandlerDamageReceived final : public BattleReportHandlerBase {
public:
    using BattleReportHandlerBase::BattleReportHandlerBase;
    void Subscribe(Battle::IBattleServiceBus& bus) override;
    void Unsubscribe(Battle::IBattleServiceBus& bus) override;
    void OnDamaged(const BusEvents::Units::HealthAbilities::EventUnitDamaged& event);
};

class BattleReportHandlerIncomingHeal final : public BattleReportHandlerBase {
public:
    using BattleReportHandlerBase::BattleReportHandlerBase;
    void Subscribe(Battle::IBattleServiceBus& bus) override;
    void Unsubscribe(Battle::IBattleServiceBus& bus) override;
    void OnHealed(const BusEvents::Units::HealthAbilities::EventUnitHealed& event);
};

class BattleReportHandlerIncomingControlTime final : public BattleReportHandlerBase {
public:
    using BattleReportHandlerBase::BattleReportHandlerBase;
    void Subscribe(Battle::IBattleServiceBus& bus) override;
    void Unsubscribe(Battle::IBattleServiceBus& bus) override;
    void OnMindControl(const Battle::EventUnitStatusMindControl& event);
    void OnAggression(const BusEvents::Units::StatusEffects::EventUnitAggression& event);
    void OnStatChanged(const Battle::EventStatChanged& event);

private:
    // True starts a span, false ends it and adds its length. With either unit null nothing
    // happens.
    void Control(const Battle::Unit* source, const Battle::Unit* target, bool active);
};

}  // namespace Client
