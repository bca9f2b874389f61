/*
 * Forwards calls on the shared controls' slots to the client's own services and controllers.
 * InstallUiServiceSlots fills the slots, and the adapters defined here keep no target: they look
 * it up on each call, so they can be installed before the target exists. They differ when it is
 * missing: the two camera source queries throw, while the ray, war count, cancel and screen switch
 * calls fall back to a neutral answer or do nothing.
 */
#include "client/startup/UiServiceSlotAdapters.h"

#include "base/Exceptions.h"
#include "battle/world/IBattleService.h"
#include "client/battle/camera/MainCameraController.h"
#include "client/battle/service/UIButtonReturnFromBattleSettings.h"
#include "client/core/ServiceLocator.h"
#include "client/persistence/assets/BundlesSpriteService.h"
#include "client/startup/BattleHudSourceAdapters.h"
#include "client/startup/ModeScreenDoors.h"
#include "client/ui/screens/BattleHudButtons.h"
#include "client/ui/screens/UIScreenController.h"
#include "client/ui/shop/services/CurrencyRedirector.h"
#include "platform/SceneNode.h"

namespace Client::Startup {

BundleSpritesFromService::~BundleSpritesFromService() = default;

std::shared_ptr<const Platform::Sprite> BundleSpritesFromService::LoadSprite(
    const Model::Configs::ResourceBundleSpriteConfig* config) {
    // The slot answers a missing row with nothing, where the service refuses it.
    if (config == nullptr) return nullptr;
    return ServiceLocator::Instance().GetInstance<BundlesSpriteService>()->LoadSprite(config);
}

MainCameraFromController::~MainCameraFromController() = default;

namespace {

// Turns a missing controller into an exception, so the callers below can use the reference without
// a check of their own.
MainCameraController& Controller() {
    auto* controller = MainCameraController::Instance();
    if (controller == nullptr) throw Ember::InvalidOperationException("No main camera controller");
    return *controller;
}

}  // namespace

// Takes the forward direction of the align target, not of the camera; a controller without a
// target throws as well.
Platform::Vector3 MainCameraFromController::AlignForward() const {
    const auto* align = Controller().AlignTransform();
    if (align == nullptr) throw Ember::InvalidOperationException("The main camera controller has no align target");
    return align->GetTransform().Forward();
}

Platform::Vector2 MainCameraFromController::WorldToScreenPoint(Platform::Vector3 position) const {
    const Platform::Vector3 screen = Controller().GetWorldToScreenPoint(position);
    // Only x and y are passed on; the depth in z is dropped, so a caller cannot tell from the
    // result whether the point lies behind the camera.
    return {screen.x, screen.y};
}

BattleCameraRayFromController::~BattleCameraRayFromController() = default;

std::optional<Platform::Ray> BattleCameraRayFromController::GetRay(Platform::Vector3 screenPoint) const {
    // Asking for the instance would load the rig; a card dragged before it exists gets no ray.
    if (!MainCameraController::HasInstance()) return std::nullopt;
    return MainCameraController::Instance()->GetRay(screenPoint);
}

namespace {

// Turns the locator's exception for an unavailable battle service into null, so the pause controls
// also work outside a battle. Only the lookup is covered: exceptions from calls on the service
// itself still reach the caller.
std::shared_ptr<Battle::IBattleService> TryBattle() {
    try {
        return ServiceLocator::Instance().GetInstance<Battle::IBattleService>();
    } catch (const Ember::Exception&) {
        return nullptr;
    }
}

}  // namespace

BattleWarControlFromService::~BattleWarControlFromService() = default;

int32_t BattleWarControlFromService::EnemyUnitsCount() const {
    auto battle = TryBattle();
    return battle ? battle->EnemyUnitsCount() : 0;
}

void BattleWarControlFromService::CancelWar() {
    // The result of the cancel is dropped on purpose, as the slot's method returns nothing.
    if (auto battle = TryBattle()) static_cast<void>(battle->CancelWar());
}

// Hands the locator itself to the shared return routine instead of going through TryBattle, so a
// missing service is not absorbed here.
void BattleWarControlFromService::ReturnFromBattle() {
    UIButtonReturnFromBattleSettings::ReturnAndCancel(ServiceLocator::Instance(), false);
}

GameScreenSwitchFromController::~GameScreenSwitchFromController() = default;

void GameScreenSwitchFromController::SwitchToBattleSettings() {
    if (UIScreenController::HasInstance())
        UIScreenController::Instance()->SwitchScreenToGame(ScreenGameIdentifier::BattleSettings);
}

void GameScreenSwitchFromController::SwitchToInventory() {
    if (UIScreenController::HasInstance())
        UIScreenController::Instance()->SwitchScreenToGame(ScreenGameIdentifier::Inventory);
}

ScreenIdentifier GameScreenSwitchFromController::CurrentScreen() const {
    // Before the screen controller exists the answer is Menu, which a caller cannot tell from
    // really being there.
    return UIScreenController::HasInstance() ? UIScreenController::Instance()->CurrentScreen() : ScreenIdentifier::Menu;
}

void GameScreenSwitchFromController::SwitchScreen(ScreenIdentifier screen) {
    if (UIScreenController::HasInstance())
        UIScreenController::Instance()->SwitchScreen(screen);
}

void GameScreenSwitchFromController::RestoreBattleSetup() { UIButtonReturnToBattleSettings::Return(); }

// Fills the slots defined here first, then runs the installers for the battle HUD and the mode
// screens.
void InstallUiServiceSlots() {
    IBundleSprites::Install(std::make_shared<BundleSpritesFromService>());
    IMainCameraSource::Install(std::make_shared<MainCameraFromController>());
    BattleCameraRay::Install(std::make_shared<BattleCameraRayFromController>());
    IBattleWarControl::Install(std::make_shared<BattleWarControlFromService>());
    ICurrencyRedirector::Install(std::make_shared<CurrencyRedirector>());
    GameScreenSwitch::Install(std::make_shared<GameScreenSwitchFromController>());
    InstallBattleHudSources();
    InstallBattleHudSeams();
    InstallModeScreenDoors();
}

}  // namespace Client::Startup
