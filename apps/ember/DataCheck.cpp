#include "DataCheck.h"

#include <boost/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "BattleRunJob.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/JsonCheck.h"
#include "base/JsonText.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/content/BattleConfigsContainer.h"
#include "battle/kernel/IParallelJob.h"
#include "battle/kernel/ParallelJob.h"
#include "battle/setup/UnitFactory.h"
#include "battle/wiring/BattleRunner.h"
#include "battle/wiring/Dependencies.h"
#include "config/battle/BossLevelConfig.h"
#include "config/battle/HeroLevelConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "services/ILogger.h"
#include "services/ServiceLocatorCore.h"
#include "config/ConfigManager.h"
#include "config/ConfigPrewarmer.h"
#include "config/ConfigRowWalks.h"
#include "config/FileConfigStorage.h"
#include "config/battle/AbilityKrakenCannonConfig.h"
#include "config/battle/AbilityRunAwayConfig.h"
#include "config/battle/AbilityTargetMinionsConfig.h"

namespace Ember {
namespace fs = std::filesystem;
namespace Cfg = Model::Configs;

namespace {

using Problems = std::vector<std::string>;

// Runs check(i, problems) for every i below count on a few threads and appends what each found
// in the order of i, so the report reads the same however the work was shared. Every check
// catches its own errors.
// A run order, when given, only decides which checks start first.
void CheckEach(size_t count, const std::function<void(size_t, Problems&)>& check, Problems& problems,
               const std::vector<size_t>& order = {}) {
    std::vector<Problems> found(count);
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t n = next++; n < count; n = next++) {
            const size_t i = order.empty() ? n : order[n];
            check(i, found[i]);
        }
    };
    const size_t threads = std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::jthread> helpers;
    for (size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
    helpers.clear();
    for (Problems& some : found) problems.insert(problems.end(), some.begin(), some.end());
}

// Input echoed in a problem line is cut, so a huge key cannot flood the report.
std::string Quoted(std::string_view text) { return boost::json::serialize(boost::json::string(Excerpt(text))); }

std::string Relative(const fs::path& file, const fs::path& root) {
    return file.lexically_relative(root).generic_string();
}

std::vector<fs::path> JsonFilesBelow(const fs::path& dir) {
    std::vector<fs::path> files;
    if (!fs::is_directory(dir)) return files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<std::string> ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string text(static_cast<size_t>(size), '\0');
    in.seekg(0);
    in.read(text.data(), size);
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
}

std::optional<boost::json::value> ParseFile(const fs::path& file, std::string& error) {
    try {
        return Ember::ParseJson(ReadText(file).value_or(std::string()));
    } catch (const FormatException& e) {
        error = e.what();
        return std::nullopt;
    }
}

// Whether the file reads, with ParseFile's error, without keeping a tree.
bool FileParses(const fs::path& file, std::string& error) {
    try {
        Ember::CheckJson(ReadText(file).value_or(std::string()));
        return true;
    } catch (const FormatException& e) {
        error = e.what();
        return false;
    }
}

// The abilities a boss hands to the player; a unit cannot carry them.
bool IsBossPlayerAbility(const Cfg::IConfig& row) {
    return dynamic_cast<const Cfg::AbilityKrakenCannonConfig*>(&row) != nullptr ||
           dynamic_cast<const Cfg::AbilityRunAwayConfig*>(&row) != nullptr ||
           dynamic_cast<const Cfg::AbilityTargetMinionsConfig*>(&row) != nullptr;
}

// The one table whose rows may name a boss player ability.
constexpr std::string_view kBossTable = "boss";

// A template of this bundle is a battle location's scene: a battle on it loads the entry of its
// key from the "locations" document.
constexpr std::string_view kLocationsBundle = "bundle_locations";

// The keys of the "locations" document; none when the document does not parse (its parse
// problem is reported), so that every location is not reported again.
using LocationKeys = std::optional<std::set<std::string>>;

bool IsLocationTemplate(const Cfg::IConfig& row) {
    const auto* bundle = dynamic_cast<const Cfg::ResourceBundleTemplateConfig*>(&row);
    return bundle != nullptr && bundle->Bundle() == kLocationsBundle;
}

const std::unordered_map<std::type_index, const Cfg::ConfigRowWalk*>& WalksByRowType() {
    static const auto walks = [] {
        std::unordered_map<std::type_index, const Cfg::ConfigRowWalk*> map;
#define EMBER_REGISTER_ROW_WALK(kind, tableName, Base, folder, composites) \
    map.emplace(Cfg::Base##RowWalk().RowType, &Cfg::Base##RowWalk());
        EMBER_CONFIG_TABLES(EMBER_REGISTER_ROW_WALK)
#undef EMBER_REGISTER_ROW_WALK
        return map;
    }();
    return walks;
}

std::string KeyOf(const Cfg::ConfigMemberList& members, const void* owner) {
    const Cfg::ConfigMember* key = members.Find("Key");
    if (key == nullptr || key->Write == nullptr || owner == nullptr) return {};
    const boost::json::value v = key->Write(owner, {});
    return v.is_string() ? std::string(v.as_string()) : std::string();
}

// The key of a row reached through a reference. Its class's walk is remembered by the address
// of its type record, so the type's name is hashed once a class, not once a reference.
class RowKeys {
public:
    std::string KeyOfRow(const Cfg::IConfig& row) {
        const std::type_info& type = typeid(row);
        auto [it, added] = seen_.try_emplace(&type, nullptr);
        if (added) {
            const auto& walks = WalksByRowType();
            const auto walk = walks.find(type);
            it->second = walk == walks.end() ? nullptr : walk->second;
        }
        if (it->second == nullptr) return {};
        return KeyOf(it->second->Members(), it->second->OwnerOf(row));
    }

private:
    std::unordered_map<const std::type_info*, const Cfg::ConfigRowWalk*> seen_;
};

// Checks every reference and key list a row declares against the rows they resolve to.
void CheckRow(std::string_view table, const Cfg::ConfigRowWalk& walk, const Cfg::IConfig& row, RowKeys& rowKeys,
              const LocationKeys& locations, Problems& problems) {
    const void* owner = walk.OwnerOf(row);
    if (owner == nullptr) return;
    const Cfg::ConfigMemberList& members = walk.Members();
    const std::string rowKey = KeyOf(members, owner);
    // Written only for a row with a problem, as most rows have none; a single-row table has no
    // key to name.
    std::optional<std::string> whereText;
    auto where = [&]() -> const std::string& {
        if (!whereText) {
            whereText = rowKey.empty() ? Format("{0}.json: field ", table)
                                       : Format("{0}.json: row {1}, field ", table, Quoted(rowKey));
        }
        return *whereText;
    };
    for (const Cfg::ConfigMember& member : members.Members()) {
        if (member.Kind != Cfg::ConfigMemberKind::Reference && member.Kind != Cfg::ConfigMemberKind::IdList) continue;
        const boost::json::value keys = member.Write(owner, {});
        std::vector<const Cfg::IConfig*> reached;
        try {
            member.Visit(owner, [&](const Cfg::ConfigReached& r) {
                if (r.Row != nullptr) reached.push_back(r.Row);
            });
        } catch (const std::exception& e) {
            problems.push_back(where() + std::string(member.Name) + ": " + e.what());
            continue;
        }
        // A target's key is read only to match a key list or to name a boss ability.
        const bool listsKeys = member.Kind == Cfg::ConfigMemberKind::IdList && keys.is_array();
        std::vector<std::string> found;
        if (listsKeys) found.reserve(reached.size());
        for (const Cfg::IConfig* target : reached) {
            const bool bossAbility = table != kBossTable && IsBossPlayerAbility(*target);
            const bool location = locations && IsLocationTemplate(*target);
            if (!listsKeys && !bossAbility && !location) continue;
            std::string targetKey = rowKeys.KeyOfRow(*target);
            if (bossAbility) {
                problems.push_back(where() + std::string(member.Name) + ": " + Quoted(targetKey) +
                                   " is a boss player ability, not a unit ability");
            }
            if (location && !locations->contains(targetKey)) {
                problems.push_back(where() + std::string(member.Name) + ": " + Quoted(targetKey) +
                                   " is not in the \"locations\" document");
            }
            if (listsKeys) found.push_back(std::move(targetKey));
        }
        auto missing = [&](const std::string& key) {
            problems.push_back(where() + std::string(member.Name) + ": " + Quoted(key) + " names no row");
        };
        if (member.Kind == Cfg::ConfigMemberKind::Reference) {
            if (keys.is_string() && !keys.as_string().empty() && reached.empty()) missing(std::string(keys.as_string()));
        } else if (keys.is_array()) {
            for (const auto& k : keys.as_array()) {
                if (k.is_string() && !k.as_string().empty() &&
                    std::find(found.begin(), found.end(), std::string_view(k.as_string())) == found.end()) {
                    missing(std::string(k.as_string()));
                }
            }
        }
    }
}

template <typename Load>
void CheckTable(std::string_view table, const Cfg::ConfigRowWalk& walk, Load load, RowKeys& rowKeys,
                const LocationKeys& locations, Problems& problems) {
    void* value = nullptr;
    try {
        value = load();
    } catch (const std::exception& e) {
        problems.push_back(Format("{0}.json: does not load: {1}", table, e.what()));
        return;
    }
    if (value == nullptr) return;
    walk.ForEachRow(value,
                    [&](const Cfg::IConfig& row) { CheckRow(table, walk, row, rowKeys, locations, problems); });
}

// Loads and walks every table, for the battle checks to read; a table whose file does not
// parse is already reported, and loading it would only fail again. The tables load and walk
// on every core, the largest files first, and report in registry order.
std::shared_ptr<Cfg::IConfigManager> CheckTables(const fs::path& dataDir, const std::set<std::string>& unparsable,
                                                 const LocationKeys& locations, Problems& problems) {
    auto storage = std::make_shared<Config::FileConfigStorage>(dataDir / "configs",
                                                                std::make_shared<Config::CompletedPrewarmer>());
    auto manager = std::make_shared<Config::ConfigManager>(storage, nullptr, nullptr);
    Cfg::IConfigManager& configs = *manager;
    std::vector<std::function<void(Problems&)>> checks;
    std::vector<std::uintmax_t> sizes;
#define EMBER_CHECK_TABLE_Keyed(Base) [&] { return static_cast<void*>(configs.Base##Table()); }
#define EMBER_CHECK_TABLE_Single(Base) [&] { return static_cast<void*>(configs.Base()); }
#define EMBER_CHECK_TABLE(kind, tableName, Base, folder, composites)                              \
    if (!unparsable.contains(#tableName)) {                                                       \
        checks.push_back([&](Problems& found) {                                                   \
            RowKeys rowKeys;                                                                      \
            CheckTable(#tableName, Cfg::Base##RowWalk(), EMBER_CHECK_TABLE_##kind(Base), rowKeys, locations, \
                       found);                                                                    \
        });                                                                                       \
        std::error_code error;                                                                    \
        const auto size = fs::file_size(dataDir / "configs" / "common" / #tableName ".json", error); \
        sizes.push_back(error ? 0 : size);                                                        \
    }
    EMBER_CONFIG_TABLES(EMBER_CHECK_TABLE)
#undef EMBER_CHECK_TABLE
#undef EMBER_CHECK_TABLE_Single
#undef EMBER_CHECK_TABLE_Keyed
    std::vector<size_t> order(checks.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a] > sizes[b]; });
    CheckEach(checks.size(), [&](size_t i, Problems& found) { checks[i](found); }, problems, order);
    return manager;
}

// Then the whole walk start-up does: composites, children, translated texts.
void CheckPrewarm(Cfg::IConfigManager& configs, Problems& problems) {
    try {
        Cfg::ConfigPrewarmer().Prewarm(configs);
    } catch (const std::exception& e) {
        problems.push_back(std::string("configs: the prewarm walk fails: ") + e.what());
    }
}

std::set<std::string> KeysOf(const std::optional<boost::json::value>& document) {
    std::set<std::string> keys;
    if (document && document->is_object()) {
        for (const auto& entry : document->as_object()) keys.insert(std::string(entry.key()));
    }
    return keys;
}

LocationKeys ReadLocationKeys(const fs::path& dataDir) {
    std::string error;
    const auto document = ParseFile(dataDir / "battle" / "Configs" / "locations.json", error);
    if (!document) return std::nullopt;
    return KeysOf(document);
}

// What a battle record names of the shared battle documents and the config tables.
void CheckBattleRecords(const fs::path& dataDir, const LocationKeys& locationKeys, Problems& problems) {
    std::string error;
    const std::set<std::string> locations = locationKeys.value_or(std::set<std::string>());
    std::optional<boost::json::value> bossDocument;
    if (fs::is_regular_file(dataDir / "configs" / "common" / "boss.json")) {
        bossDocument = ParseFile(dataDir / "configs" / "common" / "boss.json", error);
    }
    const auto bosses = KeysOf(bossDocument);
    const fs::path battles = dataDir / "battles";
    for (const fs::path& file : JsonFilesBelow(battles)) {
        const std::string name = file.filename().string();
        if (name == "goldens.json" || name.ends_with(".commands.json")) continue;
        const auto record = ParseFile(file, error);
        if (!record || !record->is_object()) continue;
        const auto& object = record->as_object();
        const std::string where = Relative(file, dataDir) + ": field ";
        if (const auto* location = object.if_contains("LocationKey"); location && location->is_string()) {
            if (!locations.contains(std::string(location->as_string()))) {
                problems.push_back(where + "LocationKey: " + Quoted(location->as_string()) +
                                   " is not in the \"locations\" document");
            }
        }
        if (const auto* boss = object.if_contains("BossId"); boss && boss->is_string() && !boss->as_string().empty()) {
            if (!bosses.contains(std::string(boss->as_string()))) {
                problems.push_back(where + "BossId: " + Quoted(boss->as_string()) + " names no row of boss.json");
            }
        }
    }
}

class SilentLogger final : public Meta::Managers::ILogger {
public:
    void LogError(const std::string&) override {}
    void Log(const std::string&) override {}
    void LogWarning(const std::string&) override {}
};

// Builds every unit level row into a unit, each on a battle composition of its own so that no
// unit builds by luck of another's state, and sets up the battle of every sample record. The
// compositions are independent, so they are shared out over a few threads; the tables are
// the check's own, already walked in full, so every thread only reads them.
void CheckBattles(const fs::path& dataDir, const std::shared_ptr<Cfg::IConfigManager>& configs,
                  Battle::BattleConfigsContainer& container, Problems& problems) {
    auto logger = std::make_shared<SilentLogger>();
    auto jobs = std::make_shared<Battle::IParallelJob::ParallelJobFactory>(
        [](std::vector<Battle::IParallelJob::ParallelJobDelegate> steps) -> std::unique_ptr<Battle::IParallelJob> {
            return std::make_unique<Battle::ParallelJob>(std::move(steps), 1);
        });
    auto onFreshBattle = [&](const std::function<void(Meta::Core::ServiceLocation::ServiceLocatorCore&)>& body,
                             const std::string& where, Problems& found) {
        Meta::Core::ServiceLocation::ServiceLocatorCore locator;
        try {
            Battle::ServerDependencies::CreateBattle(locator, logger, configs, container, jobs);
            body(locator);
        } catch (const std::exception& e) {
            found.push_back(where + e.what());
        }
        locator.TearDown();
    };
    std::vector<std::function<void(Problems&)>> checks;
    auto build = [&](std::string_view table, const std::string& rowKey, const std::optional<std::string>& unitKey,
                     const Cfg::IUnitStats& stats) {
        checks.push_back([&, table, rowKey, unitKey](Problems& found) {
            // The rows live as long as the manager: the unit borrows them.
            std::shared_ptr<const Cfg::IUnitStats> borrowed(std::shared_ptr<const void>(), &stats);
            onFreshBattle(
                [&](auto& locator) {
                    locator.template GetInstance<Battle::UnitFactory>()->CreateAtPosition(
                        unitKey.value_or(std::string()), "data-check", 0, FixMath::F64Vec3{}, borrowed,
                        Battle::CharacterGroup::Player);
                },
                Format("{0}.json: row {1}: the unit factory cannot build it: ", table, Quoted(rowKey)), found);
        });
    };
    auto each = [](auto* table, auto visit) {
        if (table == nullptr) return;
        for (auto&& entry : *table) {
            if (entry.second != nullptr) visit(*entry.second);
        }
    };
    each(configs->TroopsLevelTable(), [&](const Cfg::TroopsLevelConfig& row) {
        build("troopsLevel", row.Key(), row.TroopId(), row);
    });
    each(configs->HeroLevelTable(), [&](const Cfg::HeroLevelConfig& row) {
        build("heroLevel", row.Key(), row.HeroId(), row);
    });
    each(configs->BossLevelTable(), [&](const Cfg::BossLevelConfig& row) {
        build("bossLevel", row.Key(), row.BossId(), row);
    });

    const size_t units = checks.size();
    const fs::path battles = dataDir / "battles";
    const std::vector<std::string> samples = ListBattleSamples(battles);
    for (const std::string& name : samples) {
        checks.push_back([&](Problems& found) {
            const auto record = ReadText(battles / (name + ".json"));
            if (!record) return;
            const std::string commands = ReadText(battles / (name + ".commands.json")).value_or("{}");
            Battle::BattleRunner runner;
            onFreshBattle([&](auto& locator) { runner.Initialize(locator, *record, commands); },
                          Format("battles/{0}.json: its battle cannot be set up: ", name), found);
        });
    }
    // A battle's set-up costs several units' builds, so the battles start first and no thread
    // ends the run with one.
    std::vector<size_t> order(checks.size());
    std::iota(order.begin() + static_cast<std::ptrdiff_t>(checks.size() - units), order.end(), size_t{0});
    std::iota(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(checks.size() - units), units);
    CheckEach(checks.size(), [&](size_t i, Problems& found) { checks[i](found); }, problems, order);
}

}  // namespace

std::vector<std::string> FindDataProblems(const fs::path& dataDir) {
    Problems problems;
    if (!fs::is_directory(dataDir)) {
        problems.push_back("data folder not found: " + dataDir.string());
        return problems;
    }
    const fs::path common = dataDir / "configs" / "common";
    // Every file's parse problem with its file, whichever thread found it; sorted by file at the end.
    using FileProblem = std::pair<fs::path, std::string>;
    auto parse = [&](const std::vector<fs::path>& files, std::vector<FileProblem>& found) {
        std::vector<std::optional<std::string>> errors(files.size());
        Problems none;
        CheckEach(
            files.size(),
            [&](size_t i, Problems&) {
                std::string error;
                if (!FileParses(files[i], error)) {
                    errors[i] = Relative(files[i], dataDir) + ": does not parse: " + error;
                }
            },
            none);
        for (size_t i = 0; i < files.size(); ++i) {
            if (errors[i]) found.emplace_back(files[i], std::move(*errors[i]));
        }
    };
    // The tables' own files decide which tables load, so they are listed and read first; the
    // rest are listed and read beside the table check. The whole walk would reach the table
    // files only through real folders.
    std::vector<fs::path> tableFiles;
    if (fs::is_directory(common) && !fs::is_symlink(dataDir / "configs") && !fs::is_symlink(common)) {
        for (const auto& e : fs::directory_iterator(common)) {
            if (e.is_regular_file() && e.path().extension() == ".json") tableFiles.push_back(e.path());
        }
        std::sort(tableFiles.begin(), tableFiles.end());
    }
    std::vector<FileProblem> tableParseProblems, otherParseProblems;
    parse(tableFiles, tableParseProblems);
    std::set<std::string> unparsable;
    for (const auto& [file, problem] : tableParseProblems) unparsable.insert(file.stem().string());
    Problems missing;
    for (const auto& property : Cfg::ConfigManagerGenerated::Properties()) {
        if (property.Kind == Cfg::ConfigPropertyKind::Composite) continue;
        const std::string table(property.TableName);
        if (!fs::is_regular_file(common / (table + ".json"))) {
            missing.push_back("configs/common/" + table + ".json: missing table file");
            unparsable.insert(table);
        }
    }
    std::jthread otherParse([&] {
        std::vector<fs::path> otherFiles = JsonFilesBelow(dataDir);
        std::erase_if(otherFiles, [&](const fs::path& file) { return file.parent_path() == common; });
        parse(otherFiles, otherParseProblems);
    });
    // The shared battle documents load beside the table check; only the battle checks read them.
    Battle::BattleConfigsContainer container(
        std::make_shared<Battle::BattleConfigManagerFileDataProvider>((dataDir / "battle" / "Configs").string()));
    std::optional<std::string> containerFailure;
    std::jthread containerLoad([&] {
        try {
            container.Prewarm();
        } catch (const std::exception& e) {
            containerFailure = e.what();
        }
    });
    // What the rows and the records name of the "locations" document, read once for both.
    const LocationKeys locations = ReadLocationKeys(dataDir);
    // The battle records are read beside the rest.
    Problems recordProblems;
    std::exception_ptr recordFailure;
    std::jthread records([&] {
        try {
            CheckBattleRecords(dataDir, locations, recordProblems);
        } catch (...) {
            recordFailure = std::current_exception();
        }
    });
    Problems tableProblems;
    const auto configs = CheckTables(dataDir, unparsable, locations, tableProblems);
    // The walk and the battle checks run only on data with no problem. They start before the
    // other files and records are known to have none, and what they find is dropped if any has.
    const bool tablesSound = unparsable.empty() && tableProblems.empty();
    Problems prewarmProblems;
    if (tablesSound) CheckPrewarm(*configs, prewarmProblems);
    containerLoad.join();
    Problems battleProblems;
    if (tablesSound && prewarmProblems.empty() && !containerFailure) {
        CheckBattles(dataDir, configs, container, battleProblems);
    }
    otherParse.join();
    records.join();
    if (recordFailure) std::rethrow_exception(recordFailure);
    std::vector<FileProblem> parseProblems = std::move(tableParseProblems);
    parseProblems.insert(parseProblems.end(), std::make_move_iterator(otherParseProblems.begin()),
                         std::make_move_iterator(otherParseProblems.end()));
    std::sort(parseProblems.begin(), parseProblems.end(),
              [](const FileProblem& a, const FileProblem& b) { return a.first < b.first; });
    for (auto& [file, problem] : parseProblems) problems.push_back(std::move(problem));
    problems.insert(problems.end(), missing.begin(), missing.end());
    problems.insert(problems.end(), tableProblems.begin(), tableProblems.end());
    if (tablesSound && problems.empty()) problems.insert(problems.end(), prewarmProblems.begin(), prewarmProblems.end());
    problems.insert(problems.end(), recordProblems.begin(), recordProblems.end());
    // Building units and battles over data with broken rows would only repeat those problems.
    if (problems.empty()) {
        if (containerFailure) {
            problems.push_back("battle/Configs: does not load: " + *containerFailure);
        } else {
            problems = std::move(battleProblems);
        }
    }
    return problems;
}

bool CheckDataFolder(const fs::path& dataDir, std::ostream& out) {
    const auto start = std::chrono::steady_clock::now();
    out << "data folder: " << dataDir.string() << "\n";
    const Problems problems = FindDataProblems(dataDir);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    for (const auto& line : problems) out << "  " << line << "\n";
    if (problems.empty()) {
        out << "data check passed (" << ms << " ms)\n";
        return true;
    }
    out << "data check failed: " << problems.size() << (problems.size() == 1 ? " problem" : " problems") << " ("
        << ms << " ms)\n";
    return false;
}

}  // namespace Ember
