#include "client/features/widgets/Widget.h"

#include <utility>

#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIWidget.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "meta/progression/ContentManager.h"

namespace Client {

Widget::Widget(int32_t position, bool isAutoOpen, bool isLeftSide)
    : position_(position), isAutoOpen_(isAutoOpen), isLeftSide_(isLeftSide) {}
Widget::~Widget() = default;

void Widget::Open() {
    if (View != nullptr) View->Open();
}

WidgetBattlePassOffer::WidgetBattlePassOffer(std::string analyticsInappId, int32_t position, bool isAutoOpen,
                                             bool isLeftSide)
    : Widget(position, isAutoOpen, isLeftSide), analyticsInappId_(std::move(analyticsInappId)) {}
WidgetBattlePassOffer::~WidgetBattlePassOffer() = default;

WidgetOfferOfPlacement::~WidgetOfferOfPlacement() = default;

std::optional<std::string> WidgetOfferOfPlacement::AnalyticsKey() const {
    return View != nullptr ? View->GetAnalyticsName() : std::nullopt;
}
std::optional<std::string> WidgetOfferOfPlacement::AnalyticsType() const {
    return View != nullptr ? View->GetAnalyticsType() : std::nullopt;
}
std::string WidgetOfferOfPlacement::AnalyticsInappId() const {
    return View != nullptr ? View->GetAnalyticsInappId() : std::string();
}

WidgetRace::~WidgetRace() = default;

WidgetChests::WidgetChests(int32_t position, bool isAutoOpen, bool isLeftSide)
    : Widget(position, isAutoOpen, isLeftSide) {}
WidgetChests::~WidgetChests() = default;

bool WidgetChests::IsAvailable() const {
    auto& locator = ServiceLocator::Instance();
    auto content = locator.GetInstance<Meta::Managers::ContentManager>();
    auto configs = locator.GetInstance<Model::Configs::IConfigManager>();
    if (!content || !configs || configs->Alias() == nullptr) return false;
    auto* chest = configs->Alias()->ContentLobbyChestIdRef();
    return chest != nullptr && content->IsUnlocked(*chest);
}

WidgetsService::WidgetsService() = default;
WidgetsService::~WidgetsService() = default;

void WidgetsService::AddWidget(std::shared_ptr<Widget> widget) { widgets_.push_back(std::move(widget)); }

void WidgetsService::AddDefaultWidget(std::shared_ptr<Widget> widget) {
    defaultWidgets_.push_back(widget);
    widgets_.push_back(std::move(widget));
}

void WidgetsService::RemoveWidget(const Widget* widget) {
    for (auto it = widgets_.rbegin(); it != widgets_.rend(); ++it) {
        if (it->get() == widget) {
            widgets_.erase(std::next(it).base());
            return;
        }
    }
}

}  // namespace Client
