#pragma once
// The live shop offers: one kind per offer table, each over its row and its saved record in
// the "offers" section. Most kinds are the generic base over their row type; the lobby troops,
// selectable-hero and premium battle pass offers keep a bought state of their own.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/economy/OfferData.h"
#include "services/IServiceLocator.h"
#include "services/economy/IOfferCriteria.h"
#include "services/economy/IOfferPrice.h"
#include "services/economy/IShopOffer.h"
#include "services/progression/ICriteriaChecker.h"

namespace Model::Configs {
class IOffer;
class OfferBankChestConfig;
class OfferBankDailyConfig;
class OfferBattlepassLevelsConfig;
class OfferBeginnerConfig;
class OfferCurrencyConfig;
class OfferDaruvDemoConfig;
class OfferHeroConfig;
class OfferHeroSkinConfig;
class OfferLobbyCurrencyConfig;
class OfferLobbyHeroConfig;
class OfferLobbyTroopsConfig;
class OfferPremiumBattlepassConfig;
class OfferPremiumCampaignConfig;
class OfferSelectableHeroConfig;
class OfferSubscriptionConfig;
class OfferTroopsConfig;
class OfferVipDemoConfig;
class SkuConfig;
}  // namespace Model::Configs

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {

class OfferService;
using OfferRecordPtr = std::shared_ptr<SaveData::OfferData>;

// The price of an offer row: its SKU when it has one, else its currency price (even with no
// currency).
struct IOfferExtensions {
    static std::unique_ptr<IOfferPrice> GetPrice(const Model::Configs::IOffer& offer);
};

// The store id the meta compares: the Android one.
struct SkuConfigExtension {
    static const std::optional<std::string>& GetSkuByPlatform(const Model::Configs::SkuConfig& sku);
};

// Follows an offer row's purchase criterion and keeps its progress in the offer's record.
class OfferCriteriaChecker final : public IOfferCriteria {
public:
    static constexpr std::string_view CriteriaCountKey = "criteria_count";
    static constexpr std::string_view DescriptionKey = "caption_condition_is_not_met";

    OfferCriteriaChecker(const IShopOffer& owner, const Model::Configs::IOffer& row, OfferRecordPtr record);
    ~OfferCriteriaChecker() override;
    OfferCriteriaChecker(const OfferCriteriaChecker&) = delete;
    OfferCriteriaChecker& operator=(const OfferCriteriaChecker&) = delete;

    void InitializeCriteria(Core::ServiceLocation::IServiceLocator& serviceLocator);
    void TearDownCriteria();
    bool IsCriteriaMet() const override;
    std::string Description() const override { return std::string(DescriptionKey); }
    // The running checker, or none.
    const std::shared_ptr<ICriteriaChecker>& Checker() const { return checker_; }

private:
    void OnProgressChanged();
    void Unsubscribe();

    const IShopOffer& owner_;
    const Model::Configs::IOffer& row_;
    OfferRecordPtr record_;
    std::shared_ptr<ICriteriaChecker> checker_;
    std::optional<ICriteriaChecker::SubscriptionToken> token_;
    std::shared_ptr<Core::Bus::IBusPublisher> bus_;
    // Weak: the registry owns its offers.
    std::weak_ptr<OfferService> offerService_;
};

// What every kind over a row and a record shares; kinds derive from AbstractBankOffer.
class BankOfferCore : public IShopOffer, public IShopOfferPayoutCheck {
public:
    static constexpr std::string_view IsBoughtKey = "is_bought";

    const Model::Configs::IOffer* OfferConfig() const override { return offerConfig_; }
    const IOfferPrice* Price() const override { return price_.get(); }
    const IOfferCriteria* Criteria() const override { return &criteria_; }
    const Model::Configs::ActionOfferConfig* OnCriteria() const override;
    const ShopOfferRecord& SaveData() const override { return *saveData_; }
    bool IsBought() const override;
    void SetIsBought(bool value);
    bool IsOnCooldown() const override;
    void CheckRestrictions() const override;
    void Payout() override;
    void CheckPayout() const override;
    void InitializeCriteria(Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    void TearDownCriteria() override;
    const IOfferFlagController* GetFlagController() override { return nullptr; }

    const OfferCriteriaChecker& CriteriaChecker() const { return criteria_; }

protected:
    BankOfferCore(Core::ServiceLocation::IServiceLocator& serviceLocator, OfferRecordPtr saveData,
                  const Model::Configs::IOffer* row);

    // The restriction steps the kinds combine.
    void ThrowIfBought() const;
    void ThrowIfCriteriaNotMet() const;
    // Bought while the offer still has an expiry.
    bool BoughtWithExpiry() const;

    Core::ServiceLocation::IServiceLocator& ServiceLocator() const { return *serviceLocator_; }

private:
    Core::ServiceLocation::IServiceLocator* serviceLocator_;
    OfferRecordPtr saveData_;
    const Model::Configs::IOffer* offerConfig_;
    std::unique_ptr<IOfferPrice> price_;
    OfferCriteriaChecker criteria_;
};

// The generic base over a row type.
template <class TRow>
class AbstractBankOffer : public BankOfferCore {
public:
    AbstractBankOffer(Core::ServiceLocation::IServiceLocator& serviceLocator, OfferRecordPtr saveData,
                      const Model::Configs::IOffer* row)
        : BankOfferCore(serviceLocator, std::move(saveData), row) {}

    // The row as its own type, or null when it is of another type.
    const TRow* Config() const { return dynamic_cast<const TRow*>(OfferConfig()); }
};

// A repeatable kind: refused as bought only when it can be bought once, and on cooldown only
// when it uses one; the cooldown never refuses a purchase.
template <class TRow>
class AbstractBankOfferSettings : public AbstractBankOffer<TRow> {
public:
    using AbstractBankOffer<TRow>::AbstractBankOffer;

    virtual bool IsCanBoughtOnce() const { return false; }
    virtual bool UseCooldown() const { return false; }

    bool IsOnCooldown() const override { return UseCooldown() && AbstractBankOffer<TRow>::IsOnCooldown(); }
    void CheckRestrictions() const override {
        if (IsCanBoughtOnce()) this->ThrowIfBought();
        this->ThrowIfCriteriaNotMet();
    }
};

// May be bought again once bought without an expiry; refused while on cooldown.
class BankOfferChest final : public AbstractBankOffer<Model::Configs::OfferBankChestConfig> {
public:
    using AbstractBankOffer::AbstractBankOffer;
    void CheckRestrictions() const override;
};

class BankOfferDaily final : public AbstractBankOffer<Model::Configs::OfferBankDailyConfig> {
public:
    using AbstractBankOffer::AbstractBankOffer;
};

class BankOfferBattlepassLevels final : public AbstractBankOfferSettings<Model::Configs::OfferBattlepassLevelsConfig> {
public:
    using AbstractBankOfferSettings::AbstractBankOfferSettings;
    bool UseCooldown() const override { return true; }
};

class BankBeginnerOffer final : public AbstractBankOffer<Model::Configs::OfferBeginnerConfig> {
public:
    using AbstractBankOffer::AbstractBankOffer;
};

class BankOfferCurrency final : public AbstractBankOfferSettings<Model::Configs::OfferCurrencyConfig> {
public:
    using AbstractBankOfferSettings::AbstractBankOfferSettings;
    bool UseCooldown() const override { return true; }
};

class BankOfferHero final : public AbstractBankOffer<Model::Configs::OfferHeroConfig> {
public:
    using AbstractBankOffer::AbstractBankOffer;
};

class BankOfferHeroSkin final : public AbstractBankOffer<Model::Configs::OfferHeroSkinConfig> {
public:
    using AbstractBankOffer::AbstractBankOffer;
};

class BankOfferLobbyCurrency final : public AbstractBankOffer<Model::Configs::OfferLobbyCurrencyConfig> {
public:
    using AbstractBankOffer::AbstractBankOffer;
};

// Its promo flag shows while its criterion is open.
class BankOfferLobbyHero final : public AbstractBankOffer<Model::Configs::OfferLobbyHeroConfig> {
public:
    using AbstractBankOffer::AbstractBankOffer;
    const IOfferFlagController* GetFlagController() override;

private:
    std::unique_ptr<FlagControllerIsCriteriaNotMet> flagController_;
};

class BankOfferDemoDaruv final : public AbstractBankOffer<Model::Configs::OfferDaruvDemoConfig> {
public:
    using AbstractBankOffer::AbstractBankOffer;
};

class BankOfferDemoVip final : public AbstractBankOffer<Model::Configs::OfferVipDemoConfig> {
public:
    using AbstractBankOffer::AbstractBankOffer;
};

class BankOfferTroops final : public AbstractBankOffer<Model::Configs::OfferTroopsConfig> {
public:
    using AbstractBankOffer::AbstractBankOffer;
};

class BankOfferSubscription final : public AbstractBankOfferSettings<Model::Configs::OfferSubscriptionConfig> {
public:
    using AbstractBankOfferSettings::AbstractBankOfferSettings;
};

// Starts its premium campaign task set when it is added.
class BankOfferPremiumCampaign final : public AbstractBankOffer<Model::Configs::OfferPremiumCampaignConfig>,
                                       public IOfferActionOnAdd {
public:
    using AbstractBankOffer::AbstractBankOffer;
    void OnOfferAdd() override;
};

// Troop chest bundles bought up to the row's limit, the first purchase possibly doubled.
class BankOfferLobbyTroops final : public IShopOffer, public IShopOfferPayoutCheck {
public:
    static constexpr std::string_view BuyCountKey = "buy_count";
    static constexpr std::string_view DoubleRewardAvailableKey = "double_reward_available";

    BankOfferLobbyTroops(Core::ServiceLocation::IServiceLocator& serviceLocator, OfferRecordPtr saveData,
                         const Model::Configs::IOffer* row);

    const Model::Configs::IOffer* OfferConfig() const override;
    const IOfferPrice* Price() const override { return price_.get(); }
    const IOfferCriteria* Criteria() const override { return &criteria_; }
    const Model::Configs::ActionOfferConfig* OnCriteria() const override { return nullptr; }
    const ShopOfferRecord& SaveData() const override { return *saveData_; }
    bool IsOnCooldown() const override;
    bool IsBought() const override;
    void CheckRestrictions() const override;
    void Payout() override;
    void CheckPayout() const override;
    void InitializeCriteria(Core::ServiceLocation::IServiceLocator&) override {}
    void TearDownCriteria() override {}
    const IOfferFlagController* GetFlagController() override { return nullptr; }

    int64_t BuyCount() const;
    int64_t RemainingLimit() const;
    bool IsDoubleRewardAvailable() const;

private:
    Core::ServiceLocation::IServiceLocator* serviceLocator_;
    OfferRecordPtr saveData_;
    const Model::Configs::OfferLobbyTroopsConfig* row_;
    std::unique_ptr<IOfferPrice> price_;
    EmptyCriteriaChecker criteria_;
};

// Grants the one or three heroes the player chose; finds its row by the record's key.
class BankOfferSelectableHero final : public IShopOffer, public IShopOfferPayoutCheck {
public:
    static constexpr std::string_view IsBoughtKey = "is_bought";
    static constexpr std::string_view SelectedHeroesKey = "selected_heroes";
    static constexpr int32_t SlotCount = 3;

    BankOfferSelectableHero(Core::ServiceLocation::IServiceLocator& serviceLocator, OfferRecordPtr saveData);

    const Model::Configs::IOffer* OfferConfig() const override;
    const IOfferPrice* Price() const override { return price_.get(); }
    const IOfferCriteria* Criteria() const override { return &criteria_; }
    const Model::Configs::ActionOfferConfig* OnCriteria() const override { return nullptr; }
    const ShopOfferRecord& SaveData() const override { return *saveData_; }
    bool IsOnCooldown() const override;
    bool IsBought() const override;
    void CheckRestrictions() const override;
    void Payout() override;
    void CheckPayout() const override;
    void InitializeCriteria(Core::ServiceLocation::IServiceLocator&) override {}
    void TearDownCriteria() override {}
    const IOfferFlagController* GetFlagController() override { return nullptr; }

    // Slots 0 to 2; any other index is refused.
    void SetSelectedHero(const std::string& heroId, int32_t index);
    std::vector<std::string> GetSelectedHeroes() const;

private:
    Core::ServiceLocation::IServiceLocator* serviceLocator_;
    OfferRecordPtr saveData_;
    const Model::Configs::OfferSelectableHeroConfig* row_;
    std::unique_ptr<IOfferPrice> price_;
    EmptyCriteriaChecker criteria_;
};

// Bought whenever the seasonal pass is upgraded, by this offer or any other way; keeps nothing
// in its record. Finds its row by the record's key.
class BankOfferBattlepassPremium final : public IShopOffer, public IShopOfferPayoutCheck {
public:
    BankOfferBattlepassPremium(Core::ServiceLocation::IServiceLocator& serviceLocator, OfferRecordPtr saveData);

    const Model::Configs::IOffer* OfferConfig() const override;
    const IOfferPrice* Price() const override { return price_.get(); }
    const IOfferCriteria* Criteria() const override { return &criteria_; }
    const Model::Configs::ActionOfferConfig* OnCriteria() const override { return nullptr; }
    const ShopOfferRecord& SaveData() const override { return *saveData_; }
    bool IsOnCooldown() const override { return false; }
    bool IsBought() const override;
    void CheckRestrictions() const override {}
    void Payout() override;
    void CheckPayout() const override;
    void InitializeCriteria(Core::ServiceLocation::IServiceLocator&) override {}
    void TearDownCriteria() override {}
    const IOfferFlagController* GetFlagController() override { return nullptr; }

private:
    Core::ServiceLocation::IServiceLocator* serviceLocator_;
    OfferRecordPtr saveData_;
    const Model::Configs::OfferPremiumBattlepassConfig* row_;
    std::unique_ptr<IOfferPrice> price_;
    EmptyCriteriaChecker criteria_;
};

// A neutral offer over any row: never bought, never refused, grants nothing.
class BankOfferMock final : public IShopOffer {
public:
    BankOfferMock(OfferRecordPtr saveData, const Model::Configs::IOffer& row);

    const Model::Configs::IOffer* OfferConfig() const override { return row_; }
    const IOfferPrice* Price() const override { return price_.get(); }
    const IOfferCriteria* Criteria() const override { return &criteria_; }
    const Model::Configs::ActionOfferConfig* OnCriteria() const override { return nullptr; }
    const ShopOfferRecord& SaveData() const override { return *saveData_; }
    bool IsOnCooldown() const override { return false; }
    bool IsBought() const override { return false; }
    void CheckRestrictions() const override {}
    void Payout() override {}
    void InitializeCriteria(Core::ServiceLocation::IServiceLocator&) override {}
    void TearDownCriteria() override {}
    const IOfferFlagController* GetFlagController() override { return nullptr; }

private:
    OfferRecordPtr saveData_;
    const Model::Configs::IOffer* row_;
    std::unique_ptr<IOfferPrice> price_;
    EmptyCriteriaChecker criteria_;
};

}  // namespace Meta::Managers
