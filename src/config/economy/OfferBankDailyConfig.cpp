/*
 * Plans and pays the daily bundle. Plan first resolves everything the payout needs, the three
 * currencies from the alias row and the two chests from the offer row, and then queues the
 * currencies ahead of the chests. CheckReward stops after planning; TakeReward goes on to apply
 * the plan. A requirement that fails therefore does so before anything is granted.
 */
#include "config/economy/OfferBankDailyConfig.h"
#include "config/LocalizationConfig.h"
#include "config/economy/OfferRowTargets.h"
#include "config/economy/TroopChestConfig.h"

#include <utility>
#include <vector>

#include "config/economy/AliasConfig.h"
#include "config/economy/OfferPayouts.h"

namespace Model::Configs {

namespace {

using Meta::Progression::TroopsAcquireSource;

// A chest that is opened must exist and be opened at least once: the opening fails on a
// count of 0, and by then the currencies would already be granted.
const TroopChestConfig& Chest(const OfferBankDailyConfig& row, const TroopChestConfig* chest, const char* idMember,
                              int32_t count, const char* countMember) {
    // The reference is checked before the count, so a row with neither reports idMember.
    const TroopChestConfig& found = Detail::RequireOfferTarget(row, chest, idMember);
    if (count < 1) Detail::ThrowOfferNoValid(row.Key(), countMember);
    return found;
}

Detail::OfferPayoutPlan Plan(const OfferBankDailyConfig& row, IOffer::Locator& locator) {
    // The offer row holds amounts but no currency ids; the alias row decides which currencies they
    // are paid in.
    const AliasConfig& alias = Detail::OfferAlias(locator);
    const CurrencyConfig& soft = Detail::RequireOfferTarget(row, alias.SoftCurrencyIdRef(), "SoftCurrencyId");
    const CurrencyConfig& hard = Detail::RequireOfferTarget(row, alias.HardCurrencyIdRef(), "HardCurrencyId");
    const CurrencyConfig& badges = Detail::RequireOfferTarget(row, alias.BadgeX2CurrencyIdRef(), "BadgeX2CurrencyId");
    const TroopChestConfig& epic =
        Chest(row, row.TroopChestEpicIdRef(), "TroopChestEpicId", row.TroopChestEpicCount(), "TroopChestEpicCount");
    const TroopChestConfig& legendary = Chest(row, row.TroopChestLegendaryIdRef(), "TroopChestLegendaryId",
                                              row.TroopChestLegendaryCount(), "TroopChestLegendaryCount");
    // Pairs each chest with its open count in opening order: counts of 2 and 1 give epic twice,
    // then legendary once.
    std::vector<std::pair<const TroopChestConfig*, int32_t>> chests{{&epic, row.TroopChestEpicCount()},
                                                                    {&legendary, row.TroopChestLegendaryCount()}};
    const void* owner = Meta::Managers::IAnalyticsManager::OwnerOf(row);
    // Nothing is granted while the steps are chained. The unit step runs later, from Apply, so it
    // takes over the chests vector, a local that would be gone by then; row can stay a reference
    // because it is the offer being taken.
    Detail::OfferPayoutPlan plan(row);
    plan.Tag(locator, owner)
        .Currency(locator, soft, row.GoldAmount())
        .Currency(locator, hard, row.GemAmount())
        .Currency(locator, badges, row.BadgesAmount())
        // Announced under the legendary chest's key, although the epic chest opens first.
        .Units(locator, [&row, chests = std::move(chests), owner](Meta::Managers::IGachaManager& gacha) {
            gacha.AddManyChests(row.TroopChestLegendaryId().value_or(std::string()), chests, owner, row.Key(),
                                TroopsAcquireSource::AnyRealOffer);
        });
    return plan;
}

}  // namespace

EMBER_CONFIG_DECLARATION(OfferBankDailyConfig, EMBER_OFFER_BANK_DAILY_MEMBERS)

void OfferBankDailyConfig::CheckReward(Locator& serviceLocator) const { (void)Plan(*this, serviceLocator); }

// The plan is a temporary that lives until Apply returns, and this row outlives it, so the
// references held by its steps stay valid.
void OfferBankDailyConfig::TakeReward(Locator& serviceLocator) const { Plan(*this, serviceLocator).Apply(); }

}  // namespace Model::Configs
