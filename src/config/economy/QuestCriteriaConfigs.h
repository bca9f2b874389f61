#pragma once
// The criterion kinds: one row class each, named after the kind, filled from the kind's value
// in a criterion object. They belong to no table and have no key.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <boost/json.hpp>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IQuestCriteria.h"
#include "services/progression/ICriteriaCheckerFactory.h"

namespace Model::Configs {

namespace Detail {

// Asks the locator's checker factory for a checker of the kind.
std::shared_ptr<Meta::Managers::ICriteriaChecker> CreateCriteriaChecker(
    Meta::Managers::CriteriaCheckerKind kind, const IQuestCriteria* criteria, const std::string& group,
    const std::string& key, Meta::Core::ServiceLocation::IServiceLocator& serviceLocator,
    int32_t startProgress, int32_t targetProgress, const std::string& descriptionLocalized);

}  // namespace Detail

// What every kind shares: IConfig's manager serves the interface, and the checker gets the
// row itself only when its class reads the row's fields.
template <Meta::Managers::CriteriaCheckerKind Kind, bool PassesRow>
class QuestCriteriaRow : public IConfig, public IQuestCriteria {
public:
    IConfigManager* ConfigManager() const override { return IConfig::ConfigManager(); }
    void SetConfigManager(IConfigManager* manager) override { IConfig::SetConfigManager(manager); }

    std::shared_ptr<Meta::Managers::ICriteriaChecker> CreateChecker(
        const std::string& group, const std::string& key,
        Meta::Core::ServiceLocation::IServiceLocator& serviceLocator, int32_t startProgress,
        int32_t targetProgress, const std::string& descriptionLocalized) const override {
        return Detail::CreateCriteriaChecker(Kind, PassesRow ? this : nullptr, group, key, serviceLocator,
                                             startProgress, targetProgress, descriptionLocalized);
    }
};

// X(Kind, Checker, PassesRow, MEMBERS): every kind in the order criterion names are matched.
#define EMBER_QUEST_CRITERIA_KINDS(X)                                                                 \
    X(AcquireArenaPoints, CriteriaAcquireArenaPoints, false, EMBER_QUEST_CRITERIA_NO_MEMBERS)         \
    X(AcquireBattleGold, CriteriaAcquireBattleGold, false, EMBER_QUEST_CRITERIA_NO_MEMBERS)           \
    X(AcquireHero, CriteriaAcquireHero, true, EMBER_QUEST_CRITERIA_NO_MEMBERS)                        \
    X(AcquireTroops, CriteriaAcquireTroops, true, EMBER_QUEST_CRITERIA_ACQUIRE_TROOPS_MEMBERS)        \
    X(BattleHealCount, CriteriaBattleHealCount, false, EMBER_QUEST_CRITERIA_NO_MEMBERS)               \
    X(CollectFromIdleChest, CriteriaCollectFromIdleChest, true, EMBER_QUEST_CRITERIA_COLLECT_MEMBERS) \
    X(CompleteQuest, CriteriaCompleteQuest, true, EMBER_QUEST_CRITERIA_COMPLETE_QUEST_MEMBERS)        \
    X(Expedition, CriteriaExpedition, true, EMBER_QUEST_CRITERIA_EXPEDITION_MEMBERS)                  \
    X(InAppPurchase, CriteriaInappPurchase, true, EMBER_QUEST_CRITERIA_NO_MEMBERS)                    \
    X(InAppPurchasePromo, CriteriaInappPurchaseFlag, true, EMBER_QUEST_CRITERIA_NO_MEMBERS)           \
    X(KillHero, CriteriaKillHero, false, EMBER_QUEST_CRITERIA_NO_MEMBERS)                             \
    X(KillTroops, CriteriaKillTroops, true, EMBER_QUEST_CRITERIA_KILL_TROOPS_MEMBERS)                 \
    X(LevelUpTroops, CriteriaLevelUpTroops, true, EMBER_QUEST_CRITERIA_LEVEL_UP_TROOPS_MEMBERS)       \
    X(LuckyChestUnit, CriteriaLuckyChestUnit, false, EMBER_QUEST_CRITERIA_NO_MEMBERS)                 \
    X(OpenChest, CriteriaOpenChest, true, EMBER_QUEST_CRITERIA_OPEN_CHEST_MEMBERS)                    \
    X(OpenExpeditionChest, CriteriaOpenExpeditionChest, false, EMBER_QUEST_CRITERIA_NO_MEMBERS)       \
    X(PlayArena, CriteriaPlayArena, true, EMBER_QUEST_CRITERIA_NO_MEMBERS)                            \
    X(PlayHonorHunt, CriteriaPlayHonorHunt, false, EMBER_QUEST_CRITERIA_NO_MEMBERS)                   \
    X(UseHero, CriteriaUseHero, true, EMBER_QUEST_CRITERIA_USE_HERO_MEMBERS)                          \
    X(UseRoulette, CriteriaUseRoulette, false, EMBER_QUEST_CRITERIA_NO_MEMBERS)                       \
    X(UseTempleFuse, CriteriaUseTempleFuse, false, EMBER_QUEST_CRITERIA_NO_MEMBERS)                   \
    X(WatchAds, CriteriaWatchAds, true, EMBER_QUEST_CRITERIA_NO_MEMBERS)                              \
    X(WinArena, CriteriaWinArena, true, EMBER_QUEST_CRITERIA_NO_MEMBERS)                              \
    X(WinCampaign, CriteriaWinCampaign, true, EMBER_QUEST_CRITERIA_NO_MEMBERS)                        \
    X(WinHeadhuntMissions, CriteriaWinHeadhuntMissions, true, EMBER_QUEST_CRITERIA_NO_MEMBERS)        \
    X(WinHeadhuntSets, CriteriaWinHeadhuntSets, true, EMBER_QUEST_CRITERIA_NO_MEMBERS)

#define EMBER_QUEST_CRITERIA_NO_MEMBERS(FIELD, REF, IDLIST)

// Source null (missing) counts every squad gained, "" none: the text stays optional.
#define EMBER_QUEST_CRITERIA_ACQUIRE_TROOPS_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::optional<std::string>, Source)                           \
    REF(RarityConfig, RarityId, RarityTable)                            \
    FIELD(std::optional<std::string>, RarityCompare)

#define EMBER_QUEST_CRITERIA_COLLECT_MEMBERS(FIELD, REF, IDLIST) \
    REF(CurrencyConfig, CurrencyId, CurrencyTable)

#define EMBER_QUEST_CRITERIA_COMPLETE_QUEST_MEMBERS(FIELD, REF, IDLIST) \
    REF(QuestSetConfig, QuestSetId, QuestSetTable)

#define EMBER_QUEST_CRITERIA_EXPEDITION_MEMBERS(FIELD, REF, IDLIST)           \
    REF(HeroConfig, HeroId, HeroTable)                                        \
    REF(ExpeditionFactionConfig, ExpeditionFactionId, ExpeditionFactionTable) \
    REF(RarityConfig, HeroRarityId, RarityTable)

#define EMBER_QUEST_CRITERIA_KILL_TROOPS_MEMBERS(FIELD, REF, IDLIST) REF(TroopsConfig, TroopsId, TroopsTable)

#define EMBER_QUEST_CRITERIA_LEVEL_UP_TROOPS_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(int32_t, Level)                                                \
    FIELD(std::optional<std::string>, LevelCompare)

#define EMBER_QUEST_CRITERIA_OPEN_CHEST_MEMBERS(FIELD, REF, IDLIST) FIELD(std::optional<std::string>, Type)

#define EMBER_QUEST_CRITERIA_USE_HERO_MEMBERS(FIELD, REF, IDLIST) \
    REF(RarityConfig, RarityId, RarityTable)                      \
    REF(HeroConfig, HeroId, HeroTable)                            \
    REF(FactionConfig, FactionId, FactionTable)                   \
    FIELD(bool, RequireWin)

#define EMBER_QUEST_CRITERIA_CLASS(Kind, Checker, PassesRow, MEMBERS)                        \
    class QuestCriteria##Kind##Config final                                                  \
        : public QuestCriteriaRow<Meta::Managers::CriteriaCheckerKind::Checker, PassesRow> { \
        EMBER_CONFIG_ROW(QuestCriteria##Kind##Config, "questCriteria" #Kind, MEMBERS)        \
    };
EMBER_QUEST_CRITERIA_KINDS(EMBER_QUEST_CRITERIA_CLASS)
#undef EMBER_QUEST_CRITERIA_CLASS

// A criterion object's first member parsed into its kind's row, without the creation hook;
// none when the object is empty or the first name is no kind (compared exactly). A value of
// the wrong shape fails with the reader's error.
std::unique_ptr<IQuestCriteria> ParseQuestCriteria(const boost::json::object& criterion);

}  // namespace Model::Configs
