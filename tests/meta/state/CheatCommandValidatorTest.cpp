/*
 * Checks that commands marked as cheats are refused without permission, that the mark is inherited
 * by derived commands, and that the validator remembers the answer for each command type.
 */
#include <gtest/gtest.h>

#include "meta/state/CheatCommandValidator.h"
#include "records/CommandCatalogue.h"

namespace {

using namespace Meta::CommandProcessor::Commands;
using Meta::Managers::Cheats::CheatCommandValidator;

// A command derived from a marked one is a cheat too.
struct DerivedRewind : Cheats::CheatRewindTimeCommand {};

}  // namespace

// Used at global scope, which is why the unnamed namespace is closed before it and opened again
// after it; DerivedRewind stays visible throughout this source file.
EMBER_TYPE_NAME(DerivedRewind, "Tests.DerivedRewind")

namespace {

TEST(CheatCommandValidator, RefusesMarkedCommandsWithoutPermission) {
    CheatCommandValidator validator;
    EXPECT_NO_THROW(validator.ValidateCommand<NewDayCommand>(false));
    EXPECT_NO_THROW(validator.ValidateCommand<NewDayCommand>(true));
    EXPECT_NO_THROW(validator.ValidateCommand<Cheats::CheatRewindTimeCommand>(true));
    try {
        // The message carries the command's short name, without its namespaces.
        validator.ValidateCommand<Cheats::CheatRewindTimeCommand>(false);
        FAIL();
    } catch (const Meta::Exceptions::Journal::CheatsAreNotAllowedException& e) {
        EXPECT_EQ(e.Message(), "Cheat command [CheatRewindTimeCommand] is not allowed for user.");
    }
    EXPECT_TRUE(validator.IsCheatCommand<DerivedRewind>());
    EXPECT_THROW(validator.ValidateCommand<DerivedRewind>(false),
                 Meta::Exceptions::Journal::CheatsAreNotAllowedException);
    EXPECT_TRUE(validator.IsCheatCommand<Cheats::Quests::CheatCompleteAllQuestsCommand>());
    EXPECT_FALSE(validator.IsCheatCommand<Squads::FuseSquadsCommand>());
}

TEST(CheatCommandValidator, LooksEachMarkerUpOnce) {
    CheatCommandValidator validator;
    validator.ValidateCommand<Cheats::CheatRewindTimeCommand>(true);
    // Counts lookups, not calls: the later question about the same type is answered from memory.
    EXPECT_EQ(validator.MarkerLookups(), 1);
    EXPECT_TRUE(validator.IsCheatCommand<Cheats::CheatRewindTimeCommand>());
    EXPECT_FALSE(validator.IsCheatCommand<NewDayCommand>());
    // A negative answer is remembered as well: NewDayCommand adds one lookup for its two calls,
    // which makes two in total.
    EXPECT_FALSE(validator.IsCheatCommand<NewDayCommand>());
    EXPECT_EQ(validator.MarkerLookups(), 2);
}

}  // namespace
