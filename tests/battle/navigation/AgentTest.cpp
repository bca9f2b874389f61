#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CrowdTestSupport.h"
#include "battle/navigation/Agent.h"
#include "battle/navigation/NavigationSystem.h"

namespace Battle {
namespace {

using namespace CrowdTest;

class AgentTest : public ::testing::Test {
protected:
    AgentTest() { system.setTimeStep(TimeStep); }

    // Schedule, neighbours and new velocity for every agent, without the move.
    void PlanStep() {
        system.rebuildAgentTree();
        for (const auto& a : system.currentAgents()) a->schedule();
        for (const auto& a : system.currentAgents()) {
            a->computeNeighbors();
            a->computeNewVelocity();
        }
    }

    static bool HasNeighbor(const Agent& agent, const Agent& other) {
        const auto& n = agent.agentNeighbors();
        return std::any_of(n.begin(), n.end(), [&](const auto& pair) { return pair.second == &other; });
    }

    NavigationSystem system;
};

TEST_F(AgentTest, ScheduleWalksTowardTheDestinationAtBaseSpeedTimesModifier) {
    auto agent = MakeAgent(system, V(0, 0));
    agent->SetSpeedModifier(F64::Half);
    agent->SetDestination(V(10, 0));
    agent->schedule();
    EXPECT_EQ(agent->maxSpeed(), F64(1));
    EXPECT_EQ(agent->prefVelocity(), V(10, 0).Normalized() * F64(1));
    EXPECT_FALSE(agent->isStopped());
    EXPECT_EQ(agent->avoidancePriority(), 0);
}

TEST_F(AgentTest, ArrivalStopsAgentsCloserThanTheirRadius) {
    struct Case {
        F64Vec2 destination;
        bool stops;
    };
    // Radius 0.5: d^2 < 0.25 arrives; exactly 0.5 away still walks.
    const Case cases[] = {{VDec(4, 0), true}, {VDec(0, -3), true}, {VDec(5, 0), false}, {V(3, 0), false}};
    for (const Case& c : cases) {
        auto agent = MakeAgent(system, V(0, 0));
        agent->SetStoppedSpeed(Dec(3));
        agent->SetAvoidancePriority(4);
        agent->setVelocity(V(1, 1));
        agent->SetDestination(c.destination);
        agent->schedule();
        EXPECT_EQ(agent->isStopped(), c.stops);
        // The arrival step keeps the walking speed limit and priority.
        EXPECT_EQ(agent->maxSpeed(), F64(2));
        EXPECT_EQ(agent->avoidancePriority(), 4);
        if (!c.stops) continue;
        EXPECT_EQ(agent->prefVelocity(), F64Vec2::Zero());
        EXPECT_EQ(agent->velocity(), F64Vec2::Zero());
        // From the next schedule on: the stopped speed and priority 99.
        agent->schedule();
        EXPECT_EQ(agent->maxSpeed(), Dec(3));
        EXPECT_EQ(agent->avoidancePriority(), Agent::StoppedPriority);
        EXPECT_EQ(agent->prefVelocity(), F64Vec2::Zero());
    }
}

TEST_F(AgentTest, PriorityWriteTakesEffectAtTheNextSchedule) {
    auto agent = MakeAgent(system, V(0, 0));
    agent->SetDestination(V(5, 0));
    agent->schedule();
    agent->SetAvoidancePriority(7);
    EXPECT_EQ(agent->avoidancePriority(), 0);
    agent->schedule();
    EXPECT_EQ(agent->avoidancePriority(), 7);
    agent->SetIsChargeMode(true);
    agent->schedule();
    EXPECT_EQ(agent->avoidancePriority(), Agent::ChargePriority);
    agent->SetIsStopped(true);
    agent->schedule();
    EXPECT_EQ(agent->avoidancePriority(), Agent::StoppedPriority);
}

TEST_F(AgentTest, AgentsGiveWayOnlyToEqualOrLowerPriority) {
    enum class State { Moving5, Moving0, Stopped, Charging };
    struct Case {
        State self;
        State other;
        bool avoids;
    };
    const Case cases[] = {
        {State::Moving5, State::Stopped, false},  {State::Stopped, State::Moving5, true},
        {State::Stopped, State::Stopped, true},   {State::Moving5, State::Charging, true},
        {State::Charging, State::Moving5, false}, {State::Charging, State::Moving0, true},
        {State::Charging, State::Charging, true}, {State::Moving0, State::Moving5, false},
    };
    auto setUp = [](Agent& a, State s) {
        a.SetAvoidancePriority(s == State::Moving5 ? 5 : 0);
        a.SetIsChargeMode(s == State::Charging);
        a.SetIsStopped(s == State::Stopped);
    };
    for (const Case& c : cases) {
        NavigationSystem local;
        local.setTimeStep(TimeStep);
        auto self = MakeAgent(local, V(0, 0));
        auto other = MakeAgent(local, V(2, 0));
        self->SetDestination(V(10, 0));
        other->SetDestination(V(-10, 0));
        setUp(*self, c.self);
        setUp(*other, c.other);
        local.rebuildAgentTree();
        self->schedule();
        other->schedule();
        self->computeNeighbors();
        self->computeNewVelocity();
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.self) << " vs " << static_cast<int>(c.other));
        EXPECT_EQ(HasNeighbor(*self, *other), c.avoids);
        EXPECT_EQ(self->orcaLines().size(), c.avoids ? 1u : 0u);
    }
}

TEST_F(AgentTest, StoppedAgentStepsAsideAtUpToItsStoppedSpeed) {
    auto walker = MakeAgent(system, VDec(-12, 0));
    auto stopped = MakeAgent(system, V(0, 0));
    walker->SetDestination(V(10, 0));
    walker->setVelocity(V(2, 0));
    stopped->SetIsStopped(true);
    stopped->SetStoppedSpeed(Dec(3));
    PlanStep();
    // The walker goes straight through; the stopped agent yields.
    EXPECT_TRUE(walker->orcaLines().empty());
    EXPECT_EQ(walker->newVelocity(), walker->prefVelocity());
    ASSERT_EQ(stopped->orcaLines().size(), 1u);
    const F64Vec2 push = stopped->newVelocity();
    EXPECT_NE(push, F64Vec2::Zero());
    EXPECT_LE(F64Vec2::LengthSqr(push), Dec(3) * Dec(3) + F64::FromRaw(64));

    // Its preferred velocity is zero, so the sharp-turn rule never halves the push, even
    // against an opposite old velocity.
    stopped->setVelocity(V(-1, 0));
    stopped->update();
    EXPECT_EQ(stopped->velocity(), push);
}

TEST_F(AgentTest, LayersAndNeighborLimitSelectWhoIsAvoided) {
    struct Case {
        int32_t maskA;
        int32_t maskB;
        int32_t maxNeighbors;
        bool avoids;
    };
    const Case cases[] = {
        {0, 0, 10, true}, {0, 1, 10, false}, {3, 3, 10, true},
        {0, 32, 10, true},  // layer numbers wrap at 32
        {0, 0, 0, false}, {0, 0, -1, false}, {0, 0, 1, true},
    };
    for (const Case& c : cases) {
        NavigationSystem local;
        local.setTimeStep(TimeStep);
        AgentParams pa;
        pa.mask = c.maskA;
        pa.maxNeighbors = c.maxNeighbors;
        AgentParams pb;
        pb.mask = c.maskB;
        auto a = MakeAgent(local, V(0, 0), pa);
        auto b = MakeAgent(local, V(1, 0), pb);
        a->SetDestination(V(10, 0));
        b->SetDestination(V(-10, 0));
        local.rebuildAgentTree();
        a->schedule();
        b->schedule();
        a->computeNeighbors();
        a->computeNewVelocity();
        SCOPED_TRACE(testing::Message() << c.maskA << "/" << c.maskB << " max " << c.maxNeighbors);
        EXPECT_EQ(HasNeighbor(*a, *b), c.avoids);
        EXPECT_EQ(a->orcaLines().size(), c.avoids ? 1u : 0u);
    }
}

TEST_F(AgentTest, AgentsAtTheSamePositionAddNoLineForEachOther) {
    auto a = MakeAgent(system, V(1, 1));
    auto b = MakeAgent(system, V(1, 1));
    a->SetDestination(V(5, 1));
    b->SetDestination(V(-5, 1));
    PlanStep();
    EXPECT_TRUE(HasNeighbor(*a, *b));
    EXPECT_TRUE(a->orcaLines().empty());
    EXPECT_TRUE(b->orcaLines().empty());
}

TEST_F(AgentTest, OverlappingAgentsSeparateWithinOneTimeStep) {
    // Discs of radius 0.5 half a unit apart: the line asks for the whole overlap to be
    // undone within one step (1 / TimeStep), not within the time horizon.
    auto a = MakeAgent(system, V(0, 0));
    auto b = MakeAgent(system, F64Vec2(F64::Half, F64::Zero));
    a->SetIsStopped(true);
    b->SetIsStopped(true);
    PlanStep();
    ASSERT_EQ(a->orcaLines().size(), 1u);
    const Line line = a->orcaLines()[0];
    // w = -20 * (0.5, 0); u = (1 * 20 - 10) * (-1, 0); point = 0.5 * u.
    EXPECT_NEAR(line.point.X().Double(), -5.0, 1e-6);
    EXPECT_NEAR(line.point.Y().Double(), 0.0, 1e-9);
    EXPECT_NEAR(line.direction.X().Double(), 0.0, 1e-9);
    EXPECT_NEAR(line.direction.Y().Double(), 1.0, 1e-6);
}

TEST_F(AgentTest, ApproachingAgentsSteerAroundEachOther) {
    auto a = MakeAgent(system, V(-2, 0));
    auto b = MakeAgent(system, VDec(20, 3));
    a->SetDestination(V(10, 0));
    b->SetDestination(VDec(-100, 3));
    a->setVelocity(V(2, 0));
    b->setVelocity(V(-2, 0));
    PlanStep();
    // Nearly head-on at a combined speed of 4 with 4 units to go: both turn aside, to
    // opposite sides, and stay within their speed limit.
    EXPECT_NE(a->newVelocity().Y(), F64::Zero);
    EXPECT_EQ(F64::Sign(a->newVelocity().Y()), -F64::Sign(b->newVelocity().Y()));
    EXPECT_LE(F64Vec2::LengthSqr(a->newVelocity()), F64(4) + F64::FromRaw(64));
}

TEST_F(AgentTest, NeighborListKeepsTheNearestAndShrinksTheRange) {
    AgentParams p;
    p.maxNeighbors = 2;
    auto self = MakeAgent(system, V(0, 0), p);
    auto far = MakeAgent(system, V(3, 0));
    auto nearA = MakeAgent(system, V(1, 0));
    auto nearB = MakeAgent(system, V(0, 1));
    auto outOfRange = MakeAgent(system, V(6, 0));
    system.rebuildAgentTree();
    for (const auto& a : system.currentAgents()) a->schedule();

    // Fed as the tree's leaf loop feeds them: each agent's packed entry and its slot.
    const auto& packed = system.kdTree().packedAgents();
    auto insert = [&](const Agent* other, F64& rangeSq) {
        for (size_t slot = 0; slot < packed.size(); ++slot) {
            if (packed[slot].agent_ == other) {
                self->insertPackedNeighbor(packed[slot], static_cast<int32_t>(slot), rangeSq);
            }
        }
    };
    F64 rangeSq = F64(25);
    for (const Agent* other : {far.get(), nearA.get(), outOfRange.get(), nearB.get()}) insert(other, rangeSq);
    ASSERT_EQ(self->agentNeighbors().size(), 2u);
    // Equal distances keep the earlier pair first; the farthest was dropped.
    EXPECT_EQ(self->agentNeighbors()[0].second, nearA.get());
    EXPECT_EQ(self->agentNeighbors()[1].second, nearB.get());
    EXPECT_EQ(rangeSq, F64(1));
    insert(self.get(), rangeSq);
    EXPECT_EQ(self->agentNeighbors().size(), 2u);
}

TEST(AgentObstacleLineTest, TouchingAnEdgeOrAVertexGivesALineThroughTheOrigin) {
    const std::vector<F64Vec2> square = {V(-1, -1), V(1, -1), V(1, 1), V(-1, 1)};
    const std::vector<F64Vec2> segment = {V(-1, 0), V(1, 0)};
    struct Case {
        const char* name;
        std::vector<F64Vec2> ring;
        F64Vec2 position;
        double dx, dy;
    };
    const Case cases[] = {
        // Closest point exactly at the edge's end (s = 1): the segment test is closed there,
        // so the line runs along the edge rather than around the vertex.
        {"segment end", {V(-1, 0), V(0, 0)}, F64Vec2(F64::Zero, -Dec(3)), -1.0, 0.0},
        {"edge", square, F64Vec2(F64::Zero, -Dec(13)), -1.0, 0.0},
        // Within the radius of the square's first vertex, before its bottom edge; the left
        // edge ends at that vertex and leaves the line to the bottom edge.
        {"vertex before the edge", square, VDec(-13, -12), -0.5547002, 0.8320503},
        // Past the end of the segment, within the radius of its end.
        {"vertex past the edge", segment, VDec(13, -2), -0.5547002, -0.8320503},
    };
    for (const Case& c : cases) {
        NavigationSystem system;
        system.setTimeStep(TimeStep);
        system.createObstacle(c.ring);
        system.processObstacles();
        auto agent = MakeAgent(system, c.position);
        agent->SetDestination(V(0, -5));
        system.rebuildAgentTree();
        agent->schedule();
        agent->computeNeighbors();
        agent->computeNewVelocity();
        SCOPED_TRACE(c.name);
        ASSERT_EQ(agent->orcaLines().size(), 1u);
        const Line line = agent->orcaLines()[0];
        EXPECT_EQ(line.point, F64Vec2::Zero());
        EXPECT_NEAR(line.direction.X().Double(), c.dx, 1e-6);
        EXPECT_NEAR(line.direction.Y().Double(), c.dy, 1e-6);
        if (c.dy == 0.0) {
            EXPECT_EQ(line.direction, V(-1, 0));
        }
    }
}

TEST_F(AgentTest, WallLinesKeepTheAgentOffTheWall) {
    // A CCW square; the agent heads straight into its left face.
    system.createObstacle({V(-1, -1), V(1, -1), V(1, 1), V(-1, 1)});
    system.processObstacles();
    auto agent = MakeAgent(system, VDec(-17, 0));
    agent->SetDestination(V(5, 0));
    agent->setVelocity(V(2, 0));
    for (int step = 0; step < 40; ++step) StepPhases(system);
    EXPECT_LE(agent->Position().X(), F64(-1) - Dec(4)) << agent->Position().X().Double();
}

TEST_F(AgentTest, SharpTurnsHalveTheNewVelocity) {
    // The old velocity against this step's preferred one; without lines the new velocity
    // is the preferred one itself (within the speed limit of 2).
    const int64_t one = int64_t{1} << 32;
    struct Case {
        F64Vec2 oldVelocity;
        F64Vec2 prefVelocity;
        F64Vec2 expected;
    };
    const Case cases[] = {
        // Opposite: each raw divided by 2, truncated toward zero (not shifted).
        {V(1, 0), F64Vec2::FromRaw(-one - 1, -3), F64Vec2::FromRaw(-one / 2, -1)},
        {V(1, 0), F64Vec2::FromRaw(-one, one), F64Vec2::FromRaw(-one / 2, one / 2)},  // 135 degrees
        {V(1, 0), F64Vec2::FromRaw(-one / 2, one), F64Vec2::FromRaw(-one / 2, one)},  // about 117 degrees
        {V(1, 0), F64Vec2::FromRaw(0, one), F64Vec2::FromRaw(0, one)},
        {V(0, 0), F64Vec2::FromRaw(-one - 1, -3), F64Vec2::FromRaw(-one - 1, -3)},  // no old velocity
        {V(0, 1), F64Vec2::FromRaw(-one, -one), F64Vec2::FromRaw(-one / 2, -one / 2)},
    };
    for (const Case& c : cases) {
        NavigationSystem local;
        local.setTimeStep(TimeStep);
        auto agent = MakeAgent(local, VDec(3, -7));
        agent->SetDestination(V(50, 50));
        local.rebuildAgentTree();
        agent->schedule();
        agent->setPrefVelocity(c.prefVelocity);
        agent->setVelocity(c.oldVelocity);
        agent->computeNeighbors();
        agent->computeNewVelocity();
        ASSERT_EQ(agent->newVelocity(), c.prefVelocity);
        agent->update();
        SCOPED_TRACE(testing::Message() << c.prefVelocity.RawX << "," << c.prefVelocity.RawY);
        EXPECT_EQ(agent->velocity(), c.expected);
        // The move adds velocity * time step per component.
        EXPECT_EQ(agent->Position(),
                  VDec(3, -7) + F64Vec2(c.expected.X() * TimeStep, c.expected.Y() * TimeStep));
    }
}

TEST_F(AgentTest, EnabledMovesTheAgentOutOfAndBackIntoTheCrowd) {
    auto a = MakeAgent(system, V(0, 0));
    auto b = MakeAgent(system, V(1, 0));
    system.rebuildAgentTree();
    ASSERT_EQ(system.currentAgents().size(), 2u);
    EXPECT_EQ(system.currentAgents()[0].get(), a.get());

    a->SetEnabled(false);
    system.rebuildAgentTree();
    ASSERT_EQ(system.currentAgents().size(), 1u);
    a->SetEnabled(false);  // same value: nothing happens
    a->SetEnabled(true);
    system.rebuildAgentTree();
    ASSERT_EQ(system.currentAgents().size(), 2u);
    EXPECT_EQ(system.currentAgents()[0].get(), b.get());
    EXPECT_EQ(system.currentAgents()[1].get(), a.get());
}

TEST_F(AgentTest, WarpAndDestination) {
    auto agent = MakeAgent(system, V(0, 0));
    agent->setVelocity(V(1, 1));
    agent->setPrefVelocity(V(1, 1));
    agent->SetIsStopped(true);
    agent->Warp(V(4, 5));
    EXPECT_EQ(agent->Position(), V(4, 5));
    EXPECT_EQ(agent->velocity(), F64Vec2::Zero());
    EXPECT_EQ(agent->prefVelocity(), F64Vec2::Zero());
    agent->SetDestination(V(7, 7));
    EXPECT_FALSE(agent->isStopped());
    EXPECT_EQ(agent->destination(), V(7, 7));
}

}  // namespace
}  // namespace Battle

namespace Battle {
namespace {

using namespace CrowdTest;

TEST(LinearProgramTest, InfeasibleLinesKeepTheLastFeasibleResultAndThenBalanceTheViolation) {
    // vx <= -1 and vx >= 1 cannot both hold.
    const std::vector<Line> lines = {{V(0, 1), V(-1, 0)}, {V(0, -1), V(1, 0)}};
    F64Vec2 result;
    EXPECT_EQ(Agent::linearProgram2(lines, F64(2), V(0, 0), false, result), 1u);
    EXPECT_EQ(result, V(-1, 0));  // restored after line 1 failed

    // With no hard lines, the least violation lies midway between the two.
    NavigationSystem system;
    auto agent = MakeAgent(system, V(0, 0));
    agent->linearProgram3(lines, 0, 1, F64(2), result);
    EXPECT_NEAR(result.X().Double(), 0.0, 1e-6);
    EXPECT_LE(F64Vec2::LengthSqr(result), F64(4) + F64::FromRaw(64));
}

TEST(LinearProgramTest, ClosestPointOnTheFeasibleSideWithinTheSpeedDisc) {
    const std::vector<Line> lines = {{V(0, 1), V(-1, 0)}};  // vx <= -1
    struct Case {
        F64Vec2 opt;
        double y;
    };
    const Case cases[] = {
        {V(-1, 1), 1.0},        // feasible: kept
        {V(1, 1), 1.0},         // projected onto the line
        {V(0, 5), 1.7320508},   // projected, then cut by the disc of radius 2
    };
    for (const Case& c : cases) {
        F64Vec2 result;
        EXPECT_EQ(Agent::linearProgram2(lines, F64(2), c.opt, false, result), lines.size());
        EXPECT_EQ(result.X(), F64(-1));
        EXPECT_NEAR(result.Y().Double(), c.y, 1e-6);
    }
}

}  // namespace
}  // namespace Battle

namespace Battle {
namespace {

using namespace CrowdTest;

// What the neighbour search should keep: the nearest within range, nearest first, equal
// distances in the order the search met them.
std::vector<std::pair<F64, const Agent*>> NearestInOrder(const Agent& self,
                                                         const std::vector<std::shared_ptr<Agent>>& met, F64 range,
                                                         size_t limit) {
    std::vector<std::pair<F64, const Agent*>> kept;
    for (const auto& other : met) {
        if (other.get() == &self) continue;
        const F64Vec2 d = self.Position() - other->Position();
        if (d * d < range * range) kept.emplace_back(d * d, other.get());
    }
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (kept.size() > limit) kept.resize(limit);
    return kept;
}

void ExpectNeighbors(const Agent& self, const std::vector<std::pair<F64, const Agent*>>& expected) {
    const auto& got = self.agentNeighbors();
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].first, expected[i].first) << i;
        EXPECT_EQ(got[i].second, expected[i].second) << i;
    }
}

// Ten agents on a small grid, so distances tie often and the tree is one leaf that the
// search meets in joining order; the list full, filled exactly, or short.
TEST(AgentNeighborOrderTest, NearestFirstWithTiesInTheOrderMet) {
    uint64_t s = 0x9E3779B97F4A7C15u;
    const auto next = [&s] {
        s ^= s << 13, s ^= s >> 7, s ^= s << 17;
        return static_cast<int32_t>(s % 7) - 3;
    };
    for (const int32_t limit : {1, 2, 3, 5, 8, 9, 12}) {
        for (int round = 0; round < 25; ++round) {
            NavigationSystem system;
            AgentParams p;
            p.maxNeighbors = limit;
            p.neighborDist = F64(3);
            std::vector<std::shared_ptr<Agent>> agents;
            for (int i = 0; i < 10; ++i) agents.push_back(MakeAgent(system, V(next(), next()), p));
            system.rebuildAgentTree();
            for (const auto& a : system.currentAgents()) a->schedule();
            for (const auto& self : agents) {
                self->computeNeighbors();
                SCOPED_TRACE(testing::Message() << "limit " << limit << " round " << round);
                ExpectNeighbors(*self, NearestInOrder(*self, agents, p.neighborDist, static_cast<size_t>(limit)));
            }
        }
    }
}

// Longer lists than a leaf, at distinct distances, so the order is the distances' whatever
// the tree; the list full and short.
TEST(AgentNeighborOrderTest, LongListsKeepTheNearestInOrder) {
    for (const int32_t limit : {17, 20, 40}) {
        NavigationSystem system;
        AgentParams p;
        p.maxNeighbors = limit;
        p.neighborDist = F64(1000);
        std::vector<std::shared_ptr<Agent>> agents;
        for (int32_t i = 0; i < 30; ++i) agents.push_back(MakeAgent(system, V((i * 7) % 30, (i * 7) % 30 / 3), p));
        system.rebuildAgentTree();
        for (const auto& a : system.currentAgents()) a->schedule();
        const Agent& self = *agents[0];
        agents[0]->computeNeighbors();
        SCOPED_TRACE(testing::Message() << "limit " << limit);
        ExpectNeighbors(self, NearestInOrder(self, agents, p.neighborDist, static_cast<size_t>(limit)));
    }
}

}  // namespace
}  // namespace Battle
