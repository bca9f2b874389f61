/*
 * Declares the setup that carries a placement and the window that shows the offer behind it. The
 * window receives the placement in SetContent, keeps the offer it leads to and answers its base
 * class from that offer: which one is selected, which hero to describe and how to start the
 * purchase. The mode follows from the offer's state in UpdateControls and can only be read from
 * outside.
 */
#pragma once
// The hero gift window: one lobby hero offer that unlocks by criteria, shown as not yet
// unlocked, buyable or bought, with a way to the shop.

#include <memory>
#include <string_view>

#include "base/TypeName.h"
#include "client/ui/shop/hero_offer/AbstractWindowHeroOffer.h"

namespace Model::Configs {
class PlacementLobbyOfferHeroGiftConfig;
}

namespace Client {

class UISetupWindowHeroOfferGift final : public AbstractUISetup {
public:
    explicit UISetupWindowHeroOfferGift(const Model::Configs::PlacementLobbyOfferHeroGiftConfig* placement = nullptr)
        : Placement(placement) {}
    ~UISetupWindowHeroOfferGift() override;
    std::string_view TypeName() const override { return "UISetupWindowHeroOfferGift"; }

    // A bare pointer that is not owned, so the row has to outlive the setup. With the default
    // null, SetContent returns false.
    const Model::Configs::PlacementLobbyOfferHeroGiftConfig* Placement;
};

class UIWindowHeroOfferGift final : public AbstractWindowHeroOffer<UISetupWindowHeroOfferGift> {
public:
    enum class Mode { CriteriaIsNotMet = 0, CriteriaMet = 1, Bought = 2 };

    UIWindowHeroOfferGift();
    ~UIWindowHeroOfferGift() override;

    Mode CurrentMode() const { return mode_; }
    // Null until UpdateControls has made a buy button. Going over to Bought does not clear it.
    Platform::SceneNode* PriceButton() const { return buttonBuy_.Get(); }
    void ButtonGoToStoreClicked();
    static const Platform::SerializedMembers<UIWindowHeroOfferGift>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupWindowHeroOfferGift& setup) override;
    const Model::Configs::HeroConfig* HeroConfigForInfo() const override;
    std::shared_ptr<Meta::Managers::BankOfferLobbyHero> SelectedOffer() const override { return offer_; }
    Shop::TransactionPtr RunSelectedTransaction() override;
    // The gift window keeps its input while a purchase runs.
    void SetInputAvailability(bool) override {}
    void UpdateControls() override;
    void OnTimerExpired() override;

private:
    void SetMode(Mode mode);
    bool IsCriteriaMet() const;

    Platform::NodeHandle modeCriteriaIsNotMet_;
    Platform::NodeHandle modeCriteriaMet_;
    Platform::NodeHandle modeBought_;
    Platform::NodeHandle buyContainer_;
    std::weak_ptr<UIButton> buttonGoToStore_;
    // Looked up again by each SetContent; null if the placement leads to no offer.
    std::shared_ptr<Meta::Managers::BankOfferLobbyHero> offer_;
    Platform::NodeHandle buttonBuy_;
    // Reads as locked until UpdateControls has run for a found offer.
    Mode mode_ = Mode::CriteriaIsNotMet;
};

void RegisterHeroOfferGiftTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::UISetupWindowHeroOfferGift, "Client.UISetupWindowHeroOfferGift")
EMBER_TYPE_NAME(Client::UIWindowHeroOfferGift, "Client.UIWindowHeroOfferGift")
