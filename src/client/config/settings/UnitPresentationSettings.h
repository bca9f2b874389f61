#pragma once
// What turns hero and troop rows into things on screen: squad cell patterns, the info
// resolvers of the card-draw scene, hero showcase sounds and models, and the effect records.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "client/config/settings/GachaInfo.h"
#include "client/config/settings/SettingsAssets.h"
#include "client/core/SingletonMandatory.h"
#include "client/core/Task.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector3.h"
#include "platform/resources/Assets.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Ease.h"

namespace Model::Configs {
class IConfigManager;
class TroopsLevelConfig;
}  // namespace Model::Configs
namespace Meta::Army {
struct SquadData;
}

namespace Client {

// One 3 × 3 pattern: flag r × 3 + c puts a unit in row r, column c.
class SquadBuild {
public:
    std::array<bool, 9> SquadBuilding{};

    // The offsets (c − 1, 0, r − 1) in row-major order, cached; rebuilt while the cache is empty.
    const std::vector<Platform::Vector3>& GetLocalUnitPositions() const;

    static const Platform::SerializedMembers<SquadBuild>& Serialized();

private:
    mutable std::vector<Platform::Vector3> localPositions_;
};

class TroopSquadCellPatternStorage final : public FixedPathSettingsAssetSingleton<TroopSquadCellPatternStorage> {
public:
    using Positions = std::vector<FixMath::F64Vec3>;

    // Builds both maps; unequal lists or a repeated id fail and leave the asset unusable.
    void Init() override;
    const SquadBuild* GetBuild(const std::string& patternId) const;
    // A new list of the pattern's offsets in whole units.
    Positions GetLocalUnitPositions(const std::string& patternId) const;
    static Positions LocalUnitPositions(const SquadBuild& build);
    // The first troop level row of the squad's troop and level, in table order; empty without one.
    std::span<const FixMath::F64Vec3> GetLocalUnitPositions(const Meta::Army::SquadData& squad) const;
    std::span<const FixMath::F64Vec3> GetLocalUnitPositions(const Meta::Army::SquadData& squad,
                                                            Model::Configs::IConfigManager& configs) const;
    // The stored list of the level's pattern; empty when its pattern row is missing. A pattern
    // id the asset lacks fails with the map's missing-key error.
    std::span<const FixMath::F64Vec3> GetLocalUnitPositions(const Model::Configs::TroopsLevelConfig& level) const;

    std::vector<SquadBuild> builds_;
    std::vector<std::string> ids_;
    static const Platform::SerializedMembers<TroopSquadCellPatternStorage>& Serialized();

private:
    Battle::Utils::OrderedCollections::OrderedDictionary<std::string, SquadBuild> storage_;
    Battle::Utils::OrderedCollections::OrderedDictionary<std::string, Positions> storageOfLocalUnitPositions_;
};

class HeroSFXStorage final : public FixedPathSettingsAssetSingleton<HeroSFXStorage> {
public:
    void Init() override;
    std::shared_ptr<const AudioHeroesShowcase> GetShowcase(const std::string& heroId) const;

    std::vector<std::shared_ptr<const AudioHeroesShowcase>> showcases_;
    std::vector<std::string> ids_;
    static const Platform::SerializedMembers<HeroSFXStorage>& Serialized();

private:
    Battle::Utils::OrderedCollections::OrderedDictionary<std::string, std::shared_ptr<const AudioHeroesShowcase>>
        storage_;
};

// Both resolvers ask the locator for the asset delivery on every load; the asynchronous
// loads report every failure through their task.
class HeroInfoResolver final : public IGachaHeroInfoResolver {
public:
    static HeroInfoResolver& Instance() { return SingletonMandatory<HeroInfoResolver>::Instance(); }

    Tasks::Task<std::shared_ptr<const Platform::NodeTemplate>> GetHeroTemplateAsync(
        const Model::Configs::HeroConfig* hero, const Model::Configs::HeroSkinConfig* skin) override;
    Tasks::Task<std::shared_ptr<const Platform::Sprite>> GetIconAsync(const Model::Configs::HeroConfig* hero) override;
    std::string GetLocalizedName(const Model::Configs::HeroConfig& hero) override;
    const Rarity* GetRarity(const Model::Configs::HeroConfig& hero) override;
    // The shards the level asks; a level the hero lacks fails.
    int32_t BoundsForLevel(const Model::Configs::HeroConfig& hero, int32_t level) override;
};

class TroopsInfoResolver final : public IGachaTroopsInfoResolver {
public:
    static TroopsInfoResolver& Instance() { return SingletonMandatory<TroopsInfoResolver>::Instance(); }

    Tasks::Task<std::shared_ptr<const Platform::Sprite>> GetIconAsync(const Model::Configs::TroopsConfig* troop) override;
    std::string GetLocalizedName(const Model::Configs::TroopsConfig& troop) override;
    const Rarity* GetRarity(const Model::Configs::TroopsConfig& troop) override;
    // Loaded at once; fails at the call.
    std::shared_ptr<const Platform::Sprite> GetIcon(const Model::Configs::TroopsConfig& troop);
};

// The behaviour on a hero showcase model that windows rotate, show, hide and scale.
class ShowcaseObject final : public Platform::Component {
public:
    ~ShowcaseObject() override;
    // Relative to each transform's current rotation, about its own axes, in degrees.
    void Rotate(float x, float y, float z);
    void SetRotation(float x, float y, float z);
    void SetVisibility(bool visible);
    void DisableAudioPlayer();
    void SetPivotScale(float x, float y, float z);
    // The current local Euler angles of each rotated transform, in a reused array.
    const std::vector<Platform::Vector3>& LocalEulerAngles();

    std::vector<Platform::NodeHandle> rotatedObjects_;
    std::weak_ptr<HeroShowcaseAudioPlayer> showcaseAudioPlayer_;
    Platform::NodeHandle pivotTransform_;
    static const Platform::SerializedMembers<ShowcaseObject>& Serialized();

private:
    std::vector<Platform::Vector3> localEulerAngles_;
    bool anglesMade_ = false;
};

// Two curves or two constants blended by a factor, or one of either.
struct MinMaxCurve {
    enum class Mode { Constant, Curve, TwoCurves, TwoConstants };
    Mode CurveMode = Mode::Constant;
    float ConstantMin = 0.0f;
    float ConstantMax = 0.0f;
    Platform::AnimationCurve CurveMin;
    Platform::AnimationCurve CurveMax;

    float Evaluate(float time, float lerpFactor) const;
    static const Platform::SerializedMembers<MinMaxCurve>& Serialized();
};
std::span<const std::pair<std::string_view, MinMaxCurve::Mode>> SerializedEnumNames(MinMaxCurve::Mode);

class VFXProjectileConfig final : public Platform::Resource {
public:
    float CoreLifetime() const { return coreLifetime_; }
    float TrailLifetime() const { return trailLifetime_; }
    const MinMaxCurve& CurveX() const { return curveX_; }
    float RandomFlexibilityX() const { return randomFlexibilityX_; }
    const MinMaxCurve& CurveY() const { return curveY_; }
    float RandomFlexibilityY() const { return randomFlexibilityY_; }
    const Platform::AnimationCurve& SpeedCurve() const { return speedCurve_; }
    bool IfFullyRandomFlexibilityX() const { return isFullyRandomFlexibilityX_; }
    bool IfFullyRandomFlexibilityY() const { return isFullyRandomFlexibilityY_; }
    bool IsUseX() const { return isUseX_; }
    bool IsUseY() const { return isUseY_; }

    float coreLifetime_ = 0.0f;
    float trailLifetime_ = 0.0f;
    MinMaxCurve curveX_;
    float randomFlexibilityX_ = 0.0f;
    MinMaxCurve curveY_;
    float randomFlexibilityY_ = 0.0f;
    Platform::AnimationCurve speedCurve_;
    bool isFullyRandomFlexibilityX_ = false;
    bool isFullyRandomFlexibilityY_ = false;
    bool isUseX_ = false;
    bool isUseY_ = false;
    static const Platform::SerializedMembers<VFXProjectileConfig>& Serialized();
};

struct SpellInfo {
    std::string Id;
    std::shared_ptr<const Platform::Sprite> Icon;
    std::string NameKey;
    std::string DescriptionKey;
    static const Platform::SerializedMembers<SpellInfo>& Serialized();
};

// An identity key of an effect kind; it has no fields.
class EffectAbilityType final : public Platform::Resource {
public:
    static const Platform::SerializedMembers<EffectAbilityType>& Serialized();
};

}  // namespace Client

EMBER_TYPE_NAME(Client::SquadBuild, "Client.SquadBuild")
EMBER_TYPE_NAME(Client::TroopSquadCellPatternStorage, "Client.TroopSquadCellPatternStorage")
EMBER_TYPE_NAME(Client::HeroSFXStorage, "Client.HeroSFXStorage")
EMBER_TYPE_NAME(Client::HeroInfoResolver, "Client.HeroInfoResolver")
EMBER_TYPE_NAME(Client::TroopsInfoResolver, "Client.TroopsInfoResolver")
EMBER_TYPE_NAME(Client::ShowcaseObject, "Client.ShowcaseObject")
EMBER_TYPE_NAME(Client::MinMaxCurve, "Client.MinMaxCurve")
EMBER_TYPE_NAME(Client::VFXProjectileConfig, "Client.VFXProjectileConfig")
EMBER_TYPE_NAME(Client::SpellInfo, "Client.SpellInfo")
EMBER_TYPE_NAME(Client::EffectAbilityType, "Client.EffectAbilityType")
