#pragma once
// The roulette on the device: the signed runs the server adds to batch replies, the run that
// is active now (activated in the meta by a journaled command), and the current roulette's
// rows, free roll, wheel and progress line for the widget, the window and the reminders.

#include <cstdint>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/net/responses/SchedulesResponses.h"
#include "math/OrderedDictionary.h"
#include "meta/progression/ExperienceLineHelper.h"
#include "meta/progression/RouletteService.h"
#include "records/progression/ProgressionCommands.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class IConfigManager;
class RouletteConfig;
class RouletteRollConfig;
}  // namespace Model::Configs
namespace Meta::BusEvents {
class EventNewDay;
}
namespace Meta::Managers {
class ContentManager;
}

namespace Client {

class EventGameLoaded;
class CloudTimeManager;

class RouletteServiceScheduleClient final : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    // Server id to the last entry with that id, in order of first arrival.
    using ScheduleMap = Battle::Utils::OrderedCollections::OrderedDictionary<std::string, Net::NetRouletteScheduleResult>;

    RouletteServiceScheduleClient();
    ~RouletteServiceScheduleClient() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // A known id's new entry replaces the old one in its place.
    void Store(const Net::NetRouletteScheduleResult& entry);
    const ScheduleMap& Schedule() const { return schedule_; }

private:
    void OnNetRouletteScheduleResult(const Net::NetRouletteScheduleResult& entry) { Store(entry); }

    ScheduleMap schedule_;
    bool subscribed_ = false;
};

class RouletteServiceClient : public Meta::Core::ServiceLocation::IServiceLocation,
                              public Meta::Support::ExperienceLine::IExperienceLineDataProvider,
                              public Meta::Support::ExperienceLine::IExperienceLineDataRewardProvider,
                              public Meta::Support::ExperienceLine::IExperienceLineReceiveCommandGenerator {
public:
    using ReceiveCommand = Meta::CommandProcessor::Commands::Roulette::RouletteReceiveRewardExperienceCommand;
    using Controller = Meta::Support::ExperienceLine::ExperienceLineHelper<ReceiveCommand>;

    static constexpr const char* ExperienceLinePopupKey = "description_reward_roulette_popup";
    static constexpr const char* FinishTimerKey = "RouletteServiceClient";

    RouletteServiceClient();
    ~RouletteServiceClient() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // Journals at most one activation: none while the current run is valid now, else the last
    // valid entry in schedule order; clears the current run when no entry is valid now.
    void ActivateNextRoulette();

    const std::string& RouletteKey() const { return rouletteKey_; }
    const std::string& ServerRouletteId() const { return serverRouletteId_; }
    const std::string& Signature() const { return signature_; }
    int64_t StartAt() const { return startAt_; }
    int64_t FinishAt() const { return finishAt_; }

    // Null without a current run or without its row.
    const Model::Configs::RouletteConfig* CurrentRouletteConfig() const;
    // A current row exists and the roulette content is unlocked.
    bool IsRouletteAvailable() const;
    bool IsFreeRollAvailable() const;
    // Past the end: ArgumentOutOfRangeException "Roulette data provider is not initialized".
    const Model::Configs::RouletteRollConfig& GetOrderedReward(int32_t order) const;
    const Controller& GetController() const { return *controller_; }

    int32_t GetExperience() const override;
    int32_t GetLevelData(int32_t arrayIndex) const override;
    // Levels 2 to MaxLevel reached and not gathered.
    int32_t GetAvailableRewardsCount() const override;
    int32_t Length() const override;
    int32_t MaxLevel() const override { return Length(); }
    const Model::Configs::IRewardLine* GetLevelReward(int32_t contentLevel) const override;
    bool IsRewardGathered(int32_t level) const override;
    std::unique_ptr<Meta::Support::ExperienceLine::IExperienceLineReceiveRewardCommand> GetReceiveRewardCommand(
        int32_t targetLevel) const override;

private:
    void OnGameLoaded(const EventGameLoaded&) { ActivateNextRoulette(); }
    void OnNewDay(const Meta::BusEvents::EventNewDay&) { ActivateNextRoulette(); }
    void OnScheduleEntry(const Net::NetRouletteScheduleResult& entry);
    bool HasRow(const std::string& rouletteKey) const;
    void ClearCurrentRun();
    // Reloaded first when it holds another roulette.
    const Meta::Managers::RouletteServiceDataProvider& Provider() const;

    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<Meta::Managers::RouletteService> rouletteService_;
    std::shared_ptr<RouletteServiceScheduleClient> scheduleClient_;
    std::shared_ptr<Meta::Managers::ContentManager> contentManager_;
    std::unique_ptr<Controller> controller_;
    mutable Meta::Managers::RouletteServiceDataProvider provider_;
    std::string rouletteKey_;
    std::string serverRouletteId_;
    std::string signature_;
    int64_t startAt_ = 0;
    int64_t finishAt_ = 0;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::RouletteServiceScheduleClient, "Client.RouletteServiceScheduleClient")
EMBER_TYPE_NAME(Client::RouletteServiceClient, "Client.RouletteServiceClient")
