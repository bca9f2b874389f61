// Block-aligned atlas copies, whole-texture sprites, and random points on cones.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Exceptions.h"
#include "client/util/SpriteHelper.h"
#include "client/util/UnitSphereLib.h"
#include "platform/EngineRandom.h"
#include "platform/math/Quaternion.h"
#include "support/HeadlessEngineFixture.h"

namespace ClientTests {
namespace {

using Client::SpriteHelper;
using Client::UnitSphereLib;
using Platform::Quaternion;
using Platform::Vector3;

TEST(SpriteHelperTest, GetLowestNearestSnapsDownToTheBlock) {
    struct Case {
        float value;
        int32_t block;
        int32_t expected;
    };
    // The value is floored to a multiple of the block: 13.7 / 4 = 3.425, so 3 * 4 = 12. Flooring
    // differs from truncation below zero, where -0.5 goes to -4 and not to 0. An exact multiple
    // stays where it is.
    for (const Case c : {Case{13.7f, 4, 12}, Case{3.9f, 4, 0}, Case{16.0f, 4, 16}, Case{-0.5f, 4, -4}, Case{9.0f, 1, 9}}) {
        EXPECT_EQ(SpriteHelper::GetLowestNearest(c.value, c.block), c.expected) << c.value << " / " << c.block;
    }
    // A block of zero has no multiples to snap to and is refused with an exception.
    EXPECT_THROW(SpriteHelper::GetLowestNearest(5.0f, 0), Ember::ArgumentException);
}

TEST(SpriteHelperTest, TextureSpriteCopyTakesTheSnappedRegionIntoASpriteSizedTexture) {
    auto texture = std::make_shared<Platform::Texture2D>(32, 32);
    for (size_t i = 0; i < texture->Pixels.size(); ++i) {
        // One row is 32 * 4 = 128 bytes. The term i * 7 alone repeats every 256 bytes, that is
        // every two rows; adding the row number i / 128 makes the rows differ, so a copy from the
        // wrong row is noticed.
        texture->Pixels[i] = static_cast<uint8_t>(i * 7 + i / 128);
    }
    Platform::SpriteAtlas atlas;
    atlas.Texture = texture;
    Platform::Sprite frame;
    // With a block of 4, the corner (5.5, 9.0) snaps to (4, 8) and the size 10.9 by 7.2 to 8 by 4.
    frame.TextureRect = {5.5f, 9.0f, 10.9f, 7.2f};
    atlas.Frames.emplace_back("Banner", frame);
    atlas.AfterRead();

    const auto copy = SpriteHelper::GetTextureSpriteCopy(atlas, "Banner", 4);
    ASSERT_TRUE(copy);
    // The new texture takes the frame's size with the fraction dropped, 10 by 7, which is larger
    // than the snapped region copied into it.
    EXPECT_EQ(copy->Width, 10);
    EXPECT_EQ(copy->Height, 7);
    // The region (4, 8, 8, 4) lands at the corner; the rest stays transparent black.
    for (int32_t y = 0; y < copy->Height; ++y) {
        for (int32_t x = 0; x < copy->Width; ++x) {
            const bool copied = x < 8 && y < 4;
            for (int32_t channel = 0; channel < 4; ++channel) {
                const auto got = copy->Pixels[static_cast<size_t>((y * copy->Width + x) * 4 + channel)];
                // The source is indexed with its own row length of 32: copy pixel (0, 0) comes
                // from pixel 8 * 32 + 4 = 260, byte 1040.
                const auto want = copied ? texture->Pixels[static_cast<size_t>(((8 + y) * 32 + 4 + x) * 4 + channel)]
                                         : uint8_t{0};
                ASSERT_EQ(got, want) << "pixel " << x << ", " << y << " channel " << channel;
            }
        }
    }
    // An unknown frame name throws instead of returning null.
    EXPECT_THROW(SpriteHelper::GetTextureSpriteCopy(atlas, "Missing", 4), Ember::ArgumentException);
}

TEST(SpriteHelperTest, DefaultSpriteCoversTheWholeTexture) {
    // Unequal sides make a swap of width and height visible.
    auto texture = std::make_shared<const Platform::Texture2D>(64, 16);
    const auto sprite = SpriteHelper::DefaultSprite(texture);
    EXPECT_EQ(sprite->Texture, texture);
    EXPECT_EQ(sprite->TextureRect.x, 0.0f);
    EXPECT_EQ(sprite->TextureRect.y, 0.0f);
    EXPECT_EQ(sprite->TextureRect.width, 64.0f);
    EXPECT_EQ(sprite->TextureRect.height, 16.0f);
    EXPECT_EQ(sprite->Pivot, (Platform::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(sprite->PixelsPerUnit, 100.0f);
}

// Runs the point generators inside a headless engine. They draw from the engine's global random
// state, so tests that compare points seed it first.
class UnitSphereLibTest : public TestSupport::HeadlessEngineFixture {
protected:
    // For a unit vector, z is the cosine of the angle to the forward axis. Rounding can push z
    // just past 1, where acos gives NaN, hence the clamp. The divisor is the radians in one
    // degree.
    static float AngleToAxisDegrees(Vector3 v) { return std::acos(std::clamp(v.z, -1.0f, 1.0f)) / 0.017453292f; }
    // Each point advances the global random state, so the result depends on the seed and on all
    // draws made since.
    static std::vector<Vector3> Ring(int count) {
        std::vector<Vector3> points;
        for (int i = 0; i < count; ++i) {
            points.push_back(UnitSphereLib::GetPointOnRing(10, 20));
        }
        return points;
    }
};

TEST_F(UnitSphereLibTest, ACapOfZeroIsTheAxis) {
    for (int i = 0; i < 20; ++i) {
        // With no opening angle the result is compared exactly, whatever the random draws were.
        EXPECT_EQ(UnitSphereLib::GetPointOnCap(0), (Vector3{0, 0, 1}));
    }
}

TEST_F(UnitSphereLibTest, RingPointsStayBetweenTheAnglesAndRepeatFromTheSeed) {
    Platform::EngineRandom::InitState(42);
    const auto first = Ring(200);
    for (const auto& v : first) {
        EXPECT_NEAR(v.Magnitude(), 1.0f, 1e-5f);
        const float angle = AngleToAxisDegrees(v);
        // The small slack in degrees absorbs float error from building the point and from acos.
        EXPECT_GE(angle, 10.0f - 1e-3f);
        EXPECT_LE(angle, 20.0f + 1e-3f);
    }
    // The same seed followed by the same number of draws must reproduce all 200 points exactly.
    Platform::EngineRandom::InitState(42);
    EXPECT_EQ(Ring(200), first);

    Platform::EngineRandom::InitState(7);
    for (int i = 0; i < 50; ++i) {
        EXPECT_LE(AngleToAxisDegrees(UnitSphereLib::GetPointOnCap(30)), 30.0f + 1e-3f);
    }
}

TEST_F(UnitSphereLibTest, OrientedAndRelativeFormsRotateScaleAndPlaceThePoint) {
    const auto orientation = Quaternion::Euler({0, 90, 0});
    Platform::EngineRandom::InitState(3);
    const auto base = UnitSphereLib::GetPointOnRing(10, 20);
    // Seeding again gives the oriented form the same draws as the plain one, so the two points
    // differ only by the rotation.
    Platform::EngineRandom::InitState(3);
    const auto turned = UnitSphereLib::GetPointOnRing(10, 20, orientation);
    const auto want = orientation * base;
    EXPECT_NEAR(turned.x, want.x, 1e-5f);
    EXPECT_NEAR(turned.y, want.y, 1e-5f);
    EXPECT_NEAR(turned.z, want.z, 1e-5f);

    auto& node = Engine().CreateNode("Emitter");
    node.GetTransform().SetPosition({1, 2, 3});
    node.GetTransform().SetRotation(orientation);
    Platform::EngineRandom::InitState(3);
    const auto capBase = UnitSphereLib::GetPointOnCap(40);
    Platform::EngineRandom::InitState(3);
    const auto placed = UnitSphereLib::GetPointOnCap(40, node.GetTransform(), 5);
    // The unit point is scaled by 5 first, then the node's transform rotates and moves it.
    const auto wantPlaced = node.GetTransform().TransformPoint(capBase * 5.0f);
    EXPECT_NEAR(placed.x, wantPlaced.x, 1e-4f);
    EXPECT_NEAR(placed.y, wantPlaced.y, 1e-4f);
    EXPECT_NEAR(placed.z, wantPlaced.z, 1e-4f);
    // Rotation keeps length and the node is not scaled, so the point lies 5 from the node's
    // position.
    EXPECT_NEAR((placed - Vector3{1, 2, 3}).Magnitude(), 5.0f, 1e-4f);
}

}  // namespace
}  // namespace ClientTests
