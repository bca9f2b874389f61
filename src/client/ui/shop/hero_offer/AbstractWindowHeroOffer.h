#pragma once
// The base of the hero offer windows that sell one offer themselves: the hero's showcase (kept
// while the same hero shows), its rewards and countdown, the purchase as the window's own
// transaction, and the delayed currency held back while the card-draw scene plays.

#include <functional>
#include <memory>
#include <string>

#include "client/core/ITransaction.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/TransactionEvents.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/ui/shop/hero_offer/UIWindowHeroOffer.h"
#include "platform/SceneNode.h"
#include "records/economy/EventTransactionCurrencyDelayed.h"

namespace Meta::Managers {
class IShopOffer;
}

namespace Client {

class UIRarityHeader;
class UISquadView;

// The parts and the state the hero offer windows share, apart from their setup type.
class HeroOfferWindowCore {
public:
    HeroOfferWindowCore();
    ~HeroOfferWindowCore();

    void InitializeCore(std::function<void()> onTimerExpired, std::function<void()> onHeroButton);
    // Nothing while the same hero shows; otherwise the old model goes and the new one is shown.
    void SetHero(const Model::Configs::HeroConfig& hero);
    void SetRewards(const Meta::Managers::BankOfferLobbyHero& offer);
    void SetTimer(const Meta::Managers::BankOfferLobbyHero& offer);
    void HoldDelayed(const Meta::BusEvents::EventTransactionCurrencyDelayed& event, const std::string& offerKey);
    // The hero info window over this one, for the hero only.
    static void OpenHeroInfo(const Model::Configs::HeroConfig* hero);
    // The final hook: what waits is booked, the follower released and the model destroyed.
    void FinalCore();

    Platform::SceneNode* HeroModel() const { return heroModel_.Get(); }
    int HeroModelsMade() const { return heroModelsMade_; }
    const HeroOfferDelayedCurrency& DelayedCurrency() const { return delayed_; }

    std::weak_ptr<ResourceObjectCameraFollower> follower_;
    std::weak_ptr<Platform::RawImage> rawImage_;
    std::weak_ptr<Platform::Label> heroName_;
    std::weak_ptr<UIHeroShowcase> showcase_;
    std::weak_ptr<UIRarityHeader> rarityHeader_;
    std::weak_ptr<UIButton> heroOfferButton_;
    std::weak_ptr<Platform::Image> coinImage_;
    std::weak_ptr<Platform::Label> coinAmount_;
    std::weak_ptr<Platform::Image> gemImage_;
    std::weak_ptr<Platform::Label> gemAmount_;
    std::weak_ptr<UISquadView> rewardHeroCard_;
    std::weak_ptr<Platform::Label> rewardHeroName_;
    std::weak_ptr<UICloudTimer> timer_;
    std::weak_ptr<Platform::Camera> camera_;
    std::weak_ptr<SetCanvasBoundsIOS> safeZone_;
    std::shared_ptr<const CameraHeroInfoSettings> cameraHeroesSettings_;
    std::weak_ptr<UIDelayedRewardEmitSource> emitSource_;

private:
    std::unique_ptr<CameraHeroInfoController> cameraController_;
    std::string currentHero_;
    Platform::NodeHandle heroModel_;
    int heroModelsMade_ = 0;
    HeroOfferDelayedCurrency delayed_;
};

template <class TSetup>
class AbstractWindowHeroOffer : public UIWindowBase<TSetup>,
                                public Shop::ITransactionSource,
                                public HeroOfferWindowCore {
public:
    static constexpr const char* CheckGachaSceneIsClosedKey = HeroOfferDelayedCurrency::TimerKey;

    ~AbstractWindowHeroOffer() override { UnsubscribeEvents(); }

    bool IsMyTransaction(const Shop::ITransaction& transaction) const override {
        return pendingTransaction_ != nullptr && pendingTransaction_.get() == &transaction;
    }
    // Input goes off until the purchase ends.
    void RunTransaction() override {
        SetInputAvailability(false);
        pendingTransaction_ = RunSelectedTransaction();
    }
    void Final() override {
        UIWindowBase<TSetup>::Final();
        FinalCore();
    }

protected:
    virtual const Model::Configs::HeroConfig* HeroConfigForInfo() const = 0;
    virtual std::shared_ptr<Meta::Managers::BankOfferLobbyHero> SelectedOffer() const = 0;
    virtual Shop::TransactionPtr RunSelectedTransaction() = 0;
    virtual void SetInputAvailability(bool isAvailable) = 0;
    virtual void UpdateControls() = 0;
    virtual void OnTimerExpired() { this->Close(); }

    void Initialize() override {
        UIWindowBase<TSetup>::Initialize();
        InitializeCore([this] { OnTimerExpired(); }, [this] { HeroOfferWindowCore::OpenHeroInfo(HeroConfigForInfo()); });
    }
    void Subscribe() override {
        if (subscribed_) return;
        subscribed_ = true;
        auto& bus = ServiceBus::Instance();
        bus.Subscribe<EventTransactionEnded>(this, &AbstractWindowHeroOffer::OnTransactionEnded);
        bus.Subscribe<Meta::BusEvents::EventTransactionCurrencyDelayed>(this, &AbstractWindowHeroOffer::OnCurrencyDelayed);
    }
    void Unsubscribe() override { UnsubscribeEvents(); }

private:
    void UnsubscribeEvents() {
        if (!subscribed_) return;
        subscribed_ = false;
        auto& bus = ServiceBus::Instance();
        bus.Unsubscribe<EventTransactionEnded>(this, &AbstractWindowHeroOffer::OnTransactionEnded);
        bus.Unsubscribe<Meta::BusEvents::EventTransactionCurrencyDelayed>(this,
                                                                           &AbstractWindowHeroOffer::OnCurrencyDelayed);
    }
    void OnTransactionEnded(const EventTransactionEnded& event) {
        SetInputAvailability(true);
        if (event.Transaction() != nullptr && IsMyTransaction(*event.Transaction())) {
            pendingTransaction_ = nullptr;
            UpdateControls();
        }
    }
    void OnCurrencyDelayed(const Meta::BusEvents::EventTransactionCurrencyDelayed& event) {
        auto offer = SelectedOffer();
        if (offer != nullptr && offer->OfferConfig() != nullptr) HoldDelayed(event, offer->OfferConfig()->Key());
    }

    Shop::TransactionPtr pendingTransaction_;
    bool subscribed_ = false;
};

}  // namespace Client
