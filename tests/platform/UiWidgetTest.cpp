// Scroll rects and their scroll bars, sliders and input fields driven by injected input.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/math/FloatMath.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiDump.h"

namespace PlatformTests {
namespace {

using namespace Platform;
using Kind = InputEvent::Kind;

// The middle of the screen in pixels. On a canvas without a scaler a centred 300 x 60 rect is
// dumped at 390,930, which is 540 - 150 and 960 - 30. The drags and clicks below start here
// because the widgets under test are centred too.
constexpr Vector2 Centre{540, 960};

// A 400 x 400 view (canvas units, scale 2) over a 400 x 1000 content whose top is at the
// view's top: 600 units hidden below.
class ScrollRectTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto& canvas = MakeCanvas();
        // Half the screen size in both directions, so one canvas unit covers two pixels. The pixel
        // distances in these tests are halved before they are compared with anchored positions.
        Add<CanvasScaler>(canvas)->SetReferenceResolution({540, 960});
        auto& view = MakeRect(canvas, "View", {}, {400, 400});
        Add<Image>(view);
        scroll_ = Add<ScrollRect>(view);
        // Anchor and pivot are both at the top centre, so the anchored y reads directly as the
        // distance scrolled: 0 with the tops level, 600 with the bottom end in view, negative when
        // the content is pulled below the view's top.
        auto& content = MakeRect(view, "Content", {}, {400, 1000}, {0.5f, 1});
        content_ = RectTransform::Of(content);
        content_->SetPivot({0.5f, 1});
        scroll_->SetContent(content_);
        scroll_->SetHorizontal(false);
        // Counts callbacks and ignores the position passed. A test that cares about the count
        // clears it first, since the setup frame and earlier steps may already have added to it.
        scroll_->AddOnValueChanged([this](Vector2) { ++changes_; });
        RunFrames(1);
    }
    float Y() const { return content_->AnchoredPosition().y; }
    // Presses at the centre, passes the drag threshold, then moves by (0, dy) screen pixels.
    void Drag(float dy, bool release) {
        // The first move of 20 pixels is used up by the threshold and does not scroll: Drag(100,
        // false) ends at 50 units, not 60. Positive dy carries the content up, towards its lower
        // end.
        Pointer(Kind::PointerDown, Centre);
        Pointer(Kind::PointerMove, Centre + Vector2(0, 20));
        Pointer(Kind::PointerMove, Centre + Vector2(0, 20 + dy));
        // Without the release the pointer stays down, so a test can go on moving it or look at an
        // over-stretched content before the spring takes hold. Such a test sends its own
        // PointerUp.
        if (release) {
            Pointer(Kind::PointerUp, Centre + Vector2(0, 20 + dy));
        }
    }

    std::shared_ptr<ScrollRect> scroll_;
    std::shared_ptr<RectTransform> content_;
    int changes_ = 0;
};

// Distances are measured from where the drag began, not added up from event to event: 100 pixels
// give 50 units, and the next move to 140 pixels gives 70. The 40 pixels sideways in that move are
// dropped because SetUp turned the horizontal axis off.
TEST_F(ScrollRectTest, DraggingMovesTheContentByThePointerDeltaOverTheScaleFactor) {
    Drag(100, false);
    EXPECT_TRUE(scroll_->IsDragging());
    EXPECT_FLOAT_EQ(Y(), 50) << "100 pixels at scale 2";
    Pointer(Kind::PointerMove, Centre + Vector2(40, 20 + 140));
    EXPECT_FLOAT_EQ(Y(), 70);
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().x, 0) << "the horizontal axis is off";
    Pointer(Kind::PointerUp, Centre + Vector2(40, 20 + 140));
    // The drag leaves a velocity behind. Without this stop, inertia would add its own distance in
    // the frame that handles the wheel, and the exact 30 units below would not hold.
    scroll_->StopMovement();

    // The wheel down shows what is below, by the sensitivity.
    scroll_->SetScrollSensitivity(2);
    const float before = Y();
    // A wheel delta of -15 times the sensitivity of 2 moves the content up 30 units. Unlike a
    // drag, the distance is not divided by the canvas scale.
    In().Inject({Kind::Scroll, {}, 0, {0, -15}, {}});
    RunFrames(1);
    EXPECT_FLOAT_EQ(Y(), before + 30);
}

TEST_F(ScrollRectTest, PastAnEdgeAnElasticContentSpringsBackAndAClampedOneStops) {
    // Dragged down 100 units past the top: rubber-banded, then back with the damped spring.
    Drag(-200, false);
    const float stretched = Y();
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -100) << "the over-stretch gives";
    // The stretch curve flattens as the pull grows. With 100 units of pull on a 400 unit view, 100
    // x 0.55 / 400 + 1 is 1.1375, and (1 - 1 / 1.1375) x 400 leaves about 48.35 units, hence y
    // near -48.35.
    EXPECT_NEAR(stretched, -(1 - 1 / (100 * 0.55f / 400 + 1)) * 400, 1e-3f);
    // Released at the point of the last move (20 - 200 = -180), so letting go adds no distance of
    // its own.
    Pointer(Kind::PointerUp, Centre + Vector2(0, -180));
    // The spring must start from rest, because the reference calculation below starts with a
    // velocity of 0. The starting position is read afterwards, so a frame run by the release is
    // already in it.
    scroll_->StopMovement();
    float expected = Y();
    float velocity = 0;
    for (int i = 0; i < 3; ++i) {
        // Repeats the spring beside the widget, one 0.02 s frame at a time. The velocity lives
        // outside the loop so that a step continues from the one before; resetting it would make
        // the two curves part after the first frame.
        expected = FloatMath::SmoothDamp(expected, 0, velocity, scroll_->Elasticity(), std::numeric_limits<float>::infinity(), 0.02f);
        RunFrames(1);
        EXPECT_NEAR(Y(), expected, 1e-3f) << "frame " << i;
    }
    // Another 60 frames are 1.2 s, enough for the spring to settle within a hundredth of a unit of
    // the edge.
    RunFrames(60);
    EXPECT_NEAR(Y(), 0, 1e-2f);

    scroll_->SetMovement(ScrollRect::MovementType::Clamped);
    Drag(-200, true);
    EXPECT_NEAR(Y(), 0, 1e-3f) << "never past the edge";
    // Pushes against the top edge without a pointer. Unclamped, 500 units per second over three
    // frames of 0.02 s would carry the content up to 30 units past it.
    scroll_->SetVelocity({0, -500});
    RunFrames(3);
    EXPECT_NEAR(Y(), 0, 1e-3f);
}

TEST_F(ScrollRectTest, InertiaSlowsTheVelocityByTheRatePerSecondOnUnscaledTime) {
    Engine().Clock().SetTimeScale(0);  // a paused game still scrolls
    scroll_->SetVelocity({0, 1000});
    const float start = Y();
    RunFrames(1);
    // The rate is what remains of the velocity after one second, so a 0.02 s frame keeps 0.135 to
    // the power 0.02, about 0.9607. From 1000 that leaves roughly 960.7 units per second.
    const float slowed = 1000 * std::pow(0.135f, 0.02f);
    EXPECT_NEAR(scroll_->Velocity().y, slowed, 1e-2f);
    // The velocity is slowed first and then applied: the frame moves the content by about 960.7 x
    // 0.02 = 19.2 units rather than 20.
    EXPECT_NEAR(Y(), start + slowed * 0.02f, 1e-3f);
    RunFrames(1);
    EXPECT_NEAR(scroll_->Velocity().y, slowed * std::pow(0.135f, 0.02f), 1e-2f);

    // With inertia off, a velocity set from code is discarded in the next frame before it moves
    // anything, so the position is compared exactly and not within a tolerance.
    scroll_->SetInertia(false);
    scroll_->SetVelocity({0, 1000});
    const float stopped = Y();
    RunFrames(1);
    EXPECT_EQ(Y(), stopped);
    EXPECT_EQ(scroll_->Velocity(), Vector2::Zero());
}

// The normalised position runs against the anchored one: y is (1 - position) x 600. So 1 is y 0, 0
// is y 600 and 0.25 is y 450.
TEST_F(ScrollRectTest, TheNormalisedPositionMapsTheContentRangeAndEachChangeIsHeardOnce) {
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 1) << "at the top";
    scroll_->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Y(), 600) << "the bottom end in view";
    scroll_->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(Y(), 450);
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 0.25f);
    // Cleared after the setters, so the one call counted next comes from the frame itself. Two
    // positions were set before that frame and it still reports a single change.
    changes_ = 0;
    RunFrames(1);
    EXPECT_EQ(changes_, 1);
    RunFrames(2);
    EXPECT_EQ(changes_, 1) << "no change, nothing heard";
}

TEST_F(ScrollRectTest, AScrollBarAndItsScrollRectMoveEachOther) {
    // From the content, the first parent is the view and the second the canvas, so the bar is a
    // sibling of the view and does not scroll with the content. Its x of 300 units lies at 540 +
    // 600 = 1140 pixels, where the press below aims.
    auto& barNode = MakeRect(*content_->Node()->Parent()->Parent(), "Bar", {300, 0}, {20, 400});
    Add<Image>(barNode);
    auto bar = Add<Scrollbar>(barNode);
    // Value 1 then lies at the top of the bar, matching the normalised position, which is 1 when
    // the content is at its top.
    bar->SetDirection(SliderDirection::BottomToTop);
    auto& handle = MakeRect(barNode, "Handle", {}, {0, 0});
    bar->SetHandleRect(RectTransform::Of(handle));
    scroll_->SetVerticalScrollbar(bar);
    RunFrames(1);
    // The size is the visible share of the content, 400 / 1000. At value 1 the handle fills the
    // top 0.4 of the bar, so its lower anchor is at 1 - 0.4 = 0.6.
    EXPECT_FLOAT_EQ(bar->Size(), 0.4f);
    EXPECT_FLOAT_EQ(bar->Value(), 1);
    EXPECT_FLOAT_EQ(RectTransform::Of(handle)->AnchorMin().y, 0.6f);

    // The bar moves the content at once, with no frame in between. The other direction is checked
    // after a frame has run.
    bar->SetValue(0);
    EXPECT_FLOAT_EQ(Y(), 600);
    scroll_->SetVerticalNormalizedPosition(0.5f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(bar->Value(), 0.5f);

    // Pressing the bar: its handle centres on the pointer (the bar spans y 560 to 1360 on
    // screen at scale 2; value 0.25 puts the handle's centre at 0.2 + 0.6 x 0.25 of it).
    Pointer(Kind::PointerDown, {1140, 560 + 800 * 0.35f});
    EXPECT_NEAR(bar->Value(), 0.25f, 1e-4f);
    EXPECT_NEAR(Y(), 450, 1e-2f);
}

class WidgetTest : public UiFixture {};

TEST_F(WidgetTest, ASliderFollowsThePointerAlongItsAxisAndRoundsWithWholeNumbers) {
    auto& canvas = MakeCanvas();
    auto& node = MakeRect(canvas, "Volume", {}, {200, 20});
    Add<Image>(node);
    auto slider = Add<Slider>(node);
    auto& fill = MakeRect(node, "Fill", {}, {0, 0});
    slider->SetFillRect(RectTransform::Of(fill));
    slider->SetRange(0, 10);
    std::vector<float> heard;
    slider->AddOnValueChanged([&](float v) { heard.push_back(v); });

    // There is no scaler here, so the 200 unit track covers pixels 440 to 640. A press 47 pixels
    // in is 47 / 200 of the range 0 to 10, which is 2.35, and the fill ends at 0.235 of the track.
    Pointer(Kind::PointerDown, {440 + 47, 960});
    EXPECT_FLOAT_EQ(slider->Value(), 2.35f);
    EXPECT_FLOAT_EQ(RectTransform::Of(fill)->AnchorMax().x, 0.235f);
    // Turning whole numbers on rounds the value already held, from 2.35 to 2, and listeners hear
    // of it. That is the second entry in the list checked below.
    slider->SetWholeNumbers(true);
    EXPECT_EQ(slider->Value(), 2);
    Pointer(Kind::PointerMove, {440 + 142, 960});
    EXPECT_EQ(slider->Value(), 7) << "7.1 rounds to 7";
    Pointer(Kind::PointerMove, {900, 960});
    EXPECT_EQ(slider->Value(), 10) << "past the end: the maximum";
    Pointer(Kind::PointerUp, {900, 960});
    EXPECT_EQ(heard, (std::vector<float>{2.35f, 2, 7, 10}));

    // A click at the start of the track would set 0 if the slider still took input, so an
    // unchanged 10 shows that the press was ignored.
    slider->SetInteractable(false);
    Click({440, 960});
    EXPECT_EQ(slider->Value(), 10) << "not interactable";
    // Reversed, the fill grows from the right end: at 3 of 10 it covers the last 0.3 of the track
    // and its lower anchor is 0.7. The list of heard values keeps its four entries, since this
    // setter does not notify.
    slider->SetDirection(SliderDirection::RightToLeft);
    slider->SetValueWithoutNotify(3);
    EXPECT_FLOAT_EQ(RectTransform::Of(fill)->AnchorMin().x, 0.7f);
    EXPECT_EQ(heard.size(), 4u);
}

class InputFieldTest : public UiFixture {
protected:
    // Builds a field under a canvas of its own and clicks it, so the field comes back focused and
    // ready for Type. The listeners are attached before the click and write into the fixture's
    // lists, which are not cleared between calls; label_ refers to the latest field.
    std::shared_ptr<InputField> MakeField(InputField::ContentType type) {
        auto& canvas = MakeCanvas();
        auto& node = MakeRect(canvas, "Name", {}, {300, 60});
        Add<Image>(node);
        auto field = Add<InputField>(node);
        field->SetContentType(type);
        label_ = Add<Label>(MakeRect(node, "Text", {}, {280, 40}));
        field->SetTextComponent(label_);
        field->AddOnValueChanged([this](const std::string& text) { changes_.push_back(text); });
        field->AddOnEndEdit([this](const std::string& text) { ends_.push_back(text); });
        Click(Centre);
        return field;
    }
    // Sends the whole string as one text event, so the field reports at most one change for a
    // call, however many characters it holds.
    void Type(std::string text) {
        In().Inject({Kind::Text, {}, 0, {}, std::move(text)});
        RunFrames(1);
    }
    std::shared_ptr<Label> label_;
    std::vector<std::string> changes_;
    std::vector<std::string> ends_;
};

TEST_F(InputFieldTest, TypedTextGoesInUpToTheLimitAndSubmittingEndsTheEditOnce) {
    auto field = MakeField(InputField::ContentType::Standard);
    EXPECT_TRUE(field->IsFocused());
    // The limit counts glyphs, not bytes: the first text is five glyphs but six bytes in UTF-8.
    // One place is left, so the space of the second text goes in and the rest is cut off.
    field->SetCharacterLimit(6);
    Type("héllo");
    Type(" world");
    EXPECT_EQ(field->Text(), "héllo ") << "six glyphs";
    // Backspaces arrive as characters inside the text and are applied in order: the space and the
    // last letter go, then the exclamation mark is added. The three steps are heard as one change.
    Type("\b\b!");
    EXPECT_EQ(field->Text(), "héll!");
    EXPECT_EQ(label_->Text(), "héll!");
    EXPECT_EQ(changes_, (std::vector<std::string>{"héllo", "héllo ", "héll!"}));

    In().Inject({Kind::Submit, {}, 0, {}, {}});
    RunFrames(1);
    EXPECT_FALSE(field->IsFocused());
    // Deselecting is another way for an edit to end. Doing it after the submit checks that the end
    // callback is not raised a second time, and the text typed next no longer reaches the field.
    Events().SetSelected(nullptr);
    Type("ignored");
    EXPECT_EQ(ends_, (std::vector<std::string>{"héll!"})) << "once, and deselecting after adds nothing";
    EXPECT_EQ(field->Text(), "héll!");
}

TEST_F(InputFieldTest, OnlyAMultiLineFieldKeepsTheLineBreaksOfItsText) {
    auto field = MakeField(InputField::ContentType::Standard);
    field->SetText("one\ntwo");
    EXPECT_EQ(field->Text(), "onetwo");
    field->SetMultiLine(true);
    field->SetText("one\ntwo\n");
    EXPECT_EQ(field->Text(), "one\ntwo\n");
    EXPECT_EQ(label_->Text(), "one\ntwo\n");
    // Typing a line break still ends the edit.
    Type("x\ny");
    EXPECT_EQ(field->Text(), "one\ntwo\nx");
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(InputFieldTest, ContentTypesRefuseWhatTheyDoNotTake) {
    struct Case {
        InputField::ContentType Type;
        std::string Typed;
        std::string Kept;
    };
    // A minus is kept at the front and dropped further in, and a decimal number keeps its first
    // point: "-1.2.5x" loses the second point and the letter and becomes "-1.25". Refused
    // characters are skipped one by one; the rest of the text still goes in.
    const Case cases[] = {
        {InputField::ContentType::IntegerNumber, "-12a-3.5", "-1235"},
        {InputField::ContentType::DecimalNumber, "-1.2.5x", "-1.25"},
        {InputField::ContentType::Alphanumeric, "a1 b_2!", "a1b2"},
        {InputField::ContentType::Pin, "12-34", "1234"},
    };
    for (const auto& c : cases) {
        auto field = MakeField(c.Type);
        Type(c.Typed);
        EXPECT_EQ(field->Text(), c.Kept) << c.Typed;
        // The field's parent is the canvas made for this case. Destroying it and running a frame
        // clears the old field away before the next case puts one in the same place and clicks
        // there.
        Engine().Destroy(*field->Node()->Parent());
        RunFrames(1);
    }
}

TEST_F(InputFieldTest, APasswordNeverShowsInTheDump) {
    auto field = MakeField(InputField::ContentType::Password);
    Type("hunter2");
    EXPECT_EQ(field->Text(), "hunter2");
    EXPECT_EQ(label_->Text(), "*******");
    const std::string dump = UiDump::Text();
    EXPECT_EQ(dump.find("hunter2"), std::string::npos) << dump;
    // The dump prints three asterisks for a seven character password, so this line does not give
    // its length away, while the label on screen shows one asterisk per character.
    EXPECT_NE(dump.find("[Image InputField] rect=390,930,300,60 sprite=none color=1,1,1,1 interactable=true text=*** focused=true"),
              std::string::npos)
        << dump;
}


TEST_F(WidgetTest, TextLayoutAndWidgetsAreReadFromTemplates) {
    const auto folder = TempDir() / "resources";
    std::filesystem::create_directories(folder / "UI");
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // the engine loads it. References inside the template are paths from its root: the field below
    // Content names its label as "Content/Name/Text".
    std::ofstream(folder / "UI" / "List.json") << R"({"type": "Platform.NodeTemplate", "root": {"name": "List",
        "components": [{"type": "Platform.RectTransform", "members": {"sizeDelta": [300, 200]}},
            {"type": "Platform.ScrollRect", "members": {"content": "Content", "horizontal": false,
                "movementType": "Clamped", "decelerationRate": 0.5, "verticalScrollbar": "Bar"}}],
        "children": [
        {"name": "Content", "components": [
            {"type": "Platform.RectTransform", "members": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1]}},
            {"type": "Platform.VerticalLayoutGroup", "members": {"padding": {"top": 4, "bottom": 6}, "spacing": 2,
                "childForceExpandHeight": false, "childAlignment": "UpperCenter"}},
            {"type": "Platform.ContentSizeFitter", "members": {"verticalFit": "PreferredSize"}}],
         "children": [
            {"name": "Row", "components": [{"type": "Platform.RectTransform"},
                {"type": "Platform.LayoutElement", "members": {"preferredHeight": 30, "flexibleWidth": 1}},
                {"type": "Platform.Label", "members": {"text": "First", "fontSize": 20, "alignment": "MiddleLeft",
                    "overflow": "Ellipsis", "wrapping": false}}]},
            {"name": "Grid", "components": [{"type": "Platform.RectTransform"},
                {"type": "Platform.GridLayoutGroup", "members": {"cellSize": [40, 40], "startCorner": "LowerRight",
                    "constraint": "FixedRowCount", "constraintCount": 1}}]},
            {"name": "Name", "components": [{"type": "Platform.RectTransform"},
                {"type": "Platform.InputField", "members": {"contentType": "Pin", "characterLimit": 4, "text": "12",
                    "textComponent": "Content/Name/Text"}}],
             "children": [{"name": "Text", "components": [{"type": "Platform.RectTransform"}, {"type": "Platform.Label"}]}]},
            {"name": "Volume", "components": [{"type": "Platform.RectTransform"},
                {"type": "Platform.Slider", "members": {"minValue": 1, "maxValue": 5, "wholeNumbers": true, "value": 3,
                    "direction": "TopToBottom", "handleRect": "Content/Row"}}]}]},
        {"name": "Bar", "components": [{"type": "Platform.RectTransform"},
            {"type": "Platform.Scrollbar", "members": {"direction": "BottomToTop", "size": 0.5}}]}]}})";
    PlatformSettings settings;
    settings.ResourcesFolder = folder.string();
    InstallEngine(settings);

    // The resource name is the path below the resources folder without the extension.
    const auto list = std::dynamic_pointer_cast<const NodeTemplate>(Engine().LoadResource("UI/List"));
    ASSERT_TRUE(list);
    auto& node = Engine().Instantiate(*list);
    auto& content = *node.Children()[0];
    const auto scroll = node.GetComponent<ScrollRect>();
    EXPECT_EQ(scroll->Content(), RectTransform::Of(content));
    EXPECT_EQ(scroll->Movement(), ScrollRect::MovementType::Clamped);
    EXPECT_EQ(scroll->DecelerationRate(), 0.5f);
    const auto group = content.GetComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom. The template gives top and bottom, and the two sides
    // it leaves out stay 0.
    EXPECT_EQ(group->Padding(), (RectOffset{0, 0, 4, 6}));
    EXPECT_EQ(group->ChildAlignment(), Alignment::UpperCenter);
    EXPECT_FALSE(group->ChildForceExpandHeight());
    const auto label = content.Children()[0]->GetComponent<Label>();
    EXPECT_EQ(label->Text(), "First");
    EXPECT_EQ(label->Overflow(), TextOverflow::Ellipsis);
    EXPECT_EQ(content.Children()[0]->GetComponent<LayoutElement>()->PreferredHeight(), 30.0f);
    EXPECT_EQ(content.Children()[1]->GetComponent<GridLayoutGroup>()->StartCorner(), GridLayoutGroup::Corner::LowerRight);
    const auto field = content.Children()[2]->GetComponent<InputField>();
    EXPECT_EQ(field->CharacterLimit(), 4);
    ASSERT_TRUE(field->TextComponent());
    // The text and the label both come from the template, and the label already shows the masked
    // text before a frame has run.
    EXPECT_EQ(field->TextComponent()->Text(), "**") << "a pin shows masked";
    const auto slider = content.Children()[3]->GetComponent<Slider>();
    EXPECT_EQ(slider->Value(), 3.0f);
    EXPECT_EQ(slider->Direction(), SliderDirection::TopToBottom);

    // The fitter sizes the content once the frame ends: padding 10, rows 30 + 40 + 0 + 0,
    // spacing 3 x 2.
    RunFrames(1);
    EXPECT_FLOAT_EQ(RectTransform::Of(content)->GetRect().height, 86);
    // The bar read from the file follows the view: all of the content is in it.
    EXPECT_FLOAT_EQ(node.Children()[1]->GetComponent<Scrollbar>()->Size(), 1);
}

// A slider read from a template stands its handle where its value says before anything sets
// the value again; setting the same value (as a screen filling itself from saved settings does)
// leaves it there. The handle is made at the track's start, as templates ship it.
TEST_F(WidgetTest, ASliderReadFromATemplateShowsItsValueAtOnce) {
    struct Case {
        const char* Direction;
        float Value;
        int Axis;
        float At;
    };
    // The last number is where both handle anchors must stand along the axis, 0 for x and 1 for y.
    // A reversed direction counts from the far end, so RightToLeft at 1 belongs at 0.
    const Case cases[] = {
        {"LeftToRight", 1, 0, 1},
        {"LeftToRight", 0.25f, 0, 0.25f},
        {"RightToLeft", 1, 0, 0},
        {"BottomToTop", 0.5f, 1, 0.5f},
    };
    const auto folder = TempDir() / "resources";
    std::filesystem::create_directories(folder / "UI");
    for (size_t i = 0; i < std::size(cases); ++i) {
        std::ofstream(folder / "UI" / ("Volume" + std::to_string(i) + ".json"))
            << R"({"type": "Platform.NodeTemplate", "root": {"name": "Volume", "components": [
                {"type": "Platform.RectTransform", "members": {"sizeDelta": [600, 60]}},
                {"type": "Platform.Image"},
                {"type": "Platform.Slider", "members": {"minValue": 0, "maxValue": 1, "direction": ")"
            << cases[i].Direction << R"(", "value": )" << cases[i].Value << R"(, "handleRect": "Handle"}}],
                "children": [{"name": "Handle", "components": [{"type": "Platform.RectTransform", "members":
                    {"anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [60, 60]}}, {"type": "Platform.Image"}]}]}})";
    }
    PlatformSettings settings;
    settings.ResourcesFolder = folder.string();
    InstallEngine(settings);
    auto& canvas = MakeCanvas();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(std::string(c.Direction) + " at " + std::to_string(c.Value));
        const auto volume = std::dynamic_pointer_cast<const NodeTemplate>(Engine().LoadResource("UI/Volume" + std::to_string(i)));
        ASSERT_TRUE(volume);
        auto& node = Engine().Instantiate(*volume, &canvas);
        const auto slider = node.GetComponent<Slider>();
        const auto handle = RectTransform::Of(*node.Children()[0]);
        // Checked straight after Instantiate, with no frame run, so the handle must have been
        // placed while the template was being read. Both anchors are compared because the handle
        // keeps its own size and must sit at a point, not stretch between two.
        EXPECT_FLOAT_EQ(slider->Value(), c.Value);
        EXPECT_FLOAT_EQ(c.Axis == 0 ? handle->AnchorMin().x : handle->AnchorMin().y, c.At);
        EXPECT_FLOAT_EQ(c.Axis == 0 ? handle->AnchorMax().x : handle->AnchorMax().y, c.At);
        slider->SetValueWithoutNotify(c.Value);
        EXPECT_FLOAT_EQ(c.Axis == 0 ? handle->AnchorMin().x : handle->AnchorMin().y, c.At);
    }
}

}  // namespace
}  // namespace PlatformTests
