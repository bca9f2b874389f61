#pragma once
#include <string_view>

namespace Model::Configs {

class IConfigManager;

// What the reader hands to every object it creates: the manager that is loading the
// table, set on each IConfig before its members are read.
struct ConfigReadContext {
    IConfigManager* Manager = nullptr;
};

}  // namespace Model::Configs
