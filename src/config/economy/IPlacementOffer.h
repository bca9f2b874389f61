#pragma once
#include <cstdint>
#include <string>

#include "config/IConfig.h"

namespace Meta::Core::ServiceLocation {
class IServiceLocator;
}

namespace Model::Configs {

class ResourceBundleSpriteConfig;
class ResourceBundleTemplateConfig;

// Carried by the rows merged into PlacementOfferTable. The rows ask the locator for the offer
// registry on every call and keep nothing, since every player's commands share them.
class IPlacementOffer {
public:
    using Locator = Meta::Core::ServiceLocation::IServiceLocator;

    virtual ~IPlacementOffer() = default;

    // The placement is active: its offers are present.
    virtual bool IsAvailableForActivation(Locator& serviceLocator) const = 0;
    // The widget or tile may show at now (Unix seconds).
    virtual bool IsAvailableForWidget(Locator& serviceLocator, int64_t now) const = 0;
    // The row itself.
    virtual const IConfig* Config() const = 0;

protected:
    IPlacementOffer() = default;
    IPlacementOffer(const IPlacementOffer&) = default;
    IPlacementOffer& operator=(const IPlacementOffer&) = default;
};

// A placement shown as a lobby widget.
class IPlacementLobby {
public:
    using Locator = Meta::Core::ServiceLocation::IServiceLocator;

    virtual ~IPlacementLobby() = default;

    virtual const std::string& Key() const = 0;
    virtual std::string AnalyticsKey() const = 0;
    virtual std::string AnalyticsType() const = 0;
    virtual std::string AnalyticsInappId() const = 0;
    // None when the widget shows no sprite.
    virtual ResourceBundleSpriteConfig* GetLobbyIcon() const = 0;
    // None when the widget shows no template.
    virtual ResourceBundleTemplateConfig* GetLobbyTemplate() const = 0;
    // Runs the click handler the client registered for the row's class.
    virtual void ClickAction(Locator& serviceLocator) const = 0;
    // The end of a countdown, Unix seconds; -1 for none.
    virtual int64_t GetRemainingTime(Locator& serviceLocator) const = 0;
    virtual bool IsShowReminder(Locator& serviceLocator) const = 0;

protected:
    IPlacementLobby() = default;
    IPlacementLobby(const IPlacementLobby&) = default;
    IPlacementLobby& operator=(const IPlacementLobby&) = default;
};

class IPlacementDiscount {
public:
    virtual ~IPlacementDiscount() = default;

    // Percent.
    virtual int32_t DiscountAmount() const = 0;

protected:
    IPlacementDiscount() = default;
    IPlacementDiscount(const IPlacementDiscount&) = default;
    IPlacementDiscount& operator=(const IPlacementDiscount&) = default;
};

// A lobby widget that shows in repeating windows; its test is repeated while it shows.
class IPlacementLobbyCooldown {
public:
    virtual ~IPlacementLobbyCooldown() = default;

    // Seconds.
    virtual int64_t WidgetShowCooldown() const = 0;
    virtual int64_t WidgetShowDuration() const = 0;

protected:
    IPlacementLobbyCooldown() = default;
    IPlacementLobbyCooldown(const IPlacementLobbyCooldown&) = default;
    IPlacementLobbyCooldown& operator=(const IPlacementLobbyCooldown&) = default;
};

}  // namespace Model::Configs
