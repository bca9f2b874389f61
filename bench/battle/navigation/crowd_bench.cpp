// The crowd avoidance on one thread: a whole step (schedule, neighbours, new velocity,
// move) and the agent tree build with every agent's neighbour query; and the navigation
// system's full job (the four phases with circle push-out) on the shared pool.
//
// BM_CircleSwap against BM_CircleSwapReference, at 100, 500 and 1000 agents: the agents
// stand evenly on a circle of radius 0.6 times their count (about 3.8 apart), discs of
// radius 1.5 with a top speed of 2, each walking to the circle point a sixteenth turn past
// its opposite one (every path still crosses the middle, but the crowd turns there as one
// instead of jamming head-on: with the exact opposite point ours stalls for good). Both
// sides take the 10 nearest neighbours within 15, a time horizon of 10 and steps of 0.25,
// and run until every agent has arrived (within its radius of its goal). Each reports the
// nanoseconds per agent-step of the whole run on one thread and its step count.
// The reference (ReferenceCrowd.h) is optimal reciprocal collision avoidance as published,
// in double precision, without obstacles: a k-d tree rebuilt each step, one half-plane per
// neighbour, the 2-D linear program with its 3-D fallback. Ours is the same algorithm in
// Q32.32. On both an arrived agent stops and is walked through (ours by its priority).
// Times are the thread's CPU time, so a shared core's other work is left out. Compare the
// two in one run on one pinned core, for example
//   taskset -c 3 crowd_bench --benchmark_filter=CircleSwap --benchmark_repetitions=5
//       --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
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
#include "ReferenceCrowd.h"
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

// CPU time of the calling thread.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The circle scenario, shared by both sides.
struct CircleSwap {
    static constexpr double TimeStep = 0.25;
    static constexpr double NeighborDist = 15;
    static constexpr int32_t MaxNeighbors = 10;
    static constexpr double TimeHorizon = 10;
    static constexpr double Radius = 1.5;
    static constexpr double MaxSpeed = 2;

    // About 3.8 apart on the circle: discs of radius 1.5 start clear of each other.
    static int32_t CircleRadius(int32_t count) { return count * 3 / 5; }
    // Room for the crossing (four radii at full speed) and the jam in the middle.
    static int32_t StepCap(int32_t count) { return 3000 + 8 * CircleRadius(count); }
};

// Times one run to the end (every agent arrived, or the cap) in thread CPU time, and reports
// it per agent-step.
template <typename Run>
void TimeCircleSwap(benchmark::State& state, Run run) {
    const auto count = static_cast<int32_t>(state.range(0));
    int64_t agentSteps = 0;
    double seconds = 0;
    for (auto _ : state) {
        int32_t steps = 0;
        int32_t stuck = 0;
        const double runSeconds = run(count, steps, stuck);
        state.SetIterationTime(runSeconds);
        seconds += runSeconds;
        agentSteps += int64_t{steps} * count;
        state.counters["not arrived"] = benchmark::Counter(stuck);
        if (stuck != 0) {
            state.SkipWithError("the crowd stalled before every agent arrived");
            break;
        }
    }
    state.counters["ns/agent-step"] = benchmark::Counter(seconds * 1e9 / static_cast<double>(agentSteps));
    state.counters["steps"] = benchmark::Counter(static_cast<double>(agentSteps) / static_cast<double>(state.iterations() * count));
}

void BM_CircleSwap(benchmark::State& state) {
    TimeCircleSwap(state, [](int32_t count, int32_t& steps, int32_t& stuck) {
        const F64 circle = F64(CircleSwap::CircleRadius(count));
        NavigationSystem system;
        system.setTimeStep(F64::One / 4);
        std::vector<std::shared_ptr<Agent>> agents;
        for (int32_t i = 0; i < count; ++i) {
            const F64 angle = F64::Pi2 * i / count;
            const F64Vec2 start = V(circle * F64::Cos(angle), circle * F64::Sin(angle));
            auto agent = system.createAgent(start, F64(15), CircleSwap::MaxNeighbors, F64(10), F64(10),
                                            F64::Ratio10(15), F64(2), 0, F64Vec2::Zero());
            const F64 goal = angle + F64::Pi + F64::Pi / 16;
            agent->SetDestination(V(circle * F64::Cos(goal), circle * F64::Sin(goal)));
            agents.push_back(std::move(agent));
        }
        const double begin = ThreadSeconds();

        bool arrived = false;
        while (!arrived && steps < CircleSwap::StepCap(count)) {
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

        const double seconds = ThreadSeconds() - begin;
        for (const auto& a : agents) stuck += a->isStopped() ? 0 : 1;
        return seconds;
    });
}
BENCHMARK(BM_CircleSwap)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The reference on the same circle: same starts, goals, radius, speed, neighbour distance
// and count, time horizon and step; an agent that reaches its goal (within its radius, as
// ours) stops wanting to move and is walked through, as ours.
void BM_CircleSwapReference(benchmark::State& state) {
    using ReferenceCrowd::Vec2;
    TimeCircleSwap(state, [](int32_t count, int32_t& steps, int32_t& stuck) {
        const double circle = CircleSwap::CircleRadius(count);
        const double pi = std::acos(-1.0);
        ReferenceCrowd::Simulator simulator(CircleSwap::TimeStep);
        const ReferenceCrowd::AgentParams params{CircleSwap::NeighborDist, CircleSwap::MaxNeighbors,
                                                 CircleSwap::TimeHorizon, CircleSwap::Radius, CircleSwap::MaxSpeed};
        std::vector<Vec2> goals;
        for (int32_t i = 0; i < count; ++i) {
            const double angle = 2 * pi * i / count;
            simulator.addAgent(Vec2{circle * std::cos(angle), circle * std::sin(angle)}, params);
            const double goal = angle + pi + pi / 16;
            goals.push_back(Vec2{circle * std::cos(goal), circle * std::sin(goal)});
        }
        const double begin = ThreadSeconds();

        bool arrived = false;
        while (!arrived && steps < CircleSwap::StepCap(count)) {
            arrived = true;
            for (size_t i = 0; i < simulator.agentCount(); ++i) {
                ReferenceCrowd::Agent& a = simulator.agent(i);
                const Vec2 toGoal = goals[i] - a.position;
                const double distSq = toGoal * toGoal;
                if (distSq < CircleSwap::Radius * CircleSwap::Radius) a.arrived = true;
                a.prefVelocity = a.arrived ? Vec2{} : toGoal * (CircleSwap::MaxSpeed / std::sqrt(distSq));
                arrived = arrived && a.arrived;
            }
            simulator.doStep();
            ++steps;
        }

        const double seconds = ThreadSeconds() - begin;
        for (size_t i = 0; i < simulator.agentCount(); ++i) stuck += simulator.agent(i).arrived ? 0 : 1;
        return seconds;
    });
}
BENCHMARK(BM_CircleSwapReference)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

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
