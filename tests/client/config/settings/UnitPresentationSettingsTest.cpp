// Squad cell patterns, hero showcase sounds and the unit info resolvers.

#include "client/config/settings/UnitPresentationSettings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "config/ConfigManager.h"
#include "config/ConfigRows.h"
#include "config/FileConfigStorage.h"
#include "records/army/SquadData.h"
#include "config/IConfigStoragePrewarmer.h"

namespace Client::Tests {
namespace {

// The shipped tables, read in place.
std::shared_ptr<Config::ConfigManager> ShippedConfigs() {
    return std::make_shared<Config::ConfigManager>(
        std::make_shared<Config::FileConfigStorage>(std::filesystem::path(EMBER_SOURCE_DIR) / "data/configs",
                                                    std::make_shared<Config::CompletedPrewarmer>()),
        nullptr);
}

using FixMath::F64Vec3;
constexpr int64_t U = int64_t{1} << 32;

SquadBuild Build(const std::vector<int>& flags) {
    SquadBuild build;
    for (int flag : flags) build.SquadBuilding[static_cast<size_t>(flag)] = true;
    return build;
}

std::vector<F64Vec3> Raw(std::initializer_list<std::array<int64_t, 3>> units) {
    std::vector<F64Vec3> out;
    for (const auto& u : units) out.push_back(F64Vec3::FromRaw(u[0] * U, u[1] * U, u[2] * U));
    return out;
}

TEST(SquadBuildTest, FlagsGiveWholeUnitOffsetsInRowMajorOrder) {
    struct Case {
        std::vector<int> Flags;
        std::vector<F64Vec3> Expected;
    };
    const std::vector<Case> cases = {
        {{}, {}},
        {{4}, Raw({{0, 0, 0}})},
        {{2}, Raw({{1, 0, -1}})},
        {{6}, Raw({{-1, 0, 1}})},
        {{8, 0}, Raw({{-1, 0, -1}, {1, 0, 1}})},
        {{5, 1, 3}, Raw({{0, 0, -1}, {-1, 0, 0}, {1, 0, 0}})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TroopSquadCellPatternStorage::LocalUnitPositions(Build(c.Flags)), c.Expected);
    }
    EXPECT_EQ(TroopSquadCellPatternStorage::LocalUnitPositions(Build({2}))[0].RawX, 4294967296);
    EXPECT_EQ(TroopSquadCellPatternStorage::LocalUnitPositions(Build({2}))[0].RawZ, -4294967296);
}

TEST(SquadBuildTest, FloatOffsetsAreCachedAndRebuiltWhileEmpty) {
    SquadBuild build = Build({8, 0});
    const auto& positions = build.GetLocalUnitPositions();
    EXPECT_EQ(positions, (std::vector<Platform::Vector3>{{-1, 0, -1}, {1, 0, 1}}));
    EXPECT_EQ(&build.GetLocalUnitPositions(), &positions);

    SquadBuild none;
    EXPECT_TRUE(none.GetLocalUnitPositions().empty());
    none.SquadBuilding[4] = true;
    EXPECT_EQ(none.GetLocalUnitPositions(), (std::vector<Platform::Vector3>{{0, 0, 0}}));
}

TEST(TroopSquadCellPatternStorageTest, UnequalListsAndRepeatedIdsFailInit) {
    TroopSquadCellPatternStorage storage;
    storage.builds_ = {Build({4}), Build({3, 5}), Build({0})};
    storage.ids_ = {"single", "pair"};
    try {
        storage.Init();
        ADD_FAILURE() << "no failure";
    } catch (const Ember::Exception& e) {
        EXPECT_STREQ(e.what(), "Invalid serialization, Builds: 3, Ids: 2");
    }
    storage.ids_ = {"single", "pair", "single"};
    EXPECT_THROW(storage.Init(), Ember::ArgumentException);
}

class PatternLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        configs = ShippedConfigs();
        storage.builds_ = {Build({4}), Build({3, 5}), Build({0, 2, 7}), Build({0, 2, 6, 8})};
        storage.ids_ = {"single", "pair", "trio", "square4"};
        storage.Init();
    }
    std::shared_ptr<Config::ConfigManager> configs;
    TroopSquadCellPatternStorage storage;
};

TEST_F(PatternLookupTest, ALevelRowGetsTheStoredListOfItsPattern) {
    auto* level = (*configs->TroopsLevelTable())["footman_1"];
    const auto positions = storage.GetLocalUnitPositions(*level);
    EXPECT_EQ(std::vector<F64Vec3>(positions.begin(), positions.end()), Raw({{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}}));
    EXPECT_EQ(storage.GetLocalUnitPositions(*level).data(), positions.data());
    EXPECT_EQ(storage.GetBuild("pair")->SquadBuilding[3], true);
    EXPECT_EQ(storage.GetBuild("quad"), nullptr);

    Model::Configs::TroopsLevelConfig orphan;
    orphan.SetConfigManager(configs.get());
    orphan.SetCellPatternId("cells_none");
    EXPECT_TRUE(storage.GetLocalUnitPositions(orphan).empty());
}

TEST_F(PatternLookupTest, APatternIdTheAssetLacksFails) {
    TroopSquadCellPatternStorage partial;
    partial.builds_ = {Build({4})};
    partial.ids_ = {"single"};
    partial.Init();
    auto* level = (*configs->TroopsLevelTable())["footman_1"];
    EXPECT_THROW(partial.GetLocalUnitPositions(*level), Ember::KeyNotFoundException);
}

TEST_F(PatternLookupTest, ASquadTakesItsTroopAndLevelRowElseNothing) {
    const Meta::Army::SquadData footman(1, "footman", 1, 0), missing(2, "footman", 99, 0);
    const auto positions = storage.GetLocalUnitPositions(footman, *configs);
    EXPECT_EQ(positions.data(), storage.GetLocalUnitPositions(*(*configs->TroopsLevelTable())["footman_1"]).data());
    EXPECT_TRUE(storage.GetLocalUnitPositions(missing, *configs).empty());
}

TEST(HeroSFXStorageTest, UnequalListsFailAndAnAbsentKeyGivesNone) {
    HeroSFXStorage storage;
    storage.showcases_ = {std::make_shared<AudioHeroesShowcase>(), std::make_shared<AudioHeroesShowcase>(),
                          std::make_shared<AudioHeroesShowcase>()};
    storage.ids_ = {"a", "b"};
    try {
        storage.Init();
        ADD_FAILURE() << "no failure";
    } catch (const Ember::Exception& e) {
        EXPECT_STREQ(e.what(), "Invalid serialization, Showcases: 3, Ids: 2");
    }
    storage.ids_ = {"a", "b", "c"};
    storage.Init();
    EXPECT_EQ(storage.GetShowcase("b"), storage.showcases_[1]);
    EXPECT_EQ(storage.GetShowcase("z"), nullptr);
}

TEST(HeroInfoResolverTest, BoundsForLevelNamesTheMissingLevelAndTheHero) {
    auto configs = ShippedConfigs();
    const auto& hero = *(*configs->HeroTable())["ember_knight"];
    EXPECT_EQ(HeroInfoResolver::Instance().BoundsForLevel(hero, 2), 10);
    try {
        HeroInfoResolver::Instance().BoundsForLevel(hero, 700);
        ADD_FAILURE() << "no failure";
    } catch (const Ember::Exception& e) {
        EXPECT_STREQ(e.what(), "No level (700), hero ember_knight");
    }
}

}  // namespace
}  // namespace Client::Tests
