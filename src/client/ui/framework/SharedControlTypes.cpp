/*
 * Registers the shared UI control types with the platform's resource type registry, after the
 * settings asset types that the controls read. The work is one flat run of calls, one per type,
 * with no condition and no state kept here. The included headers supply the types named in the
 * calls.
 */
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/ui/framework/CustomScrollRect.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UIHintGradient.h"
#include "client/ui/framework/UIHintLoading.h"
#include "client/ui/framework/UIHints.h"
#include "client/ui/framework/UISliderButtons.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "client/ui/framework/UIVirtualKeyboard.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

// Nothing is discovered automatically: a new shared control needs its own line here and its header
// among the includes. The function keeps no record of having run, so each call goes through the
// whole list again.
void RegisterSharedControlTypes() {
    using Platform::ResourceTypes;
    // The style tables and currency sprites the controls read.
    RegisterSettingsAssetTypes();
    // The template argument alone selects the type, so a line covers exactly the class it names
    // and says nothing about related classes. That is why the button variants below are listed one
    // by one.
    ResourceTypes::Register<UIButton>();
    ResourceTypes::Register<UIButtonText>();
    ResourceTypes::Register<UIButtonToggle>();
    ResourceTypes::Register<UIToggle>();
    ResourceTypes::Register<UICurrencyReward>();
    ResourceTypes::Register<UIButtonCurrencyPrice>();
    ResourceTypes::Register<UIButtonOpenOverlay>();
    ResourceTypes::Register<UIButtonSetActive>();
    ResourceTypes::Register<UIButtonAvailabilityController>();
    ResourceTypes::Register<ButtonMultiGraphics>();
    ResourceTypes::Register<ChangeWindowHeader>();
    ResourceTypes::Register<UIButtonStyleSwitcher>();
    ResourceTypes::Register<UIBannerStyleSwitcher>();
    ResourceTypes::Register<UIBattleModifiersContainerElement>();
    ResourceTypes::Register<UIBattleModifiersContainer>();
    ResourceTypes::Register<HideElementOnAnyWindow>();
    // The numbered variants are separate C++ types, so each element and each container has its own
    // entry; registering the first does not cover the second or third.
    ResourceTypes::Register<UISliderButtonElement>();
    ResourceTypes::Register<UISliderButtonElement2>();
    ResourceTypes::Register<UISliderButtonElement3>();
    ResourceTypes::Register<UISliderButtons>();
    ResourceTypes::Register<UISliderButtons2>();
    ResourceTypes::Register<UISliderButtons3>();
    ResourceTypes::Register<UISliderAnimated>();
    ResourceTypes::Register<UIEffectAnimationMoveTarget>();
    ResourceTypes::Register<UIEffectAnimationMoveTargetInFrame>();
    ResourceTypes::Register<UIEffectAnimationScaleTarget>();
    ResourceTypes::Register<UIEffectAnimationRotateTarget>();
    ResourceTypes::Register<UIEffectLoadingAnimation>();
    ResourceTypes::Register<UIEffectPlayAnimation>();
    ResourceTypes::Register<UIEffectPlaySound>();
    ResourceTypes::Register<UIEffectScale>();
    ResourceTypes::Register<UIEffectToggle>();
    ResourceTypes::Register<UIEffectToggleGroup>();
    ResourceTypes::Register<CustomScrollRect>();
    ResourceTypes::Register<UIScrollShadows>();
    ResourceTypes::Register<Draggable>();
    ResourceTypes::Register<ImageColorGlow>();
    ResourceTypes::Register<LookAtCamera>();
    ResourceTypes::Register<ButtonOpenURL>();
    ResourceTypes::Register<CalculateTextSizeOnce>();
    ResourceTypes::Register<MediationDebugButton>();
    ResourceTypes::Register<UIConstants>();
    ResourceTypes::Register<UIHintGradient>();
    ResourceTypes::Register<UIHintLoading>();
    ResourceTypes::Register<UIHintText>();
    // A type apart from UIHintText, so it needs this line as well.
    ResourceTypes::Register<UIHintTextPortrait>();
    ResourceTypes::Register<UIBrambleSiegeTowerHint>();
    ResourceTypes::Register<UIVirtualKeyboard>();
}

}  // namespace Client
