/*
 * A text report about the client, user, server, campaign counters and a hint is assembled from a
 * list of small gatherers and put into an input field. Enabling the panel or pressing refresh
 * starts a run, which takes the gatherers in list order, awaits each one's asynchronous part and
 * then appends its text. The field is written once at the end, so a gatherer that throws leaves
 * the old text in place and the error goes to the log.
 */
#include "tools/dev/InterestingInfo.h"

#include <cctype>
#include <exception>
#include <mutex>
#include <regex>
#include <utility>

#include "base/Format.h"
#include "client/config/ConfigPathStorage.h"
#include "client/config/settings/ClientContentSettings.h"
#include "client/core/IArmyPowerCache.h"
#include "client/features/analytics/PayloadEnhancers.h"
#include "client/features/arena/PvpPlayerManager.h"
#include "client/net/AuthInfoManager.h"
#include "client/net/RequestManagers.h"
#include "client/ui/framework/UIButton.h"
#include "meta/army/ProfileManager.h"
#include "platform/Application.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/InputField.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools {

namespace {

using Client::CampaignOptimizationEventType;

// Strips whitespace at both ends and leaves the inside alone: " a b\n" becomes "a b". Text of
// whitespace alone makes both bounds meet and gives an empty string. The cast is needed because
// isspace is undefined for negative char values.
std::string Trimmed(const std::string& text) {
    size_t from = 0;
    size_t to = text.size();
    while (from < to && std::isspace(static_cast<unsigned char>(text[from])) != 0) ++from;
    while (to > from && std::isspace(static_cast<unsigned char>(text[to - 1])) != 0) --to;
    return text.substr(from, to - from);
}

// Nobody waits for a refresh, so this wrapper is where its failure surfaces. Awaiting the task
// rethrows the exception here, and it is logged instead of being lost.
Client::Tasks::Task<void> Observe(Client::Tasks::Task<void> task) {
    try {
        co_await task;
    } catch (const std::exception& error) {
        DevPanelKit::LogError(Ember::Format("The info report failed: {0}", error.what()));
    }
}

}  // namespace

// ---- Gatherers -------------------------------------------------------------------------------

AbstractUICheatsInterestingInfoGatherer::~AbstractUICheatsInterestingInfoGatherer() = default;

// Gatherers that need no waiting inherit this and finish at once, which lets the report treat them
// all alike.
Client::Tasks::Task<void> AbstractUICheatsInterestingInfoGatherer::AsyncOperation() { co_return; }

std::string InfoGathererFormationPrefix::GetInfo() { return "<b><u>" + prefix_ + ":</b></u>"; }

std::string InfoGathererClientInfo::GetInfo() {
    // The trim removes the final line break, since the report adds one after each gatherer.
    return Trimmed("Version: " + Platform::Application::Version() + "\nIdentifier: " + Platform::Application::Identifier() +
                   "\n");
}

std::string InfoGathererUser::GetInfo() {
    const auto profile = DevPanelKit::Service<Meta::Managers::ProfileManager>();
    std::string text = "UserId: " + DevPanelKit::Service<Client::Net::AuthInfoManager>()->UserId() + "\n";
    // A missing nickname or avatar leaves its line in place with nothing after the label.
    text += "Nickname: " + profile->Nickname().value_or(std::string()) + "\n";
    text += "AvatarId: " + profile->AvatarId().value_or(std::string()) + "\n";
    text += Ember::Format("Power: {0}", DevPanelKit::Service<Client::IArmyPowerCache>()->GetCachedPower()) + "\n";
    return text;
}

// GetInfo prints what this stores, so it has to complete first. The data is copied into the member
// because the holder ends with this coroutine.
Client::Tasks::Task<void> InfoGathererUserArena::AsyncOperation() {
    auto players = DevPanelKit::Service<Client::Arena::PvpPlayerManager>();
    const Client::Arena::PlayerInfoHolder holder = co_await players->GetPlayerAsync();
    playerInfoResult_ = holder->Data();
}

std::string InfoGathererUserArena::GetInfo() { return Ember::Format("Arena Points: {0}", playerInfoResult_.Points); }

// Gives an empty string when the pattern is not found, so the "Group" line is then blank. The
// expression is static because compiling a regex is costly.
std::string InfoGathererServer::Group(const std::string& url) {
    static const std::regex pattern(R"(-([\w+]).)", std::regex::ECMAScript);
    std::smatch match;
    return std::regex_search(url, match, pattern) ? match[1].str() : std::string();
}

std::string InfoGathererServer::GetInfo() {
    std::string url = DevPanelKit::Service<Client::Net::GameServerRequestManager>()->BaseUrl();
    // The replacement text contains no hyphen, so the group lookup below finds nothing in it and
    // stays empty.
    if (url.empty()) url = "Cannot be detected!";
    std::string text = "Url: " + url + "\n";
    text += "Group: " + Group(url) + "\n";
    // Stores "configs" when no folder was stored yet.
    text += "Configs Path : " + DevPanelKit::Service<Client::ConfigPathStorage>()->ConfigSubfolder() + "\n";
    std::string entries;
    for (const auto& [key, value] : DevPanelKit::Service<Client::AnalyticsStatDataEnhancerService>()->GetCurrent()) {
        // The separator goes before every entry but the first, so the list has no trailing comma.
        // A value without text keeps its key and shows nothing after the arrow.
        if (!entries.empty()) entries += ",\n";
        entries += Ember::Format("{0} => {1}", key, value.AsText().value_or(std::string()));
    }
    text += "StatData : \n" + entries + "\n";
    return text;
}

// Prints the event name, the counter in bold and the thresholds in brackets: values 3, 5 and 10
// with a counter of 4 read as 4 [3, 5, 10]. The counter is not queried while tracking is off.
std::string InfoGathererCampaignOptimization::GetInfo() {
    auto reporter = DevPanelKit::Service<Client::CampaignOptimizationReporter>();
    // The settings are read first: a missing block fails the report whether or not tracking is on.
    const auto& settings = reporter->GetSettings(eventType_);
    std::string thresholds;
    for (const int32_t value : settings.Values()) {
        if (!thresholds.empty()) thresholds += ", ";
        thresholds += std::to_string(value);
    }
    const std::string counter =
        reporter->IsTrackingEnabled() ? std::to_string(reporter->GetCounterValue(eventType_)) : "TRACKING DISABLED";
    return Ember::Format("{0}: <b>{1}</b> [{2}]", std::string(Client::CampaignOptimizationEventTypeName(eventType_)),
                         counter, thresholds);
}

// With no hint available the text is just a line break, so the report still completes.
std::string InfoGathererHint::GetInfo() {
    return Client::HintsCollection::Instance()->GetRandomHint().value_or(std::string()) + "\n";
}

// ---- Panel -----------------------------------------------------------------------------------

UICheatsInterestingInfo::UICheatsInterestingInfo() : Platform::Component(Platform::ComponentUpdates::None) {
    // The order here is the order of the report, with each heading placed before its content. The
    // objects live as long as the panel and are reused by every run, including runs that overlap.
    gatherers_ = {
        std::make_shared<InfoGathererFormationPrefix>("Client"),
        std::make_shared<InfoGathererClientInfo>(),
        std::make_shared<InfoGathererFormationSeparation>(),
        std::make_shared<InfoGathererFormationPrefix>("User"),
        std::make_shared<InfoGathererUser>(),
        std::make_shared<InfoGathererUserArena>(),
        std::make_shared<InfoGathererFormationSeparation>(),
        std::make_shared<InfoGathererFormationPrefix>("Server"),
        std::make_shared<InfoGathererServer>(),
        std::make_shared<InfoGathererFormationSeparation>(),
        std::make_shared<InfoGathererFormationPrefix>("Campaign optimization"),
        std::make_shared<InfoGathererCampaignOptimization>(CampaignOptimizationEventType::CampaignLevelFinish),
        std::make_shared<InfoGathererCampaignOptimization>(CampaignOptimizationEventType::HeroUpgrade),
        std::make_shared<InfoGathererCampaignOptimization>(CampaignOptimizationEventType::TroopUpgrade),
        std::make_shared<InfoGathererCampaignOptimization>(CampaignOptimizationEventType::HeroShardAdded),
        std::make_shared<InfoGathererFormationSeparation>(),
        std::make_shared<InfoGathererFormationPrefix>("Hint"),
        std::make_shared<InfoGathererHint>(),
    };
}

UICheatsInterestingInfo::~UICheatsInterestingInfo() = default;

// The click handler is attached once at creation, while the report is refreshed on every enable.
void UICheatsInterestingInfo::OnCreate() { DevPanelKit::OnClick(buttonRefresh_, [this] { ButtonRefreshClicked(); }); }

void UICheatsInterestingInfo::OnEnable() { RefreshInfoAsync(); }

void UICheatsInterestingInfo::ButtonRefreshClicked() { RefreshInfoAsync(); }

// The task is dropped on purpose, and the cast says so. Errors are still handled, because Observe
// wraps the run.
void UICheatsInterestingInfo::RefreshInfoAsync() { static_cast<void>(Observe(RefreshInfo())); }

Client::Tasks::Task<void> UICheatsInterestingInfo::RefreshInfo() {
    // This is a plain function that passes copies to the coroutine. Parameters taken by value live
    // in the coroutine's frame; references to the panel's members could dangle after a suspension.
    return Report(std::static_pointer_cast<UICheatsInterestingInfo>(shared_from_this()), gatherers_);
}

// Each report has its own buffer; the one that ends last writes the field. The run holds the
// panel weakly and the gatherers strongly.
Client::Tasks::Task<void> UICheatsInterestingInfo::Report(
    std::weak_ptr<UICheatsInterestingInfo> weak, std::vector<std::shared_ptr<AbstractUICheatsInterestingInfoGatherer>> gatherers) {
    std::string buffer;
    for (const auto& gatherer : gatherers) {
        // Gatherers run one after another, so a slow one delays those behind it and its data is
        // ready when its text is read.
        co_await gatherer->AsyncOperation();
        buffer += gatherer->GetInfo();
        buffer += "\n";
    }
    // The panel is checked after the last wait, as it may have been destroyed during any of them.
    // The finished text is then discarded.
    auto panel = weak.lock();
    if (!panel) co_return;
    if (auto field = panel->inputField_.lock()) field->SetText(buffer);
}

const Platform::SerializedMembers<UICheatsInterestingInfo>& UICheatsInterestingInfo::Serialized() {
    using M = Platform::SerializedMembers<UICheatsInterestingInfo>;
    // The two names bind the output field and the button; if the field is not bound, the report
    // still runs but has nowhere to write.
    static const M members{M::Member<&UICheatsInterestingInfo::inputField_>("_inputField"),
                           M::Member<&UICheatsInterestingInfo::buttonRefresh_>("_buttonRefresh")};
    return members;
}

void RegisterInterestingInfoTypes() {
    static std::once_flag once;
    // Repeated calls are harmless, as the registration runs a single time.
    std::call_once(once, [] { Platform::ResourceTypes::Register<UICheatsInterestingInfo>(); });
}

}  // namespace DevTools
