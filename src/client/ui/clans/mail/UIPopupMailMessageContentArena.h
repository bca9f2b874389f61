/*
 * Declares two panels that work as a pair. The content panel owns the decision: IsNotMailSnowflake
 * tells whether a letter needs the extra stage, and if so ClaimProcess passes the letter, the
 * reward records and a close callback to the snowflake panel. The snowflake panel then works from
 * its own copies and calls back just to close the popup once the claim is sent. Its SetContent has
 * to run before a press can claim.
 */
#pragma once
// The arena season letter's panel. A letter that also pays for season points (a snowflake
// letter) is claimed in two stages: the league rewards, then the points rewards with a short
// count; only the last stage gathers.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/clans/mail/UIPopupMailMessageContent.h"
#include "client/ui/clans/mail/UIRewardCheck.h"
#include "client/ui/framework/UIBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"
#include "records/modes/MailData.h"
#include "records/modes/MailRewardsMeta.h"
#include "records/modes/MailRewardsMetaLegacy.h"

namespace Platform {
class Label;
class NodeTemplate;
}  // namespace Platform

namespace Client {

class MailShareUIHelper;
class UIButton;
class UIButtonText;
class UIDelayedRewardEmitSource;
class UILeaguePlacement;

class UIPopupMailMessageSnowflakeArena final : public UIBase {
public:
    static constexpr const char* NextKey = "Next_Button_Name";
    static constexpr const char* SpecialRewardKey = "description_special_season_reward";
    // The delay leaves the reached points readable before they count down; with both constants at
    // 1.0 the button returns at 2.0.
    static constexpr float CountDelay = 1.0f;
    static constexpr float CountDuration = 1.0f;

    UIPopupMailMessageSnowflakeArena();
    ~UIPopupMailMessageSnowflakeArena() override;

    void SetContent(const Meta::Modes::MailArena& mailArena, const Meta::Modes::MailRewardsMeta& mailRewardsMeta,
                    const Meta::Modes::MailRewardsMetaLegacy& mailRewardsMetaLegacy, std::function<void()> close);
    void RefreshContent();
    void SetRewardsMode();
    void SetSpecialRewardsMode();
    void ButtonContinueClicked();

    bool IsSpecialStage() const { return isSpecialStage_; }
    std::shared_ptr<UIButtonText> ButtonContinue() const;
    // The views in use, in the order they were taken.
    std::vector<std::shared_ptr<UIRewardCheck>> Views() const { return views_; }

    static const Platform::SerializedMembers<UIPopupMailMessageSnowflakeArena>& Serialized();

protected:
    void Initialize() override;
    void TearDown() override;

private:
    void FlyFrom(const Meta::Core::PlacementTokenPtr& placement, const char* name);
    void ReleaseViews();

    std::weak_ptr<UIButtonText> buttonContinue_;
    std::weak_ptr<UIButton> buttonShare_;
    std::weak_ptr<UIDelayedRewardEmitSource> emitSource_;
    Platform::NodeHandle rewardsPanel_;
    Platform::NodeHandle specialPanel_;
    // Without it no pool is made, and both stages show their panels and captions but no reward
    // views.
    std::shared_ptr<const Platform::NodeTemplate> rewardTemplate_;
    Platform::NodeHandle leagueRewardsRoot_;
    Platform::NodeHandle pointsRewardsRoot_;
    std::weak_ptr<UILeaguePlacement> leaguePlacement_;
    std::weak_ptr<Platform::Label> captionCups_;
    std::weak_ptr<Platform::Label> captionSpecialDescription_;

    std::unique_ptr<MailShareUIHelper> shareHelper_;
    std::unique_ptr<UIRewardCheckPool> pool_;
    // Shared ownership lets the count hold weak pointers to the views, so a view that goes away is
    // skipped.
    std::vector<std::shared_ptr<UIRewardCheck>> views_;
    // Empty until SetContent runs; until then the stages show no rewards and a second press
    // returns without a command.
    std::optional<Meta::Modes::MailArena> mailArena_;
    Meta::Modes::MailRewardsMeta mailRewardsMeta_;
    Meta::Modes::MailRewardsMetaLegacy mailRewardsMetaLegacy_;
    // Called as the last step of the second press, and may be empty.
    std::function<void()> close_;
    std::string captionNext_;
    std::string captionClaim_;
    bool isSpecialStage_ = false;
    // Kept so that TearDown, or a new count, can stop a running one before it writes to captions
    // no longer in use.
    Platform::SequenceHandle sequence_;
};

class UIPopupMailMessageContentArena final : public UIPopupMailMessageContentDefault {
public:
    UIPopupMailMessageContentArena();
    ~UIPopupMailMessageContentArena() override;

    bool IsMailTypeSupported(Meta::Modes::MailDataType mailDataType) const override {
        return mailDataType == Meta::Modes::MailDataType::Arena;
    }
    void RefreshContent() override;
    void SetButtons() override;
    void ClaimProcess(const Meta::Modes::MailRewardsMeta& mailRewardsMeta,
                      const Meta::Modes::MailRewardsMetaLegacy& mailRewardsMetaLegacy) override;
    void TryPlayAnimation() override;
    // Mind the negative name: true means the plain one-step claim.
    bool IsNotMailSnowflake() const;

    std::shared_ptr<UIPopupMailMessageSnowflakeArena> Snowflake() const { return snowflake_.lock(); }

    static const Platform::SerializedMembers<UIPopupMailMessageContentArena>& Serialized();

private:
    // Of these two nodes one is switched on and the other off together: a refresh shows the first,
    // a two-stage claim the second.
    Platform::NodeHandle defaultPanel_;
    Platform::NodeHandle snowflakePanel_;
    std::weak_ptr<UIPopupMailMessageSnowflakeArena> snowflake_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIPopupMailMessageSnowflakeArena, "Client.UIPopupMailMessageSnowflakeArena")
EMBER_TYPE_NAME(Client::UIPopupMailMessageContentArena, "Client.UIPopupMailMessageContentArena")
