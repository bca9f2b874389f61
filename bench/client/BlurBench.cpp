// The box blur of a 512 × 512 picture at radius 2, shrunk first or not, on 8 workers and on 1.

#include <benchmark/benchmark.h>

#include <memory>

#include "client/util/GaussianBlur.h"

namespace {

std::shared_ptr<Platform::Texture2D> Picture() {
    auto texture = std::make_shared<Platform::Texture2D>(512, 512);
    for (size_t i = 0; i < texture->Pixels.size(); ++i) {
        texture->Pixels[i] = static_cast<uint8_t>((i * 2654435761u) >> 24);
    }
    return texture;
}

// Args: downscale, workers.
void BM_Blur512Radius2(benchmark::State& state) {
    const int downscale = static_cast<int>(state.range(0));
    const int workers = static_cast<int>(state.range(1));
    const auto original = Picture();
    Client::ParallelGaussianBlur blur(workers);
    for (auto _ : state) {
        state.PauseTiming();
        auto source = std::make_shared<Platform::Texture2D>(*original);
        state.ResumeTiming();
        // What GaussianBlurUtility::Blur does, with the worker count chosen here.
        auto result = Client::GaussianBlurUtility::Resize(source, source->Width / downscale,
                                                          source->Height / downscale);
        blur.Blur(*result, 2);
        benchmark::DoNotOptimize(result->Pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * 512 * 512);
}
BENCHMARK(BM_Blur512Radius2)
    ->ArgNames({"downscale", "workers"})
    ->Args({1, 8})
    ->Args({1, 1})
    ->Args({2, 8})
    ->Args({2, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
