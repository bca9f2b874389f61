/*
 * Gives the letter panels one shared frame: the base holds the letter, the popup and the layout
 * parts, and leaves the type test, the drawing and the claim press to its subclasses. CreateMeta
 * yields two reward records, and ClaimProcess takes the same two. Panels change single steps by
 * overriding them, so a new panel can reuse the default text and reward list and replace just its
 * buttons or its claim.
 */
#pragma once
// The content panels of the letter popup: the common base with the claim flow, the default
// panel with text and reward list, and the boss panel. A claim that grants units or chests
// waits for the card-draw scene to close before the currencies fly in.

#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/ui/clans/mail/UIRewardCheck.h"
#include "client/ui/framework/UIBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "records/core/PlacementToken.h"
#include "records/modes/MailData.h"
#include "records/modes/MailRewardsMeta.h"
#include "records/modes/MailRewardsMetaLegacy.h"

namespace Meta::BusEvents {
class EventMailRewardCurrencyDelayed;
}
namespace Platform {
class Label;
class NodeTemplate;
}  // namespace Platform

namespace Client {

class CustomScrollRect;
class MailClientWrapperService;
class MailServiceClient;
class UIButtonText;
class UIDelayedRewardEmitSource;
class UIPopupMailMessage;
class UIScrollShadows;

class AbstractUIPopupMailMessageContent : public UIBase {
public:
    static constexpr const char* CheckGachaSceneIsClosedKey = "AbstractUIPopupMailMessageContent_CheckGachaSceneIsClosed";
    static constexpr const char* ClaimKey = "claim";
    static constexpr float CheckGachaSceneInterval = 0.33f;

    ~AbstractUIPopupMailMessageContent() override;

    // The popup arrives as a reference but is kept as a weak pointer, so later uses have to allow
    // for a popup that is already gone.
    void SetContent(std::shared_ptr<const Meta::Modes::IMailData> mailData, UIPopupMailMessage& popupMailMessage);

    virtual bool IsMailTypeSupported(Meta::Modes::MailDataType mailDataType) const = 0;
    virtual void RefreshContent() = 0;
    virtual void ButtonClaimClicked() = 0;
    virtual void TryPlayAnimation();
    virtual std::pair<Meta::Modes::MailRewardsMeta, Meta::Modes::MailRewardsMetaLegacy> CreateMeta();
    // Separate from ButtonClaimClicked so that a panel can put its own steps between the press and
    // the usual claim. The arena panel does this for letters with points rewards and calls this
    // base version for the rest.
    virtual void ClaimProcess(const Meta::Modes::MailRewardsMeta& mailRewardsMeta,
                              const Meta::Modes::MailRewardsMetaLegacy& mailRewardsMetaLegacy);

    // A claim whose currencies have not flown yet.
    bool IsClaimWaiting() const { return claimWaiting_; }
    std::shared_ptr<UIButtonText> ButtonClaim() const;

protected:
    AbstractUIPopupMailMessageContent();
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void TearDown() override;

    std::shared_ptr<MailServiceClient> MailClient();
    std::shared_ptr<MailClientWrapperService> Wrappers();
    bool IsRewardGathered();
    // name: the reward for the trace ("mail", "boss", "league", "points").
    void FlyFrom(const Meta::Core::PlacementTokenPtr& placement, const char* name);
    void ClosePopup();

    // Layout parts are held weakly: one that is not linked or has been destroyed gives null on
    // lock(), so test the result before use.
    std::weak_ptr<CustomScrollRect> scroll_;
    std::weak_ptr<UIScrollShadows> scrollShadows_;
    std::weak_ptr<UIButtonText> buttonClaim_;
    std::weak_ptr<UIDelayedRewardEmitSource> emitSource_;
    // Const, so a panel reads the letter and cannot change it. It is null until a letter is set,
    // and panels that need a concrete letter type cast it down.
    std::shared_ptr<const Meta::Modes::IMailData> mailData_;
    std::weak_ptr<UIPopupMailMessage> popupMailMessage_;

private:
    void OnMailRewardCurrencyDelayed(const Meta::BusEvents::EventMailRewardCurrencyDelayed& event);
    void CheckGachaSceneIsClosed();
    void KillGachaCheck();
    // The weak token is passed by value, so a task that is still pending owns its copy and can ask
    // whether the panel exists before it touches a member.
    Tasks::Task<void> RefreshLayout(std::weak_ptr<char> alive);

    // Held weakly: a panel kept to the end must not keep the services past the bus.
    std::weak_ptr<MailServiceClient> mailClient_;
    std::weak_ptr<MailClientWrapperService> wrappers_;
    bool subscribed_ = false;
    bool claimWaiting_ = false;
    // Its lifetime matters, not its value: it dies with the panel, and weak copies handed to
    // pending work then expire.
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

// The base's layout members, for the panels' member lists.
#define EMBER_MAIL_CONTENT_MEMBERS(T)                                                                   \
    M::Member<&T::scroll_>("_scroll"), M::Member<&T::scrollShadows_>("_scrollShadows"),                 \
        M::Member<&T::buttonClaim_>("_buttonClaim"), M::Member<&T::emitSource_>("_emitSource")

class UIPopupMailMessageContentDefault : public AbstractUIPopupMailMessageContent {
public:
    UIPopupMailMessageContentDefault();
    ~UIPopupMailMessageContentDefault() override;

    // Matches no letter type, so a lookup by type passes over this class; it has to be chosen
    // explicitly or used as a base.
    bool IsMailTypeSupported(Meta::Modes::MailDataType) const override { return false; }
    void RefreshContent() override;
    void ButtonClaimClicked() override;
    virtual void SetButtons();
    const std::shared_ptr<const Platform::NodeTemplate>& RewardTemplate() const { return rewardTemplate_; }

    static const Platform::SerializedMembers<UIPopupMailMessageContentDefault>& Serialized();

protected:
    void Initialize() override;
    void SetText();
    void SetRewards();
    UIRewardCheckPool* Pool() { return pool_.get(); }

    std::weak_ptr<Platform::Label> captionText_;
    Platform::NodeHandle rewardRoot_;
    std::shared_ptr<const Platform::NodeTemplate> rewardTemplate_;
    Platform::NodeHandle claimedOverlay_;
    std::unique_ptr<UIRewardCheckPool> pool_;
};

// Adds no state of its own: only the type test, the layout list and the animation differ from the
// default panel.
class UIPopupMailMessageContentBoss final : public UIPopupMailMessageContentDefault {
public:
    UIPopupMailMessageContentBoss();
    ~UIPopupMailMessageContentBoss() override;

    bool IsMailTypeSupported(Meta::Modes::MailDataType mailDataType) const override {
        return mailDataType == Meta::Modes::MailDataType::Boss;
    }
    void TryPlayAnimation() override;

    static const Platform::SerializedMembers<UIPopupMailMessageContentBoss>& Serialized();
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIPopupMailMessageContentDefault, "Client.UIPopupMailMessageContentDefault")
EMBER_TYPE_NAME(Client::UIPopupMailMessageContentBoss, "Client.UIPopupMailMessageContentBoss")
