// The widget column's order: by the listed class names, unlisted classes first, then by the
// sort value as text, equal widgets in the order found; sibling indices follow.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "UiFrameworkFixture.h"
#include "client/ui/framework/UIWidget.h"
#include "platform/SceneNode.h"

namespace UiTests {
namespace {

using Client::UIWidgetSorter;

// Reports whatever type name and sort value it is given, so one class can play listed and unlisted
// widgets alike.
class NamedWidget final : public Client::UIWidget {
public:
    NamedWidget(std::string type, std::string sortValue) : type_(std::move(type)), sortValue_(std::move(sortValue)) {}
    std::string WidgetTypeName() const override { return type_; }
    std::string GetSortValue() const override { return sortValue_; }

private:
    std::string type_;
    std::string sortValue_;
};

// Checks the pure ordering with no engine. Order holds positions in the found list, not ranks: in
// the third case {0, 2, 3, 1} means that the race widget, found at position 1, goes last, while
// the three equal offers stay as 0, 2, 3.
TEST(WidgetOrderTest, ListedTypesThenSortValueKeepingFoundOrder) {
    const std::vector<std::string> types{"UIWidgetChests", "UIWidgetOfferOfPlacement", "UIWidgetRace"};
    struct Case {
        std::vector<UIWidgetSorter::Entry> Entries;
        std::vector<size_t> Order;
    };
    for (const auto& c : std::vector<Case>{
             // An unlisted class goes before all listed ones.
             {{{"UIWidgetRace", ""}, {"UIWidgetChests", ""}, {"UIWidgetUnknown", ""}}, {2, 1, 0}},
             // Placement keys compare as text: "10" before "9".
             {{{"UIWidgetOfferOfPlacement", "9"}, {"UIWidgetOfferOfPlacement", "10"}, {"UIWidgetChests", ""}},
              {2, 1, 0}},
             // Equal keys keep the found order.
             {{{"UIWidgetOfferOfPlacement", "a"}, {"UIWidgetRace", ""}, {"UIWidgetOfferOfPlacement", "a"},
               {"UIWidgetOfferOfPlacement", "a"}},
              {0, 2, 3, 1}},
             {{}, {}},
         }) {
        EXPECT_EQ(UIWidgetSorter::Order(c.Entries, types), c.Order);
    }
}

using WidgetSorterTest = UiFrameworkFixture;

// The widgets are found as OfferB, Chests, Hidden, OfferA, Unknown, so no active one already
// stands at its final index and each expected index needs a real move.
TEST_F(WidgetSorterTest, SortSetsSiblingIndicesOfTheActiveWidgets) {
    auto& column = Engine().CreateNode("Column");
    auto sorter = std::make_shared<UIWidgetSorter>();
    sorter->SetOrderedWidgetTypes({"UIWidgetChests", "UIWidgetOfferOfPlacement"});
    Engine().AddComponent(column, sorter);
    // Returns the node by reference, so that its sibling index can be read again after the sort.
    auto add = [&](const std::string& name, const std::string& type, const std::string& key) -> Platform::SceneNode& {
        auto& node = Engine().CreateNode(name);
        Engine().SetParent(node, &column, false);
        Engine().AddComponent(node, std::make_shared<NamedWidget>(type, key));
        return node;
    };
    auto& offerB = add("OfferB", "UIWidgetOfferOfPlacement", "b");
    auto& chests = add("Chests", "UIWidgetChests", "");
    auto& hidden = add("Hidden", "UIWidgetUnknown", "");
    auto& offerA = add("OfferA", "UIWidgetOfferOfPlacement", "a");
    auto& unknown = add("Unknown", "UIWidgetUnknown", "");
    // Hidden has the same unlisted type and empty key as Unknown and was found first, so if it
    // were sorted too it would take index 0.
    Engine().SetActive(hidden, false);

    sorter->Sort();

    std::vector<std::string> names;
    for (const auto& child : column.Children()) {
        // Skips Hidden, whose place is not compared by name; the four indices below still put it
        // behind the active ones.
        if (child->ActiveSelf()) names.push_back(child->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Unknown", "Chests", "OfferA", "OfferB"}));
    EXPECT_EQ(unknown.SiblingIndex(), 0);
    EXPECT_EQ(chests.SiblingIndex(), 1);
    EXPECT_EQ(offerA.SiblingIndex(), 2);
    EXPECT_EQ(offerB.SiblingIndex(), 3);
}

}  // namespace
}  // namespace UiTests
