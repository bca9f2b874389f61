// The outline rebuild of a 1,000-vertex label with 8 parts and a gradient over 10,000
// vertices, with heap allocations per rebuild after warm-up.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "CountingAllocator.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/PlatformSettings.h"
#include "platform/SceneNode.h"
#include "platform/ui/Mesh.h"

namespace {

// Measures how long a mesh effect takes to rewrite a text-like vertex buffer and how often it
// allocates once warm. Fill lays out a grid of quads as the source mesh, and Scene supplies an
// engine with one node to carry the effect. Run restores the buffer from the source before each
// ModifyMesh call, because the effect changes the buffer in place.
void Fill(Platform::VertexBuffer& buffer, int32_t quads) {
    buffer.Clear();
    for (int32_t i = 0; i < quads; ++i) {
        // 100 quads to a row, each 7 by 12: quad 250 is in column 50 of row 2, so x is 350 and y
        // is 24.
        const float x = static_cast<float>(i % 100) * 7.0f;
        const float y = static_cast<float>(i / 100) * 12.0f;
        buffer.AddQuad(Platform::Rect(x, y, 7, 12), {0, 0, 1, 1}, {255, 255, 255, 255});
    }
}

struct Scene {
    Scene() {
        Platform::PlatformSettings::Install(std::make_shared<const Platform::PlatformSettings>());
        engine = std::make_shared<Platform::HeadlessEngine>();
        Platform::Engine::Install(engine);
        node = &engine->CreateNode("Label");
    }
    std::shared_ptr<Platform::HeadlessEngine> engine;
    // Points to a node created through the engine, so it is used only while the scene, which holds
    // the engine, is alive.
    Platform::SceneNode* node = nullptr;
};

template <typename Effect>
void Run(benchmark::State& state, Effect& effect, int32_t vertices) {
    Platform::VertexBuffer source;
    Fill(source, vertices / 6);
    Platform::VertexBuffer buffer;
    buffer = source;
    effect.ModifyMesh(buffer);  // warm-up: scratch lists and the buffer reach their size
    int64_t allocations = 0;
    for (auto _ : state) {
        // assign reuses the capacity gained in the warm-up instead of building a new buffer. The
        // copy is inside the timing but before the allocation snapshot, so it adds to the time and
        // not to allocs/rebuild.
        buffer.Vertices().assign(source.Vertices().begin(), source.Vertices().end());
        const int64_t before = Bench::ThreadAllocations();
        effect.ModifyMesh(buffer);
        allocations += Bench::ThreadAllocations() - before;
        benchmark::DoNotOptimize(buffer.Vertices().data());
    }
    state.counters["allocs/rebuild"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void BM_OutlineRebuild1000Vertices8Parts(benchmark::State& state) {
    Scene scene;
    auto outline = std::make_shared<Client::UIRadialOutline>();
    scene.engine->AddComponent(*scene.node, outline);
    outline->SetContent({0, 0, 0, 0.5f});
    // 1002 is a multiple of 6 and gives exactly 167 quads; 1000 would be cut to 166 quads, or 996
    // vertices.
    Run(state, *outline, 1002);
}
BENCHMARK(BM_OutlineRebuild1000Vertices8Parts);

void BM_GradientOver10000Vertices(benchmark::State& state) {
    Scene scene;
    auto gradient = std::make_shared<Client::SimpleGradient>();
    scene.engine->AddComponent(*scene.node, gradient);
    gradient->ApplySettings({{1, 0, 0, 1}, {0, 0, 1, 1}, Client::GradientDirection::TopToBottom});
    // 10002 / 6 gives 1667 quads with no remainder.
    Run(state, *gradient, 10002);
}
BENCHMARK(BM_GradientOver10000Vertices);

}  // namespace
