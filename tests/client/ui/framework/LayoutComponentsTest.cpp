// The layout adjustment components over rects under an overlay canvas of 1080 x 1920.

#include <gtest/gtest.h>

#include <cmath>

#include "ScrollListFixture.h"
#include "base/Exceptions.h"
#include "client/ui/framework/LayoutComponents.h"
#include "platform/SceneNode.h"
#include "platform/time/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

namespace UiTests {
namespace {

using Platform::RectTransform;
using Platform::Vector2;
using Platform::Vector3;

class LayoutComponentsTest : public ScrollListFixture {
protected:
    std::shared_ptr<RectTransform> Rect(const std::string& name, Vector2 size,
                                        Platform::SceneNode* parent = nullptr) {
        auto& node = Engine().CreateNode(name);
        Engine().SetParent(node, parent != nullptr ? parent : &Canvas(), false);
        auto rect = Add<RectTransform>(node);
        rect->SetSizeDelta(size);
        return rect;
    }
    // Wrapping is off so that the preferred width is that of the whole text on one line: with
    // glyphs of half the font size, 12 letters at 20 want 120.
    std::shared_ptr<Platform::Label> LabelOf(const std::shared_ptr<RectTransform>& rect, float fontSize) {
        auto label = Add<Platform::Label>(*rect->Node());
        label->SetFontSize(fontSize);
        label->SetWrapping(false);
        return label;
    }
};

TEST_F(LayoutComponentsTest, ProportionalScaleBlendsTheRatiosInLogSpace) {
    auto viewport = Rect("Viewport", {2160, 1920});
    auto target = Rect("Target", {10, 10});
    struct Case {
        float match;
        float scale;
    };
    // The width ratio is 2160 / 1080 = 2 and the height ratio 1920 / 1920 = 1; match 0 takes the
    // first, match 1 the second. Halfway gives 2^0.5 = 1.414, where a linear blend would give 1.5.
    // A match of -3 counts as 0.
    for (const auto c : {Case{0, 2}, Case{1, 1}, Case{0.5f, std::sqrt(2.0f)}, Case{-3, 2}}) {
        auto scaler = Add<Client::ProportionalScale>(*target->Node());
        scaler->SetReferences(viewport, target);
        scaler->SetReferenceSize({1080, 1920});
        scaler->SetMatchWidthOrHeight(c.match);
        scaler->Apply();
        EXPECT_NEAR(target->Node()->GetTransform().LocalScale().x, c.scale, 1e-5f) << c.match;
        EXPECT_NEAR(target->Node()->GetTransform().LocalScale().z, c.scale, 1e-5f) << c.match;
        // Each case adds another scaler to the same target, so the old one is switched off to keep
        // it from acting there.
        scaler->SetEnabled(false);
    }
    viewport->SetSizeDelta({0, 1920});
    // 3 is a scale none of the cases produces, so a write caused by the empty viewport would show.
    target->Node()->GetTransform().SetLocalScale({3, 3, 3});
    auto position = Add<Client::ProportionalPosition>(*target->Node());
    position->SetReferences(viewport, target);
    position->Apply();
    EXPECT_FLOAT_EQ(target->Node()->GetTransform().LocalScale().x, 3)
        << "a viewport of width 0 changes nothing";
}

TEST_F(LayoutComponentsTest, ProportionalScaleActsBeforeRenderOnlyWhileEnabled) {
    auto viewport = Rect("Viewport", {2160, 1920});
    auto target = Rect("Target", {10, 10});
    auto scaler = Add<Client::ProportionalScale>(*target->Node());
    scaler->SetReferences(viewport, target);
    scaler->SetReferenceSize({1080, 1920});
    // Apply is not called here: the frame itself sets the scale.
    RunFrames(1);
    EXPECT_FLOAT_EQ(target->Node()->GetTransform().LocalScale().x, 2);
    scaler->SetEnabled(false);
    // The viewport now equals the reference and asks for 1. The disabled scaler leaves 2 in place
    // over the frame, and enabling it sets 1 without a frame.
    viewport->SetSizeDelta({1080, 1920});
    RunFrames(1);
    EXPECT_FLOAT_EQ(target->Node()->GetTransform().LocalScale().x, 2);
    scaler->SetEnabled(true);
    EXPECT_FLOAT_EQ(target->Node()->GetTransform().LocalScale().x, 1) << "enabling applies at once";
}

TEST_F(LayoutComponentsTest, EllipsisFromTheThresholdOn) {
    auto box = Rect("Box", {100, 40});
    auto captionRect = Rect("Caption", {100, 40}, box->Node());
    // One glyph advances half the font size.
    struct Case {
        float fontSize;
        Platform::TextOverflow overflow;
        float width;
        Vector2 position;
    };
    // The limit is a width of 380. At 759.8 the glyph is 379.9 wide, so the box takes that width
    // and the caption the second position; at 760 it is exactly 380, and the ellipsis and the
    // first position apply; at 900 it would be 450, but the box stops at 380.
    for (const auto& c : {Case{759.8f, Platform::TextOverflow::Overflow, 379.9f, {2, 2}},
                          Case{760.0f, Platform::TextOverflow::Ellipsis, 380.0f, {1, 1}},
                          Case{900.0f, Platform::TextOverflow::Ellipsis, 380.0f, {1, 1}}}) {
        // The first case creates the label and the later ones find it, so one caption serves them
        // all and its font size has to be set again.
        auto caption = captionRect->Node()->GetComponent<Platform::Label>();
        if (!caption)
            caption = LabelOf(captionRect, c.fontSize);
        caption->SetFontSize(c.fontSize);
        auto logic = Add<Client::RichTextEllipsisLogic>(*box->Node());
        logic->SetReferences(box, caption);
        logic->SetCaptionPositions({1, 1}, {2, 2});
        logic->SetContent("W");
        EXPECT_EQ(caption->Text(), "W");
        EXPECT_EQ(caption->Overflow(), c.overflow) << c.fontSize;
        EXPECT_FLOAT_EQ(box->SizeDelta().x, c.width) << c.fontSize;
        EXPECT_EQ(captionRect->AnchoredPosition(), c.position) << c.fontSize;
    }
}

TEST_F(LayoutComponentsTest, AutoGridPlacesChildrenByTheScaledReference) {
    auto reference = Rect("Reference", {100, 40});
    // The cell is the reference's size times its scale, 50 x 80. With the space of 10, children
    // step by 60 in a row and by 90 in a column: child 2 is at 120, then at 180.
    reference->Node()->GetTransform().SetLocalScale({0.5f, 2, 1});
    auto row = Rect("Row", {500, 100});
    std::vector<std::shared_ptr<RectTransform>> children;
    for (int i = 0; i < 3; ++i)
        children.push_back(Rect("Child" + std::to_string(i), {10, 10}, row->Node()));
    auto grid = Add<Client::AutoGrid>(*row->Node());
    grid->SetReferenceItem(reference);
    grid->SetSpace(10);
    RunFrames(1);
    EXPECT_EQ(children[1]->AnchoredPosition(), Vector2(60, 0));
    EXPECT_EQ(children[2]->AnchoredPosition(), Vector2(120, 0));
    grid->SetType(Client::AutoGrid::AutoGridType::Vertical);
    RunFrames(1);
    EXPECT_EQ(children[2]->AnchoredPosition(), Vector2(0, 180));
    grid->SetEnabled(false);
    // Were the grid still acting, child 2 would go back to (120, 0).
    grid->SetType(Client::AutoGrid::AutoGridType::Horizontal);
    RunFrames(1);
    EXPECT_EQ(children[2]->AnchoredPosition(), Vector2(0, 180)) << "a disabled grid no longer acts";
}

TEST_F(LayoutComponentsTest, LayoutSizeOfPositionMovesANarrowerTargetOnce) {
    struct Case {
        float width;
        float x;
    };
    // A width of 280 is 20 short of 300, so x goes from 50 to 30. At 300 or more the target keeps
    // its place.
    for (const auto c : {Case{280, 30}, Case{300.5f, 50}, Case{300, 50}}) {
        auto target = Rect("Target", {c.width, 10});
        target->SetAnchoredPosition({50, 0});
        auto watcher = Add<Client::LayoutSizeOfPosition>(*target->Node());
        // Enabling is what triggers the check, so the component is held off until its target and
        // reference are set.
        watcher->SetEnabled(false);
        watcher->SetTarget(target);
        watcher->SetReference(50, 300);
        watcher->SetEnabled(true);
        EXPECT_FLOAT_EQ(target->AnchoredPosition().x, c.x) << c.width;
        // Another shift, or a return to the reference x, would overwrite the 77.
        target->SetAnchoredPosition({77, 0});
        watcher->SetEnabled(false);
        watcher->SetEnabled(true);
        EXPECT_FLOAT_EQ(target->AnchoredPosition().x, 77)
            << "a second enabling at the same width changes nothing";
    }
}

TEST_F(LayoutComponentsTest, ContentSizeFitterMaxCapsThePreferredSize) {
    struct Case {
        int glyphs;
        float max;
        float width;
    };
    // Glyphs are 10 wide at size 20: 62 of them want 620 and are cut to 500, 12 want 120 and get
    // it. A maximum of 0 is taken literally and gives width 0, not an unlimited one.
    for (const auto c : {Case{62, 500, 500}, Case{12, 500, 120}, Case{12, 0, 0}}) {
        auto rect = Rect("Fitted", {10, 10});
        auto label = LabelOf(rect, 20);
        label->SetText(std::string(static_cast<size_t>(c.glyphs), 'a'));
        auto fitter = Add<Client::ContentSizeFitterMax>(*rect->Node());
        // The height limit of 0 has no effect while the vertical fit is unconstrained, hence the
        // height of 10 below.
        fitter->SetMaxSizes(c.max, 0);
        fitter->SetHorizontalFit(Client::ContentSizeFitterMax::FitMode::PreferredSize);
        RunFrames(1);
        EXPECT_FLOAT_EQ(rect->GetRect().width, c.width) << c.glyphs << " " << c.max;
        EXPECT_FLOAT_EQ(rect->GetRect().height, 10) << "an unconstrained axis is left alone";
    }
}

TEST_F(LayoutComponentsTest, ContentSizeFitterMaxMarksOnlyOnAChange) {
    auto rect = Rect("Fitted", {10, 10});
    LabelOf(rect, 20)->SetText("abc");
    auto fitter = Add<Client::ContentSizeFitterMax>(*rect->Node());
    fitter->SetVerticalFit(Client::ContentSizeFitterMax::FitMode::MinSize);
    // The layout has to settle before the passes are counted, or one left over from the setup
    // would be put down to the setters below.
    RunFrames(2);
    const auto passes = Platform::LayoutRebuilder::Passes();
    fitter->SetVerticalFit(Client::ContentSizeFitterMax::FitMode::MinSize);
    RunFrames(1);
    EXPECT_EQ(Platform::LayoutRebuilder::Passes(), passes);
    fitter->SetVerticalFit(Client::ContentSizeFitterMax::FitMode::PreferredSize);
    RunFrames(1);
    EXPECT_GT(Platform::LayoutRebuilder::Passes(), passes);
}

TEST_F(LayoutComponentsTest, ContentSizeFitterMaxFitsAgainWhenItsRectIsResized) {
    auto parent = Rect("Parent", {400, 300});
    auto rect = Rect("Fitted", {10, 10}, parent->Node());
    LabelOf(rect, 20)->SetText(std::string(12, 'a'));  // prefers 120 wide
    auto fitter = Add<Client::ContentSizeFitterMax>(*rect->Node());
    fitter->SetMaxSizes(500, 0);
    fitter->SetHorizontalFit(Client::ContentSizeFitterMax::FitMode::PreferredSize);
    RunFrames(1);
    ASSERT_FLOAT_EQ(rect->GetRect().width, 120);

    rect->SetSizeDelta({333, 10});  // someone else resizes it
    RunFrames(1);
    EXPECT_FLOAT_EQ(rect->GetRect().width, 120);

    // A stretched rect is resized by its parent.
    rect->SetAnchorMin({0, 0});
    // With the anchors stretched, the width is the parent's plus the size delta, so the parent's
    // growth from 400 to 800 would add 400 to the rect if it were not fitted again.
    rect->SetAnchorMax({1, 1});
    RunFrames(1);
    parent->SetSizeDelta({800, 300});
    RunFrames(1);
    EXPECT_FLOAT_EQ(rect->GetRect().width, 120);

    // Disabled, it no longer follows.
    fitter->SetEnabled(false);
    RunFrames(1);
    // The stretched rule alone decides now, 800 - 100 = 700, with no fit to bring back 120.
    rect->SetSizeDelta({-100, 0});
    RunFrames(1);
    EXPECT_FLOAT_EQ(rect->GetRect().width, 700);
}

TEST_F(LayoutComponentsTest, ContentSizeFitterMaxDrivesOnlyItsFittedAxes) {
    using Driven = Platform::DrivenTransformProperties;
    auto rect = Rect("Fitted", {10, 10});
    LabelOf(rect, 20)->SetText("abc");
    auto fitter = Add<Client::ContentSizeFitterMax>(*rect->Node());
    fitter->SetMaxSizes(500, 500);
    fitter->SetHorizontalFit(Client::ContentSizeFitterMax::FitMode::PreferredSize);
    fitter->SetVerticalFit(Client::ContentSizeFitterMax::FitMode::MinSize);
    RunFrames(1);
    // Each fitted axis claims its own part of the size delta, whether it uses PreferredSize, as x
    // does, or MinSize, as y does.
    EXPECT_EQ(rect->DrivenProperties(), Driven::SizeDeltaX | Driven::SizeDeltaY);
    // The horizontal pass lets go of both; the vertical one takes its own back.
    fitter->SetHorizontalFit(Client::ContentSizeFitterMax::FitMode::Unconstrained);
    RunFrames(1);
    EXPECT_EQ(rect->DrivenProperties(), Driven::SizeDeltaY);
    fitter->SetEnabled(false);
    // Checked without a frame in between: disabling gives the claim back at once.
    EXPECT_EQ(rect->DrivenProperties(), Driven::None);
}

TEST_F(LayoutComponentsTest, HalferMirrorsTheSecondHalfAndFollowsTheRoot) {
    auto root = Rect("Root", {400, 200});
    auto first = Rect("Half1", {10, 10}, root->Node());
    auto second = Rect("Half2", {10, 10}, root->Node());
    auto image1 = Add<Platform::Image>(*first->Node());
    auto image2 = Add<Platform::Image>(*second->Node());
    auto halfer = Add<Client::Halfer>(*root->Node());
    halfer->SetReferences(root, image1, image2);
    // Each half is 400 / 2 = 200 wide plus the offset of its own side, 205 and 207, and the first
    // is 200 + 3 + 2 = 205 high. With the root at 600 the first becomes 300 + 5.
    halfer->SetOffset({5, 7, 3, 2});
    RunFrames(1);
    EXPECT_EQ(second->Node()->GetTransform().LocalScale(), Vector3(-1, 1, 1));
    EXPECT_EQ(first->Pivot(), Vector2(0, 1));
    EXPECT_EQ(first->AnchoredPosition(), Vector2(-5, -3));
    EXPECT_EQ(second->AnchoredPosition(), Vector2(7, -3));
    EXPECT_FLOAT_EQ(first->GetRect().width, 205);
    EXPECT_FLOAT_EQ(second->GetRect().width, 207);
    EXPECT_FLOAT_EQ(first->GetRect().height, 205);
    root->SetSizeDelta({600, 200});
    RunFrames(1);
    EXPECT_FLOAT_EQ(first->GetRect().width, 305);
}

TEST_F(LayoutComponentsTest, RefScaleMatchesTheTargetsSize) {
    auto source = Rect("Source", {100, 50});
    auto target = Rect("Target", {300, 200});
    auto scale = Add<Client::RefScale>(*source->Node());
    scale->SetSource(source);
    // The 50 counts on both sides: (300 - 2 x 50) / 100 = 2 by width, and (200 - 2 x 50) / 50 = 2
    // by height. SetContent applies scale and position itself, without a frame.
    scale->SetContent(target, {4, 5}, 50);
    EXPECT_FLOAT_EQ(source->Node()->GetTransform().LocalScale().x, 2);
    EXPECT_EQ(source->AnchoredPosition(), Vector2(4, 5));
    scale->SetMode(Client::RefScale::RefScaleMode::Height);
    scale->Apply();
    EXPECT_FLOAT_EQ(source->Node()->GetTransform().LocalScale().y, 2);
    // SetMode accepts the out-of-range value; the error comes from Apply, when the mode is used.
    scale->SetMode(static_cast<Client::RefScale::RefScaleMode>(2));
    EXPECT_THROW(scale->Apply(), Ember::ArgumentOutOfRangeException);
}

TEST_F(LayoutComponentsTest, WatchersMirrorTheActiveStateAndActEveryThirtiethFrame) {
    auto source = Rect("Source", {10, 10});
    auto target = Rect("Target", {10, 10});
    // The watcher sits on the canvas, so switching the source or the target off leaves its own
    // node active.
    auto watcher = Add<Client::ObjectActiveWatcher>(Canvas());
    watcher->SetReferences(source->Node(), target->Node());
    Engine().SetActive(*source->Node(), false);
    RunFrames(1);
    EXPECT_FALSE(target->Node()->ActiveSelf());
    Engine().SetActive(*source->Node(), true);
    RunFrames(1);
    EXPECT_TRUE(target->Node()->ActiveSelf());

    auto watched = Rect("Watched", {10, 500});
    auto offset = Add<Client::SetOffsetDependantOnHeight>(Canvas());
    offset->SetReferences(target, watched);
    offset->SetPositions(10, 90, 400);
    target->SetAnchoredPosition({3, 0});
    // Runs up to the frame before a multiple of 30, so the next single frame is the one on which
    // the offset acts.
    while ((Platform::Time::FrameCount() + 1) % 30 != 0)
        RunFrames(1);
    EXPECT_FLOAT_EQ(target->AnchoredPosition().y, 0) << "not yet a thirtieth frame";
    // 500 is over the limit of 400, so y becomes 90 while x stays 3. At a height of 300 it becomes
    // 10, but not before another 30 frames.
    RunFrames(1);
    EXPECT_EQ(target->AnchoredPosition(), Vector2(3, 90));
    watched->SetSizeDelta({10, 300});
    RunFrames(29);
    EXPECT_FLOAT_EQ(target->AnchoredPosition().y, 90);
    RunFrames(1);
    EXPECT_FLOAT_EQ(target->AnchoredPosition().y, 10);
}

}  // namespace
}  // namespace UiTests
