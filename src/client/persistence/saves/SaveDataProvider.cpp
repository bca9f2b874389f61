/*
 * Resolves each registered section to a source, parses it and keeps the result in saveData_, which
 * the getters and savers share. The constructor fixes the registered types and their order, and
 * every later pass walks that list. A load empties saveData_ first and fills it again only as its
 * last step, so a save attempted in between throws. Saves run in stages: clear old temporary
 * files, write new ones, then rename them over the section files. The asynchronous path writes on
 * workers under locks_, and poolWrites_ lets the synchronous path wait for those workers first.
 */
#include "client/persistence/saves/SaveDataProvider.h"

#include <boost/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "base/ExceptionText.h"
#include "base/Excerpt.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/BusEavesdropper.h"
#include "client/core/LogManager.h"
#include "client/core/errors/CredentialMasking.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/RequestManagers.h"
#include "client/net/requests/GameRequests.h"
#include "client/net/responses/AccountResponses.h"
#include "client/persistence/journal/JournalContainerSaveData.h"
#include "client/persistence/sections/LocalNotificationServiceSaveData.h"
#include "client/persistence/sections/OfferPopupAutoOpenSaveData.h"
#include "client/persistence/sections/PvpLeagueWatcherSaveData.h"
#include "client/persistence/sections/PvpNicknameManagerSaveData.h"
#include "client/persistence/sections/PvpRoomManagerSaveData.h"
#include "client/persistence/sections/SettingsData.h"
#include "client/util/PathHelper.h"
#include "platform/Application.h"
#include "platform/resources/ResourceStore.h"
#include "platform/storage/DurableFile.h"

namespace Client {

namespace fs = std::filesystem;
using Meta::Managers::SaveData::MetaSaveDataList;
using Tasks::CancellationToken;
using Tasks::Task;

namespace {

// The logger is fetched on the first call and then kept, so nothing depends on the log manager
// during static initialisation.
std::shared_ptr<ILog> Logger() {
    static const auto logger = LogManager::GetLogger<SaveDataProvider>();
    return logger;
}

// Empty text counts as blank, since all_of over nothing is true. The lambda takes unsigned char
// because isspace is undefined for negative values, which a plain char can hold for bytes above
// 127.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The one place where a section name becomes a file name, so that reading, writing and deleting
// agree: "settings" gives "settings.json".
std::string FileName(std::string_view name) {
    return std::string(name) + std::string(SaveDataProvider::FileExtension);
}

// Bounded, and only a regular file: a folder, a device or a pipe in a section's place is a
// damaged section, named by its path.
std::string ReadWholeFile(const fs::path& file) { return Platform::Storage::ReadOutsideFile(file); }

// Follows links, so a dangling link is no file here, while IsEntry counts it. A failed status
// query reads as "not there" rather than throwing.
bool IsFile(const fs::path& file) {
    std::error_code ec;
    return fs::exists(file, ec) && !fs::is_directory(file, ec);
}

// Whether anything stands at the path, a dangling link included: what stands in a section's
// place is read as the section, so that a wrong kind of entry shows as damage, not as none.
bool IsEntry(const fs::path& file) {
    // symlink_status looks at the link itself instead of its target, which is what makes a
    // dangling link count as present.
    std::error_code ec;
    return fs::exists(fs::symlink_status(file, ec));
}

// A folder that already exists is no error, so callers can run this before every write without
// checking first.
void CreateFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        throw Platform::Storage::IOException(
            Ember::Format("Could not create the folder {0}: {1}", folder.string(), ec.message()));
    }
}

// The section's file text; null sections never get here.
std::shared_ptr<Meta::Managers::SaveData::AbstractSaveData> Deserialize(
    const Meta::Managers::SaveData::SaveDataType& type, std::string_view text) {
    // A reader that yields no object is replaced by a fresh section, so the result holds null only
    // if Create itself gives null.
    auto read = type.Read(text);
    if (read == nullptr) {
        read = type.Create();
    }
    return std::shared_ptr<Meta::Managers::SaveData::AbstractSaveData>(std::move(read));
}

// The member a record reader names in "Can't read <member>: ...", else empty.
std::string FailedMember(std::string_view message) {
    // For "Can't read gold: not a number" the result is "gold". Without a colon the length passed
    // to substr is 0, so the result is empty, as it is for a message with another beginning.
    constexpr std::string_view prefix = "Can't read ";
    if (!message.starts_with(prefix)) return {};
    const auto colon = message.find(':', prefix.size());
    return std::string(message.substr(prefix.size(), colon == std::string_view::npos ? 0 : colon - prefix.size()));
}

}  // namespace

SaveDataProvider::Registration SaveDataProvider::Registration::Of(const SaveDataType& type) {
    // The short name is what follows the last dot: "A.B.Settings" gives "Settings", and a name
    // without a dot is kept whole. It serves the constructor's error messages.
    const auto dot = type.FullName.rfind('.');
    return {type.Type,
            std::string(dot == std::string_view::npos ? type.FullName : type.FullName.substr(dot + 1)), type};
}

fs::path SaveDataProvider::SaveDataPath() { return Platform::Application::PersistentDataPath() / "Saves"; }

fs::path SaveDataProvider::SaveDataPathTemp() { return SaveDataPath() / "Temp"; }

std::vector<SaveDataProvider::Registration> SaveDataProvider::LocalRegistrations() {
    return {
        Registration::Of(SaveDataType::Of<SettingsData>()),
        Registration::Of(SaveDataType::Of<PvpNicknameManagerSaveData>()),
        Registration::Of(SaveDataType::Of<PvpRoomManagerSaveData>()),
        Registration::Of(SaveDataType::Of<PvpLeagueWatcherSaveData>()),
        Registration::Of(SaveDataType::Of<OfferPopupAutoOpenSaveData>()),
        Registration::Of(SaveDataType::Of<LocalNotificationServiceSaveData>()),
        Registration::Of(SaveDataType::Of<JournalContainerSaveData>()),
    };
}

std::vector<SaveDataProvider::Registration> SaveDataProvider::DefaultRegistrations() {
    // The client-local types go first, and the constructor keeps this order for its registered
    // list, so saves and the names in the server request follow it too.
    std::vector<Registration> out = LocalRegistrations();
    for (const auto& type : MetaSaveDataList::RegisteredMetaSaveDataTypes()) {
        out.push_back(Registration::Of(type));
    }
    return out;
}

SaveDataProvider::DefaultTexts SaveDataProvider::DataFolderTexts(fs::path folder) {
    return [folder = std::move(folder)](std::string_view path) -> std::optional<std::string> {
        // The path is checked before it is joined to the folder, so a path that CheckPath rejects
        // by throwing never reaches the file system.
        Platform::ResourceStore::CheckPath(path);
        // The order is a preference: when both files exist, the ".json" one is used and the ".txt"
        // one is not opened.
        for (const char* extension : {".json", ".txt"}) {
            const fs::path file = folder / (std::string(path) + extension);
            if (IsFile(file)) {
                std::string text = ReadWholeFile(file);
                // Drops a UTF-8 byte order mark, three bytes long, so that the text handed on
                // starts with its real content.
                if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
                return text;
            }
        }
        return std::nullopt;
    };
}

namespace {

// Holds the folder in a function-local static, which is built on first use and shared by
// GameDataTexts and SetGameDataFolder. Access takes no lock.
fs::path& GameDataFolder() {
    static fs::path folder = "data";
    return folder;
}

}  // namespace

SaveDataProvider::DefaultTexts SaveDataProvider::GameDataTexts() {
    // The lambda captures nothing and asks for the folder on each call, so a SetGameDataFolder
    // made after the provider was built still takes effect.
    return [](std::string_view path) { return DataFolderTexts(GameDataFolder())(path); };
}

void SaveDataProvider::SetGameDataFolder(fs::path folder) { GameDataFolder() = std::move(folder); }

SaveDataProvider::SaveDataProvider(std::shared_ptr<Net::GameServerRequestManager> serverRequestManager,
                                   std::string overrideUser, DefaultTexts defaultTexts,
                                   std::vector<Registration> registrations)
    : serverRequestManager_(std::move(serverRequestManager)), defaultTexts_(std::move(defaultTexts)) {
    // The user folder is one plain name, or none for the default user.
    if (!overrideUser.empty() && !PathHelper::IsPlainName(overrideUser)) {
        throw Ember::ArgumentException(Ember::Format("Invalid save user name: {0}", Ember::Excerpt(overrideUser)), "overrideUser");
    }
    // With the user "guest" the sections go to Saves/guest and their temporary files to
    // Saves/Temp/guest. With no user they go to Saves and Saves/Temp, and then SectionFile and
    // RootFile give the same path.
    targetSaveDataPath_ = overrideUser.empty() ? SaveDataPath() : SaveDataPath() / overrideUser;
    targetSaveDataPathTemp_ = overrideUser.empty() ? SaveDataPathTemp() : SaveDataPathTemp() / overrideUser;
    // All checks for one registration come before its inserts, so the three containers always
    // describe the same set of types.
    for (auto& registration : registrations) {
        if (!registration.Section) {
            throw Ember::InvalidOperationException("Invalid registered type " + registration.ShortName);
        }
        const SaveDataType& type = *registration.Section;
        if (type.Entry.SavablePath.empty()) {
            throw Ember::InvalidOperationException("Invalid savable path for type " + registration.ShortName);
        }
        // Both keys must be unique: the type finds the loaded section, and the savable path names
        // the file and the server property. Two types sharing a path would overwrite each other's
        // file.
        if (registeredIndex_.contains(type.Type) || registeredSaveDataTypes_.contains(type.Entry.SavablePath)) {
            throw Ember::ArgumentException(Ember::Format("An item with the same key has already been added. Key: {0}",
                                                         registeredIndex_.contains(type.Type)
                                                             ? std::string(type.FullName)
                                                             : std::string(type.Entry.SavablePath)));
        }
        // The size before the push_back below is the index the type is about to get, so these
        // lines must keep their order. The first type gets 0, the second 1.
        registeredIndex_.emplace(type.Type, registeredTypes_.size());
        registeredSaveDataTypes_.emplace(std::string(type.Entry.SavablePath), type.Type);
        registeredTypes_.push_back(type);
    }
}

fs::path SaveDataProvider::SectionFile(std::string_view name) const { return targetSaveDataPath_ / FileName(name); }

fs::path SaveDataProvider::TemporaryFile(std::string_view name) const {
    return targetSaveDataPathTemp_ / FileName(name);
}

fs::path SaveDataProvider::RootFile(std::string_view name) { return SaveDataPath() / FileName(name); }

// The returned reference points into registeredTypes_, which only the constructor fills, so it
// stays valid as long as the provider does. An unregistered type throws instead of giving a
// default.
const SaveDataProvider::SaveDataType& SaveDataProvider::TypeOf(std::type_index type) const {
    const auto found = registeredIndex_.find(type);
    if (found == registeredIndex_.end()) {
        throw Ember::ArgumentException(Ember::Format("No save data registered for type {0}", type.name()));
    }
    return registeredTypes_[found->second];
}

// ---- Loading --------------------------------------------------------------------------------

SaveDataProvider::Source SaveDataProvider::ChooseSource(const SaveDataType& type, fs::path& file,
                                                        std::optional<std::string>& text) {
    const std::string_view name = type.Entry.SavablePath;
    // The user's own file wins over the root file, which wins over the built-in default. On
    // return, a non-empty file path tells the caller to read that file, and an empty one tells it
    // to use the text, if there is one.
    file = SectionFile(name);
    if (IsEntry(file)) {
        return Source::File;
    }
    file = RootFile(name);
    if (IsEntry(file)) {
        return Source::RootFile;
    }
    // The path still names the root file that was not found. It must be emptied, because callers
    // decide by file.empty() whether there is a file to read.
    file.clear();
    const std::string_view defaultPath = type.Entry.DefaultSavablePath;
    if (defaultPath.empty()) {
        return Source::New;
    }
    if (defaultTexts_) {
        text = defaultTexts_(defaultPath);
    }
    Logger()->Warning("Loaded default data of " + std::string(name) + " at path " + std::string(defaultPath));
    // Blank default text counts as New, in line with the callers, which create a fresh section
    // from blank content.
    return text && !IsBlank(*text) ? Source::BuiltInDefault : Source::New;
}

// Closures are made outside coroutines: the compiler mishandles captures built inside one.
Task<SaveDataProvider::LocalRead> SaveDataProvider::ReadOnPool(const SaveDataType& type, fs::path file,
                                                               std::optional<std::string> text) {
    // The closure owns copies of the type, path and text, so it does not depend on the caller's
    // objects while it runs on a worker. Failures come back inside the LocalRead instead of being
    // thrown, which leaves logging to the awaiting side.
    return Tasks::RunOnPool([type, file = std::move(file), text = std::move(text)]() -> LocalRead {
        std::string content;
        try {
            content = file.empty() ? text.value_or("") : ReadWholeFile(file);
        } catch (...) {
            return {nullptr, std::current_exception()};
        }
        // An empty or whitespace-only file is treated as a new section and not as a parse failure.
        if (IsBlank(content)) {
            return {std::shared_ptr<AbstractSaveData>(type.Create()), nullptr};
        }
        // Parse errors of the program's own exception type get the file name added before they are
        // captured, so the rethrown error says which section was damaged. Other exceptions are
        // passed on unchanged.
        try {
            return {Deserialize(type, content), nullptr};
        } catch (Ember::Exception& error) {
            // A built-in default is named by its path under the data folder.
            error.AddContext(file.empty() ? std::string(type.Entry.DefaultSavablePath) + ".json" : file.string());
            return {nullptr, std::current_exception()};
        } catch (...) {
            return {nullptr, std::current_exception()};
        }
    });
}

// Blocks the calling thread until the count of running writes is zero, and returns at once if it
// already is. The predicate is tested again after each wake-up, so a spurious one does no harm.
void SaveDataProvider::PoolWrites::WaitUntilIdle() {
    std::unique_lock guard(lock);
    idle.wait(guard, [this] { return running == 0; });
}

Task<void> SaveDataProvider::WriteOnPool(fs::path file, std::string text) {
    {
        // The write is counted before it is handed to the pool. Counting it on the worker would
        // let WaitUntilIdle see zero while a write is still queued.
        std::lock_guard guard(poolWrites_->lock);
        ++poolWrites_->running;
    }
    // The closure shares ownership of the counter, so a write that outlasts the provider still has
    // a valid one to decrement.
    return Tasks::RunOnPool([writes = poolWrites_, file = std::move(file), text = std::move(text)] {
        // Decrements in a destructor, so a write that throws is counted down as well. Otherwise
        // WaitUntilIdle would block for good after one failed write.
        struct Done {
            PoolWrites& writes;
            ~Done() {
                {
                    std::lock_guard guard(writes.lock);
                    --writes.running;
                }
                writes.idle.notify_all();
            }
        } done{*writes};
        Platform::Storage::WriteFileDurably(file, text);
    });
}

Task<std::shared_ptr<SaveDataProvider::AbstractSaveData>> SaveDataProvider::LoadLocalAsync(SaveDataType type) {
    fs::path file;
    std::optional<std::string> text;
    // The source is chosen here and not on the worker, so the default text callback runs on the
    // side that called for the load.
    ChooseSource(type, file, text);
    // The file is read and parsed on a worker; only a parse failure is logged here.
    const LocalRead read = co_await ReadOnPool(type, std::move(file), std::move(text));
    // ParseError also carries a failed file read. Either kind is logged with credentials masked,
    // then rethrown to whoever awaits the section.
    if (read.ParseError) {
        Logger()->Error(Ember::Format("Savable: {0}, Exception: {1}", type.Entry.SavablePath,
                                      MaskCredentials(Ember::ExceptionText(read.ParseError))));
        std::rethrow_exception(read.ParseError);
    }
    co_return read.Section;
}

Task<void> SaveDataProvider::LoadAllAsync() {
    // From here until the last line there is no loaded map: Get returns null and the save methods
    // throw. A failed load therefore leaves the provider empty instead of holding a mix of old and
    // new sections.
    saveData_.reset();
    SectionMap sections;
    std::vector<std::pair<const SaveDataType*, Task<std::shared_ptr<AbstractSaveData>>>> pending;
    std::vector<std::string> requiredNames;
    for (const auto& type : registeredTypes_) {
        if (type.Entry.IsNetwork()) {
            // Each server-held section starts as a fresh one, so a section the server leaves out
            // of its answer still exists after the load.
            sections[type.Type] = std::shared_ptr<AbstractSaveData>(type.Create());
            requiredNames.emplace_back(type.Entry.SavablePath);
        } else {
            // The stored pointer refers to an element of registeredTypes_, which does not change
            // after construction, so it remains valid across the awaits below.
            pending.emplace_back(&type, LoadLocalAsync(type));
        }
    }
    if (!requiredNames.empty()) {
        co_await LoadDataNetworkAsync(sections, std::move(requiredNames));
    }
    for (auto& [type, task] : pending) {
        auto section = co_await task;
        // emplace does not overwrite. It fails when the server answer already supplied a section
        // of this client-local type, and the whole load then fails with it.
        if (!sections.emplace(type->Type, std::move(section)).second) {
            throw Ember::ArgumentException(Ember::Format(
                "An item with the same key has already been added. Key: {0}", type->FullName));
        }
    }
    saveData_ = std::move(sections);
}

Task<void> SaveDataProvider::LoadDataNetworkAsync(SectionMap& sections, std::vector<std::string> requiredNames) {
    if (serverRequestManager_ == nullptr) {
        throw Ember::InvalidOperationException("The server-held save sections need the game client");
    }
    // Both listeners are set up before the request is sent, because the outcome arrives as bus
    // events while the request is awaited and not as a return value.
    BusEavesdropper<Net::NetGetUserDataResult> result;
    BusEavesdropper<Net::NetGetUserDataFailed> failed;
    std::vector<Net::NetRequest> requests{Net::NetRequest(Net::NetGetUserData{std::move(requiredNames)})};
    try {
        co_await serverRequestManager_->RequestAsync(std::move(requests));
    } catch (...) {
        // The listeners are disposed of on both paths as soon as the request ends, so they cannot
        // pick up events from a later one. Their captured results are still read afterwards.
        result.Dispose();
        failed.Dispose();
        throw;
    }
    result.Dispose();
    failed.Dispose();
    // A failure event is looked at first, so it decides the outcome even if a result event was
    // captured too. With neither event the load fails instead of continuing with fresh sections.
    if (failed.IsValid()) {
        throw OnFailedResponseException(failed.Result().Error.value_or(""), failed.Result().ErrorCode);
    }
    if (!result.IsValid()) {
        throw Ember::InvalidOperationException("No events after NetGetUserData");
    }
    const auto& userData = result.Result().UserData;
    ParseSupportedSaveData(sections, userData ? &*userData : nullptr);
}

void SaveDataProvider::ParseSupportedSaveData(SectionMap& sections, const boost::json::object* userData) {
    // An answer without user data is not an error: the fresh sections that LoadAllAsync put in the
    // map stay as they are.
    if (userData == nullptr) {
        Logger()->Warning("No user data acquired");
        return;
    }
    for (const auto& property : *userData) {
        // The lookup covers all registered names, client-local ones included. A name that is not
        // registered fails the load, so new server properties need a registered type first.
        const auto found = registeredSaveDataTypes_.find(std::string_view(property.key()));
        if (found == registeredSaveDataTypes_.end()) {
            throw Ember::InvalidOperationException("Unsupported property of SaveData: " +
                                                   std::string(property.key()));
        }
        const SaveDataType& type = TypeOf(found->second);
        // An explicit null replaces the fresh section with an empty entry, unlike a property that
        // is absent. Get then returns null for that type without logging an error.
        if (property.value().is_null()) {
            sections[type.Type] = nullptr;
            continue;
        }
        try {
            // The value is turned back into text so that server data goes through the same reader
            // as the section files.
            sections[type.Type] = Deserialize(type, boost::json::serialize(property.value()));
        } catch (const std::exception& error) {
            const std::string member = FailedMember(error.what());
            Logger()->Error(MaskCredentials(Ember::Format(
                "Could not parse JSON. CurrentObject = [{0}], ErrorContext = [OriginalObject = '{1}', Path = '{2}', "
                "Member = '{3}', Handled = {4}, Error = '{5}']",
                type.FullName, type.FullName, member.empty() ? std::string(property.key()) : member, member, "False",
                error.what())));
            // Only the failing property is wrapped in an object for the log, which keeps the other
            // sections out of the message.
            boost::json::object shown;
            shown[property.key()] = property.value();
            Logger()->Error(MaskCredentials(Ember::Format("Could not parse {0}: {1}", boost::json::serialize(shown),
                                                          Ember::ExceptionText(std::current_exception()))));
            throw;
        }
    }
}

SaveDataProvider::AbstractSaveData* SaveDataProvider::Get(std::type_index type) {
    // The pointer is borrowed from the map. A section swapped by ReplaceSection is kept alive, but
    // LoadAllAsync drops the map and with it the map's hold on its sections.
    if (saveData_) {
        if (const auto found = saveData_->find(type); found != saveData_->end()) {
            return found->second.get();
        }
    }
    const auto index = registeredIndex_.find(type);
    Logger()->Error(Ember::Format("No save data registered for type {0}",
                                  index == registeredIndex_.end() ? std::string(type.name())
                                                                  : std::string(registeredTypes_[index->second].FullName)));
    return nullptr;
}

// Builds a separate section and leaves the loaded map alone. A missing or blank file gives a fresh
// section, and a damaged one throws after logging.
std::shared_ptr<SaveDataProvider::AbstractSaveData> SaveDataProvider::LoadFromFile(std::type_index typeIndex) {
    const SaveDataType& type = TypeOf(typeIndex);
    const std::string_view name = type.Entry.SavablePath;
    fs::path file = SectionFile(name);
    if (!IsEntry(file)) file = RootFile(name);
    if (!IsEntry(file)) {
        return std::shared_ptr<AbstractSaveData>(type.Create());
    }
    const std::string text = ReadWholeFile(file);
    if (IsBlank(text)) {
        return std::shared_ptr<AbstractSaveData>(type.Create());
    }
    try {
        return Deserialize(type, text);
    } catch (...) {
        Logger()->Error(Ember::Format("Savable: {0}, Exception: {1}", name,
                                      MaskCredentials(Ember::ExceptionText(std::current_exception()))));
        throw;
    }
}

std::vector<SaveDataProvider::LocalInspection> SaveDataProvider::InspectLocalSections() {
    std::vector<LocalInspection> out;
    for (const auto& type : registeredTypes_) {
        if (type.Entry.IsNetwork()) continue;
        LocalInspection inspection;
        inspection.Name = std::string(type.Entry.SavablePath);
        // Each section has its own try block, so one damaged file is reported in its entry and the
        // others are still inspected. From is already set when reading or parsing fails, so the
        // report can tell which source was bad.
        try {
            fs::path file;
            std::optional<std::string> text;
            inspection.From = ChooseSource(type, file, text);
            const std::string content = file.empty() ? text.value_or("") : ReadWholeFile(file);
            inspection.Section = IsBlank(content) ? std::shared_ptr<AbstractSaveData>(type.Create())
                                                  : Deserialize(type, content);
        } catch (...) {
            inspection.Error = std::current_exception();
        }
        out.push_back(std::move(inspection));
    }
    return out;
}

// ---- Writing --------------------------------------------------------------------------------

void SaveDataProvider::ClearTemporaryFolder() const {
    // Removes only files named after registered sections. This must come before writing, because
    // MoveTemporaryFiles moves any temporary file it finds: a leftover of a section that is now
    // null would otherwise replace that section's file with old data.
    for (const auto& type : registeredTypes_) {
        const fs::path file = TemporaryFile(type.Entry.SavablePath);
        if (IsFile(file)) {
            std::error_code ec;
            fs::remove(file, ec);
            if (ec) {
                throw Platform::Storage::IOException(
                    Ember::Format("Could not delete {0}: {1}", file.string(), ec.message()));
            }
        }
    }
}

void SaveDataProvider::WriteTemporary(const SaveDataType& type, const AbstractSaveData* section) const {
    const std::string_view name = type.Entry.SavablePath;
    // A null section writes no temporary file, so the later move passes it over and its existing
    // section file stays as it is.
    if (section == nullptr) {
        Logger()->Info("Save data '" + std::string(name) + "' is null, skipping save");
        return;
    }
    try {
        CreateFolder(targetSaveDataPathTemp_);
        Platform::Storage::WriteFileDurably(TemporaryFile(name), type.Write(*section));
    } catch (...) {
        Logger()->Error(Ember::Format("Exception when saving '{0}', Exception: {1}", name,
                                      Ember::ExceptionText(std::current_exception())));
        throw;
    }
}

// Each temporary file replaces its section file in one rename, so a crash leaves the old
// section or the new one, never none.
void SaveDataProvider::MoveTemporaryFiles(const SectionMap& sections) const {
    CreateFolder(targetSaveDataPath_);
    bool moved = false;
    for (const auto& type : registeredTypes_) {
        // Server-held types may be in the map too, but the full saves write no temporary file for
        // them, so the check below skips them.
        if (!sections.contains(type.Type)) continue;
        const std::string_view name = type.Entry.SavablePath;
        const fs::path temporary = TemporaryFile(name);
        if (IsFile(temporary)) {
            Platform::Storage::ReplaceFile(temporary, SectionFile(name));
            moved = true;
        }
    }
    if (moved) {
        // A rename changes both folders, so both are synced to make the moves durable. One sync
        // after the loop covers all of them, and none is needed if nothing moved.
        Platform::Storage::SyncDirectory(targetSaveDataPath_);
        Platform::Storage::SyncDirectory(targetSaveDataPathTemp_);
    }
}

void SaveDataProvider::SaveAll() {
    if (!saveData_) {
        throw Ember::InvalidOperationException("No save data available");
    }
    // Waiting must come before clearing: a worker still writing could otherwise put its file back
    // after the clear, or over the text written below.
    poolWrites_->WaitUntilIdle();
    ClearTemporaryFolder();
    for (const auto& type : registeredTypes_) {
        if (type.Entry.IsNetwork()) continue;
        const auto found = saveData_->find(type.Type);
        if (found == saveData_->end()) continue;
        WriteTemporary(type, found->second.get());
    }
    // Reached only if every write above succeeded, since WriteTemporary rethrows. A failure on the
    // third of five sections therefore leaves all five section files untouched.
    MoveTemporaryFiles(*saveData_);
}

Task<void> SaveDataProvider::FileLocks::WaitAsync(const fs::path& file, CancellationToken token) {
    // A token that is already cancelled fails the wait even if the lock is free, so a cancelled
    // save starts no further writes.
    if (token.IsCancellationRequested()) {
        return Tasks::FromException(std::make_exception_ptr(Ember::OperationCanceledException()));
    }
    std::lock_guard guard(lock_);
    auto& slot = slots_[file];
    if (slot == nullptr) slot = std::make_shared<Slot>();
    if (!slot->held) {
        slot->held = true;
        return Tasks::CompletedTask();
    }
    // The queued copy and the one in the cancel callback share one completion, so whichever of
    // Release and cancellation comes first wins. The callback does not take lock_, and a cancelled
    // waiter stays queued until Release removes it.
    Tasks::TaskCompletionSource<void> waiter;
    slot->waiters.push_back(waiter);
    if (token.CanBeCanceled()) {
        token.Register([waiter]() mutable { waiter.TrySetCanceled(); });
    }
    return waiter.GetTask();
}

void SaveDataProvider::FileLocks::Release(const fs::path& file) {
    std::lock_guard guard(lock_);
    const auto found = slots_.find(file);
    // Releasing a path that is unknown or not held does nothing.
    if (found == slots_.end() || !found->second->held) return;
    auto& slot = *found->second;
    // The slot passes straight to the next waiter that is still waiting.
    while (!slot.waiters.empty()) {
        auto next = std::move(slot.waiters.front());
        slot.waiters.pop_front();
        // held stays true while the lock changes hands, so no newcomer can slip in between. If B
        // and C wait and B was cancelled, TrySetResult fails for B and C gets the lock. Only when
        // nobody is left is held cleared.
        if (next.TrySetResult()) return;
    }
    slot.held = false;
}

Task<void> SaveDataProvider::SaveDataToTemporaryAsync(const SaveDataType& type,
                                                      std::shared_ptr<AbstractSaveData> section,
                                                      CancellationToken token) {
    const std::string name(type.Entry.SavablePath);
    if (section == nullptr) {
        Logger()->Info("Save data '" + name + "' is null, skipping save");
        co_return;
    }
    const fs::path temporary = TemporaryFile(name);
    // Tells the two kinds of cancellation apart. Before the lock is held it skips this section
    // quietly, and afterwards it counts as a failed save. It also ensures that only a lock really
    // taken is released.
    bool acquired = false;
    std::exception_ptr failure;
    try {
        CreateFolder(targetSaveDataPathTemp_);
        co_await locks_.WaitAsync(temporary, token);
        acquired = true;
        // Sections are main-thread data: the text is made here, written on a worker.
        std::string text = type.Write(*section);
        co_await WriteOnPool(temporary, std::move(text));
    } catch (const Ember::OperationCanceledException&) {
        if (!acquired) {
            Logger()->Warning("Was cancelled: " + name);
            co_return;
        }
        failure = std::current_exception();
    } catch (...) {
        failure = std::current_exception();
    }
    // Success and failure both come through here, so the lock is given back before the error is
    // rethrown and a failed write cannot block later ones.
    if (acquired) {
        locks_.Release(temporary);
    }
    if (failure) {
        Logger()->Error(Ember::Format("Exception when saving '{0}', Exception: {1}", name,
                                      Ember::ExceptionText(failure)));
        std::rethrow_exception(failure);
    }
}

Task<void> SaveDataProvider::SaveAllAsync(CancellationToken cancellationToken) {
    if (!saveData_) {
        throw Ember::InvalidOperationException("No save data available");
    }
    ClearTemporaryFolder();
    // A load started meanwhile must not change what this call writes and moves.
    const SectionMap sections = *saveData_;
    for (const auto& type : registeredTypes_) {
        if (type.Entry.IsNetwork()) continue;
        const auto found = sections.find(type.Type);
        if (found == sections.end()) continue;
        // Sections are awaited one by one. If the token is cancelled after two of three, the third
        // returns without a temporary file, the first two are moved and the third keeps its old
        // section file.
        co_await SaveDataToTemporaryAsync(type, found->second, cancellationToken);
    }
    MoveTemporaryFiles(sections);
}

void SaveDataProvider::SaveAllTo(const fs::path& targetDirectory) {
    if (!saveData_) {
        throw Ember::InvalidOperationException("No save data available");
    }
    // The folder is placed under the saves root, not under the user folder. Files are written
    // there directly without the temporary stage, so after a failure the ones already written
    // remain.
    const fs::path folder = SaveDataPath() / targetDirectory;
    CreateFolder(folder);
    for (const auto& type : registeredTypes_) {
        const auto found = saveData_->find(type.Type);
        if (found == saveData_->end()) continue;
        const std::string_view name = type.Entry.SavablePath;
        if (found->second == nullptr) {
            Logger()->Info("Save data '" + std::string(name) + "' is null, skipping save");
            continue;
        }
        try {
            Platform::Storage::WriteFileDurably(folder / FileName(name), type.Write(*found->second));
        } catch (...) {
            Logger()->Error(Ember::Format("Exception when saving '{0}', Exception: {1}", name,
                                          Ember::ExceptionText(std::current_exception())));
            throw;
        }
    }
    Platform::Storage::SyncDirectory(folder);
}

bool SaveDataProvider::ReplaceSection(std::type_index type, std::shared_ptr<AbstractSaveData> section) {
    // Called only for its check: an unregistered type throws here, even when nothing is loaded.
    static_cast<void>(TypeOf(type));
    if (!saveData_) return false;
    if (const auto found = saveData_->find(type); found != saveData_->end()) {
        // Keeps the old section for callers that still hold the raw pointer from Get. The entry is
        // then erased, because emplace would not overwrite it.
        if (found->second) replacedSections_.push_back(std::move(found->second));
        saveData_->erase(found);
    }
    saveData_->emplace(type, std::move(section));
    return true;
}

void SaveDataProvider::SaveToFile(std::type_index typeIndex, const AbstractSaveData& section) {
    const SaveDataType& type = TypeOf(typeIndex);
    // Goes through the same temporary file and rename as a full save, but for one section and
    // without needing a load. The loaded map is not updated, so a later full save writes its own
    // version over this one.
    ClearTemporaryFolder();
    const std::string_view name = type.Entry.SavablePath;
    CreateFolder(targetSaveDataPathTemp_);
    Platform::Storage::WriteFileDurably(TemporaryFile(name), type.Write(section));
    CreateFolder(targetSaveDataPath_);
    Platform::Storage::ReplaceFile(TemporaryFile(name), SectionFile(name));
    Platform::Storage::SyncDirectory(targetSaveDataPath_);
    Platform::Storage::SyncDirectory(targetSaveDataPathTemp_);
}

// ---- Files ----------------------------------------------------------------------------------

void SaveDataProvider::DeleteAllLocalData() {
    for (const auto& type : registeredTypes_) {
        // Client-local files are skipped, so settings and the like survive. A file that cannot be
        // removed throws and ends the loop.
        if (!type.Entry.IsNetwork()) continue;
        const fs::path file = SectionFile(type.Entry.SavablePath);
        if (IsFile(file)) fs::remove(file);
    }
}

void SaveDataProvider::DeleteLocalSave(std::string_view name) {
    // The name is checked against the registry before it becomes part of a path, so only
    // registered section files can be deleted.
    if (!registeredSaveDataTypes_.contains(name)) {
        throw Ember::ArgumentException(Ember::Format("Invalid save section name: {0}", name), "name");
    }
    // Only the file in the current user folder goes. The loaded section stays in memory, and with
    // a user folder a later load can still fall back to the root file.
    const fs::path file = SectionFile(name);
    if (IsFile(file)) fs::remove(file);
}

// Looks only in the current user folder, so it can be false while a load would still find the root
// file. The name need not be registered.
bool SaveDataProvider::IsLocalSaveExists(std::string_view name) const { return IsFile(SectionFile(name)); }

}  // namespace Client
