/*
 * Checks the routes that Battlefield::GetPath finds between towers for one side. The tests build
 * small graphs, search them, and capture towers with AddUnits to change who owns what. They cover
 * which towers a route may pass through, how routes are compared, and how long a found list is
 * reused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BrambleSiegeFixture.h"

namespace BrambleSiege::Gameplay::Data {
namespace {

using Testing::LinearSpline;
using Testing::MakeGraph;

using Path = std::vector<int32_t>;

class PathFinderTest : public Testing::BrambleSiegeTest {
protected:
    // Turns ids into towers, so both must exist. The path is set on failure too: the tests read it
    // after a false result and find an empty list, not a null pointer.
    bool Find(Battlefield& field, int32_t from, int32_t to, Faction faction, TowerPath& path) {
        return field.GetPath(*field.Towers().Item(from), *field.Towers().Item(to), faction, path);
    }
};

TEST_F(PathFinderTest, OnlyTheSearchingSidesTowersAreExpanded) {
    auto field = Make(MakeGraph({{0, "Infantry", Faction::Self, 10, {0, 0, 0}},
                                 {1, "Infantry", Faction::Neutral, 1, {3, 0, 0}},
                                 {2, "Infantry", Faction::Enemy, 10, {6, 0, 0}},
                                 {3, "Infantry", Faction::Enemy, 10, {3, 0, 3}}},
                                {{0, 1}, {1, 2}, {0, 3}}));
    TowerPath path;
    // Tower 3 belongs to the enemy and can still be the goal: ownership matters for towers a route
    // continues from, not for the one it ends at.
    ASSERT_TRUE(Find(*field, 0, 3, Faction::Self, path));
    EXPECT_EQ(*path, (Path{0, 3}));
    ASSERT_TRUE(Find(*field, 0, 1, Faction::Self, path));
    EXPECT_EQ(*path, (Path{0, 1}));
    // The one route to tower 2 passes through tower 1, which is still neutral here.
    EXPECT_FALSE(Find(*field, 0, 2, Faction::Self, path));
    EXPECT_TRUE(path->empty());

    auto unit = MakeUnit(*field, "Footman", Faction::Self, 0, 1);
    // Three units with attack 1 meet one defender with defence 1, so the tower changes hands and
    // the route through it opens.
    field->Towers().Item(1)->AddUnits(*unit, 3);
    ASSERT_EQ(field->Towers().Item(1)->Faction(), Faction::Self);
    ASSERT_TRUE(Find(*field, 0, 2, Faction::Self, path));
    EXPECT_EQ(*path, (Path{0, 1, 2}));
}

// The direct road bends through z = 20 and measures 2 * 20.5 = 41, while the three straight roads
// add up to 9. The weights say the opposite, 0 against 27, so a search by weight would choose the
// direct road.
TEST_F(PathFinderTest, TheShorterSumWinsEvenThroughMoreTowers) {
    std::vector<BrambleGraph::Node> nodes;
    for (int32_t id = 0; id < 4; ++id) {
        nodes.push_back({id, {"Infantry", Faction::Self, 1, 5, {static_cast<float>(3 * id), 0, 0}}});
    }
    std::vector<BrambleGraph::Edge> edges = {
        {0, 3, 0.0f, LinearSpline({{0, 0, 0}, {4.5f, 0, 20}, {9, 0, 0}})},  // direct but winding
        {0, 1, 9.0f, LinearSpline({{0, 0, 0}, {3, 0, 0}})},
        {1, 2, 9.0f, LinearSpline({{3, 0, 0}, {6, 0, 0}})},
        {2, 3, 9.0f, LinearSpline({{6, 0, 0}, {9, 0, 0}})},
    };
    auto field = Make(BrambleGraph(std::move(nodes), std::move(edges)));
    TowerPath path;
    ASSERT_TRUE(Find(*field, 0, 3, Faction::Self, path));
    EXPECT_EQ(*path, (Path{0, 1, 2, 3}));  // the weights play no part
}

TEST_F(PathFinderTest, CachedUntilACaptureAndFailuresAreNot) {
    auto field = Make(MakeGraph({{0, "Infantry", Faction::Self, 10, {0, 0, 0}},
                                 {1, "Infantry", Faction::Enemy, 10, {3, 0, 0}},
                                 {2, "Infantry", Faction::Neutral, 1, {0, 0, 3}}},
                                {{0, 1}, {1, 0}, {0, 2}}));
    TowerPath first;
    TowerPath second;
    ASSERT_TRUE(Find(*field, 0, 1, Faction::Self, first));
    ASSERT_TRUE(Find(*field, 0, 1, Faction::Self, second));
    // Equal addresses, not just equal contents: the second search hands out the list of the first.
    EXPECT_EQ(first.get(), second.get());

    TowerPath failed;
    EXPECT_FALSE(Find(*field, 0, 0, Faction::Self, failed));
    EXPECT_TRUE(failed->empty());
    EXPECT_FALSE(Find(*field, 1, 0, Faction::Self, failed));  // the start is the enemy's
    EXPECT_TRUE(failed->empty());
    EXPECT_FALSE(Find(*field, 1, 2, Faction::Enemy, failed));  // roads are directed
    TowerPath again;
    EXPECT_FALSE(Find(*field, 0, 0, Faction::Self, again));
    // `failed` still holds the empty list of the search from 1 to 2, so its address cannot be
    // reused. Different addresses show that failed searches do not share one empty list.
    EXPECT_NE(again.get(), failed.get());

    auto unit = MakeUnit(*field, "Footman", Faction::Self, 0, 2);
    // Tower 2 is not on the route from 0 to 1, yet its capture drops that cached route as well.
    field->Towers().Item(2)->AddUnits(*unit, 3);
    ASSERT_TRUE(Find(*field, 0, 1, Faction::Self, second));
    // `first` keeps the old list alive, so the new one cannot land at the same address by chance.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(*first, (Path{0, 1}));  // a handed-out list outlives the cache
}

}  // namespace
}  // namespace BrambleSiege::Gameplay::Data
