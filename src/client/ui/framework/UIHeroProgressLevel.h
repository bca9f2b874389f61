#pragma once
// The hero level bar: the shards collected toward the next level, drawn from whatever source
// the owner gives it (the player's saved hero, a card-draw summary).

#include <cstdint>
#include <memory>
#include <utility>

#include "base/TypeName.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Image;
class Label;
class Slider;
class Sprite;
}  // namespace Platform

namespace Client {

class SimpleGradient;

class IUIProgressLevelDataSource {
public:
    virtual ~IUIProgressLevelDataSource();
    virtual int32_t Level(int32_t experience) = 0;
    // The (min, max) progress range of that level.
    virtual std::pair<int32_t, int32_t> Bounds(int32_t level) = 0;
    virtual bool IsUpgradeAvailable(int32_t experience) = 0;
    virtual bool IsMaxLevel() = 0;
};

class UIHeroProgressLevel : public Platform::Component {
public:
    static constexpr float AnimationTime = 1.0f;

    UIHeroProgressLevel();
    ~UIHeroProgressLevel() override;

    void Init(IUIProgressLevelDataSource* dataSource) { dataSource_ = dataSource; }
    void SetDataSource(IUIProgressLevelDataSource* dataSource) { dataSource_ = dataSource; }
    IUIProgressLevelDataSource* DataSource() const { return dataSource_; }

    void SetExperience(int32_t experience);
    // Moves only the bar while the integer part stays the same.
    void SetExperienceFloat(float experience);
    // Tweens from the stored value to the target.
    void SetExperienceAnimated(float target);

    int32_t Experience() const { return experience_; }
    float ExperienceFloat() const { return experienceFloat_; }
    // The bar's fill, 0..1, and whether the upgrade look is on.
    float BarValue() const { return barValue_; }
    bool IsUpgradeLook() const { return upgradeLook_; }

    static const Platform::SerializedMembers<UIHeroProgressLevel>& Serialized();

    // Layout references and looks.
    std::weak_ptr<Platform::Label> progressText_;
    std::weak_ptr<Platform::Label> levelText_;
    std::weak_ptr<Platform::Image> levelIcon_;
    std::weak_ptr<Platform::Slider> bar_;
    std::weak_ptr<SimpleGradient> barGradient_;
    Platform::Color barNoUpgradeColor1_{0.6f, 0.6f, 0.6f, 1.0f};
    Platform::Color barNoUpgradeColor2_{0.4f, 0.4f, 0.4f, 1.0f};
    Platform::Color barUpgradeColor1_{0.3f, 0.9f, 0.3f, 1.0f};
    Platform::Color barUpgradeColor2_{0.1f, 0.6f, 0.1f, 1.0f};
    std::shared_ptr<const Platform::Sprite> levelIconNoUpgrade_;
    std::shared_ptr<const Platform::Sprite> levelIconUpgrade_;


private:
    void SetBar(float value);
    void SetLook(bool upgrade);

    IUIProgressLevelDataSource* dataSource_ = nullptr;
    int32_t experience_ = 0;
    float experienceFloat_ = 0.0f;
    float barValue_ = 0.0f;
    bool upgradeLook_ = false;
    Platform::TweenHandle tween_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIHeroProgressLevel, "Client.UIHeroProgressLevel")
