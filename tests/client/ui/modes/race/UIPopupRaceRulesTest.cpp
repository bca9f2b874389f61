// The race rules popup: points per rarity and level, the group and global place rewards of
// the server's table, place rows with medals and ranges, and the latest tab winning.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RaceScreensFixture.h"
#include "UiTestViews.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/Localization.h"
#include "client/ui/framework/UIRewardCells.h"
#include "client/ui/modes/race/UIPopupRaceRules.h"
#include "client/features/server_configs/ServerConfigRewardsRequester.h"
#include "platform/SceneNode.h"

namespace {

using namespace Client;
using namespace Client::Race;
using FeatureTesting::ServerNow;

// The keys arrive as g4, g1, g7, which is not their place order, so a tab that kept the server's
// order would fail the group test. LeagueId G and W are the ids that the tests hand to Schedule.
// g1 grants a hero, a chest and a currency and so fills three cells; g7 grants nothing and still
// has to get a row.
const char* const LeagueRewards = R"({"GetConfigResponse":{"Name":"leagueReward","Config":{
  "g4":{"Key":"g4","LeagueId":"G","PlaceMinIn":4,"PlaceMaxIn":10,"Currency":{"soft":100}},
  "g1":{"Key":"g1","LeagueId":"G","PlaceMinIn":1,"PlaceMaxIn":1,"Currency":{"soft":500},"Chest":{"chest_troops_small":1},
        "Hero":{"hero_ash_mage":1}},
  "g7":{"Key":"g7","LeagueId":"G","PlaceMinIn":11,"PlaceMaxIn":11},
  "w1":{"Key":"w1","LeagueId":"W","PlaceMinIn":1,"PlaceMaxIn":3,"Currency":{"hard":5}}}}})";

// Tests drive the popup through UIManager and read the result back from its scene nodes by path,
// or from the rewards tab component for its mode and entries. Root looks the popup up anew on each
// call and dereferences it, so Open has to come first.
class UIPopupRaceRulesTest : public RaceScreenTests::RaceScreensFixture {
protected:
    UIPopupRaceRules* Open(const std::string& raceId) {
        UIManager::Instance()->ActivatePopup<UIPopupRaceRules>(std::make_shared<UISetupPopupRaceRules>(raceId));
        Pump(4);
        return UIManager::Instance()->FindPopup<UIPopupRaceRules>().get();
    }
    Platform::SceneNode& Root() { return *UIManager::Instance()->FindPopup<UIPopupRaceRules>()->Node(); }
    // The path without its final slash is the row node itself: an inactive row gives "-", a row
    // with its medal on gives "medal 1", and other rows give their plain label, such as "4-10".
    std::string Place(int row) {
        const std::string p = "Rewards/List/Content/Place" + std::to_string(row) + "/";
        if (!ActiveAt(Root(), p.substr(0, p.size() - 1))) return "-";
        if (ActiveAt(Root(), p + "Medal")) return "medal " + TextAt(Root(), p + "Medal/Place");
        return TextAt(Root(), p + "Place");
    }
    UIPopupRaceRulesTabRewards& Rewards() {
        return *UiTests::NodeAt(Root(), "Rewards").GetComponent<UIPopupRaceRulesTabRewards>();
    }
    std::vector<std::string> Shown() {
        std::vector<std::string> keys;
        for (const auto& entry : Rewards().Rewards()) keys.push_back(entry.Key.value_or(""));
        return keys;
    }
};

TEST_F(UIPopupRaceRulesTest, TheRulesTabShowsTheFirstFourPointRowsBelowLevelFivePerRarity) {
    auto* popup = Open("R1");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CurrentMode(), UIPopupRaceRules::Mode::Rules);
    EXPECT_TRUE(ActiveAt(Root(), "Rules"));
    EXPECT_FALSE(ActiveAt(Root(), "Rewards"));
    // The bundled table holds four levels per rarity, one caption each.
    std::vector<std::string> common;
    std::vector<std::string> legendary;
    for (int i = 0; i < 4; ++i) {
        common.push_back(TextAt(Root(), "Rules/Common/C" + std::to_string(i)));
        legendary.push_back(TextAt(Root(), "Rules/Legendary/C" + std::to_string(i)));
    }
    EXPECT_EQ(common, (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(legendary, (std::vector<std::string>{"30", "60", "90", "120"}));
}

TEST_F(UIPopupRaceRulesTest, TheGroupTabListsTheLocalLeagueByLowestPlaceInItsRows) {
    Schedule("R1", "G", "W");
    Reply(LeagueRewards);
    Open("R1");
    TapAt(Root(), "TabGroup");
    // No frame has run since the tap, so the load is still open; the answer is taken in during the
    // pump that follows.
    EXPECT_EQ(Rewards().CurrentMode(), UIPopupRaceRulesTabRewards::Mode::Loading);
    Pump(10);
    EXPECT_EQ(Rewards().CurrentMode(), UIPopupRaceRulesTabRewards::Mode::Content);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"g1", "g4", "g7"}));
    EXPECT_EQ(Place(0), "medal 1");
    EXPECT_EQ(Place(1), "4-10");
    // Equal bounds collapse to one number: 11 to 11 reads "11", while 4 to 10 reads as a range.
    EXPECT_EQ(Place(2), "11");
    EXPECT_EQ(Place(3), "-");
    // Heroes, then chests, then currencies.
    auto* row = UiTests::NodeAt(Root(), "Rewards/List/Content/Place0").GetComponent<UIPopupRacePlaceElement>().get();
    ASSERT_EQ(row->Cells().size(), 3u);
    EXPECT_EQ(row->Cells()[0]->Node()->SiblingIndex(), 0);
    EXPECT_EQ(row->Cells()[2]->Node()->SiblingIndex(), 2);

    TapAt(Root(), "TabGlobal");
    Pump(5);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"w1"}));
    // Both tabs draw from one table, so the switch to the global tab sends no second request.
    EXPECT_EQ(Sent("GetConfig"), 1u);
}

TEST_F(UIPopupRaceRulesTest, ARaceMissingFromTheScheduleShowsTheErrorLook) {
    // R404 was not put into the schedule, so the tab finds no league for it. The popup itself
    // still opens; the failure appears in the rewards tab.
    Open("R404");
    TapAt(Root(), "TabGroup");
    Pump(5);
    EXPECT_EQ(Rewards().CurrentMode(), UIPopupRaceRulesTabRewards::Mode::Error);
    EXPECT_EQ(TextAt(Root(), "Rewards/Error/Text"), Localization::Get("caption_internal_error"));
    bool logged = false;
    for (const auto& line : LogLines()) logged = logged || line.find("Can't find race, id: R404") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(UIPopupRaceRulesTest, SwitchingTabsBeforeTheFirstLoadEndsShowsTheTabShownLast) {
    Schedule("R1", "G", "W");
    Reply(LeagueRewards);
    auto* popup = Open("R1");
    // No frame runs between the three calls, so their loads overlap and the last tab asked for has
    // to be the one that fills the list.
    popup->OpenGroupRewards();
    popup->OpenGlobalRewards();
    popup->OpenGroupRewards();
    Pump(10);
    EXPECT_EQ(popup->CurrentMode(), UIPopupRaceRules::Mode::GroupRewards);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"g1", "g4", "g7"}));
    // And a load still waiting when the rules tab opens draws nothing.
    rewards_->InvalidateCache();
    // With the cache dropped, the global tab has to load again and is still waiting when the rules
    // tab opens. Had that load drawn its result, the keys would read w1 instead of the group's
    // three.
    popup->OpenGlobalRewards();
    popup->OpenRules();
    Pump(10);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"g1", "g4", "g7"}));
}

}  // namespace
