#include "ScreenTestViews.h"

#include "client/ui/clans/ClanScreenTypes.h"
#include "client/ui/clans/mail/MailScreenTypes.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIReminder.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"
#include "client/ui/shop/premium/BankPremiumCampaignPanels.h"
#include "client/ui/shop/subscription/BankSubscriptionPanels.h"
#include "client/ui/shop/battle_pass/UIWindowGloryRoad.h"
#include "client/ui/shop/passive/UIPopupPassiveReward.h"
#include "client/ui/screens/UIScreenController.h"
#include "platform/resources/ResourceTypes.h"

namespace ScreenTests {

const Platform::SerializedMembers<UIPageTest>& UIPageTest::Serialized() {
    using M = Platform::SerializedMembers<UIPageTest>;
    // The page is the one view here with an entry: the layout key _rootTransform fills
    // rootTransform_, a member it inherits. Renaming either side breaks the link to the layouts
    // that use the key.
    static const M members{M::Member<&UIPageTest::rootTransform_>("_rootTransform")};
    return members;
}

void UIInventoryPanelTest::Close() {
    // Counted before the controller is looked up, so a test sees the close even when no screen
    // controller exists and no switch follows.
    ++closes;
    if (auto* controller = Client::UIScreenController::Instance()) {
        controller->SwitchScreenToGame(Client::ScreenGameIdentifier::BattleSettings);
    }
}

const Platform::SerializedMembers<UIInventoryPanelTest>& UIInventoryPanelTest::Serialized() {
    // An empty table: the panel's own counter is test state, not something a layout sets.
    static const Platform::SerializedMembers<UIInventoryPanelTest> members{};
    return members;
}

const Platform::SerializedMembers<UIFightPanelTest>& UIFightPanelTest::Serialized() {
    static const Platform::SerializedMembers<UIFightPanelTest> members{};
    return members;
}

const Platform::SerializedMembers<UIScreenHonorHuntTest>& UIScreenHonorHuntTest::Serialized() {
    static const Platform::SerializedMembers<UIScreenHonorHuntTest> members{};
    return members;
}

const Platform::SerializedMembers<UIWindowLibrary>& UIWindowLibrary::Serialized() {
    static const Platform::SerializedMembers<UIWindowLibrary> members{};
    return members;
}

void RegisterScreenTestViews() {
    using Platform::ResourceTypes;
    ResourceTypes::Register<UIPageTest>();
    ResourceTypes::Register<UIInventoryPanelTest>();
    ResourceTypes::Register<UIFightPanelTest>();
    ResourceTypes::Register<UIScreenHonorHuntTest>();
    // A program that has the real library window keeps it, with its setup.
    const bool standInLibrary = ResourceTypes::Find(Ember::TypeName<UIWindowLibrary>()) == nullptr;
    // The answer is kept in a variable because registering the window makes the same lookup
    // succeed. The setup registration further down has to go by the state from before.
    if (standInLibrary) {
        ResourceTypes::Register<UIWindowLibrary>();
        Client::UIManager::RegisterOverlayClass<UIWindowLibrary>();
    }
    // A program that has the real lucky card popup keeps it.
    if (ResourceTypes::Find(Ember::TypeName<UIPopupLuckyCardTest>()) == nullptr) {
        // On a second call the lookup finds this very class under its Client name, so the popup is
        // not registered twice.
        ResourceTypes::Register<UIPopupLuckyCardTest>();
        Client::UIManager::RegisterOverlayClass<UIPopupLuckyCardTest>();
    }
    ResourceTypes::Register<UIPopupTestOther>();
    Client::UIManager::RegisterOverlayClass<UIPopupTestOther>();
    if (standInLibrary) Client::UIManager::RegisterSetupClass<UISetupWindowLibrary>();
    // The real glory road window.
    Client::RegisterGloryRoadWindowTypes();
    Client::RegisterReminderTypes();
    Client::RegisterShopAssetTypes();
    // The shop's own panels only: the windows they open stay unregistered here.
    Client::RegisterBankSubscriptionPanelTypes();
    Client::RegisterBankPremiumCampaignPanelTypes();
    Client::RegisterBankTypes();
    Client::RegisterPassiveRewardTypes();
    // The lobby menu's mail button opens the real inbox, its profile the clan screens' own popup.
    Client::RegisterMailScreenTypes();
    Client::RegisterClanScreenTypes();
}

const Platform::SerializedMembers<UIPopupLuckyCardTest>& UIPopupLuckyCardTest::Serialized() {
    static const Platform::SerializedMembers<UIPopupLuckyCardTest> members{};
    return members;
}

const Platform::SerializedMembers<UIPopupTestOther>& UIPopupTestOther::Serialized() {
    static const Platform::SerializedMembers<UIPopupTestOther> members{};
    return members;
}


}  // namespace ScreenTests
