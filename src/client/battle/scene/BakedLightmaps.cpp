/*
 * Feeds baked lightmaps to shaders through the renderers' material property blocks. The manager
 * runs once at Start, or on a direct call, and walks the entries of its params resource; what all
 * entries share goes on the material, what differs goes into each renderer's block. The baker
 * instead handles the first renderer of its own node, and does so at each enable. Both load a
 * renderer's present block before adding their values to it.
 */
#include "client/battle/scene/BakedLightmaps.h"

#include "client/util/ScenePools.h"
#include "platform/SceneNode.h"

namespace Client {

const Platform::SerializedMembers<RenderersParams>& RenderersParams::Serialized() {
    using M = Platform::SerializedMembers<RenderersParams>;
    // The scale-offset is a four-vector, which assets do not hold yet: the baker sets it.
    static const M members{M::Member<&RenderersParams::Renderer>("Renderer"),
                           M::Member<&RenderersParams::Slice>("Slice")};
    return members;
}

BakedLightmapParams::~BakedLightmapParams() = default;

const Platform::SerializedMembers<BakedLightmapParams>& BakedLightmapParams::Serialized() {
    using M = Platform::SerializedMembers<BakedLightmapParams>;
    // The asset key is "RenderersParams" although the field is Renderers. Assets are matched by
    // the string, so the field can be renamed freely but the key can't.
    static const M members{M::Member<&BakedLightmapParams::Renderers>("RenderersParams")};
    return members;
}

BakedLightmapManager::BakedLightmapManager() : Platform::Component(Platform::ComponentUpdates::None) {}

BakedLightmapManager::~BakedLightmapManager() = default;

void BakedLightmapManager::Start() { SetBakedParameters(); }

// Can be run again after the params change, since it just writes the values anew. An entry whose
// renderer is gone is skipped: with three entries and the second expired, the first and third are
// still set.
void BakedLightmapManager::SetBakedParameters() {
    if (!LightmapParams) {
        return;
    }
    if (!propertyBlock_) propertyBlock_.emplace();
    for (const RenderersParams& entry : LightmapParams->Renderers) {
        const auto renderer = entry.Renderer.lock();
        if (!renderer) continue;
        // The array is the same for every entry, so it can sit on the shared material; entries
        // with a common material merely set it again. Scale-offset and slice differ per renderer
        // and would overwrite each other there.
        if (auto material = renderer->SharedMaterial()) {
            material->SetTexture("_LightMapArray", LightmapParams->LightmapArray);
        }
        // Setting a block replaces the renderer's whole block, so the present one is fetched first
        // to keep properties set elsewhere.
        renderer->GetPropertyBlock(*propertyBlock_);
        propertyBlock_->SetVector("_LightMap_ST1", entry.LightMapST);
        propertyBlock_->SetFloat("_Slice", entry.Slice);
        renderer->SetPropertyBlock(*propertyBlock_);
    }
}

const Platform::SerializedMembers<BakedLightmapManager>& BakedLightmapManager::Serialized() {
    using M = Platform::SerializedMembers<BakedLightmapManager>;
    static const M members{M::Member<&BakedLightmapManager::LightmapParams>("LightmapParams")};
    return members;
}

LightmapBaker::LightmapBaker() : Platform::Component(Platform::ComponentUpdates::None) {}

LightmapBaker::~LightmapBaker() = default;

// With a lightmap the block is filled and applied; without one, a block left from an earlier
// enable is withdrawn; with neither, the renderer isn't touched. The fields are read only here, so
// a change made while enabled shows at the next enable.
void LightmapBaker::OnEnable() {
    const auto renderer = Node() != nullptr ? Detail::FirstComponent<Platform::Renderer>(*Node()) : nullptr;
    if (!renderer) return;
    if (lightMap_) {
        if (!propertyBlock_) propertyBlock_.emplace();
        renderer->GetPropertyBlock(*propertyBlock_);
        propertyBlock_->SetTexture("_LightMap", lightMap_);
        propertyBlock_->SetVector("_LightMap_ST", lightMapST_);
        renderer->SetPropertyBlock(*propertyBlock_);
    } else if (propertyBlock_) {
        // Applying the emptied block takes the earlier lightmap off the renderer. The reset then
        // makes further enables without a lightmap do nothing.
        propertyBlock_->Clear();
        renderer->SetPropertyBlock(*propertyBlock_);
        propertyBlock_.reset();
    }
}

const Platform::SerializedMembers<LightmapBaker>& LightmapBaker::Serialized() {
    using M = Platform::SerializedMembers<LightmapBaker>;
    // Only the texture comes from the asset. Code has to set lightMapST_ before the enable that is
    // to use it.
    static const M members{M::Member<&LightmapBaker::lightMap_>("_lightMap")};
    return members;
}

}  // namespace Client
