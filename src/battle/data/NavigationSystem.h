#pragma once
// The crowd simulation's core: the agents of the running step, the obstacle edges and the
// two spatial trees over them. It builds everything on the main thread; the agents' phases
// then only read it.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/data/Agent.h"
#include "battle/data/KdTree.h"
#include "battle/data/Obstacle.h"
#include "math/F64.h"
#include "math/F64Vec2.h"

namespace Battle {

class NavigationSystem {
public:
    using F64 = FixMath::F64;
    using F64Vec2 = FixMath::F64Vec2;

    NavigationSystem() : kdTree_(*this) {}
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    // A new enabled agent at the end of the agent list. mask is a layer number: the agent's
    // layer bit is 1 << (mask & 31). The speed limit stays 0 until the first schedule.
    std::shared_ptr<Agent> createAgent(F64Vec2 position, F64 neighborDist, int32_t maxNeighbors, F64 timeHorizon,
                                       F64 timeHorizonObst, F64 radius, F64 maxSpeed, int32_t mask, F64Vec2 velocity);
    // Moves the agent to the end of the list (appends it when absent).
    void AddAgent(Agent& agent);
    void removeAgent(Agent& agent);

    // Takes the agent list of the coming step when it changed (each agent's id_ becomes its
    // index) and rebuilds the agent tree; the tree takes fresh arrays exactly then.
    void rebuildAgentTree();

    // Appends one ring of edges; counter-clockwise rings keep agents outside, clockwise ones
    // inside. Rings of one vertex are not supported.
    void createObstacle(const std::vector<F64Vec2>& vertices);
    // Builds the obstacle tree over the edges created so far; splits add edges.
    void processObstacles() { kdTree_.buildObstacleTree(); }

    bool raycast(F64Vec2 from, F64Vec2 to, F64Vec2& point) const { return kdTree_.raycast(from, to, point); }
    bool queryVisibility(F64Vec2 q1, F64Vec2 q2, F64 radius) const {
        return kdTree_.queryVisibility(q1, q2, radius);
    }

    F64 getTimeStep() const noexcept { return timeStep_; }
    void setTimeStep(F64 timeStep) noexcept { timeStep_ = timeStep; }

    const std::vector<std::shared_ptr<Agent>>& currentAgents() const noexcept { return currentAgents_; }
    const std::vector<std::unique_ptr<Obstacle>>& currentObstacles() const noexcept { return currentObstacles_; }
    const KdTree& kdTree() const noexcept { return kdTree_; }

private:
    friend class Agent;
    friend class KdTree;

    Obstacle& appendObstacle();

    std::vector<std::shared_ptr<Agent>> currentAgents_;
    std::vector<std::unique_ptr<Obstacle>> currentObstacles_;
    KdTree kdTree_;
    F64 timeStep_;
    bool _needRebuildAgents = false;
    std::vector<std::shared_ptr<Agent>> _agents;
};

}  // namespace Battle
