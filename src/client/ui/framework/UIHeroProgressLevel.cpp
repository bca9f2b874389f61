/*
 * Turns an experience count into a level number, a progress text, a bar fill and one of two looks,
 * asking a data source for levels and bounds. SetExperience redraws all of these;
 * SetExperienceFloat redraws only the bar between whole numbers, and SetExperienceAnimated drives
 * that method from a tween. They share experienceFloat_, which the tween reads as its start and
 * writes through on each step.
 */
#include "client/ui/framework/UIHeroProgressLevel.h"

#include <cmath>
#include <string>

#include "client/ui/framework/UIMeshEffects.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"

namespace Client {

IUIProgressLevelDataSource::~IUIProgressLevelDataSource() = default;

UIHeroProgressLevel::UIHeroProgressLevel() = default;
UIHeroProgressLevel::~UIHeroProgressLevel() = default;

// The value is stored even without a data source, but nothing is drawn then, and setting a source
// later doesn't redraw by itself. The source is a raw pointer this class doesn't own, so it has to
// outlive its use here.
void UIHeroProgressLevel::SetExperience(int32_t experience) {
    experience_ = experience;
    experienceFloat_ = static_cast<float>(experience);
    if (dataSource_ == nullptr) return;
    const int32_t level = dataSource_->Level(experience);
    if (auto label = levelText_.lock()) label->SetText(std::to_string(level));
    if (dataSource_->IsMaxLevel()) {
        if (auto label = progressText_.lock()) label->SetText("MAX");
        SetLook(false);
        SetBar(1.0f);
        return;
    }
    const auto [min, max] = dataSource_->Bounds(level);
    // Progress counts from the level's lower bound: with bounds (10, 30), experience 15 gives the
    // text 5/20 and a fill of 0.25. A span below 1 shows a full bar, which also avoids dividing by
    // zero.
    const int32_t current = experience - min;
    const int32_t span = max - min;
    if (auto label = progressText_.lock()) label->SetText(std::to_string(current) + "/" + std::to_string(span));
    SetBar(span < 1 ? 1.0f : static_cast<float>(current) / static_cast<float>(span));
    SetLook(dataSource_->IsUpgradeAvailable(experience));
}

void UIHeroProgressLevel::SetExperienceFloat(float experience) {
    const auto whole = static_cast<int32_t>(std::trunc(experience));
    // A change of whole number, up or down, needs the full redraw. SetExperience drops the
    // fraction: going from 14.9 to 15.2 stores 15.0, and the next step within 15 brings the
    // fraction back.
    if (whole != experience_) {
        SetExperience(whole);
        return;
    }
    experienceFloat_ = experience;
    if (dataSource_ == nullptr) return;
    // The max-level look keeps its full bar.
    if (dataSource_->IsMaxLevel()) return;
    const auto [min, max] = dataSource_->Bounds(dataSource_->Level(whole));
    const int32_t span = max - min;
    SetBar(span < 1 ? 1.0f : (experience - static_cast<float>(min)) / static_cast<float>(span));
}

void UIHeroProgressLevel::SetExperienceAnimated(float target) {
    // The old tween has to stop first, or both would write experienceFloat_ in turn. The lambdas
    // capture this, so the new tween is linked to the node.
    tween_.Kill();
    tween_ = Platform::Tween::To([this] { return experienceFloat_; }, [this](float value) { SetExperienceFloat(value); },
                                 target, AnimationTime);
    if (Node() != nullptr) tween_.SetLink(*Node());
}

void UIHeroProgressLevel::SetBar(float value) {
    barValue_ = value;
    if (auto bar = bar_.lock()) bar->SetValueWithoutNotify(value);
}

void UIHeroProgressLevel::SetLook(bool upgrade) {
    upgradeLook_ = upgrade;
    if (auto icon = levelIcon_.lock()) icon->SetSprite(upgrade ? levelIconUpgrade_ : levelIconNoUpgrade_);
    if (auto gradient = barGradient_.lock()) {
        if (upgrade)
            gradient->SetColors(barUpgradeColor1_, barUpgradeColor2_);
        else
            gradient->SetColors(barNoUpgradeColor1_, barNoUpgradeColor2_);
    }
}

const Platform::SerializedMembers<UIHeroProgressLevel>& UIHeroProgressLevel::Serialized() {
    using T = UIHeroProgressLevel;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::progressText_>("_progressText"),
                           M::Member<&T::levelText_>("_levelText"),
                           M::Member<&T::levelIcon_>("_levelIcon"),
                           M::Member<&T::bar_>("_bar"),
                           M::Member<&T::barGradient_>("_barGradient"),
                           M::Member<&T::barNoUpgradeColor1_>("_barNoUpgradeColor1"),
                           M::Member<&T::barNoUpgradeColor2_>("_barNoUpgradeColor2"),
                           M::Member<&T::barUpgradeColor1_>("_barUpgradeColor1"),
                           M::Member<&T::barUpgradeColor2_>("_barUpgradeColor2"),
                           M::Member<&T::levelIconNoUpgrade_>("_levelIconNoUpgrade"),
                           M::Member<&T::levelIconUpgrade_>("_levelIconUpgrade")};
    return members;
}

}  // namespace Client
