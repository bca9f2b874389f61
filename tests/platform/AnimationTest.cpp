// The animation step: the state-machine animator over a controller file, clip events, the clip
// player and the timeline director.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/Rig.h"
#include "platform/tween/Tween.h"
#include "platform/time/Time.h"
#include "support/HeadlessEngineFixture.h"

namespace PlatformTests {
namespace {

using Platform::Animator;

// Idle is the state the hero starts in. Walk plays the same clip as Idle, so only the state's name
// tells them apart, and it has no transition out. Attack goes back to Idle by exit time alone,
// with no condition. The failure test below edits copies of this text by searching for parts of
// it.
const char* HeroController = R"({"type": "Platform.AnimatorController", "members": {
    "parameters": [{"name": "Attack", "type": "Trigger"}, {"name": "Moving", "type": "Bool"},
                   {"name": "Power", "type": "Float", "float": 0.5}],
    "states": [{"name": "Idle", "clip": "Anim/Idle"}, {"name": "Attack", "clip": "Anim/Swing"},
               {"name": "Walk", "clip": "Anim/Idle"}],
    "transitions": [{"from": "Idle", "to": "Attack", "conditions": [{"parameter": "Attack", "mode": "If"}]},
                    {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Moving", "mode": "If"}]},
                    {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}})";

// Counts a state's visits.
class Visits : public Platform::StateMachineBehaviour {
public:
    // Each counter grows by one per callback, so after n complete visits both must equal n.
    int Enters = 0, Exits = 0;
    void OnStateEnter(Animator&, const Platform::AnimatorStateInfo&) override { ++Enters; }
    void OnStateExit(Animator&, const Platform::AnimatorStateInfo&) override { ++Exits; }
};

// Takes clip events on the animator's node.
class Listener : public Platform::Component {
public:
    std::vector<std::string> Heard;
    std::vector<Platform::HookHandle> Handlers;

protected:
    // Step is registered twice, once with the event's integer and once without arguments, so one
    // Step event adds two entries, "Step 7" and then "Step". The handles are kept because a
    // handler stays registered only while its handle lives.
    void OnCreate() override {
        Handlers.push_back(Platform::AnimationEvents::Add(
            *this, "Step", std::function<void(int32_t)>([this](int32_t foot) { Heard.push_back("Step " + std::to_string(foot)); })));
        Handlers.push_back(Platform::AnimationEvents::Add(
            *this, "Step", std::function<void()>([this] { Heard.push_back("Step"); })));
        Handlers.push_back(Platform::AnimationEvents::Add(
            *this, "Shout", std::function<void(const std::string&)>([this](const std::string& s) { Heard.push_back(s); })));
    }
};

// In Update: asks for an attack and starts a tween; in LateUpdate: notes what it sees.
class Driver : public Platform::Component {
public:
    // The component names the two callbacks it wants, Update and LateUpdate. It holds a plain
    // reference, so the animator must outlive it.
    explicit Driver(Animator& animator)
        : Component(Platform::ComponentUpdates::Update | Platform::ComponentUpdates::LateUpdate), animator_(animator) {}
    float Value = 0.0f;
    std::vector<std::string> Seen;

protected:
    void Update() override {
        // An exact frame number makes the request happen once. Both requests come from the same
        // Update, so any difference in when they take effect is due to the order of the engine's
        // steps.
        if (Platform::Time::FrameCount() == 2) {
            animator_.SetTrigger("Attack");
            Platform::Tween::To([this] { return Value; }, [this](float v) { Value = v; }, 1.0f, 0.1f);
        }
    }
    void LateUpdate() override {
        // Each frame adds one note, made of the current state and whether the tween has moved
        // Value from zero.
        Seen.push_back(std::string(animator_.GetCurrentAnimatorStateInfo().IsName("Attack") ? "Attack" : "Idle") +
                       (Value == 0.0f ? " still" : " moved"));
    }

private:
    Animator& animator_;
};

class AnimationTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        Platform::PlatformSettings settings;
        // Resources are looked up in the test's own temporary folder. The engine can be installed
        // before the files are written, because a file is read only when something loads it.
        settings.ResourcesFolder = Folder().string();
        InstallEngine(settings);
        // The idle clip loops every second with its event halfway, at 0.5, 1.5, 2.5 and so on. The
        // swing below does not loop and has its event exactly at its end, which checks that the
        // last moment of a clip is not lost.
        Write("Anim/Idle.json", R"({"type": "Platform.Clip", "members": {"length": 1, "loop": true,
            "events": [{"time": 0.5, "function": "Step", "int": 7}]}})");
        Write("Anim/Swing.json", R"({"type": "Platform.Clip", "members": {"length": 1,
            "events": [{"time": 1, "function": "Shout", "text": "Ha"}]}})");
        Write("Anim/Hero.json", HeroController);
        Write("Anim/Intro.json", R"({"type": "Platform.TimelineAsset", "members": {"duration": 4}})");
        Write("Anim/Tracks.json", R"({"type": "Platform.TimelineAsset", "members": {"duration": 1,
            "tracks": ["Glow", "Shake"]}})");
        // The animator comes with the template and finds its controller by path, so every hero
        // goes through the same loading as a real one.
        Write("Heroes/Hero.json", R"({"type": "Platform.NodeTemplate", "root": {"components": [
            {"type": "Platform.Animator", "members": {"controller": "Anim/Hero"}}]}})");
    }

    std::filesystem::path Folder() const { return TempDir() / "resources"; }
    void Write(const std::string& file, const std::string& text) {
        const auto at = Folder() / file;
        // Parent folders are made on demand. The stream is a temporary, so the file is complete
        // and closed at the end of the next statement and can be loaded straight away.
        std::filesystem::create_directories(at.parent_path());
        std::ofstream(at, std::ios::binary) << text;
    }

    // The hero from its template, with a listener beside the animator.
    Animator& Hero() {
        const auto original = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("Heroes/Hero"));
        auto& node = Engine().Instantiate(*original);
        // A second call replaces listener_, so it always belongs to the hero made last.
        listener_ = std::make_shared<Listener>();
        Engine().AddComponent(node, listener_);
        // The returned reference stays valid because the node goes on owning the animator.
        return *node.GetComponent<Animator>();
    }

    static bool In(const Animator& animator, const char* state) {
        return animator.GetCurrentAnimatorStateInfo().IsName(state);
    }

    size_t Warnings() {
        size_t count = 0;
        for (const auto& line : Engine().ConsoleLines()) {
            // The comparison adds 1 for a warning and 0 for any other line. The console is never
            // cleared here, so callers compare against an earlier count.
            count += line.Kind == Platform::HeadlessEngine::ConsoleKind::Warning;
        }
        return count;
    }

    std::shared_ptr<Listener> listener_;
};

TEST_F(AnimationTest, ATriggerFiresItsTransitionAndIsConsumed) {
    auto& hero = Hero();
    RunFrames(2, 0.1);
    EXPECT_TRUE(In(hero, "Idle"));
    hero.SetTrigger("Attack");
    // A pending trigger reads as true through GetBool until a transition takes it.
    EXPECT_TRUE(hero.GetBool("Attack"));
    RunFrames(1, 0.1);
    EXPECT_TRUE(In(hero, "Attack"));
    EXPECT_FALSE(hero.GetBool("Attack"));
    // The transition has no blend time, so it is finished within the frame that started it.
    EXPECT_FALSE(hero.IsInTransition());
}

TEST_F(AnimationTest, AnimatorsAdvanceBeforeLateUpdateAndTweensAfterIt) {
    auto& hero = Hero();
    auto driver = std::make_shared<Driver>(hero);
    Engine().AddComponent(*hero.Node(), driver);
    // One note is taken per frame, so three frames give the three entries compared below.
    RunFrames(3, 0.1);
    // Frame 2: the trigger set in Update is taken at the animation step; the tween made in
    // Update first moves at that frame's tween step, after LateUpdate.
    EXPECT_EQ(driver->Seen, (std::vector<std::string>{"Idle still", "Attack still", "Attack moved"}));
}

TEST_F(AnimationTest, ABoolConditionHoldsItsTransitionUntilTrue) {
    auto& hero = Hero();
    // Nothing sets Moving during these frames, so time alone must not move the hero out of Idle.
    RunFrames(5, 0.1);
    EXPECT_TRUE(In(hero, "Idle"));
    hero.SetBool("Moving", true);
    RunFrames(1, 0.1);
    EXPECT_TRUE(In(hero, "Walk"));
}

TEST_F(AnimationTest, AnExitTimeOfOneLeavesAtTheClipsEndAndBehavioursRunOncePerVisit) {
    auto& hero = Hero();
    auto visits = std::make_shared<Visits>();
    hero.AddBehaviour("Attack", visits);
    // Behaviours can only be attached to a state the controller has; an unknown name is an error,
    // not a warning as it is for parameters.
    EXPECT_THROW(hero.AddBehaviour("Nope", visits), Ember::ArgumentException);
    for (int visit = 1; visit <= 2; ++visit) {
        // The trigger was used up by the previous visit, so each visit has to set it again.
        hero.SetTrigger("Attack");
        RunFrames(1, 0.1);
        ASSERT_TRUE(In(hero, "Attack"));
        // The frame that enters Attack leaves its clip at zero, so nine more frames of 0.1 s bring
        // it to 0.9, still short of the exit time of 1.
        RunFrames(9, 0.1);
        EXPECT_TRUE(In(hero, "Attack")) << "visit " << visit;
        RunFrames(1, 0.1);  // normalised time reaches 1
        EXPECT_TRUE(In(hero, "Idle")) << "visit " << visit;
        EXPECT_EQ(visits->Enters, visit);
        EXPECT_EQ(visits->Exits, visit);
    }
    // The swing's event at its end fired once per visit.
    EXPECT_EQ(std::count(listener_->Heard.begin(), listener_->Heard.end(), "Ha"), 2);
}

TEST_F(AnimationTest, StateInfoReportsTheStateItsNormalisedTimeAndLengthAtItsSpeed) {
    auto& hero = Hero();
    RunFrames(3, 0.1);
    auto info = hero.GetCurrentAnimatorStateInfo();
    EXPECT_EQ(info.ShortNameHash, Animator::StringToHash("Idle"));
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_FALSE(info.IsName("Walk"));
    // Three frames of 0.1 s on a one-second clip give 0.3.
    EXPECT_NEAR(info.NormalizedTime, 0.3f, 1e-5f);
    EXPECT_EQ(info.Length, 1.0f);
    EXPECT_TRUE(info.Loop);

    // At speed 2 the one-second swing is over in half a second.
    hero.SetSpeed(2.0f);
    hero.SetTrigger("Attack");
    // This frame only enters the state. The next four advance the clip by 0.1 * 2 each, to 0.8,
    // and the fifth takes it to 1, where the exit time applies.
    RunFrames(1, 0.1);
    RunFrames(4, 0.1);
    EXPECT_TRUE(In(hero, "Attack"));
    EXPECT_NEAR(hero.GetCurrentAnimatorStateInfo().NormalizedTime, 0.8f, 1e-5f);
    EXPECT_EQ(hero.GetCurrentAnimatorStateInfo().Speed, 2.0f);
    RunFrames(1, 0.1);
    EXPECT_TRUE(In(hero, "Idle"));
}

TEST_F(AnimationTest, AClipEventFiresOncePerLoopAndTwiceWhenAFrameCrossesTwoLoops) {
    Hero();
    RunFrames(4, 0.1);
    EXPECT_TRUE(listener_->Heard.empty());
    RunFrames(1, 0.1);  // 0.5 s
    // One event, two entries, because the listener has both kinds of Step handler.
    EXPECT_EQ(listener_->Heard, (std::vector<std::string>{"Step 7", "Step"}));
    RunFrames(10, 0.1);  // 1.5 s
    EXPECT_EQ(listener_->Heard.size(), 4u);
    // A single long frame must deliver every event it passes. Two events with two handlers each
    // add four entries to the four already there.
    RunFrames(1, 2.0);  // 3.5 s: crosses 2.5 and 3.5
    EXPECT_EQ(listener_->Heard.size(), 8u);
    // A handler removed hears nothing more.
    listener_->Handlers.clear();
    RunFrames(1, 1.0);
    EXPECT_EQ(listener_->Heard.size(), 8u);
}

TEST_F(AnimationTest, ParametersTheControllerLacksWarnOnceAndChangeNothing) {
    auto& hero = Hero();
    // Counted beforehand so that warnings from loading the hero do not matter.
    const size_t before = Warnings();
    hero.SetBool("Flying", true);
    ASSERT_EQ(Warnings(), before + 1);
    EXPECT_NE(Engine().ConsoleLines().back().Text.find("Flying"), std::string::npos);
    // A name that exists under another type is treated like one that is missing: a warning, and
    // the value stays at the 0.5 set in the controller.
    hero.SetInteger("Power", 3);  // a float, not an int
    EXPECT_EQ(Warnings(), before + 2);
    EXPECT_EQ(hero.GetFloat("Power"), 0.5f);
    EXPECT_FALSE(hero.GetBool("Moving"));
    RunFrames(2, 0.1);
    EXPECT_TRUE(In(hero, "Idle"));
}

TEST_F(AnimationTest, AControllerNamingAMissingClipOrStateFailsNamingBoth) {
    struct Case {
        const char* name;
        std::string file;
        std::vector<std::string> mentions;
    };
    std::string missingClip = HeroController;
    // The 10 is the length of Anim/Swing, and the 12 below is that of the whole "to": "Walk" text.
    // Both edits work on copies, and a change to the controller text that removes either phrase
    // makes replace throw.
    missingClip.replace(missingClip.find("Anim/Swing"), 10, "Anim/Gone");
    std::string missingState = HeroController;
    missingState.replace(missingState.find(R"("to": "Walk")"), 12, R"("to": "Run")");
    const Case cases[] = {
        {"clip", missingClip, {"Anim/Bad.json", "Anim/Gone"}},
        {"state", missingState, {"Anim/Bad.json", "\"Run\"", "does not exist"}},
    };
    for (const auto& c : cases) {
        // Both cases reuse one path, so the second only reads its own text if the failed first
        // load left nothing in the cache.
        Write("Anim/Bad.json", c.file);
        try {
            Engine().LoadResource("Anim/Bad");
            // Reached only if the load did not throw.
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const Ember::FormatException& e) {
            for (const auto& part : c.mentions) {
                // The message has to name the controller file as well as the missing clip or
                // state, so whoever edits the data can find the spot.
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << c.name << ": " << e.what();
            }
        }
        EXPECT_FALSE(Engine().Resources().IsCached("Anim/Bad"));
    }
    // What loaded before is untouched.
    EXPECT_TRUE(Engine().LoadResource("Anim/Hero"));
}

TEST_F(AnimationTest, TheClipPlayerPlaysByNameAndStopsAtTheEndOfAClipThatDoesNotLoop) {
    auto& node = Engine().CreateNode("Door");
    auto player = std::make_shared<Platform::ClipPlayer>();
    player->SetDefaultClip(std::dynamic_pointer_cast<const Platform::Clip>(Engine().LoadResource("Anim/Swing")));
    player->AddClip(std::dynamic_pointer_cast<const Platform::Clip>(Engine().LoadResource("Anim/Idle")));
    Engine().AddComponent(node, player);
    auto listener = std::make_shared<Listener>();
    Engine().AddComponent(node, listener);
    // The default clip starts by itself once the player is on a node.
    EXPECT_TRUE(player->IsPlaying("Swing"));
    // Ten frames of 0.1 s reach the end of the one-second swing, which stops the player and still
    // delivers the event placed there.
    RunFrames(10, 0.1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(listener->Heard, (std::vector<std::string>{"Ha"}));

    // An unknown name returns false and writes a console line that includes the name, with no
    // exception.
    EXPECT_FALSE(player->Play("Missing"));
    EXPECT_NE(Engine().ConsoleLines().back().Text.find("Missing"), std::string::npos);
    EXPECT_TRUE(player->Play("Idle"));
    RunFrames(30, 0.1);
    EXPECT_TRUE(player->IsPlaying("Idle"));
    // One entry is left from the swing. Three seconds of Idle pass its event at 0.5, 1.5 and 2.5,
    // with two entries each, so the total is 7.
    EXPECT_EQ(listener->Heard.size(), 1u + 3u * 2u);
}

TEST_F(AnimationTest, ACrossFadeSwitchesClipsAndAClipsOwnSpeedScalesIt) {
    auto& node = Engine().CreateNode("Golem");
    auto player = std::make_shared<Platform::ClipPlayer>();
    // Automatic play begins when the component joins its node, so it is switched off before that.
    player->SetPlayAutomatically(false);
    player->AddClip(std::dynamic_pointer_cast<const Platform::Clip>(Engine().LoadResource("Anim/Idle")));
    player->AddClip(std::dynamic_pointer_cast<const Platform::Clip>(Engine().LoadResource("Anim/Swing")));
    Engine().AddComponent(node, player);
    EXPECT_FALSE(player->CrossFade("Missing", 0.3f));
    EXPECT_TRUE(player->CrossFade("Idle", 0.3f));
    EXPECT_FLOAT_EQ(player->LastFadeLength(), 0.3f);
    EXPECT_FLOAT_EQ(player->ClipSpeed("Idle"), 1.0f);
    player->SetClipSpeed("Idle", 0.5f);
    // The second speed replaces the first and does not multiply it: one frame of 0.1 s then moves
    // the clip by 0.2, where a product of the two would give 0.1.
    player->SetClipSpeed("Idle", 2.0f);
    RunFrames(1, 0.1);
    EXPECT_NEAR(player->Time(), 0.2f, 1e-6f);
    // The new clip starts from zero at its own speed of 1, so the next frame leaves it at 0.1
    // whatever Idle had reached.
    EXPECT_TRUE(player->CrossFade("Swing", 0.1f));
    EXPECT_TRUE(player->IsPlaying("Swing"));
    RunFrames(1, 0.1);
    EXPECT_NEAR(player->Time(), 0.1f, 1e-6f) << "another clip keeps its own speed";
}

TEST_F(AnimationTest, ATimelinePlaysWithGameTimeEvaluatesAtOnceAndStops) {
    auto& node = Engine().CreateNode("Intro");
    auto director = std::make_shared<Platform::PlayableDirector>();
    director->SetPlayableAsset(
        std::dynamic_pointer_cast<const Platform::TimelineAsset>(Engine().LoadResource("Anim/Intro")));
    Engine().AddComponent(node, director);
    EXPECT_EQ(director->Duration(), 4.0);
    EXPECT_EQ(director->State(), Platform::PlayState::Playing);  // played on awake
    director->Pause();
    // A whole second passes while paused and the time must stay at zero. The evaluations checked
    // below also hold no entry for this frame.
    RunFrames(1, 1.0);
    EXPECT_EQ(director->Time(), 0.0);
    director->Play();
    // At half time scale each one-second frame advances the timeline by 0.5, so two frames
    // evaluate it at 0.5 and 1.0.
    Engine().Clock().SetTimeScale(0.5);
    RunFrames(2, 1.0);
    EXPECT_DOUBLE_EQ(director->Time(), 1.0);
    EXPECT_EQ(director->Evaluations(), (std::vector<double>{0.5, 1.0}));

    director->SetTime(2.5);
    // Evaluates at the time just set, without waiting for a frame.
    director->Evaluate();
    EXPECT_EQ(director->Evaluations().back(), 2.5);
    // Stopping also rewinds to zero, unlike Pause, and the state afterwards reads as Paused since
    // there is no separate stopped state expected here.
    director->Stop();
    EXPECT_EQ(director->Time(), 0.0);
    EXPECT_EQ(director->State(), Platform::PlayState::Paused);
    RunFrames(2, 1.0);
    EXPECT_EQ(director->Time(), 0.0);
    // Playing on awake counts as a play; a replay is a stop and then a play.
    EXPECT_EQ(director->PlayCount(), 2);
    EXPECT_EQ(director->StopCount(), 1);
    // The director is already stopped, yet the call still counts, which brings the stops to 2.
    director->Stop();
    director->Play();
    EXPECT_EQ(director->PlayCount(), 3);
    EXPECT_EQ(director->StopCount(), 2);
}

TEST_F(AnimationTest, ATimelineNamesItsTracksAndTheDirectorKeepsWhatEachIsBoundTo) {
    const auto asset = std::dynamic_pointer_cast<const Platform::TimelineAsset>(Engine().LoadResource("Anim/Tracks"));
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->Tracks, (std::vector<std::string>{"Glow", "Shake"}));
    auto& node = Engine().CreateNode("Effect");
    auto& target = Engine().CreateNode("Card");
    auto director = std::make_shared<Platform::PlayableDirector>();
    director->SetPlayableAsset(asset);
    Engine().AddComponent(node, director);
    // A track without a binding gives an empty handle, not an error.
    EXPECT_EQ(director->GetGenericBinding("Glow").Get(), nullptr);
    director->SetGenericBinding("Glow", target.Handle());
    EXPECT_EQ(director->GetGenericBinding("Glow").Get(), &target);
    // Bindings are kept per track name, so binding Glow leaves Shake empty.
    EXPECT_EQ(director->GetGenericBinding("Shake").Get(), nullptr);
}

TEST_F(AnimationTest, AtItsEndATimelineHoldsLoopsOrStopsAsItsWrapModeSays) {
    struct Case {
        Platform::DirectorWrapMode mode;
        double time;
        Platform::PlayState state;
    };
    // Five seconds are played on a four-second timeline. Hold stays at 4 and goes on playing, Loop
    // wraps to 5 - 4 = 1, and None rewinds to 0 and stops.
    const Case cases[] = {
        {Platform::DirectorWrapMode::Hold, 4.0, Platform::PlayState::Playing},
        {Platform::DirectorWrapMode::Loop, 1.0, Platform::PlayState::Playing},
        {Platform::DirectorWrapMode::None, 0.0, Platform::PlayState::Paused},
    };
    for (const auto& c : cases) {
        Write("Cutscenes/Intro.json", R"({"type": "Platform.NodeTemplate", "root": {"components": [
            {"type": "Platform.PlayableDirector", "members": {"playableAsset": "Anim/Intro", "wrapMode": ")" +
            std::string(c.mode == Platform::DirectorWrapMode::Hold ? "Hold" : c.mode == Platform::DirectorWrapMode::Loop ? "Loop" : "None") +
            R"("}}]}})");
        // Each case rewrites the same template file, so it also gets a new engine, whose cache
        // cannot hold the template of the case before.
        InstallEngine([&] {
            Platform::PlatformSettings settings;
            settings.ResourcesFolder = Folder().string();
            return settings;
        }());
        const auto original = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("Cutscenes/Intro"));
        auto& node = Engine().Instantiate(*original);
        const auto director = node.GetComponent<Platform::PlayableDirector>();
        EXPECT_EQ(director->State(), Platform::PlayState::Playing);  // played on awake
        RunFrames(5, 1.0);
        EXPECT_DOUBLE_EQ(director->Time(), c.time);
        EXPECT_EQ(director->State(), c.state);
    }
}

}  // namespace
}  // namespace PlatformTests

namespace PlatformTests {
namespace {

// A rig needs no resource files, so the plain headless engine is enough.
class RigTest : public TestSupport::HeadlessEngineFixture {};

TEST_F(RigTest, TheWeightIsClampedTweenedOnGameTimeAndEveryChangeRecorded) {
    auto& node = Engine().CreateNode("tentacle");
    auto rig = std::make_shared<Platform::Rig>();
    Engine().AddComponent(node, rig);
    EXPECT_FLOAT_EQ(rig->Weight(), 1.0f);
    // The value is clamped to 1, which the rig already has, and a change to the same weight is not
    // recorded.
    rig->SetWeight(2.0f);
    EXPECT_TRUE(rig->WeightChanges().empty()) << "clamped to the weight it already had";
    rig->SetWeight(-1.0f);
    ASSERT_EQ(rig->WeightChanges(), std::vector<float>{0.0f});

    rig->TweenWeight(1.0f, 0.5f).SetEase(Platform::Ease::Linear);
    // 13 frames of 0.02 s make 0.26 s, and 0.26 / 0.5 is 0.52 on a linear ease from 0 to 1. The 20
    // frames that follow run past the end, where the weight must rest at exactly 1.
    RunFrames(13, 0.02);
    EXPECT_NEAR(rig->Weight(), 0.52f, 1e-4f);
    RunFrames(20, 0.02);
    EXPECT_FLOAT_EQ(rig->Weight(), 1.0f);
    EXPECT_FLOAT_EQ(rig->WeightChanges().back(), 1.0f);

    // The tween dies with the rig's node.
    rig->TweenWeight(0.0f, 1.0f);
    // The tween still has its full second to run. EndFrame carries the destruction out, and the
    // frames after it would touch a dead rig if the tween were still alive.
    Engine().Destroy(node);
    Engine().EndFrame();
    EXPECT_NO_FATAL_FAILURE(RunFrames(5));
}

}  // namespace
}  // namespace PlatformTests
