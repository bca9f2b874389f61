/*
 * Turns race announcements into registered races and reward tracks. A season response is stored in
 * the schedule under its race id; ActivateNext then walks the schedule and sends a register
 * command for each race that is inside its time window, has a config row and is not registered
 * yet. That pass runs on game load, on every response and on a timer, so a race missed once is
 * tried again. Reward tracks are built on first request and cached by race id, with levels from
 * the config and points from the leaderboard client.
 */
#include "client/features/races/RaceServiceClient.h"

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/features/races/RaceLeaderboardServiceClient.h"
#include "config/IConfigManager.h"
#include "config/economy/RaceConfig.h"
#include "config/economy/RouletteLevelConfig.h"
#include "meta/progression/RaceService.h"

namespace Client::Races {
namespace {

std::shared_ptr<ILog> Log() {
    static const auto log = LogManager::GetLogger<RaceServiceClient>();
    return log;
}

// Lets ActivateNext pass over a race whose row is not in the config table. Its record stays in the
// schedule, so a later pass picks it up once the row is there.
bool HasRaceRow(Meta::Core::ServiceLocation::IServiceLocator& locator, const std::string& configId) {
    const auto* table = locator.GetInstance<Model::Configs::IConfigManager>()->RaceTable();
    Model::Configs::RaceConfig* row = nullptr;
    return table != nullptr && table->TryGetValue(configId, row) && row != nullptr;
}

}  // namespace

// ---- the schedule

RaceServiceScheduleClient::RaceServiceScheduleClient() = default;

RaceServiceScheduleClient::~RaceServiceScheduleClient() {
    ServiceBus::Instance().Unsubscribe<Net::NetRaceSeasonResponse>(
        this, &RaceServiceScheduleClient::OnNetRouletteScheduleResult);
}

void RaceServiceScheduleClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator&) {
    ServiceBus::Instance().Subscribe<Net::NetRaceSeasonResponse>(this,
                                                                 &RaceServiceScheduleClient::OnNetRouletteScheduleResult);
}

// Overwrites the record with the same race id in place, so storing one response twice changes
// nothing. RaceServiceClient relies on this: it calls this method directly although the bus
// delivers the same response here too. The list is short enough in use for a linear search, and
// its order stays that of first arrival.
void RaceServiceScheduleClient::OnNetRouletteScheduleResult(const Net::NetRaceSeasonResponse& record) {
    for (auto& known : schedule_) {
        if (known.RaceId == record.RaceId) {
            known = record;
            return;
        }
    }
    schedule_.push_back(record);
}

// ---- a race's reward track

RaceExperienceLineProvider::RaceExperienceLineProvider(std::string raceId,
                                                       Meta::Core::ServiceLocation::IServiceLocator& locator)
    : raceServerId_(std::move(raceId)),
      raceLeaderboardServiceClient_(locator.GetInstance<RaceLeaderboardServiceClient>()),
      raceService_(locator.GetInstance<Meta::Managers::RaceService>()) {
    const std::string configId = raceService_->GetRaceConfigId(raceServerId_);
    const auto* table = locator.GetInstance<Model::Configs::IConfigManager>()->RaceTable();
    Model::Configs::RaceConfig* race = nullptr;
    if (table == nullptr || !table->TryGetValue(configId, race) || race == nullptr) {
        throw Ember::ArgumentException("Race config " + configId + " is not found");
    }
    // The helper gets this object in its three interface roles, so its level questions come back
    // to the methods below.
    helper_ = std::make_unique<Meta::Support::ExperienceLine::ExperienceLineHelper<RaceReceiveRewardCommand>>(
        *this, *this, *this, ExperienceLinePopupKey);
    currentRewardLevels_ = raceService_->GetLevels(*race);
}

RaceExperienceLineProvider::~RaceExperienceLineProvider() = default;

// The leaderboard client is locked anew for each read; once it is gone the points read as 0 and
// the track itself stays usable.
int32_t RaceExperienceLineProvider::GetExperience() const {
    const auto boards = raceLeaderboardServiceClient_.lock();
    return boards != nullptr ? boards->GetPlayerPoints(raceServerId_) : 0;
}

// Takes a zero-based index, unlike the one-based level of GetLevelReward: index 0 is level 1. An
// index out of range throws from at(), and so does a negative one, which the cast turns into a
// huge number.
int32_t RaceExperienceLineProvider::GetLevelData(int32_t index) const {
    return currentRewardLevels_.at(static_cast<size_t>(index))->RollAmount();
}

// Levels count from one. With 10 levels, level 1 reads element 0, level 10 reads element 9, and 0
// or 11 gives null.
const Model::Configs::IRewardLine* RaceExperienceLineProvider::GetLevelReward(int32_t level) const {
    if (level < 1 || level > Length()) return nullptr;
    return currentRewardLevels_[static_cast<size_t>(level - 1)]->RewardIdRef();
}

bool RaceExperienceLineProvider::IsRewardGathered(int32_t level) const {
    return raceService_->IsRewardGathered(raceServerId_, level);
}

std::unique_ptr<Meta::Support::ExperienceLine::IExperienceLineReceiveRewardCommand>
RaceExperienceLineProvider::GetReceiveRewardCommand(int32_t level) const {
    return std::make_unique<RaceReceiveRewardCommand>(raceServerId_, level);
}

int32_t RaceExperienceLineProvider::GetAvailableRewardsCount() const {
    int32_t count = 0;
    // The first level is never counted.
    for (int32_t level = 2; level <= Length(); ++level) {
        if (helper_->IsRewardAvailable(level)) ++count;
    }
    return count;
}

// The current level is the number of levels reached, so used as an index it lands on the one
// after. At level 3 of 10 it returns element 3, which is level 4; at level 10 nothing is left and
// the result is null.
const Model::Configs::RouletteLevelConfig* RaceExperienceLineProvider::GetNextLevelReward() const {
    const int32_t level = helper_->GetCurrentLevel();
    if (level < 0 || level >= Length()) return nullptr;
    return currentRewardLevels_[static_cast<size_t>(level)];
}

// ---- registration

RaceServiceClient::RaceServiceClient() = default;

RaceServiceClient::~RaceServiceClient() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventGameLoaded>(this, &RaceServiceClient::OnEventGameLoaded);
    bus.Unsubscribe<Net::NetRaceSeasonResponse>(this, &RaceServiceClient::OnNetRaceScheduleResponse);
    // The timer entry captures this object, so it must not outlive it.
    if (CentralizedTimerService::HasInstance()) CentralizedTimerService::Instance()->Kill(ActivateTimerName, false);
}

void RaceServiceClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    locator_ = &locator;
    // Both services are resolved before a handler or the timer is attached, because ActivateNext
    // uses them without a null check.
    schedule_ = locator.GetInstance<RaceServiceScheduleClient>();
    raceService_ = locator.GetInstance<Meta::Managers::RaceService>();
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventGameLoaded>(this, &RaceServiceClient::OnEventGameLoaded);
    bus.Subscribe<Net::NetRaceSeasonResponse>(this, &RaceServiceClient::OnNetRaceScheduleResponse);
    if (auto* timers = CentralizedTimerService::Instance()) {
        timers->RegisterEntry(ActivateInterval, [this] { ActivateNext(); }, -1, ActivateTimerName, false);
    }
}

void RaceServiceClient::OnNetRaceScheduleResponse(const Net::NetRaceSeasonResponse& record) {
    // The bus does not order handlers: the record is in the schedule before the pass reads it.
    schedule_->OnNetRouletteScheduleResult(record);
    ActivateNext();
}

// Can be run at any time and as often as needed: races out of their window or already registered
// are skipped, and one that failed is still in the schedule for the next tick.
void RaceServiceClient::ActivateNext() {
    const int64_t now = locator_->GetInstance<CloudTimeManager>()->Timestamp();
    for (const auto& record : schedule_->Schedule()) {
        // The finish is exclusive: a race from 100 to 200 passes at 100 and at 199, but not at
        // 200.
        if (!(record.StartAt <= now && now < record.FinishAt)) continue;
        const std::string raceId = record.RaceId.value_or("");
        if (!HasRaceRow(*locator_, record.RaceConfigId.value_or(""))) continue;
        if (raceService_->Contains(raceId)) continue;
        // One failing race does not hold up the others, nor stop the timer.
        try {
            ServiceLocatorExtensions::ProcessCommand(
                *locator_, Meta::CommandProcessor::Commands::Race::RaceRegisterCommand(
                               record.RaceId, record.RaceConfigId, record.StartAt, record.FinishAt,
                               record.AnnounceDuration, record.GroupIndex));
        } catch (...) {
            Log()->Error("Race " + raceId + " registration failed: " + Ember::ExceptionText(std::current_exception()));
        }
    }
}

// The index operator creates a null slot first. If the constructor then throws, the slot stays
// null and the next call tries again. Entries are not erased, so the returned reference holds as
// long as this service does.
RaceExperienceLineProvider& RaceServiceClient::GetExperienceLineProvider(const std::string& raceId) {
    auto& provider = raceExperienceLineProviders_[raceId];
    if (provider == nullptr) provider = std::make_unique<RaceExperienceLineProvider>(raceId, ServiceLocator::Instance());
    return *provider;
}

}  // namespace Client::Races
