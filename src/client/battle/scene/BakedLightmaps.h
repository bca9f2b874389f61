#pragma once
// Lightmaps applied by hand: a manager that gives renderers sharing a material one texture
// array and each its own scale-offset and slice, and a single renderer's own lightmap. The
// property names bind the shader; its shading is not here.

#include <memory>
#include <optional>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/Resource.h"
#include "platform/math/Vector4.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureArray.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

struct RenderersParams {
    std::weak_ptr<Platform::Renderer> Renderer;
    // Lightmap scale x, scale y, offset x, offset y.
    Platform::Vector4 LightMapST;
    // The renderer's lightmap in the array.
    float Slice = 0.0f;

    static const Platform::SerializedMembers<RenderersParams>& Serialized();
};

class BakedLightmapParams final : public Platform::Resource {
public:
    ~BakedLightmapParams() override;

    std::shared_ptr<const Platform::Texture2DArray> LightmapArray;
    std::vector<RenderersParams> Renderers;

    static const Platform::SerializedMembers<BakedLightmapParams>& Serialized();
};

class BakedLightmapManager final : public Platform::Component {
public:
    BakedLightmapManager();
    ~BakedLightmapManager() override;

    // Also offered as an editor command.
    void SetBakedParameters();

    std::shared_ptr<const BakedLightmapParams> LightmapParams;

    static const Platform::SerializedMembers<BakedLightmapManager>& Serialized();

protected:
    void Start() override;

private:
    std::optional<Platform::MaterialPropertyBlock> propertyBlock_;
};

class LightmapBaker final : public Platform::Component {
public:
    LightmapBaker();
    ~LightmapBaker() override;

    std::shared_ptr<const Platform::Texture2D> lightMap_;
    Platform::Vector4 lightMapST_;

    bool HasPropertyBlock() const { return propertyBlock_.has_value(); }

    static const Platform::SerializedMembers<LightmapBaker>& Serialized();

protected:
    void OnEnable() override;

private:
    std::optional<Platform::MaterialPropertyBlock> propertyBlock_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::RenderersParams, "Client.RenderersParams")
EMBER_TYPE_NAME(Client::BakedLightmapParams, "Client.BakedLightmapParams")
EMBER_TYPE_NAME(Client::BakedLightmapManager, "Client.BakedLightmapManager")
EMBER_TYPE_NAME(Client::LightmapBaker, "Client.LightmapBaker")
