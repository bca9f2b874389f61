#pragma once
// Small views of the card chest purchase: one rarity and its chance, and the lucky points bar.

#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/Color.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Model::Configs {
class RarityConfig;
}
namespace Platform {
class Label;
class Slider;
}  // namespace Platform

namespace Client {

class SimpleGradient;

class UIRarityEntry final : public UIBase {
public:
    UIRarityEntry();
    ~UIRarityEntry() override;
    // The translated rarity name and ":", the chance as a whole percentage.
    void SetContent(const Model::Configs::RarityConfig& rarity, float chance);
    static const Platform::SerializedMembers<UIRarityEntry>& Serialized();

private:
    std::weak_ptr<Platform::Label> rarityText_;
    std::weak_ptr<Platform::Label> chanceText_;
};

class UILuckyPointsSlider final : public UIBase {
public:
    UILuckyPointsSlider();
    ~UILuckyPointsSlider() override;
    // Shows from, then runs to to after the delay when they differ.
    void SetContent(float from, float to, float max);
    void SetProgress(float progress);
    // "{0}/{1}": the progress rounded halves to even, the maximum in its shortest form.
    static std::string ProgressText(float progress, float max);
    float Shown() const { return shown_; }
    static const Platform::SerializedMembers<UILuckyPointsSlider>& Serialized();

protected:
    void TearDown() override;

private:
    std::weak_ptr<Platform::Slider> slider_;
    std::weak_ptr<Platform::Label> progressText_;
    std::weak_ptr<SimpleGradient> fillImageGradient_;
    float animationDelay_ = 1.0f;
    float animationDuration_ = 1.0f;
    Platform::Color progressNormalColor1_{1, 1, 1, 1};
    Platform::Color progressNormalColor2_{1, 1, 1, 1};
    Platform::Color progressCompletedColor1_{1, 1, 1, 1};
    Platform::Color progressCompletedColor2_{1, 1, 1, 1};
    float maxProgress_ = 0.0f;
    float shown_ = 0.0f;
    Platform::TweenHandle tween_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIRarityEntry, "Client.UIRarityEntry")
EMBER_TYPE_NAME(Client::UILuckyPointsSlider, "Client.UILuckyPointsSlider")
