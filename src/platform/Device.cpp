/*
 * Answers questions about the device from two sources: the language pair held here under a mutex,
 * and the platform settings, read anew at each call. The model and operating system are constant
 * texts.
 */
#include "platform/Device.h"

#include <mutex>
#include <utility>

#include "platform/PlatformSettings.h"

namespace Platform {
namespace {

struct Language {
    std::string System = "english";
    std::string Culture = "en-us";
};

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

Language& Slot() {
    static Language language;
    return language;
}

}  // namespace

std::string Device::SystemLanguage() {
    std::lock_guard lock(Lock());
    return Slot().System;
}

std::string Device::InstalledUICulture() {
    std::lock_guard lock(Lock());
    return Slot().Culture;
}

std::string Device::DeviceUniqueIdentifier() {
    return PlatformSettings::Current()->DeviceId;
}
int32_t Device::UtcOffsetSeconds() { return PlatformSettings::Current()->UtcOffsetSeconds; }

std::string Device::DeviceModel() {
    return "Headless Device";
}
std::string Device::OperatingSystem() {
    return "Android OS (headless)";
}
std::string Device::GraphicsDeviceName() {
    return PlatformSettings::Current()->GraphicsDeviceName;
}
std::string Device::GraphicsDeviceVendor() {
    return PlatformSettings::Current()->GraphicsDeviceVendor;
}

void Device::SetLanguage(std::string systemLanguage, std::string installedUICulture) {
    std::lock_guard lock(Lock());
    // Both names change under one lock. SystemLanguage and InstalledUICulture lock separately,
    // though, so a caller reading the two around a change can get one old and one new name.
    Slot() = {std::move(systemLanguage), std::move(installedUICulture)};
}

}  // namespace Platform
