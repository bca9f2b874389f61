#pragma once

#include "base/Exceptions.h"
#include "base/Format.h"
#include "meta/state/ICommandProcessor.h"
#include "services/IServiceLocator.h"

namespace Meta::CommandProcessor {

// The processor of a command whose feature is not built yet: it registers and resolves like
// any other, and refuses to run rather than pretend.
template <class T>
class CommandProcessorShell : public ICommandProcessor<T>, public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator&) override {}

    CommandTask Process(const T&) override {
        throw Ember::NotImplementedException(Ember::Format("{0} has no processor yet", T::CommandName));
    }
};

}  // namespace Meta::CommandProcessor
