// The race panel over the device's meta: troop-based points, plain points, pruning the races the
// schedule no longer backs, and the race list kept across showings.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The response readers first: their unqualified enum-name lookup must not meet the settings'
// alias of the same name.
#include "client/features/races/RaceServiceClient.h"
#include "client/net/responses/RaceResponses.h"

#include "ArmyEditorsFixture.h"
#include "SquadCardMeta.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceLocator.h"
#include "platform/DevicePreferences.h"
#include "platform/ui/Selectable.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/cheats/CheatCommands.h"
#include "records/progression/RaceSaveData.h"
#include "records/progression/ProgressionCommands.h"
#include "tools/dev/DevPanelKit.h"
#include "tools/dev/RaceEditor.h"

namespace DevTools::Tests {
namespace {

// The player's clock in these tests, in Unix seconds. Race start and finish times are set relative
// to it, so they must move together with the fixture's clock.
constexpr int64_t Now = 1'768'024'800;

// Puts races into the two places the panel compares: Register writes them to the player's save,
// Schedule writes them to the schedule client. A test sets up a mismatch between the two and then
// reads the commands and the log.
class RaceEditorTest : public ArmyEditorsFixture {
protected:
    void SetUp() override {
        ArmyEditorsFixture::SetUp();
        // Each test gets its own client with nothing scheduled. The fixture keeps a pointer to the
        // object it registers, so what Schedule feeds in is what a lookup through the locator
        // finds.
        schedule_ = std::make_shared<Client::Races::RaceServiceScheduleClient>();
        Client::ServiceLocator::Instance().Register<Client::Races::RaceServiceScheduleClient>(schedule_);
    }
    // Runs the real register command. The race began a minute before Now and ends a day after it,
    // so by its saved times it is still running.
    void Register(const std::string& id, const std::string& config) {
        Client::ServiceLocatorExtensions::ProcessCommand(
            meta_->Locator(), Meta::CommandProcessor::Commands::Race::RaceRegisterCommand(id, config, Now - 60, Now + 86'400,
                                                                                          0, 0));
        // Steps past the registration in the journal, so that Sent() shows only what the panel
        // sends afterwards.
        start_ = Journal().size();
    }
    // Hands a response straight to the client's result handler, with no network involved. Fields
    // other than the id, the config and the finish time keep their defaults.
    void Schedule(const std::string& id, const std::string& config, int64_t finishAt) {
        Client::Net::NetRaceSeasonResponse response;
        response.RaceId = id;
        response.RaceConfigId = config;
        response.FinishAt = finishAt;
        schedule_->OnNetRouletteScheduleResult(response);
    }
    // Collects the log lines that start with "Race id:", in log order. Lines from earlier clicks
    // stay in the result, so a second prune has to be read from a later index.
    std::vector<std::string> RaceLines() const {
        std::vector<std::string> lines;
        for (const auto& line : Logged()) {
            if (line.rfind("Race id:", 0) == 0) lines.push_back(line);
        }
        return lines;
    }
    std::shared_ptr<Client::Races::RaceServiceScheduleClient> schedule_;
};

TEST_F(RaceEditorTest, ATroopGrantSendsThePointsOfItsLevelRowFromTheChosenSource) {
    Show<UICheatsRaces>("Races");
    auto& sources = Drop("Races", "Source");
    // The options are checked at the first, a middle and the last index, because the chosen index
    // is what the command carries as its source.
    ASSERT_EQ(sources.Options().size(), 22U);
    EXPECT_EQ(sources.Options()[0], "CardChest");
    EXPECT_EQ(sources.Options()[19], "Cheats");
    EXPECT_EQ(sources.Options()[21], "BattlePassArena");

    ClickRow("Races", "Library", "footman");
    EXPECT_EQ(Levels("Races").Options(), (std::vector<std::string>{"1", "2", "3", "4"}));
    sources.SetValue(19);
    // This is an index and not a level: index 1 is the option "2", which leads to the row key
    // footman_2.
    Levels("Races").SetValue(1);
    Type("Races", "Count", "5");
    Click("Races", "Add");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"CheatRaceAddPointsAsTroopsCommand", R"({"TroopsLevelConfigKey":"footman_2","Count":5,"Source":19})"}};
    EXPECT_EQ(Sent(), expected);

    // A level the troop has no row for: logged, nothing sent, the grant still kept.
    ClickRow("Races", "Library", "dawn_cleric");
    // The count box still holds the 5 typed for the first grant, which is why the history below
    // shows 5 for this troop too.
    Levels("Races").SetValue(1);
    Click("Races", "Add");
    EXPECT_EQ(Sent().size(), 1U);
    {
        const auto logged = Logged();  // one copy: iterators of two copies never meet
        EXPECT_NE(std::find(logged.begin(), logged.end(), "Invalid data"), logged.end());
    }
    // The history is read after hiding. It holds both grants in click order, the refused one
    // included.
    Hide("Races");
    EXPECT_EQ(Preferences().GetString("races_squads_history"),
              R"([{"SquadKey":"footman","Level":2,"Count":5},{"SquadKey":"dawn_cleric","Level":2,"Count":5}])");

    // Add all: one command of count 1 per offered troop.
    Show<UICheatsRaces>("Races");
    ClickRow("Races", "Library", "footman");
    Click("Races", "AddAll");
    const auto sent = Sent();
    // A lower bound, so the test does not depend on the exact number of troops offered.
    EXPECT_GT(sent.size(), 10U);
    // Starts at 1 because entry 0 is the footman grant from the first part; the journal mark has
    // not moved since.
    for (size_t i = 1; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].first, "CheatRaceAddPointsAsTroopsCommand");
        EXPECT_NE(sent[i].second.find(R"("Count":1,)"), std::string::npos) << sent[i].second;
    }
}

TEST_F(RaceEditorTest, PlainPointsNeedANumberAndARace) {
    Show<UICheatsRaces>("Races");
    Type("Races", "Points", "25");
    // With an empty race list there is nothing to address, and the click has to pass without an
    // exception.
    Click("Races", "AddPoints");  // no race listed
    Hide("Races");
    Register("r1", "race_temple");
    Register("r2", "race_hunt");
    // The panel is shown anew after the registrations, because a showing is what fills the race
    // options.
    Show<UICheatsRaces>("Races");
    auto& races = Drop("Races", "Race");
    ASSERT_EQ(races.Options().size(), 2U);
    EXPECT_EQ(races.Options()[0].rfind("r1 | ", 0), 0U);
    // No text, a word and a fraction: 2.5 is refused and not cut down to 2.
    for (const char* bad : {"", "lots", "2.5"}) {
        Type("Races", "Points", bad);
        Click("Races", "AddPoints");
    }
    EXPECT_TRUE(Sent().empty());
    // Index 1 selects the second registered race, so the command names r2.
    races.SetValue(1);
    Type("Races", "Points", "25");
    Click("Races", "AddPoints");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"CheatRaceAddPointsCommand", R"({"RaceId":"r2","Points":25})"}};
    EXPECT_EQ(Sent(), expected);
}

// All three races are saved as running until a day after Now, so it is the schedule and not the
// saved finish that decides. One has a future finish, one has no schedule entry, and one finished
// a second ago.
TEST_F(RaceEditorTest, PruneExpiresTheRacesTheScheduleNoLongerBacks) {
    Register("kept", "race_temple");
    Register("unscheduled", "race_hunt");
    Register("ended", "race_hunt");
    Schedule("kept", "race_temple", Now + 3'600);
    Schedule("ended", "race_hunt", Now - 1);
    Show<UICheatsRaces>("Races");
    Click("Races", "Prune");
    // The race without a schedule entry is logged with an empty config id, although its save names
    // race_hunt: the logged config comes from the schedule.
    const std::vector<std::string> logged = {"Race id:kept, configId:race_temple is stayed!",
                                             "Race id:unscheduled, configId: is pruned!",
                                             "Race id:ended, configId:race_hunt is pruned!"};
    EXPECT_EQ(RaceLines(), logged);
    // Pruning sends a finish time of -1, in the order the races were registered, and nothing for
    // the race that stays.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"CheatRaceSetExpirationTimeCommand", R"({"RaceId":"unscheduled","FinishAt":-1})"},
        {"CheatRaceSetExpirationTimeCommand", R"({"RaceId":"ended","FinishAt":-1})"}};
    EXPECT_EQ(Sent(), expected);

    // The player's clock moved past the kept race's finish.
    meta_->Locator().GetInstance<Client::CloudTimeManager>()->InitializeTime();
    // Moves the clock 7200 seconds forward, past the finish at Now + 3600.
    DevPanelKit::SendCheat(Meta::CommandProcessor::Commands::Cheats::CheatRewindTimeCommand(7'200));
    // Leaves the clock command itself out of Sent(), so that the first entry is the first pruned
    // race.
    start_ = Journal().size();
    Click("Races", "Prune");
    // Three lines come from each click, since races that were already pruned are still listed and
    // logged again. Index 3 is therefore the first line of the second prune.
    ASSERT_EQ(RaceLines().size(), 6U);
    EXPECT_EQ(RaceLines()[3], "Race id:kept, configId:race_temple is pruned!");
    EXPECT_EQ(Sent().front().second, R"({"RaceId":"kept","FinishAt":-1})");
}

TEST_F(RaceEditorTest, TheRaceOptionComesBackWithinTheListAndAMissingConfigStopsTheShowing) {
    Register("r1", "race_temple");
    Register("r2", "race_hunt");
    Register("r3", "race_hunt");
    Show<UICheatsRaces>("Races");
    Drop("Races", "Race").SetValue(2);
    Hide("Races");
    Show<UICheatsRaces>("Races");
    // The chosen index survives hiding and showing while the list still has that many entries.
    EXPECT_EQ(Drop("Races", "Race").Value(), 2);
    Hide("Races");
    // One race fewer: the last option.
    auto provider = meta_->Locator().GetInstance<Meta::Managers::SaveData::ISaveDataProvider>();
    // A reference into the live save data. The edits below go around the commands and are seen at
    // the next showing.
    auto& saved = provider->GetRequired<Meta::Managers::SaveData::Race::RaceSaveData>().Races;
    // A copy, so it outlives the pop_back and can be put back later.
    const auto third = saved.back();
    saved.pop_back();
    Show<UICheatsRaces>("Races");
    // The remembered index 2 no longer exists among two options, so it is lowered to the last one,
    // 1.
    EXPECT_EQ(Drop("Races", "Race").Value(), 1);
    Hide("Races");
    saved.push_back(third);

    Register("broken", "race_hunt");
    // The config id is changed after the registration, which itself ran with a config that exists.
    saved.back().RaceConfigId = "race_gone";
    Show<UICheatsRaces>("Races");
    {
        const auto logged = Logged();  // one copy: iterators of two copies never meet
        EXPECT_NE(std::find(logged.begin(), logged.end(), "Race config id race_gone is not found"), logged.end());
    }
    // Four races are saved by now, but the drop-down keeps the two options of the last showing
    // that succeeded.
    EXPECT_EQ(Drop("Races", "Race").Options().size(), 2U);  // not refilled
}

}  // namespace
}  // namespace DevTools::Tests
