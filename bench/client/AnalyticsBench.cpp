// One analytics event through the whole pipeline: the full payload and every scoped enhancer,
// a ten-key payload, enrichment and serialisation, to a recorder that keeps it in memory.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "client/core/MetricsWrapper.h"
#include "client/core/Task.h"
#include "client/features/analytics/FullPayloadEnhancer.h"
#include "client/features/analytics/PayloadEnhancers.h"
#include "platform/Analytics.h"

namespace {

using namespace Client;

// Times MetricsWrapper::ReportEvent with a full payload enhancer and four scoped enhancers in
// place. The set-up installs Recorder as the process-wide analytics, resets the shared wrapper,
// gives consent and enables the full payload, whose factory builds on FixedState. FixedState
// answers with constants, so the input is the same in each iteration. Consent, enhancers and
// pending tasks are dealt with before the loop, and the previous analytics returns after it.
class FixedState final : public IFullPayloadState {
public:
    int32_t CurrentCampaignLevel() override { return 42; }
    bool IsPremium() override { return true; }
    int32_t BattlePassLevel() override { return 17; }
    bool IsArenaPremium() override { return false; }
    int32_t ArenaBattlePassLevel() override { return 9; }
    int32_t CachedPower() override { return 18250; }
    int32_t CachedTotalPower() override { return 40210; }
    bool IsPayer() override { return true; }
    // Gives each currency its own amount: the one with value 0 has 1000, the one with value 3 has
    // 1003.
    int32_t Balance(FullPayloadCurrency currency) override { return 1000 + static_cast<int32_t>(currency); }
    bool IsVip() override { return false; }
    bool IsDaruv() override { return false; }
    std::string UserId() override { return "user-000123"; }
    std::string ConfigsFolder() override { return "configs/1.2.3"; }
    // The rating is handed over as a finished result, so no request takes part in the set-up.
    Tasks::Task<int32_t> RequestPlayerRating() override { return Tasks::FromResult(int32_t{1875}); }
    Meta::Army::HeroCollectionBonusStruct GetBonusAll() override { return {2.5f, 4.0f}; }
};

// Adds up the length of the JSON it receives and drops the text, so memory does not grow with the
// number of iterations.
class Recorder final : public Platform::IAnalytics {
public:
    void ReportEvent(Platform::AnalyticsEvent) override {}
    void ReportEventJson(std::string_view, std::string_view json) override { bytes_ += json.size(); }
    void SendEventsBuffer() override {}
    void Activate() override {}
    // Answers true from the start, as Activate does nothing here.
    bool IsActivated() const override { return true; }
    void SetActivationListener(std::function<void()>) override {}
    void SetUserProfileId(std::string_view) override {}
    void ReportUserProfile(std::vector<Platform::ProfileAttribute>) override {}
    void SetUserAttribute(std::string_view, std::string_view) override {}
    void ReportError(std::string_view) override {}

private:
    size_t bytes_ = 0;
};

void BM_ReportEventFullEnhancers(benchmark::State& state) {
    // Install hands back the analytics it replaces, kept so that the end of the benchmark can
    // restore it.
    const auto previous = Platform::Analytics::Install(std::make_shared<Recorder>());
    auto& metrics = MetricsWrapper::Instance();
    metrics.Reset();
    metrics.SetConsent(std::make_shared<FixedAnalyticsConsent>(IAnalyticsConsent::Answer::Given));
    // The enhancer is returned only after its InitializeAsync has been awaited, so the wrapper
    // does not receive it half initialised.
    metrics.SetFullPayloadFactory([]() -> Tasks::Task<std::shared_ptr<PayloadEnhancer>> {
        auto enhancer = std::make_shared<FullPayloadEnhancer>(std::make_shared<FixedState>());
        co_await enhancer->InitializeAsync();
        co_return enhancer;
    });
    static_cast<void>(metrics.EnableFullPayloadAsync());
    // Work queued on the main scheduler by the call above runs here; nothing inside the loop pumps
    // the scheduler, so it has to happen before the timing.
    Tasks::TaskScheduler::Main().RunPending();
    auto stats = std::make_shared<AnalyticsStatDataEnhancerService>();
    stats->SetStatData(AnalyticsPayload{{"tier", "gold"}, {"cohort", 4}});
    metrics.AddScopedEnhancer("AnalyticsStatDataEnhancerService", stats);
    metrics.AddScopedEnhancer("ClanPayloadEnhancer", ClanPayloadEnhancer::Create(nullptr, std::string("clan-77")));
    metrics.AddScopedEnhancer("ArenaPlayerPayloadEnhancer",
                              std::make_shared<ArenaPlayerPayloadEnhancer>([] { return int64_t{1767225000}; }));
    metrics.AddScopedEnhancer("ArenaBattlePayloadEnhancer",
                              std::make_shared<ArenaBattlePayloadEnhancer>("0f8fad5b-d9cb-469f-a165-70867728950e"));
    for (auto _ : state) {
        // Built anew in each iteration, so an event starts from the same ten keys whatever
        // ReportEvent adds to the payload. Building it is therefore part of the measured time.
        AnalyticsPayload payload{{"level_type", "campaign"}, {"level_number", 12},     {"season_id", -1},
                                 {"game_mode", "campaign"},  {"result", "win"},        {"duration", 93.25},
                                 {"stars", 3},               {"killed", 148},          {"used_ability", true},
                                 {"source", "button_home"}};
        metrics.ReportEvent("level_finish", payload);
        benchmark::DoNotOptimize(payload);
    }
    // The wrapper and the installed analytics outlive this function, so both are reset for
    // whatever runs next in the process.
    metrics.Reset();
    Platform::Analytics::Install(previous);
}
BENCHMARK(BM_ReportEventFullEnhancers);

}  // namespace
