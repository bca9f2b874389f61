// The enhancers' fields, their key rules and their refreshes from the bus.

#include "client/features/analytics/PayloadEnhancers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "base/Exceptions.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/core/Task.h"
#include "client/core/events/BusEvents.h"
#include "client/features/analytics/FullPayloadEnhancer.h"
#include "client/net/responses/AccountResponses.h"
#include "meta/army/HeroCollectionEvents.h"

namespace Client {
namespace {

// Attaches payload enhancers to MetricsWrapper, reports events and compares the JSON that comes
// out. FakeState feeds the full payload with fixed answers, a few fields that a test can set, and
// two switches that make the rating or the bonus fail. Other tests cover the clan id, the stat
// data and the arena fields, each with its own rule for a key that the caller has already set.
// Refreshes come from service bus events, and the tests run the main scheduler's pending work
// before they check asynchronous results.
class FakeState final : public IFullPayloadState {
public:
    int32_t CurrentCampaignLevel() override { return 12; }
    bool IsPremium() override { return true; }
    int32_t BattlePassLevel() override { return 3; }
    bool IsArenaPremium() override { return false; }
    int32_t ArenaBattlePassLevel() override { return 4; }
    int32_t CachedPower() override { return Power; }
    int32_t CachedTotalPower() override { return TotalPower; }
    bool IsPayer() override { return false; }
    // Gives each currency its own number, 100 plus its enum value, so a field that read the wrong
    // balance would show it. The expected texts run from 100 for hard_balance to 107 for
    // book_currency.
    int32_t Balance(FullPayloadCurrency currency) override { return 100 + static_cast<int32_t>(currency); }
    bool IsVip() override { return true; }
    bool IsDaruv() override { return false; }
    std::string UserId() override { return "user-7"; }
    std::string ConfigsFolder() override { return "configs-a"; }
    // Both outcomes are finished tasks. A failure travels inside the task and surfaces when it is
    // awaited, unlike GetBonusAll, which throws from the call itself.
    Tasks::Task<int32_t> RequestPlayerRating() override {
        if (RatingFails) {
            return Tasks::FromException<int32_t>(std::make_exception_ptr(Ember::InvalidOperationException("no arena")));
        }
        return Tasks::FromResult(Rating);
    }
    Meta::Army::HeroCollectionBonusStruct GetBonusAll() override {
        if (BonusFails) throw Ember::InvalidOperationException("no heroes");
        return Bonus;
    }

    // A power of zero leaves its field out of the report, so the defaults here yield neither
    // "user_power" nor "total_user_power".
    int32_t Power = 0;
    int32_t TotalPower = 0;
    int32_t Rating = 1500;
    bool RatingFails = false;
    bool BonusFails = false;
    Meta::Army::HeroCollectionBonusStruct Bonus;
};

class PayloadEnhancersTest : public Testing::AnalyticsFixture {
protected:
    // Installs a factory, asks the wrapper to enable the full payload and runs the scheduler until
    // that work is done. Returns the enhancer for direct checks, or null if its initialisation
    // threw.
    std::shared_ptr<FullPayloadEnhancer> EnableFull(const std::shared_ptr<FakeState>& state) {
        std::shared_ptr<FullPayloadEnhancer> made;
        // The factory writes to the local variable through a reference, so it has to finish before
        // this method returns.
        MetricsWrapper::Instance().SetFullPayloadFactory([state, &made]() -> Tasks::Task<std::shared_ptr<PayloadEnhancer>> {
            auto enhancer = std::make_shared<FullPayloadEnhancer>(state);
            co_await enhancer->InitializeAsync();
            // Set after the await, so a non-null result also shows that initialisation ran to its
            // end.
            made = enhancer;
            co_return enhancer;
        });
        auto task = MetricsWrapper::Instance().EnableFullPayloadAsync();
        Tasks::TaskScheduler::Main().RunPending();
        EXPECT_TRUE(task.IsCompleted());
        return made;
    }
};

// The expected text is cut in two because the optional power fields come between these parts.
const std::string FullFields =
    R"("current_campaign_level":12,"is_premium":true,"battle_pass_level":3,"is_arena_premium":false,)"
    R"("arena_battle_pass_level":4,)";
// Has the user id in the enhancer's own position, so it suits events whose caller sends no
// "userId" of its own.
const std::string FullTail =
    R"("payer":false,"hard_balance":100,"soft_balance":101,"crown_currency":102,"badgesX2_balance":103,)"
    R"("badgesX4_balance":104,"autobattle_balance ":105,"key_currency":106,"book_currency":107,"vip_status":true,)"
    R"("daruv_status":false,"userId":"user-7","configs_folder":"configs-a",)";

TEST_F(PayloadEnhancersTest, TheFullPayloadFollowsTheCommonFieldsInItsOrder) {
    struct Case {
        const char* name;
        int32_t power;
        int32_t total;
        Meta::Army::HeroCollectionBonusStruct bonus;
        std::string powers;
        std::string bonusText;
    };
    // An empty bonus writes both parts with zero, while a bonus with one value writes that part
    // alone: {2.5, 0} becomes "hp_+2.5". The third case also shows that each power is dropped
    // separately, since 0 and 10 leave just the total.
    const std::vector<Case> cases = {
        {"no powers, no bonus", 0, 0, {}, "", "hp_+0/damage_+0"},
        {"powers, damage only", 900, 1200, {0, 5}, R"("user_power":900,"total_user_power":1200,)", "damage_+5"},
        {"health only", 0, 10, {2.5f, 0}, R"("total_user_power":10,)", "hp_+2.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The wrapper is shared between the cases, so each one starts from a reset and gives
        // consent anew.
        MetricsWrapper::Instance().Reset();
        MetricsWrapper::Instance().SetConsent(std::make_shared<FixedAnalyticsConsent>(IAnalyticsConsent::Answer::Given));
        auto state = std::make_shared<FakeState>();
        // The state is filled before EnableFull because the bonus is read during initialisation.
        state->Power = c.power;
        state->TotalPower = c.total;
        state->Bonus = c.bonus;
        EnableFull(state);
        EXPECT_TRUE(MetricsWrapper::Instance().IsFullPayloadEnabled());
        // A caller's "userId" and "rating" are replaced in their places; its "clan_id" stays.
        MetricsWrapper::Instance().ReportEvent("e", {{"userId", "mine"}, {"rating", 1}, {"clan_id", "c-1"}});
        // The caller's fields come first and keep their order. The enhancer's "userId" and
        // "rating" therefore appear there with the new values and are not repeated at their usual
        // places near the end.
        EXPECT_EQ(LastWithoutCommon(), R"({"userId":"user-7","rating":1500,"clan_id":"c-1",)" + FullFields + c.powers +
                                           R"("payer":false,"hard_balance":100,"soft_balance":101,"crown_currency":102,)"
                                           R"("badgesX2_balance":103,"badgesX4_balance":104,"autobattle_balance ":105,)"
                                           R"("key_currency":106,"book_currency":107,"vip_status":true,)"
                                           R"("daruv_status":false,"configs_folder":"configs-a",)"
                                           R"("permanent_bonus_squad":")" +
                                           c.bonusText + R"("})");
    }
}

TEST_F(PayloadEnhancersTest, AFailingRatingKeepsZeroAndTheBusKeepsRatingAndBonusCurrent) {
    auto state = std::make_shared<FakeState>();
    state->RatingFails = true;
    const auto full = EnableFull(state);
    // A non-null enhancer shows that a failing rating is logged without failing the
    // initialisation. The check also guards the dereference below.
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(Logged("FullPayloadEnhancer.RefreshPlayerRating exception: "));
    EXPECT_TRUE(Logged("no arena"));
    EXPECT_EQ(full->CurrentPlayerRating(), 0);

    // The event brings the new rating with it. RatingFails is still set, so 1777 cannot have come
    // from a fresh request.
    EventPlayerRatingChanged rating(1777);
    ServiceBus::Instance().Publish(rating);
    // The claimed event does not contain the bonus. The enhancer reads it from the state again, so
    // the new value has to be in place before publishing.
    state->Bonus = {0, 5};
    Meta::Managers::EventHeroCollectionRewardClaimed claimed("c", {});
    ServiceBus::Instance().Publish(claimed);
    MetricsWrapper::Instance().ReportEvent("e");
    EXPECT_EQ(LastWithoutCommon(),
              "{" + FullFields + FullTail + R"("rating":1777,"permanent_bonus_squad":"damage_+5"})");
}

TEST_F(PayloadEnhancersTest, AFailingInitialisationFailsTheTaskAndKeepsTheCommonPayload) {
    auto state = std::make_shared<FakeState>();
    // In contrast to the rating, a failing bonus is not absorbed: it faults the whole task, and
    // the event below goes out with no full payload fields.
    state->BonusFails = true;
    MetricsWrapper::Instance().SetFullPayloadFactory([state]() -> Tasks::Task<std::shared_ptr<PayloadEnhancer>> {
        auto enhancer = std::make_shared<FullPayloadEnhancer>(state);
        co_await enhancer->InitializeAsync();
        co_return enhancer;
    });
    auto task = MetricsWrapper::Instance().EnableFullPayloadAsync();
    Tasks::TaskScheduler::Main().RunPending();
    EXPECT_TRUE(task.IsFaulted());
    MetricsWrapper::Instance().ReportEvent("e");
    EXPECT_EQ(LastWithoutCommon(), "{}");
}

TEST_F(PayloadEnhancersTest, TheClanIdComesAfterTheFirstAnswerAndIsAskedAgainOnAChange) {
    // Holds one open answer per lookup, so the test decides when each request succeeds or fails;
    // back() is the latest.
    std::vector<Tasks::TaskCompletionSource<std::string>> answers;
    int asked = 0;
    auto lookup = [&]() -> Tasks::Task<std::string> {
        ++asked;
        answers.emplace_back();
        return answers.back().GetTask();
    };
    auto& metrics = MetricsWrapper::Instance();
    // No value means that the clan is not known yet, and the field is left out.
    metrics.AddScopedEnhancer("ClanPayloadEnhancer", ClanPayloadEnhancer::Create(lookup, std::nullopt));
    metrics.ReportEvent("before");
    EXPECT_EQ(LastWithoutCommon(), "{}");

    // An empty string is a known answer, no clan, and is reported as "". Registering under the
    // same name replaces the earlier enhancer.
    metrics.AddScopedEnhancer("ClanPayloadEnhancer", ClanPayloadEnhancer::Create(lookup, std::string()));
    metrics.ReportEvent("no clan");
    EXPECT_EQ(LastWithoutCommon(), R"({"clan_id":""})");

    EventClanMyClanChanged changed;
    ServiceBus::Instance().Publish(changed);
    // Exactly one request: neither Create call asked, and the replaced enhancer did not react to
    // the event. It also makes sure that back() has an element.
    ASSERT_EQ(asked, 1);
    answers.back().SetResult(std::string("clan-9"));
    Tasks::TaskScheduler::Main().RunPending();
    // The clan id fills a gap and does not overwrite: the caller's "mine" stays, and "clan-9"
    // appears once the caller leaves the key out.
    metrics.ReportEvent("joined", {{"clan_id", "mine"}});
    EXPECT_EQ(LastWithoutCommon(), R"({"clan_id":"mine"})");
    metrics.ReportEvent("joined");
    EXPECT_EQ(LastWithoutCommon(), R"({"clan_id":"clan-9"})");

    ServiceBus::Instance().Publish(changed);
    // This is the second request's answer. A failed lookup is logged and the last known id,
    // "clan-9", stays in use.
    answers.back().SetException(std::make_exception_ptr(Ember::InvalidOperationException("clan server down")));
    Tasks::TaskScheduler::Main().RunPending();
    EXPECT_TRUE(Logged("Error when getting user's clan: "));
    EXPECT_TRUE(Logged("clan server down"));
    metrics.ReportEvent("kept");
    EXPECT_EQ(LastWithoutCommon(), R"({"clan_id":"clan-9"})");
}

TEST_F(PayloadEnhancersTest, StatDataIsPrefixedAddedWhereAbsentAndReplacedAsAWhole) {
    auto stats = std::make_shared<AnalyticsStatDataEnhancerService>();
    auto& metrics = MetricsWrapper::Instance();
    metrics.AddScopedEnhancer("AnalyticsStatDataEnhancerService", stats);
    stats->SetStatData(AnalyticsPayload{{"tier", "gold"}, {"cohort", 4}});
    // The enhancer's keys carry the prefix, so the caller's key has to have it too for the two to
    // meet. The caller's value stays and the other entry is added after it.
    metrics.ReportEvent("e", {{"statData_tier", "mine"}});
    EXPECT_EQ(LastWithoutCommon(), R"({"statData_tier":"mine","statData_cohort":4})");

    // A global response changes a single entry. "cohort" keeps its place but turns from the number
    // 4 into the text "5", and the new key "ab" is appended.
    Net::NetAnalyticsSetGlobalResponse global{std::string("cohort"), std::string("5")};
    ServiceBus::Instance().Publish(global);
    Net::NetAnalyticsSetGlobalResponse added{std::string("ab"), std::string("b")};
    ServiceBus::Instance().Publish(added);
    auto copy = stats->GetCurrent();
    EXPECT_EQ(copy, (AnalyticsPayload{{"statData_tier", "gold"}, {"statData_cohort", "5"}, {"statData_ab", "b"}}));
    // Changes the returned copy to show that the service's own data is not affected.
    copy.Set("statData_tier", "changed");
    EXPECT_EQ(stats->GetCurrent().Find("statData_tier")->AsText(), "gold");

    // Replaces the whole set, so "tier", "cohort" and "ab" are gone; passing no value then empties
    // it.
    stats->SetStatData(AnalyticsPayload{{"level", 3}});
    EXPECT_EQ(stats->GetCurrent(), (AnalyticsPayload{{"statData_level", 3}}));
    stats->SetStatData(std::nullopt);
    EXPECT_TRUE(stats->GetCurrent().Empty());
    EXPECT_EQ(AnalyticsStatDataEnhancerService::Key("level"), "statData_level");
}

TEST_F(PayloadEnhancersTest, ArenaEnhancersReplaceKeysAndTheLastRegistrationHolds) {
    auto& metrics = MetricsWrapper::Instance();
    int64_t attackAt = 0;
    // The time is supplied through a callback and read for each report, so changing attackAt later
    // shows up without registering again.
    metrics.AddScopedEnhancer("ArenaPlayerPayloadEnhancer",
                              std::make_shared<ArenaPlayerPayloadEnhancer>([&attackAt] { return attackAt; }));
    metrics.AddScopedEnhancer("ArenaBattlePayloadEnhancer", std::make_shared<ArenaBattlePayloadEnhancer>("t-1"));
    metrics.AddScopedEnhancer("ArenaBattlePayloadEnhancer", std::make_shared<ArenaBattlePayloadEnhancer>("t-2"));
    // Until player info arrives there are no count fields, but the attack time is already sent, as
    // 0. Unlike the clan id and the stat data, these enhancers overwrite the caller's values.
    metrics.ReportEvent("before info", {{"arenaAttackAt", "mine"}, {"arenaBattleTransaction", "mine"}});
    EXPECT_EQ(LastWithoutCommon(), R"({"arenaAttackAt":0,"arenaBattleTransaction":"t-2"})");

    Net::NetGetPlayerInfoResult info;
    info.AttackCount = 4;
    info.AttackWinCount = 3;
    info.DefenceCount = 2;
    info.DefenceWinCount = 1;
    ServiceBus::Instance().Publish(info);
    attackAt = 1767225000;
    metrics.RemoveScopedEnhancer("ArenaBattlePayloadEnhancer");
    // Removing a name that is already gone has no effect. The expected text below shows that no
    // transaction, neither "t-2" nor "t-1", is left.
    metrics.RemoveScopedEnhancer("ArenaBattlePayloadEnhancer");
    metrics.ReportEvent("after", {{"arenaAttackCount", "mine"}});
    EXPECT_EQ(LastWithoutCommon(),
              R"({"arenaAttackCount":4,"arenaAttackWinCount":3,"arenaDefenceCount":2,"arenaDefenceWinCount":1,)"
              R"("arenaAttackAt":1767225000})");
}

TEST(ArenaAnalyticsHelperTest, WritesTheOpponentAndTheJoinedCodes) {
    struct Case {
        std::vector<int32_t> codes;
        std::string joined;
    };
    // An empty list writes an empty text and does not drop the key, and a single code gets no
    // comma. The old value is overwritten in each case.
    for (const auto& c : {Case{{3, 17}, "3,17"}, Case{{}, ""}, Case{{5}, "5"}}) {
        AnalyticsPayload payload{{"errorCodes", "old"}};
        ArenaAnalyticsHelper::SetPayloadExceptionCodes(payload, c.codes);
        EXPECT_EQ(payload, (AnalyticsPayload{{"errorCodes", c.joined}}));
    }
    Net::NetGetOpponentsResult::Opponent opponent;
    opponent.Power = 800;
    opponent.Points = 1200;
    // A key that exists is overwritten in place, which is why the points come before the power in
    // the result.
    AnalyticsPayload payload{{"opponentPoints", "old"}};
    ArenaAnalyticsHelper::SetPayloadFields(opponent, payload);
    EXPECT_EQ(ToJson(payload), R"({"opponentPoints":1200,"opponentPower":800})");
}

}  // namespace
}  // namespace Client
