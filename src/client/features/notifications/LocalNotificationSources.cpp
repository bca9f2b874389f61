// The schedulers' readings of the locator's clock, idle chest, modes and wallet.

#include <algorithm>

#include "base/Exceptions.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/FindService.h"
#include "client/features/notifications/LocalNotificationService.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/PassiveRewardManager.h"
#include "meta/economy/PlayerWalletTimeManager.h"
#include "meta/modes/LibraryService.h"
#include "meta/modes/MissionsManager2.h"
#include "meta/state/ISaveDataProvider.h"
#include "platform/time/Time.h"
#include "records/modes/ExpeditionSaveData.h"
#include "meta/modes/ExpeditionService.h"

namespace Client {

using Meta::Core::ServiceLocation::IServiceLocator;

// The lambdas capture the time manager found here, so it is looked up once. If there is none,
// ClockNow and NextDayStart return 0, while DeviceNow still works because it needs no service.
NotificationClock DefaultNotificationClock(IServiceLocator& locator) {
    auto clock = FindService<CloudTimeManager>(locator);
    NotificationClock result;
    result.ClockNow = [clock] { return clock ? clock->Timestamp() : 0; };
    result.NextDayStart = [clock] { return clock ? clock->DayStartAt(1) : 0; };
    result.DeviceNow = [] { return Platform::Time::UtcNow(); };
    return result;
}

std::vector<std::unique_ptr<ILocalNotificationScheduler>> DefaultLocalNotificationSchedulers(IServiceLocator& locator) {
    using Meta::Managers::Missions2::MissionsManager2;
    using Meta::Modes::MissionsDifficultyMode;
    const auto clock = DefaultNotificationClock(locator);
    // A pointer that the lambdas below copy, so the locator must outlive the schedulers. They look
    // up their services on each call, not here, so a service that becomes available later is
    // picked up by the next scheduling run.
    auto* where = &locator;

    auto headHunt = [where]() -> std::optional<int64_t> {
        auto missions = FindService<MissionsManager2>(*where);
        // No value tells the scheduler that nothing is due.
        if (!missions || !missions->IsAvailable()) return std::nullopt;
        try {
            // With resets at 5000 and 8000 the result is 8000, when both difficulties have been
            // reset. The explicit type argument lets the two values be compared as int64_t.
            return std::max<int64_t>(missions->GetTimeReset(MissionsDifficultyMode::Normal),
                                     missions->GetTimeReset(MissionsDifficultyMode::Hard));
        } catch (const Ember::Exception&) {
            // A failed reading counts as an unavailable mode. The exception would otherwise leave
            // SendNotifications and cost the schedulers after this one their turn.
            return std::nullopt;
        }
    };

    auto idleChest = [where](int64_t now) {
        // Starts with zeros, which HoursToFull turns into 0 hours. Returning it untouched
        // therefore means that the chest has nothing to announce.
        std::array<LocalNotificationSchedulerIdleChest::Currency, 2> result{};
        auto chest = FindService<Meta::Managers::PassiveRewardManager>(*where);
        auto alias = FindService<Meta::Managers::CurrencyAlias>(*where);
        if (!chest || !alias || chest->CurrentConfig() == nullptr) return result;
        const Model::Configs::CurrencyConfig* currencies[] = {alias->Soft(), alias->Hard()};
        for (size_t i = 0; i < 2; ++i) {
            // A currency that is not configured keeps its zeros, and the other one alone decides
            // the fire time.
            if (currencies[i] == nullptr) continue;
            // The values are matched to Maximum, Accumulated and IncomePerHour by position, so
            // their order must follow the struct. Maximum and amount are read for the same moment,
            // now.
            result[i] = {chest->GetCurrentCurrencyMax(*currencies[i], now), chest->GetAmount(*currencies[i], now),
                         chest->GetIncomePerHour(*currencies[i], chest->CurrentConfig())};
        }
        return result;
    };

    auto libraryKeys = [where](int64_t now) -> std::optional<LocalNotificationSchedulerLibraryKeysFull::Keys> {
        auto library = FindService<Meta::Managers::LibraryService>(*where);
        auto alias = FindService<Meta::Managers::CurrencyAlias>(*where);
        auto wallet = FindService<Meta::Managers::PlayerWalletTimeManager>(*where);
        // The null test of LibraryCurrency must come before the dereference below, and the test of
        // alias before that.
        if (!library || !library->IsActive() || !alias || !wallet || alias->LibraryCurrency() == nullptr) {
            return std::nullopt;
        }
        const auto& currency = *alias->LibraryCurrency();
        // Filled by position: Amount, Limit, SecondsToNext, Interval. The last two are in seconds,
        // as the scheduler adds them up. Full keys are passed on as they are; the scheduler turns
        // them down.
        return LocalNotificationSchedulerLibraryKeysFull::Keys{wallet->Get(currency, now), currency.GenerationLimit(),
                                                               wallet->Remaining(currency, now),
                                                               currency.GenerationIntervalInSeconds()};
    };

    auto libraryReset = [where](int64_t now) -> std::optional<int64_t> {
        auto library = FindService<Meta::Managers::LibraryService>(*where);
        if (!library || !library->IsActive()) return std::nullopt;
        // Zero or negative seconds may be returned here, since the scheduler rejects them itself.
        return library->GetRemainingTimeLong(now);
    };

    // Takes the latest end, so the notification fires when the last running expedition is over,
    // not the first.
    auto expeditions = [where]() -> std::optional<int64_t> {
        auto service = FindService<Meta::Managers::ExpeditionService>(*where);
        auto saves = FindService<Meta::Managers::SaveData::ISaveDataProvider>(*where);
        if (!service || !service->IsAvailable() || !saves) return std::nullopt;
        const auto* data = saves->Get<Meta::Managers::SaveData::Expeditions::ExpeditionSaveData>();
        if (data == nullptr) return std::nullopt;
        std::optional<int64_t> latest;
        for (const auto& task : data->ActiveExpeditions) {
            // Null entries are skipped. Ends at 100, 300 and 200 leave 300; an empty list leaves
            // no value, which the scheduler takes as nothing due.
            if (task && (!latest || task->EndTs > *latest)) latest = task->EndTs;
        }
        return latest;
    };

    // SendNotifications goes through the list in this order. Each scheduler gets its own copy of
    // the clock callbacks.
    std::vector<std::unique_ptr<ILocalNotificationScheduler>> schedulers;
    schedulers.push_back(std::make_unique<LocalNotificationSchedulerDaily>(clock));
    schedulers.push_back(std::make_unique<LocalNotificationSchedulerHeadHunt>(clock, headHunt));
    schedulers.push_back(std::make_unique<LocalNotificationSchedulerIdleChest>(clock, idleChest));
    schedulers.push_back(std::make_unique<LocalNotificationSchedulerLibraryKeysFull>(clock, libraryKeys));
    schedulers.push_back(std::make_unique<LocalNotificationSchedulerLibraryReset>(clock, libraryReset));
    schedulers.push_back(std::make_unique<LocalNotificationSchedulerExpeditions>(clock, expeditions));
    return schedulers;
}

}  // namespace Client
