// Rect maths: local rects, world corners, offsets, sizes with the current anchors, canvas
// scale factors and screen point tests through a camera.

#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "platform/camera/Camera.h"

namespace PlatformTests {
namespace {

using namespace Platform;

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

class RectTransformTest : public UiFixture {};

// One rect to build and the numbers expected of it. Local is relative to the pivot, so its
// position is the bottom-left corner seen from there; WorldMin and WorldMax are opposite corners
// in world space.
struct RectCase {
    const char* Name;
    // Build runs inside the loop, because each case needs the canvas made for it.
    std::function<std::shared_ptr<RectTransform>(RectTransformTest&, SceneNode& canvas)> Build;
    Rect Local;
    Vector2 WorldMin;
    Vector2 WorldMax;
};

// The screen is 1080 x 1920 and the canvas scale 1: the canvas's centre is at (540, 960).
TEST_F(RectTransformTest, LocalRectsAndWorldCornersMatchTheHandComputedOnes) {
    const RectCase cases[] = {
        {"point anchors with a size delta",
         [](RectTransformTest& t, SceneNode& canvas) {
             // The pivot is the centre: (540 + 10, 960 + 20) = (550, 980). Half of 200 x 100 to
             // each side gives (450, 930) to (650, 1030).
             return RectTransform::Of(t.MakeRect(canvas, "A", {10, 20}, {200, 100}));
         },
         {-100, -50, 200, 100}, {450, 930}, {650, 1030}},
        {"stretched anchors with offsets",
         [](RectTransformTest& t, SceneNode& canvas) {
             auto rect = RectTransform::Of(t.MakeRect(canvas, "B", {0, 0}, {0, 0}));
             // Anchors at opposite corners of the canvas turn the offsets into insets: (0 + 10, 0
             // + 20) to (1080 - 30, 1920 - 40), a size of 1040 x 1860.
             rect->SetAnchorMin({0, 0});
             rect->SetAnchorMax({1, 1});
             rect->SetOffsetMin({10, 20});
             rect->SetOffsetMax({-30, -40});
             return rect;
         },
         {-520, -930, 1040, 1860}, {10, 20}, {1050, 1880}},
        {"a moved pivot at the top-left anchor",
         [](RectTransformTest& t, SceneNode& canvas) {
             auto rect = RectTransform::Of(t.MakeRect(canvas, "C", {50, -60}, {300, 200}, {0, 1}));
             // The anchor is at (0, 1920), so the pivot goes to (50, 1860). With the pivot at the
             // top left, the rect hangs 200 down from there, to 1660.
             rect->SetPivot({0, 1});
             return rect;
         },
         {0, -200, 300, 200}, {50, 1660}, {350, 1860}},
        {"a child of a child at its parent's bottom-right",
         [](RectTransformTest& t, SceneNode& canvas) {
             auto& parent = t.MakeRect(canvas, "Parent", {10, 20}, {200, 100});
             auto rect = RectTransform::Of(t.MakeRect(parent, "D", {-5, 5}, {40, 30}, {1, 0}));
             // The parent spans (450, 930) to (650, 1030), as in the first case. Its bottom-right
             // plus (-5, 5) puts the pivot at (645, 935), and the rect extends 40 left and 30 up.
             rect->SetPivot({1, 0});
             return rect;
         },
         {-40, 0, 40, 30}, {605, 935}, {645, 965}},
    };
    for (const auto& c : cases) {
        auto& canvas = MakeCanvas();
        const auto rect = c.Build(*this, canvas);
        const auto corners = rect->GetWorldCorners();
        const Rect local = rect->GetRect();
        ExpectNear(local.Position(), c.Local.Position(), std::string(c.Name) + ": local position");
        ExpectNear(local.Size(), c.Local.Size(), std::string(c.Name) + ": local size");
        // Corners run clockwise from the bottom left, so indices 0 and 2 are opposite; later tests
        // rely on that.
        ExpectNear({corners[0].x, corners[0].y}, c.WorldMin, std::string(c.Name) + ": bottom-left");
        ExpectNear({corners[1].x, corners[1].y}, {c.WorldMin.x, c.WorldMax.y}, std::string(c.Name) + ": top-left");
        ExpectNear({corners[2].x, corners[2].y}, c.WorldMax, std::string(c.Name) + ": top-right");
        // The canvas goes before the next case builds its own.
        Engine().Destroy(canvas);
        Engine().EndFrame();
    }
}

TEST_F(RectTransformTest, OffsetsReadBackAndSizingKeepsTheAnchors) {
    auto& canvas = MakeCanvas();
    auto rect = RectTransform::Of(MakeRect(canvas, "Bar", {0, 0}, {0, 80}));
    rect->SetAnchorMin({0, 0.5f});
    rect->SetAnchorMax({1, 0.5f});
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_EQ(rect->AnchorMin(), Vector2(0, 0.5f));
    EXPECT_EQ(rect->AnchorMax(), Vector2(1, 0.5f));
    // Size is the anchor span plus the size delta: 1080 + (-580) = 500. The anchors stay put, so
    // the bar would still follow a resize of the canvas.
    EXPECT_FLOAT_EQ(rect->SizeDelta().x, 500 - 1080);
    EXPECT_FLOAT_EQ(rect->GetRect().width, 500);

    rect->SetOffsetMin({15, -30});
    rect->SetOffsetMax({-25, 10});
    ExpectNear(rect->OffsetMin(), {15, -30}, "offset min");
    ExpectNear(rect->OffsetMax(), {-25, 10}, "offset max");
    // Across, 1080 - 15 - 25 = 1040; the vertical anchors coincide, so the height is just 10 -
    // (-30) = 40.
    ExpectNear(rect->GetRect().Size(), {1040, 40}, "size from the offsets");
}

TEST_F(RectTransformTest, ScaleFactorFollowsTheMatchOnlyWhenTheAspectDiffers) {
    struct Case {
        Vector2 Screen;
        float Match;
        float Factor;
    };
    // 1440 / 1080 and 2560 / 1920 are both 4/3, so the match has nothing to weigh. On 1080 x 2340
    // the ratios are 1 and 1.21875: match 0 takes the width's, match 1 the height's.
    const Case cases[] = {
        {{1440, 2560}, 0.0f, 4.0f / 3.0f},
        {{1440, 2560}, 1.0f, 4.0f / 3.0f},
        {{1440, 2560}, 0.5f, 4.0f / 3.0f},
        {{1080, 2340}, 0.0f, 1.0f},
        {{1080, 2340}, 1.0f, 2340.0f / 1920.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(CanvasScaler::ScaleFactorFor(c.Screen, {1080, 1920}, c.Match), c.Factor, 1e-5f)
            << c.Screen.x << " x " << c.Screen.y << " match " << c.Match;
    }
}

TEST_F(RectTransformTest, ARootCanvasRectIsTheScreenOverItsScaleFactor) {
    PlatformSettings settings;
    settings.ScreenWidth = 1440;
    settings.ScreenHeight = 2560;
    // The screen size comes from the settings, so the engine is replaced before the canvas is
    // made.
    InstallEngine(settings);
    auto& canvas = MakeCanvas();
    auto scaler = Add<CanvasScaler>(canvas);
    scaler->SetReferenceResolution({1080, 1920});
    EXPECT_NEAR(canvas.GetComponent<Canvas>()->ScaleFactor(), 4.0f / 3.0f, 1e-5f);
    ExpectNear(RectTransform::Of(canvas)->GetRect().Size(), {1080, 1920}, "canvas size");

    // A full-width bar still spans every screen pixel.
    auto bar = RectTransform::Of(MakeRect(canvas, "Bar", {0, 0}, {0, 100}));
    bar->SetAnchorMin({0, 0});
    bar->SetAnchorMax({1, 0});
    // The pivot on the bottom edge makes the bar grow upwards: 100 canvas units are 133.3 pixels.
    bar->SetPivot({0.5f, 0});
    const auto corners = bar->GetWorldCorners();
    ExpectNear({corners[0].x, corners[0].y}, {0, 0}, "bar bottom-left");
    ExpectNear({corners[2].x, corners[2].y}, {1440, 100 * 4.0f / 3.0f}, "bar top-right");
}

// A label that follows a world point: its pivot lands on the screen point whatever its anchors,
// and a later placement keeps it there.
TEST_F(RectTransformTest, AScreenPositionPutsThePivotThereAndThePlacementKeepsIt) {
    auto& canvas = MakeCanvas();
    // The panel is off-centre, at (340, 360) to (940, 1160), so a placement that ignored the
    // parent would miss. The anchor points are (640, 760) and (340, 1160), and the label needs a
    // different offset from each to reach (300, 400).
    auto& panel = MakeRect(canvas, "Panel", {100, -200}, {600, 800});
    for (const Vector2 anchor : {Vector2{0.5f, 0.5f}, Vector2{0, 1}}) {
        auto rect = RectTransform::Of(MakeRect(panel, "Label", {0, 0}, {80, 40}, anchor));
        ASSERT_TRUE(rect->SetScreenPosition({300, 400}));
        // Places the rect again from its anchors; a position written only to the node would be
        // lost here.
        rect->Apply();
        const auto corners = rect->GetWorldCorners();
        // The pivot is the centre, so it is the midpoint of two opposite corners.
        ExpectNear({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2}, {300, 400}, "pivot");
        EXPECT_FALSE(RectTransform::Of(canvas)->SetScreenPosition({1, 1})) << "a root has no rect parent";
    }
}

// A marker that follows a point of a 3D view: the world point it is given stays its pivot's
// through later placements, whatever its anchors; the depth goes into its local z.
TEST_F(RectTransformTest, AWorldPositionPutsThePivotThereAndThePlacementKeepsIt) {
    auto& canvas = MakeCanvas();
    auto& panel = MakeRect(canvas, "Panel", {100, -200}, {600, 800});
    for (const Vector2 anchor : {Vector2{0.5f, 0.5f}, Vector2{0, 1}}) {
        auto rect = RectTransform::Of(MakeRect(panel, "Flag", {0, 0}, {120, 160}, anchor));
        rect->SetWorldPosition({358, 1402, 7});
        // A whole frame takes the place of the explicit Apply above: the position has to survive
        // the engine's own placement.
        RunFrames(1);
        const auto corners = rect->GetWorldCorners();
        ExpectNear({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2}, {358, 1402}, "pivot");
        EXPECT_NEAR(rect->Node()->GetTransform().LocalPosition().z, 7.0f, 1e-4f);
    }
    // With no rect above it, the node itself moves.
    auto& loose = Engine().CreateNode("Loose");
    auto rect = Add<RectTransform>(loose);
    rect->SetWorldPosition({1, 2, 3});
    EXPECT_EQ(loose.GetTransform().Position(), (Vector3{1, 2, 3}));
}

// A canvas shown through an orthographic camera spans the camera's box at its plane distance:
// its corners are the screen's corners, on a 9:16 and on a tall screen.
TEST_F(RectTransformTest, ACanvasThroughAnOrthographicCameraSpansTheScreen) {
    for (const Vector2 screen : {Vector2{1080, 1920}, Vector2{1080, 2400}}) {
        PlatformSettings settings;
        settings.ScreenWidth = static_cast<int32_t>(screen.x);
        settings.ScreenHeight = static_cast<int32_t>(screen.y);
        InstallEngine(settings);
        auto camera = Add<Camera>(Engine().CreateNode("Camera"));
        camera->SetOrthographic(true);
        // The orthographic size is half the height of the view, so the canvas is 20 world units
        // high on either screen, whatever its width.
        camera->SetOrthographicSize(10);
        auto& canvas = MakeCanvas();
        auto c = canvas.GetComponent<Canvas>();
        c->SetRenderMode(RenderMode::ScreenSpaceCamera);
        c->SetWorldCamera(camera);
        c->SetPlaneDistance(50);
        const auto corners = RectTransform::Of(canvas)->GetWorldCorners();
        const std::string what = std::to_string(screen.y);
        const Vector3 low = camera->WorldToScreenPoint(corners[0]);
        const Vector3 high = camera->WorldToScreenPoint(corners[2]);
        ExpectNear({low.x, low.y}, {0, 0}, what + " bottom-left");
        ExpectNear({high.x, high.y}, screen, what + " top-right");
        EXPECT_NEAR(corners[2].y - corners[0].y, 20.0f, 1e-3f) << what;
        auto panel = RectTransform::Of(MakeRect(canvas, "Panel", {0, 0}, {200, 200}));
        // One canvas unit is one pixel here, so the panel reaches 100 pixels from the centre: 90
        // is inside, 110 outside.
        EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(*panel, {screen.x / 2 + 90, screen.y / 2}, camera.get()))
            << what;
        EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(*panel, {screen.x / 2 + 110, screen.y / 2}, camera.get()))
            << what;
    }
}

TEST_F(RectTransformTest, ScreenPointsAreTestedThroughTheCameraOrDirectly) {
    auto& canvas = MakeCanvas();
    auto panel = RectTransform::Of(MakeRect(canvas, "Panel", {0, 0}, {200, 200}));
    // The panel covers x from 440 to 640.
    EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(*panel, {630, 960}));
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(*panel, {690, 960}));

    auto camera = Add<Camera>(Engine().CreateNode("Camera"));
    auto c = canvas.GetComponent<Canvas>();
    c->SetRenderMode(RenderMode::ScreenSpaceCamera);
    c->SetWorldCamera(camera);
    c->SetPlaneDistance(50);
    // The same pixels must give the same answers once the canvas is seen through the camera.
    EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(*panel, {630, 960}, camera.get()));
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(*panel, {690, 960}, camera.get()));
    const auto corners = panel->GetWorldCorners();
    EXPECT_NEAR(corners[0].z, 50.0f, 1e-3f) << "the canvas lies on the camera's plane";

    // A world-space canvas is placed by its node; points are mapped onto its plane.
    auto& world = Engine().CreateNode("World");
    auto worldCanvas = Add<Canvas>(world);
    worldCanvas->SetRenderMode(RenderMode::WorldSpace);
    auto worldRect = Add<RectTransform>(world);
    worldRect->SetSizeDelta({2, 2});
    world.GetTransform().SetPosition({0, 0, 10});
    // The middle of the screen looks straight at the rect's centre.
    EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(*worldRect, {540, 960}, camera.get()));
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(*worldRect, {1000, 960}, camera.get()));
}

// Counts the size notices that reach the node it sits on.
class ResizeCounter final : public Component, public IRectTransformDimensionsListener {
public:
    void OnRectTransformDimensionsChange() override { ++Heard; }
    int Heard = 0;
};

TEST_F(RectTransformTest, ASizeChangeIsHeardOnItsNodeAndByTheRectsItResizes) {
    auto& canvas = MakeCanvas();
    auto& parent = MakeRect(canvas, "Panel", {0, 0}, {400, 300});
    auto& stretched = MakeRect(parent, "Fill", {0, 0}, {0, 0});
    RectTransform::Of(stretched)->SetAnchorMin({0, 0});
    RectTransform::Of(stretched)->SetAnchorMax({1, 1});
    auto& pinned = MakeRect(parent, "Badge", {0, 0}, {20, 20});
    // Added after the anchors are set, so the stretching itself is not counted.
    auto onParent = Add<ResizeCounter>(parent);
    auto onStretched = Add<ResizeCounter>(stretched);
    auto onPinned = Add<ResizeCounter>(pinned);
    auto rect = RectTransform::Of(parent);

    rect->SetAnchoredPosition({50, 50});  // a move is no resize
    rect->SetSizeDelta({400, 300});       // nor is the same size
    EXPECT_EQ(onParent->Heard, 0);
    // The fill's anchors span the panel, so it grows from 400 to 500 with it; the badge has both
    // anchors at one point and keeps its 20 x 20.
    rect->SetSizeDelta({500, 300});
    EXPECT_EQ(onParent->Heard, 1);
    EXPECT_EQ(onStretched->Heard, 1);
    EXPECT_EQ(onPinned->Heard, 0) << "its size does not follow the parent";
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 100);
    rect->SetOffsetMax(rect->OffsetMax() + Vector2{10, 0});
    // One for the width, one for the height going from 300 to 100, one for the right edge moving
    // out by 10.
    EXPECT_EQ(onParent->Heard, 3);

    Engine().SetActive(parent, false);
    rect->SetSizeDelta({20, 20});
    EXPECT_EQ(onParent->Heard, 3) << "an inactive node hears nothing";
}

TEST_F(RectTransformTest, ATrackerDrivesUntilClearedOrGone) {
    auto& canvas = MakeCanvas();
    auto first = RectTransform::Of(MakeRect(canvas, "A", {0, 0}, {10, 10}));
    auto second = RectTransform::Of(MakeRect(canvas, "B", {0, 0}, {10, 10}));
    DrivenRectTransformTracker other;
    // A second tracker on the same rect: Clear must take away only the claims of the tracker it is
    // called on.
    other.Add(*first, DrivenTransformProperties::SizeDeltaY);
    {
        DrivenRectTransformTracker tracker;
        tracker.Add(*first, DrivenTransformProperties::SizeDeltaX);
        tracker.Add(*second, DrivenTransformProperties::SizeDeltaX);
        EXPECT_EQ(first->DrivenProperties(), DrivenTransformProperties::SizeDeltaX | DrivenTransformProperties::SizeDeltaY);
        tracker.Clear();
        EXPECT_EQ(first->DrivenProperties(), DrivenTransformProperties::SizeDeltaY);
        EXPECT_EQ(second->DrivenProperties(), DrivenTransformProperties::None);
        // Claimed again after Clear, so the end of the block has something to release.
        tracker.Add(*second, DrivenTransformProperties::SizeDeltaY);
    }
    EXPECT_EQ(second->DrivenProperties(), DrivenTransformProperties::None);
    EXPECT_EQ(first->DrivenProperties(), DrivenTransformProperties::SizeDeltaY);
}

}  // namespace
}  // namespace PlatformTests
