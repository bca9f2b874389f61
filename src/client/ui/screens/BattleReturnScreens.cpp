/*
 * Takes the player out of a battle's set-up to the screen that fits the battle's mode, and into
 * the battle settings when a set-up begins. Return reads the mode from the battle service and
 * picks the page, window or screen in one switch, leaving arena battles to ReturnFromArena, which
 * needs the battle's context to choose. Nothing is stored between calls: services and the screen
 * controller are looked up afresh each time.
 */
#include "client/ui/screens/BattleReturnScreens.h"

#include "base/Exceptions.h"
#include "battle/setup/BattleContext.h"
#include "battle/world/IBattleService.h"
#include "battle/setup/BattleService.h"
#include "client/core/FindService.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/screens/RegisteredWindows.h"
#include "client/ui/screens/UIScreenBase.h"
#include "client/ui/screens/UIScreenController.h"

namespace Client {

using Meta::Modes::BattleMode;

BattleReturnScreens::BattleReturnScreens() = default;
BattleReturnScreens::~BattleReturnScreens() = default;

void BattleReturnScreens::Return() {
    auto battle = FindService<Battle::IBattleService>(ServiceLocator::Instance());
    // Without a battle service the mode counts as None, so the call ends in the first case and the
    // screen stays as it is.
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
            // Only the page switch depends on the controller; the window is requested either way.
            if (screens) screens->SwitchScreenToPage(PageIdentifier::Territory);
            // Open when the return ends.
            OpenRegisteredWindow("Client.UIWindowHeadHunt2", "Client.UISetupWindowHeadHunt2", false);
            return;
        case BattleMode::Arena:
            ReturnFromArena();
            return;
        case BattleMode::HonorHunt:
            if (screens) {
                screens->SwitchScreen(ScreenIdentifier::HonorHunt);
                // The active screen is asked for after the switch, so it is the one to refresh. A
                // screen that is not an IRefreshableScreen gives null here and is left alone.
                if (auto* honorHunt = dynamic_cast<IRefreshableScreen*>(screens->GetActiveScreen().get())) {
                    honorHunt->RefreshContent();
                }
            }
            return;
        case BattleMode::Library:
            if (screens) screens->SwitchScreenToPage(PageIdentifier::Territory);
            OpenRegisteredWindow("Client.UIWindowLibrary", "Client.UISetupWindowLibrary", false);
            return;
        default:
            break;
    }
    // Reached only through default, since the other cases return. A new mode needs its own case,
    // or leaving its set-up throws.
    throw Ember::ArgumentOutOfRangeException("battleMode");
}

void BattleReturnScreens::ReturnFromArena() {
    auto battle = FindService<Battle::IBattleService>(ServiceLocator::Instance());
    auto* service = dynamic_cast<Battle::BattleService*>(battle.get());
    // The context is reached through the concrete BattleService, hence the cast. A missing
    // service, another implementation or a missing context all end as null, and the screen does
    // not change.
    auto arena = service && service->Context() ? service->Context()->ArenaContext : nullptr;
    if (!arena) return;
    UIScreenController* screens = UIScreenController::Instance();
    if (!screens) return;
    // ClanRevenge goes back to Clans; the other arena types go to Arena.
    screens->SwitchScreenToPage(arena->ArenaBattleType == Meta::Modes::ArenaBattleType::ClanRevenge
                                    ? PageIdentifier::Clans
                                    : PageIdentifier::Arena);
}

BattleSettingsScreenSwitch::~BattleSettingsScreenSwitch() = default;

void BattleSettingsScreenSwitch::SwitchScreenToBattleSettings() {
    if (UIScreenController::HasInstance()) {
        UIScreenController::Instance()->SwitchScreenToGame(ScreenGameIdentifier::BattleSettings);
    }
}

}  // namespace Client
