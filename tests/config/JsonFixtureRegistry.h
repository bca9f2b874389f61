#pragma once
// A registry whose tables are JSON texts given by the test, read by the rows' own reader.
// A table without a text is empty; a single-row table without one is an empty object.

#include <boost/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigManagerGenerated.h"

namespace Model::Configs::Testing {

// The keys of a table or text map, in its order.
template <typename Map>
std::vector<std::string> KeysOf(const Map& map) {
    std::vector<std::string> keys;
    for (auto&& entry : map)
        keys.push_back(entry.first);
    return keys;
}

class JsonFixtureRegistry : public ConfigManagerGenerated {
public:
    // Table texts by table name, as the table files hold them.
    std::map<std::string, std::string> Files;
    // Texts of the current language by localisation key.
    std::map<std::string, std::string> Texts;
    // The manager the rows of a table carry, where it is not this registry.
    std::map<std::string, IConfigManager*> RowManagers;
    // The tables and single rows read, in the order of their first reads.
    std::vector<std::string> Loaded;
    // How many member tables were merged into composites.
    int Combines = 0;

    std::string Localize(const std::string& key) override {
        auto it = Texts.find(key);
        return it == Texts.end() ? "[" + key + "]" : it->second;
    }

protected:
    IConfigRows* GetTableConfig(const std::string& name, const ConfigRowType& rowType) override {
        auto& table = tables_[name];
        if (!table) {
            Loaded.push_back(name);
            table = rowType.ReadTable(boost::json::parse(FileOf(name)), ConfigCreationConverter(ManagerOf(name)));
        }
        return table.get();
    }

    void CombineDictionary(ICompositeTarget& target, const IConfigRows& source) override {
        ++Combines;
        source.ForEachRow([&](const std::string& key, IConfig& row) { target.Add(key, row); });
    }

    IConfig* GetConfig(const std::string& name, const ConfigRowType& rowType) override {
        auto& row = singles_[name];
        if (!row) {
            Loaded.push_back(name);
            row = rowType.ReadRow(boost::json::parse(FileOf(name)), ConfigCreationConverter(ManagerOf(name)));
        }
        return row.get();
    }

private:
    IConfigManager* ManagerOf(const std::string& name) {
        auto it = RowManagers.find(name);
        return it == RowManagers.end() ? this : it->second;
    }

    std::string FileOf(const std::string& name) const {
        auto it = Files.find(name);
        return it == Files.end() ? "{}" : it->second;
    }

    std::map<std::string, std::unique_ptr<IConfigRows>> tables_;
    std::map<std::string, std::unique_ptr<IConfig>> singles_;
};

}  // namespace Model::Configs::Testing
