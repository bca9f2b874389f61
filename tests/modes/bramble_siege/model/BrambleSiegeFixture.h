#pragma once
// Shared set-up of the tower-capture model tests: tower and unit rows of our own, a clean
// client bus, and small graphs of straight roads.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/JsonFixtureRegistry.h"
#include "modes/bramble_siege/model/Battlefield.h"
#include "modes/bramble_siege/model/BrambleGraph.h"

namespace BrambleSiege::Gameplay::Data::Testing {

struct NodeSpec {
    int32_t id;
    std::string type;
    Faction faction;
    int32_t count;
    Platform::Vector3 position;
    int32_t level = 1;
};

// Straight two-knot roads between the towers' positions, in the given direction.
BrambleGraph MakeGraph(const std::vector<NodeSpec>& nodes, const std::vector<std::pair<int32_t, int32_t>>& roads);
// A linear spline through the points.
Spline LinearSpline(const std::vector<Platform::Vector3>& points);

class BrambleSiegeTest : public ::testing::Test {
protected:
    BrambleSiegeTest();
    ~BrambleSiegeTest() override;

    // Rows: "Infantry" factory levels 1 to 4 (capacity 10, produce and decrease 1 s, upgrade
    // cost 5 over 2 s, defence 1), "Fort" factory (capacity 50, defence 2), "ArcherTower"
    // archer levels 1 and 2 (capacity 10, attack 1 every 1 s, radius 10); units "Footman"
    // (speed 3, attack 1, hp 2), "Heavy" (attack 4.3), "Brute" (attack 3).
    const Model::Configs::BsUnitConfig* UnitRow(const std::string& key);

    // A subscribed battlefield.
    std::unique_ptr<Battlefield> Make(BrambleGraph graph);

    // A unit of the row on the road from `from` to `to`, not added to the battlefield.
    std::shared_ptr<BrambleSiegeUnit> MakeUnit(Battlefield& battlefield, const std::string& row, Faction faction,
                                               int32_t from, int32_t to);

    void Step(Battlefield& battlefield, float dt, int times);

    Model::Configs::Testing::JsonFixtureRegistry rows_;
};

}  // namespace BrambleSiege::Gameplay::Data::Testing
