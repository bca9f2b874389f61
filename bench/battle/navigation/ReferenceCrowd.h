#pragma once
// A reference to measure our crowd avoidance against: optimal reciprocal collision
// avoidance as published (van den Berg, Guy, Lin and Manocha, "Reciprocal n-body collision
// avoidance", 2011), in double precision, agents only. Each step rebuilds a k-d tree over
// the agents (leaves of up to 10, split at the middle of the longer side of the box), finds
// each agent's nearest neighbours within its radius (at most its neighbour count), turns each
// neighbour into one half-plane of permitted velocities, and picks the velocity nearest the
// preferred one with the 2-D linear program inside the speed disc, falling back to the 3-D
// program (least violation) when the half-planes leave nothing. Then every agent moves.
// Written plainly, as a library would be: agents on the heap, the tree over their pointers.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace ReferenceCrowd {

struct Vec2 {
    double x = 0;
    double y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) noexcept { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) noexcept { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator-(Vec2 a) noexcept { return {-a.x, -a.y}; }
inline Vec2 operator*(double s, Vec2 a) noexcept { return {s * a.x, s * a.y}; }
inline Vec2 operator*(Vec2 a, double s) noexcept { return {s * a.x, s * a.y}; }
inline Vec2 operator/(Vec2 a, double s) noexcept { return {a.x / s, a.y / s}; }
inline double operator*(Vec2 a, Vec2 b) noexcept { return a.x * b.x + a.y * b.y; }

// Velocities v with det(direction, point - v) <= 0 are permitted.
struct Line {
    Vec2 point;
    Vec2 direction;
};

struct AgentParams {
    double neighborDist = 0;
    size_t maxNeighbors = 0;
    double timeHorizon = 0;
    double radius = 0;
    double maxSpeed = 0;
};

class Simulator;

class Agent {
public:
    Vec2 position;
    Vec2 velocity;
    Vec2 prefVelocity;
    AgentParams params;
    // Walkers leave an arrived agent out of their neighbours (it still avoids them), as our
    // priorities do; plain avoidance jams a circle's last agents against the arrived ones.
    bool arrived = false;

private:
    friend class Simulator;
    void insertNeighbor(const Agent& other, double& rangeSq);
    void computeNewVelocity(double timeStep);

    std::vector<std::pair<double, const Agent*>> neighbors_;
    std::vector<Line> lines_;
    std::vector<Line> projectedLines_;
    Vec2 newVelocity_;
};

class Simulator {
public:
    explicit Simulator(double timeStep) noexcept : timeStep_(timeStep) {}

    Agent& addAgent(Vec2 position, const AgentParams& params);
    size_t agentCount() const noexcept { return agents_.size(); }
    Agent& agent(size_t i) noexcept { return *agents_[i]; }

    // The tree, then every agent's neighbours and new velocity, then every move.
    void doStep();

private:
    struct Node {
        size_t begin = 0;
        size_t end = 0;
        size_t left = 0;
        size_t right = 0;
        double minX = 0;
        double maxX = 0;
        double minY = 0;
        double maxY = 0;
    };

    void buildTree();
    void buildRecursive(size_t begin, size_t end, size_t node);
    void queryRecursive(Agent& agent, double& rangeSq, size_t node) const;

    double timeStep_;
    std::vector<std::unique_ptr<Agent>> agents_;
    std::vector<Agent*> treeAgents_;
    std::vector<Node> tree_;
};

}  // namespace ReferenceCrowd
