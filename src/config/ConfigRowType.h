#pragma once
// What a loader needs to know of a row type without naming it: how to read a keyed table
// of its rows, or its one row, from a parsed table file.

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <string_view>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/JsonText.h"
#include "config/ConfigTable.h"
#include "config/ConfigValue.h"

namespace Model::Configs {

// How to read a keyed table of the rows (ReadTable) or a single row (ReadRow); the other is null.
struct ConfigRowType {
    std::unique_ptr<IConfigRows> (*ReadTable)(const boost::json::value& file, const ConfigCreationConverter& creation);
    std::unique_ptr<IConfig> (*ReadRow)(const boost::json::value& file, const ConfigCreationConverter& creation);
};

namespace Detail {

// Member names match without regard to case, and the first of a repeated name counts, as
// the reader matches them.
inline void CheckKeyIsName(const boost::json::value& row, std::string_view name) {
    const auto* object = row.if_object();
    if (object == nullptr) return;
    for (const auto& member : *object) {
        const std::string_view memberName(member.key().data(), member.key().size());
        if (memberName.size() != 3 || (memberName[0] | 0x20) != 'k' || (memberName[1] | 0x20) != 'e' ||
            (memberName[2] | 0x20) != 'y') {
            continue;
        }
        const auto* key = member.value().if_string();
        if (key != nullptr && std::string_view(key->data(), key->size()) != name) {
            throw Ember::FormatException(
                Ember::Format("member {0}: {1} is not the row's name", std::string(memberName),
                              boost::json::serialize(boost::json::string(Ember::Excerpt(std::string_view(key->data(), key->size()))))));
        }
        return;
    }
}

template <typename Row>
std::unique_ptr<IConfigRows> ReadTableOf(const boost::json::value& file, const ConfigCreationConverter& creation) {
    if (!file.is_object()) Mismatch("an object of rows", file);
    auto table = std::make_unique<LoadedTable<Row>>();
    for (const auto& entry : file.get_object()) {
        std::string key(entry.key());
        auto row = std::make_unique<Row>();
        try {
            // A row is found by its name and knows itself by its Key: the two must agree, or
            // a lookup by name would hand out a row that calls itself otherwise.
            CheckKeyIsName(entry.value(), std::string_view(entry.key().data(), entry.key().size()));
            ReadConfigValue(*row, entry.value(), creation);
        } catch (const Ember::FormatException& e) {
            throw Ember::FormatException(
                Ember::Format("row {0}, {1}", boost::json::serialize(boost::json::string(Ember::Excerpt(key))), e.what()));
        }
        table->Add(key, std::move(row));
    }
    return table;
}

template <typename Row>
std::unique_ptr<IConfig> ReadRowOf(const boost::json::value& file, const ConfigCreationConverter& creation) {
    auto row = std::make_unique<Row>();
    ReadConfigValue(*row, file, creation);
    return row;
}

}  // namespace Detail

// One descriptor per row type and table kind; its address identifies both.
template <typename Row>
const ConfigRowType& KeyedRowTypeOf() {
    static const ConfigRowType type{&Detail::ReadTableOf<Row>, nullptr};
    return type;
}

template <typename Row>
const ConfigRowType& SingleRowTypeOf() {
    static const ConfigRowType type{nullptr, &Detail::ReadRowOf<Row>};
    return type;
}

}  // namespace Model::Configs
