#pragma once
// The developer tools' road to the player's saved sections: the dumps listed under the saves
// root, and a dump (or a pasted document) loaded into the account by one rewrite request to
// the game API, after which the game saves its local sections and quits, so that the next
// start loads the replaced state from the server. Main thread only.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/Task.h"
#include "client/net/requests/UserDataMap.h"
#include "client/persistence/saves/SaveDataProvider.h"
#include "records/MetaSaveDataList.h"

namespace DevTools {

class CheatSaveUtils {
public:
    static constexpr std::string_view DumpPrefix = "Dump";
    static constexpr std::string_view UsersFolder = "Users";

    // The provider the save service owns; none without a service or before it made one.
    static Client::SaveDataProvider* GetSaveDataProvider();

    // Folder dumps ("Dump..." folders of the saves root) in descending ordinal order, then the
    // "*.json" documents directly in "Users", as "Users/<file>".
    static std::vector<std::string> GetDumpEntries();

    // Start a load without waiting; a failure is logged.
    static void LoadFromDump(const std::string& dumpName);
    static void LoadFromJsomStringAsync(const std::string& raw);
    // isPathOrJsonString: the first argument is an entry of GetDumpEntries (anything else fails
    // with ArgumentException before a read), else the document itself.
    static Client::Tasks::Task<void> LoadFromDumpAsync(std::string pathOrJsonString, bool isPathOrJsonString);

    static bool IsNetworkTypeSupported(const Meta::Managers::SaveData::SaveDataType& type);

    // The "*.json" files directly in the folder.
    static std::vector<std::filesystem::path> GetSavePaths(const std::filesystem::path& directory);
    // File name without extension -> the file's JSON, in the given order; a name met twice fails.
    static Client::Net::UserDataMap ReadSaves(const std::vector<std::filesystem::path>& savePaths);
    // Each value read as the loaded section of its savable name (plain reading) and put in
    // place of it; a name without a loaded type fails with KeyNotFoundException, the ones
    // before it stay replaced.
    static void ApplyChanges(Client::SaveDataProvider& provider, const Client::Net::UserDataMap& savesFromDump);

    // A path typed by a developer: one or two plain names (a dump folder and a file) under the
    // saves root; anything else fails with ArgumentException.
    static std::filesystem::path ResolveSavesPath(std::string_view path);

    static std::string ReadAllText(const std::filesystem::path& file);
};

}  // namespace DevTools
