#pragma once
// Helpers of development scenes: a camera drawn at a fraction of the screen and scaled up with
// a chosen filter, the level editor's placed-node bookkeeping, and the troop card content of
// the chest-opening scene.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/IUITroopCardContent.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector2.h"
#include "platform/render/ObjectHandle.h"
#include "platform/render/RenderTexture.h"
#include "platform/resources/Assets.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class TroopsConfig;
}

namespace Platform {
class Camera;
class NodeTemplate;
}  // namespace Platform

namespace DevTools {

class CameraLowRes final : public Platform::Component {
public:
    static constexpr int32_t Depth = 32;

    CameraLowRes();
    ~CameraLowRes() override;

    // The target is made again on the next frame.
    void SetContent(float factor) { scaleFactor_ = factor; }
    float GetFactor() const { return scaleFactor_; }
    const Platform::ObjectHandle<Platform::RenderTexture>& Target() const { return renderTexture_; }

    // The render hooks: draw into the small target, then let go of it.
    void OnPreRender();
    void OnPostRender();
    // The rendered picture, scaled up into the destination with the filter.
    void OnRenderImage(const Platform::Texture2D& source, Platform::RenderTexture& destination);

    float scaleFactor_ = 1.0f;
    Platform::FilterMode filterMode_ = Platform::FilterMode::Point;
    static const Platform::SerializedMembers<CameraLowRes>& Serialized();

protected:
    void OnCreate() override;
    void Update() override;
    void OnDisable() override;

private:
    void MakeTarget();
    void ReleaseTarget();

    Platform::ObjectHandle<Platform::RenderTexture> renderTexture_;
    std::weak_ptr<Platform::Camera> camera_;
    float prevScaleFactor_ = 0.0f;
};

class LevelEditorControl final : public Platform::Component {
public:
    struct ColorSquad {
        Platform::Color TargetColor;
        std::shared_ptr<const Platform::NodeTemplate> Squad;
        static const Platform::SerializedMembers<ColorSquad>& Serialized();
    };

    LevelEditorControl();
    ~LevelEditorControl() override;

    // Destroys the nodes placed for the target transform; its list stays, empty.
    void Remove();
    // Places nothing: the placement from the texture is left to the editor.
    void Create() {}

    std::map<const Platform::SceneNode*, std::vector<Platform::NodeHandle>>& SceneNodes() { return sceneNodes_; }

    std::vector<ColorSquad> colorSquads_;
    std::shared_ptr<const Platform::Texture2D> targetTexture_;
    Platform::Vector2 origin_;
    Platform::Vector2 direction_;
    float separation_ = 0.0f;
    Platform::NodeHandle targetTransform_;
    static const Platform::SerializedMembers<LevelEditorControl>& Serialized();

private:
    std::map<const Platform::SceneNode*, std::vector<Platform::NodeHandle>> sceneNodes_;
};

// A troop card of the chest-opening scene: the row's key as its name, always found.
class UITroopCardContent final : public Client::IUITroopCardContent {
public:
    UITroopCardContent(const Model::Configs::TroopsConfig& troopsConfig, std::shared_ptr<const Platform::Sprite> icon);
    ~UITroopCardContent() override;

    bool IsFound() const override { return true; }
    std::shared_ptr<const Platform::Sprite> Icon() const override { return icon_; }
    const Client::Rarity* GetRarity() const override { return rarity_; }
    const std::string& LocalizedName() const override { return localizedName_; }
    void OnClick() override {}

private:
    std::shared_ptr<const Platform::Sprite> icon_;
    const Client::Rarity* rarity_ = nullptr;
    std::string localizedName_;
};

void RegisterDevSceneHelperTypes();

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::CameraLowRes, "DevTools.CameraLowRes")
EMBER_TYPE_NAME(DevTools::LevelEditorControl, "DevTools.LevelEditorControl")
EMBER_TYPE_NAME(DevTools::LevelEditorControl::ColorSquad, "DevTools.LevelEditorControl.ColorSquad")
