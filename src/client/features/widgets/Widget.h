#pragma once
// The model behind a lobby widget: whether its button is available, where it sits, whether it
// may be opened by itself, and its analytics names; and the list of widgets that exist now.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {
class ContentManager;
class DailyQuestManager;
}  // namespace Meta::Managers
namespace Model::Configs {
class ContentConfig;
}

namespace Client {

class UIWidget;

// The season state the boss widget reads, as the boss season client reports it.
enum class WidgetSeasonState { Unknown, Available, NotAvailable };

// What the default widgets ask of the features they lead to; the composition root supplies it.
class IWidgetFeatureSources : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~IWidgetFeatureSources() override;
    virtual bool IsCommunityAvailable() const = 0;
    virtual bool IsRouletteAvailable() const = 0;
    virtual WidgetSeasonState BossSeasonState() const = 0;
};

class Widget {
public:
    static constexpr const char* CategoryOffer = "offer";
    static constexpr const char* CategoryNonOffer = "non_offer";

    Widget(int32_t position, bool isAutoOpen, bool isLeftSide);
    virtual ~Widget();

    // The view; it is not owned here.
    UIWidget* View = nullptr;
    int32_t Position() const { return position_; }
    bool IsAutoOpen() const { return isAutoOpen_; }
    bool IsLeftSide() const { return isLeftSide_; }

    virtual std::optional<std::string> TemplateKey() const = 0;
    virtual bool IsAvailable() const = 0;
    virtual std::optional<std::string> AnalyticsKey() const = 0;
    virtual std::optional<std::string> AnalyticsType() const = 0;
    virtual std::string AnalyticsCategory() const = 0;
    virtual std::string AnalyticsInappId() const = 0;

    // Asks the view to open what the widget leads to.
    void Open();
    void SetView(UIWidget* view) { View = view; }

private:
    int32_t position_;
    bool isAutoOpen_;
    bool isLeftSide_;
};

class WidgetBattlePassOffer final : public Widget {
public:
    WidgetBattlePassOffer(std::string analyticsInappId, int32_t position, bool isAutoOpen, bool isLeftSide);
    ~WidgetBattlePassOffer() override;
    std::optional<std::string> TemplateKey() const override { return "UIWidgetBattlePassOffer"; }
    bool IsAvailable() const override { return true; }
    std::optional<std::string> AnalyticsKey() const override { return "battlepass"; }
    std::optional<std::string> AnalyticsType() const override { return "battlepass"; }
    std::string AnalyticsCategory() const override { return CategoryOffer; }
    std::string AnalyticsInappId() const override { return analyticsInappId_; }

private:
    std::string analyticsInappId_;
};

class WidgetOfferOfPlacement final : public Widget {
public:
    using Widget::Widget;
    ~WidgetOfferOfPlacement() override;
    std::optional<std::string> TemplateKey() const override { return std::nullopt; }
    bool IsAvailable() const override { return true; }
    std::optional<std::string> AnalyticsKey() const override;
    std::optional<std::string> AnalyticsType() const override;
    std::string AnalyticsCategory() const override { return CategoryOffer; }
    std::string AnalyticsInappId() const override;
};

class WidgetRace final : public Widget {
public:
    using Widget::Widget;
    ~WidgetRace() override;
    std::optional<std::string> TemplateKey() const override { return "UIWidgetRace"; }
    bool IsAvailable() const override { return true; }
    std::optional<std::string> AnalyticsKey() const override { return "race"; }
    std::optional<std::string> AnalyticsType() const override { return "race"; }
    std::string AnalyticsCategory() const override { return CategoryNonOffer; }
    std::string AnalyticsInappId() const override { return {}; }
};

// The campaign chests: available once the lobby chest content is unlocked.
class WidgetChests final : public Widget {
public:
    WidgetChests(int32_t position, bool isAutoOpen, bool isLeftSide);
    ~WidgetChests() override;
    std::optional<std::string> TemplateKey() const override { return "UIWidgetChests"; }
    bool IsAvailable() const override;
    std::optional<std::string> AnalyticsKey() const override { return "chests"; }
    std::optional<std::string> AnalyticsType() const override { return "chests"; }
    std::string AnalyticsCategory() const override { return CategoryOffer; }
    std::string AnalyticsInappId() const override { return {}; }
};

class WidgetCommunity final : public Widget {
public:
    WidgetCommunity(std::shared_ptr<IWidgetFeatureSources> sources, int32_t position, bool isAutoOpen, bool isLeftSide);
    ~WidgetCommunity() override;
    std::optional<std::string> TemplateKey() const override { return "UIWidgetCommunity"; }
    bool IsAvailable() const override;
    std::optional<std::string> AnalyticsKey() const override { return "discord_community"; }
    std::optional<std::string> AnalyticsType() const override { return "discord_community"; }
    std::string AnalyticsCategory() const override { return CategoryNonOffer; }
    std::string AnalyticsInappId() const override { return {}; }

private:
    std::shared_ptr<IWidgetFeatureSources> sources_;
};

class WidgetDailyQuests final : public Widget {
public:
    WidgetDailyQuests(std::shared_ptr<Meta::Managers::DailyQuestManager> dailyQuests, int32_t position,
                      bool isAutoOpen, bool isLeftSide);
    ~WidgetDailyQuests() override;
    std::optional<std::string> TemplateKey() const override { return "UIWidgetDailyQuests"; }
    bool IsAvailable() const override;
    std::optional<std::string> AnalyticsKey() const override { return "daily_quests"; }
    std::optional<std::string> AnalyticsType() const override { return "daily_quests"; }
    std::string AnalyticsCategory() const override { return CategoryOffer; }
    std::string AnalyticsInappId() const override { return {}; }

private:
    std::shared_ptr<Meta::Managers::DailyQuestManager> dailyQuests_;
};

class WidgetRoulette final : public Widget {
public:
    WidgetRoulette(std::shared_ptr<IWidgetFeatureSources> sources, int32_t position, bool isAutoOpen, bool isLeftSide);
    ~WidgetRoulette() override;
    std::optional<std::string> TemplateKey() const override { return "UIWidgetRoulette"; }
    bool IsAvailable() const override;
    std::optional<std::string> AnalyticsKey() const override { return "roulette"; }
    std::optional<std::string> AnalyticsType() const override { return "roulette"; }
    std::string AnalyticsCategory() const override { return CategoryOffer; }
    std::string AnalyticsInappId() const override { return {}; }

private:
    std::shared_ptr<IWidgetFeatureSources> sources_;
};

// Shown once the season has been seen available, and kept while the season is pending or not
// available, until its content locks again.
class WidgetBoss final : public Widget {
public:
    WidgetBoss(std::shared_ptr<IWidgetFeatureSources> sources, std::shared_ptr<Meta::Managers::ContentManager> content,
               const Model::Configs::ContentConfig* bossWidgetContent, int32_t position, bool isAutoOpen,
               bool isLeftSide);
    ~WidgetBoss() override;
    std::optional<std::string> TemplateKey() const override { return "UIWidgetBoss"; }
    bool IsAvailable() const override { return CheckAvailability(); }
    std::optional<std::string> AnalyticsKey() const override { return "boss"; }
    std::optional<std::string> AnalyticsType() const override { return "boss"; }
    std::string AnalyticsCategory() const override { return CategoryOffer; }
    std::string AnalyticsInappId() const override { return {}; }

private:
    bool CheckAvailability() const;

    std::shared_ptr<IWidgetFeatureSources> sources_;
    std::shared_ptr<Meta::Managers::ContentManager> content_;
    const Model::Configs::ContentConfig* bossWidgetContent_;
    mutable bool isAvailable_ = false;
};

// The widgets that exist now, in order; it owns them.
class WidgetsService : public virtual Meta::Core::ServiceLocation::IService {
public:
    WidgetsService();
    ~WidgetsService() override;

    // Builds the default widgets: community, daily quests, chests, roulette and boss.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator);

    const std::vector<std::shared_ptr<Widget>>& Widgets() const { return widgets_; }
    // The widgets the lobby builds views for at its start, in order; each is also shown.
    const std::vector<std::shared_ptr<Widget>>& DefaultWidgets() const { return defaultWidgets_; }
    void AddDefaultWidget(std::shared_ptr<Widget> widget);
    void AddWidget(std::shared_ptr<Widget> widget);
    // A model made by its view: position -1, auto-open, left side, bound to the view and
    // shown; the view then refers to it.
    template <class T, class... Args>
    T& AddMadeWidget(UIWidget& view, Args&&... args) {
        auto widget = std::make_shared<T>(std::forward<Args>(args)..., -1, true, true);
        widget->SetView(&view);
        AddWidget(widget);
        return *widget;
    }
    // The last entry that is this very widget; nothing when it is not there.
    void RemoveWidget(const Widget* widget);
    // The first widget of the kind (or derived from it), or null.
    template <class T>
    T* GetWidget() const {
        for (const auto& widget : widgets_) {
            if (auto* typed = dynamic_cast<T*>(widget.get())) return typed;
        }
        return nullptr;
    }

private:
    std::vector<std::shared_ptr<Widget>> widgets_;
    std::vector<std::shared_ptr<Widget>> defaultWidgets_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::IWidgetFeatureSources, "Client.IWidgetFeatureSources")
EMBER_TYPE_NAME(Client::WidgetsService, "Client.WidgetsService")
