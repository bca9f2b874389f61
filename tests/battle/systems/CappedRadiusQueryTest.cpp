/*
 * Checks a radius query that returns one merged list of area and unit pairs, with a cap per area
 * and a list of ids to skip. The owner gives the job its Areas and Skipped lists at construction,
 * and tests change those members between runs. Run schedules, finishes and updates in that order
 * and returns a copy of the merged hits. The tests cover which units are taken under the cap, who
 * is left out, reuse of the result buffer, and equal output for one and many workers.
 */
#include "battle/systems/GetCharactersInRadiusFromPositionMaxJob.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/kernel/JobBaseSystem.h"
#include "battle/kit/UnitKit.h"

namespace Battle {
namespace {

using FixMath::F64;
using GameWorld::Characters::AoeInfo;
using TestKit::At;
using TestKit::UnitKit;
using Hit = GetCharactersInRadiusFromPositionMaxJob::AffectedCharacterInRadiusWithPos;

constexpr int32_t PlayerIndex = 0;
constexpr int32_t EnemyIndex = 1;

// The query's owner as the hex areas drive it: circles and skip list of its own, started
// after the step, read in the next update.
class HexAreasOwner final : public JobBaseSystem<GetCharactersInRadiusFromPositionMaxJob> {
public:
    int32_t GetSystemHashCode() override { return 0; }
    std::string_view GetSystemTypeName() const override { return "Test.HexAreasOwner"; }

    using JobBaseSystem::GetJob;

    std::vector<Hit> Run() {
        ScheduleJob();
        FinishJob();
        UpdateSystem();
        return Found;
    }

    // The third field is a plain group index here, not a bit mask, so EnemyIndex (1) selects
    // enemies.
    std::vector<AoeInfo> Areas;
    std::vector<int32_t> Skipped;
    std::vector<Hit> Found;

protected:
    std::unique_ptr<GetCharactersInRadiusFromPositionMaxJob> CreateJob(IServiceLocator& locator) override {
        return std::make_unique<GetCharactersInRadiusFromPositionMaxJob>(*locator.GetInstance<UnitSystem>(), Areas,
                                                                         Skipped, locator);
    }
    // Returns false for an empty list and starts nothing; otherwise the job gets one item per
    // area.
    bool Schedule() override {
        if (Areas.empty()) {
            return false;
        }
        GetJob().Start(static_cast<int>(Areas.size()));
        return true;
    }
    void ProcessJobResults() override { Found = GetJob().AppliedCharacterRadiusesWithPos; }
};

std::shared_ptr<HexAreasOwner> OwnerOn(UnitKit& kit) {
    auto owner = std::make_shared<HexAreasOwner>();
    owner->Initialize(kit.Locator);
    return owner;
}

TEST(CappedRadiusQueryTest, TakesTheLowestSlotsOfTheSideUpToTheCap) {
    UnitKit kit;
    auto hex = OwnerOn(kit);
    std::vector<int32_t> enemies;
    // Players and enemies are added in turn, so the enemies' ids are not consecutive and a cap
    // counted over both sides would show up as a wrong result.
    for (int i = 0; i < 5; ++i) {
        kit.Add(CharacterGroup::Player, At(0, i));
        enemies.push_back(kit.Add(CharacterGroup::Enemy, At(i, 0)).Id());
    }
    hex->Areas = {{At(0, 0), F64(100), EnemyIndex, 2, false}};
    EXPECT_EQ(hex->Run(), (std::vector<Hit>{{0, enemies[0]}, {0, enemies[1]}}));
    // Nearest does not matter: the centre sits on the last enemy.
    hex->Areas = {{At(4, 0), F64(100), EnemyIndex, 2, false}, {At(0, 0), F64(100), PlayerIndex, 0, false}};
    // The second area has a cap of 0 and adds no hits, though players stand inside it.
    EXPECT_EQ(hex->Run(), (std::vector<Hit>{{0, enemies[0]}, {0, enemies[1]}}));
    hex->Dispose();
}

TEST(CappedRadiusQueryTest, RadiusIsStrictHeightIgnoredSkipListAndGoneUnitsNeverFound) {
    UnitKit kit;
    auto hex = OwnerOn(kit);
    kit.Add(CharacterGroup::Enemy, At(3, 0));  // exactly on the radius
    Unit& high = kit.Add(CharacterGroup::Enemy, At(1, 1, 50));
    Unit& skipped = kit.Add(CharacterGroup::Enemy, At(0, 0));
    Unit& killed = kit.Add(CharacterGroup::Enemy, At(0, 1));
    Unit& inside = kit.Add(CharacterGroup::Enemy, At(-1, 0));
    kit.Kill(killed);
    hex->Skipped = {skipped.Id()};
    // Squared radius 9 is a reach of 3, so the unit at (3, 0) is out. The high unit is at squared
    // distance 2 on the ground and is found despite its height of 50.
    hex->Areas = {{At(0, 0), F64(9), EnemyIndex, 10, false}};
    EXPECT_EQ(hex->Run(), (std::vector<Hit>{{0, high.Id()}, {0, inside.Id()}}));
    hex->Dispose();
}

TEST(CappedRadiusQueryTest, AnEmptyRunClearsTheResultsAndAGrownQueryAllocatesNothing) {
    UnitKit kit;
    auto hex = OwnerOn(kit);
    for (int i = 0; i < 6; ++i) {
        kit.Add(CharacterGroup::Enemy, At(i, 0));
    }
    hex->Areas = {{At(0, 0), F64(100), EnemyIndex, 3, false}, {At(0, 0), F64(100), EnemyIndex, 3, false}};
    ASSERT_EQ(hex->Run().size(), 6u);
    // A reference to the job's own vector, not to the copy in Found, so the later checks see
    // whether that buffer was reallocated.
    const auto& merged = hex->GetJob().AppliedCharacterRadiusesWithPos;
    const Hit* storage = merged.data();
    const size_t capacity = merged.capacity();

    // The first area is far from everybody and the second asks for players, of whom there are
    // none, so the six earlier hits must disappear.
    hex->Areas = {{At(50, 50), F64(1), EnemyIndex, 3, false}, {At(0, 0), F64(100), PlayerIndex, 3, false}};
    EXPECT_TRUE(hex->Run().empty());
    hex->Areas = {{At(0, 0), F64(100), EnemyIndex, 3, false}, {At(1, 0), F64(100), EnemyIndex, 3, false}};
    // Two areas capped at 3 give 6 hits again, which fit the capacity reached by the first run.
    EXPECT_EQ(hex->Run().size(), 6u);
    EXPECT_EQ(merged.data(), storage);
    EXPECT_EQ(merged.capacity(), capacity);
    hex->Dispose();
}

std::vector<Hit> Crowd(int workers) {
    UnitKit kit(TestKit::JobsOf(workers));
    auto hex = OwnerOn(kit);
    for (int i = 0; i < 150; ++i) {
        kit.Add(i % 3 == 0 ? CharacterGroup::Player : CharacterGroup::Enemy, At(i % 15, i / 15));
    }
    for (int i = 0; i < 40; i += 7) {
        hex->Skipped.push_back(i);
    }
    for (int i = 0; i < 24; ++i) {
        // Centres are 2 apart with a reach of about 2.4, so neighbouring areas overlap and one
        // unit can be hit by several. Caps cycle through 1 to 4.
        hex->Areas.push_back({At(i % 6 * 2, i / 6 * 2), F64(6), i % 5 == 0 ? PlayerIndex : EnemyIndex, 1 + i % 4, false});
    }
    auto found = hex->Run();
    hex->Dispose();
    return found;
}

TEST(CappedRadiusQueryTest, OrderedByAreaThenSlotWhateverTheWorkerCount) {
    const auto single = Crowd(1);
    EXPECT_EQ(Crowd(16), single);
    // The caps add up to 60 over the 24 areas, so this asks for more than half of the possible
    // hits before the order is checked.
    ASSERT_GT(single.size(), 30u);
    for (size_t i = 1; i < single.size(); ++i) {
        // The comparison is strict, so a pair reported twice fails as well as one out of order.
        const bool ordered = single[i - 1].index < single[i].index ||
                             (single[i - 1].index == single[i].index && single[i - 1].affectedIndex < single[i].affectedIndex);
        EXPECT_TRUE(ordered) << i;
    }
}

}  // namespace
}  // namespace Battle
