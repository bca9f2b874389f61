/*
 * Pays a claimed letter by looking up its kind in a table of actions that Initialize fills. Arena
 * and boss letters first make sure that their season has an entry in the matching reward manager,
 * then have that manager pay it. Race letters have no season: their reward maps are resolved
 * against the config tables, and the currency is booked as delayed under the shared placement
 * token, while troops, heroes and chests go through the gacha manager. Initialize must run before
 * the first claim, since until then the table is empty and a claim pays nothing.
 */
#include "meta/modes/MailService.h"

#include <any>
#include <optional>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/AnalyticsSource.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/RewardChestConfig.h"
#include "meta/economy/GachaRewardManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/modes/BossRewardsManager.h"
#include "meta/modes/MailEvents.h"
#include "meta/modes/PvpRewardManager.h"
#include "records/progression/TroopsAcquireSource.h"
#include "services/IAnalyticsManager.h"
#include "services/IBusPublisher.h"
#include "services/economy/IRewardManager.h"

namespace Meta::Managers {

using Modes::MailDataType;
using Modes::MailRewardMap;
using Modes::MailRewardsMeta;
using Modes::MailRewardsMetaLegacy;

namespace {

// Lets callers treat an absent map and an empty one alike. The result is a reference, either into
// the caller's optional, which must outlive it, or to one static empty map.
const MailRewardMap& OrEmpty(const std::optional<MailRewardMap>& map) {
    static const MailRewardMap empty;
    return map.has_value() ? *map : empty;
}

// The amount of every currency, whatever the order the maps list them in.
std::unordered_map<std::string, int64_t> Totals(std::initializer_list<const MailRewardMap*> maps) {
    // Sums are 64-bit, and a key found in several maps is added up. A key listed with amount 0
    // still gets an entry, so it makes the result differ from one where the key is absent.
    std::unordered_map<std::string, int64_t> totals;
    for (const MailRewardMap* map : maps) {
        for (const auto& [key, amount] : *map)
            totals[key] += amount;
    }
    return totals;
}

template <class Row>
const Row& RequireRow(Model::Configs::ConfigTable<Row>* table, const std::string& key, const char* what) {
    // A missing table, an unknown key and a null row all end in the same exception, so the
    // returned reference is always to a real row. It refers to the table's own row, and callers
    // keep its address.
    Row* row = nullptr;
    if (table == nullptr || !table->TryGetValue(key, row) || row == nullptr) {
        throw Ember::KeyNotFoundException(
            Ember::Format("Can't find {0} config for mail reward: {1}", what, key));
    }
    return *row;
}

}  // namespace

// The token is a const member, so it is made here once and serves every race letter this service
// pays.
MailService::MailService() : Placement(std::make_shared<const Core::PlacementToken>()) {}

void MailService::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    analytics_ = Detail::Require<IAnalyticsManager>(serviceLocator);
    gacha_ = Detail::Require<GachaRewardManager>(serviceLocator);
    rewardManager_ = Detail::Require<IRewardManager>(serviceLocator);
    publisher_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    pvpRewards_ = Detail::Require<PvpRewardManager>(serviceLocator);
    bossRewards_ = Detail::Require<BossRewardsManager>(serviceLocator);

    // The actions capture this, so they may run only while the service lives. Each one drops the
    // arguments its kind has no use for.
    actions_[MailDataType::Arena] = [this](const std::string& mailId, const MailRewardsMeta& meta,
                                           const MailRewardsMetaLegacy& legacy) {
        GatherArena(mailId, meta, legacy);
    };
    actions_[MailDataType::Boss] = [this](const std::string&, const MailRewardsMeta& meta,
                                          const MailRewardsMetaLegacy& legacy) { GatherBoss(meta, legacy); };
    actions_[MailDataType::Race] = [this](const std::string& mailId, const MailRewardsMeta& meta,
                                          const MailRewardsMetaLegacy&) { GatherRace(mailId, meta); };
}

void MailService::GatherReward(const std::string& mailId, MailDataType mailDataType,
                               const MailRewardsMeta& rewardsMeta,
                               const MailRewardsMetaLegacy& rewardsMetaLegacy) {
    // find is used rather than the index operator, which would insert an empty function for an
    // unknown kind and then throw when called.
    const auto found = actions_.find(mailDataType);
    if (found == actions_.end())
        return;
    found->second(mailId, rewardsMeta, rewardsMetaLegacy);
}

void MailService::GatherArena(const std::string& mailId, const MailRewardsMeta& rewardsMeta,
                              const MailRewardsMetaLegacy& legacy) {
    // An absent league or points map counts as empty. For example, league gold 100 with points
    // gold 50 matches a validated gold 150, whichever map holds which part; a validated gold 140
    // is refused before any entry is created.
    const MailRewardMap& league = OrEmpty(legacy.CurrencyLeague);
    const MailRewardMap& points = OrEmpty(legacy.CurrencyPoints);
    // The history pays the older form, which the validation never sees: it must be what was validated.
    if (Totals({&league, &points}) != Totals({&OrEmpty(rewardsMeta.RewardCurrency)})) {
        throw Ember::GameLogicMetaException(
            Ember::Format("Arena mail {0} pays other rewards than the validated ones", mailId));
    }
    const std::string seasonKey = legacy.SeasonKey.value_or(std::string());
    // The entry must be there before the gather below, which finds the season by the same key.
    // League and points stay separate here, because they are paid as two reward types.
    pvpRewards_->CreateRewardEntryIfAvailable(
        seasonKey, legacy.SeasonNumber, legacy.StartAt, legacy.FinishAt, legacy.Place, legacy.MaxPoints,
        legacy.LeagueId.value_or(std::string()), legacy.RewardPointsThreshold, league, points);
    pvpRewards_->GatherSeasonRewards(
        seasonKey, {Modes::PvpSeasonRewardType::League, Modes::PvpSeasonRewardType::Points},
        Economy::CurrencyChangeInfo("arena_season_end", Ember::Format("season_{0}", legacy.SeasonNumber)));
}

void MailService::GatherBoss(const MailRewardsMeta& rewardsMeta, const MailRewardsMetaLegacy& legacy) {
    // A season already in the history keeps its entry, and a completed one only logs.
    bossRewards_->CreateRewardEntryIfAvailable(legacy.SeasonNumber, legacy.StartAt, legacy.FinishAt, legacy.Place,
                                               MailRewardMap(OrEmpty(rewardsMeta.RewardCurrency)));
    // The amounts are not passed again: the season number alone ties this payment to the entry
    // above. The change info is labelled with the boss id, not the number.
    bossRewards_->ApplySeasonReward(
        legacy.SeasonNumber,
        Economy::CurrencyChangeInfo("boss_season_end", "season_" + legacy.BossId.value_or(std::string())));
}

void MailService::GatherRace(const std::string& mailId, const MailRewardsMeta& rewardsMeta) {
    constexpr auto source = Progression::TroopsAcquireSource::Mail;
    const std::string analyticsSource = Model::Configs::AnalyticsSource::RaceResults;

    // Every key is looked up, and the chests checked, before anything is paid.
    std::vector<std::pair<const Model::Configs::CurrencyConfig*, int32_t>> currencies;
    auto* currencyTable = configManager_->CurrencyTable();
    for (const auto& [key, count] : OrEmpty(rewardsMeta.RewardCurrency)) {
        // A currency key the table lacks is skipped and the rest of the letter is still paid,
        // whereas an unknown troop, hero or chest key throws.
        Model::Configs::CurrencyConfig* currency = nullptr;
        if (currencyTable != nullptr && currencyTable->TryGetValue(key, currency) && currency != nullptr) {
            currencies.emplace_back(currency, count);
        }
    }
    std::vector<TroopsLevelConfigCountPair> troops;
    for (const auto& [key, count] : OrEmpty(rewardsMeta.RewardSquad)) {
        const auto& level = RequireRow(configManager_->TroopsLevelTable(), key, "troops level");
        // A level row can exist without its troop; that is refused here, while nothing has been
        // paid yet.
        if (level.TroopIdRef() == nullptr)
            throw Ember::GameDesignException("No troop for troop level " + key);
        troops.emplace_back(&level, count);
    }
    std::vector<HeroConfigCountPair> heroes;
    for (const auto& [key, count] : OrEmpty(rewardsMeta.RewardHero)) {
        heroes.emplace_back(&RequireRow(configManager_->HeroTable(), key, "hero"), count);
    }
    std::vector<RewardChestConfigCountPair> chests;
    for (const auto& [key, count] : OrEmpty(rewardsMeta.RewardChest)) {
        chests.emplace_back(&RequireRow(configManager_->RewardChestTable(), key, "reward chest"), count);
    }
    // Last step of the preparation: from here on the letter is paid piece by piece, so a new check
    // that can throw belongs above this line.
    if (!chests.empty())
        gacha_->CheckManyChestsGrant(mailId, chests);

    const Economy::CurrencyChangeInfo changeInfo(analyticsSource, std::nullopt);
    for (const auto& [currency, count] : currencies) {
        rewardManager_->AddCurrencyDelayed(*currency, count, Placement, changeInfo);
    }
    // Sent once after the whole loop, so that all of the letter's currency is already booked under
    // the token when subscribers hear of it.
    publisher_->Publish(BusEvents::EventMailRewardCurrencyDelayed(mailId, Placement));

    // The payload field and the gacha calls must use the same owner, since it is what links the
    // source field to the grants made for it.
    const void* owner = IAnalyticsManager::OwnerOf(*this);
    if (!troops.empty() || !heroes.empty()) {
        analytics_->AddPayloadField(owner, PayloadProperty::source, std::any(analyticsSource));
        // A letter with both kinds goes through one joint call, and one with a single kind through
        // the call for that kind, so no call gets an empty list.
        if (!troops.empty() && !heroes.empty()) {
            gacha_->AddUnits(owner, mailId, heroes, troops, source);
        } else if (!troops.empty()) {
            gacha_->AddTroops(owner, mailId, troops, source);
        } else {
            gacha_->AddHeroes(owner, mailId, heroes, source);
        }
    }
    if (!chests.empty()) {
        // Set here as well, because a letter with chests alone never enters the block above.
        analytics_->AddPayloadField(owner, PayloadProperty::source, std::any(analyticsSource));
        gacha_->AddManyChests(owner, "epicChest", mailId, chests, source);
    }
}

}  // namespace Meta::Managers
