/*
 * Fills a popup with a boss's texts, art, season slider and lobby abilities. SetContent does the
 * work once from the setup object and keeps a copy of the season, from which Update later redraws
 * the slider. Ability rows come from a pool that Descriptions() builds on first use. The scene
 * parts are weak references that are locked at the point of use, so a missing part is skipped
 * while the rest is still shown.
 */
#include "client/ui/modes/boss/UIPopupBossInfo.h"

#include <utility>

#include "client/ui/framework/SpellDescriptionContentCreation.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/ui/framework/ViewHelpers.h"
#include "client/ui/modes/boss/BossAbilityViews.h"
#include "client/ui/modes/boss/BossSeasonSlider.h"
#include "client/util/format/TimeUtils.h"
#include "config/LocalizationConfig.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/BossAbilityConfig.h"
#include "config/battle/BossAbilityInfoConfig.h"
#include "config/battle/BossConfig.h"
#include "config/battle/IAbility.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Client::Boss {

// The season answer is moved into the setup, while the boss config stays a plain pointer that the
// setup does not own. The pointer may be null; SetContent checks for it.
UISetupPopupBossInfo::UISetupPopupBossInfo(const Model::Configs::BossConfig* bossConfig,
                                           Net::NetGetBossSeasonInfoResult currentSeason)
    : BossConfig(bossConfig), CurrentSeason(std::move(currentSeason)) {}
UISetupPopupBossInfo::~UISetupPopupBossInfo() = default;

UIPopupBossInfo::UIPopupBossInfo() = default;
UIPopupBossInfo::~UIPopupBossInfo() = default;

void UIPopupBossInfo::Initialize() {
    UIPopupBase<UISetupPopupBossInfo>::Initialize();
    // The button is part of the popup and goes with it.
    if (auto button = buttonClose2_.lock()) button->OnClick.Subscribe([this] { Close(); });
}

// Built on first use, not in the constructor, because descriptionTemplate_ and descriptionsRoot_
// are serialized members that are not yet filled then. Check that descriptionTemplate_ is set
// before calling, as SetContent does.
ComponentObjectPoolSceneNodeUI<UIBossSpellDescriptionInfo>& UIPopupBossInfo::Descriptions() {
    if (descriptions_ == nullptr) {
        descriptions_ =
            std::make_unique<ComponentObjectPoolSceneNodeUI<UIBossSpellDescriptionInfo>>(descriptionTemplate_, descriptionsRoot_.Get());
    }
    return *descriptions_;
}

// Returns false only when there is no boss config. A missing description template still gives
// true, since the header part is already filled and just the ability list is left out.
bool UIPopupBossInfo::SetContent(UISetupPopupBossInfo& setup) {
    season_ = setup.CurrentSeason;
    const auto* boss = setup.BossConfig;
    if (boss == nullptr) return false;
    // A missing name or description gives an empty text, which also replaces whatever the label
    // held before.
    ViewHelpers::SetText(captionName_, boss->NameRef() != nullptr ? boss->NameRef()->Value() : std::string());
    ViewHelpers::SetText(captionDescription_, boss->DescriptionRef() != nullptr ? boss->DescriptionRef()->Value() : std::string());
    if (auto image = imageIcon_.lock()) image->SetSprite(IBundleSprites::Current()->LoadSprite(boss->IconRef()));
    if (auto image = imageHeader_.lock()) image->SetSprite(IBundleSprites::Current()->LoadSprite(boss->BackgroundInfoImageRef()));
    BossSeasonSlider::Show(season_, slider_, captionSlider_);

    if (descriptionTemplate_ == nullptr) return true;
    const SpellDescriptionContentCreationSettings settings;
    // Takes one pooled element per lobby ability, in the order BossLobbyAbilities gives them. An
    // ability without an info config is still listed, with a null icon.
    for (const auto& shown : BossLobbyAbilities(*boss)) {
        const auto* ability = shown.Ability->AbilityIdRef();
        const auto* abilityInfo = ability->AbilityInfoIdRef();
        BossSpellDescriptionContent content{
            SpellDescriptionContentCreation::GetSpellDescriptionContent(*ability, *boss, 1, settings),
            shown.Info->IsActive(), abilityInfo != nullptr ? abilityInfo->IconIdRef() : nullptr};
        if (auto element = Descriptions().Get()) element->SetContent(content);
    }
    return true;
}

// The time left in the season goes on shrinking while the popup is open, so the slider is redrawn
// from season_, but only on frames where IsFrame30() holds.
void UIPopupBossInfo::Update() {
    UIPopupBase<UISetupPopupBossInfo>::Update();
    if (FrameCountHelper::IsFrame30()) BossSeasonSlider::Show(season_, slider_, captionSlider_);
}

const Platform::SerializedMembers<UIPopupBossInfo>& UIPopupBossInfo::Serialized() {
    using T = UIPopupBossInfo;
    using M = Platform::SerializedMembers<T>;
    // Ties serialized names to fields, in a table built on the first call. Inherited fields such
    // as buttonClose_ and targetTransform_ have to be listed here too, next to the popup's own.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::buttonClose2_>("_buttonClose2"),
                           M::Member<&T::captionName_>("_captionName"),
                           M::Member<&T::captionDescription_>("_captionDescription"),
                           M::Member<&T::imageIcon_>("_imageIcon"),
                           M::Member<&T::imageHeader_>("_imageHeader"),
                           M::Member<&T::slider_>("_slider"),
                           M::Member<&T::captionSlider_>("_captionSlider"),
                           M::Member<&T::descriptionsRoot_>("_descriptionsRoot"),
                           M::Member<&T::descriptionTemplate_>("_descriptionTemplate")};
    return members;
}

}  // namespace Client::Boss
