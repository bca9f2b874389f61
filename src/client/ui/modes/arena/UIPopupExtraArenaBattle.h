/*
 * Declares the extra battle purchase: a setup that carries only the key of the price row, and the
 * popup that looks everything else up from it. The popup moves from offering, to waiting, to
 * either closed or paid but unanswered, and its two flags tell these states apart.
 */
#pragma once
// One more arena battle for currency once the day's are spent: the price of the purchase's
// row, the purchases left, and a wait for the server's new battle limit, which closes it.

#include <memory>
#include <string>
#include <string_view>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/net/NetGetBattleLimitResult.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Label;
}

namespace Client {

class UIButtonCurrencyPrice;
class UIEffectLoadingAnimation;

namespace Arena {

class UISetupPopupExtraArenaBattle final : public AbstractUISetup {
public:
    // The base is initialised before Key, so the analytics field reads the key before it is moved
    // from.
    explicit UISetupPopupExtraArenaBattle(std::string key = {});
    ~UISetupPopupExtraArenaBattle() override;
    std::string_view TypeName() const override { return "UISetupPopupExtraArenaBattle"; }

    std::string Key;
};

class UIPopupExtraArenaBattle final : public UIPopupBase<UISetupPopupExtraArenaBattle> {
public:
    // Names the timer entry both when it is registered and when it is killed, so the two have to
    // use this one constant.
    static constexpr const char* TimeEntryKey = "UIPopupExtraArenaBattle_checkTimeout";
    // In seconds; the wait that Buy starts ends after this if no new limit has come.
    static constexpr float Timeout = 5.0f;

    UIPopupExtraArenaBattle();
    ~UIPopupExtraArenaBattle() override;

    // Does nothing while waiting and only shows a hint once a purchase has been made.
    void Buy();
    void LockedTap();
    bool InProgress() const { return inProgress_; }
    bool IsWaiting() const { return waiting_; }

    static const Platform::SerializedMembers<UIPopupExtraArenaBattle>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    bool SetContent(UISetupPopupExtraArenaBattle& setup) override;

private:
    void OnNewLimit(const NetGetBattleLimitResult& limit);
    void OnTimeout();
    void SetWaitMode(bool waiting);
    Tasks::Task<void> SaveToServer();

    // Kept for Buy and LockedTap, which run after the setup has been used; set only when its row
    // and currency were found.
    std::string key_;
    // True with waiting_ false means paid, but the answer did not come in time.
    bool inProgress_ = false;
    bool waiting_ = false;

    std::weak_ptr<Platform::Label> captionPurchasesLeft_;
    std::weak_ptr<UIButtonCurrencyPrice> buttonPrice_;
    std::weak_ptr<UIEffectLoadingAnimation> loadingAnimation_;
};

}  // namespace Arena
}  // namespace Client

EMBER_TYPE_NAME(Client::Arena::UISetupPopupExtraArenaBattle, "Client.Arena.UISetupPopupExtraArenaBattle")
EMBER_TYPE_NAME(Client::Arena::UIPopupExtraArenaBattle, "Client.Arena.UIPopupExtraArenaBattle")
