#include "meta/progression/criteria/CriteriaCheckerFactory.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "meta/progression/criteria/CriteriaKinds.h"

namespace Meta::Managers {

namespace {

template <class Checker>
std::shared_ptr<ICriteriaChecker> Plain(const std::string& group, const std::string& key, int32_t start,
                                        int32_t target, const std::string& description,
                                        Core::ServiceLocation::IServiceLocator& locator) {
    return std::make_shared<Checker>(group, key, start, target, description, locator);
}

// The row of a kind that keeps it; a row of another class is a caller's mistake.
template <class Checker, class Config>
std::shared_ptr<ICriteriaChecker> WithRow(const Model::Configs::IQuestCriteria* criteria, const std::string& group,
                                          const std::string& key, int32_t start, int32_t target,
                                          const std::string& description,
                                          Core::ServiceLocation::IServiceLocator& locator) {
    const auto* config = dynamic_cast<const Config*>(criteria);
    if (criteria != nullptr && config == nullptr) {
        throw Ember::ArgumentException(
            Ember::Format("The criterion row does not belong to {0}", Ember::TypeName<Checker>()));
    }
    return std::make_shared<Checker>(group, key, config, start, target, description, locator);
}

}  // namespace

std::shared_ptr<ICriteriaChecker> CriteriaCheckerFactory::CreateChecker(
    CriteriaCheckerKind kind, const std::string& group, const std::string& key,
    const Model::Configs::IQuestCriteria* criteria, int32_t startProgress, int32_t targetProgress,
    const std::string& descriptionLocalized, Core::ServiceLocation::IServiceLocator& serviceLocator) {
    using K = CriteriaCheckerKind;
    using namespace Model::Configs;
    auto& l = serviceLocator;
    const std::string& d = descriptionLocalized;
    switch (kind) {
        case K::CriteriaPlayArena: return Plain<CriteriaPlayArena>(group, key, startProgress, targetProgress, d, l);
        case K::CriteriaWinArena: return Plain<CriteriaWinArena>(group, key, startProgress, targetProgress, d, l);
        case K::CriteriaWinCampaign: return Plain<CriteriaWinCampaign>(group, key, startProgress, targetProgress, d, l);
        case K::CriteriaWinHeadhuntMissions:
            return Plain<CriteriaWinHeadhuntMissions>(group, key, startProgress, targetProgress, d, l);
        case K::CriteriaWinHeadhuntSets:
            return Plain<CriteriaWinHeadhuntSets>(group, key, startProgress, targetProgress, d, l);
        case K::CriteriaPlayHonorHunt:
            return Plain<CriteriaPlayHonorHunt>(group, key, startProgress, targetProgress, d, l);
        case K::CriteriaInappPurchase:
            return Plain<CriteriaInappPurchase>(group, key, startProgress, targetProgress, d, l);
        case K::CriteriaWatchAds: return Plain<CriteriaWatchAds>(group, key, startProgress, targetProgress, d, l);
        case K::CriteriaInappPurchaseFlag:
            return Plain<CriteriaInappPurchaseFlag>(group, key, startProgress, targetProgress, d, l);
        case K::CriteriaAcquireArenaPoints:
            return Plain<CriteriaAcquireArenaPoints>(group, key, startProgress, targetProgress, d, l);
        case K::CriteriaBattleHealCount:
            return Plain<CriteriaBattleHealCount>(group, key, startProgress, targetProgress, d, l);
        case K::CriteriaAcquireBattleGold:
            return Plain<CriteriaAcquireBattleGold>(group, key, startProgress, targetProgress, d, l);
        case K::CriteriaAcquireHero:
            return Plain<CriteriaAcquireHero>(group, key, startProgress, targetProgress, d, l);
        case K::CriteriaUseTempleFuse:
            return Plain<CriteriaUseTempleFuse>(group, key, startProgress, targetProgress, d, l);
        case K::CriteriaUseRoulette:
            return Plain<CriteriaUseRoulette>(group, key, startProgress, targetProgress, d, l);
        case K::CriteriaKillHero: return Plain<CriteriaKillHero>(group, key, startProgress, targetProgress, d, l);
        case K::CriteriaKillTroops:
            return WithRow<CriteriaKillTroops, QuestCriteriaKillTroopsConfig>(criteria, group, key, startProgress,
                                                                              targetProgress, d, l);
        case K::CriteriaUseHero:
            return WithRow<CriteriaUseHero, QuestCriteriaUseHeroConfig>(criteria, group, key, startProgress,
                                                                        targetProgress, d, l);
        case K::CriteriaCollectFromIdleChest:
            return WithRow<CriteriaCollectFromIdleChest, QuestCriteriaCollectFromIdleChestConfig>(
                criteria, group, key, startProgress, targetProgress, d, l);
        case K::CriteriaLevelUpTroops:
            return WithRow<CriteriaLevelUpTroops, QuestCriteriaLevelUpTroopsConfig>(
                criteria, group, key, startProgress, targetProgress, d, l);
        default:
            // The kinds fed by events and by rewards come with their events.
            throw Ember::NotImplementedException(
                Ember::Format("CriteriaCheckerFactory: kind {0}", static_cast<int>(kind)));
    }
}

}  // namespace Meta::Managers
