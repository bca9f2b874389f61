#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/math/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/ObjectHandle.h"

namespace Platform {

// Something drawn with a material: the shared one, or its own copy once asked for, plus an
// optional block of overrides that concerns this renderer alone.
class Renderer : public Component {
public:
    ObjectHandle<Material> SharedMaterial() const { return shared_; }
    // Drops the renderer's own copy, if any: it draws with this material again.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // The renderer's own copy of the shared material, made on the first call; later calls
    // return the same copy. Empty without a shared material.
    ObjectHandle<Material> GetMaterial();
    bool HasInstancedMaterial() const { return instance_ != nullptr; }
    // Material slots after the first, each with its own copy made on the first ask.
    void AddSharedMaterial(std::shared_ptr<Material> material);
    size_t MaterialCount() const { return (shared_ ? 1 : 0) + extraShared_.size(); }
    // Slot 0 is GetMaterial(); empty for a slot the renderer lacks.
    ObjectHandle<Material> GetMaterial(size_t index);

    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
    bool HasPropertyBlock() const { return !block_.IsEmpty(); }

    // What the renderer draws with for that property: its block, then its material (the own
    // copy when it has one), then the global value. None when nothing sets it.
    std::optional<ShaderValue> EffectiveValue(int32_t id) const;

    // Whether it takes its light from the scene's light probes (on by default).
    bool UseLightProbes() const { return useLightProbes_; }
    void SetUseLightProbes(bool use) { useLightProbes_ = use; }

    // The box of what it draws, in its node's space ("boundsCenter", "boundsSize"; empty at
    // the origin unless authored).
    const Platform::Bounds& LocalBounds() const { return localBounds_; }
    void SetLocalBounds(const Platform::Bounds& bounds) { localBounds_ = bounds; }
    // The world box around the local one as its node's transform places it: the local box's
    // eight corners taken through the transform; the local box without a node.
    Platform::Bounds WorldBounds() const;

    // "material": a material asset's path, drawn as the shared material; "extraMaterials":
    // the paths of the further slots.
    static const SerializedMembers<Renderer>& Serialized();
    void AfterRead();

private:
    std::shared_ptr<const MaterialAsset> materialAsset_;
    std::shared_ptr<Material> shared_;
    std::shared_ptr<Material> instance_;
    std::vector<std::shared_ptr<const MaterialAsset>> extraMaterialAssets_;
    std::vector<std::shared_ptr<Material>> extraShared_;
    std::vector<std::shared_ptr<Material>> extraInstances_;
    MaterialPropertyBlock block_;
    bool useLightProbes_ = true;
    Vector3 boundsCenter_;
    Vector3 boundsSize_;
    Platform::Bounds localBounds_;
};

}  // namespace Platform

EMBER_TYPE_NAME(Platform::Renderer, "Platform.Renderer")
