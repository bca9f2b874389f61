// The analytics manager's shared state: owner fields and their timers, the screen name, the
// window table, the subscription order and the season numbers.

#include "client/core/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/MetricsWrapper.h"
#include "platform/Analytics.h"
#include "platform/time/Time.h"
#include "support/AnalyticsFields.h"
#include "support/HeadlessEngineFixture.h"

namespace Client {
namespace {

using Meta::Managers::PayloadProperty;

// The manager and the metrics wrapper are process-wide singletons, so the fixture resets them both
// before and after each test, and swaps the platform analytics for a recorder that the tests can
// read.
class AnalyticsManagerTest : public TestSupport::HeadlessEngineFixture {
protected:
    // The base set-up goes first. Consent is given after the wrapper's reset, so that the reset
    // cannot undo it.
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        recorder_ = std::make_shared<Platform::RecordingAnalytics>();
        previous_ = Platform::Analytics::Install(recorder_);
        MetricsWrapper::Instance().Reset();
        MetricsWrapper::Instance().SetConsent(std::make_shared<FixedAnalyticsConsent>(IAnalyticsConsent::Answer::Given));
        manager().Reset();
    }
    // The sources and builders set by tests capture local variables by reference. Clearing them
    // keeps the manager from calling into variables of a test that has ended. The earlier
    // analytics object is put back, and the engine fixture goes down last.
    void TearDown() override {
        manager().Reset();
        manager().SetTopOverlaySource(nullptr);
        manager().SetScreenSource(nullptr);
        manager().SetWindowTableBuilder(nullptr);
        manager().SetSeasons(nullptr);
        manager().SetClans(nullptr);
        MetricsWrapper::Instance().Reset();
        Platform::Analytics::Install(previous_);
        HeadlessEngineFixture::TearDown();
    }
    static AnalyticsManager& manager() { return *AnalyticsManager::Instance(); }

    // Runs whole seconds of real time in half-second frames.
    void RunSeconds(int seconds) {
        // Two frames of 0.5 s make one second, so RunSeconds(30) runs 60 frames. Checks close to a
        // deadline leave some room instead of hitting it exactly.
        for (int i = 0; i < seconds * 2; ++i) Engine().RunFrame(0.5);
    }
    // Merges into an empty payload, so the JSON shows just what the manager holds for this owner,
    // in stored order, and "{}" means nothing. Merging does not remove the fields, so it can be
    // called repeatedly.
    static std::string Merged(const void* owner) {
        AnalyticsPayload payload;
        manager().MergeCumulativePayload(payload, owner);
        return ToJson(payload);
    }
    // Looks for a part of a line, which lets a test check a fixed prefix and the exception text
    // separately.
    bool Logged(const std::string& text) {
        for (const auto& line : Engine().ConsoleLines()) {
            if (line.Text.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::shared_ptr<Platform::RecordingAnalytics> recorder_;
    std::shared_ptr<Platform::IAnalytics> previous_;
};

// The time runs 0, 30, 60, 118, 122, 182 s. The offer gets fields at 0 and 30 s and expires as a
// whole after 120 s; the second addition does not extend its life. The later owner starts at 60 s,
// so it outlives the offer and is gone by 182 s.
TEST_F(AnalyticsManagerTest, OwnerFieldsLive120SecondsFromTheFirstAddition) {
    // Expiry depends on this service. Stopping here gives a clear failure instead of fields that
    // never go away.
    ASSERT_NE(CentralizedTimerService::Instance(), nullptr);
    // Three variables with the same value: what identifies an owner is the address, and the number
    // in it plays no part.
    const int offer = 0;
    const int chest = 0;
    const int later = 0;
    manager().AddPayloadField(&offer, PayloadProperty::source, std::string("shop"));
    // If this empty copy started a timer for the later owner, its fields would already be gone at
    // 122 s and the "premium" check would fail.
    manager().CopyPayloadField(&chest, &later, PayloadProperty::source);  // nothing to copy: no timer
    RunSeconds(30);
    manager().AddPayloadField(&offer, PayloadProperty::level, int32_t{5});
    // Setting a field again replaces its value but keeps its place, so source still comes before
    // level in the JSON.
    manager().AddPayloadField(&offer, PayloadProperty::source, std::string("bank"));
    EXPECT_EQ(Merged(&offer), R"({"source":"bank","level":5})");
    RunSeconds(30);
    manager().AddPayloadField(&later, PayloadProperty::reward_type, std::string("premium"));
    RunSeconds(58);
    EXPECT_EQ(Merged(&offer), R"({"source":"bank","level":5})");
    RunSeconds(4);
    // 122 s after the first addition, 92 s after the second: both gone together.
    EXPECT_EQ(Merged(&offer), "{}");
    // Just 62 s after this owner's own first addition, so it must still be there.
    EXPECT_EQ(Merged(&later), R"({"reward_type":"premium"})");
    RunSeconds(60);
    EXPECT_EQ(Merged(&later), "{}");
}

TEST_F(AnalyticsManagerTest, CopyAndMergeGoByOwnerIdentity) {
    struct Row {
        int Id;
    };
    const Row first{1};
    const Row twin{1};  // equal by value, another owner
    manager().AddPayloadField(&first, PayloadProperty::source, std::string("mail"));
    manager().AddPayloadField(&first, PayloadProperty::offer, std::string("offer_a"));
    // One named field is copied: the twin gets offer but not source. The null owner on the next
    // line is ignored without an error.
    manager().CopyPayloadField(&first, &twin, PayloadProperty::offer);
    manager().CopyPayloadField(nullptr, &twin, PayloadProperty::source);
    EXPECT_EQ(Merged(&twin), R"({"offer":"offer_a"})");

    AnalyticsPayload payload{{"source", "caller"}, {"kept", 1}};
    // Stored fields win over the caller's: source changes from "caller" to "mail" in place, kept
    // is untouched and offer is added at the end.
    manager().MergeCumulativePayload(payload, &first);
    EXPECT_EQ(ToJson(payload), R"({"source":"mail","kept":1,"offer":"offer_a"})");
    // The address of the local payload serves as an owner that was never registered. It behaves
    // like null and leaves the payload as it was.
    for (const void* owner : {static_cast<const void*>(nullptr), static_cast<const void*>(&payload)}) {
        AnalyticsPayload untouched{{"a", 1}};
        manager().MergeCumulativePayload(untouched, owner);
        EXPECT_EQ(ToJson(untouched), R"({"a":1})");
    }
    // Removing the first owner must not touch the twin, whose copied field is still there to be
    // taken three lines on.
    manager().RemovePayloadField(&first);
    manager().RemovePayloadField(nullptr);
    EXPECT_EQ(Merged(&first), "{}");
    // Taking hands the fields over and forgets them, so the merge that follows finds nothing.
    EXPECT_EQ(manager().TakePayload(&twin).size(), 1u);
    EXPECT_EQ(Merged(&twin), "{}");
}

TEST_F(AnalyticsManagerTest, TheScreenNameComesFromTheTopOverlayThenTheScreen) {
    std::optional<std::string> overlay = "Client.UIPopupMessage";
    // Captured by reference, so each row of the table below can swap the overlay without setting a
    // new source.
    manager().SetTopOverlaySource([&overlay] { return overlay; });
    manager().SetScreenSource([] { return std::string("Territory"); });
    int builds = 0;
    manager().SetWindowTableBuilder([&builds] {
        ++builds;
        return AnalyticsOverlayTable{{"Client.UIWindowBank", {"bank", "window_open", nullptr}}};
    });
    struct Case {
        bool loaded;
        std::optional<std::string> overlay;
        std::string name;
    };
    // The rows go down the order of precedence. Before loading is done the overlay is not
    // considered; a type listed in the window table gives its row's name; an unlisted type gives
    // its name without the namespace; with no overlay the screen source answers.
    const std::vector<Case> cases = {
        {false, "Client.UIWindowBank", "LoadingScreen"},
        {true, "Client.UIWindowBank", "bank"},
        {true, "Client.UIPopupMessage", "UIPopupMessage"},
        {true, std::nullopt, "Territory"},
    };
    for (const auto& c : cases) {
        manager().SetGameLoaded(c.loaded);
        overlay = c.overlay;
        EXPECT_EQ(manager().GetCurrentScreenForAnalytics(), c.name);
    }
    // Two rows needed the table, yet the builder ran once, so the table is kept after its first
    // use.
    EXPECT_EQ(builds, 1);
}

TEST_F(AnalyticsManagerTest, AnOpeningOfAnExactlyListedTypeReportsItsRow) {
    // The table's row holds the screen name, the event name and a function that turns the metadata
    // into the event's fields.
    manager().SetWindowTableBuilder([] {
        return AnalyticsOverlayTable{
            {"Client.UIWindowBank",
             {"bank", "window_open", [](const AnalyticsOverlayMetadata& metadata) {
                  return AnalyticsPayload{{"source", metadata.Source}, {"screen", metadata.CurrentScreen}};
              }}}};
    });
    const AnalyticsOverlayMetadata metadata("button_open_bank", "Main");
    manager().OnOverlayActivated("Client.UIWindowBank", &metadata);
    manager().OnOverlayActivated("Client.UIWindowBankSpecial", &metadata);  // a subclass has no row
    // Without metadata the row still reports, with empty strings for source and screen, so the
    // function in the row never has to deal with null. Three openings therefore end in two events.
    manager().OnOverlayActivated("Client.UIWindowBank", nullptr);
    EXPECT_EQ(TestSupport::WithCallerFields(recorder_->Events()),
              (std::vector<Platform::AnalyticsEvent>{{"window_open", {{"source", "button_open_bank"}, {"screen", "Main"}}},
                                                     {"window_open", {{"source", ""}, {"screen", ""}}}}));
}

// The order matters because it is the order in which the handlers get registered. The names can be
// read before anything has been subscribed.
TEST_F(AnalyticsManagerTest, InitializeSubscribesInTableOrderOnce) {
    std::vector<std::string> order;
    manager().SetSubscriptions({{"SubscribeAds", [&order] { order.push_back("SubscribeAds"); }},
                                {"SubscribeBattlePass", [&order] { order.push_back("SubscribeBattlePass"); }},
                                {"EventUnitKilled", [&order] { order.push_back("EventUnitKilled"); }}});
    EXPECT_EQ(manager().SubscriptionNames(),
              (std::vector<std::string>{"SubscribeAds", "SubscribeBattlePass", "EventUnitKilled"}));
    manager().Initialize();
    // A second run of the list would leave six entries in order and fail the comparison below.
    manager().Initialize();
    EXPECT_EQ(order, manager().SubscriptionNames());
    EXPECT_TRUE(manager().IsInitialized());
}

TEST_F(AnalyticsManagerTest, ReportAndFlushSendsTheBufferAfterTheEvent) {
    // A plain event goes to the recorder without a flush. The later call adds its own event and
    // flushes once, hence two events and one flush.
    manager().TrackEvent("offer_schedule", {{"offer", "a"}});
    EXPECT_EQ(recorder_->SendEventsBufferCount(), 0);
    manager().ReportAndFlush("level_start", {{"level", 3}});
    EXPECT_EQ(recorder_->JsonEvents().size(), 2u);
    EXPECT_EQ(recorder_->SendEventsBufferCount(), 1);
}

// An empty number stands for a season service that is down, a set one for an answer that is there
// at once, so Result never has to wait.
class ScriptedSeasons final : public IAnalyticsSeasons {
public:
    Tasks::Task<int32_t> ArenaSeasonNumber() override { return Answer(Arena); }
    Tasks::Task<int32_t> BossSeasonNumber() override { return Answer(Boss); }
    std::optional<int32_t> Arena;
    std::optional<int32_t> Boss;

private:
    static Tasks::Task<int32_t> Answer(std::optional<int32_t> number) {
        if (!number) {
            // The failure travels inside the task and is not thrown by the call itself, so the
            // manager has to handle it when it reads the result.
            return Tasks::FromException<int32_t>(std::make_exception_ptr(Ember::InvalidOperationException("season down")));
        }
        return Tasks::FromResult(*number);
    }
};

// The two fallbacks differ, -2 for the arena and -1 for the boss, and must not be merged. Each
// failure also leaves its own line in the log, along with the text of the cause.
TEST_F(AnalyticsManagerTest, SeasonNumbersFallBackOnAFailure) {
    const auto seasons = std::make_shared<ScriptedSeasons>();
    manager().SetSeasons(seasons);
    seasons->Arena = 7;
    seasons->Boss = 3;
    EXPECT_EQ(manager().TryGetSeasonNumberArena().Result(), 7);
    EXPECT_EQ(manager().TryGetSeasonNumberBoss().Result(), 3);
    seasons->Arena.reset();
    seasons->Boss.reset();
    EXPECT_EQ(manager().TryGetSeasonNumberArena().Result(), -2);
    EXPECT_TRUE(Logged("Can't get season number for arena! Exception: "));
    EXPECT_EQ(manager().TryGetSeasonNumberBoss().Result(), -1);
    EXPECT_TRUE(Logged("Can't get season number for boss! Exception: "));
    EXPECT_TRUE(Logged("season down"));
}

// Writes down each fetch with its clan id, so tests can check what was asked and in which order.
// The region's country and the user id are answered without leaving a trace in calls.
class ScriptedClans final : public IAnalyticsClans {
public:
    Tasks::Task<std::string> GetMyClan() override {
        calls.push_back("GetMyClan");
        // The task stays open until a test completes myClan, which is how the waiting state can be
        // observed.
        return myClan.GetTask();
    }
    Tasks::Task<std::vector<AnalyticsClanMember>> GetClanMembers(const std::string& clanId) override {
        calls.push_back("GetClanMembers " + clanId);
        if (membersFail) {
            return Tasks::FromException<std::vector<AnalyticsClanMember>>(
                std::make_exception_ptr(Ember::InvalidOperationException("members down")));
        }
        return Tasks::FromResult(members);
    }
    Tasks::Task<std::string> GetOrLoadInfoRegion(const std::string& clanId) override {
        calls.push_back("GetOrLoadInfo " + clanId);
        return Tasks::FromResult(std::string("eu"));
    }
    std::string CountryOfRegion(const std::string& regionId) override {
        // Any region but "eu" throws straight from the call, in contrast to membersFail, which
        // fails through a task.
        if (regionId != "eu") throw Ember::KeyNotFoundException("region " + regionId);
        return "DE";
    }
    std::string CurrentUserId() override { return "me"; }

    Tasks::TaskCompletionSource<std::string> myClan;
    // The powers add up to 100 + 250 + 50 = 400, "boss" is the owner, and "me" matches
    // CurrentUserId with the role elder. The expected event is derived from these three rows.
    std::vector<AnalyticsClanMember> members{{"a", "member", 100}, {"boss", "owner", 250}, {"me", "elder", 50}};
    bool membersFail = false;
    std::vector<std::string> calls;
};

TEST_F(AnalyticsManagerTest, TheClanActionFetchesOnlyWhatIsMissingAndReportsInOrder) {
    const auto clans = std::make_shared<ScriptedClans>();
    manager().SetClans(clans);
    // With all four optional values absent, the manager has to fetch the clan id first, because
    // the member and info requests need it.
    manager().SendClanActionEvent("join", "", 0, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_TRUE(recorder_->Events().empty());  // back at once, waiting for the clan id
    clans->myClan.SetResult(std::string("c-1"));
    // Completing the task is not enough: the rest of the action is queued on the main scheduler
    // and goes on when that is pumped.
    Tasks::TaskScheduler::Main().RunPending();
    EXPECT_EQ(clans->calls, (std::vector<std::string>{"GetMyClan", "GetClanMembers c-1", "GetOrLoadInfo c-1"}));

    clans->calls.clear();
    // All values are supplied, so nothing is fetched and the event is out when the call returns,
    // with no pumping of the scheduler.
    manager().SendClanActionEvent("kick", "u-9", 3, std::string("c-2"), std::string("leader"),
                                  std::vector<AnalyticsClanMember>{{"x", "member", 7}}, std::string("eu"));
    EXPECT_TRUE(clans->calls.empty());
    // The first event has no other_user or cost, since it was given an empty string and 0. In the
    // second, leader_user is null because the passed list has no owner, the power is the single
    // member's 7, and the role is the passed "leader".
    EXPECT_EQ(TestSupport::WithCallerFields(recorder_->Events()),
              (std::vector<Platform::AnalyticsEvent>{
                  {"clan_action",
                   {{"clan_id", "c-1"}, {"members", "3"}, {"leader_user", "boss"}, {"clan_power", "400"},
                    {"country", "DE"}, {"clan_action", "join"}, {"clan_role", "elder"}}},
                  {"clan_action",
                   {{"clan_id", "c-2"}, {"members", "1"}, {"leader_user", std::nullopt}, {"clan_power", "7"},
                    {"country", "DE"}, {"clan_action", "kick"}, {"clan_role", "leader"}, {"other_user", "u-9"},
                    {"cost", "3"}}}}));
}

// The call returns normally in both cases: the exception ends up in the log under the action's
// name, and no half-filled event is sent.
TEST_F(AnalyticsManagerTest, AFailingClanActionReportsNothingAndLogs) {
    const auto clans = std::make_shared<ScriptedClans>();
    manager().SetClans(clans);
    // The members load, then the unknown region "mars" makes the country lookup throw.
    manager().SendClanActionEvent("create", "", 0, std::string("c-1"), std::nullopt, std::nullopt, std::string("mars"));
    EXPECT_TRUE(Logged("Exception when sending clan analytics event 'create': "));
    EXPECT_TRUE(Logged("region mars"));
    // From here on the member request itself returns a failed task.
    clans->membersFail = true;
    manager().SendClanActionEvent("leave", "", 0, std::string("c-1"), std::nullopt, std::nullopt, std::nullopt);
    EXPECT_TRUE(Logged("Exception when sending clan analytics event 'leave': "));
    EXPECT_TRUE(recorder_->Events().empty());
}

}  // namespace
}  // namespace Client
