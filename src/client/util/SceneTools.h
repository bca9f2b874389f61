#pragma once
// Scene components that change lighting, render settings, the quality level or a timeline
// while their node is shown, and put back what they changed when it is hidden.

#include <cstdint>
#include <vector>

#include "base/TypeName.h"
#include "client/core/SceneSingleton.h"
#include "client/core/SingletonMandatory.h"
#include "math/OrderedDictionary.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/render/Light.h"
#include "platform/render/ObjectHandle.h"
#include "platform/render/RenderSettings.h"

namespace Client {

// Hides every other active directional light while enabled.
class DirectionLightOverrider : public Platform::Component {
public:
    // The light left alone.
    void SetLight(Platform::ObjectHandle<Platform::Light> light) { light_ = std::move(light); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ObjectHandle<Platform::Light> light_;
    // The hidden lights, by which their nodes are found again; a destroyed one drops out.
    std::vector<Platform::ObjectHandle<Platform::Light>> lights_;
};

// The scene's main directional light.
class GlobalLight : public SceneSingleton<GlobalLight> {
public:
    Platform::ObjectHandle<Platform::Light> Light() const { return globalDirectionalLight_; }
    void SetGlobalDirectionalLight(Platform::ObjectHandle<Platform::Light> light) {
        globalDirectionalLight_ = std::move(light);
    }
    bool IsActive() const;
    // Without a light this does nothing.
    void SetLight(bool isActive);

private:
    Platform::ObjectHandle<Platform::Light> globalDirectionalLight_;
};

// Gives the main light another colour and intensity while enabled.
class GlobalLightColorOverrider : public Platform::Component {
public:
    void SetColor(Platform::Color color) { color_ = color; }
    void SetIntensity(float intensity) { intensity_ = intensity; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Color color_{1.0f, 1.0f, 1.0f, 1.0f};
    float intensity_ = 1.0f;
    Platform::Color prevColor_{};
    float prevIntensity_ = 0.0f;
    // The light whose values were replaced, so disable restores that one.
    Platform::ObjectHandle<Platform::Light> overridden_;
};

// A timeline resumes where it stood when its node was hidden.
class PlayableDirectorResumeTime : public Platform::Component {
public:
    void SetPlayableDirector(Platform::ObjectHandle<Platform::PlayableDirector> director) {
        playableDirector_ = std::move(director);
    }
    double CurrentTime() const { return currentTime_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ObjectHandle<Platform::PlayableDirector> playableDirector_;
    double currentTime_ = 0.0;
};

class SwitchQualitySettings : public Platform::Component {
public:
    void SetQualityLevels(int32_t onEnable, int32_t onDisable) {
        qualityLevelOnEnable_ = onEnable;
        qualityLevelOnDisable_ = onDisable;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int32_t qualityLevelOnEnable_ = 0;
    int32_t qualityLevelOnDisable_ = 0;
};

// One entry of the render-settings stack: the values it writes while it is on top.
class SwitchRenderSettingsScene : public Platform::Component {
public:
    // The authored values, in the order the editor shows them.
    struct Values {
        bool ApplySkybox = false;
        Platform::ObjectHandle<Platform::Material> SkyboxMaterial;
        bool ApplyLightSource = false;
        Platform::ObjectHandle<Platform::Light> LightSource;
        bool ApplyRealtimeShadowColor = false;
        Platform::Color RealtimeShadowColor{};
        bool ApplyAmbientLight = false;
        Platform::AmbientMode AmbientMode = Platform::AmbientMode::Skybox;
        Platform::Color AmbientLightColor{};
        Platform::Color AmbientSkyColor{};
        Platform::Color AmbientEquatorColor{};
        Platform::Color AmbientGroundColor{};
        bool ApplyReflectionMode = false;
        Platform::DefaultReflectionMode ReflectionMode = Platform::DefaultReflectionMode::Skybox;
        bool AllowGlobalLight = false;
        Platform::ObjectHandle<Platform::Light> UniqueDirectionalLight;
        bool ApplyFog = false;
        Platform::Color FogColor{};
        Platform::FogMode FogMode = Platform::FogMode::Linear;
        float FogDensity = 0.0f;
        float FogStartDistance = 0.0f;
        float FogEndDistance = 0.0f;
    };

    const Values& Settings() const { return values_; }
    void SetSettings(Values values) { values_ = std::move(values); }

    // Writes these settings into the render settings. An ambient mode outside the four fails
    // with ArgumentOutOfRangeException right after the mode is written.
    void Apply();
    Platform::ObjectHandle<Platform::Light> GetUniqueLight() const { return values_.UniqueDirectionalLight; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Values values_;
};

// The enabled render-settings components in the order they were enabled, bottom first.
class SwitchRenderSettingsManager : public SingletonMandatory<SwitchRenderSettingsManager> {
public:
    const std::vector<SwitchRenderSettingsScene*>& List() const { return list_; }

    void Stack(SwitchRenderSettingsScene& settings);
    // Ignored for a component that is not stacked.
    void Release(SwitchRenderSettingsScene& settings);

private:
    void ApplySettings(SwitchRenderSettingsScene& settings);

    const SwitchRenderSettingsScene* currentTop_ = nullptr;
    // Each entry leaves the stack in its own OnDisable, which destruction runs first.
    std::vector<SwitchRenderSettingsScene*> list_;
    // Insertion-ordered, so the lights go off in a repeatable order.
    Battle::Utils::OrderedCollections::OrderedDictionary<const SwitchRenderSettingsScene*,
                                                         Platform::ObjectHandle<Platform::Light>>
        uniqueGlobalLight_;
};

// Editor-only helpers: inside the game they do nothing.
class AutoAlignAngles : public Platform::Component {};
class AutoNameChild : public Platform::Component {};
class InverseTransformOrder : public Platform::Component {};

}  // namespace Client

EMBER_TYPE_NAME(Client::DirectionLightOverrider, "Client.DirectionLightOverrider")
EMBER_TYPE_NAME(Client::GlobalLight, "Client.GlobalLight")
EMBER_TYPE_NAME(Client::GlobalLightColorOverrider, "Client.GlobalLightColorOverrider")
EMBER_TYPE_NAME(Client::PlayableDirectorResumeTime, "Client.PlayableDirectorResumeTime")
EMBER_TYPE_NAME(Client::SwitchQualitySettings, "Client.SwitchQualitySettings")
EMBER_TYPE_NAME(Client::SwitchRenderSettingsScene, "Client.SwitchRenderSettingsScene")
EMBER_TYPE_NAME(Client::AutoAlignAngles, "Client.AutoAlignAngles")
EMBER_TYPE_NAME(Client::AutoNameChild, "Client.AutoNameChild")
EMBER_TYPE_NAME(Client::InverseTransformOrder, "Client.InverseTransformOrder")
