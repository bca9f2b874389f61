/*
 * Turns a named section of a save dump into a typed save object. Load holds the shared fallback
 * steps and gets its text from the virtual LoadRaw, which reads a file per call for a folder but
 * serializes a member of an already parsed object for a document. Create picks the kind by what
 * the path points to, while text passed to CreateFromString is treated as a document.
 */
#include "tools/dev/SaveFileDump.h"

#include <boost/json.hpp>

#include <regex>
#include <system_error>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/JsonText.h"
#include "client/core/LogManager.h"
#include "tools/dev/CheatSaveUtils.h"

namespace DevTools {

namespace fs = std::filesystem;

namespace {

std::shared_ptr<Client::ILog> Logger() {
    static const auto logger = Client::LogManager::GetLogger<SaveFileDump>();
    return logger;
}

// Compiled once, on first use, and shared; ECMAScript: case-sensitive, the dot stops at a line break.
const std::regex& ObjectIdRegex() {
    // The lazy match ends at the first closing quote and bracket, so two ids on one line are
    // matched separately instead of as one long id.
    static const std::regex pattern(R"re(ObjectId\("(.+?)"\))re");
    return pattern;
}

const std::regex& NumberLongRegex() {
    static const std::regex pattern(R"re(NumberLong\((.+?)\))re");
    return pattern;
}

}  // namespace

SaveFileDump::~SaveFileDump() = default;

std::unique_ptr<SaveFileDump::AbstractSaveData> SaveFileDump::Load(
    const SaveDataType& type, std::string_view savableName, std::string_view defaultSavablePath,
    const Client::SaveDataProvider::DefaultTexts& defaultTexts) {
    std::optional<std::string> text = LoadRaw(savableName);
    // Empty text counts as a missing section. With an empty default path no default is asked for,
    // and the result is a new section.
    if ((!text || text->empty()) && !defaultSavablePath.empty()) {
        text = defaultTexts ? defaultTexts(defaultSavablePath) : std::nullopt;
        Logger()->Warning("Loaded default data of " + std::string(savableName) + " at path " +
                          std::string(defaultSavablePath));
    }
    if (!text || text->empty()) return type.Create();
    try {
        return type.Read(*text);
    } catch (...) {
        Logger()->Error(Ember::Format("Savable: {0}, Exception: {1}", savableName,
                                      Ember::ExceptionText(std::current_exception())));
        // Rethrown so that a damaged section reaches the caller as a failure and is not replaced
        // by a new one.
        throw;
    }
}

std::unique_ptr<SaveFileDump> SaveFileDump::Create(const fs::path& path) {
    // The error_code overloads do not throw; a path that cannot be examined answers false to both
    // checks and ends in the ArgumentException.
    std::error_code ec;
    if (fs::is_directory(path, ec)) return std::make_unique<DirectorySaveFileDump>(path);
    if (fs::is_regular_file(path, ec)) return std::make_unique<DbSaveFileDump>(path.string(), true);
    throw Ember::ArgumentException("Unknown file save dump from path '" + path.string() + "'", "path");
}

std::unique_ptr<SaveFileDump> SaveFileDump::CreateFromString(std::string_view raw) {
    return std::make_unique<DbSaveFileDump>(raw, false);
}

DirectorySaveFileDump::DirectorySaveFileDump(fs::path directoryPath) : directoryPath_(std::move(directoryPath)) {}

DirectorySaveFileDump::~DirectorySaveFileDump() = default;

fs::path DirectorySaveFileDump::GetSavablePath(std::string_view savableName) const {
    return directoryPath_ / (std::string(savableName) + std::string(Client::SaveDataProvider::FileExtension));
}

std::optional<std::string> DirectorySaveFileDump::LoadRaw(std::string_view savableName) {
    const fs::path file = GetSavablePath(savableName);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    return CheatSaveUtils::ReadAllText(file);
}

DbSaveFileDump::DbSaveFileDump(std::string_view pathOrJsonString, bool isPathOrJsonString) {
    const std::string text = isPathOrJsonString ? CheatSaveUtils::ReadAllText(fs::path(std::string(pathOrJsonString)))
                                                : std::string(pathOrJsonString);
    try {
        boost::json::value json = Ember::ParseJson(Rewrite(text));
        // Thrown inside the try, so valid JSON of another kind, such as a top-level array, is
        // logged just like text that does not parse.
        if (!json.is_object()) throw Ember::FormatException("The save dump document is not a JSON object");
        jObject_ = std::move(json.get_object());
    } catch (...) {
        Logger()->Error(std::current_exception(), "The save dump document could not be read");
    }
}

DbSaveFileDump::~DbSaveFileDump() = default;

std::string DbSaveFileDump::Rewrite(std::string_view text) {
    // Both steps run on the text as a whole: {"id": ObjectId("ab12"), "n": NumberLong(7)} first
    // gets "ab12" as a plain string, then 7 as a bare number.
    const std::string ids = std::regex_replace(std::string(text), ObjectIdRegex(), "\"$1\"");
    return std::regex_replace(ids, NumberLongRegex(), "$1");
}

std::optional<std::string> DbSaveFileDump::LoadRaw(std::string_view savableName) {
    if (!jObject_) throw Ember::InvalidOperationException("The save dump document has no content");
    const auto* value = jObject_->if_contains(savableName);
    if (value == nullptr) return std::nullopt;
    // The section is written out anew, so spacing can differ from the document. A member holding
    // JSON null gives the text "null", not an absent section.
    return boost::json::serialize(*value);
}

}  // namespace DevTools
