/*
 * Fills the rarity chance entry and animates the lucky points bar. The entry borrows its name key
 * and percentage format from the chest tooltip's rarity line, so both views word a rarity alike.
 * The bar keeps its state in shown_ and maxProgress_: SetContent puts up the start value at once,
 * and a tween then feeds SetProgress, which redraws label, slider and gradient on each step.
 */
#include "client/ui/shop/UICardPurchaseViews.h"

#include <cmath>

#include "base/Format.h"
#include "client/config/settings/GachaInfo.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "client/ui/shop/UIChestTooltip.h"
#include "client/util/Localization.h"
#include "config/battle/RarityConfig.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"

namespace Client {

UIRarityEntry::UIRarityEntry() = default;
UIRarityEntry::~UIRarityEntry() = default;

// For a chance of 0.25 the second label reads "25%". Both labels are locked once at the top, so
// text and colour go to the same objects.
void UIRarityEntry::SetContent(const Model::Configs::RarityConfig& rarity, float chance) {
    auto name = rarityText_.lock();
    auto value = chanceText_.lock();
    if (name)
        name->SetText(Localization::Get(UIChestRarityEntry::RarityNameKey(rarity.Key())) + ":");
    if (value)
        value->SetText(UIChestRarityEntry::ChanceText(chance));
    // A rarity without an entry in RarityInfo still gets its texts, and the labels keep the colour
    // they had.
    if (const Rarity* info = RarityInfo::Instance()->GetRarity(&rarity)) {
        if (name)
            name->SetColor(info->Color);
        if (value)
            value->SetColor(info->Color);
    }
}

const Platform::SerializedMembers<UIRarityEntry>& UIRarityEntry::Serialized() {
    using M = Platform::SerializedMembers<UIRarityEntry>;
    static const M members{M::Member<&UIRarityEntry::rarityText_>("_rarityText"),
                           M::Member<&UIRarityEntry::chanceText_>("_chanceText")};
    return members;
}

UILuckyPointsSlider::UILuckyPointsSlider() = default;
UILuckyPointsSlider::~UILuckyPointsSlider() = default;

// The progress is cut to a whole number because the tween passes through fractions: 12.5 of 50
// reads "12/50" and 13.5 reads "14/50".
std::string UILuckyPointsSlider::ProgressText(float progress, float max) {
    // The default rounding mode sends halves to the even neighbour.
    return Ember::Format("{0}/{1}", static_cast<int64_t>(std::nearbyint(progress)), static_cast<double>(max));
}

void UILuckyPointsSlider::SetContent(float from, float to, float max) {
    maxProgress_ = max;
    // Stops a run still in progress, which would otherwise go on writing its own values over the
    // new ones. The maximum is stored before SetProgress because the label, the slider and the
    // colours are all worked out from it.
    tween_.Kill();
    SetProgress(from);
    if (std::fabs(from - to) <= 0.001f)
        return;
    // The getter reads shown_, which SetProgress(from) has just set, so the run starts at from.
    // Both lambdas capture this, which is why TearDown kills the tween.
    tween_ = Platform::Tween::To([this] { return shown_; }, [this](float value) { SetProgress(value); }, to,
                                 animationDuration_);
    tween_.SetDelay(animationDelay_).SetEase(Platform::Ease::InOutSine);
}

void UILuckyPointsSlider::SetProgress(float progress) {
    shown_ = progress;
    if (auto label = progressText_.lock())
        label->SetText(ProgressText(progress, maxProgress_));
    // The slider takes a fraction, so 120 of 150 gives 0.8. With a maximum of 0 the division is
    // skipped and the slider keeps its value, while label and colours are still updated.
    if (auto slider = slider_.lock(); slider && maxProgress_ > 0.0f)
        slider->SetValue(progress / maxProgress_);
    if (auto gradient = fillImageGradient_.lock()) {
        // The authored "normal" pair shows at or above the maximum, "completed" below it.
        if (progress >= maxProgress_) {
            gradient->SetColors(progressNormalColor1_, progressNormalColor2_);
        } else {
            gradient->SetColors(progressCompletedColor1_, progressCompletedColor2_);
        }
    }
}

void UILuckyPointsSlider::TearDown() {
    tween_.Kill();
}

const Platform::SerializedMembers<UILuckyPointsSlider>& UILuckyPointsSlider::Serialized() {
    using M = Platform::SerializedMembers<UILuckyPointsSlider>;
    using T = UILuckyPointsSlider;
    static const M members{M::Member<&T::slider_>("_slider"),
                           M::Member<&T::progressText_>("_progressText"),
                           M::Member<&T::fillImageGradient_>("_fillImageGradient"),
                           M::Member<&T::animationDelay_>("_animationDelay"),
                           M::Member<&T::animationDuration_>("_animationDuration"),
                           M::Member<&T::progressNormalColor1_>("_progressNormalColor1"),
                           M::Member<&T::progressNormalColor2_>("_progressNormalColor2"),
                           M::Member<&T::progressCompletedColor1_>("_progressCompletedColor1"),
                           M::Member<&T::progressCompletedColor2_>("_progressCompletedColor2")};
    return members;
}

}  // namespace Client
