/*
 * Holds the single list through which the screens, pages and widgets named here reach the resource
 * types. Some types are registered directly, one line each. Others come in through
 * Register...Types helpers, which keep a group's list beside its own code, as
 * RegisterBattleHudHeaderTypes does in UIArmy.cpp. Register is a template on the type, so this is
 * also where the many screen headers have to be included.
 */
#include "client/features/lobby/LobbyActorTypes.h"
#include "client/ui/screens/UIWidgetDefaultViews.h"
#include "client/ui/screens/ScreenComponentTypes.h"

#include "client/battle/service/UIButtonReturnFromBattleSettings.h"
#include "client/ui/screens/BattleHudButtons.h"
#include "client/ui/screens/PageController.h"
#include "client/ui/screens/PageTerritory.h"
#include "client/ui/screens/UIFightPanel.h"
#include "client/ui/screens/UIPlayerAbility.h"
#include "client/ui/screens/BossBattleWidgets.h"
#include "client/ui/screens/UIPlayerId.h"
#include "client/ui/screens/UIPopupBattleReport.h"
#include "client/ui/screens/UIPopupBattleResult.h"
#include "client/ui/screens/UIPopupSettings.h"
#include "client/ui/screens/UIScreenController.h"
#include "client/ui/screens/UIScreenMenu.h"
#include "client/ui/screens/UIArmy.h"
#include "client/ui/screens/UIRewardsLine.h"
#include "client/ui/screens/UIWidgetBattleBuyCards.h"
#include "client/ui/screens/UIWidgetBattlePassOffer.h"
#include "client/ui/screens/UIWidgetChests.h"
#include "client/ui/screens/UIWidgetOfferOfPlacement.h"
#include "client/ui/screens/UIWidgetRace.h"
#include "client/features/skins/LobbyMarker.h"
#include "client/ui/screens/HomePageButtons.h"
#include "client/ui/screens/HomePageControllers.h"
#include "client/ui/screens/PageHome.h"
#include "client/ui/screens/UIPopupLocationSelect.h"
#include "client/ui/screens/UIPopupBoxList.h"
#include "client/ui/screens/UIStagesLine.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

// Takes no arguments and returns nothing, so a caller gets no word on how a registration went.
// When a new component is added, put it here or in the helper of its group, not in both.
void RegisterScreenComponentTypes() {
    using Platform::ResourceTypes;
    ResourceTypes::Register<UIScreenController>();
    ResourceTypes::Register<UIScreenMenu>();
    ResourceTypes::Register<UIScreenGame>();
    ResourceTypes::Register<UIScreenBrambleSiege>();
    ResourceTypes::Register<UIScreenBrambleSiegeMap>();
    ResourceTypes::Register<PageController>();
    // The page and its tile are separate components, each with its own type name and Serialized
    // table, so each needs its own line.
    ResourceTypes::Register<PageTerritory>();
    ResourceTypes::Register<UIPageTerritoryElement>();
    ResourceTypes::Register<UIPlayerId>();
    ResourceTypes::Register<UIRewardLineElement>();
    ResourceTypes::Register<UIRewardsLineMissions>();
    ResourceTypes::Register<UIRewardsLineRace>();
    ResourceTypes::Register<UIRewardsLineRoulette>();
    ResourceTypes::Register<UIWidgetBattleBuyCards>();
    ResourceTypes::Register<UIWidgetRace>();
    ResourceTypes::Register<UIWidgetOfferOfPlacement>();
    ResourceTypes::Register<UIWidgetChests>();
    ResourceTypes::Register<UIWidgetCommunity>();
    ResourceTypes::Register<UIWidgetDailyQuests>();
    ResourceTypes::Register<UIWidgetRoulette>();
    ResourceTypes::Register<UIWidgetBoss>();
    ResourceTypes::Register<UIWidgetBattlePassOffer>();
    RegisterSettingsPopupTypes();
    // Brings in UIArmy, its timer view and mode controllers, and the level and floor captions.
    // That is why none of them appears by name in this list.
    RegisterBattleHudHeaderTypes();
    ResourceTypes::Register<UIButtonGameSpeed>();
    ResourceTypes::Register<UIButtonAutoBattle>();
    ResourceTypes::Register<UIButtonAutoUseAbility>();
    ResourceTypes::Register<UIButtonStartBattle>();
    ResourceTypes::Register<UIButtonReturnFromBattleSettings>();
    ResourceTypes::Register<UIButtonPause>();
    ResourceTypes::Register<UIButtonInventory>();
    ResourceTypes::Register<UIPlayerAbility>();
    ResourceTypes::Register<UIPlayerAbilityFlag>();
    ResourceTypes::Register<UIPlayerAbilityUseHero>();
    ResourceTypes::Register<UIPlayerAbilityBossBattle>();
    ResourceTypes::Register<UIBossSkillsCooldown>();
    ResourceTypes::Register<HonorHuntUIPlayerAbility>();
    ResourceTypes::Register<UIBattleSettings>();
    ResourceTypes::Register<UIFightPanel>();
    ResourceTypes::Register<UIBossAbility>();
    ResourceTypes::Register<UIAbilityInfoTentacle>();
    ResourceTypes::Register<UIStagesLine>();
    ResourceTypes::Register<UIStageInfo>();
    ResourceTypes::Register<UIStageInfoPopup>();
    // From here on nearly everything goes through helpers, and PageHome is the one type still
    // registered directly. To find where a type from one of these groups is registered, look in
    // the helper's own source.
    RegisterLocationPopupTypes();
    RegisterBoxListPopupTypes();
    ResourceTypes::Register<PageHome>();
    RegisterLobbySkinTypes();
    RegisterLobbyActorTypes();
    RegisterHomePageButtonTypes();
    RegisterHomePageControllerTypes();
    RegisterBattleResultPopupTypes();
    RegisterBattleReportPopupTypes();
}

}  // namespace Client
