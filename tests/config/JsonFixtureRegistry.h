#pragma once
// A registry whose tables are JSON texts given by the test, read by the rows' own reader.
// A table without a text is empty; a single-row table without one is an empty object.

#include <boost/json.hpp>

#include <map>
#include <memory>
#include <string>

#include "config/ConfigManagerGenerated.h"

namespace Model::Configs::Testing {

class JsonFixtureRegistry : public ConfigManagerGenerated {
public:
    // Table texts by table name, as the table files hold them.
    std::map<std::string, std::string> Files;
    // Texts of the current language by localisation key.
    std::map<std::string, std::string> Texts;

    std::string Localize(const std::string& key) override {
        auto it = Texts.find(key);
        return it == Texts.end() ? "[" + key + "]" : it->second;
    }

protected:
    IConfigRows* GetTableConfig(const std::string& name, const ConfigRowType& rowType) override {
        auto& table = tables_[name];
        if (!table)
            table = rowType.ReadTable(boost::json::parse(FileOf(name)), ConfigCreationConverter(this));
        return table.get();
    }

    void CombineDictionary(ICompositeTarget& target, const IConfigRows& source) override {
        source.ForEachRow([&](const std::string& key, IConfig& row) { target.Add(key, row); });
    }

    IConfig* GetConfig(const std::string& name, const ConfigRowType& rowType) override {
        auto& row = singles_[name];
        if (!row)
            row = rowType.ReadRow(boost::json::parse(FileOf(name)), ConfigCreationConverter(this));
        return row.get();
    }

private:
    std::string FileOf(const std::string& name) const {
        auto it = Files.find(name);
        return it == Files.end() ? "{}" : it->second;
    }

    std::map<std::string, std::unique_ptr<IConfigRows>> tables_;
    std::map<std::string, std::unique_ptr<IConfig>> singles_;
};

}  // namespace Model::Configs::Testing
