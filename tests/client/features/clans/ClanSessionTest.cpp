// A scripted clan session against the loopback clan server: the player's clan, clan infos,
// the recommended list and a refused kick shown once, with the requests as the server saw
// them.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ClanFixture.h"
#include "client/features/clans/ClanErrorHandlerService.h"
#include "client/features/clans/ClanInfoService.h"
#include "client/features/clans/ClanMatchingService.h"
#include "client/features/clans/ClanMyClanService.h"
#include "client/net/ClanExceptions.h"
#include "client/persistence/handlers/ClanExceptionHandler.h"
#include "client/persistence/handlers/ExceptionHandle.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIPopupSetups.h"

namespace ClanTesting {
namespace {

using namespace Client;

// Adds nothing to the fixture and only gives this suite its own name.
class ClanSessionTest : public ClanFixture {};

TEST_F(ClanSessionTest, MyClanInfosMatchingAndARefusedKickShownOnce) {
    // All requests go to the same path, so the reply is chosen by the command name in the body.
    // The quotes are part of the match, which keeps "ClanInfo" from matching a longer name that
    // starts the same way.
    server_.RouteWhenBodyHas("POST", "/clan", "\"ClanMyClan\"",
                             {.Body = R"({"ResponseCode":200,"Responses":[{"ClanMyClanResponse":{"ClanId":"c7"}}]})"});
    // One batch answers both ids, c7 with its info and c0 as not found, so a partly successful
    // reply is covered.
    server_.RouteWhenBodyHas(
        "POST", "/clan", "\"ClanInfo\"",
        {.Body = R"({"ResponseCode":200,"Responses":[{"ClanInfoResponse":{"ClanId":"c7","Name":"Seven"}},)"
                 R"({"ClanNotFoundResponse":{"ClanId":"c0"}}]})"});
    server_.RouteWhenBodyHas(
        "POST", "/clan", "\"ClanMatching\"",
        {.Body = R"({"ResponseCode":200,"Responses":[{"ClanMatchingResponse":{"Clans":[{"ClanId":"c8","MembersCount":3,"Rating":9}]}}]})"});

    auto myClan = std::make_shared<ClanMyClanService>();
    auto infos = std::make_shared<ClanInfoService>();
    auto matching = std::make_shared<ClanMatchingService>();
    myClan->Initialize(Locator());
    infos->Initialize(Locator());
    matching->Initialize(Locator());

    // Each call is run to its end before the next one starts. The request list is compared in
    // order further down, so overlapping calls could make that check unstable.
    auto id = myClan->GetMyClan();
    RunUntilDone(id);
    ASSERT_EQ(id.Result(), "c7");
    auto known = infos->GetClanInfos({id.Result(), "c0"});
    RunUntilDone(known);
    EXPECT_EQ(known.Result()->at("c7").Name, "Seven");
    // A clan that was not found is simply missing from the result. It does not fail the call or
    // take c7 down with it.
    EXPECT_EQ(known.Result()->count("c0"), 0u);
    auto list = matching->GetClanList("EU");
    RunUntilDone(list);
    ASSERT_EQ(list.Result()->size(), 1u);
    // Served from the held id: the list of requests below has a single ClanMyClan entry although
    // the clan was asked for twice.
    auto again = myClan->GetMyClan();
    RunUntilDone(again);
    EXPECT_EQ(again.Result(), "c7");

    // The clans page hands its failures to the clan handler, which shows them.
    ClanExceptionHandler handler(
        [](const std::exception_ptr& e, const std::string& description, const std::vector<std::string>& codes) {
            ClanErrorHandlerService::ShowErrorPopup(e, description, codes);
        },
        true);
    // The same refusal is handled twice, yet the check below expects a single popup, so the repeat
    // must not open another one.
    for (int i = 0; i < 2; ++i) {
        ExceptionExtensionHandle::Handle(
            std::make_exception_ptr(ClanKickException(ClanKickErrorCode::InsufficientPrivileges, "Clan Kick Exception")),
            handler);
    }

    // The ids stand in the order in which the caller passed them, c7 before c0. Changing the call
    // order or the id order above changes this expectation too.
    EXPECT_EQ(ClanRequests(), (std::vector<std::string>{R"({"ClanMyClan":{}})", R"({"ClanInfo":{"ClanIds":["c7","c0"]}})",
                                                        R"({"ClanMatching":{"RegionId":"EU"}})"}));
    // One seed per request, each the player's own id.
    EXPECT_EQ(Seeds(), (std::vector<std::string>{"u-4242", "u-4242", "u-4242"}));
    std::vector<std::vector<std::string>> shown;
    for (const auto& activation : UIManager::Instance()->Activations()) {
        // The assertion comes before SetupAs so that another popup stops the test here, before its
        // setup is read as an exception popup's.
        ASSERT_EQ(activation.PopupName, "Client.UIPopupException");
        shown.push_back(activation.SetupAs<UISetupPopupException>()->Codes);
    }
    ASSERT_EQ(shown.size(), 1u);
    // The code is searched for in the list, so the popup may carry further codes beside it.
    EXPECT_NE(std::find(shown[0].begin(), shown[0].end(), "c6k04"), shown[0].end());
    // The ids and the list were all answers to the callers' own requests, and such answers are not
    // announced.
    EXPECT_EQ(events_.myClanChanged, 0);
    EXPECT_EQ(events_.listChanged, 0);
}

}  // namespace
}  // namespace ClanTesting
