// The opponent choice over scripted opponent answers: tries, paging through the cached list,
// the fight buttons' battle type and number, an empty answer and a failed one.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ArenaPopupsFixture.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/modes/arena/UIPopupArenaVariants.h"
#include "client/ui/modes/arena/UIPopupExtraArenaBattle.h"
#include "client/util/Localization.h"
#include "support/Golden.h"

namespace ArenaPopupTests {
namespace {

using Client::Arena::UIPopupArenaVariants;
using Client::Arena::UISetupPopupArenaVariants;

// Runs the opponent choice popup against scripted matchmaking answers, with the battle limit
// handed over through its setup. A test first queues a season and a list of opponents, then opens
// the popup and gives it a few frames to receive them. After that it reads the five opponent
// slots, or starts a fight and checks the call recorded by the flow. Nicknames, tokens, power and
// points share one running number, so a slot or a recorded call can be traced back to its
// opponent.
std::string Season() {
    return R"({"GetSeasonInfoResult":{"SeasonKey":"S","SeasonNumber":3,"EndAt":)" +
           std::to_string(FeatureTesting::ServerNow + 100000) + "}}";
}

// Writes count opponents numbered from 1 by gluing zeros to the number: the second has token mt2,
// power 2000, 200 points and the name Foe2. A count of 0 leaves the list empty but the answer
// valid. The list expires 600 seconds after the server's time, so it stays fresh during a test.
std::string Opponents(int count) {
    std::string list;
    for (int i = 1; i <= count; ++i) {
        const std::string n = std::to_string(i);
        list += std::string(i > 1 ? "," : "") + R"({"MatchToken":"mt)" + n + R"(","Power":)" + n + R"(000,"Points":)" +
                n + R"(00,"Nickname":"Foe)" + n + R"(","Avatar":"avatar_footman"})";
    }
    return R"({"GetOpponentsResult":{"Opponents":[)" + list + R"(],"ExpiredAt":)" +
           std::to_string(FeatureTesting::ServerNow + 600) + "}}";
}

Client::NetGetBattleLimitResult Limit(int32_t remaining, int32_t max, int32_t bought) {
    return {remaining, max, FeatureTesting::ServerNow + 3600, bought};
}

class UIPopupArenaVariantsTest : public ArenaPopupsFixture {
protected:
    // Answers must be queued before this call, since the requests go out during the six frames it
    // runs. It throws if the popup is gone by then, so a test that expects the popup to close
    // cannot use it.
    UIPopupArenaVariants& Open(Client::NetGetBattleLimitResult limit) {
        Client::UIManager::Instance()->ActivatePopup<UIPopupArenaVariants>(
            std::make_shared<UISetupPopupArenaVariants>(Player(), limit));
        RunFrames(6);
        auto* popup = Popup();
        if (popup == nullptr) throw std::runtime_error("the variants popup did not open");
        return *popup;
    }
    UIPopupArenaVariants* Popup() { return Client::UIManager::Instance()->FindPopup<UIPopupArenaVariants>().get(); }
    // Looks the popup up anew on each call and does not check for null, so it may be used only
    // while the popup is open.
    Platform::SceneNode& Root() { return *Popup()->Node(); }
    // The nickname each element shows, "-" for a hidden one.
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (int i = 0; i < 5; ++i) {
            const std::string path = "Content/Opponents/Opponent" + std::to_string(i);
            // Visibility is asked first, so a name left in a hidden slot cannot pass for a shown
            // opponent.
            out.push_back(ActiveAt(Root(), path) ? TextAt(Root(), path + "/Name") : "-");
        }
        return out;
    }
    // Counts by name because the season request lands in the same list.
    size_t OpponentRequests() const {
        const auto names = ArenaRequestNames();
        return static_cast<size_t>(std::count(names.begin(), names.end(), "GetOpponents"));
    }
};

// Five slots are filled from three opponents by wrapping: slot i shows entry (offset + i) modulo
// 3. With offset 0 that gives 1, 2, 3, 1, 2. The refresh moves the offset to 5, and 5 modulo 3 is
// 2, so the second page starts with Foe3.
TEST_F(UIPopupArenaVariantsTest, PagesWrapThroughTheCachedListWithOneServerCall) {
    Answer(Season() + "," + Opponents(3));
    Open(Limit(3, 5, 0));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Foe1", "Foe2", "Foe3", "Foe1", "Foe2"}));
    EXPECT_EQ(TextAt(Root(), "Content/Opponents/Opponent1/Power"), "2 000");
    EXPECT_EQ(TextAt(Root(), "Content/Opponents/Opponent1/Points"), "200");
    EXPECT_EQ(SpriteAt(Root(), "Content/Opponents/Opponent1/Portrait"), "avatar_footman");
    EXPECT_TRUE(ActiveAt(Root(), "Content"));
    EXPECT_FALSE(ActiveAt(Root(), "Loading"));
    TapAt(Root(), "Content/RefreshButton");
    RunFrames(4);
    EXPECT_EQ(Popup()->Offset(), 5);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Foe3", "Foe1", "Foe2", "Foe3", "Foe1"}));
    EXPECT_EQ(OpponentRequests(), 1u) << "within the cool-down pages come from the cache";
    const auto reported = Reported();
    // The event counts filled slots, 5, and not the 3 different opponents. It is sent once per
    // page, hence two of them.
    EXPECT_EQ(std::count(reported.begin(), reported.end(), "arenaMatchmakingScreen opponentsCount=5"), 2);
}

TEST_F(UIPopupArenaVariantsTest, TheSecondPageMatchesItsCommittedDump) {
    Answer(Season() + "," + Opponents(3));
    Open(Limit(3, 5, 0));
    TapAt(Root(), "Content/RefreshButton");
    RunFrames(4);
    TestSupport::ExpectMatchesGolden(EMBER_SOURCE_DIR "/tests/client/ui/modes/arena/variants_second_page.dump.txt",
                                     DumpOf("UIPopupArenaVariants("));
}

// With no tries left and one battle bought, the fight counts as the extra type and is numbered 5 +
// 1 = 6.
TEST_F(UIPopupArenaVariantsTest, AfterABoughtBattleTheFightIsAnExtraBattleNumberedPastTheMaximum) {
    Answer(Season() + "," + Opponents(2));
    auto& popup = Open(Limit(0, 5, 1));
    EXPECT_EQ(TextAt(Root(), "Content/Tries"), Client::Localization::Get("caption_attempts_count") + " 0/5");
    EXPECT_EQ(popup.BattleNumber(), 6);
    // A second popup over it: the fight closes every popup before the flow is asked.
    Client::UIManager::Instance()->ActivatePopup<Client::Arena::UIPopupExtraArenaBattle>(
        std::make_shared<Client::Arena::UISetupPopupExtraArenaBattle>("extra_battle_1"));
    RunFrames(3);
    ASSERT_EQ(OpenPopups(), 2u);
    // Calls the handler directly, since another popup lies on top. The popup hands out weak
    // pointers to its elements, so one must be locked first; index 1 is Foe2.
    popup.Elements()[1].lock()->ButtonFightClicked();
    RunFrames(2);
    EXPECT_EQ(flow_->Calls, (std::vector<std::string>{"SetupArmies Me 4321 vs mt2 Foe2 avatar_footman 2000 200 type 2 battle 6"}));
    // One entry holding 0 means the flow was asked once, when no popup was open any more.
    EXPECT_EQ(flow_->PopupsAtSetup, (std::vector<size_t>{0}));
}

TEST_F(UIPopupArenaVariantsTest, ARegularFightTakesTheNextBattleNumber) {
    Answer(Season() + "," + Opponents(1));
    Open(Limit(3, 5, 0));
    TapAt(Root(), "Content/Opponents/Opponent0/Fight");
    RunFrames(2);
    // Three of five tries are left, so two are used and this is battle 3, of the regular type.
    EXPECT_EQ(flow_->Calls, (std::vector<std::string>{"SetupArmies Me 4321 vs mt1 Foe1 avatar_footman 1000 100 type 1 battle 3"}));
}

// An empty list is a normal result: the popup stays open with its slots hidden and still reports a
// count of 0.
TEST_F(UIPopupArenaVariantsTest, NoOpponentsHidesEveryElement) {
    Answer(Season() + "," + Opponents(0));
    Open(Limit(3, 5, 0));
    EXPECT_EQ(Shown(), (std::vector<std::string>(5, "-")));
    const auto reported = Reported();
    EXPECT_NE(std::find(reported.begin(), reported.end(), "arenaMatchmakingScreen opponentsCount=0"), reported.end());
}

TEST_F(UIPopupArenaVariantsTest, AFailedRequestShowsItsTextAndCloses) {
    server_.Route("POST", "/mm", {.Status = 500, .Body = "down"});
    // Activated by hand because Open would throw once the failed request has closed the popup.
    Client::UIManager::Instance()->ActivatePopup<UIPopupArenaVariants>(
        std::make_shared<UISetupPopupArenaVariants>(Player(), Limit(3, 5, 0)));
    RunFrames(10);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_FALSE(Hints().empty());
    EXPECT_TRUE(flow_->Calls.empty());
}

}  // namespace
}  // namespace ArenaPopupTests
