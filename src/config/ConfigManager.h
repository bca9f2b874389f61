#pragma once
// The one place that reads game data from disk: the first request for a table reads
// "/common/<name>.json" from the storage under that table's lock, fills rows through the
// declared-row reader (each IConfig gets this manager before its members are read) and
// caches the result by name for the manager's life.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "config/BackgroundTask.h"
#include "config/ConfigManagerGenerated.h"
#include "config/IConfigPrewarmer.h"
#include "config/IConfigStorage.h"
#include "config/ILocalizationManager.h"
#include "services/ILogger.h"

namespace Config {

namespace Detail {
// The key with every Unicode letter (one per code point) turned into "X"; other characters stay.
std::string PseudoLocalize(const std::string& key);
}  // namespace Detail

// Managers are shared: the background walks keep theirs alive, so make them with
// std::make_shared.
class ConfigManager final : public Model::Configs::ConfigManagerGenerated,
                            public IConfigPrewarmer,
                            public std::enable_shared_from_this<ConfigManager> {
public:
    static constexpr std::string_view CommonFolder = "/common/";

    // Runs a storage prewarm job somewhere in the background.
    using Scheduler = std::function<void(std::function<void()>)>;

    // The logger may be null (nothing is written); without a scheduler each storage prewarm
    // runs on a thread of its own.
    ConfigManager(std::shared_ptr<IConfigStorage> configsStorage, ILocalizationManager* localizationManager,
                  std::shared_ptr<Meta::Managers::ILogger> logger = nullptr, Scheduler storageScheduler = {});
    // The same, keeping the localisation manager alive as long as this manager.
    ConfigManager(std::shared_ptr<IConfigStorage> configsStorage,
                  std::shared_ptr<ILocalizationManager> localizationManager,
                  std::shared_ptr<Meta::Managers::ILogger> logger = nullptr, Scheduler storageScheduler = {});
    ~ConfigManager() override;

    // Called by Localize when no language is current, to make one current. Set it before the
    // manager is shared.
    using LanguageSelector = std::function<void()>;
    void SetLanguageSelector(LanguageSelector selector) { languageSelector_ = std::move(selector); }

    // The text of a key in the localisation manager's current language: "[key]" for a key the
    // texts lack (or when no language is current even after the language selector ran); with the pseudo-language "xx", the key with
    // every letter turned into "X". A language's texts file is read on the first lookup after
    // the language changed; a failed read changes nothing and is tried again next time.
    std::string Localize(const std::string& localizationKey) override;

    // The keyed table of that name, as rows of Row.
    template <typename Row>
    Model::Configs::ConfigTable<Row>* GetTable(const std::string& tableName) {
        return GetTableConfig<Row>(tableName);
    }

    using ConfigManagerGenerated::CombineDictionary;
    void CombineDictionary(Model::Configs::ICompositeTarget& target, const Model::Configs::IConfigRows& source) override;

    void StartPrewarmConfigs() override;
    std::shared_ptr<BackgroundTask> StopPrewarmConfigsAsync() override;
    void CancelPrewarmConfigs() override;
    void StartPrewarmStorage() override;
    std::shared_ptr<BackgroundTask> StopStoragePrewarmAsync() override;
    void PrewarmStorage() override;

    ILocalizationManager* LocalizationManager() const { return localizationManager_; }

    // True while the background table walk runs.
    bool IsPrewarmingConfigs();
    // Reads rows (an object of rows, as a table file holds them) with the default reader, so
    // nested rows get no manager, then stores them under the tables lock into the loaded keyed
    // table of that name, each stored row getting this manager. False when no keyed table of
    // that name is loaded; a reader error leaves the table as it was.
    bool OverrideRows(const std::string& tableName, const boost::json::value& rows);

protected:
    using ConfigManagerGenerated::GetConfig;
    using ConfigManagerGenerated::GetTableConfig;
    Model::Configs::IConfigRows* GetTableConfig(const std::string& tableName,
                                                const Model::Configs::ConfigRowType& rowType) override;
    Model::Configs::IConfig* GetConfig(const std::string& tableName,
                                       const Model::Configs::ConfigRowType& rowType) override;

private:
    struct CachedTable {
        const Model::Configs::ConfigRowType* RowType = nullptr;
        std::unique_ptr<Model::Configs::IConfigRows> Rows;  // a keyed table
        std::unique_ptr<Model::Configs::IConfig> Row;       // a single-row table
    };

    const CachedTable& Load(const std::string& tableName, const Model::Configs::ConfigRowType& rowType, bool keyed);
    CachedTable ReadCachedTable(const std::string& tableName, const Model::Configs::ConfigRowType& rowType,
                                bool keyed);
    void EnsureStoragePrewarmed();
    void PrewarmStorageLocked();
    void Info(const std::string& line) const;
    void Error(const std::string& line) const;

    std::shared_ptr<IConfigStorage> configStorage_;
    ILocalizationManager* localizationManager_;
    std::shared_ptr<ILocalizationManager> localizationManagerOwner_;
    LanguageSelector languageSelector_;
    std::shared_ptr<Meta::Managers::ILogger> logger_;
    Scheduler storageScheduler_;

    // One table's first load runs under its own lock, so different tables load at once.
    struct TableSlot {
        std::mutex LoadLock;
        std::atomic<bool> Loaded{false};
        CachedTable Table;
    };
    std::mutex tablesLock_;  // guards the map of slots and row overrides
    std::unordered_map<std::string, std::unique_ptr<TableSlot>> tables_;

    // A language and its texts, published together so a lookup never meets a half-replaced map.
    struct LocalizationTexts {
        std::string Language;
        std::unordered_map<std::string, std::string> Texts;
    };
    std::atomic<std::shared_ptr<const LocalizationTexts>> localization_;

    std::mutex prewarmFieldsLock_;  // guards the four fields below
    std::shared_ptr<BackgroundTask> prewarmTask_;
    std::shared_ptr<std::atomic<bool>> prewarmCancellation_;
    std::shared_ptr<std::atomic<bool>> prewarmStorageCancellation_;
    std::shared_ptr<BackgroundTask> prewarmStorageTask_;
};

}  // namespace Config
