#pragma once
// The player's save sections on the client. Client-local sections live in one JSON file each
// under the saves folder; server-held ones come from one "GetUserData" request at start-up.
// LoadAllAsync loads everything once; Get hands out the one live instance of a section;
// SaveAll / SaveAllAsync write the client-local ones: every temporary file first, then each
// moved over its section file in one step. Main thread only, except the file work it hands to
// the worker pool.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <boost/json/object.hpp>

#include "base/TypeName.h"
#include "client/core/Cancellation.h"
#include "client/core/Task.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/MetaSaveDataList.h"

namespace Client::Net {
class GameServerRequestManager;
}

namespace Client {

class SaveDataProvider final : public Meta::Managers::SaveData::ISaveDataProvider {
public:
    using AbstractSaveData = Meta::Managers::SaveData::AbstractSaveData;
    using SaveDataType = Meta::Managers::SaveData::SaveDataType;
    // Section type -> loaded section; a null entry is an empty section.
    using SectionMap = std::unordered_map<std::type_index, std::shared_ptr<AbstractSaveData>>;
    // The built-in default text at a resource path, none when there is no such resource.
    using DefaultTexts = std::function<std::optional<std::string>(std::string_view path)>;

    // One type offered for registration; a type that carries no section descriptor has none.
    struct Registration {
        std::type_index Type;
        std::string ShortName;
        std::optional<SaveDataType> Section;

        static Registration Of(const SaveDataType& type);
        template <class T>
        static Registration Undescribed() {
            const std::string_view name = Ember::TypeName<T>();
            const auto dot = name.rfind('.');
            return {typeid(T), std::string(dot == std::string_view::npos ? name : name.substr(dot + 1)),
                    std::nullopt};
        }
    };

    // Where a client-local section's text came from.
    enum class Source { File, RootFile, BuiltInDefault, New };

    static constexpr std::string_view FileExtension = ".json";

    // The saves root: the persistent data folder joined with "Saves".
    static std::filesystem::path SaveDataPath();
    // The persistent data folder joined with "Saves" and "Temp".
    static std::filesystem::path SaveDataPathTemp();

    // The seven client-local sections, then the server-held ones in the server's order.
    static std::vector<Registration> DefaultRegistrations();
    // The seven client-local sections alone.
    static std::vector<Registration> LocalRegistrations();
    // Texts read from "<folder>/<path>.json" (or ".txt"), such as data/SaveData/settings.json
    // for "SaveData/settings".
    static DefaultTexts DataFolderTexts(std::filesystem::path folder);
    // The same from the game's data folder as it is when a text is read: "data" of the
    // working folder unless the program points it elsewhere.
    static DefaultTexts GameDataTexts();
    static void SetGameDataFolder(std::filesystem::path folder);

    // overrideUser: a plain folder name or empty (no user folder); anything else fails with
    // ArgumentException. A type without a descriptor, an empty section name, or a type or
    // name given twice fail the construction.
    SaveDataProvider(std::shared_ptr<Net::GameServerRequestManager> serverRequestManager, std::string overrideUser,
                     DefaultTexts defaultTexts, std::vector<Registration> registrations = DefaultRegistrations());

    // Loads every section: the client-local ones side by side on the worker pool, the
    // server-held ones with one request. The map is published only when everything succeeded.
    Tasks::Task<void> LoadAllAsync();

    using ISaveDataProvider::Get;
    AbstractSaveData* Get(std::type_index type) override;

    // Writes every loaded client-local section. Fails with "No save data available" before a
    // load; a write failure leaves every section file as it was.
    void SaveAll();
    // The same one section after another, each temporary file under its lock; cancellation
    // skips the sections still waiting for theirs, the ones written are still moved.
    Tasks::Task<void> SaveAllAsync(Tasks::CancellationToken cancellationToken = {});
    // Every loaded section, server-held ones too, as "<name>.json" straight into
    // SaveDataPath()/targetDirectory.
    void SaveAllTo(const std::filesystem::path& targetDirectory);

    // One section read from its file or the root file, without the built-in default.
    std::shared_ptr<AbstractSaveData> LoadFromFile(std::type_index type);
    // One section written to its temporary file and moved into place.
    void SaveToFile(std::type_index type, const AbstractSaveData& section);

    // Deletes the section files of every server-held section.
    void DeleteAllLocalData();
    // Deletes the file of a registered section; another name fails with ArgumentException.
    void DeleteLocalSave(std::string_view name);
    bool IsLocalSaveExists(std::string_view name) const;
    // The user folder.
    const std::filesystem::path& GetCurrentSaveDataPath() const { return targetSaveDataPath_; }

    // The outcome of one client-local section read through the load chain, for tools that
    // report on the files without loading everything.
    struct LocalInspection {
        std::string Name;
        Source From = Source::New;
        std::shared_ptr<AbstractSaveData> Section;
        std::exception_ptr Error;  // the read or parse failure; no section then
    };
    std::vector<LocalInspection> InspectLocalSections();

    // Developer tools: the loaded map (none before a load and after a failed one) and the list.
    const std::optional<SectionMap>& SaveData() const { return saveData_; }
    const std::vector<SaveDataType>& RegisteredTypes() const { return registeredTypes_; }
    const DefaultTexts& DefaultTextSource() const { return defaultTexts_; }
    // Puts the section in place of the loaded one of its registered type; false before a load.
    // The replaced one stays alive: services that took it keep a valid, if stale, section.
    bool ReplaceSection(std::type_index type, std::shared_ptr<AbstractSaveData> section);

    // The per-file write locks of the asynchronous writes, by temporary file path.
    class FileLocks {
    public:
        // Completes once the lock is held; cancelled by the token while waiting.
        Tasks::Task<void> WaitAsync(const std::filesystem::path& file, Tasks::CancellationToken token);
        void Release(const std::filesystem::path& file);

    private:
        struct Slot {
            bool held = false;
            std::deque<Tasks::TaskCompletionSource<void>> waiters;
        };
        std::mutex lock_;
        std::map<std::filesystem::path, std::shared_ptr<Slot>> slots_;
    };
    FileLocks& Locks() { return locks_; }

    std::filesystem::path SectionFile(std::string_view name) const;
    std::filesystem::path TemporaryFile(std::string_view name) const;
    static std::filesystem::path RootFile(std::string_view name);

private:
    struct LocalRead {
        std::shared_ptr<AbstractSaveData> Section;
        std::exception_ptr ParseError;
    };

    const SaveDataType& TypeOf(std::type_index type) const;
    Source ChooseSource(const SaveDataType& type, std::filesystem::path& file, std::optional<std::string>& text);
    static Tasks::Task<LocalRead> ReadOnPool(const SaveDataType& type, std::filesystem::path file,
                                             std::optional<std::string> text);
    // Writes still running on workers; the synchronous save waits for them, so an older text
    // cannot land on a temporary file after that save wrote it.
    struct PoolWrites {
        std::mutex lock;
        std::condition_variable idle;
        int32_t running = 0;
        void WaitUntilIdle();
    };
    Tasks::Task<void> WriteOnPool(std::filesystem::path file, std::string text);
    // Takes the type by value: after its wait it touches nothing of the provider.
    Tasks::Task<std::shared_ptr<AbstractSaveData>> LoadLocalAsync(SaveDataType type);
    Tasks::Task<void> LoadDataNetworkAsync(SectionMap& sections, std::vector<std::string> requiredNames);
    void ParseSupportedSaveData(SectionMap& sections, const boost::json::object* userData);
    void ClearTemporaryFolder() const;
    void WriteTemporary(const SaveDataType& type, const AbstractSaveData* section) const;
    Tasks::Task<void> SaveDataToTemporaryAsync(const SaveDataType& type, std::shared_ptr<AbstractSaveData> section,
                                               Tasks::CancellationToken token);
    void MoveTemporaryFiles(const SectionMap& sections) const;

    std::vector<SaveDataType> registeredTypes_;
    std::optional<SectionMap> saveData_;
    std::vector<std::shared_ptr<AbstractSaveData>> replacedSections_;
    std::filesystem::path targetSaveDataPath_;
    std::filesystem::path targetSaveDataPathTemp_;
    std::shared_ptr<Net::GameServerRequestManager> serverRequestManager_;
    std::map<std::string, std::type_index, std::less<>> registeredSaveDataTypes_;
    std::unordered_map<std::type_index, size_t> registeredIndex_;
    DefaultTexts defaultTexts_;
    FileLocks locks_;
    std::shared_ptr<PoolWrites> poolWrites_ = std::make_shared<PoolWrites>();
};

}  // namespace Client

EMBER_TYPE_NAME(Client::SaveDataProvider, "Client.SaveDataProvider")
