#pragma once
// The one on-screen keyboard of the client: the service opens and closes it and republishes
// what it reports on the client bus (its height, the confirmed text, the closing text). The
// touch-screen keyboard polls the platform every update while an opening lasts; the editor
// keyboard is the in-game keyboard view of the UI manager, for where there is no platform one.

#include <cstdint>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/UIEvent.h"
#include "services/IServiceLocator.h"

namespace Platform {
struct KeyboardWindow;
}

namespace Client {

class IVirtualKeyboard {
public:
    virtual ~IVirtualKeyboard();
    virtual void Open(const std::string& initialText) = 0;
    virtual void Close() = 0;

    UIEvent<const std::string&> Done;
    UIEvent<const std::string&> Closed;
    UIEvent<float> HeightChanged;
};

class VirtualKeyboardTouchScreen final : public IVirtualKeyboard {
public:
    static constexpr const char* TimerKey = "VirtualKeyboardTouchScreen";

    VirtualKeyboardTouchScreen();
    ~VirtualKeyboardTouchScreen() override;

    void Open(const std::string& initialText) override;
    // Sets the opened keyboard inactive; the poll goes on until the platform reports it done,
    // cancelled or out of focus.
    void Close() override;
    void ResetFlags();
    void KillTimer();
    // One poll of the platform keyboard; the timer entry runs it on every update.
    void CheckKeyboardStatus();

    // The keyboard's share of the screen in screen pixels, from the player's window; 0 without
    // a view or dialog, and 0 when the view has no height.
    static int32_t GetKeyboardHeight(const Platform::KeyboardWindow& window, bool includeInput);

private:
    void ProcessVisible();
    void ProcessDone();
    void ProcessCancelled();

    bool opened_ = false;
    bool flagDone_ = false;
    bool flagCancelled_ = false;
    int32_t cachedKeyboardHeight_ = -1;
};

class UIManager;

// Over the UI manager's in-game keyboard view.
class VirtualKeyboardEngineEditor final : public IVirtualKeyboard {
public:
    VirtualKeyboardEngineEditor();
    ~VirtualKeyboardEngineEditor() override;

    void Open(const std::string& text) override;
    void Close() override;
    // The panel's height in canvas units, raised in screen pixels.
    void CallFullOpened(float height);
    void CallDone(const std::string& text);
    void CallClosed(const std::string& text);
};

class VirtualKeyboardService final : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    VirtualKeyboardService();
    ~VirtualKeyboardService() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    void Open(const std::string& initialText);
    void Close();
    IVirtualKeyboard* CurrentKeyboard() const { return currentKeyboard_.get(); }

private:
    // Always the touch-screen keyboard.
    static std::unique_ptr<IVirtualKeyboard> DetectKeyboard();

    std::unique_ptr<IVirtualKeyboard> currentKeyboard_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::VirtualKeyboardService, "Client.VirtualKeyboardService")
