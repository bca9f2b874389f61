// Churn of the lifetime pool's take and return, and the 30th-frame expiry pass over 10,000 free
// instances; "nodes_made" counts scene nodes made after warm-up (none expected).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "client/battle/effects/LifetimePool2.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"

namespace {

// Builds a pool on a headless engine through Setup, then drives it in two ways: taking and
// returning instances directly, or only running engine frames. Marker is an empty component, so
// the figures show the pool's own work and not that of its contents. Both benchmarks read the
// engine's node count after Setup, which keeps the nodes made while warming out of nodes_made.
class Marker : public Platform::Component {};

struct Setup {
    std::shared_ptr<Platform::HeadlessEngine> engine = std::make_shared<Platform::HeadlessEngine>();
    // Members initialise in declaration order, so this must stay below engine, which it installs,
    // and above the pool, which is then created with that engine current.
    std::shared_ptr<Platform::IEngine> previous = Platform::Engine::Install(engine);
    std::shared_ptr<Platform::NodeTemplate> original = std::make_shared<Platform::NodeTemplate>();
    std::shared_ptr<Client::LifetimePool2> pool = std::make_shared<Client::LifetimePool2>();

    explicit Setup(int32_t warm) {
        original->Name = "Marker";
        original->Components.push_back([] { return std::make_shared<Marker>(); });
        auto& node = engine->CreateNode("LifetimePool2");
        // The pool is attached to a node as a component; the expiry benchmark calls nothing on it
        // and relies on RunFrame to reach it.
        engine->AddComponent(node, pool);
        pool->Initialize();
        pool->AddPool<Marker>(original, warm);
    }
    ~Setup() { Platform::Engine::Install(previous); }
};

void BM_GetRestoreChurn(benchmark::State& state) {
    // The warm count equals the 64 instances held at once in each pass. Raising the loop's 64
    // alone would ask for more than was warmed.
    Setup setup(64);
    const auto before = setup.engine->NodesCreated();
    std::vector<std::shared_ptr<Marker>> taken;
    // Reserved up front, and clear() keeps the capacity, so the vector does not allocate inside
    // the timed loop.
    taken.reserve(64);
    for (auto _ : state) {
        for (int i = 0; i < 64; ++i) {
            taken.push_back(setup.pool->GetInstance<Marker>(*setup.original, Platform::Vector3(1.0f, 0.0f, 2.0f),
                                                            Platform::Quaternion::Identity()));
        }
        for (const auto& instance : taken) setup.pool->RestoreInstance<Marker>(*setup.original, instance);
        taken.clear();
    }
    state.counters["nodes_made"] = static_cast<double>(setup.engine->NodesCreated() - before);
    state.SetItemsProcessed(state.iterations() * 64);
}
BENCHMARK(BM_GetRestoreChurn);

// The 30th frame's pass with nothing expired: every free instance is looked at.
void BM_ExpiryPass10k(benchmark::State& state) {
    Setup setup(10000);
    const auto before = setup.engine->NodesCreated();
    for (auto _ : state) {
        // Thirty frames in a row contain exactly one 30th frame wherever the count stands, so each
        // iteration holds one pass. The time reported covers all thirty frames.
        for (int i = 0; i < 30; ++i) setup.engine->RunFrame(0.001);
    }
    state.counters["nodes_made"] = static_cast<double>(setup.engine->NodesCreated() - before);
}
BENCHMARK(BM_ExpiryPass10k)->Unit(benchmark::kMicrosecond);

}  // namespace

