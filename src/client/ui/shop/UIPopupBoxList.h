/*
 * Declares a popup and the element type it holds twice, once as a common and once as a rare box.
 * Each element has its own chest config, mode and open price, so the two boxes can be in different
 * modes at once. Widgets are reached through weak pointers and node handles, which do not keep
 * them alive and have to be resolved at each use. The popup and its elements both declare handlers
 * for the time-skip and chest-open events, so a change to either event touches both types.
 */
#pragma once
// The two campaign chests side by side: each waits, can be opened for a price that shrinks with
// the time left or once the wait is over, or have its wait cut by a rewarded ad while the
// daily allowance lasts.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "client/ui/framework/UIWindowBase.h"
#include "config/economy/CurrencyPrice.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class CampaignChestConfig;
class CampaignChestSequenceConfig;
}  // namespace Model::Configs
namespace Meta::BusEvents {
class EventCurrencyChanged;
}
namespace Meta::Managers {
class CampaignChestManager;
class EventChestAdsRegenerated;
class EventChestBecameAvailable;
class EventChestTimeSkipByAds;
class EventCampaignChestOpen;
}  // namespace Meta::Managers
namespace Platform {
class Label;
}

namespace Client {

class AdsForChestsManager;
// Forward declarations are enough here because these types appear only behind smart pointers, and
// weak_ptr accepts an incomplete type. Code that calls into a locked widget needs its full header.
class UIButton;
class UIButtonCurrencyPrice;
class UIButtonStyleSwitcher;
class UIButtonText;
class UIChestTooltip;

class UIPopupBoxListElement final : public UIBase {
public:
    // Exactly one mode holds at a time. With now at 1000, an open time of 1000 gives ToOpen, 1001
    // gives Closed, and an empty one gives NoBox.
    enum class Mode : int32_t { Closed = 0, ToOpen = 1, NoBox = 2 };
    static constexpr int32_t AdsAllowance = 3;

    UIPopupBoxListElement();
    ~UIPopupBoxListElement() override;

    void SetContent(const Model::Configs::CampaignChestConfig* chestConfig);
    // The mode recomputed and applied.
    void RefreshView();
    Mode CurrentMode() const { return mode_; }
    // Refers to the element's own member, so the reference must not outlive the element, and it
    // shows later price changes.
    const Model::Configs::CurrencyPrice& OpenPrice() const { return openPrice_; }
    // Null when the handle no longer resolves to a node, so check it before use.
    Platform::SceneNode* AnimationTarget() const { return animationTarget_.Get(); }
    std::shared_ptr<UIButton> ButtonOpen() const;

    // No wait: NoBox; a wait at or before now: ToOpen; else Closed.
    static Mode ModeFor(std::optional<int64_t> openTime, int64_t now);
    // "hh:mm:ss" of the seconds left, never below zero.
    static std::string TimeLeftText(int64_t seconds);

    void OnOpenClicked();
    void OnOpenForCurrencyClicked();
    void OnSkipByAdClicked();
    void OnChestInfoClicked();

    static const Platform::SerializedMembers<UIPopupBoxListElement>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Update() override;

private:
    void ApplyMode();
    void RefreshTime();
    void RefreshSkipPrice();
    void SetUpAdButton();
    // Matches by address, not by key or content. The null test matters for an element that has no
    // config yet: without it, a null chest would equal the null chestConfig_ and count as this
    // element's own.
    bool IsMine(const Model::Configs::CampaignChestConfig* chest) const { return chest != nullptr && chest == chestConfig_; }
    void OnChestBecameAvailable(Meta::Managers::EventChestBecameAvailable& event);
    void OnChestTimeSkipByAds(Meta::Managers::EventChestTimeSkipByAds& event);
    void OnCampaignChestOpen(Meta::Managers::EventCampaignChestOpen& event);
    void OnCurrencyChanged(Meta::BusEvents::EventCurrencyChanged& event);

    // Each of the three modes has a box node and a button node, declared below in pairs: Closed,
    // ToOpen and NoBox. A new mode would need its own pair.
    Platform::NodeHandle modeBoxClosed_;
    Platform::NodeHandle modeButtonClosed_;
    std::weak_ptr<Platform::Label> captionCounter_;
    std::weak_ptr<Platform::Label> captionTime_;
    Platform::NodeHandle modeBoxToOpen_;
    Platform::NodeHandle modeButtonToOpen_;
    std::weak_ptr<Platform::Label> captionCounter2_;
    Platform::NodeHandle modeBoxNoBox_;
    Platform::NodeHandle modeButtonNoBox_;
    std::weak_ptr<UIButtonText> buttonTimeShort_;
    std::weak_ptr<UIButtonStyleSwitcher> buttonTimeShortStyle_;
    Platform::NodeHandle buttonTimeShortLoadingAnimation_;
    Platform::NodeHandle buttonTimeShortVideoIcon_;
    std::weak_ptr<UIButtonCurrencyPrice> buttonCurrencyOpen_;
    std::weak_ptr<UIButton> buttonOpen_;
    std::weak_ptr<UIButton> buttonChestInfo_;
    std::weak_ptr<UIChestTooltip> chestTooltip_;
    Platform::NodeHandle animationTarget_;
    // Agrees with the null configs below: an element without content counts as having no box.
    Mode mode_ = Mode::NoBox;
    // Not owned, and the same goes for the sequence config below. The configs must outlive their
    // use here, and a config rebuilt at another address would no longer satisfy IsMine.
    const Model::Configs::CampaignChestConfig* chestConfig_ = nullptr;
    const Model::Configs::CampaignChestSequenceConfig* chestSequenceConfig_ = nullptr;
    Model::Configs::CurrencyPrice openPrice_;
    bool subscribed_ = false;
};

class UIPopupBoxList final : public UIPopupBase<UISetupPopupBoxList> {
public:
    UIPopupBoxList();
    ~UIPopupBoxList() override;
    // Null once the element is gone. The returned pointer keeps the element alive while the caller
    // holds it, so it should not be stored for long.
    std::shared_ptr<UIPopupBoxListElement> BoxCommon() const { return boxCommon_.lock(); }
    std::shared_ptr<UIPopupBoxListElement> BoxRare() const { return boxRare_.lock(); }
    bool IsAdsAvailable() const;
    void SetAdsDescription();
    static const Platform::SerializedMembers<UIPopupBoxList>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Update() override;
    bool SetContent(UISetupPopupBoxList& setup) override;

private:
    void OnAdsRegenerated(Meta::Managers::EventChestAdsRegenerated& event);
    void OnChestTimeSkipByAds(Meta::Managers::EventChestTimeSkipByAds& event);
    void OnCampaignChestOpen(Meta::Managers::EventCampaignChestOpen& event);
    void RefreshRefillTime();

    std::weak_ptr<UIPopupBoxListElement> boxCommon_;
    std::weak_ptr<UIPopupBoxListElement> boxRare_;
    Platform::NodeHandle adsLeft_;
    std::weak_ptr<Platform::Label> captionAdsLeftNumber_;
    Platform::NodeHandle noAds_;
    std::weak_ptr<Platform::Label> captionTime_;
    std::string localizedTimeCaption_;
};

// The chest list and its element.
void RegisterBoxListTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::UIPopupBoxListElement, "Client.UIPopupBoxListElement")
EMBER_TYPE_NAME(Client::UIPopupBoxList, "Client.UIPopupBoxList")
