// The card-draw scene manager: grants queue while a cut-scene shows, an earlier queue first and
// one start per frame; summaries for drops of several items; the ambient light put back.

#include "client/startup/managers/GachaManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "ManagersFixture.h"
#include "client/core/events/BusEvents.h"
#include "client/startup/managers/CutsceneManager.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/features/notifications/Notificators.h"
#include "client/startup/managers/BannerChecks.h"
#include "client/features/gacha/GachaSceneGameControllerBuyCard.h"
#include "client/features/gacha/GachaSceneParts.h"
#include "client/features/gacha/GachaSummarySteps.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/GachaSceneDefinition.h"
#include "platform/input/Input.h"
#include "platform/ui/Selectable.h"
#include "config/battle/TroopsLevelConfig.h"
#include "platform/render/RenderSettings.h"

namespace Client::Tests {
namespace {

namespace M = Meta::Managers;
using Kind = GachaSceneGameController::Content::Kind;

// Runs the manager on a scene loaded from a test template. Grants reach it in two ways: published
// on the bus, where they queue until a frame starts them, or by calling its handlers, which start
// the cut-scene at once.
class GachaManagerTest : public ManagersFixture {
protected:
    void SetUp() override {
        ManagersFixture::SetUp();
        // The types come first, because the template below is built from components registered
        // here.
        RegisterSettingsAssetTypes();
        RegisterFrameworkComponentTypes();
        RegisterGachaTypes();
        auto tmpl =
            std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("Gacha/TestGachaScene"));
        // If this fails, the test body is skipped but TearDown still runs with manager_ at null,
        // which is why TearDown checks it.
        ASSERT_NE(tmpl, nullptr);
        auto& sceneNode = Engine().Instantiate(*tmpl);
        scene_ = sceneNode.GetComponent<GachaSceneDefinition>();
        // The scene is switched off before the manager gets it, so a test starts with nothing
        // showing.
        Engine().SetActive(sceneNode, false);
        auto& node = Engine().CreateNode("GachaManager");
        auto manager = std::make_shared<GachaManager>();
        manager->gachaSceneInstance_ = scene_;
        Engine().AddComponent(node, manager);
        manager_ = manager.get();
        // Levels 3, 1 and 2 for A, B and C are out of order on purpose: sorting by level gives B,
        // C, A, which cannot be mistaken for the order they are passed in.
        troopA_.SetLevel(3);
        troopB_.SetLevel(1);
        troopC_.SetLevel(2);
    }

    void TearDown() override {
        // Covers a set-up that stopped early and a manager that has already lost its node.
        if (manager_ != nullptr && manager_->Node() != nullptr) {
            Engine().Destroy(*manager_->Node());
            Engine().EndFrame();
        }
        ManagersFixture::TearDown();
    }

    // An entry without configs; the tests depend on the kind and number of heroes, not on which
    // hero it is.
    M::GachaHeroEntry Hero(bool isNew = false) const { return M::GachaHeroEntry(nullptr, nullptr, 1, 0, 10, isNew); }

    // One frame as a player who taps every other frame and claims whatever is offered.
    void Advance(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The claim button counts as offered when it is active together with its parents. It
            // is pressed before the frame runs, so that frame already sees the claim.
            if (auto* claim = scene_->ClaimButton.Get(); claim != nullptr && claim->ActiveInHierarchy()) {
                claim->GetComponent<Platform::Button>()->Press();
            }
            Platform::InputEvent event;
            // Even steps press and odd ones let go, so a full tap takes two frames.
            event.EventKind = (tapFrame_++ % 2 == 0) ? Platform::InputEvent::Kind::PointerDown
                                                     : Platform::InputEvent::Kind::PointerUp;
            Platform::Input::Current()->Inject(event);
            RunFrames(1);
        }
    }
    // Kept between calls so that press and release keep alternating. A counter local to Advance
    // would start at 0 each time, and a loop over Advance(1) would send presses without a release.
    int tapFrame_ = 0;

    // The kind of the first content of the cut-scene playing, or none.
    std::optional<Kind> Playing() const {
        // Looks at the first content alone: a cut-scene of several entries is told by what it
        // opens with, for example TroopsEnvironment for a mix of troops and heroes.
        const auto* controller = manager_->Controller();
        if (controller == nullptr || controller->Contents().empty()) {
            return std::nullopt;
        }
        return controller->Contents().front().ContentKind;
    }

    std::shared_ptr<GachaSceneDefinition> scene_;
    GachaManager* manager_ = nullptr;
    Model::Configs::TroopsLevelConfig troopA_;
    Model::Configs::TroopsLevelConfig troopB_;
    Model::Configs::TroopsLevelConfig troopC_;
};

TEST_F(GachaManagerTest, QueuedGrantsStartInTheNextFrameTheHeroFirstThenEachChestTheFrameTheOneBeforeEnds) {
    // Created before anything is published, so the first show event is counted too.
    Recorder<EventGachaVisibility> visibility;
    auto& bus = ServiceBus::Instance();
    M::GachaAddChestEvent firstChest(nullptr, nullptr);
    M::GachaAddChestEvent secondChest(nullptr, nullptr);
    M::GachaAddHeroEvent hero(Hero());
    bus.Publish(firstChest);
    bus.Publish(secondChest);
    // Published last but expected first: the hero queue goes ahead of the chest queue, whatever
    // the order of arrival.
    bus.Publish(hero);
    EXPECT_EQ(manager_->Controller(), nullptr) << "nothing starts during the publication";
    EXPECT_FALSE(manager_->IsVisible());

    RunFrames(1);
    ASSERT_EQ(Playing(), Kind::SingleHero);
    EXPECT_TRUE(manager_->IsVisible());
    EXPECT_TRUE(CutsceneManager::Instance().IsCutscenePlayed());
    EXPECT_FALSE(CanvasOn());

    // Frame by frame: every frame has a cut-scene until the last one ends. A new cut-scene is
    // told by its show event, not by its controller's address, which the allocator may reuse.
    const auto shows = [&visibility] {
        // Hide events are recorded as well, so only those that report visible are counted.
        return std::count_if(visibility.events.begin(), visibility.events.end(),
                             [](const EventGachaVisibility& event) { return event.IsVisible(); });
    };
    // Starts with the hero, whose show event came before the loop and would not be noticed by it.
    std::vector<Kind> shown{Kind::SingleHero};
    int frames = 0;
    // The limit turns a cut-scene that does not end into a failed check instead of an endless
    // loop.
    while (manager_->Controller() != nullptr && frames < 400) {
        const auto before = shows();
        Advance(1);
        ++frames;
        // The count is compared across a single frame, so a new show event with a controller
        // present means a hand-over in that frame. The controller test also has to come first,
        // since Playing() is dereferenced in the branch.
        if (manager_->Controller() != nullptr && shows() != before) {
            shown.push_back(*Playing());
            EXPECT_TRUE(manager_->IsVisible()) << "the next cut-scene starts in the frame the last ended";
        }
    }
    EXPECT_EQ(shown, (std::vector<Kind>{Kind::SingleHero, Kind::Chest, Kind::Chest}));
    EXPECT_FALSE(manager_->IsVisible());
    EXPECT_FALSE(CutsceneManager::Instance().IsCutscenePlayed());
    EXPECT_TRUE(CanvasOn());
    EXPECT_TRUE(CameraOn());
    // Shown, then for each hand-over a hide and a show, then the last hide.
    std::vector<bool> flags;
    for (const auto& event : visibility.events) flags.push_back(event.IsVisible());
    // Three cut-scenes give three pairs of show and hide, six events in all.
    EXPECT_EQ(flags, (std::vector<bool>{true, false, true, false, true, false}));
}

TEST_F(GachaManagerTest, AtMostOneQueuedGrantStartsPerFrameAndNoneWhileTheSceneShows) {
    // Makes the scene count as showing without a cut-scene of its own, so what is tested is the
    // visibility and not a running controller.
    manager_->SetVisibility(true);
    M::GachaAddTroopsEvent troops(&troopA_, 5);
    ServiceBus::Instance().Publish(troops);
    // Several frames, to show that the grant is held back and not merely a frame late.
    RunFrames(3);
    EXPECT_EQ(manager_->Controller(), nullptr);
    manager_->SetVisibility(false);
    // One frame after the scene is hidden is enough, and the grant still has its count of 5, so
    // waiting lost nothing.
    RunFrames(1);
    EXPECT_EQ(Playing(), Kind::SingleTroops);
    EXPECT_EQ(manager_->Controller()->Contents().front().Count, 5);
}

TEST_F(GachaManagerTest, TheBannersCardDrawCheckFollowsTheSceneOnlyWhileInstalled) {
    InstallBannerChecks(true);
    EXPECT_FALSE(NotificationConditions::IsGachaVisible());
    manager_->SetVisibility(true);
    EXPECT_TRUE(IsCardDrawVisible());
    // The manager's state is read through the condition that the notifications use; the line above
    // reads it directly. The two agree while the checks are installed.
    EXPECT_TRUE(NotificationConditions::IsGachaVisible());
    manager_->SetVisibility(false);
    EXPECT_FALSE(NotificationConditions::IsGachaVisible());
    manager_->SetVisibility(true);
    // The scene is left visible on purpose: the false that follows can then come only from the
    // check having been taken out.
    InstallBannerChecks(false);
    EXPECT_FALSE(NotificationConditions::IsGachaVisible());
}

// One drop for the chest rule: how many troops and heroes fall, and whether that calls for a
// summary.
struct SummaryCase {
    const char* Name;
    int Troops;
    int Heroes;
    bool HasSummary;
};

class GachaManagerSummaryTest : public GachaManagerTest, public testing::WithParamInterface<SummaryCase> {};

TEST_P(GachaManagerSummaryTest, AChestShowsASummaryOnlyForADropOfMoreThanOneItem) {
    const auto& param = GetParam();
    std::vector<const Model::Configs::TroopsLevelConfig*> troops;
    // Three configs, so a case may ask for at most three troops.
    const Model::Configs::TroopsLevelConfig* pool[] = {&troopA_, &troopB_, &troopC_};
    for (int i = 0; i < param.Troops; ++i) troops.push_back(pool[i]);
    std::vector<M::GachaHeroEntry> heroes(static_cast<size_t>(param.Heroes), Hero());

    // Calls the manager directly, so the controller is there at once and no frame has to run.
    manager_->PlayChestUI("chest_gold", troops, heroes);
    ASSERT_NE(manager_->Controller(), nullptr);
    const auto& chest = manager_->Controller()->Contents().front();
    EXPECT_EQ(chest.ContentKind, Kind::Chest);
    EXPECT_EQ(chest.ChestKey, "chest_gold");
    EXPECT_EQ(chest.Summary != nullptr, param.HasSummary);

    // A second chest takes the place of the first one's controller. The reference chest leads into
    // that first controller and is not read after this call.
    manager_->PlayerChestTroopsUI(nullptr, troops);
    const auto& offer = manager_->Controller()->Contents().front();
    EXPECT_EQ(offer.ContentKind, Kind::ChestTroops);
    // For TroopAndHero the first chest counts 1 + 1 = 2 items and sums up, while this one sees a
    // single troop and does not.
    EXPECT_EQ(offer.Summary != nullptr, param.Troops > 1) << "the offer chest counts troop entries only";
}

// The cases sit around the limit of one item: none, one of either kind, two alike and two mixed.
// The last argument makes the test names from Name, so the names have to be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Drops, GachaManagerSummaryTest,
                         testing::Values(SummaryCase{"OneTroop", 1, 0, false}, SummaryCase{"OneHero", 0, 1, false},
                                         SummaryCase{"TwoTroops", 2, 0, true},
                                         SummaryCase{"TroopAndHero", 1, 1, true},
                                         SummaryCase{"Nothing", 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(GachaManagerTest, ChestDropsAreSortedAndManyChestsKeepTheEventsOrderWithASortedSummary) {
    manager_->PlayChestUI("chest", {&troopA_, &troopB_, &troopC_}, {});
    const auto& sorted = manager_->Controller()->Contents().front();
    // Rising level: B is 1, C is 2 and A is 3.
    EXPECT_EQ(sorted.Troops, (std::vector<const Model::Configs::TroopsLevelConfig*>{&troopB_, &troopC_, &troopA_}));

    M::GachaAddManyChestsEvent many("chest_many", {&troopA_, &troopB_}, {});
    manager_->AddManyChests(many);
    const auto& chest = manager_->Controller()->Contents().front();
    EXPECT_EQ(chest.ChestKey, "chest_many");
    // The cards keep the event's order, A before B, although A has the higher level.
    EXPECT_EQ(chest.Troops, (std::vector<const Model::Configs::TroopsLevelConfig*>{&troopA_, &troopB_}));
    // The content holds its summary through a base type, so the cast is needed to reach the list
    // of troops; null would mean a summary of another kind.
    const auto* summary = dynamic_cast<const GachaSummaryContent*>(chest.Summary.get());
    ASSERT_NE(summary, nullptr);
    // The summary sorts its own list: B with level 1 stands before A with level 3.
    EXPECT_EQ(summary->Troops(), (std::vector<const Model::Configs::TroopsLevelConfig*>{&troopB_, &troopA_}));

    // A single troop, which would get no summary from PlayChestUI.
    M::GachaAddManyChestsEvent single("chest_one", {&troopA_}, {});
    manager_->AddManyChests(single);
    EXPECT_NE(manager_->Controller()->Contents().front().Summary, nullptr) << "many chests always sum up";
}

TEST_F(GachaManagerTest, AHandlerDisposesTheControllerStillRunning) {
    M::GachaAddHeroEvent hero(Hero());
    manager_->AddHero(hero);
    // Plain frames without taps or a claim, so the hero's timeline is still running when the
    // troops arrive.
    RunFrames(20);
    const auto heroTimeline = scene_->HeroSpawnTimeline.lock();
    ASSERT_EQ(heroTimeline->State(), Platform::PlayState::Playing) << "the hero waits for its claim";
    // Has to be past zero here, or the zero checked after the disposal would prove nothing.
    ASSERT_GT(heroTimeline->Time(), 0.0);

    // Created after the hero has started, so it counts the preparation of the troops alone.
    Recorder<EventGachaPrepare> prepares;
    M::GachaAddTroopsEvent troops(&troopA_, 1);
    manager_->AddTroops(troops);
    EXPECT_EQ(prepares.events.size(), 1u);
    EXPECT_EQ(heroTimeline->State(), Platform::PlayState::Paused) << "the running hero was disposed";
    // Disposal rewinds as well as pauses, so the same timeline can be played from its start by a
    // later hero.
    EXPECT_EQ(heroTimeline->Time(), 0.0);
    EXPECT_EQ(Playing(), Kind::SingleTroops);
    EXPECT_TRUE(manager_->IsVisible());
}

TEST_F(GachaManagerTest, TheAmbientLightIsRestoredToItsSavedEightBitChannelsWhenTheCutsceneEnds) {
    auto& settings = Platform::RenderState::Current()->Settings();
    settings.SetAmbientMode(Platform::AmbientMode::Flat);
    // The channels are picked so that the trip through eight bits shows: 0.5 * 255 = 127.5 becomes
    // 128, 0.25 * 255 = 63.75 becomes 64 and 0.1 * 255 = 25.5 becomes 26.
    settings.SetAmbientLight({0.5f, 0.25f, 0.1f, 1.0f});
    M::GachaAddHeroEvent hero(Hero());
    // The light is saved during this call, so the changes made below must come after it; made
    // earlier, they would be what gets restored.
    manager_->AddHero(hero);
    // The cut-scene lights the scene its own way.
    settings.SetAmbientMode(Platform::AmbientMode::Trilight);
    settings.SetAmbientLight({1.0f, 1.0f, 1.0f, 1.0f});
    // Taps and claims until the hero is done. The light comes back at the end of the cut-scene, so
    // the end is asserted first.
    Advance(60);
    ASSERT_EQ(manager_->Controller(), nullptr);
    EXPECT_EQ(settings.GetAmbientMode(), Platform::AmbientMode::Flat);
    const auto light = settings.AmbientLight();
    // 128 / 255 is about 0.502, not the 0.5 that was set: the saved value is restored, not the
    // exact original.
    EXPECT_FLOAT_EQ(light.r, 128 / 255.0f);
    EXPECT_FLOAT_EQ(light.g, 64 / 255.0f);
    EXPECT_FLOAT_EQ(light.b, 26 / 255.0f);
    EXPECT_FLOAT_EQ(light.a, 1.0f);
}

TEST_F(GachaManagerTest, ManyTroopsAndManyUnitsShowEveryEntryThenTheirSummary) {
    // The hero is named first and the troops second, with counts of 2 and 4.
    M::GachaAddManyUnitsEvent units({Hero(true)}, {{&troopA_, 2}, {&troopB_, 4}});
    manager_->AddManyUnits(units);
    std::vector<Kind> kinds;
    for (const auto& content : manager_->Controller()->Contents()) kinds.push_back(content.ContentKind);
    // Played the other way round: a single environment for the troops, one entry per troop pair,
    // then the hero, with the summary at the end.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::TroopsEnvironment, Kind::TroopsEntry, Kind::TroopsEntry, Kind::SingleHero,
                                        Kind::Summary}));
    const auto& summary = *manager_->Controller()->Contents().back().Summary;
    // Counts entries, not units: two pairs give 2, not 2 + 4 = 6.
    EXPECT_EQ(summary.TroopsCount(), 2);
    EXPECT_EQ(summary.HeroesCount(), 1);
    // A has level 3 and B level 1, so a sorted summary would have begun with B.
    EXPECT_EQ(summary.GetTroop(0), &troopA_) << "the pairs' order, unsorted";
}

TEST_F(GachaManagerTest, ASummaryWaitsForTheClaimAndItsCanvasShowsMeanwhile) {
    manager_->PlayChestUI("chest", {&troopA_, &troopB_}, {});
    const auto summary = FindPart<GachaUISummaryDefenition>(scene_->UISummaryDefenition.Get());
    ASSERT_NE(summary, nullptr);
    int frames = 0;
    // Does not use Advance, which would press the claim button as soon as it was offered and close
    // the summary this test wants to see held.
    while (dynamic_cast<GachaSummaryController*>(manager_->Controller()->Current()) == nullptr && frames < 300) {
        // Taps only: the troop cards advance by taps.
        Platform::InputEvent event;
        event.EventKind = (frames % 2 == 0) ? Platform::InputEvent::Kind::PointerDown : Platform::InputEvent::Kind::PointerUp;
        Platform::Input::Current()->Inject(event);
        RunFrames(1);
        ++frames;
    }
    // Sixty more frames with neither tap nor claim, to show that the summary does not close by
    // itself after a while.
    RunFrames(60);
    ASSERT_NE(manager_->Controller(), nullptr) << "held on the summary";
    EXPECT_TRUE(summary->SummaryCanvas.Get()->ActiveInHierarchy());
    scene_->ClaimButton.Get()->GetComponent<Platform::Button>()->Press();
    // The press is acted on in the next frame, which ends the cut-scene and hides the scene
    // together.
    RunFrames(1);
    EXPECT_EQ(manager_->Controller(), nullptr);
    EXPECT_FALSE(manager_->IsVisible());
}

}  // namespace
}  // namespace Client::Tests
