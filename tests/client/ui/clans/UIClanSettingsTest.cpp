// The clan settings form over the real clan services, the device's command pipeline and a
// loopback clan server: the creation defaults, the settings load, the choice of the free or
// the paid save, and the price reserved, confirmed or returned around the server's answer.

#include "client/ui/clans/UIClanSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClanFixture.h"
#include "ClanIconsFixture.h"
#include "UiTestViews.h"
#include "client/config/settings/ClientContentSettings.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/ServiceLocator.h"
#include "client/features/arena/PvpRegionManager.h"
#include "client/features/clans/ClanCreateService.h"
#include "client/features/clans/ClanErrorHandlerService.h"
#include "client/features/clans/ClanInfoService.h"
#include "client/features/clans/ClanManageService.h"
#include "client/features/clans/ClanMembersService.h"
#include "client/features/clans/ClanMyClanService.h"
#include "client/ui/clans/ClanScreenTypes.h"
#include "client/ui/clans/UIPopupClanSettings.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/UIInputFieldRestricted.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "client/ui/shop/services/PlayerWalletManagerClient.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/economy/CurrencyConfig.h"
#include "platform/Resource.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiDump.h"
#include "records/economy/ClanSpendManagerSaveData.h"
#include "records/cheats/CheatCommands.h"
#include "records/economy/EconomyCommands.h"
#include "platform/resources/AssetBundles.h"
#include "services/economy/IPlayerWalletManager.h"

namespace ClanTesting {
namespace {

using namespace Client;
using Mode = UISetupPopupClanSettings::Mode;

// Drives the clan settings form against a loopback clan server and checks its fields, its buttons,
// the wallet and the command journal. SetUp builds the services and one form from its template; a
// test then opens the form in creation or settings mode, edits it, sets the server's answer and
// clicks a button. AwaitAction runs frames until the action behind the click is done, and the
// wallet, the reserve and the journal are read after that. Routed answers are wrapped in the
// envelope that Reply builds. The last test goes through UIManager and a popup instead of the
// fixture's own form.
std::string Reply(const std::string& responses) { return R"({"ResponseCode":200,"Responses":[)" + responses + "]}"; }

const std::string InClanA = R"({"ClanMyClanResponse":{"ClanId":"A"}})";
// Avatar 1 comes back from the form as the icon id and AvatarColor 2 as the style id. The
// description has nine characters, so the counter reads 120 - 9 = 111 after the load.
const std::string InfoA =
    R"({"ClanInfoResponse":{"ClanId":"A","Name":"Alpha","Description":"old words","Avatar":1,"AvatarColor":2,"RegionId":"country_fr"}})";

class UIClanSettingsTest : public ClanFixture {
protected:
    void SetUp() override {
        ClanFixture::SetUp();
        ServiceLocator::Instance().SetParent(meta_.get());
        RegisterPlayerClanServices(*meta_);
        meta_->Register<ClanCreateService>();
        meta_->Register<ClanManageService>();
        // The bundles installed before are kept here and put back in TearDown, as the installation
        // reaches beyond this fixture.
        previousBundles_ = InstallClanIcons(*meta_, config_.Manager());
        // Views read the wallet through the client's wrapper, which reads it outside a command.
        meta_->Wrap<Meta::Managers::IPlayerWalletManager>(
            std::function<std::shared_ptr<Meta::Managers::IPlayerWalletManager>()>(
                [] { return std::make_shared<Shop::PlayerWalletManagerClient>(); }));
        UiTests::RegisterTestViews();
        RegisterFrameworkComponentTypes();
        RegisterClanScreenTypes();
        auto& core = UiTests::MakeCoreCanvas(Engine());
        const auto tmpl =
            std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("UI/Clans/UIClanSettings"));
        form_ = Engine().Instantiate(*tmpl, core.Node()).GetComponent<UIClanSettings>();
        RunFrames(1);
        // The canvas's globals named themselves the text source when made.
        Localization::SetProcessSource(&texts_);
    }
    void TearDown() override {
        // The form is destroyed, and a frame run, before the bundles and the locator's parent are
        // taken from under it.
        Engine().Destroy(*form_->Node());
        form_.reset();
        RunFrames(1);
        Platform::AssetBundles::Install(previousBundles_);
        ServiceLocator::Instance().SetParent(nullptr);
        ClanFixture::TearDown();
    }
    // Returns the table's own entry by reference, so the fixture's currency table must hold a gems
    // row.
    Model::Configs::CurrencyConfig& Gems() {
        Model::Configs::CurrencyConfig* gems = nullptr;
        Get<Model::Configs::IConfigManager>().CurrencyTable()->TryGetValue("gems", gems);
        return *gems;
    }
    int32_t Wallet() { return Get<Meta::Managers::IPlayerWalletManager>().Get(Gems()); }
    // Brings the wallet to an exact amount by sending the difference, which may be negative: from
    // 600 to 499 the command carries -101. Nothing is sent when the amount is already right. A
    // failed ASSERT here ends this helper but not the test that called it.
    void SetWallet(int32_t amount) {
        // The test's purse is filled through the developer commands.
        auth_->SetFlags(static_cast<int32_t>(HandshakeFlags::UserFlagCheatPanel));
        const int32_t delta = amount - Wallet();
        if (delta != 0) Send(Meta::CommandProcessor::Commands::Cheats::CheatsAddCurrencyCommand("gems", delta, Meta::Economy::CurrencyChangeInfo("test", "wallet")));
        ASSERT_EQ(Wallet(), amount);
    }
    // Walks from the form's node one direct child at a time: Create/Price finds Create, then Price
    // below it. The inner loop does not stop at a match, so the last of several siblings with one
    // name wins. A missing step throws with the whole path.
    Platform::SceneNode& Part(const std::string& path) {
        Platform::SceneNode* node = form_->Node();
        size_t start = 0;
        while (start <= path.size()) {
            // With no slash left, find gives npos and min cuts it to the path's end. For
            // Create/Price, 12 characters long, the pieces run from 0 to 6 and from 7 to 12; start
            // is then 13 and the loop ends.
            const size_t end = std::min(path.find('/', start), path.size());
            const std::string name = path.substr(start, end - start);
            Platform::SceneNode* next = nullptr;
            for (const auto& child : node->Children()) {
                if (child->Name() == name) next = child.get();
            }
            if (next == nullptr) throw std::runtime_error("no " + path);
            node = next;
            start = end + 1;
        }
        return *node;
    }
    std::string Text(const std::string& path) { return Part(path).GetComponent<Platform::Label>()->Text(); }
    UIInputFieldRestricted& Input(const std::string& name) { return *Part(name).GetComponent<UIInputFieldRestricted>(); }
    bool Shown(const std::string& path) { return Part(path).ActiveSelf(); }
    UIButtonStyle StyleOf(const std::string& name) { return Part(name).GetComponent<UIButtonStyleSwitcher>()->CurrentStyle(); }
    std::vector<std::string> Hints() {
        std::vector<std::string> out;
        for (auto* node : Platform::UiDump::VisibleNodes()) {
            auto label = node->GetComponent<Platform::Label>();
            if (!label || label->Text().empty()) continue;
            if (Platform::UiDump::PathOf(*node).find("UIHintGradient") != std::string::npos) out.push_back(label->Text());
        }
        return out;
    }
    // Routes the two requests of the settings load, one for the player's clan id and one for that
    // clan's info, and waits up to 200 frames. The name appearing in its field is the sign that
    // the answers have arrived and the form is filled.
    void OpenSettings() {
        server_.RouteWhenBodyHas("POST", "/clan", R"("ClanMyClan")", {.Body = Reply(InClanA)});
        server_.RouteWhenBodyHas("POST", "/clan", R"("ClanInfo")", {.Body = Reply(InfoA)});
        form_->SetContent(UISetupPopupClanSettings(Mode::Settings), [this] { ++closed_; });
        for (int i = 0; i < 200 && Input("Name").Text() != "Alpha"; ++i) RunFrames(1);
        ASSERT_EQ(Input("Name").Text(), "Alpha");
    }
    // Needs a click that has already started an action. It waits at most 300 frames and does not
    // report reaching that limit, so an action that hangs shows up in the caller's own checks.
    void AwaitAction() {
        ASSERT_TRUE(form_->LastAction().has_value());
        for (int i = 0; i < 300 && !form_->LastAction()->IsCompleted(); ++i) RunFrames(1);
        Settle(3);
    }
    // The saved section that holds a price between the spend command and its confirmation or
    // return. ReservedAmount is 0 when nothing is held.
    const Meta::Managers::SaveData::Clan::ClanSpendManagerSaveData& Reserve() {
        return Section<Meta::Managers::SaveData::Clan::ClanSpendManagerSaveData>();
    }

    std::shared_ptr<Platform::AssetBundles> previousBundles_;
    std::shared_ptr<UIClanSettings> form_;
    // A count and not a flag, so that a form closing twice shows as 2.
    int closed_ = 0;
};

TEST_F(UIClanSettingsTest, CreationUntouchedFillsTheDefaults) {
    SetWallet(600);
    form_->SetContent(UISetupPopupClanSettings(Mode::Creation), nullptr);
    const std::string name = Input("Name").Text();
    const std::string prefix = Localization::Get("caption_clan") + "_";
    ASSERT_EQ(name.rfind(prefix, 0), 0u) << name;
    // What follows the caption and the underscore must be a number. Without one stoi throws, which
    // fails the test as well.
    const int number = std::stoi(name.substr(prefix.size()));
    EXPECT_GE(number, 1);
    EXPECT_LE(number, 999998);
    EXPECT_EQ(Input("Description").Text(), "");
    EXPECT_EQ(Input("Description").CharacterLimit(), 120);
    EXPECT_EQ(Text("DescriptionRemaining"), "120");
    EXPECT_EQ(form_->SelectedCountryId(), "country_de");
    EXPECT_EQ(Text("Create/Price"), "500");
    // The icon is compared with the product entry of the gems currency; the check after it rules
    // out two null sprites passing as equal.
    EXPECT_EQ(Part("Create/Icon").GetComponent<Platform::Image>()->GetSprite(), Products::Instance()->GetEntry(&Gems()).Icon);
    EXPECT_NE(Part("Create/Icon").GetComponent<Platform::Image>()->GetSprite(), nullptr);
    EXPECT_EQ(StyleOf("Create"), UIButtonStyle::Green);
    EXPECT_TRUE(Shown("Create"));
    EXPECT_FALSE(Shown("Save"));
    EXPECT_FALSE(Shown("SaveFree"));
    EXPECT_TRUE(Shown("CaptionCreation"));
    EXPECT_FALSE(Shown("CaptionSettings"));

    // One gem under the price of 500 is enough to turn the button gray. The form is given its
    // content again so that it takes up the new wallet and the new region, and for region XX the
    // country becomes region_europe.
    SetWallet(499);
    Get<Arena::PvpRegionManager>().SetRegion("XX");
    form_->SetContent(UISetupPopupClanSettings(Mode::Creation), nullptr);
    EXPECT_EQ(StyleOf("Create"), UIButtonStyle::Gray);
    EXPECT_EQ(form_->SelectedCountryId(), "region_europe");
}

TEST_F(UIClanSettingsTest, SettingsLoadFillsTheFormAndEditingPicksTheSaveButton) {
    OpenSettings();
    EXPECT_EQ(Input("Description").Text(), "old words");
    EXPECT_EQ(Text("DescriptionRemaining"), "111");
    EXPECT_EQ(form_->SelectedFlagStyleId(), 2);
    EXPECT_EQ(form_->SelectedFlagIconId(), 1);
    EXPECT_EQ(form_->SelectedCountryId(), "country_fr");
    EXPECT_TRUE(Shown("SaveFree"));
    EXPECT_FALSE(Shown("Save"));
    EXPECT_FALSE(Shown("Create"));

    struct Case {
        const char* What;
        std::function<void()> Change;
        bool Paid;
    };
    // Description and country go with the free save, while name, icon and style ask for the paid
    // one. SelectFlag takes the style first: (2, 3) keeps the loaded style 2 and changes the icon,
    // (1, 1) keeps the loaded icon 1 and changes the style.
    const std::vector<Case> cases{
        {"description", [this] { Input("Description").SetText("new words"); }, false},
        {"country", [this] { form_->SelectCountry("country_us"); }, false},
        {"name", [this] { Input("Name").SetText("Owls"); }, true},
        {"icon", [this] { form_->SelectFlag(2, 3); }, true},
        {"style", [this] { form_->SelectFlag(1, 1); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // Name and flag go back to the loaded values, so that each row is judged by its own edit.
        // Description and country may stay changed, since the first two rows show that they do not
        // call for the paid save.
        Input("Name").SetText("Alpha");
        form_->SelectFlag(2, 1);
        c.Change();
        EXPECT_EQ(Shown("Save"), c.Paid);
        EXPECT_EQ(Shown("SaveFree"), !c.Paid);
    }
    // Four characters leave 120 - 4 = 116, and the counter follows the edit at once.
    Input("Description").SetText("four");
    EXPECT_EQ(Text("DescriptionRemaining"), "116");
}

TEST_F(UIClanSettingsTest, CreateAcceptedReservesCreatesConfirmsAndCloses) {
    SetWallet(600);
    form_->SetContent(UISetupPopupClanSettings(Mode::Creation), [this] { ++closed_; });
    // Style 3 and icon 2 must reach the request as AvatarColor 3 and Avatar 2; with two different
    // numbers a swap would be noticed.
    form_->SelectFlag(3, 2);
    form_->SelectCountry("country_us");
    Input("Name").SetText("Owls");
    // Taken after SetWallet has sent its own command, so that the comparison below covers what the
    // click led to.
    const size_t journal = JournalSize();
    Answer(R"({"ClanCreateResponse":{"ClanId":"c9"}})");
    form_->ButtonCreateClicked();
    AwaitAction();
    // The price is reserved before the server is asked and finalized once it has accepted. The
    // order of the two names matters here.
    EXPECT_EQ(JournalNames(journal), (std::vector<std::string>{"ClanSpendCommand", "ClanSpendFinalizeCommand"}));
    EXPECT_NE(FirstCommandData("ClanSpendCommand").find(R"("ItemId":"create_clan")"), std::string::npos)
        << FirstCommandData("ClanSpendCommand");
    EXPECT_NE(ClanRequests().back().find(R"("Name":"Owls","Description":"","Avatar":2,"AvatarColor":3,"RegionId":"country_us")"),
              std::string::npos)
        << ClanRequests().back();
    // 600 less the creation price of 500.
    EXPECT_EQ(Wallet(), 100);
    EXPECT_EQ(closed_, 1);
}

TEST_F(UIClanSettingsTest, EachAnswerSpendsConfirmsOrReturnsThePrice) {
    struct Case {
        const char* What;
        bool Paid;
        int32_t Wallet;
        std::string Answer;
        std::vector<std::string> Journal;
        int32_t WalletAfter;
        int Closed;
        // Both hints are localization keys, not texts. An empty key means that the hint must be
        // hidden after the action.
        std::string NameHint;
        std::string DescriptionHint;
    };
    // The journal tells the outcomes apart. It stays empty for the free save and for a wallet of
    // 99 against a price of 100; an accepted paid save spends and finalizes; a refused one spends
    // and charges back, which restores the 150. Without an answer there is a lone spend, and the
    // wallet stays at 150 - 100 = 50 with the price still reserved.
    const std::vector<Case> cases{
        {"free save accepted", false, 0, R"({"ClanChangeInfoResponse":{}})", {}, 0, 1, "", ""},
        {"paid save accepted", true, 150, R"({"ClanChangeInfoResponse":{}})",
         {"ClanSpendCommand", "ClanSpendFinalizeCommand"}, 50, 1, "", ""},
        {"paid save, name taken", true, 150, R"({"ClanInfoInputErrorResponse":{"Field":"Name","Code":3}})",
         {"ClanSpendCommand", "ClanChargebackCommand"}, 150, 0, "caption_clans_create_name_taken_exclamation", ""},
        {"paid save, name short", true, 150, R"({"ClanInfoInputErrorResponse":{"Field":"Name","Code":1}})",
         {"ClanSpendCommand", "ClanChargebackCommand"}, 150, 0, "caption_clans_create_name_short", ""},
        {"paid save, description long", true, 150,
         R"({"ClanInfoInputErrorResponse":{"Field":"Description","Code":11}})",
         {"ClanSpendCommand", "ClanChargebackCommand"}, 150, 0, "", "caption_clans_create_description_long"},
        {"paid save refused by the clan server", true, 150, R"({"ClanChangeInfoErrorResponse":{"Code":2}})",
         {"ClanSpendCommand", "ClanChargebackCommand"}, 150, 0, "", ""},
        {"paid save without an answer", true, 150, "", {"ClanSpendCommand"}, 50, 0, "", ""},
        {"paid save short of the price", true, 99, R"({"ClanChangeInfoResponse":{}})", {}, 99, 0, "", ""},
    };
    OpenSettings();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // What an earlier case left reserved goes back before this one starts.
        if (Reserve().ReservedAmount > 0) {
            Send(Meta::CommandProcessor::Commands::Clan::ClanChargebackCommand(Meta::Economy::CurrencyChangeInfo("clan", "x")));
        }
        // Comes after the chargeback above, because the returned price changes the balance from
        // which SetWallet works out its difference.
        SetWallet(c.Wallet);
        closed_ = 0;
        // Edits that clear the hints an earlier case left.
        Input("Name").SetText("-");
        Input("Description").SetText("-");
        // Alpha is the name the form was loaded with, so the free case changes the description
        // alone, while Owls makes the paid case a change of name.
        Input("Name").SetText(c.Paid ? "Owls" : "Alpha");
        Input("Description").SetText("words");
        Answer(c.Answer);
        // The chargeback and the refill above are commands of their own, so the journal is
        // measured after them.
        const size_t journal = JournalSize();
        if (c.Paid) {
            form_->ButtonSaveClicked();
        } else {
            form_->ButtonSaveFreeClicked();
        }
        AwaitAction();
        EXPECT_EQ(JournalNames(journal), c.Journal);
        EXPECT_EQ(Wallet(), c.WalletAfter);
        EXPECT_EQ(closed_, c.Closed);
        EXPECT_EQ(Shown("NameHint"), !c.NameHint.empty());
        if (!c.NameHint.empty()) {
            EXPECT_EQ(Text("NameHint/Caption"), Localization::Get(c.NameHint));
        }
        EXPECT_EQ(Shown("DescriptionHint"), !c.DescriptionHint.empty());
        if (!c.DescriptionHint.empty()) {
            EXPECT_EQ(Text("DescriptionHint/Caption"), Localization::Get(c.DescriptionHint));
        }
        // A returned price must say what it was for: the data holds the word chargeback followed
        // by the id of the paid item.
        if (c.Journal.size() == 2 && c.Journal[1] == "ClanChargebackCommand") {
            EXPECT_NE(FirstCommandData("ClanChargebackCommand").find("chargeback edit_clan_settings"), std::string::npos);
        }
    }
}

TEST_F(UIClanSettingsTest, ANetworkFailureThenARefusalEndsWithTheWalletWhole) {
    OpenSettings();
    SetWallet(150);
    Input("Name").SetText("Owls");
    // With the connection dropped the client cannot know whether the save went through, so the
    // price is neither confirmed nor returned: the wallet shows 150 - 100 = 50 and the reserve
    // holds 100.
    server_.Route("POST", "/clan", {.DropConnection = true});
    form_->ButtonSaveClicked();
    AwaitAction();
    EXPECT_EQ(Wallet(), 50);
    EXPECT_EQ(Reserve().ReservedAmount, 100);
    Answer(R"({"ClanChangeInfoErrorResponse":{"Code":2}})");
    // The 50 gems left would not pay for a second reservation, so this attempt has to go ahead on
    // the 100 already held. The server's refusal then returns them: 50 + 100 = 150, and the
    // reserve is empty.
    form_->ButtonSaveClicked();
    AwaitAction();
    EXPECT_EQ(Wallet(), 150);
    EXPECT_EQ(Reserve().ReservedAmount, 0);
}

TEST_F(UIClanSettingsTest, EditingAFieldHidesItsHint) {
    OpenSettings();
    SetWallet(150);
    Input("Name").SetText("O");
    Answer(R"({"ClanInfoInputErrorResponse":{"Field":"Name","Code":1}})");
    form_->ButtonSaveClicked();
    AwaitAction();
    ASSERT_TRUE(Shown("NameHint"));
    // An edit of the other field must leave the name's hint standing; the edit of the name itself
    // hides it.
    Input("Description").SetText("other words");
    EXPECT_TRUE(Shown("NameHint"));
    Input("Name").SetText("Owls");
    EXPECT_FALSE(Shown("NameHint"));

    Answer(R"({"ClanInfoInputErrorResponse":{"Field":"Description","Code":10}})");
    // The first refusal gave the price back, so the same 150 gems cover this second paid attempt.
    form_->ButtonSaveClicked();
    AwaitAction();
    ASSERT_TRUE(Shown("DescriptionHint"));
    Input("Description").SetText("more words");
    EXPECT_FALSE(Shown("DescriptionHint"));
}

TEST_F(UIClanSettingsTest, ThePopupLoadsTheClanAndClosesAfterASave) {
    // The routes look for the request's name with its quotes, so the one for ClanInfo does not
    // also catch a body that holds ClanChangeInfo.
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanMyClan")", {.Body = Reply(InClanA)});
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanInfo")", {.Body = Reply(InfoA)});
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanChangeInfo")", {.Body = Reply(R"({"ClanChangeInfoResponse":{}})")});
    UIManager::Instance()->ActivatePopup<UIPopupClanSettings>(std::make_shared<UISetupPopupClanSettings>(Mode::Settings));
    std::shared_ptr<UIClanSettings> form;
    // The popup appears first and its form is filled later, so each turn looks again at both.
    // country_fr comes from the server's answer and marks the finished load. The asserts after the
    // loop catch the case where 200 frames were not enough.
    for (int i = 0; i < 200; ++i) {
        RunFrames(1);
        const auto popups = UIManager::Instance()->OpenedPopups();
        if (popups.empty()) continue;
        // The cast gives null when the topmost popup is of another type, and the loop then goes on
        // waiting.
        auto popup = std::dynamic_pointer_cast<UIPopupClanSettings>(popups.back());
        if (popup != nullptr) form = popup->ClanSettings();
        if (form != nullptr && form->SelectedCountryId() == "country_fr") break;
    }
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->SelectedCountryId(), "country_fr");
    // Nothing was edited, which is the state in which the form offers the free save.
    form->ButtonSaveFreeClicked();
    for (int i = 0; i < 200 && !UIManager::Instance()->OpenedPopups().empty(); ++i) RunFrames(1);
    EXPECT_TRUE(UIManager::Instance()->OpenedPopups().empty());
    EXPECT_NE(ClanRequests().back().find("ClanChangeInfo"), std::string::npos);
}

}  // namespace
}  // namespace ClanTesting
