/*
 * Runs the load behind the boss-season screen and hands back the content held in the shared state.
 * GetSeasonInformation starts Load through the task processor and wraps it in Run, which waits for
 * it and then reads the state. Load asks for the season first because the progress request needs
 * its SeasonNumber, and it passes a caught exception to HandleBossException together with a
 * callback that opens the error popup. Both coroutines are static and work on the shared State,
 * not on the requester.
 */
#include "client/ui/modes/boss/UIScreenHonorHuntContentRequester.h"

#include <utility>

#include "base/Exceptions.h"
#include "client/features/boss/BossSeasonManager.h"
#include "client/features/boss/BossSeasonProgressManager.h"
#include "client/features/boss/IBossModeManager.h"
#include "client/ui/modes/boss/BossScreenErrors.h"
#include "client/util/UniqueTaskProcessor.h"

namespace Client::Boss {

UIScreenHonorHuntContentRequester::UIScreenHonorHuntContentRequester(std::shared_ptr<IBossModeManager> bossManager,
                                                                     std::shared_ptr<BossSeasonManager> seasons,
                                                                     std::shared_ptr<BossSeasonProgressManager> progress)
    : state_(std::make_shared<State>()), taskProcessor_(std::make_unique<UniqueTaskProcessor>()) {
    state_->bossManager = std::move(bossManager);
    state_->seasons = std::move(seasons);
    state_->progress = std::move(progress);
}

// The header only forward-declares UniqueTaskProcessor, so the unique_ptr that deletes it needs
// the destructor here, where the type is complete.
UIScreenHonorHuntContentRequester::~UIScreenHonorHuntContentRequester() = default;

void UIScreenHonorHuntContentRequester::Cancel() {
    if (outside_) outside_->Cancel();
}

Tasks::Task<std::optional<UIScreenHonorHuntContent>> UIScreenHonorHuntContentRequester::GetSeasonInformation(
    std::function<void()> okErrorCallback) {
    state_->okErrorCallback = std::move(okErrorCallback);
    const Tasks::CancellationToken outsideToken = outside_ ? outside_->Token() : Tasks::CancellationToken();
    auto state = state_;
    // The lambda copies the state pointer and does not capture this, so a load still running after
    // the requester is gone keeps its managers alive.
    auto load = taskProcessor_->Process([state](Tasks::CancellationToken token) { return Load(state, token); },
                                        {outsideToken});
    return Run(state_, std::move(load), outside_);
}

Tasks::Task<std::optional<UIScreenHonorHuntContent>> UIScreenHonorHuntContentRequester::Run(
    std::shared_ptr<State> state, Tasks::Task<void> load, std::optional<Tasks::CancellationTokenSource> outside) {
    // The load step handles its own failures: only a superseded or cancelled run fails here.
    co_await load;
    // Load catches its exceptions, so it can end normally although the outside source was
    // cancelled meanwhile. This check turns that case into a cancelled result instead of returning
    // content.
    if (outside && outside->IsCancellationRequested()) throw Ember::OperationCanceledException();
    co_return state->content;
}

Tasks::Task<void> UIScreenHonorHuntContentRequester::Load(std::shared_ptr<State> state, Tasks::CancellationToken token) {
    std::exception_ptr failure;
    try {
        const auto season = co_await state->seasons->RequestCurrentSeason();
        token.ThrowIfCancellationRequested();
        const auto progress = co_await state->progress->RequestCurrentProgress(season.SeasonNumber);
        token.ThrowIfCancellationRequested();
        // Stored in one step after both requests: if the progress request fails, the earlier
        // season and progress stay together as a pair.
        state->content = UIScreenHonorHuntContent{season, progress};
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    auto okErrorCallback = state->okErrorCallback;
    auto bossManager = state->bossManager;
    HandleBossException(failure, [bossManager, okErrorCallback](const std::exception_ptr& e, const std::string& description,
                                                                const std::vector<std::string>& codes) {
        if (bossManager) bossManager->ShowErrorPopup(e, description, codes, okErrorCallback);
    });
}

}  // namespace Client::Boss
