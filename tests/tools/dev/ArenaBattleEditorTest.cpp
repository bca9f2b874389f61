// The arena battle editor over the arena clients: the current element's caption and token, the
// opponent handed to the arena flow, the prepare-battle request with the token, a token that is
// not a JWT, and the history of five in the device preferences.

#include "tools/dev/ArenaBattleEditor.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DevArenaFixture.h"
#include "battle/kit/ReplayKit.h"
#include "client/battle/IBattleInfoBuilder.h"
#include "client/net/RequestManagers.h"
#include "client/startup/modes/ArenaManager.h"
#include "platform/DevicePreferences.h"
#include "platform/Engine.h"
#include "platform/ui/InputField.h"
#include "support/UnsignedToken.h"

namespace DevTools::Tests {
namespace {

using Client::Managers::ArenaManager;
using Client::Managers::ArenaOpponent;

// The arena record of the battle token, as the real builder makes it from the save.
class ArenaRecords final : public Client::IBattleInfoBuilder {
public:
    // Only the token and the mode reach the record; the other arguments are ignored. This lets a
    // test follow the server's token into the battle without a full save.
    std::shared_ptr<Meta::Modes::BattleInfo> Create(int64_t, std::optional<std::string> battleToken,
                                                    Meta::Modes::BattleMode mode,
                                                    Meta::Core::ServiceLocation::IServiceLocator&,
                                                    std::optional<Meta::Modes::PvpFormationSquad>,
                                                    std::optional<std::string>, std::optional<std::string>) override {
        auto info = Battle::TestKit::Record(mode);
        info->BattleToken = std::move(battleToken);
        return info;
    }
};

// The name is pasted into the JSON without escaping, so it must hold no quotes or backslashes.
// Token("enemy-7") carries the payload {"EnemyId":"enemy-7"}.
std::string Token(const std::string& enemy) { return TestSupport::UnsignedToken(R"({"EnemyId":")" + enemy + R"("})"); }

// Replaces the doors of the shared ArenaManager with ones that show nothing and record what the
// arena flow hands them: both sides of the match and the battle context. Open must come before the
// helpers that look inside the panel, because they dereference panel_.
class ArenaBattleEditorTest : public DevArenaFixture {
protected:
    void SetUp() override {
        DevArenaFixture::SetUp();
        // The 1500 points scripted here are what the first test expects on the player's side.
        Script({Season(), Player(1500)});
        // The manager is a singleton, so the doors it had are kept before being replaced, to be
        // put back in TearDown.
        previousDoors_ = ArenaManager::Instance()->CurrentDoors();
        ArenaManager::Doors doors;
        // Records both sides and completes at once. The co_return is what makes the lambda a
        // coroutine that yields the Task the door has to return.
        doors.OpenLoadingWindow = [this](const Client::PvpLeaderBoardItemDto& player, const ArenaOpponent& opponent, bool,
                                         Client::Tasks::CancellationToken) -> Client::Tasks::Task<void> {
            playersSeen_.push_back(player);
            opponents_.push_back(opponent);
            co_return;
        };
        doors.CloseLoadingWindow = [] {};
        doors.CloseLoadingWindowWithoutDelay = [] {};
        doors.CloseLoadingWindowImmediately = [] {};
        doors.SetEnemyContentAnimated = [](const std::string&, const std::string&, int32_t) {};
        // Stays null until the flow has built a battle, so a test can tell whether the set-up got
        // that far.
        doors.SetupContext = [this](std::shared_ptr<Battle::BattleContext> context) { context_ = std::move(context); };
        doors.FreeResources = [] {};
        doors.SwitchScreenToBattleSettings = [] {};
        doors.ReturnFromArena = [] {};
        // The door, not the panel, supplies the battle type here; the second test checks that it
        // arrives in the arena context.
        doors.CurrentArenaBattleType = [] { return Meta::Modes::ArenaBattleType::Cheat; };
        doors.MoneyRewardFromBattle = [] { return 0; };
        doors.CurrentArenaContext = [] { return nullptr; };
        ArenaManager::Instance()->SetDoors(std::move(doors));
        ArenaManager::Instance()->UseLocator(Locator());
    }
    void TearDown() override {
        // The doors hold lambdas that capture this fixture, so they must leave the singleton
        // before the fixture is destroyed.
        ArenaManager::Instance()->SetDoors(previousDoors_);
        DevArenaFixture::TearDown();
    }
    Platform::SceneNode& Open() {
        panel_ = &ShowPanel("Arena");
        return *panel_;
    }
    UICheatsEditorArena& Panel() { return *panel_->GetComponent<UICheatsEditorArena>(); }
    UICheatsEditorArenaElement& Current() { return *Child(*panel_, "Current")->GetComponent<UICheatsEditorArenaElement>(); }
    // The text is set between activating and deactivating the field, so the panel sees a whole
    // edit rather than a bare change of text.
    void Type(const std::string& token) {
        auto field = Child(*panel_, "Token")->GetComponent<Platform::InputField>();
        field->ActivateInputField();
        field->SetText(token);
        field->DeactivateInputField();
    }
    // The battle starts asynchronously; the twenty frames let the flow reach the doors and the
    // server before the test looks at them.
    void Press(UICheatsEditorArenaElement& element) {
        element.PerformNormalClick();
        RunFrames(20);
    }
    std::vector<std::string> Captions() {
        std::vector<std::string> out;
        for (const auto& row : Panel().HistoryRows()) out.push_back(row->Caption());
        return out;
    }
    // Returns whole request texts, not bare tokens, so callers search inside them. Requests
    // without a MatchToken, such as others the arena flow sends, are left out.
    std::vector<std::string> PreparedTokens() const {
        std::vector<std::string> out;
        for (const auto& request : Requests()) {
            if (request.find("MatchToken") != std::string::npos) out.push_back(request);
        }
        return out;
    }

    ArenaManager::Doors previousDoors_;
    Platform::SceneNode* panel_ = nullptr;
    std::vector<Client::PvpLeaderBoardItemDto> playersSeen_;
    std::vector<ArenaOpponent> opponents_;
    std::shared_ptr<Battle::BattleContext> context_;
};

// Follows one typed token through each place it must reach: the element, the opponent, the request
// and the history. The opponent's nickname is `Enemy_` plus the element's caption, and its power
// and points are -1 as a token does not tell them.
TEST_F(ArenaBattleEditorTest, TheCurrentElementStartsACheatBattleAgainstTheTypedToken) {
    Open();
    const std::string token = Token("enemy-7");
    Type(token);
    EXPECT_EQ(Current().Caption(), "New Battle");
    EXPECT_EQ(Current().MatchToken(), token);
    Press(Current());
    ASSERT_EQ(opponents_.size(), 1u);
    EXPECT_EQ(opponents_[0].MatchToken, token);
    EXPECT_EQ(opponents_[0].Nickname, "Enemy_New Battle");
    EXPECT_EQ(opponents_[0].Power, -1);
    EXPECT_EQ(opponents_[0].Points, -1);
    EXPECT_EQ(opponents_[0].Avatar, "Infantry");
    // The player's own arena row is the player side.
    EXPECT_EQ(playersSeen_[0].Points, 1500);
    EXPECT_TRUE(playersSeen_[0].IsPlayer);
    ASSERT_EQ(PreparedTokens().size(), 1u);
    EXPECT_NE(PreparedTokens()[0].find(token), std::string::npos);
    EXPECT_EQ(Panel().History(), std::deque<std::string>{token});
    EXPECT_EQ(Captions(), std::vector<std::string>{"1"});
}

// Takes the flow past the server's answer to a finished battle context. The opponent `enemy-9`
// appears only in the match token's payload, not in the scripted answer, so the check also shows
// that the payload was decoded.
TEST_F(ArenaBattleEditorTest, ThePreparedBattleIsACheatArenaBattleWithoutANumber) {
    // The battle side of the set-up: the arena record and its army factories.
    Battle::TestKit::ReplayKit kit;
    kit.Locator.Register<Client::IBattleInfoBuilder>(std::make_shared<ArenaRecords>());
    kit.Record<Battle::ArenaArmyFactory>();
    kit.Record<Battle::PlayerArmyFactory>();
    // The rest comes from the device's meta.
    kit.Locator.SetParent(meta_.get());
    ArenaManager::Instance()->UseLocator(kit.Locator);
    // Formation is itself JSON carried as a string inside the answer, hence the escaped quotes; it
    // has to parse a second time as an army with no hero and no squads.
    server_.RouteFirstWhenBodyHas(
        "POST", "/game", R"("PrepareBattle")",
        {.Body = R"({"ResponseCode":200,"Responses":[{"PrepareBattleResult":{"BattleToken":"bt-1","Formation":"{\"Hero\":null,\"Squads\":[],\"Skins\":{},\"HeroTalents\":{},\"Modifiers\":{}}"}}]})"});
    Open();
    Current().SetContent("New Battle", Token("enemy-9"));
    Press(Current());
    ASSERT_NE(context_, nullptr);
    ASSERT_NE(context_->ArenaContext, nullptr);
    EXPECT_EQ(context_->ArenaContext->ArenaBattleType, Meta::Modes::ArenaBattleType::Cheat);
    // Pins the number behind the enum as well as its name, so that reordering the enum's values
    // fails here.
    EXPECT_EQ(static_cast<int32_t>(context_->ArenaContext->ArenaBattleType), 5);
    EXPECT_EQ(context_->ArenaContext->BattleNumber, -1);
    EXPECT_EQ(context_->ArenaContext->Opponent, "enemy-9");
    EXPECT_EQ(context_->ArenaContext->OpponentPoints, -1);
    // The kit is local to this test, so the shared manager must go back to the fixture's locator
    // before the kit goes out of scope.
    ArenaManager::Instance()->UseLocator(Locator());
}

// Calls the battle directly rather than pressing, to keep the task and read its failure. With no
// opponent recorded and no request sent, the failure came before the loading window opened.
TEST_F(ArenaBattleEditorTest, ATokenThatIsNotAJwtFailsBeforeAnyRequest) {
    Open();
    Current().SetContent("New Battle", "not-a-token");
    auto battle = Current().CallToBattle();
    RunUntilDone(battle);
    EXPECT_NE(Failure(battle), nullptr);
    EXPECT_TRUE(opponents_.empty());
    EXPECT_TRUE(PreparedTokens().empty());
}

TEST_F(ArenaBattleEditorTest, TheHistoryKeepsFiveTokensOldestFirstAndIsStoredOnHide) {
    // Six tokens are stored on purpose: loading does not trim, so six rows appear, and the limit
    // of five acts only when a new token is recorded.
    Platform::Preferences::Current()->SetString(
        UICheatsEditorArena::HistoryPrefsKey, R"(["t1","t2","t3","t4","t5","t6"])");
    Open();
    EXPECT_EQ(Captions(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    // A known token changes nothing; a new one drops the oldest until five are left.
    Current().SetContent("New Battle", "t4");
    Panel().RecordCurrentToken();
    EXPECT_EQ(Panel().History().size(), 6u);
    // Adding t7 makes seven, so two go from the front, t1 and t2, not just one. The rows are then
    // numbered again from 1, which makes row index 2 the third token, t5.
    Current().SetContent("New Battle", "t7");
    Panel().RecordCurrentToken();
    EXPECT_EQ(Panel().History(), (std::deque<std::string>{"t3", "t4", "t5", "t6", "t7"}));
    EXPECT_EQ(Captions(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Panel().HistoryRows()[2]->MatchToken(), "t5");

    // A history row starts its own battle, named by its number.
    const std::string token = Token("enemy-3");
    // Recording this token pushes out t3 and puts it last, at index 4. That row's caption is 5,
    // which gives the nickname Enemy_5.
    Current().SetContent("New Battle", token);
    Panel().RecordCurrentToken();
    Press(*Panel().HistoryRows()[4]);
    ASSERT_EQ(opponents_.size(), 1u);
    EXPECT_EQ(opponents_[0].Nickname, "Enemy_5");
    EXPECT_EQ(opponents_[0].MatchToken, token);

    Engine().SetActive(*panel_, false);
    EXPECT_EQ(Platform::Preferences::Current()->GetString(UICheatsEditorArena::HistoryPrefsKey),
              R"(["t4","t5","t6","t7",")" + token + R"("])");
    // Nothing stored reads as an empty history.
    Platform::Preferences::Current()->SetString(UICheatsEditorArena::HistoryPrefsKey, "");
    // Showing the panel reads the preferences again: the five tokens held before the hide are gone
    // from both the history and the rows.
    Engine().SetActive(*panel_, true);
    EXPECT_TRUE(Panel().History().empty());
    EXPECT_TRUE(Captions().empty());
}

}  // namespace
}  // namespace DevTools::Tests
