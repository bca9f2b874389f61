/*
 * Overrides lights, ambient and fog values, the quality level and a timeline's position from
 * enable and disable hooks. The light overriders work alone: on enable they note what they are
 * about to change, and on disable they undo it through handles, so a light destroyed in between is
 * skipped. Render settings go through one shared manager instead, because several entries can be
 * enabled at once: enabling an entry pushes and applies it, and releasing the top one applies the
 * entry below again.
 */
#include "client/util/SceneTools.h"

#include <algorithm>
#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/SceneNode.h"

namespace Client {

void DirectionLightOverrider::OnEnable() {
    lights_.clear();
    auto engine = Platform::Engine::Current();
    // With no light set, or one already destroyed, this is null and matches nothing, so the active
    // directional lights found are all hidden.
    const Platform::Light* keep = light_.Get();
    for (const auto& light : Platform::FindComponentsOfType<Platform::Light>(*engine)) {
        Platform::SceneNode* node = light->Node();
        // Nodes that are already off stay out of the list, since OnDisable would otherwise switch
        // on nodes that were hidden before this component was enabled.
        if (node == nullptr || !node->ActiveSelf() || light->Type() != Platform::LightType::Directional ||
            light.get() == keep) {
            continue;
        }
        engine->SetActive(*node, false);
        lights_.emplace_back(light);
    }
}

void DirectionLightOverrider::OnDisable() {
    auto engine = Platform::Engine::Current();
    for (const auto& light : lights_) {
        if (Platform::Light* live = light.Get(); live != nullptr && live->Node() != nullptr) {
            engine->SetActive(*live->Node(), true);
        }
    }
    lights_.clear();
}

bool GlobalLight::IsActive() const {
    const Platform::Light* light = globalDirectionalLight_.Get();
    return light != nullptr && light->Enabled();
}

void GlobalLight::SetLight(bool isActive) {
    if (Platform::Light* light = globalDirectionalLight_.Get()) {
        light->SetEnabled(isActive);
    }
}

void GlobalLightColorOverrider::OnEnable() {
    // Cleared first, so that an early return below leaves OnDisable nothing to restore.
    overridden_ = {};
    GlobalLight* global = GlobalLight::Instance();
    if (global == nullptr) {
        return;
    }
    // A scene without a main light has nothing to recolour.
    overridden_ = global->Light();
    Platform::Light* light = overridden_.Get();
    if (light == nullptr) {
        return;
    }
    // The old values must be read before the new ones are written, as OnDisable has no other
    // source for them. The replacements are read only here, so a later SetColor or SetIntensity
    // shows at the next enable.
    prevColor_ = light->GetColor();
    prevIntensity_ = light->Intensity();
    light->SetColor(color_);
    light->SetIntensity(intensity_);
}

void GlobalLightColorOverrider::OnDisable() {
    if (Platform::Light* light = overridden_.Get()) {
        light->SetColor(prevColor_);
        light->SetIntensity(prevIntensity_);
    }
    overridden_ = {};
}

void PlayableDirectorResumeTime::OnEnable() {
    if (Platform::PlayableDirector* director = playableDirector_.Get()) {
        // The time is set before Evaluate so that the timeline is evaluated at the restored
        // position. Until a first disable has stored one, that is 0.0.
        director->SetTime(currentTime_);
        director->Evaluate();
    }
}

void PlayableDirectorResumeTime::OnDisable() {
    if (const Platform::PlayableDirector* director = playableDirector_.Get()) {
        currentTime_ = director->Time();
    }
}

void SwitchQualitySettings::OnEnable() {
    Platform::RenderState::Current()->Quality().SetQualityLevel(qualityLevelOnEnable_, true);
}

void SwitchQualitySettings::OnDisable() {
    // This is the configured level, not the one in force before OnEnable, which is not recorded.
    Platform::RenderState::Current()->Quality().SetQualityLevel(qualityLevelOnDisable_, true);
}

// A group whose flag is off is not written, so the values already in force remain. The fog switch
// is written on every completed apply, and so is the global light's state if there is such a
// light.
void SwitchRenderSettingsScene::Apply() {
    Platform::RenderSettings& render = Platform::RenderState::Current()->Settings();
    const Values& v = values_;
    if (v.ApplyAmbientLight) {
        render.SetAmbientMode(v.AmbientMode);
        switch (v.AmbientMode) {
            case Platform::AmbientMode::Trilight:
                render.SetAmbientSkyColor(v.AmbientSkyColor);
                render.SetAmbientEquatorColor(v.AmbientEquatorColor);
                render.SetAmbientGroundColor(v.AmbientGroundColor);
                break;
            case Platform::AmbientMode::Flat:
                render.SetAmbientLight(v.AmbientLightColor);
                break;
            case Platform::AmbientMode::Skybox:
            case Platform::AmbientMode::Custom:
                break;
            default:
                throw Ember::ArgumentOutOfRangeException(
                    "_ambientMode", std::to_string(static_cast<int32_t>(v.AmbientMode)),
                    Ember::Format("The ambient mode {0} is none of sky-box, trilight, flat and custom.",
                                  static_cast<int32_t>(v.AmbientMode)));
        }
    }
    if (v.ApplySkybox) {
        render.SetSkybox(v.SkyboxMaterial);
    }
    if (v.ApplyLightSource) {
        render.SetSun(v.LightSource);
    }
    if (v.ApplyRealtimeShadowColor) {
        render.SetRealtimeShadowColor(v.RealtimeShadowColor);
    }
    if (v.ApplyReflectionMode) {
        render.SetDefaultReflectionMode(v.ReflectionMode);
    }
    if (GlobalLight* global = GlobalLight::Instance()) {
        global->SetLight(v.AllowGlobalLight);
    }
    render.SetFog(v.ApplyFog);
    if (v.ApplyFog) {
        render.SetFogColor(v.FogColor);
        render.SetFogMode(v.FogMode);
        render.SetFogDensity(v.FogDensity);
        render.SetFogStartDistance(v.FogStartDistance);
        render.SetFogEndDistance(v.FogEndDistance);
    }
}

void SwitchRenderSettingsScene::OnEnable() {
    SwitchRenderSettingsManager::Instance().Stack(*this);
}

void SwitchRenderSettingsScene::OnDisable() {
    SwitchRenderSettingsManager::Instance().Release(*this);
}

void SwitchRenderSettingsManager::ApplySettings(SwitchRenderSettingsScene& settings) {
    settings.Apply();
    const auto unique = settings.GetUniqueLight();
    Platform::Light* light = unique.Get();
    // Without a live directional light of its own, an entry leaves the lights recorded for other
    // entries as they are.
    if (light == nullptr || light->Type() != Platform::LightType::Directional) {
        return;
    }
    // Recorded lights go off before the new one goes on. When an entry is applied again its own
    // light is still in the table, so this loop turns it off and the call after it turns it back
    // on.
    for (const auto& switchedOn : uniqueGlobalLight_.Values()) {
        if (Platform::Light* other = switchedOn.Get()) {
            other->SetEnabled(false);
        }
    }
    light->SetEnabled(true);
    uniqueGlobalLight_.SetItem(&settings, unique);
}

void SwitchRenderSettingsManager::Stack(SwitchRenderSettingsScene& settings) {
    list_.push_back(&settings);
    ApplySettings(settings);
    currentTop_ = &settings;
}

void SwitchRenderSettingsManager::Release(SwitchRenderSettingsScene& settings) {
    const auto found = std::find(list_.begin(), list_.end(), &settings);
    if (found == list_.end()) {
        return;
    }
    const auto p = found - list_.begin();
    list_.erase(found);
    uniqueGlobalLight_.Remove(&settings);
    // With A below B, releasing B gives p = 1 and q = 0, so A is applied again. Releasing A
    // instead gives p = 0 and q = 0, which is now B, already the current top, so nothing is
    // rewritten.
    const auto q = p == 0 ? 0 : p - 1;
    if (q >= static_cast<std::ptrdiff_t>(list_.size())) {
        return;
    }
    SwitchRenderSettingsScene* next = list_[static_cast<size_t>(q)];
    if (next != currentTop_) {
        ApplySettings(*next);
        currentTop_ = next;
    }
}

}  // namespace Client
