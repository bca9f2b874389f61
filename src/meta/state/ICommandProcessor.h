#pragma once

#include <string>

#include "base/TypeName.h"
#include "meta/state/CommandTask.h"
#include "services/IServiceLocator.h"

namespace Meta::CommandProcessor {

// Runs one command type against the current state; registered under the interface closed over
// that type. On the device the returned task is already complete.
template <class T>
class ICommandProcessor : public virtual Core::ServiceLocation::IService {
public:
    virtual CommandTask Process(const T& command) = 0;
};

}  // namespace Meta::CommandProcessor

template <class T>
struct Ember::TypeNameOf<Meta::CommandProcessor::ICommandProcessor<T>> {
    static std::string Get() {
        return "Meta.CommandProcessor.ICommandProcessor<" + Ember::TypeName<T>() + ">";
    }
};
