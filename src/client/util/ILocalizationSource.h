#pragma once
#include <memory>

#include "client/util/ILocalizationManager.h"
#include "config/IConfigManager.h"

namespace Client {

// Where the texts come from: the current game data and the language manager beside it. Globals
// is the process's one source; the lookups sit below it and reach it only through this.
class ILocalizationSource {
public:
    virtual ~ILocalizationSource() = default;
    // Null before the first commit.
    virtual std::shared_ptr<Model::Configs::IConfigManager> ConfigManager() const = 0;
    virtual std::shared_ptr<ILocalizationManager> LocalizationManager() const = 0;
};

}  // namespace Client
