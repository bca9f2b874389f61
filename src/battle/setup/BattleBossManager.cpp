#include "battle/setup/BattleBossManager.h"

#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/setup/BossPlayerAbilityFactory.h"
#include "battle/setup/IBossPlayerAbility.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"
#include "config/ConfigRows.h"
#include "config/IConfigManager.h"
#include "records/modes/BattleMode.h"

namespace Battle {

BattleBossManager::~BattleBossManager() { TearDown(); }

void BattleBossManager::Initialize(IServiceLocator& locator) {
    _bossPlayerAbilityFactory = locator.GetInstance<BossPlayerAbilityFactory>();
    _bus = locator.GetInstance<IBattleServiceBus>();
    _battleService = locator.GetInstance<IBattleService>().get();
    _configManager = locator.GetInstance<::Model::Configs::IConfigManager>();
    _bus->Subscribe<EventWarManagerWarStarted>(this, &BattleBossManager::OnWarStarted);
    _bus->Subscribe<EventWarManagerWarEnded>(this, &BattleBossManager::OnWarEnded);
    _bus->Subscribe<EventUnitCreated>(this, &BattleBossManager::OnUnitCreated);
}

void BattleBossManager::TearDown() {
    if (!_bus) {
        return;
    }
    _bus->Unsubscribe<EventWarManagerWarStarted>(this, &BattleBossManager::OnWarStarted);
    _bus->Unsubscribe<EventWarManagerWarEnded>(this, &BattleBossManager::OnWarEnded);
    _bus->Unsubscribe<EventUnitCreated>(this, &BattleBossManager::OnUnitCreated);
    _bus.reset();
}

void BattleBossManager::LoadBoss(const std::string& bossId) {
    _bossId = bossId;
    if (_currentAbility) {
        _currentAbility->Unsubscribe();
    }
    _currentAbility.reset();
    _playerAbility = nullptr;
    _unitBoss = nullptr;
    if (bossId.empty()) {
        return;
    }
    const ::Model::Configs::IAbility* row = _configManager->BossTable()->Item(bossId)->PlayerAbilityIdRef();
    _currentAbility = _bossPlayerAbilityFactory->Create(row);
    _playerAbility = row;
}

void BattleBossManager::Update() {
    if (_isBattleInProgress && _currentAbility) {
        _currentAbility->Update();
    }
}

int32_t BattleBossManager::ReceivedDamage() const {
    return _unitBoss != nullptr ? FixMath::F64::FloorToInt(_unitBoss->ReceivedDamage) : 0;
}

void BattleBossManager::OnWarStarted(const EventWarManagerWarStarted& /*event*/) {
    if (!Meta::Modes::IsBoss(_battleService->CurrentBattleMode())) {
        return;
    }
    _isBattleInProgress = true;
    if (_currentAbility) {
        _currentAbility->Subscribe();
        _currentAbility->StartBattle();
    }
}

void BattleBossManager::OnWarEnded(const EventWarManagerWarEnded& /*event*/) {
    _isBattleInProgress = false;
    if (_currentAbility) {
        _currentAbility->Unsubscribe();
    }
}

void BattleBossManager::OnUnitCreated(const EventUnitCreated& event) {
    if (auto* boss = dynamic_cast<Battle::UnitBoss*>(event.Unit)) {
        _unitBoss = boss;
    }
}

}  // namespace Battle
