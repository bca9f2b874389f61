// The revenge confirmation over the loopback clan server: the ask-clan button's look from the
// player's clan, a failed lookup, the revenge battle, and the clan request with and without an
// earlier help request in the chat.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ArenaPopupsFixture.h"
#include "client/config/settings/SettingsEnums.h"
#include "client/core/ServiceBus.h"
#include "client/features/clans/ClanEvents.h"
#include "client/features/clans/chat/ClanChatHistoryService.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "client/ui/modes/arena/UIPopupVengeanceConfirmation.h"
#include "client/util/Localization.h"
#include "meta/army/ProfileManager.h"
#include "support/Golden.h"

namespace ArenaPopupTests {
namespace {

using Client::Arena::UIPopupVengeanceConfirmation;
using Client::Arena::UISetupPopupVengeanceConfirmation;

// Opens the revenge confirmation against scripted clan answers and follows its two ways out:
// fighting the target oneself or asking the clan for help. Opening the popup triggers a clan
// lookup, whose answer decides the look of the ask button, so the answer must be queued first. A
// fight is checked through the call recorded by the flow. A clan request is checked through the
// body sent to the server, the event caught on the service bus and the hint shown to the player.
const std::string MyClan = R"({"ClanMyClanResponse":{"ClanId":"c7"}})";
const std::string NoClan = R"({"ClanNotInClanResponse":{}})";

// Keeps the user id of each revenge event it receives, so a test can check both that the event was
// published and how often.
struct Requested {
    std::vector<std::string> users;
    void On(const Client::EventClanRevengeRequested& event) { users.push_back(event.UserId); }
};

class UIPopupVengeanceConfirmationTest : public ArenaPopupsFixture {
protected:
    // Subscribes after the base setup and registers the address of a member, which ties the
    // subscription to this fixture's lifetime. The nickname and avatar go into the profile because
    // the popup shows the player from there.
    void SetUp() override {
        ArenaPopupsFixture::SetUp();
        Client::ServiceBus::Instance().Subscribe<Client::EventClanRevengeRequested>(&requested_, &Requested::On);
        auto& profile = Get<Meta::Managers::ProfileManager>();
        profile.SetNicknameValue("Hero");
        profile.SetAvatarIdValue("avatar_ash_mage");
    }
    void TearDown() override {
        // Must name the same object and handler as the subscription, and must run before the
        // fixture is destroyed, or the bus would keep a pointer to a dead object.
        Client::ServiceBus::Instance().Unsubscribe<Client::EventClanRevengeRequested>(&requested_, &Requested::On);
        ArenaPopupsFixture::TearDown();
    }
    // A past battle with distinct values, so that each can be recognised later: the power reads
    // "23 456" on the popup and 23456 in the flow's call, and the token mt-77 appears in the clan
    // request.
    static Client::Net::PvpArenaHistoryBattle Target() {
        Client::Net::PvpArenaHistoryBattle battle;
        battle.MatchToken = "mt-77";
        battle.BattleId = "b77";
        battle.Power = 23456;
        battle.Points = 1600;
        battle.Nickname = "Raider";
        battle.Avatar = "avatar_footman";
        return battle;
    }
    // Six frames cover the clan lookup as well as the opening. The result can be null, because a
    // failed lookup closes the popup within that time.
    UIPopupVengeanceConfirmation* Open() {
        Client::UIManager::Instance()->ActivatePopup<UIPopupVengeanceConfirmation>(
            std::make_shared<UISetupPopupVengeanceConfirmation>(Player(), Target()));
        RunFrames(6);
        return Popup();
    }
    UIPopupVengeanceConfirmation* Popup() {
        return Client::UIManager::Instance()->FindPopup<UIPopupVengeanceConfirmation>().get();
    }
    std::shared_ptr<Client::UIButton> AskClan() {
        return UiTests::NodeAt(*Popup()->Node(), "AskClan").GetComponent<Client::UIButton>();
    }
    Client::UIButtonStyle AskClanStyle() {
        return UiTests::NodeAt(*Popup()->Node(), "AskClan").GetComponent<Client::UIButtonStyleSwitcher>()->CurrentStyle();
    }
    // Hints are recorded as shown text, so the key is translated before it is compared.
    bool HintShown(const std::string& key) {
        const auto hints = Hints();
        return std::find(hints.begin(), hints.end(), Client::Localization::Get(key)) != hints.end();
    }
    // The clan lookup goes to the same address, so the bodies are filtered by request name. Names
    // and bodies are two lists matched by index, and the loop stops at the shorter one.
    std::vector<std::string> RevengeRequests() const {
        std::vector<std::string> out;
        const auto names = RequestNames("/clan");
        const auto bodies = Requests("/clan");
        for (size_t i = 0; i < names.size() && i < bodies.size(); ++i) {
            if (names[i] == "ClanRevenge") out.push_back(bodies[i]);
        }
        return out;
    }

    Requested requested_;
};

// Without a clan the ask button is gray and takes no normal clicks, yet a tap on it still explains
// why: the player gets a hint to join a clan and no request is sent.
TEST_F(UIPopupVengeanceConfirmationTest, ShowsBothPlayersAndWithoutAClanLocksTheAskButton) {
    AnswerClan(NoClan);
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextAt(*popup->Node(), "Player/Name"), "Hero");
    // The popup shows the name and power of the current profile. The 4321 that the flow receives
    // in the revenge test comes from the player passed in the setup.
    EXPECT_EQ(TextAt(*popup->Node(), "Player/Power"), "12 345");
    EXPECT_EQ(SpriteAt(*popup->Node(), "Player/Avatar/Portrait"), "avatar_ash_mage");
    EXPECT_EQ(TextAt(*popup->Node(), "Target/Name"), "Raider");
    EXPECT_EQ(TextAt(*popup->Node(), "Target/Power"), "23 456");
    EXPECT_FALSE(AskClan()->ReceiveClicks());
    EXPECT_EQ(AskClanStyle(), Client::UIButtonStyle::Gray);
    TapAt(*popup->Node(), "AskClan");
    RunFrames(2);
    EXPECT_TRUE(HintShown("caption_revenge_join_clans"));
    EXPECT_TRUE(RevengeRequests().empty());
}

TEST_F(UIPopupVengeanceConfirmationTest, InAClanTheAskButtonIsGreen) {
    AnswerClan(MyClan);
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(AskClan()->ReceiveClicks());
    EXPECT_EQ(AskClanStyle(), Client::UIButtonStyle::Green);
    TestSupport::ExpectMatchesGolden(EMBER_SOURCE_DIR "/tests/client/ui/modes/arena/revenge_confirmation.dump.txt",
                                     DumpOf("UIPopupVengeanceConfirmation("));
}

// The result of Open is ignored since the popup is expected to be gone by then. What the player
// keeps is a hint.
TEST_F(UIPopupVengeanceConfirmationTest, AFailedClanLookupIsShownAndClosesThePopup) {
    server_.Route("POST", "/clan", {.Status = 500, .Body = "down"});
    Open();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_FALSE(Hints().empty());
}

TEST_F(UIPopupVengeanceConfirmationTest, RevengeClosesEveryPopupThenStartsTheRevengeBattle) {
    AnswerClan(MyClan);
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    TapAt(*popup->Node(), "Revenge");
    RunFrames(2);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(flow_->Calls,
              (std::vector<std::string>{"SetupArmies Me 4321 vs mt-77 Raider avatar_footman 23456 1600 type 3 battle -1"}));
    // The popups are closed before the battle is set up, so the flow must have seen none open.
    EXPECT_EQ(flow_->PopupsAtSetup, (std::vector<size_t>{0}));
}

TEST_F(UIPopupVengeanceConfirmationTest, AskingTheClanSendsOneRequestAndTellsTheClient) {
    AnswerClan(MyClan);
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    TapAt(*popup->Node(), "AskClan");
    RunFrames(4);
    EXPECT_EQ(OpenPopups(), 0u);
    // Comparing the whole list pins the number of requests as well as the body, which carries the
    // match token and not the battle id.
    EXPECT_EQ(RevengeRequests(), (std::vector<std::string>{R"({"ClanRevenge":{"MatchToken":"mt-77"}})"}));
    // The event names the player who asks, not the target of the revenge.
    EXPECT_EQ(requested_.users, (std::vector<std::string>{"u-4242"}));
    EXPECT_TRUE(HintShown("caption_help_requested"));
}

TEST_F(UIPopupVengeanceConfirmationTest, AnEarlierHelpRequestAsksFirstAndTheConfirmSends) {
    // A chat message in which this same player, u-4242, already asked for help 10 seconds ago,
    // about another battle.
    const std::string history =
        R"({"ClanChatHistoryResponse":{"Messages":[{"Type":"SystemClanRevenge","MessageId":"call","UserId":"u-4242","RevengedBattleId":"b1","CreatedAt":)" +
        std::to_string(FeatureTesting::ServerNow - 10) + "}]}}";
    AnswerClan(MyClan + "," + history);
    // The history is loaded before the popup opens, so the earlier request is already known when
    // the button is tapped. Loading is asynchronous and has to be run to its end first.
    auto fill = chatHistory_->FillHistory("c7");
    RunUntilDone(fill);
    // Guards the setup: without a recognised earlier request the popup would send at once, and the
    // test would fail for the wrong reason.
    ASSERT_TRUE(chatHistory_->AnyUserHelpRequests("u-4242"));
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    TapAt(*popup->Node(), "AskClan");
    RunFrames(4);
    EXPECT_TRUE(RevengeRequests().empty()) << "nothing goes before the player confirms";
    const auto& activations = Client::UIManager::Instance()->Activations();
    ASSERT_FALSE(activations.empty());
    const auto* confirm = activations.back().SetupAs<Client::UISetupPopupConfirmation>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->Caption, Client::Localization::Get("caption_confirmation"));
    EXPECT_EQ(confirm->Message, Client::Localization::Get("clan_revenge_already_requested"));
    // Runs the callback in place of a tap on the confirm button. The same single request and event
    // as in the direct case must follow.
    confirm->ConfirmationCallback();
    RunFrames(4);
    EXPECT_EQ(RevengeRequests(), (std::vector<std::string>{R"({"ClanRevenge":{"MatchToken":"mt-77"}})"}));
    EXPECT_EQ(requested_.users, (std::vector<std::string>{"u-4242"}));
}

TEST_F(UIPopupVengeanceConfirmationTest, AFailedClanRequestIsShownAndPublishesNothing) {
    AnswerClan(MyClan);
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The route is broken only after the popup is open, because the lookup uses the same address
    // and its failure would have closed the popup already.
    server_.Route("POST", "/clan", {.Status = 500, .Body = "down"});
    // The number of hints is remembered so that the failure is seen as a new one, whatever was
    // shown before.
    const size_t hintsBefore = Hints().size();
    TapAt(*popup->Node(), "AskClan");
    RunFrames(4);
    EXPECT_TRUE(requested_.users.empty());
    EXPECT_GT(Hints().size(), hintsBefore);
    EXPECT_FALSE(HintShown("caption_help_requested"));
}

}  // namespace
}  // namespace ArenaPopupTests
