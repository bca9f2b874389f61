#pragma once
// The steering agent of one walking unit: a disc in the ground plane that walks toward a
// destination while keeping clear of other agents and of obstacle edges, by optimal
// reciprocal collision avoidance. Every step runs schedule(), then computeNeighbors() and
// computeNewVelocity(), then update(), each phase for all agents before the next starts.
// Everything is F64 arithmetic; each product, negation and division below is placed as
// the server places it, so that both reach the same bits.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "battle/navigation/KdTree.h"
#include "battle/navigation/Line.h"
#include "battle/world/IUnitNavigation.h"
#include "math/F64.h"
#include "math/F64Vec2.h"

namespace Battle {

class NavigationSystem;
class Obstacle;

class Agent final : public IUnitNavigation, public std::enable_shared_from_this<Agent> {
public:
    using F64 = FixMath::F64;
    using F64Vec2 = FixMath::F64Vec2;
    // A neighbour by squared distance (first) and agent (second), with its place in the
    // agent tree's packed entries (-1 when it was added from outside the tree).
    struct AgentNeighbor {
        F64 first;
        const Agent* second = nullptr;
        int32_t slot = -1;
    };
    using ObstacleNeighbor = std::pair<F64, const Obstacle*>;

    // Cosine below which a turn halves the new velocity: -0.5, more than 120 degrees.
    static constexpr F64 MaximumAngle = F64::FromRaw(-(int64_t{1} << 31));
    // Priorities of a stopped and of a charging agent: everybody walks through a stopped
    // agent, and everybody avoids a charging one.
    static constexpr int32_t StoppedPriority = 99;
    static constexpr int32_t ChargePriority = 0;

    explicit Agent(NavigationSystem& simulator) noexcept;

    // IUnitNavigation
    F64Vec2 prefVelocity() const override { return prefVelocity_; }
    F64Vec2 velocity() const override { return velocity_; }
    F64Vec2 Position() const override { return position_; }
    void SetPosition(F64Vec2 value) override { position_ = value; }
    F64 speed() const override { return baseSpeed_; }
    void SetSpeed(F64 value) override { baseSpeed_ = value; }
    bool enabled() const override { return enabled_; }
    void SetEnabled(bool value) override;
    int32_t avoidancePriority() const override { return avoidancePriority_; }
    void SetAvoidancePriority(int32_t value) override { baseAvoidancePriority_ = value; }
    F64Vec2 destination() const override { return destination_; }
    bool isStopped() const override { return isStopped_; }
    void SetIsStopped(bool value) override { isStopped_ = value; }
    F64 stoppedSpeed() const override { return stoppedSpeed_; }
    void SetStoppedSpeed(F64 value) override { stoppedSpeed_ = value; }
    F64 speedModifier() const override { return speedModifier_; }
    void SetSpeedModifier(F64 value) override { speedModifier_ = value; }
    int32_t Id() const override { return Id_; }
    void SetId(int32_t value) override { Id_ = value; }
    void Warp(F64Vec2 position) override;
    void SetDestination(F64Vec2 position) override;
    bool raycast(F64Vec2 target, F64Vec2& point) const override;
    bool isChargeMode() const override { return isChargeMode_; }
    void SetIsChargeMode(bool value) override { isChargeMode_ = value; }
    void setRadius(F64 value) override { radius_ = value; }

    // Plain accessors of the fields.
    F64Vec2 getPosition() const noexcept { return position_; }
    F64Vec2 getVelocity() const noexcept { return velocity_; }
    F64Vec2 getPrefVelocity() const noexcept { return prefVelocity_; }
    void setPosition(F64Vec2 value) noexcept { position_ = value; }
    void setPrefVelocity(F64Vec2 value) noexcept { prefVelocity_ = value; }
    void setVelocity(F64Vec2 value) noexcept { velocity_ = value; }
    void setMaxNeighbors(int32_t value) noexcept { maxNeighbors_ = value; }
    // Writes the effective priority directly, unlike SetAvoidancePriority, which waits for
    // the next schedule.
    void setAvoidancePriority(int32_t value) noexcept { avoidancePriority_ = value; }
    // The navigation layer bit itself (not a layer number).
    void setMask(int32_t value) noexcept { mask_ = value; }

    // Read-only views of this step's results. id is the agent's index at the last rebuild,
    // -1 before it.
    int32_t id() const noexcept { return id_; }
    F64Vec2 newVelocity() const noexcept { return newVelocity_; }
    F64 maxSpeed() const noexcept { return maxSpeed_; }
    F64 radius() const noexcept { return radius_; }
    int32_t mask() const noexcept { return mask_; }
    F64 neighborDist() const noexcept { return neighborDist_; }
    int32_t maxNeighbors() const noexcept { return maxNeighbors_; }
    F64 timeHorizon() const noexcept { return timeHorizon_; }
    F64 timeHorizonObst() const noexcept { return timeHorizonObst_; }
    const std::vector<AgentNeighbor>& agentNeighbors() const noexcept { return agentNeighbors_; }
    const std::vector<ObstacleNeighbor>& obstacleNeighbors() const noexcept { return obstacleNeighbors_; }
    const std::vector<Line>& orcaLines() const noexcept { return orcaLines_; }

    // Phase 1: speed limit, priority and preferred velocity of this step.
    void schedule() noexcept;
    // Phase 2: the nearby obstacle edges and agents, then the chosen velocity. Reads other
    // agents' position, velocity, radius, mask and priority; writes only this agent.
    void computeNeighbors();
    void computeNewVelocity();
    // Phase 3: the move.
    void update() noexcept;

    // Called by the trees' queries. The agent tree's leaf loop passes its packed entry at
    // slot: kept if within the range and neither this agent, masked off, nor of a higher
    // priority, the range tested first since most of a leaf lies outside it once the list is
    // full. Inline, with insertNeighbor, for that loop. The agent range shrinks once the
    // list is full; the obstacle list has no limit.
    void insertPackedNeighbor(const KdTree::PackedAgent& other, int32_t slot, F64& rangeSq) {
        const F64Vec2 d = position_ - other.position_;
        const F64 distSq = d * d;
        if (!(distSq < rangeSq) || other.agent_ == this || (mask_ & other.mask_) == 0 ||
            avoidancePriority_ < other.priority_) {
            return;
        }
        insertNeighbor(distSq, other.agent_, slot, rangeSq);
    }
    void insertObstacleNeighbor(const Obstacle& obstacle, F64 rangeSq);

    // The linear programs over the lines' half-planes within the speed disc of radius.
    // linearProgram1 optimises on line lineNo given the lines before it; linearProgram2
    // returns the index of the first line it cannot satisfy, or the count when all hold;
    // linearProgram3 then finds the velocity that violates the soft lines least, keeping
    // the first numObstLines as hard constraints.
    static bool linearProgram1(const std::vector<Line>& lines, size_t lineNo, F64 radius, F64Vec2 opt,
                               bool directionOpt, F64Vec2& result) noexcept;
    static size_t linearProgram2(const std::vector<Line>& lines, F64 radius, F64Vec2 opt, bool directionOpt,
                                 F64Vec2& result) noexcept;
    void linearProgram3(const std::vector<Line>& lines, size_t numObstLines, size_t beginLine, F64 radius,
                        F64Vec2& result);

private:
    friend class KdTree;
    friend class NavigationSystem;

    void scheduleFields() noexcept;
    void addObstacleLines();
    void addAgentLines();
    // distSq is below rangeSq.
    void insertNeighbor(F64 distSq, const Agent* other, int32_t slot, F64& rangeSq);
    // Orders the neighbours by distance, equal distances in the order they came: each
    // entry's place is counted without a branch, where sorting by insertion mispredicts on
    // nearly every entry.
    void sortNeighbors() noexcept;

    std::vector<AgentNeighbor> agentNeighbors_;
    std::vector<ObstacleNeighbor> obstacleNeighbors_;
    std::vector<Line> orcaLines_;
    F64Vec2 position_;
    F64Vec2 prefVelocity_;
    F64Vec2 velocity_;
    int32_t id_ = -1;
    // Place in the agent tree's packed entries at the last build; -1 before it.
    int32_t treeSlot_ = -1;
    int32_t maxNeighbors_ = 0;
    F64 maxSpeed_;
    F64 neighborDist_;
    F64 radius_;
    F64 timeHorizon_;
    F64 timeHorizonObst_;
    int32_t avoidancePriority_ = 0;
    int32_t mask_ = 0;
    F64Vec2 newVelocity_;
    NavigationSystem* simulator_;
    std::vector<Line> tempLines_;
    F64 stoppedSpeed_ = F64::Half;
    F64 baseSpeed_;
    int32_t Id_ = 0;
    F64 stoppingDistance_;
    bool enabled_ = true;
    F64Vec2 destination_;
    bool isStopped_ = false;
    F64 speedModifier_ = F64::One;
    bool isChargeMode_ = false;
    int32_t baseAvoidancePriority_ = 0;
};

inline void Agent::insertNeighbor(F64 distSq, const Agent* other, int32_t slot, F64& rangeSq) {
    std::vector<AgentNeighbor>& list = agentNeighbors_;
    const size_t count = list.size();
    if (static_cast<int64_t>(count) < maxNeighbors_) {
        // Until the list is full the range stays, so the order can wait: appended in visit
        // order and sorted once, when full or when the search ends.
        AgentNeighbor& entry = list.emplace_back();
        entry.first = distSq;
        entry.second = other;
        entry.slot = slot;
        if (static_cast<int64_t>(count) + 1 == maxNeighbors_) {
            sortNeighbors();
            rangeSq = list.back().first;
        }
        return;
    }
    if (count == 0) return;  // a limit of 0 or less keeps nobody
    // Insertion from the back (the last entry drops out of a full list); equal distances
    // keep the earlier neighbour first. The fields are written one by one: a pair built
    // on the stack and copied in stalls the store forwarding in this hot loop.
    size_t i = count - 1;
    while (i != 0 && distSq < list[i - 1].first) {
        list[i] = list[i - 1];
        --i;
    }
    AgentNeighbor& entry = list[i];
    entry.first = distSq;
    entry.second = other;
    entry.slot = slot;
    if (static_cast<int64_t>(count) == maxNeighbors_) rangeSq = list.back().first;
}

}  // namespace Battle
