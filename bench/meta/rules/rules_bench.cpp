// Evaluating a cached rule of about 20 nodes: arithmetic, comparisons and a weighted pick.

#include <benchmark/benchmark.h>

#include <memory>

#include <boost/json.hpp>

#include "meta/rules/Processor.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "meta/state/RandomManager.h"
#include "records/core/RandomData.h"
#include "services/ServiceLocatorCore.h"

namespace {

// Times one rule being executed over and over by a single processor. The locator is given the save
// data, clock and random manager first, then the processor, which is resolved once before the
// loop. The rule and its config are also prepared beforehand, so each iteration measures Execute
// alone.
void BM_EvaluateCachedRule(benchmark::State& state) {
    using namespace Meta::Managers;
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    auto provider = std::make_shared<SaveData::InMemorySaveDataProvider>();
    locator.Register<SaveData::ISaveDataProvider>(provider);
    locator.Register<ICommandTimeManager>(std::make_shared<SettableCommandTimeManager>());
    locator.Register<RandomManager>();
    auto processor = std::make_shared<Meta::Command::Processor>();
    locator.Register<Meta::Command::Processor>(processor);
    (void)locator.GetInstance<Meta::Command::Processor>();
    // A fixed seed starts the weighted pick from the same state on every run.
    provider->GetRequired<SaveData::RandomData>().RandomSeed = 12345;

    // Both conditions hold, so the pick is reached: 40 + 2 = 42 meets the bound of 42, and max(3,
    // 7) = 7 is below 4 × 5 = 20. The weights add up to 60.
    const boost::json::value rule = boost::json::parse(R"({"all":{"context":"global","items":[
        {"if":{"context":"global",
               "condition":{"and":{"context":"user","items":[
                   {"gte":{"context":"global","a":{"sum":{"context":"global","command1":40,"command2":2}},"b":42}},
                   {"lesser":{"context":"global","command1":{"max":{"context":"global","command1":3,"command2":7}},
                              "command2":{"multiplication":{"context":"global","command1":4,"command2":5}}}}]}},
               "command":{"weight":{"context":"global","chances":[10,20,30],
                   "items":[{"nothing":{"context":"global"}},{"nothing":{"context":"global"}},
                            {"nothing":{"context":"global"}}]}}}}]}})");
    // Execute gets a bare pointer, so this owner has to stay alive through the loop.
    const auto config = processor->GetDefaultConfig();
    for (auto _ : state) {
        benchmark::DoNotOptimize(processor->Execute(rule, config.get()));
    }
}
BENCHMARK(BM_EvaluateCachedRule);

}  // namespace
