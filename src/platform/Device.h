#pragma once
#include <cstdint>
#include <string>

namespace Platform {

// What the device says about its user's language. The stand-in answers fixed values, which
// the program and tests may set.
class Device {
public:
    // The engine's value for a system language it does not recognise.
    static constexpr const char* UnknownSystemLanguage = "unknown";

    // The lower-case English name of the system language, such as "english" or "chinesesimplified".
    static std::string SystemLanguage();
    // The lower-case name of the installed UI culture, such as "en-us".
    static std::string InstalledUICulture();

    // The device's unique id, from the platform settings (fixed, never read from the machine).
    static std::string DeviceUniqueIdentifier();
    // The device time zone's offset from UTC in seconds, from the platform settings.
    static int32_t UtcOffsetSeconds();
    // The device model and the operating system text; fixed for the headless device.
    static std::string DeviceModel();
    static std::string OperatingSystem();
    // The GPU's name and vendor, from the platform settings.
    static std::string GraphicsDeviceName();
    static std::string GraphicsDeviceVendor();

    // Replaces both; defaults "english" and "en-us".
    static void SetLanguage(std::string systemLanguage, std::string installedUICulture);
};

}  // namespace Platform
