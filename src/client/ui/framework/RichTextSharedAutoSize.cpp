/*
 * Works in two passes over the labels: one lets each find its own size, the other fixes the
 * smallest on all. SetContent only stores weak references, so sizes change when RefreshMinSize is
 * called.
 */
#include "client/ui/framework/RichTextSharedAutoSize.h"

#include <algorithm>
#include <limits>

#include "platform/ui/Label.h"

namespace Client {

RichTextSharedAutoSize::RichTextSharedAutoSize() = default;
RichTextSharedAutoSize::~RichTextSharedAutoSize() = default;

void RichTextSharedAutoSize::SetContent(const std::vector<std::shared_ptr<Platform::Label>>& labels) {
    targets_.assign(labels.begin(), labels.end());
}

void RichTextSharedAutoSize::RefreshMinSize() {
    // Holds the labels alive through both passes; expired or null entries drop out here.
    std::vector<std::shared_ptr<Platform::Label>> labels;
    for (const auto& target : targets_) {
        if (auto label = target.lock()) {
            labels.push_back(std::move(label));
        }
    }
    if (labels.empty()) {
        return;
    }
    float smallest = std::numeric_limits<float>::max();
    for (const auto& label : labels) {
        label->SetAutoSize(true);
        label->SetFontSizeRange(minSize_, maxSize_);
        smallest = std::min(smallest, label->EffectiveFontSize());
    }
    // Needs its own loop, since the smallest is known only after the last label: fitted sizes 40,
    // 31 and 52 give 31 for all three.
    for (const auto& label : labels) {
        label->SetAutoSize(false);
        label->SetFontSize(smallest);
    }
}

const Platform::SerializedMembers<RichTextSharedAutoSize>& RichTextSharedAutoSize::Serialized() {
    using M = Platform::SerializedMembers<RichTextSharedAutoSize>;
    static const M members{M::Member<&RichTextSharedAutoSize::targets_>("_targets"),
                           M::Member<&RichTextSharedAutoSize::minSize_>("_minSize"),
                           M::Member<&RichTextSharedAutoSize::maxSize_>("_maxSize")};
    return members;
}

}  // namespace Client
