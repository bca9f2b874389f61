#pragma once
// The idle chest popup: the soft and hard currency gathered so far with the income per hour,
// the claim that flies them to the currency display, and the tooltip of the next income tier.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractSimplePopup.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class IdleChestConfig;
}
namespace Meta::Managers {
class PassiveRewardManager;
}
namespace Platform {
class Label;
}

namespace Client {

class UIButton;
class UICurrencyReward;
class UIDelayedRewardEmitSource;

// The tier a tooltip shows: its levels, its row and whether it is the next tier.
struct IdleRewardsRange {
    int32_t From = 0;
    int32_t To = 0;
    const Model::Configs::IdleChestConfig* Row = nullptr;
    bool IsNext = false;
};

// rows in table order; current is the player's row among them. The next tier while another
// follows it, else the current tier's own; GameDesignException without a tier after current.
IdleRewardsRange ChooseIdleRewardsRange(const std::vector<const Model::Configs::IdleChestConfig*>& rows,
                                        const Model::Configs::IdleChestConfig* current);

class UIIdleRewardsTooltip final : public UISimplePopup {
public:
    UIIdleRewardsTooltip();
    ~UIIdleRewardsTooltip() override;
    void SetIncome(const Meta::Managers::PassiveRewardManager& manager, const Model::Configs::IdleChestConfig& config);
    static const Platform::SerializedMembers<UIIdleRewardsTooltip>& Serialized();

protected:
    void Activate() override;

private:
    Platform::NodeHandle objectNextRange_;
    std::weak_ptr<Platform::Label> captionLevelsRange_;
    Platform::NodeHandle softIncomeContainer_;
    std::weak_ptr<Platform::Label> captionSoftIncome_;
    Platform::NodeHandle hardIncomeContainer_;
    std::weak_ptr<Platform::Label> captionHardIncome_;
};

class UISetupPopupPassiveReward final : public AbstractUISetup {
public:
    UISetupPopupPassiveReward();
    ~UISetupPopupPassiveReward() override;
    std::string_view TypeName() const override { return "UISetupPopupPassiveReward"; }
};

class UIPopupPassiveReward final : public UIPopupBase<UISetupPopupPassiveReward> {
public:
    // Frames between two readings of the gathered amounts.
    static constexpr int32_t RefreshFrames = 30;

    UIPopupPassiveReward();
    ~UIPopupPassiveReward() override;
    void RefreshContent();
    void ButtonGetRewardClicked();
    void ButtonInfoClicked();
    int32_t SoftIncome() const { return softIncome_; }
    int32_t HardIncome() const { return hardIncome_; }
    static const Platform::SerializedMembers<UIPopupPassiveReward>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupPassiveReward& setup) override;
    void Update() override;

private:
    std::weak_ptr<UICurrencyReward> currentSoftView_;
    std::weak_ptr<UICurrencyReward> currentHardView_;
    std::weak_ptr<Platform::Label> captionIncomeSoft_;
    std::weak_ptr<Platform::Label> captionIncomeHard_;
    std::weak_ptr<UIButton> buttonGetReward_;
    std::weak_ptr<UIButton> buttonInfo_;
    std::weak_ptr<UIIdleRewardsTooltip> uiIdleRewardsTooltip_;
    std::weak_ptr<UIDelayedRewardEmitSource> rewardEmitSource_;
    int32_t softIncome_ = 0;
    int32_t hardIncome_ = 0;
    int32_t frames_ = 0;
};

// Squarer screens than the toggle ratio (tablets) get the narrower field of view.
class PassiveRewardCamera final : public Platform::Component {
public:
    PassiveRewardCamera();
    ~PassiveRewardCamera() override;
    static float FieldOfViewFor(float heightOverWidth, float defaultFov, float tabletFov, float toggleValue);
    static const Platform::SerializedMembers<PassiveRewardCamera>& Serialized();

protected:
    void OnEnable() override;

private:
    float defaultFov_ = 60.0f;
    float tabletFov_ = 50.0f;
    float fovToggleValue_ = 1.6f;
};

void RegisterPassiveRewardTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::UIIdleRewardsTooltip, "Client.UIIdleRewardsTooltip")
EMBER_TYPE_NAME(Client::UISetupPopupPassiveReward, "Client.UISetupPopupPassiveReward")
EMBER_TYPE_NAME(Client::UIPopupPassiveReward, "Client.UIPopupPassiveReward")
EMBER_TYPE_NAME(Client::PassiveRewardCamera, "Client.PassiveRewardCamera")
