/*
 * Sets a label's font size from a table of widths each time the component is enabled; later width
 * changes are not followed.
 */
#include "client/ui/framework/RichTextSizeSteps.h"

#include "platform/SceneNode.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Client {

RichTextSizeSteps::RichTextSizeSteps() = default;
RichTextSizeSteps::~RichTextSizeSteps() = default;

void RichTextSizeSteps::OnEnable() {
    auto label = target_.lock();
    if (!label || label->Node() == nullptr) {
        return;
    }
    auto rect = Platform::RectTransform::Of(*label->Node());
    const float width = rect ? rect->GetRect().width : 0.0f;
    bool passed = false;
    float size = 0.0f;
    // Relies on ascending keys, as it stops at the first key not below the width. With steps 100
    // to 20 and 200 to 28, width 150 gives 20, and width 100 passes none.
    for (const auto& step : steps_.KeyValuePairs) {
        if (!(step.Key() < width)) {
            break;
        }
        passed = true;
        size = step.Value();
    }
    // With no step passed, the label keeps its size.
    if (passed) {
        label->SetFontSize(size);
    }
}

const Platform::SerializedMembers<RichTextSizeSteps>& RichTextSizeSteps::Serialized() {
    using M = Platform::SerializedMembers<RichTextSizeSteps>;
    static const M members{M::Member<&RichTextSizeSteps::target_>("_target"),
                           M::Member<&RichTextSizeSteps::steps_>("_steps")};
    return members;
}

}  // namespace Client
