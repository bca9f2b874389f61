/*
 * A single call fills two registries, ResourceTypes with the components and UIManager with the
 * windows and popups. The latter appear in both, and each is accompanied by a setup class.
 */
#include "client/ui/army/HeroScreenTypes.h"

#include "client/ui/army/HeroCards.h"
#include "client/ui/army/HeroElementViews.h"
#include "client/ui/army/HeroWidgets.h"
#include "client/ui/army/UIPopupHeroTalentInfo.h"
#include "client/ui/army/UIWindowHeroInfo.h"
#include "client/ui/framework/UIManager.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

void RegisterHeroScreenTypes() {
    using Platform::ResourceTypes;
    // The tiles and widgets listed here also carry an EMBER_TYPE_NAME entry and a Serialized()
    // table in their headers; a new one needs all three.
    ResourceTypes::Register<UIHeroHeader>();
    ResourceTypes::Register<UIHeroName>();
    ResourceTypes::Register<UILightsSwitcher>();
    ResourceTypes::Register<UIPopupHeroesElementSpell>();
    ResourceTypes::Register<UIPopupHeroesElementTalentView>();
    ResourceTypes::Register<UIPopupHeroesElementTalentController>();
    ResourceTypes::Register<UIWindowHeroSkinElement>();
    ResourceTypes::Register<UIHeroCardController>();
    ResourceTypes::Register<UIHeroCardForSummary>();
    ResourceTypes::Register<UIHeroCardForSelect>();
    ResourceTypes::Register<UIWindowHeroInfo>();
    ResourceTypes::Register<UIPopupHeroTalentInfo>();
    ResourceTypes::Register<UIPopupAvailableHeroes>();
    // Being registered as a component above does not cover this: a new window or popup needs its
    // overlay entry here and its setup class below as well.
    UIManager::RegisterOverlayClass<UIWindowHeroInfo>();
    UIManager::RegisterOverlayClass<UIPopupHeroTalentInfo>();
    UIManager::RegisterOverlayClass<UIPopupAvailableHeroes>();
    UIManager::RegisterSetupClass<UISetupWindowHeroInfo>();
    UIManager::RegisterSetupClass<UISetupPopupHeroTalentInfo>();
    UIManager::RegisterSetupClass<UISetupPopupAvailableHeroes>();
}

}  // namespace Client
