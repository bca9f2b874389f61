/*
 * Answers each read of the battle analytics by asking the service that owns the value at the
 * moment of the call, so nothing is cached and two reads in a row may differ. Need and FindService
 * split the reads: a service fetched with Need must exist or the read throws, while a null from
 * FindService becomes an empty, zero or false answer, or another source is asked. Battle facts go
 * through Battle(), except the current opponent, which comes from the arena manager's singleton.
 * The only state kept is the reference to the locator.
 */
#include "client/startup/BattleAnalyticsSource.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "client/battle/effects/BattleReportService.h"
#include "client/battle/effects/BattleReportSession.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/FindService.h"
#include "client/core/IMissionsManager2Client.h"
#include "client/net/AuthInfoManager.h"
#include "client/startup/modes/ArenaManager.h"
#include "config/IConfigManager.h"
#include "config/battle/BsChapterConfig.h"
#include "config/battle/BsLocationConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/PlayerFormationConfig.h"
#include "config/economy/LibrarySchedulerConfig.h"
#include "meta/army/FormationService.h"
#include "meta/army/HeroTalentService.h"
#include "meta/army/HeroesManager.h"
#include "meta/army/SquadsManager.h"
#include "meta/economy/VipService.h"
#include "meta/modes/BossRewardsManager.h"
#include "meta/modes/BrambleSiegeService.h"
#include "meta/modes/LibraryService.h"
#include "meta/modes/MissionsManager2.h"
#include "meta/modes/PvpRewardManager.h"
#include "meta/progression/LevelAnalyticsManager.h"
#include "meta/progression/LevelService.h"

namespace Client::Startup {

namespace {

using Meta::Core::ServiceLocation::IServiceLocator;
using Meta::Modes::BattleMode;

// Turns a null lookup result into an exception, so callers can dereference what they get without a
// check. An exception thrown by GetInstance itself passes through unchanged.
template <class T>
std::shared_ptr<T> Need(IServiceLocator& locator) {
    auto service = locator.GetInstance<T>();
    if (!service) throw Ember::InvalidOperationException("A service the battle analytics read is not registered");
    return service;
}

// Empty entries are dropped, so an index in the result is not a slot on the field; FieldPosition
// carries the slot. A list of A, null, B gives two entries, with B at index 1.
std::vector<BattleAnalyticsSquad> SquadsOf(const Meta::Managers::SquadsManager::SquadList& list) {
    std::vector<BattleAnalyticsSquad> squads;
    for (const auto& squad : list) {
        if (squad) squads.push_back({squad->Name, squad->Level, squad->FieldPosition});
    }
    return squads;
}

// Reached only through the factory at the end, since the class is local to this unit. It does not
// own the services: each method holds its shared pointers no longer than the call.
class LocatorBattleAnalyticsSource final : public IBattleAnalyticsSource {
public:
    explicit LocatorBattleAnalyticsSource(IServiceLocator& locator) : locator_(locator) {}
    ~LocatorBattleAnalyticsSource() override;

    BattleMode CurrentBattleMode() override { return Battle()->CurrentBattleMode(); }
    Meta::Modes::ArenaBattleType CurrentArenaBattleType() override { return Battle()->CurrentArenaBattleType(); }
    std::optional<BattleAnalyticsArenaContext> ArenaContext() override {
        const auto context = Battle()->ArenaContext();
        if (!context) return std::nullopt;
        // The values are matched by position, so their order here must follow that of
        // BattleAnalyticsArenaContext.
        return BattleAnalyticsArenaContext{context->BattleNumber, context->Opponent, context->OpponentPoints,
                                           context->UserAsk};
    }
    int32_t EnemyArmyPower() override { return Battle()->EnemyArmyPower(); }
    std::optional<std::string> EnemyFormation() override {
        auto formation = Battle()->EnemyFormation();
        // An empty name means there is no formation, so a caller gets either real text or nothing
        // and need not test for both.
        if (formation.empty()) return std::nullopt;
        return formation;
    }
    std::string BattleGUID() override { return Battle()->BattleGUID(); }
    std::chrono::duration<double> SetupDuration() override { return Battle()->SetupDuration(); }
    std::chrono::duration<double> BattleDuration() override { return Battle()->BattleDuration(); }
    int32_t EnemyUnitsOnBattlefield() override { return Battle()->EnemyUnitsCount(); }
    std::pair<int32_t, int32_t> CurrentOpponent() override {
        // Read from the singleton and not from the locator's battle client, so this works without
        // that client. The pair is power first, then points; both are int32_t, so a swap would
        // still compile.
        const auto& opponent = Managers::ArenaManager::Instance()->CurrentOpponent();
        return {opponent.Power, opponent.Points};
    }

    int32_t CampaignLevel() override { return Need<Meta::Managers::LevelService>(locator_)->CurrentLevel(); }
    // The difficulty the player picked; without the missions client, the one the battle mode names.
    Meta::Modes::MissionsDifficultyMode MissionsDifficulty() override {
        if (const auto missions = FindService<IMissionsManager2Client>(locator_)) return missions->CurrentDifficultyMode();
        // Any mode but MissionsHard counts as Normal here, even one that is no mission at all,
        // such as Campaign.
        return Battle()->CurrentBattleMode() == BattleMode::MissionsHard ? Meta::Modes::MissionsDifficultyMode::Hard
                                                                          : Meta::Modes::MissionsDifficultyMode::Normal;
    }
    int32_t MissionsLevel() override {
        // The difficulty goes through MissionsDifficulty(), as it does in RewardMetadata, so the
        // level and the reward data of one report speak of the same difficulty.
        return Need<Meta::Managers::Missions2::MissionsManager2>(locator_)->GetDifficultyLevel(MissionsDifficulty());
    }
    // No boss is reported as an empty string here, while RewardMetadata hands the optional on as
    // it is.
    std::string BossId() override { return Battle()->BossId().value_or(std::string()); }
    int32_t LibraryFloor() override { return Need<Meta::Managers::LibraryService>(locator_)->CurrentFloor(); }
    int32_t LibrarySeasonNumber() override {
        const auto* scheduler = Need<Meta::Managers::LibraryService>(locator_)->CurrentSeasonScheduler();
        // A missing season is an error and not season 0, so this is to be asked only while the
        // library has a current season.
        if (scheduler == nullptr) throw Ember::InvalidOperationException("The library has no current season");
        return scheduler->Number();
    }
    int32_t TotalGamesForMode(BattleMode mode) override {
        const auto games = FindService<Meta::Managers::LevelAnalyticsManager>(locator_);
        // Without the analytics manager the count reads as 0, the same as for a mode never played.
        return games ? games->GetTotalGamesForMode(mode) : 0;
    }
    // The mode only selects the service to ask; the details come from the current state. Both
    // mission modes share one branch, and the difficulty is the one the player picked:
    // MissionsHard passed in while the missions client says Normal gives the data for Normal.
    Meta::Modes::ApplyRewardsForBattleAnalyticsMetadata RewardMetadata(BattleMode mode) override {
        switch (mode) {
            case BattleMode::Campaign:
                return Need<Meta::Managers::LevelService>(locator_)->CreateApplyRewardsForBattleAnalyticsMetadata();
            case BattleMode::Missions:
            case BattleMode::MissionsHard:
                return Need<Meta::Managers::Missions2::MissionsManager2>(locator_)
                    ->CreateApplyRewardsForBattleAnalyticsMetadata(MissionsDifficulty());
            case BattleMode::Arena: {
                const auto context = Battle()->ArenaContext();
                // Without an arena context the battle number passed on is 0.
                return Need<Meta::Managers::PvpRewardManager>(locator_)->CreateApplyRewardsForBattleAnalyticsMetadata(
                    Battle()->CurrentArenaBattleType(), context ? context->BattleNumber : 0);
            }
            case BattleMode::HonorHunt:
                return Need<Meta::Managers::BossRewardsManager>(locator_)->CreateApplyRewardsForBattleAnalyticsMetadata(
                    Battle()->BossId());
            case BattleMode::Library:
                return Need<Meta::Managers::LibraryService>(locator_)->CreateApplyRewardsForBattleAnalyticsMetadata();
            default:
                // Modes without a case above get neutral data instead of an exception, so a new
                // mode with rewards needs its own case to be reported.
                return {0, "", "", 0};
        }
    }
    bool IsDaruvSubscription() override {
        const auto vip = FindService<Meta::Managers::VipService>(locator_);
        const auto time = FindService<CloudTimeManager>(locator_);
        // The order matters: both pointers are tested before the timestamp is read. If either
        // service is missing, the answer is no subscription.
        return vip && time && vip->IsDaruvSubscription(time->Timestamp());
    }

    std::string UserId() override {
        const auto auth = FindService<Net::AuthInfoManager>(locator_);
        return auth ? auth->UserId() : std::string();
    }
    // Gives the Order of the current formation's config row, not its key. The answer is -1 when
    // there is no formation service, no current formation or no row for its key.
    int32_t FormationNumber() override {
        const auto formations = FindService<Meta::Managers::FormationService>(locator_);
        const auto current = formations ? formations->GetCurrentFormation() : nullptr;
        if (!current) return -1;
        Model::Configs::PlayerFormationConfig* row = nullptr;
        // Reached only with a current formation. From here on a missing config manager throws,
        // while a missing row still gives -1.
        const auto configs = Need<Model::Configs::IConfigManager>(locator_);
        if (!configs->PlayerFormationTable()->TryGetValue(current->Key(), row) || row == nullptr) return -1;
        return row->Order();
    }
    std::vector<BattleAnalyticsSquad> BattlefieldSquads() override {
        return SquadsOf(Need<Meta::Managers::SquadsManager>(locator_)->BattlefieldSquads());
    }
    std::vector<BattleAnalyticsSquad> InventorySquads() override {
        return SquadsOf(Need<Meta::Managers::SquadsManager>(locator_)->InventorySquads());
    }
    std::optional<std::pair<std::string, int32_t>> ActiveHero() override {
        const auto heroes = FindService<Meta::Managers::HeroesManager>(locator_);
        const auto* hero = heroes ? heroes->GetActiveHeroConfig() : nullptr;
        if (hero == nullptr) return std::nullopt;
        // The key is read through the IUnit base, so it is that interface's Key(). FirstTalent
        // uses this same key to look up the talents.
        const auto& key = static_cast<const Model::Configs::IUnit&>(*hero).Key();
        return std::make_pair(key, heroes->GetLevel(*hero));
    }
    // Builds on ActiveHero, so no active hero means no talent either. The first talent is simply
    // the front of the list the service returns; no level or rank is compared.
    std::optional<std::pair<std::string, int32_t>> FirstTalent() override {
        const auto hero = ActiveHero();
        const auto talents = FindService<Meta::Managers::HeroTalentService>(locator_);
        if (!hero || !talents) return std::nullopt;
        const auto all = talents->GetHeroTalentInfoAll(hero->first);
        if (all.empty()) return std::nullopt;
        return std::make_pair(all.front().Key, all.front().Level);
    }
    // Joins three reads of the player's session: the totals, the raw records matched to squads by
    // id, and the hero's special report. Without an active session there is no report at all,
    // which differs from a report with zero damage.
    std::optional<BattleAnalyticsReport> BattleReport() override {
        const auto reports = FindService<BattleReportService>(locator_);
        if (!reports || !reports->IsSessionActive()) return std::nullopt;
        const auto* session = reports->GetSession(::Battle::CharacterGroup::Player);
        if (session == nullptr) return std::nullopt;
        BattleAnalyticsReport report;
        report.TotalDamage = session->GetTotal(BattleReportRecordType::DamageDealt);
        report.TotalDamageIncome = session->GetTotal(BattleReportRecordType::DamageReceived);
        // Looked up only once a session is known to exist, so a missing squads manager throws only
        // when there is something to report.
        const auto& squads = Need<Meta::Managers::SquadsManager>(locator_)->BattlefieldSquads();
        auto records = session->EnumerateRawData();
        while (records.MoveNext()) {
            const auto* record = records.Current();
            if (record == nullptr) continue;
            // A record without a squad on the grid (the hero's, a summon's) has no slot.
            const auto squad = std::find_if(squads.begin(), squads.end(),
                                            [&](const auto& s) { return s && s->Id == record->SquadId; });
            if (squad == squads.end()) continue;
            // The slot is the squad's position at the time of this read. The totals above come
            // from the session and are not summed from these entries, so the two need not agree:
            // with records for squads 3 and 7 and only 3 on the grid, one entry is added.
            report.Squads.push_back({(*squad)->FieldPosition, record->DamageDealt, record->DamageReceived});
        }
        // Without a hero report HeroDamage is left as constructed, so no zero pair is written for
        // a battle without a hero.
        if (const auto* hero = session->GetSpecialReport(::Battle::BattleReportUnitType::Hero)) {
            report.HeroDamage = std::make_pair(hero->DamageDealt, hero->DamageReceived);
        }
        return report;
    }

    int32_t BrambleSiegeGamesPlayed() override {
        const auto service = FindService<Meta::Managers::BrambleSiegeService>(locator_);
        // No siege service reads as no games played.
        return service ? service->TotalGamesPlayed() : 0;
    }
    // Finds the highest level among the chapter's locations: levels 2, 5 and 3 give 5. A missing
    // service, an unknown chapter and a chapter without locations all give 0.
    int32_t BrambleSiegeChapterMaxLevel(const std::string& chapterId) override {
        const auto service = FindService<Meta::Managers::BrambleSiegeService>(locator_);
        Model::Configs::BsChapterConfig* chapter = nullptr;
        // Fetched before the service is tested, so a missing config manager throws even where the
        // answer would otherwise be 0.
        const auto configs = Need<Model::Configs::IConfigManager>(locator_);
        if (!service || !configs->BsChapterTable()->TryGetValue(chapterId, chapter) || chapter == nullptr) return 0;
        int32_t level = 0;
        for (const auto* location : service->GetChapterLocations(*chapter)) {
            if (location != nullptr) level = std::max(level, location->Level());
        }
        return level;
    }

private:
    // Looks the client up anew on each call, so a replaced registration is picked up, and throws
    // when there is none.
    std::shared_ptr<BattleServiceClient> Battle() { return Need<BattleServiceClient>(locator_); }

    IServiceLocator& locator_;
};

LocatorBattleAnalyticsSource::~LocatorBattleAnalyticsSource() = default;

}  // namespace

// The result keeps a reference to the locator, so the locator must outlive it.
std::shared_ptr<IBattleAnalyticsSource> MakeLocatorBattleAnalyticsSource(IServiceLocator& locator) {
    return std::make_shared<LocatorBattleAnalyticsSource>(locator);
}

}  // namespace Client::Startup
