/*
 * Ends a boss battle on damage first and on the side counts second. The damage ceiling is kept
 * between checks and dropped by the battle-finished event, so a later battle works out its own.
 */
#include "battle/setup/BossFinishBattleCriteria.h"

#include "battle/kernel/IBattleServiceBus.h"
#include "battle/setup/BattleBossManager.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/IBattleService.h"
#include "config/ConfigRows.h"
#include "config/IConfigManager.h"

namespace Battle {

BossFinishBattleCriteria::~BossFinishBattleCriteria() {
    if (bus_) {
        bus_->Unsubscribe<EventBattleFinished>(this, &BossFinishBattleCriteria::OnBattleFinished);
    }
}

void BossFinishBattleCriteria::Initialize(IServiceLocator& locator) {
    bossManager_ = locator.GetInstance<BattleBossManager>();
    configManager_ = locator.GetInstance<::Model::Configs::IConfigManager>();
    battleService_ = locator.GetInstance<IBattleService>().get();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventBattleFinished>(this, &BossFinishBattleCriteria::OnBattleFinished);
}

bool BossFinishBattleCriteria::IsFinished(Battlefield& battlefield, CharacterGroup& winner) {
    if (!state_) {
        const ::Model::Configs::BossConfig* boss = configManager_->BossTable()->Item(bossManager_->BossId());
        const Meta::Modes::BattleInfo* info = battleService_->GetBattleInfo();
        // Without battle info the power counts as 0 and the boss row gives the ceiling for that.
        const int32_t playerPower = info != nullptr ? info->PlayerArmyPower : 0;
        state_ = State{boss->ValidateDamage(bossManager_->ReceivedDamage(), playerPower).MaxDamage()};
    }
    // Strictly greater: with a ceiling of 1000 the battle goes on at 1000 damage and ends at 1001.
    // The event goes out before the caller finishes the battle.
    if (bossManager_->ReceivedDamage() > state_->MaxDamage) {
        bus_->Publish(BusEvents::Boss::EventBossMaxDamage{});
        winner = CharacterGroup::Player;
        return true;
    }
    return UnitCountHelper::GroupHasNoUnits(battlefield, winner);
}

void BossFinishBattleCriteria::OnBattleFinished(const EventBattleFinished& /*event*/) { state_.reset(); }

}  // namespace Battle
