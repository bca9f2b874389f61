/*
 * Computes the boss hunt's two lobby marks. The attempts mark asks for the season and then for its
 * progress in a coroutine, so its flag may change after the refresh call has returned; the rewards
 * mark is counted directly from the save data. Refresh runs the source's own recomputation and
 * then notifies, and Get only turns the last stored value into reminder data. A progress answer on
 * the service bus also starts a new attempts refresh.
 */
#include "client/features/boss/HonorHuntReminderSources.h"

#include "client/core/ServiceBus.h"
#include "client/features/boss/BossSeasonManager.h"
#include "client/features/boss/BossSeasonProgressManager.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "meta/progression/ContentManager.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/modes/HonorHuntEventSaveData.h"

namespace Client::Boss {

// ---- shared

AbstractHonorHuntReminderSource::AbstractHonorHuntReminderSource(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    // Without a provider saveData_ stays null, which the rewards source counts as no rewards.
    if (auto saves = locator.GetInstance<Meta::Managers::SaveData::ISaveDataProvider>()) {
        saveData_ = saves->Get<SaveData>();
    }
}

AbstractHonorHuntReminderSource::~AbstractHonorHuntReminderSource() = default;

ReminderStyle AbstractHonorHuntReminderSource::GetStyle() { return ReminderStyle::CreateDefault(); }

void AbstractHonorHuntReminderSource::Refresh() {
    RefreshReminderData(saveData_);
    Notify();
}

// ---- attempts

HonorHuntAttemptsReminderSource::HonorHuntAttemptsReminderSource(Meta::Core::ServiceLocation::IServiceLocator& locator)
    : AbstractHonorHuntReminderSource(locator),
      seasons_(locator.GetInstance<BossSeasonManager>()),
      progress_(locator.GetInstance<BossSeasonProgressManager>()),
      content_(locator.GetInstance<Meta::Managers::ContentManager>()) {
    // If the config or its alias is missing, bossContent_ stays null and the refresh treats the
    // boss hunt as locked.
    if (auto config = locator.GetInstance<Model::Configs::IConfigManager>()) {
        if (const auto* alias = config->Alias()) bossContent_ = alias->ContentBossIdRef();
    }
    ServiceBus::Instance().Subscribe<Net::NetGetBossProgressResult>(this, &HonorHuntAttemptsReminderSource::OnProgress);
}

HonorHuntAttemptsReminderSource::~HonorHuntAttemptsReminderSource() {
    // For good while the source lives; a source gone leaves no handler behind.
    ServiceBus::Instance().Unsubscribe<Net::NetGetBossProgressResult>(this,
                                                                     &HonorHuntAttemptsReminderSource::OnProgress);
}

ReminderData HonorHuntAttemptsReminderSource::Get() { return ReminderData::CreateUpdate(isUpdateReminder_); }

void HonorHuntAttemptsReminderSource::RefreshReminderData(const SaveData*) {
    // Nobody awaits the task. The coroutine gets alive_ as a weak pointer, so it can tell when the
    // source is gone without prolonging the flag's life.
    static_cast<void>(RefreshAttempts(alive_));
}

Tasks::Task<void> HonorHuntAttemptsReminderSource::RefreshAttempts(std::weak_ptr<bool> alive) {
    // Decided before any request, so a player without the boss hunt sends none from here.
    if (bossContent_ == nullptr || content_ == nullptr || !content_->IsUnlocked(*bossContent_)) {
        isUpdateReminder_ = false;
        co_return;
    }
    try {
        // Local copies keep both managers alive across the awaits, even if this source is
        // destroyed meanwhile.
        auto seasons = seasons_;
        auto progressManager = progress_;
        const auto season = co_await seasons->RequestCurrentSeason();
        // Checked after each await, before members are touched again: destroying the source
        // releases alive_ and the weak pointer expires.
        if (alive.expired()) co_return;
        const auto progress = co_await progressManager->RequestCurrentProgress(season.SeasonNumber);
        if (alive.expired()) co_return;
        // Attempts counts the used ones: 0 sets the mark, 1 clears it.
        isUpdateReminder_ = progress.Attempts == 0;
    } catch (...) {
        // The mark stays as it was until a request goes through.
    }
}

void HonorHuntAttemptsReminderSource::OnProgress(const Net::NetGetBossProgressResult&) {
    // The answer's fields are not read here; the refresh asks the progress manager instead.
    RefreshReminderData(saveData_);
    Notify();
}

// ---- rewards

HonorHuntRewardsReminderSource::HonorHuntRewardsReminderSource(Meta::Core::ServiceLocation::IServiceLocator& locator)
    : AbstractHonorHuntReminderSource(locator) {}

HonorHuntRewardsReminderSource::~HonorHuntRewardsReminderSource() = default;

void HonorHuntRewardsReminderSource::RefreshReminderData(const SaveData* saveData) {
    rewardsCount_ = saveData != nullptr ? saveData->CalcRewardsCount() : 0;
}

ReminderData HonorHuntRewardsReminderSource::Get() {
    // A count of 0 gives an empty reminder rather than a counter showing 0.
    return rewardsCount_ > 0 ? ReminderData::CreateCounter(rewardsCount_) : ReminderData::CreateEmpty();
}

}  // namespace Client::Boss
