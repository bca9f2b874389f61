// The clan error popup's OK over a live UI tree: every open popup is closed before the
// caller's action runs.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../ui/framework/UiFrameworkFixture.h"
#include "ClanFixture.h"
#include "client/features/clans/ClanErrorHandlerService.h"
#include "client/net/ClanExceptions.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "client/util/Localization.h"
#include "config/battle/FixtureConfigManager.h"

namespace ClanTesting {
namespace {

using Client::ClanErrorHandlerService;

// Uses the UI framework's fixture in place of ClanFixture, because closing popups can be observed
// only when they are really opened.
class ClanErrorPopupUiTest : public UiTests::UiFrameworkFixture {
protected:
    // The remembered failure is static state of the handler. Clearing it keeps an earlier test
    // from suppressing the popup this one expects.
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        ClanErrorHandlerService::OnExceptionPopupClosed();
    }
    void TearDown() override {
        // The exception popup a test opened finishes loading, so its view does not outlive the engine.
        RunFrames(2);
        Manager().CloseAllPopups();
        RunFrames(1);
        ClanErrorHandlerService::OnExceptionPopupClosed();
        // texts_ is a member of this fixture and dies with it, so the process-wide pointer to it
        // is dropped first.
        Client::Localization::SetProcessSource(nullptr);
        UiFrameworkFixture::TearDown();
    }
    void OpenTestPopup() {
        Manager().ActivatePopup<UiTests::UIPopupTest>(std::make_shared<UiTests::UISetupTest>(),
                                                      Client::ActivationSettings(false));
    }
    // The last matching activation wins. Setups of other types yield null and are skipped, so the
    // test popups opened earlier do not get in the way.
    const Client::UISetupPopupException& LastExceptionPopup() {
        const Client::UISetupPopupException* last = nullptr;
        for (const auto& activation : Manager().Activations()) {
            if (const auto* setup = activation.SetupAs<Client::UISetupPopupException>()) last = setup;
        }
        EXPECT_NE(last, nullptr);
        return *last;
    }

    // Declared before texts_, which is built from its manager: members are constructed in this
    // order and destroyed in reverse.
    Model::Configs::Testing::FixtureConfigManager config_{EMBER_SOURCE_DIR "/data/configs"};
    FixtureTexts texts_{config_.Manager()};
};

// The action itself records how many popups are open at the moment it runs, since a check made
// after the callback could not tell which came first.
TEST_F(ClanErrorPopupUiTest, OkClosesEveryOpenPopupBeforeTheAction) {
    OpenTestPopup();
    OpenTestPopup();
    ASSERT_EQ(Manager().OpenedPopups().size(), 2u);
    // After the views were made: the program's globals name themselves the source when made.
    Client::Localization::SetProcessSource(&texts_);
    // A value that no outcome here produces: if the action never ran, 99 would remain and the
    // comparison with 0 would fail.
    size_t openWhenActionRan = 99;
    ClanErrorHandlerService::ShowErrorPopup(
        std::make_exception_ptr(Client::ClanKickException(Client::ClanKickErrorCode::NotInClan, "Clan Kick Exception")),
        "d", {"c6k05"}, [&] { openWhenActionRan = Manager().OpenedPopups().size(); });
    LastExceptionPopup().ButtonOkCallback();
    EXPECT_EQ(openWhenActionRan, 0u);
    EXPECT_TRUE(Manager().OpenedPopups().empty());
    EXPECT_FALSE(ClanErrorHandlerService::HasPreviousException());
}

TEST_F(ClanErrorPopupUiTest, ClosingAPopupOfAnotherClassKeepsTheShownFailure) {
    OpenTestPopup();
    Client::Localization::SetProcessSource(&texts_);
    ClanErrorHandlerService::ShowErrorPopup(
        std::make_exception_ptr(Client::ClanKickException(Client::ClanKickErrorCode::NotInClan, "Clan Kick Exception")),
        "d", {});
    // No frame has run since ShowErrorPopup, so the last opened popup is still the test popup.
    // Closing it empties the list, yet the remembered Kick must survive, because only the error
    // popup's own closing may clear it.
    Manager().Deactivate(*Manager().OpenedPopups().back(), true);
    EXPECT_TRUE(Manager().OpenedPopups().empty());
    EXPECT_TRUE(ClanErrorHandlerService::HasPreviousException());
}

}  // namespace
}  // namespace ClanTesting
