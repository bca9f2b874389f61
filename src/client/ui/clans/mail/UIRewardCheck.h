#pragma once
// A reward cell of a letter with its check mark, and the filler that lays a letter's reward
// maps out on a pool of such cells.

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "client/util/ScenePools.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "records/modes/MailData.h"

namespace Platform {
class Label;
}

namespace Client {

class UIReward;

class UIRewardCheck final : public UIBase {
public:
    UIRewardCheck();
    ~UIRewardCheck() override;

    // The reward view drawn on this cell.
    std::shared_ptr<UIReward> Reward() const { return reward_.lock(); }
    void SetCheck(bool isCheck);
    bool IsChecked() const;
    // Into the first amount text that shows (currency, then chest), thousands spaced.
    void SetAmount(int64_t value);

    static const Platform::SerializedMembers<UIRewardCheck>& Serialized();

private:
    std::weak_ptr<UIReward> reward_;
    Platform::NodeHandle check_;
    std::weak_ptr<Platform::Label> currencyAmount_;
    std::weak_ptr<Platform::Label> chestAmount_;
};

using UIRewardCheckPool = ComponentObjectPoolSceneNode<UIRewardCheck>;

class UIPopupMailMessageRewardsHelper {
public:
    // Currencies, squads, heroes, then chests, each map in its order; any map may be null. A
    // key its table lacks is an argument error naming it.
    static void SetRewardsOnRoot(UIRewardCheckPool& pool, bool isClaimed, const Meta::Modes::MailRewardMap* rewardCurrency,
                                 const Meta::Modes::MailRewardMap* rewardSquad,
                                 const Meta::Modes::MailRewardMap* rewardHero,
                                 const Meta::Modes::MailRewardMap* rewardChest);
    // A pooled cell placed after the cells already taken.
    static std::shared_ptr<UIRewardCheck> Take(UIRewardCheckPool& pool);
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIRewardCheck, "Client.UIRewardCheck")
