#pragma once
// What the battle service client hands the end-of-battle popup, and the event published once
// the rewards are handed out. The popup lives with the screens; the battle client opens it by
// its registered name.

#include <memory>
#include <string_view>
#include <vector>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "battle/kernel/BattleResult.h"
#include "battle/setup/BattleContext.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "records/modes/MatchReward.h"

namespace Client {

class UISetupPopupBattleResult final : public AbstractUISetup {
public:
    static constexpr std::string_view PopupName = "Client.UIPopupBattleResult";

    UISetupPopupBattleResult(Battle::BattleResult battleResult, std::vector<Meta::Modes::MatchReward> rewards,
                             std::shared_ptr<Battle::IBattleServiceFinisher> finisher);
    ~UISetupPopupBattleResult() override;
    std::string_view TypeName() const override { return "UISetupPopupBattleResult"; }

    Battle::BattleResult BattleResult;
    std::vector<Meta::Modes::MatchReward> Rewards;
    std::shared_ptr<Battle::IBattleServiceFinisher> CurrentContextBattleServiceFinisher;
};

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

EMBER_TYPE_NAME(Client::UISetupPopupBattleResult, "Client.UISetupPopupBattleResult")
EMBER_TYPE_NAME(Client::EventBattleRewardsGathered, "Client.EventBattleRewardsGathered")
