#pragma once
// A save dump kept on the device: a folder of section files, or one whole-user document whose
// properties are the sections. Each gives a section's text by its savable name; Load reads it
// as its section type, falling back to the shipped default text and then to a new section.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <boost/json/object.hpp>

#include "client/persistence/saves/SaveDataProvider.h"
#include "records/MetaSaveDataList.h"

namespace DevTools {

class SaveFileDump {
public:
    using AbstractSaveData = Meta::Managers::SaveData::AbstractSaveData;
    using SaveDataType = Meta::Managers::SaveData::SaveDataType;

    virtual ~SaveFileDump();

    // The section's JSON text, none when the dump lacks it.
    virtual std::optional<std::string> LoadRaw(std::string_view savableName) = 0;

    // The dump's text, else the shipped default (with a warning), else a new section. A text
    // that does not read as the type logs "Savable: {0}, Exception: {1}" and fails.
    std::unique_ptr<AbstractSaveData> Load(const SaveDataType& type, std::string_view savableName,
                                           std::string_view defaultSavablePath,
                                           const Client::SaveDataProvider::DefaultTexts& defaultTexts);

    // A folder gives a folder dump, a file a document dump; anything else fails with
    // ArgumentException "Unknown file save dump from path '<path>'".
    static std::unique_ptr<SaveFileDump> Create(const std::filesystem::path& path);
    static std::unique_ptr<SaveFileDump> CreateFromString(std::string_view raw);
};

// One "<savable>.json" per section in a dump folder.
class DirectorySaveFileDump final : public SaveFileDump {
public:
    explicit DirectorySaveFileDump(std::filesystem::path directoryPath);
    ~DirectorySaveFileDump() override;

    std::filesystem::path GetSavablePath(std::string_view savableName) const;
    std::optional<std::string> LoadRaw(std::string_view savableName) override;

private:
    std::filesystem::path directoryPath_;
};

// One JSON object of sections by savable name, written in the database shell's notation or as
// plain JSON; the ObjectId and NumberLong forms become plain JSON before parsing.
class DbSaveFileDump final : public SaveFileDump {
public:
    // isPathOrJsonString: the first argument is a file path (its read failure is not caught),
    // else the document itself. A document that does not parse to an object is logged and
    // leaves the dump without content.
    DbSaveFileDump(std::string_view pathOrJsonString, bool isPathOrJsonString);
    ~DbSaveFileDump() override;

    // The shell notation turned into plain JSON.
    static std::string Rewrite(std::string_view text);

    bool HasContent() const { return jObject_.has_value(); }
    // A document without content fails here, at its first section, so that a broken
    // document never falls through to the default texts.
    std::optional<std::string> LoadRaw(std::string_view savableName) override;

private:
    std::optional<boost::json::object> jObject_;
};

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::SaveFileDump, "DevTools.SaveFileDump")
EMBER_TYPE_NAME(DevTools::DirectorySaveFileDump, "DevTools.DirectorySaveFileDump")
EMBER_TYPE_NAME(DevTools::DbSaveFileDump, "DevTools.DbSaveFileDump")
