// ns per F64Vec3 call over a few thousand varied vectors.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "math/F64Vec3.h"

using FixMath::F64;
using FixMath::F64Vec3;

namespace {

// The vectors are built once, on the first call, and shared by all the benchmarks here. Run calls
// this before its timed loop, so generation is not measured.
const std::vector<F64Vec3>& Vectors() {
    static const std::vector<F64Vec3> values = [] {
        std::vector<F64Vec3> v;
        uint64_t s = 0x9E3779B97F4A7C15u;
        auto next = [&s] {
            s ^= s << 13, s ^= s >> 7, s ^= s << 17;
            // Casting to signed before the shift carries the sign bit down, which gives components
            // of both signs.
            return static_cast<int64_t>(s) >> 22;  // within about +-2048
        };
        for (int i = 0; i < 4096; ++i) v.push_back(F64Vec3::FromRaw(next(), next(), next()));
        return v;
    }();
    return values;
}

// Passes neighbouring pairs to op, so 4096 vectors make 4095 calls per iteration, the count
// reported as items. Taking op as a template parameter lets the compiler inline the lambda.
template <typename Op>
void Run(benchmark::State& state, Op op) {
    const auto& vs = Vectors();
    for (auto _ : state)
        for (size_t i = 0; i + 1 < vs.size(); ++i) benchmark::DoNotOptimize(op(vs[i], vs[i + 1]));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(vs.size() - 1));
}

// Operations on one vector ignore the second argument so that they can share the loop in Run.
void Length(benchmark::State& s) { Run(s, [](F64Vec3 a, F64Vec3) { return F64Vec3::Length(a); }); }
void LengthFastest(benchmark::State& s) { Run(s, [](F64Vec3 a, F64Vec3) { return F64Vec3::LengthFastest(a); }); }
void Normalize(benchmark::State& s) { Run(s, [](F64Vec3 a, F64Vec3) { return F64Vec3::Normalize(a); }); }
void NormalizeFastest(benchmark::State& s) {
    Run(s, [](F64Vec3 a, F64Vec3) { return F64Vec3::NormalizeFastest(a); });
}
void MoveTowards(benchmark::State& s) {
    // The ratio is formed inside the lambda, so its cost belongs to the measured call unless the
    // compiler folds it.
    Run(s, [](F64Vec3 a, F64Vec3 b) { return F64Vec3::MoveTowards(a, b, F64::Ratio(3, 2)); });
}

}  // namespace

BENCHMARK(Length)->Name("F64Vec3/Length");
BENCHMARK(LengthFastest)->Name("F64Vec3/LengthFastest");
BENCHMARK(Normalize)->Name("F64Vec3/Normalize");
BENCHMARK(NormalizeFastest)->Name("F64Vec3/NormalizeFastest");
BENCHMARK(MoveTowards)->Name("F64Vec3/MoveTowards");
