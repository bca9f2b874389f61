/*
 * Turns a keyboard's state into three events, height changed, done and closed, and forwards them
 * to the service bus. The touch-screen keyboard learns of changes by polling: Open starts a timer
 * entry, its runs read the platform state, and the done or cancelled branch raises its event and
 * stops the timer. The editor keyboard instead gets callbacks from the UI manager. The service
 * must be initialised before use, since that step creates the keyboard and attaches the bus
 * handlers.
 */
#include "client/ui/framework/VirtualKeyboardService.h"

#include <cmath>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/VirtualKeyboardEvents.h"
#include "client/ui/framework/CoreCanvas.h"
#include "client/ui/framework/UIManager.h"
#include "platform/SceneNode.h"
#include "platform/app/DeviceServices.h"

namespace Client {

namespace {

const std::shared_ptr<ILog>& Logger() {
    static const auto logger = LogManager::GetLogger("Client.VirtualKeyboardTouchScreen");
    return logger;
}

}  // namespace

IVirtualKeyboard::~IVirtualKeyboard() = default;

// Touch-screen keyboard

VirtualKeyboardTouchScreen::VirtualKeyboardTouchScreen() = default;
VirtualKeyboardTouchScreen::~VirtualKeyboardTouchScreen() = default;

// The flags are cleared before the polling entry is registered, so a new opening can report its
// end again. Without a timer service the platform keyboard still opens, but nothing polls it and
// no event is raised.
void VirtualKeyboardTouchScreen::Open(const std::string& initialText) {
    Platform::DeviceServices::Current()->OpenKeyboard(initialText, "default");
    opened_ = true;
    ResetFlags();
    if (auto* timers = CentralizedTimerService::Instance()) {
        timers->RegisterEntry(-1.0f, [this] { CheckKeyboardStatus(); }, 0, TimerKey, true);
    }
}

// Does nothing before the first Open. The timer is left running on purpose of the poll: it has yet
// to see the final state and raise Done or Closed with the text.
void VirtualKeyboardTouchScreen::Close() {
    if (opened_) Platform::DeviceServices::Current()->SetKeyboardActive(false);
}

void VirtualKeyboardTouchScreen::ResetFlags() {
    flagDone_ = false;
    flagCancelled_ = false;
    // No height yet: -1 differs from a measured 0, so the first visible poll raises even when the
    // height is 0.
    cachedKeyboardHeight_ = -1;
}

void VirtualKeyboardTouchScreen::KillTimer() {
    if (auto* timers = CentralizedTimerService::Instance()) timers->Kill(TimerKey, true);
}

void VirtualKeyboardTouchScreen::CheckKeyboardStatus() {
    if (!opened_) return;
    switch (Platform::DeviceServices::Current()->KeyboardState()) {
        case Platform::KeyboardStatus::Visible:
            ProcessVisible();
            return;
        case Platform::KeyboardStatus::Done:
            ProcessDone();
            return;
        // Losing focus ends an opening the same way as cancelling: Closed is raised, not Done.
        case Platform::KeyboardStatus::Canceled:
        case Platform::KeyboardStatus::LostFocus:
            ProcessCancelled();
            return;
    }
    // Reached only by a state outside the four cases, as each of them returns.
    throw Ember::ArgumentOutOfRangeException("status");
}

// Raises only on a change, as the poll repeats: heights of 0, 0, 900, 900 raise 0 and then 900.
void VirtualKeyboardTouchScreen::ProcessVisible() {
    const int32_t height = GetKeyboardHeight(Platform::DeviceServices::Current()->KeyboardWindowHeights(), true);
    if (height == cachedKeyboardHeight_) return;
    Logger()->Info(Ember::Format("ProcessVisible: apply => {0}", height));
    cachedKeyboardHeight_ = height;
    HeightChanged.Raise(static_cast<float>(height));
}

// Reports the confirmed text once for each opening; the flag holds back a repeat until Open resets
// it, and killing the timer ends the poll.
void VirtualKeyboardTouchScreen::ProcessDone() {
    if (flagDone_) return;
    Done.Raise(Platform::DeviceServices::Current()->KeyboardText());
    flagDone_ = true;
    KillTimer();
}

void VirtualKeyboardTouchScreen::ProcessCancelled() {
    if (flagCancelled_) return;
    Closed.Raise(Platform::DeviceServices::Current()->KeyboardText());
    flagCancelled_ = true;
    KillTimer();
}

// The part of the view that is not visible, plus the input area if asked for, scaled from view
// height to screen height. With a view of 2000, 1200 of it visible, a decor view of 100 and a
// screen of 2400, the area is 900 and the result 900 * 2400 / 2000 = 1080; without the input it is
// 960.
int32_t VirtualKeyboardTouchScreen::GetKeyboardHeight(const Platform::KeyboardWindow& window, bool includeInput) {
    if (!window.HasView || !window.HasDialog) return 0;
    const int32_t input = includeInput && window.HasDecorView ? window.DecorViewHeight : 0;
    const int32_t visible = window.VisibleFrameHeight;
    const int32_t total = window.ViewHeight;
    const int64_t area = static_cast<int64_t>(total) - visible + input;
    // A view without height would divide by zero; there is no keyboard share to measure.
    int32_t result = 0;
    if (total > 0) {
        // The product passes 2^31 on tall screens: multiplied in 64 bits.
        const int64_t product = static_cast<int64_t>(window.ScreenHeight) * area;
        // Divided as floats so that ceil sees the fraction: a product of 1000 over a total of 3
        // gives 334, where integer division would give 333.
        result = static_cast<int32_t>(std::ceil(static_cast<float>(product) / static_cast<float>(total)));
    }
    Logger()->Info(Ember::Format("VirtualKeyboardTouchScreen: visibleRect Height => {0}", visible));
    Logger()->Info(Ember::Format("VirtualKeyboardTouchScreen: keyboard area => {0}", area));
    Logger()->Info(Ember::Format("VirtualKeyboardTouchScreen: screen height => {0}", window.ScreenHeight));
    Logger()->Info(Ember::Format("VirtualKeyboardTouchScreen: total activity height => {0}", total));
    Logger()->Info(Ember::Format("VirtualKeyboardTouchScreen: result => {0}", result));
    return result;
}

// Editor keyboard

VirtualKeyboardEngineEditor::VirtualKeyboardEngineEditor() = default;
VirtualKeyboardEngineEditor::~VirtualKeyboardEngineEditor() = default;

// The callbacks hold a plain this, so the keyboard object has to outlive the view's use of them.
void VirtualKeyboardEngineEditor::Open(const std::string& text) {
    UIManager::Instance()->ShowKeyboard(
        text, [this](float height) { CallFullOpened(height); }, [this](const std::string& typed) { CallDone(typed); },
        [this](const std::string& typed) { CallClosed(typed); });
}

void VirtualKeyboardEngineEditor::Close() { UIManager::Instance()->CloseKeyboard(); }

void VirtualKeyboardEngineEditor::CallFullOpened(float height) {
    // Stays 1 when there is no core canvas or it has no node; the height then goes out unchanged.
    float scale = 1.0f;
    if (auto core = UIManager::Instance()->CoreCanvas(); core && core->Node() != nullptr) {
        scale = core->Node()->GetTransform().LocalScale().y;
    }
    HeightChanged.Raise(height / scale);
}

void VirtualKeyboardEngineEditor::CallDone(const std::string& text) { Done.Raise(text); }

void VirtualKeyboardEngineEditor::CallClosed(const std::string& text) { Closed.Raise(text); }

// Service

VirtualKeyboardService::VirtualKeyboardService() = default;
VirtualKeyboardService::~VirtualKeyboardService() = default;

std::unique_ptr<IVirtualKeyboard> VirtualKeyboardService::DetectKeyboard() {
    return std::make_unique<VirtualKeyboardTouchScreen>();
}

// The handlers capture nothing and hang on the keyboard's own events, so they go with the keyboard
// if a second call replaces it.
void VirtualKeyboardService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& /*serviceLocator*/) {
    currentKeyboard_ = DetectKeyboard();
    currentKeyboard_->HeightChanged.Subscribe([](float height) {
        EventVirtualKeyboardHeightChanged event(height);
        ServiceBus::Instance().Publish(event);
    });
    currentKeyboard_->Done.Subscribe([](const std::string& text) {
        EventVirtualKeyboardDone event(text);
        ServiceBus::Instance().Publish(event);
    });
    currentKeyboard_->Closed.Subscribe([](const std::string& text) {
        EventVirtualKeyboardClosed event(text);
        ServiceBus::Instance().Publish(event);
    });
}

// Before Initialize there is no keyboard, and both Open and Close silently do nothing.
void VirtualKeyboardService::Open(const std::string& initialText) {
    if (currentKeyboard_) currentKeyboard_->Open(initialText);
}

void VirtualKeyboardService::Close() {
    if (currentKeyboard_) currentKeyboard_->Close();
}

}  // namespace Client
