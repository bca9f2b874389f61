// The clan error popup shown once per class of failure, its OK, and the logged form.

#include "client/features/clans/ClanErrorHandlerService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "ClanFixture.h"
#include "base/ExceptionText.h"
#include "client/net/ClanExceptions.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "client/util/Localization.h"

namespace ClanTesting {
namespace {

using Client::ClanErrorHandlerService;
using testing::HasSubstr;
using testing::Not;

// The code can be varied while the exception type stays the same, which is what the once-per-class
// rule is tested with.
std::exception_ptr Kick(Client::ClanKickErrorCode code = Client::ClanKickErrorCode::NotInClan) {
    return std::make_exception_ptr(Client::ClanKickException(code, "Clan Kick Exception"));
}
std::exception_ptr Join() {
    return std::make_exception_ptr(Client::ClanJoinException(Client::ClanJoinErrorCode::UserIsBanned, "Clan Join Exception"));
}

// Reads the handler's effects from outside: the popups that were activated and the error lines on
// the console.
class ClanErrorHandlerServiceTest : public ClanFixture {
protected:
    // Goes through the manager's activations and not the popups on screen, so a popup whose OK was
    // already pressed still counts. The pointers refer to setups reached through the installed
    // manager and should not be kept after it is replaced.
    std::vector<const Client::UISetupPopupException*> ExceptionPopups() const {
        std::vector<const Client::UISetupPopupException*> out;
        for (const auto& activation : Client::UIManager::Instance()->Activations()) {
            if (activation.PopupType != typeid(Client::UIPopupException)) continue;
            if (const auto* setup = activation.SetupAs<Client::UISetupPopupException>()) out.push_back(setup);
        }
        return out;
    }
    // Counts lines, not occurrences: a line that holds the text twice adds one.
    size_t ErrorsWith(const std::string& text) const {
        size_t count = 0;
        for (const auto& line : ConsoleErrors()) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
};

// The two failures differ in code and description but share a type, and the type decides: the
// second is logged without opening a popup, and the first popup keeps its own description and
// codes.
TEST_F(ClanErrorHandlerServiceTest, TheSameClassTwiceOpensOnePopupAndLogsBoth) {
    ClanErrorHandlerService::ShowErrorPopup(Kick(), "d1", {"c6k05"});
    ClanErrorHandlerService::ShowErrorPopup(Kick(Client::ClanKickErrorCode::ClanNotMatched), "d2", {"c6k01"});
    ASSERT_EQ(ExceptionPopups().size(), 1u);
    EXPECT_EQ(ErrorsWith("Clan Kick Exception"), 2u);

    const auto& setup = *ExceptionPopups()[0];
    EXPECT_EQ(setup.WindowCaption, Client::Localization::Get("caption_internal_error"));
    EXPECT_EQ(setup.WindowDescription, "d1");
    EXPECT_EQ(setup.Codes, std::vector<std::string>{"c6k05"});
    EXPECT_EQ(setup.ButtonCaption, "");
    EXPECT_EQ(Seen(setup.Exception), "ClanKickException: Clan Kick Exception (c6k05)");
}

// One failure is remembered at a time, not one per popup. OK on either popup clears it, whichever
// class was shown last, and runs the action of that popup alone.
TEST_F(ClanErrorHandlerServiceTest, AnotherClassOpensASecondPopupAndOkOnEitherForgetsAndRunsItsAction) {
    struct Case {
        const char* name;
        size_t pressed;
    };
    for (const Case& c : {Case{"ok on the first", 0}, Case{"ok on the second", 1}}) {
        SCOPED_TRACE(c.name);
        // A new manager for each case starts the activation list from empty, so the counts 2 and 3
        // hold in both rounds.
        Client::UIManager::Install(std::make_shared<Client::UIManager>());
        std::vector<std::string> ran;
        ClanErrorHandlerService::ShowErrorPopup(Kick(), "kick", {}, [&ran] { ran.push_back("kick"); });
        ClanErrorHandlerService::ShowErrorPopup(Join(), "join", {}, [&ran] { ran.push_back("join"); });
        ASSERT_EQ(ExceptionPopups().size(), 2u);
        EXPECT_TRUE(ClanErrorHandlerService::HasPreviousException());

        // Calls the stored callback directly, as a press on OK would, without needing a loaded
        // view.
        ExceptionPopups()[c.pressed]->ButtonOkCallback();
        EXPECT_FALSE(ClanErrorHandlerService::HasPreviousException());
        EXPECT_EQ(ran, std::vector<std::string>{c.pressed == 0 ? "kick" : "join"});
        // Forgotten: the same class shows again.
        ClanErrorHandlerService::ShowErrorPopup(Join(), "join again", {});
        // Two popups from before plus the new one. Had Join still been remembered, the count would
        // have stayed at 2.
        EXPECT_EQ(ExceptionPopups().size(), 3u);
        // This popup was opened without an action, and its OK must still be callable.
        ExceptionPopups()[2]->ButtonOkCallback();  // no action given
        // Views that load finish before their manager is replaced.
        RunFrames(3);
        Client::UIManager::Instance()->CloseAllPopups();
        RunFrames(1);
    }
}

// Calls the closing hook directly. It has to forget the class just as OK does, otherwise the
// second Kick would be logged without being shown.
TEST_F(ClanErrorHandlerServiceTest, APopupClosedWithoutOkDoesNotSilenceItsClass) {
    ClanErrorHandlerService::ShowErrorPopup(Kick(), "d", {});
    ClanErrorHandlerService::OnExceptionPopupClosed();
    ClanErrorHandlerService::ShowErrorPopup(Kick(), "d", {});
    EXPECT_EQ(ExceptionPopups().size(), 2u);
}

TEST_F(ClanErrorHandlerServiceTest, PrintWritesOneLineAndNeverTouchesThePopup) {
    const auto kick = Kick();
    ClanErrorHandlerService::PrintException(kick, "Not in clan", {"c6k05", "c404"});
    EXPECT_EQ(ExceptionPopups().size(), 0u);
    // One log entry with three parts split by line breaks: the prefixed exception text, the
    // description, and the codes joined by commas.
    const std::string expected = "Clan Exception " + Ember::ExceptionText(kick) + "\nNot in clan\nc6k05,c404";
    EXPECT_EQ(ErrorsWith(expected), 1u);

    // Printing does not change which class the open popup remembers.
    ClanErrorHandlerService::ShowErrorPopup(kick, "d", {});
    // Join is printed between two Kick popups. If printing replaced the remembered class, the
    // second Kick would open another popup and the count would be 2.
    ClanErrorHandlerService::PrintException(Join(), "d", {});
    ClanErrorHandlerService::ShowErrorPopup(Kick(), "d", {});
    EXPECT_EQ(ExceptionPopups().size(), 1u);
}

// The token is the exception's message argument, so it could leak through any text built from the
// exception. Both paths are checked, the printed line and the popup.
TEST_F(ClanErrorHandlerServiceTest, TheClaimTokenShowsOnlyMasked) {
    const auto claim = std::make_exception_ptr(
        Client::ClanClaimChestException(Client::ClanClaimChestErrorCode::InvalidToken, "tok-s3cret"));
    ClanErrorHandlerService::PrintException(claim, "d", {"c604"});
    ClanErrorHandlerService::ShowErrorPopup(claim, "d", {"c604"});
    ASSERT_EQ(ExceptionPopups().size(), 1u);
    EXPECT_EQ(Seen(ExceptionPopups()[0]->Exception),
              "ClanClaimChestException: Error claiming clan chest ***:InvalidToken (c604)");
    // One masked line from PrintException and one from ShowErrorPopup, which proves that both
    // really logged before the token is searched for.
    EXPECT_EQ(ErrorsWith("***"), 2u);
    for (const auto& line : ConsoleErrors()) EXPECT_THAT(line, Not(HasSubstr("tok-s3cret")));
}

}  // namespace
}  // namespace ClanTesting
