/*
 * Shows the boss skills' area according to the battle's mode and lists the serialized fields of
 * the two boss battle components. The mode is read when the area is activated and is not watched
 * afterwards, so a later change shows only at the next activation.
 */
#include "client/ui/screens/BossBattleWidgets.h"

#include "battle/world/IBattleService.h"
#include "client/core/FindService.h"
#include "client/core/ServiceLocator.h"
#include "client/config/settings/PlayerAbilitySettings.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "platform/resources/Assets.h"
#include "platform/ui/Graphic.h"

namespace Client {

UIBossSkillsCooldown::UIBossSkillsCooldown() = default;
UIBossSkillsCooldown::~UIBossSkillsCooldown() = default;

void UIBossSkillsCooldown::Activate() {
    auto battle = FindService<Battle::IBattleService>(ServiceLocator::Instance());
    // With no battle service the area is hidden, the same as in any mode but HonorHunt: an Arena
    // battle gives false and inner_ is switched off.
    const bool boss = battle != nullptr && battle->CurrentBattleMode() == Meta::Modes::BattleMode::HonorHunt;
    NodeActivation::SetActive(inner_, boss);
}

const Platform::SerializedMembers<UIBossSkillsCooldown>& UIBossSkillsCooldown::Serialized() {
    using T = UIBossSkillsCooldown;
    using M = Platform::SerializedMembers<T>;
    // Built on the first call and shared by later ones. Each string is the serialized name of the
    // field beside it, so renaming the C++ field must leave the string as it is.
    static const M members{M::Member<&T::inner_>("_inner"), M::Member<&T::skillsContainer_>("_skillsContainer")};
    return members;
}

HonorHuntUIPlayerAbility::HonorHuntUIPlayerAbility() = default;
HonorHuntUIPlayerAbility::~HonorHuntUIPlayerAbility() = default;

const Platform::SerializedMembers<HonorHuntUIPlayerAbility>& HonorHuntUIPlayerAbility::Serialized() {
    using T = HonorHuntUIPlayerAbility;
    using M = Platform::SerializedMembers<T>;
    // These fields are inherited from UIPlayerAbility; the class declares none of its own, so a
    // field added there is not listed here until it gets its own entry.
    static const M members{M::Member<&T::ability_>("_ability"),
                           M::Member<&T::visibleContent_>("_visibleContent"),
                           M::Member<&T::button_>("_button"),
                           M::Member<&T::objectCooldown_>("_objectCooldown"),
                           M::Member<&T::fillImages_>("_fillImages"),
                           M::Member<&T::buttonSound_>("_buttonSound"),
                           M::Member<&T::customMaxDeltaFill_>("_customMaxDeltaFill")};
    return members;
}

}  // namespace Client
