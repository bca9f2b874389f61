#pragma once
// The end-of-battle popup with its setup, and the event it publishes once the rewards are
// handed out. Until the screens exist the popup is a marker: the UI manager records the
// activation and tests read the setup.

#include <memory>
#include <vector>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "battle/kernel/BattleResult.h"
#include "battle/setup/BattleContext.h"
#include "records/modes/MatchReward.h"

namespace Client {

struct UISetupPopupBattleResult {
    Battle::BattleResult BattleResult;
    std::vector<Meta::Modes::MatchReward> Rewards;
    std::shared_ptr<Battle::IBattleServiceFinisher> CurrentContextBattleServiceFinisher;
};

class UIPopupBattleResult {};

// The rewards of a battle have been handed out.
class EventBattleRewardsGathered final : public Ember::ClassEvent {
public:
    explicit EventBattleRewardsGathered(Battle::BattleResult battleResult) : battleResult_(battleResult) {}
    ~EventBattleRewardsGathered() override;

    const Battle::BattleResult& BattleResult() const { return battleResult_; }

private:
    Battle::BattleResult battleResult_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIPopupBattleResult, "Client.UIPopupBattleResult")
EMBER_TYPE_NAME(Client::EventBattleRewardsGathered, "Client.EventBattleRewardsGathered")
