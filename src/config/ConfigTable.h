#pragma once
// The maps the registry hands out. A keyed table maps row keys to rows in file order; a
// composite maps keys to the row interface its member tables share, member after member.
// Rows live at stable addresses owned by the LoadedTable they were read into, because
// composites share row objects and many rules compare rows by identity.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/IConfig.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {

template <typename Row>
using ConfigTable = Battle::Utils::OrderedCollections::OrderedDictionary<std::string, Row*>;

template <typename Interface>
using CompositeTable = Battle::Utils::OrderedCollections::OrderedDictionary<std::string, Interface*>;

// The rows of a keyed table seen without their row type, for merging and walking.
class IConfigRows {
public:
    virtual ~IConfigRows() = default;
    virtual int32_t Count() const = 0;
    // Every row under its key, in table order.
    virtual void ForEachRow(const std::function<void(const std::string&, IConfig&)>& visit) const = 0;
    // Stores every row of `from` (a table of the same row type) under its key, in its order,
    // and gives each the manager; a present key is replaced in place. Only tables that own
    // their rows take them.
    virtual void AdoptRows(IConfigRows& from, IConfigManager* manager);
};

// A keyed table and the rows it owns.
template <typename Row>
class LoadedTable final : public IConfigRows {
public:
    LoadedTable() = default;
    LoadedTable(const LoadedTable&) = delete;
    LoadedTable& operator=(const LoadedTable&) = delete;

    ConfigTable<Row>& Rows() { return rows_; }
    const ConfigTable<Row>& Rows() const { return rows_; }

    // Appends a row under its key; a key already present fails with the map's duplicate-key
    // error and the row is dropped.
    Row& Add(const std::string& key, std::unique_ptr<Row> row) {
        Row* raw = row.get();
        rows_.Add(key, raw);
        owned_.push_back(std::unique_ptr<IConfig>(row.release()));
        return *raw;
    }

    int32_t Count() const override { return rows_.Count(); }

    void ForEachRow(const std::function<void(const std::string&, IConfig&)>& visit) const override {
        for (auto&& entry : rows_) visit(entry.first, *entry.second);
    }

    // A replaced row stays owned here: rows that cached a reference to it keep a live object.
    void AdoptRows(IConfigRows& from, IConfigManager* manager) override {
        auto& other = dynamic_cast<LoadedTable&>(from);
        for (auto&& entry : other.rows_) {
            rows_.SetItem(entry.first, entry.second);
            entry.second->SetConfigManager(manager);
        }
        for (auto& row : other.owned_) owned_.push_back(std::move(row));
        other.owned_.clear();
        other.rows_.Clear();
    }

private:
    ConfigTable<Row> rows_;
    std::vector<std::unique_ptr<IConfig>> owned_;  // one vector type for every row type
};

// A keyed table held elsewhere, seen as IConfigRows.
template <typename Row>
class ConfigRowsView final : public IConfigRows {
public:
    explicit ConfigRowsView(const ConfigTable<Row>& rows) : rows_(rows) {}

    int32_t Count() const override { return rows_.Count(); }

    void ForEachRow(const std::function<void(const std::string&, IConfig&)>& visit) const override {
        for (auto&& entry : rows_) visit(entry.first, *entry.second);
    }

private:
    const ConfigTable<Row>& rows_;
};

// The target of a composite merge, seen without its interface type.
class ICompositeTarget {
public:
    virtual ~ICompositeTarget() = default;
    // Adds a row under a key; a key the composite already holds fails with the map's
    // duplicate-key error.
    virtual void Add(const std::string& key, IConfig& row) = 0;
};

}  // namespace Model::Configs
