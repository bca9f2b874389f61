// Authored rows written into the live tables of a manager over the shipped data.

#include "config/ConfigOverrides.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "config/ConfigManager.h"
#include "config/ConfigRows.h"

namespace Config {
namespace {

using namespace Model::Configs;

// The shipped tables; while held, every read waits until it is let go, counting the reads.
class GatedStorage final : public IConfigStorage {
public:
    // Reports ready from the start, so the manager has no reason to force a prewarm and reads are
    // the only storage activity.
    bool IsPrewarmed() const override { return true; }
    void Prewarm() override {}
    // Counts the read and wakes waiters before it blocks, so WaitForReads() returns while the read
    // is still held. The lock ends with the inner block, which leaves the file access itself
    // unserialised.
    std::string ReadTextFile(const std::string& path) override {
        {
            std::unique_lock lock(mutex_);
            ++reads_;
            changed_.notify_all();
            changed_.wait(lock, [&] { return !held_; });
        }
        // The leading slash has to go: joining a path that starts at the root would replace the
        // data folder instead of extending it.
        std::ifstream in(std::filesystem::path(EMBER_SOURCE_DIR) / "data/configs" / path.substr(1));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Hold() {
        std::lock_guard lock(mutex_);
        held_ = true;
    }
    void Release() {
        std::lock_guard lock(mutex_);
        held_ = false;
        // Held reads and WaitForReads() share one condition variable, so all waiters are woken and
        // each checks its own condition.
        changed_.notify_all();
    }
    // Counts from construction, not from Hold(), so reads made earlier in a test add to the total.
    void WaitForReads(int count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return reads_ >= count; });
    }
    int Reads() {
        std::lock_guard lock(mutex_);
        return reads_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    int reads_ = 0;
};

class ConfigOverridesTest : public ::testing::Test {
protected:
    // Messages are appended to errors across calls, so a test that applies more than once clears
    // the list in between.
    void Apply(std::vector<ConfigOverride> entries) {
        ConfigOverrides::PerformOverride(*manager, entries, [&](const std::string& line) { errors.push_back(line); });
    }

    // Has to stay above the manager, whose initializer uses it; members are initialized in the
    // order they are declared.
    std::shared_ptr<GatedStorage> storage = std::make_shared<GatedStorage>();
    std::shared_ptr<ConfigManager> manager = std::make_shared<ConfigManager>(storage, nullptr);
    std::vector<std::string> errors;
};

TEST_F(ConfigOverridesTest, EntriesThatNameNoKeyedTableOrHoldNoRowsWriteTheirErrorAndChangeNothing) {
    struct Case {
        std::string FieldName;
        std::string Json;
        std::vector<std::string> Errors;
    };
    // Field names match exactly, so "currencyTable" is not found. An object without rows is valid
    // and writes nothing, while empty text and a JSON null are reported. These mistakes go to the
    // error callback and are not thrown.
    const std::vector<Case> cases = {
        {"Alias", R"({"x": {}})", {"Not enough generic arguments for: Alias"}},
        {"currencyTable", "{}", {"Can't find property field: currencyTable"}},
        {"CurrencyTable", "{}", {}},
        {"CurrencyTable", "", {"Error parsing overrides for: CurrencyTable"}},
        {"CurrencyTable", "null", {"Error parsing overrides for: CurrencyTable"}},
        {"AbilityTable", "{}", {}},
    };
    const int count = manager->CurrencyTable()->Count();
    for (const auto& c : cases) {
        errors.clear();
        Apply({{c.FieldName, c.Json}});
        EXPECT_EQ(errors, c.Errors) << c.FieldName << " " << c.Json;
        EXPECT_EQ(manager->CurrencyTable()->Count(), count);
    }
    errors.clear();
    // An empty list of entries must not touch storage at all.
    const int reads = storage->Reads();
    Apply({});
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(storage->Reads(), reads);
}

TEST_F(ConfigOverridesTest, RowsReplaceOrAddInListOrderAndGetTheManager) {
    auto* table = manager->CurrencyTable();
    // These rows are not named in the overrides. Their addresses are kept to show that an override
    // leaves other rows in place, so pointers to them stay good.
    CurrencyConfig* gems = (*table)["gems"];
    CurrencyConfig* hard = (*table)["hard"];
    const int count = table->Count();

    Apply({{"CurrencyTable", R"({"gold": {"Key": "gold", "NameForAnalytics": "first"}, "shells": {"Key": "shells"}})"},
           {"CurrencyTable", R"({"gold": {"Key": "gold", "NameForAnalytics": "second"}})"}});

    EXPECT_TRUE(errors.empty());
    // Three rows are written but the table grows by one: gold already exists and is replaced
    // twice, the later entry winning, and only shells is new.
    EXPECT_EQ(table->Count(), count + 1);
    EXPECT_EQ((*table)["gold"]->NameForAnalytics(), "second");
    EXPECT_EQ((*table)["gold"]->ConfigManager(), manager.get());
    EXPECT_EQ((*table)["shells"]->ConfigManager(), manager.get());
    std::vector<std::string> keys;
    for (auto&& entry : *table) keys.push_back(entry.first);
    EXPECT_EQ(keys.front(), "gold");  // a replaced key keeps its place
    EXPECT_EQ(keys.back(), "shells");
    EXPECT_EQ((*table)["gems"], gems);
    EXPECT_EQ((*table)["hard"], hard);
}

// Writing into a table that is not loaded has to load it first. Otherwise the cached table would
// hold shells alone and gold from the file would be lost.
TEST_F(ConfigOverridesTest, ATableNeverReadIsLoadedFromItsFileFirst) {
    Apply({{"CurrencyTable", R"({"shells": {"Key": "shells"}})"}});
    EXPECT_EQ(storage->Reads(), 1);
    auto* table = manager->CurrencyTable();
    EXPECT_TRUE(table->ContainsKey("gold"));
    EXPECT_TRUE(table->ContainsKey("shells"));
}

// Entries are applied one after another without rollback: pearls stays, the bad entry throws, and
// coral after it is not reached. The row with a text where MaxValue needs a number is not added
// even in part.
TEST_F(ConfigOverridesTest, JsonTheReaderCannotReadRaisesItsErrorAfterTheEntriesBefore) {
    struct Case {
        std::string FieldName;
        std::string Json;
    };
    for (const auto& c : std::vector<Case>{{"CurrencyTable", "{not json"},
                                           {"CurrencyTable", R"({"shells": {"MaxValue": "many"}})"},
                                           {"AbilityTable", R"({"x": {}})"}}) {
        EXPECT_THROW(Apply({{"CurrencyTable", R"({"pearls": {"Key": "pearls"}})"}, {c.FieldName, c.Json},
                            {"CurrencyTable", R"({"coral": {"Key": "coral"}})"}}),
                     Ember::FormatException)
            << c.Json;
        EXPECT_TRUE(manager->CurrencyTable()->ContainsKey("pearls"));
        EXPECT_FALSE(manager->CurrencyTable()->ContainsKey("coral"));
        EXPECT_FALSE(manager->CurrencyTable()->ContainsKey("shells"));
    }
}

TEST_F(ConfigOverridesTest, NothingIsAppliedWhileTheTableWalkRuns) {
    // The order matters: the gate closes before the walk starts, and waiting for the first read
    // makes sure the walk is running when the override is tried.
    storage->Hold();
    manager->StartPrewarmConfigs();
    storage->WaitForReads(1);
    Apply({{"CurrencyTable", R"({"shells": {"Key": "shells"}})"}});
    EXPECT_EQ(errors, (std::vector<std::string>{"Can't perform overrides while configs are prewarming"}));
    // Must come before Get(), since the walk is still blocked in its read and could not end.
    storage->Release();
    manager->StopPrewarmConfigsAsync()->Get();

    errors.clear();
    // The same entry is accepted once the walk has finished, so the refusal depends on the running
    // walk and not on the entry.
    Apply({{"CurrencyTable", R"({"shells": {"Key": "shells"}})"}});
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(manager->CurrencyTable()->ContainsKey("shells"));
}

}  // namespace
}  // namespace Config
