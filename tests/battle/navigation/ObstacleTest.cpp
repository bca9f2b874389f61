#include <gtest/gtest.h>

#include <vector>

#include "CrowdTestSupport.h"
#include "battle/navigation/NavigationSystem.h"
#include "battle/navigation/Obstacle.h"
#include "battle/navigation/RVOMath.h"

namespace Battle {
namespace {

using namespace CrowdTest;

// Counter-clockwise (x right, y up): keeps agents outside.
const std::vector<F64Vec2> Square = {V(-1, -1), V(1, -1), V(1, 1), V(-1, 1)};
// Clockwise: keeps agents inside, like the area bounds.
const std::vector<F64Vec2> Bounds = {V(-5, 5), V(5, 5), V(5, -5), V(-5, -5)};

TEST(RVOMathTest, NormalizeDividesByTheLength) {
    // Division by the square root, not multiplication by the reciprocal square root: the
    // two give different bits.
    const F64Vec2 v = V(3, 4);
    const F64 length = F64::Sqrt(F64(25));
    EXPECT_EQ(RVOMath::normalize(v), F64Vec2(F64(3) / length, F64(4) / length));
    EXPECT_NE(RVOMath::normalize(v), v.Normalized());
    EXPECT_EQ(RVOMath::RVO_EPSILON.Raw, 42949);
    EXPECT_EQ(RVOMath::leftOf(V(0, 0), V(1, 0), V(0, 1)), F64(1));
    EXPECT_EQ(RVOMath::leftOf(V(0, 0), V(1, 0), V(0, -1)), F64(-1));
}

TEST(RVOMathTest, DistanceToSegment) {
    struct Case {
        F64Vec2 c;
        F64 expected;
    };
    const Case cases[] = {{V(-2, 1), F64(2)}, {V(3, 0), F64(4)}, {V(0, 3), F64(9)}, {V(1, -2), F64(4)}};
    for (const Case& c : cases) EXPECT_EQ(RVOMath::distSqPointLineSegment(V(-1, 0), V(1, 0), c.c), c.expected);
}

TEST(ObstacleRingTest, RingsLinkEdgesInListOrder) {
    NavigationSystem system;
    system.createObstacle({});
    EXPECT_TRUE(system.currentObstacles().empty());
    system.createObstacle(Square);
    system.createObstacle({V(4, 0), V(6, 0)});
    const auto& edges = system.currentObstacles();
    ASSERT_EQ(edges.size(), 6u);
    for (size_t i = 0; i < edges.size(); ++i) EXPECT_EQ(edges[i]->id_, static_cast<int32_t>(i));
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(edges[i]->point_, Square[i]);
        EXPECT_EQ(edges[i]->next_, edges[(i + 1) % 4].get());
        EXPECT_EQ(edges[i]->previous_, edges[(i + 3) % 4].get());
        EXPECT_TRUE(edges[i]->convex_);
    }
    EXPECT_EQ(edges[0]->direction_, V(1, 0));
    EXPECT_EQ(edges[3]->direction_, V(0, -1));
    // Two vertices: two opposite edges, both convex.
    EXPECT_EQ(edges[4]->next_, edges[5].get());
    EXPECT_EQ(edges[5]->next_, edges[4].get());
    EXPECT_EQ(edges[4]->previous_, edges[5].get());
    EXPECT_TRUE(edges[4]->convex_);
    EXPECT_TRUE(edges[5]->convex_);
    EXPECT_EQ(edges[5]->direction_, V(-1, 0));
}

TEST(ObstacleRingTest, ReflexVerticesAreNotConvex) {
    NavigationSystem system;
    // An L-shape, counter-clockwise; its inner corner (1, 1) is reflex.
    system.createObstacle({V(0, 0), V(2, 0), V(2, 1), V(1, 1), V(1, 2), V(0, 2)});
    const bool expected[] = {true, true, true, false, true, true};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(system.currentObstacles()[i]->convex_, expected[i]) << i;
    // The clockwise bounds: every corner reflex from outside.
    system.createObstacle(Bounds);
    for (size_t i = 6; i < 10; ++i) EXPECT_FALSE(system.currentObstacles()[i]->convex_);
}

TEST(ObstacleTreeTest, SplitsAppendEdgesToTheList) {
    NavigationSystem system;
    // An L-shape: the best splitting edges run along its inner corner and cut the far side.
    system.createObstacle({V(0, 0), V(2, 0), V(2, 1), V(1, 1), V(1, 2), V(0, 2)});
    system.createObstacle({V(4, 4), V(5, 4), V(5, 5), V(4, 5)});
    system.processObstacles();
    const auto& edges = system.currentObstacles();
    ASSERT_GT(edges.size(), 10u);
    for (size_t i = 0; i < edges.size(); ++i) {
        const Obstacle& e = *edges[i];
        EXPECT_EQ(e.id_, static_cast<int32_t>(i));
        EXPECT_EQ(e.next_->previous_, &e);
        EXPECT_EQ(e.previous_->next_, &e);
    }
    for (size_t i = 10; i < edges.size(); ++i) {
        const Obstacle& cut = *edges[i];
        EXPECT_TRUE(cut.convex_);
        EXPECT_EQ(cut.direction_, cut.previous_->direction_);
        // The cut point lies on its edge's line.
        EXPECT_EQ(RVOMath::leftOf(cut.previous_->point_, cut.next_->point_, cut.point_), F64::Zero);
    }
    // Each ring still closes, its cuts included.
    size_t hops = 1;
    for (const Obstacle* e = edges[6]->next_; e != edges[6].get(); e = e->next_) ++hops;
    size_t total = 1;
    for (const Obstacle* e = edges[0]->next_; e != edges[0].get(); e = e->next_) ++total;
    EXPECT_EQ(hops + total, edges.size());
}

TEST(ObstacleTreeTest, AgentsNearAnEdgeOutsideFindItInsideNot) {
    NavigationSystem system;
    system.createObstacle(Square);
    system.processObstacles();
    struct Case {
        F64Vec2 position;
        std::vector<int32_t> ids;
    };
    const Case cases[] = {
        {VDec(0, -15), {0}},     // below the bottom edge
        {VDec(15, 15), {1, 2}},  // off the corner (1, 1): both edges, equal distance
        {V(0, 0), {}},           // inside a counter-clockwise ring
        {V(0, -4), {}},          // out of range
    };
    for (const Case& c : cases) {
        auto agent = MakeAgent(system, c.position);
        system.kdTree().computeObstacleNeighbors(*agent, F64(1));
        std::vector<int32_t> ids;
        for (const auto& pair : agent->obstacleNeighbors()) ids.push_back(pair.second->id_);
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, c.ids) << c.position.X().Double() << "," << c.position.Y().Double();
    }
}

TEST(RaycastTest, RaysHitEdgesCrossedFromOutside) {
    NavigationSystem system;
    system.createObstacle(Square);
    system.createObstacle(Bounds);
    system.createObstacle({V(-3, 3), V(-1, 3)});  // a lone segment
    system.processObstacles();
    struct Case {
        F64Vec2 from, to;
        bool hits;
        double x, y;
    };
    const Case cases[] = {
        {V(-3, 0), V(0, 0), true, -1, 0},   // into the square
        {V(0, 0), V(-3, 0), false, 0, 0},   // out of it
        {V(3, 0), V(9, 0), true, 5, 0},     // out through the bounds
        {V(0, 4), V(0, -4), true, 0, 1},    // the square's top edge first
        {V(-4, 3), V(0, 3), false, 0, 0},   // along the segment: parallel
        {V(-4, 2), V(-4, -2), false, 0, 0}, // nothing in the way
    };
    for (const Case& c : cases) {
        F64Vec2 point = V(7, 7);
        const bool hit = system.raycast(c.from, c.to, point);
        SCOPED_TRACE(testing::Message() << c.from.X().Double() << "," << c.from.Y().Double() << " -> "
                                        << c.to.X().Double() << "," << c.to.Y().Double());
        EXPECT_EQ(hit, c.hits);
        EXPECT_NEAR(point.X().Double(), c.x, 1e-6);
        EXPECT_NEAR(point.Y().Double(), c.y, 1e-6);
    }
    // The agent casts from its own position.
    auto agent = MakeAgent(system, V(-3, 0));
    F64Vec2 point;
    EXPECT_TRUE(agent->raycast(V(0, 0), point));
    EXPECT_NEAR(point.X().Double(), -1.0, 1e-6);
}

TEST(RaycastTest, NoObstaclesNoHit) {
    NavigationSystem system;
    system.processObstacles();
    F64Vec2 point = V(1, 1);
    EXPECT_FALSE(system.raycast(V(0, 0), V(5, 5), point));
    EXPECT_EQ(point, F64Vec2::Zero());
    EXPECT_TRUE(system.queryVisibility(V(0, 0), V(5, 5), F64(1)));
}

TEST(VisibilityTest, DiscsPassOnlyWithRoomToSpare) {
    NavigationSystem system;
    system.createObstacle(Square);
    system.processObstacles();
    struct Case {
        F64Vec2 q1, q2;
        F64 radius;
        bool visible;
    };
    const Case cases[] = {
        {V(-3, 0), V(3, 0), F64::Zero, false},  // through the square
        {V(-3, 3), V(3, 3), F64::Half, true},
        {V(-3, 3), V(3, 3), F64(3), false},      // too wide to pass above it
        {V(-3, -3), V(-3, 3), F64(1), true},
    };
    for (const Case& c : cases) EXPECT_EQ(system.queryVisibility(c.q1, c.q2, c.radius), c.visible);
}

}  // namespace
}  // namespace Battle
