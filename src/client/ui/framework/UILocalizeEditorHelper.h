#pragma once
// The editor's preview of localised labels: the language table and the texts read straight
// from the JSON sources of the editor's configuration folder, without a config manager.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Client {

class UILocalizeEditorHelper {
public:
    using Found = std::vector<std::pair<std::string, std::string>>;

    // The data subfolder under the editor path.
    static constexpr const char* ConfigSubfolder = "configs";

    // editorPath: the editor's configuration folder.
    explicit UILocalizeEditorHelper(std::filesystem::path editorPath);

    // Loads the language table (then detects the language), then the texts, each once.
    void Validate();
    // The current option: the stored language's place among the ordered language keys (none
    // when it is not among them).
    void DetectLanguage();
    // "[null]" for an empty key; the current language's text, else "[key]".
    std::string GetLocalizedValue(const std::string& key);
    bool IsCurrent(const std::string& folder) const;
    // The next Validate reads both again.
    void ResetCache();
    // Every (key, text) of the current language whose lower-cased key contains the pattern.
    void FindKeys(const std::string& pattern, Found& found);
    // Every (text, key) whose lower-cased text contains the lower-cased pattern; of keys that
    // share a text, the first in file order.
    void FindValues(const std::string& pattern, Found& found);

    // The language titles ordered by Order, their language keys, and the option values 0..n-1.
    const std::vector<std::string>& Options() const { return options_; }
    const std::vector<std::string>& LanguageKeys() const { return languageKeys_; }
    const std::vector<int32_t>& OptionValues() const { return optionValues_; }
    std::optional<size_t> CurrentOption() const { return currentOption_; }

private:
    void LoadLanguages();
    void LoadTexts();
    // The cache of the current language, or null.
    const Found* CurrentTexts() const;

    std::filesystem::path editorPath_;
    bool languagesLoaded_ = false;
    std::vector<std::string> options_;
    std::vector<std::string> languageKeys_;
    std::vector<int32_t> optionValues_;
    std::optional<std::map<std::string, Found>> texts_;
    std::optional<size_t> currentOption_;
};

// The shared helper over the editor path, made on first use; validated on every access.
class UILocalizeEditorHelperStatic {
public:
    static UILocalizeEditorHelper& Helper();
};

}  // namespace Client
