/*
 * Declares the offer choice, the task element, the setup object and the window built from them.
 * The setup carries the placement and the redirect flag into the window, which hands a task and a
 * snapshot of the progress to each element. The window owns two interchangeable sets of elements,
 * and a single flag says which is current; code that works on "current" or "next" must allow for
 * that flag changing at a switch. Widgets are held by weak pointers or node handles, so each use
 * has to check that they still exist.
 */
#pragma once
// The premium campaign window: the five tasks of the current set with their progress and
// claims, the set's total gems and benefit, and its purchase; a new set slides in from below.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/core/ITransaction.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Model::Configs {
class IConfig;
class PlacementOfferPremiumCampaignConfig;
class PremiumCampaignTaskConfig;
}  // namespace Model::Configs
namespace Meta::Managers {
class IShopOffer;
}
namespace Meta::BusEvents::PremiumCampaign {
class EventPremiumCampaignNewTaskSetActivated;
class EventPremiumCampaignRewardGathered;
class EventPremiumCampaignSetMarkedRewarded;
}  // namespace Meta::BusEvents::PremiumCampaign
namespace Platform {
class Label;
class Slider;
}  // namespace Platform

namespace Client {

class EventTransactionEnded;
class UIButton;
class UIDelayedRewardEmitSource;
class UIReward;

// Stateless: both overloads look at the offers anew on each call, so a result goes out of date
// once an offer is bought or the placements change.
class UIWindowBankHelper {
public:
    struct PremiumCampaignChoice {
        // Not owned, unlike the offer, which the choice keeps alive.
        const Model::Configs::PlacementOfferPremiumCampaignConfig* Placement = nullptr;
        std::shared_ptr<Meta::Managers::IShopOffer> Offer;
    };
    // Among the active premium campaign placements with an offer: one not bought first, then
    // the one whose set has the lower highest target; none without such a placement.
    static std::optional<PremiumCampaignChoice> FindOfferPremiumCampaign(
        const std::vector<const Model::Configs::IConfig*>& activePlacements);
    // The same over the shop's active placements now.
    static std::optional<PremiumCampaignChoice> FindOfferPremiumCampaign();
};

class UIWindowPremiumCampaignElement final : public UIBase {
public:
    // A copy of the service's state at one moment, taken for one element. It does not follow later
    // changes; the window makes a new one when it fills the elements.
    struct UIWindowPremiumCampaignElementData {
        // The default lies below the first place, 0, so an element without service data counts as
        // not reached.
        int32_t CurrentLevel = -1;
        // Progress inside the current level, measured against NextLevelExperience minus
        // ContentExperience.
        int32_t CurrentExperience = 0;
        int32_t ContentExperience = 0;
        int32_t NextLevelExperience = 0;
        bool IsRewardAvailable = false;
        bool IsRewardGathered = false;
    };

    UIWindowPremiumCampaignElement();
    ~UIWindowPremiumCampaignElement() override;

    void SetContent(const Model::Configs::PremiumCampaignTaskConfig* task, int32_t contentLevel,
                    const UIWindowPremiumCampaignElementData& data);
    void RefreshContent();
    void SetRewardGathered();
    void ButtonClaimClicked();
    // The bar of element L when the service is at level C; the last task, whose next target is
    // its own, is full.
    static float SliderValue(int32_t contentLevel, const UIWindowPremiumCampaignElementData& data);
    // Reads the bar itself while it exists and otherwise computes the value it would show.
    float Slider() const;
    int32_t ContentLevel() const { return contentLevel_; }
    static const Platform::SerializedMembers<UIWindowPremiumCampaignElement>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnRewardGathered(const Meta::BusEvents::PremiumCampaign::EventPremiumCampaignRewardGathered& event);
    void OnSetMarkedRewarded(const Meta::BusEvents::PremiumCampaign::EventPremiumCampaignSetMarkedRewarded& event);

    std::weak_ptr<Platform::Label> captionTask_;
    std::weak_ptr<Platform::Slider> slider_;
    Platform::NodeHandle sliderHandle_;
    std::weak_ptr<Platform::Label> captionLevel1_;
    std::weak_ptr<Platform::Label> captionLevel2_;
    Platform::NodeHandle notReached_;
    Platform::NodeHandle reached_;
    Platform::NodeHandle nextLevelMarker_;
    Platform::NodeHandle reachedMarker_;
    std::weak_ptr<UIReward> reward_;
    Platform::NodeHandle effects_;
    Platform::NodeHandle claimed_;
    std::weak_ptr<UIButton> buttonClaim1_;
    std::weak_ptr<UIButton> buttonClaim2_;
    std::weak_ptr<UIDelayedRewardEmitSource> emitSource_;
    // Null until the first SetContent; until then the element neither draws nor reacts to a
    // gathered reward.
    const Model::Configs::PremiumCampaignTaskConfig* task_ = nullptr;
    // Zero-based place in the set. Claims are sent, and reward events matched, by this number.
    int32_t contentLevel_ = 0;
    UIWindowPremiumCampaignElementData data_;
    bool subscribed_ = false;
};

// Carries the opening arguments to SetContent. The default constructor leaves no placement and no
// redirect, which the window accepts.
class UISetupWindowPremiumCampaign final : public AbstractUISetup {
public:
    UISetupWindowPremiumCampaign();
    UISetupWindowPremiumCampaign(const Model::Configs::PlacementOfferPremiumCampaignConfig* placement, bool allowRedirect);
    ~UISetupWindowPremiumCampaign() override;
    std::string_view TypeName() const override { return "UISetupWindowPremiumCampaign"; }

    const Model::Configs::PlacementOfferPremiumCampaignConfig* Placement = nullptr;
    bool AllowRedirect = false;
};

class UIWindowPremiumCampaign final : public UIWindowBase<UISetupWindowPremiumCampaign>,
                                      public Shop::ITransactionSource {
public:
    // The number of tasks a set must have at least; SetElementsContent throws below it and leaves
    // out tasks beyond it.
    static constexpr size_t ElementsCount = 5;
    using Elements = std::vector<std::weak_ptr<UIWindowPremiumCampaignElement>>;

    UIWindowPremiumCampaign();
    ~UIWindowPremiumCampaign() override;

    void SetCaption(int32_t benefitAmount);
    void SwitchCurrentElements();
    void SetElementsVisibility(const Elements& elements, bool isVisible);
    void SetElementsContent(const Elements& elements, const std::vector<const Model::Configs::PremiumCampaignTaskConfig*>& tasks);
    void SetOffer();
    void SetLowerButton(bool isVisible);
    void SetVisited();
    UIWindowPremiumCampaignElement::UIWindowPremiumCampaignElementData GenerateData(int32_t contentLevel);
    bool IsMyTransaction(const Shop::ITransaction& transaction) const override;
    void RunTransaction() override;
    void ButtonGoToCampaignClicked();

    // The set shown now, the first or the second.
    const Elements& CurrentElements() const { return currentFlag_ ? elements1_ : elements2_; }
    // The spare set, and the one a new task set is filled into. Its meaning flips with
    // SwitchCurrentElements, so fetch it again after a switch.
    const Elements& NextElements() const { return currentFlag_ ? elements2_ : elements1_; }
    Platform::SceneNode* CurrentRoot() const { return (currentFlag_ ? root1_ : root2_).Get(); }
    // Stays at the last offer given a purchase button, also after it is bought; null if there was
    // none.
    const std::shared_ptr<Meta::Managers::IShopOffer>& ShownOffer() const { return offer_; }
    static const Platform::SerializedMembers<UIWindowPremiumCampaign>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupWindowPremiumCampaign& setup) override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnNewTaskSet(const Meta::BusEvents::PremiumCampaign::EventPremiumCampaignNewTaskSetActivated& event);
    void OnTransactionEnded(const EventTransactionEnded& event);
    void SetRootY(const Platform::NodeHandle& root, float y);

    std::weak_ptr<Platform::Label> captionTotal_;
    std::weak_ptr<Platform::Label> captionPercent_;
    Platform::NodeHandle root1_;
    Elements elements1_;
    Platform::NodeHandle root2_;
    Elements elements2_;
    // The three heights are y values for the roots: at rest in view, gone through the top, and
    // waiting below. A set passes them in the order down, show, up, and is then put back down.
    float showPosition_ = 0.0f;
    float hideUpPosition_ = 1500.0f;
    float hideDownPosition_ = -1500.0f;
    float movementDuration_ = 1.0f;
    Platform::Ease movementEase_ = Platform::Ease::OutQuad;
    Platform::NodeHandle purchaseRoot_;
    std::weak_ptr<UIButton> buttonCloseLower_;
    std::weak_ptr<UIButton> buttonGoToCampaign_;
    // True makes the first set current. The first SetContent flips it before showing anything.
    bool currentFlag_ = true;
    // Decides which lower button stands in when there is nothing to buy.
    bool allowRedirect_ = false;
    bool subscribed_ = false;
    // The purchase started from this window, null when none is running. Keeping it alive also
    // keeps the address that IsMyTransaction compares from being reused.
    std::shared_ptr<Shop::ITransaction> pending_;
    std::shared_ptr<Meta::Managers::IShopOffer> offer_;
    // Names the button SetOffer created, so that the next run can destroy it.
    Platform::NodeHandle purchaseButton_;
    // Its callbacks capture the window, so it is killed in the destructor and before a new slide.
    Platform::SequenceHandle slide_;
};

// Has to run before the window is first opened, as UIManager learns of its overlay and setup
// classes here.
void RegisterPremiumCampaignTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::UIWindowPremiumCampaignElement, "Client.UIWindowPremiumCampaignElement")
EMBER_TYPE_NAME(Client::UISetupWindowPremiumCampaign, "Client.UISetupWindowPremiumCampaign")
EMBER_TYPE_NAME(Client::UIWindowPremiumCampaign, "Client.UIWindowPremiumCampaign")
