/*
 * Declares the page and the tile type it is built from. A tile is filled from a content provider
 * that answers three questions: whether the tile is locked, what a click runs and which reminder
 * source feeds its badge. The tile itself therefore knows no feature. The page holds the feature
 * services and reminder sources as shared pointers, and its tiles and timer only as weak ones.
 */
#pragma once
// The territory page: seven feature tiles, each with a lock mark and a badge, that open their
// feature or, while it is locked, show its lock hint; and the library season's timer.

#include <functional>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/ReminderModel.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/AbstractPage.h"
#include "platform/resources/SerializedMembers.h"

namespace Meta::BusEvents {
// Forward declarations are enough here, because the header only names these types in references
// and in shared or weak pointers. Code that makes or uses the objects needs the full headers.
class EventNewDay;
}
namespace Meta::Managers {
class BrambleSiegeService;
class ExpeditionService;
class GloryRoadService;
class LibraryService;
}  // namespace Meta::Managers
namespace Meta::Managers::Missions2 {
class MissionsManager2;
}

namespace Client {

class RouletteServiceClient;
class TempleFuseService;
class UIButton;
class UICloudTimer;
class UIReminder;

// Abstract source of one tile's state. The virtual destructor lets a provider be deleted through
// this interface.
class IContentProviderPageTerritoryElement {
public:
    virtual ~IContentProviderPageTerritoryElement();
    virtual bool IsLocked() const = 0;
    // Returned by reference, so the function lives no longer than the provider. A caller that runs
    // it later must keep its own copy.
    virtual const std::function<void()>& ClickAction() const = 0;
    // May be null.
    virtual std::shared_ptr<IReminderSource> ReminderSource() const = 0;
};

// Plain provider that hands back the three values it was built with.
class ContentProviderPageTerritoryDefault final : public IContentProviderPageTerritoryElement {
public:
    ContentProviderPageTerritoryDefault(bool isLocked, std::function<void()> clickAction,
                                        std::shared_ptr<IReminderSource> reminderSource);
    ~ContentProviderPageTerritoryDefault() override;
    bool IsLocked() const override { return isLocked_; }
    const std::function<void()>& ClickAction() const override { return clickAction_; }
    std::shared_ptr<IReminderSource> ReminderSource() const override { return reminderSource_; }

private:
    // Set by the constructor with no setter, so a feature that unlocks later needs a new provider
    // and another SetContent on the tile.
    bool isLocked_;
    std::function<void()> clickAction_;
    std::shared_ptr<IReminderSource> reminderSource_;
};

class UIPageTerritoryElement final : public UIBase {
public:
    UIPageTerritoryElement();
    ~UIPageTerritoryElement() override;
    // The tile has no field for the provider itself, only onClick_ for the action, so the argument
    // may be a temporary.
    void SetContent(const IContentProviderPageTerritoryElement& content);
    void ButtonClicked();
    bool IsLockShown() const;
    // Null when no reminder widget is linked or it has been destroyed. The returned pointer keeps
    // the widget alive while the caller holds it.
    std::shared_ptr<UIReminder> Reminder() const { return reminder_.lock(); }
    static const Platform::SerializedMembers<UIPageTerritoryElement>& Serialized();

protected:
    void Initialize() override;

private:
    Platform::NodeHandle objectLocked_;
    // Weak, because the tile does not own its child widgets. Lock each one and test the result
    // before use.
    std::weak_ptr<UIButton> button_;
    std::weak_ptr<UIReminder> reminder_;
    std::function<void()> onClick_;
};

class PageTerritory final : public AbstractPage {
public:
    // The Bramble Siege mode gives its own tile source through this hook when it registers;
    // without it the tile shows only its content's unlock marks.
    using BrambleSiegeReminderSourceFactory = std::function<std::shared_ptr<IReminderSource>(const std::string& timerKey)>;
    // Returns a reference, so a mode installs its factory by assigning to the result. Calling an
    // empty std::function throws std::bad_function_call, so test the hook first.
    static BrambleSiegeReminderSourceFactory& BrambleSiegeReminderSourceHook();

    PageTerritory();
    ~PageTerritory() override;

    std::shared_ptr<IReminderSource> ReminderSource() override;
    void RefreshContent() override;
    void RefreshExtra();
    void RefreshLibraryTimer();

    void OpenTempleFuse();
    void OpenHeadHunt();
    void OpenCasino();
    void OpenExpeditions();
    void OpenBrambleSiege();
    void OpenLibrary();
    // Static, so a click can be reported without a page object.
    static void ReportClick(const std::string& clickName, bool isAvailable);

    // Looks only at the page's combined source and says nothing about the single features'
    // sources.
    bool HasReminderSources() const { return pageReminderSource_ != nullptr; }
    static const Platform::SerializedMembers<PageTerritory>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void CreateReminderSource();
    void OnNewDay(Meta::BusEvents::EventNewDay& event);
    // Opens the window registered under the name, else shows the lock hint; then reports.
    void Open(bool isAvailable, const char* windowName, const char* setupName, const char* lockKey,
              const char* clickName);

    std::weak_ptr<UIPageTerritoryElement> elementGloryRoad_;
    std::weak_ptr<UIPageTerritoryElement> elementTempleFuse_;
    std::weak_ptr<UIPageTerritoryElement> elementHeadhunt_;
    std::weak_ptr<UIPageTerritoryElement> elementCasino_;
    std::weak_ptr<UIPageTerritoryElement> elementExpeditions_;
    std::weak_ptr<UIPageTerritoryElement> elementBrambleSiege_;
    std::weak_ptr<UIPageTerritoryElement> elementLibrary_;
    std::weak_ptr<UICloudTimer> elementLibraryTimer_;

    std::shared_ptr<Meta::Managers::Missions2::MissionsManager2> missionsManager_;
    std::shared_ptr<RouletteServiceClient> rouletteServiceClient_;
    std::shared_ptr<Meta::Managers::ExpeditionService> expeditionService_;
    std::shared_ptr<Meta::Managers::GloryRoadService> gloryRoadService_;
    std::shared_ptr<Meta::Managers::BrambleSiegeService> brambleSiegeService_;
    std::shared_ptr<TempleFuseService> templeFuseService_;
    std::shared_ptr<Meta::Managers::LibraryService> libraryService_;

    // One source per feature that has one. The casino tile has no field here.
    std::shared_ptr<IReminderSource> gloryRoadReminderSource_;
    std::shared_ptr<IReminderSource> templeFuseReminderSource_;
    std::shared_ptr<IReminderSource> headHuntReminderSource_;
    std::shared_ptr<IReminderSource> expeditionsReminderSource_;
    std::shared_ptr<IReminderSource> brambleSiegeReminderSource_;
    std::shared_ptr<IReminderSource> libraryReminderSource_;
    std::shared_ptr<IReminderSource> pageReminderSource_;
    bool subscribed_ = false;
};

}  // namespace Client

// Placed after the namespace closes, so the types are written with their full names.
EMBER_TYPE_NAME(Client::UIPageTerritoryElement, "Client.UIPageTerritoryElement")
EMBER_TYPE_NAME(Client::PageTerritory, "Client.PageTerritory")
