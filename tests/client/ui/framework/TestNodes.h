#pragma once
// Nodes and components made by hand for view tests: roots are kept and destroyed together.

#include <memory>
#include <string>
#include <vector>

#include "platform/IEngine.h"
#include "platform/SceneNode.h"

namespace UiTests {

class TestNodes {
public:
    explicit TestNodes(Platform::IEngine& engine) : engine_(engine) {}
    ~TestNodes();
    TestNodes(const TestNodes&) = delete;
    TestNodes& operator=(const TestNodes&) = delete;

    // A new active node: a root when no parent is given.
    Platform::SceneNode& Node(const std::string& name, Platform::SceneNode* parent = nullptr);
    template <class C>
    std::shared_ptr<C> Add(Platform::SceneNode& node) {
        auto component = std::make_shared<C>();
        engine_.AddComponent(node, component);
        return component;
    }
    // Destroys every root made so far, at once.
    void DestroyAll();

private:
    Platform::IEngine& engine_;
    std::vector<Platform::SceneNode*> roots_;
};

}  // namespace UiTests
