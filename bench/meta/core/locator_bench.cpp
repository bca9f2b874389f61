// Resolving a built service: the hot path of every service that does not keep its dependency.

#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "services/ServiceLocatorCore.h"

namespace {

using Meta::Core::ServiceLocation::IService;
using Meta::Core::ServiceLocation::ServiceLocatorCore;

struct Built : IService {};

// Enough other registrations that the lookup is not into a one-entry map.
template <int N>
struct Filler : IService {};

template <int... I>
void RegisterFillers(ServiceLocatorCore& locator, std::integer_sequence<int, I...>) {
    (locator.Register<Filler<I>>(), ...);
}

}  // namespace

EMBER_TYPE_NAME(Built, "Bench.Built")
template <int N>
struct Ember::TypeNameOf<Filler<N>> {
    static std::string Get() { return "Bench.Filler<" + std::to_string(N) + ">"; }
};

namespace {

void BM_GetInstance(benchmark::State& state) {
    ServiceLocatorCore locator;
    RegisterFillers(locator, std::make_integer_sequence<int, 64>());
    locator.Register<Built>();
    locator.GetInstance<Built>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(locator.GetInstance<Built>());
    }
}

void BM_GetInstanceThroughParent(benchmark::State& state) {
    ServiceLocatorCore parent;
    ServiceLocatorCore child;
    RegisterFillers(parent, std::make_integer_sequence<int, 64>());
    RegisterFillers(child, std::make_integer_sequence<int, 64>());
    parent.Register<Built>();
    child.SetParent(&parent);
    child.GetInstance<Built>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(child.GetInstance<Built>());
    }
}

BENCHMARK(BM_GetInstance);
BENCHMARK(BM_GetInstanceThroughParent);

}  // namespace
