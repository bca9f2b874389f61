/*
 * Finds the cheapest road route between two towers with Dijkstra's search. FindPath answers from
 * the cache when it can; otherwise it spreads out from the start, settling the cheapest queued
 * tower each round, and walks the stored predecessors back to build the list. A tower of another
 * faction can end a route but is never passed through. The node table and queue are members reused
 * by each search, so searches must not overlap.
 */
#include "modes/bramble_siege/model/PathFinder.h"

#include <algorithm>
#include <memory>

#include "modes/bramble_siege/model/Battlefield.h"

namespace BrambleSiege::Gameplay::Data {

PathFinder::PathFinder(Data::Battlefield* battlefield, const BrambleGraph* graph, int32_t towerCount)
    : battlefield_(battlefield), graph_(graph), nodes_(static_cast<size_t>(towerCount)) {
    // Only a starting size: a tower can be queued once per road leading to it, so the queue may
    // grow past this.
    queue_.reserve(static_cast<size_t>(towerCount));
}

PathFinder::~PathFinder() = default;

int PathFinder::SortFunc(const MoveNode& x, const MoveNode& y) {
    return x.totalCost < y.totalCost ? -1 : (y.totalCost < x.totalCost ? 1 : 0);
}

void PathFinder::InvalidatePathCache() {
    pathCache_.clear();
}

bool PathFinder::FindPath(int32_t from, int32_t to, Data::Faction faction, TowerPath& path) {
    const auto key = std::make_tuple(from, to, faction);
    // The key holds the faction but not who owns the towers between, so an entry is right only
    // until some tower changes hands; InvalidatePathCache must run then.
    if (auto cached = pathCache_.find(key); cached != pathCache_.end()) {
        path = cached->second;
        return true;
    }
    path = std::make_shared<const std::vector<int32_t>>();
    if (from == to || battlefield_->Towers().Item(from)->Faction() != faction) {
        return false;
    }
    // The table still holds the marks of the previous search.
    for (VisitedNode& node : nodes_) {
        node = VisitedNode{};
    }
    queue_.clear();
    // The previous id -1 marks the start and later stops the walk back.
    queue_.push_back(MoveNode{-1, from, 0.0f});
    while (!queue_.empty()) {
        // A stable sort keeps equal costs in the order they were found, so runs repeat.
        std::stable_sort(queue_.begin(), queue_.end(),
                         [](const MoveNode& x, const MoveNode& y) { return SortFunc(x, y) < 0; });
        const MoveNode entry = queue_.front();
        queue_.erase(queue_.begin());
        VisitedNode& visited = nodes_[static_cast<size_t>(entry.target)];
        // A tower may be queued several times and the cheapest entry comes out first. With roads
        // A-B 5, A-C 1 and C-B 2, B is queued at 5 and at 3; the 3 settles it and the 5 is dropped
        // here.
        if (visited.visited) {
            continue;
        }
        visited.visited = true;
        visited.from = entry.previous;
        // Tested when taken from the queue, not when added, since a cheaper way to the target
        // could still turn up until then.
        if (entry.target == to) {
            auto found = std::make_shared<std::vector<int32_t>>();
            for (int32_t at = to; at != -1; at = nodes_[static_cast<size_t>(at)].from) {
                found->push_back(at);
            }
            std::reverse(found->begin(), found->end());
            path = found;
            pathCache_.emplace(key, path);
            return true;
        }
        // Comes after the target test, so a foreign tower can be reached as the goal while its
        // roads are not followed.
        if (battlefield_->Towers().Item(entry.target)->Faction() != faction) {
            continue;
        }
        for (const auto& edge : graph_->GetConnections(entry.target)) {
            if (nodes_[static_cast<size_t>(edge.To)].visited) {
                continue;
            }
            queue_.push_back(MoveNode{entry.target, edge.To, entry.totalCost + edge.Metadata.Length()});
        }
    }
    return false;
}

}  // namespace BrambleSiege::Gameplay::Data
