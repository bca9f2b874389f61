/*
 * Replays campaign and mission battles one after another while auto battle is switched on and
 * tickets remain. A finished battle enters through OnBattleEnded, which spends a ticket and then
 * either switches auto battle off or launches the restart coroutine. That coroutine waits, sets up
 * the next battle for the current mode, polls until the battle service is ready and starts the
 * fight. Screens, game state and battle service are reached through the replaceable doors_, while
 * tickets and levels come from services found by Initialize, which has to run before a battle ends
 * with auto battle on.
 */
#include "client/startup/modes/AutoBattleManager.h"

#include <vector>

#include "base/Exceptions.h"
#include "client/core/FindService.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/IMissionsManager2Client.h"
#include "client/core/ServiceLocator.h"
#include "client/startup/modes/LevelServiceClient.h"
#include "client/ui/framework/GameStateController.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/screens/UIScreenController.h"
#include "client/ui/screens/UIScreenGame.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/modes/MissionsManager2.h"
#include "platform/Engine.h"
#include "platform/time/Time.h"
#include "records/economy/EconomyCommands.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Client::Managers {

using Meta::Modes::BattleMode;

namespace {

bool IsAutoBattleMode(BattleMode mode) {
    return mode == BattleMode::Campaign || mode == BattleMode::Missions || mode == BattleMode::MissionsHard;
}

// Null while no screen controller exists, so the doors below skip their screen switches or report
// the settings as not shown.
UIScreenController* Screens() { return UIScreenController::HasInstance() ? UIScreenController::Instance() : nullptr; }

AutoBattleManager::Doors DefaultDoors() {
    // IsNextMissionsLevelAvailable stays unset here, which makes IsAvailable ask the missions
    // services instead.
    AutoBattleManager::Doors doors;
    doors.CurrentBattleMode = [] { return BattleServiceClient::Instance()->CurrentBattleMode(); };
    doors.IsReadyToStart = [] { return BattleServiceClient::Instance()->IsReadyToStart(); };
    doors.IsBattleSettingsShown = [] {
        UIScreenController* screens = Screens();
        return screens != nullptr && screens->CurrentScreen() == ScreenIdentifier::Game &&
               screens->IsAnyOfGameScreensVisible({ScreenGameIdentifier::BattleSettings});
    };
    doors.ShowBattleSettings = [] {
        if (UIScreenController* screens = Screens()) {
            screens->SwitchScreen(ScreenIdentifier::Game);
            screens->SwitchScreenToGame(ScreenGameIdentifier::BattleSettings);
        }
    };
    doors.StartWar = [] {
        if (UIScreenController* screens = Screens()) {
            screens->SwitchScreenToGame(ScreenGameIdentifier::Battle);
        }
        // The state switch happens even when there is no screen controller.
        GameStateController::Instance().SwitchState(GameState::Battle);
    };
    doors.CloseAllPopupsAndWindows = [] {
        UIManager::Instance()->CloseAllPopups();
        UIManager::Instance()->CloseAllActiveWindows();
    };
    return doors;
}

}  // namespace

AutoBattleManager::AutoBattleManager() : doors_(DefaultDoors()) {}

AutoBattleManager::~AutoBattleManager() {
    // Cancelling makes a waiting routine leave by exception at its next token check, before it
    // touches the doors or services again.
    if (startAutoBattleRoutine_) {
        startAutoBattleRoutine_->Cancel();
    }
}

const Platform::SerializedMembers<AutoBattleManager>& AutoBattleManager::Serialized() {
    static const Platform::SerializedMembers<AutoBattleManager> members{};
    return members;
}

void AutoBattleManager::OnCreate() {
    SceneSingleton<AutoBattleManager>::OnCreate();
    Initialize(ServiceLocator::Instance());
}

void AutoBattleManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    // Only the address is kept, so the locator must outlive this manager.
    locator_ = &locator;
    levelService_ = FindService<LevelServiceClient>(locator);
    missionsManager2_ = FindService<Meta::Managers::Missions2::MissionsManager2>(locator);
    missionsManagerClient_ = FindService<IMissionsManager2Client>(locator);
}

void AutoBattleManager::SetIsEnabled(bool value) {
    const int32_t frame = Platform::Time::FrameCount();
    // The first call in a frame wins: after true, a false in the same frame is dropped. The frame
    // is stored before the handlers run, so a handler calling back in here changes nothing either.
    if (frame == setFrame_) {
        return;
    }
    setFrame_ = frame;
    const bool changed = value != isEnabled_;
    isEnabled_ = value;
    if (changed) {
        // A handler may remove itself.
        std::vector<std::function<void()>> handlers;
        for (const auto& [handle, handler] : enabledChanged_) handlers.push_back(handler);
        for (const auto& handler : handlers) handler();
    }
    // Runs even when the value did not change: setting true again with the battle settings open
    // starts the fight.
    if (isEnabled_ && doors_.IsBattleSettingsShown && doors_.IsBattleSettingsShown()) {
        StartWar();
    }
}

int32_t AutoBattleManager::AddEnabledChanged(std::function<void()> handler) {
    // The counter only goes up, so a stale handle cannot remove a handler added later.
    enabledChanged_[++nextHandle_] = std::move(handler);
    return nextHandle_;
}

void AutoBattleManager::RemoveEnabledChanged(int32_t handle) { enabledChanged_.erase(handle); }

// A missing locator, wallet or ticket currency counts as 0 tickets, which makes IsAvailable false.
int32_t AutoBattleManager::TicketCount() const {
    if (locator_ == nullptr) {
        return 0;
    }
    auto aliases = FindService<Meta::Managers::CurrencyAlias>(*locator_);
    auto wallet = FindService<Meta::Managers::IPlayerWalletManager>(*locator_);
    const Model::Configs::CurrencyConfig* ticket = aliases ? aliases->AutoBattle() : nullptr;
    return wallet && ticket ? wallet->Get(*ticket) : 0;
}

bool AutoBattleManager::IsAvailable() const {
    if (TicketCount() <= 0) {
        return false;
    }
    const BattleMode mode = doors_.CurrentBattleMode();
    // Campaign needs only a ticket; the mission modes also need a next level.
    if (mode == BattleMode::Campaign) {
        return true;
    }
    if (mode == BattleMode::Missions || mode == BattleMode::MissionsHard) {
        if (doors_.IsNextMissionsLevelAvailable) {
            return doors_.IsNextMissionsLevelAvailable();
        }
        return missionsManager2_ && missionsManagerClient_ &&
               missionsManager2_->IsNextLevelAvailable(missionsManagerClient_->CurrentDifficultyMode());
    }
    return false;
}

void AutoBattleManager::OnBattleEnded(const Battle::BattleResult& result) {
    if (!IsAutoBattleMode(result.BattleMode) || !isEnabled_) {
        return;
    }
    if (TicketCount() < 1) {
        Platform::Engine::Current()->LogError("Could not spend auto battle tickets");
        return;
    }
    // A lost or cancelled battle spends its ticket too.
    ServiceLocatorExtensions::ProcessCommand(*locator_,
                                             Meta::CommandProcessor::Commands::ConsumeAutoBattleCommand(result.BattleMode));
    // Handling the command may run code that switches auto battle off, so the flag is read again.
    if (!isEnabled_) {
        return;
    }
    // Tickets are counted again after the spend: if the last one went, TicketCount gives 0 and
    // auto battle ends even after a win.
    if (!result.IsPlayerWin || result.IsCancelled || !IsAvailable()) {
        SetIsEnabled(false);
        return;
    }
    // Cancels a restart still pending, so two routines never set up battles side by side.
    Stop();
    startAutoBattleRoutine_.emplace();
    StartAutoBattleRoutine(startAutoBattleRoutine_->Token());
}

void AutoBattleManager::Stop() {
    if (startAutoBattleRoutine_) {
        startAutoBattleRoutine_->Cancel();
        startAutoBattleRoutine_.reset();
    }
}

Tasks::Task<void> AutoBattleManager::StartAutoBattleRoutine(Tasks::CancellationToken token) {
    try {
        co_await Tasks::Delay(RestartDelaySeconds, Tasks::DelayClock::RealTime, token);
        // Checked before any window is closed or battle set up, so a stopped restart leaves the
        // screen as it was.
        token.ThrowIfCancellationRequested();
        doors_.CloseAllPopupsAndWindows();
        const BattleMode mode = doors_.CurrentBattleMode();
        if (mode == BattleMode::Campaign) {
            if (levelService_) levelService_->SetupArmies();
        } else if (mode == BattleMode::Missions || mode == BattleMode::MissionsHard) {
            if (missionsManagerClient_) {
                missionsManagerClient_->SelectMission(missionsManagerClient_->CurrentDifficultyMode());
            }
        }
        while (!doors_.IsReadyToStart()) {
            co_await Tasks::NextFrame();
            // NextFrame takes no token, so this check is what lets Stop end a wait for a battle
            // that never becomes ready.
            token.ThrowIfCancellationRequested();
        }
        // Selects the Game screen first, because the default StartWar door only changes the page
        // inside it.
        doors_.ShowBattleSettings();
        StartWar();
    } catch (const Ember::OperationCanceledException&) {
        // Stopped: nothing more to set up.
    }
}

void AutoBattleManager::StartWar() { doors_.StartWar(); }

}  // namespace Client::Managers
