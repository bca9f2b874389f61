// The promo code popups over the lobby screens: the send button's looks as the code is typed,
// the lock while the loopback game server answers, an accepted and a refused code, and the
// rewards list with its troop groups drawn as unit cards.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <boost/json/serialize.hpp>

#include "ScreensFixture.h"
#include "UiTestViews.h"
#include "client/core/IServerSave.h"
#include "client/core/ServiceBus.h"
#include "client/core/Task.h"
#include "client/core/events/PromoCodeEvents.h"
#include "client/features/promo_codes/PromoCodesServiceClient.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIInputFieldRestricted.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "client/ui/shop/promo/UIPopupPromoCode.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/LocalizationConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"
#include "platform/SceneNode.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiDump.h"

namespace {

using namespace Client;

// The body ends without waiting on anything, so code that awaits this save carries on without a
// server round trip. The waiting in these tests then comes from the loopback server alone.
class InstantSave final : public IServerSave {
public:
    ~InstantSave() override = default;
    Tasks::Task<void> SaveAllToServerAsync() override { co_return; }
};

// The bus is given this object's address, so it has to stay alive until the matching Unsubscribe
// in TearDown.
struct Opened {
    int Count = 0;
    void OnOpened(const EventPromoCodePopup&) { ++Count; }
};

// The argument is pasted between the brackets as it is, so it must already be valid JSON: one
// response object, or several parted by commas.
std::string Reply(const std::string& responses) { return R"({"ResponseCode":200,"Responses":[)" + responses + "]}"; }

// BonusAction is a string that holds JSON of its own, hence the escaped quotes. The amount of 50
// and the id gold come back as "gold 50" in the rewards popup.
const std::string Gold50 =
    R"({"PromoCodeActivateResponse":{"Token":"t-1","BonusAction":"{\"moneyAdd\":{\"context\":\"global\",\"currencyId\":\"gold\",\"amount\":50}}"}})";

class UIPopupPromoCodeTest : public ScreenTests::ScreensFixture {
protected:
    // The base fixture is set up first and torn down last, because the registrations here go into
    // its meta_.
    void SetUp() override {
        ScreensFixture::SetUp();
        RegisterPromoCodeTypes();
        meta_->Register<IServerSave>(std::make_shared<InstantSave>());
        meta_->Register<PromoCodesServiceClient>();
        ServiceBus::Instance().Subscribe<EventPromoCodePopup>(&opened_, &Opened::OnOpened);
    }
    // Unsubscribing must use the same object and method as SetUp did. The bus is a singleton that
    // outlasts the test, while opened_ goes with the fixture, so a subscription left behind would
    // point at a dead object. The frame after closing lets the popups go before the base fixture
    // does.
    void TearDown() override {
        ServiceBus::Instance().Unsubscribe<EventPromoCodePopup>(&opened_, &Opened::OnOpened);
        UIManager::Instance()->CloseAllPopups();
        RunFrames(1);
        ScreensFixture::TearDown();
    }
    // The route is tied to PromoCodeActivate in the body, so other posts to /game do not get this
    // reply. Call it before the code is sent.
    void Answer(const std::string& responses) {
        server_.RouteFirstWhenBodyHas("POST", "/game", "PromoCodeActivate", {.Body = Reply(responses)}, -1);
    }
    // The popup is looked up after two frames, not taken from the activation, so the result is
    // null when it did not stay open. The returned pointer also keeps the object readable after
    // the popup has closed.
    std::shared_ptr<UIPopupPromoCode> Open() {
        UIManager::Instance()->ActivatePopup<UIPopupPromoCode>(std::make_shared<UISetupPopupPromoCode>());
        RunFrames(2);
        return UIManager::Instance()->FindPopup<UIPopupPromoCode>();
    }
    // Frames with wall time for the loopback server, until the popup's lock ends or it goes.
    void AwaitUnlock(const UIPopupPromoCode& popup) {
        // An accepted code closes the popup and a refused one unlocks it, and either ends the
        // wait. If no answer comes, the loop gives up after 300 rounds and the caller's own
        // expectations fail instead of the test hanging.
        for (int i = 0; i < 300 && popup.IsLocked() && Platform::IsAlive(&popup); ++i) Settle(1);
        RunFrames(2);
    }
    static Platform::SceneNode& At(UIPopupPromoCode& popup, const std::string& path) {
        return UiTests::NodeAt(*popup.Node(), path);
    }
    static UIButtonStyle Style(UIPopupPromoCode& popup) {
        return At(popup, "Send").GetComponent<UIButtonStyleSwitcher>()->CurrentStyle();
    }
    static bool SendClickable(UIPopupPromoCode& popup) {
        return At(popup, "Send").GetComponent<UIButtonText>()->ReceiveClicks();
    }
    static bool CloseClickable(UIPopupPromoCode& popup) {
        return At(popup, "Close").GetComponent<UIButton>()->ReceiveClicks();
    }
    Opened opened_;
};

TEST_F(UIPopupPromoCodeTest, TheSendButtonIsGoldAndClickableExactlyWhileACodeIsTyped) {
    auto popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(opened_.Count, 1);
    EXPECT_EQ(Style(*popup), UIButtonStyle::Gray);
    EXPECT_FALSE(SendClickable(*popup));
    EXPECT_FALSE(At(*popup, "Send/Loading").ActiveSelf());

    // A click on the gray button is not swallowed: it puts an explaining text on the screen,
    // looked up by its localized caption.
    At(*popup, "Send").GetComponent<UIButtonText>()->PerformLockedClick();
    RunFrames(2);
    EXPECT_FALSE(Platform::UiDump::FindByText(Localization::Get("caption_update_data_from_server")).empty());

    // No frame runs between setting the text and reading the button, so the style and the click
    // state have to change within SetText itself.
    popup->Input()->SetText("SPRING24");
    EXPECT_EQ(Style(*popup), UIButtonStyle::Gold);
    EXPECT_TRUE(SendClickable(*popup));
    popup->Input()->SetText("");
    EXPECT_EQ(Style(*popup), UIButtonStyle::Gray);
    EXPECT_FALSE(SendClickable(*popup));
    // An empty code sends nothing and locks nothing.
    popup->ButtonCallPromoCodeClicked();
    EXPECT_FALSE(popup->IsLocked());
    // With no requests at all, back() would have no element to read, so emptiness is tested first.
    EXPECT_TRUE(RequestNames().empty() || RequestNames().back() != "PromoCodeActivate");
}

TEST_F(UIPopupPromoCodeTest, AnAcceptedCodeLocksThePopupUntilTheRewardsPopupReplacesIt) {
    // The reply is routed before the click, since the request may reach the server as soon as the
    // code is sent.
    Answer(Gold50);
    auto popup = Open();
    popup->Input()->SetText("SPRING24");
    popup->ButtonCallPromoCodeClicked();

    // All of this is read straight after the click with no frame in between, so the lock must be
    // complete before the handler returns. Otherwise a second tap could send the code twice.
    EXPECT_TRUE(popup->IsLocked());
    EXPECT_TRUE(At(*popup, "Send/Loading").ActiveSelf());
    EXPECT_FALSE(popup->Input()->Interactable());
    // The locked look is a third style, apart from the Gray of an empty field and the Gold of a
    // typed code.
    EXPECT_EQ(Style(*popup), UIButtonStyle::GrayRedText);
    EXPECT_FALSE(SendClickable(*popup));
    EXPECT_FALSE(At(*popup, "Send/Text").ActiveSelf());
    EXPECT_FALSE(CloseClickable(*popup));
    // A tap outside the popup is barred as well as the close button, so it can't be dismissed
    // while the answer is on its way.
    EXPECT_TRUE(popup->IsCloseByMissclickDisabled());

    AwaitUnlock(*popup);
    // The whole body is compared, so an extra field or a changed code would fail here, and so
    // would a later request.
    EXPECT_EQ(Requests().back(), R"({"PromoCodeActivate":{"PromoCode":"SPRING24"}})");
    EXPECT_EQ(UIManager::Instance()->FindPopup<UIPopupPromoCode>(), nullptr);
    auto rewards = UIManager::Instance()->FindPopup<UIPopupPromoCodeRewards>();
    ASSERT_NE(rewards, nullptr);
    ASSERT_EQ(rewards->Elements().size(), 1u);
    EXPECT_EQ(rewards->Elements()[0]->Shown(), "gold 50");
}

TEST_F(UIPopupPromoCodeTest, ARefusedCodeShowsTheInvalidCodeMessageAndKeepsTheCodeForAnotherTry) {
    Answer(R"({"PromoCodeActivateErrorResponse":{"ErrorCode":"NoPromoCode"}})");
    auto popup = Open();
    popup->Input()->SetText("WRONG-1");
    popup->ButtonCallPromoCodeClicked();
    AwaitUnlock(*popup);

    // Comparing the pointers shows that the same popup is still open, not a new one made in its
    // place.
    EXPECT_EQ(UIManager::Instance()->FindPopup<UIPopupPromoCode>(), popup);
    EXPECT_EQ(UIManager::Instance()->FindPopup<UIPopupPromoCodeRewards>(), nullptr);
    EXPECT_EQ(popup->Input()->Text(), "WRONG-1");
    EXPECT_FALSE(popup->IsLocked());
    EXPECT_EQ(Style(*popup), UIButtonStyle::Gold);
    EXPECT_TRUE(SendClickable(*popup));
    EXPECT_TRUE(popup->Input()->Interactable());

    // SetupAs gives null for activations of other popups. The loop keeps the last message found,
    // which must be the one for the refusal.
    const UISetupPopupMessage* message = nullptr;
    for (const auto& activation : UIManager::Instance()->Activations()) {
        if (auto* setup = activation.SetupAs<UISetupPopupMessage>()) message = setup;
    }
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->WindowCaption, Localization::Get("caption_warning_description"));
    EXPECT_EQ(message->WindowDescription, Localization::Get("description_promocode_is_invalid"));
    EXPECT_EQ(message->ButtonOkCaption, Localization::Get("OK_Button_Name"));
    EXPECT_EQ(message->ButtonOkStyle, UIButtonStyle::Gold);
    // Only the fixed prefix is searched for, so the text after it may change without breaking the
    // test.
    bool logged = false;
    for (const auto& line : ConsoleErrors()) {
        logged = logged || line.find("UIPopupPromoCode error: ") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST_F(UIPopupPromoCodeTest, RewardsListCurrenciesThenHeroesThenTroopGroupsByLevel) {
    auto& configs = *meta_->GetInstance<Model::Configs::IConfigManager>();
    PromoCodesResult result;
    result.Currency.Add(configs.CurrencyTable()->Item("gems"), 30);
    result.Currency.Add(configs.CurrencyTable()->Item("gold"), 500);
    result.Heroes.Add(configs.HeroTable()->Item("ash_mage"), 2);
    const auto squad = [](const std::string& name, int32_t level) {
        return std::make_shared<Meta::Army::SquadData>(0, name, level, 0);
    };
    // The squads come unsorted and with a repeat. Grouping by name and level turns four squads
    // into three groups: archer 1 once, wolf 1 once, and archer 3 twice. Within level 1 the
    // expected order is both the input order and the alphabetical one, so the test does not settle
    // which of them decides.
    result.Troops = {squad("archer", 3), squad("archer", 1), squad("wolf", 1), squad("archer", 3)};
    const auto setup = std::make_shared<UISetupPopupPromoCodeRewards>(result);
    UIManager::Instance()->ActivatePopup<UIPopupPromoCodeRewards>(setup);
    RunFrames(2);
    auto popup = UIManager::Instance()->FindPopup<UIPopupPromoCodeRewards>();
    ASSERT_NE(popup, nullptr);
    // The sibling index is added to each line, so the check covers both the order of Elements()
    // and the place of each node under its parent. The popup is read anew at each call, which lets
    // the same lambda serve after the refill.
    const auto shown = [&popup] {
        std::vector<std::string> lines;
        for (const auto& element : popup->Elements()) {
            lines.push_back(element->Shown() + " @" + std::to_string(element->Node()->SiblingIndex()));
        }
        return lines;
    };
    // The 2 given with the hero is a count: it reads as "x2" beside level 1.
    const std::vector<std::string> expected{"gems 30 @0", "gold 500 @1", "ash_mage level 1 x2 @2",
                                            "archer level 1 x1 @3", "wolf level 1 x1 @4", "archer level 3 x2 @5"};
    EXPECT_EQ(shown(), expected);

    // Units draw the unit card, currencies their icon and amount.
    struct Look {
        bool Card;
        std::string Level, Count, Name;
    };
    const auto nameOf = [](const Model::Configs::IUnit* unit) {
        return unit != nullptr && unit->NameRef() != nullptr ? unit->NameRef()->Value() : std::string("<none>");
    };
    // The empty strings for the two currencies are never compared, because the loop moves on once
    // it has seen that no card is shown.
    const std::vector<Look> looks{{false, "", "", ""},
                                  {false, "", "", ""},
                                  {true, "1", "x2", nameOf(configs.HeroTable()->Item("ash_mage"))},
                                  {true, "1", "x1", nameOf(configs.TroopsTable()->Item("archer"))},
                                  {true, "1", "x1", nameOf(configs.TroopsTable()->Item("wolf"))},
                                  {true, "3", "x2", nameOf(configs.TroopsTable()->Item("archer"))}};
    const auto elements = popup->Elements();
    ASSERT_EQ(elements.size(), looks.size());
    const auto text = [](Platform::SceneNode& element, const std::string& path) {
        return UiTests::NodeAt(element, path).GetComponent<Platform::Label>()->Text();
    };
    for (size_t i = 0; i < looks.size(); ++i) {
        SCOPED_TRACE(expected[i]);
        auto& element = *elements[i]->Node();
        // ActiveInHierarchy also counts hidden parents, so a card inside a switched-off group
        // would not pass as shown. The next check makes sure exactly one of the two views is
        // visible.
        EXPECT_EQ(UiTests::NodeAt(element, "Reward/Squad").ActiveInHierarchy(), looks[i].Card);
        EXPECT_EQ(UiTests::NodeAt(element, "Reward/Currency").ActiveInHierarchy(), !looks[i].Card);
        if (!looks[i].Card) continue;
        EXPECT_EQ(text(element, "Reward/Squad/Card/Level"), looks[i].Level);
        EXPECT_EQ(text(element, "Reward/Squad/Card/Count"), looks[i].Count);
        EXPECT_EQ(text(element, "Reward/Squad/Card/Caption"), looks[i].Name);
        EXPECT_NE(looks[i].Name, "<none>");
    }

    // Filled again, the pooled elements are reused, never added to.
    PromoCodesResult fewer;
    fewer.Currency.Add(configs.CurrencyTable()->Item("gold"), 5);
    // The open popup is filled again directly, going from six elements to one. Five nodes must
    // then be hidden but kept: one active child out of six.
    popup->InitializeWith(std::make_shared<UISetupPopupPromoCodeRewards>(fewer));
    EXPECT_EQ(shown(), (std::vector<std::string>{"gold 5 @0"}));
    int active = 0;
    for (const auto& child : UiTests::NodeAt(*popup->Node(), "Rewards").Children()) active += child->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, 1);
    EXPECT_EQ(UiTests::NodeAt(*popup->Node(), "Rewards").Children().size(), 6u);
}

}  // namespace
