/*
 * Answers neighbour, ray and visibility queries from two trees. The agent tree is a flat array of
 * boxes over packed_, a copy of the agents' data in tree order; buildAgentTree() refills it and
 * stores each agent's slot, through which repack() updates single entries. The obstacle tree
 * splits the plane along obstacle edges and may cut an edge in two, adding obstacles to the
 * simulator. Neighbour queries take the nearer side first and skip the other when it is out of
 * range. The queries read the trees as last built, so moved agents or changed obstacles need a new
 * build.
 */
#include "battle/navigation/KdTree.h"

#include <algorithm>
#include <utility>

#include "battle/navigation/Agent.h"
#include "battle/navigation/NavigationSystem.h"
#include "battle/navigation/Obstacle.h"
#include "battle/navigation/RVOMath.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec2;
using RVOMath::absSq;
using RVOMath::det;
using RVOMath::leftOf;
using RVOMath::RVO_EPSILON;
using RVOMath::sqr;

// The agent list is taken afresh when asked for or when the count differs. Swapping one agent for
// another leaves the count alone, so the caller has to pass true or agents_ keeps the old pointer.
void KdTree::buildAgentTree(bool rebuild) {
    const auto& current = simulator_->currentAgents_;
    if (rebuild || agents_.size() != current.size()) {
        // The system takes this room as agents join; agents set up otherwise grow it here.
        reserveAgents(current.size());
        agents_.clear();
        for (const auto& agent : current) agents_.push_back(agent.get());
        // Each split leaves at least one agent on both sides, so n agents need at most 2n - 1
        // nodes: 9 for 5 agents.
        agentTree_.assign(2 * agents_.size(), AgentTreeNode{});
    }
    // The build partitions the packed entries, then the agent list follows their order.
    packed_.resize(agents_.size());
    for (size_t i = 0; i < agents_.size(); ++i) {
        const Agent& a = *agents_[i];
        packed_[i] = {a.position_, a.velocity_, a.radius_, &a, a.mask_, a.avoidancePriority_};
    }
    if (!agents_.empty()) buildAgentTreeRecursive(0, static_cast<int32_t>(agents_.size()), 0);
    for (size_t i = 0; i < packed_.size(); ++i) {
        Agent* const agent = const_cast<Agent*>(packed_[i].agent_);
        agents_[i] = agent;
        agent->treeSlot_ = static_cast<int32_t>(i);
    }
}

void KdTree::reserveAgents(size_t count) {
    // Room at least doubles when it grows: with capacity 100, asking for 101 reserves 200 and
    // asking for 500 reserves 500. Sizes stay as they are, so buildAgentTree() still sees the
    // count change.
    const auto grow = [](auto& list, size_t room) {
        if (list.capacity() < room) list.reserve(std::max(room, 2 * list.capacity()));
    };
    grow(agents_, count);
    grow(packed_, count);
    grow(agentTree_, 2 * count);
}

void KdTree::repack(const Agent& agent) noexcept {
    const auto slot = static_cast<size_t>(agent.treeSlot_);
    // A slot can be unset or date from an earlier build, so it counts only if the entry there
    // still names this agent.
    if (agent.treeSlot_ < 0 || slot >= packed_.size() || packed_[slot].agent_ != &agent) return;
    // Position is not copied: the node boxes were computed from the packed one and might no longer
    // enclose it.
    packed_[slot].velocity_ = agent.velocity_;
    packed_[slot].priority_ = agent.avoidancePriority_;
}

void KdTree::buildAgentTreeRecursive(int32_t begin, int32_t end, int32_t node) {
    AgentTreeNode& n = agentTree_[static_cast<size_t>(node)];
    n.begin_ = begin;
    n.end_ = end;
    const F64Vec2 first = packed_[static_cast<size_t>(begin)].position_;
    n.minX_ = n.maxX_ = first.X();
    n.minY_ = n.maxY_ = first.Y();
    for (int32_t i = begin + 1; i < end; ++i) {
        const F64Vec2 p = packed_[static_cast<size_t>(i)].position_;
        n.maxX_ = F64::Max(n.maxX_, p.X());
        n.minX_ = F64::Min(n.minX_, p.X());
        n.maxY_ = F64::Max(n.maxY_, p.Y());
        n.minY_ = F64::Min(n.minY_, p.Y());
    }
    if (end - begin <= MAX_LEAF_SIZE) return;

    // Split the longer side of the box at its middle.
    const bool isVertical = n.maxX_ - n.minX_ > n.maxY_ - n.minY_;
    const F64 splitValue = isVertical ? F64::Half * (n.maxX_ + n.minX_) : F64::Half * (n.maxY_ + n.minY_);
    auto coordinate = [&](int32_t i) {
        const F64Vec2 p = packed_[static_cast<size_t>(i)].position_;
        return isVertical ? p.X() : p.Y();
    };

    int32_t left = begin;
    int32_t right = end;
    // Partitions the range around splitValue. With coordinates 7, 2, 9, 3 and a split at 5.5, 7
    // and 3 change places, giving 3, 2, 9, 7 and left = begin + 2.
    while (left < right) {
        while (left < right && coordinate(left) < splitValue) ++left;
        while (right > left && coordinate(right - 1) >= splitValue) --right;
        if (left < right) {
            std::swap(packed_[static_cast<size_t>(left)], packed_[static_cast<size_t>(right - 1)]);
            ++left;
            --right;
        }
    }

    // All on one side (equal coordinates): take one agent to the left all the same.
    int32_t leftSize = left - begin;
    // With leftSize at 0, right_ below would be this node again and the recursion would not end.
    if (leftSize == 0) {
        ++leftSize;
        ++left;
    }
    n.left_ = node + 1;
    // The left subtree starts at node + 1 and has at most 2 * leftSize - 1 nodes, so the right one
    // starts just past that room: from node 0 with leftSize 3, left may use 1 to 5 and right
    // begins at 6.
    n.right_ = node + 2 * leftSize;
    buildAgentTreeRecursive(begin, left, n.left_);
    buildAgentTreeRecursive(left, end, n.right_);
}

void KdTree::computeAgentNeighbors(Agent& agent, F64& rangeSq) const {
    if (agents_.empty()) return;
    queryAgentTreeRecursive(agent, agent.position_.X(), agent.position_.Y(), rangeSq, 0);
}

namespace {

// The gap from v to [min, max] on one axis, picked by masks: which side of the box a query
// lies on is data a branch predictor guesses badly.
[[gnu::always_inline]] inline F64 GapTo(F64 v, F64 min, F64 max) noexcept {
    // A true flag negated has all bits set and keeps its difference; a false one drops it. For the
    // box 5 to 9, v = 3 gives 2, v = 12 gives 3 and v = 7 gives 0.
    const bool below = v < min;
    const bool above = !below && v > max;
    return F64::FromRaw(((min - v).Raw & -static_cast<int64_t>(below)) | ((v - max).Raw & -static_cast<int64_t>(above)));
}

// Squared distance from (x, y) to the node's box. Of the two gaps on an axis at most one
// is above zero, so the sum of the four squares is the sum of these two.
[[gnu::always_inline]] inline F64 DistSqToBox(const KdTree::AgentTreeNode& n, F64 x, F64 y) noexcept {
    return sqr(GapTo(x, n.minX_, n.maxX_)) + sqr(GapTo(y, n.minY_, n.maxY_));
}

}  // namespace

void KdTree::queryAgentTreeRecursive(Agent& agent, F64 x, F64 y, F64& rangeSq, int32_t node) const {
    const AgentTreeNode& n = agentTree_[static_cast<size_t>(node)];
    // Must be the same test as in the build, which sets no left_ and right_ on a leaf; values
    // there may be left from an earlier tree.
    if (n.end_ - n.begin_ <= MAX_LEAF_SIZE) {
        // Agent::insertPackedNeighbor with what it reads of the agent and the range held
        // here: the list's stores could alias them, so the compiler would load them again
        // for every entry.
        const PackedAgent* const packed = packed_.data();
        const int32_t mask = agent.mask_;
        const int32_t priority = agent.avoidancePriority_;
        F64 range = rangeSq;
        for (int32_t i = n.begin_; i < n.end_; ++i) {
            const PackedAgent& other = packed[static_cast<size_t>(i)];
            const F64 dx = x - other.position_.X();
            const F64 dy = y - other.position_.Y();
            const F64 distSq = sqr(dx) + sqr(dy);
            // Besides far agents and itself, the agent skips those sharing no mask bit and those
            // of higher priority: priority 1 ignores priority 2, while equal priorities see each
            // other.
            if (!(distSq < range) || other.agent_ == &agent || (mask & other.mask_) == 0 || priority < other.priority_)
                continue;
            agent.insertNeighbor(distSq, other.agent_, i, rangeSq);
            // insertNeighbor() may have lowered rangeSq; without this, later entries would be
            // tested against too wide a range.
            range = rangeSq;
        }
        return;
    }
    const F64 distSqLeft = DistSqToBox(agentTree_[static_cast<size_t>(n.left_)], x, y);
    const F64 distSqRight = DistSqToBox(agentTree_[static_cast<size_t>(n.right_)], x, y);

    // Nearer child first; on a tie the right one. rangeSq may shrink in between.
    if (distSqLeft < distSqRight) {
        if (distSqLeft < rangeSq) {
            queryAgentTreeRecursive(agent, x, y, rangeSq, n.left_);
            if (distSqRight < rangeSq) queryAgentTreeRecursive(agent, x, y, rangeSq, n.right_);
        }
    } else if (distSqRight < rangeSq) {
        queryAgentTreeRecursive(agent, x, y, rangeSq, n.right_);
        if (distSqLeft < rangeSq) queryAgentTreeRecursive(agent, x, y, rangeSq, n.left_);
    }
}

void KdTree::buildObstacleTree() {
    std::vector<Obstacle*> obstacles;
    obstacles.reserve(simulator_->currentObstacles_.size());
    for (const auto& obstacle : simulator_->currentObstacles_) obstacles.push_back(obstacle.get());
    obstacleTree_ = buildObstacleTreeRecursive(obstacles);
    cacheObstacleEdges(obstacleTree_.get());
}

void KdTree::cacheObstacleEdges(ObstacleTreeNode* node) {
    if (node == nullptr) return;
    // Copies for queryObstacleTreeRecursive(), which then needs no step through obstacle_ and
    // next_. They go stale if an obstacle's point or link changes, until the tree is built again.
    node->point1_ = node->obstacle_->point_;
    node->point2_ = node->obstacle_->next_->point_;
    node->lengthSq_ = absSq(node->point2_ - node->point1_);
    cacheObstacleEdges(node->left_.get());
    cacheObstacleEdges(node->right_.get());
}

std::unique_ptr<KdTree::ObstacleTreeNode> KdTree::buildObstacleTreeRecursive(const std::vector<Obstacle*>& obstacles) {
    if (obstacles.empty()) return nullptr;
    auto node = std::make_unique<ObstacleTreeNode>();
    const auto count = static_cast<int32_t>(obstacles.size());

    // The splitting edge that leaves the smaller larger side, and then the smaller
    // smaller side; edges that it would cut count on both sides.
    size_t optimalSplit = 0;
    // No candidate can reach count on a side, since the splitter itself is not counted, so the
    // first edge tried always beats this start.
    int32_t minLeft = count;
    int32_t minRight = count;
    for (size_t i = 0; i < obstacles.size(); ++i) {
        int32_t leftSize = 0;
        int32_t rightSize = 0;
        const F64Vec2 i1 = obstacles[i]->point_;
        const F64Vec2 i2 = obstacles[i]->next_->point_;
        const IntPair best{std::max(minLeft, minRight), std::min(minLeft, minRight)};
        for (size_t j = 0; j < obstacles.size(); ++j) {
            if (i == j) continue;
            const F64 j1LeftOfI = leftOf(i1, i2, obstacles[j]->point_);
            const F64 j2LeftOfI = leftOf(i1, i2, obstacles[j]->next_->point_);
            // A point within RVO_EPSILON of the line fits either side, so an edge lying on the
            // line passes this test and goes left. The second loop below must sort in the same
            // way, or the split chosen here is not the one made.
            if (j1LeftOfI >= -RVO_EPSILON && j2LeftOfI >= -RVO_EPSILON) {
                ++leftSize;
            } else if (j1LeftOfI <= RVO_EPSILON && j2LeftOfI <= RVO_EPSILON) {
                ++rightSize;
            } else {
                ++leftSize;
                ++rightSize;
            }
            // The sizes only grow, so a candidate that is already no better can be dropped.
            if (IntPair{std::max(leftSize, rightSize), std::min(leftSize, rightSize)} >= best) break;
        }
        if (IntPair{std::max(leftSize, rightSize), std::min(leftSize, rightSize)} < best) {
            minLeft = leftSize;
            minRight = rightSize;
            optimalSplit = i;
        }
    }

    std::vector<Obstacle*> leftObstacles;
    std::vector<Obstacle*> rightObstacles;
    Obstacle* const splitter = obstacles[optimalSplit];
    const F64Vec2 i1 = splitter->point_;
    const F64Vec2 i2 = splitter->next_->point_;
    for (size_t j = 0; j < obstacles.size(); ++j) {
        if (j == optimalSplit) continue;
        Obstacle* const obstacleJ1 = obstacles[j];
        Obstacle* const obstacleJ2 = obstacleJ1->next_;
        const F64Vec2 j1 = obstacleJ1->point_;
        const F64Vec2 j2 = obstacleJ2->point_;
        const F64 j1LeftOfI = leftOf(i1, i2, j1);
        const F64 j2LeftOfI = leftOf(i1, i2, j2);
        if (j1LeftOfI >= -RVO_EPSILON && j2LeftOfI >= -RVO_EPSILON) {
            leftObstacles.push_back(obstacleJ1);
        } else if (j1LeftOfI <= RVO_EPSILON && j2LeftOfI <= RVO_EPSILON) {
            rightObstacles.push_back(obstacleJ1);
        } else {
            // Cut edge j at the splitting line; the far part becomes a new edge.
            const F64 t = det(i2 - i1, j1 - i1) / det(i2 - i1, j1 - j2);
            Obstacle& newObstacle = simulator_->appendObstacle();
            // t is the share of edge j that lies before the line: with the line along x, j1 = (0,
            // 2) and j2 = (0, -1), it is 2 / 3 and the new point is (0, 0).
            newObstacle.point_ = j1 + t * (j2 - j1);
            newObstacle.previous_ = obstacleJ1;
            newObstacle.next_ = obstacleJ2;
            newObstacle.convex_ = true;
            newObstacle.direction_ = obstacleJ1->direction_;
            obstacleJ1->next_ = &newObstacle;
            obstacleJ2->previous_ = &newObstacle;
            // obstacleJ1 now ends at the cut, so it goes to j1's side and the new edge to the
            // other.
            if (j1LeftOfI > F64::Zero) {
                leftObstacles.push_back(obstacleJ1);
                rightObstacles.push_back(&newObstacle);
            } else {
                rightObstacles.push_back(obstacleJ1);
                leftObstacles.push_back(&newObstacle);
            }
        }
    }

    node->obstacle_ = splitter;
    node->left_ = buildObstacleTreeRecursive(leftObstacles);
    node->right_ = buildObstacleTreeRecursive(rightObstacles);
    return node;
}

void KdTree::computeObstacleNeighbors(Agent& agent, F64 rangeSq) const {
    queryObstacleTreeRecursive(agent, rangeSq, obstacleTree_.get());
}

void KdTree::queryObstacleTreeRecursive(Agent& agent, F64 rangeSq, const ObstacleTreeNode* node) const {
    if (node == nullptr) return;
    // leftOf is the signed distance times the edge's length: 2 to the right of an edge of length 4
    // gives -8, and 64 / 16 = 4 is the squared distance tested below.
    const F64 agentLeftOfLine = leftOf(node->point1_, node->point2_, agent.position_);

    const bool onLeft = agentLeftOfLine >= F64::Zero;
    queryObstacleTreeRecursive(agent, rangeSq, onLeft ? node->left_.get() : node->right_.get());

    // The squared distance to the line, sqr(left) / length^2, compared without dividing.
    if (RVOMath::quotientLess(sqr(agentLeftOfLine), node->lengthSq_, rangeSq)) {
        // Only the edge's outer (right) side blocks the agent.
        if (agentLeftOfLine < F64::Zero) agent.insertObstacleNeighbor(*node->obstacle_, rangeSq);
        // Whatever lies beyond the line is at least as far away as the line itself, so the other
        // side matters only when the line is in range.
        queryObstacleTreeRecursive(agent, rangeSq, onLeft ? node->right_.get() : node->left_.get());
    }
}

namespace {

// Every node is visited; t is lowered to the nearest crossing found.
bool RaycastRecursive(F64Vec2 from, F64Vec2 to, const KdTree::ObstacleTreeNode* node, F64& t) {
    t = F64::MaxValue;
    if (node == nullptr) return false;
    const Obstacle* obstacle1 = node->obstacle_;
    const Obstacle* obstacle2 = obstacle1->next_;
    bool hit = false;
    F64 u;
    // Counts crossings from the edge's right side to its left; a ray going the other way passes
    // through.
    if (leftOf(obstacle1->point_, obstacle2->point_, from) <= F64::Zero &&
        leftOf(obstacle1->point_, obstacle2->point_, to) >= F64::Zero &&
        RVOMath::intersect(obstacle1->point_, obstacle2->point_, from, to, u)) {
        t = F64::Min(t, u);
        hit = true;
    }
    F64 childT;
    if (RaycastRecursive(from, to, node->left_.get(), childT)) {
        t = F64::Min(t, childT);
        hit = true;
    }
    if (RaycastRecursive(from, to, node->right_.get(), childT)) {
        t = F64::Min(t, childT);
        hit = true;
    }
    return hit;
}

}  // namespace

bool KdTree::raycast(F64Vec2 from, F64Vec2 to, F64Vec2& point) const {
    F64 t = F64::Zero;
    const bool hit = RaycastRecursive(from, to, obstacleTree_.get(), t);
    // A miss yields the zero vector, which could also be a real hit, so callers have to look at
    // the return value.
    point = hit ? from + (to - from) * t : F64Vec2::Zero();
    return hit;
}

bool KdTree::queryVisibility(F64Vec2 q1, F64Vec2 q2, F64 radius) const {
    return queryVisibilityRecursive(q1, q2, radius, obstacleTree_.get());
}

bool KdTree::queryVisibilityRecursive(F64Vec2 q1, F64Vec2 q2, F64 radius, const ObstacleTreeNode* node) const {
    if (node == nullptr) return true;
    const Obstacle* obstacle1 = node->obstacle_;
    const Obstacle* obstacle2 = obstacle1->next_;
    const F64 q1LeftOfI = leftOf(obstacle1->point_, obstacle2->point_, q1);
    const F64 q2LeftOfI = leftOf(obstacle1->point_, obstacle2->point_, q2);
    const F64 invLengthI = F64::One / absSq(obstacle2->point_ - obstacle1->point_);
    const F64 radiusSq = sqr(radius);
    // When both ends are on one side and at least radius from the line, the disc's whole path
    // stays there and the subtree beyond need not be searched.
    const bool farFromLine = sqr(q1LeftOfI) * invLengthI >= radiusSq && sqr(q2LeftOfI) * invLengthI >= radiusSq;
    const auto* left = node->left_.get();
    const auto* right = node->right_.get();

    if (q1LeftOfI >= F64::Zero && q2LeftOfI >= F64::Zero)
        return queryVisibilityRecursive(q1, q2, radius, left) &&
               (farFromLine || queryVisibilityRecursive(q1, q2, radius, right));
    if (q1LeftOfI <= F64::Zero && q2LeftOfI <= F64::Zero)
        return queryVisibilityRecursive(q1, q2, radius, right) &&
               (farFromLine || queryVisibilityRecursive(q1, q2, radius, left));
    if (q1LeftOfI >= F64::Zero && q2LeftOfI <= F64::Zero)
        return queryVisibilityRecursive(q1, q2, radius, left) && queryVisibilityRecursive(q1, q2, radius, right);

    // The segment crosses the line from its right to its left: it must pass the edge's end
    // points on one side with room for the disc.
    const F64 point1LeftOfQ = leftOf(q1, q2, obstacle1->point_);
    const F64 point2LeftOfQ = leftOf(q1, q2, obstacle2->point_);
    // q1 is strictly right of the edge and q2 strictly left here, so they differ and the length is
    // not zero.
    const F64 invLengthQ = F64::One / absSq(q2 - q1);
    // With q1 = (0, -3), q2 = (0, 3), an edge from (2, 0) to (5, 0) and radius 1, the leftOf
    // values are -12 and -30. Their product is positive, and their squares over 36 are 4 and 25,
    // both above 1, so this edge leaves room.
    return point1LeftOfQ * point2LeftOfQ >= F64::Zero && sqr(point1LeftOfQ) * invLengthQ > radiusSq &&
           sqr(point2LeftOfQ) * invLengthQ > radiusSq && queryVisibilityRecursive(q1, q2, radius, left) &&
           queryVisibilityRecursive(q1, q2, radius, right);
}

}  // namespace Battle
