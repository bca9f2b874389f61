#pragma once
// Small components and data holders of the unit view templates: attack effect markers and their
// types, pivots, renderer lists, radius and offset holders. Only the markers and the renderer
// list are looked up by code; the rest is authoring data.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/config/settings/SettingsEnums.h"
#include "client/util/SerializableDictionary.h"
#include "math/IEngineObject.h"
#include "platform/Component.h"
#include "platform/Resource.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class BoxCollider;
class Renderer;
class Transform;
}  // namespace Platform

namespace Client {

// The kind of an attack effect marker; equal when the keys are, whichever asset holds them.
class AttackMarkerType final : public Platform::Resource, public Battle::Utils::OrderedCollections::IEngineObject {
public:
    enum class Enum : int32_t {
        None = 0,
        MeleeAttack = 1,
        RangeAttack = 2,
        UltimateAttack = 3,
        UltimateAttack2 = 4,
        UltimateAttack3 = 5,
        UltimateAttack4 = 6,
    };

    AttackMarkerType();
    explicit AttackMarkerType(Enum key);
    ~AttackMarkerType() override;

    // The hash of the key's enum type, fixed for the program.
    static int32_t TypeHash();

    bool Equals(const AttackMarkerType* other) const;
    int32_t GetHashCode() const;
    int32_t GetInstanceID() const override { return instanceId_; }
    // The key from the asset's name (an enum value name); None, with a warning, otherwise.
    void ParseKeyFromName();

    Enum Key = Enum::None;
    static const Platform::SerializedMembers<AttackMarkerType>& Serialized();

private:
    int32_t instanceId_;
};

// Two nulls are equal; one null is unequal to anything.
bool operator==(const std::shared_ptr<const AttackMarkerType>& a, const std::shared_ptr<const AttackMarkerType>& b);
bool operator!=(const std::shared_ptr<const AttackMarkerType>& a, const std::shared_ptr<const AttackMarkerType>& b);

EnumNames<AttackMarkerType::Enum> SerializedEnumNames(AttackMarkerType::Enum);

class VFXMarker final : public Platform::Component {
public:
    ~VFXMarker() override;
    static const Platform::SerializedMembers<VFXMarker>& Serialized();
};

// A typed marker on a child of a view.
class AttackVFXMarker final : public Platform::Component {
public:
    ~AttackVFXMarker() override;
    std::shared_ptr<const AttackMarkerType> attackMarkerType_;
    static const Platform::SerializedMembers<AttackVFXMarker>& Serialized();
};

struct VFXMarkerEntity {
    std::shared_ptr<const ::Client::AttackMarkerType> AttackMarkerType;
    Platform::NodeHandle Transform;
    static const Platform::SerializedMembers<VFXMarkerEntity>& Serialized();
};

class CharacterVFXMarkers final : public Platform::Component {
public:
    ~CharacterVFXMarkers() override;
    // The first marker of the type, or null.
    Platform::Transform* GetMarker(const std::shared_ptr<const AttackMarkerType>& type) const;
    std::vector<Platform::Transform*> GetAllMarkers(const std::shared_ptr<const AttackMarkerType>& type) const;

    std::vector<VFXMarkerEntity> markers_;
    static const Platform::SerializedMembers<CharacterVFXMarkers>& Serialized();

protected:
    // Every typed marker among the children joins the list, in the order found.
    void OnCreate() override;
};

class HeroHealthBarPivot final : public Platform::Component {
public:
    ~HeroHealthBarPivot() override;
    Platform::Vector3 Pivot;
    Platform::Vector3 WorldPivot() const;
    static const Platform::SerializedMembers<HeroHealthBarPivot>& Serialized();
};

class ArrowPivot final : public Platform::Component {
public:
    ~ArrowPivot() override;
    static const Platform::SerializedMembers<ArrowPivot>& Serialized();
};

class CharacterArrowsPivots final : public Platform::Component {
public:
    ~CharacterArrowsPivots() override;
    std::vector<Platform::NodeHandle> pivots_;
    const std::vector<Platform::NodeHandle>& Pivots() const { return pivots_; }
    static const Platform::SerializedMembers<CharacterArrowsPivots>& Serialized();
};

class CharacterRenderers final : public Platform::Component {
public:
    ~CharacterRenderers() override;
    std::vector<std::weak_ptr<Platform::Renderer>> renderers_;
    const std::vector<std::weak_ptr<Platform::Renderer>>& Renderers() const { return renderers_; }
    static const Platform::SerializedMembers<CharacterRenderers>& Serialized();
};

class CustomCharacterRadius final : public Platform::Component {
public:
    ~CustomCharacterRadius() override;
    float radius_ = 0.0f;
    float Radius() const { return radius_; }
    static const Platform::SerializedMembers<CustomCharacterRadius>& Serialized();
};

class EffectAbilityOffsets final : public Platform::Component {
public:
    ~EffectAbilityOffsets() override;
    SerializableDictionary<std::string, Platform::Vector3> Offsets;
    static const Platform::SerializedMembers<EffectAbilityOffsets>& Serialized();
};

// A quad on the ground from a box collider's bounds, taken when created.
class PivotQuad final : public Platform::Component {
public:
    ~PivotQuad() override;
    std::weak_ptr<Platform::BoxCollider> boxCollider_;
    std::shared_ptr<Platform::BoxCollider> BoxCollider() const { return boxCollider_.lock(); }
    // The object's position plus a uniform offset within the bounds' x and z extents.
    Platform::Vector3 GetRandomPoint() const;
    static const Platform::SerializedMembers<PivotQuad>& Serialized();

protected:
    void OnCreate() override;

private:
    Platform::Bounds bounds_;
};

class TeamCharactersParent final : public Platform::Component {
public:
    ~TeamCharactersParent() override;
    static const Platform::SerializedMembers<TeamCharactersParent>& Serialized();
};

// Registers the types above with the resource store.
void RegisterCharacterViewComponentTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::AttackMarkerType, "Client.AttackMarkerType")
EMBER_TYPE_NAME(Client::VFXMarker, "Client.VFXMarker")
EMBER_TYPE_NAME(Client::AttackVFXMarker, "Client.AttackVFXMarker")
EMBER_TYPE_NAME(Client::VFXMarkerEntity, "Client.VFXMarkerEntity")
EMBER_TYPE_NAME(Client::CharacterVFXMarkers, "Client.CharacterVFXMarkers")
EMBER_TYPE_NAME(Client::HeroHealthBarPivot, "Client.HeroHealthBarPivot")
EMBER_TYPE_NAME(Client::ArrowPivot, "Client.ArrowPivot")
EMBER_TYPE_NAME(Client::CharacterArrowsPivots, "Client.CharacterArrowsPivots")
EMBER_TYPE_NAME(Client::CharacterRenderers, "Client.CharacterRenderers")
EMBER_TYPE_NAME(Client::CustomCharacterRadius, "Client.CustomCharacterRadius")
EMBER_TYPE_NAME(Client::EffectAbilityOffsets, "Client.EffectAbilityOffsets")
EMBER_TYPE_NAME(Client::PivotQuad, "Client.PivotQuad")
EMBER_TYPE_NAME(Client::TeamCharactersParent, "Client.TeamCharactersParent")
