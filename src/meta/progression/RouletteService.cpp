/*
 * Runs the wheel in two commands around a saved roll: CallForRolls takes the payment, draws an
 * index into the sorted wheel and stores it, and ApplySavedReward turns that index into a reward
 * and clears it. ActivateRoulette ties the save section to a server id, and both spin commands and
 * the level claim refuse another id. Each payout raises the spin count, which TryReceiveReward
 * compares with the progress line. Config rows are read through RouletteServiceDataProvider, which
 * filters and sorts them for one roulette key. Initialize must come first, since the other service
 * methods use the save section and services it stores.
 */
#include "meta/progression/RouletteService.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/economy/IRewardLine.h"
#include "config/economy/IRewardRoulette.h"
#include "config/economy/OfferCurrencyConfig.h"
#include "config/economy/RouletteConfig.h"
#include "config/economy/RouletteLevelConfig.h"
#include "config/economy/RouletteRollConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/EventRouletteSpinCall.h"
#include "meta/progression/RouletteEvents.h"
#include "meta/progression/criteria/CriteriaKinds.h"
#include "meta/progression/criteria/CriteriaProcessors.h"
#include "meta/state/ISaveDataProvider.h"
#include "meta/state/RandomManager.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "records/progression/RewardLineSource.h"
#include "records/progression/RouletteSaveData.h"
#include "services/IBusPublisher.h"
#include "services/ICommandTimeManager.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Meta::Managers {

using Progression::SpinCallSource;

namespace {

// Names the source in the currency change record handed to the wallet with a paid spin.
constexpr const char* kSpinSource = "spin_roulette";

// Shared by the override check in CallForRolls and the index check in GetOrderedReward, so both
// report a bad index in the same words.
std::string FailedOrderedReward(size_t length, int32_t requested) {
    return Ember::Format("Failed to get ordered reward => Length: {0}, requested: {1}",
                         static_cast<int64_t>(length), requested);
}

// An enum variable can hold a number that matches no enumerator, for instance after a cast from
// command data. Such a value falls past the switch and gives false, and CallForRolls then throws
// before it touches the save.
bool IsKnownSource(SpinCallSource source) {
    switch (source) {
        case SpinCallSource::Free:
        case SpinCallSource::Horseshoe:
        case SpinCallSource::HardCurrency:
        case SpinCallSource::AutoRoll:
            return true;
    }
    return false;
}

}  // namespace

// Builds the row, levels and rolls in locals and assigns the members only at the end. A throw for
// an unknown key therefore leaves the provider as it was, still valid for its former roulette.
void RouletteServiceDataProvider::InitializeWith(Model::Configs::IConfigManager& configManager,
                                                 const std::string& rouletteKey) {
    const Model::Configs::RouletteConfig* row = nullptr;
    if (!rouletteKey.empty()) {
        if (const auto* table = configManager.RouletteTable()) {
            Model::Configs::RouletteConfig* found = nullptr;
            if (table->TryGetValue(rouletteKey, found))
                row = found;
        }
    }
    if (row == nullptr)
        throw Ember::GameLogicMetaException("Invalid roulette key: " + rouletteKey);

    std::vector<const Model::Configs::RouletteLevelConfig*> levels;
    if (const auto* table = configManager.RouletteLevelTable()) {
        for (auto&& entry : *table) {
            // Levels belong to a roulette through a shared link id, not through its key, so
            // several roulettes may use one progress line. The wheel below is linked the same way
            // by its own id.
            if (entry.second->RouletteLinkId() == row->RouletteLinkId())
                levels.push_back(entry.second);
        }
    }
    // The position after this sort is the level number less one that TryReceiveReward uses. The
    // stable sort keeps table order among equal amounts, so numbering does not vary between calls
    // on the same table.
    std::stable_sort(levels.begin(), levels.end(),
                     [](const auto* a, const auto* b) { return a->RollAmount() < b->RollAmount(); });
    std::vector<const Model::Configs::RouletteRollConfig*> rolls;
    if (const auto* table = configManager.RouletteRollTable()) {
        for (auto&& entry : *table) {
            if (entry.second->RouletteRollLinkId() == row->RouletteRollLinkId())
                rolls.push_back(entry.second);
        }
    }
    // A saved roll is only an index into this order. CallForRolls and ApplySavedReward sort in
    // separate providers, so both must arrive at the same sequence or the payout would give
    // another row than the one drawn.
    std::stable_sort(rolls.begin(), rolls.end(),
                     [](const auto* a, const auto* b) { return a->Order() < b->Order(); });

    config_ = row;
    levels_ = std::move(levels);
    rolls_ = std::move(rolls);
}

// A null config_ marks a provider that has never been filled. Without this check the getters would
// return empty lists that look like a roulette without rows.
void RouletteServiceDataProvider::RequireInitialized() const {
    if (config_ == nullptr)
        throw Ember::GameLogicMetaException("RouletteServiceDataProvider is not initialized");
}

const std::vector<const Model::Configs::RouletteLevelConfig*>& RouletteServiceDataProvider::GetCurrentLevels()
    const {
    RequireInitialized();
    return levels_;
}

const std::vector<const Model::Configs::RouletteRollConfig*>& RouletteServiceDataProvider::GetCurrentRolls()
    const {
    RequireInitialized();
    return rolls_;
}

// False before the first InitializeWith, so GetOrderedReward can use it as the test for filling
// its cached provider.
bool RouletteServiceDataProvider::IsValid(const std::string& rouletteKey) const {
    return config_ != nullptr && config_->Key() == rouletteKey;
}

RouletteService::RouletteService() = default;
RouletteService::~RouletteService() = default;

// saveData_ is a plain pointer to the section obtained from the save data provider; this class
// does not own it and must not delete it.
void RouletteService::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    bus_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    time_ = Detail::Require<ICommandTimeManager>(serviceLocator);
    offers_ = Detail::Require<OfferService>(serviceLocator);
    wallet_ = Detail::Require<IPlayerWalletManager>(serviceLocator);
    currencyAlias_ = Detail::Require<CurrencyAlias>(serviceLocator);
    random_ = Detail::Require<RandomManager>(serviceLocator);
    saveData_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)
                     ->GetRequired<SaveData::RouletteSaveData>();
    useRoulette_ =
        Detail::Require<EventCriteriaProcessor<CriteriaUseRoulette, EventRouletteSpinCall>>(serviceLocator);
}

bool RouletteService::IsNewDay(int64_t timestamp) {
    // True from the moment of expiry on. With DailyExpiredAt at 1000, timestamp 999 leaves 1 and
    // gives false, while 1000 leaves 0 and gives true.
    return saveData_->DailyExpiredAt - timestamp < 1;
}

void RouletteService::ProcessNewDay(int64_t timestamp) {
    (void)timestamp;
    // The new expiry comes from the command clock inside ResetDailyRolls, so the timestamp is not
    // needed here.
    ResetDailyRolls();
}

void RouletteService::ResetDailyRolls() {
    saveData_->DailyExpiredAt = time_->DayStartAt(1);
    saveData_->FreeRouletteUsed = false;
}

// Guards the commands against a client that still works with an earlier roulette. An unset key is
// compared as an empty string.
void RouletteService::CheckServerId(const std::string& serverId) const {
    const std::string current = saveData_->CurrenRouletteKey.value_or(std::string());
    if (serverId != current) {
        throw Ember::GameLogicMetaException("Invalid roulette: " + serverId + ", expected " + current);
    }
}

// Activation may be repeated for the same server id: the progress then stays, missing offers are
// created and the event is published again. Only a different server id starts the section afresh.
void RouletteService::ActivateRoulette(const std::string& rouletteKey, const std::string& serverId) {
    const Model::Configs::RouletteConfig* row = nullptr;
    if (const auto* table = configManager_->RouletteTable()) {
        Model::Configs::RouletteConfig* found = nullptr;
        if (table->TryGetValue(rouletteKey, found))
            row = found;
    }
    if (row == nullptr)
        throw Ember::GameLogicMetaException("Can't find roulette with key: " + rouletteKey);

    // Every named spin offer must have its row before the section changes.
    const std::optional<std::string>* offerKeys[] = {&row->RouletteOfferId(), &row->RouletteX5OfferId(),
                                                     &row->RouletteOfferHorseshoeId(),
                                                     &row->RouletteX5OfferHorseshoeId()};
    // Must list the rows in the same order as offerKeys, because the loop below pairs them by
    // index.
    const Model::Configs::OfferCurrencyConfig* offerRows[] = {
        row->RouletteOfferIdRef(), row->RouletteX5OfferIdRef(), row->RouletteOfferHorseshoeIdRef(),
        row->RouletteX5OfferHorseshoeIdRef()};
    for (size_t i = 0; i < 4; ++i) {
        // An absent or empty offer key is allowed and means the roulette has no such offer; only a
        // key that names no row is an error.
        if (offerKeys[i]->has_value() && !(*offerKeys[i])->empty() && offerRows[i] == nullptr) {
            throw Ember::GameDesignException("Roulette " + rouletteKey +
                                             " names a missing spin offer: " + **offerKeys[i]);
        }
    }

    auto& save = *saveData_;
    // The server id decides, not the roulette key, so the same config row scheduled again under a
    // new id starts with no spins, claims or saved roll. A roll still waiting for its payout is
    // dropped here too.
    if (save.CurrenRouletteKey.value_or(std::string()) != serverId) {
        save.CurrenRouletteKey = serverId;
        save.IsCurrentRouletteKeyVisited = false;
        save.SpinsCount = 0;
        // Zero counts as long expired, so the next IsNewDay check with a current timestamp asks
        // for a daily reset, which sets the real expiry.
        save.DailyExpiredAt = 0;
        save.FreeRouletteUsed = false;
        save.GatheredRewards.clear();
        save.SavedRollData.reset();
        // A negative value means that no result is forced and the wheel is drawn at random.
        save.OverrideRollResult = -1;
    }
    for (const auto* key : offerKeys) {
        // An offer that already exists is left as it is, which keeps a repeated activation from
        // creating it twice.
        if (!key->has_value() || (*key)->empty() || offers_->HasOffer(**key))
            continue;
        offers_->CreateOffer(**key, -1);
    }
    // Published last, so that the save section and the offers are already in place for
    // subscribers.
    bus_->Publish(EventRouletteActivated(row));
}

// Takes the payment and stores a single drawn index for the whole spinsCount; nothing is granted
// yet. The checks of the id, count, source, waiting roll and wheel all come before the free flag
// or the wallet is touched.
void RouletteService::CallForRolls(const std::string& rouletteKey, const std::string& serverId,
                                   int32_t spinsCount, const std::optional<std::string>& spinCurrencyItemId,
                                   SpinCallSource spinCallSource) {
    CheckServerId(serverId);
    if (spinsCount < 1)
        throw Ember::GameLogicMetaException(Ember::Format("spinsCount <= 0 {0}", spinsCount));
    if (!IsKnownSource(spinCallSource))
        throw Ember::ArgumentOutOfRangeException("spinCallSource");
    auto& save = *saveData_;
    // A second spin would be paid and give nothing while the first roll waits.
    if (save.SavedRollData.has_value()) {
        throw Ember::GameLogicMetaException("A roll is waiting for its payout, spin refused: " + rouletteKey);
    }

    // The wheel is checked before the payment, so that a broken wheel takes nothing.
    RouletteServiceDataProvider provider;
    provider.InitializeWith(*configManager_, rouletteKey);
    const auto& rolls = provider.GetCurrentRolls();
    int64_t total = 0;
    for (const auto* roll : rolls)
        total += roll->Weight();
    // Also catches a wheel without rolls, whose total is 0.
    if (total <= 0)
        throw Ember::GameDesignException("Roulette " + rouletteKey + " has no weight to draw");
    // A forced index is checked before the payment for the same reason as the wheel. The test for
    // 0 or more comes first, since a negative value cast to size_t would become huge and be taken
    // for out of range.
    if (save.OverrideRollResult >= 0 && static_cast<size_t>(save.OverrideRollResult) >= rolls.size()) {
        throw Ember::GameLogicMetaException(FailedOrderedReward(rolls.size(), save.OverrideRollResult));
    }

    if (spinCallSource == SpinCallSource::Free) {
        if (save.FreeRouletteUsed)
            throw Ember::GameLogicMetaException("No free rolls");
        // The free spin does not go through the wallet. The flag stays set until the daily reset,
        // the activation of another server id or ResetFreeSpin clears it.
        save.FreeRouletteUsed = true;
    } else {
        const auto* currency = currencyAlias_->RouletteSpinVirtual();
        if (currency == nullptr)
            throw Ember::GameDesignException("No roulette spin currency");
        const Economy::CurrencyChangeInfo info(std::string(kSpinSource), spinCurrencyItemId);
        // The price is one unit of the spin currency per spin, so spinsCount is also the amount
        // spent. A false result ends the command before any roll is saved.
        if (!wallet_->Spend(*currency, spinsCount, &info)) {
            throw Ember::GameLogicMetaException(
                Ember::Format("Not enough currency {0}/{1}", wallet_->Get(*currency), spinsCount));
        }
    }

    // A forced result is not used up by the spin: it applies to later spins as well until it is
    // set to a negative value or another server id is activated.
    const int32_t index =
        save.OverrideRollResult >= 0 ? save.OverrideRollResult : GetRandomWeightRoll(provider);
    save.SavedRollData = SaveData::RouletteSavedRoll(spinsCount, spinCallSource, index);
}

// Draws by running sum. With weights 10, 30 and 60 the sums are 10, 40 and 100, so r = 9 gives
// index 0, r = 10 gives index 1 and r = 40 gives index 2.
int32_t RouletteService::GetRandomWeightRoll(const RouletteServiceDataProvider& provider) {
    const auto& rolls = provider.GetCurrentRolls();
    int32_t total = 0;
    for (const auto* roll : rolls)
        total += roll->Weight();
    const int32_t r = random_->Range(0, total);
    int32_t sum = 0;
    for (size_t i = 0; i < rolls.size(); ++i) {
        sum += rolls[i]->Weight();
        // The strict comparison keeps a row of weight 0 from being drawn, because it does not
        // raise the sum above r.
        if (sum > r)
            return static_cast<int32_t>(i);
    }
    return -1;
}

// Pays out the roll stored by CallForRolls. The index is looked up in the wheel of rouletteKey, so
// the caller must pass the key the spin was made with.
void RouletteService::ApplySavedReward(const std::string& rouletteKey, const std::string& serverId) {
    CheckServerId(serverId);
    auto& save = *saveData_;
    if (!save.SavedRollData.has_value())
        throw Ember::GameLogicMetaException("No saved rolls found");
    // A copy, so the values used below do not depend on the optional that is reset at the end.
    const SaveData::RouletteSavedRoll saved = *save.SavedRollData;

    // The roll and its reward are checked before the spin count moves.
    const auto& row = GetOrderedReward(rouletteKey, saved.OrderedReward);
    const auto* reward = row.RewardIdRef();
    if (reward == nullptr)
        throw Ember::GameDesignException("Roulette roll " + row.Key() + " has no reward");
    // A reward that refuses by throwing does so here, before the count, the events and the grant,
    // and the roll stays saved.
    reward->CheckReward(*locator_, saved.OrderedReward, saved.TargetRollsCount);

    // The count grows by the number of spins paid for, not by one per payout: a saved roll of 5
    // spins takes 12 to 17.
    save.SpinsCount += saved.TargetRollsCount;
    bus_->Publish(EventRouletteSpinsCountChanged(saved.TargetRollsCount, save.SpinsCount,
                                                 Progression::SpinCallSourceName(saved.SpinCallSource)));
    reward->Reward(*locator_, saved.OrderedReward, saved.TargetRollsCount);
    const EventRouletteSpinCall spinCall(saved.OrderedReward, reward->RewardCount(), saved.SpinCallSource,
                                         saved.TargetRollsCount);
    bus_->Publish(spinCall);
    // The criteria processor is handed the same event directly, in addition to the publication on
    // the bus.
    useRoulette_->ProcessEvent(spinCall);
    // Cleared last. Until this line GetSavedRoll still returns the roll and CallForRolls refuses a
    // new spin.
    save.SavedRollData.reset();
}

// Claims one level of the progress line. Spins are compared, not spent, so one count can open
// several levels, and they may be claimed in any order. With amounts 5, 10 and 20 and a count of
// 12, levels 1 and 2 can be claimed and level 3 throws.
void RouletteService::TryReceiveReward(const std::string& rouletteKey, const std::string& serverId,
                                       int32_t level) {
    CheckServerId(serverId);
    if (IsRewardGathered(level)) {
        throw Ember::GameLogicMetaException(Ember::Format("Reward is already gathered: {0}", level));
    }
    RouletteServiceDataProvider provider;
    provider.InitializeWith(*configManager_, rouletteKey);
    const auto& levels = provider.GetCurrentLevels();
    if (level < 1 || static_cast<size_t>(level) > levels.size()) {
        throw Ember::GameLogicMetaException(Ember::Format("Level {0} is not exists", level));
    }
    // Levels count from 1 and the vector from 0; the range check above makes the subtraction
    // valid.
    const auto& row = *levels[static_cast<size_t>(level - 1)];
    auto& save = *saveData_;
    if (save.SpinsCount < row.RollAmount()) {
        throw Ember::GameLogicMetaException(
            Ember::Format("Level reward {0} is not available, not enough spins=> current: {1}, required: {2}",
                          level, save.SpinsCount, static_cast<int32_t>(row.RollAmount())));
    }
    const auto* reward = row.RewardIdRef();
    if (reward == nullptr)
        throw Ember::GameDesignException("Roulette level " + row.Key() + " has no reward");
    reward->CheckReward(*locator_, Progression::RewardLineSource::Roulette, level);
    reward->Reward(*locator_, Progression::RewardLineSource::Roulette, level);
    // Recorded only after the grant, so a reward that throws leaves the level open for another
    // try.
    save.GatheredRewards.push_back(level);
}

// Refills the cached provider only when the key changes. The returned reference is to the config
// row itself, not to the provider's list, so a later refill for another key does not invalidate
// it.
const Model::Configs::RouletteRollConfig& RouletteService::GetOrderedReward(const std::string& rouletteKey,
                                                                            int32_t order) {
    if (!provider_.IsValid(rouletteKey))
        provider_.InitializeWith(*configManager_, rouletteKey);
    const auto& rolls = provider_.GetCurrentRolls();
    if (order < 0 || static_cast<size_t>(order) >= rolls.size()) {
        throw Ember::GameLogicMetaException(FailedOrderedReward(rolls.size(), order));
    }
    return *rolls[static_cast<size_t>(order)];
}

void RouletteService::MarkNewRouletteVisited() {
    saveData_->IsCurrentRouletteKeyVisited = true;
}
// Becomes true again when ActivateRoulette meets a new server id.
bool RouletteService::IsNewRoulette() const {
    return !saveData_->IsCurrentRouletteKeyVisited;
}
int32_t RouletteService::GetSpinsCount() const {
    return saveData_->SpinsCount;
}
bool RouletteService::GetFreeRollUsed() const {
    return saveData_->FreeRouletteUsed;
}
// Refers to the live save field: it is empty before a spin and again after the payout, so copy the
// roll to keep it.
const std::optional<SaveData::RouletteSavedRoll>& RouletteService::GetSavedRoll() const {
    return saveData_->SavedRollData;
}
bool RouletteService::IsRewardGathered(int32_t level) const {
    const auto& gathered = saveData_->GatheredRewards;
    return std::find(gathered.begin(), gathered.end(), level) != gathered.end();
}
// Zero or negative once the day has expired, including the time between a new activation and its
// first daily reset.
int64_t RouletteService::GetDailyRemainingTime(int64_t currentTimestamp) const {
    return saveData_->DailyExpiredAt - currentTimestamp;
}

// Takes any value; the range is checked against the wheel by the next CallForRolls.
void RouletteService::SetOverrideRollResult(int32_t value) {
    saveData_->OverrideRollResult = value;
}
int32_t RouletteService::GetOverrideRollResult() const {
    return saveData_->OverrideRollResult;
}
// The spin count stays, so levels already reached can be claimed again at once.
void RouletteService::ResetClaimedRewards() {
    saveData_->GatheredRewards.clear();
}
void RouletteService::ResetFreeSpin() {
    saveData_->FreeRouletteUsed = false;
}
// Neither publishes the spin count event nor touches the gathered levels.
void RouletteService::SetSpinsCount(int32_t count) {
    saveData_->SpinsCount = count;
}

}  // namespace Meta::Managers
