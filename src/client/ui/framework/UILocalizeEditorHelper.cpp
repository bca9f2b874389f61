/*
 * Keeps the texts of the listed languages in memory and answers lookups for one current language.
 * Validate fills the state in a fixed order: the sorted language table, the match of the stored
 * language against it, then one text list per language folder. currentOption_ indexes
 * languageKeys_, and the folder name found there is the key into texts_. GetLocalizedValue loads
 * on demand, while FindKeys and FindValues search only what is already loaded.
 */
#include "client/ui/framework/UILocalizeEditorHelper.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include <boost/json.hpp>

#include "base/Exceptions.h"
#include "client/config/StorageHelper.h"
#include "client/util/Localization.h"
#include "platform/DevicePreferences.h"

namespace Client {
namespace {

// Throws when the file can't be opened, is malformed or has another root type, so callers iterate
// the result unchecked.
boost::json::object ReadObject(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Ember::InvalidOperationException("cannot read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    boost::system::error_code error;
    auto json = boost::json::parse(text.str(), error);
    if (error || !json.is_object()) throw Ember::FormatException(file.string() + ": not a JSON object");
    return std::move(json.as_object());
}

std::string Text(const boost::json::object& row, const char* name) {
    const auto* value = row.if_contains(name);
    return value != nullptr && value->is_string() ? std::string(value->as_string()) : std::string();
}

// Works byte by byte, so multi-byte UTF-8 letters are not folded as characters; the unsigned char
// parameter keeps std::tolower within its defined range.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

UILocalizeEditorHelper::UILocalizeEditorHelper(std::filesystem::path editorPath) : editorPath_(std::move(editorPath)) {}

// The order matters: LoadTexts walks the languageKeys_ that LoadLanguages fills. If the texts
// throw, the next call retries only them.
void UILocalizeEditorHelper::Validate() {
    if (!languagesLoaded_) LoadLanguages();
    if (!texts_) LoadTexts();
}

void UILocalizeEditorHelper::LoadLanguages() {
    struct Row {
        int64_t Order;
        std::string Title;
        std::string Folder;
    };
    std::vector<Row> rows;
    const auto table = ReadObject(editorPath_ / ConfigSubfolder / "common" / "localizationLanguage.json");
    for (const auto& [key, value] : table) {
        if (!value.is_object()) continue;
        const auto& row = value.as_object();
        const auto* order = row.if_contains("order");
        // An order that is missing or not a JSON integer, such as 2.0, counts as 0.
        rows.push_back({order != nullptr && order->is_int64() ? order->as_int64() : 0, Text(row, "title"),
                        Text(row, "localizationFolder")});
    }
    // Stable, so equal orders keep file order: A=2, B=1, C=1 becomes B, C, A.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.Order < b.Order; });
    options_.clear();
    languageKeys_.clear();
    optionValues_.clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        options_.push_back(rows[i].Title);
        languageKeys_.push_back(rows[i].Folder);
        optionValues_.push_back(static_cast<int32_t>(i));
    }
    languagesLoaded_ = true;
    DetectLanguage();
}

void UILocalizeEditorHelper::LoadTexts() {
    const auto rows = ReadObject(editorPath_ / ConfigSubfolder / "common" / "localization.json");
    // Filled aside and moved in at the end, so an unreadable language file leaves texts_ unset and
    // the next Validate tries again.
    std::map<std::string, Found> texts;
    for (const auto& folder : languageKeys_) {
        const auto language = ReadObject(editorPath_ / ConfigSubfolder / "localization" / (folder + ".json"));
        Found& cache = texts[folder];
        for (const auto& [key, value] : rows) {
            if (!value.is_object()) continue;
            // Two steps: the row "ok" with value "t1" and a language file with "t1": "Yes" give
            // ("ok", "Yes"). Keys without a text are left out.
            const auto* text = language.if_contains(Text(value.as_object(), "value"));
            if (text != nullptr && text->is_string()) cache.emplace_back(std::string(key), std::string(text->as_string()));
        }
    }
    texts_ = std::move(texts);
}

void UILocalizeEditorHelper::DetectLanguage() {
    const std::string stored = Localization::GetSelectedLanguage();
    const auto found = std::find(languageKeys_.begin(), languageKeys_.end(), stored);
    currentOption_ = found == languageKeys_.end() ? std::nullopt
                                                  : std::optional<size_t>(static_cast<size_t>(found - languageKeys_.begin()));
}

const UILocalizeEditorHelper::Found* UILocalizeEditorHelper::CurrentTexts() const {
    // The range check matters after ResetCache, which empties languageKeys_ but leaves
    // currentOption_ as it was. The returned pointer lasts until texts_ is reset.
    if (!currentOption_ || !texts_ || *currentOption_ >= languageKeys_.size()) return nullptr;
    const auto found = texts_->find(languageKeys_[*currentOption_]);
    return found == texts_->end() ? nullptr : &found->second;
}

std::string UILocalizeEditorHelper::GetLocalizedValue(const std::string& key) {
    if (key.empty()) return "[null]";
    Validate();
    if (const Found* texts = CurrentTexts()) {
        for (const auto& [textKey, text] : *texts) {
            if (textKey == key) return text;
        }
    }
    return "[" + key + "]";
}

bool UILocalizeEditorHelper::IsCurrent(const std::string& folder) const {
    return currentOption_ && *currentOption_ < languageKeys_.size() && languageKeys_[*currentOption_] == folder;
}

void UILocalizeEditorHelper::ResetCache() {
    options_.clear();
    languageKeys_.clear();
    optionValues_.clear();
    languagesLoaded_ = false;
    texts_.reset();
}

// The pattern is compared as given, so it must already be lower-case; an empty one matches every
// key.
void UILocalizeEditorHelper::FindKeys(const std::string& pattern, Found& found) {
    found.clear();
    const Found* texts = CurrentTexts();
    if (texts == nullptr) return;
    for (const auto& [key, text] : *texts) {
        if (Lower(key).find(pattern) != std::string::npos) found.emplace_back(key, text);
    }
}

void UILocalizeEditorHelper::FindValues(const std::string& pattern, Found& found) {
    found.clear();
    const Found* texts = CurrentTexts();
    if (texts == nullptr) return;
    const std::string lowered = Lower(pattern);
    for (const auto& entry : *texts) {
        const std::string& text = entry.second;
        if (Lower(text).find(lowered) == std::string::npos) continue;
        // Here first is the text. The comparison is exact, so "OK" and "Ok" are both listed.
        const bool seen = std::any_of(found.begin(), found.end(), [&text](const auto& f) { return f.first == text; });
        if (!seen) found.emplace_back(text, entry.first);
    }
}

// The path is read only once, on the first call; validating each time reloads the data after a
// ResetCache.
UILocalizeEditorHelper& UILocalizeEditorHelperStatic::Helper() {
    static UILocalizeEditorHelper helper(StorageHelper::ConfigsEditorPath());
    helper.Validate();
    return helper;
}

}  // namespace Client
