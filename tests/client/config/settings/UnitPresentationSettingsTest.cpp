// Squad cell patterns, hero showcase sounds and the unit info resolvers.

#include "client/config/settings/UnitPresentationSettings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "FakeAssetDelivery.h"
#include "client/persistence/assets/AssetDeliveryService.h"
#include "config/ConfigManager.h"
#include "config/ConfigRows.h"
#include "config/FileConfigStorage.h"
#include "records/army/SquadData.h"
#include "config/IConfigStoragePrewarmer.h"
#include "platform/resources/Assets.h"
#include "services/ServiceLocatorCore.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {
namespace {

// The shipped tables, read in place.
std::shared_ptr<Config::ConfigManager> ShippedConfigs() {
    // Each call builds a separate manager, so a test keeps one pointer and takes the rows it
    // compares from that same manager. The expectations below lean on real rows such as footman_1
    // and ember_knight, so editing those tables can change results here.
    return std::make_shared<Config::ConfigManager>(
        std::make_shared<Config::FileConfigStorage>(std::filesystem::path(EMBER_SOURCE_DIR) / "data/configs",
                                                    std::make_shared<Config::CompletedPrewarmer>()),
        nullptr);
}

using FixMath::F64Vec3;
// One whole unit in raw fixed-point form: 2^32, that is 32 fractional bits. An offset of -1 is
// therefore raw -4294967296.
constexpr int64_t U = int64_t{1} << 32;

// A flag is a cell index in a 3x3 grid, counted from 0, with 4 as the centre. The list only
// switches cells on, so its order is lost: {8, 0} and {0, 8} make the same build.
SquadBuild Build(const std::vector<int>& flags) {
    SquadBuild build;
    for (int flag : flags) build.SquadBuilding[static_cast<size_t>(flag)] = true;
    return build;
}

// Expected values go through the raw form, so the comparison with the code's output is exact and
// needs no tolerance.
std::vector<F64Vec3> Raw(std::initializer_list<std::array<int64_t, 3>> units) {
    std::vector<F64Vec3> out;
    for (const auto& u : units) out.push_back(F64Vec3::FromRaw(u[0] * U, u[1] * U, u[2] * U));
    return out;
}

// For cell i the offset is x = i % 3 - 1 and z = i / 3 - 1, with y at 0. Cell 2 gives (1, 0, -1)
// and cell 6 gives (-1, 0, 1), which would swap if x and z were mixed up.
TEST(SquadBuildTest, FlagsGiveWholeUnitOffsetsInRowMajorOrder) {
    struct Case {
        std::vector<int> Flags;
        std::vector<F64Vec3> Expected;
    };
    // The last two rows list their flags out of order on purpose: {5, 1, 3} must come back as
    // cells 1, 3, 5, since the grid is walked from cell 0 upwards.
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
    // These literals pin the raw scale by itself. The table above goes through U on the expected
    // side, so a wrong U would otherwise be judged against itself.
    EXPECT_EQ(TroopSquadCellPatternStorage::LocalUnitPositions(Build({2}))[0].RawX, 4294967296);
    EXPECT_EQ(TroopSquadCellPatternStorage::LocalUnitPositions(Build({2}))[0].RawZ, -4294967296);
}

// The same address on the second call shows that the filled list is kept and not built anew.
TEST(SquadBuildTest, FloatOffsetsAreCachedAndRebuiltWhileEmpty) {
    SquadBuild build = Build({8, 0});
    const auto& positions = build.GetLocalUnitPositions();
    EXPECT_EQ(positions, (std::vector<Platform::Vector3>{{-1, 0, -1}, {1, 0, 1}}));
    EXPECT_EQ(&build.GetLocalUnitPositions(), &positions);

    // An empty result does not count as cached: a flag set after the first, empty answer still
    // shows up in the next call. Cell 4 is the centre, hence the zero offset.
    SquadBuild none;
    EXPECT_TRUE(none.GetLocalUnitPositions().empty());
    none.SquadBuilding[4] = true;
    EXPECT_EQ(none.GetLocalUnitPositions(), (std::vector<Platform::Vector3>{{0, 0, 0}}));
}

// Builds and ids are two parallel lists joined by index, so Init has to refuse lengths that differ
// as well as an id that appears twice.
TEST(TroopSquadCellPatternStorageTest, UnequalListsAndRepeatedIdsFailInit) {
    TroopSquadCellPatternStorage storage;
    storage.builds_ = {Build({4}), Build({3, 5}), Build({0})};
    storage.ids_ = {"single", "pair"};
    try {
        storage.Init();
        // Reached only when Init returns normally. Without it a missing exception would let the
        // test pass unnoticed.
        ADD_FAILURE() << "no failure";
    } catch (const Ember::Exception& e) {
        EXPECT_STREQ(e.what(), "Invalid serialization, Builds: 3, Ids: 2");
    }
    // Now both lists hold three entries, so the length check passes and the repeated "single" is
    // what fails, with a different exception type.
    storage.ids_ = {"single", "pair", "single"};
    EXPECT_THROW(storage.Init(), Ember::ArgumentException);
}

// Gives each test a storage of four patterns next to the shipped tables, so that table rows can be
// resolved to patterns.
class PatternLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        configs = ShippedConfigs();
        // Entry n here belongs to entry n of ids_ below, so the two lists must be changed
        // together. Init comes last because it checks and joins what they hold.
        storage.builds_ = {Build({4}), Build({3, 5}), Build({0, 2, 7}), Build({0, 2, 6, 8})};
        storage.ids_ = {"single", "pair", "trio", "square4"};
        storage.Init();
    }
    std::shared_ptr<Config::ConfigManager> configs;
    TroopSquadCellPatternStorage storage;
};

// The footman_1 row leads to the pattern "square4", cells 0, 2, 6 and 8, so the four corners are
// expected in that order. Changing the pattern of that row in the tables breaks this test.
TEST_F(PatternLookupTest, ALevelRowGetsTheStoredListOfItsPattern) {
    auto* level = (*configs->TroopsLevelTable())["footman_1"];
    const auto positions = storage.GetLocalUnitPositions(*level);
    EXPECT_EQ(std::vector<F64Vec3>(positions.begin(), positions.end()), Raw({{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}}));
    // Equal data pointers show that the caller gets a view of the list inside the storage, not a
    // fresh copy, so the view depends on the storage staying alive.
    EXPECT_EQ(storage.GetLocalUnitPositions(*level).data(), positions.data());
    EXPECT_EQ(storage.GetBuild("pair")->SquadBuilding[3], true);
    // Asking by an unknown id gives null, whereas a level row that needs a missing pattern throws,
    // as the next test shows.
    EXPECT_EQ(storage.GetBuild("quad"), nullptr);

    // A hand-made row that belongs to no table. It is given the manager first, then a cell pattern
    // id that leads nowhere, and the answer is an empty list instead of an exception.
    Model::Configs::TroopsLevelConfig orphan;
    orphan.SetConfigManager(configs.get());
    orphan.SetCellPatternId("cells_none");
    EXPECT_TRUE(storage.GetLocalUnitPositions(orphan).empty());
}

// The row itself resolves, but the storage holds just "single" while footman_1 needs "square4". A
// gap between tables and asset is reported loudly, unlike a row without a pattern.
TEST_F(PatternLookupTest, APatternIdTheAssetLacksFails) {
    TroopSquadCellPatternStorage partial;
    partial.builds_ = {Build({4})};
    partial.ids_ = {"single"};
    partial.Init();
    auto* level = (*configs->TroopsLevelTable())["footman_1"];
    EXPECT_THROW(partial.GetLocalUnitPositions(*level), Ember::KeyNotFoundException);
}

// Troop "footman" at level 1 finds the same row as the key footman_1, and so the same stored list.
// Level 99 has no row, which gives an empty list and no exception.
TEST_F(PatternLookupTest, ASquadTakesItsTroopAndLevelRowElseNothing) {
    const Meta::Army::SquadData footman(1, "footman", 1, 0), missing(2, "footman", 99, 0);
    const auto positions = storage.GetLocalUnitPositions(footman, *configs);
    EXPECT_EQ(positions.data(), storage.GetLocalUnitPositions(*(*configs->TroopsLevelTable())["footman_1"]).data());
    EXPECT_TRUE(storage.GetLocalUnitPositions(missing, *configs).empty());
}

TEST(HeroSFXStorageTest, UnequalListsFailAndAnAbsentKeyGivesNone) {
    HeroSFXStorage storage;
    // Three separate objects, so that comparing pointers later tells which index an id was joined
    // to.
    storage.showcases_ = {std::make_shared<AudioHeroesShowcase>(), std::make_shared<AudioHeroesShowcase>(),
                          std::make_shared<AudioHeroesShowcase>()};
    storage.ids_ = {"a", "b"};
    try {
        storage.Init();
        ADD_FAILURE() << "no failure";
    } catch (const Ember::Exception& e) {
        EXPECT_STREQ(e.what(), "Invalid serialization, Showcases: 3, Ids: 2");
    }
    // The same storage is initialised again after its failure: once the lists agree, nothing from
    // the first attempt stands in the way.
    storage.ids_ = {"a", "b", "c"};
    storage.Init();
    EXPECT_EQ(storage.GetShowcase("b"), storage.showcases_[1]);
    EXPECT_EQ(storage.GetShowcase("z"), nullptr);
}

// The value 10 for level 2 comes from the shipped hero tables. Level 700 is missing there, and the
// message must carry both the level and the hero id so that the faulty row can be found.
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

using Locator = SingletonMandatory<Meta::Core::ServiceLocation::ServiceLocatorCore>;

// The shipped unit rows with asset delivery over a table of named assets.
class UnitInfoResolverTest : public ::testing::Test {
protected:
    // The raw pointer is taken before the factory is moved into the service, since the unique_ptr
    // is empty afterwards. Nothing is registered yet, so a test can first look at the unregistered
    // state and then call Deliver.
    void SetUp() override {
        auto factory = std::make_unique<FakeAssetDeliveryFactory>();
        delivery = factory.get();
        service = std::make_shared<AssetDeliveryService>(std::move(factory));
    }
    // The locator is shared by the whole process. Without the wipe, asset delivery registered by
    // one test would still be found by the next, and the "not registered" expectations would
    // depend on test order.
    void TearDown() override { Locator::Instance().Wipe(); }
    // The service is registered under its own type, then the interface is mapped to that type. The
    // resolvers ask for the interface, as the error text in the troop test shows, so both calls
    // are needed.
    void Deliver() {
        Locator::Instance().Register<AssetDeliveryService>(service);
        Locator::Instance().RegisterInterface<IAssetDeliveryApi, AssetDeliveryService>();
    }
    // The table is keyed by the bare asset name, while the requests recorded in Asked have a
    // folder in front: "EmberKnightIcon" is asked for as "icons/EmberKnightIcon".
    template <typename T>
    std::shared_ptr<T> Give(const std::string& name) {
        auto asset = std::make_shared<T>();
        delivery->Assets[name] = asset;
        return asset;
    }
    // Turns the outcome of a task into text, so one EXPECT_EQ covers both "did it fail" and "with
    // which message". A task that is still running or has succeeded yields "not faulted", which
    // matches no expected message.
    template <typename T>
    static std::string Failure(const Tasks::Task<T>& task) {
        if (!task.IsFaulted()) return "not faulted";
        try {
            (void)task.Result();  // the first failure
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no failure";
    }

    std::shared_ptr<Config::ConfigManager> configs = ShippedConfigs();
    // Does not own the factory. It is used to fill the asset table and to read which paths were
    // requested.
    FakeAssetDeliveryFactory* delivery = nullptr;
    std::shared_ptr<AssetDeliveryService> service;
};

TEST_F(UnitInfoResolverTest, HeroTemplatesComeFromTheGivenSkinElseThePrimaryOne) {
    Deliver();
    auto& heroes = HeroInfoResolver::Instance();
    const auto* hero = (*configs->HeroTable())["ember_knight"];
    const auto gacha = Give<Platform::NodeTemplate>("EmberKnightGacha");
    const auto icon = Give<Platform::Sprite>("EmberKnightIcon");

    // Without a skin the hero's primary one decides. For ember_knight that ends at the same asset
    // as the row ember_knight_default, so both calls expect the same template.
    auto primary = heroes.GetHeroTemplateAsync(hero, nullptr);
    ASSERT_TRUE(primary.IsCompletedSuccessfully());
    EXPECT_EQ(primary.Result(), gacha);
    const auto* skin = (*configs->HeroSkinTable())["ember_knight_default"];
    auto bySkin = heroes.GetHeroTemplateAsync(nullptr, skin);  // the skin alone is enough
    ASSERT_TRUE(bySkin.IsCompletedSuccessfully());
    EXPECT_EQ(bySkin.Result(), gacha);
    auto heroIcon = heroes.GetIconAsync(hero);
    ASSERT_TRUE(heroIcon.IsCompletedSuccessfully());
    EXPECT_EQ(heroIcon.Result(), icon);
    // Three loads leave three entries, the template path twice, so the second template call went
    // to asset delivery again.
    EXPECT_EQ(delivery->Asked,
              (std::vector<std::string>{"heroes/EmberKnightGacha", "heroes/EmberKnightGacha", "icons/EmberKnightIcon"}));

    // Every failure reaches the caller through the task.
    EXPECT_EQ(Failure(heroes.GetHeroTemplateAsync(nullptr, nullptr)), "Value cannot be null.");
    EXPECT_EQ(Failure(heroes.GetIconAsync(nullptr)), "Value cannot be null.");
    // Emptying the table makes the icon request fail inside delivery. The text includes the full
    // path that was asked for.
    delivery->Assets.clear();
    EXPECT_EQ(Failure(heroes.GetIconAsync(hero)), "No asset icons/EmberKnightIcon");
}

TEST_F(UnitInfoResolverTest, TroopIconsLoadAtOnceOrThroughATask) {
    auto& troops = TroopsInfoResolver::Instance();
    const auto* footman = (*configs->TroopsTable())["footman"];
    // Without asset delivery the load fails: at the call, or in the task.
    EXPECT_THROW(troops.GetIcon(*footman), Ember::Exception);
    // Must run before Deliver. The synchronous call above throws straight at the caller, while
    // this one returns a faulted task.
    EXPECT_EQ(Failure(troops.GetIconAsync(footman)), "Client.IAssetDeliveryApi not registered!");

    Deliver();
    const auto icon = Give<Platform::Sprite>("FootmanIcon");
    EXPECT_EQ(troops.GetIcon(*footman), icon);
    auto loaded = troops.GetIconAsync(footman);
    ASSERT_TRUE(loaded.IsCompletedSuccessfully());
    EXPECT_EQ(loaded.Result(), icon);
    EXPECT_EQ(Failure(troops.GetIconAsync(nullptr)), "Value cannot be null.");
}

class ShowcaseObjectTest : public TestSupport::HeadlessEngineFixture {};

// The component sits on root and drives other nodes through links, so the checks read the linked
// nodes or the angles that the component reports for them.
TEST_F(ShowcaseObjectTest, RotationsVisibilityScaleAndAudioReachTheLinkedNodes) {
    auto& root = Engine().CreateNode("Showcase");
    auto& body = Engine().CreateNode("Body");
    auto& cape = Engine().CreateNode("Cape");
    auto& pivot = Engine().CreateNode("Pivot");
    auto showcase = std::make_shared<ShowcaseObject>();
    auto audio = std::make_shared<HeroShowcaseAudioPlayer>();
    Engine().AddComponent(root, showcase);
    Engine().AddComponent(root, audio);
    showcase->rotatedObjects_ = {body.Handle(), cape.Handle()};
    showcase->pivotTransform_ = pivot.Handle();
    showcase->showcaseAudioPlayer_ = audio;

    // Angles are compared with a tolerance of 0.001 because they are floats that come back from a
    // node's rotation and need not be bit-exact.
    const auto near = [](Platform::Vector3 a, Platform::Vector3 b) {
        return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f && std::abs(a.z - b.z) < 1e-3f;
    };
    showcase->SetRotation(0, 30, 0);
    showcase->Rotate(0, 15, 0);  // adds to the current rotation
    // The address is kept to prove later that the same array is reused. Its contents are as of the
    // last LocalEulerAngles call: 30 + 15 = 45 for both parts.
    const auto* angles = &showcase->LocalEulerAngles();
    ASSERT_EQ(angles->size(), 2U);
    EXPECT_TRUE(near((*angles)[0], {0, 45, 0}));
    EXPECT_TRUE(near((*angles)[1], {0, 45, 0}));
    showcase->SetRotation(0, 90, 0);
    // This call also refreshes the array in place, which is why the old pointer shows 90 on the
    // next line. Reading through it before this call would not be a fair check.
    EXPECT_EQ(&showcase->LocalEulerAngles(), angles);  // one array, refreshed
    EXPECT_TRUE(near((*angles)[0], {0, 90, 0}));

    showcase->SetPivotScale(2, 2, 2);
    EXPECT_EQ(pivot.GetTransform().LocalScale(), (Platform::Vector3{2, 2, 2}));
    showcase->SetVisibility(false);
    EXPECT_FALSE(root.ActiveSelf());
    showcase->SetVisibility(true);
    EXPECT_TRUE(root.ActiveSelf());
    showcase->DisableAudioPlayer();
    // A single recorded entry also shows that hiding and showing the object did not switch the
    // audio player.
    EXPECT_EQ(audio->EnabledCalls(), std::vector<bool>{false});

    // A destroyed part keeps its last angles and the others go on.
    Engine().Destroy(cape);
    // A frame runs so that the destruction has gone through before the next rotation is set.
    RunFrames(1);
    showcase->SetRotation(0, 10, 0);
    // The destroyed cape keeps its slot, so indices do not shift: slot 0 follows to 10 while slot
    // 1 stays at 90 from the last refresh.
    EXPECT_TRUE(near(showcase->LocalEulerAngles()[0], {0, 10, 0}));
    EXPECT_TRUE(near(showcase->LocalEulerAngles()[1], {0, 90, 0}));
}

}  // namespace
}  // namespace Client::Tests
