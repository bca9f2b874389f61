#pragma once
// The promo code entry: the typed code goes to the promo code client, the popup stays locked
// until the server call ends, and an accepted code's rewards are listed in a popup of their own.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/core/events/PromoCodeEvents.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class CurrencyConfig;
class HeroConfig;
class TroopsConfig;
}  // namespace Model::Configs
namespace Client {

class UIButton;
class UIButtonText;
class UIButtonStyleSwitcher;
class UIEffectLoadingAnimation;
class UIInputFieldRestricted;
class UIReward;
template <typename T>
class ComponentObjectPoolSceneNode;

class UISetupPopupPromoCode final : public AbstractUISetup {
public:
    UISetupPopupPromoCode();
    ~UISetupPopupPromoCode() override;
    std::string_view TypeName() const override { return "UISetupPopupPromoCode"; }
};

class UISetupPopupPromoCodeRewards final : public AbstractUISetup {
public:
    UISetupPopupPromoCodeRewards();
    explicit UISetupPopupPromoCodeRewards(PromoCodesResult result);
    ~UISetupPopupPromoCodeRewards() override;
    std::string_view TypeName() const override { return "UISetupPopupPromoCodeRewards"; }

    PromoCodesResult Result;
};

class UIPopupPromoCode final : public UIPopupBase<UISetupPopupPromoCode> {
public:
    UIPopupPromoCode();
    ~UIPopupPromoCode() override;

    void SetButtonAvailability(bool isValid);
    void SetLockInterface(bool isLock);
    void OnValueChanged(const std::string& text);
    // Starts the send and returns at once.
    void ButtonCallPromoCodeClicked();
    void ButtonCallPromoCodeLockedClick();
    void OnEventPromoCodeSuccess(const EventPromoCodeActivated& event);

    bool IsLocked() const { return locked_; }
    bool IsCloseByMissclickDisabled() const { return disableCloseMissclick_; }
    std::shared_ptr<UIInputFieldRestricted> Input() const { return inputFieldPromoCode_.lock(); }
    static const Platform::SerializedMembers<UIPopupPromoCode>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupPromoCode& setup) override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    static Tasks::Task<void> CallPromoCodeAsync(std::weak_ptr<Platform::Component> self, std::string code);

    std::weak_ptr<UIInputFieldRestricted> inputFieldPromoCode_;
    std::weak_ptr<UIButtonText> buttonCallPromoCode_;
    std::weak_ptr<UIButtonStyleSwitcher> buttonCallPromoCodeStyle_;
    std::weak_ptr<UIEffectLoadingAnimation> uiEffectLoadingAnimation_;
    bool subscribed_ = false;
    bool locked_ = false;
};

// One granted reward: a currency amount, a hero card or a troop card with its level and count.
class UIPopupPromoCodeRewardsElement final : public UIBase {
public:
    UIPopupPromoCodeRewardsElement();
    ~UIPopupPromoCodeRewardsElement() override;

    void SetContent(const Model::Configs::CurrencyConfig& currency, int32_t amount);
    // The hero as a card of level 1 with the amount as its count.
    void SetContent(const Model::Configs::HeroConfig& hero, int32_t amount);
    void SetContent(const Model::Configs::TroopsConfig& troop, int32_t level, int32_t count);

    // What the element shows: "<currency key> <amount>", "<unit key> level <L> x<count>".
    const std::string& Shown() const { return shown_; }
    static const Platform::SerializedMembers<UIPopupPromoCodeRewardsElement>& Serialized();

private:
    std::weak_ptr<UIReward> uiReward_;
    std::string shown_;
};

class UIPopupPromoCodeRewards final : public UIPopupBase<UISetupPopupPromoCodeRewards> {
public:
    UIPopupPromoCodeRewards();
    ~UIPopupPromoCodeRewards() override;

    // The elements now shown, in order.
    std::vector<std::shared_ptr<UIPopupPromoCodeRewardsElement>> Elements() const { return shown_; }
    static const Platform::SerializedMembers<UIPopupPromoCodeRewards>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupPromoCodeRewards& setup) override;

private:
    std::shared_ptr<UIPopupPromoCodeRewardsElement> NextElement();

    Platform::NodeHandle root_;
    std::shared_ptr<const Platform::NodeTemplate> template_;
    std::weak_ptr<UIButton> buttonClose2_;
    std::unique_ptr<ComponentObjectPoolSceneNode<UIPopupPromoCodeRewardsElement>> pool_;
    std::vector<std::shared_ptr<UIPopupPromoCodeRewardsElement>> shown_;
};

void RegisterPromoCodeTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::UISetupPopupPromoCode, "Client.UISetupPopupPromoCode")
EMBER_TYPE_NAME(Client::UISetupPopupPromoCodeRewards, "Client.UISetupPopupPromoCodeRewards")
EMBER_TYPE_NAME(Client::UIPopupPromoCode, "Client.UIPopupPromoCode")
EMBER_TYPE_NAME(Client::UIPopupPromoCodeRewardsElement, "Client.UIPopupPromoCodeRewardsElement")
EMBER_TYPE_NAME(Client::UIPopupPromoCodeRewards, "Client.UIPopupPromoCodeRewards")
