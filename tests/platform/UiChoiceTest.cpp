// The drop-down with its open list, and the setters that change a control without telling its
// listeners.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/Resource.h"
#include "platform/ui/EventData.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiDump.h"
#include "support/HeadlessEngineFixture.h"

namespace PlatformTests {
namespace {

TEST(UiChoiceTest, ADropdownRaisesItsChangeOnlyForADifferentValueSetWithNotify) {
    Platform::Dropdown dropdown;
    std::vector<int32_t> heard;
    dropdown.AddOnValueChanged([&](int32_t value) { heard.push_back(value); });
    dropdown.SetOptions({"Campaign", "Arena", "Boss"});
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(dropdown.CaptionText(), "Campaign");

    dropdown.SetValue(0);   // the same value: nothing heard
    dropdown.SetValue(2);   // a change set by code is heard like a pick
    dropdown.SetValue(9);   // clamped to the last option, already there
    dropdown.SetValueWithoutNotify(1);
    EXPECT_EQ(heard, (std::vector<int32_t>{2}));
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_EQ(dropdown.CaptionText(), "Arena");

    dropdown.SetValue(-3);
    EXPECT_EQ(heard, (std::vector<int32_t>{2, 0}));

    // Fewer options pull the value in without a change event.
    dropdown.SetValueWithoutNotify(2);
    dropdown.SetOptions({"Only"});
    EXPECT_EQ(dropdown.Value(), 0);
    dropdown.ClearOptions();
    EXPECT_EQ(dropdown.CaptionText(), "");
    EXPECT_EQ(heard.size(), 2u);
}

TEST(UiChoiceTest, ADropdownDumpsItsValueCaptionAndOptionCount) {
    Platform::Dropdown dropdown;
    dropdown.SetOptions({"A", "B"});
    dropdown.SetValueWithoutNotify(1);
    Platform::DumpedValues values;
    dropdown.DumpValues(values);
    EXPECT_EQ(dropdown.DumpKind(), "Dropdown");
    const Platform::DumpedValues expected{{"value", "1"}, {"text", "B"}, {"options", "2"}};
    ASSERT_GE(values.size(), expected.size());
    for (const auto& pair : expected) {
        EXPECT_NE(std::find(values.begin(), values.end(), pair), values.end()) << pair.first;
    }
}

class DropdownListTest : public TestSupport::HeadlessEngineFixture {};

TEST_F(DropdownListTest, ATapOpensOneCopyOfTheListTemplateUntilHidden) {
    const auto original =
        std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("UI/Tests/PlatformDropdown"));
    ASSERT_NE(original, nullptr);
    auto& node = Engine().Instantiate(*original);
    auto dropdown = node.GetComponent<Platform::Dropdown>();
    EXPECT_FALSE(dropdown->IsExpanded());

    Platform::PointerEventData tap;
    dropdown->OnPointerClick(tap);
    ASSERT_TRUE(dropdown->IsExpanded());
    auto* list = dropdown->List();
    EXPECT_EQ(list->Parent(), &node);
    EXPECT_TRUE(list->ActiveInHierarchy());
    dropdown->Show();
    EXPECT_EQ(dropdown->List(), list);
    EXPECT_EQ(node.Children().size(), 1u);

    dropdown->Hide();
    EXPECT_FALSE(dropdown->IsExpanded());
    RunFrames(1);
    EXPECT_TRUE(node.Children().empty());

    dropdown->SetInteractable(false);
    dropdown->OnPointerClick(tap);
    EXPECT_FALSE(dropdown->IsExpanded());
}

// The list's "Item" is only the look of a row: each option gets a row of its own, in order, and a
// tapped row picks its option and closes the list.
TEST_F(DropdownListTest, TheOpenListShowsARowPerOptionAndATappedRowPicksIt) {
    const auto original =
        std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("UI/Tests/PlatformDropdown"));
    ASSERT_NE(original, nullptr);
    auto& node = Engine().Instantiate(*original);
    auto dropdown = node.GetComponent<Platform::Dropdown>();
    dropdown->SetOptions({"Room", "Region", "World"});
    std::vector<int32_t> heard;
    dropdown->AddOnValueChanged([&heard](int32_t value) { heard.push_back(value); });

    dropdown->Show();
    ASSERT_TRUE(dropdown->IsExpanded());
    std::vector<std::string> rows;
    std::vector<Platform::SceneNode*> shown;
    for (const auto& child : dropdown->List()->Children()) {
        if (!child->ActiveSelf()) continue;
        rows.push_back(child->GetComponent<Platform::Label>()->Text());
        shown.push_back(child.get());
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"Room", "Region", "World"}));

    shown[2]->GetComponent<Platform::Button>()->Press();
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(heard, std::vector<int32_t>{2});
    EXPECT_FALSE(dropdown->IsExpanded());

    // Opened again with no options: no row, and the look of one stays hidden.
    dropdown->ClearOptions();
    dropdown->Show();
    for (const auto& child : dropdown->List()->Children()) EXPECT_FALSE(child->ActiveSelf()) << child->Name();
}

TEST(UiChoiceTest, WithoutNotifySettersChangeTheValueSilently) {
    Platform::Toggle toggle;
    Platform::InputField field;
    int heard = 0;
    toggle.AddOnValueChanged([&](bool) { ++heard; });
    field.AddOnValueChanged([&](const std::string&) { ++heard; });

    toggle.SetIsOnWithoutNotify(true);
    field.SetTextWithoutNotify("12");
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(field.Text(), "12");
    EXPECT_EQ(heard, 0);

    toggle.SetIsOn(false);
    field.SetText("13");
    EXPECT_EQ(heard, 2);
}

}  // namespace
}  // namespace PlatformTests
