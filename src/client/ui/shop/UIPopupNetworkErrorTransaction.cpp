/*
 * Asks the player to retry or cancel after a failed transaction, and runs the opener's callback
 * for the choice. The setup carries the texts and callbacks; SetContent hands the callbacks to a
 * holder, from which the click handlers take them.
 */
#include "client/ui/shop/UIPopupNetworkErrorTransaction.h"

#include <utility>

#include "client/util/Localization.h"
#include "platform/ui/Label.h"

namespace Client {

namespace {

// What the popup says when its opener gives no texts.
constexpr const char* DefaultCaption = "network_error_description";
// Both defaults are localization keys, translated when they are used.
constexpr const char* DefaultTitle = "network_error_title";

// True for an empty text too, as no character other than whitespace is found: "" and " \n" are
// blank, " a" is not.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

UISetupPopupNetworkErrorTransaction::UISetupPopupNetworkErrorTransaction(const std::string& captionKey,
                                                                         const std::string& titleKey)
    : Caption(Localization::Get(captionKey)), Title(Localization::Get(titleKey)) {}

UISetupPopupNetworkErrorTransaction::~UISetupPopupNetworkErrorTransaction() = default;

UIPopupNetworkErrorTransaction::UIPopupNetworkErrorTransaction() = default;
UIPopupNetworkErrorTransaction::~UIPopupNetworkErrorTransaction() = default;

void UIPopupNetworkErrorTransaction::Initialize() {
    UIPopupBase::Initialize();
    if (auto button = buttonConfirm_.lock()) button->OnClick.Subscribe([this] { RetryClicked(); });
    if (auto button = buttonDecline_.lock()) button->OnClick.Subscribe([this] { CancelClicked(); });
}

// The callbacks are stored first, because the decline button shows only if a cancel callback is
// held. Caption and title fall back separately, so a blank title does not replace a given caption.
bool UIPopupNetworkErrorTransaction::SetContent(UISetupPopupNetworkErrorTransaction& setup) {
    callbacks_.Store(setup.OnRetry, setup.OnCancel);
    if (auto button = buttonDecline_.lock()) button->SetVisibility(callbacks_.HasCancel());
    if (auto label = caption_.lock()) label->SetText(IsBlank(setup.Caption) ? Localization::Get(DefaultCaption) : setup.Caption);
    if (auto label = title_.lock()) label->SetText(IsBlank(setup.Title) ? Localization::Get(DefaultTitle) : setup.Title);
    return true;
}

// The callback is taken out before Close and run after it, so it no longer relies on the popup's
// state and may open another window.
void UIPopupNetworkErrorTransaction::RetryClicked() {
    auto action = callbacks_.TakeRetry();
    Close();
    if (action) action();
}

// Same order as RetryClicked: take, close, run. Without a callback the popup just closes.
void UIPopupNetworkErrorTransaction::CancelClicked() {
    auto action = callbacks_.TakeCancel();
    Close();
    if (action) action();
}

const Platform::SerializedMembers<UIPopupNetworkErrorTransaction>& UIPopupNetworkErrorTransaction::Serialized() {
    using M = Platform::SerializedMembers<UIPopupNetworkErrorTransaction>;
    // The last entry is a base class member, bound here so that a layout can set it.
    static const M members{
        M::Member<&UIPopupNetworkErrorTransaction::buttonConfirm_>("_buttonConfirm"),
        M::Member<&UIPopupNetworkErrorTransaction::buttonDecline_>("_buttonDecline"),
        M::Member<&UIPopupNetworkErrorTransaction::caption_>("_caption"),
        M::Member<&UIPopupNetworkErrorTransaction::title_>("_title"),
        M::Member<&UIPopupNetworkErrorTransaction::disableCloseMissclick_>("_disableCloseMissclick")};
    return members;
}

}  // namespace Client
