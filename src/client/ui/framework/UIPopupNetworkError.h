#pragma once
// The retry popup for failed network work: retry, and cancel when the caller offers it. With
// UseDelay the retry button appears only after Delay seconds.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Label;
}

namespace Client {

class UISetupPopupNetworkError : public AbstractUISetup {
public:
    UISetupPopupNetworkError(std::function<void()> onRetry, std::function<void()> onCancel, std::string caption,
                             bool useDelay);
    ~UISetupPopupNetworkError() override;
    std::string_view TypeName() const override { return "UISetupPopupNetworkError"; }

    std::function<void()> OnRetry;
    std::function<void()> OnCancel;
    // Shown as it is.
    std::string Caption;
    bool UseDelay = false;
};

// The two buttons of a retry popup: each click closes it and runs its callback once.
class UIPopupRetryButtons {
public:
    void Store(std::function<void()> onRetry, std::function<void()> onCancel);
    bool HasCancel() const { return static_cast<bool>(onCancel_); }
    // The callback to run, if any; both are forgotten.
    std::function<void()> TakeRetry();
    std::function<void()> TakeCancel();

private:
    std::function<void()> onRetry_;
    std::function<void()> onCancel_;
};

class UIPopupNetworkError : public UIPopupBase<UISetupPopupNetworkError> {
public:
    static constexpr float Delay = 3.0f;

    UIPopupNetworkError();
    ~UIPopupNetworkError() override;
    static const Platform::SerializedMembers<UIPopupNetworkError>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupNetworkError& setup) override;

private:
    void RetryClicked();
    void CancelClicked();

    std::weak_ptr<UIButton> buttonConfirm_;
    std::weak_ptr<UIButton> buttonDecline_;
    std::weak_ptr<Platform::Label> caption_;
    UIPopupRetryButtons callbacks_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UISetupPopupNetworkError, "Client.UISetupPopupNetworkError")
EMBER_TYPE_NAME(Client::UIPopupNetworkError, "Client.UIPopupNetworkError")
