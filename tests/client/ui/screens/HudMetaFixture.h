#pragma once
// The device's meta under the process locator, the settings asset types, and hand-built nodes
// that go with the test: what the battle HUD's view tests stand on.

#include <memory>
#include <string>

#include "ClientMetaFixture.h"
#include "TestNodes.h"

namespace ScreenTests {

class HudMetaFixture : public FeatureTesting::ClientMetaFixture {
protected:
    HudMetaFixture();
    ~HudMetaFixture() override;
    void SetUp() override;
    void TearDown() override;

    Platform::SceneNode& Node(const std::string& name, Platform::SceneNode* parent = nullptr) {
        return nodes_->Node(name, parent);
    }
    template <class C>
    std::shared_ptr<C> Add(Platform::SceneNode& node) {
        return nodes_->Add<C>(node);
    }

private:
    std::unique_ptr<UiTests::TestNodes> nodes_;
};

}  // namespace ScreenTests
