/*
 * Pays an offer whose heroes the player picks, so the payout needs hero keys besides the row.
 * Picked turns the keys into hero rows and rejects those outside the offer's hero set;
 * CheckSelected and both TakeRewardSelected overloads go through it, so they accept the same
 * picks. The plain TakeReward has no picks and grants nothing.
 */
#include "config/economy/OfferSelectableHeroConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSetConfig.h"
#include "config/economy/OfferRowTargets.h"

#include <algorithm>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/economy/OfferPayouts.h"
#include "config/economy/RaceActivity.h"
#include "services/ILogger.h"

namespace Model::Configs {

namespace {

// The picks come from a command the server replays, so each must be one of the offer's own.
std::vector<const HeroConfig*> Picked(const OfferSelectableHeroConfig& row, const std::vector<std::string>& heroIds) {
    const HeroSetConfig& set = Detail::RequireOfferTarget(row, row.HeroSetIdRef(), "HeroSetId");
    const std::vector<HeroConfig*>& offered = set.Heroes();
    std::vector<const HeroConfig*> heroes;
    for (const std::string& heroId : heroIds) {
        // The lookup goes through the whole hero table, so finding a row does not yet show that
        // the offer includes it. The search below compares pointers: the set must hold this very
        // row object.
        const HeroConfig* hero = row.ConfigManager()->HeroTable()->Item(heroId);
        if (std::find(offered.begin(), offered.end(), hero) == offered.end()) {
            throw Ember::GameLogicMetaException(
                Ember::Format("Hero [ {0} ] is not in the hero set of offer [ {1} ]", heroId, row.Key()));
        }
        // The result has the order and length of heroIds. With a set of A, B and D, the picks A,
        // B, C throw at C and no partial list is returned.
        heroes.push_back(hero);
    }
    return heroes;
}

}  // namespace

EMBER_CONFIG_DECLARATION(OfferSelectableHeroConfig, EMBER_OFFER_SELECTABLE_HERO_MEMBERS)

void OfferSelectableHeroConfig::TakeReward(Locator& serviceLocator) const {
    // Only the payout cheat gets here; the shop offer pays through TakeRewardSelected.
    if (auto logger = serviceLocator.GetInstance<Meta::Managers::ILogger>()) {
        // Logged rather than thrown, and skipped when the locator yields no logger; either way the
        // caller returns normally with nothing granted.
        logger->LogError("Impossible to determine reward with this call");
    }
}

// The picks are not known at this point, so only the hero set reference is checked; CheckSelected
// covers the picks themselves.
void OfferSelectableHeroConfig::CheckReward(Locator& /*serviceLocator*/) const {
    (void)Detail::RequireOfferTarget(*this, HeroSetIdRef(), "HeroSetId");
}

void OfferSelectableHeroConfig::CheckSelected(Locator& /*serviceLocator*/,
                                              const std::vector<std::string>& heroIds) const {
    (void)Picked(*this, heroIds);
}

void OfferSelectableHeroConfig::TakeRewardSelected(Locator& serviceLocator, const std::string& heroId) const {
    // One key gives exactly one hero or an exception, so front() below has an element to return.
    const std::vector<const HeroConfig*> heroes = Picked(*this, {heroId});
    const auto source = RaceActivity::FromPrice(serviceLocator, PriceCurrencyIdRef(), SkuIdRef());
    // The only granting step, placed last: a bad pick, or a failure to get the source or the
    // service, ends the call with nothing granted.
    Detail::RequireService<Meta::Managers::IGachaManager>(serviceLocator)->AddHero(*heroes.front(), 1, source);
}

void OfferSelectableHeroConfig::TakeRewardSelected(Locator& serviceLocator, const std::string& heroId1,
                                                   const std::string& heroId2, const std::string& heroId3) const {
    // All three keys are resolved before the gacha service is called, so one wrong key means none
    // of the heroes is granted.
    const std::vector<const HeroConfig*> heroes = Picked(*this, {heroId1, heroId2, heroId3});
    const auto source = RaceActivity::FromPrice(serviceLocator, PriceCurrencyIdRef(), SkuIdRef());
    // Hands over the three heroes in a single call, in the order they were picked, under one
    // acquire source.
    Detail::RequireService<Meta::Managers::IGachaManager>(serviceLocator)->AddHeroes(heroes, source);
}

}  // namespace Model::Configs
