// Font sizes from width steps, and one shared auto-size for a group of labels.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ScrollListFixture.h"
#include "client/ui/framework/RichTextSharedAutoSize.h"
#include "client/ui/framework/RichTextSizeSteps.h"
#include "platform/SceneNode.h"
#include "platform/ui/Label.h"

namespace UiTests {
namespace {

// Checks two ways of choosing a label's font size: by steps over its width, and by one common size
// for a group of labels. The labels get explicit sizes under the canvas and start at font size 14,
// so a changed number shows that a component has written to them.
class RichTextFitTest : public ScrollListFixture {
protected:
    std::shared_ptr<Platform::Label> MakeLabel(Platform::Vector2 size, std::string text) {
        auto label = Add<Platform::Label>(MakeTopLeft(Canvas(), "Label", size));
        label->SetText(std::move(text));
        label->SetFontSize(14);
        return label;
    }
};

TEST_F(RichTextFitTest, TheLastStepBelowTheWidthGivesTheSize) {
    struct Case {
        float width;
        float size;
    };
    // A step counts only when the width is strictly above it: 300 still takes the step at 0 and
    // gives 20, while 301 gives 24. Width 0 is above no step, so the label keeps its 14.
    const Case cases[] = {{400, 24}, {300, 20}, {301, 24}, {600, 28}, {0, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        auto label = MakeLabel({c.width, 50}, "text");
        auto& node = Engine().CreateNode("Steps");
        // The node stays inactive until the target and the steps are set, so the component first
        // becomes active with its full setup.
        Engine().SetActive(node, false);
        auto steps = Add<Client::RichTextSizeSteps>(node);
        steps->SetTarget(label);
        steps->Steps().Set(0, 20);
        steps->Steps().Set(300, 24);
        steps->Steps().Set(500, 28);
        Engine().SetActive(node, true);
        EXPECT_EQ(label->FontSize(), c.size);
    }
}

TEST_F(RichTextFitTest, AGroupTakesTheSmallestFittedSizeWithAutoSizeOff) {
    // "abcd" at size s is 2s wide and 1.2s high: in one line of these widths it fits up to
    // 40, 32 and 36.
    auto shared = Add<Client::RichTextSharedAutoSize>(Canvas());
    std::vector<std::shared_ptr<Platform::Label>> labels{MakeLabel({80, 48}, "abcd"), MakeLabel({64, 48}, "abcd"),
                                                         MakeLabel({72, 48}, "abcd")};
    labels[0]->SetAutoSize(true);
    labels[0]->SetFontSizeRange(18, 72);
    ASSERT_EQ(labels[0]->EffectiveFontSize(), 40);
    shared->SetContent(labels);
    shared->RefreshMinSize();
    for (const auto& label : labels) {
        EXPECT_FALSE(label->AutoSize());
        // The second label decides: 64 / 2 = 32 is the smallest fit. Auto-size was not turned on
        // for it here, yet its fit counts for the whole group.
        EXPECT_EQ(label->FontSize(), 32);
    }
    shared->SetContent({});
    shared->RefreshMinSize();
    EXPECT_EQ(labels[0]->FontSize(), 32) << "an empty group changes nothing";
}

}  // namespace
}  // namespace UiTests
