#pragma once
// The bank's subscription panels: a page view that knows the subscription and reacts to the
// click, over a passive panel with the go and renew buttons and the time left. The bank window
// embeds them.

#include <cstdint>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIEvent.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Label;
}

namespace Client {

class EventTransactionEnded;
class UIButton;

class UIPanelSubscriptionView final : public UIBase {
public:
    static constexpr const char* TimerKeyPrefix = "UIPanelSubscriptionView_";

    UIPanelSubscriptionView();
    ~UIPanelSubscriptionView() override;

    void SetMode(const std::string& subscriptionAlias);
    void SetTimer(const std::string& offerKey, int64_t cooldownTill);
    const std::string& TimerKey() const { return timerKey_; }
    static const Platform::SerializedMembers<UIPanelSubscriptionView>& Serialized();

    // Either button.
    UIEvent<> OnOfferClick;

protected:
    void Initialize() override;
    void Activate() override;
    void TearDown() override;

private:
    void Refresh();

    std::weak_ptr<UIButton> buttonGo_;
    std::weak_ptr<UIButton> buttonRenew_;
    std::weak_ptr<Platform::Label> renewCountdown_;
    Platform::NodeHandle modeVip_;
    Platform::NodeHandle modeDaruv_;
    std::string timerKey_;
    int64_t cooldownTill_ = 0;
    std::string remainingLocalized_;
};

class UIPageBankSubscriptionView final : public UIBase {
public:
    UIPageBankSubscriptionView();
    ~UIPageBankSubscriptionView() override;

    void SetContent(const std::string& subscriptionAlias);
    void RefreshContent();
    // The bank window may set the alias itself, then refresh.
    void SetSubscriptionType(std::string subscriptionAlias) { subscriptionType_ = std::move(subscriptionAlias); }
    const std::string& SubscriptionType() const { return subscriptionType_; }
    void OnClick();
    static const Platform::SerializedMembers<UIPageBankSubscriptionView>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnTransactionEnded(const EventTransactionEnded& event);

    std::weak_ptr<UIPanelSubscriptionView> panel_;
    std::string subscriptionType_;
    bool subscribed_ = false;
};

void RegisterBankSubscriptionPanelTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::UIPanelSubscriptionView, "Client.UIPanelSubscriptionView")
EMBER_TYPE_NAME(Client::UIPageBankSubscriptionView, "Client.UIPageBankSubscriptionView")
