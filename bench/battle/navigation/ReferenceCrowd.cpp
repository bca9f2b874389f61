/*
 * Moves a crowd of disc-shaped agents in fixed time steps, each choosing a velocity that avoids
 * its neighbours. A step rebuilds the tree over agent positions, and a query through it fills each
 * agent's neighbour list, which then becomes half-planes of permitted velocities. The linear
 * programs pick a velocity from those half-planes, and a separate pass applies it. Velocities are
 * all computed from the positions and velocities at the start of the step, so the order of the
 * agents does not let one react to another's move.
 */
#include "ReferenceCrowd.h"

#include <algorithm>
#include <cmath>

namespace ReferenceCrowd {

namespace {

// Directions are unit vectors, so their determinant is the sine of the angle between them; at or
// below this they count as parallel.
constexpr double Epsilon = 0.00001;
// Both the build and the query use this limit to tell a leaf, so the two must agree: a leaf's
// child indices are not set.
constexpr size_t MaxLeafSize = 10;

double absSq(Vec2 v) noexcept { return v * v; }
double det(Vec2 a, Vec2 b) noexcept { return a.x * b.y - a.y * b.x; }
// The vector must not be zero, since its length is the divisor.
Vec2 normalize(Vec2 v) noexcept { return v / std::sqrt(v * v); }

// The best point on line lineNo within the disc and the lines before it; false when none.
bool linearProgram1(const std::vector<Line>& lines, size_t lineNo, double radius, Vec2 opt, bool directionOpt,
                    Vec2& result) {
    const Line& line = lines[lineNo];
    const double dotProduct = line.point * line.direction;
    // Points on the line are point + t * direction, and the disc limits t to -dotProduct ±
    // sqrt(discriminant). For point (0, 3), direction (1, 0) and radius 5 the discriminant is 25 -
    // 9 = 16, so t runs from -4 to 4. A negative value means the line misses the disc.
    const double discriminant = dotProduct * dotProduct + radius * radius - absSq(line.point);
    if (discriminant < 0) return false;

    const double sqrtDiscriminant = std::sqrt(discriminant);
    double tLeft = -dotProduct - sqrtDiscriminant;
    double tRight = -dotProduct + sqrtDiscriminant;
    for (size_t i = 0; i < lineNo; ++i) {
        const double denominator = det(line.direction, lines[i].direction);
        const double numerator = det(lines[i].direction, line.point - lines[i].point);
        // A parallel line never cuts this one: either all of this line is permitted by it or, with
        // a negative numerator, none is.
        if (std::fabs(denominator) <= Epsilon) {
            if (numerator < 0) return false;
            continue;
        }
        const double t = numerator / denominator;
        // Line i permits t * denominator <= numerator, so the sign of the denominator decides
        // which end of the interval it cuts.
        if (denominator >= 0)
            tRight = std::min(tRight, t);
        else
            tLeft = std::max(tLeft, t);
        if (tLeft > tRight) return false;
    }

    if (directionOpt) {
        // Only the direction of opt counts here, so the best point is one end of the interval;
        // otherwise it is the projection of opt, clamped to the interval.
        result = opt * line.direction > 0 ? line.point + tRight * line.direction : line.point + tLeft * line.direction;
    } else {
        const double t = line.direction * (opt - line.point);
        result = line.point + std::clamp(t, tLeft, tRight) * line.direction;
    }
    return true;
}

// The permitted velocity nearest opt (or furthest along it); the index of the first line
// that cannot be met, or the count.
size_t linearProgram2(const std::vector<Line>& lines, double radius, Vec2 opt, bool directionOpt, Vec2& result) {
    // With directionOpt set, opt must be a unit vector, so that opt * radius lies on the edge of
    // the disc.
    if (directionOpt)
        result = opt * radius;
    else if (absSq(opt) > radius * radius)
        result = normalize(opt) * radius;
    else
        result = opt;

    for (size_t i = 0; i < lines.size(); ++i) {
        // A line the current result already meets changes nothing. If it is violated, the new
        // optimum lies on that line, so a search along it, bounded by the earlier lines, is
        // enough.
        if (det(lines[i].direction, lines[i].point - result) > 0) {
            const Vec2 previous = result;
            if (!linearProgram1(lines, i, radius, opt, directionOpt, result)) {
                result = previous;
                return i;
            }
        }
    }
    return lines.size();
}

// The velocity that violates the lines from beginLine on least.
void linearProgram3(const std::vector<Line>& lines, size_t beginLine, double radius, Vec2& result,
                    std::vector<Line>& projected) {
    // The largest violation accepted so far. Lines violated by no more than this cannot make the
    // worst case worse and are skipped.
    double distance = 0;
    for (size_t i = beginLine; i < lines.size(); ++i) {
        if (det(lines[i].direction, lines[i].point - result) <= distance) continue;
        projected.clear();
        // Each projected line marks where lines i and j are violated equally, with its permitted
        // side where j is violated no more than i. Optimising within these keeps line i the worst
        // while its violation shrinks.
        for (size_t j = 0; j < i; ++j) {
            Line line;
            const double determinant = det(lines[i].direction, lines[j].direction);
            if (std::fabs(determinant) <= Epsilon) {
                // Parallel lines facing the same way differ in violation by a constant, so no
                // velocity changes which is worse. Facing opposite ways, they balance halfway
                // between the two.
                if (lines[i].direction * lines[j].direction > 0) continue;
                line.point = 0.5 * (lines[i].point + lines[j].point);
            } else {
                line.point = lines[i].point +
                             (det(lines[j].direction, lines[i].point - lines[j].point) / determinant) *
                                 lines[i].direction;
            }
            line.direction = normalize(lines[j].direction - lines[i].direction);
            projected.push_back(line);
        }
        const Vec2 previous = result;
        // The vector passed is the unit normal of line i towards its permitted side, so the
        // program goes as far that way as the projected lines and the disc allow.
        if (linearProgram2(projected, radius, Vec2{-lines[i].direction.y, lines[i].direction.x}, true, result) <
            projected.size())
            result = previous;  // rounding only
        distance = det(lines[i].direction, lines[i].point - result);
    }
}

}  // namespace

// Agents live on the heap, so the returned reference and the tree's pointers stay valid when
// agents_ grows.
Agent& Simulator::addAgent(Vec2 position, const AgentParams& params) {
    auto agent = std::make_unique<Agent>();
    agent->position = position;
    agent->params = params;
    agents_.push_back(std::move(agent));
    return *agents_.back();
}

void Simulator::doStep() {
    buildTree();
    for (const auto& agent : agents_) {
        agent->neighbors_.clear();
        double rangeSq = agent->params.neighborDist * agent->params.neighborDist;
        // A maximum of zero must not reach insertNeighbor, which indexes the last element of the
        // list.
        if (agent->params.maxNeighbors > 0 && !tree_.empty()) queryRecursive(*agent, rangeSq, 0);
        agent->computeNewVelocity(timeStep_);
    }
    // Moving waits for a second loop; done in the first, later agents would see earlier ones
    // already moved.
    for (const auto& agent : agents_) {
        agent->velocity = agent->newVelocity_;
        agent->position = agent->position + timeStep_ * agent->velocity;
    }
}

void Simulator::buildTree() {
    // Pointers are collected again only when the agent count changes. Otherwise the order left by
    // the last step is partitioned afresh. Leaves are never empty, so n agents need at most 2n - 1
    // nodes.
    if (treeAgents_.size() != agents_.size()) {
        treeAgents_.clear();
        for (const auto& agent : agents_) treeAgents_.push_back(agent.get());
        tree_.assign(treeAgents_.empty() ? 0 : 2 * treeAgents_.size() - 1, Node{});
    }
    if (!treeAgents_.empty()) buildRecursive(0, treeAgents_.size(), 0);
}

// Covers the non-empty range [begin, end) of treeAgents_ and reorders the pointers within it, so
// that each node's agents stay contiguous.
void Simulator::buildRecursive(size_t begin, size_t end, size_t node) {
    Node& n = tree_[node];
    n.begin = begin;
    n.end = end;
    n.minX = n.maxX = treeAgents_[begin]->position.x;
    n.minY = n.maxY = treeAgents_[begin]->position.y;
    for (size_t i = begin + 1; i < end; ++i) {
        const Vec2 p = treeAgents_[i]->position;
        n.maxX = std::max(n.maxX, p.x);
        n.minX = std::min(n.minX, p.x);
        n.maxY = std::max(n.maxY, p.y);
        n.minY = std::min(n.minY, p.y);
    }
    if (end - begin <= MaxLeafSize) return;

    const bool vertical = n.maxX - n.minX > n.maxY - n.minY;
    const double split = vertical ? 0.5 * (n.maxX + n.minX) : 0.5 * (n.maxY + n.minY);
    auto coordinate = [&](size_t i) { return vertical ? treeAgents_[i]->position.x : treeAgents_[i]->position.y; };
    size_t left = begin;
    size_t right = end;
    while (left < right) {
        while (left < right && coordinate(left) < split) ++left;
        while (right > left && coordinate(right - 1) >= split) --right;
        if (left < right) {
            std::swap(treeAgents_[left], treeAgents_[right - 1]);
            ++left;
            --right;
        }
    }
    // With no coordinate below the split the left part would be empty, and the right part would
    // recurse on the same range without end.
    if (left == begin) ++left;  // all on one coordinate: one goes left anyway
    n.left = node + 1;
    // The left subtree of m agents is given the 2m - 1 slots after this node. With 25 agents at
    // node 0 and 12 going left, the left child is 1, its slots end at 23, and the right child is
    // 24.
    n.right = node + 2 * (left - begin);
    buildRecursive(begin, left, n.left);
    buildRecursive(left, end, n.right);
}

void Simulator::queryRecursive(Agent& agent, double& rangeSq, size_t node) const {
    const Node& n = tree_[node];
    if (n.end - n.begin <= MaxLeafSize) {
        for (size_t i = n.begin; i < n.end; ++i) agent.insertNeighbor(*treeAgents_[i], rangeSq);
        return;
    }
    const double x = agent.position.x;
    const double y = agent.position.y;
    // Squared distance to the box, zero inside it. For x = 1, a box from 4 to 6 and y within its
    // range, dx is 3 and the result 9.
    auto boxDistSq = [&](const Node& c) {
        const double dx = std::max(0.0, c.minX - x) + std::max(0.0, x - c.maxX);
        const double dy = std::max(0.0, c.minY - y) + std::max(0.0, y - c.maxY);
        return dx * dx + dy * dy;
    };
    const double distSqLeft = boxDistSq(tree_[n.left]);
    const double distSqRight = boxDistSq(tree_[n.right]);
    // The nearer child goes first because its agents may shrink rangeSq, which is then tested
    // again and can rule out the farther child.
    if (distSqLeft < distSqRight) {
        if (distSqLeft < rangeSq) {
            queryRecursive(agent, rangeSq, n.left);
            if (distSqRight < rangeSq) queryRecursive(agent, rangeSq, n.right);
        }
    } else if (distSqRight < rangeSq) {
        queryRecursive(agent, rangeSq, n.right);
        if (distSqLeft < rangeSq) queryRecursive(agent, rangeSq, n.left);
    }
}

// Keeps the list sorted by squared distance. Once it is full, the farthest entry is overwritten
// and rangeSq drops to the new farthest. With room for 2 and distances 1 and 4 held, a new 2
// pushes out the 4 and rangeSq becomes 2.
void Agent::insertNeighbor(const Agent& other, double& rangeSq) {
    if (&other == this || (other.arrived && !arrived)) return;
    const double distSq = absSq(position - other.position);
    if (distSq >= rangeSq) return;
    if (neighbors_.size() < params.maxNeighbors) neighbors_.emplace_back(distSq, &other);
    size_t i = neighbors_.size() - 1;
    while (i != 0 && distSq < neighbors_[i - 1].first) {
        neighbors_[i] = neighbors_[i - 1];
        --i;
    }
    neighbors_[i] = {distSq, &other};
    if (neighbors_.size() == params.maxNeighbors) rangeSq = neighbors_.back().first;
}

void Agent::computeNewVelocity(double timeStep) {
    lines_.clear();
    const double invTimeHorizon = 1.0 / params.timeHorizon;
    for (const auto& [distance, other] : neighbors_) {
        const Vec2 relativePosition = other->position - position;
        const Vec2 relativeVelocity = velocity - other->velocity;
        const double distSq = absSq(relativePosition);
        const double combinedRadius = params.radius + other->params.radius;
        const double combinedRadiusSq = combinedRadius * combinedRadius;

        Line line;
        Vec2 u;
        // Relative velocities that lead to a collision within the time horizon form a cone cut off
        // by a circle. In each branch u is the smallest change that takes the relative velocity to
        // that boundary, and direction has the permitted side on its left.
        if (distSq > combinedRadiusSq) {
            // No collision: the nearest point of the truncated cone's boundary.
            const Vec2 w = relativeVelocity - invTimeHorizon * relativePosition;
            const double wLengthSq = absSq(w);
            const double dotProduct1 = w * relativePosition;
            // True when the circle, not a leg, is nearest. For relative position (4, 0), relative
            // velocity (1, 0), horizon 2 and combined radius 1, w is (-1, 0) and 16 > 1 holds; u
            // becomes (0.5, 0), reaching the circle around (2, 0) of radius 0.5.
            if (dotProduct1 < 0 && dotProduct1 * dotProduct1 > combinedRadiusSq * wLengthSq) {
                // On the cut-off circle.
                const double wLength = std::sqrt(wLengthSq);
                const Vec2 unitW = w / wLength;
                line.direction = Vec2{unitW.y, -unitW.x};
                u = (combinedRadius * invTimeHorizon - wLength) * unitW;
            } else {
                // On a leg.
                const double leg = std::sqrt(distSq - combinedRadiusSq);
                const Vec2 p = relativePosition;
                // The sign tells on which side of the line between the agents w lies, and so which
                // tangent leg is nearer.
                if (det(p, w) > 0)
                    line.direction = Vec2{p.x * leg - p.y * combinedRadius, p.x * combinedRadius + p.y * leg} / distSq;
                else
                    line.direction =
                        -Vec2{p.x * leg + p.y * combinedRadius, -p.x * combinedRadius + p.y * leg} / distSq;
                u = (relativeVelocity * line.direction) * line.direction - relativeVelocity;
            }
        } else {
            // Overlapping: apart within one step.
            const double invTimeStep = 1.0 / timeStep;
            // The time step replaces the horizon here, which makes the push stronger the shorter
            // the step.
            const Vec2 w = relativeVelocity - invTimeStep * relativePosition;
            const double wLength = std::sqrt(absSq(w));
            const Vec2 unitW = w / wLength;
            line.direction = Vec2{unitW.y, -unitW.x};
            u = (combinedRadius * invTimeStep - wLength) * unitW;
        }
        // Each side takes half the change.
        line.point = velocity + 0.5 * u;
        lines_.push_back(line);
    }

    const size_t failed = linearProgram2(lines_, params.maxSpeed, prefVelocity, false, newVelocity_);
    // newVelocity_ meets the lines before the failed one, so the fallback starts from it and from
    // that line.
    if (failed < lines_.size()) linearProgram3(lines_, failed, params.maxSpeed, newVelocity_, projectedLines_);
}

}  // namespace ReferenceCrowd
