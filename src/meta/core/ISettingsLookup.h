#pragma once
// Named settings the host supplies at run time (from the client's settings file, the process
// environment, ...), for values that must not ship in the game data, such as SDK keys. The
// host registers one in the service locator.

#include <optional>
#include <string>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

class ISettingsLookup : public virtual Core::ServiceLocation::IService {
public:
    // The setting's text, or none when the host has no such setting.
    virtual std::optional<std::string> Find(const std::string& name) const = 0;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::ISettingsLookup, "Meta.Managers.ISettingsLookup")
