/*
 * Keeps two agent lists: edits go to _agents and set a flag, and rebuildAgentTree copies them to
 * currentAgents_, so the running step's list stays unchanged until then. Obstacles are appended as
 * closed rings of linked edges, which the obstacle tree is later built from.
 */
#include "battle/data/NavigationSystem.h"

#include <algorithm>
#include <cassert>

#include "battle/data/RVOMath.h"

namespace Battle {

std::shared_ptr<Agent> NavigationSystem::createAgent(F64Vec2 position, F64 neighborDist, int32_t maxNeighbors,
                                                     F64 timeHorizon, F64 timeHorizonObst, F64 radius, F64 maxSpeed,
                                                     int32_t mask, F64Vec2 velocity) {
    auto agent = std::make_shared<Agent>(*this);
    agent->position_ = position;
    agent->neighborDist_ = neighborDist;
    agent->maxNeighbors_ = maxNeighbors;
    agent->timeHorizon_ = timeHorizon;
    agent->timeHorizonObst_ = timeHorizonObst;
    agent->radius_ = radius;
    agent->_baseSpeed = maxSpeed;
    // The number is reduced to 0 to 31 before the shift, which keeps the shift defined: 33 becomes
    // 1 and gives the bit value 2.
    agent->mask_ = static_cast<int32_t>(uint32_t{1} << (static_cast<uint32_t>(mask) & 31u));
    agent->velocity_ = velocity;
    // No index yet; the next rebuildAgentTree assigns one.
    agent->id_ = -1;
    _agents.push_back(agent);
    _needRebuildAgents = true;
    return agent;
}

// Removing first keeps an agent from being listed twice. The agent must already be owned by a
// shared_ptr, or shared_from_this throws.
void NavigationSystem::AddAgent(Agent& agent) {
    removeAgent(agent);
    _agents.push_back(agent.shared_from_this());
    _needRebuildAgents = true;
}

void NavigationSystem::removeAgent(Agent& agent) {
    std::erase_if(_agents, [&](const std::shared_ptr<Agent>& a) { return a.get() == &agent; });
    _needRebuildAgents = true;
}

// An agent removed from _agents stays alive and keeps its index in currentAgents_ until this runs.
// Indices are assigned before the tree is built, and with an unchanged list only the tree is
// refreshed.
void NavigationSystem::rebuildAgentTree() {
    const bool rebuild = _needRebuildAgents;
    if (rebuild) {
        currentAgents_ = _agents;
        for (size_t i = 0; i < currentAgents_.size(); ++i) currentAgents_[i]->id_ = static_cast<int32_t>(i);
    }
    kdTree_.buildAgentTree(rebuild);
    _needRebuildAgents = false;
}

Obstacle& NavigationSystem::appendObstacle() {
    // Each edge is allocated separately, so the raw previous_ and next_ pointers stay valid when
    // the vector grows.
    auto& obstacle = currentObstacles_.emplace_back(std::make_unique<Obstacle>());
    obstacle->id_ = static_cast<int32_t>(currentObstacles_.size() - 1);
    return *obstacle;
}

void NavigationSystem::createObstacle(const std::vector<F64Vec2>& vertices) {
    if (vertices.empty()) return;
    // The closing link looks up the ring's first edge, which a single vertex has not yet.
    assert(vertices.size() >= 2 && "an obstacle ring needs two vertices or more");
    const size_t n = vertices.size();
    const size_t first = currentObstacles_.size();
    for (size_t i = 0; i < n; ++i) {
        // Neighbours wrap around the ring: with four vertices, the last one (3) has next 0 and
        // prev 2.
        const size_t next = i == n - 1 ? 0 : i + 1;
        const size_t prev = i == 0 ? n - 1 : i - 1;
        // Taken before the append, since back() is the new edge afterwards. It is null for the
        // first vertex, which keeps this ring unlinked from an earlier one.
        Obstacle* const last = i != 0 ? currentObstacles_.back().get() : nullptr;
        Obstacle& obstacle = appendObstacle();
        obstacle.point_ = vertices[i];
        if (last != nullptr) {
            obstacle.previous_ = last;
            last->next_ = &obstacle;
        }
        if (i == n - 1) {
            Obstacle* const firstEdge = currentObstacles_[first].get();
            obstacle.next_ = firstEdge;
            firstEdge->previous_ = &obstacle;
        }
        // The unit direction of the edge from this vertex to the next.
        obstacle.direction_ = RVOMath::normalize(vertices[next] - vertices[i]);
        // Three vertices in a straight line give zero and count as convex; a two-vertex ring has
        // no corner to test, so both of its ends do too.
        obstacle.convex_ =
            n == 2 || RVOMath::leftOf(vertices[prev], vertices[i], vertices[next]) >= FixMath::F64::Zero;
    }
}

}  // namespace Battle
