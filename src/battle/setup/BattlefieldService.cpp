#include "battle/setup/BattlefieldService.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "battle/combat/AttackStateUpdater.h"
#include "battle/combat/SpecialAttackStateUpdater.h"
#include "battle/content/DeathSettingsSharedDataRegistry.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/setup/BattleBossManager.h"
#include "battle/setup/BattlefieldAbilityUpdater.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BattlefieldOwner.h"
#include "battle/world/BusEvents.h"
#include "battle/world/IAnimationService.h"
#include "battle/world/IBattleReportService.h"
#include "battle/world/IMoveService.h"
#include "battle/world/Unit.h"

namespace Battle {

std::string_view BattlefieldService::GetSystemTypeName() const { return Ember::TypeName<BattlefieldService>(); }

void BattlefieldService::Initialize(IServiceLocator& locator) {
    // First resolutions create and initialise the services, which fixes their bus order.
    _timerService = locator.GetInstance<BattleTimerService>();
    _moveService = locator.GetInstance<IMoveService>();
    locator.GetInstance<SystemsManager>();
    _attackStateUpdater = locator.GetInstance<AttackStateUpdater>();
    _specialAttackStateUpdater = locator.GetInstance<SpecialAttackStateUpdater>();
    _battlefieldOwner = locator.GetInstance<BattlefieldOwner>();
    _animationService = locator.GetInstance<IAnimationService>();
    _battleReportService = locator.GetInstance<IBattleReportService>();
    _battlefieldAbilityUpdater = locator.GetInstance<BattlefieldAbilityUpdater>();
    _serviceBus = locator.GetInstance<IBattleServiceBus>();
    _battleBossManager = locator.GetInstance<BattleBossManager>();
    _deathSettings = locator.GetInstance<DeathSettingsSharedDataRegistry>();
    _serviceLocator = &locator;
    _serviceBus->Subscribe<EventUnitKilled>(this, &BattlefieldService::OnUnitKilled);
    _serviceBus->Subscribe<EventUnitStatusMindControl>(this, &BattlefieldService::OnUnitMindControlled);
    _serviceBus->Subscribe<BusEvents::EventBattleTimePassed>(this, &BattlefieldService::OnBattleTimePassed);
    _serviceBus->Subscribe<EventStatChanged>(this, &BattlefieldService::OnStatChanged);
}

void BattlefieldService::TearDown() {
    if (!_serviceBus) {
        return;
    }
    _serviceBus->Unsubscribe<EventUnitKilled>(this, &BattlefieldService::OnUnitKilled);
    _serviceBus->Unsubscribe<EventUnitStatusMindControl>(this, &BattlefieldService::OnUnitMindControlled);
    _serviceBus->Unsubscribe<BusEvents::EventBattleTimePassed>(this, &BattlefieldService::OnBattleTimePassed);
    _serviceBus->Unsubscribe<EventStatChanged>(this, &BattlefieldService::OnStatChanged);
}

Battlefield* BattlefieldService::CurrentBattlefield() const {
    return _battlefieldOwner ? _battlefieldOwner->CurrentBattlefield() : nullptr;
}

std::shared_ptr<UnitArmy> BattlefieldService::CreateArmy(const std::shared_ptr<ArmyFactory>& factory,
                                                         const char* name) {
    if (!factory) {
        throw Ember::ArgumentNullException(name);
    }
    auto army = factory->Create();
    if (!army) {
        throw Ember::InvalidOperationException(std::string("The army factory made no army: ") + name);
    }
    return army;
}

ArmiesCreationResult BattlefieldService::CreateArmies(const std::shared_ptr<ArmyFactory>& playerArmyFactory,
                                                      const std::shared_ptr<ArmyFactory>& enemyArmyFactory,
                                                      const std::shared_ptr<IFinishBattleCriteria>& finishCriteria,
                                                      const std::shared_ptr<IStartBattleCriteria>& startCriteria,
                                                      const BattlefieldAbilities& battlefieldAbilities) {
    auto battlefield = std::make_shared<Battlefield>(finishCriteria, startCriteria, _battleReportService,
                                                     battlefieldAbilities, *_serviceLocator);
    _battlefieldOwner->SetCurrentBattlefield(battlefield);
    auto playerArmy = CreateArmy(playerArmyFactory, "playerArmyFactory");
    battlefield->PlayerTalents = playerArmy->Talents;
    auto enemyArmy = CreateArmy(enemyArmyFactory, "enemyArmyFactory");
    battlefield->EnemyTalents = enemyArmy->Talents;
    for (Unit* unit : playerArmy->Units) {
        battlefield->AddUnit(*unit);
    }
    for (Unit* unit : enemyArmy->Units) {
        battlefield->AddUnit(*unit);
    }
    return {ArmyCreationResult(*playerArmy), ArmyCreationResult(*enemyArmy)};
}

void BattlefieldService::Activate() {
    Battlefield* battlefield = CurrentBattlefield();
    if (battlefield == nullptr) {
        throw Ember::InvalidOperationException("Current battlefield is not set");
    }
    battlefield->Activate();
}

bool BattlefieldService::IsCanStartBattle() const {
    Battlefield* battlefield = CurrentBattlefield();
    if (battlefield == nullptr) {
        return false;
    }
    return battlefield->StartBattleCriteria && battlefield->StartBattleCriteria->IsCanStart(*battlefield);
}

void BattlefieldService::FreeResources() {
    for (Unit* unit : _killed) {
        unit->Dispose();
    }
    _killed.clear();
    if (Battlefield* battlefield = CurrentBattlefield()) {
        battlefield->Dispose();
    }
    if (_battlefieldOwner) {
        _battlefieldOwner->SetCurrentBattlefield(nullptr);
    }
}

void BattlefieldService::UpdateService() {
    Battlefield* battlefield = CurrentBattlefield();
    if (battlefield == nullptr || !battlefield->IsActive()) {
        return;
    }
    _battlefieldAbilityUpdater->Update(*battlefield);
    _battleBossManager->Update();
    // A copy: units added during the step act from the next one.
    _tempUnits.assign(battlefield->Units.begin(), battlefield->Units.end());
    _tempRemove.clear();
    for (Unit* unit : _tempUnits) {
        if (!unit->IsActive()) {
            _tempRemove.push_back(unit);
            continue;
        }
        if (unit->IsBattleInitializing) {
            continue;
        }
        if (unit->IsAiDisabled()) {
            _moveService->Stop(*unit);
            continue;
        }
        bool setMovementAnimation = true;
        if (!unit->CanNotAttack()) {
            UnitActionResult result = UnitActionResult::Skipped;
            if (!unit->CanNotSpecialAttack()) {
                result = _specialAttackStateUpdater->SpecialAttack(*unit);
            }
            if (!result.IsPerformed) {
                result = _attackStateUpdater->Attack(*unit);
            }
            if (!result.IsMovementAllowed) {
                _moveService->Stop(*unit);
                continue;
            }
            setMovementAnimation = result.IsSetAnimation || !result.IsPerformed;
        }
        _moveService->Move(*unit, setMovementAnimation);
        _animationService->UpdateIdle(*unit);
    }
    for (Unit* unit : _tempRemove) {
        auto& units = battlefield->Units;
        if (auto it = std::find(units.begin(), units.end(), unit); it != units.end()) {
            units.erase(it);
        }
    }
    if (battlefield->FinishBattleCriteria &&
        battlefield->FinishBattleCriteria->CheckStrategy() == FinishBattleCheckStrategy::Tick) {
        CheckFinish();
    }
}

void BattlefieldService::CheckFinish() {
    Battlefield* battlefield = CurrentBattlefield();
    if (battlefield == nullptr || !battlefield->FinishBattleCriteria) {
        return;
    }
    CharacterGroup winner = CharacterGroup::Player;
    if (battlefield->FinishBattleCriteria->IsFinished(*battlefield, winner)) {
        Finish(winner);
    }
}

void BattlefieldService::Finish(CharacterGroup winner) {
    Battlefield* battlefield = CurrentBattlefield();
    if (battlefield == nullptr) {
        return;
    }
    battlefield->Deactivate();
    for (Unit* unit : battlefield->Units) {
        unit->ResetAttackStates();
    }
    _serviceBus->Publish(EventBattleFinished(battlefield, winner));
}

void BattlefieldService::OnUnitKilled(const EventUnitKilled& event) {
    Battlefield* battlefield = CurrentBattlefield();
    if (battlefield == nullptr || event.Unit == nullptr) {
        return;
    }
    Unit* unit = event.Unit;
    _moveService->Stop(*unit);
    battlefield->KillUnit(*unit);
    const FixMath::F64 death = _animationService->GetAnimationDuration(*unit, CharacterAnimationType::Death);
    _killed.push_back(unit);
    const FixMath::F64 delay = death + unit->DisposeDelay + _deathSettings->GetAdditionalDisposeDelay(*unit);
    _timerService->RegisterDelayed(delay, [this, unit] {
        if (auto it = std::find(_killed.begin(), _killed.end(), unit); it != _killed.end()) {
            unit->Dispose();
            _killed.erase(it);
        }
    });
    if (battlefield->FinishBattleCriteria &&
        battlefield->FinishBattleCriteria->CheckStrategy() == FinishBattleCheckStrategy::UnitKill) {
        CheckFinish();
    }
}

void BattlefieldService::OnUnitMindControlled(const EventUnitStatusMindControl& event) {
    Battlefield* battlefield = CurrentBattlefield();
    if (battlefield == nullptr || event.Target == nullptr) {
        return;
    }
    if (event.IsActive) {
        battlefield->MindControlActivated(*event.Target);
    } else {
        battlefield->MindControlCancelled(*event.Target);
    }
    CheckFinish();
}

void BattlefieldService::OnBattleTimePassed(const BusEvents::EventBattleTimePassed& /*event*/) {
    Finish(CharacterGroup::Enemy);
}

void BattlefieldService::OnStatChanged(const EventStatChanged& event) {
    if (Battlefield* battlefield = CurrentBattlefield()) {
        battlefield->StatChanged(event.Unit, event.StatId, event.PrevValue, event.Value);
    }
}

}  // namespace Battle
