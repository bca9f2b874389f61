/*
 * Puts the formation popups on top of the army set-up and lets each test script the clan server's
 * answers on a loopback address. Set-up runs the base first, since the clan manager and the
 * services are registered in its locator, and ends with a default answer of no clan. A test then
 * changes the save or the clan answer by hand, opens the slot list and reads its nodes back.
 * Tear-down closes popups and windows while those services still stand, and only then undoes the
 * rest.
 */
#include "FormationFixture.h"

#include <boost/json.hpp>

#include <stdexcept>

#include "UiTestViews.h"
#include "base/Exceptions.h"
#include "client/battle/army/FormationServiceClient.h"
#include "client/battle/army/IHeroInstanceSource.h"
#include "client/core/ServiceBus.h"
#include "client/features/clans/ClanEvents.h"
#include "client/features/clans/ClanMyClanService.h"
#include "client/features/clans/chat/ClanChatMessageService.h"
#include "client/net/ClanServerRequestManager.h"
#include "client/net/ServiceAddressPolicy.h"
#include "client/ui/framework/UIHintGradient.h"
#include "client/ui/framework/UIManager.h"
#include "meta/army/FormationService.h"
#include "records/army/PlayerData.h"
#include "platform/Engine.h"
#include "platform/ui/Label.h"
#include "records/army/FormationSaveData.h"

namespace ArmyTests {

namespace {

// Wraps response objects in the batch envelope without checking them: {"ClanNotInClanResponse":{}}
// becomes {"ResponseCode":200,"Responses":[{"ClanNotInClanResponse":{}}]}. Several objects need
// commas between them.
std::string Reply(const std::string& responses) {
    return R"({"ResponseCode":200,"Responses":[)" + responses + "]}";
}

}  // namespace

FormationFixture::FormationFixture() = default;
FormationFixture::~FormationFixture() = default;

void FormationFixture::SetUp() {
    ArmySetupFixture::SetUp();
    Client::RegisterFormationTypes();
    // The switch installed before is kept because tear-down has to put it back.
    previousScreens_ = Client::GameScreenSwitch::Install(screens_);
    auto& locator = *meta_;
    locator.Register<Client::IHeroInstanceSource>(std::make_shared<Client::NoHeroInstance>());
    locator.Register<Client::FormationServiceClient>();
    clan_ = std::make_shared<Client::Net::ClanServerRequestManager>(
        Client::Net::ServiceAddressPolicy({server_.Url("/handshake")}, ""));
    clan_->Initialize(locator);
    clan_->SetToken(server_.Url("/clan"), "tok");
    locator.Register<Client::Net::ClanServerRequestManager>(clan_);
    locator.Register<Client::ClanMyClanService>();
    locator.Register<Client::ClanChatMessageService>();
    AnswerClan(R"({"ClanNotInClanResponse":{}})");
}

void FormationFixture::TearDown() {
    RunFrames(2);
    Client::UIManager::Instance()->CloseAllPopups();
    Client::UIManager::Instance()->CloseAllActiveWindows();
    // Two more frames let the closing play out before the services go.
    RunFrames(2);
    Client::GameScreenSwitch::Install(previousScreens_);
    clan_.reset();
    // Undoes HoldCommandClock, so that a held clock does not last into the base tear-down.
    clock_->SetExecuting(false);
    ArmySetupFixture::TearDown();
}

Meta::Managers::FormationService& FormationFixture::Formations() { return Get<Meta::Managers::FormationService>(); }

// Null when the save has no slot of that key. The entry belongs to the list, so a pointer must be
// fetched again once the list is refilled.
Meta::Managers::SaveData::Formations::FormationDataEntry* FormationFixture::Saved(const std::string& key) {
    for (const auto& entry : Section<Meta::Managers::SaveData::Formations::FormationSaveData>().Formations) {
        if (entry && entry->Key() == key)
            return entry.get();
    }
    return nullptr;
}

void FormationFixture::SetCampaignLevel(int32_t level) {
    Section<Meta::Managers::SaveData::PlayerData>().NewCampaignLevel = level;
}

void FormationFixture::AnswerClan(const std::string& responses) {
    server_.Route("POST", "/clan", {.Body = Reply(responses)});
}

void FormationFixture::DropClanConnection() { server_.Route("POST", "/clan", {.DropConnection = true}); }

// Flattens the batches: a body with two items under Requests gives two strings, in the order the
// server lists them. Requests to other paths are left out.
std::vector<std::string> FormationFixture::ClanRequests() const {
    std::vector<std::string> out;
    for (const auto& request : server_.Requests()) {
        if (request.Path != "/clan")
            continue;
        const auto batch = boost::json::parse(request.Body).as_object();
        for (const auto& item : batch.at("Requests").as_array())
            out.push_back(boost::json::serialize(item));
    }
    return out;
}

void FormationFixture::HoldCommandClock() {
    clock_->SetCurrentTimestamp(FeatureTesting::ServerNow);
    clock_->SetExecuting(true);
}

void FormationFixture::ForgetClan() {
    Client::ServiceBus::Instance().Publish(Client::EventClanChatStartupStatusChanged(false));
    RunFrames(1);
}

// Throws rather than return null, so callers can use the reference at once. It is good only as
// long as the popup lives.
Client::UIPopupFormations& FormationFixture::OpenFormations(std::optional<std::string> initialKey) {
    Client::UIManager::Instance()->ActivatePopup<Client::UIPopupFormations>(
        std::make_shared<Client::UISetupPopupFormations>(std::move(initialKey)), Client::ActivationSettings(false));
    RunFrames(2);
    auto* popup = FormationsPopup();
    if (popup == nullptr)
        throw std::runtime_error("the formation slots did not open");
    return *popup;
}

Client::UIPopupFormations* FormationFixture::FormationsPopup() {
    return Client::UIManager::Instance()->FindPopup<Client::UIPopupFormations>().get();
}

// With no hint or several it gives their count instead, such as "2 hints", so a failed comparison
// tells what was on screen.
std::string FormationFixture::HintText() {
    RunFrames(3);
    const auto hints = Platform::FindComponentsOfType<Client::UIHintGradient>(Engine());
    return hints.size() == 1u ? UiTests::NodeAt(*hints[0]->Node(), "Text").GetComponent<Platform::Label>()->Text()
                              : std::to_string(hints.size()) + " hints";
}

std::string FormationFixture::Text(Platform::SceneNode& node, const std::string& path) {
    return UiTests::NodeAt(node, path).GetComponent<Platform::Label>()->Text();
}

// A node under a hidden parent counts as hidden, even when its own flag is on.
bool FormationFixture::Shown(Platform::SceneNode& node, const std::string& path) {
    return UiTests::NodeAt(node, path).ActiveInHierarchy();
}

}  // namespace ArmyTests
