/*
 * Makes the component classes of the troop and hero screens known to ResourceTypes, then registers
 * the troop popup and its setup class with UIManager. Everything happens in one call, which
 * belongs before the loading of resources that use these classes. The list is kept by hand.
 */
#include "client/ui/army/TroopScreenTypes.h"

#include "client/ui/army/HeroCollectionScreens.h"
#include "client/ui/army/HeroCollectionViews.h"
#include "client/ui/army/PageHeroes.h"
#include "client/ui/army/TroopAbilityViews.h"
#include "client/ui/army/TroopInfoWidgets.h"
#include "client/ui/army/UIPopupTroopInfo.h"
#include "client/ui/army/UITroopCard.h"
#include "client/ui/framework/UIManager.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

void RegisterTroopScreenTypes() {
    using Platform::ResourceTypes;
    ResourceTypes::Register<UITroopStatsInfo>();
    ResourceTypes::Register<UITroopAbilityEffect>();
    ResourceTypes::Register<UIStars>();
    // Only concrete views are listed, as the bases are abstract. A new view compiles without an
    // entry here, so add it together with its EMBER_TYPE_NAME line.
    ResourceTypes::Register<UITroopAbilityAoeDamage>();
    ResourceTypes::Register<UITroopAbilityAoeDamageSuicide>();
    ResourceTypes::Register<UITroopAbilityAoeHeal>();
    ResourceTypes::Register<UITroopAbilityAuraDefence>();
    ResourceTypes::Register<UITroopAbilityCharge>();
    ResourceTypes::Register<UITroopAbilityFear>();
    ResourceTypes::Register<UITroopAbilityFireGolem>();
    ResourceTypes::Register<UITroopAbilityHex>();
    ResourceTypes::Register<UITroopAbilityMindControl>();
    ResourceTypes::Register<UITroopAbilityMultiShotDebuff>();
    ResourceTypes::Register<UITroopAbilityPiercingSummonProjectile>();
    ResourceTypes::Register<UITroopAbilityPowerJump>();
    ResourceTypes::Register<UITroopAbilityRage>();
    ResourceTypes::Register<UITroopAbilityRebirthLimited>();
    ResourceTypes::Register<UITroopAbilityResurrection>();
    ResourceTypes::Register<UITroopAbilitySummon>();
    ResourceTypes::Register<UITroopAbilitySummonProjectile>();
    ResourceTypes::Register<UITroopAbilityTeleport>();
    ResourceTypes::Register<UITroopAbilityTeleportProjectile>();
    ResourceTypes::Register<UITroopAbilityToadJump>();
    ResourceTypes::Register<UITroopAbilityVortex>();
    // Not a UITroopAbility, but still a component with its own Serialized table.
    ResourceTypes::Register<UITroopAbilityView>();
    ResourceTypes::Register<UITroopCard>();
    ResourceTypes::Register<UITroopCardForSummary>();
    ResourceTypes::Register<UIPopupTroopInfo>();
    ResourceTypes::Register<HeroesPageTabHeroesLine>();
    ResourceTypes::Register<HeroesPageTabTroopsLine>();
    ResourceTypes::Register<HeroesPageTabHeroes>();
    ResourceTypes::Register<HeroesPageTabTroops>();
    ResourceTypes::Register<PageHeroes>();
    ResourceTypes::Register<UIHeroCollectionBonus>();
    ResourceTypes::Register<UIHeroCollectionIllustration>();
    // The popup is registered twice for different uses: above as a component, here as an overlay.
    // Its setup class goes only to UIManager.
    UIManager::RegisterOverlayClass<UIPopupTroopInfo>();
    UIManager::RegisterSetupClass<UISetupPopupTroopInfo>();
    // Hands over to the collection screens' own registration, so callers need just this one
    // function.
    RegisterHeroCollectionScreenTypes();
}

}  // namespace Client
