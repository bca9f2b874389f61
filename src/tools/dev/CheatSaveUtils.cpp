/*
 * Turns a save dump into typed sections and posts them to the game API as one rewrite request.
 * Both fire-and-forget entry points go through LoadAndLog, which awaits LoadFromDumpAsync; that
 * builds a SaveFileDump, loads its network sections and asks the save service to save and exit
 * only after the request has succeeded. A second route sends nothing: GetSavePaths feeds
 * ReadSaves, and ApplyChanges puts the resulting map into a provider's loaded sections. No state
 * is kept between calls; services are looked up each time.
 */
#include "tools/dev/CheatSaveUtils.h"

#include <boost/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <system_error>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceLocator.h"
#include "client/net/RequestManagers.h"
#include "client/net/requests/GameRequests.h"
#include "client/persistence/saveservice/SaveService.h"
#include "client/util/PathHelper.h"
#include "tools/dev/SaveFileDump.h"

namespace DevTools {

namespace fs = std::filesystem;
using Client::Tasks::Task;
using Meta::Managers::SaveData::MetaSaveDataList;
using Meta::Managers::SaveData::SaveDataType;

namespace {

std::shared_ptr<Client::ILog> Logger() {
    static const auto logger = Client::LogManager::GetLogger("DevTools.CheatSaveUtils");
    return logger;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// The error_code overload makes an entry that cannot be examined count as no file instead of
// throwing. The extension has to match exactly, case included.
bool IsJsonFile(const fs::directory_entry& entry) {
    std::error_code ec;
    return entry.is_regular_file(ec) && entry.path().extension() == Client::SaveDataProvider::FileExtension;
}

}  // namespace

Client::SaveDataProvider* CheatSaveUtils::GetSaveDataProvider() {
    const auto service = Client::ServiceLocator::Instance().GetInstance<Client::SaveService>();
    return service ? service->DataProvider() : nullptr;
}

// The returned strings are also what LoadFromDumpAsync accepts, so a change of their format
// changes which dumps can be loaded. A missing saves root gives an empty list, not an exception.
std::vector<std::string> CheatSaveUtils::GetDumpEntries() {
    const fs::path root = Client::SaveDataProvider::SaveDataPath();
    std::vector<std::string> folders;
    std::error_code ec;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, which the loop condition tests: an entry whose type cannot be read
        // is skipped and does not end the listing.
        std::error_code kind;
        if (!it->is_directory(kind)) continue;
        std::string name = it->path().filename().string();
        if (StartsWith(name, DumpPrefix)) folders.push_back(std::move(name));
    }
    // The order is by character, not by number: Dump1, Dump10 and Dump2 come out as Dump2, Dump10,
    // Dump1.
    std::sort(folders.begin(), folders.end());
    std::reverse(folders.begin(), folders.end());
    const fs::path users = root / UsersFolder;
    if (fs::is_directory(users, ec)) {
        // These are appended after the sort, so they keep whatever order the directory iterator
        // yields.
        for (fs::directory_iterator it(users, ec), end; !ec && it != end; it.increment(ec)) {
            if (IsJsonFile(*it)) folders.push_back(std::string(UsersFolder) + "/" + it->path().filename().string());
        }
    }
    return folders;
}

namespace {

// Nobody awaits a load: its failure ends here, in the log.
Task<void> LoadAndLog(std::string pathOrJsonString, bool isPathOrJsonString) {
    // The parameters are taken by value because the coroutine may still be running after the
    // caller's string is gone; the handler below also needs the name.
    try {
        co_await CheatSaveUtils::LoadFromDumpAsync(pathOrJsonString, isPathOrJsonString);
    } catch (...) {
        const std::string error = Ember::ExceptionText(std::current_exception());
        // A dump is named in the log, but a pasted document is left out and only its error is
        // written.
        Logger()->Error(isPathOrJsonString
                            ? Ember::Format("Exception when loading from dump '{0}': {1}", pathOrJsonString, error)
                            : Ember::Format("Exception when loading from raw string: {0}", error));
    }
}

}  // namespace

void CheatSaveUtils::LoadFromDump(const std::string& dumpName) { static_cast<void>(LoadAndLog(dumpName, true)); }

void CheatSaveUtils::LoadFromJsomStringAsync(const std::string& raw) { static_cast<void>(LoadAndLog(raw, false)); }

// Everything is read and parsed before the request goes out, so a dump that fails to load changes
// nothing on the server.
Task<void> CheatSaveUtils::LoadFromDumpAsync(std::string pathOrJsonString, bool isPathOrJsonString) {
    auto& locator = Client::ServiceLocator::Instance();
    const auto saveService = locator.GetInstance<Client::SaveService>();
    std::unique_ptr<SaveFileDump> dump;
    if (isPathOrJsonString) {
        // Only what the listing offers: an entry name never leads outside the saves root.
        const auto entries = GetDumpEntries();
        // The folder is listed anew for each load, so a dump removed since it was offered fails
        // here.
        if (std::find(entries.begin(), entries.end(), pathOrJsonString) == entries.end()) {
            throw Ember::ArgumentException("Not a listed save dump: '" + pathOrJsonString + "'", "dumpName");
        }
        dump = SaveFileDump::Create(Client::SaveDataProvider::SaveDataPath() / fs::path(pathOrJsonString));
    } else {
        dump = SaveFileDump::CreateFromString(pathOrJsonString);
    }
    const Client::SaveDataProvider* provider = saveService ? saveService->DataProvider() : nullptr;
    const Client::SaveDataProvider::DefaultTexts defaults =
        provider ? provider->DefaultTextSource() : Client::SaveDataProvider::DefaultTexts();

    // The sections stay owned here until the coroutine ends, past the awaited request. Each is
    // held by pointer, so its address stays the same while the vector grows and forms are built
    // from it.
    std::vector<std::unique_ptr<Meta::Managers::SaveData::AbstractSaveData>> sections;
    std::vector<Client::Net::SaveSectionForm> forms;
    for (const SaveDataType& type : MetaSaveDataList::RegisteredMetaSaveDataTypes()) {
        if (!IsNetworkTypeSupported(type)) continue;
        Logger()->Warning(Ember::Format("FlushToServer, migration started: {0}", type.FullName));
        sections.push_back(dump->Load(type, type.Entry.SavablePath, type.Entry.DefaultSavablePath, defaults));
        forms.emplace_back(*sections.back(), type);
    }
    // With no network section there is nothing to send, so no game client is needed and the run
    // goes straight on to the save.
    if (!forms.empty()) {
        const auto game = locator.GetInstance<Client::Net::GameServerRequestManager>();
        if (game == nullptr) throw Ember::InvalidOperationException("No game API client to send the dump with");
        std::vector<Client::Net::NetRequest> requests;
        requests.emplace_back(Client::Net::NetUserRewriteRequest(forms));
        try {
            co_await game->RequestAsync(std::move(requests));
        } catch (...) {
            Logger()->Error(std::current_exception(), "The save dump rewrite request failed");
            // Rethrowing keeps SaveAndExit from running after a failed rewrite.
            throw;
        }
    }
    if (saveService == nullptr) throw Ember::InvalidOperationException("No save service to save and exit with");
    saveService->SaveAndExit(false);
}

bool CheatSaveUtils::IsNetworkTypeSupported(const SaveDataType& type) { return type.Entry.IsNetwork(); }

// Unlike GetDumpEntries, this throws filesystem_error when the folder cannot be opened.
std::vector<fs::path> CheatSaveUtils::GetSavePaths(const fs::path& directory) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(directory)) {
        if (IsJsonFile(entry)) files.push_back(entry.path());
    }
    return files;
}

// The key is the stem alone, so "a/clan.json" and "b/clan.json" collide on "clan". The second is
// refused before its content is read.
Client::Net::UserDataMap CheatSaveUtils::ReadSaves(const std::vector<fs::path>& savePaths) {
    Client::Net::UserDataMap saves;
    for (const auto& file : savePaths) {
        const std::string name = file.stem().string();
        if (saves.ContainsKey(name)) {
            throw Ember::ArgumentException("An item with the same key has already been added. Key: " + name);
        }
        saves.Add(name, boost::json::parse(ReadAllText(file)));
    }
    return saves;
}

void CheatSaveUtils::ApplyChanges(Client::SaveDataProvider& provider, const Client::Net::UserDataMap& savesFromDump) {
    const auto& loaded = provider.SaveData();
    // Only sections that are loaded now can be replaced. With no save data the index stays empty,
    // and the first dumped name fails.
    std::map<std::string, const SaveDataType*, std::less<>> byName;
    for (const auto& type : provider.RegisteredTypes()) {
        if (loaded && loaded->contains(type.Type)) byName.emplace(std::string(type.Entry.SavablePath), &type);
    }
    for (const auto& [name, value] : savesFromDump) {
        const auto found = byName.find(name);
        if (found == byName.end()) {
            throw Ember::KeyNotFoundException("The given key '" + name + "' was not present in the dictionary.");
        }
        // Read takes text, so the parsed value is serialized again first.
        std::shared_ptr<Meta::Managers::SaveData::AbstractSaveData> section =
            found->second->Read(boost::json::serialize(value));
        provider.ReplaceSection(found->second->Type, std::move(section));
    }
}

// "Dump1/a.json" splits at index 5 into "Dump1" and "a.json"; "a/b/c" gives three parts and is
// refused.
fs::path CheatSaveUtils::ResolveSavesPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // The bound includes the end of the text, so "Dump1/" yields a second, empty part that
    // IsPlainName gets to judge instead of being dropped unnoticed.
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const size_t end = slash == std::string_view::npos ? path.size() : slash;
        parts.push_back(path.substr(start, end - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    const bool plain = parts.size() <= 2 && std::all_of(parts.begin(), parts.end(), [](std::string_view part) {
        return Client::PathHelper::IsPlainName(part);
    });
    if (!plain) {
        throw Ember::ArgumentException("A save file path is a dump folder and a file name under the saves root: '" +
                                           std::string(path) + "'",
                                       "path");
    }
    // Joining comes after the check because /= with an absolute path would discard the root.
    fs::path resolved = Client::SaveDataProvider::SaveDataPath();
    for (const auto part : parts) resolved /= fs::path(std::string(part));
    return resolved;
}

std::string CheatSaveUtils::ReadAllText(const fs::path& file) {
    // Binary mode keeps the bytes as stored, without line-end translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Ember::Exception("Could not open " + file.string());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw Ember::Exception("Could not read " + file.string());
    return text;
}

}  // namespace DevTools
