// The touch input: gestures that send units, the double tap that upgrades, and the edge cases
// of fingers, the horizon and the UI.

#include "modes/bramble_siege/view/UIBrambleSiegeSelectionController.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ViewFixture.h"
#include "modes/bramble_siege/model/Tower.h"
#include "modes/bramble_siege/view/TowerPlacement.h"
#include "modes/bramble_siege/view/UIBrambleSiegeSelectionArrow.h"
#include "platform/camera/Camera.h"
#include "platform/render/Particles.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace BrambleSiege::Testing {
namespace {

using Kind = Platform::InputEvent::Kind;

// A place to put a finger: a tower by id, or the empty ground.
constexpr int Ground = -1;
// Both sentinels are negative, so they can't collide with a tower id. Point tests for them before
// it uses the value as an index.
constexpr int AboveHorizon = -2;

// One touch event of a scripted gesture. The finger defaults to 0, so single-finger scripts leave
// it out and only the two-finger cases name finger 1.
struct Step {
    Kind kind;
    int at;
    int finger = 0;
};

// Five placed towers and a live controller, shared by the gesture, double tap and cleanup tests.
// The placements must exist before the first touch, because the helpers read the effects from
// their child nodes.
class SelectionControllerTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // 0, 1 and 4 the player's, 2 neutral, 3 the enemy's; roads between neighbours.
        MakeBattlefield({{"Barracks", Faction::Self, 9, {0, 0, 0}},
                         {"Barracks", Faction::Self, 9, {10, 0, 0}},
                         {"Barracks", Faction::Neutral, 4, {0, 0, 10}},
                         {"Barracks", Faction::Enemy, 4, {20, 0, 10}},
                         {"Barracks", Faction::Self, 9, {20, 0, 0}}},
                        {{0, 1}, {1, 4}, {0, 2}, {2, 3}, {4, 3}, {1, 3}});
        // Placed in id order, so an index into placements_ is also a tower id. TargetRestarts,
        // SelectionShown and the tests rely on this.
        for (int id = 0; id < 5; ++id) {
            placements_.push_back(PlaceTower(id));
        }
        controller_ = InstantiateWith<UIBrambleSiegeSelectionController>("BrambleSiege/SelectionController");
        controller_->SetBattlefield(battlefield_.get());
        RunFrames(1);
    }

    // Turns a script target into screen pixels. The ground point (5, 0, 5) lies about 7 units from
    // each of towers 0, 1 and 2, so it hits none of them. A tower is aimed at 1.5 above its
    // position, on its body and not at its foot.
    Platform::Vector2 Point(int at) const {
        if (at == Ground) return ScreenOf({5.0f, 0.0f, 5.0f});
        if (at == AboveHorizon) return {540.0f, 50000.0f};
        return ScreenOf(battlefield_->Towers().Item(at)->Position() + Platform::Vector3{0.0f, 1.5f, 0.0f});
    }
    // Each event gets a frame of its own, so the controller handles the steps one after another.
    // Two events that must arrive together have to be queued with TouchEvent directly. With the
    // default 0.02 s a five-step gesture takes 0.1 s.
    void Play(const std::vector<Step>& steps, double dt = 0.02) {
        for (const Step& step : steps) {
            TouchEvent(step.kind, Point(step.at), step.finger);
            RunFrames(1, dt);
        }
    }
    // A touch event landing in the frame whose unscaled time is `time`.
    void At(double time, Kind kind, int at) {
        TouchEvent(kind, Point(at));
        // The frame length is whatever is still missing up to `time`, so calls must come in
        // ascending order. A time already passed would give a negative step.
        RunFrames(1, time - Engine().Clock().UnscaledTime());
    }
    // Lists the (from, to) pairs in the order the spawn system holds them. Comparing the result
    // with a vector therefore checks the order of the sends as well as their content.
    std::vector<std::pair<int, int>> Sends() const {
        std::vector<std::pair<int, int>> sends;
        for (const auto& queue : battlefield_->SpawnSystem().ActiveQueues()) sends.emplace_back(queue.IDFrom, queue.IDTo);
        return sends;
    }
    // PlayCalls is a running total, so callers take a reading before the gesture and compare the
    // difference. The particle system sits on the first child of the effect node. A placement
    // without that node gives -1.
    int TargetRestarts(int id) const {
        for (const auto& child : placements_[static_cast<size_t>(id)]->Node()->Children()) {
            if (child->Name() == "SelectionTargetFX") {
                return child->Children().front()->GetComponent<Platform::ParticleSystem>()->PlayCalls();
            }
        }
        return -1;
    }
    // A placement without a "SelectionFX" child counts as not shown. Only the node's own active
    // flag is read, not that of its parents.
    bool SelectionShown(int id) const {
        for (const auto& child : placements_[static_cast<size_t>(id)]->Node()->Children()) {
            if (child->Name() == "SelectionFX") return child->ActiveSelf();
        }
        return false;
    }

    std::vector<std::shared_ptr<TowerPlacement>> placements_;
    std::shared_ptr<UIBrambleSiegeSelectionController> controller_;
};

// One row of the table: the script and what must be true after its last step. targetRestarts needs
// five entries, since the test reads it for ids 0 to 4.
struct Gesture {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::pair<int, int>> sends;
    std::vector<int> targetRestarts;  // per tower
    // One pull per tower that joins the selection, so crossing a tower a second time or touching
    // one of another side adds nothing.
    int pulls;
    // One release per selected tower when the finger lifts over a tower, even for the tower that
    // is itself the target. A lone tower released on itself, or a release over the ground, gives
    // 0.
    int releases;
};

// The target's restarts equal the releases in every row, but the sends can be fewer. With 0 and 1
// selected and released on 0, the effect restarts twice and two releases sound, yet only {1, 0} is
// queued, because a tower sends nothing to itself. A gesture may begin on a neutral tower, which
// then does not join, but one begun on the ground selects nothing even if it later crosses an own
// tower. The second finger's touch on tower 1 adds no sender.
const Gesture kGestures[] = {
    {"from neutral across two own towers to the enemy",
     {{Kind::TouchDown, 2}, {Kind::TouchMove, 0}, {Kind::TouchMove, 1}, {Kind::TouchUp, 3}},
     {{0, 3}, {1, 3}},
     {0, 0, 0, 2, 0},
     2,
     2},
    {"back onto the only selected tower",
     {{Kind::TouchDown, 0}, {Kind::TouchMove, 0}, {Kind::TouchUp, 0}},
     {},
     {0, 0, 0, 0, 0},
     1,
     0},
    {"two selected, released on the first",
     {{Kind::TouchDown, 0}, {Kind::TouchMove, 1}, {Kind::TouchMove, 0}, {Kind::TouchUp, 0}},
     {{1, 0}},
     {2, 0, 0, 0, 0},
     2,
     2},
    {"released over empty ground",
     {{Kind::TouchDown, 0}, {Kind::TouchMove, Ground}, {Kind::TouchUp, Ground}},
     {},
     {0, 0, 0, 0, 0},
     1,
     0},
    {"a second finger while one drags",
     {{Kind::TouchDown, 0}, {Kind::TouchDown, 1, 1}, {Kind::TouchMove, 4}, {Kind::TouchUp, 3}, {Kind::TouchUp, 1, 1}},
     {{0, 3}, {4, 3}},
     {0, 0, 0, 2, 0},
     2,
     2},
    {"begun on empty ground",
     {{Kind::TouchDown, Ground}, {Kind::TouchMove, 0}, {Kind::TouchUp, 3}},
     {},
     {0, 0, 0, 0, 0},
     0,
     0},
    {"a tower crossed twice joins once",
     {{Kind::TouchDown, 0}, {Kind::TouchMove, 1}, {Kind::TouchMove, 0}, {Kind::TouchMove, 1}, {Kind::TouchUp, 2}},
     {{0, 2}, {1, 2}},
     {0, 0, 2, 0, 0},
     2,
     2},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Gesture.
// Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const Gesture& gesture, std::ostream* out) { *out << gesture.name; }

// The fixture already brings the test base class, so only the parameter interface is added here.
class ScriptedGestureTest : public SelectionControllerTest, public testing::WithParamInterface<Gesture> {};

TEST_P(ScriptedGestureTest, SendsEffectsAndSounds) {
    const Gesture& c = GetParam();
    std::vector<int> restarts;
    // Baseline for the running totals, read before the gesture starts.
    for (int id = 0; id < 5; ++id) restarts.push_back(TargetRestarts(id));
    Play(c.steps);
    EXPECT_EQ(Sends(), c.sends);
    for (int id = 0; id < 5; ++id) {
        EXPECT_EQ(TargetRestarts(id) - restarts[static_cast<size_t>(id)], c.targetRestarts[static_cast<size_t>(id)])
            << "tower " << id;
        EXPECT_FALSE(SelectionShown(id)) << "tower " << id;
    }
    EXPECT_EQ(PlayedOnce("SelectionPull"), c.pulls);
    EXPECT_EQ(PlayedOnce("SelectionRelease"), c.releases);
    EXPECT_EQ(controller_->CurrentState(), UIBrambleSiegeSelectionController::State::Idle);
    EXPECT_EQ(controller_->Arrows().Count(), 0);
}

// Test names allow no spaces, so the row's index is used instead of its text: the first row is
// Case0. Reordering the table therefore renames the tests.
INSTANTIATE_TEST_SUITE_P(Gestures, ScriptedGestureTest, testing::ValuesIn(kGestures),
                         [](const testing::TestParamInfo<Gesture>& info) { return "Case" + std::to_string(info.index); });

TEST_F(SelectionControllerTest, DuringADragTheSelectionArrowsAndHighlightFollowTheFinger) {
    // No TouchUp, so the gesture stays open and the state during the drag can be examined.
    Play({{Kind::TouchDown, 0}, {Kind::TouchMove, 1}, {Kind::TouchMove, 3}});
    EXPECT_EQ(controller_->CurrentState(), UIBrambleSiegeSelectionController::State::Selecting);
    ASSERT_EQ(controller_->Arrows().Count(), 2);
    EXPECT_TRUE(SelectionShown(0));
    EXPECT_TRUE(SelectionShown(1));
    EXPECT_EQ(controller_->Highlighted(), placements_[3].get());
    EXPECT_EQ(controller_->SourcePlacement(), placements_[0].get());
    std::vector<TowerPlacement*> order;
    for (const auto& [placement, arrow] : controller_->Arrows()) {
        order.push_back(placement.get());
        // Over a tower the arrow ends at the tower's own position, not at the touched point 1.5
        // above it.
        EXPECT_EQ(arrow->EndPosition(), TowerAt(3).Position());
        EXPECT_EQ(arrow->Source(), placement.get());
    }
    // The arrows iterate in the order in which the towers joined, starting with the source.
    EXPECT_EQ(order, (std::vector<TowerPlacement*>{placements_[0].get(), placements_[1].get()}));

    // Off the tower: the highlight goes and the arrows point at the ground.
    Play({{Kind::TouchMove, Ground}});
    // Both sides are checked: the controller forgets the placement, and the placement's own flag
    // is cleared.
    EXPECT_EQ(controller_->Highlighted(), nullptr);
    EXPECT_FALSE(placements_[3]->Highlighted());
    for (const auto& [placement, arrow] : controller_->Arrows()) {
        // A tolerance is needed because the point goes from world to screen and back onto the
        // ground plane.
        EXPECT_NEAR(arrow->EndPosition().x, 5.0f, 1e-3f);
        EXPECT_NEAR(arrow->EndPosition().z, 5.0f, 1e-3f);
    }
    // Above the horizon there is no ground: the origin.
    Play({{Kind::TouchMove, AboveHorizon}});
    for (const auto& [placement, arrow] : controller_->Arrows()) {
        EXPECT_EQ(arrow->EndPosition(), Platform::Vector3{});
    }
}

TEST_F(SelectionControllerTest, AFingerThatDisappearsCancelsAndDeselectsEverything) {
    Play({{Kind::TouchDown, 0}, {Kind::TouchMove, 1}, {Kind::TouchMove, 3}});
    ASSERT_EQ(controller_->Arrows().Count(), 2);
    // A fresh input knows no touches, so the finger vanishes without ever sending a TouchUp. The
    // installed input is global and the old one must be put back at the end.
    auto previous = Platform::Input::Install(std::make_shared<Platform::Input>());
    RunFrames(1);
    EXPECT_EQ(controller_->CurrentState(), UIBrambleSiegeSelectionController::State::Idle);
    EXPECT_EQ(controller_->Arrows().Count(), 0);
    EXPECT_FALSE(SelectionShown(0));
    EXPECT_FALSE(SelectionShown(1));
    EXPECT_FALSE(placements_[3]->Highlighted());
    // The finger was over the enemy tower when it vanished, but a cancelled gesture sends nothing.
    EXPECT_TRUE(Sends().empty());
    // The checks since the swap are all EXPECT, which don't leave the test on failure, so this
    // line is reached. An ASSERT in between could leave the empty input installed for later tests.
    Platform::Input::Install(previous);
}

TEST_F(SelectionControllerTest, NoGestureStartsWithTwoFingersOrUnderAUIElement) {
    // Both presses are queued before the frame runs, so the controller meets two fingers at once.
    // This differs from the table's second finger, which arrives when a drag is already under way.
    TouchEvent(Kind::TouchDown, Point(0), 0);
    TouchEvent(Kind::TouchDown, Point(1), 1);
    RunFrames(1);
    EXPECT_EQ(controller_->CurrentState(), UIBrambleSiegeSelectionController::State::Idle);
    // Lifts both fingers so that the second half starts with no touch left over.
    Play({{Kind::TouchUp, 0}, {Kind::TouchUp, 1, 1}});

    auto& canvas = Instantiate("BrambleSiege/TowersHud");
    auto& blocker = Engine().CreateNode("Blocker");
    Engine().SetParent(blocker, &canvas, false);
    auto rect = std::make_shared<Platform::RectTransform>();
    Engine().AddComponent(blocker, rect);
    // Anchors from corner to corner stretch the blocker over its whole parent, so it covers the
    // towers whatever the screen size.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    Engine().AddComponent(blocker, std::make_shared<Platform::Image>());
    RunFrames(1);
    Play({{Kind::TouchDown, 0}, {Kind::TouchMove, 1}, {Kind::TouchUp, 3}});
    // The count also covers the two-finger attempt above, which must not have selected anything
    // either.
    EXPECT_EQ(PlayedOnce("SelectionPull"), 0);
    EXPECT_TRUE(Sends().empty());
}

// A timed script on tower 0. The times are seconds after a common start and must ascend, because
// At advances the clock by the difference.
struct DoubleTap {
    const char* name;
    std::vector<std::pair<double, Kind>> taps;
    bool upgraded;
};

// Both windows run from the first press. In the second row the press at 1.1 comes only 0.8 s after
// the release but is too late. In the last row the release at 2.1 comes 1.5 s after its own press
// but misses the 2 s limit, and the tap at 2.3 then counts as a first one. In the third row the
// press at 1.1 opens a new window, so 1.6 and 1.8 lie 0.5 s and 0.7 s into it.
const DoubleTap kDoubleTaps[] = {
    {"press, release, press within 1 s, release within 2 s",
     {{0.0, Kind::TouchDown}, {0.3, Kind::TouchUp}, {0.6, Kind::TouchDown}, {1.9, Kind::TouchUp}},
     true},
    {"a second press after 1 s starts a new first tap",
     {{0.0, Kind::TouchDown}, {0.3, Kind::TouchUp}, {1.1, Kind::TouchDown}, {1.4, Kind::TouchUp}},
     false},
    {"and that new first tap can be doubled",
     {{0.0, Kind::TouchDown},
      {0.3, Kind::TouchUp},
      {1.1, Kind::TouchDown},
      {1.4, Kind::TouchUp},
      {1.6, Kind::TouchDown},
      {1.8, Kind::TouchUp}},
     true},
    {"a second release after 2 s, and the next tap starts over",
     {{0.0, Kind::TouchDown},
      {0.3, Kind::TouchUp},
      {0.6, Kind::TouchDown},
      {2.1, Kind::TouchUp},
      {2.3, Kind::TouchDown},
      {2.5, Kind::TouchUp}},
     false},
};

void PrintTo(const DoubleTap& taps, std::ostream* out) { *out << taps.name; }

class DoubleTapTest : public SelectionControllerTest, public testing::WithParamInterface<DoubleTap> {};

TEST_P(DoubleTapTest, UpgradesOnUnscaledTime) {
    const DoubleTap& c = GetParam();
    Engine().Clock().SetTimeScale(0.0);  // a paused game still counts
    // Starting half a second ahead gives the first event a frame of positive length.
    const double start = Engine().Clock().UnscaledTime() + 0.5;
    for (const auto& [time, kind] : c.taps) At(start + time, kind, 0);
    EXPECT_EQ(TowerAt(0).Upgrading(), c.upgraded);
    EXPECT_TRUE(Sends().empty());  // the tap's release sends from the tower to itself
    EXPECT_EQ(PlayedOnce("SelectionRelease"), 0);
}

INSTANTIATE_TEST_SUITE_P(Taps, DoubleTapTest, testing::ValuesIn(kDoubleTaps),
                         [](const testing::TestParamInfo<DoubleTap>& info) { return "Case" + std::to_string(info.index); });

TEST_F(SelectionControllerTest, CleanupDropsTheSelectionWithoutTouchingThePlacements) {
    Play({{Kind::TouchDown, 0}, {Kind::TouchMove, 1}, {Kind::TouchMove, 3}});
    // Called in the middle of a drag, with two towers selected and a third highlighted, so there
    // is something to drop.
    controller_->Cleanup();
    EXPECT_EQ(controller_->Arrows().Count(), 0);
    EXPECT_EQ(controller_->Highlighted(), nullptr);
    EXPECT_EQ(controller_->SourcePlacement(), nullptr);
    // Cleanup empties the references but does not reset the state. The placements likewise keep
    // their effects, as the next checks show.
    EXPECT_EQ(controller_->CurrentState(), UIBrambleSiegeSelectionController::State::Selecting);
    EXPECT_TRUE(SelectionShown(0));
    EXPECT_TRUE(placements_[3]->Highlighted());
}

TEST_F(SelectionControllerTest, TheGroundPlaneMissesParallelRaysAndRaysBehindTheCamera) {
    // With a level camera the ray through this point runs parallel to the ground and never meets
    // it.
    camera_->Node()->GetTransform().SetEulerAngles({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(controller_->GroundPoint({540.0f, 960.0f}), Platform::Vector3{});
    // Pitched upwards, the line would meet the ground only behind the camera, which counts as a
    // miss.
    camera_->Node()->GetTransform().SetEulerAngles({-30.0f, 0.0f, 0.0f});
    EXPECT_EQ(controller_->GroundPoint({540.0f, 960.0f}), Platform::Vector3{});
    // Looking straight down, the ray lands directly below the camera, so the result is the
    // camera's own x and z: 10 and -20.
    camera_->Node()->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    const Platform::Vector3 below = controller_->GroundPoint({540.0f, 960.0f});
    EXPECT_NEAR(below.x, 10.0f, 1e-3f);
    EXPECT_NEAR(below.z, -20.0f, 1e-3f);
    // A mask with bit 8 alone, so only layer 8 is included.
    EXPECT_EQ(controller_->LayerMask(), 1 << 8);
}

}  // namespace
}  // namespace BrambleSiege::Testing
