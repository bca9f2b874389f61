// The hero display widgets over the headless engine: the level bar against a source of our
// own, the rarity strip, the hero camera's placement and tweens, and the model turntable with
// its stun.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>

#include "TestNodes.h"
#include "UiFrameworkFixture.h"
#include "client/config/settings/CameraHeroInfoSettings.h"
#include "client/config/settings/UnitPresentationSettings.h"
#include "client/ui/framework/CameraHeroInfoController.h"
#include "client/ui/framework/ResourceObjectCameraFollower.h"
#include "client/ui/framework/SafeAreaComponents.h"
#include "client/ui/framework/UIDragHandlers.h"
#include "client/ui/framework/UIHeroProgressLevel.h"
#include "client/ui/framework/UIHeroShowcase.h"
#include "client/ui/framework/UIRarityHeader.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/RarityConfig.h"
#include "platform/Engine.h"
#include "platform/Resource.h"
#include "platform/camera/Camera.h"
#include "platform/render/Screen.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"

namespace UiTests {
namespace {

using Platform::Vector3;

// Each axis is compared by itself, with no wrapping of angles, so -10 and 350 degrees count as
// different. Rotations must be expected in the form the code gives back.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A source with its answers set by the test.
class TableSource final : public Client::IUIProgressLevelDataSource {
public:
    int32_t Level(int32_t) override { return level; }
    std::pair<int32_t, int32_t> Bounds(int32_t) override {
        ++boundsCalls;
        return bounds;
    }
    bool IsUpgradeAvailable(int32_t) override { return upgrade; }
    bool IsMaxLevel() override { return maxLevel; }

    int32_t level = 2;
    std::pair<int32_t, int32_t> bounds{0, 20};
    bool upgrade = false;
    bool maxLevel = false;
    int32_t boundsCalls = 0;
};

class HeroDisplayWidgetsTest : public UiFrameworkFixture {
protected:
    void SetUp() override {
        // The base fixture goes first because Engine() dereferences the current engine without a
        // null check.
        UiFrameworkFixture::SetUp();
        nodes_ = std::make_unique<TestNodes>(Engine());
    }
    void TearDown() override {
        // Nodes are destroyed and one more frame is run before the base fixture is torn down, the
        // reverse of the order in SetUp. Raw node pointers kept by derived fixtures are not to be
        // used after this.
        nodes_->DestroyAll();
        RunFrames(1);
        nodes_.reset();
        UiFrameworkFixture::TearDown();
    }
    Platform::IEngine& Engine() { return *Platform::Engine::Current(); }

    struct Bar {
        std::shared_ptr<Client::UIHeroProgressLevel> Level;
        std::shared_ptr<Platform::Label> Progress;
        std::shared_ptr<Platform::Label> LevelText;
        std::shared_ptr<Platform::Slider> Slider;
    };
    // Builds a level widget with two labels and a slider as child nodes and ties it to source_.
    // The parts are assigned by hand before Init, standing in for references a scene would supply.
    Bar MakeBar() {
        Bar bar;
        auto& root = nodes_->Node("Bar");
        bar.Progress = nodes_->Add<Platform::Label>(nodes_->Node("Progress", &root));
        bar.LevelText = nodes_->Add<Platform::Label>(nodes_->Node("Level", &root));
        bar.Slider = nodes_->Add<Platform::Slider>(nodes_->Node("Slider", &root));
        bar.Level = nodes_->Add<Client::UIHeroProgressLevel>(root);
        bar.Level->progressText_ = bar.Progress;
        bar.Level->levelText_ = bar.LevelText;
        bar.Level->bar_ = bar.Slider;
        // Init gets a plain pointer, so source_ has to outlive the widget. It does, being a
        // fixture member, while the nodes are destroyed in TearDown.
        bar.Level->Init(&source_);
        return bar;
    }

    // Returns by value. The controller calls take a pointer, so callers keep the result in a local
    // first.
    static Model::Configs::HeroConfig Hero(const std::string& key) {
        Model::Configs::HeroConfig hero;
        hero.SetKey(key);
        return hero;
    }

    std::unique_ptr<TestNodes> nodes_;
    TableSource source_;
};

TEST_F(HeroDisplayWidgetsTest, TheLevelBarShowsProgressOverTheLevelsSpan) {
    struct Case {
        const char* Name;
        std::pair<int32_t, int32_t> Bounds;
        bool MaxLevel;
        bool Upgrade;
        int32_t Experience;
        const char* Text;
        float Bar;
        bool UpgradeLook;
    };
    // Text and bar both measure from the lower bound: with bounds 10 to 30 and experience 15, the
    // text is 15-10 over 30-10, "5/20", and the bar 0.25. At 30 of 20 the text keeps the excess
    // while the bar stops at 1. An empty span gives 1 instead of dividing by zero, and max level
    // suppresses the upgrade look even when an upgrade is available.
    const Case cases[] = {
        {"an empty span is full", {0, 0}, false, false, 0, "0/0", 1.0f, false},
        {"max level wins", {0, 20}, true, true, 5, "MAX", 1.0f, false},
        {"past the span with the upgrade look", {0, 20}, false, true, 30, "30/20", 1.0f, true},
        {"part way", {10, 30}, false, false, 15, "5/20", 0.25f, false},
    };
    // One bar serves all the cases, so each case also checks that the look of the one before is
    // undone, such as "MAX" giving way to "30/20".
    auto bar = MakeBar();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        source_.bounds = c.Bounds;
        source_.maxLevel = c.MaxLevel;
        source_.upgrade = c.Upgrade;
        // The source fields are filled in before this call, which is what makes the widget work
        // out its text, bar and look again.
        bar.Level->SetExperience(c.Experience);
        EXPECT_EQ(bar.Progress->Text(), c.Text);
        EXPECT_EQ(bar.LevelText->Text(), "2");
        EXPECT_FLOAT_EQ(bar.Slider->Value(), c.Bar);
        EXPECT_EQ(bar.Level->IsUpgradeLook(), c.UpgradeLook);
    }
}

TEST_F(HeroDisplayWidgetsTest, AFloatWithTheSameWholePartOnlyMovesTheBar) {
    auto bar = MakeBar();
    source_.bounds = {0, 20};
    bar.Level->SetExperience(5);
    // A marker text that the widget would never write itself, so any rewrite of the label shows
    // up.
    bar.Progress->SetText("untouched");
    bar.Level->SetExperienceFloat(5.5f);
    EXPECT_EQ(bar.Progress->Text(), "untouched");
    EXPECT_FLOAT_EQ(bar.Slider->Value(), 5.5f / 20.0f);
    EXPECT_EQ(bar.Level->Experience(), 5);

    // The whole part goes from 5 to 6 here, so the label and the stored integer must follow. The
    // fraction reaches neither of them.
    bar.Level->SetExperienceFloat(6.25f);
    EXPECT_EQ(bar.Progress->Text(), "6/20");
    EXPECT_EQ(bar.Level->Experience(), 6);
}

TEST_F(HeroDisplayWidgetsTest, TheAnimatedBarTweensFromTheStoredValueOverOneSecond) {
    auto bar = MakeBar();
    source_.bounds = {0, 20};
    bar.Level->SetExperience(0);
    bar.Level->SetExperienceAnimated(10.0f);
    RunFrames(25);  // half a second
    EXPECT_GT(bar.Level->ExperienceFloat(), 0.0f);
    EXPECT_LT(bar.Level->ExperienceFloat(), 10.0f);
    // A new target starts from where the bar stands, not from the old start.
    const float midway = bar.Level->ExperienceFloat();
    // Retargets while the first tween is still running. Had the new one started again from 0, the
    // value after one frame would fall below midway.
    bar.Level->SetExperienceAnimated(12.0f);
    RunFrames(1);
    EXPECT_GE(bar.Level->ExperienceFloat(), midway);
    // With the frame before, this makes 56 frames, or 1.12 seconds at the 50 frames a second used
    // here, enough for the one-second tween to land exactly on 12.
    RunFrames(55);
    EXPECT_FLOAT_EQ(bar.Level->ExperienceFloat(), 12.0f);
    EXPECT_EQ(bar.Progress->Text(), "12/20");
}

TEST_F(HeroDisplayWidgetsTest, TheRarityStripShowsExactlyTheRaritysObject) {
    auto& root = nodes_->Node("Strip");
    auto strip = nodes_->Add<Client::UIRarityHeader>(root);
    // The order of the names fixes the index each object has in the cases below.
    for (const char* name : {"Common", "Rare", "Epic"}) strip->rarityObjects_.push_back(nodes_->Node(name, &root).Handle());
    // There are more keys than objects: "legendary" shares the last object with "epic", and an
    // unrecognised key falls back to the first.
    const std::pair<const char*, int> cases[] = {{"common", 0}, {"rare", 1}, {"epic", 2}, {"legendary", 2}, {"nothing", 0}};
    for (const auto& [key, shown] : cases) {
        SCOPED_TRACE(key);
        Model::Configs::RarityConfig rarity;
        rarity.SetKey(key);
        strip->SetContent(&rarity);
        // All three objects are checked for each key, so one left on from the previous key fails
        // the test as surely as a missing one.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(strip->rarityObjects_[static_cast<size_t>(i)].Get()->ActiveSelf(), i == shown);
    }
}

TEST_F(HeroDisplayWidgetsTest, CameraSettingsGiveTheFirstElementListingTheKeyElseTheDefault) {
    Client::CameraHeroInfoSettings settings;
    // The key "b" is listed in both elements with different fields of view, so the result of 40
    // shows that the earlier element wins.
    settings.elements_.push_back({{"a", "b"}, {{1, 0, 0}, {}, 40.0f}});
    settings.elements_.push_back({{"b", "c"}, {{2, 0, 0}, {}, 50.0f}});
    settings.defaultValue_ = {{9, 9, 9}, {}, 70.0f};
    EXPECT_FLOAT_EQ(settings.Get("b").Fov, 40.0f);
    EXPECT_FLOAT_EQ(settings.Get("c").Fov, 50.0f);
    EXPECT_FLOAT_EQ(settings.Get("B").Fov, 70.0f) << "keys compare exactly";
    EXPECT_FLOAT_EQ(settings.Get("zzz").Fov, 70.0f);
}

class HeroCameraTest : public HeroDisplayWidgetsTest {
protected:
    void SetUp() override {
        HeroDisplayWidgetsTest::SetUp();
        auto& parent = nodes_->Node("Rig");
        // The parent is offset so that local and world positions differ: the camera is at z 3
        // locally but z 8 in the world. A mix-up of the two spaces would fail the position checks.
        // The parent is not rotated, so local and world angles agree.
        parent.GetTransform().SetLocalPosition({0, 0, 5});
        auto& node = nodes_->Node("Camera", &parent);
        node.GetTransform().SetLocalPosition({1, 2, 3});
        // The negative pitch is there for the normalising test, where -10 has to come back as 350.
        node.GetTransform().SetLocalEulerAngles({-10, 20, 0});
        camera_ = nodes_->Add<Platform::Camera>(node);
        camera_->SetFieldOfView(55.0f);
        auto settings = std::make_shared<Client::CameraHeroInfoSettings>();
        settings->elements_.push_back({{"hero_b"}, {{4, 5, 6}, {10, 30, 0}, 35.0f}});
        // Used for heroes whose key no element lists. Its pitch of 5 is the starting figure in the
        // safe zone test.
        settings->defaultValue_ = {{0, 1, 0}, {5, 0, 0}, 60.0f};
        settings_ = settings;
    }
    Platform::Transform& CameraTransform() { return camera_->Node()->GetTransform(); }

    std::shared_ptr<Platform::Camera> camera_;
    std::shared_ptr<const Client::CameraHeroInfoSettings> settings_;
};

TEST_F(HeroCameraTest, TheControllerRecordsTheCamerasStartNormalised) {
    Client::CameraHeroInfoController controller(camera_, {}, settings_);
    ExpectNear(controller.DefaultCameraPosition(), {1, 2, 3});
    ExpectNear(controller.DefaultCameraRotation(), {350, 20, 0});
    EXPECT_FLOAT_EQ(controller.DefaultCameraFov(), 55.0f);
}

TEST_F(HeroCameraTest, InstantPlacesTheCameraAtOnceAndANullHeroDoesNothing) {
    Client::CameraHeroInfoController controller(camera_, {}, settings_);
    // The null call comes first, while the camera is still at its start, so any movement it caused
    // would be visible.
    controller.Instant(nullptr);
    ExpectNear(CameraTransform().LocalPosition(), {1, 2, 3});
    const auto hero = Hero("hero_b");
    controller.Instant(&hero);
    ExpectNear(CameraTransform().LocalPosition(), {4, 5, 6});
    ExpectNear(CameraTransform().LocalEulerAngles(), {10, 30, 0});
    EXPECT_FLOAT_EQ(camera_->FieldOfView(), 35.0f);
    // The count covers tweens everywhere, not just this camera's, so zero means that Instant set
    // the values directly.
    EXPECT_EQ(Platform::Tween::PlayingCount(), 0);
}

TEST_F(HeroCameraTest, LerpStopsRunningTweensThenTweensPositionWorldRotationAndFov) {
    Client::CameraHeroInfoController controller(camera_, {}, settings_);
    bool killed = false;
    // A long tween on the same transform that Lerp has to stop. The flag is set only by
    // completion, so it stays false when the tween is merely stopped.
    Platform::Tween::LocalMove(CameraTransform(), {100, 100, 100}, 10.0f).OnComplete([&] { killed = true; });
    const auto hero = Hero("hero_b");
    controller.Lerp(&hero);
    // One tween each for position, rotation and field of view. A fourth would mean that the old
    // move was still running and fighting over the position.
    EXPECT_EQ(Platform::Tween::PlayingCount(), 3);
    EXPECT_FALSE(killed) << "stopped without completing";
    RunFrames(10);
    EXPECT_NE(CameraTransform().LocalPosition().x, 4.0f) << "under way";
    // Thirty frames in all, 0.6 seconds, so the tweens have ended and the exact end values can be
    // checked.
    RunFrames(20);  // past 0.5 s
    ExpectNear(CameraTransform().LocalPosition(), {4, 5, 6});
    ExpectNear(CameraTransform().EulerAngles(), {10, 30, 0}, 1e-2f);
    EXPECT_FLOAT_EQ(camera_->FieldOfView(), 35.0f);
    EXPECT_EQ(Platform::Tween::PlayingCount(), 0);
    controller.Lerp(nullptr);
    EXPECT_EQ(Platform::Tween::PlayingCount(), 0);
}

TEST_F(HeroCameraTest, ASafeZoneTiltsTheCameraByTheCutOffTop) {
    auto safeZone = nodes_->Add<Client::SetCanvasBoundsIOS>(nodes_->Node("Safe"));
    const auto width = static_cast<float>(Platform::Screen::Width());
    const auto height = static_cast<float>(Platform::Screen::Height());
    // The top tenth of the screen is cut off: 0.1 x -40 degrees.
    safeZone->SetEditorTest(true, Platform::Rect(0.0f, 0.0f, width, 0.9f * height));
    Client::CameraHeroInfoController controller(camera_, safeZone, settings_);
    const auto hero = Hero("unknown");
    // The unknown key selects the default pitch of 5, and the tilt adds 0.1 x -40 = -4, leaving
    // the 1 degree expected below.
    controller.Instant(&hero);
    EXPECT_NEAR(CameraTransform().LocalEulerAngles().x, 1.0f, 1e-2f);
}

TEST_F(HeroCameraTest, DestroyingTheControllerStopsTheCamerasTweens) {
    {
        // The inner scope ends the controller's life before the count is read. The camera is still
        // held by the fixture, so only the controller's destructor can have stopped the tweens.
        Client::CameraHeroInfoController controller(camera_, {}, settings_);
        const auto hero = Hero("hero_b");
        controller.Lerp(&hero);
    }
    EXPECT_EQ(Platform::Tween::PlayingCount(), 0);
}

class HeroShowcaseTest : public HeroDisplayWidgetsTest {
protected:
    void SetUp() override {
        HeroDisplayWidgetsTest::SetUp();
        auto camera = nodes_->Add<Platform::Camera>(nodes_->Node("FollowerCamera"));
        auto& target = nodes_->Node("Target");
        follower_ = nodes_->Add<Client::ResourceObjectCameraFollower>(nodes_->Node("Follower"));
        follower_->Configure(camera, target.Handle(), Client::ResourceObjectCameraFollower::SizeMode::Fixed, 64, 64);
        follower_->SetLayer(true, 7);
        auto& model = nodes_->Node("Model", &target);
        // Spin and Head are siblings under the model, so turning the spun node does not carry the
        // stun pivot round with it.
        auto& spin = nodes_->Node("Spin", &model);
        auto& pivot = nodes_->Node("Head", &model);
        // The key must match the one the showcase looks up for its stun effect. The stun test
        // checks that the effect ends up under this node.
        nodes_->Add<Client::ResourceObjectFollowerPivotKey>(pivot)->SetPivot("StunEffect", {});
        pivot_ = &pivot;
        model_ = nodes_->Add<Client::ShowcaseObject>(model);
        model_->rotatedObjects_.push_back(spin.Handle());
        spin_ = &spin;
        follower_->SetContent(model);

        auto& surface = nodes_->Node("Surface");
        drag_ = nodes_->Add<Client::UIDragHandlerDelta>(surface);
        showcase_ = nodes_->Add<Client::UIHeroShowcase>(nodes_->Node("Showcase"));
        showcase_->dragHandlerDelta_ = drag_;
        auto stun = std::make_shared<Platform::NodeTemplate>();
        stun->Name = "Stun";
        showcase_->stunEffectTemplate_ = stun;
        // Far above the largest angle the tests set, 1500, so this limit stays out of the way of
        // the values they check.
        showcase_->maxInertiaSpeed_ = 100000.0f;
        showcase_->SetContent(model_, follower_);
    }
    void Hold() { Send(Platform::InputEvent::Kind::PointerDown, {10, 10}); }
    void Release() { Send(Platform::InputEvent::Kind::PointerUp, {10, 10}); }
    // A drag step of dx pixels, seen by the next frame.
    void DragBy(float dx) {
        Platform::PointerEventData data;
        data.Position = {500.0f + dx, 300.0f};
        data.Delta = {dx * 1920.0f / static_cast<float>(Platform::Screen::Width()), 0.0f};
        drag_->OnDrag(data);
    }
    float SpinY() { return spin_->GetTransform().LocalEulerAngles().y; }

    std::shared_ptr<Client::ResourceObjectCameraFollower> follower_;
    std::shared_ptr<Client::ShowcaseObject> model_;
    std::shared_ptr<Client::UIDragHandlerDelta> drag_;
    std::shared_ptr<Client::UIHeroShowcase> showcase_;
    // Plain pointers into the scene, not owners. They are good until TearDown destroys the nodes.
    Platform::SceneNode* pivot_ = nullptr;
    Platform::SceneNode* spin_ = nullptr;
};

TEST_F(HeroShowcaseTest, ADragAddsItsStepToTheLookAngleAndTheAngleSettlesWhenLetGo) {
    Hold();
    DragBy(30.0f);
    RunFrames(1);
    // The step itself plus one frame of coasting.
    EXPECT_GT(showcase_->LookAngle(), 25.0f);
    EXPECT_LE(showcase_->LookAngle(), 30.0f);
    EXPECT_EQ(drag_->InputValue(), Platform::Vector2(0, 0)) << "the step was taken";
    Release();
    const float before = showcase_->LookAngle();
    // Four seconds of coasting must bring the angle below a twentieth of its value, so from 30 to
    // under 1.5.
    RunFrames(200);
    EXPECT_LT(std::abs(showcase_->LookAngle()), std::abs(before) * 0.05f);
}

TEST_F(HeroShowcaseTest, HoldingStillDampsTheAngle) {
    showcase_->SetLookAngle(100.0f);
    drag_->OnPointerDown(*std::make_unique<Platform::PointerEventData>());
    // No frames are run explicitly after this, so the angle has to drop from 100 to about half or
    // less by the time Hold returns.
    Hold();
    EXPECT_LT(showcase_->LookAngle(), 50.0f + 1e-3f);
}

TEST_F(HeroShowcaseTest, SpinningTooFastStunsForThreeSecondsOfRealTimeThenInputWorksAgain) {
    Hold();
    Platform::PointerEventData begin;
    drag_->OnBeginDrag(begin);  // dragging, so holding still does not damp the angle
    showcase_->SetLookAngle(1500.0f);
    RunFrames(1);
    auto* stun = showcase_->StunInstance();
    // Stops the test here on null, because the lines below dereference the instance.
    ASSERT_NE(stun, nullptr);
    EXPECT_EQ(stun->Parent(), pivot_) << "under the follower's stun pivot";
    EXPECT_TRUE(stun->ActiveSelf());
    EXPECT_EQ(stun->Layer(), 7);
    // Doubling 1500 gives 3000, and a frame of coasting takes some of that away. The bound of 2000
    // leaves room for the loss yet cannot be reached without the doubling.
    EXPECT_GT(showcase_->LookAngle(), 2000.0f) << "the angle doubled";

    // Input is ignored while the stun lasts; the model coasts.
    const float spinBefore = SpinY();
    const float angle = showcase_->LookAngle();
    // This step is left waiting in the handler on purpose. Once the stun ends it must be dropped,
    // not applied late, which the check after the wait confirms.
    DragBy(50.0f);
    RunFrames(1);
    EXPECT_NE(drag_->InputValue(), Platform::Vector2(0, 0)) << "the drag was not taken";
    EXPECT_LT(showcase_->LookAngle(), angle);
    EXPECT_NE(SpinY(), spinBefore);
    Release();

    // Three seconds of real time, with the game clock slowed, which must not matter.
    Platform::Time::SetTimeScale(0.1f);
    // Together with the frames already run this comes to about 2.9 seconds, just short of the end.
    // The five frames that follow carry it past 3.
    RunFrames(145);
    EXPECT_TRUE(stun->ActiveSelf());
    RunFrames(5);
    // The time scale is global, so it is put back before the checks that follow and before any
    // later test.
    Platform::Time::SetTimeScale(1.0f);
    EXPECT_FALSE(stun->ActiveSelf());
    EXPECT_EQ(showcase_->EasterEndTime(), -1.0f);
    EXPECT_EQ(drag_->InputValue(), Platform::Vector2(0, 0)) << "the handler was reset";

    // Clears whatever spin is left from the stun, so the angle checked below can come only from
    // the new drag of 10.
    showcase_->SetLookAngle(0.0f);
    Hold();
    DragBy(10.0f);
    RunFrames(1);
    EXPECT_GT(showcase_->LookAngle(), 5.0f) << "input works again";
    EXPECT_EQ(showcase_->StunInstance(), stun) << "one stun instance, reused";
}

TEST_F(HeroShowcaseTest, SetContentResetsAndInvalidateStopsTheTurntable) {
    showcase_->SetLookAngle(40.0f);
    showcase_->SetContent(model_, follower_);
    EXPECT_EQ(showcase_->LookAngle(), 0.0f);
    EXPECT_TRUE(showcase_->IsValid());
    showcase_->SetLookAngle(40.0f);
    showcase_->Invalidate();
    RunFrames(3);
    // Exact equality is meant: a turntable still running would have let the angle decay over those
    // three frames.
    EXPECT_EQ(showcase_->LookAngle(), 40.0f);
    // A null object is accepted and leaves the showcase without valid content, even though the
    // follower is still supplied.
    showcase_->SetContent(nullptr, follower_);
    EXPECT_FALSE(showcase_->IsValid());
}

}  // namespace
}  // namespace UiTests
