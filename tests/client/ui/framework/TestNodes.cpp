/*
 * Creates scene nodes and keeps pointers to the parentless ones alone, so that DestroyAll can
 * remove those roots and then forget them.
 */
#include "TestNodes.h"

namespace UiTests {

TestNodes::~TestNodes() = default;

Platform::SceneNode& TestNodes::Node(const std::string& name, Platform::SceneNode* parent) {
    auto& node = engine_.CreateNode(name);
    if (parent != nullptr) {
        engine_.SetParent(node, parent);
    } else {
        roots_.push_back(&node);
    }
    return node;
}

void TestNodes::DestroyAll() {
    for (auto* node : roots_) engine_.DestroyImmediate(*node);
    roots_.clear();
}

}  // namespace UiTests
