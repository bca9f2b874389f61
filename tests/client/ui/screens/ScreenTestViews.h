#pragma once
// Our stand-ins for what the screens show before their own issues land: plain lobby pages,
// the inventory and fight panels, and the two feature windows the territory opens.

#include <memory>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/InventoryPanelView.h"
#include "client/ui/framework/ReminderModel.h"
#include "client/ui/framework/UIBaseAnimated.h"
#include "client/ui/framework/UIScreenBase.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/ui/framework/AbstractPage.h"
#include "platform/resources/SerializedMembers.h"
#include "client/ui/shop/bank/UIWindowBank.h"

namespace ScreenTests {

class UIPageTest final : public Client::AbstractPage {
public:
    std::shared_ptr<Client::IReminderSource> ReminderSource() override { return source; }
    void RefreshContent() override { ++refreshes; }
    void RefreshOpenedContent() override { ++openedRefreshes; }
    bool HandleBack() override {
        ++backPresses;
        return takesBack;
    }
    static const Platform::SerializedMembers<UIPageTest>& Serialized();

    std::shared_ptr<Client::IReminderSource> source;
    int refreshes = 0;
    int openedRefreshes = 0;
    int backPresses = 0;
    bool takesBack = false;
};

class UIInventoryPanelTest final : public Client::UIBaseAnimated, public Client::IInventoryPanelView {
public:
    // Back to battle setup, as the army-setup panel does.
    void Close() override;
    static const Platform::SerializedMembers<UIInventoryPanelTest>& Serialized();
    int closes = 0;
};

// The boss screen's place in the lobby: counts the refreshes asked for.
class UIScreenHonorHuntTest final : public Client::UIScreenBase, public Client::IRefreshableScreen {
public:
    void HandleBack() override {}
    void RefreshContent() override { ++refreshes; }
    static const Platform::SerializedMembers<UIScreenHonorHuntTest>& Serialized();
    int refreshes = 0;
};

class UIFightPanelTest final : public Client::UIBase {
public:
    static const Platform::SerializedMembers<UIFightPanelTest>& Serialized();
};

class UISetupWindowLibrary final : public Client::AbstractUISetup {
public:
    std::string_view TypeName() const override { return "UISetupWindowLibrary"; }
};

class UIWindowLibrary final : public Client::UIWindowBase<UISetupWindowLibrary> {
public:
    bool SetContent(UISetupWindowLibrary&) override { return true; }
    static const Platform::SerializedMembers<UIWindowLibrary>& Serialized();
};


// A card popup of the battle setup bar's list until the card popups are built, and another popup.
class UISetupPopupTestCard final : public Client::AbstractUISetup {
public:
    std::string_view TypeName() const override { return "UISetupPopupTestCard"; }
};
class UIPopupLuckyCardTest final : public Client::UIPopupBase<UISetupPopupTestCard> {
public:
    bool SetContent(UISetupPopupTestCard&) override { return true; }
    static const Platform::SerializedMembers<UIPopupLuckyCardTest>& Serialized();
};
class UISetupPopupTestOther final : public Client::AbstractUISetup {
public:
    std::string_view TypeName() const override { return "UISetupPopupTestOther"; }
};
class UIPopupTestOther final : public Client::UIPopupBase<UISetupPopupTestOther> {
public:
    bool SetContent(UISetupPopupTestOther&) override { return true; }
    static const Platform::SerializedMembers<UIPopupTestOther>& Serialized();
};

// The shop window the home page opens and its passive-reward popup are the real ones.
using Client::UIWindowBank;

void RegisterScreenTestViews();

}  // namespace ScreenTests

EMBER_TYPE_NAME(ScreenTests::UIPageTest, "Tests.UIPageTest")
EMBER_TYPE_NAME(ScreenTests::UIInventoryPanelTest, "Tests.UIInventoryPanelTest")
EMBER_TYPE_NAME(ScreenTests::UIFightPanelTest, "Tests.UIFightPanelTest")
EMBER_TYPE_NAME(ScreenTests::UIScreenHonorHuntTest, "Tests.UIScreenHonorHuntTest")
EMBER_TYPE_NAME(ScreenTests::UISetupWindowLibrary, "Client.UISetupWindowLibrary")
EMBER_TYPE_NAME(ScreenTests::UIWindowLibrary, "Client.UIWindowLibrary")
EMBER_TYPE_NAME(ScreenTests::UIPopupLuckyCardTest, "Client.UIPopupLuckyCard")
EMBER_TYPE_NAME(ScreenTests::UISetupPopupTestCard, "Tests.UISetupPopupTestCard")
EMBER_TYPE_NAME(ScreenTests::UISetupPopupTestOther, "Tests.UISetupPopupTestOther")
EMBER_TYPE_NAME(ScreenTests::UIPopupTestOther, "Tests.UIPopupTestOther")
