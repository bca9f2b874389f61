/*
 * Hands the UI framework's component classes to the platform's ResourceTypes registry, in one
 * function that runs straight down a list with no parameters, branches or result. Most classes go
 * in one at a time as template arguments. Reminders, generic popups, lobby elements and league
 * placement go in through register functions of their own, called from the same list. This unit
 * keeps no state.
 */
#include "client/ui/framework/UIHeroCard.h"
#include "client/ui/framework/FrameworkComponentTypes.h"

#include "client/ui/framework/IDelayedRewardEmitSource.h"

#include "client/ui/framework/GachaSceneDefinition.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/LayoutComponents.h"
#include "client/ui/framework/SafeAreaComponents.h"
#include "client/ui/framework/UICardSwipesController.h"
#include "client/ui/framework/UICardSwipesController2.h"
#include "client/ui/framework/UIDragHandlers.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIInputFieldRestricted.h"
#include "client/ui/framework/UILocalize.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "client/ui/framework/UIReminder.h"
#include "client/ui/framework/UIHeroHealthBarView.h"
#include "client/ui/framework/UISlotMachine.h"
#include "client/ui/framework/UIRaycastBlocker.h"
#include "client/ui/framework/UISquadInfo.h"
#include "client/ui/framework/UIArmyIndicators.h"
#include "client/ui/framework/UIArmyInfoViews.h"
#include "client/ui/framework/UICountdowns.h"
#include "client/ui/framework/UIRewardCells.h"
#include "client/ui/framework/UISquadViews.h"
#include "client/ui/framework/UISpellDescriptionInfo.h"
#include "client/ui/framework/UIWidget.h"
#include "client/ui/framework/UILeaguePlacement.h"
#include "client/ui/framework/ResourceObjectCameraFollower.h"
#include "client/ui/framework/AbstractSimplePopup.h"
#include "client/ui/framework/UIHeroProgressLevel.h"
#include "client/ui/framework/UIHeroShowcase.h"
#include "client/ui/framework/UIRarityHeader.h"
#include "client/ui/framework/SwitchDrag.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

// Registration is what lets templates carry these components, so call this before loading a
// template that uses one. A new class takes two edits: the include of the header that declares it,
// because the type is named as a template argument, and a Register line in the list.
void RegisterFrameworkComponentTypes() {
    using Platform::ResourceTypes;
    ResourceTypes::Register<UIDelayedRewardEmitSource>();
    ResourceTypes::Register<UIRaycastBlocker>();
    ResourceTypes::Register<AddOffsetOfSafeAreaToOffsets>();
    ResourceTypes::Register<AddOffsetOfSafeAreaToTargetHeight>();
    ResourceTypes::Register<AddSizeDeltaOffsetOfSafeArea>();
    ResourceTypes::Register<AddTopOffsetOfSafeAreaToTargetHeight>();
    ResourceTypes::Register<SetCanvasBoundsIOS>();
    ResourceTypes::Register<ContentSizeFitterMax>();
    ResourceTypes::Register<RichTextEllipsisLogic>();
    ResourceTypes::Register<AutoGrid>();
    ResourceTypes::Register<Halfer>();
    ResourceTypes::Register<ProportionalScale>();
    ResourceTypes::Register<ProportionalPosition>();
    ResourceTypes::Register<RefScale>();
    ResourceTypes::Register<ObjectActiveWatcher>();
    ResourceTypes::Register<SetOffsetDependantOnHeight>();
    ResourceTypes::Register<LayoutSizeOfPosition>();
    ResourceTypes::Register<SimpleGradient>();
    ResourceTypes::Register<UIRadialOutline>();
    ResourceTypes::Register<UIDragHandlerDelta>();
    ResourceTypes::Register<UIDragHandlerPlane>();
    ResourceTypes::Register<UISlotMachine>();
    // A call names one exact type, so classes with closely related names, like this one and the
    // next, need a line each.
    ResourceTypes::Register<UISquadInfoBase>();
    ResourceTypes::Register<UISquadInfo>();
    // Only the scene component is listed. GachaChestDefinition is a plain struct rather than a
    // component: the scene definition stores its chests by value and reads them through the
    // struct's own Serialized() table, so it has no line here.
    ResourceTypes::Register<GachaSceneDefinition>();
    // The helper decides which types it adds. Look inside it, and inside the other three helpers
    // called below, before adding a Register line for a related class, or the same type may be
    // registered twice.
    RegisterReminderTypes();
    RegisterGenericPopupTypes();
    ResourceTypes::Register<UIInputFieldRestricted>();
    ResourceTypes::Register<UILocalize>();
    ResourceTypes::Register<UILocalizeAutonomous>();
    RegisterLobbyElementTypes();
    ResourceTypes::Register<UICardSwipesController>();
    ResourceTypes::Register<UICardSwipesController2>();
    // CustomScrollRect has no line in this list. A class that derives from it needs its own line,
    // and can reuse the base settings in its member table through
    // EMBER_CUSTOM_SCROLL_RECT_MEMBERS.
    ResourceTypes::Register<InfinityScrollRect>();
    ResourceTypes::Register<UISquadView>();
    ResourceTypes::Register<UISquadViewSimple>();
    ResourceTypes::Register<UIArmyPowerInfoView>();
    ResourceTypes::Register<UIArmyPowerInfo>();
    ResourceTypes::Register<UIHighlightCanMerge>();
    ResourceTypes::Register<UIInventoryArmyCount>();
    ResourceTypes::Register<UIBaseReward>();
    ResourceTypes::Register<UIAmount>();
    ResourceTypes::Register<UIReward>();
    ResourceTypes::Register<UIMatchReward>();
    ResourceTypes::Register<UIMatchRewardsContainer>();
    ResourceTypes::Register<UIPriceElement>();
    ResourceTypes::Register<UITimer>();
    ResourceTypes::Register<UIDummyAvatarsRoulette>();
    ResourceTypes::Register<UILeagueItem>();
    ResourceTypes::Register<UIArmyInfoComponentCollectionBonus>();
    ResourceTypes::Register<UIArmyInfoView>();
    ResourceTypes::Register<UIArmyInfoViewPortrait>();
    ResourceTypes::Register<UIHeroHealthBarView>();
    ResourceTypes::Register<UIWidgetSorter>();
    ResourceTypes::Register<UISpellDescriptionCharacteristic>();
    ResourceTypes::Register<UISpellDescriptionInfo>();
    ResourceTypes::Register<UIStatsDescriptionInfo>();
    RegisterLeaguePlacementTypes();
    ResourceTypes::Register<ResourceObjectCameraFollower>();
    ResourceTypes::Register<ResourceObjectFollowerParams>();
    ResourceTypes::Register<ResourceObjectFollowerPivotKey>();
    ResourceTypes::Register<ResourceObjectFollowerOverrideCamera>();
    ResourceTypes::Register<UIHeroCard>();
    ResourceTypes::Register<UIHeroProgressLevel>();
    ResourceTypes::Register<UIRarityHeader>();
    ResourceTypes::Register<UIHeroShowcase>();
    ResourceTypes::Register<UISimplePopupMultistring>();
    ResourceTypes::Register<SwitchDrag>();
}

}  // namespace Client
