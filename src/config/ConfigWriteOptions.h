#pragma once
#include <string>
#include <string_view>
#include <unordered_set>

namespace Model::Configs {

// How declared records are written: members whose JSON name is in Ignored are left out,
// at every depth. Names compare exactly (case-sensitive).
struct ConfigWriteOptions {
    std::unordered_set<std::string> Ignored;

    bool IsIgnored(std::string_view jsonName) const {
        return !Ignored.empty() && Ignored.count(std::string(jsonName)) != 0;
    }
};

}  // namespace Model::Configs
