// Values of the shipped screen templates that their components refuse or that lay them out
// wrong: a pass experience bar tweens experience times its resolution scale, which must not be 0
// (the bar logs an error and falls back to 1); a label anchored to a share of its parent takes
// the default size of 100 x 100 on top of that share unless it sets its own; a chest tooltip's
// column puts each rarity line at its container's local position 0, so only a layout group there
// keeps them from standing on top of each other.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/TextFile.h"

namespace Ember {
namespace {

namespace fs = std::filesystem;

TEST(TemplateValuesTest, NoShippedPassBarHasAZeroResolutionScale) {
    const std::regex zero(R"re("_sliderResolutionScale"\s*:\s*0\s*[,}\n])re");
    int read = 0;
    for (const auto& entry : fs::directory_iterator(EMBER_SOURCE_DIR "/data/templates/UI")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        ++read;
        const std::string text = TestSupport::ReadTextFile(entry.path());
        EXPECT_FALSE(std::regex_search(text, zero)) << entry.path().filename().string();
    }
    EXPECT_GT(read, 0);
}

const boost::json::object* ComponentOf(const boost::json::object& node, const char* type) {
    const auto* components = node.if_contains("components");
    if (components == nullptr || !components->is_array()) return nullptr;
    for (const auto& component : components->as_array()) {
        const auto* name = component.is_object() ? component.as_object().if_contains("type") : nullptr;
        if (name != nullptr && name->is_string() && name->as_string() == type) return &component.as_object();
    }
    return nullptr;
}

double Coordinate(const boost::json::object& members, const char* name, size_t axis) {
    const auto* value = members.if_contains(name);
    if (value == nullptr || !value->is_array() || value->as_array().size() <= axis) return 0.5;
    return value->as_array()[axis].to_number<double>();
}

// The labels that stretch over part of their parent on an axis and keep the default size there.
void LabelsGrownPastTheirShare(const boost::json::object& node, const std::string& path, std::vector<std::string>& found) {
    const auto* rect = ComponentOf(node, "Platform.RectTransform");
    if (rect != nullptr && ComponentOf(node, "Platform.Label") != nullptr) {
        static const boost::json::object none;
        const auto* members = rect->if_contains("members");
        const auto& m = members != nullptr && members->is_object() ? members->as_object() : none;
        for (size_t axis = 0; axis < 2; ++axis) {
            const double from = Coordinate(m, "anchorMin", axis);
            const double to = Coordinate(m, "anchorMax", axis);
            if (from != to && !(from == 0 && to == 1) && !m.contains("sizeDelta")) {
                found.push_back(path);
                break;
            }
        }
    }
    if (const auto* children = node.if_contains("children"); children != nullptr && children->is_array()) {
        for (const auto& child : children->as_array()) {
            if (!child.is_object()) continue;
            const auto* name = child.as_object().if_contains("name");
            LabelsGrownPastTheirShare(child.as_object(), path + "/" + (name != nullptr && name->is_string() ? std::string(name->as_string()) : "?"),
                                      found);
        }
    }
}

// The store buttons' discount prices (the old price over the new one, each on half the
// button) overlapped by 100 px, and their criteria lines stood past the button.
TEST(TemplateValuesTest, NoShippedLabelAnchoredToAShareOfItsParentKeepsTheDefaultSize) {
    for (const auto& entry : fs::directory_iterator(EMBER_SOURCE_DIR "/data/templates/UI")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const auto text = boost::json::parse(TestSupport::ReadTextFile(entry.path()));
        const auto* root = text.is_object() ? text.as_object().if_contains("root") : nullptr;
        if (root == nullptr || !root->is_object()) continue;
        std::vector<std::string> found;
        LabelsGrownPastTheirShare(root->as_object(), entry.path().stem().string(), found);
        for (const auto& path : found) ADD_FAILURE() << path << ": anchored to a share of its parent without a size";
    }
}

// The node at a path below the template's root ("Tooltip/Column1/Container").
const boost::json::object* NodeAt(const boost::json::object& root, const std::string& path) {
    const boost::json::object* node = &root;
    std::istringstream parts(path);
    for (std::string part; node != nullptr && std::getline(parts, part, '/');) {
        const boost::json::object* next = nullptr;
        if (const auto* children = node->if_contains("children"); children != nullptr && children->is_array()) {
            for (const auto& child : children->as_array()) {
                const auto* name = child.is_object() ? child.as_object().if_contains("name") : nullptr;
                if (name != nullptr && name->is_string() && name->as_string() == part) next = &child.as_object();
            }
        }
        node = next;
    }
    return node;
}

// The vertical extent of a node centred on its parent's middle: its bottom and top.
std::pair<double, double> Extent(const boost::json::object& node) {
    const auto* rect = ComponentOf(node, "Platform.RectTransform");
    const auto* members = rect != nullptr ? rect->if_contains("members") : nullptr;
    static const boost::json::object none;
    const auto& m = members != nullptr && members->is_object() ? members->as_object() : none;
    const double y = m.contains("anchoredPosition") ? Coordinate(m, "anchoredPosition", 1) : 0;
    const double height = m.contains("sizeDelta") ? Coordinate(m, "sizeDelta", 1) : 100;
    return {y - height / 2, y + height / 2};
}

void ChestTooltipFaults(const boost::json::object& root, const boost::json::object& node, const std::string& name,
                        std::vector<std::string>& found) {
    if (const auto* tooltip = ComponentOf(node, "Client.UIChestTooltip")) {
        const auto& members = tooltip->at("members").as_object();
        for (const char* column : {"1", "2"}) {
            const auto* container = NodeAt(root, std::string(members.at(std::string("_rootContainer") + column).as_string()));
            const auto* caption = NodeAt(root, std::string(members.at(std::string("_rootCaption") + column).as_string()));
            const std::string where = name + ": column " + column;
            if (container == nullptr) {
                found.push_back(where + " has no container");
                continue;
            }
            if (ComponentOf(*container, "Platform.VerticalLayoutGroup") == nullptr) found.push_back(where + "'s lines stand on top of each other");
            if (caption != nullptr && Extent(*caption).first < Extent(*container).second) found.push_back(where + "'s caption stands over its lines");
        }
    }
    if (const auto* children = node.if_contains("children"); children != nullptr && children->is_array()) {
        for (const auto& child : children->as_array()) {
            if (child.is_object()) ChestTooltipFaults(root, child.as_object(), name, found);
        }
    }
}

TEST(TemplateValuesTest, EveryChestTooltipLaysItsLinesOutUnderEachColumnsCaption) {
    int tooltips = 0;
    for (const auto& entry : fs::recursive_directory_iterator(EMBER_SOURCE_DIR "/data/templates")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string text = TestSupport::ReadTextFile(entry.path());
        if (text.find("Client.UIChestTooltip") == std::string::npos) continue;
        ++tooltips;
        const auto parsed = boost::json::parse(text);
        const auto& root = parsed.as_object().at("root").as_object();
        std::vector<std::string> found;
        ChestTooltipFaults(root, root, entry.path().stem().string(), found);
        for (const auto& fault : found) ADD_FAILURE() << fault;
    }
    EXPECT_GT(tooltips, 0);
}

}  // namespace
}  // namespace Ember
