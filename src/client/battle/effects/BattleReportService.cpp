/*
 * Runs the report through a battle: Initialize finds the services and builds the handlers,
 * StartNewSession makes a fresh rundown and puts the handlers on the bus, and squads are then
 * registered into it. The war's start and end events are passed on to the handlers, and the end
 * also takes them off the bus and marks the winner. The rundown itself stays after the war, so it
 * can be read until the next session replaces it.
 */
#include "client/battle/effects/BattleReportService.h"

#include "base/Exceptions.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/setup/BattleContext.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/world/Unit.h"
#include "client/core/FindService.h"
#include "client/battle/army/ArmyPowerCalculatorClient.h"
#include "meta/army/ProfileManager.h"
#include "platform/time/Time.h"

namespace Client {

using Battle::BattleReportUnitType;
using Battle::CharacterGroup;

// The handlers read the clock through services_, so one set later with SetGameTime reaches them as
// well.
BattleReportService::BattleReportService() { services_.GameTime = [] { return Platform::Time::GameTime(); }; }

// The bus is shared and can outlive this service, so it must not keep calling the service or its
// handlers. After a finished war the handlers have been unsubscribed once already, and this
// repeats it.
BattleReportService::~BattleReportService() {
    if (battleServiceBus_) {
        for (const auto& handler : handlers_) {
            handler->Unsubscribe(*battleServiceBus_);
        }
        battleServiceBus_->Unsubscribe<Battle::EventWarManagerWarStarted>(this, &BattleReportService::OnWarStarted);
        battleServiceBus_->Unsubscribe<Battle::EventWarManagerWarEnded>(this, &BattleReportService::OnWarEnded);
    }
}

void BattleReportService::Initialize(Battle::IServiceLocator& locator) {
    locator_ = &locator;
    battleServiceBus_ = locator.GetInstance<Battle::IBattleServiceBus>();
    services_.Log = FindService<Meta::Managers::ILogger>(locator);
    // Only the raw pointer is kept, so the locator has to keep the service alive as long as the
    // handlers use it.
    services_.Battlefields = FindService<Battle::BattlefieldService>(locator).get();
    services_.BattleTime = FindService<Battle::BattleTimeManager>(locator).get();
    battleServiceBus_->Subscribe<Battle::EventWarManagerWarStarted>(this, &BattleReportService::OnWarStarted);
    battleServiceBus_->Subscribe<Battle::EventWarManagerWarEnded>(this, &BattleReportService::OnWarEnded);
    // The order is also the order on each event: the mind-control map changes first.
    handlers_.clear();
    handlers_.push_back(std::make_unique<BattleReportTechnicalHandlerMindControl>(services_));
    handlers_.push_back(std::make_unique<BattleReportHandlerCount>(services_));
    handlers_.push_back(std::make_unique<BattleReportHandlerLifetime>(services_));
    handlers_.push_back(std::make_unique<BattleReportHandlerDamageDealt>(services_));
    handlers_.push_back(std::make_unique<BattleReportHandlerDamageReceived>(services_));
    handlers_.push_back(std::make_unique<BattleReportHandlerIncomingHeal>(services_));
    handlers_.push_back(std::make_unique<BattleReportHandlerIncomingControlTime>(services_));
}

// Before Initialize there are no handlers and no locator: a rundown is still made, with no name or
// avatar and power 0, but no events fill it.
void BattleReportService::StartNewSession(Battle::IBattleReportServiceSessionStarter& starter) {
    std::optional<std::string> name;
    std::optional<std::string> avatar;
    int32_t power = 0;
    if (locator_ != nullptr) {
        if (auto profile = FindService<Meta::Managers::ProfileManager>(*locator_)) {
            name = profile->Nickname();
            avatar = profile->AvatarId();
        }
        if (auto army = FindService<ArmyPowerCalculatorClient>(*locator_)) {
            power = army->GetCachedPower();
        }
    }
    Battle::BattleReportSessionMeta playerMeta(starter.GetMode());
    playerMeta.Player = Battle::BattleReportSessionPlayer(std::move(name), std::move(avatar), power);
    // Called after Player is set, so the starter receives the meta with the local player already
    // in it. The enemy's meta gets no such data here.
    starter.EnrichPlayerMeta(playerMeta);
    Battle::BattleReportSessionMeta enemyMeta(starter.GetMode());
    starter.EnrichEnemyMeta(enemyMeta);

    // Destroys the previous rundown, and with it the sessions that GetSession handed out.
    currentRundown_ = std::make_unique<BattleReportRundown>(
        std::make_unique<BattleReportSession>(std::move(playerMeta), CharacterGroup::Player),
        std::make_unique<BattleReportSession>(std::move(enemyMeta), CharacterGroup::Enemy));
    for (const auto& handler : handlers_) {
        // Has to come before Subscribe: the handler still points to the previous rundown, and an
        // event would write into it.
        handler->SetWorkingRundown(currentRundown_.get());
        // The bus keeps a handler once, however often it subscribes.
        handler->Subscribe(*battleServiceBus_);
    }
}

// Does nothing before the first session or when the context brings no starter.
void BattleReportService::UpdateContext(const Battle::BattleContext& context) {
    if (currentRundown_ == nullptr || context.BattleReportSessionStarter == nullptr) {
        return;
    }
    context.BattleReportSessionStarter->ContextChangedPlayer(currentRundown_->GetSession(CharacterGroup::Player).Meta,
                                                             context);
    context.BattleReportSessionStarter->ContextChangedEnemy(currentRundown_->GetSession(CharacterGroup::Enemy).Meta,
                                                            context);
}

void BattleReportService::RegisterUnit(const Battle::Unit& unit, BattleReportUnitType unitType) {
    // Only Default is refined; a type the caller chose is kept. The hero test comes first, so a
    // unit that is both hero and boss is recorded as Hero.
    if (unitType == BattleReportUnitType::Default) {
        if (unit.IsHero()) {
            unitType = BattleReportUnitType::Hero;
        } else if (unit.IsBoss()) {
            unitType = BattleReportUnitType::Boss;
        }
    }
    RegisterGuid(unit.SquadGuid, unit.SquadId, unit.Config ? unit.Config->Key() : std::string(), unit.Group, unitType);
}

void BattleReportService::RegisterGuid(const std::string& guid, int32_t squadId, const std::string& key,
                                       CharacterGroup group, BattleReportUnitType unitType) {
    // Registration before StartNewSession is dropped with a warning, not stored for later.
    if (currentRundown_ == nullptr) {
        if (services_.Log) {
            services_.Log->LogWarning("Can't register entries before creating new session");
        }
        return;
    }
    currentRundown_->GetSession(group).RegisterGuid(guid, squadId, key, unitType);
}

// The pointer is valid until the next StartNewSession.
BattleReportSession* BattleReportService::GetSession(CharacterGroup group) const {
    return currentRundown_ == nullptr ? nullptr : &currentRundown_->GetSession(group);
}

void BattleReportService::OnWarStarted(const Battle::EventWarManagerWarStarted&) {
    if (currentRundown_ == nullptr) {
        return;
    }
    for (const auto& handler : handlers_) {
        handler->BattleStart();
    }
}

// Needs the rundown for the win flag, so it stays in place; only the handlers are detached.
void BattleReportService::OnWarEnded(const Battle::EventWarManagerWarEnded& event) {
    if (currentRundown_ == nullptr) {
        return;
    }
    for (const auto& handler : handlers_) {
        handler->BattleEnd();
        // Later events no longer change the figures. StartNewSession subscribes the handlers
        // again.
        handler->Unsubscribe(*battleServiceBus_);
    }
    // A cancelled war counts as the enemy's.
    if (event.BattleResult.IsPlayerWin) {
        currentRundown_->GetSession(CharacterGroup::Player).SetWin(true);
    } else {
        currentRundown_->GetSession(CharacterGroup::Enemy).SetWin(true);
    }
}

}  // namespace Client
