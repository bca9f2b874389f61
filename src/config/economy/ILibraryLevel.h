#pragma once

namespace Model::Configs {

// Carried by the rows merged into LibraryLevelTable.
class ILibraryLevel {
public:
    virtual ~ILibraryLevel() = default;

protected:
    ILibraryLevel() = default;
    ILibraryLevel(const ILibraryLevel&) = default;
    ILibraryLevel& operator=(const ILibraryLevel&) = default;
};

}  // namespace Model::Configs
