/*
 * Holds the player ability of the loaded boss and ties it to the war: it is subscribed and started
 * when a boss war starts, updated while the war runs and unsubscribed when it ends. The boss unit
 * is picked up separately from the unit-created event, and its received damage is read from there.
 * LoadBoss has to run before that unit is created, because it clears the link.
 */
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
    bossPlayerAbilityFactory_ = locator.GetInstance<BossPlayerAbilityFactory>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    battleService_ = locator.GetInstance<IBattleService>().get();
    configManager_ = locator.GetInstance<::Model::Configs::IConfigManager>();
    bus_->Subscribe<EventWarManagerWarStarted>(this, &BattleBossManager::OnWarStarted);
    bus_->Subscribe<EventWarManagerWarEnded>(this, &BattleBossManager::OnWarEnded);
    bus_->Subscribe<EventUnitCreated>(this, &BattleBossManager::OnUnitCreated);
}

// Also called by the destructor. Dropping the bus at the end makes a second call do nothing.
void BattleBossManager::TearDown() {
    if (!bus_) {
        return;
    }
    bus_->Unsubscribe<EventWarManagerWarStarted>(this, &BattleBossManager::OnWarStarted);
    bus_->Unsubscribe<EventWarManagerWarEnded>(this, &BattleBossManager::OnWarEnded);
    bus_->Unsubscribe<EventUnitCreated>(this, &BattleBossManager::OnUnitCreated);
    bus_.reset();
}

void BattleBossManager::LoadBoss(const std::string& bossId) {
    bossId_ = bossId;
    // The old ability is unsubscribed and everything cleared before the lookup, so an empty id, or
    // a lookup that throws, leaves no ability or unit of the previous boss behind.
    if (currentAbility_) {
        currentAbility_->Unsubscribe();
    }
    currentAbility_.reset();
    playerAbility_ = nullptr;
    unitBoss_ = nullptr;
    if (bossId.empty()) {
        return;
    }
    const ::Model::Configs::IAbility* row = configManager_->BossTable()->Item(bossId)->PlayerAbilityIdRef();
    currentAbility_ = bossPlayerAbilityFactory_->Create(row);
    playerAbility_ = row;
}

void BattleBossManager::Update() {
    if (isBattleInProgress_ && currentAbility_) {
        currentAbility_->Update();
    }
}

int32_t BattleBossManager::ReceivedDamage() const {
    // Rounds down, so 12.9 damage reads as 12; with no boss unit yet it is 0.
    return unitBoss_ != nullptr ? FixMath::F64::FloorToInt(unitBoss_->ReceivedDamage) : 0;
}

void BattleBossManager::OnWarStarted(const EventWarManagerWarStarted& /*event*/) {
    // Only the start checks the mode. The end handler resets the flag in any mode, which changes
    // nothing if it was never set.
    if (!Meta::Modes::IsBoss(battleService_->CurrentBattleMode())) {
        return;
    }
    isBattleInProgress_ = true;
    if (currentAbility_) {
        currentAbility_->Subscribe();
        currentAbility_->StartBattle();
    }
}

void BattleBossManager::OnWarEnded(const EventWarManagerWarEnded& /*event*/) {
    isBattleInProgress_ = false;
    if (currentAbility_) {
        currentAbility_->Unsubscribe();
    }
}

void BattleBossManager::OnUnitCreated(const EventUnitCreated& event) {
    // Units of other types, and a null unit, fail the cast and are ignored. If several bosses are
    // created, the latest one is kept.
    if (auto* boss = dynamic_cast<Battle::UnitBoss*>(event.Unit)) {
        unitBoss_ = boss;
    }
}

}  // namespace Battle
