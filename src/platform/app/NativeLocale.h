#pragma once
// The device locale as the platform's native-call bridge reports it: the operating-system
// description the API level is read from, the default locale, and the first locale of the
// current activity's configuration. Tests and the client run set what the device says.

#include <optional>
#include <string>

namespace Platform {

struct NativeLocaleValue {
    std::string Language;
    std::string Country;
};

struct NativeLocaleState {
    bool BridgeAvailable = true;
    bool HasActivity = true;
    // The engine's operating-system description, such as "Android OS 13 / API-33 (TQ3A)".
    std::string OperatingSystem = "Android OS 13 / API-33 (headless)";
    std::optional<NativeLocaleValue> DefaultLocale = NativeLocaleValue{"en", "US"};
    std::optional<NativeLocaleValue> ConfigurationLocale = NativeLocaleValue{"en", "US"};
};

class NativeLocale {
public:
    static NativeLocaleState Current();
    // Returns the state it replaces.
    static NativeLocaleState Install(NativeLocaleState state);
};

}  // namespace Platform
