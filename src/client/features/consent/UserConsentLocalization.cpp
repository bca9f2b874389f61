/*
 * Loads the consent texts from a JSON resource and picks the entry that fits the device. Load
 * builds the entries, and the constructor then reads the device locale and stores the index of the
 * matching entry, which Entry checks whenever a text is asked for. Locale trouble caught while
 * reading is logged and gives an empty code, so the choice can still fall back to English.
 */
#include "client/features/consent/UserConsentLocalization.h"

#include <boost/json.hpp>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/features/consent/UserConsentSettings.h"
#include "platform/Engine.h"
#include "platform/app/NativeLocale.h"

namespace Client::Consent {
namespace {

constexpr const char* LogPrefix = "[Tolvane User Consent Manager] ";

// The parameter is unsigned char because std::tolower is undefined for negative values, which
// UTF-8 bytes above 0x7F can have as plain char.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Keeps empty pieces, so "a--b" gives "a", "", "b". An empty text gives one empty piece, so the
// result has at least one element.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return pieces;
        start = end + 1;
    }
}

// The first word starting with "api-", in either case, decides: "Android OS 13 / API-33" gives 33.
// Without such a word, or with no number after the dash, it throws, and ReadDeviceCode turns that
// into an empty code.
int32_t ApiLevel(const std::string& operatingSystem) {
    for (const auto& piece : SplitAt(operatingSystem, ' ')) {
        if (Lower(piece).rfind("api-", 0) != 0) continue;
        const auto parts = SplitAt(piece, '-');
        size_t used = 0;
        const int value = std::stoi(parts.at(1), &used);
        // std::stoi stops at the first non-digit and would read "33x" as 33; comparing the used
        // length rejects that.
        if (used != parts.at(1).size()) throw std::invalid_argument("API level '" + parts.at(1) + "' is not a number");
        return value;
    }
    throw std::invalid_argument("No API level in '" + operatingSystem + "'");
}

// A missing key or a value of another kind reads as empty, so an incomplete entry still loads.
std::string Text(const boost::json::object& entry, std::string_view key) {
    const auto* value = entry.if_contains(key);
    return value != nullptr && value->is_string() ? std::string(value->as_string()) : std::string();
}

std::string ReadDeviceCode() {
    auto engine = Platform::Engine::Current();
    const auto device = Platform::NativeLocale::Current();
    try {
        const int32_t level = ApiLevel(device.OperatingSystem);
        engine->Log(Ember::Format("{0}Android system ver: {1}", LogPrefix, level));
        if (!device.BridgeAvailable) {
            engine->LogError(std::string(LogPrefix) + "Android native class is null");
            return {};
        }
        if (!device.HasActivity) {
            engine->LogError(std::string(LogPrefix) + "Android current activity is null");
            return {};
        }
        // Level 23 takes the default locale, level 24 the one from the configuration.
        const auto& locale = level < 24 ? device.DefaultLocale : device.ConfigurationLocale;
        if (!locale) {
            engine->Log(std::string(LogPrefix) + "locale null");
            return {};
        }
        // A locale without a country gives a code such as "hi-", which can still match an entry by
        // its language part.
        std::string code = locale->Language + "-" + locale->Country;
        engine->Log(std::string(LogPrefix) + "Android lang: " + code);
        return code;
    } catch (const std::exception& e) {
        engine->LogError(Ember::Format("{0}Error! \n {1}", LogPrefix, e.what()));
        return {};
    }
}

}  // namespace

std::string UserConsentLocalization::GetLanguageIso() {
    std::string code = ReadDeviceCode();
    const auto parts = SplitAt(code, '-');
    // Drops what follows the second piece: "zh-Hans-CN" becomes "zh-Hans", then "zh-hans".
    if (parts.size() >= 3) code = parts[0] + "-" + parts[1];
    code = Lower(code);
    Platform::Engine::Current()->Log(std::string(LogPrefix) + "Lang ISO " + code);
    return code;
}

std::shared_ptr<UserConsentLocalization> UserConsentLocalization::Load() {
    // Held by value, because the JSON value it is taken from is a temporary.
    const auto document = ReadJsonResource(ResourceName).as_object();
    const std::string hebrew = Text(document, "hebrewDescription");
    std::vector<UserConsentLanguage> entries;
    for (const auto& value : document.at("localizations").as_array()) {
        const auto& entry = value.as_object();
        UserConsentLanguage language;
        language.languageIso = Text(entry, "languageIso");
        language.GDPRDescription = Text(entry, "GDPRDescription");
        language.GDPRAcceptButton = Text(entry, "GDPRAcceptButton");
        language.GDPRHeader = Text(entry, "GDPRHeader");
        language.GDPRTermsButton = Text(entry, "GDPRTermsButton");
        language.GDPRPrivacyButton = Text(entry, "GDPRPrivacyButton");
        // Each entry gets the Hebrew body, whatever its language; Description reads it just for
        // the Hebrew one.
        language.HebrewDescription = hebrew;
        entries.push_back(std::move(language));
    }
    return std::make_shared<UserConsentLocalization>(std::move(entries));
}

// The entries and the language code must both be in place before GetLocalization runs, hence the
// call in the body.
UserConsentLocalization::UserConsentLocalization(std::vector<UserConsentLanguage> entries)
    : localizations_(std::move(entries)), currentLanguage_(GetLanguageIso()) {
    currentLanguageIndex_ = GetLocalization(currentLanguage_);
}

// Expects iso in lower case, since the entries' codes are lowered before comparing. A full match
// wins over a language match, and within a pass the first entry wins: "pt-br" with the entries
// "en-US" and "pt-PT" finds no full match, then index 1 through "pt".
int32_t UserConsentLocalization::GetLocalization(const std::string& iso) const {
    for (size_t i = 0; i < localizations_.size(); ++i) {
        if (Lower(localizations_[i].languageIso) == iso) return static_cast<int32_t>(i);
    }
    const std::string language = UserConsentLanguage::FallbackIso(iso);
    for (size_t i = 0; i < localizations_.size(); ++i) {
        if (Lower(UserConsentLanguage::FallbackIso(localizations_[i].languageIso)) == language) {
            return static_cast<int32_t>(i);
        }
    }
    Platform::Engine::Current()->LogError(
        Ember::Format("{0}Can't find language with iso {1}!", LogPrefix, iso));
    // English is the last resort; without it the result is -1, which Entry answers with an
    // exception.
    const std::string english = Lower(EnglishIso);
    for (size_t i = 0; i < localizations_.size(); ++i) {
        if (Lower(localizations_[i].languageIso) == english) return static_cast<int32_t>(i);
    }
    return -1;
}

void UserConsentLocalization::SetLanguage(const std::string& languageIso) { currentLanguage_ = Lower(languageIso); }

// The reference points into this object's list, so it must not outlive the object.
const UserConsentLanguage& UserConsentLocalization::Entry() const {
    if (currentLanguageIndex_ < 0 || static_cast<size_t>(currentLanguageIndex_) >= localizations_.size()) {
        throw Ember::InvalidOperationException("The consent texts have no entry for the device language or en-US");
    }
    return localizations_[static_cast<size_t>(currentLanguageIndex_)];
}

}  // namespace Client::Consent
