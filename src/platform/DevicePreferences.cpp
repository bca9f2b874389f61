/*
 * Stores small texts by key in a JSON file and answers reads from a map loaded once, in the
 * constructor. A change hands ChangeThenSave the edit of the map and the save as two steps, with
 * the lock held across both. Preferences keeps the process's store in a ProcessSlot, whose default
 * is built from the persistent data folder.
 */
#include "platform/DevicePreferences.h"

#include <boost/json.hpp>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "base/Exceptions.h"
#include "base/JsonText.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/ProcessSlot.h"
#include "platform/storage/ChangeThenSave.h"
#include "platform/storage/DurableFile.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {

// Why the text is not a JSON object of texts, or empty when it is one.
std::string ReadValues(const std::string& text, std::map<std::string, std::string, std::less<>>& values) {
    boost::json::value parsed;
    try {
        parsed = Ember::ParseJson(text);
    } catch (const Ember::FormatException& e) {
        return e.what();
    }
    if (!parsed.is_object()) return "not an object";
    for (const auto& member : parsed.get_object()) {
        // Members before the faulty one are already stored by now: {"a":"1","b":2} leaves "a" in
        // the map. The caller therefore has to clear the map when a fault comes back.
        if (!member.value().is_string()) return "member " + Ember::Excerpt(member.key()) + ": not a text";
        values.insert_or_assign(std::string(member.key()), std::string(member.value().get_string()));
    }
    return {};
}

}  // namespace

JsonFilePreferences::JsonFilePreferences(fs::path file) : file_(std::move(file)) {
    if (!fs::exists(file_)) return;
    // Bounded, and a regular file only: IOException naming it otherwise.
    const std::string text = Storage::ReadOutsideFile(file_);
    const std::string fault = ReadValues(text, values_);
    if (fault.empty()) return;
    // A torn or foreign file would stop every later start: keep it aside and start afresh.
    values_.clear();
    fs::path aside = file_;
    // Appends to the file name itself: preferences.json becomes preferences.json.damaged in the
    // same folder. The rename replaces an earlier file of that name, so just the latest damaged
    // one is kept.
    aside += ".damaged";
    fs::rename(file_, aside);
    Engine::Current()->LogWarning("The preferences file " + file_.string() +
                                  " is not a JSON object of texts; it was moved to " + aside.string() +
                                  " and the default preferences are used (" + fault + ")");
}

bool JsonFilePreferences::HasKey(std::string_view key) const {
    std::lock_guard lock(lock_);
    return values_.find(key) != values_.end();
}

std::string JsonFilePreferences::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(lock_);
    auto found = values_.find(key);
    return found == values_.end() ? std::string(defaultValue) : found->second;
}

void JsonFilePreferences::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(lock_);
    ChangeThenSave(
        values_, [&](auto& values) { values.insert_or_assign(std::string(key), std::string(value)); }, [this] { Save(); });
}

void JsonFilePreferences::DeleteKey(std::string_view key) {
    std::lock_guard lock(lock_);
    // An absent key costs no file write, and the erase below may rely on finding its entry;
    // erasing end() would be undefined.
    if (values_.find(key) == values_.end()) return;
    // The key is looked up again in the map the lambda receives, since an iterator is valid for
    // its own map alone.
    ChangeThenSave(values_, [&](auto& values) { values.erase(values.find(key)); }, [this] { Save(); });
}

void JsonFilePreferences::DeleteAll() {
    std::lock_guard lock(lock_);
    if (values_.empty()) return;
    ChangeThenSave(values_, [](auto& values) { values.clear(); }, [this] { Save(); });
}

// Takes no lock itself: the callers hold lock_, which is not recursive.
void JsonFilePreferences::Save() const {
    boost::json::object object;
    for (const auto& [key, value] : values_) object[key] = value;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path());
    Storage::ReplaceFileDurably(file_, boost::json::serialize(object));
}

std::shared_ptr<IPreferences> Preferences::Current() {
    return ProcessSlot<IPreferences>::Current([] {
        return std::make_shared<JsonFilePreferences>(Application::PersistentDataPath() / std::string(JsonFilePreferences::FileName));
    });
}

std::shared_ptr<IPreferences> Preferences::Install(std::shared_ptr<IPreferences> preferences) {
    return ProcessSlot<IPreferences>::Install(std::move(preferences));
}

}  // namespace Platform
