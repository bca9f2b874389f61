#pragma once
// The currency bar's single counters: soft and hard currency with their buy buttons, hunt
// medals, talent currency against its maximum, and library keys against their generation
// limit with the time to the next key.

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "client/ui/shop/currency/AbstractUICurrencyView.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class CurrencyConfig;
}
namespace Meta::Managers {
class IPlayerWalletManager;
class PlayerWalletTimeManager;
}  // namespace Meta::Managers

namespace Client {

class UISimplePopupMultistring;

// A counter of one currency from the wallet, which leaves out what is still flying in.
class UICurrencyViewWallet : public AbstractUICurrencyView {
public:
    ~UICurrencyViewWallet() override;
    int32_t GetAmount() const override;
    // The view's currency, from the alias table; null without one.
    virtual const Model::Configs::CurrencyConfig* Currency() const = 0;

protected:
    UICurrencyViewWallet();
    std::shared_ptr<Meta::Managers::IPlayerWalletManager> Wallet() const;

private:
    mutable std::shared_ptr<Meta::Managers::IPlayerWalletManager> playerWalletManager_;
};

// Soft and hard: shown on the generic rule; the buy button opens the shop at the currency.
class UICurrencyViewBuyable : public UICurrencyViewWallet {
public:
    ~UICurrencyViewBuyable() override;
    bool IsContentVisible() const override;
    void ButtonBuyClicked();

protected:
    UICurrencyViewBuyable();
    void Initialize() override;
};

class UICurrencyViewSoft final : public UICurrencyViewBuyable {
public:
    UICurrencyViewSoft();
    ~UICurrencyViewSoft() override;
    const Model::Configs::CurrencyConfig* Currency() const override;
    static const Platform::SerializedMembers<UICurrencyViewSoft>& Serialized();
};

class UICurrencyViewHard final : public UICurrencyViewBuyable {
public:
    UICurrencyViewHard();
    ~UICurrencyViewHard() override;
    const Model::Configs::CurrencyConfig* Currency() const override;
    static const Platform::SerializedMembers<UICurrencyViewHard>& Serialized();
};

class UICurrencyViewHuntMedal final : public UICurrencyViewWallet {
public:
    UICurrencyViewHuntMedal();
    ~UICurrencyViewHuntMedal() override;
    bool IsContentVisible() const override;
    const Model::Configs::CurrencyConfig* Currency() const override;
    static const Platform::SerializedMembers<UICurrencyViewHuntMedal>& Serialized();
};

class UICurrencyViewTalentCurrency final : public UICurrencyViewWallet {
public:
    UICurrencyViewTalentCurrency();
    ~UICurrencyViewTalentCurrency() override;
    bool IsContentVisible() const override;
    const Model::Configs::CurrencyConfig* Currency() const override;
    // "{0}/{1}" of the amount and the currency's maximum.
    void RefreshContent(int32_t prevAmount) override;
    static const Platform::SerializedMembers<UICurrencyViewTalentCurrency>& Serialized();
};

class UICurrencyViewLibraryKeys final : public UICurrencyViewWallet {
public:
    static constexpr int32_t TimerFrames = 30;

    UICurrencyViewLibraryKeys();
    ~UICurrencyViewLibraryKeys() override;
    bool IsContentVisible() const override { return true; }
    const Model::Configs::CurrencyConfig* Currency() const override;
    // "{0}/{1}" of the amount and the generation limit.
    void RefreshContent(int32_t prevAmount) override;
    void UpdatePerFrame() override;
    void RefreshTimer();
    void ButtonHintKeysClicked();
    static const Platform::SerializedMembers<UICurrencyViewLibraryKeys>& Serialized();

protected:
    void Initialize() override;

private:
    Platform::NodeHandle objectTime_;
    std::weak_ptr<Platform::Label> captionGenerationTime_;
    std::weak_ptr<UIButton> buttonHintKeys_;
    std::weak_ptr<UISimplePopupMultistring> simplePopupKeys_;
    std::shared_ptr<Meta::Managers::PlayerWalletTimeManager> playerWalletTimeManager_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UICurrencyViewSoft, "Client.UICurrencyViewSoft")
EMBER_TYPE_NAME(Client::UICurrencyViewHard, "Client.UICurrencyViewHard")
EMBER_TYPE_NAME(Client::UICurrencyViewHuntMedal, "Client.UICurrencyViewHuntMedal")
EMBER_TYPE_NAME(Client::UICurrencyViewTalentCurrency, "Client.UICurrencyViewTalentCurrency")
EMBER_TYPE_NAME(Client::UICurrencyViewLibraryKeys, "Client.UICurrencyViewLibraryKeys")
