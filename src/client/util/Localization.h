#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace Client {

class ILocalizationSource;

// The client's lookup of texts and its choice of language, over the managers of the process's
// source (Globals, which names itself when it is made).
class Localization {
public:
    // The device preference that holds the chosen language's LocalizationFolder.
    static constexpr std::string_view SelectedLocalizationKey = "selectedLocalization";

    // The language manager's current language.
    static std::string CurrentLanguage();

    // "[null]" for an empty key; the Value of the "localization" row of the key; else "[key]".
    static std::string Get(const std::string& key);
    // The row's Value; else fallbackValue when it is not empty, else "[key]".
    static std::string Get(const std::string& key, const std::string& fallbackValue);
    // The table's entry, or the fallback in square brackets.
    static std::string GetTranslation(const std::string& key, const std::string& fallback);
    // The text in square brackets: how a missing text shows its English fallback.
    static std::string Wrap(const std::string& text) { return "[" + text + "]"; }

    // Picks a language the table offers for languageId (falling back to the device's language,
    // then to the constants row's default), makes it current and stores it on the device.
    // Reads "localizationLanguage" and "constants" of the current config manager.
    static void SwitchTo(const std::string& languageId);
    static void SwitchTo(const ILocalizationSource& source, const std::string& languageId);

    // "[null]" for an empty key; else the built-in text of the key in the device's language (the
    // stored choice is not consulted), or "[key]". Through the autonomous source.
    static std::string GetAutonomous(const std::string& key);
    // Where the built-in texts come from (the settings asset, set where it is registered);
    // without one every key shows as "[key]".
    static void SetAutonomousSource(std::function<std::string(const std::string&)> source);

    // The stored choice; empty when none was stored.
    static std::string GetSelectedLanguage();

    // The source of the calls that name none; until one is set they find no manager.
    static void SetProcessSource(const ILocalizationSource* source);
};

}  // namespace Client
