// Packing and unpacking 1 MB of battle-diagnostics-like JSON with the gzip text form.

#include <benchmark/benchmark.h>

#include <string>

#include "client/util/GZipCompress.h"

namespace {

// Generates the same JSON array on each call, so packing and unpacking work on identical input.
// The numbers vary from object to object while the keys repeat, which leaves the compressor both
// kinds of data.
std::string MegabyteOfJson() {
    std::string json = "[";
    // The size is tested before each object, so the text ends slightly above 1,048,576 bytes.
    for (int i = 0; json.size() < (1 << 20); ++i) {
        json += "{\"step\":" + std::to_string(i) + ",\"unit\":\"footman_" + std::to_string(i % 37) +
                "\",\"x\":" + std::to_string((i * 7919) % 10007) +
                ",\"hp\":" + std::to_string(1000 - i % 1000) + "},";
    }
    // The last character is the comma after the final object; overwriting it closes the array as
    // valid JSON.
    json.back() = ']';
    return json;
}

void BM_Pack(benchmark::State& state) {
    const std::string json = MegabyteOfJson();
    for (auto _ : state)
        benchmark::DoNotOptimize(Client::GZipCompress::CompressString(json));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(json.size()));
}
BENCHMARK(BM_Pack)->Unit(benchmark::kMillisecond);

void BM_Unpack(benchmark::State& state) {
    const std::string json = MegabyteOfJson();
    const std::string packed = Client::GZipCompress::CompressString(json);
    for (auto _ : state)
        benchmark::DoNotOptimize(Client::GZipCompress::UncompressString(packed));
    // Counts unpacked bytes, as BM_Pack does, so the two rates compare directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(json.size()));
}
BENCHMARK(BM_Unpack)->Unit(benchmark::kMillisecond);

}  // namespace
