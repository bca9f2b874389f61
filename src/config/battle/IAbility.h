#pragma once

namespace Model::Configs {

// Carried by the rows merged into AbilityTable.
class IAbility {
public:
    virtual ~IAbility() = default;

protected:
    IAbility() = default;
    IAbility(const IAbility&) = default;
    IAbility& operator=(const IAbility&) = default;
};

}  // namespace Model::Configs
