/*
 * Declares two popups, each paired with an empty setup type that selects it without carrying data.
 * They differ in that the promotion popup has a second close button and therefore its own
 * Initialize.
 */
#pragma once
// The library's two popups, whose content lives entirely in their layouts: the rules of the
// tower and the promotion of the library mode.

#include <string_view>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class UIButton;

class UISetupPopupLibraryInfo final : public AbstractUISetup {
public:
    UISetupPopupLibraryInfo();
    ~UISetupPopupLibraryInfo() override;
    // Spelled without the "Client." prefix that the registration at the end of the header uses, so
    // keep both in step when renaming.
    std::string_view TypeName() const override { return "UISetupPopupLibraryInfo"; }
};

class UISetupPopupPromoLibrary final : public AbstractUISetup {
public:
    UISetupPopupPromoLibrary();
    ~UISetupPopupPromoLibrary() override;
    std::string_view TypeName() const override { return "UISetupPopupPromoLibrary"; }
};

class UIPopupLibraryInfo final : public UIPopupBase<UISetupPopupLibraryInfo> {
public:
    UIPopupLibraryInfo();
    ~UIPopupLibraryInfo() override;
    static const Platform::SerializedMembers<UIPopupLibraryInfo>& Serialized();

protected:
    // The setup has no fields to apply, so content is accepted unconditionally.
    bool SetContent(UISetupPopupLibraryInfo&) override { return true; }
};

class UIPopupPromoLibrary final : public UIPopupBase<UISetupPopupPromoLibrary> {
public:
    UIPopupPromoLibrary();
    ~UIPopupPromoLibrary() override;
    static const Platform::SerializedMembers<UIPopupPromoLibrary>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupPromoLibrary&) override { return true; }

private:
    // An addition to the base popup's buttonClose_; Initialize wires its click to Close().
    std::weak_ptr<UIButton> buttonClose2_;
};

// The library's view types; once per process is enough.
void RegisterLibraryTypes();

}  // namespace Client

// Placed outside the namespace, hence the qualified class names.
EMBER_TYPE_NAME(Client::UISetupPopupLibraryInfo, "Client.UISetupPopupLibraryInfo")
EMBER_TYPE_NAME(Client::UISetupPopupPromoLibrary, "Client.UISetupPopupPromoLibrary")
EMBER_TYPE_NAME(Client::UIPopupLibraryInfo, "Client.UIPopupLibraryInfo")
EMBER_TYPE_NAME(Client::UIPopupPromoLibrary, "Client.UIPopupPromoLibrary")
