#pragma once
// Loads what the boss-season screen needs before it opens: the current season, then the
// player's progress in it. A new load cancels the running one; a failed load keeps the last
// good content and completes normally.

#include <functional>
#include <memory>
#include <optional>

#include "client/core/Cancellation.h"
#include "client/core/Task.h"
#include "client/net/responses/BossResponses.h"

namespace Client {
class UniqueTaskProcessor;
}

namespace Client::Boss {

class BossSeasonManager;
class BossSeasonProgressManager;
class IBossModeManager;

struct UIScreenHonorHuntContent {
    Net::NetGetBossSeasonInfoResult CurrentSeason;
    Net::NetGetBossProgressResult CurrentProgress;
};

class UIScreenHonorHuntContentRequester {
public:
    UIScreenHonorHuntContentRequester(std::shared_ptr<IBossModeManager> bossManager,
                                      std::shared_ptr<BossSeasonManager> seasons,
                                      std::shared_ptr<BossSeasonProgressManager> progress);
    ~UIScreenHonorHuntContentRequester();
    UIScreenHonorHuntContentRequester(const UIScreenHonorHuntContentRequester&) = delete;
    UIScreenHonorHuntContentRequester& operator=(const UIScreenHonorHuntContentRequester&) = delete;

    void SetCancellationTokenSource(std::optional<Tasks::CancellationTokenSource> source) { outside_ = std::move(source); }
    void Cancel();

    // The content of this load, or of the last good one after a failure (none if never). Ends
    // cancelled when a newer load or the outside source cancels it.
    Tasks::Task<std::optional<UIScreenHonorHuntContent>> GetSeasonInformation(std::function<void()> okErrorCallback = {});
    const std::optional<UIScreenHonorHuntContent>& LastContent() const { return state_->content; }

private:
    struct State {
        std::shared_ptr<IBossModeManager> bossManager;
        std::shared_ptr<BossSeasonManager> seasons;
        std::shared_ptr<BossSeasonProgressManager> progress;
        std::optional<UIScreenHonorHuntContent> content;
        std::function<void()> okErrorCallback;
    };

    static Tasks::Task<void> Load(std::shared_ptr<State> state, Tasks::CancellationToken token);
    static Tasks::Task<std::optional<UIScreenHonorHuntContent>> Run(std::shared_ptr<State> state, Tasks::Task<void> load,
                                                                   std::optional<Tasks::CancellationTokenSource> outside);

    // Shared with the running loads, which may outlive the requester.
    std::shared_ptr<State> state_;
    std::unique_ptr<UniqueTaskProcessor> taskProcessor_;
    std::optional<Tasks::CancellationTokenSource> outside_;
};

}  // namespace Client::Boss
