/*
 * Takes an arena battle from matchmaking to its rewards. RunKnownOpponent asks the server to
 * prepare a battle against a chosen opponent, while RunPrepared starts from a prepared one and
 * makes up the opponent's profile; both end by building a battle context and handing it to the
 * battle service. After the fight Finish journals it, saves, sends the result and builds the
 * reward list, and ApplyRewards then claims it. The runs are coroutines that share the current
 * opponent, formation, context and cancellation state as members, so one matchmaking runs at a
 * time. ArenaFlowManager forwards to the singleton.
 */
#include "client/startup/modes/ArenaManager.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include <boost/json.hpp>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "battle/input/BattleInfoJsonSettings.h"
#include "battle/input/CommandsSystem.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/setup/BattleReportSessionMeta.h"
#include "battle/setup/BattlefieldAbilityStates.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/world/Battlefield.h"
#include "battle/world/BattlefieldHashCalculator.h"
#include "client/core/FindService.h"
#include "client/battle/BattleContextShortcuts.h"
#include "client/battle/army/ArmyPowerCalculatorClient.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/battle/service/UIButtonReturnFromBattleSettings.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/BusEavesdropper.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/core/errors/ExceptionExtensionHandle.h"
#include "client/core/events/BusEvents.h"
#include "client/features/arena/PvpLimitManager.h"
#include "client/features/arena/PvpNicknameManager.h"
#include "client/features/arena/PvpPlayerManager.h"
#include "client/features/arena/PvpRegionManager.h"
#include "client/features/player/AvatarCollection.h"
#include "client/net/NetGetBattleLimitResult.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/RequestManagers.h"
#include "client/net/requests/GameRequests.h"
#include "client/net/requests/MatchmakingRequests.h"
#include "client/persistence/handlers/ExceptionHandle.h"
#include "client/persistence/handlers/StandardExceptionHandler.h"
#include "client/persistence/saveservice/SaveService.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "client/util/GZipCompress.h"
#include "client/util/Localization.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSkinConfig.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "math/JsonSerializer.h"
#include "meta/army/ArmyPowerCalculator.h"
#include "meta/army/HeroSkinManager.h"
#include "meta/army/HeroesManager.h"
#include "meta/army/ProfileManager.h"
#include "meta/army/SquadsManager.h"
#include "meta/core/JWTUtils.h"
#include "meta/economy/RewardSprites.h"
#include "meta/modes/PvpRewardManager.h"
#include "meta/progression/MatchRewardsManager.h"
#include "meta/utils/AnalyticsHelper.h"
#include "platform/DevicePreferences.h"
#include "platform/EngineRandom.h"
#include "records/modes/ModesCommands.h"
#include "services/economy/IRewardManager.h"

namespace Client::Managers {

using Meta::Modes::ArenaBattleType;
using Meta::Modes::MatchRewardType;

namespace {

// An absent formation is parsed as the JSON literal null, because an empty text would not be valid
// JSON.
Meta::Modes::PvpFormationSquad ParseFormation(const std::optional<std::string>& formation) {
    return JsonConverters::JsonSerializer({}).Deserialize<Meta::Modes::PvpFormationSquad>(formation.value_or("null"));
}

// Members matched by name without regard to case.
const boost::json::value* MemberOf(const boost::json::object& object, std::string_view name) {
    for (const auto& member : object) {
        const std::string_view key = member.key();
        // The length test comes first since std::equal reads as many characters from the name as
        // the key has. The cast to unsigned char is needed because tolower is undefined for
        // negative values. "enemyid" thus matches "EnemyId", and the first match wins.
        if (key.size() == name.size() &&
            std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            })) {
            return &member.value();
        }
    }
    return nullptr;
}

// Reads leniently: a member that is missing or of another JSON type leaves its field at the
// default and raises no error. A timestamp written as a string or a fraction is therefore ignored.
MatchTokenPayload ReadPayload(const boost::json::object& payload) {
    MatchTokenPayload read;
    const auto text = [&payload](std::string_view name) {
        const boost::json::value* value = MemberOf(payload, name);
        return value != nullptr && value->is_string() ? std::string(value->as_string()) : std::string();
    };
    read.TokenType = text("TokenType");
    read.BattleType = text("BattleType");
    read.EnemyId = text("EnemyId");
    read.Iss = text("Iss");
    read.Aud = text("Aud");
    if (const boost::json::value* stamp = MemberOf(payload, "MatchTimestamp"); stamp != nullptr && stamp->is_int64()) {
        read.MatchTimestamp = stamp->as_int64();
    }
    return read;
}

void AddOpponentFields(MetricsWrapper::Parameters& payload, const ArenaOpponent& opponent) {
    payload.emplace_back("opponentPower", std::to_string(opponent.Power));
    payload.emplace_back("opponentPoints", std::to_string(opponent.Points));
}

// Puts a comma before a part only when text is already there, so "12" and "7" give "12,7", and no
// parts give an empty text.
std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& part : parts) {
        if (!text.empty()) text += ',';
        text += part;
    }
    return text;
}

// Rethrowing is the way to learn the type behind an exception_ptr. The pointer must not be null,
// since rethrowing a null one is undefined; HandleSetupFailure is reached only with a stored
// failure.
bool IsCancelled(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Ember::OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

// The locator comes as a reference to the manager's pointer member, because the constructor runs
// before Initialize sets it. The lambdas capture that reference and so see the later value; a copy
// of the pointer would stay as it was at construction. They must not outlive the manager.
ArenaManager::Doors DefaultDoors(Meta::Core::ServiceLocation::IServiceLocator*& locator) {
    ArenaManager::Doors doors;
    // These defaults show no window: opening one only checks for cancellation, and the closing
    // calls do nothing.
    doors.OpenLoadingWindow = [](const PvpLeaderBoardItemDto&, const ArenaOpponent&, bool,
                                 Tasks::CancellationToken token) -> Tasks::Task<void> {
        token.ThrowIfCancellationRequested();
        co_return;
    };
    doors.CloseLoadingWindow = [] {};
    doors.CloseLoadingWindowWithoutDelay = [] {};
    doors.CloseLoadingWindowImmediately = [] {};
    doors.SetEnemyContentAnimated = [](const std::string&, const std::string&, int32_t) {};
    // The matchmaking shows a set-up failure itself.
    doors.SetupContext = [](std::shared_ptr<Battle::BattleContext> context) {
        BattleServiceClient::Instance()->SetupContextOrThrow(std::move(context));
    };
    doors.FreeResources = [] { BattleServiceClient::Instance()->FreeResources(); };
    doors.SwitchScreenToBattleSettings = [&locator] {
        // Called before Initialize, this does nothing.
        if (locator == nullptr) return;
        if (auto screens = FindService<IBattleScreenSwitch>(*locator)) screens->SwitchScreenToBattleSettings();
    };
    doors.ReturnFromArena = [&locator] {
        if (locator != nullptr) UIButtonReturnFromBattleSettings::Return(*locator);
    };
    doors.CurrentArenaBattleType = [] { return BattleServiceClient::Instance()->CurrentArenaBattleType(); };
    doors.MoneyRewardFromBattle = [] { return BattleServiceClient::Instance()->MoneyRewardFromBattle(); };
    doors.CurrentArenaContext = [] { return BattleServiceClient::Instance()->ArenaContext(); };
    doors.SaveAllToServer = [&locator] { return locator->GetInstance<SaveService>()->SaveAllToServerAsync(); };
    return doors;
}

}  // namespace

// EnemyId is read from the Opponent member, as the parameter has been moved from by then. This
// needs Opponent to be declared before EnemyId, since members are initialised in declaration
// order.
ArenaManagerOpponent::ArenaManagerOpponent(ArenaOpponent opponent)
    : Opponent(std::move(opponent)), EnemyId(ExtractEnemyIdFromJWTPayload(Opponent.MatchToken)) {}

// A missing or empty token gives an empty id without any parsing. Otherwise the id comes from the
// token's payload, and is also empty if the payload has no such text member.
std::string ArenaManagerOpponent::ExtractEnemyIdFromJWTPayload(const std::optional<std::string>& matchToken) {
    if (!matchToken || matchToken->empty()) {
        return std::string();
    }
    return ReadPayload(Meta::Utils::JWTUtils::ParseJWTPayload(*matchToken)).EnemyId;
}

ArenaManager::ArenaManager() : doors_(DefaultDoors(locator_)) {}
ArenaManager::~ArenaManager() = default;

const std::shared_ptr<ArenaManager>& ArenaManager::Instance() {
    // Never destroyed: at exit the services its members reach are gone already.
    union Immortal {
        Immortal() : value(std::make_shared<ArenaManager>()) {}
        // A union does not destroy its members by itself, so this empty destructor is what keeps
        // the shared pointer, and with it the manager, alive through exit.
        ~Immortal() {}
        std::shared_ptr<ArenaManager> value;
    };
    static Immortal instance;
    return instance.value;
}

// Must run before any set-up or finish, which take their services from the locator stored here.
// The win reward is created once and copied into the list of each battle that earns it.
void ArenaManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
    auto rewards = serviceLocator.GetInstance<Meta::Managers::MatchRewardsManager>();
    winRewards_ = {rewards->CreateReward(MatchRewardType::BattlePassArenaPoints, 1, true)};
}

Meta::Modes::ArenaBattleType ArenaManager::CurrentArenaBattleType() const { return doors_.CurrentArenaBattleType(); }

// Set-up.

Tasks::Task<void> ArenaManager::SetupArmies(PvpLeaderBoardItemDto player, ArenaManagerOpponent opponentContent,
                                            ArenaBattleType arenaBattleType, int32_t battleNumber) {
    return RunKnownOpponent(std::move(player), std::move(opponentContent), arenaBattleType, battleNumber);
}

Tasks::Task<void> ArenaManager::SetupArmies(PvpLeaderBoardItemDto player, Net::NetPrepareBattleResult prepared,
                                            ArenaBattleType arenaBattleType, int32_t battleNumber) {
    return RunPrepared(std::move(player), std::move(prepared), arenaBattleType, battleNumber);
}

void ArenaManager::SetupArmies(std::shared_ptr<Battle::BattleContext> context) { doors_.SetupContext(std::move(context)); }

// Sets up again from the context the last successful run stored, with no matchmaking, no request
// and no loading window.
void ArenaManager::SetupLastContext() { SetupArmies(currentContext_); }

Tasks::Task<void> ArenaManager::RunKnownOpponent(PvpLeaderBoardItemDto player, ArenaManagerOpponent opponentContent,
                                                 ArenaBattleType arenaBattleType, int32_t battleNumber) {
    // Holds the manager while the coroutine is suspended. shared_from_this works only on an object
    // owned by a shared_ptr, as the one from Instance is.
    auto self = shared_from_this();
    // Cleared at the start, so a cancellation of an earlier matchmaking does not make this one
    // drop its result.
    wasCancelled_ = false;
    currentPlayer_ = player;
    currentOpponent_ = opponentContent.Opponent;
    // A new source for each run, since a cancelled one cannot be used again. It is reset at the
    // end, which is how CancelCurrentMatchmaking can tell that nothing is running.
    matchmakingCancellation_.emplace();
    const Tasks::CancellationToken token = matchmakingCancellation_->Token();
    std::exception_ptr failure;
    {
        // Disposed on every path.
        BusEavesdropper<Net::NetPrepareBattleResult> result;
        // The reply is picked up from the bus and not from the request's return value, so both
        // listeners must exist before the request is made.
        BusEavesdropper<Net::NetPrepareBattleFailed> failed;
        try {
            uiWindowArenaLoading_ = doors_.OpenLoadingWindow(player, currentOpponent_, false, token);
            auto api = locator_->GetInstance<Net::GameServerRequestManager>();
            // Otherwise a failure before the reply arrives would be reported with the previous
            // opponent's formation.
            rawFormation_.reset();
            std::vector<Net::NetRequest> requests;
            requests.emplace_back(Net::NetPrepareBattle{currentOpponent_.MatchToken});
            auto request = api->RequestAsync(std::move(requests));
            // Window and request are both created before either is awaited; the set-up goes on
            // when both have completed.
            co_await *uiWindowArenaLoading_;
            co_await request;
            // The request takes no cancellation token, so its reply can still arrive after the
            // player has cancelled. This test drops it before a context is built.
            if (!wasCancelled_) {
                // Kept before the checks below can throw, so that the error report can carry the
                // raw text even when parsing it is what failed.
                rawFormation_ = result.IsValid() ? result.Result().Formation : std::nullopt;
                // A failure the server announced is looked at first, since it carries a message
                // and a code; only when neither event came is it treated as no response.
                if (failed.IsValid()) {
                    throw OnFailedResponseException(failed.Result().Message.value_or(""), failed.Result().Code);
                }
                if (!result.IsValid()) {
                    throw NoServerResponseException("No event NetPrepareBattleResult");
                }
                currentOpponentBattleToken_ = result.Result().BattleToken;
                // Has to precede CreateContext, which takes the formation from this member and not
                // from a parameter.
                currentOpponentFormationSquad_ = ParseFormation(rawFormation_);
                currentContext_ = CreateContext(currentOpponentBattleToken_, opponentContent, arenaBattleType, battleNumber);
                SetupArmies(currentContext_);
                doors_.SwitchScreenToBattleSettings();
                doors_.CloseLoadingWindow();
                ReportBattleLoaded();
            }
        } catch (...) {
            // Only stored here; it is handled below, once the block has ended and both bus
            // listeners are gone.
            failure = std::current_exception();
        }
    }
    if (failure) {
        HandleSetupFailure(failure, true);
    }
    matchmakingCancellation_.reset();
}

Tasks::Task<void> ArenaManager::RunPrepared(PvpLeaderBoardItemDto player, Net::NetPrepareBattleResult prepared,
                                            ArenaBattleType arenaBattleType, int32_t battleNumber) {
    auto self = shared_from_this();
    wasCancelled_ = false;
    // Set before anything can fail, so that an error report carries this battle's formation.
    rawFormation_ = prepared.Formation;
    currentPlayer_ = player;
    matchmakingCancellation_.emplace();
    const Tasks::CancellationToken token = matchmakingCancellation_->Token();
    std::exception_ptr failure;
    try {
        // The loading window needs an opponent to show, so the profile is made up before it opens.
        // Inside the try block, a failure in doing so reaches the same handler as the others.
        currentOpponent_ = co_await GenerateOpponent(prepared);
        uiWindowArenaLoading_ = doors_.OpenLoadingWindow(player, currentOpponent_, true, token);
        // The window stays at least this long, however fast it opens.
        auto minimum = Tasks::Delay(MinimumLoadingSeconds, Tasks::DelayClock::RealTime, token);
        co_await *uiWindowArenaLoading_;
        co_await minimum;
        if (!wasCancelled_) {
            // As in the other run, the formation is stored first because CreateContext reads it
            // from the member.
            currentOpponentFormationSquad_ = ParseFormation(rawFormation_);
            currentOpponentBattleToken_ = prepared.BattleToken;
            currentContext_ = CreateContext(currentOpponentBattleToken_, ArenaManagerOpponent(currentOpponent_),
                                            arenaBattleType, battleNumber);
            SetupArmies(currentContext_);
            doors_.SwitchScreenToBattleSettings();
            // The made-up profile goes to the window after the battle is set up and before the
            // window is told to close.
            doors_.SetEnemyContentAnimated(currentOpponent_.Avatar.value_or(""), currentOpponent_.Nickname.value_or(""),
                                           currentOpponent_.Power);
            doors_.CloseLoadingWindow();
            ReportBattleLoaded();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // This form leaves the battle set up.
        HandleSetupFailure(failure, false);
    }
    matchmakingCancellation_.reset();
}

// Sorts a failed run into two cases. A cancellation takes the same path as the player's own cancel
// and shows no error. Anything else is reported, the battle's resources are freed if asked, the
// loading window is closed, and the popup comes last so that the window does not cover it.
void ArenaManager::HandleSetupFailure(const std::exception_ptr& failure, bool freeResources) {
    if (IsCancelled(failure)) {
        CancelCurrentMatchmaking();
        return;
    }
    ReportException(failure, rawFormation_);
    if (freeResources) {
        doors_.FreeResources();
    }
    CloseImmediately();
    StandardExceptionHandler handler(
        [this](const std::exception_ptr& exception, const std::string& description,
               const std::vector<std::string>& codes) { ShowErrorPopup(exception, description, codes); },
        true);
    ExceptionExtensionHandle::Handle(failure, handler);
}

std::shared_ptr<Battle::BattleContext> ArenaManager::CreateContext(std::optional<std::string> battleToken,
                                                                   const ArenaManagerOpponent& opponent,
                                                                   ArenaBattleType arenaBattleType,
                                                                   int32_t battleNumber) {
    // The ids come from the opponent wrapper, so they are either read from the match token or
    // given by the caller of ArenaFlowManager.
    auto arenaContext = std::make_shared<Battle::ArenaContext>(arenaBattleType, opponent.EnemyId, opponent.UserAskId,
                                                               opponent.Opponent.Points, battleNumber);
    auto self = shared_from_this();
    // The manager is passed for two separate parameters, and the context is built on the formation
    // stored last.
    return BattleContextShortcuts::CreateForArena(*locator_, self, self, std::move(battleToken),
                                                  currentOpponentFormationSquad_, std::move(arenaContext));
}

// Serves both the player's cancel and a run that ended in a cancellation exception. It cancels the
// token, closes the window if it is open, frees the battle and leaves the arena screen.
void ArenaManager::CancelCurrentMatchmaking() {
    // With no run going there is no source, and when a cancelled run leads here the token has been
    // cancelled already; both skip the call.
    if (matchmakingCancellation_ && !matchmakingCancellation_->IsCancellationRequested()) {
        matchmakingCancellation_->Cancel();
    }
    // The window is closed only if opening it succeeded. One that is still opening has the
    // cancelled token to stop it, and a failed or cancelled one never came up.
    if (uiWindowArenaLoading_ && uiWindowArenaLoading_->IsCompleted() && !uiWindowArenaLoading_->IsFaulted() &&
        !uiWindowArenaLoading_->IsCanceled()) {
        doors_.CloseLoadingWindowWithoutDelay();
    }
    doors_.FreeResources();
    doors_.ReturnFromArena();
    // Tells a run that is still suspended to discard what it receives when it resumes.
    wasCancelled_ = true;
}

// Asks only whether opening has completed, not whether it succeeded, unlike the cancel path.
void ArenaManager::CloseImmediately() {
    if (uiWindowArenaLoading_ && uiWindowArenaLoading_->IsCompleted()) {
        doors_.CloseLoadingWindowImmediately();
    }
}

void ArenaManager::ShowErrorPopup(const std::exception_ptr& exception, const std::string& description,
                                  const std::vector<std::string>& codes) {
    UIManager::Instance()->ActivatePopup<UIPopupException>(std::make_shared<UISetupPopupException>(
        Localization::Get("caption_setup_battle_error"), description, exception, codes, nullptr, std::string()));
}

// Sends the metrics event and then logs the full exception text if a logger is registered. The
// formation is passed as an optional, so a failure before the server's reply is reported without
// one.
void ArenaManager::ReportException(const std::exception_ptr& exception, const std::optional<std::string>& rawFormation) {
    MetricsWrapper::Parameters payload;
    payload.emplace_back("opponentFormation", rawFormation);
    payload.emplace_back("errorCodes", Joined(ExceptionExtensionHandle::GetExceptionCodes(exception)));
    AddOpponentFields(payload, currentOpponent_);
    MetricsWrapper::Instance().ReportEvent("arenaBattleLoadedError", std::move(payload));
    if (auto log = FindService<Meta::Managers::ILogger>(*locator_)) {
        log->LogError(Ember::ExceptionText(exception));
    }
}

void ArenaManager::ReportBattleLoaded() {
    MetricsWrapper::Parameters payload;
    AddOpponentFields(payload, currentOpponent_);
    MetricsWrapper::Instance().ReportEvent("arenaBattleLoaded", std::move(payload));
}

// Builds a profile for display: power is the rating computed from the formation, points are
// derived from that power, and nickname and avatar are random picks. The argument is a reference
// held across an await, so the caller keeps it alive; RunPrepared has it in its own frame.
Tasks::Task<ArenaOpponent> ArenaManager::GenerateOpponent(const Net::NetPrepareBattleResult& netPrepareBattleResult) {
    const auto squad = ParseFormation(netPrepareBattleResult.Formation);
    const int32_t power = locator_->GetInstance<Meta::Managers::ArmyPowerCalculator>()->CalculateRating(squad);
    const int32_t points = GeneratePoints(power);
    auto nicknames = locator_->GetInstance<Arena::PvpNicknameManager>();
    ArenaOpponent opponent;
    opponent.Nickname = co_await nicknames->GetRandomNicknameAsync();
    opponent.Avatar = locator_->GetInstance<AvatarCollection>()->GetRandomAvatarIdFromSet("quickMatchAll");
    opponent.MatchToken = std::string();
    opponent.Power = power;
    opponent.Points = points;
    co_return opponent;
}

// Spreads the points around 1000 by one for each full thousand of power. A power of 25400 gives q
// = 25 and a draw between 975 and 1025; a power of 999 gives q = 0, an empty span, and so exactly
// 1000.
int32_t ArenaManager::GeneratePoints(int32_t power) {
    const int32_t q = power / 1000;
    // Presentation only: the engine's random source, never the battle's.
    return q == 0 ? 1000 : Platform::EngineRandom::Range(1000 - q, 1000 + q);
}

// Returns no value when nothing has to be saved. Both ids are validated before they are compared,
// so two different ids that validate to the same avatar count as unchanged, and what is sent is
// the validated id.
std::optional<std::string> ArenaManager::GetAvatarForSave(const std::optional<std::string>& dataAvatar,
                                                          const std::optional<std::string>& avatarId) {
    auto avatars = locator_->GetInstance<AvatarCollection>();
    const std::string saved = avatars->ValidateAvatar(dataAvatar.value_or(""));
    const std::string chosen = avatars->ValidateAvatar(avatarId.value_or(""));
    if (saved == chosen) {
        return std::nullopt;
    }
    return chosen;
}

// Renumbers the opponent's squads 1, 2, 3 and so on in their stored order. This changes the member
// itself, not just the copy put into the report; a second call yields the same numbers.
void ArenaManager::EnrichEnemyMeta(Battle::BattleReportSessionMeta& meta) {
    int32_t id = 0;
    for (auto& squad : currentOpponentFormationSquad_.Squads) {
        squad.Id = ++id;
    }
    meta.Player = Battle::BattleReportSessionPlayer(currentOpponent_.Nickname, currentOpponent_.Avatar,
                                                    currentOpponent_.Power);
    meta.PvpFormationSquad = currentOpponentFormationSquad_;
}

// Finish.

void ArenaManager::CreateRewards(Battle::BattleContext& battleContext, const Battle::BattleResult& battleResult) {
    CreateRewardsAsync(battleContext, battleResult);
}

Tasks::Task<IBattleServiceFinisherClient::Rewards> ArenaManager::CreateRewardsAsync(
    Battle::BattleContext& battleContext, const Battle::BattleResult& battleResult) {
    return Finish(battleContext, battleResult);
}

// Gathers diagnostics of the battle for the finish command: both armies, hashes of the input and
// of the battlefield, and the systems' state, as compressed JSON. Without the analytics flag, or
// without the flag service, it returns an empty text and skips all this work.
std::optional<std::string> ArenaManager::JournalInfo(const Battle::BattleContext& battleContext) const {
    auto flags = FindService<AuthFlagsService>(*locator_);
    if (!flags || !flags->IsExtendedBattleAnalyticsEnabled()) {
        return std::string();
    }
    auto battlefields = FindService<Battle::BattlefieldService>(*locator_);
    const Battle::Battlefield* battlefield = battlefields ? battlefields->CurrentBattlefield() : nullptr;
    boost::json::object info;
    info["player_army"] = BattleServiceClient::ArmyText(battlefield, Battle::CharacterGroup::Player, true);
    info["enemy_army"] = BattleServiceClient::ArmyText(battlefield, Battle::CharacterGroup::Enemy, true);
    const std::string battleInfo =
        battleContext.BattleInfo
            ? Battle::Utils::JsonConverters::BattleInfoJsonSettings::Serializer().Serialize(*battleContext.BattleInfo)
            : std::string();
    info["battle_info_json_hashcode"] = Battle::BattlefieldHashCalculator::Calculate(battleInfo);
    // With no current battlefield the hash is written as 0, so the member is present either way.
    info["battle_hashcode"] = battlefield ? Battle::BattlefieldHashCalculator::Calculate(*battlefield) : 0;
    info["systems_state"] = locator_->GetInstance<Battle::SystemsManager>()->CollectAdditionalInfo();
    info["start_info"] = Platform::Preferences::Current()->GetString(BattleServiceClient::StartBattleAdditionalInfoKey);
    return GZipCompress::CompressString(boost::json::serialize(info));
}

// Fills in only what differs from the player info the server holds, leaving the nickname and
// avatar unset when they match. formationHash is both input and output: the caller seeds it with
// the stored hash, and it changes only when the formation is computed here.
Net::NetSavePlayerInfo ArenaManager::PlayerInfoRequest(Battle::BattleContext& battleContext,
                                                       const Net::NetGetPlayerInfoResult& playerInfo,
                                                       int32_t& formationHash) {
    auto profile = locator_->GetInstance<Meta::Managers::ProfileManager>();
    Net::NetSavePlayerInfo request;
    request.Nickname = playerInfo.Nickname == profile->Nickname() ? std::nullopt : profile->Nickname();
    request.Region = locator_->GetInstance<Arena::PvpRegionManager>()->GetRegion();
    request.Avatar = GetAvatarForSave(playerInfo.Avatar, profile->AvatarId());
    request.Power = 0;
    // The stored hash is sent back by default, and replaced below only together with a new
    // formation.
    request.FormationHash = playerInfo.FormationHash;
    const ArenaBattleType type = CurrentArenaBattleType();
    // The defence formation is refreshed only after these.
    if (type != ArenaBattleType::RegularBattle && type != ArenaBattleType::ExtraBattle) {
        return request;
    }
    const int32_t power = locator_->GetInstance<ArmyPowerCalculatorClient>()->GetCachedPower();
    auto heroes = locator_->GetInstance<Meta::Managers::HeroesManager>();
    Meta::Modes::PvpFormationSquad::SkinMap skins;
    std::optional<Meta::Army::SquadData> hero;
    const auto& heroKey = heroes->ActiveHeroKey();
    if (heroKey && !heroKey->empty()) {
        if (const auto* config = heroes->GetHeroConfig(heroKey)) {
            hero = Meta::Army::SquadData(-1, config->Key(), heroes->GetLevel(heroKey), heroes->ActivePointIndex());
            const auto* skin = locator_->GetInstance<Meta::Managers::HeroSkinManager>()->GetSelectedHeroSkin(*config);
            // A hero with no selected skin still gets an entry, with an empty key.
            skins.SetItem(config->Key(), skin != nullptr ? skin->Key() : std::string());
        }
    }
    Meta::Modes::PvpFormationSquad::TalentMap talents;
    if (battleContext.PlayerTalents) {
        for (const auto& [talent, level] : *battleContext.PlayerTalents) {
            // The map holds a list for each talent, so the single level is wrapped in a list of
            // one.
            talents.SetItem(talent, std::vector<std::string>{level});
        }
    }
    Meta::Modes::PvpFormationSquad::ModifierMap modifiers;
    if (battleContext.PlayerBattlefieldAbilities) {
        for (const auto& ability : *battleContext.PlayerBattlefieldAbilities) {
            const auto* state = dynamic_cast<const Battle::BattlefieldAddUnitModifierState*>(ability.get());
            // Only abilities that add unit modifiers contribute to the formation; other kinds, and
            // those without a modifier map, are passed over.
            if (state == nullptr || !state->Modifiers) continue;
            for (const auto& [key, modifier] : *state->Modifiers) {
                modifiers.SetItem(key, modifier);
            }
        }
    }
    const auto& squads = locator_->GetInstance<Meta::Managers::SquadsManager>()->BattlefieldSquads();
    std::vector<Meta::Army::SquadData> placed;
    for (const auto& squad : squads) {
        // Empty battlefield slots are skipped, so the list can be shorter than the field has
        // places.
        if (squad) placed.push_back(*squad);
    }
    const Meta::Modes::PvpFormationSquad formation(std::move(placed), hero, skins, talents, modifiers);
    const int32_t hash = formation.CalculateHash();
    formationHash = hash;
    // The full formation is serialised and sent only when its hash shows a change; otherwise the
    // request keeps the stored hash and no formation.
    if (hash != playerInfo.FormationHash) {
        request.Formation = formation.SerializedString();
        request.FormationHash = hash;
    }
    // An unchanged power goes out as 0. If the stored power is 5200, a cached 5200 sends 0 and a
    // cached 5400 sends 5400.
    request.Power = power == playerInfo.Power ? 0 : power;
    return request;
}

// battleContext is a reference that is used after several awaits, so the caller must keep it alive
// until the task is done. battleResult is a copy and has no such need.
Tasks::Task<IBattleServiceFinisherClient::Rewards> ArenaManager::Finish(Battle::BattleContext& battleContext,
                                                                        Battle::BattleResult battleResult) {
    auto self = shared_from_this();
    std::vector<Meta::Modes::MatchReward> rewards;
    lastRewards_ = std::vector<Meta::Modes::MatchReward>{};
    // Both listeners must be in place before the batch is sent, as the server's answer reaches
    // this method through the bus.
    BusEavesdropper<Net::NetFinishBattleResult> finished;
    BusEavesdropper<Net::NetFinishBattleFailed> failed;
    auto battlefields = FindService<Battle::BattlefieldService>(*locator_);
    const Battle::Battlefield* battlefield = battlefields ? battlefields->CurrentBattlefield() : nullptr;
    // Read before the first await and used in the metrics event near the end, so the numbers stay
    // those of this battle even if the battlefield is replaced while the server is awaited.
    const int32_t activePlayerCount = battlefield ? battlefield->ActivePlayerCount : 0;
    const int32_t activeEnemyCount = battlefield ? battlefield->ActiveEnemyCount : 0;

    // Only the first attempt journals the finish; a retry resends the save and the batch.
    if (battleContext.RetryCount == 0) {
        const bool cancelled = battleResult.IsCancelled;
        std::optional<std::string> userInput;
        int32_t stepsCount = 0;
        // A cancelled battle is journaled with 0 steps and no recorded input.
        if (!cancelled) {
            stepsCount = locator_->GetInstance<Battle::SystemsManager>()->CurrentStep();
            userInput = Battle::Utils::JsonConverters::BattleInfoJsonSettings::Serializer().Serialize(
                locator_->GetInstance<Battle::CommandsSystem>()->CommandsQueue);
        }
        ServiceLocatorExtensions::ProcessCommand(
            *locator_, Meta::CommandProcessor::Commands::Battle::ArenaBattleFinishedCommand(
                           JournalInfo(battleContext), cancelled, battleResult.IsPlayerWin, battleContext.BattleToken,
                           stepsCount, userInput));
    }
    // Runs after the finish command has been processed, so the save can include it, and before the
    // server is asked to settle the battle.
    co_await doors_.SaveAllToServer();

    auto players = locator_->GetInstance<Arena::PvpPlayerManager>();
    const Arena::PlayerInfoHolder holder = co_await players->GetPlayerAsync();
    // Starts as the stored hash, so for battle types that send no formation the update after the
    // request writes back the same value.
    int32_t formationHash = holder->Data().FormationHash;
    Net::NetSavePlayerInfo playerInfo = PlayerInfoRequest(battleContext, holder->Data(), formationHash);
    {
        std::vector<Net::NetRequest> requests;
        requests.emplace_back(std::move(playerInfo));
        // Player info and battle result travel in one batch, info first. The retry count goes
        // along, so a repeated finish can be told from a first one.
        requests.emplace_back(
            Net::NetFinishBattle{battleContext.BattleToken, battleResult.IsPlayerWin, battleContext.RetryCount});
        co_await locator_->GetInstance<Net::ServerRequestManager>()->RequestAsync(std::move(requests));
    }
    // Done before the finish result is checked: the player info was in the same batch, and its
    // hash is recorded even if the finish itself was refused.
    players->UpdateFormationHash(formationHash);
    if (failed.IsValid()) {
        throw OnFailedResponseException(failed.Result().Error.value_or(""), failed.Result().ErrorCode);
    }
    if (!finished.IsValid()) {
        throw Ember::Exception("NetFinishBattle is invalid");
    }
    const Net::NetFinishBattleResult result = finished.Result();
    auto pvpRewards = locator_->GetInstance<Meta::Managers::PvpRewardManager>();
    pvpRewards->CheckTimestamp(result.BattleEndAt);
    const ArenaBattleType type = CurrentArenaBattleType();
    // Battle pass points depend on the server's verdict, PlayerVictory, and not on the local
    // result.
    if (pvpRewards->CheckRestrictionsBattlePassArenaPoints(type) && result.PlayerVictory) {
        rewards.insert(rewards.end(), winRewards_.begin(), winRewards_.end());
    }
    auto matchRewards = locator_->GetInstance<Meta::Managers::MatchRewardsManager>();
    // Clan revenge does not touch the rating, so it gets no rating entry. For other types the
    // entry is added even when the change is zero or negative.
    if (type != ArenaBattleType::ClanRevenge) {
        rewards.push_back(matchRewards->CreateReward(MatchRewardType::OnlineRating, result.UserPointsChange, false));
    }
    if (battleContext.ArenaContext) {
        // ApplyRewards later reads the change from the arena context to decide whether rating
        // points are due.
        battleContext.ArenaContext->ArenaResultRatingDiff = result.UserPointsChange;
    }
    ServiceBus::Instance().Publish(EventPlayerRatingChanged(result.UserPoints));

    int32_t money = battleContext.MoneyRewardFromBattle;
    // A lost clan revenge pays no money; other battle types keep the context's amount, win or
    // lose.
    if (type == ArenaBattleType::ClanRevenge && !battleResult.IsPlayerWin) {
        money = 0;
    }
    auto moneyReward = std::find_if(rewards.begin(), rewards.end(), [](const Meta::Modes::MatchReward& reward) {
        return reward.MatchRewardType == MatchRewardType::Money;
    });
    // Money is merged into an entry that is already there, so the list does not show it twice.
    // Without one, a new entry is made only for an amount of at least 1: 50 adds an entry, 0 adds
    // none.
    if (moneyReward != rewards.end()) {
        moneyReward->Count += money;
    } else if (money >= 1) {
        const auto* sprite = locator_->GetInstance<Meta::Managers::RewardSprites>()->GetRewardSprite(MatchRewardType::Money);
        rewards.emplace_back(MatchRewardType::Money, money, false, sprite != nullptr ? sprite->Key() : std::string());
    }

    MetricsWrapper::Parameters payload;
    payload.emplace_back("userPoints", std::to_string(result.UserPoints));
    payload.emplace_back("userPointsChange", std::to_string(result.UserPointsChange));
    payload.emplace_back("playerVictory", result.PlayerVictory ? "true" : "false");
    payload.emplace_back("playerArmy", std::to_string(activePlayerCount));
    payload.emplace_back("opponentArmy", std::to_string(activeEnemyCount));
    payload.emplace_back("level_type", Meta::Utils::AnalyticsHelper::GetArenaLevelType(type));
    AddOpponentFields(payload, currentOpponent_);
    MetricsWrapper::Instance().ReportEvent("arenaBattleFinish", std::move(payload));

    // The limit is fetched after the server has settled the battle, and then announced to
    // listeners on the bus.
    const auto limit = co_await locator_->GetInstance<Arena::PvpLimitManager>()->GetLimitAsync();
    ServiceBus::Instance().Publish(EventPvpLimitChanged(limit));
    // Stored only now, when all the server calls have succeeded; ApplyRewards needs both values.
    battleResult_ = result;
    lastRewards_ = rewards;
    co_return Rewards(std::move(rewards));
}

// Claims the rewards of the last finished battle, with the player's choice of multipliers. The
// victory, end time and signature come from the stored server result, and the money from the
// battle service, not from the reward list.
void ArenaManager::ApplyRewards(bool useAds, bool useX2, bool useX4, bool isPlayerWin) {
    (void)isPlayerWin;
    // The list is cleared at the end of this method, so a second call with no finish in between
    // claims nothing.
    if (!lastRewards_ || !battleResult_) {
        return;
    }
    const ArenaBattleType type = CurrentArenaBattleType();
    const auto arenaContext = doors_.CurrentArenaContext();
    const int32_t diff = arenaContext ? arenaContext->ArenaResultRatingDiff : 0;
    // Only a gain is queued: a change of 12 adds 12 points, while 0 or -8 adds none here. Clan
    // revenge is left out, as in Finish.
    if (diff > 0 && type != ArenaBattleType::ClanRevenge) {
        locator_->GetInstance<Meta::Managers::IRewardManager>()->AddArenaRatingPointsDelayed(
            diff, locator_->GetInstance<Meta::Managers::PvpRewardManager>()->PvpRewardPlacement);
    }
    // Falls back to 0 when there is no stored context or it has no arena part.
    const int32_t battleNumber =
        currentContext_ && currentContext_->ArenaContext ? currentContext_->ArenaContext->BattleNumber : 0;
    ServiceLocatorExtensions::ProcessCommand(
        *locator_, Meta::CommandProcessor::Commands::Pvp::PvpBattleRewardCommand(
                       doors_.MoneyRewardFromBattle(), useAds, useX2, useX4, battleResult_->PlayerVictory,
                       battleNumber, battleResult_->BattleEndAt, battleResult_->Signature, type));
    lastRewards_.reset();
}

ArenaFlowManager::~ArenaFlowManager() = default;

// The enemy id is read from the opponent's match token by the wrapper's constructor.
Tasks::Task<void> ArenaFlowManager::SetupArmies(PvpLeaderBoardItemDto player, Net::NetGetOpponentsResult::Opponent opponent,
                                                Meta::Modes::ArenaBattleType arenaBattleType, int32_t battleNumber) {
    return ArenaManager::Instance()->SetupArmies(std::move(player), ArenaManagerOpponent(std::move(opponent)),
                                                 arenaBattleType, battleNumber);
}

// For callers that know the enemy id and the ask id themselves; they are passed on as given.
Tasks::Task<void> ArenaFlowManager::SetupArmies(PvpLeaderBoardItemDto player, Net::NetGetOpponentsResult::Opponent opponent,
                                                std::string enemyId, std::string userAskId,
                                                Meta::Modes::ArenaBattleType arenaBattleType, int32_t battleNumber) {
    return ArenaManager::Instance()->SetupArmies(
        std::move(player), ArenaManagerOpponent(std::move(opponent), std::move(enemyId), std::move(userAskId)),
        arenaBattleType, battleNumber);
}

// With a prepared battle the server is not asked again; the opponent's profile is made up for the
// loading window.
Tasks::Task<void> ArenaFlowManager::SetupArmies(PvpLeaderBoardItemDto player, Net::NetPrepareBattleResult prepared,
                                                Meta::Modes::ArenaBattleType arenaBattleType, int32_t battleNumber) {
    return ArenaManager::Instance()->SetupArmies(std::move(player), std::move(prepared), arenaBattleType, battleNumber);
}

void ArenaFlowManager::CancelCurrentMatchmaking() { ArenaManager::Instance()->CancelCurrentMatchmaking(); }

}  // namespace Client::Managers
