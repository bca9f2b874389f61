#pragma once
// A registry over tables built in code, counting every load it is asked for.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "config/ConfigManagerGenerated.h"

namespace Model::Configs::Testing {

class TestRegistry : public ConfigManagerGenerated {
public:
    // Makes the table a later load of its name returns.
    template <typename Row>
    LoadedTable<Row>& Table(const std::string& name) {
        auto table = std::make_unique<LoadedTable<Row>>();
        auto& ref = *table;
        tables_[name] = std::move(table);
        return ref;
    }

    template <typename Row>
    Row& Add(LoadedTable<Row>& table, const std::string& key) {
        auto row = std::make_unique<Row>();
        row->SetKey(key);
        row->SetConfigManager(this);
        return table.Add(key, std::move(row));
    }

    template <typename Row>
    Row& Single(const std::string& name) {
        auto row = std::make_unique<Row>();
        auto& ref = *row;
        singles_[name] = std::move(row);
        return ref;
    }

    // With this set, a table nobody built is made from its row type: two rows "<name>#1"
    // and "<name>#2" read from JSON, so every table of the registry can be loaded.
    bool MakeMissingTables = false;
    // Called at the start of every load, outside the lock (to slow or fail one).
    std::function<void(const std::string&)> OnLoad;

    std::string Localize(const std::string& key) override { return "<" + key + ">"; }

    // The rows a load of that table name returned.
    const IConfigRows* Rows(const std::string& name) const {
        std::lock_guard lock(mutex_);
        auto it = tables_.find(name);
        return it == tables_.end() ? nullptr : it->second.get();
    }

    int Loads(const std::string& name) const {
        std::lock_guard lock(mutex_);
        auto it = loads_.find(name);
        return it == loads_.end() ? 0 : it->second;
    }
    std::vector<std::string> LoadOrder() const {
        std::lock_guard lock(mutex_);
        return order_;
    }

protected:
    IConfigRows* GetTableConfig(const std::string& name, const ConfigRowType& rowType) override {
        Count(name);
        std::lock_guard lock(mutex_);
        auto it = tables_.find(name);
        if (it != tables_.end()) return it->second.get();
        if (!MakeMissingTables) return nullptr;
        auto file = boost::json::parse("{\"" + name + "#1\": {\"key\": \"" + name + "#1\"}, \"" + name +
                                       "#2\": {\"key\": \"" + name + "#2\"}}");
        auto& made = tables_[name] = rowType.ReadTable(file, ConfigCreationConverter(this));
        return made.get();
    }

    void CombineDictionary(ICompositeTarget& target, const IConfigRows& source) override {
        source.ForEachRow([&](const std::string& key, IConfig& row) { target.Add(key, row); });
    }

    IConfig* GetConfig(const std::string& name, const ConfigRowType& rowType) override {
        Count(name);
        std::lock_guard lock(mutex_);
        auto it = singles_.find(name);
        if (it != singles_.end()) return it->second.get();
        if (!MakeMissingTables) return nullptr;
        auto& made = singles_[name] = rowType.ReadRow(boost::json::object{}, ConfigCreationConverter(this));
        return made.get();
    }

private:
    void Count(const std::string& name) {
        {
            std::lock_guard lock(mutex_);
            ++loads_[name];
            order_.push_back(name);
        }
        if (OnLoad) OnLoad(name);
    }

    mutable std::mutex mutex_;
    std::map<std::string, std::unique_ptr<IConfigRows>> tables_;
    std::map<std::string, std::unique_ptr<IConfig>> singles_;
    std::map<std::string, int> loads_;
    std::vector<std::string> order_;
};

}  // namespace Model::Configs::Testing
