/*
 * Computes the remaining share of a season from the server clock and writes it to a slider and a
 * label.
 */
#include "client/ui/modes/boss/BossSeasonSlider.h"

#include <algorithm>

#include "base/Format.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceLocator.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"

namespace Client::Boss {

float BossSeasonSlider::Value(const Net::NetGetBossSeasonInfoResult& season, int64_t now) {
    const int64_t length = season.FinishAt - season.StartAt;
    // Also keeps the division below from dividing by zero.
    if (length <= 0) return 0.0f;
    const int64_t left = season.FinishAt - now;
    // For a season from 100 to 200, now 150 gives 0.5; 250 gives -0.5, raised to 0; 50 gives 1.5,
    // cut to 1.
    return std::clamp(static_cast<float>(left) / static_cast<float>(length), 0.0f, 1.0f);
}

std::string BossSeasonSlider::Caption(float value) { return Ember::Format("{0:F}%", value * 100.0f); }

void BossSeasonSlider::Show(const Net::NetGetBossSeasonInfoResult& season, const std::weak_ptr<Platform::Slider>& slider,
                            const std::weak_ptr<Platform::Label>& caption) {
    auto clock = ServiceLocator::Instance().GetInstance<CloudTimeManager>();
    const float value = Value(season, clock ? clock->NotRewoundTimestamp() : 0);
    // Slider and label are updated independently, so either may be absent.
    if (auto bar = slider.lock()) bar->SetValue(value);
    if (auto label = caption.lock()) label->SetText(Caption(value));
}

}  // namespace Client::Boss
