#include "battle/setup/BattleService.h"

#include <exception>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/IWallClock.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/setup/BattleBossManager.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Battlefield.h"
#include "battle/world/Unit.h"

namespace Battle {

using FixMath::F64;
using Meta::Modes::ArenaBattleType;
using Meta::Modes::BattleMode;

BattleService::~BattleService() {
    if (_bus) {
        _bus->Unsubscribe<EventUnitKilled>(this, &BattleService::OnUnitKilled);
        _bus->Unsubscribe<EventBattleFinished>(this, &BattleService::OnBattleFinished);
    }
}

void BattleService::Initialize(IServiceLocator& locator) {
    _controllers.Add(BattleMode::Arena, std::make_shared<WarModeControllerPvp>(*this, locator));
    _controllers.Add(BattleMode::HonorHunt, std::make_shared<WarModeControllerBoss>(*this, locator));
    _bus = locator.GetInstance<IBattleServiceBus>();
    _bus->Subscribe<EventUnitKilled>(this, &BattleService::OnUnitKilled);
    _bus->Subscribe<EventBattleFinished>(this, &BattleService::OnBattleFinished);
    _battlefieldService = locator.GetInstance<BattlefieldService>();
    _locationWrap = locator.GetInstance<LocationWrap>();
    _log = locator.GetInstance<ILogger>();
    _battleRandom = locator.GetInstance<BattleRandom>();
    _battleBossManager = locator.GetInstance<BattleBossManager>();
    _clock = locator.GetInstance<IWallClock>();
}

const Meta::Modes::BattleInfo* BattleService::GetBattleInfo() const { return _context ? _context->BattleInfo.get() : nullptr; }

BattleMode BattleService::CurrentBattleMode() const { return _context ? _context->Mode : BattleMode::None; }

bool BattleService::IsWarRunning() const { return _context && _context->State == BattleState::WarRunning; }

bool BattleService::IsReadyToStart() const { return _context && _context->State == BattleState::ReadyToStart; }

ArenaBattleType BattleService::CurrentArenaBattleType() const {
    return _context && _context->ArenaContext ? _context->ArenaContext->ArenaBattleType
                                              : ArenaBattleType::NotApplicable;
}

int32_t BattleService::MoneyRewardFromBattle() const {
    if (!_context) {
        throw Ember::InvalidOperationException("No battle context");
    }
    return _context->MoneyRewardFromBattle;
}

int32_t BattleService::GetUnitCount(CharacterGroup group) const {
    const Battlefield* battlefield = _battlefieldService ? _battlefieldService->CurrentBattlefield() : nullptr;
    if (!_context || battlefield == nullptr) {
        return 0;
    }
    return group == CharacterGroup::Enemy ? battlefield->ActiveEnemyCount : battlefield->ActivePlayerCount;
}

void BattleService::SetupContext(std::shared_ptr<BattleContext> context) {
    _context = std::move(context);
    if (!_context) {
        ResetArmy(true);
        return;
    }
    // Every battle draws the sequence of seed 0 from its set-up on, whatever seed came before.
    _battleRandom->SetSeed(0);
    static const Meta::Modes::BattleInfo noInfo;
    const Meta::Modes::BattleInfo& info = _context->BattleInfo ? *_context->BattleInfo : noInfo;
    _battleBossManager->LoadBoss(info.BossId.value_or(std::string()));
    _locationWrap->LoadLocationData(info.LocationKey.value_or(std::string()));
    ResetArmy(_context->SwitchToBattleSettingsOnLoad);
}

void BattleService::ResetArmy(bool /*switchScreen*/) {
    if (!_context) {
        return;
    }
    _battlefieldService->FreeResources();
    _bus->Publish(EventWarManagerResetArmy{});
    CreateArmies();
    _bus->Publish(EventBattleSetup{_battlefieldService->CurrentBattlefield()});
}

void BattleService::CreateArmies() {
    BattlefieldAbilities abilities;
    if (_context->PlayerBattlefieldAbilities) {
        abilities = *_context->PlayerBattlefieldAbilities;
    }
    if (_context->EnemyBattlefieldAbilities && !_context->EnemyBattlefieldAbilities->empty()) {
        abilities.insert(abilities.end(), _context->EnemyBattlefieldAbilities->begin(),
                         _context->EnemyBattlefieldAbilities->end());
    }
    ArmiesCreationResult result =
        _battlefieldService->CreateArmies(_context->PlayerUnitArmyFactory, _context->EnemyUnitArmyFactory,
                                          _context->FinishCriteria, _context->StartCriteria, abilities);
    const Battlefield* battlefield = _battlefieldService->CurrentBattlefield();
    _context->PlayerTalents = battlefield ? battlefield->PlayerTalents : nullptr;
    _context->EnemyFormation = result.Enemy.FormationKey;
    _context->EnemyArmyPower = result.Enemy.TotalPower;
    _context->SetEnemyHeroLevel(result.Enemy.Formation ? result.Enemy.Formation->HeroLevel : 0);
    _bus->Publish(EventArmiesCreated{result});
}

void BattleService::StartWar() {
    if (_context) {
        _context->BattleSetupTime.SetStartTime(*_clock);
        _context->State = BattleState::WarRunning;
        _context->MoneyRewardFromBattle = 0;
        _context->BattleSetupTime.SetFinishTime(*_clock);
        _context->BattleTime.SetStartTime(*_clock);
    }
    std::shared_ptr<AbstractWarModeController> controller;
    _controllers.TryGetValue(CurrentBattleMode(), controller);
    _currentController = controller.get();
    if (_currentController != nullptr) {
        _currentController->HandleWarStarted();
    }
    _battlefieldService->Activate();
    _bus->Publish(EventWarManagerWarStarted{});
}

void BattleService::OnUnitKilled(const EventUnitKilled& event) {
    if (!IsWarRunning()) {
        const bool hasKey = event.Unit != nullptr && event.Unit->Config != nullptr;
        _log->LogError((hasKey ? event.Unit->Config->Key() : std::string()) + " was killed while war was not running");
        return;
    }
    if (event.Unit != nullptr && event.Unit->Group == CharacterGroup::Enemy) {
        _context->MoneyRewardFromBattle += GetGoldForUnit(*event.Unit);
    }
}

int32_t BattleService::GetGoldForUnit(const Unit& unit) const {
    if (!_context) {
        throw Ember::InvalidOperationException("No battle context");
    }
    return F64::FloorToInt(unit.KillReward * _context->MoneyFromBattlefieldMultiplier);
}

void BattleService::OnBattleFinished(const EventBattleFinished& event) { Finish(event.Winner); }

void BattleService::WinWar(CharacterGroup winner) { Finish(winner); }

void BattleService::Finish(CharacterGroup winner) {
    if (!IsWarRunning()) {
        return;
    }
    _winnerGroup = winner;
    _context->State = BattleState::WarFinished;
    EndWar(winner);
}

BattleResult BattleService::EndWar(CharacterGroup winner) {
    if (!_context) {
        throw Ember::InvalidOperationException("No battle context");
    }
    _bus->Publish(EventWarManagerPrepareBattleEnd{});
    _context->BattleTime.SetFinishTime(*_clock);
    BattleResult result;
    result.IsCancelled = false;
    // A boss battle counts as won whatever the winner.
    result.IsPlayerWin = winner == CharacterGroup::Player || _context->Mode == BattleMode::HonorHunt;
    result.BattleMode = _context->Mode;
    result.ArenaBattleType = CurrentArenaBattleType();
    if (_currentController != nullptr) {
        _currentController->HandleWarEnded();
    }
    _bus->Publish(EventWarManagerWarEnded{result});
    return result;
}

BattleResult BattleService::CancelWar() {
    if (!IsWarRunning()) {
        _log->LogError(
            Ember::ExceptionText(std::make_exception_ptr(Ember::InvalidOperationException("War is not running"))));
        return {};
    }
    _bus->Publish(EventWarManagerPrepareBattleEnd{});
    _context->State = BattleState::WarFinished;
    if (_currentController != nullptr) {
        _currentController->HandleWarEnded();
    }
    BattleResult result{true, false, _context->Mode, CurrentArenaBattleType()};
    _bus->Publish(EventWarManagerWarEnded{result});
    return result;
}

void BattleService::FreeResources() { _battlefieldService->FreeResources(); }

}  // namespace Battle
