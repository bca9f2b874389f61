#pragma once

namespace Model::Configs {

// Carried by the rows merged into BsTowerTable.
class IBsTower {
public:
    virtual ~IBsTower() = default;

protected:
    IBsTower() = default;
    IBsTower(const IBsTower&) = default;
    IBsTower& operator=(const IBsTower&) = default;
};

}  // namespace Model::Configs
