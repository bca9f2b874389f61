/*
 * Lets one list generate code many times over: a caller passes the name of a macro, and the
 * preprocessor applies that macro to every entry. A numbered chunk serves code that is compiled
 * chunk by chunk, EMBER_CONFIG_TABLES strings the chunks together for code that needs every table,
 * and EMBER_CONFIG_COMPOSITES lists the merged maps in the same way. The two lists meet in the
 * last column of a table, whose names must be BaseNames of composites or None. Names are pasted
 * and turned into strings, so the spelling of an entry settles its class, field, functions and the
 * name it is loaded by.
 */
#pragma once
// The one list of game-data tables, in registry order, and of the composite tables that
// merge them. Everything that walks the tables (row shells, registry, manager interface,
// ordered property list, lookup by name, data files) is generated from these two lists.
//
// TABLE(kind, tableName, BaseName, folder, composites)
//   kind: Keyed (a file of rows under their keys) or Single (a file of one row);
//   the row class is BaseName##Config in config/<folder>/; the property is BaseName##Table
//   (BaseName alone for a single row); composites: the CompositeBits it merges into.
// The tables come in twelve chunks, each compiled in a file of its own (ConfigTablesN.cpp).
// COMPOSITE(fieldName, BaseName, RowInterface, folder): property BaseName##Table.

#define EMBER_CONFIG_TABLES_1(TABLE) \
    TABLE(Single, alias, Alias, economy, None) \
    TABLE(Single, constants, Constants, economy, None) \
    TABLE(Single, communityConstants, CommunityConstants, economy, None) \
    TABLE(Single, credentials, Credentials, economy, None) \
    TABLE(Single, subscriptions, Subscriptions, economy, None) \
    TABLE(Keyed, analyticsCategory, AnalyticsCategory, economy, None) \
    TABLE(Keyed, armyFieldConfig, ArmyFieldConfig, battle, None) \
    TABLE(Keyed, abilityAddKillerModifier, AbilityAddKillerModifier, battle, Ability) \
    TABLE(Keyed, abilityAddUnitAbility, AbilityAddUnitAbility, battle, Ability) \
    TABLE(Keyed, abilityAddUnitModifier, AbilityAddUnitModifier, battle, Ability | BattleFieldAbility) \
    TABLE(Keyed, abilityAddUnitModifierOnAttack, AbilityAddUnitModifierOnAttack, battle, Ability) \
    TABLE(Keyed, abilityAddUnitModifierOnStat, AbilityAddUnitModifierOnStat, battle, Ability) \
    TABLE(Keyed, abilityInfo, AbilityInfo, battle, None) \
    TABLE(Keyed, abilityInitialEffect, AbilityInitialEffect, battle, Ability) \
    TABLE(Keyed, abilityKrakenCannon, AbilityKrakenCannon, battle, Ability) \
    TABLE(Keyed, abilityAoeAggression, AbilityAoeAggression, battle, Ability) \
    TABLE(Keyed, abilityAoeAttackReduction, AbilityAoeAttackReduction, battle, Ability) \
    TABLE(Keyed, abilityMultiAoeDamage, AbilityMultiAoeDamage, battle, Ability) \
    TABLE(Keyed, abilityMultiAoeDamageHit, AbilityMultiAoeDamageHit, battle, None) \
    TABLE(Keyed, abilityMultiplyDamage, AbilityMultiplyDamage, battle, Ability) \
    TABLE(Keyed, abilityMultiShotDebuff, AbilityMultiShotDebuff, battle, Ability) \
    TABLE(Keyed, abilityAoeDamageSuicide, AbilityAoeDamageSuicide, battle, Ability) \
    TABLE(Keyed, abilityAoeExtraGold, AbilityAoeExtraGold, battle, Ability) \
    TABLE(Keyed, abilityLevelup, AbilityLevelup, battle, Ability)


// Each table here joins the Ability composite, so its row class must derive from IAbility: the
// merge is guarded by a compile-time base test, and a class without the interface would be skipped
// with no error. For example, abilityRage yields AbilityRageConfig, LoadAbilityRageTable and
// MergeAbilityRageRows. Every entry but the last needs its trailing backslash, and a // comment
// cannot stand between entries, because lines are joined before comments are removed and the rest
// of the list would vanish with it.
#define EMBER_CONFIG_TABLES_2(TABLE) \
    TABLE(Keyed, abilityLightning, AbilityLightning, battle, Ability) \
    TABLE(Keyed, abilityMelee, AbilityMelee, battle, Ability) \
    TABLE(Keyed, abilityMeleePoison, AbilityMeleePoison, battle, Ability) \
    TABLE(Keyed, abilityMetamorph, AbilityMetamorph, battle, Ability) \
    TABLE(Keyed, abilityMindControl, AbilityMindControl, battle, Ability) \
    TABLE(Keyed, abilityAoeDamage, AbilityAoeDamage, battle, Ability) \
    TABLE(Keyed, abilityPiercingAoe, AbilityPiercingAoe, battle, Ability) \
    TABLE(Keyed, abilityPiercingFire, AbilityPiercingFire, battle, Ability) \
    TABLE(Keyed, abilityPiercingMove, AbilityPiercingMove, battle, Ability) \
    TABLE(Keyed, abilityPiercingRange, AbilityPiercingRange, battle, Ability) \
    TABLE(Keyed, abilityPiercingShip, AbilityPiercingShip, battle, Ability) \
    TABLE(Keyed, abilityPiercingSummonProjectile, AbilityPiercingSummonProjectile, battle, Ability) \
    TABLE(Keyed, abilityPoisonDebuffPuddles, AbilityPoisonDebuffPuddles, battle, Ability) \
    TABLE(Keyed, abilityPoisonPuddles, AbilityPoisonPuddles, battle, Ability) \
    TABLE(Keyed, abilityPowerJump, AbilityPowerJump, battle, Ability) \
    TABLE(Keyed, abilityPullClaws, AbilityPullClaws, battle, Ability) \
    TABLE(Keyed, abilityRange, AbilityRange, battle, Ability) \
    TABLE(Keyed, abilityRangeFlame, AbilityRangeFlame, battle, Ability) \
    TABLE(Keyed, abilityRangeStun, AbilityRangeStun, battle, Ability) \
    TABLE(Keyed, abilityRage, AbilityRage, battle, Ability) \
    TABLE(Keyed, abilityRay, AbilityRay, battle, Ability) \
    TABLE(Keyed, abilityRayPoison, AbilityRayPoison, battle, Ability) \
    TABLE(Keyed, abilityRebirth, AbilityRebirth, battle, Ability) \
    TABLE(Keyed, abilityRebirthLimited, AbilityRebirthLimited, battle, Ability)


// Membership follows the last column, not the name. abilityRestriction and abilityRestrictionStats
// carry None and stay out of both ability composites, while abilityDisableHeroAbility joins only
// BattleFieldAbility, so a search of AbilityTable does not reach its rows. The other member of
// BattleFieldAbility is abilityAddUnitModifier in the first chunk, which joins Ability as well. To
// move a table between composites, change its column and make sure its row class derives from the
// interface of the new one, here IAbility or IBattleFieldAbility.
#define EMBER_CONFIG_TABLES_3(TABLE) \
    TABLE(Keyed, abilityRestriction, AbilityRestriction, battle, None) \
    TABLE(Keyed, abilityRestrictionStats, AbilityRestrictionStats, battle, None) \
    TABLE(Keyed, abilityAoePull, AbilityAoePull, battle, Ability) \
    TABLE(Keyed, abilityAuraBlessing, AbilityAuraBlessing, battle, Ability) \
    TABLE(Keyed, abilityCharge, AbilityCharge, battle, Ability) \
    TABLE(Keyed, abilityDarknessRange, AbilityDarknessRange, battle, Ability) \
    TABLE(Keyed, abilityDarknessSummon, AbilityDarknessSummon, battle, Ability) \
    TABLE(Keyed, abilityDevour, AbilityDevour, battle, Ability) \
    TABLE(Keyed, abilityDisableHeroAbility, AbilityDisableHeroAbility, battle, BattleFieldAbility) \
    TABLE(Keyed, abilityFear, AbilityFear, battle, Ability) \
    TABLE(Keyed, abilityFireGolem, AbilityFireGolem, battle, Ability) \
    TABLE(Keyed, abilityHex, AbilityHex, battle, Ability) \
    TABLE(Keyed, abilityHpAddModifier, AbilityHpAddModifier, battle, Ability) \
    TABLE(Keyed, abilityPet, AbilityPet, battle, Ability) \
    TABLE(Keyed, abilityAoeHeal, AbilityAoeHeal, battle, Ability) \
    TABLE(Keyed, abilityAuraDefence, AbilityAuraDefence, battle, Ability) \
    TABLE(Keyed, abilityBleed, AbilityBleed, battle, Ability) \
    TABLE(Keyed, abilityResurrection, AbilityResurrection, battle, Ability) \
    TABLE(Keyed, abilityRoots, AbilityRoots, battle, Ability) \
    TABLE(Keyed, abilitySnowball, AbilitySnowball, battle, Ability) \
    TABLE(Keyed, abilitySummon, AbilitySummon, battle, Ability) \
    TABLE(Keyed, abilitySummonAfterDeath, AbilitySummonAfterDeath, battle, Ability) \
    TABLE(Keyed, abilitySummonMultiple, AbilitySummonMultiple, battle, Ability) \
    TABLE(Keyed, abilitySummonProjectile, AbilitySummonProjectile, battle, Ability)


// The Ability composite spans the first four chunks and ends here with abilityWhirlwind. It is one
// map from key to row, so a row key has to be unique across all its member tables and not just
// within its own file: a key used in both abilitySleep and abilitySpirit would put two rows in one
// slot. bossAbility carries None despite its name, so its rows live in a map of their own and may
// repeat a key that an Ability member uses.
#define EMBER_CONFIG_TABLES_4(TABLE) \
    TABLE(Keyed, abilitySunrise, AbilitySunrise, battle, Ability) \
    TABLE(Keyed, abilityTargetMinions, AbilityTargetMinions, battle, Ability) \
    TABLE(Keyed, abilityRunAway, AbilityRunAway, battle, Ability) \
    TABLE(Keyed, abilityShadowBlink, AbilityShadowBlink, battle, Ability) \
    TABLE(Keyed, abilityShieldDash, AbilityShieldDash, battle, Ability) \
    TABLE(Keyed, abilitySleep, AbilitySleep, battle, Ability) \
    TABLE(Keyed, abilitySpirit, AbilitySpirit, battle, Ability) \
    TABLE(Keyed, abilitySpiritDruid, AbilitySpiritDruid, battle, Ability) \
    TABLE(Keyed, abilityStormCloud, AbilityStormCloud, battle, Ability) \
    TABLE(Keyed, abilityTeleport, AbilityTeleport, battle, Ability) \
    TABLE(Keyed, abilityTeleportProjectile, AbilityTeleportProjectile, battle, Ability) \
    TABLE(Keyed, abilityTentacle, AbilityTentacle, battle, Ability) \
    TABLE(Keyed, abilityToadJump, AbilityToadJump, battle, Ability) \
    TABLE(Keyed, abilityTornado, AbilityTornado, battle, Ability) \
    TABLE(Keyed, abilityVortex, AbilityVortex, battle, Ability) \
    TABLE(Keyed, abilityUndeadAoeAfterDeath, AbilityUndeadAoeAfterDeath, battle, Ability) \
    TABLE(Keyed, abilityUndeadAoeAttack, AbilityUndeadAoeAttack, battle, Ability) \
    TABLE(Keyed, abilityWaterPuddles, AbilityWaterPuddles, battle, Ability) \
    TABLE(Keyed, abilityWhirlwind, AbilityWhirlwind, battle, Ability) \
    TABLE(Keyed, battleEffectSet, BattleEffectSet, battle, None) \
    TABLE(Keyed, battleEffectSetNested, BattleEffectSetNested, battle, None) \
    TABLE(Keyed, boss, Boss, battle, None) \
    TABLE(Keyed, bossAbility, BossAbility, battle, None) \
    TABLE(Keyed, bossAbilityInfo, BossAbilityInfo, battle, None)


// No table here joins a composite. A keyed one still gets a merge function, in which the cases for
// interfaces its row class lacks are empty, so None needs no special handling in the macros.
// clanConstants is the one Single entry: its property is ClanConstants without the Table suffix,
// it points at a row instead of a map, and it has no merge function. campaignMigration_180 pastes
// like any other identifier, giving CampaignMigration_180Config and the field
// _campaignMigration_180Table, and shares nothing with campaignMigration.
#define EMBER_CONFIG_TABLES_5(TABLE) \
    TABLE(Keyed, bossBattleReward, BossBattleReward, battle, None) \
    TABLE(Keyed, bossLevel, BossLevel, battle, None) \
    TABLE(Keyed, bossDamageThreshold, BossDamageThreshold, battle, None) \
    TABLE(Keyed, bossDamageThresholdNested, BossDamageThresholdNested, battle, None) \
    TABLE(Keyed, clanAvatar, ClanAvatar, economy, None) \
    TABLE(Keyed, clanAvatarColor, ClanAvatarColor, economy, None) \
    TABLE(Single, clanConstants, ClanConstants, economy, None) \
    TABLE(Keyed, clanRegion, ClanRegion, economy, None) \
    TABLE(Keyed, clanRole, ClanRole, economy, None) \
    TABLE(Keyed, criteria, Criteria, economy, None) \
    TABLE(Keyed, currency, Currency, economy, None) \
    TABLE(Keyed, currencyLimits, CurrencyLimits, economy, None) \
    TABLE(Keyed, effect, Effect, battle, None) \
    TABLE(Keyed, effectStats, EffectStats, battle, None) \
    TABLE(Keyed, campaignChest, CampaignChest, battle, None) \
    TABLE(Keyed, campaignChestSequence, CampaignChestSequence, battle, None) \
    TABLE(Keyed, campaignLocationSkin, CampaignLocationSkin, battle, None) \
    TABLE(Keyed, campaignMigration, CampaignMigration, battle, None) \
    TABLE(Keyed, campaignMigration_180, CampaignMigration_180, battle, None) \
    TABLE(Keyed, cardChest, CardChest, economy, None) \
    TABLE(Keyed, cardChestSequence, CardChestSequence, economy, None) \
    TABLE(Keyed, content, Content, economy, None) \
    TABLE(Keyed, counter, Counter, economy, None) \
    TABLE(Keyed, expedition, Expedition, economy, None)


// Two tables here join composites, and each has its partner in another chunk: hero shares Unit
// with troops from the tenth chunk, and libraryLevelCombat shares LibraryLevel with
// libraryLevelTreasure, which opens the next one. A composite may therefore be put together from
// code in several compiled files. That works because each table's merge function takes its target
// as an untyped pointer and is defined beside its own row class, so no chunk needs the row classes
// of another. heroAbility carries None and is not part of Ability.
#define EMBER_CONFIG_TABLES_6(TABLE) \
    TABLE(Keyed, expeditionGlobalGoal, ExpeditionGlobalGoal, economy, None) \
    TABLE(Keyed, expeditionGlobalLevel, ExpeditionGlobalLevel, economy, None) \
    TABLE(Keyed, expeditionMapSlot, ExpeditionMapSlot, economy, None) \
    TABLE(Keyed, expeditionTask, ExpeditionTask, economy, None) \
    TABLE(Keyed, expeditionTaskSet, ExpeditionTaskSet, economy, None) \
    TABLE(Keyed, expeditionFaction, ExpeditionFaction, economy, None) \
    TABLE(Keyed, faction, Faction, battle, None) \
    TABLE(Keyed, formationSet, FormationSet, battle, None) \
    TABLE(Keyed, formationSetNested, FormationSetNested, battle, None) \
    TABLE(Keyed, gloryRoad, GloryRoad, economy, None) \
    TABLE(Keyed, hero, Hero, battle, Unit) \
    TABLE(Keyed, heroCollection, HeroCollection, economy, None) \
    TABLE(Keyed, heroCollectionTask, HeroCollectionTask, economy, None) \
    TABLE(Keyed, heroSkin, HeroSkin, battle, None) \
    TABLE(Keyed, heroLevel, HeroLevel, battle, None) \
    TABLE(Keyed, heroAbility, HeroAbility, battle, None) \
    TABLE(Keyed, heroSet, HeroSet, battle, None) \
    TABLE(Keyed, heroSetNested, HeroSetNested, battle, None) \
    TABLE(Keyed, heroDropSet, HeroDropSet, economy, None) \
    TABLE(Keyed, heroDropSetNested, HeroDropSetNested, economy, None) \
    TABLE(Keyed, heroTalent, HeroTalent, battle, None) \
    TABLE(Keyed, heroTalentLevel, HeroTalentLevel, battle, None) \
    TABLE(Keyed, idleChest, IdleChest, economy, None) \
    TABLE(Keyed, libraryLevelCombat, LibraryLevelCombat, economy, LibraryLevel)


// rewardCurrency joins five composites. Their names are joined with | because a comma would split
// them into further macro arguments. The merge function handles one bit per call, so it takes five
// calls to place these rows everywhere; the composites share the row objects, and
// RewardCurrencyConfig has to derive from all five interfaces for each merge to take effect.
// localization and localizationLanguage are the only tables whose folder is config, which puts
// their row classes in config/config/.
#define EMBER_CONFIG_TABLES_7(TABLE) \
    TABLE(Keyed, libraryLevelTreasure, LibraryLevelTreasure, economy, LibraryLevel) \
    TABLE(Keyed, libraryScheduler, LibraryScheduler, economy, None) \
    TABLE(Keyed, librarySeason, LibrarySeason, economy, None) \
    TABLE(Keyed, librarySeasonEntry, LibrarySeasonEntry, economy, None) \
    TABLE(Keyed, liveEventStage, LiveEventStage, economy, None) \
    TABLE(Keyed, lobbyBackground, LobbyBackground, battle, None) \
    TABLE(Keyed, localization, Localization, config, None) \
    TABLE(Keyed, localizationLanguage, LocalizationLanguage, config, None) \
    TABLE(Keyed, location, Location, battle, None) \
    TABLE(Keyed, localNotifications, LocalNotifications, economy, None) \
    TABLE(Keyed, luckyChestSequence, LuckyChestSequence, economy, None) \
    TABLE(Keyed, modifierRandom, ModifierRandom, battle, None) \
    TABLE(Keyed, modifierRandomNested, ModifierRandomNested, battle, None) \
    TABLE(Keyed, namedReward, NamedReward, economy, None) \
    TABLE(Keyed, rewardCurrency, RewardCurrency, economy, RewardBattlepass | RewardGloryRoad | RewardRoulette | RewardLine | RewardLibrary) \
    TABLE(Keyed, battlepass, Battlepass, economy, None) \
    TABLE(Keyed, battlepassArenaSettings, BattlepassArenaSettings, economy, None) \
    TABLE(Keyed, battlepassSettings, BattlepassSettings, economy, None) \
    TABLE(Keyed, battlepassSchedule, BattlepassSchedule, economy, None) \
    TABLE(Keyed, battlepassLevels, BattlepassLevels, economy, None) \
    TABLE(Keyed, battlepassLink, BattlepassLink, economy, None) \
    TABLE(Keyed, battlepassStyle, BattlepassStyle, economy, None) \
    TABLE(Keyed, battlepassType, BattlepassType, economy, None) \
    TABLE(Keyed, roulette, Roulette, economy, None)


// Three composites have all their members in this chunk: ScheduleItem has scheduleOffer alone,
// BsTower has the archer and factory levels, and BsStarCondition has the five condition tables.
// scheduleOfferNested and bsTowerId carry None and stay outside. A further star condition needs a
// row class derived from IBrambleSiegeStarCondition and an entry with BsStarCondition in its last
// column; the merge macros pick it up unchanged. The last four entries begin the Offer composite,
// which goes on in the next chunk.
#define EMBER_CONFIG_TABLES_8(TABLE) \
    TABLE(Keyed, rouletteLevel, RouletteLevel, economy, None) \
    TABLE(Keyed, rouletteLink, RouletteLink, economy, None) \
    TABLE(Keyed, rouletteRoll, RouletteRoll, economy, None) \
    TABLE(Keyed, rouletteRollLink, RouletteRollLink, economy, None) \
    TABLE(Keyed, schedule, Schedule, economy, None) \
    TABLE(Keyed, scheduleNested, ScheduleNested, economy, None) \
    TABLE(Keyed, scheduleOffer, ScheduleOffer, economy, ScheduleItem) \
    TABLE(Keyed, scheduleOfferNested, ScheduleOfferNested, economy, None) \
    TABLE(Keyed, serverScheduleOfferHero, ServerScheduleOfferHero, economy, None) \
    TABLE(Keyed, bsChapter, BsChapter, battle, None) \
    TABLE(Keyed, bsLocation, BsLocation, battle, None) \
    TABLE(Keyed, bsTowerId, BsTowerId, battle, None) \
    TABLE(Keyed, bsUnit, BsUnit, battle, None) \
    TABLE(Keyed, bsTowerArcherLevel, BsTowerArcherLevel, battle, BsTower) \
    TABLE(Keyed, bsTowerFactoryLevel, BsTowerFactoryLevel, battle, BsTower) \
    TABLE(Keyed, bsStarConditionCapture, BsStarConditionCapture, battle, BsStarCondition) \
    TABLE(Keyed, bsStarConditionCaptureAll, BsStarConditionCaptureAll, battle, BsStarCondition) \
    TABLE(Keyed, bsStarConditionCompleteLevel, BsStarConditionCompleteLevel, battle, BsStarCondition) \
    TABLE(Keyed, bsStarConditionNoEnemyCapture, BsStarConditionNoEnemyCapture, battle, BsStarCondition) \
    TABLE(Keyed, bsStarConditionUpgradeTower, BsStarConditionUpgradeTower, battle, BsStarCondition) \
    TABLE(Keyed, offerPremiumBattlepass, OfferPremiumBattlepass, economy, Offer) \
    TABLE(Keyed, offerPremiumCampaign, OfferPremiumCampaign, economy, Offer) \
    TABLE(Keyed, offerBankChest, OfferBankChest, economy, Offer | BankOffer) \
    TABLE(Keyed, offerBattlepassLevels, OfferBattlepassLevels, economy, Offer | BankOffer)


// Every table in BankOffer is also in Offer, so a row reached through BankOfferTable is the same
// object that OfferTable holds, and comparing the two by address works. Both composites use
// IOffer, so the base-class test in the merge cannot tell them apart: only the last column keeps
// offerBankDaily, listed under Offer alone, out of BankOffer. PlacementOffer is a separate map
// over IPlacementOffer with all nine of its members here. placementOfferBankStyle and
// placementLobbyBattlepass carry None, so their rows are reached through their own tables.
#define EMBER_CONFIG_TABLES_9(TABLE) \
    TABLE(Keyed, offerBankDaily, OfferBankDaily, economy, Offer) \
    TABLE(Keyed, offerBeginner, OfferBeginner, economy, Offer) \
    TABLE(Keyed, offerCurrency, OfferCurrency, economy, Offer | BankOffer) \
    TABLE(Keyed, offerTroops, OfferTroops, economy, Offer | BankOffer) \
    TABLE(Keyed, offerDaruvDemo, OfferDaruvDemo, economy, Offer | BankOffer) \
    TABLE(Keyed, offerVipDemo, OfferVipDemo, economy, Offer | BankOffer) \
    TABLE(Keyed, offerSubscription, OfferSubscription, economy, Offer | BankOffer) \
    TABLE(Keyed, offerSelectableHero, OfferSelectableHero, economy, Offer) \
    TABLE(Keyed, offerHero, OfferHero, economy, Offer | BankOffer) \
    TABLE(Keyed, offerHeroSkin, OfferHeroSkin, economy, Offer) \
    TABLE(Keyed, offerLobbyCurrency, OfferLobbyCurrency, economy, Offer) \
    TABLE(Keyed, offerLobbyHero, OfferLobbyHero, economy, Offer) \
    TABLE(Keyed, offerLobbyTroops, OfferLobbyTroops, economy, Offer) \
    TABLE(Keyed, placementOfferLobbyCurrency, PlacementOfferLobbyCurrency, economy, PlacementOffer) \
    TABLE(Keyed, placementLobbyOfferHeroGift, PlacementLobbyOfferHeroGift, economy, PlacementOffer) \
    TABLE(Keyed, placementOfferLobbyHero, PlacementOfferLobbyHero, economy, PlacementOffer) \
    TABLE(Keyed, placementOfferLobbySelectableHero, PlacementOfferLobbySelectableHero, economy, PlacementOffer) \
    TABLE(Keyed, placementOfferLobbyTroops, PlacementOfferLobbyTroops, economy, PlacementOffer) \
    TABLE(Keyed, placementOfferBank, PlacementOfferBank, economy, PlacementOffer) \
    TABLE(Keyed, placementOfferBankStyle, PlacementOfferBankStyle, economy, None) \
    TABLE(Keyed, placementOfferBankHeroSkin, PlacementOfferBankHeroSkin, economy, PlacementOffer) \
    TABLE(Keyed, placementOfferBattlepassLevels, PlacementOfferBattlepassLevels, economy, PlacementOffer) \
    TABLE(Keyed, placementOfferPremiumCampaign, PlacementOfferPremiumCampaign, economy, PlacementOffer) \
    TABLE(Keyed, placementLobbyBattlepass, PlacementLobbyBattlepass, economy, None)


// troops is the second member of Unit, so hero and troops rows share one key space in UnitTable,
// and a key used by both would clash there even though each file is valid alone. pvpConstants is
// Single, which changes how its file is read: the whole object is one row. With Keyed, each member
// of that object would be taken as a separate row named after the member, so the kind has to match
// the shape of the data file.
#define EMBER_CONFIG_TABLES_10(TABLE) \
    TABLE(Keyed, placementOfferTroopsOneTime, PlacementOfferTroopsOneTime, economy, None) \
    TABLE(Keyed, playerFormation, PlayerFormation, battle, None) \
    TABLE(Single, pvpConstants, PvpConstants, economy, None) \
    TABLE(Keyed, premiumCampaignTask, PremiumCampaignTask, economy, None) \
    TABLE(Keyed, premiumCampaignTaskSet, PremiumCampaignTaskSet, economy, None) \
    TABLE(Keyed, pvpBattlePoint, PvpBattlePoint, economy, None) \
    TABLE(Keyed, pvpMatches, PvpMatches, economy, None) \
    TABLE(Keyed, pvpRoom, PvpRoom, economy, None) \
    TABLE(Keyed, pvpLeague, PvpLeague, economy, None) \
    TABLE(Keyed, pvpExtraBattles, PvpExtraBattles, economy, None) \
    TABLE(Keyed, campaign, Campaign, battle, None) \
    TABLE(Keyed, campaignBonus, CampaignBonus, battle, None) \
    TABLE(Keyed, tournament, Tournament, economy, None) \
    TABLE(Keyed, troops, Troops, battle, Unit) \
    TABLE(Keyed, troopsLevel, TroopsLevel, battle, None) \
    TABLE(Keyed, troopsSquadCellPattern, TroopsSquadCellPattern, battle, None) \
    TABLE(Keyed, unitParameterModifier, UnitParameterModifier, battle, None) \
    TABLE(Keyed, unitParameterModifierNested, UnitParameterModifierNested, battle, None) \
    TABLE(Keyed, unitSet, UnitSet, battle, None) \
    TABLE(Keyed, unitSetNested, UnitSetNested, battle, None) \
    TABLE(Keyed, troopsAbility, TroopsAbility, battle, None) \
    TABLE(Keyed, bonus, Bonus, economy, None) \
    TABLE(Keyed, bornBonus, BornBonus, economy, None) \
    TABLE(Keyed, bundle, Bundle, economy, None)


// These are all keyed tables outside any composite, so an entry here needs only its row class and
// its data file. tableName and BaseName are separate arguments and nothing checks that they agree.
// headHunt2Roullete, for instance, is the string the table is loaded by and part of its field
// name, while HeadHunt2Roullete names the class and the functions, so correcting the spelling of
// the first would also change the name looked up in the data. A Nested table is an ordinary entry
// too: the list records no link between questSet and questSetNested.
#define EMBER_CONFIG_TABLES_11(TABLE) \
    TABLE(Keyed, quest, Quest, economy, None) \
    TABLE(Keyed, questSet, QuestSet, economy, None) \
    TABLE(Keyed, questSetNested, QuestSetNested, economy, None) \
    TABLE(Keyed, questSetSpecial, QuestSetSpecial, economy, None) \
    TABLE(Keyed, questSetSpecialNested, QuestSetSpecialNested, economy, None) \
    TABLE(Keyed, questType, QuestType, economy, None) \
    TABLE(Keyed, questNode, QuestNode, economy, None) \
    TABLE(Keyed, questNodeNested, QuestNodeNested, economy, None) \
    TABLE(Keyed, questRatioSchedule, QuestRatioSchedule, economy, None) \
    TABLE(Keyed, questRatioScheduleNested, QuestRatioScheduleNested, economy, None) \
    TABLE(Keyed, restriction, Restriction, economy, None) \
    TABLE(Keyed, race, Race, economy, None) \
    TABLE(Keyed, racePoint, RacePoint, economy, None) \
    TABLE(Keyed, rarity, Rarity, battle, None) \
    TABLE(Keyed, troopChest, TroopChest, economy, None) \
    TABLE(Keyed, troopChestNested, TroopChestNested, economy, None) \
    TABLE(Keyed, headHuntMode, HeadHuntMode, battle, None) \
    TABLE(Keyed, headHuntLevel, HeadHuntLevel, battle, None) \
    TABLE(Keyed, headHunt2Level, HeadHunt2Level, battle, None) \
    TABLE(Keyed, headHunt2LevelSet, HeadHunt2LevelSet, battle, None) \
    TABLE(Keyed, headHunt2Mode, HeadHunt2Mode, battle, None) \
    TABLE(Keyed, headHunt2Roullete, HeadHunt2Roullete, battle, None) \
    TABLE(Keyed, heroChest, HeroChest, economy, None) \
    TABLE(Keyed, heroChestNested, HeroChestNested, economy, None)


// rewardChest, rewardHero and rewardTroops complete the five reward composites begun by
// rewardCurrency. All five have the same four member tables and differ only in the interface
// through which the rows are seen; rewardPremiumBattlepass and rewardSprite join none of them. A
// table name must not be a macro where the list is expanded, because EMBER_DEFINE_TABLE passes it
// on without # or ##, so it would be replaced before it becomes a string. The entry named
// interface is exposed to this, since Windows COM headers define that word as a macro.
#define EMBER_CONFIG_TABLES_12(TABLE) \
    TABLE(Keyed, rewardChest, RewardChest, economy, RewardBattlepass | RewardGloryRoad | RewardRoulette | RewardLine | RewardLibrary) \
    TABLE(Keyed, rewardHero, RewardHero, economy, RewardBattlepass | RewardGloryRoad | RewardRoulette | RewardLine | RewardLibrary) \
    TABLE(Keyed, rewardTroops, RewardTroops, economy, RewardBattlepass | RewardGloryRoad | RewardRoulette | RewardLine | RewardLibrary) \
    TABLE(Keyed, rewardPremiumBattlepass, RewardPremiumBattlepass, economy, None) \
    TABLE(Keyed, rewardSprite, RewardSprite, economy, None) \
    TABLE(Keyed, resource, Resource, economy, None) \
    TABLE(Keyed, resourceBundleTemplate, ResourceBundleTemplate, economy, None) \
    TABLE(Keyed, resourceBundleSprite, ResourceBundleSprite, economy, None) \
    TABLE(Keyed, resourceReward, ResourceReward, economy, None) \
    TABLE(Keyed, sku, Sku, economy, None) \
    TABLE(Keyed, stagePveAttemptPrice, StagePveAttemptPrice, battle, None) \
    TABLE(Keyed, stat, Stat, battle, None) \
    TABLE(Single, statAlias, StatAlias, battle, None) \
    TABLE(Keyed, troopsDropSet, TroopsDropSet, economy, None) \
    TABLE(Keyed, troopsDropSetNested, TroopsDropSetNested, economy, None) \
    TABLE(Keyed, interface, Interface, economy, None) \
    TABLE(Keyed, avatar, Avatar, economy, None) \
    TABLE(Keyed, avatarSet, AvatarSet, economy, None) \
    TABLE(Keyed, color, Color, battle, None)

// Joins the chunks in number order, so the position of an entry within its chunk, and of the chunk
// here, fixes its place in every walk over the whole list. TABLE travels down as a bare name and
// is expanded only once it stands before the parentheses of an entry. With EMBER_DECLARE_ROW_WALK,
// for example, the result runs from AliasRowWalk to ColorRowWalk. A new chunk has to be added here
// and also compiled in a file of its own: if it is only added here, its functions are declared but
// have no definition to link to.
#define EMBER_CONFIG_TABLES(TABLE) \
    EMBER_CONFIG_TABLES_1(TABLE) EMBER_CONFIG_TABLES_2(TABLE) EMBER_CONFIG_TABLES_3(TABLE) EMBER_CONFIG_TABLES_4(TABLE) \
    EMBER_CONFIG_TABLES_5(TABLE) EMBER_CONFIG_TABLES_6(TABLE) EMBER_CONFIG_TABLES_7(TABLE) EMBER_CONFIG_TABLES_8(TABLE) \
    EMBER_CONFIG_TABLES_9(TABLE) EMBER_CONFIG_TABLES_10(TABLE) EMBER_CONFIG_TABLES_11(TABLE) EMBER_CONFIG_TABLES_12(TABLE)


// Each entry becomes one case in the merge function of every keyed table, so adding a composite
// also needs a CompositeBits constant named after its BaseName with the suffix Bit. A BaseName
// must not repeat that of a keyed table, since both name their property BaseName##Table. Two
// composites may share an interface, as Offer and BankOffer do; a row class with that interface
// then compiles a working merge for both, and the bit passed in decides which one runs. The blank
// line after the last entry closes the macro and has to stay.
#define EMBER_CONFIG_COMPOSITES(COMPOSITE) \
    COMPOSITE(ability, Ability, IAbility, battle) \
    COMPOSITE(battleFieldAbility, BattleFieldAbility, IBattleFieldAbility, battle) \
    COMPOSITE(unit, Unit, IUnit, battle) \
    COMPOSITE(libraryLevel, LibraryLevel, ILibraryLevel, economy) \
    COMPOSITE(rewardBattlepass, RewardBattlepass, IRewardBattlePass, economy) \
    COMPOSITE(rewardGloryRoad, RewardGloryRoad, IRewardGloryRoad, economy) \
    COMPOSITE(rewardRoulette, RewardRoulette, IRewardRoulette, economy) \
    COMPOSITE(rewardLine, RewardLine, IRewardLine, economy) \
    COMPOSITE(rewardLibrary, RewardLibrary, IRewardLibrary, economy) \
    COMPOSITE(scheduleItem, ScheduleItem, IScheduleItem, economy) \
    COMPOSITE(bsTower, BsTower, IBsTower, battle) \
    COMPOSITE(bsStarCondition, BsStarCondition, IBrambleSiegeStarCondition, battle) \
    COMPOSITE(offer, Offer, IOffer, economy) \
    COMPOSITE(bankOffer, BankOffer, IOffer, economy) \
    COMPOSITE(placementOffer, PlacementOffer, IPlacementOffer, economy) \

