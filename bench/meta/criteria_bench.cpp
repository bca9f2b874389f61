// A feeding pass over 500 registered checkers, with the snapshot reused and with it rebuilt
// after a registration.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "economy/NoOffers.h"
#include "meta/composition/Dependencies.h"
#include "meta/progression/criteria/CriteriaKinds.h"
#include "progression/NoDailyQuests.h"
#include "services/ServiceLocatorCore.h"

namespace {

using namespace Meta::Managers;

// Registers the dependencies, then creates 500 checkers and resolves the processor that feeds
// them. The locator is declared first so that it is destroyed last, after the checkers that were
// constructed with it.
struct Setup {
    Setup() {
        locator.Register<DailyQuestManager>(ProgressionTesting::NoDailyQuestsFactory());
        locator.Register<OfferService>(EconomyTesting::NoOffersFactory());
        locator.Register<ICriteriaUIHelper>(std::make_shared<DummyCriteriaUIHelper>());
        Meta::Dependencies::RegisterCriteriaProcessors(locator);
        for (int i = 0; i < 500; ++i) {
            checkers.push_back(Make(i));
        }
        processor = locator.GetInstance<BasicCriteriaProcessor<CriteriaWinArena>>();
    }
    // Gives each checker its own id, q0 to q499 in the constructor, and initialises it before
    // handing it out.
    std::shared_ptr<CriteriaWinArena> Make(int i) {
        auto checker = std::make_shared<CriteriaWinArena>("quest", "q" + std::to_string(i), 0, 1 << 30, "d", locator);
        checker->Initialize();
        return checker;
    }

    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    // Holds the checkers so that they stay alive for the whole benchmark.
    std::vector<std::shared_ptr<CriteriaWinArena>> checkers;
    std::shared_ptr<BasicCriteriaProcessor<CriteriaWinArena>> processor;
};

// Nothing is registered between passes, so this is the case where the snapshot can be reused.
void BM_FeedingPass(benchmark::State& state) {
    Setup setup;
    for (auto _ : state) {
        setup.processor->Process();
    }
}
BENCHMARK(BM_FeedingPass);

void BM_FeedingPassAfterRegistration(benchmark::State& state) {
    Setup setup;
    // Index 500 gives the id q500, which does not clash with the existing ones.
    auto extra = setup.Make(500);
    for (auto _ : state) {
        // Taking the checker out and putting it back changes the registrations before every pass
        // while the total stays at 501. Both calls are timed, so the figure covers them as well as
        // the rebuild.
        extra->TearDown();
        extra->Initialize();
        setup.processor->Process();
    }
}
BENCHMARK(BM_FeedingPassAfterRegistration);

}  // namespace
