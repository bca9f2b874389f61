/*
 * Gives the model tests a battlefield that runs on table rows written here. The constructor clears
 * the process-wide service bus, fills the JSON rows and points TowerLevelsHelper at them, and the
 * destructor undoes the bus and helper set-up. A test then goes from MakeGraph to Make, creates
 * units with MakeUnit and advances time with Step. The rows must be in place before a battlefield
 * is made, since its towers and units are described by them.
 */
#include "BrambleSiegeFixture.h"

#include "client/core/ServiceBus.h"
#include "config/battle/BsTowerArcherLevelConfig.h"
#include "config/battle/BsTowerFactoryLevelConfig.h"
#include "config/battle/BsUnitConfig.h"
#include "modes/bramble_siege/model/TowerLevelsHelper.h"

namespace BrambleSiege::Gameplay::Data::Testing {

namespace {

// Builds one JSON member whose name and "Key" are both tower and level joined by an underscore,
// such as "Infantry_2". Capacity and defence vary between calls; the other values are the same for
// each factory row. std::to_string writes the defence 1 as 1.000000, which is still a valid JSON
// number.
std::string FactoryRow(const std::string& tower, int level, int capacity, float defence) {
    return "\"" + tower + "_" + std::to_string(level) + "\": {\"Key\": \"" + tower + "_" + std::to_string(level) +
           "\", \"TowerId\": \"" + tower + "\", \"Level\": " + std::to_string(level) +
           ", \"Capacity\": " + std::to_string(capacity) +
           ", \"UnitProduceCooldownInSec\": 1, \"UnitDecreaseCooldownInSec\": 1, \"UnitId\": \"Footman\", "
           "\"UpgradeCost\": 5, \"UpgradeDurationInSeconds\": 2, \"Defence\": " +
           std::to_string(defence) + "}";
}

}  // namespace

Spline LinearSpline(const std::vector<Platform::Vector3>& points) {
    Spline spline(SplineType::Linear);
    for (const auto& point : points) {
        spline.AddKnot(SplineKnot{point, {}, {}});
    }
    return spline;
}

// Each road gets weight 1 and a spline between the positions of its two towers, so its length
// follows from the node positions alone.
BrambleGraph MakeGraph(const std::vector<NodeSpec>& nodes, const std::vector<std::pair<int32_t, int32_t>>& roads) {
    std::vector<BrambleGraph::Node> graphNodes;
    for (const NodeSpec& spec : nodes) {
        graphNodes.push_back({spec.id, BrambleNodeMeta{spec.type, spec.faction, spec.level, spec.count, spec.position}});
    }
    std::vector<BrambleGraph::Edge> edges;
    // Searches by id, so ids need not match their index in the list. An id that is not listed
    // gives the origin.
    auto positionOf = [&](int32_t id) {
        for (const NodeSpec& spec : nodes) {
            if (spec.id == id) {
                return spec.position;
            }
        }
        return Platform::Vector3{};
    };
    for (auto [from, to] : roads) {
        edges.push_back({from, to, 1.0f, LinearSpline({positionOf(from), positionOf(to)})});
    }
    return BrambleGraph(std::move(graphNodes), std::move(edges));
}

// The bus is a singleton shared by the tests of one process, so it is wiped before anything here
// can subscribe to it.
BrambleSiegeTest::BrambleSiegeTest() {
    Client::ServiceBus::Instance().Wipe();
    rows_.Files["bsUnit"] = R"({
        "Footman": {"Key": "Footman", "Speed": 3, "Attack": 1, "Hp": 2},
        "Heavy": {"Key": "Heavy", "Speed": 3, "Attack": 4.3, "Hp": 2},
        "Brute": {"Key": "Brute", "Speed": 3, "Attack": 3, "Hp": 2}})";
    rows_.Files["bsTowerFactoryLevel"] = "{" + FactoryRow("Infantry", 1, 10, 1) + "," + FactoryRow("Infantry", 2, 10, 1) +
                                         "," + FactoryRow("Infantry", 3, 10, 1) + "," +
                                         FactoryRow("Infantry", 4, 10, 1) + "," + FactoryRow("Fort", 1, 50, 2) + "}";
    rows_.Files["bsTowerArcherLevel"] = R"({
        "ArcherTower_1": {"Key": "ArcherTower_1", "TowerId": "ArcherTower", "Level": 1, "Capacity": 10,
            "UnitDecreaseCooldownInSec": 1, "UnitId": "Footman", "UpgradeCost": 5, "UpgradeDurationInSeconds": 2,
            "Defence": 1, "Attack": 1, "AttackCooldownInSec": 1, "AttackRadius": 10},
        "ArcherTower_2": {"Key": "ArcherTower_2", "TowerId": "ArcherTower", "Level": 2, "Capacity": 10,
            "UnitDecreaseCooldownInSec": 1, "UnitId": "Footman", "UpgradeCost": 5, "UpgradeDurationInSeconds": 2,
            "Defence": 1, "Attack": 1, "AttackCooldownInSec": 1, "AttackRadius": 10}})";
    // The lambda holds a pointer to this fixture and asks rows_ for the table when it is called.
    // It must not stay installed after the fixture is gone.
    TowerLevelsHelper::SetTableSource([this] { return rows_.BsTowerTable(); });
}

BrambleSiegeTest::~BrambleSiegeTest() {
    Client::ServiceBus::Instance().Wipe();
    // Replaces the lambda that captured this fixture. The destructor body runs before rows_ is
    // destroyed, so the source is gone before its table is.
    TowerLevelsHelper::SetTableSource({});
}

const Model::Configs::BsUnitConfig* BrambleSiegeTest::UnitRow(const std::string& key) {
    return rows_.BsUnitTable()->Item(key);
}

// Subscribing is a step of its own after construction. Without it a full factory does not resume
// production after sending units.
std::unique_ptr<Battlefield> BrambleSiegeTest::Make(BrambleGraph graph) {
    auto battlefield = std::make_unique<Battlefield>(std::move(graph));
    battlefield->Subscribe();
    return battlefield;
}

// The path lists just the two ends, and the unit starts at the position of tower `from`, which
// must therefore exist in the battlefield.
std::shared_ptr<BrambleSiegeUnit> BrambleSiegeTest::MakeUnit(Battlefield& battlefield, const std::string& row,
                                                             Faction faction, int32_t from, int32_t to) {
    auto path = std::make_shared<const std::vector<int32_t>>(std::vector<int32_t>{from, to});
    return std::make_shared<BrambleSiegeUnit>(UnitRow(row), faction, path, UnitPositionOffset::Middle,
                                              battlefield.Towers().Item(from)->Position(), to, &battlefield);
}

// Makes separate updates instead of one long one, because countdowns are checked once per update.
// Step(field, 0.25f, 4) is one second in four updates.
void BrambleSiegeTest::Step(Battlefield& battlefield, float dt, int times) {
    for (int i = 0; i < times; ++i) {
        battlefield.Update(dt);
    }
}

}  // namespace BrambleSiege::Gameplay::Data::Testing
