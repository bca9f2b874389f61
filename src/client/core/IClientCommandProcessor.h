#pragma once
// The device's way to change the meta state: every command runs through the client command
// processor, which journals it and only then publishes the events it raised.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/TypeName.h"
#include "base/TypeName.h"
#include "meta/state/CheatCommandValidator.h"
#include "meta/state/CommandTask.h"
#include "meta/state/ICommandProcessor.h"
#include "records/RecordJson.h"
#include "records/lifecycle/LifecycleCommands.h"
#include "services/IServiceLocator.h"

namespace Client {

// One command on its way through the processor, with what the processor needs of its type.
// Made on the caller's stack for one call, so nested commands never share one.
class ICommandInvocation {
public:
    virtual ~ICommandInvocation() = default;

    // The command's own type.
    virtual std::type_index CommandType() const = 0;
    // The short name of the type the call was made with.
    virtual std::string_view ShortName() const = 0;
    // The one command a player that was not born yet may run.
    virtual bool IsInitializePlayerState() const = 0;
    // Finds the command's processor: the innermost one registered in this very locator.
    virtual void ResolveProcessor(Meta::Core::ServiceLocation::IServiceLocator& locator) = 0;
    virtual void ValidateCheat(Meta::Managers::Cheats::CheatCommandValidator& validator, bool cheatsEnabled) const = 0;
    // Runs the resolved processor.
    virtual Meta::CommandProcessor::CommandTask Run() = 0;
    // The command as compact JSON.
    virtual std::string WriteJson() const = 0;
};

template <class T>
class CommandInvocation final : public ICommandInvocation {
public:
    explicit CommandInvocation(const T& command) : command_(command) {}

    std::type_index CommandType() const override { return typeid(T); }
    std::string_view ShortName() const override { return Ember::ShortTypeName(Ember::TypeName<T>()); }
    bool IsInitializePlayerState() const override {
        return std::is_base_of_v<Meta::CommandProcessor::Commands::Managers::InitializePlayerStateCommand, T>;
    }
    void ResolveProcessor(Meta::Core::ServiceLocation::IServiceLocator& locator) override {
        using Processor = Meta::CommandProcessor::ICommandProcessor<T>;
        processor_ = locator.GetInstanceUnwrapped<Processor>();
        if (processor_ == nullptr) {
            throw Ember::InvalidCastException(
                Ember::Format("The service registered for {0} does not implement it", Ember::TypeName<Processor>()));
        }
    }
    void ValidateCheat(Meta::Managers::Cheats::CheatCommandValidator& validator, bool cheatsEnabled) const override {
        validator.ValidateCommand<T>(cheatsEnabled);
    }
    Meta::CommandProcessor::CommandTask Run() override { return processor_->Process(command_); }
    std::string WriteJson() const override { return Meta::Records::Json::Write(command_); }

private:
    const T& command_;
    std::shared_ptr<Meta::CommandProcessor::ICommandProcessor<T>> processor_;
};

class IClientCommandProcessor : public virtual Meta::Core::ServiceLocation::IService {
public:
    // Runs the command, journals it and publishes its events; every failure reaches the caller.
    template <class T>
    void Process(const T& command) {
        CommandInvocation<T> invocation(command);
        ProcessInvocation(invocation);
    }

    virtual void ProcessInvocation(ICommandInvocation& command) = 0;
};

// Client code sends commands this way.
class ServiceLocatorExtensions {
public:
    template <class T>
    static void ProcessCommand(Meta::Core::ServiceLocation::IServiceLocator& locator, const T& command) {
        auto processor = locator.GetInstance<IClientCommandProcessor>();
        if (processor == nullptr) {
            throw Ember::InvalidCastException("The registered command processor is not an IClientCommandProcessor");
        }
        processor->Process(command);
    }
};

}  // namespace Client

EMBER_TYPE_NAME(Client::IClientCommandProcessor, "Client.IClientCommandProcessor")
