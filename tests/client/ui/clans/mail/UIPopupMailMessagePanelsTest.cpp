// The arena letter's panel with the two-stage snowflake claim and its count, and the race
// letter's panel over the server's "leagueReward" table, held or failing.

#include "client/ui/clans/mail/UIPopupMailMessageContentArena.h"
#include "client/ui/clans/mail/UIPopupMailMessageContentRace.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MailScreensFixture.h"
#include "UiTestViews.h"
#include "client/features/server_configs/ServerConfigRewardsRequester.h"
#include "client/ui/clans/mail/UIPopupMailMessage.h"
#include "client/ui/clans/mail/UIRewardCheck.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UILeaguePlacement.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/util/Localization.h"
#include "platform/ui/Label.h"

namespace {

using namespace Client;
using namespace MailScreenTests;

// Looks only at direct children that are active and carry a UIRewardCheck, in child order. A
// ticked reward gets a suffix, so "70" in an expectation also asserts that the reward is
// unchecked.
std::vector<std::string> Amounts(Platform::SceneNode& root) {
    std::vector<std::string> out;
    for (const auto& owned : root.Children()) {
        auto* child = owned.get();
        if (!child->ActiveSelf() || !child->GetComponent<UIRewardCheck>()) continue;
        auto label = UiTests::NodeAt(*child, "Currency/Amount").GetComponent<Platform::Label>();
        out.push_back(label->Text() + (child->GetComponent<UIRewardCheck>()->IsChecked() ? " checked" : ""));
    }
    return out;
}

class ArenaPanelTest : public MailScreensFixture {
protected:
    // Looks the node up afresh on each call, so it works after a letter is closed and another
    // opened, but it needs an open letter.
    Platform::SceneNode& At(const std::string& path) { return UiTests::NodeAt(LetterRoot(), path); }
    UIPopupMailMessageContentArena& Panel() { return *At("ContentArena").GetComponent<UIPopupMailMessageContentArena>(); }
    UIPopupMailMessageSnowflakeArena& Snowflake() { return *Panel().Snowflake(); }
    // Ends with a slash so that tests can append a node name to it.
    static constexpr const char* Stage = "ContentArena/Snowflake/Panel/";
};

// Null, an empty map and a map of zeros all count as no points reward; a single non-zero amount,
// here 3 gold, is enough to make the letter a snowflake one. The caption shows the difference,
// since a snowflake claim leads on to another stage.
TEST_F(ArenaPanelTest, OnlyANonZeroPointsRewardMakesASnowflakeLetter) {
    struct Case {
        std::string Points;
        bool Snowflake;
    };
    const std::vector<Case> cases{{"null", false}, {"{}", false}, {R"({"gems":0,"gold":0})", false},
                                  {R"({"gems":0,"gold":3})", true}};
    std::string letters;
    for (size_t i = 0; i < cases.size(); ++i) {
        // Joins the letters with commas and gives them the ids a0 to a3, matching the index used
        // to open them below.
        letters += (i ? "," : "") + Arena("a" + std::to_string(i), cases[i].Points);
    }
    Letters(R"("ArenaLetters":[)" + letters + "]");
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Points);
        OpenLetter("a" + std::to_string(i));
        EXPECT_EQ(Panel().IsNotMailSnowflake(), !cases[i].Snowflake);
        EXPECT_EQ(TextAt(LetterRoot(), "ContentArena/Claim/Caption"),
                  Localization::Get(cases[i].Snowflake ? "Next_Button_Name" : "claim"));
        // Closes the letter so that the next case opens its own popup and does not read this one.
        UIManager::Instance()->CloseAllPopups();
        Pump(1);
    }
}

// The points map holds only a zero, so one click gathers the reward and closes the letter. All
// three placements are still flown, in this order, although the points amount is zero.
TEST_F(ArenaPanelTest, AnOrdinaryClaimGathersAndFliesMailLeagueThenPoints) {
    Letters(R"("ArenaLetters":[)" + Arena("a1", R"({"gems":0})") + "]");
    OpenLetter("a1");
    Click(LetterRoot(), "ContentArena/Claim");
    Pump(2);
    EXPECT_TRUE(Mail().IsRewardGathered("a1"));
    EXPECT_EQ(Flown(), (std::vector<std::string>{"mail", "league", "points"}));
    EXPECT_EQ(Letter(), nullptr);
}

// Uses 1500 points against a threshold of 1000, so the special stage has something to count down.
// The first click opens the rewards stage, the second the special stage, and the third gathers.
TEST_F(ArenaPanelTest, ASnowflakeClaimWalksBothStagesAndGathersOnlyAtTheEnd) {
    Letters(R"("ArenaLetters":[)" + Arena("a1", R"({"hard":30,"gold":2000,"gems":5})", false, 10, 4000000000, 1500, 1000) +
            "]");
    OpenLetter("a1");
    Click(LetterRoot(), "ContentArena/Claim");
    Pump(1);
    EXPECT_FALSE(Mail().IsRewardGathered("a1")) << "nothing is gathered yet";
    EXPECT_FALSE(ActiveAt(LetterRoot(), "ContentArena/Scroll"));
    EXPECT_TRUE(ActiveAt(LetterRoot(), "ContentArena/Snowflake"));
    // The rewards stage: the league badge and the league's rewards, unchecked.
    EXPECT_TRUE(ActiveAt(LetterRoot(), std::string(Stage) + "Rewards"));
    EXPECT_FALSE(ActiveAt(LetterRoot(), std::string(Stage) + "Special"));
    EXPECT_NE(At(std::string(Stage) + "Rewards/League").GetComponent<UILeaguePlacement>()->CurrentBadge(), nullptr);
    // The 70 is the fixed rank reward that Arena() writes into the letter.
    EXPECT_EQ(Amounts(At(std::string(Stage) + "Rewards/Root")), (std::vector<std::string>{"70"}));
    EXPECT_EQ(TextAt(LetterRoot(), std::string(Stage) + "Continue/Caption"), Localization::Get("Next_Button_Name"));

    Click(LetterRoot(), std::string(Stage) + "Continue");
    EXPECT_TRUE(Snowflake().IsSpecialStage());
    EXPECT_TRUE(ActiveAt(LetterRoot(), std::string(Stage) + "Special"));
    // The cups start from the letter's maxPoints, 1500, and should end at its threshold, 1000.
    // Thousands are separated by a space.
    EXPECT_EQ(TextAt(LetterRoot(), std::string(Stage) + "Special/Cups"), "1 500");
    EXPECT_EQ(TextAt(LetterRoot(), std::string(Stage) + "Special/Description"),
              Ember::Format(Localization::Get("description_special_season_reward"), "1 000"));
    EXPECT_FALSE(ActiveAt(LetterRoot(), std::string(Stage) + "Continue")) << "hidden while counting";
    // Key order: gems, gold, hard.
    auto& points = At(std::string(Stage) + "Special/Root");
    EXPECT_EQ(Amounts(points), (std::vector<std::string>{"5", "2 000", "30"}));

    // The count is timed in frames, so RunFrames() is used here without sleeps. After 50 frames
    // the cups have not moved, after 75 they are between the two ends, and after 105 the count is
    // over.
    RunFrames(50);  // the pause
    EXPECT_EQ(TextAt(LetterRoot(), std::string(Stage) + "Special/Cups"), "1 500");
    RunFrames(25);  // half-way
    const auto cups = TextAt(LetterRoot(), std::string(Stage) + "Special/Cups");
    EXPECT_NE(cups, "1 500");
    EXPECT_NE(cups, "1 000");
    const auto counting = Amounts(points);
    // Index 1 is gold in the key order above. The amounts stand at their full values before the
    // count, so a value that is neither 0 nor 2 000 shows that they are being counted too.
    EXPECT_NE(counting[1], "2 000");
    EXPECT_NE(counting[1], "0");
    RunFrames(30);
    EXPECT_EQ(TextAt(LetterRoot(), std::string(Stage) + "Special/Cups"), "1 000");
    EXPECT_EQ(Amounts(points), (std::vector<std::string>{"5", "2 000", "30"}));
    EXPECT_TRUE(ActiveAt(LetterRoot(), std::string(Stage) + "Continue"));
    EXPECT_EQ(TextAt(LetterRoot(), std::string(Stage) + "Continue/Caption"), Localization::Get("claim"));

    Click(LetterRoot(), std::string(Stage) + "Continue");
    Pump(2);
    EXPECT_TRUE(Mail().IsRewardGathered("a1"));
    // Unlike the ordinary claim, the snowflake claim flies no "mail" placement.
    EXPECT_EQ(Flown(), (std::vector<std::string>{"league", "points"}));
    EXPECT_EQ(Letter(), nullptr);
}

// With 300 points under a threshold of 1000 there is nothing to count down. No frame runs between
// the click and the check, so Continue must be active straight away. The unknown "nope" gets no
// reward entry, only a log line.
TEST_F(ArenaPanelTest, BelowTheThresholdTheClaimShowsAtOnceAndUnknownCurrenciesAreSkipped) {
    Letters(R"("ArenaLetters":[)" +
            Arena("a1", R"({"gold":20,"nope":4})", false, 10, 4000000000, 300, 1000) + "]");
    OpenLetter("a1");
    Click(LetterRoot(), "ContentArena/Claim");
    Click(LetterRoot(), std::string(Stage) + "Continue");
    EXPECT_TRUE(ActiveAt(LetterRoot(), std::string(Stage) + "Continue"));
    EXPECT_EQ(Amounts(At(std::string(Stage) + "Special/Root")), (std::vector<std::string>{"20"}));
    const auto lines = LogLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Unknown reward currency: nope") != std::string::npos;
    }));
}

// Arena() writes league_bronze into each letter, so the unknown league has to come from a letter
// built by hand and given to SetContent() directly. The real letter is opened and claimed first to
// bring the snowflake view up.
TEST_F(ArenaPanelTest, ALeagueMissingFromTheTableLeavesTheRewardsStageEmptyWithoutError) {
    Letters(R"("ArenaLetters":[)" + Arena("a1", R"({"gold":20})") + "]");
    OpenLetter("a1");
    Click(LetterRoot(), "ContentArena/Claim");
    const Meta::Modes::MailRewardMap rank{{"gold", 5}};
    const Meta::Modes::MailArena unknown("a9", 1, 4000000000, false, std::make_shared<Meta::Modes::MailRewardMap>(rank),
                                         nullptr, 0, 0, 1, "league_nowhere", 1, "s", 0, 0);
    EXPECT_NO_THROW(Snowflake().SetContent(unknown, {}, {}, nullptr));
    EXPECT_TRUE(ActiveAt(LetterRoot(), std::string(Stage) + "Rewards"));
    EXPECT_TRUE(Amounts(At(std::string(Stage) + "Rewards/Root")).empty());
    auto* badge = At(std::string(Stage) + "Rewards/League").GetComponent<UILeaguePlacement>()->CurrentBadge();
    // Either outcome is accepted: no badge at all, or one that is not visible.
    EXPECT_TRUE(badge == nullptr || !badge->ActiveInHierarchy());
    EXPECT_TRUE(ActiveAt(LetterRoot(), std::string(Stage) + "Continue"));
}

// A single response object, which the tests wrap in a batch envelope themselves. The ranges hold
// the places Race() writes: local place 2 falls in 1 to 3 for G, and global place 30 in 11 to 50
// for W. Gold appears in both entries, so a letter with both leagues is worth 100 + 40 = 140 gold.
const char* const LeagueRewards = R"({"GetConfigResponse":{"Name":"leagueReward","Config":{
  "l1":{"Key":"l1","LeagueId":"G","PlaceMinIn":1,"PlaceMaxIn":3,"Currency":{"gold":100,"gems":2}},
  "w1":{"Key":"w1","LeagueId":"W","PlaceMinIn":11,"PlaceMaxIn":50,"Currency":{"gold":40}}}}})";

class RacePanelTest : public MailScreensFixture {
protected:
    Platform::SceneNode& At(const std::string& path) { return UiTests::NodeAt(LetterRoot(), path); }
    UIPopupMailMessageContentRace& Panel() { return *At("ContentRace").GetComponent<UIPopupMailMessageContentRace>(); }
    bool ClaimShown() { return ActiveAt(LetterRoot(), "ContentRace/Claim"); }
    static constexpr const char* Blocks = "ContentRace/Scroll/Content/Modes/Content/";
    // Returns at once if no load was started, and gives up quietly after 200 pumps, so callers
    // check the outcome themselves.
    void WaitLoaded() {
        for (int i = 0; i < 200 && Panel().LastLoad() && !Panel().LastLoad()->IsCompleted(); ++i) Pump(1);
    }
};

// Covers a letter with only a global league (r2), one with no league (r3) and one with both (r1).
// Only the last is claimed.
TEST_F(RacePanelTest, ShowsTheBlocksOfTheNamedLeaguesAndClaimsTheirSum) {
    Letters(R"("RaceLetters":[)" + Race("r1", "G", "W") + "," + Race("r2", "", "W") + "," + Race("r3", "", "") + "]");
    // Only batches whose body names the table get this answer; the others still get the empty
    // reply that Letters() left behind.
    server_.RouteWhenBodyHas("POST", "/game", "leagueReward",
                             {.Body = R"({"ResponseCode":200,"Responses":[)" + std::string(LeagueRewards) + "]}"});
    OpenLetter("r2");
    WaitLoaded();
    EXPECT_FALSE(ActiveAt(LetterRoot(), std::string(Blocks) + "First"));
    EXPECT_TRUE(ActiveAt(LetterRoot(), std::string(Blocks) + "Second"));
    EXPECT_EQ(Amounts(At(std::string(Blocks) + "Second")), (std::vector<std::string>{"40"}));
    UIManager::Instance()->CloseAllPopups();
    Pump(1);

    // The count is taken after r2 has made its own request, so only a request made by opening r3
    // could change it.
    const size_t asked = Sent("GetConfig");
    OpenLetter("r3");
    EXPECT_FALSE(ActiveAt(LetterRoot(), std::string(Blocks) + "First"));
    EXPECT_FALSE(ActiveAt(LetterRoot(), std::string(Blocks) + "Second"));
    EXPECT_EQ(Sent("GetConfig"), asked) << "no request without a league";
    UIManager::Instance()->CloseAllPopups();
    Pump(1);

    OpenLetter("r1");
    WaitLoaded();
    const auto body = Mail().GetMailText(*Letter("r1"));
    // Has to be a fatal check, because the next lines index both entries.
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(TextAt(LetterRoot(), "ContentRace/Scroll/Content/TextFirst"), body[0]);
    EXPECT_EQ(TextAt(LetterRoot(), "ContentRace/Scroll/Content/TextSecond"), body[1]);
    EXPECT_EQ(Amounts(At(std::string(Blocks) + "First")), (std::vector<std::string>{"100", "2"}));
    const auto [meta, legacy] = Panel().CreateMeta();
    ASSERT_TRUE(meta.RewardCurrency.has_value());
    EXPECT_EQ(meta.RewardCurrency->Item("gold"), 140) << "a key in both entries is summed";
    EXPECT_EQ(meta.RewardCurrency->Item("gems"), 2);
    EXPECT_EQ(legacy, Meta::Modes::MailRewardsMetaLegacy());

    ASSERT_TRUE(ClaimShown());
    Click(LetterRoot(), "ContentRace/Claim");
    // Gathering and closing take some frames, so this waits for the letter to close, up to 60
    // pumps.
    for (int i = 0; i < 60 && Letter() != nullptr; ++i) Pump(1);
    EXPECT_TRUE(Mail().IsRewardGathered("r1"));
    // The summed amount must also reach the server in the command, not just appear in the panel's
    // own meta.
    EXPECT_NE(FirstCommandData("MailGatherRewardCommand").find(R"("gold":140)"), std::string::npos);
    EXPECT_EQ(Letter(), nullptr);
    EXPECT_EQ(Flown(), (std::vector<std::string>{"mail"}));
}

TEST_F(RacePanelTest, TheClaimShowsOnlyOnceTheTableIsIn) {
    Letters(R"("RaceLetters":[)" + Race("r1", "G", "W") + "]");
    server_.RouteWhenBodyHas("POST", "/game", "leagueReward",
                             {.Body = R"({"ResponseCode":200,"Responses":[)" + std::string(LeagueRewards) + "]}"});
    // OpenLetter() is avoided because its four pumps sleep, which could let the table arrive
    // before the loading state is checked. The loop below runs frames without sleeping and stops
    // as soon as the letter shows.
    UIManager::Instance()->ActivatePopup<UIPopupMailMessage>(std::make_shared<UISetupPopupMailMessage>(Letter("r1")));
    // The table's request goes out with a later frame's batch: until then the load waits.
    for (int i = 0; i < 20 && Letter() == nullptr; ++i) RunFrames(1);
    ASSERT_NE(Letter(), nullptr);
    ASSERT_NE(Panel().LastLoad(), nullptr);
    ASSERT_FALSE(Panel().LastLoad()->IsCompleted());
    EXPECT_FALSE(ClaimShown()) << "hidden while the table loads";
    // The button is hidden, so the handler is called directly to show that the claim itself
    // refuses while the rewards are not ready.
    Panel().ButtonClaimClicked();
    EXPECT_FALSE(Mail().IsRewardGathered("r1")) << "a claim now would lose the rewards";
    WaitLoaded();
    EXPECT_TRUE(Panel().IsRewardsReady());
    EXPECT_TRUE(ClaimShown());
}

// A failed request must still complete the load, with the error node shown and the exception
// logged. The direct handler call checks that the letter stays ungathered, so its reward can still
// be claimed later.
TEST_F(RacePanelTest, AFailedTableRequestShowsTheErrorAndKeepsTheClaimHidden) {
    Letters(R"("RaceLetters":[)" + Race("r1", "G", "W") + "]");
    server_.RouteWhenBodyHas("POST", "/game", "leagueReward", {.Status = 500, .Body = "down"});
    OpenLetter("r1");
    WaitLoaded();
    EXPECT_TRUE(ActiveAt(LetterRoot(), "ContentRace/Scroll/Content/Modes/Error"));
    EXPECT_FALSE(ClaimShown());
    Panel().ButtonClaimClicked();
    EXPECT_FALSE(Mail().IsRewardGathered("r1"));
    const auto lines = LogLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("UIPopupMailMessageContentRace exception: ") != std::string::npos;
    }));
}

}  // namespace
