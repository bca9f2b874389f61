// ns per F64 operation over a few thousand varied operands, measured two ways for every
// operation alike: independent calls (throughput) and a chain where each argument waits for
// the previous result (latency).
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

// Zero at run time, unknown to the optimiser: adding (result & zero) to the next argument
// makes each call wait for the one before without changing its operands.
int64_t OpaqueZero() {
    int64_t zero = 0;
    benchmark::DoNotOptimize(zero);
    return zero;
}

template <F64 (*Op)(F64)>
void Unary(benchmark::State& state) {
    const std::vector<F64>& xs = Operands();
    const F64* x = xs.data();
    const size_t n = xs.size();
    for (auto _ : state)
        for (size_t i = 0; i < n; ++i) benchmark::DoNotOptimize(Op(x[i]));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}

template <F64 (*Op)(F64)>
void UnaryChained(benchmark::State& state) {
    const std::vector<F64>& xs = Operands();
    const F64* x = xs.data();
    const size_t n = xs.size();
    const int64_t zero = OpaqueZero();
    int64_t last = 0;
    for (auto _ : state)
        for (size_t i = 0; i < n; ++i) last = Op(F64::FromRaw(x[i].Raw + (last & zero))).Raw;
    benchmark::DoNotOptimize(last);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}

F64 Mul(F64 a, F64 b) { return a * b; }
F64 Div(F64 a, F64 b) { return a / b; }
F64 DivPortable(F64 a, F64 b) { return F64::FromRaw(FixMath::Fixed64::DivPrecisePortable(a.Raw, b.Raw)); }
F64 Atan2(F64 a, F64 b) { return F64::Atan2(a, b); }

template <F64 (*Op)(F64, F64)>
void Binary(benchmark::State& state) {
    const std::vector<F64>& xs = Operands();
    const F64* x = xs.data();
    const size_t n = xs.size() - 1;
    for (auto _ : state)
        for (size_t i = 0; i < n; ++i) benchmark::DoNotOptimize(Op(x[i], x[i + 1]));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}

template <F64 (*Op)(F64, F64)>
void BinaryChained(benchmark::State& state) {
    const std::vector<F64>& xs = Operands();
    const F64* x = xs.data();
    const size_t n = xs.size() - 1;
    const int64_t zero = OpaqueZero();
    int64_t last = 0;
    for (auto _ : state)
        for (size_t i = 0; i < n; ++i) last = Op(F64::FromRaw(x[i].Raw + (last & zero)), x[i + 1]).Raw;
    benchmark::DoNotOptimize(last);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}

}  // namespace

#define EMBER_F64_UNARY(op)                                  \
    BENCHMARK(Unary<F64::op>)->Name("F64/" #op);             \
    BENCHMARK(UnaryChained<F64::op>)->Name("F64/" #op "/Chained")
#define EMBER_F64_BINARY(name, op)                          \
    BENCHMARK(Binary<op>)->Name("F64/" name);               \
    BENCHMARK(BinaryChained<op>)->Name("F64/" name "/Chained")

EMBER_F64_BINARY("Mul", Mul);
// DivPrecise runs on the 128-by-64 hardware divide on x86-64; DivPortable is the digit
// routine every other target uses.
EMBER_F64_BINARY("DivPrecise", Div);
EMBER_F64_BINARY("DivPortable", DivPortable);
EMBER_F64_UNARY(Sqrt);
EMBER_F64_UNARY(SqrtFast);
EMBER_F64_UNARY(SqrtFastest);
EMBER_F64_UNARY(RSqrt);
EMBER_F64_UNARY(RSqrtFast);
EMBER_F64_UNARY(RSqrtFastest);
EMBER_F64_UNARY(Rcp);
EMBER_F64_UNARY(RcpFast);
EMBER_F64_UNARY(RcpFastest);
EMBER_F64_UNARY(Sin);
EMBER_F64_UNARY(SinFastest);
EMBER_F64_BINARY("Atan2", Atan2);
