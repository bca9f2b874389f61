/*
 * Gives the manager tests a world to run in by stacking its own pieces on the camera fixture.
 * Set-up swaps in a fresh render state, registers the bundle templates and makes the core canvas
 * before it loads the rig and switches to the game screen. Tear-down idles the cutscene switch and
 * puts the render state back before the base cleans up. The scene builder hangs its timelines on
 * one node through the Timeline helper.
 */
#include "ManagersFixture.h"

#include "client/core/ServiceLocator.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "client/startup/managers/CutsceneManager.h"
#include "client/ui/framework/CoreCanvas.h"
#include "client/ui/framework/GachaSceneDefinition.h"
#include "platform/PlatformSettings.h"
#include "platform/anim/AnimationAssets.h"
#include "platform/render/RenderSettings.h"
#include "support/CoreCanvasStandIn.h"

namespace Client::Tests {

void ManagersFixture::SetUp() {
    CameraFixture::SetUp();
    // Install hands back the state it replaces, which is kept so that TearDown can restore it for
    // the next test.
    previousRender_ = Platform::RenderState::Install(
        std::make_shared<Platform::RenderState>(*Platform::PlatformSettings::Current()));
    ServiceLocator::Instance().Register<BundlesTemplateService>(std::make_shared<BundlesTemplateService>());
    coreCanvas_ = &TestSupport::MakeCoreCanvas(Engine());
    LoadRig();
    SwitchScreen(ScreenIdentifier::Game);
}

void ManagersFixture::TearDown() {
    // The switch is process-wide: leave it idle for the next test.
    CutsceneManager::Instance().ReleaseCutscene();
    Platform::RenderState::Install(previousRender_);
    CameraFixture::TearDown();
}

bool ManagersFixture::CanvasOn() const { return coreCanvas_->Canvas()->Enabled(); }

std::shared_ptr<Platform::PlayableDirector> ManagersFixture::Timeline(Platform::SceneNode& parent,
                                                                      const std::string& name, float seconds) {
    auto& node = Engine().CreateNode(name);
    Engine().SetParent(node, &parent, false);
    auto director = std::make_shared<Platform::PlayableDirector>();
    Engine().AddComponent(node, director);
    auto asset = std::make_shared<Platform::TimelineAsset>();
    asset->Duration = seconds;
    director->SetPlayableAsset(asset);
    return director;
}

std::shared_ptr<GachaSceneDefinition> ManagersFixture::MakeGachaScene(float seconds) {
    auto& node = Engine().CreateNode("GachaScene");
    auto scene = std::make_shared<GachaSceneDefinition>();
    scene->SpawnChestTimeline = Timeline(node, "SpawnChest", seconds);
    scene->OpenTroopsChestTimeline = Timeline(node, "OpenTroopsChest", seconds);
    scene->OpenHeroChestTimeline = Timeline(node, "OpenHeroChest", seconds);
    scene->HeroSpawnTimeline = Timeline(node, "HeroSpawn", seconds);
    scene->OpenCardTimeline = Timeline(node, "OpenCard", seconds);
    auto& summary = Engine().CreateNode("Summary");
    Engine().SetParent(summary, &node, false);
    // Switched off on its own account, so activating the scene's root does not by itself show the
    // summary.
    Engine().SetActive(summary, false);
    scene->UISummaryDefenition = summary.Handle();
    Engine().AddComponent(node, scene);
    // Hidden last, once the timelines, the summary and the scene component are attached.
    Engine().SetActive(node, false);
    return scene;
}

}  // namespace Client::Tests
