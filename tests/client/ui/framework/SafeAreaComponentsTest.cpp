// The safe-area components on a 1080 x 2400 screen whose safe area (0, 60, 1080, 2250) leaves
// a top strip of 90 and a bottom strip of 60 pixels.

#include <gtest/gtest.h>

#include "SafeAreaFixture.h"
#include "base/Exceptions.h"
#include "client/ui/framework/SafeAreaComponents.h"
#include "client/ui/framework/UIManager.h"
#include "platform/SceneNode.h"

namespace UiTests {
namespace {

using Platform::Vector2;

// Drives the components that move or resize a rect by the safe-area insets, and checks the numbers
// they write. Each test puts a component on the host node, points it at a separate target rect and
// then either runs a frame or calls Apply directly. The scale factor of 2 turns the 90 and 60
// pixel strips into 45 and 30 canvas units, so pixel and canvas results can be told apart.
class SafeAreaComponentsTest : public SafeAreaFixture {
protected:
    void SetUp() override {
        SafeAreaFixture::SetUp();
        SetScale(2.0f);
        host_ = MakeRect("Host", {100, 100})->Node();
        target_ = MakeRect("Target", {300, 120});
    }
    Platform::SceneNode* host_ = nullptr;
    std::shared_ptr<Platform::RectTransform> target_;
};

TEST_F(SafeAreaComponentsTest, InsetsComeFromTheSafeArea) {
    const auto insets = Client::SafeAreaInsets::Current();
    // The top inset is what is left above the area, 2400 - (60 + 2250) = 90; the bottom inset is
    // the area's own y.
    EXPECT_FLOAT_EQ(insets.Top, 90);
    EXPECT_FLOAT_EQ(insets.Bottom, 60);
}

TEST_F(SafeAreaComponentsTest, OffsetsTakeTheInsetsInCanvasUnitsEachFrame) {
    auto fitter = Add<Client::AddOffsetOfSafeAreaToOffsets>(*host_);
    fitter->SetTarget(target_);
    fitter->SetOffsetMin(true, {});
    fitter->SetOffsetMax(true, {});
    RunFrames(1);
    EXPECT_EQ(target_->AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(target_->AnchorMax(), Vector2(1, 1));
    EXPECT_EQ(target_->OffsetMin(), Vector2(0, 30));
    EXPECT_EQ(target_->OffsetMax(), Vector2(0, -45));

    // The given vector is added to the inset: 7 + 30 = 37 at the bottom, while x has no inset and
    // stays 5.
    fitter->SetOffsetMin(true, {5, 7});
    fitter->SetOffsetMax(false, {});
    target_->SetOffsetMax({3, 3});
    RunFrames(1);
    EXPECT_EQ(target_->OffsetMin(), Vector2(5, 37));
    EXPECT_EQ(target_->OffsetMax(), Vector2(3, 3)) << "the upper offset is left alone without its flag";
}

TEST_F(SafeAreaComponentsTest, TargetHeightAddsTheChosenInsets) {
    struct Case {
        bool top;
        bool bottom;
        float coeff;
        float height;
    };
    // The height is 200 plus the chosen insets times the coefficient: 200 + 45 + 30 = 275, 200 +
    // 45 = 245, 200 + 30 * 2 = 260, and 200 with neither.
    for (const Case c : {Case{true, true, 1, 275}, Case{true, false, 1, 245}, Case{false, true, 2, 260},
                         Case{false, false, 1, 200}}) {
        auto sizer = Add<Client::AddOffsetOfSafeAreaToTargetHeight>(*host_);
        sizer->SetTarget(target_);
        sizer->SetOriginalHeight(200);
        sizer->SetAddOffsets(c.top, c.bottom);
        sizer->SetScaleCoeff(c.coeff);
        sizer->Apply();
        EXPECT_FLOAT_EQ(target_->GetRect().height, c.height) << c.top << c.bottom << c.coeff;
        // Each pass adds another sizer for the same target, so the finished one is switched off
        // first.
        sizer->SetEnabled(false);
    }
}

TEST_F(SafeAreaComponentsTest, SmallScaleChangesAreIgnoredAndAMissingCanvasKeepsTheLast) {
    auto sizer = Add<Client::AddOffsetOfSafeAreaToTargetHeight>(*host_);
    RunFrames(1);
    EXPECT_FLOAT_EQ(sizer->PrevScaleFactor(), 2.0f);
    // A change of 0.005 is dropped and one of 0.02 is taken, so the tolerance lies between the
    // two. The sizer has no target here; the scale is tracked all the same.
    SetScale(2.005f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(sizer->PrevScaleFactor(), 2.0f);
    SetScale(2.02f);
    RunFrames(1);
    EXPECT_NEAR(sizer->PrevScaleFactor(), 2.02f, 1e-5f);

    // This manager has no core canvas, so there is no scale to read and the stored one must
    // survive the frame.
    Client::UIManager::Install(std::make_shared<Client::UIManager>());
    RunFrames(1);
    EXPECT_NEAR(sizer->PrevScaleFactor(), 2.02f, 1e-5f);
}

TEST_F(SafeAreaComponentsTest, SizeDeltaOffsetActsOnTheVerticalAxisOnly) {
    auto offset = Add<Client::AddSizeDeltaOffsetOfSafeArea>(*host_);
    offset->SetTarget(target_);
    offset->SetOffset({4, -8});
    offset->SetScaleCoeff(0.5f);
    target_->SetOffsetMin({1, 1});
    // On axis 0 Apply must leave the (1, 1) written just above as it is.
    offset->SetTargetAxis(0);
    offset->Apply();
    EXPECT_EQ(target_->OffsetMin(), Vector2(1, 1));
    offset->SetTargetAxis(1);
    offset->Apply();
    // On axis 1 the x of the offset lands in the lower offset (4) and its y in the upper one (-8).
    EXPECT_EQ(target_->OffsetMin(), Vector2(4, 30));
    EXPECT_EQ(target_->OffsetMax(), Vector2(0, -8));
    // Setting the axis does not throw; the range is checked when Apply runs with a target.
    offset->SetTargetAxis(2);
    EXPECT_THROW(offset->Apply(), Ember::ArgumentOutOfRangeException);
}

TEST_F(SafeAreaComponentsTest, TopOffsetHeightAddsTheBottomInset) {
    auto sizer = Add<Client::AddTopOffsetOfSafeAreaToTargetHeight>(*host_);
    sizer->SetTarget(target_);
    sizer->SetOriginalHeight(200);
    sizer->SetScaleCoeff(1);
    sizer->Apply();
    // 200 + 60: the bottom strip is added in full pixels here, not as the 30 canvas units the
    // other height sizer would add.
    EXPECT_FLOAT_EQ(target_->GetRect().height, 260);
}

TEST_F(SafeAreaComponentsTest, CanvasBoundsKeepTheBottomAndRecaptureAtEachEnabling) {
    auto bounds = Add<Client::SetCanvasBoundsIOS>(*host_);
    // Switched off while the anchors and the panel are set, because the component captures the
    // anchors at the moment it is enabled.
    bounds->SetEnabled(false);
    target_->SetAnchorMin({0.2f, 0.1f});
    target_->SetAnchorMax({0.8f, 0.9f});
    bounds->SetPanel(target_);
    bounds->SetEnabled(true);
    EXPECT_EQ(target_->AnchorMin(), Vector2(0, 0.1f));
    // The top anchor is the upper edge of the safe area, (60 + 2250) / 2400. The bottom keeps the
    // captured 0.1 and does not become 60 / 2400 = 0.025.
    EXPECT_EQ(target_->AnchorMax(), Vector2(1, 2310.0f / 2400.0f));
    EXPECT_EQ(target_->SizeDelta(), Vector2(0, 0));
    EXPECT_EQ(target_->AnchoredPosition(), Vector2(0, 0));

    bounds->SetEnabled(false);
    // With the first flag off, x still ends at 0 and 1, left by the first enabling; the 0.2 and
    // 0.8 set by the test are gone for good.
    bounds->SetApply(false, true);
    bounds->SetEnabled(true);
    EXPECT_EQ(target_->AnchorMin(), Vector2(0, 0.1f)) << "it starts from the anchors it set itself";
    EXPECT_EQ(target_->AnchorMax(), Vector2(1, 2310.0f / 2400.0f));
}

TEST_F(SafeAreaComponentsTest, NewRectIgnoresTheIgnoreFlags) {
    auto bounds = Add<Client::SetCanvasBoundsIOS>(*host_);
    for (const bool bottom : {false, true}) {
        for (const bool top : {false, true}) {
            bounds->SetIgnore(bottom, top);
            const auto rect = bounds->GetNewRect();
            EXPECT_FLOAT_EQ(rect.x, 0);
            // The rect is the safe area as fractions of the screen: 60 / 2400 = 0.025 and 2250 /
            // 2400 = 0.9375, the same for all four flag pairs.
            EXPECT_FLOAT_EQ(rect.y, 0.025f);
            EXPECT_FLOAT_EQ(rect.width, 1);
            EXPECT_FLOAT_EQ(rect.height, 0.9375f);
        }
    }
    // The test rect replaces the screen's safe area: 108 / 1080 = 0.1 and 864 / 1080 = 0.8.
    bounds->SetEditorTest(true, Platform::Rect(108, 0, 864, 2400));
    EXPECT_FLOAT_EQ(bounds->GetNewRect().x, 0.1f);
    EXPECT_FLOAT_EQ(bounds->GetNewRect().width, 0.8f);
}

TEST_F(SafeAreaComponentsTest, WithoutATargetNothingHappens) {
    Add<Client::AddOffsetOfSafeAreaToOffsets>(*host_);
    // Axis 2 throws when there is a target; without one even axis 5 must pass the frame quietly.
    Add<Client::AddSizeDeltaOffsetOfSafeArea>(*host_)->SetTargetAxis(5);
    Add<Client::SetCanvasBoundsIOS>(*host_);
    EXPECT_NO_THROW(RunFrames(1));
}

}  // namespace
}  // namespace UiTests
