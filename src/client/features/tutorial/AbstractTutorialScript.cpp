/*
 * Gives a tutorial script access to its scheduler and services, and reads or changes its completed
 * state. That state is not stored here: reads ask the scheduler by tutorial name, and changes go
 * out as a command. Attach must come first, as both accessors throw without it.
 */
#include "client/features/tutorial/AbstractTutorialScript.h"

#include "base/Exceptions.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/MetricsWrapper.h"
#include "client/features/tutorial/TutorialServiceClient.h"
#include "records/army/ArmyCommands.h"

namespace Client {

AbstractTutorialScript::AbstractTutorialScript(std::string_view tutorialName) : tutorialName_(tutorialName) {}

AbstractTutorialScript::~AbstractTutorialScript() = default;

void AbstractTutorialScript::Attach(Client::TutorialServiceClient& scheduler,
                                    Meta::Core::ServiceLocation::IServiceLocator& locator) {
    scheduler_ = &scheduler;
    locator_ = &locator;
}

Meta::Core::ServiceLocation::IServiceLocator& AbstractTutorialScript::Locator() const {
    if (locator_ == nullptr) throw Ember::InvalidOperationException(tutorialName_ + " is not attached to a scheduler");
    return *locator_;
}

// Named like its return type, so the type needs the Client:: prefix, and a bare
// TutorialServiceClient() in this class calls the accessor.
Client::TutorialServiceClient& AbstractTutorialScript::TutorialServiceClient() const {
    if (scheduler_ == nullptr) throw Ember::InvalidOperationException(tutorialName_ + " is not attached to a scheduler");
    return *scheduler_;
}

bool AbstractTutorialScript::IsTutorialCompleted() const {
    return TutorialServiceClient().IsTutorialCompleted(tutorialName_);
}

void AbstractTutorialScript::SetIsTutorialCompleted(bool value) {
    const bool completed = IsTutorialCompleted();
    // Only the step from false to true is reported; resetting to false sends the command without a
    // metric.
    if (!completed && value) {
        MetricsWrapper::Instance().ReportEvent("tutorial", {{"step_name", tutorialName_}});
    }
    if (value == completed) return;
    ServiceLocatorExtensions::ProcessCommand(
        Locator(), Meta::CommandProcessor::Commands::SetTutorialCompletedCommand(tutorialName_, value));
}

}  // namespace Client
