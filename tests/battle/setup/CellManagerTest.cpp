// The formation grid: cell centres in the army frame and on the battlefield, the cell under
// a point with its rounding, and the queries passed to the meta-game's cell manager.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../kit/BattleTestKit.h"
#include "MirroredLocation.h"
#include "battle/setup/CellManager.h"
#include "battle/setup/IMetaCellManager.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;
using Gameplay::Army::CellManager;

F64Vec3 Vec(int x, int y, int z) { return F64Vec3(F64(x), F64(y), F64(z)); }

class RecordingMetaCellManager final : public IMetaCellManager {
public:
    bool IsCellAvailable(int32_t cellIndex) override {
        Asked.push_back(cellIndex);
        return cellIndex % 2 == 0;
    }
    ::Meta::Managers::BattlefieldSize GetCurrentBattlefieldSize() override {
        return ::Meta::Managers::BattlefieldSize(::Meta::Utils::Point(1, 0), ::Meta::Utils::Point(5, 3));
    }
    ::Meta::Managers::BattlefieldSize GetMaxBattlefieldSize() override {
        return ::Meta::Managers::BattlefieldSize(::Meta::Utils::Point(0, 0), ::Meta::Utils::Point(7, 4));
    }
    std::vector<int32_t> Asked;
};

TEST(FormationCellsTest, EveryCellCentreLiesInItsOwnCell) {
    EXPECT_EQ(CellManager::GetCellCenterPositionLocal(10), Vec(0, 0, 6));
    EXPECT_EQ(CellManager::GetCellCenterPositionLocal(42), Vec(-9, 0, -9));
    for (int32_t cell = 0; cell < CellManager::BattlefieldCellsCount; ++cell) {
        const F64Vec3 centre = CellManager::GetCellCenterPositionLocal(cell);
        EXPECT_EQ(CellManager::GetCellByPosition(centre.X(), centre.Z()), cell);
    }
}

TEST(FormationCellsTest, ThePointRoundsHalfUpAfterTheRawDivisionAndOffTheGridIsMinusOne) {
    struct Case {
        F64 x;
        F64 y;
        int32_t cell;
    };
    const F64 half = F64::Half;
    const std::vector<Case> cases = {
        {F64::Ratio10(14), F64::Zero, 24},
        {F64::Ratio10(15), F64::Zero, 25},   // 0.5 rounds up
        {-F64::Ratio10(15), F64::Zero, 24},  // -0.5 rounds up to 0
        {F64(-10) - half, F64::Zero, 21},    // -3.5 rounds up to -3: column 0
        {F64(-12), F64::Zero, -1},           // column -1
        {F64(10) + half, F64::Zero, -1},     // 3.5 rounds up to 4: column 7 is off the grid ...
        {F64::Zero, F64(10) + half, -1},     // ... as is row -1
        {F64::Zero, F64(-10) - half, 45},
        {F64(9), F64(9), 6},
        // The raw value is divided with truncation toward zero: just below -1.5 still gives
        // exactly -0.5, which rounds to 0; a floored division would give column 2.
        {F64::FromRaw(-(int64_t{3} << 31) - 1), F64::Zero, 24},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CellManager::GetCellByPosition(c.x, c.y), c.cell) << c.x.Float() << ", " << c.y.Float();
    }
}

struct SideCellsTest : ::testing::Test, TestKit::BattleKit {
    SideCellsTest() {
        Locator.Register<ILocation>(Location);
        Locator.Register<CellManager>();
    }
    std::shared_ptr<TestKit::MirroredLocation> Location = std::make_shared<TestKit::MirroredLocation>();
};

TEST_F(SideCellsTest, EachSideMapsItsCellsThroughItsOwnFrame) {
    CellManager& cells = *Locator.GetInstance<CellManager>();
    EXPECT_EQ(cells.GetCellCenterPosition(CharacterGroup::Player, 0), Vec(-9, 0, -1));
    EXPECT_EQ(cells.GetCellCenterPosition(CharacterGroup::Enemy, 0), Vec(9, 0, 1));
    for (CharacterGroup group : {CharacterGroup::Player, CharacterGroup::Enemy}) {
        for (int32_t cell = 0; cell < CellManager::BattlefieldCellsCount; ++cell) {
            EXPECT_EQ(cells.GetCellByPosition(group, cells.GetCellCenterPosition(group, cell)), cell);
        }
    }
    // The enemy's first row is the one nearest the centre line from its side.
    EXPECT_EQ(cells.GetCellByPosition(CharacterGroup::Enemy, Vec(-9, 0, 1)), 6);
    EXPECT_EQ(cells.GetCellByPosition(CharacterGroup::Player, Vec(0, 0, 20)), -1);
}

TEST_F(SideCellsTest, OpenCellsAndFieldSizesComeFromTheMetaCellManagerOnlyWhenAsked) {
    CellManager& cells = *Locator.GetInstance<CellManager>();
    // Without one registered, the geometry still works and the queries fail.
    EXPECT_EQ(cells.GetCellByPosition(CharacterGroup::Player, Vec(0, 0, -10)), 24);
    EXPECT_ANY_THROW(cells.IsCellAvailable(3));

    auto meta = std::make_shared<RecordingMetaCellManager>();
    Locator.Register<IMetaCellManager>(meta);
    EXPECT_TRUE(cells.IsCellAvailable(4));
    EXPECT_FALSE(cells.IsCellAvailable(5));
    EXPECT_EQ(meta->Asked, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(cells.GetCurrentBattlefieldSize().CellIndices().front(), 1);
    EXPECT_EQ(cells.GetCurrentBattlefieldSize().Size().x, 5);
    EXPECT_EQ(cells.GetMaxBattlefieldSize().CellIndices().size(), 28u);
}

}  // namespace
}  // namespace Battle
