#pragma once
// The lobby features' badge sources that the territory tiles show: the content-unlock base
// (nothing while locked, new until visited), and the glory road, missions, expeditions and
// library sources. Each reads its services on every Get and raises Updated from bus events
// or a repeating timer entry.

#include <cstdint>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/ReminderModel.h"

namespace Model::Configs {
class ContentConfig;
}
namespace Meta::BusEvents {
class EventContentUnlocked;
class EventContentUnlockRevoked;
class EventContentVisited;
class EventGloryRoadExperienceChanged;
class EventGloryRoadRewardGathered;
}  // namespace Meta::BusEvents
namespace Meta::Managers {
class ExpeditionService;
class LibraryService;

}  // namespace Meta::Managers
namespace Meta::Managers::Missions2 {
class MissionsManager2;
}

namespace Client {

class ContentUnlockReminderSource : public ReminderSourceBase {
public:
    // Subscribes to the unlock, visit and revoke events for good.
    explicit ContentUnlockReminderSource(const Model::Configs::ContentConfig* content);
    ~ContentUnlockReminderSource() override;
    ReminderData Get() override;
    ReminderStyle GetStyle() override;

protected:
    virtual ReminderData GetInternal();
    bool IsUnlocked() const;
    bool IsVisited() const;
    void OnContentUpdated(const Model::Configs::ContentConfig* content);
    void Notify() { RaiseUpdated(); }

private:
    void OnUnlocked(Meta::BusEvents::EventContentUnlocked& event);
    void OnVisited(Meta::BusEvents::EventContentVisited& event);
    void OnRevoked(Meta::BusEvents::EventContentUnlockRevoked& event);

    const Model::Configs::ContentConfig* content_;
};

// The glory road content's rules, then the levels reached and not gathered.
class GloryRoadReminderSource final : public ContentUnlockReminderSource {
public:
    GloryRoadReminderSource();
    ~GloryRoadReminderSource() override;

protected:
    ReminderData GetInternal() override;

private:
    void OnExperienceChanged(Meta::BusEvents::EventGloryRoadExperienceChanged& event);
    void OnRewardGathered(Meta::BusEvents::EventGloryRoadRewardGathered& event);
};

class HeadHuntReminderSource final : public ReminderSourceBase {
public:
    static constexpr const char* ReminderTimerKey = "HeadHuntReminderTimerKey";
    static constexpr float ReminderUpdateInterval = 2.5f;

    HeadHuntReminderSource();
    ~HeadHuntReminderSource() override;
    ReminderData Get() override;
    ReminderStyle GetStyle() override { return ReminderStyle::CreateDefault(); }
    void Update() { RaiseUpdated(); }

private:
    std::shared_ptr<Meta::Managers::Missions2::MissionsManager2> missionsManager2_;
};

class ExpeditionsReminderSource final : public ReminderSourceBase {
public:
    static constexpr const char* ReminderTimerKey = "ExpeditionsReminderSource";

    ExpeditionsReminderSource();
    ~ExpeditionsReminderSource() override;
    void Init();
    void Tear();
    ReminderData Get() override;
    ReminderStyle GetStyle() override { return ReminderStyle::CreateDefault(); }
    void Update() { RaiseUpdated(); }

private:
    std::shared_ptr<Meta::Managers::ExpeditionService> expeditionService_;
    bool isInitialized_ = false;
};

class LibraryReminderSource final : public ReminderSourceBase {
public:
    static constexpr const char* ReminderTimerKey = "LibraryReminderTimerKey";
    static constexpr float ReminderUpdateInterval = 2.5f;

    LibraryReminderSource();
    ~LibraryReminderSource() override;
    ReminderData Get() override;
    ReminderStyle GetStyle() override { return ReminderStyle::CreateDefault(); }
    void Update() { RaiseUpdated(); }

private:
    std::shared_ptr<Meta::Managers::LibraryService> libraryService_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ContentUnlockReminderSource, "Client.ContentUnlockReminderSource")
EMBER_TYPE_NAME(Client::GloryRoadReminderSource, "Client.GloryRoadReminderSource")
EMBER_TYPE_NAME(Client::HeadHuntReminderSource, "Client.HeadHuntReminderSource")
EMBER_TYPE_NAME(Client::ExpeditionsReminderSource, "Client.ExpeditionsReminderSource")
EMBER_TYPE_NAME(Client::LibraryReminderSource, "Client.LibraryReminderSource")
