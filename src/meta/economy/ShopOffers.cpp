/*
 * Implements the shop offers: their price, purchase checks, payout and unlock criteria, over a
 * saved record of named values. CheckRestrictions and CheckPayout throw when a purchase must not
 * go ahead; the Payout methods here do not call them, so the caller runs them first. Where a
 * payout is noted in the record, this happens after the reward was granted, so a reward that
 * throws leaves the offer unbought. OfferCriteriaChecker keeps criteria progress in the same
 * record, which lets counting resume when the offer is built again.
 */
#include "meta/economy/ShopOffers.h"

#include <charconv>
#include <limits>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/economy/ActionOfferConfig.h"
#include "config/economy/CriteriaConfig.h"
#include "config/economy/IOffer.h"
#include "config/economy/OfferBankChestConfig.h"
#include "config/economy/OfferLobbyHeroConfig.h"
#include "config/economy/OfferLobbyTroopsConfig.h"
#include "config/economy/OfferPremiumBattlepassConfig.h"
#include "config/economy/OfferPremiumCampaignConfig.h"
#include "config/economy/OfferSelectableHeroConfig.h"
#include "config/economy/SkuConfig.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/OfferEvents.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "services/IBusPublisher.h"
#include "services/progression/IPremiumCampaignService.h"

namespace Meta::Managers {

namespace {

using Value = SaveData::OfferData::Value;

// Returns a pointer into the record itself, or null for a missing key, so it should not be held
// across changes to the data.
const Value* Find(const SaveData::OfferData& record, std::string_view key) {
    const std::string name(key);
    return record.Data.ContainsKey(name) ? &record.Data.Item(name) : nullptr;
}

// Fills in a default without touching a stored value, so rebuilding an offer from its save does
// not reset flags or counts.
void StoreIfMissing(SaveData::OfferData& record, std::string_view key, Value value) {
    const std::string name(key);
    if (!record.Data.ContainsKey(name)) record.Data.SetItem(name, std::move(value));
}

// A missing value, or one of another type such as the text "true", reads as false.
bool ReadBool(const SaveData::OfferData& record, std::string_view key) {
    const Value* value = Find(record, key);
    return value != nullptr && std::holds_alternative<bool>(*value) && std::get<bool>(*value);
}

// A whole number in its text form, as a decimal with an optional sign and blanks around it.
template <class Int>
std::optional<Int> ParseInteger(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // std::from_chars accepts a minus sign but not a plus, so the plus is removed by hand: " +12 "
    // becomes "12".
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    Int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // Parsing must use up the whole text: "12a" stops at the "a" and is refused. A number too
    // large for Int sets the error code and is refused as well.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return parsed;
}

// The value read as a whole number of that width: integers in range, or text that parses.
template <class Int>
std::optional<Int> ReadInteger(const Value* value) {
    // Accepting null lets callers pass the result of Find straight in.
    if (value == nullptr) return std::nullopt;
    int64_t wide = 0;
    if (const auto* i32 = std::get_if<int32_t>(value)) {
        wide = *i32;
    } else if (const auto* i64 = std::get_if<int64_t>(value)) {
        wide = *i64;
    } else if (const auto* text = std::get_if<std::string>(value)) {
        return ParseInteger<Int>(*text);
    } else {
        return std::nullopt;
    }
    // Checked before narrowing, so 3000000000 read as int32_t gives no value instead of wrapping
    // to -1294967296.
    if (wide < std::numeric_limits<Int>::min() || wide > std::numeric_limits<Int>::max()) return std::nullopt;
    return static_cast<Int>(wide);
}

[[noreturn]] void ThrowAlreadyBought(const std::string& key) {
    throw Ember::InvalidOperationException("Offer '" + key + "' is already bought");
}

// Used in constructor initializer lists, so that a null record throws before a constructor body
// dereferences it.
OfferRecordPtr RequireRecord(OfferRecordPtr record) {
    if (record == nullptr) throw Ember::ArgumentNullException("saveData");
    return record;
}

bool HasExpiry(Core::ServiceLocation::IServiceLocator& locator, const std::string& key) {
    return Detail::Require<OfferService>(locator)->GetExpired(key) > 0;
}

// Only rows that also implement IOfferPayoutCheck are tested; any other row passes without a
// check.
void CheckRowReward(const Model::Configs::IOffer& row, Core::ServiceLocation::IServiceLocator& locator) {
    if (const auto* check = dynamic_cast<const Model::Configs::IOfferPayoutCheck*>(&row)) {
        check->CheckReward(locator);
    }
}

}  // namespace

// A row with a sku is sold in-app even if it also names a currency; the currency and amount are
// used only when there is no sku.
std::unique_ptr<IOfferPrice> IOfferExtensions::GetPrice(const Model::Configs::IOffer& offer) {
    if (const Model::Configs::SkuConfig* sku = offer.SkuIdRef()) {
        return std::make_unique<OfferPriceInApp>(sku);
    }
    return std::make_unique<OfferPriceCurrency>(offer.PriceCurrencyIdRef(), offer.PriceCurrencyAmount());
}

// No platform is examined: the answer is the row's Android entry.
const std::optional<std::string>& SkuConfigExtension::GetSkuByPlatform(const Model::Configs::SkuConfig& sku) {
    return sku.Android();
}

// ---- OfferCriteriaChecker

OfferCriteriaChecker::OfferCriteriaChecker(const IShopOffer& owner, const Model::Configs::IOffer& row,
                                           OfferRecordPtr record)
    : owner_(owner), row_(row), record_(RequireRecord(std::move(record))) {}

// The progress callback holds a bare this pointer, so it must be removed before the object goes
// away.
OfferCriteriaChecker::~OfferCriteriaChecker() { Unsubscribe(); }

void OfferCriteriaChecker::InitializeCriteria(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // Once per registration: a second checker would count the same actions twice.
    if (checker_ != nullptr) return;
    bus_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    offerService_ = Detail::Require<OfferService>(serviceLocator);
    const Model::Configs::CriteriaConfig* criteria = row_.CriteriaIdRef();
    // Without criteria, or with a count of zero or less, checker_ stays null and IsCriteriaMet
    // reports true.
    if (criteria == nullptr || criteria->Count() <= 0) return;
    const Model::Configs::IQuestCriteria* kind = criteria->Criteria();
    if (kind == nullptr) {
        throw Ember::GameDesignException(
            Ember::Format("Criteria '{0}' of offer '{1}' names no criterion", criteria->Key(), row_.Key()));
    }
    const std::string key(CriteriaCountKey);
    int32_t start = 0;
    if (record_->Data.ContainsKey(key)) {
        // Counting resumes from the save: with 3 stored and a count of 5, the checker starts at 3.
        // A stored value that cannot be read as an int32_t starts at 0.
        start = ReadInteger<int32_t>(&record_->Data.Item(key)).value_or(0);
    } else {
        record_->Data.SetItem(key, Value(int32_t{0}));
    }
    auto checker = kind->CreateChecker("offer", row_.Key(), serviceLocator, start, criteria->Count(),
                                       std::string(DescriptionKey));
    if (checker == nullptr) {
        throw Ember::InvalidOperationException(
            Ember::Format("No checker was made for the criteria of offer '{0}'", row_.Key()));
    }
    checker_ = std::move(checker);
    checker_->Initialize();
    token_ = checker_->SubscribeProgressChanged(
        [this](const std::string&, const std::string&, int32_t, int32_t) { OnProgressChanged(); });
}

// Runs on each reported change. Progress is saved first, so it is kept even when the criteria are
// not complete yet; the steps after that run only on completion.
void OfferCriteriaChecker::OnProgressChanged() {
    // Kept alive through the tear-down below, which drops the subscription that called here.
    const std::shared_ptr<ICriteriaChecker> checker = checker_;
    if (checker == nullptr) return;
    record_->Data.SetItem(std::string(CriteriaCountKey), Value(checker->Progress()));
    if (!checker->IsCompleted()) return;
    // Published before the tear-down, so listeners receive the checker while it is still running.
    bus_->Publish(BusEvents::EventOfferCriteriaMet(&owner_, checker));
    // Unsubscribing before TearDown keeps anything the checker reports while shutting down from
    // entering this method again.
    Unsubscribe();
    checker->TearDown();
    const auto& action = row_.OnCriteria();
    if (action != nullptr && action->OfferRemoveDueDate()) {
        // The service is held weakly; if it is already gone, the due date is left as it is.
        if (auto offers = offerService_.lock()) offers->RemoveOfferDueDate(row_.Key());
    }
}

// Called on completion, on tear-down and from the destructor. Clearing the token turns every call
// after the first into a no-op.
void OfferCriteriaChecker::Unsubscribe() {
    if (checker_ != nullptr && token_.has_value()) {
        checker_->UnsubscribeProgressChanged(*token_);
    }
    token_.reset();
}

// checker_ is kept after the tear-down, so IsCriteriaMet still answers from it and a later
// InitializeCriteria returns at once.
void OfferCriteriaChecker::TearDownCriteria() {
    if (checker_ == nullptr) return;
    Unsubscribe();
    checker_->TearDown();
}

bool OfferCriteriaChecker::IsCriteriaMet() const { return checker_ == nullptr || checker_->IsCompleted(); }

// ---- the generic base

BankOfferCore::BankOfferCore(Core::ServiceLocation::IServiceLocator& serviceLocator, OfferRecordPtr saveData,
                             const Model::Configs::IOffer* row)
    : serviceLocator_(&serviceLocator),
      saveData_(RequireRecord(std::move(saveData))),
      offerConfig_(row),
      criteria_(*this, row != nullptr ? *row : throw Ember::ArgumentNullException("row"), saveData_) {
    // A null record or row has already thrown in the initializer list, so the body can dereference
    // both.
    StoreIfMissing(*saveData_, IsBoughtKey, Value(false));
    price_ = IOfferExtensions::GetPrice(*offerConfig_);
}

const Model::Configs::ActionOfferConfig* BankOfferCore::OnCriteria() const { return offerConfig_->OnCriteria().get(); }

bool BankOfferCore::IsBought() const { return ReadBool(*saveData_, IsBoughtKey); }

void BankOfferCore::SetIsBought(bool value) { saveData_->Data.SetItem(std::string(IsBoughtKey), Value(value)); }

// The bought flag alone is not enough: the offer service must also report an expiry above zero for
// this key.
bool BankOfferCore::BoughtWithExpiry() const { return IsBought() && HasExpiry(*serviceLocator_, offerConfig_->Key()); }

bool BankOfferCore::IsOnCooldown() const { return BoughtWithExpiry(); }

void BankOfferCore::ThrowIfBought() const {
    if (IsBought()) ThrowAlreadyBought(offerConfig_->Key());
}

void BankOfferCore::ThrowIfCriteriaNotMet() const {
    if (criteria_.IsCriteriaMet()) return;
    const Model::Configs::CriteriaConfig* criteria = offerConfig_->CriteriaIdRef();
    throw Ember::InvalidOperationException("Criteria of offer '" + offerConfig_->Key() + "' as '" +
                                           (criteria != nullptr ? criteria->Key() : std::string()) +
                                           "' is not met!");
}

// The bought check comes first, so a bought offer reports that even when its criteria are unmet.
void BankOfferCore::CheckRestrictions() const {
    ThrowIfBought();
    ThrowIfCriteriaNotMet();
}

// The flag is set only after TakeReward returns; if that throws, the offer can still be bought.
void BankOfferCore::Payout() {
    offerConfig_->TakeReward(*serviceLocator_);
    SetIsBought(true);
}

void BankOfferCore::CheckPayout() const { CheckRowReward(*offerConfig_, *serviceLocator_); }

void BankOfferCore::InitializeCriteria(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    criteria_.InitializeCriteria(serviceLocator);
}

void BankOfferCore::TearDownCriteria() { criteria_.TearDownCriteria(); }

// ---- kinds over the generic base

void BankOfferChest::CheckRestrictions() const {
    // Takes the place of the base's bought check. Under the base rule for cooldown, a bought chest
    // without a running expiry can be bought again.
    if (IsOnCooldown()) {
        throw Ember::InvalidOperationException("Offer '" + OfferConfig()->Key() + "' is on cooldown");
    }
    ThrowIfCriteriaNotMet();
}

const IOfferFlagController* BankOfferLobbyHero::GetFlagController() {
    // Made on the first request and reused afterwards; the offer owns it, so the returned pointer
    // is valid only as long as the offer.
    if (flagController_ == nullptr) flagController_ = std::make_unique<FlagControllerIsCriteriaNotMet>(CriteriaChecker());
    return flagController_.get();
}

void BankOfferPremiumCampaign::OnOfferAdd() {
    const Model::Configs::OfferPremiumCampaignConfig* row = Config();
    // Checked before the optional is dereferenced below; a null row and a row without a task set
    // end in the same exception.
    if (row == nullptr || !row->PremiumCampaignTaskSetId().has_value()) {
        throw Ember::GameDesignException(
            Ember::Format("Premium campaign offer '{0}' names no task set", OfferConfig()->Key()));
    }
    Detail::Require<IPremiumCampaignService>(ServiceLocator())->ActivateNewTaskSet(*row->PremiumCampaignTaskSetId());
}

// ---- lobby troops

BankOfferLobbyTroops::BankOfferLobbyTroops(Core::ServiceLocation::IServiceLocator& serviceLocator,
                                           OfferRecordPtr saveData, const Model::Configs::IOffer* row)
    : serviceLocator_(&serviceLocator),
      saveData_(RequireRecord(std::move(saveData))),
      row_(dynamic_cast<const Model::Configs::OfferLobbyTroopsConfig*>(row)) {
    // The cast gives null both for a null row and for a row of another type, so this one test
    // covers the two cases.
    if (row_ == nullptr) throw Ember::ArgumentException("A lobby troops offer needs a lobby troops row");
    StoreIfMissing(*saveData_, BuyCountKey, Value(int64_t{0}));
    // The row's setting is copied only into a record that has no flag yet. Later changes to the
    // row do not bring back a double reward that was used.
    StoreIfMissing(*saveData_, DoubleRewardAvailableKey, Value(row_->DoubleOfferAvailable()));
    price_ = IOfferExtensions::GetPrice(*row_);
}

const Model::Configs::IOffer* BankOfferLobbyTroops::OfferConfig() const { return row_; }

int64_t BankOfferLobbyTroops::BuyCount() const {
    return ReadInteger<int64_t>(Find(*saveData_, BuyCountKey)).value_or(0);
}

// With a limit of 3 and 1 bought, 2 remain. The result is not clamped: if the row's limit drops to
// 2 after 3 purchases, it is -1.
int64_t BankOfferLobbyTroops::RemainingLimit() const { return row_->BuyLimit() - BuyCount(); }

bool BankOfferLobbyTroops::IsDoubleRewardAvailable() const { return ReadBool(*saveData_, DoubleRewardAvailableKey); }

// Bought here means sold out: the offer stays open until the count reaches the limit, and a limit
// of 0 closes it from the start.
bool BankOfferLobbyTroops::IsBought() const { return BuyCount() >= row_->BuyLimit(); }

bool BankOfferLobbyTroops::IsOnCooldown() const { return HasExpiry(*serviceLocator_, row_->Key()) && IsBought(); }

void BankOfferLobbyTroops::CheckRestrictions() const {
    if (IsBought()) ThrowAlreadyBought(row_->Key());
}

void BankOfferLobbyTroops::CheckPayout() const { row_->CheckReward(*serviceLocator_); }

// The double reward is spent on the first payout that finds it available. With a limit of 3, the
// first payout is doubled, the next two are plain, and the count of 3 then makes IsBought true.
void BankOfferLobbyTroops::Payout() {
    if (IsDoubleRewardAvailable()) {
        row_->TakeRewardDouble(*serviceLocator_);
        // Cleared only after the doubled reward was granted, so a failed grant does not use it up.
        saveData_->Data.SetItem(std::string(DoubleRewardAvailableKey), Value(false));
    } else {
        row_->TakeReward(*serviceLocator_);
    }
    saveData_->Data.SetItem(std::string(BuyCountKey), Value(BuyCount() + 1));
}

// ---- selectable hero

namespace {

// The table is chosen by a pointer to the IConfigManager getter, so one lookup serves different
// row types. A missing table, a missing key and a null row all raise the same error, and the
// returned row is never null.
template <class Row, class Table>
const Row* RowOfRecord(Core::ServiceLocation::IServiceLocator& locator, Table* (Model::Configs::IConfigManager::*table)(),
                       const std::string& key, std::string_view kind) {
    auto* rows = (Detail::Require<Model::Configs::IConfigManager>(locator).get()->*table)();
    if (rows == nullptr || !rows->ContainsKey(key) || rows->Item(key) == nullptr) {
        throw Ember::KeyNotFoundException(Ember::Format("No {0} offer row '{1}'", kind, key));
    }
    return rows->Item(key);
}

}  // namespace

BankOfferSelectableHero::BankOfferSelectableHero(Core::ServiceLocation::IServiceLocator& serviceLocator,
                                                 OfferRecordPtr saveData)
    : serviceLocator_(&serviceLocator), saveData_(RequireRecord(std::move(saveData))) {
    StoreIfMissing(*saveData_, IsBoughtKey, Value(false));
    // The slots are created together, so the key of slot 0 stands for all of them; picks already
    // saved are left alone.
    if (!saveData_->Data.ContainsKey(Ember::Format("{0}_{1}", SelectedHeroesKey, 0))) {
        for (int32_t index = 0; index < SlotCount; ++index) {
            saveData_->Data.SetItem(Ember::Format("{0}_{1}", SelectedHeroesKey, index), Value(std::string()));
        }
    }
    row_ = RowOfRecord<Model::Configs::OfferSelectableHeroConfig>(
        serviceLocator, &Model::Configs::IConfigManager::OfferSelectableHeroTable, saveData_->ConfigKey,
        "selectable hero");
    price_ = IOfferExtensions::GetPrice(*row_);
}

const Model::Configs::IOffer* BankOfferSelectableHero::OfferConfig() const { return row_; }

void BankOfferSelectableHero::SetSelectedHero(const std::string& heroId, int32_t index) {
    // The index comes from a command: a key outside the three slots would only pile up.
    if (index < 0 || index >= SlotCount) {
        throw Ember::GameLogicMetaException(
            Ember::Format("Invalid hero slot {0} for offer '{1}'", index, saveData_->ConfigKey));
    }
    saveData_->Data.SetItem(Ember::Format("{0}_{1}", SelectedHeroesKey, index), Value(heroId));
}

// Returns one entry per slot, in slot order, with an empty string where a slot is missing or not
// text. Callers can therefore index by slot without checking the size.
std::vector<std::string> BankOfferSelectableHero::GetSelectedHeroes() const {
    std::vector<std::string> heroes;
    for (int32_t index = 0; index < SlotCount; ++index) {
        const Value* value = Find(*saveData_, Ember::Format("{0}_{1}", SelectedHeroesKey, index));
        const auto* text = value != nullptr ? std::get_if<std::string>(value) : nullptr;
        heroes.push_back(text != nullptr ? *text : std::string());
    }
    return heroes;
}

bool BankOfferSelectableHero::IsBought() const { return ReadBool(*saveData_, IsBoughtKey); }

bool BankOfferSelectableHero::IsOnCooldown() const { return HasExpiry(*serviceLocator_, row_->Key()) && IsBought(); }

void BankOfferSelectableHero::CheckRestrictions() const {
    if (IsBought()) ThrowAlreadyBought(row_->Key());
}

void BankOfferSelectableHero::CheckPayout() const {
    const int32_t count = row_->HeroesCount();
    // Mirrors the switch in Payout, which has reward calls for one and for three heroes only; a
    // new count has to be added in both places.
    if (count != 1 && count != 3) {
        throw Ember::GameDesignException(Ember::Format("Invalid heroes count: {0}", count));
    }
    std::vector<std::string> picks = GetSelectedHeroes();
    // Cuts the list to the slots this row uses: with a count of 1, picks left in slots 1 and 2 are
    // not checked.
    picks.resize(static_cast<size_t>(count));
    row_->CheckReward(*serviceLocator_);
    row_->CheckSelected(*serviceLocator_, picks);
}

void BankOfferSelectableHero::Payout() {
    const std::vector<std::string> picks = GetSelectedHeroes();
    switch (row_->HeroesCount()) {
        case 1: row_->TakeRewardSelected(*serviceLocator_, picks[0]); break;
        case 3: row_->TakeRewardSelected(*serviceLocator_, picks[0], picks[1], picks[2]); break;
        // Throws before the bought flag is written, so a bad row does not close the offer.
        default: throw Ember::GameDesignException(Ember::Format("Invalid heroes count: {0}", row_->HeroesCount()));
    }
    saveData_->Data.SetItem(std::string(IsBoughtKey), Value(true));
}

// ---- premium battle pass

BankOfferBattlepassPremium::BankOfferBattlepassPremium(Core::ServiceLocation::IServiceLocator& serviceLocator,
                                                       OfferRecordPtr saveData)
    : serviceLocator_(&serviceLocator), saveData_(RequireRecord(std::move(saveData))) {
    row_ = RowOfRecord<Model::Configs::OfferPremiumBattlepassConfig>(
        serviceLocator, &Model::Configs::IConfigManager::OfferPremiumBattlepassTable, saveData_->ConfigKey,
        "premium battle pass");
    price_ = IOfferExtensions::GetPrice(*row_);
}

const Model::Configs::IOffer* BankOfferBattlepassPremium::OfferConfig() const { return row_; }

// Ownership is read from the battle pass itself, not from the saved record, so a pass upgraded in
// another way counts as bought too.
bool BankOfferBattlepassPremium::IsBought() const {
    return Detail::Require<BattlePassManager>(*serviceLocator_)->IsUpgraded();
}

// Writes no flag to the record, because IsBought does not look there.
void BankOfferBattlepassPremium::Payout() { row_->TakeReward(*serviceLocator_); }

void BankOfferBattlepassPremium::CheckPayout() const { row_->CheckReward(*serviceLocator_); }

// ---- neutral

BankOfferMock::BankOfferMock(OfferRecordPtr saveData, const Model::Configs::IOffer& row)
    : saveData_(RequireRecord(std::move(saveData))), row_(&row), price_(IOfferExtensions::GetPrice(row)) {}

}  // namespace Meta::Managers
