#include "client/ui/army/HeroCollectionViews.h"

#include "base/Format.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/util/Localization.h"
#include "client/util/ValueExtensions.h"
#include "platform/ui/Label.h"
#include "records/army/HeroCollectionBonusStruct.h"

namespace Client {
namespace {

using Bonus = Meta::Army::HeroCollectionBonusStruct;

void SetLabel(const std::weak_ptr<Platform::Label>& label, std::string text) {
    if (auto l = label.lock()) l->SetText(std::move(text));
}

}  // namespace

// ---- UIHeroCollectionBonus

UIHeroCollectionBonus::UIHeroCollectionBonus() = default;
UIHeroCollectionBonus::~UIHeroCollectionBonus() = default;

void UIHeroCollectionBonus::SetContent(float damage, float health) {
    NodeActivation::SetActive(objectDamage_, damage > 0);
    NodeActivation::SetActive(captionDamage_, damage > 0);
    if (damage > 0)
        SetLabel(captionDamage_, Ember::Format(Localization::GetTranslation("caption_dmg_bonus_format2", "dmg bonus {0}"),
                                               Bonus::Format(damage)));
    NodeActivation::SetActive(objectHealth_, health > 0);
    NodeActivation::SetActive(captionHealth_, health > 0);
    if (health > 0)
        SetLabel(captionHealth_, Ember::Format(Localization::GetTranslation("caption_hp_bonus_format2", "hp bonus {0}"),
                                               Bonus::Format(health)));
    NodeActivation::SetActive(delimiter_, damage > 0 && health > 0);
}

void UIHeroCollectionBonus::SetContent(float damage, float damageMax, float health, float healthMax) {
    const std::string color = ColorExtensions::Hex(colorMax_);
    const bool showDamage = damageMax > 0 || damage > 0;
    NodeActivation::SetActive(objectDamage_, showDamage);
    NodeActivation::SetActive(captionDamage_, showDamage);
    if (showDamage)
        SetLabel(captionDamage_,
                 Ember::Format(Localization::GetTranslation("caption_dmg_bonus_max_format",
                                                            "dmg bonus v {0} <color=#{1}>max {2}</color>"),
                               Bonus::Format(damage), color, Bonus::Format(damageMax)));
    const bool showHealth = healthMax > 0 || health > 0;
    NodeActivation::SetActive(objectHealth_, showHealth);
    NodeActivation::SetActive(captionHealth_, showHealth);
    if (showHealth)
        SetLabel(captionHealth_,
                 Ember::Format(Localization::GetTranslation("caption_hp_bonus_max_format",
                                                            "hp bonus v {0} <color=#{1}>max {2}</color>"),
                               Bonus::Format(health), color, Bonus::Format(healthMax)));
    NodeActivation::SetActive(delimiter_, damage > 0 && health > 0);
}

const Platform::SerializedMembers<UIHeroCollectionBonus>& UIHeroCollectionBonus::Serialized() {
    using T = UIHeroCollectionBonus;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::captionDamage_>("_captionDamage"), M::Member<&T::objectDamage_>("_objectDamage"),
                           M::Member<&T::captionHealth_>("_captionHealth"), M::Member<&T::objectHealth_>("_objectHealth"),
                           M::Member<&T::delimiter_>("_delimiter"), M::Member<&T::colorMax_>("_colorMax")};
    return members;
}

// ---- UIHeroCollectionIllustration

UIHeroCollectionIllustration::UIHeroCollectionIllustration() = default;
UIHeroCollectionIllustration::~UIHeroCollectionIllustration() = default;

void UIHeroCollectionIllustration::SetMode(Mode mode) {
    NodeActivation::SetActive(empty_, mode == Mode::Empty);
    NodeActivation::SetActive(progress_, mode == Mode::Progress);
    NodeActivation::SetActive(full_, mode == Mode::Full);
}

void UIHeroCollectionIllustration::SetStage(int32_t stage) {
    const int32_t pieces = PieceCount();
    if (stage == 0) {
        SetMode(Mode::Empty);
    } else if (stage > 0 && stage < pieces) {
        SetMode(Mode::Progress);
        for (int32_t i = 0; i < pieces; ++i) NodeActivation::SetActive(pieces_[static_cast<size_t>(i)], i < stage);
    } else if (stage == pieces) {
        SetMode(Mode::Full);
        NodeActivation::SetActive(shine_, false);
    }
}

const Platform::SerializedMembers<UIHeroCollectionIllustration>& UIHeroCollectionIllustration::Serialized() {
    using T = UIHeroCollectionIllustration;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::empty_>("_empty"), M::Member<&T::progress_>("_progress"),
                           M::Member<&T::full_>("_full"), M::Member<&T::shine_>("_shine"),
                           M::Member<&T::pieces_>("_pieces")};
    return members;
}

}  // namespace Client
