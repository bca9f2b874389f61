#pragma once
// The vertex-animation atlas: one float texture of every troop's baked animation, decoded once
// at start-up and bound to the unit and effect materials.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/TypeName.h"
#include "client/config/settings/SettingsAssets.h"
#include "client/config/settings/UIStyleSettings.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/resources/Assets.h"

namespace Client {

class AnimationsAtlas final : public BundledSettingsAssetSingleton<AnimationsAtlas> {
public:
    static constexpr const char* BundleKey = "animationsAtlas";
    static constexpr const char* AssetPath = "Assets/Content/GameWorld/AnimationAtlasData/AnimationsAtlas.asset";

    AnimationsAtlas();
    ~AnimationsAtlas() override;

    // Decodes the atlas and hands it to every effects material; nothing outside play. The
    // decoded texture is the state of the loaded asset, not of its data, so a shared
    // read-only asset can load.
    void Load() const;
    // Sets the material's "_PosTex" to the atlas, once there is one.
    void AssignAtlas(Platform::Material& material) const;
    void SetEffectsTexture(int32_t propertyId, const Platform::ShaderValue& texture) const;

    const std::shared_ptr<const Platform::TextAsset>& AtlasBin() const { return atlasBin_; }
    // Null once the atlas went into a render target.
    const std::shared_ptr<Platform::Texture2D>& AtlasAsset() const { return atlasAsset_; }
    // The texture in use: the decoded texture or the render target; none before Load.
    const std::optional<Platform::ShaderValue>& AtlasTexture() const { return atlasTexture_; }

    // The id of "_PosTex".
    static int32_t PosTex();
    static const Platform::SerializedMembers<AnimationsAtlas>& Serialized();

private:
    std::shared_ptr<const Platform::TextAsset> atlasBin_;
    int32_t atlasSize_ = 4096;
    std::vector<std::shared_ptr<const MaterialsForSquadInfos>> materialsForEffects_;
    std::vector<std::shared_ptr<const Platform::MaterialAsset>> materials_;
    mutable std::shared_ptr<Platform::Texture2D> atlasAsset_;
    mutable std::optional<Platform::ShaderValue> atlasTexture_;
};

// The resource and bundle registrations of the unit view assets.
void RegisterBattleViewAssetTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::AnimationsAtlas, "Client.AnimationsAtlas")
