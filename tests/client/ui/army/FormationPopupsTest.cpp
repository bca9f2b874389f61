// The formation slot popups over our templates and the device's meta: the slot list's looks,
// choosing and applying, buying, naming, the share button and scrolling to a slot.

#include <gtest/gtest.h>

#include <algorithm>

#include "FormationFixture.h"
#include "UiTestViews.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/battle/army/FormationServiceClient.h"
#include "client/ui/army/UIPopupFormationsBuy.h"
#include "client/ui/army/UIPopupFormationsName.h"
#include "client/ui/army/UIWindowFormationSharing.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIInputFieldRestricted.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/battle/PlayerFormationConfig.h"
#include "config/economy/ConstantsConfig.h"
#include "meta/army/FormationService.h"
#include "platform/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "records/army/FormationSaveData.h"
#include "records/army/PlayerData.h"
#include "records/progression/ContentManagerSaveData.h"

namespace ArmyTests {
namespace {

using Client::Localization;
using Client::UIPopupFormationsElementMode;
using Mode = UIPopupFormationsElementMode;
using Meta::Managers::SaveData::Formations::FormationDataEntry;

// The helpers look the popup up anew on each call, so after a purchase or a rename they read the
// slots as they are then. Modes, Slot, Frame and InUse need an open popup, since FormationsPopup
// gives null without one.
class FormationPopupsTest : public FormationFixture {
protected:
    std::vector<Mode> Modes() {
        std::vector<Mode> modes;
        for (const auto& element : FormationsPopup()->Elements()) modes.push_back(element->Mode());
        return modes;
    }
    // The index counts from 0 while the number on the slot counts from 1, so Slot(2) is the slot
    // numbered 3 with the key formation_2. An index past the last slot throws.
    Client::UIPopupFormationsElement& Slot(size_t i) { return *FormationsPopup()->Elements().at(i); }
    bool Frame(size_t i) { return Shown(*Slot(i).Node(), "Frame"); }
    bool InUse(size_t i) { return Shown(*Slot(i).Node(), "InUse"); }
    // The key must be in the formation table: the row pointer starts as null and is dereferenced
    // without a look at the lookup's result.
    const Model::Configs::PlayerFormationConfig& Row(const std::string& key) {
        Model::Configs::PlayerFormationConfig* row = nullptr;
        Get<Model::Configs::IConfigManager>().PlayerFormationTable()->TryGetValue(key, row);
        return *row;
    }
    // Owns exactly the given slots, each without a hero.
    void Own(const std::vector<std::string>& keys) {
        auto& saved = Section<Meta::Managers::SaveData::Formations::FormationSaveData>().Formations;
        // Clearing lets go of the old entries, so pointers taken with Saved before this call must
        // not be used after it. Tests call Own first and then set heroes and names.
        saved.clear();
        for (const auto& key : keys) saved.push_back(std::make_shared<FormationDataEntry>(key));
    }
    // Takes the number shown on the slot, not its index: formation_0 has the default name for 1.
    std::string DefaultName(int32_t number) {
        return Ember::Format(Localization::Get("caption_formation_default_name"), number);
    }
};

// The panel is hidden, the feature unlocked and the panel shown again, so that it is set up with
// the unlock already in the save. The popup count is taken after that, which leaves the button's
// click as the one cause of the extra activation.
TEST_F(FormationPopupsTest, TheInventoryFormationsButtonOpensTheSlotsByTheirRegisteredName) {
    Hide();
    Section<Meta::Managers::SaveData::ContentManagerSaveData>().AddUnlocked("player_formation");
    Open();
    ASSERT_TRUE(At("Inventory/Formations").ActiveInHierarchy());
    const size_t before = PopupCount();
    At("Inventory/Formations").GetComponent<Client::UIButton>()->PerformNormalClick();
    RunFrames(2);
    const auto& activations = Client::UIManager::Instance()->Activations();
    ASSERT_EQ(activations.size(), before + 1);
    EXPECT_EQ(activations.back().PopupName, "Client.UIPopupFormations");
    const auto* setup = activations.back().SetupAs<Client::UISetupPopupFormations>();
    ASSERT_NE(setup, nullptr);
    EXPECT_FALSE(setup->InitialSelectedKey.has_value()) << "no initial key: the slot in use is chosen";
    EXPECT_NE(FormationsPopup(), nullptr);
}

// With one slot owned the four rows cover three looks: the owned slot is filled, the first one
// after it is for sale, and those further on are locked.
TEST_F(FormationPopupsTest, SlotRowsFollowTheTableOrderWithTheirLooksNumbersAndNames) {
    Own({"formation_0"});
    auto& popup = OpenFormations();
    ASSERT_EQ(popup.Elements().size(), 4u);
    EXPECT_EQ(Modes(), (std::vector<Mode>{Mode::FilledNoHero, Mode::AvailableForBuy, Mode::Locked, Mode::Locked}));
    for (size_t i = 0; i < 4; ++i) {
        // The number is checked in all three looks of each slot, the hidden ones too, since the
        // look may change later while the slot's place in the table does not.
        for (const char* look : {"Filled/Number", "Buy/Number", "Locked/Number"})
            EXPECT_EQ(Text(*Slot(i).Node(), look), std::to_string(i + 1)) << i << look;
    }
    EXPECT_EQ(Text(*Slot(0).Node(), "Name"), DefaultName(1));
    EXPECT_TRUE(Shown(*Slot(0).Node(), "Filled"));
    EXPECT_FALSE(Shown(*Slot(0).Node(), "Buy"));
    EXPECT_TRUE(Shown(*Slot(1).Node(), "Buy"));
    EXPECT_TRUE(Shown(*Slot(2).Node(), "Locked"));
    // A slot that is not owned has no name, not even the default one.
    EXPECT_EQ(Text(*Slot(1).Node(), "Name"), "");
}

// A hero id that the table lacks gives the same look as no hero id at all, which is why
// formation_1 and formation_2 end in the same mode. The ids are set before the popup opens, so the
// slots are filled from them.
TEST_F(FormationPopupsTest, ASlotShowsItsHeroOnlyWhenTheHeroTableKnowsIt) {
    Own({"formation_0", "formation_1", "formation_2"});
    Saved("formation_0")->SetHeroId("ember_knight");
    Saved("formation_1")->SetHeroId("no_such_hero");
    OpenFormations();
    EXPECT_EQ(Modes(), (std::vector<Mode>{Mode::FilledHero, Mode::FilledNoHero, Mode::FilledNoHero, Mode::AvailableForBuy}));
    EXPECT_TRUE(Shown(*Slot(0).Node(), "Filled/Hero"));
    EXPECT_FALSE(Shown(*Slot(1).Node(), "Filled/Hero"));
    EXPECT_TRUE(Shown(*Slot(1).Node(), "Filled/NoHero"));
}

// The node is created bare, with no child for any look, so SetContent finds nothing to show for
// the mode it works out and throws. The message is compared as well, to tell this failure from
// another bad argument.
TEST_F(FormationPopupsTest, ALayoutWithoutTheModesLookFailsTheSlotView) {
    auto& node = Engine().CreateNode("BareSlot");
    auto element = std::make_shared<Client::UIPopupFormationsElement>();
    Engine().AddComponent(node, element);
    try {
        element->SetContent(0, nullptr, &Row("formation_0"), false, false);
        FAIL() << "no failure";
    } catch (const Ember::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "Should not happen, check serialization");
    }
    Engine().Destroy(node);
}

// Two marks are kept apart here: the frame follows the choice, while the in-use mark stays with
// the applied formation until a new one is applied. Choosing slot 1 therefore turns the frames
// from (true, false) to (false, true) and leaves the in-use marks at (true, false).
TEST_F(FormationPopupsTest, ChoosingMovesOnlyTheFrameAndApplyingWithoutAHeroAsksFirst) {
    Own({"formation_0", "formation_1"});
    auto& popup = OpenFormations();
    EXPECT_EQ(popup.SelectedEntryId(), "formation_0");
    EXPECT_TRUE(Frame(0));
    EXPECT_TRUE(InUse(0));

    Client::UIManager::Instance()->FindPopup<Client::UIPopupFormations>();
    UiTests::NodeAt(*Slot(1).Node(), "Filled").GetComponent<Client::UIButton>()->PerformNormalClick();
    EXPECT_EQ(popup.SelectedEntryId(), "formation_1");
    EXPECT_EQ((std::vector<bool>{Frame(0), Frame(1)}), (std::vector<bool>{false, true}));
    EXPECT_EQ((std::vector<bool>{InUse(0), InUse(1)}), (std::vector<bool>{true, false}));

    // The journal size is the baseline for both checks below: still the same while the question is
    // open, and one command longer once the callback has run.
    const size_t journal = JournalSize();
    popup.ApplyClick();
    const auto& activations = Client::UIManager::Instance()->Activations();
    ASSERT_FALSE(activations.empty());
    const auto* confirmation = activations.back().SetupAs<Client::UISetupPopupConfirmation>();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->Caption, Localization::Get("caption_warning_description"));
    EXPECT_EQ(confirmation->Message, Localization::Get("description_no_hero_selected_formation"));
    EXPECT_EQ(JournalSize(), journal);
    // Calls the confirmation's callback directly in place of a press on its button. Only this
    // sends the command and closes the slot list.
    confirmation->ConfirmationCallback();
    RunFrames(2);
    EXPECT_EQ(JournalNames(journal), std::vector<std::string>{"FormationApplyCommand"});
    EXPECT_EQ(Formations().SelectedFormationId(), std::optional<std::string>("formation_1"));
    EXPECT_EQ(FormationsPopup(), nullptr);
}

// The formation in use has a hero here and the chosen formation_1 has none, yet no question comes
// up. So the missing hero of the chosen slot is not what calls for the confirmation.
TEST_F(FormationPopupsTest, ApplyingWithAHeroInUseGoesAtOnceAndAnUnsavedKeyOnlyCloses) {
    Own({"formation_0", "formation_1"});
    Saved("formation_0")->SetHeroId("ember_knight");
    {
        auto& popup = OpenFormations(std::string("formation_1"));
        EXPECT_EQ(popup.SelectedEntryId(), "formation_1");
        const size_t journal = JournalSize();
        popup.ApplyClick();
        RunFrames(2);
        EXPECT_EQ(JournalNames(journal), std::vector<std::string>{"FormationApplyCommand"});
        EXPECT_EQ(FormationsPopup(), nullptr);
    }
    // The first part left formation_1 in use, so it gets a hero before the second part, to keep
    // the no-hero question out of the way. formation_3 is not owned: applying it writes no command
    // but still closes the list.
    Saved("formation_1")->SetHeroId("ember_knight");
    auto& popup = OpenFormations(std::string("formation_3"));
    const size_t journal = JournalSize();
    popup.ApplyClick();
    RunFrames(2);
    EXPECT_TRUE(JournalNames(journal).empty());
    EXPECT_EQ(FormationsPopup(), nullptr);
}

// The required level itself is not enough: at campaign level 5 the hint still asks for 5, and the
// next test buys at 6.
TEST_F(FormationPopupsTest, BuyingIsRefusedAtTheRequiredLevelAndBehindASlotNotOwned) {
    Own({"formation_0"});
    SetCampaignLevel(5);
    OpenFormations();
    const size_t popups = Client::UIManager::Instance()->Activations().size();
    UiTests::NodeAt(*Slot(1).Node(), "Buy").GetComponent<Client::UIButton>()->PerformNormalClick();
    EXPECT_EQ(HintText(), Ember::Format(Localization::Get("caption_formation_requires_level"), 5));
    UiTests::NodeAt(*Slot(2).Node(), "Locked").GetComponent<Client::UIButton>()->PerformNormalClick();
    // The hint names the slot that has to be bought first, so the locked slot numbered 3 speaks of
    // number 2. HintText reads a text only when exactly one hint is there, so this also shows that
    // the first hint is gone or was replaced.
    EXPECT_EQ(HintText(), Ember::Format(Localization::Get("caption_formation_unavailable"), 2));
    EXPECT_EQ(Client::UIManager::Instance()->Activations().size(), popups);
    EXPECT_EQ(Popup<Client::UIPopupFormationsBuy>(), nullptr);
}

// Goes through three tries at one purchase: the locked price button, which hands over to the
// currency redirector, the buy click without enough currency, which gives a hint, and the buy
// click with enough, which sends the command. The clock is held before the popup opens, so both
// wallet readings agree on the time.
TEST_F(FormationPopupsTest, TheBuyPopupPaysThroughTheWalletAndTheListKeepsItsScroll) {
    Own({"formation_0", "formation_1"});
    SetCampaignLevel(6);
    HoldCommandClock();
    auto& popup = OpenFormations();
    UiTests::NodeAt(*Slot(2).Node(), "Buy").GetComponent<Client::UIButton>()->PerformNormalClick();
    RunFrames(2);
    auto buy = Popup<Client::UIPopupFormationsBuy>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(Text(*buy->Node(), "Confirmation"),
              Ember::Format(Localization::Get("caption_formation_slot_buy_confirmation"), "100", 3));
    EXPECT_EQ(Text(*buy->Node(), "Price/Reward/Amount"), "100");

    auto redirects = std::make_shared<Client::RecordingCurrencyRedirector>();
    auto previous = Client::ICurrencyRedirector::Install(redirects);
    auto price = UiTests::NodeAt(*buy->Node(), "Price").GetComponent<Client::UIButtonCurrencyPrice>();
    // Taken once for the whole purchase. The last comparison with it expects a single unlock
    // command, which also proves that the two refused tries wrote nothing.
    const size_t journal = JournalSize();
    EXPECT_FALSE(price->ReceiveClicks());
    price->PerformLockedClick();
    EXPECT_TRUE(JournalNames(journal).empty());
    ASSERT_EQ(redirects->Calls.size(), 1u);
    EXPECT_EQ(redirects->Calls[0].AnalyticsSource, "formation_buy");
    EXPECT_NE(Popup<Client::UIPopupFormationsBuy>(), nullptr);

    // Without the price in the wallet the client refuses too, and the popup stays.
    buy->BuyClick();
    EXPECT_EQ(HintText(), Localization::Get("NotEnought_hard"));
    EXPECT_NE(Popup<Client::UIPopupFormationsBuy>(), nullptr);

    auto scroll = UiTests::NodeAt(*popup.Node(), "Scroll").GetComponent<Platform::ScrollRect>();
    scroll->SetVerticalNormalizedPosition(0.25f);
    // The position is read back rather than taken as 0.25, so the check at the end compares with
    // what the scroll view really holds.
    const float kept = scroll->VerticalNormalizedPosition();
    // Written straight into the save while the popup is open: 150 covers the price of 100, so the
    // next click must see the new balance without reopening.
    Section<Meta::Managers::SaveData::PlayerData>().Wallet.WalletDictionary.SetItem("hard", 150);
    buy->BuyClick();
    RunFrames(2);
    EXPECT_EQ(JournalNames(journal), std::vector<std::string>{"FormationUnlockCommand"});
    EXPECT_EQ(FirstCommandData("FormationUnlockCommand"),
              R"({"FormationKey":"formation_2","AnalyticsData":{"Reason":1,"LevelReached":-1,"CurrencyAmount":100}})");
    EXPECT_EQ(Popup<Client::UIPopupFormationsBuy>(), nullptr);
    EXPECT_EQ(Modes()[2], Mode::FilledNoHero);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), kept);
    Client::ICurrencyRedirector::Install(previous);
}

// The text reaches the command with its spaces untouched, two in front and one behind. An empty
// text is accepted too, and the slot then shows its default name, so there is no separate way
// needed to reset a name.
TEST_F(FormationPopupsTest, RenamingSendsTheTextAsTypedAndAnEmptyOneBringsTheDefaultBack) {
    Own({"formation_0"});
    OpenFormations();
    UiTests::NodeAt(*Slot(0).Node(), "Rename").GetComponent<Client::UIButton>()->PerformNormalClick();
    RunFrames(2);
    auto name = Popup<Client::UIPopupFormationsName>();
    ASSERT_NE(name, nullptr);
    const int32_t limit = Get<Model::Configs::IConfigManager>().Constants()->PlayerFormationNameMaxLenght();
    auto input = UiTests::NodeAt(*name->Node(), "Input").GetComponent<Client::UIInputFieldRestricted>();
    EXPECT_EQ(input->CharacterLimit(), limit);
    // The field keeps what its limit allows of the display name.
    EXPECT_EQ(input->Text(), DefaultName(1).substr(0, static_cast<size_t>(limit)));
    EXPECT_EQ(Text(*name->Node(), "Limit"), Ember::Format(Localization::Get("caption_character_limit"), limit));

    const size_t journal = JournalSize();
    input->SetText("  Iron wall ");
    name->ApplyClick();
    RunFrames(2);
    EXPECT_EQ(JournalNames(journal), std::vector<std::string>{"FormationChangeNameCommand"});
    EXPECT_EQ(FirstCommandData("FormationChangeNameCommand"),
              R"({"FormationKey":"formation_0","NewName":"  Iron wall "})");
    EXPECT_EQ(Text(*Slot(0).Node(), "Name"), "  Iron wall ");

    // The slot is looked up again and the popup fetched again, because the first name popup has
    // done its work with ApplyClick.
    UiTests::NodeAt(*Slot(0).Node(), "Rename").GetComponent<Client::UIButton>()->PerformNormalClick();
    RunFrames(2);
    name = Popup<Client::UIPopupFormationsName>();
    ASSERT_NE(name, nullptr);
    UiTests::NodeAt(*name->Node(), "Input").GetComponent<Client::UIInputFieldRestricted>()->SetText("");
    name->ApplyClick();
    RunFrames(2);
    EXPECT_EQ(Text(*Slot(0).Node(), "Name"), DefaultName(1));
}

// Each case sets the button by hand first. For the three answers that arrive, the start is the
// opposite of the expected end, so the button has to be changed to pass. The broken connection
// starts and ends shown: with no answer the button is left as it was.
TEST_F(FormationPopupsTest, TheShareButtonFollowsTheClanIdThatArrives) {
    struct Case {
        std::string label, answer;
        bool drop;
        bool shownBefore, shown;
    };
    const std::vector<Case> cases{
        {"a clan", R"({"ClanMyClanResponse":{"ClanId":"c7"}})", false, false, true},
        {"white space", R"({"ClanMyClanResponse":{"ClanId":"  "}})", false, true, false},
        {"no clan", R"({"ClanNotInClanResponse":{}})", false, true, false},
        {"a broken connection", "", true, true, true},
    };
    Own({"formation_0"});
    for (const auto& c : cases) {
        if (c.drop)
            DropClanConnection();
        else
            AnswerClan(c.answer);
        // The clan id is held once known; each case asks the server again.
        ForgetClan();
        auto& popup = OpenFormations();
        auto& share = UiTests::NodeAt(*popup.Node(), "Share");
        // This must come after the popup has opened and before RefreshContent, since the opening
        // may set the button itself and the refresh is what is tested.
        Engine().SetActive(share, c.shownBefore);
        popup.RefreshContent();
        RunFrames(6);
        // Reads the button's own flag, the one set by hand above, and not whether its parents are
        // shown.
        EXPECT_EQ(share.ActiveSelf(), c.shown) << c.label;
        popup.Close();
        RunFrames(2);
    }
}

// The popup is closed right after the two opening frames, and ten more give a late answer time to
// come in. The last check makes sure that clan requests were sent at all; without it the test
// could pass with nothing under way.
TEST_F(FormationPopupsTest, AClanIdArrivingAfterThePopupClosedTouchesNothing) {
    Own({"formation_0"});
    AnswerClan(R"({"ClanMyClanResponse":{"ClanId":"c7"}})");
    auto& popup = OpenFormations();
    popup.Close();
    RunFrames(10);
    EXPECT_EQ(FormationsPopup(), nullptr);
    EXPECT_FALSE(ClanRequests().empty());
}

// Walks through the three outcomes of the share click: a message while the chosen formation_0 has
// no hero, with the list left open; a new window for formation_1, with the list closed; and the
// same window with new content when sharing again.
TEST_F(FormationPopupsTest, SharingNeedsAHeroAndThenOpensOrRefreshesTheSharingWindow) {
    Own({"formation_0", "formation_1"});
    Saved("formation_1")->SetHeroId("ember_knight");
    Saved("formation_1")->SetName("Spear");
    auto& popup = OpenFormations();
    popup.ShareClick();
    const auto* message = Client::UIManager::Instance()->Activations().back().SetupAs<Client::UISetupPopupMessage>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->WindowDescription, Localization::Get("description_formation_share_no_hero_selected"));
    EXPECT_EQ(message->ButtonOkStyle, Client::UIButtonStyle::Gold);
    EXPECT_NE(FormationsPopup(), nullptr);

    popup.SelectItem("formation_1");
    popup.ShareClick();
    RunFrames(3);
    EXPECT_EQ(FormationsPopup(), nullptr);
    auto window = Client::UIManager::Instance()->FindWindow<Client::UIWindowFormationSharing>();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->Content(), nullptr);
    EXPECT_EQ(window->Content()->Mode, Client::FormationSharingMode::Share);
    EXPECT_EQ(window->Content()->FormationName, "Spear");
    EXPECT_EQ(window->Content()->Formation, Formations().ToPvpFormationSquad("formation_1"));

    // From the window's own formation button, sharing again refreshes the same window.
    Saved("formation_0")->SetHeroId("ember_knight");
    auto& again = OpenFormations(std::string("formation_0"));
    again.ShareClick();
    RunFrames(3);
    // Compares the window itself, not just its kind, so a second window in its place would fail.
    // formation_0 was given no name of its own, so the content carries the default one, and the
    // count of location switches stays at 1.
    EXPECT_EQ(Client::UIManager::Instance()->FindWindow<Client::UIWindowFormationSharing>(), window);
    EXPECT_EQ(window->Content()->FormationName, DefaultName(1));
    EXPECT_EQ(window->LocationSwitches(), 1);
}

TEST(FormationScrollTarget, CentresTheSlotWithinTheContentsRange) {
    struct Case {
        float p, h, v, c, expected;
    };
    // The rows agree with -p + h/2 - v/2, kept between 0 and c - v. The first gives 300 + 50 - 300
    // = 50. The second gives -200 and stops at 0, the third gives 1200 and stops at 1500 - 600 =
    // 900. In the last the content is shorter than the view, so there is nothing to scroll and the
    // result is 0.
    for (const auto& c : std::vector<Case>{{-300, 100, 600, 1500, 50},
                                           {-50, 100, 600, 1500, 0},
                                           {-1450, 100, 600, 1500, 900},
                                           {-300, 100, 600, 400, 0}}) {
        EXPECT_FLOAT_EQ(Client::UIPopupFormations::ScrollTarget(c.p, c.h, c.v, c.c), c.expected) << c.p << " " << c.c;
    }
}

TEST_F(FormationPopupsTest, OpeningScrollsToTheFormationInUse) {
    Own({"formation_0", "formation_1", "formation_2", "formation_3"});
    // Applied through the service before the list opens, so the popup finds formation_3 in use and
    // gets no initial key to scroll to.
    Formations().ApplyFormation("formation_3");
    auto& popup = OpenFormations();
    auto scroll = UiTests::NodeAt(*popup.Node(), "Scroll").GetComponent<Platform::ScrollRect>();
    auto view = Platform::RectTransform::Of(*Slot(3).Node());
    // Worked out from the laid-out sizes rather than fixed numbers, so a change in the template
    // does not break the test.
    const float expected = Client::UIPopupFormations::ScrollTarget(
        view->AnchoredPosition().y, view->GetRect().height, scroll->Viewport()->GetRect().height,
        scroll->Content()->GetRect().height);
    EXPECT_FLOAT_EQ(scroll->Content()->AnchoredPosition().y, expected);
    // Without this the test would also pass when the last slot needs no scrolling, as the content
    // rests at 0 then.
    EXPECT_GT(expected, 0.0f);
    const float before = scroll->Content()->AnchoredPosition().y;
    // A key that no slot has must leave the list where it is, not send it back to the top.
    popup.ScrollToFormation("no_such_key");
    EXPECT_FLOAT_EQ(scroll->Content()->AnchoredPosition().y, before);
}

}  // namespace
}  // namespace ArmyTests
