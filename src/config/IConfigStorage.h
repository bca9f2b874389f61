#pragma once
#include <string>

namespace Config {

// The config manager's access to the prepared data folder.
class IConfigStorage {
public:
    virtual ~IConfigStorage() = default;
    // Whether the data folder is ready to be read.
    virtual bool IsPrewarmed() const = 0;
    // Makes the data folder ready; returns when done; may fail.
    virtual void Prewarm() = 0;
    // The whole text of a file of the data folder; path begins with "/".
    virtual std::string ReadTextFile(const std::string& path) = 0;
};

}  // namespace Config
