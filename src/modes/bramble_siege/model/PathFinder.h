#pragma once
// Shortest paths through the searching side's own towers, roads measured by spline length,
// cached until the next capture.

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "modes/bramble_siege/model/BrambleGraph.h"
#include "modes/bramble_siege/model/BrambleSiegeUnit.h"
#include "modes/bramble_siege/model/Faction.h"

namespace BrambleSiege::Gameplay::Data {

class Battlefield;

class PathFinder {
public:
    struct VisitedNode {
        int32_t from = -1;
        bool visited = false;
    };
    struct MoveNode {
        int32_t previous = -1;
        int32_t target = 0;
        float totalCost = 0.0f;
    };

    // Tower ids index the search state, so they are 0 to N-1 (the battlefield checks).
    PathFinder(Data::Battlefield* battlefield, const BrambleGraph* graph, int32_t towerCount);
    ~PathFinder();

    // On success path runs from `from` to `to`, both included; on failure it is a new empty
    // list. Failures are not cached.
    bool FindPath(int32_t from, int32_t to, Data::Faction faction, TowerPath& path);
    void InvalidatePathCache();
    static int SortFunc(const MoveNode& x, const MoveNode& y);

private:
    Data::Battlefield* battlefield_;
    const BrambleGraph* graph_;
    std::vector<VisitedNode> nodes_;
    std::vector<MoveNode> queue_;
    std::map<std::tuple<int32_t, int32_t, Data::Faction>, TowerPath> pathCache_;
};

}  // namespace BrambleSiege::Gameplay::Data
