#pragma once
// A headless engine with input, the event system, the task pump, a fresh UI manager over a
// core canvas, the test views registered and a crash-report recorder; all put back after.

#include <memory>
#include <string>
#include <vector>

#include "UiTestViews.h"
#include "client/core/EngineTaskPump.h"
#include "client/ui/framework/UIManager.h"
#include "platform/input/Input.h"
#include "platform/math/Vector2.h"
#include "platform/sdk/RecordingServices.h"
#include "support/HeadlessEngineFixture.h"

namespace Platform {
class EventSystem;
class RenderState;
}  // namespace Platform

namespace UiTests {

class UiFrameworkFixture : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    Client::UIManager& Manager() { return *Client::UIManager::Instance(); }
    Client::CoreCanvas& Core() { return *core_; }
    // One event in the next frame, which then runs.
    void PressBack();
    // Lines the UI logged since the test began, in order.
    std::vector<std::string> Logged() const;
    std::vector<std::string> ConsoleErrors() const;

    std::shared_ptr<Platform::RecordingCrashReports> crashes_;

private:
    std::shared_ptr<Platform::RenderState> previousRender_;
    std::shared_ptr<Platform::Input> previousInput_;
    std::shared_ptr<Platform::EventSystem> previousEvents_;
    std::shared_ptr<Client::UIManager> previousManager_;
    std::shared_ptr<Platform::ICrashReports> previousCrashes_;
    std::unique_ptr<Client::Tasks::EngineTaskPump> pump_;
    Client::CoreCanvas* core_ = nullptr;
    size_t consoleBefore_ = 0;
};

}  // namespace UiTests
