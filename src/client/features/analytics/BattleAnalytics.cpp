/*
 * Turns battle events from the service bus into analytics reports. Entering battle setup stores
 * the level context (mode, level number and type, season, games played) in members and sends
 * "level_start"; the later finish and defeat-window reports build on that same context. Between
 * the two, the war start resets the enemy counters, kills and rebirths move them, and the war end
 * turns them into a progress percentage for "level_finish". Readings such as army power or
 * durations are taken from the analytics source when a report is made. The tower-capture mode
 * bypasses the stored context and fills its payloads from its own events.
 */
#include "client/features/analytics/BattleAnalytics.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Unit.h"
#include "client/core/FindService.h"
#include "client/core/LogManager.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/core/TaskForget.h"
#include "client/core/events/AdEvents.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/EventBrambleSiegeLevel.h"
#include "client/core/events/EventGameStateChanged.h"
#include "config/battle/BsLocationConfig.h"
#include "meta/progression/criteria/ICriteriaUIHelper.h"
#include "meta/utils/AnalyticsHelper.h"
#include "records/modes/AnalyticsBattleTypes.h"

namespace Client::Analytics {

namespace {

using Meta::Modes::ArenaBattleType;
using Meta::Modes::BattleMode;

// One bit for each Subscribe method, collected in subscribed_ so that the destructor removes just
// the handlers that were added. After SubscribeAds and SubscribeUnitKilled the mask is 1 | 8 = 9.
enum Group : uint32_t {
    Ads = 1U << 0,
    LevelFinish = 1U << 1,
    BrambleSiege = 1U << 2,
    UnitKilled = 1U << 3,
    ReturnedFromSettings = 1U << 4,
    Rebirth = 1U << 5,
};

// The text sent as "option" when the defeat window closes. A value outside the listed cases falls
// through the switch and is reported as "Unknown" instead of failing the report.
const char* GoCriteriaTypeName(Meta::Managers::GoCriteriaType type) {
    using Meta::Managers::GoCriteriaType;
    switch (type) {
        case GoCriteriaType::GoUseHero: return "GoUseHero";
        case GoCriteriaType::GoAcquireHero: return "GoAcquireHero";
        case GoCriteriaType::GoAcquireTroops: return "GoAcquireTroops";
        case GoCriteriaType::GoCollectIdleChest: return "GoCollectIdleChest";
        case GoCriteriaType::GoInappPurchase: return "GoInappPurchase";
        case GoCriteriaType::GoKillTroops: return "GoKillTroops";
        case GoCriteriaType::GoLvlUpTroops: return "GoLvlUpTroops";
        case GoCriteriaType::GoOpenChest: return "GoOpenChest";
        case GoCriteriaType::GoPlayArena: return "GoPlayArena";
        case GoCriteriaType::GoWatchAds: return "GoWatchAds";
        case GoCriteriaType::GoHeadhunt: return "GoHeadhunt";
        case GoCriteriaType::GoPlayHonorHunt: return "GoPlayHonorHunt";
        case GoCriteriaType::GoCompleteQuests: return "GoCompleteQuests";
        case GoCriteriaType::GoTempleFuse: return "GoTempleFuse";
        case GoCriteriaType::GoUseRoulette: return "GoUseRoulette";
        case GoCriteriaType::GoExpedition: return "GoExpedition";
        case GoCriteriaType::GoGloryRoad: return "GoGloryRoad";
        case GoCriteriaType::GoBattlePass: return "GoBattlePass";
        case GoCriteriaType::GoPurchaseHuntMedal: return "GoPurchaseHuntMedal";
        case GoCriteriaType::GoClans: return "GoClans";
        case GoCriteriaType::GoBrambleSiege: return "GoBrambleSiege";
        case GoCriteriaType::GoLibrary: return "GoLibrary";
    }
    return "Unknown";
}

// Cuts the fraction off instead of rounding, so 59.9 seconds count as 59.
int32_t WholeSeconds(std::chrono::duration<double> duration) {
    return static_cast<int32_t>(std::trunc(duration.count()));
}

// "name_level" in field-position order (ties keep their order), joined by "/".
std::string FormatSquads(std::vector<BattleAnalyticsSquad> squads) {
    // The vector is taken by value, so sorting leaves the caller's list as it was. Squads b (level
    // 2, position 4) and a (level 3, position 1) give "a_3/b_2".
    std::stable_sort(squads.begin(), squads.end(),
                     [](const auto& a, const auto& b) { return a.FieldPosition < b.FieldPosition; });
    std::string text;
    for (const auto& squad : squads) {
        if (!text.empty()) text += '/';
        text += Ember::Format("{0}_{1}", squad.Name, squad.Level);
    }
    return text;
}

// Keeps the order it is given, so the caller sorts first. Halves go to the even neighbour in the
// default rounding mode: 2.5 becomes 2 and 3.5 becomes 4. The cast to a 64-bit integer makes
// to_string print no decimals; 120.4 and 79.6 give "120/80".
std::string JoinRounded(const std::vector<BattleAnalyticsSquadDamage>& squads, bool dealt) {
    std::string text;
    for (const auto& squad : squads) {
        if (!text.empty()) text += '/';
        text += std::to_string(static_cast<int64_t>(std::nearbyint(dealt ? squad.DamageDealt : squad.DamageReceived)));
    }
    return text;
}

std::shared_ptr<ILog> Log() { return LogManager::GetLogger("AnalyticsManager"); }

}  // namespace

BattleAnalytics::BattleAnalytics(AnalyticsManager& manager, Meta::Core::ServiceLocation::IServiceLocator& locator)
    : manager_(manager), locator_(locator) {}

// The bus was given this object's address with each handler, so whatever is still subscribed has
// to be removed before the object goes. Each block must mirror its Subscribe method: a handler
// added there and not here would be called on a destroyed object.
BattleAnalytics::~BattleAnalytics() {
    auto& bus = ServiceBus::Instance();
    if (subscribed_ & Ads) bus.Unsubscribe<EventAdsBattleEndClicked>(this, &BattleAnalytics::OnEventAdsBattleEndClicked);
    if (subscribed_ & LevelFinish) {
        bus.Unsubscribe<Battle::EventWarManagerWarStarted>(this, &BattleAnalytics::OnStarted);
        bus.Unsubscribe<Battle::EventWarManagerWarEnded>(this, &BattleAnalytics::OnWarEnded);
        bus.Unsubscribe<EventGameStateChanged>(this, &BattleAnalytics::OnGameStateChanged);
        bus.Unsubscribe<EventBattleResultDefeatOptionSelected>(this, &BattleAnalytics::OnBattleResultDefeatOptionSelected);
    }
    if (subscribed_ & BrambleSiege) {
        bus.Unsubscribe<EventBrambleSiegeLevelStarted>(this, &BattleAnalytics::OnEventBrambleSiegeLevelStarted);
        bus.Unsubscribe<EventBrambleSiegeLevelFinished>(this, &BattleAnalytics::OnEventBrambleSiegeLevelFinished);
        bus.Unsubscribe<EventBrambleSiegeLevelLeaved>(this, &BattleAnalytics::OnEventBrambleSiegeLevelLeaved);
    }
    if (subscribed_ & UnitKilled) bus.Unsubscribe<Battle::EventUnitKilled>(this, &BattleAnalytics::OnUnitKilled);
    if (subscribed_ & ReturnedFromSettings) {
        bus.Unsubscribe<EventReturnedFromBattleSettings>(this, &BattleAnalytics::OnReturnedFromBattleSettings);
    }
    if (subscribed_ & Rebirth) bus.Unsubscribe<Battle::EventAbilityRebirth>(this, &BattleAnalytics::OnAbilityRebirth);
}

void BattleAnalytics::SubscribeAds() {
    ServiceBus::Instance().Subscribe<EventAdsBattleEndClicked>(this, &BattleAnalytics::OnEventAdsBattleEndClicked);
    subscribed_ |= Ads;
}

// These four handlers come and go together under one bit. Progress also needs the kill and rebirth
// groups: without SubscribeUnitKilled the killed count never rises above 0, and a lost battle
// reports progress 0.
void BattleAnalytics::SubscribeLevelFinish() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Battle::EventWarManagerWarStarted>(this, &BattleAnalytics::OnStarted);
    bus.Subscribe<Battle::EventWarManagerWarEnded>(this, &BattleAnalytics::OnWarEnded);
    bus.Subscribe<EventGameStateChanged>(this, &BattleAnalytics::OnGameStateChanged);
    bus.Subscribe<EventBattleResultDefeatOptionSelected>(this, &BattleAnalytics::OnBattleResultDefeatOptionSelected);
    subscribed_ |= LevelFinish;
}

// Independent of the ordinary battle groups: these handlers neither read nor change the stored
// level context.
void BattleAnalytics::SubscribeBrambleSiege() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventBrambleSiegeLevelStarted>(this, &BattleAnalytics::OnEventBrambleSiegeLevelStarted);
    bus.Subscribe<EventBrambleSiegeLevelFinished>(this, &BattleAnalytics::OnEventBrambleSiegeLevelFinished);
    bus.Subscribe<EventBrambleSiegeLevelLeaved>(this, &BattleAnalytics::OnEventBrambleSiegeLevelLeaved);
    subscribed_ |= BrambleSiege;
}

void BattleAnalytics::SubscribeUnitKilled() {
    ServiceBus::Instance().Subscribe<Battle::EventUnitKilled>(this, &BattleAnalytics::OnUnitKilled);
    subscribed_ |= UnitKilled;
}

void BattleAnalytics::SubscribeReturnedFromBattleSettings() {
    ServiceBus::Instance().Subscribe<EventReturnedFromBattleSettings>(this, &BattleAnalytics::OnReturnedFromBattleSettings);
    subscribed_ |= ReturnedFromSettings;
}

// Pairs with SubscribeUnitKilled: this group only takes kills back, so it makes sense only when
// kills are counted too.
void BattleAnalytics::SubscribeAbilityRebirth() {
    ServiceBus::Instance().Subscribe<Battle::EventAbilityRebirth>(this, &BattleAnalytics::OnAbilityRebirth);
    subscribed_ |= Rebirth;
}

// Looked up on each call and not stored, so a caller that suspends should ask again afterwards
// instead of keeping the reference. With no source registered this throws, and the report being
// built is not sent.
IBattleAnalyticsSource& BattleAnalytics::Source() {
    auto source = locator_.GetInstance<IBattleAnalyticsSource>();
    if (!source) throw Ember::InvalidOperationException("The battle analytics source is not registered");
    // The locator keeps it alive.
    return *source;
}

// 30 killed of 40 gives 75, and 1 of 8 gives 12.5, which rounds to 12. A start count of 0 makes
// the ratio NaN or infinite, and it must be caught before the cast, since converting such a value
// to an integer is undefined. The result is not limited to 0..100; OnWarEnded does that.
int32_t BattleAnalytics::Progress(float killed, float start) {
    const float ratio = killed / start * 100.0f;
    if (!std::isfinite(ratio)) return 0;
    return static_cast<int32_t>(std::nearbyint(ratio));
}

void BattleAnalytics::OnGameStateChanged(const EventGameStateChanged& event) {
    if (event.CurrentGameState() != GameState::BattleSetup) return;
    // A bus handler returns nothing and cannot await, while the setup may have to wait for a
    // season number, so the task is handed off here with a logger and a label.
    Tasks::Forget(SetupBattle(), Log(), "The battle setup report");
}

// Fills the members that CreateLevelFinishPayload reads for the rest of the battle, then sends
// "level_start". The report goes out last because arena and boss fights first have to await their
// season number.
Tasks::Task<void> BattleAnalytics::SetupBattle() {
    auto& source = Source();
    const auto mode = source.CurrentBattleMode();
    // Modes that set no number of their own, such as HonorHunt, report level 1.
    levelNumber_ = 1;
    gameMode_ = Meta::Modes::AnalyticsBattleTypes::GetAnalyticsValue(mode);
    totalCurrentModeCount_ = 0;
    switch (mode) {
        case BattleMode::Campaign:
            levelType_ = "normal";
            levelNumber_ = source.CampaignLevel();
            // Campaign and missions have no season lookup and send -1, which is also the member's
            // initial value.
            seasonId_ = -1;
            break;
        case BattleMode::Missions:
        case BattleMode::MissionsHard:
            levelNumber_ = source.MissionsLevel();
            levelType_ = source.MissionsDifficulty() == Meta::Modes::MissionsDifficultyMode::Hard ? "hard" : "normal";
            seasonId_ = -1;
            break;
        case BattleMode::Arena: {
            const auto context = source.ArenaContext();
            // Without an arena context the battle number falls back to 1.
            levelNumber_ = context ? context->BattleNumber : 1;
            levelType_ = Meta::Utils::AnalyticsHelper::GetArenaLevelType(source.CurrentArenaBattleType());
            // Level number and type are stored before this suspension point; the season is
            // assigned only once the request has finished.
            seasonId_ = co_await manager_.TryGetSeasonNumberArena();
            break;
        }
        case BattleMode::HonorHunt:
            // For a boss fight the boss id takes the place of the difficulty.
            levelType_ = source.BossId();
            seasonId_ = co_await manager_.TryGetSeasonNumberBoss();
            break;
        case BattleMode::Library:
            levelNumber_ = source.LibraryFloor();
            // Floor 7 is sent as level_number 7 and level_type "library_7".
            levelType_ = Ember::Format("library_{0}", levelNumber_);
            seasonId_ = source.LibrarySeasonNumber();
            break;
        default:
            break;
    }
    // The source read again: the season request may have outlived a battle client.
    auto& current = Source();
    // Uses the mode read before the await, so the count belongs to the same mode as the fields
    // stored above even if the current mode has changed meanwhile.
    totalCurrentModeCount_ = current.TotalGamesForMode(mode);
    auto payload = CreateLevelFinishPayload(std::string());
    EnrichWithArena(payload);
    EnrichWithBattleGUID(payload);
    manager_.ReportAndFlush("level_start", std::move(payload));
}

// Opens the count for a new battle: the enemies on the field now are the base of the percentage,
// and the kills of the previous battle are dropped. Arena fights additionally send the opponent's
// power and points, through MetricsWrapper and not through the manager.
void BattleAnalytics::OnStarted(const Battle::EventWarManagerWarStarted&) {
    auto& source = Source();
    // Held as float because Progress divides in single precision.
    startEnemiesCount_ = static_cast<float>(source.EnemyUnitsOnBattlefield());
    killedEnemiesCount_ = 0;
    if (source.CurrentBattleMode() != BattleMode::Arena) return;
    const auto [power, points] = source.CurrentOpponent();
    AnalyticsPayload payload{{"opponentPower", power}, {"opponentPoints", points}};
    MetricsWrapper::Instance().ReportEvent("arenaBattleStartButton", payload);
}

// Only enemy units count; the player's own losses and events without a unit are ignored.
void BattleAnalytics::OnUnitKilled(const Battle::EventUnitKilled& event) {
    if (event.Unit != nullptr && event.Unit->Group == Battle::CharacterGroup::Enemy) killedEnemiesCount_ += 1;
}

void BattleAnalytics::OnAbilityRebirth(const Battle::EventAbilityRebirth& event) {
    // IsEnabled false: the unit has come back.
    if (!event.IsEnabled && event.Unit != nullptr && event.Unit->Group == Battle::CharacterGroup::Enemy) {
        // Takes back the kill counted earlier. An enemy that dies, returns and dies again adds 1 -
        // 1 + 1 = 1, so it weighs as one unit against the start count.
        killedEnemiesCount_ -= 1;
    }
}

// Cancellation is tested first, so a cancelled battle is a "leave" whatever the win flag says. A
// progress of 100 is kept for wins: with 20 enemies at the start and 20 killed, a lost or left
// battle still reports 99. The same cap covers more kills than starting units, as when 22 of 20
// would give 110.
void BattleAnalytics::OnWarEnded(const Battle::EventWarManagerWarEnded& event) {
    const int32_t progress = Progress(killedEnemiesCount_, startEnemiesCount_);
    if (event.BattleResult.IsCancelled) {
        ReportFinish("leave", std::min(progress, 99));
    } else if (event.BattleResult.IsPlayerWin) {
        ReportFinish("win", 100);
    } else {
        ReportFinish("lose", std::clamp(progress, 0, 99));
    }
}

// Reports a "leave" with progress 0 without consulting the kill counters.
void BattleAnalytics::OnReturnedFromBattleSettings(const EventReturnedFromBattleSettings&) { ReportFinish("leave", 0); }

// The common end of won, lost and left battles. It starts from the context stored at setup and
// adds durations, result, armies, damage and the battle id, all read from the source at this
// moment.
void BattleAnalytics::ReportFinish(const std::string& result, int32_t progress) {
    auto& source = Source();
    auto payload = CreateLevelFinishPayload(std::string());
    const auto setup = source.SetupDuration();
    const auto battle = source.BattleDuration();
    payload.Set("result", result);
    // The sum is truncated once, not each part, so "time" may exceed the two parts by a second:
    // 10.6 and 20.7 seconds give 31, with 10 and 20 beside it.
    payload.Set("time", WholeSeconds(setup + battle));
    payload.Set("shuffle_time", WholeSeconds(setup));
    payload.Set("battle_time", WholeSeconds(battle));
    payload.Set("progress", progress);
    EnrichWithArena(payload);
    EnrichWithUsersUnit(payload);
    EnrichWithHeroTalent(payload);
    EnrichWithBattleReport(payload);
    EnrichWithUsersInventorySquads(payload);
    EnrichWithBattleGUID(payload);
    manager_.ReportAndFlush("level_finish", std::move(payload));
}

// Mixes the context stored by SetupBattle with live readings of the enemy army and the formation
// number. Before any setup has run, the stored part holds its defaults: level 1, season -1, count
// 0. Stage name, level type and level name are left out altogether when there is no value.
AnalyticsPayload BattleAnalytics::CreateLevelFinishPayload(const std::string& stageName) {
    auto& source = Source();
    AnalyticsPayload payload{{"level_number", levelNumber_},
                             {"level_count", totalCurrentModeCount_},
                             {"game_mode", gameMode_},
                             {"enemy_power", source.EnemyArmyPower()},
                             {"formation_number", source.FormationNumber()},
                             {"season_id", seasonId_}};
    if (!stageName.empty()) payload.Set("stage_name", stageName);
    if (levelType_) payload.Set("level_type", *levelType_);
    if (const auto formation = source.EnemyFormation()) payload.Set("level_name", *formation);
    return payload;
}

// Can be called for every mode, because it returns at once when the battle is not an arena one.
// With an arena type but no context, only the level type is set and the opponent fields stay out.
void BattleAnalytics::EnrichWithArena(AnalyticsPayload& payload) {
    auto& source = Source();
    const auto type = source.CurrentArenaBattleType();
    if (type == ArenaBattleType::NotApplicable) return;
    payload.Set("level_type", Meta::Utils::AnalyticsHelper::GetArenaLevelType(type));
    const auto context = source.ArenaContext();
    if (!context) return;
    payload.Set("other_user_opponent", context->Opponent);
    payload.Set("other_user_rating", context->OpponentPoints);
    // In a clan revenge the player fights on behalf of someone else, so both sides are sent: the
    // player's own id as the helper and the context's UserAsk as the one who asked.
    if (type == ArenaBattleType::ClanRevenge) {
        payload.Set("other_user_help_revenge", source.UserId());
        payload.Set("other_user_ask_revenge", context->UserAsk);
    }
}

void BattleAnalytics::EnrichWithUsersUnit(AnalyticsPayload& payload) {
    auto& source = Source();
    std::string units = FormatSquads(source.BattlefieldSquads());
    // The hero follows the squads regardless of field position, for example "a_3/b_2/hero_10".
    if (const auto hero = source.ActiveHero()) units += Ember::Format("/{0}_{1}", hero->first, hero->second);
    payload.Set("users_units", units);
}

void BattleAnalytics::EnrichWithHeroTalent(AnalyticsPayload& payload) {
    const auto talent = Source().FirstTalent();
    // The key is set with or without a talent, unlike the optional fields of the base payload.
    payload.Set("talent", talent ? Ember::Format("{0}_{1}", talent->first, talent->second) : std::string());
}

// Adds nothing when there is no report, so the four damage keys are then missing from the payload.
void BattleAnalytics::EnrichWithBattleReport(AnalyticsPayload& payload) {
    auto report = Source().BattleReport();
    if (!report) return;
    payload.Set("damage", report->TotalDamage);
    payload.Set("damage_income", report->TotalDamageIncome);
    // Sorted by field position as in FormatSquads, so the damage numbers follow the same order as
    // the squads in "users_units". One sort serves both lists below.
    std::stable_sort(report->Squads.begin(), report->Squads.end(),
                     [](const auto& a, const auto& b) { return a.FieldPosition < b.FieldPosition; });
    std::string dealt = JoinRounded(report->Squads, true);
    std::string received = JoinRounded(report->Squads, false);
    if (report->HeroDamage) {
        // The float's shortest round-trip text.
        dealt += fmt::format("/{}", report->HeroDamage->first);
        received += fmt::format("/{}", report->HeroDamage->second);
    }
    payload.Set("units_damage", dealt);
    payload.Set("units_damage_income", received);
}

// Same format and order as the squads in "users_units", but taken from the inventory and without a
// hero.
void BattleAnalytics::EnrichWithUsersInventorySquads(AnalyticsPayload& payload) {
    payload.Set("barrack_units", FormatSquads(Source().InventorySquads()));
}

// Set on both "level_start" and "level_finish" of an ordinary battle, which lets the two be
// matched.
void BattleAnalytics::EnrichWithBattleGUID(AnalyticsPayload& payload) { payload.Set("battle_id", Source().BattleGUID()); }

// Reuses the context of the battle just fought and marks it with the battle-end stage. It goes
// through TrackEvent, not ReportAndFlush, and carries no arena fields or battle id.
void BattleAnalytics::OnBattleResultDefeatOptionSelected(const EventBattleResultDefeatOptionSelected& event) {
    auto payload = CreateLevelFinishPayload(StageBattleEnd);
    payload.Set("option", GoCriteriaTypeName(event.CriteriaType()));
    manager_.TrackEvent("defeat_window_close", std::move(payload));
}

// Built from the event and the source, not from the stored level context; even the game mode is
// the one the event carries.
void BattleAnalytics::OnEventAdsBattleEndClicked(const EventAdsBattleEndClicked& event) {
    auto& source = Source();
    AnalyticsPayload payload{{"reward", event.RewardAmount()},
                             {"daruv_is_active", source.IsDaruvSubscription()},
                             {"badge_is_active", event.IsBadgeActive()},
                             {"game_mode", event.GameMode()}};
    const auto metadata = source.RewardMetadata(source.CurrentBattleMode());
    // Kept in a named local so that the dictionary handle lives through the whole loop below.
    const auto entries = metadata.ToDictionary();
    for (const auto& [key, text] : *entries) payload.Set(key, text);
    MetricsWrapper::Instance().ReportEvent("click_watch_adv_finish_battle", payload);
}

// An event without a location is dropped. Enemy power, formation, level type and level name have
// no value in this mode and are sent as null, so the keys are still present.
void BattleAnalytics::OnEventBrambleSiegeLevelStarted(const EventBrambleSiegeLevelStarted& event) {
    if (event.Location() == nullptr) return;
    AnalyticsPayload payload{{"level_number", event.Location()->Level()},
                             {"level_count", Source().BrambleSiegeGamesPlayed()},
                             {"game_mode", TypeBrambleSiege},
                             {"enemy_power", nullptr},
                             {"formation_number", nullptr},
                             {"level_type", nullptr},
                             {"level_name", nullptr}};
    manager_.ReportAndFlush("level_start", std::move(payload));
}

// The part shared by a finished and an abandoned level; the callers add result, stars, towers and
// is_max. The chapter id serves as the level type, and the time is passed on as a double, not cut
// to whole seconds as in ReportFinish.
AnalyticsPayload BattleAnalytics::CreateBrambleSiegeLevelFinished(const Model::Configs::BsLocationConfig& location,
                                                                  double totalTime) {
    auto& source = Source();
    AnalyticsPayload payload{{"level_number", location.Level()},
                             {"level_count", source.BrambleSiegeGamesPlayed()},
                             {"level_type", location.ChapterId()},
                             {"game_mode", TypeBrambleSiege},
                             {"time", totalTime}};
    // These keys have no value in this mode and are sent as null instead of being left out.
    for (const char* key : {"enemy_power", "users_units", "barrack_units", "formation_number", "level_name", "progress",
                            "continue", "total_user_power", "damage", "damage_income", "units_damage",
                            "units_damage_income"}) {
        payload.Set(key, nullptr);
    }
    return payload;
}

namespace {

// A template because the finished and the leaved events are separate classes that offer the same
// accessors. The order is fixed: "3/2/4/5" means 3 player, 2 neutral and 4 enemy towers at the
// start, and 5 captured.
template <class Event>
std::string Towers(const Event& event) {
    return Ember::Format("{0}/{1}/{2}/{3}", event.TowersPlayerInitial(), event.TowersNeutralInitial(),
                         event.TowersEnemyInitial(), event.TowersCaptured());
}

}  // namespace

void BattleAnalytics::OnEventBrambleSiegeLevelFinished(const EventBrambleSiegeLevelFinished& event) {
    if (event.Location() == nullptr) return;
    const auto& location = *event.Location();
    auto payload = CreateBrambleSiegeLevelFinished(location, event.TotalTime());
    payload.Set("result", event.IsWin() ? "win" : "lose");
    std::string stars;
    // New stars 1 and 3 become "1/3".
    for (const int32_t star : event.NewStars()) {
        if (!stars.empty()) stars += '/';
        stars += std::to_string(star);
    }
    payload.Set("stars", stars);
    payload.Set("towers", Towers(event));
    // True on the last level of a chapter: level 12 where the chapter's highest level is 12.
    payload.Set("is_max", location.Level() == Source().BrambleSiegeChapterMaxLevel(location.ChapterId().value_or("")));
    manager_.ReportAndFlush("level_finish", std::move(payload));
}

void BattleAnalytics::OnEventBrambleSiegeLevelLeaved(const EventBrambleSiegeLevelLeaved& event) {
    if (event.Location() == nullptr) return;
    const auto& location = *event.Location();
    auto payload = CreateBrambleSiegeLevelFinished(location, event.TotalTime());
    payload.Set("result", "leave");
    // An abandoned level sends null here, while a finished one sends text even if it brought no
    // new stars.
    payload.Set("stars", nullptr);
    payload.Set("towers", Towers(event));
    payload.Set("is_max", location.Level() == Source().BrambleSiegeChapterMaxLevel(location.ChapterId().value_or("")));
    manager_.ReportAndFlush("level_finish", std::move(payload));
}

}  // namespace Client::Analytics
