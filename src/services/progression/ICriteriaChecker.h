#pragma once
// The progress checker of a quest or an offer condition, as the rows that create one hand it
// back. The progression feature derives its checkers from it.

#include <cstdint>
#include <functional>
#include <string>

#include "records/progression/ICriteriaProgress.h"

namespace Meta::Managers {

// When the client may show a progress popup for the checker's quest.
enum class NotificationViewFlags : int32_t {
    BattleIsNotRunning = 0,
    GachaIsNotVisible = 1,
};

class ICriteriaChecker : public ICriteriaProgress {
public:
    // (group, key, previous progress, new progress)
    using ProgressHandler =
        std::function<void(const std::string&, const std::string&, int32_t, int32_t)>;
    using SubscriptionToken = uint64_t;

    virtual ~ICriteriaChecker() = default;

    virtual SubscriptionToken SubscribeProgressChanged(ProgressHandler handler) = 0;
    virtual void UnsubscribeProgressChanged(SubscriptionToken token) = 0;
    virtual void OnGoClick() = 0;
    int32_t Progress() const override = 0;
    int32_t TargetProgress() const override = 0;
    virtual void Initialize() = 0;
    virtual void TearDown() = 0;
    virtual std::string GetDescriptionLocalized() = 0;
    virtual bool IsCompleted() const = 0;
    virtual Meta::Managers::NotificationViewFlags NotificationViewFlags() const = 0;
    virtual void IncreaseProgress(int32_t progressAmount) = 0;

protected:
    ICriteriaChecker() = default;
    ICriteriaChecker(const ICriteriaChecker&) = default;
    ICriteriaChecker& operator=(const ICriteriaChecker&) = default;
};

}  // namespace Meta::Managers
