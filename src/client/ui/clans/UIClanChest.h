#pragma once
// The clan chest at the top of the chat page: the reward, a fill bar with its percentage, a
// lock with a countdown while the player is in cool-down, and a button that explains the lock,
// opens the chest popup or claims. It never fetches: the clans page hands in every new state,
// also after a claim. The popup shows the same widget with an inert button and the contents.

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/UiDump.h"

namespace Platform {
class Image;
class Label;
class Slider;
}  // namespace Platform

namespace Client {

class ClanChestDto;
class CloudTimeManager;
class UIButton;
class UICloudTimer;
class UIEffectLoadingAnimation;
class UIReward;

class UIClanChest final : public UIBase, public Platform::IDumpedComponent {
public:
    enum class ChestButtonState : int32_t { Disabled = 0, Locked = 1, InProgress = 2, Ready = 3 };
    static constexpr int64_t CooldownSeconds = 86400;

    UIClanChest();
    ~UIClanChest() override;

    void SetContent(std::shared_ptr<const ClanChestDto> clanChest, bool popupMode);
    // The chat page's way in: the chest outside popup mode, then a redraw.
    void SetChest(std::shared_ptr<const ClanChestDto> clanChest);
    void UpdateState();
    void ApplyLockState(bool isLocked);
    void ApplyLoadingState();
    Tasks::Task<void> ClaimChest();
    void ShowErrorPopup(const std::exception_ptr& exception, const std::string& description,
                        const std::vector<std::string>& codes);

    ChestButtonState CurrentState() const { return currentState_; }
    float Fill() const { return fill_; }
    const std::string& Caption() const { return caption_; }
    const std::shared_ptr<const ClanChestDto>& Chest() const { return chest_; }
    // The fill as the bar shows it outside popup mode ("12.50 %").
    static std::string PercentText(float fill);

    std::string DumpKind() const override { return "UIClanChest"; }
    // state, fill, caption (the bar text), chest (the chest id).
    void DumpValues(Platform::DumpedValues& values) const override;
    static const Platform::SerializedMembers<UIClanChest>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void TearDown() override;

private:
    void OnButtonClick();

    std::weak_ptr<UIReward> uiReward_;
    std::vector<std::weak_ptr<Platform::Image>> imageContents_;
    Platform::NodeHandle objectLocked_;
    Platform::NodeHandle backgroundGlow_;
    Platform::NodeHandle backgroundShine_;
    std::string grayscaleMaterial_;
    std::weak_ptr<UIButton> buttonGetReward_;
    std::weak_ptr<UICloudTimer> uiCloudTimer_;
    std::weak_ptr<Platform::Slider> slider_;
    std::weak_ptr<Platform::Label> sliderCaption_;
    std::weak_ptr<UIEffectLoadingAnimation> throbber_;

    std::string caption_;
    std::shared_ptr<CloudTimeManager> cloudTimeManager_;
    ChestButtonState currentState_ = ChestButtonState::Disabled;
    bool popupMode_ = false;
    std::shared_ptr<const ClanChestDto> chest_;
    float fill_ = 0.0f;
    // Each image's own material, restored when the lock goes.
    std::vector<std::string> defaultMaterials_;
    bool clickWired_ = false;
    uint64_t clickToken_ = 0;
    // Cleared when the widget goes, so a claim that ends later leaves it alone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

struct UISetupPopupClanChest : AbstractUISetup {
    explicit UISetupPopupClanChest(std::shared_ptr<const ClanChestDto> clanChest);
    ~UISetupPopupClanChest() override;
    std::string_view TypeName() const override { return "UISetupPopupClanChest"; }

    std::shared_ptr<const ClanChestDto> ClanChest;
};

class UIPopupClanChest final : public UIPopupBase<UISetupPopupClanChest> {
public:
    UIPopupClanChest();
    ~UIPopupClanChest() override;

    std::shared_ptr<UIClanChest> ClanChest() const { return uiClanChest_.lock(); }
    bool IsTooltipShown() const;
    static const Platform::SerializedMembers<UIPopupClanChest>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void TearDown() override;
    bool SetContent(UISetupPopupClanChest& setup) override;

private:
    void ShowTooltip();

    std::weak_ptr<UIClanChest> uiClanChest_;
    Platform::NodeHandle uiChestTooltip_;
    std::weak_ptr<UIButton> okButton_;
    std::weak_ptr<UIButton> infoButton_;
    std::weak_ptr<UIButton> chestButton_;
    std::shared_ptr<const ClanChestDto> content_;
    std::vector<std::pair<std::weak_ptr<UIButton>, uint64_t>> tokens_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIClanChest, "Client.UIClanChest")
EMBER_TYPE_NAME(Client::UIPopupClanChest, "Client.UIPopupClanChest")
EMBER_TYPE_NAME(Client::UISetupPopupClanChest, "Client.UISetupPopupClanChest")
