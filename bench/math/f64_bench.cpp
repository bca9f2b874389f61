// ns per F64 operation over a few thousand varied operands.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "math/F64.h"

using FixMath::F64;

namespace {

const std::vector<F64>& Operands() {
    static const std::vector<F64> values = [] {
        std::vector<F64> v;
        uint64_t s = 0x2545F4914F6CDD1Du;
        for (int i = 0; i < 4096; ++i) {
            s ^= s << 13, s ^= s >> 7, s ^= s << 17;
            // Positive magnitudes from about 2^-12 to 2^20.
            v.push_back(F64::FromRaw(static_cast<int64_t>((s >> 1) >> (11 + s % 32))));
        }
        return v;
    }();
    return values;
}

template <F64 (*Op)(F64)>
void Unary(benchmark::State& state) {
    const auto& xs = Operands();
    for (auto _ : state)
        for (F64 x : xs) benchmark::DoNotOptimize(Op(x));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(xs.size()));
}

F64 Mul(F64 a, F64 b) { return a * b; }
F64 Div(F64 a, F64 b) { return a / b; }
F64 DivPortable(F64 a, F64 b) { return F64::FromRaw(FixMath::Fixed64::DivPrecisePortable(a.Raw, b.Raw)); }
F64 Atan2(F64 a, F64 b) { return F64::Atan2(a, b); }

template <F64 (*Op)(F64, F64)>
void Binary(benchmark::State& state) {
    const auto& xs = Operands();
    for (auto _ : state)
        for (size_t i = 0; i + 1 < xs.size(); ++i) benchmark::DoNotOptimize(Op(xs[i], xs[i + 1]));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(xs.size() - 1));
}

}  // namespace

BENCHMARK(Binary<Mul>)->Name("F64/Mul");
// DivPrecise runs on the 128-by-64 hardware divide on x86-64; DivPortable is the digit
// routine every other target uses.
BENCHMARK(Binary<Div>)->Name("F64/DivPrecise");
BENCHMARK(Binary<DivPortable>)->Name("F64/DivPortable");
BENCHMARK(Unary<F64::Sqrt>)->Name("F64/Sqrt");
BENCHMARK(Unary<F64::SqrtFast>)->Name("F64/SqrtFast");
BENCHMARK(Unary<F64::SqrtFastest>)->Name("F64/SqrtFastest");
BENCHMARK(Unary<F64::RSqrt>)->Name("F64/RSqrt");
BENCHMARK(Unary<F64::RSqrtFast>)->Name("F64/RSqrtFast");
BENCHMARK(Unary<F64::RSqrtFastest>)->Name("F64/RSqrtFastest");
BENCHMARK(Unary<F64::Rcp>)->Name("F64/Rcp");
BENCHMARK(Unary<F64::RcpFast>)->Name("F64/RcpFast");
BENCHMARK(Unary<F64::RcpFastest>)->Name("F64/RcpFastest");
BENCHMARK(Unary<F64::Sin>)->Name("F64/Sin");
BENCHMARK(Unary<F64::SinFastest>)->Name("F64/SinFastest");
BENCHMARK(Binary<Atan2>)->Name("F64/Atan2");
