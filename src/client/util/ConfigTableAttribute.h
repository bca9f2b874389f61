#pragma once
#include <string_view>

namespace Client {

// Marks a settings field that holds a row key of a config table, for the editor; nothing
// reads it at run time.
struct ConfigTableAttribute {
    constexpr ConfigTableAttribute(std::string_view tableName, bool allowEmpty)
        : TableName(tableName), AllowEmpty(allowEmpty) {}

    std::string_view TableName;
    bool AllowEmpty;
};

}  // namespace Client
