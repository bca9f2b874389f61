/*
 * Builds chat messages as JSON objects and publishes them on the service bus through one helper.
 * OnCreate binds the three buttons. One makes a new request from the clock, the user id and two
 * toggles; another reads the composed chat history, takes the last revenge entry in it and answers
 * that entry with a success message carrying the same battle id. The battle counter is static, so
 * all instances of the panel in one run share it.
 */
#include "tools/dev/ClanRevengeTool.h"

#include <mutex>
#include <string>

#include <boost/json.hpp>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/EventClanChatMessageReceived.h"
#include "client/features/clans/chat/ChatHistoryUtilityServices.h"
#include "client/features/clans/chat/ClanChatHistoryService.h"
#include "client/net/AuthInfoManager.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UISliderButtons.h"
#include "platform/Engine.h"
#include "platform/resources/ResourceTypes.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools {

namespace {

// Takes the object by value and moves it into the event, so callers hand their message over with
// std::move and do not use it again.
void Publish(boost::json::object message) {
    Client::ServiceBus::Instance().Publish(Client::EventClanChatMessageReceived(boost::json::value(std::move(message))));
}

// "user_500" asks as "test_499".
std::string PreviousTestUser(const std::string& userId) {
    const size_t underscore = userId.find('_');
    if (underscore == std::string::npos) {
        throw Ember::FormatException("The user id \"" + userId + "\" has no '_'.");
    }
    // Everything after the first '_' goes to the parser: "a_b_7" hands over "b_7", not "7". The
    // text before it is dropped and replaced by "test".
    const int32_t number = DevPanelKit::ParseDecimal(std::string_view(userId).substr(underscore + 1));
    return Ember::Format("test_{0}", number - 1);
}

}  // namespace

UICheatsEditorClanRevenge::UICheatsEditorClanRevenge() = default;
UICheatsEditorClanRevenge::~UICheatsEditorClanRevenge() = default;

void UICheatsEditorClanRevenge::OnCreate() {
    DevPanelKit::OnClick(buttonAddNewRequest_, [this] { AddNewRequest(); });
    // The returned task is dropped, which works because the coroutine catches std::exception
    // itself and logs it.
    DevPanelKit::OnClick(buttonMarkLastRequestFinished_, [this] { static_cast<void>(MarkLastRequestFinished()); });
    DevPanelKit::OnClick(buttonClose_, [this] { Close(); });
}

// A toggle that no longer exists counts as off, so the request then keeps its plain value.
bool UICheatsEditorClanRevenge::IsOn(const std::weak_ptr<Client::UISliderAnimated>& toggle) const {
    auto locked = toggle.lock();
    return locked && locked->IsOn();
}

void UICheatsEditorClanRevenge::AddNewRequest() {
    int64_t createdAt = DevPanelKit::Service<Client::CloudTimeManager>()->NotRewoundTimestamp();
    // One hour in seconds: a timestamp of 10000 goes out as 6400.
    if (IsOn(toggleMinusOneHour_)) createdAt -= 3600;
    std::string userId = DevPanelKit::Service<Client::Net::AuthInfoManager>()->UserId();
    // A bad user id fails here, before anything is published or counted.
    if (IsOn(toggleMinusUserId_)) userId = PreviousTestUser(userId);
    // Incremented before use from a start of 1, so the first request of a run is
    // "fake_battle_id_2". The battle id is what tells the requests apart, as MessageId and
    // MatchToken are the same in each.
    const int32_t battleId = ++fakeBattleId_;
    boost::json::object message;
    message["Type"] = "SystemClanRevenge";
    message["MessageId"] = "test1_messageid";
    message["UserId"] = userId;
    message["CreatedAt"] = createdAt;
    message["MatchToken"] = "fake_match_token";
    message["RevengedBattleId"] = Ember::Format("fake_battle_id_{0}", battleId);
    message["EnemyId"] = "fake_target_id";
    Publish(std::move(message));
}

// Uses no field of the panel, so nothing after the await depends on the panel's own state.
Client::Tasks::Task<void> UICheatsEditorClanRevenge::MarkLastRequestFinished() {
    try {
        auto history = DevPanelKit::Service<Client::ClanChatHistoryService>();
        std::string noClanId;
        const Client::ClanChatHistoryService::ComposedHistory list =
            co_await history->GetComposedHistoryAsync(std::move(noClanId));
        std::shared_ptr<const Client::StatusWrapperClanChatRevenge> last;
        // Runs through the whole list and lets each match replace the one before, so the last
        // revenge entry in list order wins. Entries of other kinds fail the cast and are passed
        // over.
        for (const auto& entry : list) {
            if (auto request = std::dynamic_pointer_cast<const Client::StatusWrapperClanChatRevenge>(entry)) last = request;
        }
        if (!last) co_return;
        // A reference into the entry; the shared pointer above keeps it alive until the message is
        // built.
        const auto& request = last->Message;
        // An entry without a battle id gives an empty string rather than an exception.
        const std::string revengedBattleId = request.RevengedBattleId.value_or(std::string());
        boost::json::object message;
        message["Type"] = "SystemClanRevengeSuccess";
        message["MessageId"] = request.MessageId.value_or(std::string());
        message["UserId"] = DevPanelKit::Service<Client::Net::AuthInfoManager>()->UserId();
        message["CreatedAt"] = DevPanelKit::Service<Client::CloudTimeManager>()->NotRewoundTimestamp();
        message["RevengedBattleId"] = revengedBattleId;
        // Derived from the request's id: "fake_battle_id_2" is answered with "R-fake_battle_id_2".
        message["BattleId"] = "R-" + revengedBattleId;
        message["ThirdPartyId"] = "tamok";
        Publish(std::move(message));
    } catch (const std::exception& error) {
        DevPanelKit::LogError(error.what());
    }
}

// Hides the node and destroys nothing, so the button bindings from OnCreate remain for the next
// time it is shown.
void UICheatsEditorClanRevenge::Close() {
    if (Node() != nullptr) Platform::Engine::Current()->SetActive(*Node(), false);
}

const Platform::SerializedMembers<UICheatsEditorClanRevenge>& UICheatsEditorClanRevenge::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorClanRevenge>;
    using T = UICheatsEditorClanRevenge;
    static const M members{M::Member<&T::buttonAddNewRequest_>("_buttonAddNewRequest"),
                           M::Member<&T::toggleMinusOneHour_>("_toggleMinusOneHour"),
                           M::Member<&T::toggleMinusUserId_>("_toggleMinusUserId"),
                           M::Member<&T::buttonMarkLastRequestFinished_>("_buttonMarkLastRequestFinished"),
                           M::Member<&T::buttonClose_>("_buttonClose")};
    return members;
}

void RegisterClanRevengeToolTypes() {
    static std::once_flag once;
    // Further calls do nothing, so the type is registered once however often this runs.
    std::call_once(once, [] { Platform::ResourceTypes::Register<UICheatsEditorClanRevenge>(); });
}

}  // namespace DevTools
