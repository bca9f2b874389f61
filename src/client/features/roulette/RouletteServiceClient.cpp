/*
 * Picks the roulette run that is current, tells the command processor about it and answers
 * questions on its rewards and levels. Schedule entries arrive over the bus, are stored in the
 * schedule client and then walked by ActivateNextRoulette, which also runs when the current run's
 * finish timer fires. The chosen run lives in rouletteKey_, serverRouletteId_, signature_ and the
 * two times, and an empty rouletteKey_ means no run. Initialize has to come before the other
 * calls, since it fetches the services and builds the controller they use.
 */
#include "client/features/roulette/RouletteServiceClient.h"

#include <chrono>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/RouletteConfig.h"
#include "config/economy/RouletteLevelConfig.h"
#include "config/economy/RouletteRollConfig.h"
#include "meta/progression/ContentManager.h"
#include "services/AbstractInstanceEvent.h"

namespace Client {
namespace {

constexpr const char* NotInitialized = "Roulette data provider is not initialized";

std::shared_ptr<ILog> Log() {
    static const auto log = LogManager::GetLogger<RouletteServiceClient>();
    return log;
}

}  // namespace

// ---- the schedule

RouletteServiceScheduleClient::RouletteServiceScheduleClient() = default;

RouletteServiceScheduleClient::~RouletteServiceScheduleClient() {
    if (subscribed_) {
        ServiceBus::Instance().Unsubscribe<Net::NetRouletteScheduleResult>(
            this, &RouletteServiceScheduleClient::OnNetRouletteScheduleResult);
    }
}

void RouletteServiceScheduleClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator&) {
    // A repeated Initialize must not add a second handler for the same event.
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<Net::NetRouletteScheduleResult>(
        this, &RouletteServiceScheduleClient::OnNetRouletteScheduleResult);
}

// Keyed by server id, so a renewed entry replaces the old one. The same entry can arrive twice,
// from this class's own handler and from RouletteServiceClient, and the second time changes
// nothing.
void RouletteServiceScheduleClient::Store(const Net::NetRouletteScheduleResult& entry) {
    schedule_.SetItem(entry.RouletteServerId.value_or(""), entry);
}

// ---- the client

RouletteServiceClient::RouletteServiceClient() = default;

RouletteServiceClient::~RouletteServiceClient() {
    if (subscribed_) {
        auto& bus = ServiceBus::Instance();
        bus.Unsubscribe<EventGameLoaded>(this, &RouletteServiceClient::OnGameLoaded);
        bus.Unsubscribe<Meta::BusEvents::EventNewDay>(this, &RouletteServiceClient::OnNewDay);
        bus.Unsubscribe<Net::NetRouletteScheduleResult>(this, &RouletteServiceClient::OnScheduleEntry);
    }
    // The finish entry calls into this object, so it must not outlive it; false drops a staged
    // entry as well.
    if (CentralizedTimerService::HasInstance()) CentralizedTimerService::Instance()->Kill(FinishTimerKey, false);
}

void RouletteServiceClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
    configManager_ = serviceLocator.GetInstance<Model::Configs::IConfigManager>();
    rouletteService_ = serviceLocator.GetInstance<Meta::Managers::RouletteService>();
    scheduleClient_ = serviceLocator.GetInstance<RouletteServiceScheduleClient>();
    contentManager_ = serviceLocator.GetInstance<Meta::Managers::ContentManager>();
    // This client fills three of the controller's roles itself. The controller is rebuilt on each
    // Initialize, while the bus handlers below are added only once.
    controller_ = std::make_unique<Controller>(*this, *this, *this, ExperienceLinePopupKey);
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventGameLoaded>(this, &RouletteServiceClient::OnGameLoaded);
    bus.Subscribe<Meta::BusEvents::EventNewDay>(this, &RouletteServiceClient::OnNewDay);
    bus.Subscribe<Net::NetRouletteScheduleResult>(this, &RouletteServiceClient::OnScheduleEntry);
}

void RouletteServiceClient::OnScheduleEntry(const Net::NetRouletteScheduleResult& entry) {
    // The bus does not order one event's handlers: the entry is stored before the walk reads it.
    scheduleClient_->Store(entry);
    ActivateNextRoulette();
}

// False for an empty key, a missing table, a missing row and a null row alike, so the callers need
// no checks of their own.
bool RouletteServiceClient::HasRow(const std::string& rouletteKey) const {
    const auto* table = configManager_->RouletteTable();
    Model::Configs::RouletteConfig* row = nullptr;
    return !rouletteKey.empty() && table != nullptr && table->TryGetValue(rouletteKey, row) && row != nullptr;
}

void RouletteServiceClient::ActivateNextRoulette() {
    const int64_t now = locator_->GetInstance<CloudTimeManager>()->Timestamp();
    std::vector<Net::NetRouletteScheduleResult> valid;
    for (const auto& entry : scheduleClient_->Schedule()) {
        const auto& run = entry.second;
        // The start belongs to the run and the finish does not: with 100 and 200, a time of 100 or
        // 199 is inside and 200 is outside. The timer set for the finish therefore finds the run
        // already over.
        if (now < run.StartAt || now >= run.FinishAt) continue;
        // A run whose roulette is not in the config table has nothing to show and is passed over.
        if (!HasRow(run.RouletteConfigId.value_or(""))) continue;
        valid.push_back(run);
    }
    if (valid.empty()) {
        // The run has ended and nothing follows it: the roulette hides.
        if (!rouletteKey_.empty()) ClearCurrentRun();
        return;
    }
    // The current run stays as long as it is valid, even when others are valid too. Neither the
    // timer nor the command is repeated for it.
    for (const auto& run : valid) {
        // A run is its roulette and its server id: a renewed run of the same roulette is new.
        if (run.RouletteConfigId.value_or("") == rouletteKey_ && run.RouletteServerId.value_or("") == serverRouletteId_) {
            return;
        }
    }
    // With several candidates the last in the schedule's own order wins; start times are not
    // compared.
    const auto& next = valid.back();
    rouletteKey_ = next.RouletteConfigId.value_or("");
    serverRouletteId_ = next.RouletteServerId.value_or("");
    signature_ = next.Signature.value_or("");
    startAt_ = next.StartAt;
    finishAt_ = next.FinishAt;
    if (auto* timers = CentralizedTimerService::Instance()) {
        // Runs share one timer key, so the previous run's entry has to go before the new one is
        // registered.
        timers->Kill(FinishTimerKey, false);
        timers->RegisterFinishAt(Platform::UtcTime(std::chrono::seconds(finishAt_)), [this] { ActivateNextRoulette(); },
                                 FinishTimerKey, false);
    }
    // Sent last, when all fields describe the new run, so whatever the command sets off reads
    // matching values from this client.
    ServiceLocatorExtensions::ProcessCommand(
        *locator_, Meta::CommandProcessor::Commands::Roulette::RouletteActivateCommand(rouletteKey_, serverRouletteId_,
                                                                                       signature_));
}

void RouletteServiceClient::ClearCurrentRun() {
    // Logged first, because the id is cleared two steps later.
    Log()->Info(Ember::Format("Roulette run {0} has ended", serverRouletteId_));
    rouletteKey_.clear();
    serverRouletteId_.clear();
    signature_.clear();
    startAt_ = 0;
    finishAt_ = 0;
    if (CentralizedTimerService::HasInstance()) CentralizedTimerService::Instance()->Kill(FinishTimerKey, false);
}

// Null while there is no run, before Initialize, and when the table or the row is missing. The
// other methods use this as their test for a usable run.
const Model::Configs::RouletteConfig* RouletteServiceClient::CurrentRouletteConfig() const {
    if (rouletteKey_.empty() || configManager_ == nullptr) return nullptr;
    const auto* table = configManager_->RouletteTable();
    Model::Configs::RouletteConfig* row = nullptr;
    if (table == nullptr || !table->TryGetValue(rouletteKey_, row)) return nullptr;
    return row;
}

bool RouletteServiceClient::IsRouletteAvailable() const {
    if (CurrentRouletteConfig() == nullptr) return false;
    // A current config proves that configManager_ is set, so it can be used here without another
    // check.
    const auto* alias = configManager_->Alias();
    const auto* content = alias != nullptr ? alias->ContentRouletteRef() : nullptr;
    return content != nullptr && contentManager_->IsUnlocked(*content);
}

// Looks only at the used flag and not at whether a run exists; callers that need both ask
// IsRouletteAvailable first.
bool RouletteServiceClient::IsFreeRollAvailable() const { return !rouletteService_->GetFreeRollUsed(); }

const Meta::Managers::RouletteServiceDataProvider& RouletteServiceClient::Provider() const {
    // Rebuilt only when the key no longer matches. A renewed run of the same roulette has the same
    // key and so keeps the data already loaded.
    if (!provider_.IsValid(rouletteKey_)) provider_.InitializeWith(*configManager_, rouletteKey_);
    return provider_;
}

const Model::Configs::RouletteRollConfig& RouletteServiceClient::GetOrderedReward(int32_t order) const {
    const auto& rolls = Provider().GetCurrentRolls();
    // Order counts from 0: with 8 rolls, 0 to 7 are accepted, and -1 or 8 throws. The sign is
    // tested first, because a negative number cast to size_t would become a huge one.
    if (order < 0 || static_cast<size_t>(order) >= rolls.size()) {
        throw Ember::ArgumentOutOfRangeException("order", NotInitialized);
    }
    return *rolls[static_cast<size_t>(order)];
}

int32_t RouletteServiceClient::GetExperience() const { return rouletteService_->GetSpinsCount(); }

// Takes an index from 0, unlike GetLevelReward, which takes a level from 1, and throws outside the
// range instead of answering null.
int32_t RouletteServiceClient::GetLevelData(int32_t arrayIndex) const {
    const auto& levels = Provider().GetCurrentLevels();
    if (arrayIndex < 0 || static_cast<size_t>(arrayIndex) >= levels.size()) {
        throw Ember::ArgumentOutOfRangeException("arrayIndex", NotInitialized);
    }
    return levels[static_cast<size_t>(arrayIndex)]->RollAmount();
}

int32_t RouletteServiceClient::Length() const {
    if (!IsRouletteAvailable()) return 0;
    return static_cast<int32_t>(Provider().GetCurrentLevels().size());
}

int32_t RouletteServiceClient::GetAvailableRewardsCount() const {
    int32_t count = 0;
    const int32_t maxLevel = MaxLevel();
    // Level 1 is never counted. With a maximum of 4 the levels 2, 3 and 4 are asked, and with a
    // maximum of 1 the result is 0.
    for (int32_t level = 2; level <= maxLevel; ++level) {
        if (controller_->IsRewardAvailable(level)) ++count;
    }
    return count;
}

const Model::Configs::IRewardLine* RouletteServiceClient::GetLevelReward(int32_t contentLevel) const {
    // Tested before Provider is called, which would otherwise try to load data for a key without a
    // row.
    if (CurrentRouletteConfig() == nullptr) return nullptr;
    const auto& levels = Provider().GetCurrentLevels();
    // Levels count from 1, so with 5 levels level 1 reads element 0, level 5 reads element 4, and
    // 0 or 6 gives null.
    if (contentLevel < 1 || static_cast<size_t>(contentLevel) > levels.size()) return nullptr;
    return levels[static_cast<size_t>(contentLevel - 1)]->RewardIdRef();
}

bool RouletteServiceClient::IsRewardGathered(int32_t level) const { return rouletteService_->IsRewardGathered(level); }

std::unique_ptr<Meta::Support::ExperienceLine::IExperienceLineReceiveRewardCommand>
RouletteServiceClient::GetReceiveRewardCommand(int32_t targetLevel) const {
    // Built from the run that is current at this call, so a command should be fetched when it is
    // needed and not kept across a change of run.
    return std::make_unique<ReceiveCommand>(rouletteKey_, serverRouletteId_, signature_, targetLevel);
}

}  // namespace Client
