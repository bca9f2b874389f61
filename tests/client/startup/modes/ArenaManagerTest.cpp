// The arena flow manager over a headless engine: a scripted game API answers the prepare-battle
// request on the client bus, recording doors stand for the loading window, the battle service
// and the screens, and the analytics and popups are read back.

#include "client/startup/modes/ArenaManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/setup/BattleReportSessionMeta.h"
#include "client/battle/support/ShippedTexts.h"
#include "client/core/EngineTaskPump.h"
#include "client/core/IAnalyticsConsent.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/net/RequestManagers.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "client/util/Localization.h"
#include "platform/Analytics.h"
#include "platform/EngineRandom.h"
#include "services/ServiceLocatorCore.h"
#include "client/net/ServiceAddressPolicy.h"
#include "support/HeadlessEngineFixture.h"
#include "support/UnsignedToken.h"

namespace {

using Client::Managers::ArenaManager;
using Client::Managers::ArenaManagerOpponent;
using Client::Managers::ArenaOpponent;
using Client::Tasks::Task;
using Meta::Modes::ArenaBattleType;

// Wraps a JSON payload in a token with no signature, which is enough for code that just reads the
// payload.
std::string Token(const std::string& payload) { return TestSupport::UnsignedToken(payload); }

// The game API of the test: each batch is recorded and answered, when the test says so, by
// publishing the scripted responses on the client bus.
class ScriptedGameApi final : public Client::Net::GameServerRequestManager {
public:
    ScriptedGameApi() : GameServerRequestManager(Client::Net::ServiceAddressPolicy({}, "")) {}
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    // Keeps the size of the batch, not its contents, and leaves the returned task open until
    // Reply. A new request replaces the completion source, so one batch can be answered at a time.
    Task<Client::Net::RequestResult> RequestAsync(Client::Tasks::CancellationToken,
                                                  std::vector<Client::Net::NetRequest> requests) override {
        batches.push_back(requests.size());
        pending.emplace();
        return pending->GetTask();
    }
    // Publishes the answers, then ends the pending batch.
    void Reply(const std::function<void()>& publish) {
        // The answers go out before the batch ends, because the manager resumes on that end and
        // looks at what it has received by then. Publishing nothing therefore plays a batch that
        // succeeded without an answer. A request must have been made first, or pending is empty
        // and must not be dereferenced.
        publish();
        pending->TrySetResult(Client::Net::RequestResult(true));
    }
    std::vector<size_t> batches;
    std::optional<Client::Tasks::TaskCompletionSource<Client::Net::RequestResult>> pending;
};

// Drives the set-up one stage at a time. StartKnown begins it, a few frames bring it to the
// pending request, Reply answers, and further frames let it finish; calls_ then holds the doors in
// the order they were used. The UI manager, the analytics, the texts and the client bus are
// process-wide, so TearDown restores or clears them.
class ArenaManagerTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        previousUi_ = Client::UIManager::Install(std::make_shared<Client::UIManager>());
        Client::Localization::SetProcessSource(&texts_);
        pump_ = std::make_unique<Client::Tasks::EngineTaskPump>(engine_);
        analytics_ = std::make_shared<Platform::RecordingAnalytics>();
        previousAnalytics_ = Platform::Analytics::Install(analytics_);
        // The metrics wrapper is shared by the whole process, so it is cleared before use here and
        // again in TearDown.
        Client::MetricsWrapper::Instance().Reset();
        Client::MetricsWrapper::Instance().Activate({});
        // Consent is answered up front so that events reach the recording analytics, where the
        // tests read them.
        Client::MetricsWrapper::Instance().SetConsent(
            std::make_shared<Client::FixedAnalyticsConsent>(Client::IAnalyticsConsent::Answer::Given));
        // Registered under the base type, which is how the manager's requests end up at the
        // scripted API.
        locator_.Register<Client::Net::GameServerRequestManager>(api_);
        manager_ = std::make_shared<ArenaManager>();
        // Initialize is left out: the reward tables are not read by the set-up.
        ArenaManager::Doors doors;
        // Takes one frame and then honours the token, so a cancel during the opening surfaces as
        // an exception from the door. After the wait it uses just the token, a by-value parameter
        // that lives in the coroutine's own frame.
        doors.OpenLoadingWindow = [this](const Client::PvpLeaderBoardItemDto&, const ArenaOpponent&, bool roulette,
                                         Client::Tasks::CancellationToken token) -> Task<void> {
            calls_.push_back(roulette ? "open roulette" : "open");
            co_await Client::Tasks::NextFrame();
            token.ThrowIfCancellationRequested();
        };
        doors.CloseLoadingWindow = [this] { calls_.push_back("close"); };
        doors.CloseLoadingWindowWithoutDelay = [this] { calls_.push_back("close without delay"); };
        doors.CloseLoadingWindowImmediately = [this] { calls_.push_back("close immediately"); };
        doors.SetEnemyContentAnimated = [this](const std::string& avatar, const std::string& nickname, int32_t power) {
            calls_.push_back("reveal " + avatar + " " + nickname + " " + std::to_string(power));
        };
        doors.SetupContext = [this](std::shared_ptr<Battle::BattleContext> context) {
            calls_.push_back("setup");
            // The context is kept so that a test can tell whether a battle was set up: context_
            // stays null as long as this door is not called.
            context_ = std::move(context);
        };
        doors.FreeResources = [this] { calls_.push_back("free"); };
        doors.SwitchScreenToBattleSettings = [this] { calls_.push_back("battle settings"); };
        doors.ReturnFromArena = [this] { calls_.push_back("return"); };
        doors.CurrentArenaBattleType = [] { return ArenaBattleType::Revenge; };
        doors.MoneyRewardFromBattle = [] { return 0; };
        doors.CurrentArenaContext = [] { return nullptr; };
        manager_->SetDoors(std::move(doors));
        manager_->SetCurrentOpponent({});
    }
    void TearDown() override {
        Client::MetricsWrapper::Instance().Reset();
        Platform::Analytics::Install(previousAnalytics_);
        pump_.reset();
        // Continuations still queued are run here, while the test's UI manager and texts are
        // installed, so that they do not spill into the next test.
        Client::Tasks::TaskScheduler::Main().RunPending();
        Client::UIManager::Install(previousUi_);
        Client::Localization::SetProcessSource(nullptr);
        // Drops what is left on the shared bus, so that a later test's publish does not reach this
        // test's subscribers.
        Client::ServiceBus::Instance().Wipe();
        HeadlessEngineFixture::TearDown();
    }
    // Starts the set-up against a known opponent and returns without waiting, so the caller has to
    // run frames and answer the request. The power of 1200 comes back as the opponentPower
    // parameter of the error event.
    Task<void> StartKnown() {
        manager_->UseLocator(locator_);
        ArenaOpponent opponent;
        opponent.MatchToken = Token(R"({"EnemyId":"enemy-7"})");
        opponent.Power = 1200;
        opponent.Points = 1010;
        return manager_->SetupArmies(Client::PvpLeaderBoardItemDto{}, ArenaManagerOpponent(opponent),
                                     ArenaBattleType::Revenge, 3);
    }
    std::vector<Platform::AnalyticsEvent> Events(const std::string& name) const {
        std::vector<Platform::AnalyticsEvent> found;
        for (const auto& event : analytics_->Events()) {
            if (event.Name == name) found.push_back(event);
        }
        return found;
    }
    // Returns no value when the parameter is absent, which keeps a missing parameter apart from
    // one sent with an empty value.
    static std::optional<std::string> Parameter(const Platform::AnalyticsEvent& event, const std::string& name) {
        for (const auto& [key, value] : event.Parameters) {
            if (key == name) return value;
        }
        return std::nullopt;
    }
    // Counts the error popups among all activations since set-up, so it is a running total and not
    // the number for one case.
    size_t Popups() const {
        size_t count = 0;
        for (const auto& activation : Client::UIManager::Instance()->Activations()) {
            count += activation.PopupName == "Client.UIPopupException" ? 1 : 0;
        }
        return count;
    }

    Client::Tests::ShippedTexts texts_;
    Meta::Core::ServiceLocation::ServiceLocatorCore locator_;
    std::shared_ptr<ScriptedGameApi> api_ = std::make_shared<ScriptedGameApi>();
    std::shared_ptr<ArenaManager> manager_;
    std::shared_ptr<Battle::BattleContext> context_;
    std::vector<std::string> calls_;
    std::unique_ptr<Client::Tasks::EngineTaskPump> pump_;
    std::shared_ptr<Client::UIManager> previousUi_;
    std::shared_ptr<Platform::RecordingAnalytics> analytics_;
    std::shared_ptr<Platform::IAnalytics> previousAnalytics_;
};

TEST_F(ArenaManagerTest, AFailedOrMissingPrepareAnswerEndsInTheErrorPopupAndTheLoadedErrorEvent) {
    struct Case {
        const char* name;
        bool failure;
        const char* code;
    };
    // An explicit failure with code 7 is reported as s7, and a batch that ends with no answer at
    // all is reported as c404.
    for (const Case& c : {Case{"failure answer", true, "s7"}, Case{"no answer", false, "c404"}}) {
        SCOPED_TRACE(c.name);
        calls_.clear();
        // Both cases run on one fixture and recorded events pile up, so the count before the case
        // is needed to find the one it adds: 0 for the first case and 1 for the second.
        const size_t before = Events("arenaBattleLoadedError").size();
        auto task = StartKnown();
        // Lets the window door get past its one-frame wait and the prepare request become pending;
        // Reply needs that request.
        RunFrames(2);
        ASSERT_TRUE(api_->pending.has_value());
        api_->Reply([&c] {
            if (c.failure) Client::ServiceBus::Instance().Publish(Client::Net::NetPrepareBattleFailed{7, "stale"});
        });
        RunFrames(2);
        ASSERT_TRUE(task.IsCompleted());
        // The set-up is expected to deal with the error itself. If it does fault, reading the
        // result rethrows the exception so that its text lands in the test report.
        if (task.IsFaulted()) {
            try {
                task.Result();
            } catch (const std::exception& e) {
                ADD_FAILURE() << "faulted: " << e.what();
            }
        }
        // The resources are freed while the window is still open, and the window closes
        // afterwards.
        EXPECT_EQ(calls_, (std::vector<std::string>{"open", "free", "close immediately"}));
        auto events = Events("arenaBattleLoadedError");
        ASSERT_EQ(events.size(), before + 1);
        // Removes the events of earlier cases, which leaves this case's event at index 0.
        events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(before));
        EXPECT_EQ(Parameter(events[0], "errorCodes"), std::optional<std::string>(c.code));
        EXPECT_EQ(Parameter(events[0], "opponentFormation"), std::nullopt);
        EXPECT_EQ(Parameter(events[0], "opponentPower"), std::optional<std::string>("1200"));
        EXPECT_TRUE(Events("arenaBattleLoaded").empty());
        EXPECT_EQ(context_, nullptr);
    }
    EXPECT_EQ(Popups(), 2u);
    // The last popup belongs to the second case, so its codes hold just c404 and nothing carried
    // over from the s7 failure.
    const auto* setup = Client::UIManager::Instance()->Activations().back().SetupAs<Client::UISetupPopupException>();
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->WindowCaption, Client::Localization::Get("caption_setup_battle_error"));
    EXPECT_EQ(setup->Codes, std::vector<std::string>{"c404"});
    EXPECT_FALSE(setup->ButtonOkCallback);
}

TEST_F(ArenaManagerTest, ACancelWhileThePrepareRequestIsPendingBuildsNothingAndGoesBack) {
    auto task = StartKnown();
    RunFrames(2);
    // By now the window door has passed its own token check, so the manager has to notice the
    // cancel once the answer arrives.
    manager_->CancelCurrentMatchmaking();
    // The answer is a successful one on purpose: a battle token and a formation that come after
    // the cancel must still not lead to a battle.
    api_->Reply([] {
        Client::Net::NetPrepareBattleResult result;
        result.BattleToken = "token";
        result.Formation = "{}";
        Client::ServiceBus::Instance().Publish(result);
    });
    RunFrames(2);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(manager_->WasCancelled());
    // A cancel closes the window without delay, frees the resources and returns from the arena.
    // The error path differs: it frees first, closes immediately and does not go back. No popup or
    // error event belongs to a cancel.
    EXPECT_EQ(calls_, (std::vector<std::string>{"open", "close without delay", "free", "return"}));
    EXPECT_EQ(context_, nullptr);
    EXPECT_EQ(Popups(), 0u);
    EXPECT_TRUE(Events("arenaBattleLoadedError").empty());
}

TEST_F(ArenaManagerTest, GeneratedPointsStayWithinAThousandthOfThePowerAroundAThousand) {
    struct Case {
        int32_t power;
        int32_t low, high;
    };
    // The spread is the power divided by 1000 and rounded down, with the top end left out. A power
    // of 5400 gives 5, so 995 to 1004; 2000 gives 2, so 998 to 1001; 999 gives 0, which leaves
    // exactly 1000.
    for (const Case& c : {Case{5400, 995, 1004}, Case{999, 1000, 1000}, Case{0, 1000, 1000}, Case{2000, 998, 1001}}) {
        for (int32_t seed = 0; seed < 200; ++seed) {
            // Seeding before the draw makes it repeatable, so a value out of range can be traced
            // to its seed.
            Platform::EngineRandom::InitState(seed);
            const int32_t points = ArenaManager::GeneratePoints(c.power);
            EXPECT_GE(points, c.low) << c.power;
            EXPECT_LE(points, c.high) << c.power;
        }
    }
}

TEST_F(ArenaManagerTest, TheEnemyIdComesFromTheMatchTokensPayloadWhateverTheCaseOfItsName) {
    // An unset token and an empty one both give an empty id and do not throw, so an opponent
    // without a token can still be built.
    EXPECT_EQ(ArenaManagerOpponent::ExtractEnemyIdFromJWTPayload(std::nullopt), "");
    EXPECT_EQ(ArenaManagerOpponent::ExtractEnemyIdFromJWTPayload(std::string()), "");
    EXPECT_EQ(ArenaManagerOpponent::ExtractEnemyIdFromJWTPayload(Token(R"({"enemyId":"u-1","TokenType":"m"})")), "u-1");
    ArenaOpponent opponent;
    opponent.MatchToken = Token(R"({"EnemyId":"u-2"})");
    EXPECT_EQ(ArenaManagerOpponent(opponent).EnemyId, "u-2");
    // The payload has no such entry, and the field is then left empty.
    EXPECT_EQ(ArenaManagerOpponent(opponent).UserAskId, "");
    EXPECT_EQ(ArenaManagerOpponent(ArenaOpponent{}).EnemyId, "");
}

TEST_F(ArenaManagerTest, TheEnemySideOfTheReportNumbersTheOpponentsSquadsInPlace) {
    Meta::Modes::PvpFormationSquad squad;
    // The ids are out of order on purpose: 40, 7 and 12 become 1, 2 and 3 by position, so
    // numbering by sorted id would not be mistaken for it.
    for (int32_t id : {40, 7, 12}) squad.Squads.push_back(Meta::Army::SquadData(id, "troop", 1, id));
    manager_->SetCurrentOpponentFormationSquad(squad);
    ArenaOpponent opponent;
    opponent.Nickname = "Rival";
    opponent.Avatar = "Archer";
    opponent.Power = 3100;
    manager_->SetCurrentOpponent(opponent);
    Battle::BattleReportSessionMeta meta(manager_->GetMode());
    manager_->EnrichEnemyMeta(meta);
    std::vector<int32_t> ids;
    // The ids are read back from the manager and not from the report, because the enrichment
    // renumbers the manager's own squads.
    for (const auto& s : manager_->CurrentOpponentFormationSquad().Squads) ids.push_back(s.Id);
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3}));
    ASSERT_TRUE(meta.Player.has_value());
    EXPECT_EQ(*meta.Player, Battle::BattleReportSessionPlayer("Rival", "Archer", 3100));
    ASSERT_TRUE(meta.PvpFormationSquad.has_value());
    EXPECT_EQ(meta.PvpFormationSquad->Squads.size(), 3u);
    EXPECT_EQ(meta.BattleMode(), Meta::Modes::BattleMode::Arena);
}

TEST_F(ArenaManagerTest, ApplyingWithoutFinishedRewardsDoesNothing) {
    // No finish has run, and the locator holds nothing but the game API, so the call has to stop
    // before it looks for a profile or reward service.
    manager_->UseLocator(locator_);
    manager_->ApplyRewards(false, false, false, true);
    EXPECT_FALSE(manager_->LastRewards().has_value());
}

}  // namespace
