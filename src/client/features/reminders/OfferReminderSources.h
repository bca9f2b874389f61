#pragma once
// The shop's badge sources: a free offer on the shop page, the free offer of one offer card,
// the lobby placements that ask for a mark, and the premium campaign. They work between Init
// and Tear; without Init they still answer Get but never raise Updated by themselves.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

#include "base/TypeName.h"
#include "client/features/reminders/LobbyReminderSources.h"

namespace Model::Configs {
class IOffer;
}
namespace Meta::BusEvents {
struct EventOffersChanged;
}
namespace Meta::Managers {
class IShopOffer;
}

namespace Client {

// The free mark while some shop offer placed on the shop page costs 0 of a currency, is
// neither on cooldown nor bought, and meets its criteria.
class BankReminderFreeOfferSource final : public ReminderSourceBase {
public:
    static constexpr const char* TimerKeyPrefix = "BankReminderFreeOfferSource_";
    static constexpr float UpdateInterval = 1.0f;

    BankReminderFreeOfferSource();
    ~BankReminderFreeOfferSource() override;
    // The suffix keeps side-by-side sources apart ("page_home_composite", "shop").
    void Init(const std::string& timerKey);
    void Tear();
    ReminderData Get() override;
    ReminderStyle GetStyle() override { return ReminderStyle::CreateDefault(); }
    void Notify() { RaiseUpdated(); }
    // Rebuilds the shop page's offer rows; raises nothing, the timer entry does.
    void RefreshContentOnOffersChanged();
    const std::string& TimerKey() const { return timerKey_; }

private:
    void OnOffersChanged(const Meta::BusEvents::EventOffersChanged&) { RefreshContentOnOffersChanged(); }

    std::string timerKey_;
    // Offer rows by identity.
    std::unordered_set<const Model::Configs::IOffer*> bankPageOffers_;
    bool isInitialized_ = false;
};

// One offer card's free mark: its offer is free, not bought and not on cooldown. Each Init
// takes the next number of a count shared by every card for the program's life.
class OfferCooldownFreeReminderSource final : public ReminderSourceBase {
public:
    static constexpr const char* TimerKeyPrefix = "OfferCooldownFreeReminderSource";
    static constexpr float UpdateInterval = 1.0f;

    OfferCooldownFreeReminderSource();
    ~OfferCooldownFreeReminderSource() override;
    void Init();
    void SetContent(std::shared_ptr<Meta::Managers::IShopOffer> offer);
    void Tear();
    ReminderData Get() override;
    ReminderStyle GetStyle() override { return ReminderStyle::CreateDefault(); }
    void Notify() { RaiseUpdated(); }
    const std::string& TimerKey() const { return id_; }

private:
    static int32_t internalCounter_;

    std::shared_ptr<Meta::Managers::IShopOffer> offer_;
    std::string id_;
    bool isInitialized_ = false;
};

// The free mark while an active lobby placement asks for a reminder.
class PlacementReminderSource final : public ReminderSourceBase {
public:
    static constexpr const char* TimerKeyPrefix = "PlacementReminderSource_";
    static constexpr float UpdateInterval = 1.0f;

    PlacementReminderSource();
    ~PlacementReminderSource() override;
    // Optional: a page may keep the source in a composite that other children refresh.
    void Init(const std::string& timerKey);
    void Tear();
    ReminderData Get() override;
    ReminderStyle GetStyle() override { return ReminderStyle::CreateDefault(); }
    void Notify() { RaiseUpdated(); }

private:
    std::string timerKey_;
    bool isInitialized_ = false;
};

// The premium campaign: new while its placement is active and its content unvisited; once
// bought, also its reached and ungathered rewards.
class PremiumCampaignReminderSource final : public BusReminderSource {
public:
    PremiumCampaignReminderSource();
    ~PremiumCampaignReminderSource() override;
    void Init();
    void Tear();
    ReminderData Get() override;
    ReminderStyle GetStyle() override { return ReminderStyle::CreateDefault(); }

private:
    bool isInitialized_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::BankReminderFreeOfferSource, "Client.BankReminderFreeOfferSource")
EMBER_TYPE_NAME(Client::OfferCooldownFreeReminderSource, "Client.OfferCooldownFreeReminderSource")
EMBER_TYPE_NAME(Client::PlacementReminderSource, "Client.PlacementReminderSource")
EMBER_TYPE_NAME(Client::PremiumCampaignReminderSource, "Client.PremiumCampaignReminderSource")
