/*
 * Keeps the quality level a valid index into the configured names, and holds the RenderState in a
 * process slot that is filled from the platform settings on first use or replaced through Install.
 */
#include "platform/render/RenderSettings.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "platform/PlatformSettings.h"
#include "platform/ProcessSlot.h"
#include "platform/render/RenderTexture.h"

namespace Platform {

QualitySettings::QualitySettings(std::vector<std::string> names) : names_(std::move(names)) {
    if (names_.empty()) {
        throw Ember::ArgumentException("At least one quality level is needed.", "names");
    }
    // Three names give level 2. The check above must come first, as an empty list would give -1.
    level_ = static_cast<int32_t>(names_.size()) - 1;
}

void QualitySettings::SetQualityLevel(int32_t index, bool applyExpensiveChanges) {
    if (index < 0 || index >= static_cast<int32_t>(names_.size())) {
        throw Ember::ArgumentOutOfRangeException(
            "index", Ember::Format("{0}", index),
            Ember::Format("There are {0} quality levels; {1} is not one of them.", names_.size(), index));
    }
    // Choosing the level already in force is recorded too. The flag is only kept in the record and
    // alters nothing else here.
    changes_.push_back({index, applyExpensiveChanges});
    level_ = index;
}

RenderState::RenderState(const PlatformSettings& settings) : quality_(settings.QualityLevels) {}

std::shared_ptr<RenderState> RenderState::Current() {
    return ProcessSlot<RenderState>::Current(
        [] { return std::make_shared<RenderState>(*PlatformSettings::Current()); });
}

std::shared_ptr<RenderState> RenderState::Install(std::shared_ptr<RenderState> next) {
    return ProcessSlot<RenderState>::Install(std::move(next));
}

}  // namespace Platform
