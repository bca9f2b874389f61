// The save and scene rows of the start-up list.

#include "client/startup/SaveSceneLoaders.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../config/ClientConfigFixture.h"
#include "client/config/settings/GachaInfo.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/config/settings/UIAssets.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceLocator.h"
#include "client/net/AuthInfoManager.h"
#include "client/net/RequestManagers.h"
#include "client/persistence/saveservice/SaveService.h"
#include "client/startup/UILoadingCanvas.h"
#include "platform/Application.h"
#include "platform/HeadlessEngine.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"

namespace Client::Startup {
namespace {

using Tests::ClientConfigTest;

// Stands in for the client's command processor. It notes each command's short name and whether it
// initializes the player state, and does not execute the command.
class RecordingProcessor final : public IClientCommandProcessor {
public:
    void ProcessInvocation(ICommandInvocation& command) override {
        names.emplace_back(command.ShortName());
        initializes.push_back(command.IsInitializePlayerState());
    }
    std::vector<std::string> names;
    std::vector<bool> initializes;
};

}  // namespace
}  // namespace Client::Startup

// Placed at global scope, so the namespaces are closed before it and reopened after it. The class
// sits in an unnamed namespace but can still be reached by this qualified name within the same
// source file.
EMBER_TYPE_NAME(Client::Startup::RecordingProcessor, "Tests.RecordingProcessor")

namespace Client::Startup {
namespace {

// The service locator and the background loading priority are shared by the whole process, so they
// are put back both before and after each test. Otherwise a service registered in one test would
// still be found by the next.
class SaveSceneLoadersTest : public ClientConfigTest {
protected:
    void SetUp() override {
        ClientConfigTest::SetUp();
        ServiceLocator::Instance().Wipe();
        Platform::Application::ResetBackgroundLoadingPriority();
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the services go before the base fixture is torn down.
        ServiceLocator::Instance().Wipe();
        Platform::Application::ResetBackgroundLoadingPriority();
        ClientConfigTest::TearDown();
    }
    void RunFrames(int count) {
        // A frame lasts 0.02 seconds, so 50 frames make one second; the timings in the tests below
        // rest on this.
        for (int i = 0; i < count; ++i) engine->RunFrame(0.02);
    }
};

// Follows one scene through two loaders that share a context. SceneLoader starts the load and
// stores the operation there with activation held back; SceneActivation picks the operation up,
// lets it finish and waits for it.
TEST_F(SaveSceneLoadersTest, TheSceneActivatesOnlyOnceAllowedAndInTheFrameItIsDone) {
    auto context = std::make_shared<SceneLoadingContext>();
    EXPECT_EQ(context->TargetSceneName, "UISetup");
    // A scene with no file loads empty.
    context->TargetSceneName = "TestLobby";
    SceneLoader loader(context);
    loader.Begin();
    ASSERT_NE(context->SceneLoadingAsyncOperation, nullptr);
    EXPECT_FALSE(context->SceneLoadingAsyncOperation->AllowSceneActivation());
    // The priority is raised by the first loader and lowered again only by the second one's
    // TearDown, at the end of the test. Leaving out that last step would keep it at "high".
    EXPECT_EQ(Platform::Application::BackgroundLoadingPriority(), "high");
    RunFrames(20);
    // Held back while the tables are still loading.
    EXPECT_FALSE(context->SceneLoadingAsyncOperation->IsDone());
    EXPECT_NE(engine->ActiveSceneName(), "TestLobby");

    SceneActivation activation(context);
    activation.Begin();
    // Begin gives the permission, but the engine switches scenes when it runs a frame, so the row
    // can't be complete yet.
    EXPECT_FALSE(activation.IsComplete());
    int frames = 0;
    while (!activation.IsComplete() && frames < 10) {
        // The frame runs before Process, so Process sees the operation done in the very frame that
        // finished it. That is why the count must be 1; the limit of 10 merely ends the loop if it
        // never finishes.
        RunFrames(1);
        ++frames;
        activation.Process();
    }
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(engine->ActiveSceneName(), "TestLobby");
    EXPECT_EQ(activation.Progress(), 1.0f);
    activation.TearDown();
    EXPECT_EQ(Platform::Application::BackgroundLoadingPriority(), "normal");
}

TEST_F(SaveSceneLoadersTest, AnActivationWithoutALoadFails) {
    SceneActivation activation(std::make_shared<SceneLoadingContext>());
    // The context holds no operation, so Begin refuses at once instead of leaving a row that waits
    // for a load nobody started.
    EXPECT_THROW(activation.Begin(), Ember::InvalidOperationException);
}

TEST_F(SaveSceneLoadersTest, InitializeEssentialsGoesThroughTheClientCommandProcessor) {
    auto processor = std::make_shared<RecordingProcessor>();
    // Registered under the interface type, since the loader is given no processor and has to look
    // one up.
    ServiceLocator::Instance().Register<IClientCommandProcessor>(
        std::static_pointer_cast<IClientCommandProcessor>(processor));
    InitializeEssentials loader;
    loader.Begin();
    EXPECT_EQ(processor->names, (std::vector<std::string>{"InitializePlayerStateCommand"}));
    EXPECT_EQ(processor->initializes, (std::vector<bool>{true}));
}

TEST_F(SaveSceneLoadersTest, PrewarmSettingsAssetsLoadsTheRarityTableAndTheUiConstants) {
    RegisterSettingsAssetTypes();
    PrewarmSettingsAssets loader;
    loader.Begin();
    // The loading is finished within Begin; no frame or Process call comes between.
    EXPECT_TRUE(loader.IsComplete());
    // Both are held now: reading them again looks nothing up.
    const auto lookups = engine->Resources().PathsLookedUp().size();
    EXPECT_FALSE(RarityInfo::Instance()->Rarities().empty());
    EXPECT_NE(UIConstants::Instance(), nullptr);
    EXPECT_EQ(engine->Resources().PathsLookedUp().size(), lookups);
}

TEST_F(SaveSceneLoadersTest, AutoSaveIsOffWhileLoadingAndThenSixtySecondsAhead) {
    auto& locator = ServiceLocator::Instance();
    locator.Register<Net::GameServerRequestManager>(
        std::make_shared<Net::GameServerRequestManager>(Net::ServiceAddressPolicy({}, "")));
    locator.Register<Net::ServerRequestSynchronizationContext>();
    locator.Register<Net::AuthInfoManager>();
    locator.Register<SaveService>();
    // The two loaders take no arguments and act on the service in the locator, so the test watches
    // that same instance.
    auto saveService = locator.GetInstance<SaveService>();
    SaveServiceAutoDisable disable;
    disable.Begin();
    EXPECT_FALSE(saveService->IsAutoSaveEnabled());
    RunFrames(10);
    SaveServiceAutoEnable enable;
    enable.Begin();
    EXPECT_TRUE(saveService->IsAutoSaveEnabled());
    // No frame runs between Begin and this comparison, so both sides read the same clock. The ten
    // frames before Begin show that the interval counts from the enabling, not from the disabling.
    EXPECT_FLOAT_EQ(saveService->NextSaveTs(), Platform::Time::RealtimeSinceStartup() + SaveService::SaveInterval);
}

TEST_F(SaveSceneLoadersTest, TheLoadingScreenGoesASecondAfterTheLastRow) {
    Platform::SceneNode& rootCanvas = Platform::CreateRootCanvas("Canvas");
    auto canvas = UILoadingCanvas::Create(&rootCanvas);
    DisableLoadingCap loader(canvas);
    EXPECT_EQ(loader.Name(), "Disable Loading Cap Loader");
    loader.Begin();
    // 45 frames make 0.9 seconds, so the canvas must still stand; ten more make 1.1 seconds, past
    // the one-second delay. The loader itself gets no Process call, so the removal runs on engine
    // frames alone.
    RunFrames(45);
    EXPECT_FALSE(canvas->IsDestroyed());
    RunFrames(10);
    EXPECT_TRUE(canvas->IsDestroyed());
}

TEST_F(SaveSceneLoadersTest, TheDefaultSceneLoaderCompletesWhenItsSceneHasLoaded) {
    SceneLoaderDefault loader("TestLobby");
    EXPECT_EQ(loader.Name(), "Scene Loader Default");
    loader.Begin();
    // In contrast to the SceneLoader and SceneActivation pair, one Begin call loads and activates
    // the scene without a frame being run.
    EXPECT_TRUE(loader.IsComplete());
    EXPECT_EQ(engine->ActiveSceneName(), "TestLobby");
    loader.TearDown();
}

TEST_F(SaveSceneLoadersTest, TheBattleServicesRegisterOncePerProcess) {
    // The registered flag belongs to the class, not to a loader object, so it survives from one
    // test to the next. It is cleared here and again at the end, to neither inherit nor leave
    // behind a set flag.
    RegisterBattleServicesLoader::ResetRegistered();
    RegisterBattleServicesLoader first;
    first.Begin();
    EXPECT_TRUE(RegisterBattleServicesLoader::IsRegistered());
    // A retried list's row registers nothing again (a second registration would throw).
    RegisterBattleServicesLoader retried;
    EXPECT_NO_THROW(retried.Begin());
    RegisterBattleServicesLoader::ResetRegistered();
}

}  // namespace
}  // namespace Client::Startup
