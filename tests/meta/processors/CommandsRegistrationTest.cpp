/*
 * Checks how command processors are registered in a bare service locator and built on first
 * request. Registration adds one entry per catalogue row without creating a processor; a lookup by
 * command type then creates that one, and repeated lookups return the same object. Failures are
 * compared by their exact message, so a renamed type or a reworded error shows up here.
 */
#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "meta/processors/CommandsRegistration.h"
#include "meta/state/ICommandProcessor.h"
#include "records/CommandCatalogue.h"
#include "services/ServiceLocatorCore.h"

namespace {
struct UncataloguedCommand {};
}  // namespace

// This given name, not the C++ one, is what the locator prints when the command has no processor,
// as the last check below expects.
EMBER_TYPE_NAME(UncataloguedCommand, "Tests.UncataloguedCommand")

namespace {

using namespace Meta::CommandProcessor;
using Meta::Core::ServiceLocation::ServiceLocatorCore;

// Reads the entries without resolving them, so counting cannot itself build a processor.
int BuiltProcessors(const ServiceLocatorCore& locator) {
    int built = 0;
    for (const auto& [type, entry] : locator.Instances) {
        built += entry->InstancedEntry != nullptr ? 1 : 0;
    }
    return built;
}

TEST(CommandsRegistration, RegistersEveryRowAndBuildsOnlyWhatIsResolved) {
    // Its processor resolves nothing until it runs.
    using LazyCommand = Commands::Managers::InitializePlayerStateCommand;
    ServiceLocatorCore locator;
    CommandsRegistration::RegisterCommands(locator);
    EXPECT_EQ(locator.Instances.Count(), CommandCatalogue::Count);
    EXPECT_EQ(BuiltProcessors(locator), 0);

    auto first = locator.GetInstance<ICommandProcessor<LazyCommand>>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(BuiltProcessors(locator), 1);
    EXPECT_EQ(locator.GetInstance<ICommandProcessor<LazyCommand>>(), first);
    EXPECT_EQ(locator.GetInstanceUnwrapped<ICommandProcessor<LazyCommand>>(), first);
    EXPECT_EQ(BuiltProcessors(locator), 1);

    try {
        first->Process(LazyCommand{});
        // FAIL returns from the test function, so if the call above does not throw, the remaining
        // checks are skipped.
        FAIL();
    } catch (const Ember::Exception& e) {
        EXPECT_EQ(e.Message(), "Meta.Managers.StateInitializer not registered!");
    }
    // Real processors are found and each asks for its service, which this bare locator lacks.
    try {
        // Here the error comes from the lookup: the service is requested while the processor is
        // being set up, not when it runs.
        locator.GetInstance<ICommandProcessor<Commands::NewDayCommand>>();
        FAIL();
    } catch (const Ember::Exception& e) {
        EXPECT_EQ(e.Message(), "Meta.Managers.NewDayManager not registered!");
    }
    try {
        locator.GetInstance<ICommandProcessor<Commands::Expedition::ExpeditionChestOpenLuckyCommand>>();
        FAIL();
    } catch (const Ember::Exception& e) {
        EXPECT_EQ(e.Message(), "Meta.Managers.ExpeditionChestService not registered!");
    }
    try {
        locator.GetInstance<ICommandProcessor<Commands::Levels::LibraryApplyRewardsCommand>>();
        FAIL();
    } catch (const Ember::Exception& e) {
        EXPECT_EQ(e.Message(), "Meta.Managers.LibraryService not registered!");
    }
}

TEST(CommandsRegistration, ASecondRegistrationFailsAtItsFirstRow) {
    ServiceLocatorCore locator;
    CommandsRegistration::RegisterCommands(locator);
    try {
        CommandsRegistration::RegisterCommands(locator);
        FAIL();
    } catch (const Ember::Exception& e) {
        EXPECT_EQ(e.Message(),
                  "Meta.CommandProcessor.ICommandProcessor<Meta.CommandProcessor.Commands.Battle."
                  "ArenaBattleFinishedCommand> is already presented in container. Can't allow more than one "
                  "instance "
                  "factory!");
    }
    // The throw came at the first row, so the failed second pass added nothing and the count still
    // matches the catalogue.
    EXPECT_EQ(locator.Instances.Count(), CommandCatalogue::Count);

    try {
        locator.GetInstance<ICommandProcessor<UncataloguedCommand>>();
        FAIL();
    } catch (const Ember::Exception& e) {
        EXPECT_EQ(e.Message(),
                  "Meta.CommandProcessor.ICommandProcessor<Tests.UncataloguedCommand> not registered!");
    }
}

}  // namespace
