#pragma once
// The meta state with the wallet, the reward manager and their companions over test tables:
// a recording bus, recording battle passes and a settable command clock.

#include <memory>
#include <string>
#include <vector>

#include "../state/MetaStateFixture.h"
#include "config/IConfigManager.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/composition/Dependencies.h"
#include "meta/economy/EventCurrencyChanged.h"
#include "meta/economy/PlayerWalletManager.h"
#include "meta/economy/PlayerWalletTimeManager.h"
#include "meta/economy/RewardManager.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "records/army/PlayerData.h"
#include "records/economy/PlayerWalletTimeSaveData.h"
#include "services/IBusPublisher.h"

namespace EconomyTesting {

// Fixed start of the command clock, so tests can write expected times as offsets from it.
constexpr int64_t kNow = 1'700'000'000;

// gold: plain; keys: 300 s per unit up to 4; capped: 50 at most, excess x3 into gold; flat:
// capped at 50 without conversion; broken/emptyKey: conversions that name no currency.
inline const char* kCurrencies = R"({
  "gold": {"Key": "gold"},
  "gems": {"Key": "gems"},
  "keys": {"Key": "keys", "GenerationLimit": 4, "GenerationIntervalInSeconds": 300},
  "capped": {"Key": "capped", "MaxValue": 50, "ConversionRatio": 3, "ConversionCurrency": "gold"},
  "flat": {"Key": "flat", "MaxValue": 50},
  "broken": {"Key": "broken", "MaxValue": 50, "ConversionRatio": 3, "ConversionCurrency": "nothing"},
  "emptyKey": {"Key": "emptyKey", "MaxValue": 50, "ConversionRatio": 3, "ConversionCurrency": ""}
})";

// Flat copy of one currency event, so tests compare plain values without following its pointers
// and optionals.
struct Recorded {
    std::string Currency;
    int32_t ChangeCount;
    int32_t Total;
    std::optional<std::string> Category;
    std::optional<std::string> ItemId;
    int32_t TransactionTotalAmount;
    bool IsCompleted;
};

// Keeps messages in publication order and passes them to nobody, so no subscriber reacts during a
// test.
struct Bus final : Meta::Core::Bus::IBusPublisher {
    void PublishEvent(Meta::Core::Bus::BusMessage message) override { messages.push_back(std::move(message)); }

    std::vector<Recorded> CurrencyEvents() const {
        std::vector<Recorded> events;
        for (const auto& m : messages) {
            // Must come before the cast below, which relies on the type being right; other events
            // share this list.
            if (m.Type != typeid(Meta::BusEvents::EventCurrencyChanged)) continue;
            const auto& e = *static_cast<const Meta::BusEvents::EventCurrencyChanged*>(m.Event);
            // Without change info the record gets no category or item, a total of 0 and false, so
            // it looks the same as info that holds just those values.
            const auto* info = e.CurrencyChangeInfo ? &*e.CurrencyChangeInfo : nullptr;
            events.push_back({e.CurrencyType->Key(), e.ChangeCount, e.Total, info ? info->Category : std::nullopt,
                              info ? info->ItemId : std::nullopt, info ? info->TransactionTotalAmount : 0,
                              info ? info->IsCompleted : false});
        }
        return events;
    }
    size_t Count(std::type_index type) const {
        size_t n = 0;
        for (const auto& m : messages) n += m.Type == type ? 1 : 0;
        return n;
    }

    std::vector<Meta::Core::Bus::BusMessage> messages;
};

// One log for both passes, which keeps the order of calls across them.
struct Passes {
    std::vector<std::string> calls;
};

// Serves both battle passes, since each is registered under its own type. The name tells their
// entries apart: 5 experience on the normal pass is logged as "normal +5".
template <class Base>
struct RecordingPass final : Base {
    RecordingPass(Passes& log, std::string name) : log_(log), name_(std::move(name)) {}
    // Records only: needs no section, table or collaborator.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void AddExperience(int32_t experience) override { log_.calls.push_back(name_ + " +" + std::to_string(experience)); }

private:
    // Held by reference, so the log has to outlive the pass.
    Passes& log_;
    std::string name_;
};

// Without the server wallet, a test registers its own wallet before anything resolves one.
struct Economy : MetaStateTesting::MetaState {
    explicit Economy(const std::string& currencies = kCurrencies, bool serverWallet = true) {
        config.SetTable("currency", currencies);
        // This shared_ptr shares ownership with an empty one, so it owns nothing and the locator
        // does not delete a manager that belongs to the config member.
        locator.Register<Model::Configs::IConfigManager>(
            std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config.Manager()));
        locator.Register<Meta::Core::Bus::IBusPublisher>(bus);
        locator.Register<Meta::Managers::BattlePassManager>(
            std::make_shared<RecordingPass<Meta::Managers::BattlePassManager>>(passes, "normal"));
        locator.Register<Meta::Managers::BattlePassArenaManager>(
            std::make_shared<RecordingPass<Meta::Managers::BattlePassArenaManager>>(passes, "arena"));
        Meta::Dependencies::RegisterEconomy(locator);
        if (serverWallet) Meta::Dependencies::RegisterServerWallet(locator);
        clock->SetTimestamp(kNow);
    }

    const Model::Configs::CurrencyConfig& Currency(const std::string& key) {
        return *config->CurrencyTable()->Item(key);
    }
    // The cast to a reference throws std::bad_cast when the registered wallet is of an unrelated
    // class, so a test that brings such a wallet cannot use this accessor.
    Meta::Managers::PlayerWalletManager& Wallet() {
        return dynamic_cast<Meta::Managers::PlayerWalletManager&>(
            *locator.GetInstance<Meta::Managers::IPlayerWalletManager>());
    }
    Meta::Managers::PlayerWalletTimeManager& Time() {
        return *locator.GetInstance<Meta::Managers::PlayerWalletTimeManager>();
    }
    Meta::Managers::RewardManager& Rewards() {
        return dynamic_cast<Meta::Managers::RewardManager&>(*locator.GetInstance<Meta::Managers::IRewardManager>());
    }
    // Adds a zero entry for a missing key and returns a reference, so one call serves to set and
    // to read. Even a plain read therefore changes the save data.
    int32_t& Saved(const std::string& key) {
        auto& amounts = Section<Meta::Managers::SaveData::PlayerData>().Wallet.WalletDictionary;
        if (!amounts.ContainsKey(key)) amounts.SetItem(key, 0);
        return amounts.Item(key);
    }
    // Looks without adding an entry. Ask before calling Saved for the same key, as that call
    // creates it.
    bool HasSaved(const std::string& key) {
        return Section<Meta::Managers::SaveData::PlayerData>().Wallet.WalletDictionary.ContainsKey(key);
    }
    Meta::Managers::SaveData::Wallet::Time::PlayerWalletTimeSaveData& WalletTime() {
        return Section<Meta::Managers::SaveData::Wallet::Time::PlayerWalletTimeSaveData>();
    }

    Model::Configs::Testing::FixtureConfigManager config{EMBER_SOURCE_DIR "/data/configs"};
    std::shared_ptr<Bus> bus = std::make_shared<Bus>();
    Passes passes;
};

}  // namespace EconomyTesting
