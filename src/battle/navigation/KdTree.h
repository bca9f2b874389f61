#pragma once
// The two spatial trees of the crowd: a k-d tree over the agents, rebuilt every step, and
// a partition of the plane by obstacle edges, rebuilt when the obstacles change. Both
// answer the neighbour searches of the agents; the obstacle tree also answers the ray and
// visibility tests.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "math/F64.h"
#include "math/F64Vec2.h"

namespace Battle {

class Agent;
class NavigationSystem;
class Obstacle;

class KdTree {
public:
    friend class Agent;

    using F64 = FixMath::F64;
    using F64Vec2 = FixMath::F64Vec2;

    static constexpr int32_t MAX_LEAF_SIZE = 10;

    // Agents [begin_, end_) of agents_ with their bounding box; children by index.
    struct AgentTreeNode {
        int32_t begin_ = 0;
        int32_t end_ = 0;
        int32_t left_ = 0;
        int32_t right_ = 0;
        F64 maxX_;
        F64 maxY_;
        F64 minX_;
        F64 minY_;
    };

    struct ObstacleTreeNode {
        Obstacle* obstacle_ = nullptr;  // the splitting edge
        std::unique_ptr<ObstacleTreeNode> left_;
        std::unique_ptr<ObstacleTreeNode> right_;
        // The edge's end points and squared length, taken once the tree is complete.
        F64Vec2 point1_;
        F64Vec2 point2_;
        F64 lengthSq_;
    };

    // What the neighbour search and the avoidance lines read of an agent, in tree order:
    // taken at the build, velocity and priority again at the agent's schedule.
    struct PackedAgent {
        F64Vec2 position_;
        F64Vec2 velocity_;
        F64 radius_;
        const Agent* agent_ = nullptr;
        int32_t mask_ = 0;
        int32_t priority_ = 0;
    };

    // Ordered lexicographically.
    struct IntPair {
        int32_t a_ = 0;
        int32_t b_ = 0;
        friend constexpr bool operator<(IntPair p, IntPair q) noexcept {
            return p.a_ < q.a_ || (!(q.a_ < p.a_) && p.b_ < q.b_);
        }
        friend constexpr bool operator>=(IntPair p, IntPair q) noexcept { return !(p < q); }
        friend constexpr bool operator<=(IntPair p, IntPair q) noexcept {
            return (p.a_ == q.a_ && p.b_ == q.b_) || p < q;
        }
        friend constexpr bool operator>(IntPair p, IntPair q) noexcept { return !(p <= q); }
    };

    explicit KdTree(NavigationSystem& simulator) noexcept : simulator_(&simulator) {}

    // Takes the system's current agents anew when their count changed or rebuild is set;
    // otherwise keeps the order the previous build left them in, which decides the order
    // of equal-distance neighbours.
    void buildAgentTree(bool rebuild);
    // Room for count agents in the lists the agent tree's builds fill; grows by doubling.
    void reserveAgents(size_t count);
    // Splits edges that cross a splitting line; the new edges join the system's list.
    void buildObstacleTree();

    void computeAgentNeighbors(Agent& agent, F64& rangeSq) const;
    void computeObstacleNeighbors(Agent& agent, F64 rangeSq) const;

    // Whether the segment from -> to crosses an edge from its right side to its left side;
    // point is the nearest such crossing, (0, 0) when there is none.
    bool raycast(F64Vec2 from, F64Vec2 to, F64Vec2& point) const;
    // Whether a disc of radius can move from q1 to q2 without touching an edge.
    bool queryVisibility(F64Vec2 q1, F64Vec2 q2, F64 radius) const;

    const std::vector<Agent*>& agents() const noexcept { return agents_; }
    const std::vector<PackedAgent>& packedAgents() const noexcept { return packed_; }
    const std::vector<AgentTreeNode>& agentTree() const noexcept { return agentTree_; }
    const ObstacleTreeNode* obstacleTree() const noexcept { return obstacleTree_.get(); }

private:
    void buildAgentTreeRecursive(int32_t begin, int32_t end, int32_t node);
    std::unique_ptr<ObstacleTreeNode> buildObstacleTreeRecursive(const std::vector<Obstacle*>& obstacles);
    void queryAgentTreeRecursive(Agent& agent, F64 x, F64 y, F64& rangeSq, int32_t node) const;
    static void cacheObstacleEdges(ObstacleTreeNode* node);
    // The agent's schedule refreshes its own entry.
    void repack(const Agent& agent) noexcept;
    void queryObstacleTreeRecursive(Agent& agent, F64 rangeSq, const ObstacleTreeNode* node) const;
    bool queryVisibilityRecursive(F64Vec2 q1, F64Vec2 q2, F64 radius, const ObstacleTreeNode* node) const;

    NavigationSystem* simulator_;
    std::vector<Agent*> agents_;
    std::vector<PackedAgent> packed_;
    std::vector<AgentTreeNode> agentTree_;
    std::unique_ptr<ObstacleTreeNode> obstacleTree_;
};

}  // namespace Battle
