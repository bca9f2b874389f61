/*
 * Turns the baked animation atlas into one texture and binds it as "_PosTex" to the materials that
 * read it. Load decodes the asset's bytes and keeps the result in atlasTexture_, which AssignAtlas
 * later hands to single materials on request. Load has to run first, since AssignAtlas leaves a
 * material alone while there is no texture.
 */
#include "client/battle/views/AnimationsAtlas.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string>

#include "base/Exceptions.h"
#include "client/battle/views/UnitView.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/util/TypeRegistry.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/NameHash.h"
#include "platform/render/ImageConversion.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {
namespace {

bool MentionsPowerVr(std::string text) {
    // The text is a copy, so lowering it leaves the caller's string alone. The unsigned char
    // parameter matters: tolower is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text.find("powervr") != std::string::npos;
}

}  // namespace

AnimationsAtlas::AnimationsAtlas() = default;
AnimationsAtlas::~AnimationsAtlas() = default;

int32_t AnimationsAtlas::PosTex() {
    static const int32_t id = Platform::NameToId("_PosTex");
    return id;
}

const Platform::SerializedMembers<AnimationsAtlas>& AnimationsAtlas::Serialized() {
    using M = Platform::SerializedMembers<AnimationsAtlas>;
    static const M members{
        M::Member<&AnimationsAtlas::atlasBin_>("_atlasBin"),
        M::Member<&AnimationsAtlas::atlasSize_>("_atlasSize"),
        M::Member<&AnimationsAtlas::materialsForEffects_>("_materialsForEffects"),
        M::Member<&AnimationsAtlas::materials_>("_materials"),
    };
    return members;
}

void AnimationsAtlas::Load() const {
    if (!Platform::Engine::Current()->IsPlaying()) return;
    if (!atlasBin_) throw Ember::InvalidOperationException("Can not load null animations atlas");
    const bool isPowerVr =
        MentionsPowerVr(Platform::Device::GraphicsDeviceName()) || MentionsPowerVr(Platform::Device::GraphicsDeviceVendor());
    auto decoded = std::make_shared<Platform::Texture2D>(2, 2, Platform::TextureFormat::RGBAFloat, false, true);
    decoded->Name = atlasBin_->Name;
    Platform::ImageConversion::LoadImage(*decoded, atlasBin_->Text, true, atlasBin_->Name);
    if (isPowerVr) {
        // On PowerVR the decoded image is drawn into a square float target of atlasSize_ pixels a
        // side. Only the target is kept; atlasAsset_ is cleared, so the decoded texture goes when
        // Load returns.
        auto target = std::make_shared<Platform::RenderTexture>(atlasSize_, atlasSize_, 0,
                                                                Platform::RenderTextureFormat::ARGBFloat);
        target->SetFilterMode(Platform::FilterMode::Bilinear);
        Platform::RenderTexture::SetActive(target);
        Platform::Graphics::Blit(*decoded, *target);
        atlasTexture_ = std::shared_ptr<const Platform::RenderTexture>(target);
        atlasAsset_.reset();
    } else {
        atlasAsset_ = decoded;
        atlasTexture_ = std::shared_ptr<const Platform::Texture2D>(decoded);
    }
    // Both branches have set atlasTexture_ by now, so the dereference holds.
    SetEffectsTexture(PosTex(), *atlasTexture_);
}

void AnimationsAtlas::AssignAtlas(Platform::Material& material) const {
    if (atlasTexture_) material.Write(PosTex(), *atlasTexture_);
}

void AnimationsAtlas::SetEffectsTexture(int32_t propertyId, const Platform::ShaderValue& texture) const {
    for (const auto& entry : materialsForEffects_) {
        // Empty list entries and empty material slots are skipped, so a partly filled asset still
        // binds the rest.
        if (!entry) continue;
        for (const auto& [key, material] : *entry->Elements.Dictionary()) {
            if (material) material->GetMaterial()->Write(propertyId, texture);
        }
    }
}

void RegisterBattleViewAssetTypes() {
    static std::once_flag once;
    // The asset's own registrations run once per process, however often this is called.
    // RegisterViewTypes stands outside the guard and is called each time.
    std::call_once(once, [] {
        RegisterSettingsAssetTypes();
        Platform::ResourceTypes::Register<AnimationsAtlas>();
        Reflection::TypeRegistry::Shared()
            .Register<AnimationsAtlas>("Client")
            .Attribute(std::make_shared<BundledSettingsAssetAttribute>(AnimationsAtlas::BundleKey,
                                                                       AnimationsAtlas::AssetPath));
    });
    RegisterViewTypes();
}

}  // namespace Client
