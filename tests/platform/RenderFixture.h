/*
 * Sets the current render state aside while a test runs and puts it back before the engine is torn
 * down, so one test's settings, temporaries and recorded changes do not reach the next.
 */
#pragma once
// A headless engine test with a fresh render state, made from the settings it installs.

#include <memory>

#include "platform/render/RenderSettings.h"
#include "support/HeadlessEngineFixture.h"

namespace PlatformTests {

class RenderFixture : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        // Install returns the state it replaces, which TearDown needs; the engine is already up by
        // then.
        previousRender_ = Platform::RenderState::Install(nullptr);
    }
    void TearDown() override {
        Platform::RenderState::Install(previousRender_);
        HeadlessEngineFixture::TearDown();
    }

    template <typename C>
    std::shared_ptr<C> Add(Platform::SceneNode& node) {
        auto component = std::make_shared<C>();
        Engine().AddComponent(node, component);
        return component;
    }
    Platform::RenderState& Render() { return *Platform::RenderState::Current(); }

private:
    std::shared_ptr<Platform::RenderState> previousRender_;
};

}  // namespace PlatformTests
