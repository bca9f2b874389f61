#pragma once
// What the client asks of the device outside the engine: open an address, the clipboard, the
// mail composer and the on-screen keyboard. The stand-in records every call.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// One call: its name ("OpenUrl", "OpenUrlRefused", "SetClipboard", "ComposeMail",
// "OpenKeyboard", "CloseKeyboard", "SetKeyboardActive") and its arguments in order.
struct DeviceCall {
    std::string Name;
    std::vector<std::string> Arguments;

    bool operator==(const DeviceCall&) const = default;
};

// Where the touch-screen keyboard is in its life.
enum class KeyboardStatus : int32_t { Visible = 0, Done = 1, Canceled = 2, LostFocus = 3 };

// The heights, in pixels, the keyboard's share of the screen is measured from: the player's
// view, the part of it left visible, and the keyboard dialog's decor view. A platform without
// such a window has no view.
struct KeyboardWindow {
    int32_t ScreenHeight = 0;
    bool HasView = false;
    bool HasDialog = false;
    bool HasDecorView = false;
    int32_t ViewHeight = 0;
    int32_t VisibleFrameHeight = 0;
    int32_t DecorViewHeight = 0;
};

class IDeviceServices {
public:
    virtual ~IDeviceServices() = default;
    // Opens an http, https, mailto or market address and answers true; anything else is
    // refused (outside input must not choose what runs) and answers false.
    virtual bool OpenUrl(std::string_view url) = 0;
    virtual void SetClipboard(std::string_view text) = 0;
    virtual std::string Clipboard() const = 0;
    virtual void ComposeMail(std::string_view address, std::string_view subject, std::string_view body) = 0;
    // Opens the keyboard over the text; kind names the layout ("default", "email", "number", ...).
    virtual void OpenKeyboard(std::string_view text, std::string_view kind) = 0;
    virtual void CloseKeyboard() = 0;
    virtual bool KeyboardVisible() const = 0;
    // The keyboard's height in pixels while it is visible, else 0.
    virtual int32_t KeyboardHeight() const = 0;
    // The opened touch-screen keyboard: its status, its text, and whether it is active.
    virtual KeyboardStatus KeyboardState() const = 0;
    virtual std::string KeyboardText() const = 0;
    virtual void SetKeyboardActive(bool active) = 0;
    virtual bool KeyboardActive() const = 0;
    virtual KeyboardWindow KeyboardWindowHeights() const = 0;
};

// Whether OpenUrl takes the address: scheme http, https, mailto or market, and something after it.
bool IsAllowedUrl(std::string_view url);

class RecordingDeviceServices final : public IDeviceServices {
public:
    // keyboardHeight: what KeyboardHeight answers while the keyboard is open.
    explicit RecordingDeviceServices(int32_t keyboardHeight);

    bool OpenUrl(std::string_view url) override;
    void SetClipboard(std::string_view text) override;
    std::string Clipboard() const override;
    void ComposeMail(std::string_view address, std::string_view subject, std::string_view body) override;
    void OpenKeyboard(std::string_view text, std::string_view kind) override;
    void CloseKeyboard() override;
    bool KeyboardVisible() const override;
    int32_t KeyboardHeight() const override;
    KeyboardStatus KeyboardState() const override;
    std::string KeyboardText() const override;
    void SetKeyboardActive(bool active) override;
    bool KeyboardActive() const override;
    KeyboardWindow KeyboardWindowHeights() const override;

    std::vector<DeviceCall> Calls() const;
    // What the opened keyboard reports next; tests set these.
    void SetKeyboardState(KeyboardStatus status);
    void SetKeyboardText(std::string text);
    void SetKeyboardWindow(KeyboardWindow window);

private:
    void Record(DeviceCall call);

    int32_t keyboardHeight_;
    mutable std::mutex lock_;
    std::vector<DeviceCall> calls_;
    std::string clipboard_;
    bool keyboardVisible_ = false;
    bool keyboardActive_ = false;
    KeyboardStatus keyboardStatus_ = KeyboardStatus::Visible;
    std::string keyboardText_;
    KeyboardWindow keyboardWindow_;
};

// The process's device services.
class DeviceServices {
public:
    // Until one is installed, a recorder with the keyboard height of the current settings.
    static std::shared_ptr<IDeviceServices> Current();
    // Replaces it; returns the previous one. Null goes back to the default on next use.
    static std::shared_ptr<IDeviceServices> Install(std::shared_ptr<IDeviceServices> services);
};

}  // namespace Platform
