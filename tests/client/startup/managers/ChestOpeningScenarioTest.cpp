// The program's client run over the lobby's card-draw scene: the input script taps the lobby's
// open-chest button, the meta opens a campaign chest of three rolls, and its cut-scene plays
// with the lobby canvas hidden; it ends on the summary, which the dump shows.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ClientRunJob.h"
#include "SquadCardMeta.h"
#include "client/battle/camera/CameraRegistration.h"
#include "client/battle/camera/MainCameraController.h"
#include "client/battle/locations/BattleTypeLocations.h"
#include "client/battle/support/FakeBattleService.h"
#include "client/config/settings/CameraSettings.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/ZoomService.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "client/startup/managers/CutsceneManager.h"
#include "client/startup/managers/GachaManager.h"
#include "client/startup/managers/ManagerTypes.h"
#include "client/ui/army/HeroScreenTypes.h"
#include "client/ui/army/TroopScreenTypes.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/UIHelper.h"
#include "client/ui/framework/UIManager.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/army/PlayerData.h"
#include "records/economy/CampaignChestsSaveData.h"
#include "records/army/SquadData.h"
#include "records/economy/EconomyCommands.h"
#include "support/CoreCanvasStandIn.h"
#include "support/StandInButton.h"
#include "platform/Engine.h"
#include "platform/time/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace Client::Tests {
namespace {

namespace fs = std::filesystem;

// The lobby's chest button is not built yet: the set-up puts one in the canvas that sends the
// open command the button will send.
void AddOpenChestButton(Platform::IEngine& engine, Platform::SceneNode& canvas,
                        Meta::Core::ServiceLocation::IServiceLocator& meta) {
    // The callback keeps a reference to the locator, so the locator has to outlive the button. The
    // test ensures this by releasing meta after the client job has returned.
    TestSupport::AddStandInButton(engine, canvas, "OpenChest", -700, [&meta] {
        ServiceLocatorExtensions::ProcessCommand(
            meta, Meta::CommandProcessor::Commands::CampaignChestOpenCommand("campaign_chest_troops"));
    });
}

// The set-up lambda is handed to RunClientJob, which calls it with the engine it runs. A hook
// added there samples the canvas and the chest scene frame by frame; the checks come after the
// job, from those samples and from the text dump.
TEST(ChestOpeningScenarioTest, TheOpenedChestPlaysWithTheCanvasHiddenAndEndsOnItsSummary) {
    // A fresh manager for this run; the previous one is kept and installed again at the end, so
    // windows opened here do not reach other tests.
    const auto previousUi = UIManager::Install(std::make_shared<UIManager>());
    UIHelper::Reset();
    // The process id keeps test processes that run side by side from writing to the same dump.
    const fs::path dump = fs::temp_directory_path() / ("ember-chest-opening-" + std::to_string(::getpid()) + ".txt");
    Ember::ClientRunOptions options;
    // Frames count from 1 here, so the last one sampled is number 300, as the checks on
    // hiddenFrames expect.
    options.Frames = 300;
    options.Input = EMBER_SOURCE_DIR "/data/scenarios/chest_opening.jsonl";
    options.DumpUi = dump;
    // Declared outside the lambda because the button's callback uses its locator long after the
    // set-up has returned.
    std::unique_ptr<UiTests::SquadCardMeta> meta;
    // This pointer and lobbyCanvas lead into the engine's scene. They are read by the hook while
    // the job runs and not after it.
    GachaManager* gacha = nullptr;
    CoreCanvas* lobbyCanvas = nullptr;
    std::vector<int> hiddenFrames;
    bool heldOnSummary = false;
    Platform::HookHandle watch;
    const auto setUp = [&](Platform::HeadlessEngine& engine) {
        meta = std::make_unique<UiTests::SquadCardMeta>(Meta::Army::SquadData(41, "footman", 1, -1));
        // Registered ahead of the loads and instantiations below, which build nodes out of these
        // component types.
        RegisterSettingsAssetTypes();
        RegisterFrameworkComponentTypes();
        RegisterCameraTypes();
        RegisterLocationTypes();
        RegisterManagerTypes();
        RegisterTroopScreenTypes();
        RegisterHeroScreenTypes();
        // This locator is process-wide, unlike the one in meta, so what is registered here has to
        // be wiped after the run.
        auto& locator = ServiceLocator::Instance();
        locator.Register<ICameraSettings>(CameraSettings::Create());
        locator.Register<ZoomService>(std::make_shared<ZoomService>());
        locator.Register<Battle::IBattleService>(std::make_shared<FakeBattleService>());
        locator.Register<BundlesTemplateService>(std::make_shared<BundlesTemplateService>());
        Platform::SceneNode* canvas = nullptr;
        for (auto* root : engine.SceneRoots()) {
            if (root->Name() == "Canvas") canvas = root;
        }
        // A failed ASSERT leaves this lambda, not the test, and the job goes on. The hook at the
        // end of the set-up is then not added, so hiddenFrames stays empty and the check after the
        // run fails as well.
        ASSERT_NE(canvas, nullptr);
        lobbyCanvas = &TestSupport::MakeCoreCanvas(engine, canvas);
        AddOpenChestButton(engine, *canvas, meta->Locator());
        // The cast gives null both for a resource that is not there and for one that is not a node
        // template, so one check covers the two cases.
        auto rig = std::dynamic_pointer_cast<const Platform::NodeTemplate>(engine.LoadResource("Battle/CameraRig"));
        ASSERT_NE(rig, nullptr);
        engine.Instantiate(*rig);
        auto cutscenes =
            std::dynamic_pointer_cast<const Platform::NodeTemplate>(engine.LoadResource("Gacha/GachaCutscenes"));
        ASSERT_NE(cutscenes, nullptr);
        gacha = engine.Instantiate(*cutscenes).GetComponent<GachaManager>().get();
        ASSERT_NE(gacha, nullptr);
        // A chest waiting to be opened.
        meta->Locator()
            .GetInstance<Meta::Managers::SaveData::ISaveDataProvider>()
            ->GetRequired<Meta::Managers::SaveData::PlayerData>()
            .Wallet.WalletDictionary.SetItem("campaign_chest_troops", 1);
        // The fourth troop chest: three rolls, so the drop ends on a summary.
        meta->Locator()
            .GetInstance<Meta::Managers::SaveData::ISaveDataProvider>()
            ->GetRequired<Meta::Managers::SaveData::Boxes::CampaignChestsSaveData>()
            .OpenedBoxes.SetItem("campaign_chest_troops", 3);
        // The lambda refers to locals of the test, which is why the hook is kept in watch and
        // removed before those locals go.
        watch = engine.AddFrameHook(Platform::FrameStep::BeforeRender, [&] {
            if (!lobbyCanvas->Canvas()->Enabled()) hiddenFrames.push_back(Platform::Time::FrameCount());
            // Overwritten in each sampled frame, not accumulated: after the run it tells about the
            // last frame alone. A summary that appeared and then closed would leave it false.
            heldOnSummary = gacha->Controller() != nullptr && gacha->IsVisible();
        });
    };
    std::ostringstream out;
    std::ostringstream err;
    const int status = Ember::RunClientJob(options, out, err, setUp);
    watch.Remove();
    // The run stops while the chest scene still holds the summary, so the cut-scene is released by
    // hand; otherwise the next test would start with one playing.
    CutsceneManager::Instance().ReleaseCutscene();
    meta.reset();
    ServiceLocator::Instance().Wipe();
    UIHelper::Reset();
    UIManager::Install(previousUi);
    // Checked after the shared state has been put back, because a failed ASSERT returns at once
    // and would skip that clean-up.
    ASSERT_EQ(status, 0) << err.str();

    std::ifstream in(dump);
    std::stringstream text;
    text << in.rdbuf();
    fs::remove(dump);
    const std::string all = text.str();
    // front() and back() on an empty vector are undefined, so this has to stop the test. The job's
    // output is printed as a first clue.
    ASSERT_FALSE(hiddenFrames.empty()) << out.str();
    // Hidden from the frame of the tap to the end.
    EXPECT_EQ(hiddenFrames.front(), 7);
    EXPECT_EQ(hiddenFrames.back(), 300);
    // From 7 to 300 inclusive is 300 - 7 + 1 = 294 frames. With one sample a frame, this count
    // means that the canvas did not come back in between.
    EXPECT_EQ(hiddenFrames.size(), 294u);
    EXPECT_TRUE(heldOnSummary);
    EXPECT_NE(all.find("Canvas/Caption [Label]"), std::string::npos) << all;
    EXPECT_NE(all.find("text=Summary"), std::string::npos) << all;
    size_t cards = 0;
    // Searching on from at + 1 moves past the match just counted. Three rolls have to give three
    // cards in the dump.
    for (size_t at = all.find("text=\"Troop card\""); at != std::string::npos; at = all.find("text=\"Troop card\"", at + 1)) ++cards;
    EXPECT_EQ(cards, 3u) << all;
    EXPECT_NE(all.find("Overlay/Claim [Image Button]"), std::string::npos) << "the claim button waits\n" << all;
    // The dump leaves out what is hidden, so the lobby's button must be missing although it was
    // tapped earlier in the run.
    EXPECT_EQ(all.find("OpenChest [Image]"), std::string::npos) << "the lobby canvas is hidden\n" << all;
}

}  // namespace
}  // namespace Client::Tests
