#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Color.h"
#include "platform/NameHash.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"
#include "platform/resources/Assets.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {

class RenderTexture;

// A shader input: a float, a colour, a vector, a texture or a render target.
using ShaderValue = std::variant<float, Color, Vector4, std::shared_ptr<const Texture2D>,
                                 std::shared_ptr<const RenderTexture>>;

// Shader inputs by property id (NameToId of the property's name), in id order.
class ShaderProperties {
public:
    void Set(int32_t id, ShaderValue value) { values_[id] = std::move(value); }
    const ShaderValue* Find(int32_t id) const {
        const auto it = values_.find(id);
        return it == values_.end() ? nullptr : &it->second;
    }
    bool Has(int32_t id) const { return values_.contains(id); }
    bool IsEmpty() const { return values_.empty(); }
    void Clear() { values_.clear(); }
    const std::map<int32_t, ShaderValue>& Values() const { return values_; }

    bool operator==(const ShaderProperties&) const = default;

private:
    std::map<int32_t, ShaderValue> values_;
};

// One write to a material, in call order.
struct ShaderWrite {
    int32_t Id = 0;
    ShaderValue Value;
    bool operator==(const ShaderWrite&) const = default;
};

// The typed setters and getters over a property table, shared by materials and blocks.
// Reading a property of another kind, or one never set, gives the kind's zero.
template <typename Derived>
class ShaderPropertyAccess {
public:
    void SetFloat(std::string_view name, float value) { SetFloat(NameToId(name), value); }
    void SetFloat(int32_t id, float value) { Self().Write(id, value); }
    void SetColor(std::string_view name, Color value) { SetColor(NameToId(name), value); }
    void SetColor(int32_t id, Color value) { Self().Write(id, value); }
    void SetVector(std::string_view name, Vector4 value) { SetVector(NameToId(name), value); }
    void SetVector(int32_t id, Vector4 value) { Self().Write(id, value); }
    void SetTexture(std::string_view name, std::shared_ptr<const Texture2D> value) {
        SetTexture(NameToId(name), std::move(value));
    }
    void SetTexture(int32_t id, std::shared_ptr<const Texture2D> value) {
        Self().Write(id, std::move(value));
    }
    void SetTexture(int32_t id, std::shared_ptr<const RenderTexture> value) {
        Self().Write(id, std::move(value));
    }

    float GetFloat(std::string_view name) const { return GetFloat(NameToId(name)); }
    float GetFloat(int32_t id) const { return Read<float>(id); }
    Color GetColor(std::string_view name) const { return GetColor(NameToId(name)); }
    Color GetColor(int32_t id) const { return Read<Color>(id); }
    Vector4 GetVector(std::string_view name) const { return GetVector(NameToId(name)); }
    Vector4 GetVector(int32_t id) const { return Read<Vector4>(id); }
    std::shared_ptr<const Texture2D> GetTexture(std::string_view name) const { return GetTexture(NameToId(name)); }
    std::shared_ptr<const Texture2D> GetTexture(int32_t id) const {
        return Read<std::shared_ptr<const Texture2D>>(id);
    }
    // Null when the property holds no render target.
    std::shared_ptr<const RenderTexture> GetRenderTexture(std::string_view name) const {
        return GetRenderTexture(NameToId(name));
    }
    std::shared_ptr<const RenderTexture> GetRenderTexture(int32_t id) const {
        return Read<std::shared_ptr<const RenderTexture>>(id);
    }

private:
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
    Derived& Self() { return static_cast<Derived&>(*this); }
    template <typename V>
    V Read(int32_t id) const {
        const ShaderValue* value = Self().Lookup(id);
        const V* typed = value ? std::get_if<V>(value) : nullptr;
        return typed ? *typed : V{};
    }
};

// Values every material sees unless it sets the property itself ("_GTime").
class Shader {
public:
    static void SetGlobalFloat(std::string_view name, float value) { SetGlobalFloat(NameToId(name), value); }
    static void SetGlobalFloat(int32_t id, float value) { SetGlobal(id, value); }
    static void SetGlobalColor(int32_t id, Color value) { SetGlobal(id, value); }
    static void SetGlobalVector(std::string_view name, Vector4 value) { SetGlobalVector(NameToId(name), value); }
    static void SetGlobalVector(int32_t id, Vector4 value) { SetGlobal(id, value); }
    static void SetGlobalTexture(int32_t id, std::shared_ptr<const Texture2D> value) {
        SetGlobal(id, std::move(value));
    }
    static float GetGlobalFloat(std::string_view name) { return GetGlobalFloat(NameToId(name)); }
    static float GetGlobalFloat(int32_t id);
    static Vector4 GetGlobalVector(int32_t id);
    static int32_t PropertyToID(std::string_view name) { return NameToId(name); }

    static void SetGlobal(int32_t id, ShaderValue value);
    static const ShaderValue* FindGlobal(int32_t id);
};

// A material: a name and shader inputs. Its own values win; a property it never set reads the
// global value of that id. Every write is recorded.
class Material : public ShaderPropertyAccess<Material> {
public:
    explicit Material(std::string name) : name_(std::move(name)) {}
    // A copy with the same values and an empty record, named as the engine names instances.
    static std::shared_ptr<Material> InstanceOf(const Material& original);

    const std::string& Name() const { return name_; }
    bool HasProperty(std::string_view name) const { return HasProperty(NameToId(name)); }
    bool HasProperty(int32_t id) const { return properties_.Has(id); }
    const ShaderProperties& Properties() const { return properties_; }
    const std::vector<ShaderWrite>& Writes() const { return writes_; }

    void Write(int32_t id, ShaderValue value);
    const ShaderValue* Lookup(int32_t id) const;

    // The tiling of a texture property; (1, 1) until set.
    void SetTextureScale(int32_t id, Vector2 scale) { textureScales_[id] = scale; }
    Vector2 GetTextureScale(int32_t id) const;

private:
    std::string name_;
    ShaderProperties properties_;
    std::map<int32_t, Vector2> textureScales_;
    std::vector<ShaderWrite> writes_;
};

// A material stored as a resource file: settings assets name materials by path. Its
// material is made on first use, named after the resource, and shared by every reader.
class MaterialAsset : public Resource {
public:
    std::string Shader;

    std::shared_ptr<Platform::Material> GetMaterial() const;

    static const SerializedMembers<MaterialAsset>& Serialized();

private:
    mutable std::shared_ptr<Platform::Material> material_;
};

// Per-renderer overrides laid over the renderer's material.
class MaterialPropertyBlock : public ShaderPropertyAccess<MaterialPropertyBlock> {
public:
    bool IsEmpty() const { return properties_.IsEmpty(); }
    void Clear() { properties_.Clear(); }
    bool HasProperty(int32_t id) const { return properties_.Has(id); }
    const ShaderProperties& Properties() const { return properties_; }

    void Write(int32_t id, ShaderValue value) { properties_.Set(id, std::move(value)); }
    const ShaderValue* Lookup(int32_t id) const { return properties_.Find(id); }

    bool operator==(const MaterialPropertyBlock& other) const { return properties_ == other.properties_; }

private:
    ShaderProperties properties_;
};

}  // namespace Platform

EMBER_TYPE_NAME(Platform::MaterialAsset, "Platform.MaterialAsset")
