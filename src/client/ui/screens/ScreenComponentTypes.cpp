#include "client/ui/screens/ScreenComponentTypes.h"

#include "client/ui/screens/PageController.h"
#include "client/ui/screens/PageTerritory.h"
#include "client/ui/screens/UIPlayerId.h"
#include "client/ui/screens/UIPopupSettings.h"
#include "client/ui/screens/UIScreenController.h"
#include "client/ui/screens/UIScreenMenu.h"
#include "client/ui/screens/UIRewardsLine.h"
#include "client/ui/screens/UIWidgetBattleBuyCards.h"
#include "client/ui/screens/UIWidgetBattlePassOffer.h"
#include "client/ui/screens/UIWidgetChests.h"
#include "client/ui/screens/UIWidgetOfferOfPlacement.h"
#include "client/ui/screens/UIWidgetRace.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

void RegisterScreenComponentTypes() {
    using Platform::ResourceTypes;
    ResourceTypes::Register<UIScreenController>();
    ResourceTypes::Register<UIScreenMenu>();
    ResourceTypes::Register<UIScreenGame>();
    ResourceTypes::Register<UIScreenHonorHunt>();
    ResourceTypes::Register<UIScreenBrambleSiege>();
    ResourceTypes::Register<UIScreenBrambleSiegeMap>();
    ResourceTypes::Register<PageController>();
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
    ResourceTypes::Register<UIWidgetBattlePassOffer>();
    RegisterSettingsPopupTypes();
}

}  // namespace Client
