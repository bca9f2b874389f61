#include "client/features/races/RaceNotificationSource.h"

#include "base/ExceptionText.h"
#include "client/core/FindService.h"
#include "client/core/LogManager.h"
#include "client/features/races/RaceServiceClient.h"
#include "config/LocalizationConfig.h"
#include "config/economy/RaceConfig.h"
#include "config/economy/RouletteLevelConfig.h"
#include "meta/progression/RaceService.h"

namespace Client::Races {

RaceNotificationSource::RaceNotificationSource() = default;
RaceNotificationSource::~RaceNotificationSource() = default;

std::optional<IRaceNotificationSource::Now> RaceNotificationSource::Read(const std::string& raceId) {
    if (locator_ == nullptr) return std::nullopt;
    auto races = FindService<Meta::Managers::RaceService>(*locator_);
    auto client = FindService<RaceServiceClient>(*locator_);
    if (!races || !client || !races->Contains(raceId)) return std::nullopt;
    try {
        // The points come from the race boards, which took the answer in before the banners: they
        // subscribe when the lobby root starts, ahead of the lobby scene's notifiers.
        const auto& line = client->GetExperienceLineProvider(raceId);
        Now now;
        now.CurrentPoints = line.GetExperience();
        if (const auto* next = line.GetNextLevelReward()) {
            now.NextReward = next->RewardIdRef();
            now.NextLevelPoints = next->RollAmount();
        }
        const auto* name = races->GetRaceConfig(raceId).NameRef();
        now.RaceName = name != nullptr ? name->Value() : std::string();
        return now;
    } catch (...) {
        // A race whose row went with a config update shows no banner.
        LogManager::GetLogger<RaceNotificationSource>()->Warning("No banner for race " + raceId + ": " +
                                                                 Ember::ExceptionText(std::current_exception()));
        return std::nullopt;
    }
}

}  // namespace Client::Races
