/*
 * Gives code one row that maps roles to rows of other tables: currencies, chests, content entries,
 * headhunt modes, an interface, a schedule and battle pass types. Each entry names the row type,
 * the id and the manager's table in which that id is looked up. The same list feeds the class here
 * and the declaration in AliasConfig.cpp, so an entry added to it reaches both. Readers fetch the
 * row through the manager's Alias(), check it for null as BattlePassKind does, and then read the
 * id they need.
 */
#pragma once
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// The row of named ids: code asks it which row plays a role instead of spelling a key.
#define EMBER_ALIAS_MEMBERS(FIELD, REF, IDLIST)                                    \
    REF(CurrencyConfig, SoftCurrencyId, CurrencyTable)                             \
    REF(CurrencyConfig, HardCurrencyId, CurrencyTable)                             \
    REF(CurrencyConfig, TroopChestCurrencyId, CurrencyTable)                       \
    REF(CurrencyConfig, HeroChestCurrencyId, CurrencyTable)                        \
    REF(CurrencyConfig, LuckyPointsCurrencyId, CurrencyTable)                      \
    REF(CurrencyConfig, HuntMedalCurrencyId, CurrencyTable)                        \
    REF(CurrencyConfig, AutoBattleCurrencyId, CurrencyTable)                       \
    REF(CurrencyConfig, BadgeX4CurrencyId, CurrencyTable)                          \
    REF(CurrencyConfig, BadgeX2CurrencyId, CurrencyTable)                          \
    REF(CurrencyConfig, RouletteSpinCurrencyId, CurrencyTable)                     \
    REF(CurrencyConfig, RouletteSpinVirtualCurrencyId, CurrencyTable)              \
    REF(CurrencyConfig, LibraryKeyCurrencyId, CurrencyTable)                       \
    REF(CampaignChestConfig, ChestTroopsId, CampaignChestTable)                    \
    REF(CampaignChestConfig, ChestHeroId, CampaignChestTable)                      \
    REF(ContentConfig, ContentBattlePassId, ContentTable)                          \
    REF(ContentConfig, ContentBattlePassArenaId, ContentTable)                     \
    REF(ContentConfig, ContentDailyQuestId, ContentTable)                          \
    REF(ContentConfig, ContentHeadhuntId, ContentTable)                            \
    REF(ContentConfig, ContentArenaId, ContentTable)                               \
    REF(ContentConfig, ContentBuyNextButton, ContentTable)                         \
    REF(ContentConfig, ContentBossId, ContentTable)                                \
    REF(ContentConfig, ContentBossWidgetId, ContentTable)                          \
    REF(ContentConfig, ContentLobbyChestId, ContentTable)                          \
    REF(ContentConfig, ContentGloryRoadId, ContentTable)                           \
    REF(ContentConfig, ContentMergeAllButtonId, ContentTable)                      \
    REF(ContentConfig, ContentRecallAllButtonId, ContentTable)                     \
    REF(ContentConfig, ContentRoulette, ContentTable)                              \
    REF(ContentConfig, ContentExpeditionId, ContentTable)                          \
    REF(ContentConfig, ContentPlayerFormationId, ContentTable)                     \
    REF(ContentConfig, ContentPromoCodesId, ContentTable)                          \
    REF(ContentConfig, ContentBrambleSiegeId, ContentTable)                        \
    REF(ContentConfig, ContentFuseId, ContentTable)                                \
    REF(ContentConfig, ContentClanId, ContentTable)                                \
    REF(ContentConfig, ContentLoseScreenHintsId, ContentTable)                     \
    REF(ContentConfig, ContentOfferCampaignLevelId, ContentTable)                  \
    REF(ContentConfig, ContentLibraryId, ContentTable)                             \
    REF(ContentConfig, ContentHeroCollectionId, ContentTable)                      \
    REF(ContentConfig, ContentTournamentId, ContentTable)                          \
    REF(ContentConfig, ContentServerOfferScheduleId, ContentTable)                 \
    REF(HeadHuntModeConfig, HeadHuntNormalModeId, HeadHuntModeTable)               \
    REF(HeadHuntModeConfig, HeadHuntHardModeId, HeadHuntModeTable)                 \
    REF(InterfaceConfig, RateUsInterfaceId, InterfaceTable)                        \
    REF(ScheduleConfig, PvpShopSchedule, ScheduleTable)                            \
    REF(BattlepassTypeConfig, BattlepassNormalTypeId, BattlepassTypeTable)         \
    REF(BattlepassTypeConfig, BattlepassArenaTypeId, BattlepassTypeTable)

// The one row of the table "alias". An id the file lacks is absent and its row is none.
class AliasConfig final : public IConfig {
    // This list has no Key, unlike the keyed rows, because the row is fetched through Alias() and
    // not looked up by id. An absent id equals no text, so its role matches nothing: with
    // BattlepassArenaTypeId absent, BattlePassKind can't return 1 for any type key. Nothing here
    // stops two roles from naming the same row, so readers that test several ids depend on the
    // order of their tests. The referenced types are only named in the list; a REF to a type new
    // to it also needs that type's header in AliasConfig.cpp, where the declaration needs it
    // complete.
    EMBER_CONFIG_ROW(AliasConfig, "alias", EMBER_ALIAS_MEMBERS)
};

}  // namespace Model::Configs
