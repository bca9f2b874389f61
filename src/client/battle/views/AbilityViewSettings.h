#pragma once
// The client settings of the abilities whose effects the model asks for by key.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "battle/world/CharacterGroup.h"
#include "client/config/settings/SettingsAssets.h"
#include "platform/Resource.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Ease.h"

namespace Model::Configs {
class ResourceBundleTemplateConfig;
}

namespace Client {

using EffectTemplate = std::shared_ptr<const Platform::NodeTemplate>;

// One authored key of a curve in a settings asset.
struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    static const Platform::SerializedMembers<CurveKey>& Serialized();
};

// The authored keys as a curve.
Platform::AnimationCurve ToCurve(const std::vector<CurveKey>& keys);

class PowerJumpSettings final : public FixedPathSettingsAssetSingleton<PowerJumpSettings> {
public:
    ~PowerJumpSettings() override;
    EffectTemplate ultimateHitVfx_;
    // The jump's height over its progress, 0 at take-off and 1 at arrival.
    std::vector<CurveKey> yCurve_;
    const Platform::AnimationCurve& YCurve() const;
    static const Platform::SerializedMembers<PowerJumpSettings>& Serialized();

private:
    mutable std::optional<Platform::AnimationCurve> curve_;
};

class SpiritSettings final : public FixedPathSettingsAssetSingleton<SpiritSettings> {
public:
    ~SpiritSettings() override;
    EffectTemplate hitVfx_;
    static const Platform::SerializedMembers<SpiritSettings>& Serialized();
};

class ResurrectionSettings final : public FixedPathSettingsAssetSingleton<ResurrectionSettings> {
public:
    ~ResurrectionSettings() override;
    EffectTemplate resurrectionVfx_;
    EffectTemplate ghostDeathVfx_;
    static const Platform::SerializedMembers<ResurrectionSettings>& Serialized();
};

class WaterPuddlesSettings final : public FixedPathSettingsAssetSingleton<WaterPuddlesSettings> {
public:
    ~WaterPuddlesSettings() override;
    EffectTemplate puddleVfx_;
    static const Platform::SerializedMembers<WaterPuddlesSettings>& Serialized();
};

class StormCloudSettings final : public FixedPathSettingsAssetSingleton<StormCloudSettings> {
public:
    ~StormCloudSettings() override;
    EffectTemplate cloudView_;
    static const Platform::SerializedMembers<StormCloudSettings>& Serialized();
};

// The roots' looks; the effect left where roots end is the muzzle template.
class RootsSettings final : public FixedPathSettingsAssetSingleton<RootsSettings> {
public:
    ~RootsSettings() override;
    void Init() override;
    const EffectTemplate& ProjectileTemplate() const { return projectileTemplate_; }
    const EffectTemplate& RootsEndVfxTemplate() const { return muzzleTemplate_; }
    EffectTemplate projectileTemplate_;
    EffectTemplate muzzleTemplate_;
    static const Platform::SerializedMembers<RootsSettings>& Serialized();
};

// The undead mark's projectile view; its pool is made when the settings load.
class UndeadAoeAttackSettings final : public FixedPathSettingsAssetSingleton<UndeadAoeAttackSettings> {
public:
    static constexpr const char* TemplateKey = "UndeadAoeAttackService_projectile";
    ~UndeadAoeAttackSettings() override;
    void Init() override;
    const EffectTemplate& ProjectileVfxTemplate() const { return projectileVfxTemplate_; }
    EffectTemplate projectileVfxTemplate_;
    static const Platform::SerializedMembers<UndeadAoeAttackSettings>& Serialized();
};

// The fire golem's looks: a view per side, the material key of its view change, its death.
class FireGolemSettings final : public FixedPathSettingsAssetSingleton<FireGolemSettings> {
public:
    ~FireGolemSettings() override;
    const std::string& EffectMaterialKey() const { return effectMaterialKey_; }
    const EffectTemplate& ExplosionVfxTemplate() const { return explosionVfxTemplate_; }
    // The template row named for the side; null when the side has none.
    const Model::Configs::ResourceBundleTemplateConfig* GetView2ForCharacterGroup(Battle::CharacterGroup group) const;
    // By side name ("Player", "Enemy").
    std::vector<std::pair<std::string, std::string>> view2Keys_;
    std::string effectMaterialKey_;
    EffectTemplate explosionVfxTemplate_;
    static const Platform::SerializedMembers<FireGolemSettings>& Serialized();
};

// A hexed unit's look: the summon's template row ("sheep") and the effect played as it changes.
class HexSettings final : public FixedPathSettingsAssetSingleton<HexSettings> {
public:
    static constexpr const char* SummonResourceKey = "sheep";
    ~HexSettings() override;
    // The resource table's row of the summon; null without the tables.
    const Model::Configs::ResourceBundleTemplateConfig* SummonResource() const;
    const Client::EffectTemplate& HexEffectTemplate() const { return effectTemplate_; }
    Client::EffectTemplate effectTemplate_;
    static const Platform::SerializedMembers<HexSettings>& Serialized();
};

// The darkness mage's skulls: the flying one and the one left on the target.
class DarknessRangeSettings final : public FixedPathSettingsAssetSingleton<DarknessRangeSettings> {
public:
    ~DarknessRangeSettings() override;
    const EffectTemplate& SkullTemplate() const { return scullTemplate_; }
    const EffectTemplate& SkullHitTemplate() const { return scullHitTemplate_; }
    EffectTemplate scullTemplate_;
    EffectTemplate scullHitTemplate_;
    static const Platform::SerializedMembers<DarknessRangeSettings>& Serialized();
};

namespace PiercingSummonProjectile {

// The portals of the teleporting throw.
class TeleportProjectileSettings final : public FixedPathSettingsAssetSingleton<TeleportProjectileSettings> {
public:
    ~TeleportProjectileSettings() override;
    const EffectTemplate& PortalInTemplate() const { return portalInTemplate_; }
    const EffectTemplate& PortalOutTemplate() const { return portalOutTemplate_; }
    EffectTemplate portalInTemplate_;
    EffectTemplate portalOutTemplate_;
    static const Platform::SerializedMembers<TeleportProjectileSettings>& Serialized();
};

}  // namespace PiercingSummonProjectile

void RegisterAbilityViewSettingsTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::CurveKey, "Client.CurveKey")
EMBER_TYPE_NAME(Client::PowerJumpSettings, "Client.PowerJumpSettings")
EMBER_TYPE_NAME(Client::SpiritSettings, "Client.SpiritSettings")
EMBER_TYPE_NAME(Client::ResurrectionSettings, "Client.ResurrectionSettings")
EMBER_TYPE_NAME(Client::WaterPuddlesSettings, "Client.WaterPuddlesSettings")
EMBER_TYPE_NAME(Client::StormCloudSettings, "Client.StormCloudSettings")
EMBER_TYPE_NAME(Client::RootsSettings, "Client.RootsSettings")
EMBER_TYPE_NAME(Client::UndeadAoeAttackSettings, "Client.UndeadAoeAttackSettings")
EMBER_TYPE_NAME(Client::HexSettings, "Client.HexSettings")
EMBER_TYPE_NAME(Client::FireGolemSettings, "Client.FireGolemSettings")
EMBER_TYPE_NAME(Client::DarknessRangeSettings, "Client.DarknessRangeSettings")
EMBER_TYPE_NAME(Client::PiercingSummonProjectile::TeleportProjectileSettings,
                "Client.PiercingSummonProjectile.TeleportProjectileSettings")
