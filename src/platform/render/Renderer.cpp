/*
 * Resolves which material a renderer draws with, fills it from serialized members and computes its
 * world box. GetMaterial makes an own copy of the shared material, and EffectiveValue prefers that
 * copy until SetSharedMaterial drops it. Further slots live in two parallel lists that
 * AddSharedMaterial grows together.
 */
#include "platform/render/Renderer.h"

#include "platform/SceneNode.h"
#include "platform/Transform.h"

namespace Platform {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    shared_ = std::move(material);
    // Otherwise a copy of the former material would keep winning over the new one in
    // EffectiveValue.
    instance_.reset();
}

ObjectHandle<Material> Renderer::GetMaterial() {
    if (!instance_ && shared_) {
        instance_ = Material::InstanceOf(*shared_);
    }
    return instance_;
}

void Renderer::AddSharedMaterial(std::shared_ptr<Material> material) {
    extraShared_.push_back(std::move(material));
    // The empty entry keeps both lists the same length, so one slot number serves for both.
    extraInstances_.emplace_back();
}

ObjectHandle<Material> Renderer::GetMaterial(size_t index) {
    if (index == 0) return GetMaterial();
    // Index 0 is the main material, so index 2 means entry 1 of the lists.
    const size_t slot = index - 1;
    if (slot >= extraShared_.size() || !extraShared_[slot]) return {};
    if (!extraInstances_[slot]) extraInstances_[slot] = Material::InstanceOf(*extraShared_[slot]);
    return extraInstances_[slot];
}

const SerializedMembers<Renderer>& Renderer::Serialized() {
    using M = SerializedMembers<Renderer>;
    static const M members{
        M::Member<&Renderer::materialAsset_>("material"),
        M::Member<&Renderer::extraMaterialAssets_>("extraMaterials"),
        M::Member<&Renderer::boundsCenter_>("boundsCenter"),
        M::Member<&Renderer::boundsSize_>("boundsSize"),
    };
    return members;
}

void Renderer::AfterRead() {
    localBounds_ = Platform::Bounds(boundsCenter_, boundsSize_);
    if (materialAsset_) SetSharedMaterial(materialAsset_->GetMaterial());
    for (const auto& asset : extraMaterialAssets_) {
        // A null entry takes no slot, so the materials after it move down by one.
        if (asset) AddSharedMaterial(asset->GetMaterial());
    }
}

Platform::Bounds Renderer::WorldBounds() const {
    const SceneNode* node = Node();
    if (node == nullptr) return localBounds_;
    const Vector3 lo = localBounds_.Min();
    const Vector3 hi = localBounds_.Max();
    const Transform& transform = node->GetTransform();
    // Starts as a box of no size at the first corner, so the origin is not drawn in by mistake.
    Platform::Bounds world(transform.TransformPoint(lo), Vector3());
    // Bits 0, 1 and 2 choose the high x, y and z: corner 5 is (hi.x, lo.y, hi.z). Under a rotation
    // any corner can become the outermost, so two opposite ones would not do.
    for (int32_t corner = 1; corner < 8; ++corner) {
        world.Encapsulate(transform.TransformPoint(
            {(corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z}));
    }
    return world;
}

std::optional<ShaderValue> Renderer::EffectiveValue(int32_t id) const {
    if (const ShaderValue* value = block_.Lookup(id)) {
        return *value;
    }
    const Material* material = instance_ ? instance_.get() : shared_.get();
    const ShaderValue* value = material ? material->Lookup(id) : Shader::FindGlobal(id);
    return value ? std::optional<ShaderValue>(*value) : std::nullopt;
}

}  // namespace Platform
