#pragma once
// Races as the server announces them: the latest announcement of every race, the registration
// of the running ones in the meta's race service, and each race's reward track for the shared
// experience line.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/net/responses/RaceResponses.h"
#include "meta/progression/ExperienceLineHelper.h"
#include "records/progression/ProgressionCommands.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class RouletteLevelConfig;
}
namespace Meta::Managers {
class RaceService;
}
namespace Client {
class EventGameLoaded;
}

namespace Client::Races {

class RaceLeaderboardServiceClient;

class RaceServiceScheduleClient : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    RaceServiceScheduleClient();
    ~RaceServiceScheduleClient() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;

    // The latest record of every race, in the order the races first came; never shrinks.
    const std::vector<Net::NetRaceSeasonResponse>& Schedule() const { return schedule_; }
    void OnNetRouletteScheduleResult(const Net::NetRaceSeasonResponse& record);

private:
    std::vector<Net::NetRaceSeasonResponse> schedule_;
};

using RaceReceiveRewardCommand = Meta::CommandProcessor::Commands::Race::RaceReceiveRewardCommand;

class RaceExperienceLineProvider final
    : public Meta::Support::ExperienceLine::IExperienceLineDataProvider,
      public Meta::Support::ExperienceLine::IExperienceLineDataRewardProvider,
      public Meta::Support::ExperienceLine::IExperienceLineReceiveCommandGenerator {
public:
    static constexpr const char* ExperienceLinePopupKey = "race_progress_reward_hint_format";

    // Fails for a race the meta has not registered and for a race whose config row is gone.
    RaceExperienceLineProvider(std::string raceId, Meta::Core::ServiceLocation::IServiceLocator& locator);
    ~RaceExperienceLineProvider() override;

    int32_t GetExperience() const override;
    int32_t GetLevelData(int32_t index) const override;
    int32_t GetAvailableRewardsCount() const override;
    int32_t Length() const override { return static_cast<int32_t>(currentRewardLevels_.size()); }
    int32_t MaxLevel() const override { return Length(); }
    const Model::Configs::IRewardLine* GetLevelReward(int32_t level) const override;
    bool IsRewardGathered(int32_t level) const override;
    std::unique_ptr<Meta::Support::ExperienceLine::IExperienceLineReceiveRewardCommand> GetReceiveRewardCommand(
        int32_t level) const override;

    // The first level not reached yet; null once every level is.
    const Model::Configs::RouletteLevelConfig* GetNextLevelReward() const;
    const Meta::Support::ExperienceLine::ExperienceLineHelper<RaceReceiveRewardCommand>& ExperienceLineHelper() const {
        return *helper_;
    }

private:
    std::string raceServerId_;
    // Not owned: a window may keep its provider past the service's life.
    std::weak_ptr<RaceLeaderboardServiceClient> raceLeaderboardServiceClient_;
    std::shared_ptr<Meta::Managers::RaceService> raceService_;
    std::unique_ptr<Meta::Support::ExperienceLine::ExperienceLineHelper<RaceReceiveRewardCommand>> helper_;
    std::vector<const Model::Configs::RouletteLevelConfig*> currentRewardLevels_;
};

class RaceServiceClient : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr const char* ActivateTimerName = "RaceServiceClient_ActivateNext";
    static constexpr float ActivateInterval = 5.0f;

    RaceServiceClient();
    ~RaceServiceClient() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;

    // Registers every announced race that runs now and is not registered yet.
    void ActivateNext();
    RaceExperienceLineProvider& GetExperienceLineProvider(const std::string& raceId);

private:
    void OnEventGameLoaded(EventGameLoaded&) { ActivateNext(); }
    void OnNetRaceScheduleResponse(const Net::NetRaceSeasonResponse& record);

    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<RaceServiceScheduleClient> schedule_;
    std::shared_ptr<Meta::Managers::RaceService> raceService_;
    std::map<std::string, std::unique_ptr<RaceExperienceLineProvider>> raceExperienceLineProviders_;
};

}  // namespace Client::Races

EMBER_TYPE_NAME(Client::Races::RaceServiceScheduleClient, "Client.Races.RaceServiceScheduleClient")
EMBER_TYPE_NAME(Client::Races::RaceServiceClient, "Client.Races.RaceServiceClient")
