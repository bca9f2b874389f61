// One tutorial scheduler pass per frame in a lobby where every step waits: the selection
// asks each of the ten scripts, the retirement reads each one's completion and bound.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "client/core/events/BusEvents.h"
#include "client/features/tutorial/TutorialServiceClient.h"
#include "meta/army/TutorialManager.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "records/army/PlayerTutorialData.h"
#include "services/ServiceLocatorCore.h"

namespace {

// Measures a tutorial scheduler update in which no script can start. Ten scripts report themselves
// available but refuse activation, so they stay candidates and are asked again on the next pass.
// The save data and tutorial manager go into the locator first, then the scheduler is initialized
// and told that the game has loaded, and only its updates are timed.
class WaitingScript final : public Client::AbstractTutorialScript {
public:
    explicit WaitingScript(std::string name, int32_t priority)
        : AbstractTutorialScript(name), priority_(priority) {}
    int32_t Priority() const override { return priority_; }
    bool IsAvailable() override { return level_ <= 20; }
    void Initialize() override {}
    void Destroy() override {}
    // With level_ at 1 the first test fails and the && stops there, so IsTutorialCompleted is not
    // called and its lookup is not part of the measured cost.
    bool ActivationCondition() override { return level_ >= 2 && !IsTutorialCompleted(); }
    void Activate() override {}
    void TearDown() override {}
    void UpdateTutorialLogic() override {}

private:
    int32_t priority_;
    // Nothing changes this value. 1 passes the upper bound of 20 in IsAvailable and fails the
    // minimum of 2 in ActivationCondition, which is what keeps a script waiting.
    int32_t level_ = 1;
};

void SchedulerPassInAWaitingLobby(benchmark::State& state) {
    using Meta::Managers::SaveData::InMemorySaveDataProvider;
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    auto saves = std::make_shared<InMemorySaveDataProvider>();
    auto tutorial = std::make_unique<Meta::Managers::SaveData::PlayerTutorialData>();
    // None of these names matches TutorialStep0 to TutorialStep9, so no script under test counts
    // as completed.
    tutorial->CompletedTutorialsByName = {"TutorialOld1", "TutorialOld2", "TutorialOld3"};
    saves->Add(std::move(tutorial));
    locator.Register<Meta::Managers::SaveData::ISaveDataProvider>(saves);
    locator.Register<Meta::Managers::TutorialManager>();

    Client::TutorialServiceClient::ScriptList scripts;
    // One entry per script, by index. The repeated values, 10 twice and 0 four times, make the
    // selection deal with equal priorities too.
    const int32_t priorities[] = {10, 11, 10, 20, 30, 31, 0, 0, 0, 0};
    for (int32_t i = 0; i < 10; ++i) {
        scripts.push_back(std::make_unique<WaitingScript>("TutorialStep" + std::to_string(i), priorities[i]));
    }
    Client::TutorialServiceClient scheduler(std::move(scripts));
    scheduler.Initialize(locator);
    Client::EventGameLoaded loaded;
    scheduler.FindTutorials(loaded);
    for (auto _ : state) {
        scheduler.UpdateService();
        benchmark::DoNotOptimize(scheduler.ActiveScript());
    }
    state.SetLabel("per frame, 10 waiting scripts");
}
BENCHMARK(SchedulerPassInAWaitingLobby);

}  // namespace
