/*
 * Checks where hero points are placed for a given grid size, and that asking an empty side for a
 * point throws. The positions come from a static function and need no engine; the lookup runs on a
 * headless one.
 */
#include "client/battle/runtime/HeroPointsManager.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {

namespace {

struct PointCase {
    const char* name;
    int32_t index;
    Meta::Utils::Point size;
    float sign;
    Platform::Vector3 expected;
};

}  // namespace

TEST(HeroPointPositions, FollowTheGridSizeWithHalfCellsInFloatingPoint) {
    const Platform::Vector3 middle{1.0f, 0.5f, -3.0f};
    // Sideways reach is width × 0.5 × 3 + 2 and is multiplied by the sign: 1 + 9.5 = 10.5 for the
    // player, 1 - 12.5 = -11.5 for the enemy. Width 3 gives 6.5 and so 7.5; halving it as an
    // integer would give 6.
    const PointCase cases[] = {
        // 5 × 0.5 × 3 + 2 = 9.5 across; 4 rows: 4 × 1.5 + 2 = 8 back.
        {"player right", 0, {5, 4}, 1.0f, {10.5f, 0.5f, -3.0f}},
        {"player back", 1, {5, 4}, 1.0f, {1.0f, 0.5f, -11.0f}},
        {"player left", 2, {5, 4}, 1.0f, {-8.5f, 0.5f, -3.0f}},
        {"any other index is the left", 7, {5, 4}, 1.0f, {-8.5f, 0.5f, -3.0f}},
        // The enemy's 7 × 7 gives 12.5 both ways, mirrored.
        {"enemy right", 0, {7, 7}, -1.0f, {-11.5f, 0.5f, -3.0f}},
        {"enemy back", 1, {7, 7}, -1.0f, {1.0f, 0.5f, 9.5f}},
        {"enemy left", 2, {7, 7}, -1.0f, {13.5f, 0.5f, -3.0f}},
        // An odd width keeps its half cell.
        {"width 3", 0, {3, 1}, 1.0f, {7.5f, 0.5f, -3.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Gameplay::HeroPointsManager::GetPointPosition(c.index, c.size, middle, c.sign), c.expected);
    }
}

class HeroPointLookupTest : public TestSupport::HeadlessEngineFixture {};

TEST_F(HeroPointLookupTest, AnEmptySideThrowsNamingTheIndexAndTheSide) {
    Gameplay::HeroPointsManager manager;
    try {
        // No points were made, so there is no first point to fall back on and the call has to
        // throw.
        manager.GetHeroPoint(1, true);
        FAIL() << "no error";
    } catch (const Ember::ArgumentOutOfRangeException& e) {
        EXPECT_NE(std::string(e.what()).find("Hero point with index 1, isEnemy = True does not exist"), std::string::npos)
            << e.what();
    }
    EXPECT_THROW(manager.GetHeroPoint(0, Battle::CharacterGroup::Player), Ember::ArgumentOutOfRangeException);
}

}  // namespace Client::Tests
