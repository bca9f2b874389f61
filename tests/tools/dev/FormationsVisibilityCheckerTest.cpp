// The visibility check's geometry: boxes and their merge, the viewport test, the tested and shot
// sizes, the battlefield area, the squad boxes, and the checker camera's pull-back.

#include <gtest/gtest.h>

#include <cmath>

#include "base/Exceptions.h"
#include "config/battle/FixtureConfigManager.h"
#include "platform/Engine.h"
#include "platform/camera/Camera.h"
#include "support/HeadlessEngineFixture.h"
#include "tools/dev/FormationsVisibilityChecker.h"

namespace DevTools::Tests {
namespace {

using Platform::Vector3;

TEST(VisibilityBoxTest, TheMergeStartsFromTheFirstBoxAndGrowsToHoldEach) {
    // An empty box takes over the first box as it is. Growing from the origin instead would give a
    // centre of 2.25 on x rather than 3.
    VisibilityBox merged;
    EXPECT_TRUE(merged.IsEmpty());
    merged.Encapsulate(VisibilityBox::FromSize({3, 0, 3}, {3, 1, 3}));
    EXPECT_EQ(merged.Center, (Vector3{3, 0, 3}));
    EXPECT_EQ(merged.Extents, (Vector3{1.5f, 0.5f, 1.5f}));
    // On x the boxes span 1.5 to 4.5 and -4.5 to -1.5, so the merge spans -4.5 to 4.5: centre 0,
    // extents 4.5, which is half the size.
    merged.Encapsulate(VisibilityBox::FromSize({-3, 0, -3}, {3, 1, 3}));
    EXPECT_EQ(merged.Center, (Vector3{0, 0, 0}));
    EXPECT_EQ(merged.Extents, (Vector3{4.5f, 0.5f, 4.5f}));
    // Near zero counts as empty: the next box replaces it.
    VisibilityBox tiny{{1e-6f, 0, 0}, {0, 1e-6f, 0}};
    EXPECT_TRUE(tiny.IsEmpty());
    tiny.Encapsulate(VisibilityBox::FromSize({5, 0, 5}, {1, 1, 1}));
    EXPECT_EQ(tiny.Center, (Vector3{5, 0, 5}));
}

TEST(VisibilityScreenTest, EntriesGiveTheTestedSizeTheShotAndTheText) {
    struct Case {
        CustomCameraSettings Entry;
        int32_t ScreenWidth;
        int32_t Width;
        float Height;
        int32_t ShotWidth;
        int32_t ShotHeight;
        std::string Text;
    };
    // Aspect entries keep the device width and derive the height: 720 * 16 / 9 = 1280, 1080 * 2 /
    // 1.5 = 1440. Fixed resolutions ignore the device width. In the last entry the width is cut to
    // 1081 while the height stays 1919.5; their halves, 540.5 and 959.75, are cut to 540 and 959.
    // The text keeps the values as entered.
    const std::vector<Case> cases{
        {{{1080, 1920}, false}, 720, 1080, 1920, 540, 960, "Resolution = 1080x1920"},
        {{{9, 16}, true}, 720, 720, 1280, 360, 640, "Aspect Rate = 9x16"},
        {{{1, 2}, true}, 1080, 1080, 2160, 540, 1080, "Aspect Rate = 1x2"},
        {{{1.5f, 2}, true}, 1080, 1080, 1440, 540, 720, "Aspect Rate = 1.5x2"},
        {{{1081.9f, 1919.5f}, false}, 720, 1081, 1919.5f, 540, 959, "Resolution = 1081.9x1919.5"},
    };
    for (const auto& c : cases) {
        const auto screen = ScreenFor(c.Entry, c.ScreenWidth, 0.5f);
        EXPECT_EQ(screen.Width, c.Width) << c.Text;
        EXPECT_EQ(screen.Height, c.Height) << c.Text;
        EXPECT_EQ(screen.ShotWidth, c.ShotWidth) << c.Text;
        EXPECT_EQ(screen.ShotHeight, c.ShotHeight) << c.Text;
        EXPECT_EQ(screen.SizeText, c.Text);
    }
    EXPECT_EQ(ShortFloat(37.5f), "37.5");
    EXPECT_EQ(ShortFloat(50.0f), "50");
}

class VisibilityCameraTest : public TestSupport::HeadlessEngineFixture {
protected:
    // At the origin looking along +z, 90 degrees up and down, square.
    std::shared_ptr<Platform::Camera> Camera() {
        auto& node = Engine().CreateNode("Camera");
        auto camera = std::make_shared<Platform::Camera>();
        Engine().AddComponent(node, camera);
        // With 90 degrees and a square view, the visible half-width at depth d is d, which the box
        // numbers below rely on.
        camera->SetFieldOfView(90.0f);
        camera->SetAspect(1.0f);
        return camera;
    }
};

TEST_F(VisibilityCameraTest, OnlyTheTwoCornersAreTestedAndTheEdgeIsInside) {
    auto camera = Camera();
    // The half-width the camera sees at depth 10, computed as the camera computes it.
    const float edge = 10.0f * std::tan(90.0f * 0.017453292f * 0.5f);
    struct Case {
        VisibilityBox Box;
        bool Valid;
    };
    // The last box has its minimum corner at (0.5, 0.5, 9) and its maximum at (9.5, 9.5, 11),
    // within half-widths of 9 and 11, so it passes. The fourth starts at x = 19 at depth 9 and
    // fails.
    const std::vector<Case> cases{
        {VisibilityBox::FromSize({0, 0, 10}, {2, 2, 2}), true},
        // The corners land exactly on the viewport's edges, 0 and 1.
        {{{0, 0, 10}, {edge, edge, 0}}, true},
        {{{0, 0, 10}, {edge * 1.001f, 0, 0}}, false},
        {{{20, 0, 10}, {1, 1, 1}}, false},
        // The other six corners are never projected: (9.5, 0.5, 9) of this box lies outside.
        {{{5, 5, 10}, {4.5f, 4.5f, 1}}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsBoundsValid(*camera, c.Box), c.Valid) << c.Box.Extents.x << " " << c.Box.Center.x;
    }
    // No list and an empty list both pass, as there is no box to fail. One failing box fails the
    // list; the indices 0 and 3 tie this check to the order of the cases.
    EXPECT_TRUE(IsBoundsListValid(*camera, std::nullopt));
    EXPECT_TRUE(IsBoundsListValid(*camera, std::vector<VisibilityBox>{}));
    EXPECT_FALSE(IsBoundsListValid(*camera, std::vector<VisibilityBox>{cases[0].Box, cases[3].Box}));
}

TEST_F(VisibilityCameraTest, TheCheckerCameraPullsBackByEitherRule) {
    struct Case {
        bool ModeNew;
        float Offset;
        float Expected;
    };
    // The old rule adds the steps 0, 0.001, ... below the offset: 0.0045 for 0.0035.
    for (const auto& c : {Case{true, 5.0f, 5.0f}, Case{false, 0.0035f, 0.006f}, Case{false, 0.0f, 0.0f}}) {
        auto& node = Engine().CreateNode("Pulled");
        node.GetTransform().SetLocalPosition({1, 2, 3});
        auto pull = std::make_shared<FormationsVisibilityCheckerCamera>();
        pull->isModeNew_ = c.ModeNew;
        pull->offset_ = c.Offset;
        Engine().AddComponent(node, pull);
        // Two frames, but one pull: an offset of 5 must leave z at 3 - 5 = -2, not at -7.
        RunFrames(2);
        // Under the old rule 0.0035 covers the steps 0, 0.001, 0.002 and 0.003, which add up to
        // 0.006. The tolerance of 0.0001 is far below one step, so a missing or extra step shows.
        EXPECT_NEAR(node.GetTransform().LocalPosition().z, 3.0f - c.Expected, 1e-4f) << c.ModeNew << " " << c.Offset;
        // A zero offset leaves the start position unset and the node where it was.
        EXPECT_EQ(pull->startPosition_.has_value(), c.Offset != 0.0f);
    }
}

TEST(VisibilityConfigsTest, TheAreaIsTheIndexedFieldRowCentredAndSquadBoxesFollowLevelTen) {
    Model::Configs::Testing::FixtureConfigManager configs{EMBER_SOURCE_DIR "/data/configs"};
    // The big field comes first both in the text and by key, yet index 0 must give the small one,
    // which has the lower FromLvl.
    configs.SetTable("armyFieldConfig", R"({
        "big": {"Key": "big", "FromLvl": 10, "Width": 7, "Height": 4},
        "small": {"Key": "small", "FromLvl": 1, "Width": 5, "Height": 3}})");
    configs.SetTable("troopsLevel", R"({
        "solo_10": {"Key": "solo_10", "TroopId": "solo", "Level": 10, "Count": 1},
        "pack_10": {"Key": "pack_10", "TroopId": "pack", "Level": 10, "Count": 2},
        "short_5": {"Key": "short_5", "TroopId": "short", "Level": 5, "Count": 3}})");
    configs.SetTable("troops", R"({"solo": {"Key": "solo"}, "pack": {"Key": "pack"}, "short": {"Key": "short"}})");
    auto& manager = *configs.Manager();
    const auto small = GetBattlefieldSize(manager, 0);
    EXPECT_EQ(small.Position().x, 1);
    EXPECT_EQ(small.Size().x, 5);
    // Cells are numbered row by row in a grid 7 wide. The field of 5 is centred at x = (7 - 5) / 2
    // = 1 and covers columns 1 to 5 and rows 0 to 2: cell 19 is column 5 of row 2, cell 22 is in
    // row 3 and outside.
    EXPECT_TRUE(IsCellAvailableForPlayer(1, small));
    EXPECT_TRUE(IsCellAvailableForPlayer(2 * 7 + 5, small));
    EXPECT_FALSE(IsCellAvailableForPlayer(0, small));
    EXPECT_FALSE(IsCellAvailableForPlayer(3 * 7 + 1, small));
    EXPECT_EQ(GetBattlefieldSize(manager, 1).Position().x, 0);
    EXPECT_THROW(GetBattlefieldSize(manager, 2), Ember::ArgumentOutOfRangeException);

    // A count of one at level 10 gives cellSize, a count of two gives cellSizeOneUnit. An unknown
    // troop falls back to cellSize, but a known one without a level 10 row, like short with its
    // level 5, throws.
    EXPECT_EQ(SquadBoxSize(manager, "solo"), FormationsVisibilityChecker::cellSize);
    EXPECT_EQ(SquadBoxSize(manager, "pack"), FormationsVisibilityChecker::cellSizeOneUnit);
    EXPECT_EQ(SquadBoxSize(manager, "not_a_troop"), FormationsVisibilityChecker::cellSize);
    EXPECT_THROW(SquadBoxSize(manager, "short"), Ember::KeyNotFoundException);
}

}  // namespace
}  // namespace DevTools::Tests
