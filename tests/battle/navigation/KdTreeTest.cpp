#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CrowdTestSupport.h"
#include "battle/navigation/KdTree.h"
#include "battle/navigation/NavigationSystem.h"
#include "battle/navigation/RVOMath.h"

namespace Battle {
namespace {

using namespace CrowdTest;

std::vector<const Agent*> TreeOrder(const NavigationSystem& system) {
    return {system.kdTree().agents().begin(), system.kdTree().agents().end()};
}

TEST(AgentKdTreeTest, NodesOfUpToTenAgentsAreLeaves) {
    struct Case {
        int32_t count;
        bool split;
    };
    for (const Case c : {Case{1, false}, Case{10, false}, Case{11, true}, Case{25, true}}) {
        NavigationSystem system;
        for (int32_t i = 0; i < c.count; ++i) MakeAgent(system, V(i, i % 3));
        system.rebuildAgentTree();
        const auto& tree = system.kdTree().agentTree();
        ASSERT_EQ(tree.size(), 2u * static_cast<size_t>(c.count));
        const KdTree::AgentTreeNode& root = tree[0];
        EXPECT_EQ(root.begin_, 0);
        EXPECT_EQ(root.end_, c.count);
        EXPECT_EQ(root.minX_, F64(0));
        EXPECT_EQ(root.maxX_, F64(c.count - 1));
        if (!c.split) {
            EXPECT_EQ(root.left_, 0);
            continue;
        }
        // Split across x, the longer side, at its middle; children cover [0, count).
        const KdTree::AgentTreeNode& left = tree[static_cast<size_t>(root.left_)];
        const KdTree::AgentTreeNode& right = tree[static_cast<size_t>(root.right_)];
        EXPECT_EQ(root.left_, 1);
        EXPECT_EQ(root.right_, 2 * left.end_);
        EXPECT_EQ(left.begin_, 0);
        EXPECT_EQ(left.end_, right.begin_);
        EXPECT_EQ(right.end_, c.count);
        const F64 split = F64::Half * F64(c.count - 1);
        EXPECT_LT(left.maxX_, split);
        EXPECT_GE(right.minX_, split);
    }
}

TEST(AgentKdTreeTest, AgentsAtOnePointPutOneAgentLeft) {
    NavigationSystem system;
    for (int i = 0; i < 11; ++i) MakeAgent(system, V(2, 3));
    system.rebuildAgentTree();
    const auto& tree = system.kdTree().agentTree();
    EXPECT_EQ(tree[0].left_, 1);
    EXPECT_EQ(tree[0].right_, 2);
    EXPECT_EQ(tree[1].begin_, 0);
    EXPECT_EQ(tree[1].end_, 1);
    EXPECT_EQ(tree[2].begin_, 1);
    EXPECT_EQ(tree[2].end_, 11);
}

TEST(AgentKdTreeTest, EqualChildDistancesSearchTheRightChildFirst) {
    NavigationSystem system;
    // Six on each side of x = 0; the querying agent joins after the build, midway.
    for (int i = 0; i < 6; ++i) {
        MakeAgent(system, V(-1, 0));
        MakeAgent(system, V(1, 0));
    }
    system.rebuildAgentTree();
    AgentParams p;
    p.maxNeighbors = 20;
    auto query = MakeAgent(system, V(0, 0), p);
    query->schedule();
    F64 rangeSq = F64(4);
    system.kdTree().computeAgentNeighbors(*query, rangeSq);
    // All twelve are at distance 1; equal keys keep the order in which they were found.
    ASSERT_EQ(query->agentNeighbors().size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(query->agentNeighbors()[i].first, F64(1));
        EXPECT_EQ(query->agentNeighbors()[i].second->Position().X(), F64(i < 6 ? 1 : -1)) << i;
    }
}

TEST(AgentKdTreeTest, QueryFindsTheNearestAgentsWithinRange) {
    NavigationSystem system;
    std::vector<std::shared_ptr<Agent>> agents;
    for (int32_t x = 0; x < 8; ++x)
        for (int32_t y = 0; y < 8; ++y) agents.push_back(MakeAgent(system, V(2 * x, 2 * y)));
    system.rebuildAgentTree();
    AgentParams p;
    p.maxNeighbors = 4;
    auto query = MakeAgent(system, VDec(71, 70), p);  // near (8, 6) and (8, 8)
    F64 rangeSq = F64(16);
    system.kdTree().computeAgentNeighbors(*query, rangeSq);
    const auto& n = query->agentNeighbors();
    ASSERT_EQ(n.size(), 4u);
    for (size_t i = 1; i < n.size(); ++i) EXPECT_LE(n[i - 1].first, n[i].first);
    EXPECT_EQ(n[0].second->Position().X(), F64(8));
    EXPECT_EQ(rangeSq, n.back().first);
    // A brute-force check: no agent outside the list is nearer than its last entry.
    for (const auto& a : agents) {
        bool listed = false;
        for (const auto& pair : n) listed = listed || pair.second == a.get();
        if (!listed) {
            EXPECT_GE(F64Vec2::LengthSqr(a->Position() - query->Position()), n.back().first);
        }
    }
}

TEST(AgentKdTreeTest, TreeOrderCarriesOverUntilTheAgentsChange) {
    // Positions that make the partition swap agents, then a second set of positions.
    auto place = [](NavigationSystem& system, int phase) {
        const auto& agents = system.currentAgents();
        for (size_t i = 0; i < agents.size(); ++i) {
            const auto k = static_cast<int32_t>(i);
            agents[i]->setPosition(phase == 0 ? V(23 - k, 0) : V(k % 5, (k * 7) % 11));
        }
    };
    auto build = [&](NavigationSystem& system) {
        for (int i = 0; i < 24; ++i) MakeAgent(system, V(0, 0));
        system.rebuildAgentTree();
    };
    NavigationSystem history;
    build(history);
    place(history, 0);
    history.rebuildAgentTree();
    place(history, 1);
    history.rebuildAgentTree();

    NavigationSystem fresh;
    build(fresh);
    place(fresh, 1);
    fresh.rebuildAgentTree();

    // Same agents in the same list order and places, built from different histories.
    auto ids = [](const NavigationSystem& system) {
        std::vector<int> out;
        const auto& list = system.currentAgents();
        for (const Agent* a : TreeOrder(system))
            for (size_t i = 0; i < list.size(); ++i)
                if (list[i].get() == a) out.push_back(static_cast<int>(i));
        return out;
    };
    EXPECT_NE(ids(history), ids(fresh));

    // A change of the agents starts again from the list order.
    MakeAgent(history, V(30, 30));
    MakeAgent(fresh, V(30, 30));
    place(history, 1);
    place(fresh, 1);
    history.rebuildAgentTree();
    fresh.rebuildAgentTree();
    EXPECT_EQ(ids(history), ids(fresh));
}

// The obstacle query compares a quotient with the range without dividing; it must agree
// with the division for every sign and size, wrapped quotients included.
TEST(ObstacleTreeQueryTest, QuotientComparisonAgreesWithTheDivision) {
    const int64_t edges[] = {0, 1, -1, 2, INT64_MAX, INT64_MIN, int64_t{1} << 32, (int64_t{1} << 32) - 1,
                             int64_t{1} << 62, int64_t{3} << 31, 0x7FFFFFFF, 0x80000000};
    for (const int64_t a : edges)
        for (const int64_t b : edges)
            for (const int64_t r : edges)
                ASSERT_EQ(RVOMath::quotientLess(F64::FromRaw(a), F64::FromRaw(b), F64::FromRaw(r)),
                          F64::FromRaw(a) / F64::FromRaw(b) < F64::FromRaw(r))
                    << a << " / " << b << " < " << r;
    uint64_t s = 0x8F3A1C5B2D4E6F70u;
    const auto next = [&s] {
        s ^= s << 13, s ^= s >> 7, s ^= s << 17;
        return s;
    };
    for (int i = 0; i < 200000; ++i) {
        const F64 a = F64::FromRaw(static_cast<int64_t>(next() >> (next() % 64)));
        const F64 b = F64::FromRaw(static_cast<int64_t>(next() >> (next() % 64)));
        const F64 r = F64::FromRaw(static_cast<int64_t>(next() >> (next() % 64)));
        ASSERT_EQ(RVOMath::quotientLess(a, b, r), a / b < r) << a.Raw << " / " << b.Raw << " < " << r.Raw;
        // Near the boundary: r the quotient itself and its neighbours.
        const F64 q = a / b;
        for (const int64_t d : {-1, 0, 1}) {
            const F64 near = F64::FromRaw(static_cast<int64_t>(static_cast<uint64_t>(q.Raw) + static_cast<uint64_t>(d)));
            ASSERT_EQ(RVOMath::quotientLess(a, b, near), q < near) << a.Raw << " / " << b.Raw;
        }
    }
}

}  // namespace
}  // namespace Battle

namespace Battle {
namespace {

// Agents that join one by one (units entering a battle) take the room of the step's agent
// list and of the agent tree as they join, so that the rebuild of each step reallocates
// nothing; agents that leave and come back find their room still there.
TEST(AgentTreeRoomTest, RebuildsKeepTheRoomTakenAsAgentsJoin) {
    NavigationSystem system;
    std::vector<std::shared_ptr<Agent>> agents;
    const auto places = [&system] {
        const KdTree& tree = system.kdTree();
        return std::vector<const void*>{system.currentAgents().data(), tree.agents().data(),
                                        tree.packedAgents().data(), tree.agentTree().data()};
    };
    for (int32_t i = 0; i < 40; ++i) {
        agents.push_back(CrowdTest::MakeAgent(system, CrowdTest::V(i % 7, i / 7)));
        const auto before = places();
        system.rebuildAgentTree();
        ASSERT_EQ(places(), before) << "after agent " << i;
        ASSERT_EQ(system.currentAgents().size(), agents.size());
    }
    for (int32_t i = 0; i < 40; i += 3) agents[static_cast<size_t>(i)]->SetEnabled(false);
    system.rebuildAgentTree();
    for (int32_t i = 0; i < 40; i += 3) agents[static_cast<size_t>(i)]->SetEnabled(true);
    const auto before = places();
    system.rebuildAgentTree();
    EXPECT_EQ(places(), before);
    EXPECT_EQ(system.currentAgents().size(), agents.size());
}

}  // namespace
}  // namespace Battle
