// The tower-capture model per frame: a 30-tower field with about 300 units on the roads, path
// searches on 50 towers with and without the cache, one step along a curved road, and one bot
// decision over every tower pair of a 30-tower field, right after a capture and with the cache.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "client/core/ServiceBus.h"
#include "config/ConfigManager.h"
#include "config/FileConfigStorage.h"
#include "config/battle/BsUnitConfig.h"
#include "config/battle/IBsTower.h"
#include "modes/bramble_siege/model/Battlefield.h"
#include "modes/bramble_siege/model/SimpleAI.h"
#include "modes/bramble_siege/model/TowerLevelsHelper.h"

namespace {

using namespace BrambleSiege::Gameplay::Data;

// Lays out towers as a grid graph, puts a battlefield on it, and times the field's update, its
// path search and a bot's decision; the spline step needs no field. Each benchmark with a
// battlefield calls Rows first, since it installs the source of the tower tables once for the
// whole process. Those that subscribe a field to the client bus wipe the bus beforehand and
// unsubscribe at the end. The setups keep ownership of the towers unchanged, so that iterations
// stay comparable.
std::shared_ptr<Config::ConfigManager> Rows() {
    static const auto manager = [] {
        auto storage = std::make_shared<Config::FileConfigStorage>(
            std::filesystem::path(EMBER_SOURCE_DIR) / "data/configs", std::make_shared<Config::CompletedPrewarmer>());
        auto made = std::make_shared<Config::ConfigManager>(storage, nullptr);
        // The callback holds a plain pointer, which stays valid because the static keeps the
        // manager until the process ends.
        TowerLevelsHelper::SetTableSource([m = made.get()] { return m->BsTowerTable(); });
        return made;
    }();
    return manager;
}

// A grid of columns x rows towers `spacing` apart, straight roads both ways between neighbours;
// the left half is the player's, the right half the enemy's, every fifth tower an archer.
BrambleGraph Grid(int32_t columns, int32_t rows, float spacing, bool allSelf) {
    std::vector<BrambleGraph::Node> nodes;
    std::vector<BrambleGraph::Edge> edges;
    // Ids run row by row: with 6 columns and a spacing of 60, tower 8 is in column 2 of row 1, at
    // (120, 0, 60).
    auto position = [&](int32_t id) {
        return Platform::Vector3(static_cast<float>(id % columns) * spacing, 0.0f,
                                 static_cast<float>(id / columns) * spacing);
    };
    // A road runs one way only, so neighbours need two calls, each with a spline that starts at
    // its own tower.
    auto road = [&](int32_t from, int32_t to) {
        Spline spline(SplineType::Linear);
        spline.AddKnot({position(from), {}, {}});
        spline.AddKnot({position(to), {}, {}});
        edges.push_back({from, to, 1.0f, std::move(spline)});
    };
    for (int32_t id = 0; id < columns * rows; ++id) {
        // With 6 columns, columns 0 to 2 are the player's and 3 to 5 the enemy's, 15 towers each
        // in a field of 30.
        const bool self = allSelf || id % columns < columns / 2;
        nodes.push_back({id, {id % 5 == 4 ? "ArcherTower" : "Infantry", self ? Faction::Self : Faction::Enemy, 1,
                              10, position(id)}});
        // Stops at the end of a row: tower 5 of 6 columns gets no road to tower 6, which starts
        // the next row.
        if (id % columns + 1 < columns) {
            road(id, id + 1);
            road(id + 1, id);
        }
        if (id + columns < columns * rows) {
            road(id, id + columns);
            road(id + columns, id);
        }
    }
    return BrambleGraph(std::move(nodes), std::move(edges));
}

// Units walking between neighbouring towers of one side, so nothing changes hands.
void Refill(Battlefield& field, size_t target) {
    const auto& towers = field.TowerList();
    size_t at = 0;
    // Goes round the towers and adds at most one unit per visit. It ends only if some tower has a
    // neighbour of its own side; in the 6 by 5 grid each tower has one.
    while (field.Units().size() < target) {
        const Tower* from = towers[at % towers.size()];
        ++at;
        for (int32_t to : field.GetConnections(from->Id())) {
            if (field.Towers().Item(to)->Faction() == from->Faction()) {
                auto path = std::make_shared<const std::vector<int32_t>>(std::vector<int32_t>{from->Id(), to});
                field.AddUnit(std::make_shared<BrambleSiegeUnit>(from->Config()->UnitIdRef(), from->Faction(), path,
                                                                 UnitPositionOffset::Middle, from->Position(), to,
                                                                 &field));
                // One unit per visit spreads them evenly: 300 units on an empty field of 30 towers
                // make ten from each.
                break;
            }
        }
    }
}

void BattlefieldUpdate300Units(benchmark::State& state) {
    (void)Rows();
    Client::ServiceBus::Instance().Wipe();
    // The spacing is ten times that of the other fields, so units spend far longer on the road and
    // refills are rarer.
    Battlefield field(Grid(6, 5, 60.0f, false));
    field.Subscribe();
    Refill(field, 300);
    for (auto _ : state) {
        field.Update(1.0f / 30.0f);
        // Units that arrive leave the field. Waiting until ten are missing keeps the load near 300
        // and the timer pauses few, as a pause has a cost of its own.
        if (field.Units().size() < 290) {
            state.PauseTiming();
            Refill(field, 300);
            state.ResumeTiming();
        }
    }
    state.counters["units"] = static_cast<double>(field.Units().size());
    field.Unsubscribe();
}
BENCHMARK(BattlefieldUpdate300Units)->Unit(benchmark::kMicrosecond);

void FindPathCold50Towers(benchmark::State& state) {
    (void)Rows();
    // All towers belong to one side, so no enemy tower stands in the way from corner 0 to the
    // opposite corner 49, which is 13 roads off at the least.
    Battlefield field(Grid(10, 5, 6.0f, true));
    PathFinder finder(&field, &field.Graph(), 50);
    TowerPath path;
    for (auto _ : state) {
        // Clearing the cache happens inside the timed loop, so its cost is part of the cold
        // figure.
        finder.InvalidatePathCache();
        benchmark::DoNotOptimize(finder.FindPath(0, 49, Faction::Self, path));
    }
}
BENCHMARK(FindPathCold50Towers)->Unit(benchmark::kMicrosecond);

void FindPathCached50Towers(benchmark::State& state) {
    (void)Rows();
    Battlefield field(Grid(10, 5, 6.0f, true));
    PathFinder finder(&field, &field.Graph(), 50);
    TowerPath path;
    // This first search fills the cache, so the timed loop starts with the answer already stored.
    finder.FindPath(0, 49, Faction::Self, path);
    for (auto _ : state) {
        benchmark::DoNotOptimize(finder.FindPath(0, 49, Faction::Self, path));
    }
}
BENCHMARK(FindPathCached50Towers);

void SplineTravelCubic(benchmark::State& state) {
    Spline road(SplineType::Bezier);
    road.AddKnot({{0, 0, 0}, {}, {0, 0, 4}});
    road.AddKnot({{8, 0, 6}, {-3, 0, -1}, {3, 0, 1}});
    road.AddKnot({{16, 0, 0}, {0, 0, 4}, {}});
    // Done ahead of the loop, so that the preparation is not charged to the first step.
    road.WarmUp();
    float t = 0.0f;
    for (auto _ : state) {
        t = road.Travel(t, 0.05f);
        // Going back to the start lets the loop run for any number of iterations, over both curved
        // segments instead of resting at the end.
        if (t >= 1.0f) {
            t = 0.0f;
        }
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(SplineTravelCubic);

// Every rule kind with coefficients; nothing is ever good enough to be carried out, so each
// decision looks at the same field.
BrambleSiege::Gameplay::AI::AIConfig DecidingOnly() {
    using namespace BrambleSiege::Gameplay::AI;
    AIConfig config;
    config.Faction = Faction::Self;
    config.RuleRandomPriority = 0.2f;
    // Far above what a base priority of 1 can reach with the small coefficients below, which is
    // what keeps the bot from acting.
    config.RuleMinimumPriority = 1e9f;
    const AIRule::Coef units{AIRule::Coef::CoefType::UnitsCount, AIRule::Coef::ApplyTo::Source, 0.0f, 1.0f};
    const AIRule::Coef front{AIRule::Coef::CoefType::OnFront, AIRule::Coef::ApplyTo::Target, 0.2f, 1.0f};
    for (AIActionType action : {AIActionType::Capture, AIActionType::Attack, AIActionType::TopUp, AIActionType::Upgrade}) {
        AIRule rule;
        rule.Action = action;
        rule.TargetFaction = Faction::Enemy;
        rule.BasePriority = 1.0f;
        rule.Coefs = {units};
        // The second coefficient looks at the target tower; upgrades go without it and are weighed
        // by their source alone.
        if (action != AIActionType::Upgrade) rule.Coefs.push_back(front);
        rule.CoolDown = 1.0f;
        config.Rules.push_back(rule);
    }
    return config;
}

void BotDecision30Towers(benchmark::State& state, bool cold) {
    (void)Rows();
    Client::ServiceBus::Instance().Wipe();
    Battlefield field(Grid(6, 5, 6.0f, false));
    field.Subscribe();
    BrambleSiege::Gameplay::AI::SimpleAI bot(DecidingOnly(), field);
    bot.UpdateSystem(1.0f);  // fills the path cache
    Tower* captured = field.TowerList().front();
    for (auto _ : state) {
        if (cold) {
            // What a capture publishes first: the battlefield clears its path cache.
            state.PauseTiming();
            // Only the announcement is published and no capture is carried out, so the same tower
            // can serve in each iteration.
            EventBrambleSiegeTowerBeforeCapture capture(captured, Faction::Self, Faction::Enemy);
            Client::ServiceBus::Instance().Publish(capture);
            state.ResumeTiming();
        }
        // The step of 2 is longer than the rules' cool-down of 1, so a cool-down would have run
        // out by the next decision.
        bot.UpdateSystem(2.0f);
    }
    state.counters["actions"] = static_cast<double>(bot.Actions().size());
    field.Unsubscribe();
}
// The captured flag gives two benchmarks from one body, reported under the suffixes cold and warm.
BENCHMARK_CAPTURE(BotDecision30Towers, cold, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BotDecision30Towers, warm, false)->Unit(benchmark::kMicrosecond);

}  // namespace
