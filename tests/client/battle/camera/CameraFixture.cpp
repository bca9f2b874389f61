/*
 * Builds a fresh client around a headless engine for each camera test and takes it down again.
 * SetUp installs the engine first, then input and UI, registers the asset and component types the
 * rig is made of, and fills an emptied service locator. LoadRig depends on all of that, and Pivot
 * depends on LoadRig. The helpers for screens and states publish on the global bus, as touches go
 * to the current input.
 */
#include "client/battle/camera/CameraFixture.h"

#include "client/battle/camera/CameraMovement2.h"
#include "client/battle/camera/CameraRegistration.h"
#include "client/battle/locations/BattleTypeLocations.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIManager.h"
#include "platform/PlatformSettings.h"
#include "platform/resources/Assets.h"

namespace Client::Tests {

void CameraFixture::SetUp() {
    HeadlessEngineFixture::SetUp();
    Platform::PlatformSettings settings;
    settings.ScreenWidth = 1080;
    settings.ScreenHeight = 1920;
    settings.ScreenDpi = 100.0f;
    InstallEngine(settings);
    // Install hands back the instance it replaces; it is kept so that TearDown can put it back.
    previousInput_ = Platform::Input::Install(std::make_shared<Platform::Input>());
    previousUi_ = UIManager::Install(std::make_shared<UIManager>());
    Platform::RegisterPlatformAssetTypes();
    Platform::RegisterPlatformSceneComponentTypes();
    RegisterSettingsAssetTypes();
    RegisterCameraTypes();
    RegisterLocationTypes();
    // The locator and the bus are global, so services and subscriptions left by an earlier test
    // are dropped before new ones are added.
    ServiceLocator::Instance().Wipe();
    ServiceBus::Instance().Wipe();
    auto& locator = ServiceLocator::Instance();
    locator.Register<ICameraSettings>(CameraSettings::Create());
    locator.Register<ZoomService>(std::make_shared<ZoomService>());
    zoom_ = locator.GetInstance<ZoomService>();
    // Held by its concrete type so that tests can set Mode and WarRunning, while the client finds
    // it by its interface.
    battle_ = std::make_shared<FakeBattleService>();
    locator.Register<Battle::IBattleService>(std::shared_ptr<Battle::IBattleService>(battle_));
    zoomHook_ = Engine().AddFrameHook(Platform::FrameStep::Input, [this] { zoom_->UpdateService(); });
}

void CameraFixture::TearDown() {
    // The rig goes first, while the services, bus and input it works with are still in place.
    // Tests that never loaded it skip this.
    if (rig_ != nullptr) {
        Engine().Destroy(*rig_);
        Engine().EndFrame();
    }
    // The hook's lambda captures this fixture, so it must not outlive it.
    zoomHook_.Remove();
    ServiceLocator::Instance().Wipe();
    ServiceBus::Instance().Wipe();
    UIManager::Install(previousUi_);
    Platform::Input::Install(previousInput_);
    HeadlessEngineFixture::TearDown();
}

MainCameraController& CameraFixture::LoadRig() {
    auto rig =
        std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("Battle/CameraRig"));
    rig_ = &Engine().Instantiate(*rig);
    // A plain pointer into the rig, valid until TearDown destroys it.
    controller_ = rig_->GetComponent<MainCameraController>().get();
    RunFrames(1);
    return *controller_;
}

CameraKeyPtr CameraFixture::Key(const std::string& name) const {
    return std::dynamic_pointer_cast<const CameraSettingsKey>(
        engine_->LoadResource("Configuration/CameraKeys/" + name));
}

void CameraFixture::SwitchScreen(ScreenIdentifier screen) {
    EventScreenSwitched event(screen);
    ServiceBus::Instance().Publish(event);
}

void CameraFixture::SwitchState(GameState state) {
    EventGameStateChanged event(state);
    ServiceBus::Instance().Publish(event);
}

void CameraFixture::Touch(Platform::InputEvent::Kind kind, int32_t finger, float x, float y) {
    Platform::InputEvent event;
    event.EventKind = kind;
    event.FingerId = finger;
    event.Position = {x, y};
    Platform::Input::Current()->Inject(event);
}

Platform::Transform& CameraFixture::Pivot() {
    return controller_->CameraMovement()->cameraTransform_.Get()->GetTransform();
}

}  // namespace Client::Tests
