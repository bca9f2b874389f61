#pragma once
// What the two mail processors share: the validation service of a letter kind, and waiting
// for a host task.

#include <memory>
#include <string>
#include <unordered_map>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/modes/MailValidation.h"
#include "meta/state/CommandTask.h"
#include "records/modes/MailDataType.h"

namespace Meta::CommandProcessor::Commands::Mail::Detail {

using ServiceMap = std::unordered_map<Meta::Modes::MailDataType, ::Meta::Managers::IMailValidationServicePtr>;

// Only these kinds are claimed or removed by command.
inline ServiceMap ServicesOf(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    const auto collection =
        ::Meta::Managers::Detail::Require<::Meta::Managers::MailValidationCollection>(serviceLocator);
    return ServiceMap{{Meta::Modes::MailDataType::Arena, collection->Arena},
                      {Meta::Modes::MailDataType::Boss, collection->Boss},
                      {Meta::Modes::MailDataType::Race, collection->Race}};
}

inline ::Meta::Managers::IMailValidationService& ServiceFor(const ServiceMap& services,
                                                            Meta::Modes::MailDataType type) {
    const auto found = services.find(type);
    if (found == services.end() || found->second == nullptr) {
        throw Ember::GameLogicMetaException(
            Ember::Format("No validation service for type {0}", Meta::Modes::MailDataTypeName(type)));
    }
    return *found->second;
}

inline const std::string& MailIdOf(const std::optional<std::string>& mailId) {
    if (!mailId.has_value())
        throw Ember::ArgumentNullException("MailId");
    return *mailId;
}

// The host's answer is needed before the command goes on.
inline void Wait(const CommandTask& task, const char* what) {
    if (!task.IsCompleted()) {
        throw Ember::InvalidOperationException(
            Ember::Format("The mail {0} did not complete", std::string(what)));
    }
    task.ThrowIfFaulted();
}

}  // namespace Meta::CommandProcessor::Commands::Mail::Detail
