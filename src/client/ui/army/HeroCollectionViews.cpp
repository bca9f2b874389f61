/*
 * Shows a collection's bonuses as text and its illustration as a set of pieces. The bonus view
 * hides each half that has nothing to show and fills the rest from translated formats. The
 * illustration switches between whole modes at once, or animates there through one tween sequence
 * that fades in new pieces and, when all are reached, sweeps a shine. Tweens refer weakly to the
 * materials they drive, while the view owns these until OnDestroy, and a running sequence must be
 * killed before the view goes because its callbacks capture it.
 */
#include "client/ui/army/HeroCollectionViews.h"

#include "base/Format.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/util/Localization.h"
#include "client/util/ValueExtensions.h"
#include "platform/Engine.h"
#include "platform/render/Material.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "records/army/HeroCollectionBonusStruct.h"

namespace Client {
namespace {

using Bonus = Meta::Army::HeroCollectionBonusStruct;

// Does nothing when the label has expired, so callers need not test for it.
void SetLabel(const std::weak_ptr<Platform::Label>& label, std::string text) {
    if (auto l = label.lock()) l->SetText(std::move(text));
}

}  // namespace

// ---- UIHeroCollectionBonus

UIHeroCollectionBonus::UIHeroCollectionBonus() = default;
UIHeroCollectionBonus::~UIHeroCollectionBonus() = default;

// Zero and negative values count as no bonus. With damage 5 and health 0 the damage part appears
// alone, and the health label keeps its old text while hidden.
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
    // The separator makes sense only between two visible parts, so both values must be positive.
    NodeActivation::SetActive(delimiter_, damage > 0 && health > 0);
}

void UIHeroCollectionBonus::SetContent(float damage, float damageMax, float health, float healthMax) {
    // Worked out once, as both texts below put the same colour into their rich-text tag.
    const std::string color = ColorExtensions::Hex(colorMax_);
    // A part shows as soon as it can be earned: damage 0 with a maximum of 10 is still displayed,
    // as 0 and max 10, unlike in the two-value overload.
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
    // Ties members to the names used in the serialized data. The strings must match that data
    // exactly, spelling included, so renaming a member must leave its string alone. Built once, on
    // the first call.
    static const M members{M::Member<&T::captionDamage_>("_captionBonusDmg"), M::Member<&T::objectDamage_>("_objectBonusDmg"),
                           M::Member<&T::captionHealth_>("_captionBonusHp"), M::Member<&T::objectHealth_>("_objectBonusHp"),
                           M::Member<&T::delimiter_>("_objectBonusDelimeter"), M::Member<&T::colorMax_>("_colorMax")};
    return members;
}

// ---- UIHeroCollectionIllustration

UIHeroCollectionIllustration::UIHeroCollectionIllustration() = default;
// Stops the tweens even if OnDestroy has not run, since their callbacks hold a plain pointer to
// this object.
UIHeroCollectionIllustration::~UIHeroCollectionIllustration() { sequence_.Kill(); }

void UIHeroCollectionIllustration::SetMode(Mode mode) {
    NodeActivation::SetActive(empty_, mode == Mode::Empty);
    NodeActivation::SetActive(progress_, mode == Mode::Progress);
    NodeActivation::SetActive(full_, mode == Mode::Full);
}

// Jumps straight to a stage. With 6 pieces, stage 0 is empty, stage 4 shows pieces 0 to 3, and
// stage 6 is full. A negative stage or one above 6 changes nothing.
void UIHeroCollectionIllustration::SetStage(int32_t stage) {
    const int32_t pieces = PieceCount();
    if (stage == 0) {
        SetMode(Mode::Empty);
    } else if (stage > 0 && stage < pieces) {
        SetMode(Mode::Progress);
        // Sets both ways, so going down from 4 to 2 also hides pieces 2 and 3 again.
        for (int32_t i = 0; i < pieces; ++i) NodeActivation::SetActive(pieces_[static_cast<size_t>(i)], i < stage);
    } else if (stage == pieces) {
        SetMode(Mode::Full);
        NodeActivation::SetActive(shine_, false);
    }
}

void UIHeroCollectionIllustration::SetStageAnimated(int32_t stage) {
    if (stage < 0) return;
    if (stage == 0) {
        SetMode(Mode::Empty);
        return;
    }
    // Drops the previous run first, so two sequences never drive the same pieces.
    sequence_.Kill();
    sequence_ = Platform::Tween::Sequence();
    SetMode(Mode::Progress);
    const int32_t pieces = PieceCount();
    for (int32_t i = 0; i < pieces && i < stage; ++i) {
        const auto& piece = pieces_[static_cast<size_t>(i)];
        auto* node = piece.Get();
        // Pieces already on are left as they are. After stage 2, animating to stage 4 fades in
        // pieces 2 and 3 alone.
        if (node == nullptr || node->ActiveSelf()) continue;
        NodeActivation::SetActive(piece, true);
        auto material = NewMaterial(animationMaterialPiece_);
        if (auto image = ImageOf(piece)) image->SetMaterial(material->Name());
        // The start value is written before the tween runs, so the piece does not begin from
        // whatever the copied material held.
        material->SetFloat(FadePositionProperty, animationRangePiece_.x);
        // Inserted at time zero, so all new pieces fade side by side and the sequence is as long
        // as one fade, not their sum.
        sequence_.Insert(0.0f, FloatTween(material, FadePositionProperty, animationRangePiece_.y, animationDurationPiece_));
    }
    if (stage != pieces) return;
    auto material = NewMaterial(animationMaterialBlick_);
    if (auto image = ImageOf(shine_)) image->SetMaterial(material->Name());
    material->SetTexture(MainTexProperty, blickAnimationTexture_);
    material->SetFloat(LinePosXProperty, animationRangeBlick_.x);
    NodeActivation::SetActive(shine_, true);
    // Appended, so the switch to full waits for the fades. With the default durations it comes at
    // 3 seconds, the sweep runs to 5, and the shine is then hidden.
    sequence_.AppendCallback([this] { SetMode(Mode::Full); });
    sequence_.Append(FloatTween(material, LinePosXProperty, animationRangeBlick_.y, animationDurationBlick_));
    sequence_.AppendCallback([this] { NodeActivation::SetActive(shine_, false); });
}

void UIHeroCollectionIllustration::OnDestroy() {
    // Kill before clearing, so no tween is still running when its materials are released.
    sequence_.Kill();
    materials_.clear();
}

std::shared_ptr<Platform::Image> UIHeroCollectionIllustration::ImageOf(const Platform::NodeHandle& node) const {
    auto* n = node.Get();
    return n != nullptr ? n->GetComponent<Platform::Image>() : nullptr;
}

std::shared_ptr<Platform::Material> UIHeroCollectionIllustration::NewMaterial(const std::string& from) {
    // Each animated image writes its own copy, never the shared one.
    auto material = Platform::Material::InstanceOf(Platform::Material(from));
    // This list holds the lasting reference to the copy. Without it the weakly held material could
    // expire in mid-animation.
    materials_.push_back(material);
    return material;
}

Platform::TweenHandle UIHeroCollectionIllustration::FloatTween(const std::shared_ptr<Platform::Material>& material,
                                                              const char* property, float end, float duration) {
    // Captured weakly, so a tween never prolongs a material's life. Once it is gone the getter
    // yields 0 and the setter does nothing.
    std::weak_ptr<Platform::Material> weak = material;
    const std::string name = property;
    return Platform::Tween::To(
        [weak, name] {
            auto m = weak.lock();
            return m ? m->GetFloat(name) : 0.0f;
        },
        [weak, name](float value) {
            if (auto m = weak.lock()) m->SetFloat(name, value);
        },
        end, duration);
}

const Platform::SerializedMembers<UIHeroCollectionIllustration>& UIHeroCollectionIllustration::Serialized() {
    using T = UIHeroCollectionIllustration;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::empty_>("_empty"), M::Member<&T::progress_>("_progress"),
                           M::Member<&T::full_>("_full"), M::Member<&T::pieces_>("_pieces"),
                           M::Member<&T::animationMaterialPiece_>("_animationMaterialPiece"),
                           M::Member<&T::animationRangePiece_>("_animationRangePiece"),
                           M::Member<&T::animationDurationPiece_>("_animationDurationPiece"),
                           M::Member<&T::animationMaterialBlick_>("_animationMaterialBlick"),
                           M::Member<&T::shine_>("_imageBlick"),
                           M::Member<&T::animationRangeBlick_>("_animationRangeBlick"),
                           M::Member<&T::animationDurationBlick_>("_animationDurationBlick"),
                           M::Member<&T::blickAnimationTexture_>("_blickAnimationTexture")};
    return members;
}

}  // namespace Client
