#include "platform/render/Renderer.h"

namespace Platform {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    shared_ = std::move(material);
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
    extraInstances_.emplace_back();
}

ObjectHandle<Material> Renderer::GetMaterial(size_t index) {
    if (index == 0) return GetMaterial();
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
    };
    return members;
}

void Renderer::AfterRead() {
    if (materialAsset_) SetSharedMaterial(materialAsset_->GetMaterial());
    for (const auto& asset : extraMaterialAssets_) {
        if (asset) AddSharedMaterial(asset->GetMaterial());
    }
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
