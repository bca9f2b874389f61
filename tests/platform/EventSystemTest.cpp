// Injected input and the UI event system: raycasts, clicks, drags, touches, selection,
// toggle groups, and the UI dump.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "../support/DamagedJson.h"
#include "UiFixture.h"
#include "base/Exceptions.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiDump.h"
#include "support/Golden.h"

namespace PlatformTests {
namespace {

using namespace Platform;
using Kind = InputEvent::Kind;

// Feeds made-up pointer, touch and key events to the engine and checks what they cause: click
// counts, event records, selection, raycast hits and the text of the dump. Events given to
// In().Inject show up with the next RunFrames, while Pointer and Click are checked straight after
// the call. Rects are placed by the offset of their centre from their parent's centre, so {0, 0}
// on a canvas is this point of the 1080 x 1920 screen, and y grows upwards. The InputScriptTest
// cases need no engine: they parse scripts or sample an Input directly.
constexpr Vector2 Centre{540, 960};

// Takes hovers and drags, and notes what it saw.
class HandlerProbe : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    // Enter and exit are read from the event system's records, so the bodies have nothing to note.
    void OnPointerEnter(PointerEventData&) override {}
    void OnPointerExit(PointerEventData&) override {}
    // Keeps where the press began, not where the pointer was when the movement first counted as a
    // drag.
    void OnBeginDrag(PointerEventData& data) override { begin = data.PressPosition; }
    void OnDrag(PointerEventData& data) override { last = data.Position; }
    void OnEndDrag(PointerEventData&) override { ++ends; }
    Vector2 begin;
    Vector2 last;
    // A count rather than a flag, so that a drag ended twice would show.
    int ends = 0;
};

class EventSystemTest : public UiFixture {
protected:
    // Matches by node name, in the order recorded, so nodes sharing a name are merged into one
    // list. Records pile up until ClearRecords, which is why tests that reuse a name clear them
    // first.
    std::vector<std::string> EventsOf(const std::string& node) const {
        std::vector<std::string> events;
        for (const auto& record : Platform::EventSystem::Current()->Records()) {
            if (record.Node == node) {
                events.push_back(record.Event);
            }
        }
        return events;
    }
};

TEST_F(EventSystemTest, AClickReachesOnlyTheTopmostRaycastTargetAndPassesThroughTheRest) {
    struct Case {
        const char* Name;
        // Puts a "Front" button over the centre; returns the clicks the front should get.
        std::function<int(EventSystemTest&, SceneNode& canvas, int& frontClicks)> Build;
    };
    const Case cases[] = {
        {"a raycast target on top",
         [](EventSystemTest& t, SceneNode& canvas, int& clicks) {
             // Made after Back under the same canvas, so it lies on top and takes the click.
             t.MakeButton(canvas, "Front", {0, 0}, {100, 100}, clicks);
             return 1;
         }},
        {"an image that is not a raycast target",
         [](EventSystemTest& t, SceneNode& canvas, int& clicks) {
             // The button itself stays as it was; with its image out of the raycast nothing of
             // Front is hit, and the click lands on Back.
             t.MakeButton(canvas, "Front", {0, 0}, {100, 100}, clicks)->Node()->GetComponent<Image>()->SetRaycastTarget(false);
             return 0;
         }},
        {"outside a rect mask",
         [](EventSystemTest& t, SceneNode& canvas, int& clicks) {
             // The mask spans x 790 to 890. Front's offset of -300 brings it back to x 540, right
             // under the click but outside the mask, so it is clipped away there.
             auto& mask = t.MakeRect(canvas, "Mask", {300, 0}, {100, 100});
             t.Add<RectMask2D>(mask);
             t.MakeButton(mask, "Front", {-300, 0}, {100, 100}, clicks);
             return 0;
         }},
        {"under a group that does not block raycasts",
         [](EventSystemTest& t, SceneNode& canvas, int& clicks) {
             auto& group = t.MakeRect(canvas, "Group", {0, 0}, {400, 400});
             t.Add<CanvasGroup>(group)->SetBlocksRaycasts(false);
             t.MakeButton(group, "Front", {0, 0}, {100, 100}, clicks);
             return 0;
         }},
        {"a later canvas of lower sorting order",
         [](EventSystemTest& t, SceneNode& canvas, int& clicks) {
             // Under is made later, which would put it on top if creation order decided; the
             // sorting order of 5 keeps the first canvas in front.
             canvas.GetComponent<Canvas>()->SetSortingOrder(5);
             auto& under = t.MakeCanvas("Under");
             t.MakeButton(under, "Front", {0, 0}, {100, 100}, clicks);
             return 0;
         }},
    };
    for (const auto& c : cases) {
        auto& canvas = MakeCanvas();
        int backClicks = 0;
        int frontClicks = 0;
        // Fills the whole screen, so a click that Front does not take has to land here. That is
        // why the two expected counts add up to 1.
        MakeButton(canvas, "Back", {0, 0}, {1080, 1920}, backClicks);
        const int expected = c.Build(*this, canvas, frontClicks);
        Click(Centre);
        EXPECT_EQ(frontClicks, expected) << c.Name;
        EXPECT_EQ(backClicks, 1 - expected) << c.Name;
        for (auto* root : {&canvas}) {
            Engine().Destroy(*root);
        }
        // The fifth case made a second canvas, which the loop above does not reach; this one goes
        // through whatever canvases are still found.
        for (auto& other : FindComponentsOfType<Canvas>(Engine())) {
            Engine().Destroy(*other->Node());
        }
        // Destruction waits for the end of a frame. Without this one, the buttons of the finished
        // case would still lie under the next case's click.
        RunFrames(1);
    }
}

TEST_F(EventSystemTest, AButtonThatIsNotInteractableDoesNotClick) {
    auto& canvas = MakeCanvas();
    int clicks = 0;
    auto button = MakeButton(canvas, "Button", {0, 0}, {100, 100}, clicks);
    button->SetInteractable(false);
    Click(Centre);
    EXPECT_EQ(clicks, 0);
    // Switched back on first, so that in the second half the group alone can be what stops the
    // click.
    button->SetInteractable(true);
    Add<CanvasGroup>(canvas)->SetInteractable(false);
    Click(Centre);
    EXPECT_EQ(clicks, 0) << "a group that is not interactable gates it too";
}

TEST_F(EventSystemTest, TheEventGoesToTheFirstHandlerFromTheHitNodeUp) {
    auto& canvas = MakeCanvas();
    int outer = 0;
    int inner = 0;
    auto outerButton = MakeButton(canvas, "Outer", {0, 0}, {400, 400}, outer);
    // A bare rect with neither image nor click handler: it cannot be hit itself, and the search
    // for a handler passes through it on the way up.
    auto& panel = MakeRect(*outerButton->Node(), "Panel", {0, 0}, {300, 300});
    // Centred on x 640 and 50 wide, so it spans 615 to 665; Plain, on the other side, spans 415 to
    // 465. The two clicks therefore cannot touch each other's target.
    auto innerButton = MakeButton(panel, "Inner", {100, 0}, {50, 50}, inner);
    MakeImage(*innerButton->Node(), "Icon", {0, 0}, {20, 20});
    MakeImage(panel, "Plain", {-100, 0}, {50, 50});

    Click({640, 960});  // on the icon inside the inner button
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(outer, 0);
    Click({440, 960});  // on the plain image: the panel has no handler, the outer button has
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(outer, 1);
}

TEST_F(EventSystemTest, AShortPressClicksAndALongerOneDragsWithoutClicking) {
    struct Case {
        // Distance from the press to the release in pixels, covered in two equal moves.
        float Move;
        int Clicks;
        std::vector<std::string> Events;
    };
    // The default threshold is 10 pixels.
    const Case cases[] = {
        {6, 1, {"enter", "select", "click"}},
        {30, 0, {"enter", "select", "beginDrag", "drag", "endDrag"}},
    };
    for (const auto& c : cases) {
        auto& canvas = MakeCanvas();
        int clicks = 0;
        auto button = MakeButton(canvas, "Handle", {0, 0}, {200, 200}, clicks);
        auto drag = Add<HandlerProbe>(*button->Node());
        // Both cases name their node Handle, so records left from the first would be counted in
        // the second.
        Events().ClearRecords();
        Pointer(Kind::PointerDown, Centre);
        Pointer(Kind::PointerMove, Centre + Vector2(c.Move / 2, 0));
        Pointer(Kind::PointerMove, Centre + Vector2(c.Move, 0));
        Pointer(Kind::PointerUp, Centre + Vector2(c.Move, 0));
        EXPECT_EQ(clicks, c.Clicks) << c.Move;
        EXPECT_EQ(EventsOf("Handle"), c.Events) << c.Move;
        if (c.Clicks == 0) {
            // The drag starts at the press, not 15 pixels further on, where the first move passed
            // the threshold.
            EXPECT_EQ(drag->begin, Centre);
            EXPECT_EQ(drag->last, Centre + Vector2(c.Move, 0));
            EXPECT_EQ(drag->ends, 1);
        }
        Engine().Destroy(canvas);
        RunFrames(1);
    }
}

TEST_F(EventSystemTest, EnterAndExitFollowThePointerAndPressesSelect) {
    auto& canvas = MakeCanvas();
    int clicks = 0;
    Add<HandlerProbe>(*MakeButton(canvas, "A", {-200, 0}, {100, 100}, clicks)->Node());
    Add<HandlerProbe>(*MakeButton(canvas, "B", {200, 0}, {100, 100}, clicks)->Node());
    // A is centred on x 340 and B on x 740, each 100 wide, so the pointer goes from A to B and
    // then to a corner with nothing under it. No button is pressed, hence no select in the lists.
    Pointer(Kind::PointerMove, {340, 960});
    Pointer(Kind::PointerMove, {740, 960});
    Pointer(Kind::PointerMove, {10, 10});
    EXPECT_EQ(EventsOf("A"), (std::vector<std::string>{"enter", "exit"}));
    EXPECT_EQ(EventsOf("B"), (std::vector<std::string>{"enter", "exit"}));

    Click({340, 960});
    EXPECT_EQ(Events().CurrentSelected()->Name(), "A");
    Click({740, 960});
    EXPECT_EQ(Events().CurrentSelected()->Name(), "B");
    // Selecting B must also clear the state kept on A's button, not just move the event system's
    // own reference.
    EXPECT_FALSE(UiDump::FindByName("A").front()->GetComponent<Button>()->IsSelected());
    Click({10, 10});
    EXPECT_EQ(Events().CurrentSelected(), nullptr) << "a press on nothing deselects";
}

TEST_F(EventSystemTest, AnElementDestroyedWhilePressedReceivesNothingMore) {
    auto& canvas = MakeCanvas();
    int clicks = 0;
    auto button = MakeButton(canvas, "Doomed", {0, 0}, {200, 200}, clicks);
    Add<HandlerProbe>(*button->Node());
    Pointer(Kind::PointerDown, Centre);
    Engine().Destroy(*button->Node());
    Engine().EndFrame();  // destruction is carried out at the end of a frame
    // Drops what the press itself recorded, so that any record found below was made after the node
    // had gone.
    Events().ClearRecords();
    // Fifty pixels is past the drag threshold and still within the 440 to 640 the button covered:
    // had it lived, the move would have begun a drag.
    Pointer(Kind::PointerMove, Centre + Vector2(50, 0));
    Pointer(Kind::PointerUp, Centre + Vector2(50, 0));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(Events().Records().empty());
    // The press had selected the button; the selection must not go on naming a node that is gone.
    EXPECT_EQ(Events().CurrentSelected(), nullptr);
}

TEST_F(EventSystemTest, TouchPhasesRunOverFramesAndTheMouseAloneHasNoTouches) {
    Pointer(Kind::PointerDown, {5, 5});
    EXPECT_EQ(In().TouchCount(), 0);
    EXPECT_TRUE(In().PointerDown());
    // Lets go of the mouse, so that the steps below start with nothing held.
    Pointer(Kind::PointerUp, {5, 5});

    // One frame's input and what it should show. No Event means a frame without input, no Phase
    // means that no touch is expected at all.
    struct Step {
        std::optional<InputEvent> Event;
        std::optional<TouchPhase> Phase;
        Vector2 Delta;
    };
    // The steps build on each other, one frame apiece. A finger held still becomes Stationary, and
    // the move from (100, 100) to (130, 90) gives the delta (30, -10). A lifted finger is still
    // listed in the frame of its Ended phase and is gone in the one after.
    const Step steps[] = {
        {InputEvent{Kind::TouchDown, {100, 100}, 7, {}, {}}, TouchPhase::Began, {0, 0}},
        {std::nullopt, TouchPhase::Stationary, {0, 0}},
        {InputEvent{Kind::TouchMove, {130, 90}, 7, {}, {}}, TouchPhase::Moved, {30, -10}},
        {InputEvent{Kind::TouchUp, {130, 90}, 7, {}, {}}, TouchPhase::Ended, {0, 0}},
        {std::nullopt, std::nullopt, {0, 0}},
    };
    int frame = 0;
    for (const auto& step : steps) {
        ++frame;
        if (step.Event) {
            In().Inject(*step.Event);
        }
        RunFrames(1);
        if (!step.Phase) {
            EXPECT_EQ(In().TouchCount(), 0) << "frame " << frame;
            continue;
        }
        // Has to stop the test on failure: GetTouch(0) throws when no touch is there, as the last
        // line checks.
        ASSERT_EQ(In().TouchCount(), 1) << "frame " << frame;
        EXPECT_EQ(In().GetTouch(0).FingerId, 7);
        EXPECT_EQ(In().GetTouch(0).Phase, *step.Phase) << "frame " << frame;
        EXPECT_EQ(In().GetTouch(0).DeltaPosition, step.Delta) << "frame " << frame;
    }
    EXPECT_THROW(In().GetTouch(0), Ember::ArgumentOutOfRangeException);
}

TEST_F(EventSystemTest, TheBackKeyIsDownInItsFrameOnlyAndThePointerIsOverUIOnlyOverATarget) {
    // An InputEvent is written as kind, position, finger, scroll delta and text; what a kind does
    // not use is left as {} or 0.
    In().Inject({Kind::BackKey, {}, 0, {}, {}});
    RunFrames(1);
    EXPECT_TRUE(In().BackKeyDown());
    RunFrames(1);
    EXPECT_FALSE(In().BackKeyDown());

    auto& canvas = MakeCanvas();
    MakeImage(canvas, "Target", {0, 0}, {100, 100});
    // Visible but no raycast target: the pointer at x 840 is over this image and still does not
    // count as over the UI.
    MakeImage(canvas, "Decor", {300, 0}, {100, 100})->SetRaycastTarget(false);
    Pointer(Kind::PointerMove, Centre);
    EXPECT_TRUE(Events().IsPointerOverUI());
    Pointer(Kind::PointerMove, {840, 960});
    EXPECT_FALSE(Events().IsPointerOverUI());
    Pointer(Kind::PointerMove, {10, 10});
    EXPECT_FALSE(Events().IsPointerOverUI());
}

TEST_F(EventSystemTest, AnyKeyIsDownOnlyInTheFrameAKeyButtonOrTouchWentDown) {
    struct Case {
        const char* Name;
        std::vector<InputEvent> Events;
        bool Down;
    };
    const std::vector<Case> cases{
        {"pointer down", {{Kind::PointerDown, {5, 5}, 0, {}, {}}}, true},
        {"touch began", {{Kind::TouchDown, {5, 5}, 2, {}, {}}}, true},
        {"back key", {{Kind::BackKey, {}, 0, {}, {}}}, true},
        {"submit", {{Kind::Submit, {}, 0, {}, {}}}, true},
        {"pointer up", {{Kind::PointerUp, {5, 5}, 0, {}, {}}}, false},
        {"scroll", {{Kind::Scroll, {5, 5}, 0, {0, 1}, {}}}, false},
        {"text", {{Kind::Text, {}, 0, {}, "a"}}, false},
        {"named key", {{Kind::Key, {}, 0, {}, "space"}}, true},
    };
    for (const auto& c : cases) {
        for (const auto& event : c.Events) In().Inject(event);
        RunFrames(1);
        EXPECT_EQ(In().AnyKeyDown(), c.Down) << c.Name;
        RunFrames(1);
        // For pointer down and touch began nothing has been released yet, so this shows that
        // holding on does not count as going down again.
        EXPECT_FALSE(In().AnyKeyDown()) << c.Name << ", a frame later (held or not)";
        // Sent after each case, pressed or not, so that the next one starts with no pointer or
        // finger held; the finger is 2, as in the touch case.
        In().Inject({Kind::PointerUp, {5, 5}, 0, {}, {}});
        In().Inject({Kind::TouchUp, {5, 5}, 2, {}, {}});
        // Two frames, because a lifted touch is still listed in the first one with its Ended
        // phase.
        RunFrames(2);
    }
}

TEST_F(EventSystemTest, ANamedKeyIsDownInItsFrameOnlyAndOnlyUnderItsName) {
    // Two keys in one frame: the second must not displace the first. Names are compared with their
    // case, so Space is not space.
    In().Inject({Kind::Key, {}, 0, {}, "space"});
    In().Inject({Kind::Key, {}, 0, {}, "f1"});
    RunFrames(1);
    EXPECT_TRUE(In().GetKeyDown("space"));
    EXPECT_TRUE(In().GetKeyDown("f1"));
    EXPECT_FALSE(In().GetKeyDown("Space"));
    EXPECT_FALSE(In().BackKeyDown());
    RunFrames(1);
    EXPECT_FALSE(In().GetKeyDown("space"));
}

TEST_F(EventSystemTest, HandlersRunBeforeTheUpdatesOfTheFrame) {
    // seen is the value of clicks that the latest Update read. Were the click handled after the
    // updates, seen would still be 0 in the frame of the click; -1 would mean that no Update ran.
    struct Watcher : Component {
        Watcher() : Component(ComponentUpdates::Update) {}
        void Update() override { seen = clicks; }
        int clicks = 0;
        int seen = -1;
    };
    auto& canvas = MakeCanvas();
    auto watcher = Add<Watcher>(canvas);
    // The counter the button raises is the watcher's own field, which links the click to what
    // Update reads.
    MakeButton(canvas, "Button", {0, 0}, {100, 100}, watcher->clicks);
    Click(Centre);
    EXPECT_EQ(watcher->seen, 1);
}

TEST_F(EventSystemTest, AToggleGroupKeepsOneOnUnlessSwitchingOffIsAllowed) {
    auto& canvas = MakeCanvas();
    auto group = Add<ToggleGroup>(canvas);
    std::vector<std::shared_ptr<Toggle>> toggles;
    for (int i = 0; i < 3; ++i) {
        // Centres at x 240, 540 and 840, so a click at Centre means the second toggle.
        auto& node = MakeRect(canvas, "Toggle" + std::to_string(i), {-300.0f + 300.0f * i, 0}, {100, 100});
        // The raycast finds images; without one the toggle could not be clicked.
        Add<Image>(node);
        toggles.push_back(Add<Toggle>(node));
        toggles.back()->SetGroup(group);
    }
    std::vector<bool> changes;
    // Listens to the first toggle alone. It should be told twice: true when set by code, then
    // false when the click on the middle one makes the group turn it off.
    toggles[0]->AddOnValueChanged([&](bool on) { changes.push_back(on); });
    const auto states = [&] {
        return std::vector<bool>{toggles[0]->IsOn(), toggles[1]->IsOn(), toggles[2]->IsOn()};
    };

    toggles[0]->SetIsOn(true);
    Click({540, 960});  // the middle one
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    Click({540, 960});
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false})) << "the last one on stays on";
    // From here on the group allows all of them to be off, so the same click that changed nothing
    // before now turns the middle one off.
    group->SetAllowSwitchOff(true);
    Click({540, 960});
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(EventSystemTest, TheDumpOfASmallWindowMatchesItsGoldenAndQueriesFindItsNodes) {
    auto& canvas = MakeCanvas("Window");
    Add<CanvasScaler>(canvas);
    // The window mixes a sliced sprite, a filled and tinted image, group alpha, a tagged and
    // aligned title, an ellipsis, a disabled button, a toggle that is on and an inactive node, so
    // that the golden text covers many kinds of state.
    auto& frame = MakeRect(canvas, "Frame", {0, 0}, {800, 1200});
    auto frameImage = Add<Image>(frame);
    auto sprite = std::make_shared<Sprite>();
    sprite->Name = "panel_frame";
    frameImage->SetSprite(sprite);
    frameImage->SetType(Image::Type::Sliced);
    auto title = Add<Label>(MakeRect(frame, "Title", {0, 540}, {700, 60}));
    title->SetText("<b>Sound</b> settings");
    title->SetFontSize(40);
    title->SetAlignment(Alignment::MiddleCenter);
    auto& body = MakeRect(frame, "Body", {0, -50}, {700, 900});
    Add<CanvasGroup>(body)->SetAlpha(0.5f);
    auto icon = MakeImage(body, "Icon", {0, 200}, {128, 128});
    icon->SetColor({1, 0.5f, 0.25f, 1});
    icon->SetType(Image::Type::Filled);
    icon->SetFillMethod(Image::FillMethod::Horizontal);
    icon->SetFillAmount(0.75f);
    int clicks = 0;
    auto ok = MakeButton(body, "Ok", {-150, -300}, {200, 80}, clicks);
    ok->SetInteractable(false);
    auto okText = Add<Label>(MakeRect(*ok->Node(), "Text", {}, {180, 60}));
    okText->SetText("Ok");
    okText->SetOverflow(TextOverflow::Ellipsis);
    auto& toggleNode = MakeRect(body, "Sound", {150, -300}, {80, 80});
    Add<Image>(toggleNode)->SetRaycastTarget(false);
    Add<Toggle>(toggleNode)->SetIsOn(true);
    auto& hidden = MakeRect(body, "Hidden", {0, 0}, {10, 10});
    Engine().SetActive(hidden, false);

    const std::string text = UiDump::Text();
    TestSupport::ExpectMatchesGolden(EMBER_SOURCE_DIR "/tests/platform/golden/ui_dump_window.txt", text);
    // Nothing changed between the two calls, so a difference would come from the dump itself, such
    // as an unsteady order, and would make the golden file useless.
    EXPECT_EQ(text, UiDump::Text()) << "the dump is stable";

    EXPECT_EQ(UiDump::FindByPath("Window/Frame/Body/Ok"), UiDump::FindByName("Ok").front());
    EXPECT_EQ(UiDump::FindByPath("Window/Frame/Body/Hidden"), nullptr) << "hidden nodes are not found";
    EXPECT_TRUE(UiDump::FindByName("Hidden").empty());
    // The search gives the node of the label, called Text, not the button around it, although that
    // one is named Ok.
    EXPECT_EQ(UiDump::FindByText("Ok"), (std::vector<SceneNode*>{okText->Node()}));
    EXPECT_EQ(UiDump::FindByText("<b>Sound</b> settings"), (std::vector<SceneNode*>{title->Node()}));
    EXPECT_TRUE(UiDump::FindByText("Sound settings").empty()) << "the text as set, tags and all";
}

TEST_F(EventSystemTest, ANestedCanvasThatOverridesSortingDrawsAsItsOwnLayer) {
    auto& back = MakeCanvas("Back");
    auto& inner = MakeRect(back, "Inner", {0, 0}, {400, 400});
    auto innerCanvas = Add<Canvas>(inner);
    Add<Image>(MakeRect(inner, "Badge", {0, 0}, {200, 200}));
    // A later sibling of Inner and larger than it, so it hides Badge at the centre as long as
    // plain hierarchy order holds. It also ensures that the raycast in top() has a hit.
    MakeImage(back, "Cover", {0, 0}, {600, 600});
    MakeCanvas("Front").GetComponent<Canvas>()->SetSortingOrder(1);
    const auto paths = [] {
        std::vector<std::string> out;
        for (auto* node : UiDump::VisibleNodes()) {
            out.push_back(UiDump::PathOf(*node));
        }
        return out;
    };
    const auto top = [&] { return Events().RaycastAll(Centre).front()->Node()->Name(); };
    EXPECT_EQ(paths(), (std::vector<std::string>{"Back", "Back/Inner", "Back/Inner/Badge", "Back/Cover", "Front"}));
    EXPECT_EQ(top(), "Cover") << "without the override a nested canvas keeps hierarchy order";

    // Order 5 is above Front's 1, so Inner and its child move behind Front in the list, which
    // means they are drawn last. What is hit does not follow until Inner has a raycaster of its
    // own: drawing and hitting are separate.
    innerCanvas->SetOverrideSorting(true);
    innerCanvas->SetSortingOrder(5);
    EXPECT_EQ(paths(), (std::vector<std::string>{"Back", "Back/Cover", "Front", "Back/Inner", "Back/Inner/Badge"}));
    EXPECT_EQ(top(), "Cover") << "without a raycaster it is hit in its parent's order";
    Add<GraphicRaycaster>(inner);
    EXPECT_EQ(top(), "Badge");
    innerCanvas->SetSortingOrder(-1);
    EXPECT_EQ(paths().front(), "Back/Inner") << "below the root it sits in";
}

TEST_F(EventSystemTest, WhatARectMaskClipsAwayIsNeitherDumpedNorHit) {
    // A list's viewport of 400 x 400 round the centre (340..740 by 760..1160), its content
    // scrolled so that one tile lies inside, one across the top edge, and the rest above it.
    auto& canvas = MakeCanvas("Window");
    // Each name marks one way to lie against the mask. Content is centred on y 1260 and spans 760
    // to 1760, so an offset of -400 puts Inside at 810 to 910, in view, and -110 puts Across at
    // 1100 to 1200, cut by the edge at 1160.
    auto& viewport = MakeRect(canvas, "Viewport", {0, 0}, {400, 400});
    auto mask = Add<RectMask2D>(viewport);
    auto& content = MakeRect(viewport, "Content", {0, 300}, {400, 1000});
    MakeImage(content, "Inside", {0, -400}, {300, 100});
    MakeImage(content, "Across", {0, -110}, {300, 100});
    // The negative width turns the rect's edges round; a clip test that took left to be less than
    // right would misjudge it.
    MakeImage(content, "Mirrored", {180, -400}, {-100, 100});  // 670..770 across the right edge
    auto& above = *MakeImage(content, "Above", {0, 200}, {300, 100})->Node();
    MakeImage(above, "Icon", {0, 0}, {50, 50});
    // Above is centred on y 1460, out of view, but -460 brings this child down to y 1000. Skipping
    // a clipped node together with its children would lose it.
    MakeImage(above, "Hanging", {120, -460}, {50, 50});  // a child that hangs down into the view
    // No area at all, at y 1660: outside the mask it must be left out, though it has no edge that
    // could cross anything.
    MakeRect(content, "Point", {0, 400}, {0, 0});
    auto& layer = MakeRect(content, "Layer", {0, 300}, {100, 100});
    // Overriding the sorting gives Layer its own place in the drawing order, but it must not free
    // it from the mask it sits under.
    Add<Canvas>(layer)->SetOverrideSorting(true);
    Add<GraphicRaycaster>(layer);
    Add<Image>(layer);
    // Spans x 340 to 540 and y 910 to 1110. Narrow fits inside it, whereas Beside begins at x 540,
    // just where this mask ends.
    auto& inner = MakeRect(viewport, "Inner", {-100, 50}, {200, 200});
    Add<RectMask2D>(inner);
    MakeImage(inner, "Narrow", {0, 0}, {150, 150});
    MakeImage(inner, "Beside", {150, 0}, {100, 100});  // inside the viewport, outside the inner mask

    const auto names = [] {
        std::vector<std::string> out;
        for (auto* node : UiDump::VisibleNodes()) {
            out.push_back(node->Name());
        }
        return out;
    };
    // An empty name stands for no hit, so a miss can be compared like any other answer.
    const auto hit = [&](Vector2 at) {
        const auto hits = Events().RaycastAll(at);
        return hits.empty() ? std::string() : hits.front()->Node()->Name();
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Window", "Viewport", "Content", "Inside", "Across", "Mirrored",
                                                 "Hanging", "Inner", "Narrow"}))
        << "a node wholly outside is left out, a child of it inside is kept, and nested masks add up";
    EXPECT_EQ(hit({540, 860}), "Inside");
    // Across reaches from y 1100 to 1200 and the view ends at 1160, so 1130 hits it, while 1180 is
    // on the tile but clipped.
    EXPECT_EQ(hit({540, 1130}), "Across") << "the part inside takes taps";
    EXPECT_EQ(hit({540, 1180}), "") << "the part outside does not";
    EXPECT_EQ(hit({540, 1460}), "") << "a tile above the view takes no tap";
    EXPECT_EQ(hit({540, 1560}), "") << "nor a layer of its own under the mask";
    EXPECT_EQ(hit({660, 1000}), "Hanging");
    // Beside covers this point, which also lies in the viewport's mask, so nothing but the inner
    // mask can stop the hit.
    EXPECT_EQ(hit({600, 1010}), "") << "the inner mask clips what lies beside it";

    mask->SetEnabled(false);
    // Beside is still missing, since the inner mask stays on. Layer comes last although it belongs
    // to Content, because its canvas sorts on its own; Point shows that a node without area is
    // listed when nothing clips it.
    EXPECT_EQ(names(), (std::vector<std::string>{"Window", "Viewport", "Content", "Inside", "Across", "Mirrored",
                                                 "Above", "Icon", "Hanging", "Point", "Inner", "Narrow", "Layer"}))
        << "a disabled mask clips nothing";
    EXPECT_EQ(hit({540, 1460}), "Icon");
    EXPECT_EQ(hit({540, 1560}), "Layer");
}

TEST_F(EventSystemTest, RemovingTheAddedCanvasAndRaycasterPutsTheObjectBackInTheSameFrame) {
    auto& back = MakeCanvas("Back");
    auto& inner = MakeRect(back, "Inner", {0, 0}, {400, 400});
    Add<Image>(inner);
    int clicks = 0;
    MakeButton(inner, "Press", {0, 0}, {200, 200}, clicks);
    // A later sibling that covers everything, so Press cannot be reached in hierarchy order.
    MakeImage(back, "Lock", {0, 0}, {1200, 1200});
    const auto top = [&] { return Events().RaycastAll(Centre).front()->Node()->Name(); };
    // Stops here if Press were already on top, since raising it would then prove nothing.
    ASSERT_EQ(top(), "Lock");

    auto canvas = Add<Canvas>(inner);
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(10);
    // The canvas raises how Inner is drawn; the raycaster lets Press be hit in that new order.
    auto raycaster = Add<GraphicRaycaster>(inner);
    EXPECT_EQ(top(), "Press");
    Click(Centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(UiDump::Text().find("Back/Inner [Image Canvas GraphicRaycaster]"), std::string::npos)
        << UiDump::Text();

    // The immediate form is needed: with Destroy both components would stay until the end of the
    // frame, and the checks below run before one has ended.
    Engine().DestroyImmediate(*raycaster);
    Engine().DestroyImmediate(*canvas);
    EXPECT_EQ(inner.GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(inner.GetComponent<GraphicRaycaster>(), nullptr);
    // What remains is the component that MakeRect put there and the Image.
    EXPECT_EQ(inner.Components().size(), 2u);
    EXPECT_EQ(top(), "Lock");
    EXPECT_EQ(UiDump::VisibleNodes().back()->Name(), "Lock");
    Click(Centre);
    EXPECT_EQ(clicks, 1);
    RunFrames(1);
    EXPECT_EQ(inner.Components().size(), 2u) << "nothing is left to go at the end of the frame";
}

// Notes the scrolls it takes.
class ScrollProbe : public Component, public IScrollHandler {
public:
    void OnScroll(PointerEventData& data) override { scrolls.push_back(data.ScrollDelta); }
    std::vector<Vector2> scrolls;
};

TEST_F(EventSystemTest, AScrollReachesTheUiUnderTheMouseOrTheFirstFinger) {
    auto& canvas = MakeCanvas();
    auto list = MakeImage(canvas, "List", {0, 0}, {400, 400});
    auto probe = Add<ScrollProbe>(*list->Node());
    // The scroll events carry no position of their own, so where the mouse or the finger was last
    // seen decides who gets them.
    In().Inject({Kind::PointerMove, Centre, 0, {}, {}});
    In().Inject({Kind::Scroll, {}, 0, {0, -2}, {}});
    RunFrames(1);
    In().Inject({Kind::TouchDown, Centre, 3, {}, {}});
    // Lands off the list, after the first finger. If the latest finger counted, the second scroll
    // would miss the probe.
    In().Inject({Kind::TouchDown, {10, 10}, 4, {}, {}});
    In().Inject({Kind::Scroll, {}, 0, {0, 5}, {}});
    RunFrames(1);
    EXPECT_EQ(probe->scrolls, (std::vector<Vector2>{{0, -2}, {0, 5}}));
}

TEST_F(EventSystemTest, UiComponentsAreReadFromTemplates) {
    const auto folder = TempDir() / "resources";
    std::filesystem::create_directories(folder / "UI");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the engine loads it.
    std::ofstream(folder / "UI" / "Panel.json") << R"({"type": "Platform.NodeTemplate", "root": {"name": "Panel",
        "components": [
        {"type": "Platform.RectTransform", "members": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -40]}},
        {"type": "Platform.Canvas", "members": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 3}},
        {"type": "Platform.CanvasScaler", "members": {"referenceResolution": [540, 960], "matchWidthOrHeight": 1}},
        {"type": "Platform.CanvasGroup", "members": {"alpha": 0.5, "blocksRaycasts": false}},
        {"type": "Platform.RectMask2D"},
        {"type": "Platform.ToggleGroup", "members": {"allowSwitchOff": true}}],
        "children": [
        {"name": "Art", "components": [{"type": "Platform.RectTransform"},
            {"type": "Platform.Image", "members": {"color": [1, 0, 0, 1], "raycastTarget": false, "type": "Filled",
                "fillMethod": "Vertical", "fillAmount": 0.25}},
            {"type": "Platform.Button", "members": {"interactable": false}}]},
        {"name": "A", "components": [{"type": "Platform.RectTransform"}, {"type": "Platform.RawImage"},
            {"type": "Platform.Toggle", "members": {"isOn": true, "group": ""}}]},
        {"name": "B", "components": [{"type": "Platform.RectTransform"},
            {"type": "Platform.Toggle", "members": {"group": ""}}]}]}})";
    // The engine is installed anew to look in this folder; the name UI/Panel then leads to
    // UI/Panel.json below it.
    PlatformSettings settings;
    settings.ResourcesFolder = folder.string();
    InstallEngine(settings);

    const auto panel = std::dynamic_pointer_cast<const NodeTemplate>(Engine().LoadResource("UI/Panel"));
    // The cast gives null if the resource is missing or of another type, and the lines below
    // dereference it.
    ASSERT_TRUE(panel);
    auto& node = Engine().Instantiate(*panel);
    const auto rect = node.GetComponent<RectTransform>();
    EXPECT_EQ(rect->AnchorMax(), (Vector2{1, 1}));
    EXPECT_EQ(rect->SizeDelta(), (Vector2{-20, -40}));
    EXPECT_EQ(node.GetComponent<Canvas>()->SortingOrder(), 3);
    // 1080 / 540 and 1920 / 960 both give 2, so the factor is 2 whichever side the match value
    // favours.
    EXPECT_EQ(node.GetComponent<CanvasScaler>()->ScaleFactor(), 2.0f);
    EXPECT_FALSE(node.GetComponent<CanvasGroup>()->BlocksRaycasts());
    EXPECT_TRUE(node.GetComponent<RectMask2D>());
    const auto& art = *node.Children()[0];
    const auto image = art.GetComponent<Image>();
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_FALSE(image->RaycastTarget());
    EXPECT_EQ(image->GetType(), Image::Type::Filled);
    EXPECT_EQ(image->GetFillMethod(), Image::FillMethod::Vertical);
    // A quarter is exact in binary, so comparing the float for equality holds.
    EXPECT_EQ(image->FillAmount(), 0.25f);
    EXPECT_FALSE(art.GetComponent<Button>()->Interactable());

    // The toggles joined the copy's group: turning one on turns the other off.
    const auto group = node.GetComponent<ToggleGroup>();
    // The count must be right before the toggles are tried: with one of them left out of the
    // group, the last check would fail without saying why.
    ASSERT_EQ(group->Toggles().size(), 2u);
    const auto a = node.Children()[1]->GetComponent<Toggle>();
    const auto b = node.Children()[2]->GetComponent<Toggle>();
    EXPECT_TRUE(a->IsOn());
    b->SetIsOn(true);
    EXPECT_FALSE(a->IsOn());
}

TEST(InputScriptTest, ParsesEventsAndNamesTheLineThatDoesNot) {
    std::istringstream good(R"({"frame": 2, "event": "pointerDown", "x": 10, "y": 20.5}

{"frame": 3, "event": "touchMove", "finger": 4, "x": 1, "y": 2}
{"frame": 3, "event": "scroll", "dx": 0, "dy": -3}
{"frame": 4, "event": "text", "text": "h\u00e9"}
{"frame": 5, "event": "pause"}
{"frame": 6, "event": "resume"}
{"frame": 7, "event": "key", "key": "space"}
)");
    const auto events = Input::ParseScript(good);
    // Eight lines, one of them blank: the blank one yields no event.
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events[6], (ScheduledInput{7, {Kind::Key, {}, 0, {}, "space"}}));
    EXPECT_EQ(events[4].Event.EventKind, Kind::Pause);
    EXPECT_EQ(events[5].Event.EventKind, Kind::Resume);
    // Compares the whole event, so members the line leaves out must come back as 0 or empty.
    EXPECT_EQ(events[0], (ScheduledInput{2, {Kind::PointerDown, {10, 20.5f}, 0, {}, {}}}));
    EXPECT_EQ(events[1], (ScheduledInput{3, {Kind::TouchMove, {1, 2}, 4, {}, {}}}));
    EXPECT_EQ(events[2].Event.ScrollDelta, Vector2(0, -3));
    EXPECT_EQ(events[3].Event.EventKind, Kind::Text);
    // In the raw string the escape reaches the parser as written, so it is the JSON reader that
    // turns it into the character.
    EXPECT_EQ(events[3].Event.Text, "h\u00e9");

    // In turn: an unknown event, a frame below 1, text that is not JSON, a member the event does
    // not take, values of the wrong type, and a key event whose key is missing, empty or joined by
    // a stray text.
    for (const char* bad : {"{\"frame\": 1, \"event\": \"tap\"}", "{\"frame\": 0, \"event\": \"back\"}",
                            "not json", "{\"frame\": 1, \"event\": \"back\", \"key\": 1}",
                            "{\"frame\": 1, \"event\": \"pointerMove\", \"x\": \"left\"}",
                            "{\"frame\": 1, \"event\": \"text\", \"text\": 7}",
                            "{\"frame\": 1, \"event\": \"key\"}", "{\"frame\": 1, \"event\": \"key\", \"key\": \"\"}",
                            "{\"frame\": 1, \"event\": \"key\", \"key\": \"a\", \"text\": \"b\"}"}) {
        std::istringstream in(std::string("{\"frame\": 1, \"event\": \"back\"}\n\n") + bad + "\n");
        try {
            Input::ParseScript(in);
            ADD_FAILURE() << bad;
        } catch (const Ember::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos) << e.what();
        }
    }
}

TEST(InputScriptTest, ScheduledEventsBecomeCurrentInTheirFrame) {
    Input input;
    // Given with the later frame first, so the schedule cannot rely on being handed over in order.
    input.Schedule({{3, {Kind::PointerDown, {1, 1}, 0, {}, {}}}, {2, {Kind::BackKey, {}, 0, {}, {}}}});
    std::vector<std::pair<bool, bool>> seen;
    for (int frame = 1; frame <= 4; ++frame) {
        input.Sample(frame);
        seen.emplace_back(input.BackKeyDown(), input.PointerDown());
    }
    // Frame 4 shows that the pointer's down does not last, although no release was ever scheduled.
    EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{false, false}, {true, false}, {false, true}, {false, false}}));
}

}  // namespace

std::string ScriptErrorOf(const std::string& line) {
    std::istringstream in("{\"frame\": 1, \"event\": \"back\"}\n" + line + "\n");
    try {
        Input::ParseScript(in);
    } catch (const Ember::FormatException& e) {
        return e.what();
    }
    return "no error";
}

TEST(InputScriptTest, DamagedLinesAndNumbersBeyondTheirMemberSayWhichLine) {
    for (const auto& bad : TestSupport::DamagedJsonSet()) {
        // An empty line would be skipped as blank, and a text with line breaks would be read as
        // several script lines.
        if (bad.Name == "empty" || bad.Text.find('\n') != std::string::npos) continue;  // not one line
        const std::string message = ScriptErrorOf(bad.Text);
        EXPECT_EQ(message.rfind("input line 2: not JSON: line 1, column ", 0), 0u) << bad.Name << ": " << message;
        EXPECT_NE(message.find(bad.Fault), std::string::npos) << bad.Name << ": " << message;
    }
    // The whole message is compared, including how the number is written back: 1e10 becomes 1E10
    // and 1.5 becomes 1.5E0. 2147483648 is one past the largest finger, and 1e300 fits a double
    // but not a float. For the repeated member, column 37 is the closing quote of the second
    // frame.
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {R"({"frame": 1, "event": "touchDown", "finger": 1e10, "x": 0, "y": 0})",
         "input line 2: \"finger\" must be a whole number from -2147483648 to 2147483647, not 1E10"},
        {R"({"frame": 1, "event": "touchDown", "finger": 1.5})",
         "input line 2: \"finger\" must be a whole number from -2147483648 to 2147483647, not 1.5E0"},
        {R"({"frame": 1, "event": "touchDown", "finger": 2147483648})",
         "input line 2: \"finger\" must be a whole number from -2147483648 to 2147483647, not 2147483648"},
        {R"({"frame": 1, "event": "pointerDown", "x": 1e300, "y": 0})",
         "input line 2: \"x\" is 1E300, outside the float range -3.4028235E+38 to 3.4028235E+38"},
        {R"({"frame": 1, "event": "scroll", "dy": -1e39})",
         "input line 2: \"dy\" is -1E39, outside the float range -3.4028235E+38 to 3.4028235E+38"},
        {R"({"frame": 1, "event": "back", "frame": 2})",
         "input line 2: not JSON: line 1, column 37, member frame: duplicate member"},
    };
    for (const auto& c : cases) EXPECT_EQ(ScriptErrorOf(c.line), c.message) << c.line;
    // Deep enough to exhaust the stack of a reader that recursed without a limit. Column 33 is the
    // 33rd bracket, so 32 levels are accepted and the next is refused.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    const std::string tooDeep = ScriptErrorOf(deep);
    EXPECT_EQ(tooDeep.rfind("input line 2: not JSON: line 1, column 33, member [0]", 0), 0u) << tooDeep;
    EXPECT_TRUE(tooDeep.ends_with(": too deep")) << tooDeep;
    // A whole finger written as a fraction is still read.
    std::istringstream whole(R"({"frame": 1, "event": "touchDown", "finger": 3.0})");
    EXPECT_EQ(Input::ParseScript(whole).at(0).Event.FingerId, 3);
}

}  // namespace PlatformTests
