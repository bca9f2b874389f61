// The scroll view check's rules over small templates.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <string>
#include <vector>

#include "ScrollViewCheck.h"
#include "client/ui/framework/CustomScrollRect.h"
#include "platform/resources/Assets.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/resources/TemplateReader.h"
#include "support/HeadlessEngineFixture.h"

namespace Ember::ScrollViewCheckTests {
namespace {

// A node with a rect, the further components and the children given (JSON lists' insides).
std::string Node(const std::string& name, const std::string& components, const std::string& children = "") {
    // The rect always comes first, and the comma follows it only when there are further
    // components, since a trailing comma would not parse as JSON.
    return R"({"name": ")" + name + R"(", "components": [{"type": "Platform.RectTransform"})" +
           (components.empty() ? "" : ", " + components) + R"(], "children": [)" + children + "]}";
}

class ScrollViewCheckRules : public TestSupport::HeadlessEngineFixture {
protected:
    // The base set-up comes first, then the component types the templates name are registered,
    // before any test reads a template.
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        Platform::RegisterPlatformUiComponentTypes();
        Platform::ResourceTypes::Register<Client::CustomScrollRect>();
    }

    // The faults of a window with these children.
    std::vector<std::string> Check(const std::string& children) {
        // The window is the template's root, so expected paths start below it: "List", not
        // "Window/List".
        const std::string text =
            R"({"type": "Platform.NodeTemplate", "root": )" + Node("Window", R"({"type": "Platform.Image"})", children) + "}";
        auto document = boost::json::parse(text).as_object();
        const auto original = Platform::ReadTemplate(document, "Window", "Window.json", Engine().Resources());
        return Testing::CheckScrollViews(*original);
    }
};

TEST_F(ScrollViewCheckRules, EachRuleFindsItsFaultAndNothingElse) {
    const std::string mask = R"({"type": "Platform.RectMask2D"})";
    // Fully transparent on purpose: the check asks whether the graphic is a raycast target, not
    // whether it can be seen, so this image satisfies the rule.
    const std::string image = R"({"type": "Platform.Image", "members": {"color": [0, 0, 0, 0]}})";
    // No viewport is named here, and the expected faults show the view's own node standing in for
    // it: "List: its viewport List ...".
    const std::string view = R"({"type": "Client.CustomScrollRect", "members": {"m_Content": "List/Content"}})";
    const std::string content = Node("Content", "");
    struct Case {
        const char* Name;
        std::string Children;
        std::vector<std::string> Expected;  // the start of each fault, in order
    };
    // In the case with the viewport beside the view, Port has its mask and graphic, so the first
    // two rules pass. Walking up from Port meets Window but never List, and walking up from
    // List/Content never meets Port, which gives exactly the two ancestry faults. In the last case
    // A is sound and B lacks both components, so a fault wrongly charged to A would change the
    // count.
    const Case cases[] = {
        {"a view that is its own viewport, masked and hit", Node("List", image + ", " + mask + ", " + view, content), {}},
        {"a view through a viewport below it",
         Node("List",
              R"({"type": "Platform.ScrollRect", "members": {"viewport": "List/Port", "content": "List/Port/Content"}})",
              Node("Port", image + ", " + mask, content)),
         {}},
        {"neither a mask nor a graphic, as the bank's list shipped",
         Node("List", view, content),
         {"List: its viewport List has no enabled RectMask2D", "List: its viewport List has no raycast-target graphic"}},
        {"a graphic the raycast passes over",
         Node("List", R"({"type": "Platform.Image", "members": {"raycastTarget": false}}, )" + mask + ", " + view, content),
         {"List: its viewport List has no raycast-target graphic"}},
        {"a viewport beside the view, the content outside it",
         Node("List", R"({"type": "Client.CustomScrollRect", "members": {"m_Content": "List/Content", "m_Viewport": "Port"}})",
              content) +
             ", " + Node("Port", image + ", " + mask),
         {"List: its viewport Port lies outside the view", "List: its content List/Content lies outside its viewport Port"}},
        {"each view of a window on its own",
         Node("A", image + ", " + mask + R"(, {"type": "Platform.ScrollRect", "members": {"content": "A/Content"}})", content) +
             ", " + Node("B", R"({"type": "Platform.ScrollRect", "members": {"content": "B/Content"}})", content),
         {"B: its viewport B has no enabled RectMask2D", "B: its viewport B has no raycast-target graphic"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto faults = Check(c.Children);
        // The counts must match before the loop below indexes Expected by the position of a fault.
        // A mismatch ends the whole test, so later cases do not run; the trace above names the
        // case that failed.
        ASSERT_EQ(faults.size(), c.Expected.size()) << testing::PrintToString(faults);
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // the fault begins with the expected text. The explanation after it can be reworded
        // without touching the cases.
        for (size_t i = 0; i < faults.size(); ++i) EXPECT_EQ(faults[i].rfind(c.Expected[i], 0), 0u) << faults[i];
    }
    // Asked while the engine is still running, after all the cases, so a copy left by any of them
    // that held a CustomScrollRect would show up here.
    EXPECT_TRUE(Platform::FindComponentsOfType<Client::CustomScrollRect>(Engine()).empty()) << "no copy is left behind";
}

}  // namespace
}  // namespace Ember::ScrollViewCheckTests
