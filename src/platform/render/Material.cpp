/*
 * Keeps shader inputs and resolves reads of them. Globals live in the table of the current
 * RenderState, and a material's read falls through to that table for an id it never set. A write
 * to a material goes both to its own table and to its record, while texture scales bypass the
 * record.
 */
#include "platform/render/Material.h"

#include "platform/render/RenderSettings.h"

namespace Platform {

void Shader::SetGlobal(int32_t id, ShaderValue value) { RenderState::Current()->Globals().Set(id, std::move(value)); }

const ShaderValue* Shader::FindGlobal(int32_t id) { return RenderState::Current()->Globals().Find(id); }

float Shader::GetGlobalFloat(int32_t id) {
    const ShaderValue* value = FindGlobal(id);
    const float* typed = value ? std::get_if<float>(value) : nullptr;
    return typed ? *typed : 0.0f;
}

Vector4 Shader::GetGlobalVector(int32_t id) {
    const ShaderValue* value = FindGlobal(id);
    const Vector4* typed = value ? std::get_if<Vector4>(value) : nullptr;
    return typed ? *typed : Vector4{};
}

std::shared_ptr<Material> Material::InstanceOf(const Material& original) {
    auto copy = std::make_shared<Material>(original.name_ + " (Instance)");
    copy->properties_ = original.properties_;
    copy->textureScales_ = original.textureScales_;
    return copy;
}

Vector2 Material::GetTextureScale(int32_t id) const {
    const auto it = textureScales_.find(id);
    return it == textureScales_.end() ? Vector2::One() : it->second;
}

void Material::Write(int32_t id, ShaderValue value) {
    // The record takes its copy before the next line moves the value away; in the other order it
    // would store a moved-from value.
    writes_.push_back({id, value});
    properties_.Set(id, std::move(value));
}

const ShaderValue* Material::Lookup(int32_t id) const {
    // An own value hides the global even when its kind differs: with a float here and a Color
    // global under the same id, GetColor gives a default Color.
    if (const ShaderValue* own = properties_.Find(id)) {
        return own;
    }
    return Shader::FindGlobal(id);
}

std::shared_ptr<Material> MaterialAsset::GetMaterial() const {
    // Name is read on the first call only, so a later change of it does not reach the material.
    if (!material_) material_ = std::make_shared<Material>(Name);
    return material_;
}

const SerializedMembers<MaterialAsset>& MaterialAsset::Serialized() {
    using M = SerializedMembers<MaterialAsset>;
    static const M members{M::Member<&MaterialAsset::Shader>("shader")};
    return members;
}

}  // namespace Platform
