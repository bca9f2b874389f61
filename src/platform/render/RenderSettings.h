#pragma once
// The scene-wide render values, quality levels and shader globals. Recorded, not rendered:
// lights light nothing and fog hides nothing; what is kept is each value and the order of
// the writes.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/Color.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/ObjectHandle.h"

namespace Platform {

class RenderTexture;
struct PlatformSettings;

enum class AmbientMode : int32_t { Skybox = 0, Trilight = 1, Flat = 2, Custom = 3 };
enum class DefaultReflectionMode : int32_t { Skybox = 0, Custom = 1 };
enum class FogMode : int32_t { Linear = 0, Exponential = 1, ExponentialSquared = 2 };

using RenderSettingValue = std::variant<bool, float, Color, AmbientMode, DefaultReflectionMode, FogMode,
                                        ObjectHandle<Material>, ObjectHandle<Light>>;

// One write to the render settings: the member's name and the value written.
struct RenderSettingChange {
    std::string Member;
    RenderSettingValue Value;
    bool operator==(const RenderSettingChange&) const = default;
};

class RenderSettings {
public:
    AmbientMode GetAmbientMode() const { return ambientMode_; }
    void SetAmbientMode(AmbientMode mode) { Write("ambientMode", ambientMode_, mode); }
    Color AmbientLight() const { return ambientLight_; }
    void SetAmbientLight(Color color) { Write("ambientLight", ambientLight_, color); }
    Color AmbientSkyColor() const { return ambientSky_; }
    void SetAmbientSkyColor(Color color) { Write("ambientSkyColor", ambientSky_, color); }
    Color AmbientEquatorColor() const { return ambientEquator_; }
    void SetAmbientEquatorColor(Color color) { Write("ambientEquatorColor", ambientEquator_, color); }
    Color AmbientGroundColor() const { return ambientGround_; }
    void SetAmbientGroundColor(Color color) { Write("ambientGroundColor", ambientGround_, color); }
    ObjectHandle<Material> Skybox() const { return skybox_; }
    void SetSkybox(ObjectHandle<Material> material) { Write("skybox", skybox_, std::move(material)); }
    ObjectHandle<Light> Sun() const { return sun_; }
    void SetSun(ObjectHandle<Light> light) { Write("sun", sun_, std::move(light)); }
    Color RealtimeShadowColor() const { return shadowColor_; }
    void SetRealtimeShadowColor(Color color) { Write("realtimeShadowColor", shadowColor_, color); }
    DefaultReflectionMode GetDefaultReflectionMode() const { return reflectionMode_; }
    void SetDefaultReflectionMode(DefaultReflectionMode mode) { Write("defaultReflectionMode", reflectionMode_, mode); }
    bool Fog() const { return fog_; }
    void SetFog(bool on) { Write("fog", fog_, on); }
    Color FogColor() const { return fogColor_; }
    void SetFogColor(Color color) { Write("fogColor", fogColor_, color); }
    FogMode GetFogMode() const { return fogMode_; }
    void SetFogMode(FogMode mode) { Write("fogMode", fogMode_, mode); }
    float FogDensity() const { return fogDensity_; }
    void SetFogDensity(float density) { Write("fogDensity", fogDensity_, density); }
    float FogStartDistance() const { return fogStart_; }
    void SetFogStartDistance(float distance) { Write("fogStartDistance", fogStart_, distance); }
    float FogEndDistance() const { return fogEnd_; }
    void SetFogEndDistance(float distance) { Write("fogEndDistance", fogEnd_, distance); }

    // Every write, in call order.
    const std::vector<RenderSettingChange>& Changes() const { return changes_; }

private:
    template <typename V>
    void Write(const char* member, V& field, V value) {
        changes_.push_back({member, value});
        field = std::move(value);
    }

    AmbientMode ambientMode_ = AmbientMode::Skybox;
    Color ambientLight_{0.212f, 0.227f, 0.259f, 1.0f};
    Color ambientSky_{0.212f, 0.227f, 0.259f, 1.0f};
    Color ambientEquator_{0.114f, 0.125f, 0.133f, 1.0f};
    Color ambientGround_{0.047f, 0.043f, 0.035f, 1.0f};
    ObjectHandle<Material> skybox_;
    ObjectHandle<Light> sun_;
    Color shadowColor_{0.42f, 0.478f, 0.627f, 1.0f};
    DefaultReflectionMode reflectionMode_ = DefaultReflectionMode::Skybox;
    bool fog_ = false;
    Color fogColor_{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode_ = FogMode::ExponentialSquared;
    float fogDensity_ = 0.01f;
    float fogStart_ = 0.0f;
    float fogEnd_ = 300.0f;
    std::vector<RenderSettingChange> changes_;
};

// One switch of the quality level.
struct QualityChange {
    int32_t Level = 0;
    bool ApplyExpensiveChanges = false;
    bool operator==(const QualityChange&) const = default;
};

// The configured quality levels ("qualityLevels" of the settings); the last one at first.
class QualitySettings {
public:
    explicit QualitySettings(std::vector<std::string> names);

    const std::vector<std::string>& Names() const { return names_; }
    int32_t GetQualityLevel() const { return level_; }
    // An index outside the levels fails with ArgumentOutOfRangeException and changes nothing.
    void SetQualityLevel(int32_t index, bool applyExpensiveChanges);
    const std::vector<QualityChange>& Changes() const { return changes_; }

private:
    std::vector<std::string> names_;
    int32_t level_ = 0;
    std::vector<QualityChange> changes_;
};

// The render side of the process: render settings, quality levels, shader globals, the active
// render target and the temporary render targets. A process slot: tests install a fresh one.
class RenderState {
public:
    explicit RenderState(const PlatformSettings& settings);

    RenderSettings& Settings() { return settings_; }
    QualitySettings& Quality() { return quality_; }
    ShaderProperties& Globals() { return globals_; }
    // Temporary render targets handed out and not yet released.
    const std::vector<std::shared_ptr<RenderTexture>>& Temporaries() const { return temporaries_; }

    // Made from the current platform settings on first use.
    static std::shared_ptr<RenderState> Current();
    static std::shared_ptr<RenderState> Install(std::shared_ptr<RenderState> next);

private:
    friend class RenderTexture;
    RenderSettings settings_;
    QualitySettings quality_;
    ShaderProperties globals_;
    ObjectHandle<RenderTexture> active_;
    std::vector<std::shared_ptr<RenderTexture>> temporaries_;
};

}  // namespace Platform
