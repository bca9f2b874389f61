/*
 * Builds a criterion checker from its kind through a compile-time table of function pointers.
 * CreateChecker turns the kind into an index, packs its arguments into one struct and calls the
 * entry's creator. That creator comes from one of two templates: one ignores the config row, the
 * other casts the row to the class its checker expects. A static assertion ties table positions to
 * enum values, so the lookup needs no search.
 */
#include "meta/progression/criteria/CriteriaCheckerFactory.h"

#include <array>
#include <cstddef>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "meta/progression/criteria/CriteriaKinds.h"

namespace Meta::Managers {

namespace {

// Carries the arguments of one CreateChecker call, so that creators of different checkers share
// one signature. The strings and the locator are references, valid only during that call; the
// checkers take their strings by value. Filled by position: Group and Key have the same type, so
// swapping them would still compile.
struct CheckerArgs {
    const Model::Configs::IQuestCriteria* Criteria;
    const std::string& Group;
    const std::string& Key;
    int32_t StartProgress;
    int32_t TargetProgress;
    const std::string& DescriptionLocalized;
    Core::ServiceLocation::IServiceLocator& ServiceLocator;
};

using Creator = std::shared_ptr<ICriteriaChecker> (*)(const CheckerArgs&);

// For checkers that take no row: Criteria is ignored, even when set. make_shared is needed because
// the checker base relies on shared_from_this.
template <class Checker>
std::shared_ptr<ICriteriaChecker> Plain(const CheckerArgs& a) {
    return std::make_shared<Checker>(a.Group, a.Key, a.StartProgress, a.TargetProgress,
                                     a.DescriptionLocalized, a.ServiceLocator);
}

// The row of a kind that keeps it; a row of another class is a caller's mistake.
template <class Checker, class Config>
std::shared_ptr<ICriteriaChecker> WithRow(const CheckerArgs& a) {
    // dynamic_cast gives null both for a null row and for a row of another class; the test below
    // tells them apart. A null row goes on to the constructor as a null config, which
    // CriteriaOpenChest, for one, refuses by throwing.
    const auto* config = dynamic_cast<const Config*>(a.Criteria);
    if (a.Criteria != nullptr && config == nullptr) {
        throw Ember::ArgumentException(
            Ember::Format("The criterion row does not belong to {0}", Ember::TypeName<Checker>()));
    }
    return std::make_shared<Checker>(a.Group, a.Key, config, a.StartProgress, a.TargetProgress,
                                     a.DescriptionLocalized, a.ServiceLocator);
}

struct Entry {
    CriteriaCheckerKind Kind;
    Creator Create;
};

using K = CriteriaCheckerKind;
namespace C = Model::Configs;

// In the order of the kinds, which the check below holds it to.
constexpr std::array<Entry, 26> Creators{{
    {K::CriteriaAcquireArenaPoints, &Plain<CriteriaAcquireArenaPoints>},
    {K::CriteriaAcquireBattleGold, &Plain<CriteriaAcquireBattleGold>},
    {K::CriteriaAcquireHero, &Plain<CriteriaAcquireHero>},
    {K::CriteriaAcquireTroops, &WithRow<CriteriaAcquireTroops, C::QuestCriteriaAcquireTroopsConfig>},
    {K::CriteriaBattleHealCount, &Plain<CriteriaBattleHealCount>},
    {K::CriteriaCollectFromIdleChest,
     &WithRow<CriteriaCollectFromIdleChest, C::QuestCriteriaCollectFromIdleChestConfig>},
    {K::CriteriaCompleteQuest, &WithRow<CriteriaCompleteQuest, C::QuestCriteriaCompleteQuestConfig>},
    {K::CriteriaExpedition, &WithRow<CriteriaExpedition, C::QuestCriteriaExpeditionConfig>},
    {K::CriteriaInappPurchase, &Plain<CriteriaInappPurchase>},
    {K::CriteriaInappPurchaseFlag, &Plain<CriteriaInappPurchaseFlag>},
    {K::CriteriaKillHero, &Plain<CriteriaKillHero>},
    {K::CriteriaKillTroops, &WithRow<CriteriaKillTroops, C::QuestCriteriaKillTroopsConfig>},
    {K::CriteriaLevelUpTroops, &WithRow<CriteriaLevelUpTroops, C::QuestCriteriaLevelUpTroopsConfig>},
    {K::CriteriaLuckyChestUnit, &Plain<CriteriaLuckyChestUnit>},
    {K::CriteriaOpenChest, &WithRow<CriteriaOpenChest, C::QuestCriteriaOpenChestConfig>},
    {K::CriteriaOpenExpeditionChest, &Plain<CriteriaOpenExpeditionChest>},
    {K::CriteriaPlayArena, &Plain<CriteriaPlayArena>},
    {K::CriteriaPlayHonorHunt, &Plain<CriteriaPlayHonorHunt>},
    {K::CriteriaUseHero, &WithRow<CriteriaUseHero, C::QuestCriteriaUseHeroConfig>},
    {K::CriteriaUseRoulette, &Plain<CriteriaUseRoulette>},
    {K::CriteriaUseTempleFuse, &Plain<CriteriaUseTempleFuse>},
    {K::CriteriaWatchAds, &Plain<CriteriaWatchAds>},
    {K::CriteriaWinArena, &Plain<CriteriaWinArena>},
    {K::CriteriaWinCampaign, &Plain<CriteriaWinCampaign>},
    {K::CriteriaWinHeadhuntMissions, &Plain<CriteriaWinHeadhuntMissions>},
    {K::CriteriaWinHeadhuntSets, &Plain<CriteriaWinHeadhuntSets>},
}};

// Fewer than 26 rows also fail here, since the rest are zero-filled and repeat kind 0. The walk
// covers the table only: a kind appended to the enum needs the array size raised by hand.
constexpr bool InKindOrder() {
    for (std::size_t i = 0; i < Creators.size(); ++i) {
        if (static_cast<std::size_t>(Creators[i].Kind) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InKindOrder(), "one creator per kind, in the order of CriteriaCheckerKind");

}  // namespace

std::shared_ptr<ICriteriaChecker> CriteriaCheckerFactory::CreateChecker(
    CriteriaCheckerKind kind, const std::string& group, const std::string& key,
    const Model::Configs::IQuestCriteria* criteria, int32_t startProgress, int32_t targetProgress,
    const std::string& descriptionLocalized, Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // A negative value would become a huge index, so one comparison rejects both ends; without it
    // the table would be read out of bounds.
    const auto index = static_cast<std::size_t>(kind);
    if (index >= Creators.size()) {
        throw Ember::ArgumentOutOfRangeException(
            "kind", Ember::Format("CriteriaCheckerFactory: no criteria kind {0}", static_cast<int>(kind)));
    }
    return Creators[index].Create(CheckerArgs{criteria, group, key, startProgress, targetProgress,
                                              descriptionLocalized, serviceLocator});
}

}  // namespace Meta::Managers
