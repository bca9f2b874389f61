/*
 * Connects managers to screens by handing them callbacks, so that the managers need no knowledge
 * of the window classes. The arena callbacks open the loading window through UIManager, or look it
 * up again at each call to close or fill it. The boss widget's callback starts a coroutine that
 * fetches the season's content and then switches the screen. Nothing here holds a window between
 * calls.
 */
#include "client/startup/ModeScreenDoors.h"

#include <memory>
#include <optional>
#include <string>

#include "client/core/ServiceLocator.h"
#include "client/features/boss/BossSeasonManager.h"
#include "client/features/boss/BossSeasonProgressManager.h"
#include "client/features/boss/IBossModeManager.h"
#include "client/startup/modes/ArenaManager.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/modes/arena/UIWindowArenaLoading.h"
#include "client/ui/modes/boss/UIScreenHonorHunt.h"
#include "client/ui/modes/boss/UIScreenHonorHuntContentRequester.h"
#include "client/ui/screens/UIScreenController.h"
#include "client/ui/screens/UIWidgetDefaultViews.h"

namespace Client::Startup {

namespace {

// May be null when no such window is found; the doors below then do nothing.
std::shared_ptr<Arena::UIWindowArenaLoading> LoadingWindow() {
    return UIManager::Instance()->FindWindow<Arena::UIWindowArenaLoading>();
}

// The player and opponent are taken by value: a coroutine can outlive its caller's references, so
// it needs copies of its own.
Tasks::Task<void> OpenLoadingWindow(PvpLeaderBoardItemDto player, Managers::ArenaOpponent opponent, bool showRoulette,
                                    Tasks::CancellationToken token) {
    auto setup = std::make_shared<Arena::UISetupWindowArenaLoading>(std::move(player), std::move(opponent), showRoulette);
    co_await UIManager::Instance()->ActivateWindowAsync<Arena::UIWindowArenaLoading>(std::move(setup), token);
}

// The season and the player's progress first, then the screen with them.
Tasks::Task<void> OpenBossSeasonScreen() {
    auto& locator = ServiceLocator::Instance();
    // Popups close at once, before the wait for the season's data, not when the screen changes.
    UIManager::Instance()->CloseAllPopups();
    Boss::UIScreenHonorHuntContentRequester requester(locator.GetInstance<Boss::IBossModeManager>(),
                                                      locator.GetInstance<Boss::BossSeasonManager>(),
                                                      locator.GetInstance<Boss::BossSeasonProgressManager>());
    const std::optional<Boss::UIScreenHonorHuntContent> content = co_await requester.GetSeasonInformation();
    // The wait can last past the screen controller's life, so its presence is checked only now and
    // not before the request.
    if (!UIScreenController::HasInstance()) co_return;
    auto& controller = *UIScreenController::Instance();
    controller.SwitchScreen(ScreenIdentifier::HonorHunt);
    // The active screen is checked by its type, as the switch may not have made this one active.
    // Without content the screen still opens, but nothing is set on it.
    auto screen = std::dynamic_pointer_cast<Boss::UIScreenHonorHunt>(controller.GetActiveScreen());
    if (screen != nullptr && content) screen->SetContent(*content);
}

}  // namespace

void InstallModeScreenDoors() {
    auto& arena = *Managers::ArenaManager::Instance();
    // Starts from a copy of the current doors, so that any door not assigned below keeps its value
    // when the set is put back.
    auto doors = arena.CurrentDoors();
    doors.OpenLoadingWindow = [](const PvpLeaderBoardItemDto& player, const Managers::ArenaOpponent& opponent,
                                 bool showRoulette, Tasks::CancellationToken token) {
        return OpenLoadingWindow(player, opponent, showRoulette, std::move(token));
    };
    doors.CloseLoadingWindow = [] {
        if (auto window = LoadingWindow()) window->Close();
    };
    doors.CloseLoadingWindowWithoutDelay = [] {
        if (auto window = LoadingWindow()) window->CloseWithoutDelay();
    };
    doors.CloseLoadingWindowImmediately = [] {
        if (auto window = LoadingWindow()) window->CloseImmediately();
    };
    doors.SetEnemyContentAnimated = [](const std::string& avatar, const std::string& nickname, int32_t power) {
        if (auto window = LoadingWindow()) window->SetEnemyContentAnimated(avatar, nickname, power);
    };
    arena.SetDoors(std::move(doors));
    UIWidgetBoss::OpenScreen() = [] { return OpenBossSeasonScreen(); };
}

}  // namespace Client::Startup
