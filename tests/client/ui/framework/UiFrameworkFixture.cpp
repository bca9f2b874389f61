/*
 * Swaps the process-wide services for fresh ones before each test and puts the earlier ones back
 * afterwards. SetUp keeps what each Install returns, and TearDown hands these back while the
 * engine still exists. The canvas comes after the manager and the view types, since building it
 * initialises that manager.
 */
#include "UiFrameworkFixture.h"

#include "client/core/Task.h"
#include "client/ui/framework/UIHelper.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/EventSystem.h"

namespace UiTests {

void UiFrameworkFixture::SetUp() {
    HeadlessEngineFixture::SetUp();
    previousRender_ = Platform::RenderState::Install(nullptr);
    previousInput_ = Platform::Input::Install(std::make_shared<Platform::Input>());
    previousEvents_ = Platform::EventSystem::Install(std::make_shared<Platform::EventSystem>());
    previousManager_ = Client::UIManager::Install(std::make_shared<Client::UIManager>());
    crashes_ = std::make_shared<Platform::RecordingCrashReports>();
    previousCrashes_ = Platform::CrashReports::Install(crashes_);
    pump_ = std::make_unique<Client::Tasks::EngineTaskPump>(engine_);
    Client::UIHelper::Reset();
    RegisterTestViews();
    Journal().clear();
    core_ = &MakeCoreCanvas(Engine());
    // Taken last, so lines logged during set-up are not counted as the test's own.
    consoleBefore_ = Engine().ConsoleLines().size();
}

void UiFrameworkFixture::TearDown() {
    Client::UIHelper::Reset();
    Client::UIManager::Install(previousManager_);
    pump_.reset();
    // Runs what is still queued once the pump is gone, while the test's input, events and crash
    // recorder are still installed.
    Client::Tasks::TaskScheduler::Main().RunPending();
    Platform::CrashReports::Install(previousCrashes_);
    Platform::EventSystem::Install(previousEvents_);
    Platform::Input::Install(previousInput_);
    Platform::RenderState::Install(previousRender_);
    HeadlessEngineFixture::TearDown();
}

void UiFrameworkFixture::PressBack() { Send(Platform::InputEvent::Kind::BackKey); }

std::vector<std::string> UiFrameworkFixture::ConsoleErrors() const {
    std::vector<std::string> lines;
    const auto& all = engine_->ConsoleLines();
    // Starts at the count taken in SetUp, as the console list also holds older lines.
    for (size_t i = consoleBefore_; i < all.size(); ++i) {
        lines.push_back(all[i].Text);
    }
    return lines;
}

std::vector<std::string> UiFrameworkFixture::Logged() const { return ConsoleErrors(); }

}  // namespace UiTests
