#pragma once
// The level graph: towers as nodes, roads as directed edges carrying their splines.

#include <cstdint>
#include <string>
#include <string_view>

#include "modes/bramble_siege/model/Faction.h"
#include "modes/bramble_siege/model/Graph.h"
#include "modes/bramble_siege/model/Spline.h"
#include "platform/math/Vector3.h"

namespace BrambleSiege::Gameplay::Data {

struct BrambleNodeMeta {
    std::string TowerType;
    Data::Faction Faction = Data::Faction::Self;
    int32_t Level = 1;
    // Negative: full to the level's capacity.
    int32_t InitialCount = 0;
    Platform::Vector3 Position;
};

using BrambleGraph = Graph<BrambleNodeMeta, Spline>;

// Reads a level document. Member names match without regard to ASCII case; unknown members
// are ignored. Invalid JSON and the graph's own errors abort the whole document.
class BrambleGraphReader {
public:
    static BrambleGraph Read(std::string_view json);
    static BrambleGraph ReadFile(const std::string& path);
};

}  // namespace BrambleSiege::Gameplay::Data
