/*
 * Declares controllers that are driven by the hooks of their base class rather than by direct
 * calls, though the refresh methods are public and can be called at any time. Roots, templates and
 * links to other scene parts come from the Serialized tables, and the pools are made from them in
 * Initialize, so a refresh before that does nothing. Each pool belongs to its controller alone,
 * services are shared, and the sorter and slider are held weakly because they live elsewhere in
 * the scene.
 */
#pragma once
// The controllers of the home page's widget columns (the special offers of lobby placements,
// the premium pass offers, the running races and the default widgets) and the shop shortcut
// of repeated taps on the home tab.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "client/util/ScenePools.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Meta::BusEvents {
// Forward declarations keep the service, event and widget headers out of this one; the source file
// includes those it uses.
class EventRaceChanged;
}
namespace Meta::Managers {
class RaceService;
}
namespace Model::Configs {
class IConfig;
}
namespace Platform {
class NodeTemplate;
}

namespace Client {

class CloudTimeManager;
class EventBattlePassPlacementsChanged;
class EventGameLoaded;
class EventPageSwitched;
class EventPlacementsChanged;
class EventScreenSwitched;
class EventTransactionEnded;
class UISliderButtons;
class UIWidgetBattlePassOffer;
class UIWidgetOfferOfPlacement;
class UIWidgetRace;
class UIWidgetSorter;

// Opens the shop window with no currency, reporting the source with the current screen.
void OpenBankWindow(const std::string& source);

// Shows one widget for each placement that is both a lobby placement and an available offer, and
// checks again on events and on a timer.
class UISpecialOffersController final : public UIBase {
public:
    // Names the timer for registering and for killing it. It is a constant of the class, so all
    // instances use the same key.
    static constexpr const char* TimeKey = "UISpecialOffersController_timeKey";
    static constexpr float TimeInterval = 60.0f;
    // The active placements, in the offer placement service's order.
    using PlacementSource = std::function<std::vector<const Model::Configs::IConfig*>()>;

    UISpecialOffersController();
    ~UISpecialOffersController() override;
    void RefreshOffers();
    // The offer placement service's placements, which the composition root hands in (the
    // service lives in the shop's folder); empty until then.
    static PlacementSource& ServicePlacements();
    // This controller's own source, in place of the service's.
    void SetPlacementSource(PlacementSource source) { placementSource_ = std::move(source); }
    // The widgets now taken from the pool, or an empty list when there is no pool.
    std::vector<std::shared_ptr<UIWidgetOfferOfPlacement>> ShownWidgets() const;
    static const Platform::SerializedMembers<UISpecialOffersController>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnPlacementsChanged(EventPlacementsChanged& event);
    void OnTransactionEnded(EventTransactionEnded& event);
    std::vector<const Model::Configs::IConfig*> ActivePlacements() const;

    Platform::NodeHandle rootOffers_;
    std::shared_ptr<const Platform::NodeTemplate> template_;
    std::weak_ptr<UIWidgetSorter> widgetSorter_;
    // Empty unless set, and then the shared service source is used.
    PlacementSource placementSource_;
    std::unique_ptr<ComponentObjectPoolSceneNode<UIWidgetOfferOfPlacement>> pool_;
    // True while the bus handlers are in place; the destructor relies on it to know whether to
    // remove them.
    bool subscribed_ = false;
};

// Makes its widgets anew at each refresh, so a pointer to one must not be kept across
// RefreshWidgets.
class UIBattlePassWidgetsController final : public UIBase {
public:
    UIBattlePassWidgetsController();
    ~UIBattlePassWidgetsController() override;
    void RefreshWidgets();
    int32_t UsedCount() const;
    static const Platform::SerializedMembers<UIBattlePassWidgetsController>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnPlacementsChanged(EventBattlePassPlacementsChanged& event);

    Platform::NodeHandle root_;
    std::shared_ptr<const Platform::NodeTemplate> template_;
    std::weak_ptr<UIWidgetSorter> widgetSorter_;
    std::unique_ptr<ComponentObjectPoolSceneNode<UIWidgetBattlePassOffer>> pool_;
    bool subscribed_ = false;
};

// Shows races that are running or announced. It does not override Activate, so showing the page
// does not by itself refresh the column.
class UIRaceWidgetController final : public UIBase {
public:
    UIRaceWidgetController();
    ~UIRaceWidgetController() override;
    void RefreshRaces();
    std::vector<std::shared_ptr<UIWidgetRace>> ShownWidgets() const;
    static const Platform::SerializedMembers<UIRaceWidgetController>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnRaceChanged(Meta::BusEvents::EventRaceChanged& event);
    void OnGameLoaded(EventGameLoaded& event);

    Platform::NodeHandle root_;
    std::shared_ptr<const Platform::NodeTemplate> template_;
    // Null until the first refresh looks it up.
    std::shared_ptr<Meta::Managers::RaceService> raceService_;
    std::shared_ptr<CloudTimeManager> timeManager_;
    std::unique_ptr<ComponentObjectPoolSceneNode<UIWidgetRace>> pool_;
    bool subscribed_ = false;
};

// A plain component, not a UIBase, so it subscribes in OnCreate and stays subscribed until
// OnDestroy, also while the home page is hidden.
class UIPageHomeSliderShopController final : public Platform::Component {
public:
    UIPageHomeSliderShopController();
    ~UIPageHomeSliderShopController() override;
    void OnTabClicked(int32_t index);
    int32_t Counter() const { return counter_; }
    static const Platform::SerializedMembers<UIPageHomeSliderShopController>& Serialized();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnScreenSwitched(EventScreenSwitched& event);
    void OnPageSwitched(EventPageSwitched& event);
    void Unsubscribe();

    // The count must go past this number, not just reach it: with 2, it takes a third tap when
    // counting from zero. The value here is a default that the serialized data can replace.
    int32_t requiredClickCounts_ = 2;
    // Not in the Serialized table; OnCreate gives it its real starting value.
    int32_t counter_ = 0;
    // Compared with the index the slider reports; taps on other tabs are ignored and do not reset
    // the count.
    int32_t targetButtonIndex_ = 2;
    std::weak_ptr<UISliderButtons> sliderButtons_;
    // Identifies the handler on the slider's event and means something only if OnCreate found a
    // slider.
    uint64_t tabToken_ = 0;
    bool subscribed_ = false;
};

// Builds the default widgets' views once and places each under the left or right part, as its
// model asks.
class WidgetViewsCreator final : public UIBase {
public:
    // The braces are filled with the model's template key.
    static constexpr const char* TemplatePathFormat = "Widgets/{0}";

    WidgetViewsCreator();
    ~WidgetViewsCreator() override;
    static const Platform::SerializedMembers<WidgetViewsCreator>& Serialized();

protected:
    void Initialize() override;

private:
    Platform::NodeHandle leftPart_;
    Platform::NodeHandle rightPart_;
};

// Makes the five controllers known to the resource system, so it belongs before any scene that
// uses them is loaded.
void RegisterHomePageControllerTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::UISpecialOffersController, "Client.UISpecialOffersController")
EMBER_TYPE_NAME(Client::UIBattlePassWidgetsController, "Client.UIBattlePassWidgetsController")
EMBER_TYPE_NAME(Client::UIRaceWidgetController, "Client.UIRaceWidgetController")
EMBER_TYPE_NAME(Client::UIPageHomeSliderShopController, "Client.UIPageHomeSliderShopController")
EMBER_TYPE_NAME(Client::WidgetViewsCreator, "Client.WidgetViewsCreator")
