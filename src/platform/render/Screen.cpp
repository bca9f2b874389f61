/*
 * Answers each query from the platform settings current at that moment and caches nothing, so a
 * change of settings shows on the next call.
 */
#include "platform/render/Screen.h"

#include "platform/PlatformSettings.h"

namespace Platform {

int32_t Screen::Width() { return PlatformSettings::Current()->ScreenWidth; }
int32_t Screen::Height() { return PlatformSettings::Current()->ScreenHeight; }
float Screen::Dpi() { return PlatformSettings::Current()->ScreenDpi; }

Rect Screen::SafeArea() {
    // Held for the whole call, so the safe area and the size come from the same settings.
    const auto settings = PlatformSettings::Current();
    return settings->SafeArea.value_or(Rect(0.0f, 0.0f, static_cast<float>(settings->ScreenWidth),
                                            static_cast<float>(settings->ScreenHeight)));
}

}  // namespace Platform
