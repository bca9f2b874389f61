#pragma once

namespace Model::Configs {

class ResourceBundleTemplateConfig;

// Carried by the rows merged into LibraryLevelTable: the combat and the treasure floors.
class ILibraryLevel {
public:
    virtual ~ILibraryLevel() = default;

    // The object template drawn behind the floor in the tower view.
    virtual ResourceBundleTemplateConfig* BackgroundTemplate() const = 0;

protected:
    ILibraryLevel() = default;
    ILibraryLevel(const ILibraryLevel&) = default;
    ILibraryLevel& operator=(const ILibraryLevel&) = default;
};

}  // namespace Model::Configs
