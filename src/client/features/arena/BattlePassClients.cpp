/*
 * Keeps the arena pass in step with the season and the player's rating, and the lobby placements
 * in step with the normal pass. For the arena pass, a loaded game, a season answer or a rating
 * change leads to Trigger, which first tries the unlock and then the activation for the stored
 * season. Changes to the passes go out as commands, while the link, signature, season number and
 * end time are kept here for the reward command and the remaining time. Initialize must run before
 * the other methods, since it fills the service pointers they use.
 */
#include "client/features/arena/BattlePassClients.h"

#include <algorithm>
#include <utility>

#include "base/Format.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/DeveloperSwitches.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/TaskForget.h"
#include "client/features/arena/PvpPlayerManager.h"
#include "client/features/arena/PvpSeasonManager.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/BattlepassLinkConfig.h"
#include "config/economy/BattlepassTypeConfig.h"
#include "config/economy/ConstantsConfig.h"
#include "config/economy/PlacementLobbyBattlepassConfig.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/BattlePassEvents.h"
#include "records/progression/ProgressionCommands.h"

namespace Client::Arena {

namespace {

using namespace Meta::CommandProcessor::Commands::BattlePass;

std::shared_ptr<ILog> Log() {
    static const auto log = LogManager::GetLogger<BattlePassArenaServiceClient>();
    return log;
}

// A missing text and an empty one count the same; a text of spaces does not count as blank.
bool IsBlank(const std::optional<std::string>& text) { return !text.has_value() || text->empty(); }

}  // namespace

IBattlePassServiceClient::~IBattlePassServiceClient() = default;

BattlePassArenaServiceClient::BattlePassArenaServiceClient() = default;

BattlePassArenaServiceClient::~BattlePassArenaServiceClient() {
    // The locator is set at the start of Initialize, so null means that nothing was ever
    // subscribed.
    if (locator_ == nullptr) {
        return;
    }
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventGameLoaded>(this, &BattlePassArenaServiceClient::OnEventGameLoaded);
    bus.Unsubscribe<Net::NetGetSeasonInfoResult>(this, &BattlePassArenaServiceClient::OnNetBattlePassScheduleResult);
    bus.Unsubscribe<EventPlayerRatingChanged>(this, &BattlePassArenaServiceClient::OnEventPlayerRatingChanged);
}

void BattlePassArenaServiceClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
    authFlags_ = serviceLocator.GetInstance<AuthFlagsService>();
    arenaPass_ = serviceLocator.GetInstance<Meta::Managers::BattlePassArenaManager>();
    players_ = serviceLocator.GetInstance<PvpPlayerManager>();
    seasons_ = serviceLocator.GetInstance<PvpSeasonManager>();
    clock_ = serviceLocator.GetInstance<CloudTimeManager>();
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventGameLoaded>(this, &BattlePassArenaServiceClient::OnEventGameLoaded);
    bus.Subscribe<Net::NetGetSeasonInfoResult>(this, &BattlePassArenaServiceClient::OnNetBattlePassScheduleResult);
    bus.Subscribe<EventPlayerRatingChanged>(this, &BattlePassArenaServiceClient::OnEventPlayerRatingChanged);
}

void BattlePassArenaServiceClient::OnEventGameLoaded(EventGameLoaded&) {
    Tasks::Forget(LoadSeasonThenUpdate(), Log(), "BattlePassArenaServiceClient.OnEventGameLoaded");
}

// If the season request throws, neither the store nor the trigger happens, and the earlier season
// stays in place.
Tasks::Task<void> BattlePassArenaServiceClient::LoadSeasonThenUpdate() {
    lastSeason_ = co_await seasons_->GetSeasonAsync();
    Trigger();
}

void BattlePassArenaServiceClient::OnNetBattlePassScheduleResult(const Net::NetGetSeasonInfoResult& info) {
    lastSeason_ = info;
    Trigger();
}

void BattlePassArenaServiceClient::OnEventPlayerRatingChanged(EventPlayerRatingChanged&) { Trigger(); }

// The unlock goes first so that one which finishes without waiting is already visible to
// ActivateNext. ActivateNext does not wait for a TryUnlock that is suspended on the profile.
void BattlePassArenaServiceClient::Trigger() {
    Tasks::Forget(TryUnlock(), Log(), "BattlePassArenaServiceClient.TryUnlock");
    ActivateNext();
}

// Falls back to 0 when the constants row is missing. The result serves both the unlock check and
// the lock message, so the two agree.
int32_t BattlePassArenaServiceClient::RequiredRating() const {
    const auto* constants = locator_->GetInstance<Model::Configs::IConfigManager>()->Constants();
    return constants != nullptr ? constants->RequiredArenaRatingArenaBattlepass() : 0;
}

Tasks::Task<void> BattlePassArenaServiceClient::TryUnlock() {
    if (arenaPass_->IsUnlocked()) {
        co_return;
    }
    if (BattlePassCheatSwitches::IsRatingCheckDisabled()) {
        // The switch only counts behind the developer gate.
        if (authFlags_->IsDevkeysAvailable()) {
            // This path unlocks without loading the profile or comparing the rating.
            ServiceLocatorExtensions::ProcessCommand(*locator_, BattlePassArenaUnlockCommand());
            co_return;
        }
        // TryUnlock runs on every trigger while the pass is locked, so the flag limits the warning
        // to one per service object. Execution then goes on to the normal rating check.
        if (!ignoredSwitchLogged_) {
            ignoredSwitchLogged_ = true;
            Log()->Warning("IsRatingCheckDisabled ignored: developer commands are not allowed");
        }
    }
    const PlayerInfoHolder profile = co_await players_->GetPlayerAsync();
    // The lock is checked again because another trigger may have unlocked the pass during the
    // wait. The bound is inclusive: with a required rating of 1000, 1000 points unlock and 999 do
    // not.
    if (profile->Data().Points >= RequiredRating() && !arenaPass_->IsUnlocked()) {
        ServiceLocatorExtensions::ProcessCommand(*locator_, BattlePassArenaUnlockCommand());
    }
}

// Moves the pass to the stored season, or resets it when that season has no link. A locked pass is
// left alone in both cases.
void BattlePassArenaServiceClient::ActivateNext() {
    if (!arenaPass_->IsUnlocked()) {
        return;
    }
    // Setting the number to -1 lets a season activate again after a reset, even if it has the same
    // number as before. The reset command is sent on each trigger that finds the link blank.
    if (!lastSeason_.has_value() || IsBlank(lastSeason_->BattlePassLinkId)) {
        battlePassLinkId_.clear();
        signature_.clear();
        seasonNumber_ = -1;
        finishAt_ = -1;
        ServiceLocatorExtensions::ProcessCommand(*locator_, BattlePassArenaResetCommand());
        return;
    }
    const auto& season = *lastSeason_;
    const int64_t now = clock_->Timestamp();
    // The start is inclusive and the end exclusive: with StartAt 100 and EndAt 200, times 100 to
    // 199 pass and 200 does not. Outside the window the values of the last activation stay as they
    // are.
    if (now < season.StartAt || now >= season.EndAt) {
        return;
    }
    const std::string linkId = *season.BattlePassLinkId;
    auto* links = locator_->GetInstance<Model::Configs::IConfigManager>()->BattlepassLinkTable();
    Model::Configs::BattlepassLinkConfig* link = nullptr;
    // An unknown link returns before the season number is stored, so a later trigger can try the
    // same season again.
    if (links == nullptr || !links->TryGetValue(linkId, link)) {
        return;
    }
    // Rating changes trigger this repeatedly, and this check keeps the activation to one per
    // season number. A new link or signature under the same number is therefore not taken over.
    if (seasonNumber_ == season.SeasonNumber) {
        return;
    }
    battlePassLinkId_ = linkId;
    // The stored copy turns a missing signature into an empty string, while the activate command
    // below receives the optional unchanged.
    signature_ = season.BattlePassSignature.value_or("");
    seasonNumber_ = season.SeasonNumber;
    finishAt_ = season.EndAt;
    ServiceLocatorExtensions::ProcessCommand(
        *locator_, BattlePassArenaActivateCommand(battlePassLinkId_, seasonNumber_, season.BattlePassSignature));
}

// A season with a link is enough here, even if the pass is still locked or the season's window has
// not opened. Without one, the pass's own active state decides.
bool BattlePassArenaServiceClient::IsBattlePassFlag() const {
    if (lastSeason_.has_value() && !IsBlank(lastSeason_->BattlePassLinkId)) {
        return true;
    }
    return arenaPass_->IsActive();
}

// Returns true with an empty message only for an unlocked and active pass. Unlocked but inactive
// gives the "not active" text, and locked gives the text with the required rating filled in.
bool BattlePassArenaServiceClient::IsAvailable(std::string& message) const {
    if (arenaPass_->IsUnlocked()) {
        if (arenaPass_->IsActive()) {
            message.clear();
            return true;
        }
        message = Localization::Get("lock_battlepass_arena_is_not_active");
        return false;
    }
    message = Ember::Format(Localization::Get("lock_battlepass_arena_format"), RequiredRating());
    return false;
}

std::chrono::seconds BattlePassArenaServiceClient::GetRemainingTime(int64_t currentTimestamp) const {
    return std::chrono::seconds(GetRemainingTimeLong(currentTimestamp));
}

// Not clamped: with an end of 500 and a current time of 620 the result is -120. After a reset the
// end is -1, so current Unix times give a negative result too.
int64_t BattlePassArenaServiceClient::GetRemainingTimeLong(int64_t currentTimestamp) const {
    return finishAt_ - currentTimestamp;
}

BattlePassServiceClient::BattlePassServiceClient() = default;
BattlePassServiceClient::~BattlePassServiceClient() = default;

void BattlePassServiceClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    pass_ = serviceLocator.GetInstance<Meta::Managers::BattlePassManager>();
}

std::chrono::seconds BattlePassServiceClient::GetRemainingTime(int64_t currentTimestamp) const {
    return std::chrono::seconds(GetRemainingTimeLong(currentTimestamp));
}

int64_t BattlePassServiceClient::GetRemainingTimeLong(int64_t currentTimestamp) const {
    // The cast comes before the subtraction so that the difference is computed in 64 bits.
    return static_cast<int64_t>(pass_->ExpireAt()) - currentTimestamp;
}

BattlePassPlacementService::BattlePassPlacementService() = default;

BattlePassPlacementService::~BattlePassPlacementService() {
    if (locator_ == nullptr) {
        return;
    }
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Meta::BusEvents::BattlePass::EventBattlePassLevelChanged>(this,
                                                                              &BattlePassPlacementService::OnLevelChanged);
    bus.Unsubscribe<Meta::BusEvents::BattlePass::EventBattlePassUpgraded>(this, &BattlePassPlacementService::OnUpgraded);
    bus.Unsubscribe<Meta::BusEvents::BattlePass::EventBattlePassActivated>(this,
                                                                           &BattlePassPlacementService::OnActivated);
}

void BattlePassPlacementService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
    pass_ = serviceLocator.GetInstance<Meta::Managers::BattlePassManager>();
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Meta::BusEvents::BattlePass::EventBattlePassLevelChanged>(this,
                                                                            &BattlePassPlacementService::OnLevelChanged);
    bus.Subscribe<Meta::BusEvents::BattlePass::EventBattlePassUpgraded>(this, &BattlePassPlacementService::OnUpgraded);
    bus.Subscribe<Meta::BusEvents::BattlePass::EventBattlePassActivated>(this, &BattlePassPlacementService::OnActivated);
    // Fills the set right away, since the three events only report changes made after this point.
    UpdateActivePlacements();
}

void BattlePassPlacementService::OnLevelChanged(Meta::BusEvents::BattlePass::EventBattlePassLevelChanged&) {
    UpdateActivePlacements();
}
void BattlePassPlacementService::OnUpgraded(Meta::BusEvents::BattlePass::EventBattlePassUpgraded&) {
    UpdateActivePlacements();
}
void BattlePassPlacementService::OnActivated(Meta::BusEvents::BattlePass::EventBattlePassActivated&) {
    UpdateActivePlacements();
}

// Rebuilds the set of rows to offer and publishes an event only if it differs. At level 5, rows
// with minimum levels 3, 5 and 8 give the first two; once the pass is upgraded the set is empty. A
// missing table also gives an empty set.
void BattlePassPlacementService::UpdateActivePlacements() {
    scratch_.clear();
    if (auto* table = locator_->GetInstance<Model::Configs::IConfigManager>()->PlacementLobbyBattlepassTable()) {
        const bool upgraded = pass_->IsUpgraded();
        const int32_t level = pass_->GetCurrentLevel();
        for (const auto& [key, row] : *table) {
            if (!upgraded && level >= row->MinBattlepassLevel()) {
                scratch_.insert(row);
            }
        }
    }
    // The sets hold row pointers, so this compares which rows are present and not their contents.
    if (scratch_ == activePlacements_) {
        return;
    }
    // Stored before publishing, so a listener that reads ActivePlacements during the event gets
    // the new set.
    activePlacements_ = scratch_;
    ServiceBus::Instance().Publish(EventBattlePassPlacementsChanged());
}

void ServiceLocatorExtensionsBattlePass::ProcessBattlePassReceiveRewardCommand(
    Meta::Core::ServiceLocation::IServiceLocator& locator, const std::string& type, int32_t level, bool isGold) {
    const auto* alias = locator.GetInstance<Model::Configs::IConfigManager>()->Alias();
    // Without the alias row neither type can be recognised, so no command is sent.
    if (alias == nullptr) {
        return;
    }
    const auto* normal = alias->BattlepassNormalTypeIdRef();
    const auto* arena = alias->BattlepassArenaTypeIdRef();
    if (normal != nullptr && normal->Key() == type) {
        ServiceLocatorExtensions::ProcessCommand(locator, BattlePassReceiveRewardCommand(level, isGold));
    }
    if (arena != nullptr && arena->Key() == type) {
        // The arena command also carries the link and signature that ActivateNext stored last,
        // which is why the client is looked up here. Both are empty before the first activation
        // and after a reset.
        const auto client = locator.GetInstance<BattlePassArenaServiceClient>();
        ServiceLocatorExtensions::ProcessCommand(
            locator, BattlePassArenaReceiveRewardCommand(client->BattlePassLinkId(), client->Signature(), level, isGold));
    }
}

}  // namespace Client::Arena
