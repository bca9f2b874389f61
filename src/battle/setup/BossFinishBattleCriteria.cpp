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
    if (_bus) {
        _bus->Unsubscribe<EventBattleFinished>(this, &BossFinishBattleCriteria::OnBattleFinished);
    }
}

void BossFinishBattleCriteria::Initialize(IServiceLocator& locator) {
    _bossManager = locator.GetInstance<BattleBossManager>();
    _configManager = locator.GetInstance<::Model::Configs::IConfigManager>();
    _battleService = locator.GetInstance<IBattleService>().get();
    _bus = locator.GetInstance<IBattleServiceBus>();
    _bus->Subscribe<EventBattleFinished>(this, &BossFinishBattleCriteria::OnBattleFinished);
}

bool BossFinishBattleCriteria::IsFinished(Battlefield& battlefield, CharacterGroup& winner) {
    if (!_state) {
        const ::Model::Configs::BossConfig* boss = _configManager->BossTable()->Item(_bossManager->BossId());
        const Meta::Modes::BattleInfo* info = _battleService->GetBattleInfo();
        const int32_t playerPower = info != nullptr ? info->PlayerArmyPower : 0;
        _state = State{boss->ValidateDamage(_bossManager->ReceivedDamage(), playerPower).MaxDamage()};
    }
    if (_bossManager->ReceivedDamage() > _state->MaxDamage) {
        _bus->Publish(BusEvents::Boss::EventBossMaxDamage{});
        winner = CharacterGroup::Player;
        return true;
    }
    return UnitCountHelper::GroupHasNoUnits(battlefield, winner);
}

void BossFinishBattleCriteria::OnBattleFinished(const EventBattleFinished& /*event*/) { _state.reset(); }

}  // namespace Battle
