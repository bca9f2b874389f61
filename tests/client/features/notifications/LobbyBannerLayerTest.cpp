// The lobby scene's banner layer: its roots as shipped, loaded as a scene of their own, with the
// race source the service locator holds.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "BannersFixture.h"
#include "client/core/ServiceLocator.h"
#include "client/features/notifications/NotificationViews.h"
#include "platform/HeadlessEngine.h"
#include "platform/SceneNode.h"
#include "platform/resources/Assets.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Client::Testing {
namespace {

// Keeps the base fixture's setup and helpers but replaces the hand-built layer with the shipped
// scene, so the wiring under test is the scene's own.
class LobbyBannerLayerTest : public BannersFixture {
protected:
    // Points the engine's resources at the temporary folder, the same one WriteBannerScene fills,
    // so loading "Lobby" finds the cut-down scene.
    Platform::PlatformSettings EngineSettings() const override {
        Platform::PlatformSettings settings;
        settings.ResourcesFolder = (TempDir() / "resources").string();
        return settings;
    }

    // The order matters: component types have to be registered before a scene naming them is
    // loaded, and the race source has to be in the locator before the race notifier looks for it.
    // The members the base helpers use are picked out of the loaded nodes afterwards.
    void BuildLayer() override {
        Platform::RegisterPlatformUiComponentTypes();
        Platform::ResourceTypes::Register<NotificationManager>();
        Platform::ResourceTypes::Register<NotificatorDailyQuest>();
        Platform::ResourceTypes::Register<NotificatorRace>();
        // Starts from an empty locator so that no service left by earlier code is found in place
        // of the scripted one.
        ServiceLocator::Instance().Wipe();
        ServiceLocator::Instance().Register<IRaceNotificationSource>(std::shared_ptr<IRaceNotificationSource>(races_));
        WriteBannerScene();
        Engine().LoadScene("Lobby");
        for (auto* root : Engine().SceneRoots()) {
            if (root->Name() != "NotificationCanvas") continue;
            manager_ = root->GetComponent<NotificationManager>();
            canvas_ = root->GetComponent<Platform::Canvas>();
            if (auto* child = FindChild(*root, "Root")) root_ = child->GetComponent<Platform::RectTransform>();
        }
        // The quest notifier reads the meta's quests by default; these tests script them.
        for (auto* root : Engine().SurvivingRoots()) {
            // The notifier has left the scene's own roots by now, as it outlives scene loads, so
            // it is looked up among the surviving ones.
            if (auto quests = root->GetComponent<NotificatorDailyQuest>()) quests->Setup(nullptr, quests_);
        }
    }

    void TearDown() override {
        // The engine and its notifiers go first; only then is the locator emptied of the source
        // they use.
        BannersFixture::TearDown();
        ServiceLocator::Instance().Wipe();
    }

    // The shipped lobby scene's banner roots, alone.
    void WriteBannerScene() {
        std::ifstream in(EMBER_SOURCE_DIR "/data/templates/scenes/UISetup.json", std::ios::binary);
        auto scene = boost::json::parse(std::string(std::istreambuf_iterator<char>(in), {})).as_object();
        const std::set<std::string> names{"NotificationCanvas", "NotificatorDailyQuest", "NotificatorRace"};
        boost::json::array roots;
        for (const auto& root : scene["roots"].as_array()) {
            // A root without a name is skipped rather than treated as an error.
            const auto* name = root.as_object().if_contains("name");
            if (name != nullptr && names.contains(std::string(name->as_string()))) roots.push_back(root);
        }
        // Comparing counts catches a renamed or missing root here, with a clear message, instead
        // of as a null pointer later in a test.
        ASSERT_EQ(roots.size(), names.size()) << "the lobby scene lacks a banner root";
        // Only the roots are swapped; everything else in the scene document stays as shipped.
        scene["roots"] = roots;
        const auto folder = TempDir() / "resources" / "scenes";
        std::filesystem::create_directories(folder);
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before the scene is loaded.
        std::ofstream(folder / "Lobby.json", std::ios::binary) << boost::json::serialize(scene);
    }
};

TEST_F(LobbyBannerLayerTest, TheShippedLayerStartsOffAndItsNotifiersSurviveSceneLoads) {
    ASSERT_NE(manager_, nullptr);
    ASSERT_NE(root_, nullptr);
    EXPECT_FALSE(LayerOn());
    EXPECT_FALSE(manager_->IsVisible());
    std::set<std::string> surviving;
    for (auto* root : Engine().SurvivingRoots()) surviving.insert(root->Name());
    EXPECT_TRUE(surviving.contains("NotificatorDailyQuest"));
    EXPECT_TRUE(surviving.contains("NotificatorRace"));
    // The canvas belongs to the scene and goes with it, while both notifiers stay on across loads.
    EXPECT_FALSE(surviving.contains("NotificationCanvas"));
}

TEST_F(LobbyBannerLayerTest, ARaceAnswerShowsItsBannerInTheLayerFromTheLocatorsSource) {
    // The race starts at 30 of 50 points, before the increment below.
    races_->races["spring"] = {30, nullptr, 50, "Spring Race"};
    RacePoints("spring", 12);
    RacePoints("unknown", 3);
    EXPECT_TRUE(LayerOn());
    // The unknown race has no data in the source, so its answer queues nothing and the count is 1,
    // not 2. The layer is already on, although no frame has run since.
    EXPECT_EQ(manager_->QueuedCount(), 1u);
    RunFrames(2, Dt);
    auto shown = Shown("NotificationViewRace");
    ASSERT_EQ(shown.size(), 1u);
    // The source already holds 42, but the banner starts from the points before the answer, 42 -
    // 12 = 30, and counts up from there.
    EXPECT_EQ(shown[0]->GetComponent<NotificationViewRace>()->ProgressText(), "30/50");
    auto caption = FindChild(*shown[0], "DescriptionCaption")->GetComponent<Platform::Label>();
    EXPECT_EQ(caption->Text(), "Spring Race event progress");
    // Slid in, counted up to the points after the answer.
    RunSeconds(1.6f);
    EXPECT_EQ(shown[0]->GetComponent<NotificationViewRace>()->ProgressText(), "42/50");
    // Slid out, then the layer goes off a second after the scheduled end.
    RunUntil([&] { return !LayerOn(); }, 6.0f);
    // RunUntil gives up silently when its 6 seconds are over, so the state has to be checked again
    // here.
    EXPECT_FALSE(LayerOn());
    EXPECT_TRUE(Shown("NotificationViewRace").empty());
}

TEST_F(LobbyBannerLayerTest, AQuestAndARaceBannerQueuedDuringABattleShowOneAfterTheOther) {
    quests_->quests["q1"] = {0, 8, "Upgrade heroes", true, false};
    races_->races["spring"] = {30, nullptr, 50, "Spring Race"};
    // Set before the events, so both banners are queued while the battle check already holds them
    // back.
    battle_ = true;
    // The quest stands at 6 of 8 afterwards; the helper overwrites the scripted 0.
    QuestProgress("q1", 2, 6);
    RacePoints("spring", 12);
    RunSeconds(1.0f);
    // A full second of frames changes nothing: the queue keeps both banners for later instead of
    // dropping them.
    EXPECT_EQ(manager_->QueuedCount(), 2u);
    EXPECT_TRUE(Shown("NotificationViewDailyQuest").empty());
    // Flipping the flag is enough; no event tells the manager that the battle is over, so it has
    // to find out from the check on a later frame.
    battle_ = false;
    RunFrames(2, Dt);
    EXPECT_EQ(Shown("NotificationViewDailyQuest").size(), 1u);
    // The race banner has to wait for its turn after the quest's, which was queued first.
    RunUntil([&] { return !Shown("NotificationViewRace").empty(); }, 6.0f);
    EXPECT_EQ(Shown("NotificationViewRace").size(), 1u);
    // A banner leaves the queue when it is shown, not when it ends, so the count is 0 while the
    // race banner is still visible.
    EXPECT_EQ(manager_->QueuedCount(), 0u);
}

}  // namespace
}  // namespace Client::Testing
