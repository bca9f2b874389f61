/*
 * Draws a camera through a temporary render target sized by a scale factor, destroys nodes
 * recorded for a level editor target, and wraps a troop config row as card content. The camera
 * component makes its target on creation and again when the factor changes; the pre-render hook
 * attaches it, the post-render hook detaches it, and disabling gives it back. The level editor
 * part works on a map that other code fills through SceneNodes().
 */
#include "tools/dev/DevSceneHelpers.h"

#include <cmath>

#include "client/config/settings/GachaInfo.h"
#include "config/battle/TroopsConfig.h"
#include "platform/Engine.h"
#include "platform/camera/Camera.h"
#include "platform/render/Screen.h"
#include "platform/resources/ResourceTypes.h"

namespace DevTools {

CameraLowRes::CameraLowRes() : Platform::Component(Platform::ComponentUpdates::Update) {}
CameraLowRes::~CameraLowRes() = default;

void CameraLowRes::OnCreate() {
    camera_ = Node()->GetComponent<Platform::Camera>();
    MakeTarget();
}

void CameraLowRes::MakeTarget() {
    // Recorded before the early return, so a factor of 0 or less is handled once and Update does
    // not call again every frame.
    prevScaleFactor_ = scaleFactor_;
    // A factor of 0 or less keeps the target there is.
    if (scaleFactor_ <= 0.0f) return;
    ReleaseTarget();
    // The division is truncated to whole pixels: a 1920 by 1080 screen at factor 7 gives 274 by
    // 154.
    const auto width = static_cast<int32_t>(static_cast<float>(Platform::Screen::Width()) / scaleFactor_);
    const auto height = static_cast<int32_t>(static_cast<float>(Platform::Screen::Height()) / scaleFactor_);
    renderTexture_ = Platform::RenderTexture::GetTemporary(width, height, Depth);
    if (auto* target = renderTexture_.Get()) target->SetFilterMode(filterMode_);
}

// The handle is emptied after the release, so a second call finds nothing and the same texture is
// not given back twice.
void CameraLowRes::ReleaseTarget() {
    if (renderTexture_) Platform::RenderTexture::ReleaseTemporary(renderTexture_);
    renderTexture_ = {};
}

// Only a change of the factor remakes the target; a new screen size waits for one.
void CameraLowRes::Update() {
    // Compared with the factor of the last MakeTarget call, so small steps add up: from 2.0, a
    // move to 2.0005 is ignored, but a further one to 2.002 remakes the target.
    if (std::fabs(scaleFactor_ - prevScaleFactor_) > 0.001f) MakeTarget();
}

void CameraLowRes::OnPreRender() {
    if (auto camera = camera_.lock()) camera->SetTargetTexture(renderTexture_);
}

void CameraLowRes::OnPostRender() {
    if (auto camera = camera_.lock()) camera->SetTargetTexture({});
    Platform::RenderTexture::SetActive({});
}

void CameraLowRes::OnRenderImage(const Platform::Texture2D& source, Platform::RenderTexture& destination) {
    // Set on every image, so a new filterMode_ shows here without remaking the target, whose own
    // filter is set only when it is made.
    source.SetFilterMode(filterMode_);
    Platform::Graphics::Blit(source, destination);
}

void CameraLowRes::OnDisable() { ReleaseTarget(); }

const Platform::SerializedMembers<CameraLowRes>& CameraLowRes::Serialized() {
    using M = Platform::SerializedMembers<CameraLowRes>;
    static const M members{M::Member<&CameraLowRes::scaleFactor_>("_scaleFactor")};
    return members;
}

const Platform::SerializedMembers<LevelEditorControl::ColorSquad>& LevelEditorControl::ColorSquad::Serialized() {
    using M = Platform::SerializedMembers<ColorSquad>;
    static const M members{M::Member<&ColorSquad::TargetColor>("TargetColor"), M::Member<&ColorSquad::Squad>("Squad")};
    return members;
}

LevelEditorControl::LevelEditorControl() = default;
LevelEditorControl::~LevelEditorControl() = default;

// The map is keyed by the node's address, so the target must still resolve for its list to be
// found; with no target or no entry nothing is destroyed.
void LevelEditorControl::Remove() {
    const auto* target = targetTransform_.Get();
    if (target == nullptr) return;
    const auto it = sceneNodes_.find(target);
    if (it == sceneNodes_.end()) return;
    auto& engine = *Platform::Engine::Current();
    for (const auto& handle : it->second) {
        // A handle whose node is already gone gives null and is skipped.
        if (auto* node = handle.Get()) engine.Destroy(*node);
    }
    it->second.clear();
}

const Platform::SerializedMembers<LevelEditorControl>& LevelEditorControl::Serialized() {
    using M = Platform::SerializedMembers<LevelEditorControl>;
    static const M members{M::Member<&LevelEditorControl::colorSquads_>("_colorSquads"),
                           M::Member<&LevelEditorControl::targetTexture_>("_targetTexture"),
                           M::Member<&LevelEditorControl::origin_>("_origin"),
                           M::Member<&LevelEditorControl::direction_>("_direction"),
                           M::Member<&LevelEditorControl::separation_>("_separation"),
                           M::Member<&LevelEditorControl::targetTransform_>("_targetTransform")};
    return members;
}

// rarity_ is a plain pointer that the card does not own, so the rarity must outlive the card.
// RarityInfo must already have an instance, as it is used unchecked.
UITroopCardContent::UITroopCardContent(const Model::Configs::TroopsConfig& troopsConfig,
                                       std::shared_ptr<const Platform::Sprite> icon)
    : icon_(std::move(icon)),
      rarity_(Client::RarityInfo::Instance()->GetRarity(troopsConfig.RarityIdRef())),
      localizedName_(troopsConfig.Key()) {}

UITroopCardContent::~UITroopCardContent() = default;

void RegisterDevSceneHelperTypes() {
    Platform::ResourceTypes::Register<CameraLowRes>();
    Platform::ResourceTypes::Register<LevelEditorControl>();
}

}  // namespace DevTools
