/*
 * Fills the views that describe a troop's ability: an icon, a name, a description and a set of
 * effect lines with numbers. Each ability config type has its own view class, whose Fill copies
 * values from the config row into the lines through the small Set helpers, and whose Serialized
 * table binds the fields to their string names. The summoning views also need the troop level,
 * which SummonedCount turns into a number of units. UITroopAbilityView stands apart: it takes an
 * ability of any type and shows the icon and texts without numbers. Widgets are weakly held, and
 * one that is gone is skipped.
 */
#include "client/ui/army/TroopAbilityViews.h"

#include <charconv>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/util/Localization.h"
#include "config/IConfig.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/battle/TroopsSquadCellPatternConfig.h"
#include "config/battle/AbilityAoeDamageConfig.h"
#include "config/battle/AbilityAoeDamageSuicideConfig.h"
#include "config/battle/AbilityAoeHealConfig.h"
#include "config/battle/AbilityAuraDefenceConfig.h"
#include "config/battle/AbilityChargeConfig.h"
#include "config/battle/AbilityFearConfig.h"
#include "config/battle/AbilityFireGolemConfig.h"
#include "config/battle/AbilityHexConfig.h"
#include "config/battle/AbilityMindControlConfig.h"
#include "config/battle/AbilityMultiShotDebuffConfig.h"
#include "config/battle/AbilityPiercingSummonProjectileConfig.h"
#include "config/battle/AbilityPowerJumpConfig.h"
#include "config/battle/AbilityRageConfig.h"
#include "config/battle/AbilityRebirthLimitedConfig.h"
#include "config/battle/AbilityResurrectionConfig.h"
#include "config/battle/AbilitySummonConfig.h"
#include "config/battle/AbilitySummonProjectileConfig.h"
#include "config/battle/AbilityTeleportConfig.h"
#include "config/battle/AbilityTeleportProjectileConfig.h"
#include "config/battle/AbilityToadJumpConfig.h"
#include "config/battle/AbilityVortexConfig.h"
#include "platform/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Client {
namespace {

using Effect = std::weak_ptr<UITroopAbilityEffect>;

// A line that is unset or already destroyed is passed over, so a view may lack some of its lines
// and the rest are still filled.
void Set(const Effect& line, int32_t value) {
    if (auto l = line.lock()) l->SetInt(value);
}
void SetF(const Effect& line, float value) {
    if (auto l = line.lock()) l->SetFloat(value);
}
void SetP(const Effect& line, float value) {
    if (auto l = line.lock()) l->SetPercents(static_cast<int32_t>(value * 100.0f));
}
// A null node is ignored. For any other node a current engine must exist, since it is dereferenced
// at once.
void SetNodeActive(Platform::SceneNode* node, bool active) {
    if (node != nullptr) Platform::Engine::Current()->SetActive(*node, active);
}
void SetLabel(const std::weak_ptr<Platform::Label>& label, std::string text) {
    if (auto l = label.lock()) l->SetText(std::move(text));
}
// An absent key gives an empty text without a lookup, so the label is cleared and does not keep
// the text of an earlier ability.
std::string Translated(const std::optional<std::string>& key) { return key ? Localization::Get(*key) : std::string(); }

// Shared by the typed views and UITroopAbilityView, which hold the same three widgets under
// different field names.
void ShowInfo(const Model::Configs::AbilityInfoConfig* info, const std::weak_ptr<Platform::Image>& image,
              const std::weak_ptr<Platform::Label>& name, const std::weak_ptr<Platform::Label>& description) {
    // Without info the icon and both texts stay as they were, so a view that is used again goes on
    // showing its former ability.
    if (info == nullptr) return;
    // The sprite is looked up after the image is locked, so a view without a live image costs no
    // lookup.
    if (auto icon = image.lock()) icon->SetSprite(IResourceSprites::Current()->GetSprite(info->IconIdRef()));
    SetLabel(name, Translated(info->Title_Localized()));
    SetLabel(description, Translated(info->Desctiption_Localized()));
}

// A shape's enumeration name (case-sensitive) or its number.
std::optional<UITroopAbilityAoeDamage::ShapeType> ParseShape(const std::string& text) {
    using Shape = UITroopAbilityAoeDamage::ShapeType;
    // Names are tried first and must match exactly: "circle" is not a name, falls through to the
    // number parse and fails there.
    if (text == "Circle") return Shape::Circle;
    if (text == "Cone") return Shape::Cone;
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be one number. "2" passes, "2x" stops before the end, " 2" and "+2" are
    // refused because from_chars accepts neither a leading space nor a plus sign, and a number too
    // large for int32_t sets ec.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    // The number is not compared with the enumerators, so the result can be a shape that is
    // neither Circle nor Cone; a caller has to allow for that.
    return static_cast<Shape>(value);
}

}  // namespace

// Expands to the four bindings that the typed views have in common. It uses the names T and M, so
// a function must declare both aliases before using it, and it ends without a comma, so the caller
// adds one before its own members. A field added here reaches every table that uses the macro.
#define EMBER_TROOP_ABILITY_BASE_MEMBERS                                                                        \
    M::Member<&T::abilityImage_>("_abilityImage"), M::Member<&T::nameText_>("_nameText"),                       \
        M::Member<&T::descriptionText_>("_descriptionText"), M::Member<&T::effectsContainer_>("_effectsContainer")

IUITroopAbility::~IUITroopAbility() = default;

// Tells whether a view is the right one for an ability by comparing config names. The cast works
// on the address, so an ability that is not a config row gives null and the answer false, where a
// cast of the reference would throw std::bad_cast.
bool ShowsAbility(const IUITroopAbility& view, const Model::Configs::IAbility& ability) {
    const auto* row = dynamic_cast<const Model::Configs::IConfig*>(&ability);
    return row != nullptr && row->ConfigName() == view.GetConfigType();
}

UITroopAbilityCommon::UITroopAbilityCommon() = default;
UITroopAbilityCommon::~UITroopAbilityCommon() = default;

// Counts the direct children of the container that carry an effect component and are not empty.
// With three effect children, one of them empty, and a plain decoration node, the result is 2.
// Deeper descendants are not searched. The count reflects what the lines hold now, so ask after
// the view has been filled.
int32_t UITroopAbilityCommon::GetNumEffectsShown() const {
    auto* container = effectsContainer_.Get();
    if (container == nullptr) return 0;
    int32_t shown = 0;
    for (const auto& child : container->Children()) {
        auto effect = child->GetComponent<UITroopAbilityEffect>();
        if (effect && !effect->IsEmpty()) ++shown;
    }
    return shown;
}

// Switches the view's whole node, and with it everything below it; a view without a node is left
// alone.
void UITroopAbilityCommon::SetVisible(bool visible) { SetNodeActive(Node(), visible); }

// The qualifier is needed: a plain IsVisible() would call this same method again without end.
bool UITroopAbilityCommon::IsVisible() const { return UIBase::IsVisible(); }

// Null when the view has no node, so callers must check before laying it out.
std::shared_ptr<Platform::RectTransform> UITroopAbilityCommon::LayoutRect() const {
    return Node() != nullptr ? Node()->GetComponent<Platform::RectTransform>() : nullptr;
}

void UITroopAbilityCommon::SetAbilityInfo(const Model::Configs::AbilityInfoConfig* info) {
    ShowInfo(info, abilityImage_, nameText_, descriptionText_);
}

// Finds how many units a summon brings by reading the summoned troop's own row for the given level
// and counting the cells of its squad pattern. A pattern with a Count of 4 gives 4.
int32_t UITroopAbilityCommon::SummonedCount(const Model::Configs::TroopsConfig* summoned, int32_t level) {
    // A missing troop reference counts as broken configuration and throws, while a missing level
    // row or pattern below gives 0.
    if (summoned == nullptr) throw Ember::ArgumentNullException("SummonedTroopIdRef");
    const auto* row = summoned->Levels().Item(level);
    const auto* pattern = row != nullptr ? row->CellPatternIdRef() : nullptr;
    return pattern != nullptr ? pattern->Count() : 0;
}

// Explicit instantiations, which emit the base template's code in this file, one for each config
// type that a Fill below takes. A view for a new ability config adds its type here and its header
// to the includes.
template class UITroopAbility<Model::Configs::AbilityAoeDamageConfig>;
template class UITroopAbility<Model::Configs::AbilityAoeDamageSuicideConfig>;
template class UITroopAbility<Model::Configs::AbilityAoeHealConfig>;
template class UITroopAbility<Model::Configs::AbilityAuraDefenceConfig>;
template class UITroopAbility<Model::Configs::AbilityChargeConfig>;
template class UITroopAbility<Model::Configs::AbilityFearConfig>;
template class UITroopAbility<Model::Configs::AbilityFireGolemConfig>;
template class UITroopAbility<Model::Configs::AbilityHexConfig>;
template class UITroopAbility<Model::Configs::AbilityMindControlConfig>;
template class UITroopAbility<Model::Configs::AbilityMultiShotDebuffConfig>;
template class UITroopAbility<Model::Configs::AbilityPiercingSummonProjectileConfig>;
template class UITroopAbility<Model::Configs::AbilityPowerJumpConfig>;
template class UITroopAbility<Model::Configs::AbilityRageConfig>;
template class UITroopAbility<Model::Configs::AbilityRebirthLimitedConfig>;
template class UITroopAbility<Model::Configs::AbilityResurrectionConfig>;
template class UITroopAbility<Model::Configs::AbilitySummonConfig>;
template class UITroopAbility<Model::Configs::AbilitySummonProjectileConfig>;
template class UITroopAbility<Model::Configs::AbilityTeleportConfig>;
template class UITroopAbility<Model::Configs::AbilityTeleportProjectileConfig>;
template class UITroopAbility<Model::Configs::AbilityToadJumpConfig>;
template class UITroopAbility<Model::Configs::AbilityVortexConfig>;

// Writes the plain numbers first, then picks the line for the shape, then decides whether the stun
// line is shown at all. A shape that can't be parsed does not stop the steps after it.
void UITroopAbilityAoeDamage::Fill(int32_t, const Model::Configs::AbilityAoeDamageConfig& config) {
    SetF(radiusEffect_, config.AoeRadius());
    Set(attackEffect_, config.Attack());
    const std::string shapeText = config.DamageShape().value_or("");
    if (const auto shape = ParseShape(shapeText)) {
        // Both nodes are set each time, so a view used again changes over correctly: "Circle"
        // turns the circle on and the cone off. A number that stands for neither shape turns both
        // off.
        if (auto circle = circleEffect_.lock()) SetNodeActive(circle->Node(), *shape == ShapeType::Circle);
        if (auto cone = coneEffect_.lock()) SetNodeActive(cone->Node(), *shape == ShapeType::Cone);
    } else {
        // On this path neither shape node is touched, so both keep the state they had before the
        // call.
        Platform::Engine::Current()->LogError("Can't parse DamageShape '" + shapeText + "'");
    }
    if (auto stun = stunEffect_.lock()) {
        // Visibility is set both ways, so a line hidden for one ability comes back for the next.
        // With a stun time of 1.5 the line is shown and gets 1.5; with 0 it is hidden and its old
        // value stays in it.
        stun->SetVisible(config.StunTime() > 0);
        if (config.StunTime() > 0) stun->SetFloat(config.StunTime());
    }
}

// ---- UITroopAbilityAoeDamage

UITroopAbilityAoeDamage::UITroopAbilityAoeDamage() = default;
UITroopAbilityAoeDamage::~UITroopAbilityAoeDamage() = default;


const Platform::SerializedMembers<UITroopAbilityAoeDamage>& UITroopAbilityAoeDamage::Serialized() {
    using T = UITroopAbilityAoeDamage;
    using M = Platform::SerializedMembers<T>;
    // A function-local static: the table is built on the first call, once even with several
    // threads, and the returned reference stays valid until the program ends. The other Serialized
    // functions in this file work the same way. Each string is the name a field is bound under, so
    // a C++ field can be renamed freely while its string must stay.
    static const M members{EMBER_TROOP_ABILITY_BASE_MEMBERS, M::Member<&T::radiusEffect_>("_radiusEffect"), M::Member<&T::attackEffect_>("_attackEffect"), M::Member<&T::coneEffect_>("_coneEffect"), M::Member<&T::circleEffect_>("_circleEffect"), M::Member<&T::stunEffect_>("_stunEffect")};
    return members;
}
// ---- UITroopAbilityAoeDamageSuicide

UITroopAbilityAoeDamageSuicide::UITroopAbilityAoeDamageSuicide() = default;
UITroopAbilityAoeDamageSuicide::~UITroopAbilityAoeDamageSuicide() = default;

// The level is left unnamed here and in most of the views below, because their numbers come
// straight from the config row.
void UITroopAbilityAoeDamageSuicide::Fill(int32_t , const Model::Configs::AbilityAoeDamageSuicideConfig& config) {
    Set(attack_, config.Attack());
    SetF(radius_, config.AoeRadius());
}

const Platform::SerializedMembers<UITroopAbilityAoeDamageSuicide>& UITroopAbilityAoeDamageSuicide::Serialized() {
    using T = UITroopAbilityAoeDamageSuicide;
    using M = Platform::SerializedMembers<T>;
    // These two names have no "Effect" ending, unlike those of the area damage view, so the
    // bindings can't be copied from one to the other.
    static const M members{EMBER_TROOP_ABILITY_BASE_MEMBERS, M::Member<&T::attack_>("_attack"), M::Member<&T::radius_>("_radius")};
    return members;
}
// ---- UITroopAbilityAoeHeal

UITroopAbilityAoeHeal::UITroopAbilityAoeHeal() = default;
UITroopAbilityAoeHeal::~UITroopAbilityAoeHeal() = default;

// The radius keeps its fraction, while the heal amount goes to the line as a whole number.
void UITroopAbilityAoeHeal::Fill(int32_t , const Model::Configs::AbilityAoeHealConfig& config) {
    SetF(radiusEffect_, config.AoeRadius());
    Set(healEffect_, config.HealAmount());
}

const Platform::SerializedMembers<UITroopAbilityAoeHeal>& UITroopAbilityAoeHeal::Serialized() {
    using T = UITroopAbilityAoeHeal;
    using M = Platform::SerializedMembers<T>;
    static const M members{EMBER_TROOP_ABILITY_BASE_MEMBERS, M::Member<&T::radiusEffect_>("_radiusEffect"), M::Member<&T::healEffect_>("_healEffect")};
    return members;
}
// ---- UITroopAbilityAuraDefence

UITroopAbilityAuraDefence::UITroopAbilityAuraDefence() = default;
UITroopAbilityAuraDefence::~UITroopAbilityAuraDefence() = default;

void UITroopAbilityAuraDefence::Fill(int32_t , const Model::Configs::AbilityAuraDefenceConfig& config) {
    SetF(auraRadiusEffect_, config.AuraRadius());
    // The coefficient is a fraction and is shown as a percentage: 0.25 reads as 25.
    SetP(damageReduceCoefEffect_, config.DamageReduceCoefficient());
}

const Platform::SerializedMembers<UITroopAbilityAuraDefence>& UITroopAbilityAuraDefence::Serialized() {
    using T = UITroopAbilityAuraDefence;
    using M = Platform::SerializedMembers<T>;
    static const M members{EMBER_TROOP_ABILITY_BASE_MEMBERS, M::Member<&T::auraRadiusEffect_>("_auraRadiusEffect"), M::Member<&T::damageReduceCoefEffect_>("_damageReduceCoefEffect")};
    return members;
}
// ---- UITroopAbilityCharge

UITroopAbilityCharge::UITroopAbilityCharge() = default;
UITroopAbilityCharge::~UITroopAbilityCharge() = default;

void UITroopAbilityCharge::Fill(int32_t , const Model::Configs::AbilityChargeConfig& config) {
    Set(attackEffect_, config.Attack());
}

const Platform::SerializedMembers<UITroopAbilityCharge>& UITroopAbilityCharge::Serialized() {
    using T = UITroopAbilityCharge;
    using M = Platform::SerializedMembers<T>;
    static const M members{EMBER_TROOP_ABILITY_BASE_MEMBERS, M::Member<&T::attackEffect_>("_attackEffect")};
    return members;
}
// ---- UITroopAbilityFear

UITroopAbilityFear::UITroopAbilityFear() = default;
UITroopAbilityFear::~UITroopAbilityFear() = default;

// Both values stay fractional, so a fear of 2.5 is not cut to 2.
void UITroopAbilityFear::Fill(int32_t , const Model::Configs::AbilityFearConfig& config) {
    SetF(durationEffect_, config.FearDuration());
    SetF(radiusEffect_, config.FearRadius());
}

const Platform::SerializedMembers<UITroopAbilityFear>& UITroopAbilityFear::Serialized() {
    using T = UITroopAbilityFear;
    using M = Platform::SerializedMembers<T>;
    static const M members{EMBER_TROOP_ABILITY_BASE_MEMBERS, M::Member<&T::durationEffect_>("_durationEffect"), M::Member<&T::radiusEffect_>("_radiusEffect")};
    return members;
}
// ---- UITroopAbilityFireGolem

UITroopAbilityFireGolem::UITroopAbilityFireGolem() = default;
UITroopAbilityFireGolem::~UITroopAbilityFireGolem() = default;

void UITroopAbilityFireGolem::Fill(int32_t , const Model::Configs::AbilityFireGolemConfig& config) {
    // Attack and radius are those of the blast at death, not of the troop's normal attack.
    Set(attack_, config.DeathAoeAttack());
    SetF(radius_, config.DeathAoeRadius());
    // The two speed multipliers are shown as plain factors, not percentages: 1.5 is passed on as
    // 1.5 and not as 150.
    SetF(attackSpeed_, config.AttackSpeedMultiplier());
    SetF(moveSpeed_, config.MoveSpeedMultiplier());
}

const Platform::SerializedMembers<UITroopAbilityFireGolem>& UITroopAbilityFireGolem::Serialized() {
    using T = UITroopAbilityFireGolem;
    using M = Platform::SerializedMembers<T>;
    static const M members{EMBER_TROOP_ABILITY_BASE_MEMBERS, M::Member<&T::attack_>("_attack"), M::Member<&T::radius_>("_radius"), M::Member<&T::attackSpeed_>("_attackSpeed"), M::Member<&T::moveSpeed_>("_moveSpeed")};
    return members;
}
// ---- UITroopAbilityHex

UITroopAbilityHex::UITroopAbilityHex() = default;
UITroopAbilityHex::~UITroopAbilityHex() = default;

// The duration may have a fraction; the limit on enemies is a whole count.
void UITroopAbilityHex::Fill(int32_t , const Model::Configs::AbilityHexConfig& config) {
    SetF(durationEffect_, config.Duration());
    Set(maxNumEnemiesEffect_, config.MaxNumEnemies());
}

const Platform::SerializedMembers<UITroopAbilityHex>& UITroopAbilityHex::Serialized() {
    using T = UITroopAbilityHex;
    using M = Platform::SerializedMembers<T>;
    static const M members{EMBER_TROOP_ABILITY_BASE_MEMBERS, M::Member<&T::durationEffect_>("_durationEffect"), M::Member<&T::maxNumEnemiesEffect_>("_maxNumEnemiesEffect")};
    return members;
}
// ---- UITroopAbilityMindControl

UITroopAbilityMindControl::UITroopAbilityMindControl() = default;
UITroopAbilityMindControl::~UITroopAbilityMindControl() = default;

void UITroopAbilityMindControl::Fill(int32_t , const Model::Configs::AbilityMindControlConfig& config) {
    SetF(durationEffect_, config.Duration());
}

const Platform::SerializedMembers<UITroopAbilityMindControl>& UITroopAbilityMindControl::Serialized() {
    using T = UITroopAbilityMindControl;
    using M = Platform::SerializedMembers<T>;
    static const M members{EMBER_TROOP_ABILITY_BASE_MEMBERS, M::Member<&T::durationEffect_>("_durationEffect")};
    return members;
}
// ---- UITroopAbilityMultiShotDebuff

UITroopAbilityMultiShotDebuff::UITroopAbilityMultiShotDebuff() = default;
UITroopAbilityMultiShotDebuff::~UITroopAbilityMultiShotDebuff() = default;

void UITroopAbilityMultiShotDebuff::Fill(int32_t , const Model::Configs::AbilityMultiShotDebuffConfig& config) {
    SetF(durationEffect_, config.DebuffDuration());
    // Shows the multiplier itself, not the change it makes: 1.5 reads as 150, not as 50.
    SetP(damageMultiplyEffect_, config.DebuffDamageMultiplier());
}

const Platform::SerializedMembers<UITroopAbilityMultiShotDebuff>& UITroopAbilityMultiShotDebuff::Serialized() {
    using T = UITroopAbilityMultiShotDebuff;
    using M = Platform::SerializedMembers<T>;
    static const M members{EMBER_TROOP_ABILITY_BASE_MEMBERS, M::Member<&T::durationEffect_>("_durationEffect"), M::Member<&T::damageMultiplyEffect_>("_damageMultiplyEffect")};
    return members;
}
// ---- UITroopAbilityPiercingSummonProjectile

UITroopAbilityPiercingSummonProjectile::UITroopAbilityPiercingSummonProjectile() = default;
UITroopAbilityPiercingSummonProjectile::~UITroopAbilityPiercingSummonProjectile() = default;

void UITroopAbilityPiercingSummonProjectile::Fill(int32_t level, const Model::Configs::AbilityPiercingSummonProjectileConfig& config) {
    // The count is worked out before Set looks at the line, so a config without a summoned troop
    // throws even when the view has no such line, and the attack below is then not written.
    Set(summonCountEffect_, SummonedCount(config.SummonedTroopIdRef(), level));
    Set(attackEffect_, config.Attack());
}

const Platform::SerializedMembers<UITroopAbilityPiercingSummonProjectile>& UITroopAbilityPiercingSummonProjectile::Serialized() {
    using T = UITroopAbilityPiercingSummonProjectile;
    using M = Platform::SerializedMembers<T>;
    static const M members{EMBER_TROOP_ABILITY_BASE_MEMBERS, M::Member<&T::summonCountEffect_>("_summonCountEffect"), M::Member<&T::attackEffect_>("_attackEffect")};
    return members;
}
// ---- UITroopAbilityPowerJump

UITroopAbilityPowerJump::UITroopAbilityPowerJump() = default;
UITroopAbilityPowerJump::~UITroopAbilityPowerJump() = default;

void UITroopAbilityPowerJump::Fill(int32_t , const Model::Configs::AbilityPowerJumpConfig& config) {
    Set(attackEffect_, config.Attack());
    Set(radiusEffect_, config.AoeRadius());
}

const Platform::SerializedMembers<UITroopAbilityPowerJump>& UITroopAbilityPowerJump::Serialized() {
    using T = UITroopAbilityPowerJump;
    using M = Platform::SerializedMembers<T>;
    static const M members{EMBER_TROOP_ABILITY_BASE_MEMBERS, M::Member<&T::attackEffect_>("_attackEffect"), M::Member<&T::radiusEffect_>("_radiusEffect")};
    return members;
}
// ---- UITroopAbilityRage

UITroopAbilityRage::UITroopAbilityRage() = default;
UITroopAbilityRage::~UITroopAbilityRage() = default;

void UITroopAbilityRage::Fill(int32_t , const Model::Configs::AbilityRageConfig& config) {
    // Here the config value is a difference, so 0.25 reads as 25, the amount added and not the
    // resulting multiplier.
    SetP(attackMultiplierDeltaEffect_, config.AttackMultiplierDelta());
    Set(maxCountEffects_, config.MaxCount());
}

const Platform::SerializedMembers<UITroopAbilityRage>& UITroopAbilityRage::Serialized() {
    using T = UITroopAbilityRage;
    using M = Platform::SerializedMembers<T>;
    static const M members{EMBER_TROOP_ABILITY_BASE_MEMBERS, M::Member<&T::attackMultiplierDeltaEffect_>("_attackMultiplierDeltaEffect"), M::Member<&T::maxCountEffects_>("_maxCountEffects")};
    return members;
}
// ---- UITroopAbilityRebirthLimited

UITroopAbilityRebirthLimited::UITroopAbilityRebirthLimited() = default;
UITroopAbilityRebirthLimited::~UITroopAbilityRebirthLimited() = default;

// Combines the numbers of an area hit, radius and attack, with a whole count of rebirths.
void UITroopAbilityRebirthLimited::Fill(int32_t , const Model::Configs::AbilityRebirthLimitedConfig& config) {
    SetF(radiusEffect_, config.AoeRadius());
    Set(attackEffect_, config.Attack());
    Set(numRebirthsEffect_, config.NumRebirths());
}

const Platform::SerializedMembers<UITroopAbilityRebirthLimited>& UITroopAbilityRebirthLimited::Serialized() {
    using T = UITroopAbilityRebirthLimited;
    using M = Platform::SerializedMembers<T>;
    static const M members{EMBER_TROOP_ABILITY_BASE_MEMBERS, M::Member<&T::radiusEffect_>("_radiusEffect"), M::Member<&T::attackEffect_>("_attackEffect"), M::Member<&T::numRebirthsEffect_>("_numRebirthsEffect")};
    return members;
}
// ---- UITroopAbilityResurrection

UITroopAbilityResurrection::UITroopAbilityResurrection() = default;
UITroopAbilityResurrection::~UITroopAbilityResurrection() = default;

void UITroopAbilityResurrection::Fill(int32_t , const Model::Configs::AbilityResurrectionConfig& config) {
    // The duration shown is the lifetime of the ghost.
    SetF(durationEffect_, config.GhostLifetime());
}

const Platform::SerializedMembers<UITroopAbilityResurrection>& UITroopAbilityResurrection::Serialized() {
    using T = UITroopAbilityResurrection;
    using M = Platform::SerializedMembers<T>;
    static const M members{EMBER_TROOP_ABILITY_BASE_MEMBERS, M::Member<&T::durationEffect_>("_durationEffect")};
    return members;
}
// ---- UITroopAbilitySummon

UITroopAbilitySummon::UITroopAbilitySummon() = default;
UITroopAbilitySummon::~UITroopAbilitySummon() = default;

// Uses the level because the size of the summoned squad can differ between the levels of the
// summoned troop. Throws when the config names no troop, as SummonedCount does.
void UITroopAbilitySummon::Fill(int32_t level, const Model::Configs::AbilitySummonConfig& config) {
    Set(summonCountEffect_, SummonedCount(config.SummonedTroopIdRef(), level));
}

const Platform::SerializedMembers<UITroopAbilitySummon>& UITroopAbilitySummon::Serialized() {
    using T = UITroopAbilitySummon;
    using M = Platform::SerializedMembers<T>;
    static const M members{EMBER_TROOP_ABILITY_BASE_MEMBERS, M::Member<&T::summonCountEffect_>("_summonCountEffect")};
    return members;
}
// ---- UITroopAbilitySummonProjectile

UITroopAbilitySummonProjectile::UITroopAbilitySummonProjectile() = default;
UITroopAbilitySummonProjectile::~UITroopAbilitySummonProjectile() = default;

void UITroopAbilitySummonProjectile::Fill(int32_t level, const Model::Configs::AbilitySummonProjectileConfig& config) {
    // The config holds no count of its own to show; the number follows from the summoned troop's
    // row for this level.
    Set(summonCountEffect_, SummonedCount(config.SummonedTroopIdRef(), level));
}

const Platform::SerializedMembers<UITroopAbilitySummonProjectile>& UITroopAbilitySummonProjectile::Serialized() {
    using T = UITroopAbilitySummonProjectile;
    using M = Platform::SerializedMembers<T>;
    static const M members{EMBER_TROOP_ABILITY_BASE_MEMBERS, M::Member<&T::summonCountEffect_>("_summonCountEffect")};
    return members;
}
// ---- UITroopAbilityTeleport

UITroopAbilityTeleport::UITroopAbilityTeleport() = default;
UITroopAbilityTeleport::~UITroopAbilityTeleport() = default;

// Writes nothing: this view binds no effect lines of its own, so the icon, name and description
// carry all it has to say.
void UITroopAbilityTeleport::Fill(int32_t, const Model::Configs::AbilityTeleportConfig&) {}

const Platform::SerializedMembers<UITroopAbilityTeleport>& UITroopAbilityTeleport::Serialized() {
    using T = UITroopAbilityTeleport;
    using M = Platform::SerializedMembers<T>;
    // Just the common bindings, which works because the macro leaves no trailing comma behind.
    static const M members{EMBER_TROOP_ABILITY_BASE_MEMBERS};
    return members;
}
// ---- UITroopAbilityTeleportProjectile

UITroopAbilityTeleportProjectile::UITroopAbilityTeleportProjectile() = default;
UITroopAbilityTeleportProjectile::~UITroopAbilityTeleportProjectile() = default;

void UITroopAbilityTeleportProjectile::Fill(int32_t , const Model::Configs::AbilityTeleportProjectileConfig& config) {
    Set(attackEffect_, config.Attack());
}

const Platform::SerializedMembers<UITroopAbilityTeleportProjectile>& UITroopAbilityTeleportProjectile::Serialized() {
    using T = UITroopAbilityTeleportProjectile;
    using M = Platform::SerializedMembers<T>;
    static const M members{EMBER_TROOP_ABILITY_BASE_MEMBERS, M::Member<&T::attackEffect_>("_attackEffect")};
    return members;
}
// ---- UITroopAbilityToadJump

UITroopAbilityToadJump::UITroopAbilityToadJump() = default;
UITroopAbilityToadJump::~UITroopAbilityToadJump() = default;

void UITroopAbilityToadJump::Fill(int32_t , const Model::Configs::AbilityToadJumpConfig& config) {
    SetF(radiusEffect_, config.AoeRadius());
    // The stun time is written whatever its value; unlike the area damage view, this one does not
    // hide the line at 0.
    SetF(timeEffect_, config.StunTime());
    Set(attackEffect_, config.Attack());
}

const Platform::SerializedMembers<UITroopAbilityToadJump>& UITroopAbilityToadJump::Serialized() {
    using T = UITroopAbilityToadJump;
    using M = Platform::SerializedMembers<T>;
    static const M members{EMBER_TROOP_ABILITY_BASE_MEMBERS, M::Member<&T::radiusEffect_>("_radiusEffect"), M::Member<&T::timeEffect_>("_timeEffect"), M::Member<&T::attackEffect_>("_attackEffect")};
    return members;
}
// ---- UITroopAbilityVortex

UITroopAbilityVortex::UITroopAbilityVortex() = default;
UITroopAbilityVortex::~UITroopAbilityVortex() = default;

void UITroopAbilityVortex::Fill(int32_t , const Model::Configs::AbilityVortexConfig& config) {
    SetF(durationEffect_, config.VortexDuration());
    // The damage line takes a float, hence the cast. A float holds whole numbers exactly up to
    // 16,777,216; beyond that the last digits may be rounded.
    SetF(damageEffect_, static_cast<float>(config.Damage()));
}

const Platform::SerializedMembers<UITroopAbilityVortex>& UITroopAbilityVortex::Serialized() {
    using T = UITroopAbilityVortex;
    using M = Platform::SerializedMembers<T>;
    static const M members{EMBER_TROOP_ABILITY_BASE_MEMBERS, M::Member<&T::durationEffect_>("_durationEffect"), M::Member<&T::damageEffect_>("_damageEffect")};
    return members;
}

// ---- UITroopAbilityView

UITroopAbilityView::UITroopAbilityView() = default;
UITroopAbilityView::~UITroopAbilityView() = default;

// Works for any ability type because it reads no more than the common info row. The level is not
// used, and no effect line is filled.
void UITroopAbilityView::SetContent(const Model::Configs::IAbility& config, int32_t) {
    ShowInfo(config.AbilityInfoIdRef(), imageAbility_, caption_, description_);
    // The pool is made on the first call that finds a template and is then kept, so a template or
    // root set later does not reach it. Without a template there is no pool, and the next call
    // tries again.
    if (!pool_ && template_) pool_ = std::make_unique<ComponentObjectPoolSceneNodeUI<UITroopAbilityEffect>>(template_, root_.Get());
    // Puts back the lines handed out earlier, so that none from a former ability stays beside the
    // new texts.
    if (pool_) pool_->ReleaseAll(true);
}

const Platform::SerializedMembers<UITroopAbilityView>& UITroopAbilityView::Serialized() {
    using T = UITroopAbilityView;
    using M = Platform::SerializedMembers<T>;
    // Lists its own bindings in full: the common macro can't be used, as this class has other
    // field names, such as caption_ where the typed views have nameText_.
    static const M members{M::Member<&T::imageAbility_>("_imageAbility"), M::Member<&T::caption_>("_caption"),
                           M::Member<&T::description_>("_description"), M::Member<&T::root_>("_root"),
                           M::Member<&T::template_>("_template"), M::Member<&T::icons_>("_icons"),
                           M::Member<&T::localizations_>("_localizations")};
    return members;
}

}  // namespace Client
