/*
 * Places units by hand, runs two radius queries over them and checks which unit ids come back.
 * Each query has a small JobBaseSystem owner that builds the job, starts it with one item per
 * source or circle, and copies the result out when the job is done. Run drives schedule, finish
 * and update in that order within one call, so a test gets its answer straight away. Input lists
 * are filled after OwnerOn has initialized the owner, and each owner is disposed while its kit is
 * still alive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/kernel/JobBaseSystem.h"
#include "battle/kit/UnitKit.h"
#include "battle/systems/GetNumCharactersInRadiusFromPositionMaxJob.h"
#include "battle/systems/GetUnitsInRadiusJob.h"

namespace Battle {
namespace {

using FixMath::F64;
using GameWorld::Characters::AoeInfo;
using TestKit::At;
using TestKit::UnitKit;

// The smallest owners of the two queries, as the aura and tentacle systems drive them.
class AuraOwner final : public JobBaseSystem<GetUnitsInRadiusJob> {
public:
    int32_t GetSystemHashCode() override { return 0; }
    std::string_view GetSystemTypeName() const override { return "Test.AuraOwner"; }

    // The order matters: FinishJob waits for what ScheduleJob started, and UpdateSystem then lets
    // ProcessJobResults fill Covered. Reading Covered earlier would give the previous run's
    // answer.
    std::vector<int32_t> Run() {
        ScheduleJob();
        FinishJob();
        UpdateSystem();
        return Covered;
    }

    std::vector<UnitRadius> Sources;
    // Indexed by unit id: the id of the source that covers the unit, or -1 when none does.
    std::vector<int32_t> Covered;

protected:
    std::unique_ptr<GetUnitsInRadiusJob> CreateJob(IServiceLocator& locator) override {
        return std::make_unique<GetUnitsInRadiusJob>(*locator.GetInstance<UnitSystem>(), Sources, locator);
    }
    // With no sources it returns false without starting the job; otherwise the job gets one item
    // per source.
    bool Schedule() override {
        if (Sources.empty()) {
            return false;
        }
        GetJob().Start(static_cast<int>(Sources.size()));
        return true;
    }
    void ProcessJobResults() override { Covered = GetJob().AppliedCharacterRadiusesHash; }
};

class CircleOwner final : public JobBaseSystem<GetNumCharactersInRadiusFromPositionMaxJob> {
public:
    int32_t GetSystemHashCode() override { return 0; }
    std::string_view GetSystemTypeName() const override { return "Test.CircleOwner"; }

    std::vector<std::vector<int32_t>> Run(std::vector<AoeInfo> circles) {
        Circles = std::move(circles);
        ScheduleJob();
        FinishJob();
        UpdateSystem();
        return Found;
    }

    std::vector<AoeInfo> Circles;
    std::vector<std::vector<int32_t>> Found;

protected:
    std::unique_ptr<GetNumCharactersInRadiusFromPositionMaxJob> CreateJob(IServiceLocator& locator) override {
        return std::make_unique<GetNumCharactersInRadiusFromPositionMaxJob>(
            locator, *locator.GetInstance<UnitSystem>(), *locator.GetInstance<TargetingSystem>());
    }
    bool Schedule() override {
        if (Circles.empty()) {
            return false;
        }
        // The circles are handed over before Start, on each schedule, because this job does not
        // receive the list in its constructor.
        GetJob().PositionRadiuses = Circles;
        GetJob().Start(static_cast<int>(Circles.size()));
        return true;
    }
    // Copies just the first Circles.size() lists, so Found has one entry per circle even if
    // targets is longer. Circles must therefore stay unchanged between scheduling and this call.
    void ProcessJobResults() override {
        Found.assign(GetJob().targets.begin(), GetJob().targets.begin() + static_cast<std::ptrdiff_t>(Circles.size()));
    }
};

template <class Owner>
std::shared_ptr<Owner> OwnerOn(UnitKit& kit) {
    auto owner = std::make_shared<Owner>();
    owner->Initialize(kit.Locator);
    return owner;
}

constexpr int32_t PlayerIndex = 0;
constexpr int32_t EnemyIndex = 1;

TEST(AuraQueryTest, CoversStrictlyInsideItsGroupAndItself) {
    UnitKit kit;
    auto aura = OwnerOn<AuraOwner>(kit);
    Unit& source = kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& onRadius = kit.Add(CharacterGroup::Player, At(2, 0));
    Unit& inside = kit.Add(CharacterGroup::Player, At(1, 1, 7));
    Unit& enemy = kit.Add(CharacterGroup::Enemy, At(1, 0));
    // The second value is a squared radius: 4 means a reach of 2. The unit at (2, 0) has squared
    // distance 4, which is not below 4, so it stays uncovered, while (1, 1) gives 2 and is
    // covered.
    aura->Sources = {{source.Id(), F64(4), PlayerIndex}};
    const auto covered = aura->Run();
    ASSERT_EQ(covered.size(), 4u);
    EXPECT_EQ(covered[static_cast<size_t>(source.Id())], source.Id());
    EXPECT_EQ(covered[static_cast<size_t>(onRadius.Id())], -1);
    // Height does not count.
    EXPECT_EQ(covered[static_cast<size_t>(inside.Id())], source.Id());
    EXPECT_EQ(covered[static_cast<size_t>(enemy.Id())], -1);
    aura->Dispose();
}

// The middle unit is 4 (squared) from both sources, so the tie goes to the source added later. The
// unit at (1, 0) is 1 from the right source and 9 from the left, so the nearer wins. Both sources
// are enemy units covering players: the group index in the entry decides the side.
TEST(AuraQueryTest, NearestSourceWinsAndTiesGoToTheLargerIndex) {
    for (bool reversed : {false, true}) {
        UnitKit kit;
        auto aura = OwnerOn<AuraOwner>(kit);
        Unit& right = kit.Add(CharacterGroup::Enemy, At(2, 0));
        Unit& left = kit.Add(CharacterGroup::Enemy, At(-2, 0));
        Unit& middle = kit.Add(CharacterGroup::Player, At(0, 0));
        Unit& nearRight = kit.Add(CharacterGroup::Player, At(1, 0));
        aura->Sources = {{right.Id(), F64(25), PlayerIndex}, {left.Id(), F64(25), PlayerIndex}};
        // Swapping the entries shows that the order of Sources has no influence on who wins the
        // tie.
        if (reversed) {
            std::swap(aura->Sources[0], aura->Sources[1]);
        }
        const auto covered = aura->Run();
        EXPECT_EQ(covered[static_cast<size_t>(middle.Id())], left.Id()) << reversed;
        EXPECT_EQ(covered[static_cast<size_t>(nearRight.Id())], right.Id()) << reversed;
        aura->Dispose();
    }
}

TEST(AuraQueryTest, AGoneSourceStillCoversFromItsRecordedPosition) {
    UnitKit kit;
    auto aura = OwnerOn<AuraOwner>(kit);
    Unit& source = kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& ally = kit.Add(CharacterGroup::Player, At(1, 0));
    kit.Kill(source);
    aura->Sources = {{source.Id(), F64(4), PlayerIndex}};
    const auto covered = aura->Run();
    // The killed source is not covered by its own aura, although its entry still covers the ally.
    EXPECT_EQ(covered[static_cast<size_t>(source.Id())], -1);
    EXPECT_EQ(covered[static_cast<size_t>(ally.Id())], source.Id());
    aura->Dispose();
}

std::vector<int32_t> CrowdCoverage(int workers) {
    UnitKit kit(TestKit::JobsOf(workers));
    auto aura = OwnerOn<AuraOwner>(kit);
    for (int i = 0; i < 120; ++i) {
        kit.Add(i % 3 == 0 ? CharacterGroup::Enemy : CharacterGroup::Player, At(i % 12, i / 12));
    }
    // Sources on a lattice, so many units sit at equal distance from two of them.
    for (int i = 0; i < 20; ++i) {
        // Unit ids follow the order of adding, so ids 0, 6, 12 up to 114 put sources in columns 0
        // and 6 of each row. For example, player 25 at (1, 2) is at squared distance 2 from
        // player-side sources 12 and 36, a tie that must not depend on which worker gets there
        // first.
        aura->Sources.push_back({(i * 6) % 120, F64(9), i % 4 == 0 ? EnemyIndex : PlayerIndex});
    }
    auto covered = aura->Run();
    aura->Dispose();
    return covered;
}

TEST(AuraQueryTest, TheSameForAnyNumberOfWorkersAndRuns) {
    const auto single = CrowdCoverage(1);
    EXPECT_EQ(CrowdCoverage(4), single);
    EXPECT_EQ(CrowdCoverage(16), single);
    EXPECT_EQ(CrowdCoverage(16), single);
    // Guards against the equalities above holding merely because nearly nobody was covered.
    EXPECT_GT(std::count_if(single.begin(), single.end(), [](int32_t s) { return s >= 0; }), 60);
}

TEST(CappedQueryTest, TakesTargetableUnitsOfTheMaskedGroups) {
    UnitKit kit;
    auto circles = OwnerOn<CircleOwner>(kit);
    Unit& player = kit.Add(CharacterGroup::Player, At(1, 0));
    Unit& enemy = kit.Add(CharacterGroup::Enemy, At(0, 1));
    Unit& hidden = kit.Add(CharacterGroup::Enemy, At(-1, 0));
    kit.Add(CharacterGroup::Enemy, At(2, 0));
    kit.Targeting->SetTargetingEnabled(hidden, false);
    // The fields used here are centre, squared radius, group mask and cap. Mask 3 takes both
    // groups and 2 takes enemies only; a cap of 0 gives an empty list. The enemy at (2, 0) is on
    // the radius and the hidden one is not targetable, so neither is found.
    const AoeInfo both{At(0, 0), F64(4), 3, 10, false};
    const AoeInfo enemies{At(0, 0), F64(4), 2, 10, false};
    const AoeInfo none{At(0, 0), F64(4), 3, 0, false};
    const auto found = circles->Run({both, enemies, none});
    EXPECT_EQ(found[0], (std::vector<int32_t>{player.Id(), enemy.Id()}));
    EXPECT_EQ(found[1], (std::vector<int32_t>{enemy.Id()}));
    EXPECT_TRUE(found[2].empty());
    circles->Dispose();
}

TEST(CappedQueryTest, TakesTheEarliestCandidatesWhateverTheirDistance) {
    UnitKit kit;
    auto circles = OwnerOn<CircleOwner>(kit);
    Unit& far = kit.Add(CharacterGroup::Enemy, At(4, 0));
    Unit& middle = kit.Add(CharacterGroup::Enemy, At(2, 0));
    kit.Add(CharacterGroup::Enemy, At(0, 0));
    // All three enemies lie inside squared radius 25, at 16, 4 and 0. With a cap of 2 the first
    // two added are taken and the nearest is left out.
    const auto found = circles->Run({{At(0, 0), F64(25), 2, 2, false}});
    EXPECT_EQ(found[0], (std::vector<int32_t>{far.Id(), middle.Id()}));
    circles->Dispose();
}

}  // namespace
}  // namespace Battle
