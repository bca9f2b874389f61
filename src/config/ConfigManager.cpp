/*
 * Serves config tables, single rows and localised texts from a config storage, reading them on
 * demand and keeping them in memory. A table request goes through Load, which makes sure the
 * storage is prewarmed, finds or creates the slot for the name and lets one thread fill it through
 * ReadCachedTable while others wait. Localize keeps its own cache, one language at a time,
 * replaced as a whole. The background storage prewarm and the table walk each pair a cancellation
 * flag with a BackgroundTask, and prewarmFieldsLock_ guards the manager's pointers to both.
 */
#include "config/ConfigManager.h"

#include <boost/json.hpp>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <thread>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/JsonText.h"
#include "base/Utf8.h"
#include "config/UnicodeLetters.h"

namespace Config {

using namespace Model::Configs;

namespace {

// Every manager's storage copies into the same persistent folder, so storage prewarms run
// one at a time process-wide.
std::mutex& StoragePrewarmLock() {
    // A function-local static is built on first use, and the language makes that thread-safe, so
    // it does not matter which manager asks first.
    static std::mutex lock;
    return lock;
}

// The steady clock is immune to changes of the system time. The cast truncates, so 1.9 ms is
// reported as 1.
int64_t ElapsedMs(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

// Empty text counts as blank too, because the search then also ends in npos.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

// The raw localisation manager is only borrowed, so it must outlive this object; null is allowed
// and makes Localize answer with bracketed keys.
ConfigManager::ConfigManager(std::shared_ptr<IConfigStorage> configsStorage, ILocalizationManager* localizationManager,
                             std::shared_ptr<Meta::Managers::ILogger> logger, Scheduler storageScheduler)
    : configStorage_(std::move(configsStorage)),
      localizationManager_(localizationManager),
      logger_(std::move(logger)),
      storageScheduler_(std::move(storageScheduler)) {
    // The parameter has been moved from by now, so the member is the one to test.
    if (!configStorage_) throw Ember::ArgumentNullException("configsStorage");
    if (!storageScheduler_) {
        // Nothing joins this thread; the job itself has to keep alive whatever it uses and must
        // let no exception out.
        storageScheduler_ = [](std::function<void()> job) { std::thread(std::move(job)).detach(); };
    }
}

ConfigManager::ConfigManager(std::shared_ptr<IConfigStorage> configsStorage,
                             std::shared_ptr<ILocalizationManager> localizationManager,
                             std::shared_ptr<Meta::Managers::ILogger> logger, Scheduler storageScheduler)
    : ConfigManager(std::move(configsStorage), localizationManager.get(), std::move(logger),
                    std::move(storageScheduler)) {
    // Moved only after the delegated constructor has run, so the raw pointer passed to it came
    // from a still filled shared_ptr.
    localizationManagerOwner_ = std::move(localizationManager);
}

ConfigManager::~ConfigManager() = default;

std::string ConfigManager::Localize(const std::string& localizationKey) {
    const std::string* language = localizationManager_ ? &localizationManager_->CurrentLanguage() : nullptr;
    if (language != nullptr && language->empty() && languageSelector_) {
        // Runs only when a localisation manager exists but names no language. The language is
        // fetched again afterwards, since the selector is expected to change it.
        languageSelector_();
        language = &localizationManager_->CurrentLanguage();
    }
    if (language == nullptr || language->empty()) return "[" + localizationKey + "]";
    // Answered before the cache is consulted, so the pseudo-language needs no texts file.
    if (*language == "xx") return Detail::PseudoLocalize(localizationKey);

    // Holding this shared_ptr keeps the texts alive for the whole lookup, even if another thread
    // publishes a different language meanwhile.
    auto texts = localization_.load(std::memory_order_acquire);
    if (!texts || texts->Language != *language) {
        // Read without the readiness test and without the table lock.
        std::string path = "/localization/" + *language + ".json";
        // Threads that miss at the same time each read the file and answer from their own copy;
        // the last one to store stays cached.
        std::string text = configStorage_->ReadTextFile(path);
        boost::json::value file;
        try {
            file = Ember::ParseJson(text);
        } catch (const Ember::FormatException& e) {
            // Dropping the leading slash turns "/localization/en.json" into "localization/en.json"
            // in the message.
            throw Ember::FormatException(
                Ember::Format("{0}: Localisation texts are not JSON: {1}", path.substr(1), e.what()));
        }
        if (!file.is_object()) {
            throw Ember::FormatException(Ember::Format("Localisation texts {0} are not a JSON object", path));
        }
        // Filled privately and published only after every entry has passed the string check, so a
        // bad entry leaves the previous language cached.
        auto loaded = std::make_shared<LocalizationTexts>();
        loaded->Language = *language;
        for (const auto& entry : file.get_object()) {
            if (!entry.value().is_string()) {
                throw Ember::FormatException(Ember::Format("Localisation text {0} of {1} is not a string",
                                                           std::string_view(entry.key()), path));
            }
            loaded->Texts.insert_or_assign(std::string(entry.key()), std::string(entry.value().get_string()));
        }
        texts = loaded;
        localization_.store(texts, std::memory_order_release);
    }
    auto found = texts->Texts.find(localizationKey);
    return found == texts->Texts.end() ? "[" + localizationKey + "]" : found->second;
}

namespace Detail {

// Walks the key by code point, not by byte: "é_1" takes four bytes and becomes "X_1". The result
// never outgrows the key, so the one reservation is enough.
std::string PseudoLocalize(const std::string& key) {
    std::string result;
    result.reserve(key.size());
    size_t i = 0;
    while (i < key.size()) {
        char32_t cp = 0;
        size_t length = 1;
        if (!Ember::DecodeUtf8(key, i, cp, length)) {
            // Moving on by a single byte lets decoding pick up again at the next valid character.
            result += key[i++];  // not UTF-8: kept as it is
            continue;
        }
        if (IsUnicodeLetter(cp)) {
            result += 'X';
        } else {
            result.append(key, i, length);
        }
        i += length;
    }
    return result;
}

}  // namespace Detail

// The returned rows belong to the table's slot, so callers must not delete them. Load throws when
// it cannot supply rows, so the pointer is not null.
IConfigRows* ConfigManager::GetTableConfig(const std::string& tableName, const ConfigRowType& rowType) {
    return Load(tableName, rowType, true).Rows.get();
}

IConfig* ConfigManager::GetConfig(const std::string& tableName, const ConfigRowType& rowType) {
    return Load(tableName, rowType, false).Row.get();
}

ConfigManager::CachedTable ConfigManager::ReadCachedTable(const std::string& tableName, const ConfigRowType& rowType,
                                                          bool keyed) {
    std::string path = std::string(CommonFolder) + tableName + ".json";
    std::string text = configStorage_->ReadTextFile(path);
    // An empty file would otherwise cache "nothing" for good and fail its readers later.
    if (IsBlank(text)) {
        throw Ember::FormatException(Ember::Format("Config table {0} is empty: {1}", tableName, path));
    }
    // Errors name the file under the configs folder, then the place in it.
    const std::string file = path.substr(1);
    // The tree lives only until its rows are read, so it takes its memory from one arena;
    // held by this frame alone, the tree is dropped with the arena without a walk.
    boost::json::monotonic_resource arena(text.size() * 2);
    // Declared after the arena and so destroyed before it. The arena's size is only a first guess;
    // a larger tree makes it request more memory. Since the tree is gone on return, rows must not
    // keep references into it.
    const boost::json::value document = [&] {
        Ember::JsonReadOptions options;
        options.Storage = boost::json::storage_ptr(&arena);
        try {
            return Ember::ParseJson(text, options);
        } catch (const Ember::FormatException& e) {
            throw Ember::FormatException(
                Ember::Format("{0}: Config table {1} is not valid JSON: {2}", file, tableName, e.what()));
        }
    }();
    CachedTable table;
    // Load later compares this address, not the contents, so a row type object must stay in place
    // as long as the manager uses it.
    table.RowType = &rowType;
    Meta::Utils::JsonConverters::ConfigCreationConverter converter(this);
    try {
        if (keyed) {
            table.Rows = rowType.ReadTable(document, converter);
        } else {
            table.Row = rowType.ReadRow(document, converter);
        }
    } catch (const Ember::FormatException& e) {
        // Only format errors gain the file and table name; other exceptions pass through
        // unchanged.
        throw Ember::FormatException(Ember::Format("{0}: Config table {1}: {2}", file, tableName, e.what()));
    }
    return table;
}

const ConfigManager::CachedTable& ConfigManager::Load(const std::string& tableName, const ConfigRowType& rowType,
                                                      bool keyed) {
    EnsureStoragePrewarmed();

    TableSlot* slot = nullptr;
    {
        // Held just long enough to find or add the slot, so a slow file read does not block other
        // tables. The slot sits behind a unique_ptr, so its address survives a rehash of the map.
        std::lock_guard lock(tablesLock_);
        auto& held = tables_[tableName];
        if (!held) held = std::make_unique<TableSlot>();
        slot = held.get();
    }
    if (!slot->Loaded.load(std::memory_order_acquire)) {
        std::lock_guard load(slot->LoadLock);
        // Checked again because another thread may have finished the load while this one waited.
        // Relaxed order is enough here, as the mutex already orders the two threads.
        if (!slot->Loaded.load(std::memory_order_relaxed)) {
            // If this throws, Loaded stays false and the next request reads the file again. The
            // lock is not recursive, so reading a table must not request that same table on the
            // same thread.
            slot->Table = ReadCachedTable(tableName, rowType, keyed);
            slot->Loaded.store(true, std::memory_order_release);
        }
    }
    const CachedTable& table = slot->Table;
    // The cache key is the name alone: a second row type or kind does not fit.
    if (table.RowType != &rowType || (keyed ? !table.Rows : !table.Row)) {
        // For example, a name first loaded through GetTableConfig has Rows but no Row, so
        // GetConfig on it ends here.
        throw Ember::InvalidCastException(
            Ember::Format("Config table {0} was loaded as another type.", tableName));
    }
    return table;
}

void ConfigManager::CombineDictionary(ICompositeTarget& target, const IConfigRows& source) {
    source.ForEachRow([&](const std::string& key, IConfig& row) { target.Add(key, row); });
}

void ConfigManager::EnsureStoragePrewarmed() {
    if (configStorage_->IsPrewarmed()) return;
    Error("Config storage is not ready yet. Forcing prewarm");
    {
        std::lock_guard fields(prewarmFieldsLock_);
        // Keeps a queued job that has not begun from prewarming again after this thread has done
        // the work.
        if (prewarmStorageCancellation_) prewarmStorageCancellation_->store(true);
    }
    // A background prewarm that already began is waited for, not repeated.
    std::lock_guard lock(StoragePrewarmLock());
    // The state may have changed while waiting for the lock, hence the second test.
    if (!configStorage_->IsPrewarmed()) PrewarmStorageLocked();
}

void ConfigManager::PrewarmStorage() {
    // Unlike EnsureStoragePrewarmed, this prewarms without asking whether the storage is already
    // warm.
    std::lock_guard lock(StoragePrewarmLock());
    PrewarmStorageLocked();
}

// The caller must hold StoragePrewarmLock, which is not recursive. If Prewarm throws, the closing
// log line is skipped.
void ConfigManager::PrewarmStorageLocked() {
    Info("Started prewarming config storage");
    auto start = std::chrono::steady_clock::now();
    configStorage_->Prewarm();
    Info(Ember::Format("Prewarmed config storage in {0}ms.", ElapsedMs(start)));
}

void ConfigManager::StartPrewarmStorage() {
    auto cancellation = std::make_shared<std::atomic<bool>>(false);
    auto task = std::make_shared<BackgroundTask>();
    {
        // Both fields are set before the job is handed over, and the lock is released first, so a
        // scheduler may even run the job at once on this thread.
        std::lock_guard fields(prewarmFieldsLock_);
        prewarmStorageCancellation_ = cancellation;
        prewarmStorageTask_ = task;
    }
    // The manager must be owned by a shared_ptr, or shared_from_this throws. The lambda is mutable
    // so that it can reset its own reference.
    storageScheduler_([self = shared_from_this(), cancellation, task]() mutable {
        // The token only keeps the job from beginning; a running prewarm is not stopped.
        if (cancellation->load()) {
            task->Cancel();
            return;
        }
        std::exception_ptr failure;
        try {
            self->PrewarmStorage();
        } catch (...) {
            failure = std::current_exception();
        }
        // Let go of the manager before anyone waiting on the task wakes up.
        self.reset();
        failure ? task->Fail(failure) : task->Complete();
    });
}

std::shared_ptr<BackgroundTask> ConfigManager::StopStoragePrewarmAsync() {
    std::lock_guard fields(prewarmFieldsLock_);
    // Returns the latest task without setting the cancellation flag; null if no storage prewarm
    // was started.
    return prewarmStorageTask_;
}

void ConfigManager::StartPrewarmConfigs() {
    std::shared_ptr<BackgroundTask> task;
    std::shared_ptr<std::atomic<bool>> cancellation;
    {
        std::lock_guard fields(prewarmFieldsLock_);
        if (prewarmTask_ && prewarmTask_->IsCompleted()) return;
        // Each walk gets its own flag, so cancelling an earlier walk cannot stop this one.
        cancellation = prewarmCancellation_ = std::make_shared<std::atomic<bool>>(false);
        task = prewarmTask_ = std::make_shared<BackgroundTask>();
    }
    // The walk holds its manager, so a replaced manager lives until its walk ends.
    std::thread([self = shared_from_this(), cancellation, task]() mutable {
        std::exception_ptr failure;
        try {
            auto start = std::chrono::steady_clock::now();
            for (const auto& property : ConfigManagerGenerated::Properties()) {
                property.Read(*self);
                // Tested after each read, so a read in progress is finished first and at least one
                // is attempted. A cancelled walk still logs its time and ends through Complete,
                // while a cancelled storage job calls Cancel.
                if (cancellation->load()) break;
            }
            self->Info(Ember::Format("Prewarmed configs in {0}ms.", ElapsedMs(start)));
        } catch (...) {
            failure = std::current_exception();
        }
        // Let go of the manager before anyone waiting on the task wakes up.
        self.reset();
        failure ? task->Fail(failure) : task->Complete();
    }).detach();
}

std::shared_ptr<BackgroundTask> ConfigManager::StopPrewarmConfigsAsync() {
    std::lock_guard fields(prewarmFieldsLock_);
    // Sets no flag: to end the walk early, call CancelPrewarmConfigs as well. Null before the
    // first walk.
    return prewarmTask_;
}

void ConfigManager::CancelPrewarmConfigs() {
    std::lock_guard fields(prewarmFieldsLock_);
    if (prewarmCancellation_) prewarmCancellation_->store(true);
}

bool ConfigManager::IsPrewarmingConfigs() {
    std::lock_guard fields(prewarmFieldsLock_);
    return prewarmTask_ && !prewarmTask_->IsCompleted();
}

bool ConfigManager::OverrideRows(const std::string& tableName, const boost::json::value& rows) {
    const ConfigRowType* rowType = nullptr;
    IConfigRows* live = nullptr;
    {
        std::lock_guard lock(tablesLock_);
        const auto found = tables_.find(tableName);
        // Once Loaded reads true with acquire order, the slot's Table is completely written and
        // can be read without LoadLock.
        if (found == tables_.end() || !found->second->Loaded.load(std::memory_order_acquire) ||
            !found->second->Table.Rows) {
            return false;
        }
        rowType = found->second->Table.RowType;
        live = found->second->Table.Rows.get();
    }
    Meta::Utils::JsonConverters::ConfigCreationConverter plain(nullptr);
    // Parsed outside the lock, so large input does not hold up requests for other tables, and a
    // parse error is thrown before the live rows are touched.
    auto parsed = rowType->ReadTable(rows, plain);
    std::lock_guard lock(tablesLock_);
    // The rows go into the existing object instead of a new one, so table pointers handed out
    // earlier remain valid. The lock keeps two overrides from storing at once.
    live->AdoptRows(*parsed, this);
    return true;
}

void ConfigManager::Info(const std::string& line) const {
    if (logger_) logger_->Log(line);
}

void ConfigManager::Error(const std::string& line) const {
    if (logger_) logger_->LogError(line);
}

}  // namespace Config
