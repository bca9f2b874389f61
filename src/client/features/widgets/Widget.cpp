/*
 * Implements the widgets and the service that keeps them in a default list and a current list. A
 * widget carries a position, an auto-open flag and a side, and several work out their availability
 * from a manager, the configs or a shared feature source. WidgetsService::Initialize fetches these
 * through the locator and builds the defaults, after which widgets can be added or removed.
 * Opening and the placement offer's analytics values are passed on to the attached view.
 */
#include "client/features/widgets/Widget.h"

#include <utility>

#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIWidget.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/CommunityConstantsConfig.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/DailyQuestManager.h"

namespace Client {

Widget::Widget(int32_t position, bool isAutoOpen, bool isLeftSide)
    : position_(position), isAutoOpen_(isAutoOpen), isLeftSide_(isLeftSide) {}
Widget::~Widget() = default;

void Widget::Open() {
    // A widget can exist without a view, and opening it then does nothing.
    if (View != nullptr) View->Open();
}

WidgetBattlePassOffer::WidgetBattlePassOffer(std::string analyticsInappId, int32_t position, bool isAutoOpen,
                                             bool isLeftSide)
    : Widget(position, isAutoOpen, isLeftSide), analyticsInappId_(std::move(analyticsInappId)) {}
WidgetBattlePassOffer::~WidgetBattlePassOffer() = default;

WidgetOfferOfPlacement::~WidgetOfferOfPlacement() = default;

// No value means either that there is no view or that the view has no name; the caller cannot tell
// which.
std::optional<std::string> WidgetOfferOfPlacement::AnalyticsKey() const {
    return View != nullptr ? View->GetAnalyticsName() : std::nullopt;
}
std::optional<std::string> WidgetOfferOfPlacement::AnalyticsType() const {
    return View != nullptr ? View->GetAnalyticsType() : std::nullopt;
}
std::string WidgetOfferOfPlacement::AnalyticsInappId() const {
    // Unlike the two methods above, a missing view gives an empty string here, not an absent
    // value.
    return View != nullptr ? View->GetAnalyticsInappId() : std::string();
}

WidgetRace::~WidgetRace() = default;

WidgetChests::WidgetChests(int32_t position, bool isAutoOpen, bool isLeftSide)
    : Widget(position, isAutoOpen, isLeftSide) {}
WidgetChests::~WidgetChests() = default;

// Looks its services up on each call instead of keeping them, so the answer follows the current
// state and is false until content, configs and the alias config are all present.
bool WidgetChests::IsAvailable() const {
    auto& locator = ServiceLocator::Instance();
    auto content = locator.GetInstance<Meta::Managers::ContentManager>();
    auto configs = locator.GetInstance<Model::Configs::IConfigManager>();
    if (!content || !configs || configs->Alias() == nullptr) return false;
    auto* chest = configs->Alias()->ContentLobbyChestIdRef();
    // A chest reference missing from the config counts as locked.
    return chest != nullptr && content->IsUnlocked(*chest);
}

IWidgetFeatureSources::~IWidgetFeatureSources() = default;

WidgetCommunity::WidgetCommunity(std::shared_ptr<IWidgetFeatureSources> sources, int32_t position, bool isAutoOpen,
                                 bool isLeftSide)
    : Widget(position, isAutoOpen, isLeftSide), sources_(std::move(sources)) {}
WidgetCommunity::~WidgetCommunity() = default;
// Null sources are accepted by the constructor and simply make the widget unavailable.
bool WidgetCommunity::IsAvailable() const { return sources_ != nullptr && sources_->IsCommunityAvailable(); }

WidgetDailyQuests::WidgetDailyQuests(std::shared_ptr<Meta::Managers::DailyQuestManager> dailyQuests,
                                     int32_t position, bool isAutoOpen, bool isLeftSide)
    : Widget(position, isAutoOpen, isLeftSide), dailyQuests_(std::move(dailyQuests)) {}
WidgetDailyQuests::~WidgetDailyQuests() = default;
// A missing manager counts as locked.
bool WidgetDailyQuests::IsAvailable() const { return dailyQuests_ != nullptr && !dailyQuests_->IsLocked(); }

WidgetRoulette::WidgetRoulette(std::shared_ptr<IWidgetFeatureSources> sources, int32_t position, bool isAutoOpen,
                               bool isLeftSide)
    : Widget(position, isAutoOpen, isLeftSide), sources_(std::move(sources)) {}
WidgetRoulette::~WidgetRoulette() = default;
bool WidgetRoulette::IsAvailable() const { return sources_ != nullptr && sources_->IsRouletteAvailable(); }

WidgetBoss::WidgetBoss(std::shared_ptr<IWidgetFeatureSources> sources,
                       std::shared_ptr<Meta::Managers::ContentManager> content,
                       const Model::Configs::ContentConfig* bossWidgetContent, int32_t position, bool isAutoOpen,
                       bool isLeftSide)
    : Widget(position, isAutoOpen, isLeftSide), sources_(std::move(sources)), content_(std::move(content)),
      bossWidgetContent_(bossWidgetContent) {}
WidgetBoss::~WidgetBoss() = default;

// Writes although it is const: isAvailable_ remembers that the season was once Available. If the
// season is Available on one call and in another state on the next, both return true; only locked
// or missing content clears the memory.
bool WidgetBoss::CheckAvailability() const {
    // Comes first, so locked content wins even while the season is Available.
    if (content_ == nullptr || bossWidgetContent_ == nullptr || !content_->IsUnlocked(*bossWidgetContent_)) {
        isAvailable_ = false;
        return false;
    }
    if (sources_ != nullptr && sources_->BossSeasonState() == WidgetSeasonState::Available) {
        isAvailable_ = true;
        return true;
    }
    // Reached without sources or with the season in another state, and repeats the remembered
    // answer.
    return isAvailable_;
}

WidgetsService::WidgetsService() = default;
WidgetsService::~WidgetsService() = default;

void WidgetsService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    auto sources = serviceLocator.GetInstance<IWidgetFeatureSources>();
    auto content = serviceLocator.GetInstance<Meta::Managers::ContentManager>();
    auto configs = serviceLocator.GetInstance<Model::Configs::IConfigManager>();
    // May be null; WidgetBoss then reports itself unavailable.
    const auto* bossContent = configs->Alias() != nullptr ? configs->Alias()->ContentBossWidgetIdRef() : nullptr;
    // Position 0 appears twice but on different sides: the community widget is the only one here
    // on the left, and the only one with auto-open set. The others take 0 to 3 on the other side.
    defaultWidgets_ = {
        std::make_shared<WidgetCommunity>(sources, 0, true, true),
        std::make_shared<WidgetDailyQuests>(serviceLocator.GetInstance<Meta::Managers::DailyQuestManager>(), 0, false,
                                            false),
        std::make_shared<WidgetChests>(1, false, false),
        std::make_shared<WidgetRoulette>(sources, 2, false, false),
        std::make_shared<WidgetBoss>(sources, content, bossContent, 3, false, false),
    };
    // Copies the pointers, not the widgets, so both lists share the same objects but can change
    // separately. Another Initialize replaces both and drops whatever was added since.
    widgets_ = defaultWidgets_;
}

// Goes into the current list only. Adding the same widget twice lists it twice.
void WidgetsService::AddWidget(std::shared_ptr<Widget> widget) { widgets_.push_back(std::move(widget)); }

void WidgetsService::AddDefaultWidget(std::shared_ptr<Widget> widget) {
    // Copied here and moved on the next line; the other way round, the default list would receive
    // an empty pointer.
    defaultWidgets_.push_back(widget);
    widgets_.push_back(std::move(widget));
}

// Searches from the back and removes one entry, so a widget added twice needs two calls. An
// unknown pointer changes nothing, and the default list is left alone.
void WidgetsService::RemoveWidget(const Widget* widget) {
    for (auto it = widgets_.rbegin(); it != widgets_.rend(); ++it) {
        if (it->get() == widget) {
            // The base of a reverse iterator lies one element past the one it refers to, so it is
            // advanced first. For a match at index 1, it.base() is index 2 and
            // std::next(it).base() is index 1. The erase invalidates the loop's iterators, hence
            // the immediate return.
            widgets_.erase(std::next(it).base());
            return;
        }
    }
}

}  // namespace Client
