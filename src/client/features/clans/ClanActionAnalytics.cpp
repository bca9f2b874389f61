/*
 * Turns clan events and won revenge battles into clan action reports for the analytics manager.
 * Subscribe attaches a handler for each event type to the service bus; the handler picks the
 * action word, the other player's id and the cost, and in most cases passes them to Send. Prices
 * and role ranks are looked up through the locator when the event arrives, and a missing one
 * throws before anything is sent.
 */
#include "client/features/clans/ClanActionAnalytics.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/CharacterGroup.h"
#include "client/core/ServiceBus.h"
#include "client/features/clans/ClanEvents.h"
#include "client/features/clans/ClanMembersService.h"
#include "client/net/AuthInfoManager.h"
#include "config/IConfigManager.h"
#include "config/economy/ClanConstantsConfig.h"
#include "config/economy/ClanRoleConfig.h"

namespace Client {

namespace {

Model::Configs::IConfigManager& Configs(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    const auto configs = locator.GetInstance<Model::Configs::IConfigManager>();
    if (!configs) throw Ember::InvalidOperationException("The clan action report needs the config manager");
    // The locator keeps it alive.
    return *configs;
}

Model::Configs::ClanConstantsConfig& Constants(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    auto* constants = Configs(locator).ClanConstants();
    // The config manager can exist while this section does not, so it gets its own check and
    // message.
    if (constants == nullptr) throw Ember::InvalidOperationException("The clan constants are not loaded");
    return *constants;
}

// Gives the number by which OnEventClanUserRoleChanged orders two roles, since the role ids
// themselves say nothing about which is higher.
int32_t RankOf(Meta::Core::ServiceLocation::IServiceLocator& locator, const std::string& roleId) {
    auto* roles = Configs(locator).ClanRoleTable();
    Model::Configs::ClanRoleConfig* role = nullptr;
    // Three misses are treated alike: no table, an unknown id, and an id that leads to a null row.
    if (roles == nullptr || !roles->TryGetValue(roleId, role) || role == nullptr) {
        throw Ember::KeyNotFoundException("The clan role '" + roleId + "' is not in the role table");
    }
    return role->Rank();
}

// Copies the fields the report needs out of the shared list. A missing list gives an empty vector
// and null members are skipped, so three entries with one null give two.
std::vector<AnalyticsClanMember> MembersOf(const std::shared_ptr<const ClanMembersDto>& list) {
    std::vector<AnalyticsClanMember> members;
    if (!list) return members;
    for (const auto& [userId, member] : list->ClanMembers()) {
        if (member) members.push_back({member->UserId, member->RoleId, member->ArenaPoints});
    }
    return members;
}

}  // namespace

// The battle type comes as a function, so it is read when a battle ends rather than fixed at
// construction.
ClanActionAnalytics::ClanActionAnalytics(AnalyticsManager& manager,
                                         Meta::Core::ServiceLocation::IServiceLocator& locator,
                                         std::function<Meta::Modes::ArenaBattleType()> currentArenaBattleType)
    : manager_(manager), locator_(locator), currentArenaBattleType_(std::move(currentArenaBattleType)) {}

ClanActionAnalytics::~ClanActionAnalytics() {
    if (!subscribed_) return;
    // Has to mirror the list in Subscribe: a type added only there would leave the bus with a
    // handler on a destroyed object.
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventClanCreated>(this, &ClanActionAnalytics::OnEventClanCreated);
    bus.Unsubscribe<EventClanUserJoined>(this, &ClanActionAnalytics::OnEventClanUserJoined);
    bus.Unsubscribe<EventClanUserLeft>(this, &ClanActionAnalytics::OnEventClanUserLeft);
    bus.Unsubscribe<EventClanUserKicked>(this, &ClanActionAnalytics::OnEventClanUserKicked);
    bus.Unsubscribe<EventClanOwnershipTransferred>(this, &ClanActionAnalytics::OnEventClanOwnershipTransferred);
    bus.Unsubscribe<EventClanUserRoleChanged>(this, &ClanActionAnalytics::OnEventClanUserRoleChanged);
    bus.Unsubscribe<EventClanInfoChanged>(this, &ClanActionAnalytics::OnEventClanInfoChanged);
    bus.Unsubscribe<EventClanRevengeRequested>(this, &ClanActionAnalytics::OnEventClanRevengeRequested);
    bus.Unsubscribe<EventClanRevengeTake>(this, &ClanActionAnalytics::OnEventClanRevengeTake);
    bus.Unsubscribe<Battle::EventBattleFinished>(this, &ClanActionAnalytics::OnEventBattleFinishedForClanAction);
}

void ClanActionAnalytics::Subscribe() {
    // A second call changes nothing, so an event is not reported twice.
    if (subscribed_) return;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventClanCreated>(this, &ClanActionAnalytics::OnEventClanCreated);
    bus.Subscribe<EventClanUserJoined>(this, &ClanActionAnalytics::OnEventClanUserJoined);
    bus.Subscribe<EventClanUserLeft>(this, &ClanActionAnalytics::OnEventClanUserLeft);
    bus.Subscribe<EventClanUserKicked>(this, &ClanActionAnalytics::OnEventClanUserKicked);
    bus.Subscribe<EventClanOwnershipTransferred>(this, &ClanActionAnalytics::OnEventClanOwnershipTransferred);
    bus.Subscribe<EventClanUserRoleChanged>(this, &ClanActionAnalytics::OnEventClanUserRoleChanged);
    bus.Subscribe<EventClanInfoChanged>(this, &ClanActionAnalytics::OnEventClanInfoChanged);
    bus.Subscribe<EventClanRevengeRequested>(this, &ClanActionAnalytics::OnEventClanRevengeRequested);
    bus.Subscribe<EventClanRevengeTake>(this, &ClanActionAnalytics::OnEventClanRevengeTake);
    bus.Subscribe<Battle::EventBattleFinished>(this, &ClanActionAnalytics::OnEventBattleFinishedForClanAction);
    subscribed_ = true;
}

// Covers the actions that need no clan details. The four empty optionals stand for clan id, role
// id, member list and region, which only the leave report fills in.
void ClanActionAnalytics::Send(const char* action, const std::string& otherUserId, int32_t cost) {
    manager_.SendClanActionEvent(action, otherUserId, cost, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
}

void ClanActionAnalytics::OnEventClanCreated(const EventClanCreated&) {
    // The cost is the configured creation price; no other player is involved, so the id is empty.
    Send("creation", {}, Constants(locator_).CreateCurrencyAmount());
}

void ClanActionAnalytics::OnEventClanUserJoined(const EventClanUserJoined&) { Send("enter"); }

// Calls the manager directly, because Send would leave the clan details unset.
void ClanActionAnalytics::OnEventClanUserLeft(const EventClanUserLeft& event) {
    // The player is out of the clan by now: everything comes from the event.
    manager_.SendClanActionEvent("leave", "", 0, event.ClanId(), event.RoleId(), MembersOf(event.Members()),
                                 event.Info().RegionId.value_or(""));
}

void ClanActionAnalytics::OnEventClanUserKicked(const EventClanUserKicked& event) {
    Send("kicking_out", event.UserId());
}

void ClanActionAnalytics::OnEventClanOwnershipTransferred(const EventClanOwnershipTransferred& event) {
    // The id sent is the new owner's, not that of the member who gave up the clan.
    Send("duties_transfer", event.NewOwnerUserId());
}

void ClanActionAnalytics::OnEventClanUserRoleChanged(const EventClanUserRoleChanged& event) {
    // Both ranks are found before anything is sent, so an unknown role throws and no report goes
    // out.
    const int32_t previous = RankOf(locator_, event.PrevRoleId());
    const int32_t next = RankOf(locator_, event.NewRoleId());
    // A growing rank counts as a promotion: from 1 to 2 sends "changing_up", from 2 to 1
    // "changing_down".
    Send(previous < next ? "changing_up" : "changing_down", event.UserId());
}

void ClanActionAnalytics::OnEventClanInfoChanged(const EventClanInfoChanged& event) {
    const auto& before = event.PrevClanInfo();
    const auto& after = event.NewClanInfo();
    std::string words;
    const auto add = [&words](const char* word) {
        // The slash goes in only before a second or later word, so a single change is sent as a
        // bare word.
        if (!words.empty()) words += '/';
        words += word;
    };
    // The words follow the order of these checks: a new name together with a new description gives
    // "renaming/descr_changing".
    if (before.Name != after.Name) add("renaming");
    if (before.Avatar != after.Avatar) add("coloring_avatar");
    if (before.AvatarColor != after.AvatarColor) add("coloring_avatar");
    if (before.Description != after.Description) add("descr_changing");
    // When none of the four compared fields differs there is no action to name, so neither a
    // report nor a cost is sent.
    if (words.empty()) return;
    // The cost is reported once for the whole edit, however many words were joined. Send takes a
    // plain C string, so the built text goes straight to the manager.
    manager_.SendClanActionEvent(words, "", Constants(locator_).EditCurrencyAmount(), std::nullopt, std::nullopt,
                                 std::nullopt, std::nullopt);
}

void ClanActionAnalytics::OnEventClanRevengeRequested(const EventClanRevengeRequested&) { Send("ask_for_revenge"); }

void ClanActionAnalytics::OnEventClanRevengeTake(const EventClanRevengeTake&) { Send("agree_to_take_revenge"); }

void ClanActionAnalytics::OnEventBattleFinishedForClanAction(const Battle::EventBattleFinished& event) {
    // Any other winner ends the handler here, before the battle type is asked for.
    if (event.Winner != Battle::CharacterGroup::Player) return;
    // The function is tested before the call, since calling an empty std::function throws
    // std::bad_function_call. With none given, no battle counts as a revenge.
    if (!currentArenaBattleType_ || currentArenaBattleType_() != Meta::Modes::ArenaBattleType::ClanRevenge) return;
    const auto auth = locator_.GetInstance<Net::AuthInfoManager>();
    if (!auth) throw Ember::InvalidOperationException("The clan action report needs the player's id");
    // Here the id is the player's own, unlike in the kicking and transfer reports, which name
    // somebody else.
    Send("revenge_is_done", auth->UserId());
}

}  // namespace Client
