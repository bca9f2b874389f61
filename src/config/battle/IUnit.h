#pragma once
#include <string>

namespace Model::Configs {

// Carried by the rows merged into UnitTable.
class IUnit {
public:
    virtual ~IUnit() = default;

    virtual const std::string& Key() const = 0;

protected:
    IUnit() = default;
    IUnit(const IUnit&) = default;
    IUnit& operator=(const IUnit&) = default;
};

}  // namespace Model::Configs
