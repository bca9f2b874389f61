/*
 * Picks the abilities the lobby shows for a boss and fills the icon, tooltip and tooltip list
 * views. Data runs one way, from config or prepared content into SetContent and on to scene parts,
 * each locked first and skipped if gone. The list view builds its element pool on first use and
 * refills it on each later call. The Serialized tables tie layout field names to members.
 */
#include "client/ui/modes/boss/BossAbilityViews.h"

#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/BossAbilityConfig.h"
#include "config/battle/BossAbilityInfoConfig.h"
#include "config/battle/BossConfig.h"
#include "config/battle/BossLevelConfig.h"
#include "config/battle/IAbility.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "client/util/Localization.h"
#include "platform/Engine.h"

namespace Client::Boss {

// Returns an empty list when level 1 is absent or is not a boss level. The pointers in the result
// are borrowed from the configs and live only as long as those do.
std::vector<BossLobbyAbility> BossLobbyAbilities(const Model::Configs::BossConfig& boss) {
    std::vector<BossLobbyAbility> shown;
    const auto& levels = boss.LevelStats();
    Model::Configs::IUnitStats* stats = nullptr;
    if (!levels.TryGetValue(1, stats)) return shown;
    // The table yields the general stats interface, while abilities exist only on the boss level
    // type. The cast also turns a null entry into null, so one check covers both cases.
    const auto* level = dynamic_cast<const Model::Configs::BossLevelConfig*>(stats);
    if (level == nullptr) return shown;
    for (const auto* ability : level->BossAbilities()) {
        // Both links are tested before the next line follows them; an entry without an ability
        // reference is skipped and the rest are still listed.
        if (ability == nullptr || ability->AbilityIdRef() == nullptr) continue;
        // The info comes from the boss, looked up by the ability's info reference, so an ability
        // this boss has no info for is left out.
        const auto* info = boss.GetBossAbilityInfo(ability->AbilityIdRef()->AbilityInfoIdRef());
        if (info != nullptr && info->ShowInLobbyUi()) shown.push_back({ability, info});
    }
    return shown;
}

UIScreenHonorHuntAbility::UIScreenHonorHuntAbility() = default;
UIScreenHonorHuntAbility::~UIScreenHonorHuntAbility() = default;

// The config is remembered even if the icon part is gone, so AbilityInfo still answers. Passing
// null clears both the stored config and the sprite.
void UIScreenHonorHuntAbility::SetContent(const Model::Configs::AbilityInfoConfig* abilityInfo) {
    abilityInfo_ = abilityInfo;
    if (auto icon = icon_.lock()) {
        icon->SetSprite(abilityInfo != nullptr ? IResourceSprites::Current()->GetSprite(abilityInfo->IconIdRef()) : nullptr);
    }
}

const Platform::SerializedMembers<UIScreenHonorHuntAbility>& UIScreenHonorHuntAbility::Serialized() {
    using T = UIScreenHonorHuntAbility;
    using M = Platform::SerializedMembers<T>;
    // A function-local static is built once, on the first call, and the returned reference stays
    // valid afterwards. The strings are the layout's field names, so renaming one breaks the link
    // to its member.
    static const M members{M::Member<&T::icon_>("_icon")};
    return members;
}

UIBossSpellDescriptionInfo::UIBossSpellDescriptionInfo() = default;
UIBossSpellDescriptionInfo::~UIBossSpellDescriptionInfo() = default;

void UIBossSpellDescriptionInfo::SetContent(const BossSpellDescriptionContent& content) {
    // Works on a copy because the outer IsActive overrides the one inside Content: with an inner
    // true and an outer false, the tooltip shows as inactive.
    auto shown = content.Content;
    shown.IsActive = content.IsActive;
    // The qualified name is needed, as this class's own SetContent hides the base one.
    UISpellDescriptionInfo::SetContent(shown);
    if (auto icon = icon_.lock()) icon->SetSprite(IResourceSprites::Current()->GetSprite(content.Icon));
}

const Platform::SerializedMembers<UIBossSpellDescriptionInfo>& UIBossSpellDescriptionInfo::Serialized() {
    using T = UIBossSpellDescriptionInfo;
    using M = Platform::SerializedMembers<T>;
    // Most of these fields are inherited; only the icon is declared in this class. They are listed
    // again because the table is built for this concrete type.
    static const M members{M::Member<&T::target_>("_target"),
                           M::Member<&T::isHideOnMissClick_>("_isHideOnMissClick"),
                           M::Member<&T::openButton_>("_openButton"),
                           M::Member<&T::layoutRectTriangle_>("_layoutRectTriangle"),
                           M::Member<&T::captionSpellName_>("_captionSpellName"),
                           M::Member<&T::captionSpellDescription_>("_captionSpellDescription"),
                           M::Member<&T::captionIsActive_>("_captionIsActive"),
                           M::Member<&T::captionConstantCharacteristic_>("_captionConstantCharacteristic"),
                           M::Member<&T::captionConstantCharacteristicValue_>("_captionConstantCharacteristicValue"),
                           M::Member<&T::allCharacteristicsContainer_>("_allCharacteristicsContainer"),
                           M::Member<&T::characteristicTemplate_>("_characteristicTemplate"),
                           M::Member<&T::constantCharacteristic_>("_constantCharacteristic"),
                           M::Member<&T::icon_>("_icon")};
    return members;
}

UIBossSpellDescriptionList::UIBossSpellDescriptionList() = default;
UIBossSpellDescriptionList::~UIBossSpellDescriptionList() = default;

// The order matters: the list is stored and the scroll view shown or hidden before the pool is
// looked at, so both happen even when there is no template to build elements from.
void UIBossSpellDescriptionList::SetContent(const std::vector<BossSpellDescriptionContent>& list) {
    list_ = list;
    const auto scroll = scrollView_.lock();
    if (scroll != nullptr && scroll->Node() != nullptr) {
        Platform::Engine::Current()->SetActive(*scroll->Node(), !list_.empty());
    }
    // Built once and kept, so the template and the root found on the first successful call serve
    // all later ones.
    if (pool_ == nullptr) {
        if (elementViewTemplate_ == nullptr) return;
        const auto content = scroll != nullptr ? scroll->Content() : nullptr;
        Platform::SceneNode* root = content != nullptr ? content->Node() : nullptr;
        pool_ = std::make_unique<ComponentObjectPoolSceneNodeUI<UIBossSpellDescriptionInfo>>(elementViewTemplate_, root);
    }
    // Gives back the elements of the previous call first. Without it, a list of 5 followed by a
    // list of 2 would leave 7 elements taken instead of 2.
    pool_->ReleaseAll();
    for (const auto& entry : list_) {
        if (auto element = pool_->Get()) element->SetContent(entry);
    }
}

// Expects a localization key, not finished text; the lookup is skipped when the caption is gone.
void UIBossSpellDescriptionList::SetBossName(const std::string& key) {
    if (auto caption = bossCaption_.lock()) caption->SetText(Localization::Get(key));
}

const Platform::SerializedMembers<UIBossSpellDescriptionList>& UIBossSpellDescriptionList::Serialized() {
    using T = UIBossSpellDescriptionList;
    using M = Platform::SerializedMembers<T>;
    // The pool and the stored list are left out because they are run-time state, not layout data.
    static const M members{M::Member<&T::target_>("_target"),
                           M::Member<&T::isHideOnMissClick_>("_isHideOnMissClick"),
                           M::Member<&T::openButton_>("_openButton"),
                           M::Member<&T::layoutRectTriangle_>("_layoutRectTriangle"),
                           M::Member<&T::bossCaption_>("_bossCaption"),
                           M::Member<&T::scrollView_>("_scrollView"),
                           M::Member<&T::elementViewTemplate_>("_elementViewTemplate")};
    return members;
}

}  // namespace Client::Boss
