#include "client/ui/screens/BattleReturnScreens.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/setup/BattleContext.h"
#include "battle/world/IBattleService.h"
#include "battle/setup/BattleService.h"
#include "client/core/FindService.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/screens/UIScreenBase.h"
#include "client/ui/screens/UIScreenController.h"
#include "platform/Engine.h"

namespace Client {

using Meta::Modes::BattleMode;

namespace {

void OpenWindowNow(std::string_view windowName, std::string_view setupName) {
    auto ui = UIManager::Instance();
    const OverlayClass* window = UIManager::FindOverlayClass(windowName);
    const UIManager::SetupFactory setup = UIManager::FindSetupClass(setupName);
    if (!ui || window == nullptr || setup == nullptr) {
        Platform::Engine::Current()->LogError(Ember::Format("{0} is not registered", windowName));
        return;
    }
    // Open when the return ends.
    ui->ActivateWindow(*window, setup(), ActivationSettings(false));
}

}  // namespace

BattleReturnScreens::BattleReturnScreens() = default;
BattleReturnScreens::~BattleReturnScreens() = default;

void BattleReturnScreens::Return() {
    auto battle = FindService<Battle::IBattleService>(ServiceLocator::Instance());
    const BattleMode mode = battle ? battle->CurrentBattleMode() : BattleMode::None;
    UIScreenController* screens = UIScreenController::Instance();
    switch (mode) {
        case BattleMode::None:
        case BattleMode::EditorSimulation:
            return;
        case BattleMode::Campaign:
        case BattleMode::Replay:
        case BattleMode::TestBattle:
            if (screens) screens->SwitchScreenToPage(PageIdentifier::Main);
            return;
        case BattleMode::Missions:
        case BattleMode::MissionsHard:
            if (screens) screens->SwitchScreenToPage(PageIdentifier::Territory);
            OpenWindowNow("Client.UIWindowHeadHunt2", "Client.UISetupWindowHeadHunt2");
            return;
        case BattleMode::Arena:
            ReturnFromArena();
            return;
        case BattleMode::HonorHunt:
            if (screens) {
                screens->SwitchScreen(ScreenIdentifier::HonorHunt);
                if (auto* honorHunt = dynamic_cast<UIScreenHonorHunt*>(screens->GetActiveScreen().get())) {
                    honorHunt->RefreshContent();
                }
            }
            return;
        case BattleMode::Library:
            if (screens) screens->SwitchScreenToPage(PageIdentifier::Territory);
            OpenWindowNow("Client.UIWindowLibrary", "Client.UISetupWindowLibrary");
            return;
        default:
            break;
    }
    throw Ember::ArgumentOutOfRangeException("battleMode");
}

void BattleReturnScreens::ReturnFromArena() {
    auto battle = FindService<Battle::IBattleService>(ServiceLocator::Instance());
    auto* service = dynamic_cast<Battle::BattleService*>(battle.get());
    auto arena = service && service->Context() ? service->Context()->ArenaContext : nullptr;
    if (!arena) return;
    UIScreenController* screens = UIScreenController::Instance();
    if (!screens) return;
    screens->SwitchScreenToPage(arena->ArenaBattleType == Meta::Modes::ArenaBattleType::ClanRevenge
                                    ? PageIdentifier::Clans
                                    : PageIdentifier::Arena);
}

}  // namespace Client
