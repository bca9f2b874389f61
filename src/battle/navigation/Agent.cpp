/*
 * Moves one agent by one step: the way to its destination gives a wanted velocity, the trees give
 * the nearby edges and agents, and each of those becomes a line that splits the plane of
 * velocities in two. The permitted side is the left of a line's direction, so a positive
 * det(direction, point - v) means that v breaks the line. Small linear programs then pick the
 * permitted velocity closest to the wanted one within the speed disc, and the position follows
 * from it. Obstacle lines come first in orcaLines_, because the last program treats that leading
 * part as unbreakable. Choosing a velocity leaves position_ and velocity_ alone, as neighbours
 * still read them.
 */
#include "battle/navigation/Agent.h"

#include <algorithm>
#include <memory>

#include "battle/navigation/KdTree.h"
#include "battle/navigation/NavigationSystem.h"
#include "battle/navigation/Obstacle.h"
#include "battle/navigation/RVOMath.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec2;
using RVOMath::absSq;
using RVOMath::det;
using RVOMath::dot;
using RVOMath::mul;
using RVOMath::RVO_EPSILON;
using RVOMath::scaled;
using RVOMath::sqr;

namespace {

// Moves the pair at the end of list forward past every pair of a larger key; equal keys
// keep the earlier pair first.
template <typename Pair>
void SortLastIntoPlace(std::vector<Pair>& list, Pair pair) {
    // The list must hold at least the new pair, or size() - 1 wraps around. The pair comes by
    // value because the first shift overwrites its slot at the end. Keys 1, 4, 6 and a new 4
    // become 1, 4, 4, 6 with the new one third.
    size_t i = list.size() - 1;
    while (i != 0 && pair.first < list[i - 1].first) {
        list[i] = list[i - 1];
        --i;
    }
    list[i] = pair;
}

// (x, y) / d with both components divided by the same divisor.
inline F64Vec2 Divided(F64 x, F64 y, F64 d) noexcept {
    return F64Vec2(RVOMath::quotient(x, d), RVOMath::quotient(y, d));
}

// The left and right tangent directions from the agent to a disc of radius r around a
// point at rel (the legs of the velocity obstacle), with leg = sqrt(|rel|^2 - r^2).
inline F64Vec2 LeftLeg(F64Vec2 rel, F64 leg, F64 r, F64 distSq) noexcept {
    // Turns rel by the angle whose sine is r / |rel|; dividing by the squared distance leaves unit
    // length. With rel (5, 0), r 3 and leg 4 the result is (20/25, 15/25) = (0.8, 0.6), and the
    // right leg mirrors it to (0.8, -0.6).
    return Divided(rel.X() * leg - rel.Y() * r, rel.X() * r + rel.Y() * leg, distSq);
}
inline F64Vec2 RightLeg(F64Vec2 rel, F64 leg, F64 r, F64 distSq) noexcept {
    return Divided(rel.X() * leg + rel.Y() * r, (-rel.X()) * r + rel.Y() * leg, distSq);
}

}  // namespace

// The simulator must outlive the agent, which keeps a bare pointer to it. Construction adds the
// agent to nothing, and since enabled_ starts true, SetEnabled(true) on a new agent returns early
// and doesn't add it either.
Agent::Agent(NavigationSystem& simulator) noexcept : simulator_(&simulator) {}

void Agent::SetEnabled(bool value) {
    // Only a real change reaches the simulator, so repeating a value neither adds the agent twice
    // nor removes it twice.
    if (value == enabled_) return;
    enabled_ = value;
    if (value)
        simulator_->AddAgent(*this);
    else
        simulator_->removeAgent(*this);
}

// Destination and stopped state survive a warp, so an agent that was walking heads for its old
// destination again from the new place at the next schedule.
void Agent::Warp(F64Vec2 position) {
    position_ = position;
    velocity_ = F64Vec2::Zero();
    prefVelocity_ = F64Vec2::Zero();
}

// Arrival sets isStopped_, so a new destination has to clear it for the agent to walk again. A
// caller that wants the agent to stand still must therefore stop it after this call, not before.
void Agent::SetDestination(F64Vec2 position) {
    destination_ = position;
    isStopped_ = false;
}

bool Agent::raycast(F64Vec2 target, F64Vec2& point) const {
    return simulator_->kdTree_.raycast(position_, target, point);
}

void Agent::schedule() noexcept {
    // Must run before the repack: it can zero the velocity and change the priority, and neighbours
    // would otherwise read last step's values from the packed entry.
    scheduleFields();
    // What the other agents read of this one in the next phase.
    simulator_->kdTree_.repack(*this);
}

void Agent::scheduleFields() noexcept {
    const F64Vec2 toDestination = destination_ - position_;
    const F64 d2 = absSq(toDestination);
    if (!isStopped_) {
        maxSpeed_ = mul(baseSpeed_, speedModifier_);
        avoidancePriority_ = isChargeMode_ ? ChargePriority : baseAvoidancePriority_;
        // Compares with the sum of the squares, not the square of the sum: a stopping distance of
        // 3 and a radius of 4 count as arrived below a distance of 5, not 7.
        if (d2 >= sqr(stoppingDistance_) + sqr(radius_)) {
            prefVelocity_ = scaled(RVOMath::normalized(toDestination), maxSpeed_);
            return;
        }
    } else {
        // A stopped agent wants zero velocity but keeps this small speed limit, so avoidance can
        // still push it aside.
        maxSpeed_ = stoppedSpeed_;
        avoidancePriority_ = StoppedPriority;
    }
    // Reached by agents already stopped and by those arriving now. An arriving agent keeps its
    // walking speed limit and priority for this one step; the stopped values apply from the next
    // schedule.
    isStopped_ = true;
    prefVelocity_ = F64Vec2::Zero();
    velocity_ = F64Vec2::Zero();
}

void Agent::computeNeighbors() {
    obstacleNeighbors_.clear();
    // The farthest the agent can get within the obstacle horizon, plus its own radius. A horizon
    // of 2, a speed of 3 and a radius of 1 give a range of 7, squared 49. It uses maxSpeed_, so
    // schedule must have run first.
    F64 rangeSq = sqr(mul(timeHorizonObst_, maxSpeed_) + radius_);
    simulator_->kdTree_.computeObstacleNeighbors(*this, rangeSq);

    agentNeighbors_.clear();
    if (maxNeighbors_ >= 1) {
        rangeSq = sqr(neighborDist_);
        simulator_->kdTree_.computeAgentNeighbors(*this, rangeSq);
        // A full list was sorted as it filled.
        if (static_cast<int64_t>(agentNeighbors_.size()) < maxNeighbors_) sortNeighbors();
    }
}

void Agent::sortNeighbors() noexcept {
    std::vector<AgentNeighbor>& list = agentNeighbors_;
    const size_t count = list.size();
    constexpr size_t Room = 16;
    if (count > Room) {
        // Longer lists than the game sets: by insertion, which needs no buffer.
        for (size_t i = 1; i < count; ++i) {
            const AgentNeighbor entry = list[i];
            size_t j = i;
            while (j != 0 && entry.first < list[j - 1].first) {
                list[j] = list[j - 1];
                --j;
            }
            list[j] = entry;
        }
        return;
    }
    // The keys side by side for the counting; the buffer is left unset, as every place is
    // written once.
    int64_t keys[Room];
    for (size_t i = 0; i < count; ++i) keys[i] = list[i].first.Raw;
    // AgentNeighbor has default member values, so the union needs a constructor of its own; the
    // empty one skips filling 16 entries that are about to be written anyway.
    union Place {
        Place() noexcept {}
        AgentNeighbor entry;
    };
    Place sorted[Room];
    for (size_t i = 0; i < count; ++i) {
        const int64_t key = keys[i];
        size_t place = 0;
        // An entry's place is the number of entries that belong before it. Earlier equals count
        // and later equals don't, which keeps the places distinct and the order stable: keys 5, 2,
        // 5 get places 1, 0, 2.
        for (size_t j = 0; j < i; ++j) place += static_cast<size_t>(keys[j] <= key);
        for (size_t j = i + 1; j < count; ++j) place += static_cast<size_t>(keys[j] < key);
        std::construct_at(&sorted[place].entry, list[i]);
    }
    for (size_t i = 0; i < count; ++i) list[i] = sorted[i].entry;
}

void Agent::insertObstacleNeighbor(const Obstacle& obstacle, F64 rangeSq) {
    const F64 distSq = RVOMath::distSqPointLineSegment(obstacle.point_, obstacle.next_->point_, position_);
    // An edge exactly at the range is left out. The kept edges stay sorted nearest first, so that
    // addObstacleLines can drop a far edge already covered by the line of a nearer one.
    if (!(distSq < rangeSq)) return;
    obstacleNeighbors_.emplace_back(distSq, &obstacle);
    SortLastIntoPlace(obstacleNeighbors_, ObstacleNeighbor(distSq, &obstacle));
}

void Agent::computeNewVelocity() {
    orcaLines_.clear();
    addObstacleLines();
    // Taken between the two calls, this count marks where the hard obstacle lines end and the soft
    // agent lines begin.
    const size_t numObstLines = orcaLines_.size();
    addAgentLines();

    // On failure newVelocity_ holds the best result for the lines before lineFail, which is the
    // starting point linearProgram3 needs.
    const size_t lineFail = linearProgram2(orcaLines_, maxSpeed_, prefVelocity_, false, newVelocity_);
    if (lineFail < orcaLines_.size()) linearProgram3(orcaLines_, numObstLines, lineFail, maxSpeed_, newVelocity_);
}

void Agent::addObstacleLines() {
    const F64 invTimeHorizonObst = F64::One / timeHorizonObst_;
    const F64 radiusSq = sqr(radius_);

    for (const auto& [distance, firstEdge] : obstacleNeighbors_) {
        const Obstacle* obstacle1 = firstEdge;
        const Obstacle* obstacle2 = obstacle1->next_;
        const F64Vec2 relativePosition1 = obstacle1->point_ - position_;
        const F64Vec2 relativePosition2 = obstacle2->point_ - position_;

        // Skip an edge that the lines so far already keep the agent clear of.
        bool alreadyCovered = false;
        for (const Line& line : orcaLines_) {
            // Both ends, scaled to velocities, lie on the forbidden side of one line by at least
            // the scaled radius. A half-plane is convex, so everything between the ends lies there
            // too and the edge would add nothing. The epsilon absorbs rounding.
            if (det(invTimeHorizonObst * relativePosition1 - line.point, line.direction) -
                        invTimeHorizonObst * radius_ >=
                    -RVO_EPSILON &&
                det(invTimeHorizonObst * relativePosition2 - line.point, line.direction) -
                        invTimeHorizonObst * radius_ >=
                    -RVO_EPSILON) {
                alreadyCovered = true;
                break;
            }
        }
        if (alreadyCovered) continue;

        const F64 distSq1 = absSq(relativePosition1);
        const F64 distSq2 = absSq(relativePosition2);
        const F64Vec2 obstacleVector = obstacle2->point_ - obstacle1->point_;
        // Where the agent projects on the edge: 0 at the first vertex, 1 at the second. For an
        // edge from (0, 0) to (4, 0) and an agent at (1, 2), s is 0.25 and distSqLine is 4.
        // distSqLine measures to the endless line, so s must be tested with it. The two vertices
        // must differ, as the edge's squared length is the divisor.
        const F64 s = ((-relativePosition1) * obstacleVector) / absSq(obstacleVector);
        const F64 distSqLine = absSq((-relativePosition1) - s * obstacleVector);

        // Already touching the edge: the only way out is straight away from it.
        if (s < F64::Zero && distSq1 <= radiusSq) {
            if (obstacle1->convex_)
                orcaLines_.push_back({F64Vec2(-relativePosition1.Y(), relativePosition1.X()).Normalized(),
                                      F64Vec2::Zero()});
            continue;
        }
        if (s > F64::One && distSq2 <= radiusSq) {
            // This vertex also starts the next edge. The line is added here only when the agent is
            // not on the right of that edge; the other case is left to the edge itself.
            if (obstacle2->convex_ && det(relativePosition2, obstacle2->direction_) >= F64::Zero)
                orcaLines_.push_back({F64Vec2(-relativePosition2.Y(), relativePosition2.X()).Normalized(),
                                      F64Vec2::Zero()});
            continue;
        }
        if (s >= F64::Zero && s <= F64::One && distSqLine <= radiusSq) {
            // The line passes through zero velocity, so standing still and sliding along the edge
            // both remain permitted.
            orcaLines_.push_back({-obstacle1->direction_, F64Vec2::Zero()});
            continue;
        }

        // The legs of the velocity obstacle of the edge.
        F64Vec2 leftLegDirection;
        F64Vec2 rightLegDirection;
        if (s < F64::Zero && distSqLine <= radiusSq) {
            // Seen obliquely: only the first vertex matters.
            if (!obstacle1->convex_) continue;
            // Both ends become the same vertex, which sameEdge detects below; the cut-off segment
            // then has no length and must not be divided by.
            obstacle2 = obstacle1;
            // The touching case with s below 0 has already continued, so distSq1 exceeds radiusSq
            // and the root has a positive argument.
            const F64 leg1 = RVOMath::sqrt(distSq1 - radiusSq);
            leftLegDirection = LeftLeg(relativePosition1, leg1, radius_, distSq1);
            rightLegDirection = RightLeg(relativePosition1, leg1, radius_, distSq1);
        } else if (s > F64::One && distSqLine <= radiusSq) {
            if (!obstacle2->convex_) continue;
            obstacle1 = obstacle2;
            const F64 leg2 = RVOMath::sqrt(distSq2 - radiusSq);
            leftLegDirection = LeftLeg(relativePosition2, leg2, radius_, distSq2);
            rightLegDirection = RightLeg(relativePosition2, leg2, radius_, distSq2);
        } else {
            // The endless line itself is farther than the radius here, and no vertex is nearer
            // than that line, so both roots have positive arguments. A concave vertex has no
            // tangent of its own and takes the edge's direction as its leg.
            if (obstacle1->convex_) {
                const F64 leg1 = RVOMath::sqrt(distSq1 - radiusSq);
                leftLegDirection = LeftLeg(relativePosition1, leg1, radius_, distSq1);
            } else {
                leftLegDirection = -obstacle1->direction_;
            }
            if (obstacle2->convex_) {
                const F64 leg2 = RVOMath::sqrt(distSq2 - radiusSq);
                rightLegDirection = RightLeg(relativePosition2, leg2, radius_, distSq2);
            } else {
                rightLegDirection = obstacle1->direction_;
            }
        }

        // A leg that points into a neighbouring edge is replaced by that edge.
        const Obstacle* leftNeighbor = obstacle1->previous_;
        // When the velocity projects on a foreign leg, no line is added below, since that leg
        // belongs to the neighbouring edge.
        bool isLeftLegForeign = false;
        bool isRightLegForeign = false;
        if (obstacle1->convex_ && det(leftLegDirection, -leftNeighbor->direction_) >= F64::Zero) {
            leftLegDirection = -leftNeighbor->direction_;
            isLeftLegForeign = true;
        }
        if (obstacle2->convex_ && det(rightLegDirection, obstacle2->direction_) <= F64::Zero) {
            rightLegDirection = obstacle2->direction_;
            isRightLegForeign = true;
        }

        // Velocities that reach the two vertices exactly at the horizon: a vertex 6 away with a
        // horizon of 2 gives 3.
        const F64Vec2 leftCutoff = invTimeHorizonObst * (obstacle1->point_ - position_);
        const F64Vec2 rightCutoff = invTimeHorizonObst * (obstacle2->point_ - position_);
        const F64Vec2 cutoffVector = rightCutoff - leftCutoff;
        const bool sameEdge = obstacle1 == obstacle2;

        const F64 t = sameEdge ? F64::Half : ((velocity_ - leftCutoff) * cutoffVector) / absSq(cutoffVector);
        const F64 tLeft = (velocity_ - leftCutoff) * leftLegDirection;
        const F64 tRight = (velocity_ - rightCutoff) * rightLegDirection;
        const F64 k = radius_ * invTimeHorizonObst;

        // The velocity projects on a cut-off vertex: the line is tangent to that disc.
        if ((t < F64::Zero && tLeft < F64::Zero) || (sameEdge && tLeft < F64::Zero && tRight < F64::Zero)) {
            const F64Vec2 unitW = (velocity_ - leftCutoff).Normalized();
            // unitW turned clockwise, which puts the permitted left side on the outside of the
            // disc.
            orcaLines_.push_back({F64Vec2(unitW.Y(), -unitW.X()), leftCutoff + k * unitW});
            continue;
        }
        if (t > F64::One && tRight < F64::Zero) {
            const F64Vec2 unitW = (velocity_ - rightCutoff).Normalized();
            orcaLines_.push_back({F64Vec2(unitW.Y(), -unitW.X()), rightCutoff + k * unitW});
            continue;
        }

        // Otherwise project on the nearest of the cut-off line and the two legs.
        const F64 distSqCutoff = (t < F64::Zero || sameEdge || t > F64::One)
                                     ? F64::MaxValue
                                     : absSq(velocity_ - (leftCutoff + t * cutoffVector));
        const F64 distSqLeft =
            tLeft < F64::Zero ? F64::MaxValue : absSq(velocity_ - (leftCutoff + tLeft * leftLegDirection));
        const F64 distSqRight =
            tRight < F64::Zero ? F64::MaxValue : absSq(velocity_ - (rightCutoff + tRight * rightLegDirection));

        Line line;
        if (distSqCutoff <= distSqLeft && distSqCutoff <= distSqRight) {
            line.direction = -obstacle1->direction_;
            // Shifts the line by the scaled radius toward its permitted side, because the cut-off
            // describes the bare edge and the agent is a disc.
            line.point = leftCutoff + k * F64Vec2(-line.direction.Y(), line.direction.X());
        } else if (distSqLeft <= distSqRight) {
            if (isLeftLegForeign) continue;
            line.direction = leftLegDirection;
            line.point = leftCutoff + k * F64Vec2(-line.direction.Y(), line.direction.X());
        } else {
            if (isRightLegForeign) continue;
            line.direction = -rightLegDirection;
            line.point = rightCutoff + k * F64Vec2(-line.direction.Y(), line.direction.X());
        }
        orcaLines_.push_back(line);
    }
}

void Agent::addAgentLines() {
    const F64 invTimeHorizon = F64::One / timeHorizon_;

    const KdTree::PackedAgent* const packed = simulator_->kdTree_.packed_.data();
    const size_t packedCount = simulator_->kdTree_.packed_.size();
    for (const AgentNeighbor& neighbor : agentNeighbors_) {
        // The packed entry, read in tree order, holds the same values as the agent.
        const auto slot = static_cast<size_t>(neighbor.slot);
        // A slot is trusted only if it still names this very agent; otherwise, and for a slot of
        // -1, the values come from the agent itself.
        const bool isPacked = neighbor.slot >= 0 && slot < packedCount && packed[slot].agent_ == neighbor.second;
        const F64Vec2 otherPosition = isPacked ? packed[slot].position_ : neighbor.second->position_;
        const F64Vec2 otherVelocity = isPacked ? packed[slot].velocity_ : neighbor.second->velocity_;
        const F64 otherRadius = isPacked ? packed[slot].radius_ : neighbor.second->radius_;
        const F64Vec2 relativePosition = otherPosition - position_;
        const F64Vec2 relativeVelocity = velocity_ - otherVelocity;
        const F64 distSq = absSq(relativePosition);
        const F64 combinedRadius = radius_ + otherRadius;
        const F64 combinedRadiusSq = sqr(combinedRadius);

        // No direction to avoid in.
        if (distSq == F64::Zero) continue;

        Line line;
        F64Vec2 u;
        if (distSq > combinedRadiusSq) {
            // Apart: project on the cut-off disc or on a leg of the velocity obstacle.
            const F64Vec2 w = relativeVelocity - scaled(relativePosition, invTimeHorizon);
            const F64 wLengthSq = absSq(w);
            const F64 dotProduct1 = dot(w, relativePosition);
            // Compares squares to spare a root, so the sign is tested separately. With the other
            // agent at (10, 0), a horizon of 2, a combined radius of 1 and a relative velocity of
            // (4.8, 0), w is (-0.2, 0) and 4 > 0.04 selects the disc. Then u is (-0.3, 0), and the
            // line goes through velocity_ moved by half of that, (-0.15, 0).
            if (dotProduct1 < F64::Zero && sqr(dotProduct1) > mul(combinedRadiusSq, wLengthSq)) {
                const F64 wLength = RVOMath::sqrt(wLengthSq);
                const F64Vec2 unitW = Divided(w.X(), w.Y(), wLength);
                line.direction = F64Vec2(unitW.Y(), -unitW.X());
                u = scaled(unitW, mul(combinedRadius, invTimeHorizon) - wLength);
            } else {
                const F64 leg = RVOMath::sqrt(distSq - combinedRadiusSq);
                const F64 rx = relativePosition.X();
                const F64 ry = relativePosition.Y();
                // The sign tells on which side of the other agent the velocity passes. The right
                // leg is negated so that its permitted side is on the left as well.
                if (det(relativePosition, w) > F64::Zero) {
                    line.direction = Divided(mul(rx, leg) - mul(ry, combinedRadius), mul(rx, combinedRadius) + mul(ry, leg), distSq);
                } else {
                    // Negated first, then divided.
                    line.direction = Divided(-(mul(rx, leg) + mul(ry, combinedRadius)),
                                             -(mul(-rx, combinedRadius) + mul(ry, leg)), distSq);
                }
                u = scaled(line.direction, dot(relativeVelocity, line.direction)) - relativeVelocity;
            }
        } else {
            // The discs overlap: get apart within one time step.
            const F64 invTimeStep = F64::One / simulator_->timeStep_;
            // The time step replaces the horizon, so the cut-off disc holds the relative
            // velocities that still overlap after one step.
            const F64Vec2 w = relativeVelocity - scaled(relativePosition, invTimeStep);
            const F64 wLength = RVOMath::abs(w);
            const F64Vec2 unitW = Divided(w.X(), w.Y(), wLength);
            line.direction = F64Vec2(unitW.Y(), -unitW.X());
            u = scaled(unitW, mul(combinedRadius, invTimeStep) - wLength);
        }
        // Half of u: a product by one half is the arithmetic shift.
        line.point = velocity_ + F64Vec2(F64::FromRaw(u.X().Raw >> 1), F64::FromRaw(u.Y().Raw >> 1));
        orcaLines_.push_back(line);
    }
}

bool Agent::linearProgram1(const std::vector<Line>& lines, size_t lineNo, F64 radius, F64Vec2 opt, bool directionOpt,
                           F64Vec2& result) noexcept {
    const Line& line = lines[lineNo];
    const F64 dotProduct = dot(line.point, line.direction);
    // Needs a unit direction. A line through (0, 3) along (1, 0) and a radius of 5 give 25 - 9 =
    // 16, so t runs from -4 to 4 along the line.
    const F64 discriminant = sqr(dotProduct) + sqr(radius) - absSq(line.point);
    // The speed disc does not reach the line.
    if (discriminant < F64::Zero) return false;

    const F64 sqrtDiscriminant = RVOMath::sqrt(discriminant);
    F64 tLeft = (-dotProduct) - sqrtDiscriminant;
    F64 tRight = (-dotProduct) + sqrtDiscriminant;

    for (size_t i = 0; i < lineNo; ++i) {
        const F64 denominator = det(line.direction, lines[i].direction);
        const F64 numerator = det(lines[i].direction, line.point - lines[i].point);
        if (RVOMath::fabs(denominator) <= RVO_EPSILON) {
            // Parallel lines: either line i excludes all of this line, or it adds nothing.
            if (numerator < F64::Zero) return false;
            continue;
        }
        // The crossing with line i, as a distance along this line. The sign of the denominator
        // tells which end of the interval line i cuts off; once the ends cross, no point satisfies
        // all lines.
        const F64 t = RVOMath::quotient(numerator, denominator);
        if (denominator >= F64::Zero)
            tRight = F64::Min(tRight, t);
        else
            tLeft = F64::Max(tLeft, t);
        if (tLeft > tRight) return false;
    }

    if (directionOpt) {
        result = dot(opt, line.direction) > F64::Zero ? line.point + scaled(line.direction, tRight)
                                                      : line.point + scaled(line.direction, tLeft);
    } else {
        // The point of the line closest to opt, clamped to the interval that is left.
        const F64 t = dot(line.direction, opt - line.point);
        if (t < tLeft)
            result = line.point + scaled(line.direction, tLeft);
        else if (t > tRight)
            result = line.point + scaled(line.direction, tRight);
        else
            result = line.point + scaled(line.direction, t);
    }
    return true;
}

size_t Agent::linearProgram2(const std::vector<Line>& lines, F64 radius, F64Vec2 opt, bool directionOpt,
                             F64Vec2& result) noexcept {
    // The running result stays in registers; result is written once, at the end.
    F64Vec2 current;
    // With directionOpt, opt is a unit direction and the search starts at the rim of the disc;
    // otherwise opt is a velocity, shortened to the radius if it is longer.
    if (directionOpt)
        current = scaled(opt, radius);
    else if (absSq(opt) > sqr(radius))
        current = scaled(RVOMath::normalized(opt), radius);
    else
        current = opt;

    const Line* const data = lines.data();
    const size_t count = lines.size();
    for (size_t i = 0; i < count; ++i) {
        // A line that already holds changes nothing. If it is broken, the new optimum lies on the
        // line itself, so a search along that one line is enough.
        if (det(data[i].direction, data[i].point - current) > F64::Zero) {
            // A failed line keeps the result from before it.
            F64Vec2 next = current;
            if (!linearProgram1(lines, i, radius, opt, directionOpt, next)) {
                result = current;
                return i;
            }
            current = next;
        }
    }
    result = current;
    return count;
}

void Agent::linearProgram3(const std::vector<Line>& lines, size_t numObstLines, size_t beginLine, F64 radius,
                           F64Vec2& result) {
    // The largest violation accepted so far. Lines broken by no more than this need no work, as
    // the current result already balances them.
    F64 distance = F64::Zero;
    for (size_t i = beginLine; i < lines.size(); ++i) {
        if (det(lines[i].direction, lines[i].point - result) > distance) {
            // The obstacle lines stay hard; every other earlier line becomes the bisector
            // between it and line i.
            tempLines_.assign(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(numObstLines));
            for (size_t j = numObstLines; j < i; ++j) {
                Line line;
                const F64 determinant = det(lines[i].direction, lines[j].direction);
                if (RVOMath::fabs(determinant) <= RVO_EPSILON) {
                    // Parallel and pointing the same way: nothing to add.
                    if (dot(lines[i].direction, lines[j].direction) > F64::Zero) continue;
                    line.point = scaled(lines[i].point + lines[j].point, F64::Half);
                } else {
                    // The point where lines i and j cross, through which their bisector runs.
                    line.point = lines[i].point +
                                 scaled(lines[i].direction,
                                        RVOMath::quotient(det(lines[j].direction, lines[i].point - lines[j].point),
                                                          determinant));
                }
                // Left of this direction, line j is violated no more than line i, which lets the
                // search below reduce the violation of i without making j the worse one.
                line.direction = RVOMath::normalized(lines[j].direction - lines[i].direction);
                tempLines_.push_back(line);
            }

            // linearProgram2 overwrites result even when it fails, hence the copy. Its goal is the
            // normal of line i toward the permitted side, which means going as far out of the
            // violation as the other lines allow.
            const F64Vec2 tempResult = result;
            if (linearProgram2(tempLines_, radius, F64Vec2(-lines[i].direction.Y(), lines[i].direction.X()), true,
                               result) < tempLines_.size())
                // Only rounding can make this fail; keep the previous result then.
                result = tempResult;
            distance = det(lines[i].direction, lines[i].point - result);
        }
    }
}

void Agent::update() noexcept {
    // Must be read before velocity_ is replaced: it compares the velocity of the last step, not
    // the newly chosen one, with the wanted direction.
    const F64 cosine = RVOMath::cosBetween(velocity_, prefVelocity_);
    if (cosine < MaximumAngle)
        velocity_ = F64Vec2(newVelocity_.X() / 2, newVelocity_.Y() / 2);
    else
        velocity_ = newVelocity_;
    const F64 timeStep = simulator_->timeStep_;
    // Moves with the velocity just set, so a halved velocity also halves this step's distance.
    position_ = position_ + scaled(velocity_, timeStep);
}

}  // namespace Battle
