#pragma once
// The lobby features' badge sources: the content-unlock base (nothing while locked, new until
// visited), the glory road, missions, expeditions and library sources of the territory tiles,
// and the pass, chest, quest, hero and location skin sources of the pages and widgets. Each
// reads its services on every Get and raises Updated from bus events or a repeating timer
// entry. The shop's sources are in OfferReminderSources.h.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
class AbstractBattlePassManager;
class ExpeditionService;
class HeroCollectionService;
class HeroesManager;
class HeroTalentService;
class LibraryService;
class LocationSkinService;
}  // namespace Meta::Managers
namespace Meta::Managers::Missions2 {
class MissionsManager2;
}

namespace Client {

class UIManager;

// A source that raises Updated on any event of the types it listens to; what it listens to
// it leaves on StopListening or when it goes.
class BusReminderSource : public ReminderSourceBase {
public:
    ~BusReminderSource() override;

protected:
    // Defined in ReminderSourceSupport.h, for the sources' own files.
    template <class E>
    void ListenTo();
    void StopListening();

private:
    template <class E>
    void OnAny(const E&) {
        RaiseUpdated();
    }

    std::vector<std::function<void()>> unsubscribers_;
};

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
    bool hasRegistered_ = false;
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


// The eligible rewards of one pass: a counter, or the urgent mark.
class BattlePassReminderSource final : public BusReminderSource {
public:
    // The normal or the arena pass by the alias row's type ids; any other key is an
    // ArgumentException "Invalid battle pass type: " and the key.
    BattlePassReminderSource(const std::string& battlePassType, bool isCounter);
    ~BattlePassReminderSource() override;
    ReminderData Get() override;
    ReminderStyle GetStyle() override { return ReminderStyle::CreateDefault(); }

private:
    std::shared_ptr<Meta::Managers::AbstractBattlePassManager> battlepassManager_;
    bool isCounter_;
};

// The campaign chests that can be opened now.
class CampaignChestReminderSource final : public BusReminderSource {
public:
    CampaignChestReminderSource();
    ~CampaignChestReminderSource() override;
    ReminderData Get() override;
    ReminderStyle GetStyle() override { return ReminderStyle::CreateDefault(); }
};

// The daily-quest rewards completed and not claimed.
class DailyQuestReminderSource final : public BusReminderSource {
public:
    DailyQuestReminderSource();
    ~DailyQuestReminderSource() override;
    ReminderData Get() override;
    ReminderStyle GetStyle() override { return ReminderStyle::CreateDefault(); }
};

// The completed, unclaimed collection tasks while the hero collection is open.
class HeroCollectionReminderSource final : public ReminderSourceBase {
public:
    static constexpr const char* ReminderTimerKey = "HeroCollectionServicereminderTimer";
    static constexpr float ReminderUpdateInterval = 1.0f;

    HeroCollectionReminderSource();
    ~HeroCollectionReminderSource() override;
    ReminderData Get() override;
    ReminderStyle GetStyle() override { return ReminderStyle::CreateDefault(); }
    void Update() { RaiseUpdated(); }

private:
    std::shared_ptr<Meta::Managers::HeroCollectionService> heroCollectionService_;
};

// A new hero first, then the collection claims, then a hero or talent that can be upgraded.
class HeroesReminderSource final : public BusReminderSource {
public:
    HeroesReminderSource();
    ~HeroesReminderSource() override;
    ReminderData Get() override;
    ReminderStyle GetStyle() override { return ReminderStyle::CreateDefault(); }

private:
    std::shared_ptr<Meta::Managers::HeroesManager> heroesManager_;
    std::shared_ptr<Meta::Managers::HeroTalentService> heroTalentService_;
    std::shared_ptr<Meta::Managers::HeroCollectionService> heroCollectionService_;
};

// The free mark while some store of the idle chest is full.
class IdleChestReminderSource final : public BusReminderSource {
public:
    IdleChestReminderSource();
    ~IdleChestReminderSource() override;
    ReminderData Get() override;
    ReminderStyle GetStyle() override { return ReminderStyle::CreateDefault(); }
};

// The update mark while a location skin is still new; refreshed by an unlock and by the
// location selection popup opening.
class LocationCampaignSkinsReminderSource final : public BusReminderSource {
public:
    static constexpr const char* LocationSelectPopup = "UIPopupLocationSelect";

    LocationCampaignSkinsReminderSource();
    ~LocationCampaignSkinsReminderSource() override;
    void Init();
    void Tear();
    ReminderData Get() override;
    ReminderStyle GetStyle() override { return ReminderStyle::CreateDefault(); }

private:
    std::shared_ptr<Meta::Managers::LocationSkinService> service_;
    std::shared_ptr<UIManager> uiManager_;
    uint64_t popupToken_ = 0;
    bool isInitialized_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ContentUnlockReminderSource, "Client.ContentUnlockReminderSource")
EMBER_TYPE_NAME(Client::GloryRoadReminderSource, "Client.GloryRoadReminderSource")
EMBER_TYPE_NAME(Client::HeadHuntReminderSource, "Client.HeadHuntReminderSource")
EMBER_TYPE_NAME(Client::ExpeditionsReminderSource, "Client.ExpeditionsReminderSource")
EMBER_TYPE_NAME(Client::LibraryReminderSource, "Client.LibraryReminderSource")
EMBER_TYPE_NAME(Client::BattlePassReminderSource, "Client.BattlePassReminderSource")
EMBER_TYPE_NAME(Client::CampaignChestReminderSource, "Client.CampaignChestReminderSource")
EMBER_TYPE_NAME(Client::DailyQuestReminderSource, "Client.DailyQuestReminderSource")
EMBER_TYPE_NAME(Client::HeroCollectionReminderSource, "Client.HeroCollectionReminderSource")
EMBER_TYPE_NAME(Client::HeroesReminderSource, "Client.HeroesReminderSource")
EMBER_TYPE_NAME(Client::IdleChestReminderSource, "Client.IdleChestReminderSource")
EMBER_TYPE_NAME(Client::LocationCampaignSkinsReminderSource, "Client.LocationCampaignSkinsReminderSource")
