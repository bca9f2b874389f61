#pragma once
#include <string>

namespace Config {

// The current language of the texts; the client supplies it.
class ILocalizationManager {
public:
    virtual ~ILocalizationManager() = default;
    // Empty until a language is made current.
    virtual const std::string& CurrentLanguage() const = 0;
};

}  // namespace Config
