/*
 * Declares a retry popup and the setup that opens it. The opener builds the setup from two
 * localization keys, adds the callbacks and passes it to the popup, which reads it in SetContent.
 */
#pragma once
// The retry popup of a purchase's save: retry or cancel, with a translated caption and title.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIPopupNetworkError.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Label;
}

namespace Client {

// Caption and Title hold finished text, not keys, and can be changed after construction; blank
// ones are replaced by the popup's defaults.
class UISetupPopupNetworkErrorTransaction : public AbstractUISetup {
public:
    // The two keys are translated here.
    UISetupPopupNetworkErrorTransaction(const std::string& captionKey, const std::string& titleKey);
    ~UISetupPopupNetworkErrorTransaction() override;
    std::string_view TypeName() const override { return "UISetupPopupNetworkErrorTransaction"; }

    // May be left empty: the popup then only closes on retry.
    std::function<void()> OnRetry;
    // Also decides whether the decline button is shown; left empty, the player can only confirm.
    std::function<void()> OnCancel;
    std::string Caption;
    std::string Title;
};

class UIPopupNetworkErrorTransaction : public UIPopupBase<UISetupPopupNetworkErrorTransaction> {
public:
    UIPopupNetworkErrorTransaction();
    ~UIPopupNetworkErrorTransaction() override;
    static const Platform::SerializedMembers<UIPopupNetworkErrorTransaction>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupNetworkErrorTransaction& setup) override;

private:
    void RetryClicked();
    void CancelClicked();

    // Held weakly, so each use locks the pointer first and skips an absent element.
    std::weak_ptr<UIButton> buttonConfirm_;
    std::weak_ptr<UIButton> buttonDecline_;
    std::weak_ptr<Platform::Label> caption_;
    std::weak_ptr<Platform::Label> title_;
    // Holds the callbacks between SetContent and the click.
    UIPopupRetryButtons callbacks_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UISetupPopupNetworkErrorTransaction, "Client.UISetupPopupNetworkErrorTransaction")
EMBER_TYPE_NAME(Client::UIPopupNetworkErrorTransaction, "Client.UIPopupNetworkErrorTransaction")
