/*
 * Creates battle rewards, caps battle gold and hands rewards and campaign bonuses to the managers
 * that pay them. CreateReward turns a currency or a type into an entry with its sprite key;
 * GiveRewards later walks such entries and routes each by type, with money taking its own path
 * through GiveMoney for the multiplier, the analytics fields and the gold event. Campaign lookups
 * go to a controller that calls back into CreateReward. Bonuses run a script, set a named reward,
 * or both, and a catch-up pass gives those whose named reward is not held yet.
 */
#include "meta/progression/MatchRewardsManager.h"

#include <limits>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/battle/AbilityAoeExtraGoldConfig.h"
#include "config/battle/BattleGoldLimitStructureConfig.h"
#include "config/battle/CampaignBonusConfig.h"
#include "config/battle/CampaignChestConfig.h"
#include "config/battle/CampaignConfig.h"
#include "config/battle/HeroLevelConfig.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/ConstantsConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "meta/army/HeroesManager.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/NamedRewardsManager.h"
#include "meta/economy/RewardSprites.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/EventApplyRewardsForBattleSoft.h"
#include "meta/progression/LevelService.h"
#include "meta/progression/criteria/CriteriaKinds.h"
#include "meta/progression/criteria/CriteriaProcessors.h"
#include "meta/rules/IProcessor.h"
#include "services/IBusPublisher.h"
#include "services/economy/IRewardManager.h"

namespace Meta::Managers {

using Modes::MatchReward;
using Modes::MatchRewardType;

namespace {

// Truncated toward zero; saturated so the conversion of a huge float stays defined.
int32_t TruncateToInt(float value) {
    // This is 2 to the power 31, which a float holds exactly; the largest int32 is not
    // representable and would round up to it. Hence the inclusive comparison just below.
    constexpr float kLimit = 2147483648.0F;
    if (value >= kLimit) return std::numeric_limits<int32_t>::max();
    if (value <= -kLimit) return std::numeric_limits<int32_t>::min();
    // Only NaN differs from itself. It fails both range checks above, and converting it to an
    // integer would be undefined.
    if (value != value) return 0;
    return static_cast<int32_t>(value);
}

const Model::Configs::AliasConfig& Aliases(Model::Configs::IConfigManager& configManager) {
    const Model::Configs::AliasConfig* alias = configManager.Alias();
    if (alias == nullptr) throw Ember::GameDesignException("The game data has no alias row");
    return *alias;
}

// A null chest gives a null currency, so callers can pass an unset alias reference straight in and
// handle null once.
const Model::Configs::CurrencyConfig* ChestWalletCurrency(const Model::Configs::CampaignChestConfig* chest) {
    return chest != nullptr ? chest->CurrencyInWalletIdRef() : nullptr;
}

// The second argument only completes the error text, as in "names no soft currency".
const Model::Configs::CurrencyConfig& Required(const Model::Configs::CurrencyConfig* currency, const char* what) {
    if (currency == nullptr) throw Ember::GameDesignException(Ember::Format("The alias row names no {0}", what));
    return *currency;
}

// A range check, so it relies on the enum having no gaps between these two values. A type added
// past the upper one is rejected until this bound moves.
bool IsDefined(MatchRewardType type) {
    const auto raw = static_cast<int32_t>(type);
    return raw >= static_cast<int32_t>(MatchRewardType::None) &&
           raw <= static_cast<int32_t>(MatchRewardType::BattlePassArenaPoints);
}

}  // namespace

std::optional<MatchReward> CampaignRewardsController::GetReward(int32_t level) const {
    const auto* table = configManager_.CampaignTable();
    if (table == nullptr) return std::nullopt;
    for (auto&& entry : *table) {
        const Model::Configs::CampaignConfig* row = entry.second;
        // The first row of the level decides. If it carries no extra reward the search ends there,
        // and later rows of the same level are not read.
        if (row->Level() != level) continue;
        const auto& currencyId = row->ExtraCurrencyTypeId();
        if (!currencyId.has_value() || currencyId->empty() || row->ExtraCurrencyAmount() == 0) return std::nullopt;
        const Model::Configs::CurrencyConfig* currency = row->ExtraCurrencyTypeIdRef();
        // An id that is set but resolves to no row is a data error, so it throws instead of
        // quietly dropping the reward.
        if (currency == nullptr) {
            throw Ember::GameDesignException(
                Ember::Format("Campaign row {0} names the missing currency {1}", row->Key(), *currencyId));
        }
        (void)rewardSprites_;
        // Not bound to a win, because LevelService asks for this reward only after one. The
        // currency must be one that CurrencyToUniqueMatchReward knows, or this throws.
        return matchRewardsManager_.CreateReward(*currency, row->ExtraCurrencyAmount(), false);
    }
    return std::nullopt;
}

// Unlike GetReward, this collects every row of the level, in table order. An absent table gives an
// empty list.
std::vector<const Model::Configs::CampaignBonusConfig*> CampaignRewardsController::GetCampaignBonuses(
    int32_t level) const {
    std::vector<const Model::Configs::CampaignBonusConfig*> bonuses;
    if (const auto* table = configManager_.CampaignBonusTable()) {
        for (auto&& entry : *table) {
            if (entry.second->Level() == level) bonuses.push_back(entry.second);
        }
    }
    return bonuses;
}

void MatchRewardsManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    namedRewards_ = Detail::Require<NamedRewardsManager>(serviceLocator);
    rewardManager_ = Detail::Require<IRewardManager>(serviceLocator);
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    currencyAlias_ = Detail::Require<CurrencyAlias>(serviceLocator);
    processor_ = Detail::Require<Command::IProcessor>(serviceLocator);
    rewardSprites_ = Detail::Require<RewardSprites>(serviceLocator);
    // The level service resolves this one in turn.
    levelService_.emplace(serviceLocator);
    heroesManager_ = Detail::Require<HeroesManager>(serviceLocator);
    publisher_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    battleGold_ = Detail::Require<EventCriteriaProcessor<CriteriaAcquireBattleGold, EventApplyRewardsForBattleSoft>>(
        serviceLocator);
    // Built last because it needs the config manager and the sprites resolved above. It also uses
    // this manager to create its rewards.
    campaignRewards_ = std::make_unique<CampaignRewardsController>(*configManager_, *this, *rewardSprites_);
}

MatchReward MatchRewardsManager::CreateReward(const Model::Configs::CurrencyConfig& currency, int32_t count,
                                              bool needWin) const {
    return CreateReward(CurrencyToUniqueMatchReward(currency), count, needWin);
}

MatchReward MatchRewardsManager::CreateReward(MatchRewardType type, int32_t count, bool needWin) const {
    // The sprite's key is stored in the reward, so a type without a sprite row cannot become a
    // reward at all.
    const Model::Configs::ResourceBundleSpriteConfig* sprite = rewardSprites_->GetRewardSprite(type);
    if (sprite == nullptr) {
        throw Ember::GameDesignException(
            Ember::Format("The reward sprite table has no row for {0}", Modes::MatchRewardTypeName(type)));
    }
    return MatchReward(type, count, needWin, sprite->Key());
}

MatchRewardType MatchRewardsManager::CurrencyToUniqueMatchReward(const Model::Configs::CurrencyConfig& currency) const {
    const Model::Configs::AliasConfig& alias = Aliases(*configManager_);
    const Model::Configs::CurrencyConfig* row = &currency;
    // Rows are compared by address, so the argument must be the config table's own row; a copy
    // with the same key would not match. An unset alias is null and matches nothing. If two
    // aliases name one currency, the earlier check wins.
    if (row == alias.SoftCurrencyIdRef()) return MatchRewardType::Money;
    if (row == alias.HardCurrencyIdRef()) return MatchRewardType::Crystals;
    if (row == alias.HuntMedalCurrencyIdRef()) return MatchRewardType::HuntMedal;
    if (row == ChestWalletCurrency(alias.ChestHeroIdRef())) return MatchRewardType::HeroChest;
    if (row == ChestWalletCurrency(alias.ChestTroopsIdRef())) return MatchRewardType::TroopsChest;
    // Rating and battle pass points have no currency here; rewards of those types are created from
    // the type directly.
    throw Ember::ArgumentOutOfRangeException(
        "currencyType", currency.Key(),
        "Could not determine MatchRewardType for CurrencyConfig '" + currency.Key() + "'");
}

// The x2 boost multiplies with either of the others, but ads take precedence over x4. All three
// flags give X2Coeff * AdsCoeff; x2 and x4 without ads give X2Coeff * X4Coeff.
float MatchRewardsManager::CalculateMoneyCoeff(bool useAds, bool useX2, bool useX4) {
    const float multiplier = useX2 ? X2Coeff : 1.0F;
    if (useAds) return multiplier * AdsCoeff;
    return useX4 ? multiplier * X4Coeff : multiplier;
}

int32_t MatchRewardsManager::LimitMoneyFromBattle(Modes::BattleMode mode, int32_t amount) const {
    const Model::Configs::ConstantsConfig* constants = configManager_->Constants();
    const Model::Configs::BattleGoldLimitStructureConfig* limits =
        constants != nullptr ? constants->BattleGoldLimit() : nullptr;
    // Deferred so that missing limits are reported only for a mode that has a cap; an unsupported
    // mode reaches its own exception below.
    const auto requireLimits = [&]() -> const Model::Configs::BattleGoldLimitStructureConfig& {
        if (limits == nullptr) throw Ember::GameDesignException("The constants row has no battle gold limit");
        return *limits;
    };
    int32_t cap = 0;
    switch (mode) {
        case Modes::BattleMode::Campaign:
            cap = requireLimits().Campaign();
            break;
        // Both mission difficulties share one cap.
        case Modes::BattleMode::Missions:
        case Modes::BattleMode::MissionsHard:
            cap = requireLimits().HeadHunt();
            break;
        case Modes::BattleMode::Arena:
            cap = requireLimits().Arena();
            break;
        case Modes::BattleMode::Library:
            cap = requireLimits().Library();
            break;
        default:
            throw Ember::NotImplementedException(
                Ember::Format("No battle gold limit for mode {0}", static_cast<int32_t>(mode)));
    }
    // In single precision, as the device computes it.
    float limit = static_cast<float>(cap);
    // The hero's extra-gold abilities scale the cap, not the amount, and several of them compound.
    // A cap of 1000 with multipliers 1.5 and 2 becomes 3000: 3500 coins are cut to 3000, while
    // 2500 stay 2500. Without an active hero level the plain cap applies.
    if (const Model::Configs::HeroLevelConfig* level = heroesManager_->GetActiveHeroLevelConfig()) {
        for (const Model::Configs::IAbility* ability : level->Abilities()) {
            // The cast yields null for other kinds of ability, and for a null entry as well, so
            // both are passed over.
            if (const auto* extraGold = dynamic_cast<const Model::Configs::AbilityAoeExtraGoldConfig*>(ability)) {
                limit *= extraGold->GoldMultiplier();
            }
        }
    }
    // A product too large for an int32 saturates at the maximum. Only the upper side is limited; a
    // negative amount comes back unchanged.
    const int32_t capped = TruncateToInt(limit);
    return amount < capped ? amount : capped;
}

// Lets a caller reject a bad list before paying any of it. GiveRewards does not call this: it
// throws only on reaching the bad entry, when the entries before it have already been handed over.
void MatchRewardsManager::CheckRewardTypes(const std::vector<MatchReward>& rewards) {
    for (const MatchReward& reward : rewards) {
        if (!IsDefined(reward.MatchRewardType)) {
            throw Ember::ArgumentOutOfRangeException(
                "MatchRewardType", std::to_string(static_cast<int32_t>(reward.MatchRewardType)),
                "Specified argument was out of the range of valid values.");
        }
    }
}

void MatchRewardsManager::GiveRewards(const std::vector<MatchReward>& rewards, bool isVictory, float moneyCoeff,
                                      const Core::PlacementTokenPtr& placement,
                                      const Economy::CurrencyChangeInfo& currencyChangeInfo,
                                      const EnrichData& currencyChangeInfoEnrichData) {
    // The pointers refer to the caller's elements and are used only during this call. The overload
    // below does the work.
    std::vector<const MatchReward*> entries;
    entries.reserve(rewards.size());
    for (const MatchReward& reward : rewards) entries.push_back(&reward);
    GiveRewards(entries, isVictory, moneyCoeff, placement, currencyChangeInfo, currencyChangeInfoEnrichData);
}

void MatchRewardsManager::GiveRewards(const std::vector<const MatchReward*>& rewards, bool isVictory,
                                      float moneyCoeff, const Core::PlacementTokenPtr& placement,
                                      const Economy::CurrencyChangeInfo& currencyChangeInfo,
                                      const EnrichData& currencyChangeInfoEnrichData) {
    for (const MatchReward* reward : rewards) {
        if (reward == nullptr) continue;
        // An entry bound to a win is skipped silently after a loss.
        if (reward->NeedWin && !isVictory) continue;
        // Only money is multiplied by the coefficient; each other type pays its plain count. A new
        // reward type needs a case here as well as a wider bound in IsDefined.
        switch (reward->MatchRewardType) {
            case MatchRewardType::None:
                break;
            // Both chest types are paid as their wallet currency and pass NotRequired in place of
            // the battle's change info.
            case MatchRewardType::TroopsChest:
                rewardManager_->AddCurrencyDelayed(
                    Required(ChestWalletCurrency(Aliases(*configManager_).ChestTroopsIdRef()), "troops chest currency"),
                    reward->Count, placement, Economy::CurrencyChangeInfo::NotRequired());
                break;
            case MatchRewardType::HeroChest:
                rewardManager_->AddCurrencyDelayed(
                    Required(ChestWalletCurrency(Aliases(*configManager_).ChestHeroIdRef()), "hero chest currency"),
                    reward->Count, placement, Economy::CurrencyChangeInfo::NotRequired());
                break;
            case MatchRewardType::Money:
                GiveMoney(*reward, moneyCoeff, placement, currencyChangeInfo, currencyChangeInfoEnrichData);
                break;
            // Crystals and hunt medals take the battle's change info as it is, including fields
            // that an earlier money entry added to a shared map.
            case MatchRewardType::Crystals:
                rewardManager_->AddCurrencyDelayed(Required(currencyAlias_->Hard(), "hard currency"), reward->Count,
                                                   placement, currencyChangeInfo);
                break;
            case MatchRewardType::HuntMedal:
                rewardManager_->AddCurrencyDelayed(Required(currencyAlias_->HuntMedal(), "hunt medal currency"),
                                                   reward->Count, placement, currencyChangeInfo);
                break;
            case MatchRewardType::OnlineRating:
                rewardManager_->AddArenaRatingPointsDelayed(reward->Count, placement);
                break;
            case MatchRewardType::BattlePassPoints:
                rewardManager_->AddBattlePassPointsDelayed(
                    Aliases(*configManager_).BattlepassNormalTypeId().value_or(""), reward->Count, placement);
                break;
            case MatchRewardType::BattlePassArenaPoints:
                rewardManager_->AddBattlePassPointsDelayed(
                    Aliases(*configManager_).BattlepassArenaTypeId().value_or(""), reward->Count, placement);
                break;
            default:
                throw Ember::ArgumentOutOfRangeException(
                    "MatchRewardType", std::to_string(static_cast<int32_t>(reward->MatchRewardType)),
                    "Specified argument was out of the range of valid values.");
        }
    }
}

// Pays one money entry. The order matters: the analytics fields must be in place before the
// currency is added, and the event follows with the amount that was paid.
void MatchRewardsManager::GiveMoney(const MatchReward& reward, float moneyCoeff,
                                    const Core::PlacementTokenPtr& placement,
                                    const Economy::CurrencyChangeInfo& currencyChangeInfo,
                                    const EnrichData& enrichData) {
    // The same map object: entries after the money one carry the booster fields too.
    Economy::CurrencyChangeInfo info = Economy::CurrencyChangeInfo::From(currencyChangeInfo);
    // The booster fields are looked up under the money type; without an entry for it the change
    // info goes on unaltered.
    const auto enrich = enrichData.find(MatchRewardType::Money);
    if (enrich != enrichData.end()) {
        if (info.AdditionalFields == nullptr) {
            // Nothing to share yet: the battle's reason had no map.
            info.AdditionalFields = std::make_shared<FieldMap>();
        }
        // A key already in the map keeps its value, so the battle's own fields win over the
        // booster's. For the same reason a second money entry does not rewrite what the first one
        // added to a shared map.
        for (const auto& [key, value] : enrich->second) {
            if (!info.AdditionalFields->ContainsKey(key)) info.AdditionalFields->SetItem(key, value);
        }
    }
    // Single precision on purpose, truncated.
    const int32_t amount = TruncateToInt(static_cast<float>(reward.Count) * moneyCoeff);
    rewardManager_->AddCurrencyDelayed(Required(currencyAlias_->Soft(), "soft currency"), amount, placement, info);
    // Carries the multiplied amount, not the entry's count. One event serves both the bus
    // subscribers and the battle gold criterion, so they see the same number, and it is sent for
    // an amount of 0 too.
    const EventApplyRewardsForBattleSoft event(amount);
    publisher_->Publish(event);
    battleGold_->ProcessEvent(event);
}

std::optional<MatchReward> MatchRewardsManager::GetCampaignReward(int32_t level) const {
    return campaignRewards_->GetReward(level);
}

std::vector<const Model::Configs::CampaignBonusConfig*> MatchRewardsManager::GetCampaignBonuses(int32_t level) const {
    return campaignRewards_->GetCampaignBonuses(level);
}

// Either part may be unset in the row and is then skipped. The script runs before the named reward
// is set.
void MatchRewardsManager::GiveBonus(const Model::Configs::CampaignBonusConfig& bonus) {
    if (const Model::Configs::BonusConfig* script = bonus.BonusIdRef()) {
        processor_->Execute(*script, nullptr);
    }
    if (const Model::Configs::NamedRewardConfig* named = bonus.BonusNamedRewardRef()) {
        namedRewards_->SetReward(*named);
    }
}

void MatchRewardsManager::GiveBonuses(const std::vector<const Model::Configs::CampaignBonusConfig*>& bonuses) {
    for (const Model::Configs::CampaignBonusConfig* bonus : bonuses) {
        if (bonus != nullptr) GiveBonus(*bonus);
    }
}

// Catches up on bonuses of levels already passed, such as rows added to the data after the player
// went by. The comparison is strict: at level 5 a row of level 4 is considered and a row of level
// 5 is not, since ApplyReward gives that one on the win.
void MatchRewardsManager::ApplyPostfactumRewards() {
    const auto* table = configManager_->CampaignBonusTable();
    if (table == nullptr) return;
    const int32_t currentLevel = levelService_->Instance()->CurrentLevel();
    for (auto&& entry : *table) {
        if (entry.second->Level() < currentLevel) GiveBonusPostfactum({entry.second});
    }
}

void MatchRewardsManager::GiveBonusPostfactum(const std::vector<const Model::Configs::CampaignBonusConfig*>& bonuses) {
    for (const Model::Configs::CampaignBonusConfig* bonus : bonuses) {
        if (bonus == nullptr) continue;
        const Model::Configs::NamedRewardConfig* named = bonus->BonusNamedRewardRef();
        // The named reward is the only trace of a bonus having been given. A row with just a
        // script is skipped because nothing tells whether it already ran, and a reward already
        // held is not given twice.
        if (named == nullptr || namedRewards_->Contains(*named)) continue;
        // Gives the whole bonus, so a row that also has a script runs it now.
        GiveBonus(*bonus);
    }
}

}  // namespace Meta::Managers
