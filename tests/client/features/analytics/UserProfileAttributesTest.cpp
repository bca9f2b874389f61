// The profile attributes: the start-up reports, the profile id, and each handler's trigger.

#include "client/features/analytics/UserProfileAttributes.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "base/Exceptions.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/army/SquadEvents.h"
#include "meta/economy/EventCurrencyChanged.h"
#include "services/ServiceLocatorCore.h"

namespace Client {
namespace {

using Platform::ProfileAttribute;
using Platform::ProfileReport;

// Answers with fixed values that differ from one attribute to the next where it matters, so a
// swapped source shows up in the report. The public fields let a test change an answer or make a
// request fail between events.
class FakeProfileState final : public IUserProfileState {
public:
    bool IsPayer() override { return true; }
    int32_t CurrentCampaignLevel() override { return 9; }
    const Model::Configs::CurrencyConfig* Currency(FullPayloadCurrency currency) override {
        // The enum value is used directly as the index, so it has to lie between 0 and 7.
        return &Currencies[static_cast<size_t>(currency)];
    }
    int32_t Balance(const Model::Configs::CurrencyConfig& currency) override {
        // The balance is worked out from the element's position: Currencies[6] gives 10 + 6 = 16.
        // The argument must therefore be a reference into this array and not a copy, since the
        // pointer difference means nothing for an object elsewhere.
        return 10 + static_cast<int32_t>(&currency - Currencies);
    }
    int32_t PlayerRating() override { return 300; }
    int32_t PlayerRatingTotal() override { return Total; }
    std::string UserId() override { return "user-3"; }
    Tasks::Task<std::string> GetMyClan() override {
        // The failure travels inside the returned task and is not thrown from the call, so the
        // caller meets it when it takes the task's result.
        if (ClanFails) return Tasks::FromException<std::string>(std::make_exception_ptr(Ember::InvalidOperationException("clan down")));
        return Tasks::FromResult(Clan);
    }
    Tasks::Task<int32_t> GetArenaPoints() override {
        if (RatingFails) return Tasks::FromException<int32_t>(std::make_exception_ptr(Ember::InvalidOperationException("arena down")));
        return Tasks::FromResult(Points);
    }

    Model::Configs::CurrencyConfig Currencies[8];
    int32_t Total = 1000;
    std::string Clan = "clan-1";
    int32_t Points = 1400;
    bool ClanFails = false;
    bool RatingFails = false;
};

class UserProfileAttributesTest : public Testing::AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        // The state has to be registered before Enable, which hands this locator to the code under
        // test.
        locator_.Register<IUserProfileState>(std::static_pointer_cast<IUserProfileState>(state_));
    }
    UserProfileAttributes Enable() {
        auto made = EnableUserProfileAttributes(&locator_);
        // Runs the queued continuations, so the asynchronous start-up report has been sent by the
        // time the handlers are returned.
        Tasks::TaskScheduler::Main().RunPending();
        return made;
    }

    std::shared_ptr<FakeProfileState> state_ = std::make_shared<FakeProfileState>();
    Meta::Core::ServiceLocation::ServiceLocatorCore locator_;
};

const std::vector<ProfileAttribute> SyncUpdates = {
    {"payer", true},          {"current_campaign_level", 9.0}, {"hard_balance", 10.0},     {"soft_balance", 11.0},
    {"crown_currency", 12.0}, {"key_currency", 16.0},          {"book_currency", 17.0},    {"autobattle_balance", 15.0},
    {"badgesX2_balance", 13.0}, {"badgesX4_balance", 14.0},    {"user_power", 300.0},      {"total_user_power", 1000.0},
    {"userId", std::string("user-3")}};

TEST_F(UserProfileAttributesTest, StartUpSendsTheSynchronousThenTheAsynchronousUpdates) {
    struct Case {
        const char* name;
        bool clanFails;
        bool ratingFails;
        std::vector<ProfileAttribute> second;
        bool logged;
    };
    // The clan comes first: when it fails, the rating is missing too although its request would
    // succeed. When only the rating fails, the clan already obtained is still sent. A failure
    // leaves a shorter or empty second report, not a missing one.
    const std::vector<Case> cases = {
        {"both answer", false, false, {{"clan_id", std::string("clan-1")}, {"rating", 1400.0}}, false},
        {"rating fails", false, true, {{"clan_id", std::string("clan-1")}}, true},
        {"clan fails", true, false, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case starts the reports and the profile id count from zero, so
        // the expectations below cover this case alone.
        recorder_ = std::make_shared<Platform::RecordingAnalytics>();
        Platform::Analytics::Install(recorder_);
        state_->ClanFails = c.clanFails;
        state_->RatingFails = c.ratingFails;
        const auto made = Enable();
        EXPECT_EQ(made.Handlers.size(), 15u);
        EXPECT_EQ(recorder_->ProfileReports(),
                  (std::vector<ProfileReport>{{"user-3", SyncUpdates}, {"user-3", c.second}}));
        // The profile id is set with the first report of the sender only.
        EXPECT_EQ(recorder_->ProfileIdSetCount(), 1);
        EXPECT_EQ(Logged("AnalyticsManager+UserProfile exception, async sending failed: "), c.logged);
    }
}

TEST_F(UserProfileAttributesTest, EachHandlerAnswersItsOwnEvents) {
    const auto made = Enable();
    auto& bus = ServiceBus::Instance();
    // Returns only the reports added by one event. The count is taken before publishing, and
    // pending tasks run before the second reading because some handlers answer through a task.
    // Start-up reports and those of earlier steps are skipped this way.
    const auto reportsAfter = [this](auto publish) {
        const size_t before = recorder_->ProfileReports().size();
        publish();
        Tasks::TaskScheduler::Main().RunPending();
        const auto reports = recorder_->ProfileReports();
        return std::vector<ProfileReport>(reports.begin() + static_cast<std::ptrdiff_t>(before), reports.end());
    };
    // Only the soft currency's handler takes a soft change.
    EXPECT_EQ(reportsAfter([&] {
                  // Currencies[1] is the soft currency, and its balance in the fake state is 10 +
                  // 1 = 11, the same amount the event carries.
                  Meta::BusEvents::EventCurrencyChanged changed(&state_->Currencies[1], 5, 11, std::nullopt, false);
                  bus.Publish(changed);
              }),
              (std::vector<ProfileReport>{{"user-3", {{"soft_balance", 11.0}}}}));
    // One report per merge-all event, not per squad.
    EXPECT_EQ(reportsAfter([&] {
                  // Three squads are upgraded at once, yet a single total is expected, read from
                  // the state's Total of 1000.
                  Meta::Managers::EventSquadUpgradedMergeAll merged({"a", "b", "c"}, {2, 3, 4});
                  bus.Publish(merged);
              }),
              (std::vector<ProfileReport>{{"user-3", {{"total_user_power", 1000.0}}}}));
    // The rating the request returns, not the event's.
    state_->Points = 1650;
    EXPECT_EQ(reportsAfter([&] {
                  // The event says 99 while the state answers 1650, so the expected value can only
                  // come from the request.
                  EventPlayerRatingChanged rating(99);
                  bus.Publish(rating);
              }),
              (std::vector<ProfileReport>{{"user-3", {{"rating", 1650.0}}}}));
    // An empty clan id is still reported as an empty string, not left out.
    state_->Clan = "";
    EXPECT_EQ(reportsAfter([&] {
                  EventClanMyClanChanged changed;
                  bus.Publish(changed);
              }),
              (std::vector<ProfileReport>{{"user-3", {{"clan_id", std::string()}}}}));
    EXPECT_EQ(reportsAfter([&] {
                  EventGameLoaded loaded;
                  bus.Publish(loaded);
              }),
              (std::vector<ProfileReport>{{"user-3", {{"userId", std::string("user-3")}}}}));
    // The count stays at one over the two start-up reports and the five that followed.
    EXPECT_EQ(recorder_->ProfileIdSetCount(), 1);
}

}  // namespace
}  // namespace Client
