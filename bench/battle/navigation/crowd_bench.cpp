// The crowd avoidance on one thread: a whole step (schedule, neighbours, new velocity,
// move) and the agent tree build with every agent's neighbour query; and the navigation
// system's full job (the four phases with circle push-out) on the shared pool.
//
// BM_CircleSwap: agents evenly on a circle, each walking across to just past the opposite
// point, until every one has arrived (or the step cap, a failure, is reached); reports the
// microseconds per agent-step on one thread and how many agents had not arrived.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/kernel/BattleServiceBus.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/ParallelJob.h"
#include "battle/navigation/Agent.h"
#include "battle/navigation/NavigationSystem.h"
#include "battle/navigation/ObstacleRef.h"
#include "services/ServiceLocatorCore.h"

using Battle::Agent;
using Battle::NavigationSystem;
using FixMath::F64;
using FixMath::F64Vec2;

namespace {

F64Vec2 V(F64 x, F64 y) { return F64Vec2(x, y); }

// Two groups on a field that grows with the count, walking to each other's side, with
// three rocks in the middle and bounds around.
struct Crowd {
    explicit Crowd(int32_t count) {
        system.setTimeStep(F64::One / 20);
        const int32_t columns = 10;
        const int32_t rows = (count / 2 + columns - 1) / columns;
        const F64 halfWidth = F64(6 + 2 * columns);
        const F64 halfHeight = F64(2 + rows);
        for (const int32_t cx : {-3, 0, 3}) {
            const F64Vec2 c = V(F64(cx), F64(cx));
            system.createObstacle({c + V(F64(1), F64::Zero), c + V(F64::Half, F64::One), c + V(-F64::Half, F64::One),
                                   c + V(F64(-1), F64::Zero), c + V(-F64::Half, F64(-1)), c + V(F64::Half, F64(-1))});
        }
        system.createObstacle({V(-halfWidth, halfHeight), V(halfWidth, halfHeight), V(halfWidth, -halfHeight),
                               V(-halfWidth, -halfHeight)});
        system.processObstacles();
        for (int32_t i = 0; i < count; ++i) {
            const int32_t k = i / 2;
            const F64 x = F64(4 + 2 * (k % columns));
            const F64 y = F64(2 * (k / columns) - rows) + F64::Ratio10(i % 2 * 5);
            const F64Vec2 start = i % 2 == 0 ? V(-x, y) : V(x, -y);
            auto agent = system.createAgent(start, F64(5), 10, F64(2), F64(2), F64::Ratio10(4 + i % 3),
                                            F64::Ratio10(15 + i % 7), 0, F64Vec2::Zero());
            agent->SetDestination(V(-start.X(), start.Y()));
            homes.push_back(start);
            agents.push_back(std::move(agent));
        }
    }

    void Step() {
        // Arrived agents walk back, so the crowd keeps moving however long the run.
        for (size_t i = 0; i < agents.size(); ++i) {
            Agent& a = *agents[i];
            if (a.isStopped()) a.SetDestination(a.destination() == homes[i] ? V(-homes[i].X(), homes[i].Y()) : homes[i]);
        }
        system.rebuildAgentTree();
        const auto& current = system.currentAgents();
        for (const auto& a : current) a->schedule();
        for (const auto& a : current) {
            a->computeNeighbors();
            a->computeNewVelocity();
        }
        for (const auto& a : current) a->update();
    }

    NavigationSystem system;
    std::vector<std::shared_ptr<Agent>> agents;
    std::vector<F64Vec2> homes;
};

void BM_AvoidanceStep(benchmark::State& state) {
    Crowd crowd(static_cast<int32_t>(state.range(0)));
    for (int i = 0; i < 20; ++i) crowd.Step();  // get them walking and mixing
    for (auto _ : state) {
        crowd.Step();
        benchmark::DoNotOptimize(crowd.agents.front()->Position());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AvoidanceStep)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_AgentTreeBuildAndQueries(benchmark::State& state) {
    Crowd crowd(static_cast<int32_t>(state.range(0)));
    for (int i = 0; i < 20; ++i) crowd.Step();
    const auto& current = crowd.system.currentAgents();
    for (auto _ : state) {
        crowd.system.rebuildAgentTree();
        for (const auto& a : current) a->computeNeighbors();
        benchmark::DoNotOptimize(current.front()->agentNeighbors().size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AgentTreeBuildAndQueries)->Arg(50)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_CircleSwap(benchmark::State& state) {
    const int32_t count = static_cast<int32_t>(state.range(0));
    // About 3.8 apart on the circle: discs of radius 1.5 start clear of each other.
    const F64 circle = F64(count * 3 / 5);
    int64_t agentSteps = 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        NavigationSystem system;
        system.setTimeStep(F64::One / 4);
        std::vector<std::shared_ptr<Agent>> agents;
        for (int32_t i = 0; i < count; ++i) {
            const F64 angle = F64::Pi2 * i / count;
            const F64Vec2 start = V(circle * F64::Cos(angle), circle * F64::Sin(angle));
            auto agent = system.createAgent(start, F64(15), 10, F64(10), F64(10), F64::Ratio10(15), F64(2), 0,
                                            F64Vec2::Zero());
            // The goal is the circle point a sixteenth turn past the opposite one: every path
            // still crosses the middle, but the crowd turns there as one instead of jamming
            // head-on (with the exact opposite point, or jittered starts, it stalls for good).
            const F64 goal = angle + F64::Pi + F64::Pi / 16;
            agent->SetDestination(V(circle * F64::Cos(goal), circle * F64::Sin(goal)));
            agents.push_back(std::move(agent));
        }
        const auto begin = std::chrono::steady_clock::now();
        state.ResumeTiming();

        int32_t steps = 0;
        bool arrived = false;
        while (!arrived && steps < 3000) {
            system.rebuildAgentTree();
            const auto& current = system.currentAgents();
            for (const auto& a : current) a->schedule();
            arrived = true;
            for (const auto& a : current) arrived = arrived && a->isStopped();
            for (const auto& a : current) {
                a->computeNeighbors();
                a->computeNewVelocity();
            }
            for (const auto& a : current) a->update();
            ++steps;
        }

        state.PauseTiming();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        agentSteps += int64_t{steps} * count;
        int32_t stuck = 0;
        for (const auto& a : agents) stuck += a->isStopped() ? 0 : 1;
        state.counters["not arrived"] = benchmark::Counter(stuck);
        state.ResumeTiming();
        if (stuck != 0) {
            state.SkipWithError("the crowd stalled before every agent arrived");
            break;
        }
    }
    state.counters["us/agent-step"] = benchmark::Counter(seconds * 1e6 / static_cast<double>(agentSteps));
    state.counters["agent-steps"] = benchmark::Counter(static_cast<double>(agentSteps) / state.iterations());
}
BENCHMARK(BM_CircleSwap)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(1);

class SilentLogger final : public Meta::Managers::ILogger {
public:
    void LogError(const std::string&) override {}
    void Log(const std::string&) override {}
    void LogWarning(const std::string&) override {}
};

// The same crowd as a battle system: circle rocks and area bounds, stepped through
// ScheduleJob and FinishJob on the shared pool split over the given number of workers.
void BM_NavigationJob(benchmark::State& state) {
    const int32_t count = static_cast<int32_t>(state.range(0));
    const int workers = static_cast<int>(state.range(1));
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    locator.Register<Meta::Managers::ILogger>(std::make_shared<SilentLogger>());
    locator.Register<Battle::IBattleServiceBus>(std::make_shared<Battle::BattleServiceBus>());
    auto time = std::make_shared<Battle::BattleTimeManager>();
    locator.Register<Battle::BattleTimeManager>(time);
    locator.Register<Battle::IParallelJob::ParallelJobFactory>(std::make_shared<Battle::IParallelJob::ParallelJobFactory>(
        [workers](std::vector<Battle::IParallelJob::ParallelJobDelegate> steps) -> std::unique_ptr<Battle::IParallelJob> {
            return std::make_unique<Battle::ParallelJob>(std::move(steps), workers);
        }));
    locator.Register<NavigationSystem>();
    auto nav = locator.GetInstance<NavigationSystem>();
    const int32_t rows = (count / 2 + 9) / 10;
    for (const int32_t cx : {-3, 0, 3}) nav->addObstacle(Battle::ObstacleRef::Circle(V(F64(cx), F64(cx)), F64::One));
    nav->setAreaBounds(F64(2 * (6 + 2 * 10)), F64(2 * (2 + rows)), F64::Zero, F64::Zero);
    std::vector<std::shared_ptr<Agent>> agents;
    std::vector<F64Vec2> homes;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t k = i / 2;
        const F64 x = F64(4 + 2 * (k % 10));
        const F64 y = F64(2 * (k / 10) - rows) + F64::Ratio10(i % 2 * 5);
        const F64Vec2 start = i % 2 == 0 ? V(-x, y) : V(x, -y);
        auto agent = nav->createAgent(start, F64(5), 10, F64(2), F64(2), F64::Ratio10(4 + i % 3),
                                      F64::Ratio10(15 + i % 7), 0, F64Vec2::Zero());
        agent->SetDestination(V(-start.X(), start.Y()));
        homes.push_back(start);
        agents.push_back(std::move(agent));
    }
    time->AddTime(F64::One / 20);
    auto step = [&] {
        for (size_t i = 0; i < agents.size(); ++i) {
            Agent& a = *agents[i];
            if (a.isStopped()) a.SetDestination(a.destination() == homes[i] ? V(-homes[i].X(), homes[i].Y()) : homes[i]);
        }
        nav->ScheduleJob();
        nav->FinishJob();
    };
    for (int i = 0; i < 20; ++i) step();
    for (auto _ : state) {
        step();
        benchmark::DoNotOptimize(agents.front()->Position());
    }
    state.SetItemsProcessed(state.iterations() * count);
    locator.TearDown();
}
BENCHMARK(BM_NavigationJob)->Args({300, 1})->Args({300, 16})->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
