#pragma once
// The boss hunt's lobby marks: an update mark while no attempt of the current window has been
// used, and a counter of past boss seasons whose rewards still wait.

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/ui/framework/ReminderModel.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {
class ContentManager;
namespace SaveData::HonorHunt {
class HonorHuntEventSaveData;
}
}  // namespace Meta::Managers

namespace Model::Configs {
class ContentConfig;
}

namespace Client::Net {
struct NetGetBossProgressResult;
}

namespace Client::Boss {

class BossSeasonManager;
class BossSeasonProgressManager;

class AbstractHonorHuntReminderSource : public ReminderSourceBase {
public:
    using SaveData = Meta::Managers::SaveData::HonorHunt::HonorHuntEventSaveData;

    ~AbstractHonorHuntReminderSource() override;

    virtual void RefreshReminderData(const SaveData* saveData) = 0;
    ReminderData Get() override = 0;
    ReminderStyle GetStyle() override;

    // Recomputes, then tells the listeners.
    void Refresh();

protected:
    // Takes the boss season section from the save data provider, when there is one.
    explicit AbstractHonorHuntReminderSource(Meta::Core::ServiceLocation::IServiceLocator& locator);
    void Notify() { RaiseUpdated(); }

    const SaveData* saveData_ = nullptr;
};

class HonorHuntAttemptsReminderSource final : public AbstractHonorHuntReminderSource {
public:
    // Listens to every progress answer for good.
    explicit HonorHuntAttemptsReminderSource(Meta::Core::ServiceLocation::IServiceLocator& locator);
    ~HonorHuntAttemptsReminderSource() override;

    // Locked content clears the mark; otherwise the season and its progress are awaited and
    // the mark shows while no attempt is used. A failed request leaves the mark as it was.
    void RefreshReminderData(const SaveData* saveData) override;
    ReminderData Get() override;

private:
    Tasks::Task<void> RefreshAttempts(std::weak_ptr<bool> alive);
    void OnProgress(const Net::NetGetBossProgressResult& answer);

    std::shared_ptr<BossSeasonManager> seasons_;
    std::shared_ptr<BossSeasonProgressManager> progress_;
    std::shared_ptr<Meta::Managers::ContentManager> content_;
    const Model::Configs::ContentConfig* bossContent_ = nullptr;
    bool isUpdateReminder_ = false;
    // A refresh still waiting when the source goes leaves it alone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class HonorHuntRewardsReminderSource final : public AbstractHonorHuntReminderSource {
public:
    explicit HonorHuntRewardsReminderSource(Meta::Core::ServiceLocation::IServiceLocator& locator);
    ~HonorHuntRewardsReminderSource() override;

    // The seasons of the history not completed and still holding rewards.
    void RefreshReminderData(const SaveData* saveData) override;
    ReminderData Get() override;

private:
    int32_t rewardsCount_ = 0;
};

}  // namespace Client::Boss

EMBER_TYPE_NAME(Client::Boss::HonorHuntAttemptsReminderSource, "Client.Boss.HonorHuntAttemptsReminderSource")
EMBER_TYPE_NAME(Client::Boss::HonorHuntRewardsReminderSource, "Client.Boss.HonorHuntRewardsReminderSource")
