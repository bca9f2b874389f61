/*
 * Declares the views that each show one ability row. A caller works through IUITroopAbility: it
 * uses ShowsAbility to find the view whose table matches the row, then calls SetContent on it.
 * UITroopAbility supplies SetContent, which hands the shared info to UITroopAbilityCommon,
 * downcasts the row to its own config class and ends in the Fill of the concrete view. The effect
 * lines are held by weak pointers, bound by the names in each view's Serialized table.
 * UITroopAbilityView stands apart: it derives from UIBase alone and takes its lines from a pool.
 */
#pragma once
// The ability blocks of the troop popup: one view per ability kind, each showing the
// ability's icon, texts and the numbers that matter for that kind.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/army/TroopInfoWidgets.h"
#include "client/ui/framework/UIBase.h"
#include "client/util/ScenePools.h"
#include "config/battle/IAbility.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
// Names are enough here because the declarations below only pass these classes by pointer or
// reference or use them as template arguments. A source file that reads a row's fields must
// include the row's own header.
class AbilityInfoConfig;
class TroopsConfig;
class AbilityAoeDamageConfig;
class AbilityAoeDamageSuicideConfig;
class AbilityAoeHealConfig;
class AbilityAuraDefenceConfig;
class AbilityChargeConfig;
class AbilityFearConfig;
class AbilityFireGolemConfig;
class AbilityHexConfig;
class AbilityMindControlConfig;
class AbilityMultiShotDebuffConfig;
class AbilityPiercingSummonProjectileConfig;
class AbilityPowerJumpConfig;
class AbilityRageConfig;
class AbilityRebirthLimitedConfig;
class AbilityResurrectionConfig;
class AbilitySummonConfig;
class AbilitySummonProjectileConfig;
class AbilityTeleportConfig;
class AbilityTeleportProjectileConfig;
class AbilityToadJumpConfig;
class AbilityVortexConfig;
}  // namespace Model::Configs
namespace Platform {
class Image;
class Label;
class NodeTemplate;
class RectTransform;
}  // namespace Platform

namespace Client {

// Hides the config class from the caller, so views of different kinds can sit in one list. The
// virtual destructor lets a view be deleted through this type. A view also has a UIBase part, and
// a pointer to that part needs a real cast, not a reinterpretation, to get here.
class IUITroopAbility {
public:
    virtual ~IUITroopAbility();
    // Accepts a row of whatever class, so the check is the caller's: ShowsAbility must hold for
    // this view and row first, as the override downcasts without looking.
    virtual void SetContent(int32_t level, const Model::Configs::IAbility& abilityConfig) = 0;
    // The row table of the config class shown: one table, one row class.
    virtual std::string_view GetConfigType() const = 0;
    // Counts effect lines and not abilities, so zero is a proper answer: a view such as
    // UITroopAbilityTeleport declares no lines of its own.
    virtual int32_t GetNumEffectsShown() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool IsVisible() const = 0;
    // The result shares ownership, so a caller that stores it keeps the RectTransform object alive
    // even after the view is gone. Hold it only for the layout pass.
    virtual std::shared_ptr<Platform::RectTransform> LayoutRect() const = 0;
};

// Whether the ability row is of exactly the class the view shows.
bool ShowsAbility(const IUITroopAbility& view, const Model::Configs::IAbility& ability);

// What every ability view shares, apart from its config class.
class UITroopAbilityCommon : public UIBase, public IUITroopAbility {
public:
    // The class stays abstract, since it overrides neither SetContent nor GetConfigType. Both
    // depend on the config class and come from UITroopAbility.
    UITroopAbilityCommon();
    ~UITroopAbilityCommon() override;

    int32_t GetNumEffectsShown() const override;
    void SetVisible(bool visible) override;
    bool IsVisible() const override;
    std::shared_ptr<Platform::RectTransform> LayoutRect() const override;

    // The view observes these widgets and doesn't own them. Lock each one before use and expect
    // null, because a pointer is empty until it is bound and expires with its widget.
    std::weak_ptr<Platform::Image> abilityImage_;
    std::weak_ptr<Platform::Label> nameText_;
    std::weak_ptr<Platform::Label> descriptionText_;
    // A handle, not an owner: Get() may return null, so test the node before touching it.
    Platform::NodeHandle effectsContainer_;

protected:
    // Takes the info row by pointer, straight from AbilityInfoIdRef, and runs before Fill on each
    // SetContent.
    void SetAbilityInfo(const Model::Configs::AbilityInfoConfig* info);
    // The units per squad of the summoned troop at the level; a missing level row throws.
    static int32_t SummonedCount(const Model::Configs::TroopsConfig* summoned, int32_t level);
};

// Binds a view to one config class. TConfig must derive from IAbility, and not virtually, or the
// static_cast in SetContent won't compile. It must also have a static TableName that converts to a
// string_view. A view that needs two config classes doesn't fit here and has to become two views.
template <class TConfig>
class UITroopAbility : public UITroopAbilityCommon {
public:
    void SetContent(int32_t level, const Model::Configs::IAbility& abilityConfig) override {
        // The shared part goes first, so whatever Fill writes over it stays. Swapping the two
        // calls would let the general info overwrite a text set by a particular view.
        SetAbilityInfo(abilityConfig.AbilityInfoIdRef());
        // An unchecked downcast: a row of an unrelated class compiles just as well and gives
        // undefined behaviour in Fill, not an exception. The match of GetConfigType with the row's
        // table is what makes it valid.
        Fill(level, static_cast<const TConfig&>(abilityConfig));
    }
    // Returns a view of the name and not a copy, so the characters of TableName must live as long
    // as anyone compares against it.
    std::string_view GetConfigType() const override { return TConfig::TableName; }

protected:
    // Reached through SetContent, which has already proved nothing about the row but has set the
    // shared info. The view may be refilled with another level, so an override must also reset or
    // hide the lines that the new row doesn't use.
    virtual void Fill(int32_t level, const TConfig& config) = 0;
};

// These declarations keep each including file from emitting its own copy of the templates. The
// bodies of SetContent and GetConfigType need the config class complete, which it isn't here, so
// one source file has to include the config headers and hold the matching explicit instantiations.
// A new view needs a line here and its definition there, or the link fails.
extern template class UITroopAbility<Model::Configs::AbilityAoeDamageConfig>;
extern template class UITroopAbility<Model::Configs::AbilityAoeDamageSuicideConfig>;
extern template class UITroopAbility<Model::Configs::AbilityAoeHealConfig>;
extern template class UITroopAbility<Model::Configs::AbilityAuraDefenceConfig>;
extern template class UITroopAbility<Model::Configs::AbilityChargeConfig>;
extern template class UITroopAbility<Model::Configs::AbilityFearConfig>;
extern template class UITroopAbility<Model::Configs::AbilityFireGolemConfig>;
extern template class UITroopAbility<Model::Configs::AbilityHexConfig>;
extern template class UITroopAbility<Model::Configs::AbilityMindControlConfig>;
extern template class UITroopAbility<Model::Configs::AbilityMultiShotDebuffConfig>;
extern template class UITroopAbility<Model::Configs::AbilityPiercingSummonProjectileConfig>;
extern template class UITroopAbility<Model::Configs::AbilityPowerJumpConfig>;
extern template class UITroopAbility<Model::Configs::AbilityRageConfig>;
extern template class UITroopAbility<Model::Configs::AbilityRebirthLimitedConfig>;
extern template class UITroopAbility<Model::Configs::AbilityResurrectionConfig>;
extern template class UITroopAbility<Model::Configs::AbilitySummonConfig>;
extern template class UITroopAbility<Model::Configs::AbilitySummonProjectileConfig>;
extern template class UITroopAbility<Model::Configs::AbilityTeleportConfig>;
extern template class UITroopAbility<Model::Configs::AbilityTeleportProjectileConfig>;
extern template class UITroopAbility<Model::Configs::AbilityToadJumpConfig>;
extern template class UITroopAbility<Model::Configs::AbilityVortexConfig>;

// The view with the most effect lines, since an area can have more than one shape.
class UITroopAbilityAoeDamage final : public UITroopAbility<Model::Configs::AbilityAoeDamageConfig> {
public:
    // The numbers are written out, so adding a shape in between doesn't renumber the others. A
    // cast from a plain number can still yield a value outside the two.
    enum class ShapeType : int32_t { Circle = 0, Cone = 1 };
    UITroopAbilityAoeDamage();
    ~UITroopAbilityAoeDamage() override;
    // Cone and circle have a line each, so showing one shape means hiding the line of the other;
    // otherwise a view reused for a second row keeps both.
    std::weak_ptr<UITroopAbilityEffect> radiusEffect_, attackEffect_, coneEffect_, circleEffect_, stunEffect_;
    // The table is typed by the view itself, so it can't be inherited: each concrete view declares
    // its own. UITroopAbilityCommon declares none for the fields it shares out.
    static const Platform::SerializedMembers<UITroopAbilityAoeDamage>& Serialized();

protected:
    void Fill(int32_t level, const Model::Configs::AbilityAoeDamageConfig& config) override;
};

// A view of its own, although it shows the same kind of numbers as UITroopAbilityAoeDamage: the
// config class is another one, and a view matches exactly one table.
class UITroopAbilityAoeDamageSuicide final : public UITroopAbility<Model::Configs::AbilityAoeDamageSuicideConfig> {
public:
    UITroopAbilityAoeDamageSuicide();
    ~UITroopAbilityAoeDamageSuicide() override;
    // These names lack the Effect ending used by most siblings, so code copied from another view
    // won't compile unchanged.
    std::weak_ptr<UITroopAbilityEffect> attack_, radius_;
    static const Platform::SerializedMembers<UITroopAbilityAoeDamageSuicide>& Serialized();

protected:
    void Fill(int32_t level, const Model::Configs::AbilityAoeDamageSuicideConfig& config) override;
};

// Close to the damage view in layout, but tied to the heal table, so a row of one is never matched
// to the other.
class UITroopAbilityAoeHeal final : public UITroopAbility<Model::Configs::AbilityAoeHealConfig> {
public:
    UITroopAbilityAoeHeal();
    ~UITroopAbilityAoeHeal() override;
    std::weak_ptr<UITroopAbilityEffect> radiusEffect_, healEffect_;
    static const Platform::SerializedMembers<UITroopAbilityAoeHeal>& Serialized();

protected:
    void Fill(int32_t level, const Model::Configs::AbilityAoeHealConfig& config) override;
};

// The second line stands for a coefficient. UITroopAbilityEffect::SetPercents takes whole
// percents, so a fraction such as 0.25 has to be scaled to 25 before it is passed.
class UITroopAbilityAuraDefence final : public UITroopAbility<Model::Configs::AbilityAuraDefenceConfig> {
public:
    UITroopAbilityAuraDefence();
    ~UITroopAbilityAuraDefence() override;
    std::weak_ptr<UITroopAbilityEffect> auraRadiusEffect_, damageReduceCoefEffect_;
    static const Platform::SerializedMembers<UITroopAbilityAuraDefence>& Serialized();

protected:
    void Fill(int32_t level, const Model::Configs::AbilityAuraDefenceConfig& config) override;
};

class UITroopAbilityCharge final : public UITroopAbility<Model::Configs::AbilityChargeConfig> {
public:
    UITroopAbilityCharge();
    ~UITroopAbilityCharge() override;
    std::weak_ptr<UITroopAbilityEffect> attackEffect_;
    static const Platform::SerializedMembers<UITroopAbilityCharge>& Serialized();

protected:
    void Fill(int32_t level, const Model::Configs::AbilityChargeConfig& config) override;
};

// The duration line is declared again in each view that has one, here as in the hex and mind
// control views. Code that holds only a UITroopAbilityCommon therefore can't reach it.
class UITroopAbilityFear final : public UITroopAbility<Model::Configs::AbilityFearConfig> {
public:
    UITroopAbilityFear();
    ~UITroopAbilityFear() override;
    std::weak_ptr<UITroopAbilityEffect> durationEffect_, radiusEffect_;
    static const Platform::SerializedMembers<UITroopAbilityFear>& Serialized();

protected:
    void Fill(int32_t level, const Model::Configs::AbilityFearConfig& config) override;
};

// Speeds appear beside attack and radius here, so four lines have to be filled or hidden on each
// Fill.
class UITroopAbilityFireGolem final : public UITroopAbility<Model::Configs::AbilityFireGolemConfig> {
public:
    UITroopAbilityFireGolem();
    ~UITroopAbilityFireGolem() override;
    std::weak_ptr<UITroopAbilityEffect> attack_, radius_, attackSpeed_, moveSpeed_;
    static const Platform::SerializedMembers<UITroopAbilityFireGolem>& Serialized();

protected:
    void Fill(int32_t level, const Model::Configs::AbilityFireGolemConfig& config) override;
};

class UITroopAbilityHex final : public UITroopAbility<Model::Configs::AbilityHexConfig> {
public:
    UITroopAbilityHex();
    ~UITroopAbilityHex() override;
    // A time and a head count: SetFloat drops a zero decimal, so 3.0 reads as 3 and looks the same
    // as a count set with SetInt.
    std::weak_ptr<UITroopAbilityEffect> durationEffect_, maxNumEnemiesEffect_;
    static const Platform::SerializedMembers<UITroopAbilityHex>& Serialized();

protected:
    void Fill(int32_t level, const Model::Configs::AbilityHexConfig& config) override;
};

class UITroopAbilityMindControl final : public UITroopAbility<Model::Configs::AbilityMindControlConfig> {
public:
    UITroopAbilityMindControl();
    ~UITroopAbilityMindControl() override;
    std::weak_ptr<UITroopAbilityEffect> durationEffect_;
    static const Platform::SerializedMembers<UITroopAbilityMindControl>& Serialized();

protected:
    void Fill(int32_t level, const Model::Configs::AbilityMindControlConfig& config) override;
};

// Pairs a duration with a multiplier, and the two need different number forms on otherwise equal
// lines.
class UITroopAbilityMultiShotDebuff final : public UITroopAbility<Model::Configs::AbilityMultiShotDebuffConfig> {
public:
    UITroopAbilityMultiShotDebuff();
    ~UITroopAbilityMultiShotDebuff() override;
    std::weak_ptr<UITroopAbilityEffect> durationEffect_, damageMultiplyEffect_;
    static const Platform::SerializedMembers<UITroopAbilityMultiShotDebuff>& Serialized();

protected:
    void Fill(int32_t level, const Model::Configs::AbilityMultiShotDebuffConfig& config) override;
};

// One of three summoning views, with UITroopAbilitySummon and UITroopAbilitySummonProjectile. Each
// has its own summonCountEffect_, so a change to how the count is shown must be made in all three;
// only the SummonedCount helper is shared.
class UITroopAbilityPiercingSummonProjectile final : public UITroopAbility<Model::Configs::AbilityPiercingSummonProjectileConfig> {
public:
    UITroopAbilityPiercingSummonProjectile();
    ~UITroopAbilityPiercingSummonProjectile() override;
    std::weak_ptr<UITroopAbilityEffect> summonCountEffect_, attackEffect_;
    static const Platform::SerializedMembers<UITroopAbilityPiercingSummonProjectile>& Serialized();

protected:
    void Fill(int32_t level, const Model::Configs::AbilityPiercingSummonProjectileConfig& config) override;
};

class UITroopAbilityPowerJump final : public UITroopAbility<Model::Configs::AbilityPowerJumpConfig> {
public:
    UITroopAbilityPowerJump();
    ~UITroopAbilityPowerJump() override;
    std::weak_ptr<UITroopAbilityEffect> attackEffect_, radiusEffect_;
    static const Platform::SerializedMembers<UITroopAbilityPowerJump>& Serialized();

protected:
    void Fill(int32_t level, const Model::Configs::AbilityPowerJumpConfig& config) override;
};

class UITroopAbilityRage final : public UITroopAbility<Model::Configs::AbilityRageConfig> {
public:
    UITroopAbilityRage();
    ~UITroopAbilityRage() override;
    // Despite its plural name, maxCountEffects_ is a single line like its neighbour.
    std::weak_ptr<UITroopAbilityEffect> attackMultiplierDeltaEffect_, maxCountEffects_;
    static const Platform::SerializedMembers<UITroopAbilityRage>& Serialized();

protected:
    void Fill(int32_t level, const Model::Configs::AbilityRageConfig& config) override;
};

// Adds a count of rebirths to the radius and attack lines.
class UITroopAbilityRebirthLimited final : public UITroopAbility<Model::Configs::AbilityRebirthLimitedConfig> {
public:
    UITroopAbilityRebirthLimited();
    ~UITroopAbilityRebirthLimited() override;
    std::weak_ptr<UITroopAbilityEffect> radiusEffect_, attackEffect_, numRebirthsEffect_;
    static const Platform::SerializedMembers<UITroopAbilityRebirthLimited>& Serialized();

protected:
    void Fill(int32_t level, const Model::Configs::AbilityRebirthLimitedConfig& config) override;
};

class UITroopAbilityResurrection final : public UITroopAbility<Model::Configs::AbilityResurrectionConfig> {
public:
    UITroopAbilityResurrection();
    ~UITroopAbilityResurrection() override;
    std::weak_ptr<UITroopAbilityEffect> durationEffect_;
    static const Platform::SerializedMembers<UITroopAbilityResurrection>& Serialized();

protected:
    void Fill(int32_t level, const Model::Configs::AbilityResurrectionConfig& config) override;
};

class UITroopAbilitySummon final : public UITroopAbility<Model::Configs::AbilitySummonConfig> {
public:
    UITroopAbilitySummon();
    ~UITroopAbilitySummon() override;
    std::weak_ptr<UITroopAbilityEffect> summonCountEffect_;
    static const Platform::SerializedMembers<UITroopAbilitySummon>& Serialized();

protected:
    void Fill(int32_t level, const Model::Configs::AbilitySummonConfig& config) override;
};

class UITroopAbilitySummonProjectile final : public UITroopAbility<Model::Configs::AbilitySummonProjectileConfig> {
public:
    UITroopAbilitySummonProjectile();
    ~UITroopAbilitySummonProjectile() override;
    std::weak_ptr<UITroopAbilityEffect> summonCountEffect_;
    static const Platform::SerializedMembers<UITroopAbilitySummonProjectile>& Serialized();

protected:
    void Fill(int32_t level, const Model::Configs::AbilitySummonProjectileConfig& config) override;
};

// Has no effect lines, only the shared icon and texts. Fill must still be overridden, since it is
// pure in the template and the class would otherwise be abstract.
class UITroopAbilityTeleport final : public UITroopAbility<Model::Configs::AbilityTeleportConfig> {
public:
    UITroopAbilityTeleport();
    ~UITroopAbilityTeleport() override;
    static const Platform::SerializedMembers<UITroopAbilityTeleport>& Serialized();

protected:
    void Fill(int32_t level, const Model::Configs::AbilityTeleportConfig& config) override;
};

// Unlike UITroopAbilityTeleport this one has an attack line, so the two aren't interchangeable
// even in layout.
class UITroopAbilityTeleportProjectile final : public UITroopAbility<Model::Configs::AbilityTeleportProjectileConfig> {
public:
    UITroopAbilityTeleportProjectile();
    ~UITroopAbilityTeleportProjectile() override;
    std::weak_ptr<UITroopAbilityEffect> attackEffect_;
    static const Platform::SerializedMembers<UITroopAbilityTeleportProjectile>& Serialized();

protected:
    void Fill(int32_t level, const Model::Configs::AbilityTeleportProjectileConfig& config) override;
};

// Differs from UITroopAbilityPowerJump by a time line and by its config class.
class UITroopAbilityToadJump final : public UITroopAbility<Model::Configs::AbilityToadJumpConfig> {
public:
    UITroopAbilityToadJump();
    ~UITroopAbilityToadJump() override;
    std::weak_ptr<UITroopAbilityEffect> radiusEffect_, timeEffect_, attackEffect_;
    static const Platform::SerializedMembers<UITroopAbilityToadJump>& Serialized();

protected:
    void Fill(int32_t level, const Model::Configs::AbilityToadJumpConfig& config) override;
};

class UITroopAbilityVortex final : public UITroopAbility<Model::Configs::AbilityVortexConfig> {
public:
    UITroopAbilityVortex();
    ~UITroopAbilityVortex() override;
    std::weak_ptr<UITroopAbilityEffect> durationEffect_, damageEffect_;
    static const Platform::SerializedMembers<UITroopAbilityVortex>& Serialized();

protected:
    void Fill(int32_t level, const Model::Configs::AbilityVortexConfig& config) override;
};


// An ability block that no screen fills yet: icon, title and description, and a pool of effect lines.
class UITroopAbilityView final : public UIBase {
public:
    UITroopAbilityView();
    ~UITroopAbilityView() override;

    // The arguments come in the opposite order to IUITroopAbility::SetContent, and this isn't an
    // override of it. It takes the row as a plain IAbility, so no table has to match.
    void SetContent(const Model::Configs::IAbility& config, int32_t level);

    std::weak_ptr<Platform::Image> imageAbility_;
    std::weak_ptr<Platform::Label> caption_;
    std::weak_ptr<Platform::Label> description_;
    Platform::NodeHandle root_;
    // Shared ownership keeps the template alive for as long as the view may need it.
    std::shared_ptr<const Platform::NodeTemplate> template_;
    // A list of pairs and not a map: order is kept, duplicates of the first string are possible,
    // and a lookup has to walk the list.
    std::vector<std::pair<std::string, std::string>> icons_;
    std::vector<std::pair<std::string, std::string>> localizations_;
    static const Platform::SerializedMembers<UITroopAbilityView>& Serialized();

private:
    // Declared last and so destroyed first, while root_ and template_ still exist. Keep it below
    // them.
    std::unique_ptr<ComponentObjectPoolSceneNodeUI<UITroopAbilityEffect>> pool_;
};

}  // namespace Client

// The names use a dot where C++ has a double colon and are independent of the class names, so
// renaming a class doesn't change its string. The bases and the template have no entry; only
// concrete classes do.
EMBER_TYPE_NAME(Client::UITroopAbilityAoeDamage, "Client.UITroopAbilityAoeDamage")
EMBER_TYPE_NAME(Client::UITroopAbilityAoeDamageSuicide, "Client.UITroopAbilityAoeDamageSuicide")
EMBER_TYPE_NAME(Client::UITroopAbilityAoeHeal, "Client.UITroopAbilityAoeHeal")
EMBER_TYPE_NAME(Client::UITroopAbilityAuraDefence, "Client.UITroopAbilityAuraDefence")
EMBER_TYPE_NAME(Client::UITroopAbilityCharge, "Client.UITroopAbilityCharge")
EMBER_TYPE_NAME(Client::UITroopAbilityFear, "Client.UITroopAbilityFear")
EMBER_TYPE_NAME(Client::UITroopAbilityFireGolem, "Client.UITroopAbilityFireGolem")
EMBER_TYPE_NAME(Client::UITroopAbilityHex, "Client.UITroopAbilityHex")
EMBER_TYPE_NAME(Client::UITroopAbilityMindControl, "Client.UITroopAbilityMindControl")
EMBER_TYPE_NAME(Client::UITroopAbilityMultiShotDebuff, "Client.UITroopAbilityMultiShotDebuff")
EMBER_TYPE_NAME(Client::UITroopAbilityPiercingSummonProjectile, "Client.UITroopAbilityPiercingSummonProjectile")
EMBER_TYPE_NAME(Client::UITroopAbilityPowerJump, "Client.UITroopAbilityPowerJump")
EMBER_TYPE_NAME(Client::UITroopAbilityRage, "Client.UITroopAbilityRage")
EMBER_TYPE_NAME(Client::UITroopAbilityRebirthLimited, "Client.UITroopAbilityRebirthLimited")
EMBER_TYPE_NAME(Client::UITroopAbilityResurrection, "Client.UITroopAbilityResurrection")
EMBER_TYPE_NAME(Client::UITroopAbilitySummon, "Client.UITroopAbilitySummon")
EMBER_TYPE_NAME(Client::UITroopAbilitySummonProjectile, "Client.UITroopAbilitySummonProjectile")
EMBER_TYPE_NAME(Client::UITroopAbilityTeleport, "Client.UITroopAbilityTeleport")
EMBER_TYPE_NAME(Client::UITroopAbilityTeleportProjectile, "Client.UITroopAbilityTeleportProjectile")
EMBER_TYPE_NAME(Client::UITroopAbilityToadJump, "Client.UITroopAbilityToadJump")
EMBER_TYPE_NAME(Client::UITroopAbilityVortex, "Client.UITroopAbilityVortex")
EMBER_TYPE_NAME(Client::UITroopAbilityView, "Client.UITroopAbilityView")
