// The steps of the card-draw cut-scene on the fake-timeline scene: tap rules, timed steps,
// loads that happen once, the hero overlay's upgrade text and the troop chest's errors.

#include <gtest/gtest.h>

#include <limits>

#include "GachaFixture.h"
#include "client/features/gacha/GachaEntryControllers.h"
#include "client/ui/framework/UILobbyElements.h"

namespace Client::GachaTests {
namespace {

// Each test builds one cut-scene step by hand and drives it frame by frame on a clock it sets
// through dt_, checking time scale, play counts, labels and the frame in which the step ends. Most
// go through the same path: a frame passes, Play starts the step, each further frame is followed
// by Update, and Dispose cleans up. The scene, its timelines and the two stores come from the
// fixture and are shared by the steps within a test, so play counts are compared with a baseline
// where several steps use one timeline. Load tests add registries that carry finished or failed
// loads from step to step.
class GachaStepsTest : public GachaFixture {
protected:
    // Plays the step after a first frame, then runs frames (key down in the listed ones) until it
    // is finished; the frame number it finished in, or -1.
    int RunStep(IGachaEntryController& step, const std::set<int>& taps, int max = 400) {
        // The frame before Play gives the step a start time and an input state of its own, so
        // frame 1 is the first one after the start.
        Frame();
        step.Play();
        for (int frame = 1; frame <= max; ++frame) {
            Frame(taps.count(frame) != 0);
            // A step that finished inside Play is not updated, yet it is still reported as frame
            // 1, because the check comes after a frame has run. Tests that must tell the two apart
            // look at IsFinished straight after Play.
            if (!step.IsFinished()) step.Update();
            if (step.IsFinished()) return frame;
        }
        return -1;
    }
};

TEST_F(GachaStepsTest, ATroopRevealIsHurriedByTheFirstNewTapEndedByATapAfterItAndAlwaysLeavesTimeSpeedOne) {
    dt_ = 0.05f;
    GachaSpawnTroopsController step(*scene_, Troop("footman_3"), *troops_);
    // The key is still down from the step before: it counts for nothing, nor does holding it.
    Platform::InputEvent down;
    down.EventKind = Platform::InputEvent::Kind::PointerDown;
    Platform::Input::Current()->Inject(down);
    RunFrames(1, dt_);
    step.Play();
    step.Update();
    EXPECT_EQ(Platform::Time::TimeScale(), 1.0f) << "the tap that ended the step before";
    EXPECT_EQ(OneShots(), std::vector<std::string>{"card"});
    Frame();
    step.Update();
    EXPECT_EQ(Platform::Time::TimeScale(), 1.0f);
    // A new tap during the reveal hurries it.
    Frame(true);
    step.Update();
    EXPECT_EQ(Platform::Time::TimeScale(), 3.0f);
    EXPECT_FALSE(step.IsFinished());
    // The reveal (0.25 s, then 0.2 s) runs on, three times as fast; no tap, no end.
    Frames(10);
    // Ten frames of 0.05 s make 0.5 s even at normal speed, more than the 0.45 s of the reveal.
    // The step is therefore past its reveal here and is held open just by the lack of a second
    // tap.
    step.Update();
    EXPECT_FALSE(step.IsFinished());
    EXPECT_EQ(Director(scene_->StarsTimelines[2])->PlayCount(), 1) << "level 3: the third star timeline";
    EXPECT_EQ(Director(scene_->StarsTimelines[0])->PlayCount(), 0);
    Frame(true);
    step.Update();
    EXPECT_TRUE(step.IsFinished());
    step.Dispose();
    EXPECT_EQ(Platform::Time::TimeScale(), 1.0f);
    // The count is taken after the first Dispose, so the difference below belongs to the second
    // one alone.
    const int stops = Director(scene_->StarsTimelines[2])->StopCount();
    step.Dispose();
    EXPECT_EQ(Director(scene_->StarsTimelines[2])->StopCount(), stops + 1) << "a second Dispose only stops again";
    EXPECT_EQ(Platform::Time::TimeScale(), 1.0f);
}

TEST_F(GachaStepsTest, DisposingARevealMidwayPutsTimeSpeedBackAndStopsItsSequence) {
    GachaSpawnTroopsController step(*scene_, Troop("footman_2"), *troops_);
    Frame();
    step.Play();
    // The tap raises the time scale to 3, which is global state: left there, it would speed up
    // whatever plays next. Dispose has to restore it even though the step has not finished.
    Frame(true);
    step.Update();
    ASSERT_EQ(Platform::Time::TimeScale(), 3.0f);
    step.Dispose();
    EXPECT_EQ(Platform::Time::TimeScale(), 1.0f);
    const int plays = Director(scene_->StarsTimelines[1])->PlayCount();
    Frames(20);
    EXPECT_EQ(Director(scene_->StarsTimelines[1])->PlayCount(), plays) << "the killed sequence plays nothing more";
}

TEST_F(GachaStepsTest, AClaimCardShowsItsCountOnlyAboveOneAndWaitsForTheButtonNotForATap) {
    struct Case {
        int32_t Count;
        bool Shown;
        std::string Text;
    };
    for (const auto& c : std::vector<Case>{{1, false, ""}, {-1, false, ""}, {5, true, "x5"}}) {
        GachaSpawnTroopsClaimController step(*scene_, Troop("footman_3"), c.Count, *troops_);
        auto troops = FindPart<GachaUITroopsDefinition>(scene_->UITroopsDefinition.Get());
        ASSERT_NE(troops, nullptr);
        // The label belongs to the shared scene, so it is emptied first. For counts 1 and -1 the
        // text must still be empty afterwards, while 5 must give "x5".
        troops->CountText.lock()->SetText("");
        // The three cases play the same level 3 timeline, so its count grows from case to case and
        // just the increase of one is checked.
        const int plays = Director(scene_->StarsTimelines[2])->PlayCount();
        EXPECT_EQ(RunStep(step, {3, 20, 30}, 40), -1) << "taps never end a claim card";
        EXPECT_EQ(Director(scene_->StarsTimelines[2])->PlayCount(), plays + 1);
        const auto label = troops->CountText.lock();
        EXPECT_EQ(label->Node()->ActiveSelf(), c.Shown) << c.Count;
        EXPECT_EQ(label->Text(), c.Text) << c.Count;
        EXPECT_TRUE(Active(scene_->ClaimButton)) << "after the stars";
        // The click ends the step by itself: no frame and no Update run between it and the check.
        Click(scene_->ClaimButton);
        EXPECT_TRUE(step.IsFinished());
        step.Dispose();
        EXPECT_FALSE(Active(scene_->ClaimButton));
        EXPECT_FALSE(label->Node()->ActiveSelf());
    }
}

TEST_F(GachaStepsTest, AHeroSpawnTappedAtOnceStillLastsItsCooldownAndWithoutATapNeverEnds) {
    dt_ = 0.125f;  // SpawnHeroCd 0.5 s: four frames
    GachaSpawnHeroController tapped(*scene_, Hero("ember_knight"), *heroes_);
    // The step may end once its start plus 0.5 s lies below the current time. Frame 4 is exactly
    // 0.5 s after the start, which is not enough, so frame 5 ends it. Multiples of 0.125 are exact
    // in binary, so the equal case does not depend on rounding.
    EXPECT_EQ(RunStep(tapped, {1}), 5) << "finish time strictly below now";
    EXPECT_EQ(OneShots().back(), "hero2") << "the clip of its rarity type";
    tapped.Dispose();

    GachaSpawnHeroController untouched(*scene_, Hero("ember_knight"), *heroes_);
    // One hundred frames are 12.5 s, far beyond the cooldown, so time alone does not end the step.
    EXPECT_EQ(RunStep(untouched, {}, 100), -1);
}

TEST_F(GachaStepsTest, TimedStepsFinishAfterTheirTimeAndChestSpawnsOnATap) {
    dt_ = 0.125f;
    struct Case {
        const char* Name;
        // A factory rather than a finished step, so that each step is constructed when its turn
        // comes, after the one before has been disposed. Several of them work on the same
        // TemplateChest.
        std::function<std::unique_ptr<IGachaEntryController>()> Make;
        std::set<int> Taps;
        int Finish;
    };
    const std::vector<Case> cases{
        // Duration 0.3 s from start 0.125: strictly below now at 0.5.
        {"prespawn timeline", [&] { return std::make_unique<GachaTimelineController>(scene_->HeroPrespawnTimeline); }, {}, 3},
        {"careless fader", [&] { return std::make_unique<GachaTimelineCarelessController>(scene_->FaderTimeLine); }, {}, 0},
        {"chest tapped at once", [&] { return std::make_unique<GachaEntryChestSpawnController>(*scene_, scene_->TemplateChest); }, {1}, 2},
        {"chest tapped late", [&] { return std::make_unique<GachaEntryChestSpawnController>(*scene_, scene_->TemplateChest); }, {6}, 6},
        {"chest untouched", [&] { return std::make_unique<GachaEntryChestSpawnController>(*scene_, scene_->TemplateChest); }, {}, -1},
        {"troop chest opens", [&] { return std::make_unique<GachaEntryChestOpenController>(*scene_, false); }, {}, 5},
        {"hero chest opens", [&] { return std::make_unique<GachaEntryChestOpenController>(*scene_, true); }, {}, 7},
    };
    for (const auto& c : cases) {
        auto step = c.Make();
        Frame();
        step->Play();
        // Looking before the first frame gives 0 to a step that ends within Play, as the careless
        // fader does, and keeps it apart from one that needs a frame. A result of -1 means still
        // running after 60 frames, or 7.5 s.
        int finished = step->IsFinished() ? 0 : -1;
        for (int frame = 1; finished < 0 && frame <= 60; ++frame) {
            Frame(c.Taps.count(frame) != 0);
            step->Update();
            if (step->IsFinished()) finished = frame;
        }
        EXPECT_EQ(finished, c.Finish) << c.Name;
        step->Dispose();
    }
    EXPECT_EQ(Director(scene_->FaderTimeLine)->State(), Platform::PlayState::Playing) << "the careless step leaves it on";
}

TEST_F(GachaStepsTest, TheTapHintComesAfterTwoSecondsAndGoesWithTheStep) {
    dt_ = 0.25f;
    GachaEntryChestSpawnController step(*scene_, scene_->TemplateChest);
    Frame();
    step.Play();
    EXPECT_TRUE(Active(scene_->TemplateChest.Chest));
    // Update runs once after all eight frames, so the hint has to follow the clock and not a count
    // of updates. 8 x 0.25 is exactly 2 s, which does not show it; the ninth frame, at 2.25 s,
    // does.
    Frames(8);
    step.Update();
    EXPECT_FALSE(Active(scene_->TapTap)) << "at exactly 2 s";
    Frame();
    step.Update();
    EXPECT_TRUE(Active(scene_->TapTap));
    step.Dispose();
    EXPECT_FALSE(Active(scene_->TapTap));
}

TEST_F(GachaStepsTest, AHeroModelOrTroopChestAlreadyMadeIsNotLoadedAgainAndAFailedLoadStillEnds) {
    GachaHeroInstances instances;
    GachaLoadTemplateHero first(Hero("ember_knight"), *heroes_, scene_->HeroContainer, instances);
    EXPECT_EQ(RunStep(first, {}), 1);
    ASSERT_NE(instances.Find(HeroRow("ember_knight")), nullptr);
    // The model is stored inactive: loading and showing are separate steps, and
    // GachaActivatorHeroController does the showing.
    EXPECT_FALSE(instances.Find(HeroRow("ember_knight"))->ActiveSelf());
    GachaLoadTemplateHero again(Hero("ember_knight"), *heroes_, scene_->HeroContainer, instances);
    // No frame runs here. Finding the instance already stored must finish the step within Play,
    // and the list of started loads must still hold one entry.
    again.Play();
    EXPECT_TRUE(again.IsFinished());
    EXPECT_EQ(heroes_->models.started, std::vector<std::string>{"ember_knight"});

    heroes_->models.failing.insert("ash_mage");
    GachaLoadTemplateHero failed(Hero("ash_mage"), *heroes_, scene_->HeroContainer, instances);
    EXPECT_EQ(RunStep(failed, {}), 1) << "a failed model is logged and passed";
    EXPECT_EQ(instances.Find(HeroRow("ash_mage")), nullptr);
    GachaActivatorHeroController show(HeroRow("ash_mage"), instances, true);
    show.Play();  // finds nothing and does nothing

    GachaInstanceRegistry registry;
    const auto* row = TemplateRow("offer_chest_gacha");
    // A held load stays pending until Complete is called, which lets the test see the step wait
    // for five frames before it ends.
    nodes_->loads.held.insert("offer_chest_gacha");
    GachaChestTroopsLoadController load(*nodes_, *row, scene_->ChestTroopsContainer, registry);
    EXPECT_EQ(RunStep(load, {}, 5), -1) << "waits for its load";
    nodes_->loads.Complete("offer_chest_gacha");
    Frame();
    load.Update();
    EXPECT_TRUE(load.IsFinished());
    GachaChestTroopsLoadController loadAgain(*nodes_, *row, scene_->ChestTroopsContainer, registry);
    loadAgain.Play();
    EXPECT_TRUE(loadAgain.IsFinished());
    EXPECT_EQ(nodes_->loads.started, std::vector<std::string>{"offer_chest_gacha"});
    instances.DestroyAll();
    registry.DestroyAll();
}

TEST_F(GachaStepsTest, TheUpgradeTextShowsWhenTheBarAsksWithEnoughShardsUnlessTheHeroIsNew) {
    auto hero = FindPart<GachaUIHeroDefinition>(scene_->UIHeroDefinition.Get());
    ASSERT_NE(hero, nullptr);
    const auto upgrade = hero->UpgradeAvailableText.lock();
    for (const bool isNew : {true, false}) {
        // The count of 8 is what the overlay prints as "x8". The loop repeats the same numbers for
        // a new and a known hero, so the flag is the single difference.
        GachaHeroInfoController step(*scene_, Hero("ember_knight", isNew, 4, 8), *heroes_);
        step.Play();
        EXPECT_FALSE(upgrade->Node()->ActiveSelf());
        EXPECT_EQ(hero->NewHeroText.lock()->Node()->ActiveSelf(), isNew);
        EXPECT_EQ(hero->CountText.lock()->Text(), "x8");
        EXPECT_EQ(step.Level(99), 1);
        EXPECT_EQ(step.Bounds(3), (std::pair<int32_t, int32_t>{0, 30}));
        EXPECT_FALSE(step.IsUpgradeAvailable(9));
        EXPECT_FALSE(upgrade->Node()->ActiveSelf());
        // The query has a side effect: a positive answer also turns the upgrade text on. For a new
        // hero the answer is still true, but the text stays hidden.
        EXPECT_TRUE(step.IsUpgradeAvailable(12));
        EXPECT_EQ(upgrade->Node()->ActiveSelf(), !isNew) << "new: " << isNew;
        EXPECT_THROW(step.Bounds(6), Ember::ArgumentOutOfRangeException) << "the widget's call fails, not the step";
        step.Dispose();
    }
    EXPECT_EQ(hero->HeroProgressLevel.lock()->DataSource(), nullptr) << "the bar forgets the steps that went";
}

TEST_F(GachaStepsTest, TroopChestStepsRejectAKeyNeverLoadedAndAnObjectThatIsNoTroopChest) {
    GachaInstanceRegistry registry;
    GachaEntryChestTroopsSpawnController spawn(*scene_, registry, "missing");
    GachaChestTroopsOpenController open(registry, "missing");
    // Both steps must name the missing key and the load step that has to come before them.
    const std::string notFound = "missing is not found in registry, you should call GachaChestTroopsLoadController step before";
    for (IGachaEntryController* step : std::vector<IGachaEntryController*>{&spawn, &open}) {
        try {
            step->Play();
            ADD_FAILURE() << "no error";
        } catch (const Ember::ArgumentException& e) {
            EXPECT_EQ(std::string(e.what()).find(notFound) != std::string::npos, true) << e.what();
        }
    }
    // The key exists here, but its node carries no chest definition, so the lookup succeeds and
    // the type check is what throws.
    auto& plain = Engine().CreateNode("Plain");
    registry.Register("plain", plain.Handle());
    GachaChestTroopsOpenController wrong(registry, "plain");
    try {
        wrong.Play();
        ADD_FAILURE() << "no error";
    } catch (const Ember::ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find("plain is not a GachaChestTroopsSceneDefinition"), std::string::npos);
    }
    // A key whose load failed is passed at once.
    registry.RegisterFailed("broken");
    GachaChestTroopsOpenController broken(registry, "broken");
    broken.Play();
    EXPECT_TRUE(broken.IsFinished());
}

}  // namespace
}  // namespace Client::GachaTests
