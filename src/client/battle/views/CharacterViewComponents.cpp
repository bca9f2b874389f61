/*
 * Implements marker keys that compare by value, and the character components that supply points,
 * offsets and renderers to the views. A marker asset gets its key from its serialized field or
 * from its own name. CharacterVFXMarkers collects the marked nodes below its own node when
 * created, and later lookups by marker type walk that list. Each type describes its serialized
 * members in a function-local static built on first use, and one function at the end registers the
 * types with ResourceTypes.
 */
#include "client/battle/views/CharacterViewComponents.h"

#include <array>
#include <atomic>
#include <functional>
#include <mutex>

#include "base/Format.h"
#include "client/battle/views/FlyingUnit.h"
#include "client/battle/views/VFXProjectileController.h"
#include "platform/Engine.h"
#include "platform/EngineRandom.h"
#include "platform/SceneNode.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

namespace {

// Resources have no engine id; each marker type asset gets its own, in creation order.
std::atomic<int32_t> nextMarkerTypeId{1};

// Shared by serialization and ParseKeyFromName, so both accept the same spellings. A new enum
// value needs a row here and a larger array size: too small a size fails to compile, while too
// large a one leaves rows with empty names.
constexpr std::array<std::pair<std::string_view, AttackMarkerType::Enum>, 7> MarkerNames{{
    {"None", AttackMarkerType::Enum::None},
    {"MeleeAttack", AttackMarkerType::Enum::MeleeAttack},
    {"RangeAttack", AttackMarkerType::Enum::RangeAttack},
    {"UltimateAttack", AttackMarkerType::Enum::UltimateAttack},
    {"UltimateAttack2", AttackMarkerType::Enum::UltimateAttack2},
    {"UltimateAttack3", AttackMarkerType::Enum::UltimateAttack3},
    {"UltimateAttack4", AttackMarkerType::Enum::UltimateAttack4},
}};

// Walks depth first, taking a parent before its own children, and leaves out the starting node
// itself. Found components therefore come in hierarchy order, which decides which of two equal
// markers is met first.
template <typename C>
void CollectInChildren(const Platform::SceneNode& node, std::vector<std::shared_ptr<C>>& found) {
    for (const auto& child : node.Children()) {
        if (auto component = child->GetComponent<C>()) found.push_back(component);
        CollectInChildren(*child, found);
    }
}

// GetMarker and GetAllMarkers both compare through here, so they agree on what counts as the same
// type. Two null types match, so a null request finds entries that have no type.
bool Matches(const std::shared_ptr<const AttackMarkerType>& a, const std::shared_ptr<const AttackMarkerType>& b) {
    return a == b;
}

}  // namespace

EnumNames<AttackMarkerType::Enum> SerializedEnumNames(AttackMarkerType::Enum) { return MarkerNames; }

AttackMarkerType::AttackMarkerType() : instanceId_(nextMarkerTypeId.fetch_add(1)) {}
// Each construction draws a fresh id, even for a key already in use. The id tells assets apart;
// equality and hashing go by Key.
AttackMarkerType::AttackMarkerType(Enum key) : Key(key), instanceId_(nextMarkerTypeId.fetch_add(1)) {}
AttackMarkerType::~AttackMarkerType() = default;

int32_t AttackMarkerType::TypeHash() {
    // FNV-1a of the enum type's name: fixed across runs and machines.
    static const int32_t hash = [] {
        uint32_t h = 2166136261u;
        for (const char c : std::string_view("Client.AttackMarkerType.Enum")) {
            // Unsigned arithmetic wraps modulo 2^32, which the hash relies on. The cast to uint8_t
            // keeps a negative char from being sign-extended into the upper bits.
            h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
        }
        return static_cast<int32_t>(h);
    }();
    return hash;
}

// Compares keys, so two separate assets with the same key are equal. The identity test comes
// first, so comparing an asset with itself never logs.
bool AttackMarkerType::Equals(const AttackMarkerType* other) const {
    if (other == nullptr) return false;
    if (other == this) return true;
    // A None key is only reported. The comparison still runs, and two distinct assets that both
    // have None come out equal.
    if (Key == Enum::None || other->Key == Enum::None) {
        Platform::Engine::Current()->LogWarning("Key of `AttackMarkerType` cannot be `None`");
    }
    return Key == other->Key;
}

// Built from Key alone, without the instance id, because equal markers must have equal hashes.
// With a key value of 2 the result is the type hash plus 46 plus 8993, wrapped to 32 bits.
int32_t AttackMarkerType::GetHashCode() const {
    const uint32_t hash = static_cast<uint32_t>(TypeHash()) + 23u * static_cast<uint32_t>(Key) + 8993u;
    return static_cast<int32_t>(hash);
}

// The match is exact and case-sensitive: "RangeAttack" sets that key, while "rangeAttack" falls
// through to the warning. An asset named "None" gets None without a warning.
void AttackMarkerType::ParseKeyFromName() {
    for (const auto& [name, value] : MarkerNames) {
        if (name == Name) {
            Key = value;
            return;
        }
    }
    // Overwrites any earlier key, so a failed parse cannot leave a stale one behind.
    Key = Enum::None;
    std::string names;
    for (const auto& [name, value] : MarkerNames) names += (names.empty() ? "" : ", ") + std::string(name);
    Platform::Engine::Current()->LogWarning(
        Ember::Format("Can't parse name of {0} to {1}. Available names: {2}", Name, "AttackMarkerType.Enum", names));
}

// Being a non-template overload, it is preferred over the standard pointer comparison wherever it
// is declared. Code that needs identity has to compare the raw pointers from get().
bool operator==(const std::shared_ptr<const AttackMarkerType>& a, const std::shared_ptr<const AttackMarkerType>& b) {
    if (!a && !b) return true;
    if (!a || !b) return false;
    return a->Equals(b.get());
}

bool operator!=(const std::shared_ptr<const AttackMarkerType>& a, const std::shared_ptr<const AttackMarkerType>& b) {
    return !(a == b);
}

const Platform::SerializedMembers<AttackMarkerType>& AttackMarkerType::Serialized() {
    using M = Platform::SerializedMembers<AttackMarkerType>;
    // Only Key is listed. The instance id is left out because it is handed out anew at each
    // construction.
    static const M members{M::Member<&AttackMarkerType::Key>("Key")};
    return members;
}

VFXMarker::~VFXMarker() = default;
AttackVFXMarker::~AttackVFXMarker() = default;
CharacterVFXMarkers::~CharacterVFXMarkers() = default;
HeroHealthBarPivot::~HeroHealthBarPivot() = default;
ArrowPivot::~ArrowPivot() = default;
CharacterArrowsPivots::~CharacterArrowsPivots() = default;
CharacterRenderers::~CharacterRenderers() = default;
CustomCharacterRadius::~CustomCharacterRadius() = default;
EffectAbilityOffsets::~EffectAbilityOffsets() = default;
PivotQuad::~PivotQuad() = default;
TeamCharactersParent::~TeamCharactersParent() = default;

const Platform::SerializedMembers<VFXMarker>& VFXMarker::Serialized() {
    static const Platform::SerializedMembers<VFXMarker> members{};
    return members;
}

const Platform::SerializedMembers<AttackVFXMarker>& AttackVFXMarker::Serialized() {
    using M = Platform::SerializedMembers<AttackVFXMarker>;
    static const M members{M::Member<&AttackVFXMarker::attackMarkerType_>("AttackMarkerType")};
    return members;
}

const Platform::SerializedMembers<VFXMarkerEntity>& VFXMarkerEntity::Serialized() {
    using M = Platform::SerializedMembers<VFXMarkerEntity>;
    static const M members{M::Member<&VFXMarkerEntity::AttackMarkerType>("AttackMarkerType"),
                           M::Member<&VFXMarkerEntity::Transform>("Transform")};
    return members;
}

const Platform::SerializedMembers<CharacterVFXMarkers>& CharacterVFXMarkers::Serialized() {
    using M = Platform::SerializedMembers<CharacterVFXMarkers>;
    static const M members{M::Member<&CharacterVFXMarkers::markers_>("_markers")};
    return members;
}

// Appends to whatever markers_ already holds, without looking for duplicates. Entries already
// present stay in front, so GetMarker prefers them to the ones found here.
void CharacterVFXMarkers::OnCreate() {
    if (Node() == nullptr) return;
    std::vector<std::shared_ptr<AttackVFXMarker>> found;
    CollectInChildren(*Node(), found);
    for (const auto& marker : found) {
        // Stores a handle instead of a pointer, so the lookups can detect a node that no longer
        // exists.
        markers_.push_back({marker->attackMarkerType_, marker->Node()->Handle()});
    }
}

// Stops at the first entry of the type, even if its node is gone; the result is then null and
// later entries are not tried. The transform belongs to the node, so do not keep the pointer
// beyond the node's life.
Platform::Transform* CharacterVFXMarkers::GetMarker(const std::shared_ptr<const AttackMarkerType>& type) const {
    for (const auto& entity : markers_) {
        if (Matches(entity.AttackMarkerType, type)) {
            Platform::SceneNode* node = entity.Transform.Get();
            return node ? &node->GetTransform() : nullptr;
        }
    }
    return nullptr;
}

std::vector<Platform::Transform*> CharacterVFXMarkers::GetAllMarkers(const std::shared_ptr<const AttackMarkerType>& type) const {
    std::vector<Platform::Transform*> all;
    for (const auto& entity : markers_) {
        if (!Matches(entity.AttackMarkerType, type)) continue;
        // Entries whose node is gone are skipped, so the result holds no null pointers and may be
        // shorter than the number of matching entries.
        if (Platform::SceneNode* node = entity.Transform.Get()) all.push_back(&node->GetTransform());
    }
    return all;
}

// Pivot is in the node's local space. Without a node there is nothing to transform by, and the
// local value is returned unchanged.
Platform::Vector3 HeroHealthBarPivot::WorldPivot() const {
    return Node() ? Node()->GetTransform().TransformPoint(Pivot) : Pivot;
}

const Platform::SerializedMembers<HeroHealthBarPivot>& HeroHealthBarPivot::Serialized() {
    using M = Platform::SerializedMembers<HeroHealthBarPivot>;
    static const M members{M::Member<&HeroHealthBarPivot::Pivot>("Pivot")};
    return members;
}

const Platform::SerializedMembers<ArrowPivot>& ArrowPivot::Serialized() {
    static const Platform::SerializedMembers<ArrowPivot> members{};
    return members;
}

const Platform::SerializedMembers<CharacterArrowsPivots>& CharacterArrowsPivots::Serialized() {
    using M = Platform::SerializedMembers<CharacterArrowsPivots>;
    static const M members{M::Member<&CharacterArrowsPivots::pivots_>("_pivots")};
    return members;
}

const Platform::SerializedMembers<CharacterRenderers>& CharacterRenderers::Serialized() {
    using M = Platform::SerializedMembers<CharacterRenderers>;
    static const M members{M::Member<&CharacterRenderers::renderers_>("_renderers")};
    return members;
}

const Platform::SerializedMembers<CustomCharacterRadius>& CustomCharacterRadius::Serialized() {
    using M = Platform::SerializedMembers<CustomCharacterRadius>;
    static const M members{M::Member<&CustomCharacterRadius::radius_>("_radius")};
    return members;
}

const Platform::SerializedMembers<EffectAbilityOffsets>& EffectAbilityOffsets::Serialized() {
    using M = Platform::SerializedMembers<EffectAbilityOffsets>;
    static const M members{M::Member<&EffectAbilityOffsets::Offsets>("Offsets")};
    return members;
}

void PivotQuad::OnCreate() {
    // Bounds are read once, so later changes to the collider do not reach GetRandomPoint. If the
    // collider cannot be reached, bounds_ keeps its initial value.
    if (auto box = boxCollider_.lock()) bounds_ = box->GetBounds();
}

// Picks a point in a flat rectangle centred on the node, at the node's height. Extents are half
// sizes: with a node at (10, 0, 5) and extents of 2 in x and 1 in z, x falls between 8 and 12 and
// z between 4 and 6. Offsets are added along the world axes, so the node's rotation is not applied
// here.
Platform::Vector3 PivotQuad::GetRandomPoint() const {
    const Platform::Vector3 origin = Node() ? Node()->GetTransform().Position() : Platform::Vector3{};
    const float x = Platform::EngineRandom::Range(-bounds_.Extents.x, bounds_.Extents.x);
    const float z = Platform::EngineRandom::Range(-bounds_.Extents.z, bounds_.Extents.z);
    return {origin.x + x, origin.y, origin.z + z};
}

const Platform::SerializedMembers<PivotQuad>& PivotQuad::Serialized() {
    using M = Platform::SerializedMembers<PivotQuad>;
    static const M members{M::Member<&PivotQuad::boxCollider_>("_boxCollider")};
    return members;
}

const Platform::SerializedMembers<TeamCharactersParent>& TeamCharactersParent::Serialized() {
    static const Platform::SerializedMembers<TeamCharactersParent> members{};
    return members;
}

void RegisterCharacterViewComponentTypes() {
    static std::once_flag once;
    // Repeated calls do nothing, and a thread that arrives during the first call waits until it
    // has finished. A new component type of this file has to be added to this list.
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<AttackMarkerType>();
        ResourceTypes::Register<VFXMarker>();
        ResourceTypes::Register<AttackVFXMarker>();
        ResourceTypes::Register<CharacterVFXMarkers>();
        ResourceTypes::Register<HeroHealthBarPivot>();
        ResourceTypes::Register<ArrowPivot>();
        ResourceTypes::Register<CharacterArrowsPivots>();
        ResourceTypes::Register<CharacterRenderers>();
        ResourceTypes::Register<CustomCharacterRadius>();
        ResourceTypes::Register<EffectAbilityOffsets>();
        ResourceTypes::Register<PivotQuad>();
        ResourceTypes::Register<TeamCharactersParent>();
        // These last two types are implemented outside this file but registered along with the
        // others.
        ResourceTypes::Register<VFXProjectileController>();
        ResourceTypes::Register<FlyingUnit>();
    });
}

}  // namespace Client
