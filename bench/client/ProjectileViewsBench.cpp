// A hundred projectile views in flight over a headless engine, their model flights moved by
// hand every frame as the steps would: the time and heap allocations per frame (goal none).
// Then the shot dispatch: a view taken from its pool for a new model projectile and released
// again, with the allocations of the take and release alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "CountingAllocator.h"
#include "battle/combat/Ballistic.h"
#include "battle/combat/RangeProjectile.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/views/BallisticClient.h"
#include "client/battle/views/RangeAttackServiceClient.h"
#include "client/battle/views/RangeProjectileClient.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "math/F64Vec3.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"

namespace {

using FixMath::F64;
using FixMath::F64Vec3;

// Runs projectile views along the path a shot takes: a Stage installs a headless engine, builds an
// arrow template in code and sets up a pool for it, and the helper then takes a view from that
// pool for a model projectile made by Shot. One benchmark keeps its views out and times whole
// frames; the other takes and releases one view per iteration. Each builds its own Stage, because
// the service locator, the bus and the installed engine are process-wide and have to be reset
// between runs.
constexpr int kInFlight = 100;

struct Stage {
    std::shared_ptr<Platform::HeadlessEngine> engine = std::make_shared<Platform::HeadlessEngine>();
    // Members are initialised in declaration order, so this must stay below engine: the
    // initialiser installs that engine and keeps the one it replaced for the destructor to put
    // back.
    std::shared_ptr<Platform::IEngine> previous = Platform::Engine::Install(engine);
    std::shared_ptr<Platform::NodeTemplate> arrow = std::make_shared<Platform::NodeTemplate>();
    std::shared_ptr<Client::LifetimePool2> pool = std::make_shared<Client::LifetimePool2>();
    std::unique_ptr<Client::DefaultPoolProjectileHelper> helper;

    Stage() {
        Client::ServiceLocator::Instance().Wipe();
        Client::ServiceBus::Instance().Wipe();
        arrow->Name = "Arrow";
        // The template holds factories rather than components; each call makes a new object, so no
        // two arrows share one.
        arrow->Components.push_back([] { return std::make_shared<Client::BallisticClient>(); });
        arrow->Components.push_back([] { return std::make_shared<Client::RangeProjectileClient>(); });
        Platform::NodeTemplate trail;
        trail.Name = "Trail";
        arrow->Children.push_back(trail);
        auto& node = engine->CreateNode("LifetimePool2");
        engine->AddComponent(node, pool);
        pool->Initialize();
        // 101 for the 100 shots that the in-flight benchmark keeps out, which leaves one spare.
        pool->AddPool<Client::RangeProjectileClient>(arrow, kInFlight + 1);
        helper = std::make_unique<Client::DefaultPoolProjectileHelper>(nullptr);
    }
    // The body runs before the members are destroyed, so the pool and this stage's engine still
    // exist while the services are wiped and the earlier engine is put back.
    ~Stage() {
        Client::ServiceLocator::Instance().Wipe();
        Platform::Engine::Install(previous);
    }

    // n becomes the x of the vector given to Ballistic: Shot(3) passes (3, 1, 0).
    static std::shared_ptr<Battle::RangeProjectile> Shot(int n) {
        auto projectile = std::make_shared<Battle::RangeProjectile>();
        auto ballistic = std::make_shared<Battle::Ballistic>(F64Vec3(F64(n), F64::One, F64::Zero));
        ballistic->AnimationDuration = F64(2);
        projectile->Ballistic = ballistic;
        return projectile;
    }
};

void BM_ProjectileViewsInFlight(benchmark::State& state) {
    Stage stage;
    std::vector<std::shared_ptr<Battle::RangeProjectile>> shots;
    for (int n = 0; n < kInFlight; ++n) {
        shots.push_back(Stage::Shot(n));
        // The helper gets a plain reference, so shots is what keeps the models alive. The returned
        // view is not released here, as it has to stay in flight.
        stage.helper->GetProjectileFromPool(stage.arrow, *shots.back());
    }
    stage.engine->RunFrame(0.016);
    // A twentieth of a unit along z per iteration, so a flight has moved about 1 after 20
    // iterations.
    const F64 stepLength = F64::One / 20;
    // Read once around the whole loop, so moving the flights is counted along with the frame
    // itself.
    const int64_t before = Bench::TotalAllocations();
    for (auto _ : state) {
        for (const auto& shot : shots) {
            Battle::Ballistic& flight = *shot->Ballistic;
            flight.SetPosition(flight.Position() + F64Vec3(F64::Zero, F64::Zero, stepLength));
        }
        stage.engine->RunFrame(0.016);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["views"] = kInFlight;
    state.counters["allocs/frame"] = frames > 0 ? static_cast<double>(Bench::TotalAllocations() - before) / frames : 0.0;
}
BENCHMARK(BM_ProjectileViewsInFlight)->Unit(benchmark::kMicrosecond);

void BM_ShotDispatch(benchmark::State& state) {
    Stage stage;
    // The model's own objects are made before the timing: only the view's work is counted.
    std::vector<std::shared_ptr<Battle::RangeProjectile>> shots;
    for (int n = 0; n < 1024; ++n) shots.push_back(Stage::Shot(n));
    int64_t allocations = 0;
    size_t next = 0;
    for (auto _ : state) {
        const int64_t before = Bench::TotalAllocations();
        auto view = stage.helper->GetProjectileFromPool(stage.arrow, *shots[next]);
        view->Release();
        allocations += Bench::TotalAllocations() - before;
        next = (next + 1) % shots.size();
        // After the 1,024th shot next wraps to 0 and the whole set is replaced, so no model is
        // dispatched twice. This happens with the timer paused and outside the two counter reads,
        // so it adds to neither figure.
        if (next == 0) {
            state.PauseTiming();
            for (int n = 0; n < 1024; ++n) shots[static_cast<size_t>(n)] = Stage::Shot(n);
            state.ResumeTiming();
        }
    }
    const auto calls = static_cast<double>(state.iterations());
    state.counters["allocs/shot"] = calls > 0 ? static_cast<double>(allocations) / calls : 0.0;
}
BENCHMARK(BM_ShotDispatch);

}  // namespace
