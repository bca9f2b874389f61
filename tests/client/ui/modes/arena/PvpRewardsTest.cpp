// The season rewards popup: history cards (grouping, order, unranked, claims and their fly-in),
// the qualifying leagues with the exchange header and the failed season, the rules text and
// the popup's badge.

#include <gtest/gtest.h>

#include "ArenaScreensFixture.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UILeaguePlacement.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/modes/arena/UIPopupPvpRewards.h"
#include "client/util/Localization.h"
#include "client/util/format/NumFormatExtensions.h"
#include "client/util/format/TimeUtils.h"
#include "meta/modes/PvpRewardManager.h"
#include "records/modes/PvpSeasonRewardManagerSaveData.h"

namespace ArenaScreenTests {
namespace {

using namespace Client::Arena;
using Client::Localization;
using Tab = UIPopupPvpRewards::Tab;
using Meta::Managers::PvpRewardManager;

// Checks the season rewards popup by storing seasons in the reward manager or scripting arena
// answers, opening the popup on a chosen tab and reading its nodes by path. Data has to be in
// place before the popup opens, because the history tab keeps what it first read. Claims go
// through the history card's button and are checked from three sides: the journalled command, the
// calls kept by a recording fly-in, and the redrawn card. The league tests script a season and a
// player, then let the answers settle before they look at rows, header and badges.
constexpr int64_t Day = 86400;

class PvpRewardsTest : public ArenaScreensFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, and Install hands back the fly-in it replaces, which has to
        // be kept so that TearDown can put it back.
        ArenaScreensFixture::SetUp();
        previousFlyIn_ = Client::ICurrencyFlyIn::Install(flyIn_);
    }
    void TearDown() override {
        // The recorder is taken out before the base teardown; otherwise it would stay installed
        // for tests that run after this one.
        Client::ICurrencyFlyIn::Install(previousFlyIn_);
        ArenaScreensFixture::TearDown();
    }
    // Stores a finished season that began 30 days before its end, so an end at day 100 gives a
    // start at day 70. The place is fixed at 12, which the card later shows. League and points
    // rewards stay separate maps here, and the card is what joins them.
    void AddSeason(const std::string& key, int32_t number, int64_t endAt, int32_t maxPoints,
                   const PvpRewardManager::RewardMap& league, const PvpRewardManager::RewardMap& points) {
        Get<PvpRewardManager>().CreateRewardEntryIfAvailable(key, number, endAt - 30 * Day, endAt, 12, maxPoints,
                                                             "league_silver", 1500, league, points);
    }
    // Activates the popup, lets two frames pass and looks it up again, so the tests see a popup
    // that has already been built. A missing popup throws with the console errors in the message,
    // since a reference cannot stand for "not found". The reference does not own the popup, so it
    // must not be used once the popup is closed.
    UIPopupPvpRewards& OpenPopup(Tab tab) {
        Client::UIManager::Instance()->ActivatePopup<UIPopupPvpRewards>(std::make_shared<UISetupPopupPvpRewards>(tab));
        RunFrames(2);
        auto popup = Client::UIManager::Instance()->FindPopup<UIPopupPvpRewards>();
        if (popup == nullptr) throw std::runtime_error("no rewards popup: " + testing::PrintToString(ConsoleErrors()));
        return *popup;
    }
    static PvpRewardManager::RewardMap Map(std::initializer_list<std::pair<std::string, int32_t>> amounts) {
        PvpRewardManager::RewardMap map;
        for (const auto& [id, amount] : amounts) map.Add(id, amount);
        return map;
    }
    // Finds a card by its position in the list and not by season. Row0 is the newest season,
    // whatever order the test stored them in.
    static std::shared_ptr<UIPopupPvpRewardsTabHistoryElement> HistoryRow(UIPopupPvpRewards& popup, int index) {
        return At(*popup.Node(), "History/Content/List/Content/Row" + std::to_string(index))
            .GetComponent<UIPopupPvpRewardsTabHistoryElement>();
    }

    // Created with the fixture object, so it already exists when SetUp installs it. It is shared
    // so that a test can still read the recorded calls while it is installed.
    std::shared_ptr<Client::RecordingCurrencyFlyIn> flyIn_ = std::make_shared<Client::RecordingCurrencyFlyIn>();

private:
    std::shared_ptr<Client::ICurrencyFlyIn> previousFlyIn_;
};

// Gold is given by both maps, 10 for the league and 5 for the points, and must appear as one cell
// of 15. The other three currencies come from the league map alone, which makes four cells in
// total.
TEST_F(PvpRewardsTest, HistoryCardsSumACurrencyOnceAndOrderOtherHuntHardSoft) {
    AddSeason("S1", 1, 100 * Day, 1600,
              Map({{"gold", 10}, {"gems", 3}, {"hunt_medals", 2}, {"lucky_points", 150000}}), Map({{"gold", 5}}));
    // Zero points and two empty reward maps make this the unranked case. It is stored second but
    // ends later, so it also shows that the newest season comes first.
    AddSeason("S2", 2, 200 * Day, 0, {}, {});
    auto& popup = OpenPopup(Tab::History);

    auto newest = HistoryRow(popup, 0);
    ASSERT_TRUE(newest->Entry().has_value());
    EXPECT_EQ(newest->Entry()->SeasonKey, "S2");
    auto& root = *newest->Node();
    EXPECT_TRUE(ActiveAt(root, "Unranked"));
    EXPECT_FALSE(ActiveAt(root, "Qualifying"));
    EXPECT_EQ(TextAt(root, "Points"), "-");
    EXPECT_EQ(TextAt(root, "Title"), Localization::Get("caption_season") + " 2");
    EXPECT_EQ(TextAt(root, "Place"), Localization::Get("caption_rank_dots") + " 12");

    auto older = HistoryRow(popup, 1);
    EXPECT_EQ(older->Entry()->SeasonKey, "S1");
    // The map lists gold first, so the expected order cannot come from insertion: lucky_points,
    // hunt_medals, gems and then gold is the card's own sorting.
    EXPECT_EQ(older->ShownCurrencies(), (std::vector<std::string>{"lucky_points", "hunt_medals", "gems", "gold"}));
    EXPECT_EQ(TextAt(*older->Node(), "Points"), "1 600");
    // The range runs from day 70 to day 100, because AddSeason starts a season 30 days before its
    // end. The text is built with the same date helper the test expects the card to match.
    const std::string dates = Client::DateTimeHelper::ToShortDateString(Client::DateTimeHelper::GetTime(70 * Day), "en-us") +
                              " - " +
                              Client::DateTimeHelper::ToShortDateString(Client::DateTimeHelper::GetTime(100 * Day), "en-us");
    EXPECT_EQ(TextAt(*older->Node(), "Dates"), dates);
    EXPECT_EQ(TextAt(*older->Node(), "Qualifying/Dates"), dates);
    // The summed soft currency sits in the last cell.
    auto& cells = At(*older->Node(), "Qualifying/Cells");
    EXPECT_EQ(TextAt(*cells.Children().back(), "Amount"), "15");
    // Large amounts are shortened by the reward cell.
    EXPECT_EQ(TextAt(*cells.Children().front(), "Amount"), Client::NumFormatExtensions::ToStringKilos(150000, 4));
}

// The list is read when the history tab is first shown and kept for as long as the popup lives. A
// season that arrives later does not appear, even after leaving the tab and coming back.
TEST_F(PvpRewardsTest, TheHistoryIsTakenOncePerTabAndAnEmptyOneShowsTheNoContentNode) {
    auto& popup = OpenPopup(Tab::History);
    EXPECT_TRUE(ActiveAt(*popup.Node(), "History/Content/NoContent"));
    EXPECT_FALSE(ActiveAt(*popup.Node(), "History/Content/List"));

    // Stored after the history tab has read its list. If switching pages read the list again, this
    // season would replace the no-content node and the last check would fail.
    AddSeason("S1", 1, 100 * Day, 10, Map({{"gold", 1}}), {});
    popup.SwitchPage(Tab::Rules);
    popup.SwitchPage(Tab::History);
    EXPECT_TRUE(ActiveAt(*popup.Node(), "History/Content/NoContent"));
}

TEST_F(PvpRewardsTest, AFailedProfileLeavesThePopupsBadgeAndIsLogged) {
    // A season alone is scripted, so the request for the player's profile has nothing to succeed
    // with.
    Script({Season()});  // no profile answer
    // The badge belongs to the popup and not to one tab, so the rules tab is enough to see that it
    // stays unset.
    auto& popup = OpenPopup(Tab::Rules);
    Settle();
    EXPECT_EQ(popup.Placement()->CurrentBadge(), nullptr);
    bool logged = false;
    // Looks through the whole log instead of at one entry, because other errors may have been
    // logged before or after this one.
    for (const auto& line : ConsoleErrors()) logged |= line.find("arena profile") != std::string::npos;
    EXPECT_TRUE(logged) << testing::PrintToString(ConsoleErrors());
}

// The league kind is marked as taken while the points kind is still open, and the card must still
// offer the claim. One click then sends a single command naming both kinds, plays one fly-in per
// placement and switches the same card to its claimed look.
TEST_F(PvpRewardsTest, AClaimGathersBothKindsFliesFromTheCardAndRedrawsItClaimed) {
    AddSeason("S1", 4, 100 * Day, 1600, Map({{"gems", 3}}), Map({{"gold", 5}}));
    // Changes the stored entry directly, and does so before the popup opens, since the card is
    // built from the history read at that moment. front() is the right entry because just one
    // season was stored.
    Section<Meta::Managers::SaveData::Pvp::PvpSeasonRewardManagerSaveData>().History.front().RewardTakenLeague = true;
    auto& popup = OpenPopup(Tab::History);
    auto row = HistoryRow(popup, 0);
    auto& root = *row->Node();
    ASSERT_TRUE(ActiveAt(root, "Claim"));
    EXPECT_FALSE(ActiveAt(root, "Claimed"));

    // Taken right before the click so that commands journalled during setup do not count.
    const size_t before = JournalSize();
    // Raises the click event itself, so the test does not depend on where the button lies on
    // screen.
    At(root, "Claim").GetComponent<Client::UIButton>()->OnClick.Raise();
    EXPECT_EQ(JournalNames(before), (std::vector<std::string>{"PvpGatherSeasonRewardsCommand"}));
    const std::string data = FirstCommandData("PvpGatherSeasonRewardsCommand");
    // The command is searched for fragments and not compared as a whole, so fields this test does
    // not care about may change freely.
    EXPECT_NE(data.find(R"("SeasonKey":"S1")"), std::string::npos) << data;
    EXPECT_NE(data.find(R"("RewardTypes":[0,1])"), std::string::npos) << data;
    EXPECT_NE(data.find(R"("arena_season_end")"), std::string::npos) << data;
    // The analytics name comes from the season's number, 4, and not from its key, "S1". The two
    // differ here on purpose of the check: a mix-up would give another text.
    EXPECT_NE(data.find(R"("season_4")"), std::string::npos) << data;

    // Two fly-ins are expected in a fixed order, the league placement and then the points
    // placement. The first must name the card itself as its source, which is how the currency
    // knows where to start.
    ASSERT_EQ(flyIn_->Calls.size(), 2u);
    EXPECT_EQ(flyIn_->Calls[0].EmitSource, row.get());
    EXPECT_EQ(flyIn_->Calls[0].Placement, Get<PvpRewardManager>().SeasonEndPlacementLeague);
    EXPECT_EQ(flyIn_->Calls[1].Placement, Get<PvpRewardManager>().SeasonEndPlacementPoints);
    EXPECT_FALSE(ActiveAt(root, "Claim"));
    EXPECT_TRUE(ActiveAt(root, "Claimed"));

    // Soft currency flies from its cell's icon; the kinds a card never shows are not there.
    auto& cells = At(root, "Qualifying/Cells");
    // The cells are gems and then gold, so the last one holds the soft currency. The card reports
    // a flat position, so x and y are compared and z is dropped.
    const auto icon = At(*cells.Children().back(), "Icon").GetTransform().Position();
    EXPECT_EQ(row->GetEmitSoftPosition(), (Platform::Vector2{icon.x, icon.y}));
    EXPECT_THROW(row->GetEmitBattlePassPointsPosition(), Ember::NotImplementedException);
    EXPECT_THROW(row->GetEmitTroopChestPosition(), Ember::NotImplementedException);
    EXPECT_THROW(row->GetEmitHeroChestPosition(), Ember::NotImplementedException);
    EXPECT_THROW(row->GetEmitTalentCurrencyPosition(), Ember::NotImplementedException);
}

TEST_F(PvpRewardsTest, QualifyingLeaguesRunFromTheHighestUnderTheExchangeRule) {
    // Of the two numbers only 2500 reaches the 2 000 points of the top row; 100 would not even
    // reach the 1 000 of the second. The gold badge checked at the end therefore shows which of
    // them decides.
    Script({Season(), Player(100, 2500)});
    auto& popup = OpenPopup(Tab::QualifyingRewards);
    auto& root = *popup.Node();
    Settle();
    ASSERT_TRUE(ActiveAt(root, "Qualifying/Content"));
    // A lambda with a deduced return type would return the node by value. std::ref keeps it a
    // reference, and the wrapper converts back to a node reference when it is passed to TextAt or
    // At.
    const auto row = [&root](int index) { return std::ref(At(root, "Qualifying/Content/List/Content/Row" + std::to_string(index))); };
    EXPECT_EQ(TextAt(row(0), "Points"), "2 000");
    EXPECT_EQ(TextAt(row(1), "Points"), "1 000");
    EXPECT_EQ(TextAt(row(2), "Points"), "0");
    // The cell's node name is not fixed by the test, so the path is put together from the name of
    // the first child found.
    EXPECT_EQ(TextAt(row(0), "Cells/" + At(row(0), "Cells").Children().front()->Name() + "/Amount"), "30");
    auto gold = At(row(0), "League").GetComponent<Client::UILeaguePlacement>()->CurrentBadge();
    // rfind with position 0 matches at the very start or not at all, which makes it a prefix test.
    // Anything that follows the badge's base name is ignored.
    EXPECT_EQ(gold->Name().rfind("LeagueBadgeGold", 0), 0u);

    EXPECT_TRUE(ActiveAt(root, "Qualifying/Content/Header/Inner"));
    EXPECT_EQ(TextAt(root, "Qualifying/Content/Header/Inner/Count"),
              Ember::Format(Localization::Get("caption_arena_exchange2"), 1500));
    EXPECT_EQ(TextAt(root, "Qualifying/Content/Header/Inner/Currency"), Localization::Get("currency_plural_gold"));

    // The popup's badge follows the season's best points.
    auto badge = popup.Placement()->CurrentBadge();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->Name().rfind("LeagueBadgeGold", 0), 0u);
}

// Covers two keys that lead to no badge: one that is filled in but unknown, and an empty one. The
// answer is written by hand because the usual season answer has leagues the table knows.
TEST_F(PvpRewardsTest, ALeagueKeyTheTableLacksHidesItsBadge) {
    // The end lies 100000 seconds after the server's time, so the season is still running when the
    // popup asks for it.
    Script({R"({"GetSeasonInfoResult":{"SeasonKey":"S","SeasonNumber":3,"EndAt":)" +
                std::to_string(FeatureTesting::ServerNow + 100000) +
                R"(,"PvpLeagues":[{"PvpLeagueKey":"league_nope","MinPoints":5},{"PvpLeagueKey":"","MinPoints":1}]}})",
            Player(0, 0)});
    auto& root = *OpenPopup(Tab::QualifyingRewards).Node();
    Settle();
    EXPECT_FALSE(ActiveAt(root, "Qualifying/Content/List/Content/Row0/League"));
    EXPECT_FALSE(ActiveAt(root, "Qualifying/Content/List/Content/Row1/League"));
}

// A season answer without an exchange currency (as the stand-in's default one) shows no raw key.
TEST_F(PvpRewardsTest, ASeasonWithoutAnExchangeCurrencyShowsNoMissingKey) {
    Script({R"({"GetSeasonInfoResult":{"SeasonKey":"S","SeasonNumber":3,"EndAt":)" +
                std::to_string(FeatureTesting::ServerNow + 100000) + R"(,"PvpLeagues":[{"PvpLeagueKey":"","MinPoints":1}]}})",
            Player(0, 0)});
    auto& root = *OpenPopup(Tab::QualifyingRewards).Node();
    Settle();
    // The header itself stays visible without a currency; the name alone is left blank.
    ASSERT_TRUE(ActiveAt(root, "Qualifying/Content/Header/Inner"));
    EXPECT_EQ(TextAt(root, "Qualifying/Content/Header/Inner/Currency"), "");
}

// The server does answer, but with a failure message in place of a season. The tab must then swap
// its loading look for the error look and log the exception under its own name.
TEST_F(PvpRewardsTest, AFailedSeasonShowsTheErrorLookWithItsCodes) {
    Script({R"({"GetSeasonInfoFailed":{"Error":"down","ErrorCode":503}})", Player(0, 0)});
    auto& root = *OpenPopup(Tab::QualifyingRewards).Node();
    Settle();
    EXPECT_TRUE(ActiveAt(root, "Qualifying/Error"));
    EXPECT_FALSE(ActiveAt(root, "Qualifying/Loading"));
    EXPECT_FALSE(TextAt(root, "Qualifying/Error/Text").empty());
    bool logged = false;
    for (const auto& line : ConsoleErrors()) logged |= line.find("UIPopupPvpRewardsTabQualifyingRewards exception: ") != std::string::npos;
    EXPECT_TRUE(logged) << testing::PrintToString(ConsoleErrors());
}

TEST_F(PvpRewardsTest, TheRulesTextFollowsTheHandshakesAdditionalRulesFlag) {
    // The flag has to be set before the popup opens, as the rules text is read straight after
    // opening. The next test pairs 0 with the plain text and 256 with the additional one.
    auth_->SetFlags(256);
    Script({Player(0, 0)});
    auto& root = *OpenPopup(Tab::Rules).Node();
    EXPECT_EQ(TextAt(root, "Rules/Text"), Localization::Get("caption_arena_rules_additional"));
    EXPECT_TRUE(ActiveAt(root, "Rules"));
    EXPECT_FALSE(ActiveAt(root, "History"));
}

TEST_F(PvpRewardsTest, TheInfoBubblesRulesButtonOpensTheRulesTextTheHandshakeChooses) {
    // Both flag values run through the same steps in one test, so the failure messages print the
    // flags to tell the passes apart.
    for (const int32_t flags : {0, 256}) {
        auth_->SetFlags(flags);
        Script({Player(0, 0)});
        auto& root = *OpenPopup(Tab::QualifyingRewards).Node();
        EXPECT_FALSE(ActiveAt(root, "Info"));
        TapOn(At(root, "InfoButton"));
        RunFrames(2);
        ASSERT_TRUE(ActiveAt(root, "Info")) << flags;
        TapOn(At(root, "Info/Rules"));
        RunFrames(2);
        // The long text popup is checked through the setup it was activated with. The newest
        // activation is the last in the list, and a setup of another type is caught by the null
        // check before it is read.
        const auto& activations = Client::UIManager::Instance()->Activations();
        ASSERT_FALSE(activations.empty());
        const auto* rules = activations.back().SetupAs<Client::UISetupPopupLongText>();
        ASSERT_NE(rules, nullptr) << flags;
        EXPECT_EQ(rules->Caption, Localization::Get("caption_arena_rules"));
        EXPECT_EQ(rules->Text, Localization::Get(flags == 0 ? "caption_arena_rules" : "caption_arena_rules_additional"));
        // Closing here gives the next pass a fresh popup, so OpenPopup cannot find the old one.
        // Nodes taken in this pass must not be used after this.
        Client::UIManager::Instance()->CloseAllPopups();
        RunFrames(2);
    }
}

}  // namespace
}  // namespace ArenaScreenTests
