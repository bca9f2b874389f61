#include "meta/rules/StateCommands.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/economy/BonusConfig.h"
#include "config/economy/CounterConfig.h"
#include "meta/core/ITokenProcessor.h"
#include "meta/rules/CommandArguments.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSkinConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/InterfaceConfig.h"
#include "meta/army/ArmyServices.h"
#include "meta/core/EventShowUI.h"
#include "meta/core/IBusPublisher.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/IPlayerWalletManager.h"
#include "meta/economy/records/CurrencyChangeInfo.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/state/CounterService.h"

namespace Meta::Command {

namespace {

// A service of the configuration's locator; the locator keeps it alive for the evaluation.
template <class T>
T& Service(ExecutionConfig& config) {
    Core::ServiceLocation::IServiceLocator* locator = config.ServiceLocator();
    if (locator == nullptr) {
        throw Ember::InvalidOperationException("The execution config has no service locator.");
    }
    std::shared_ptr<T> service = locator->GetInstance<T>();
    if (service == nullptr) {
        throw Ember::InvalidOperationException(
            Ember::Format("The service locator holds no {0}.", Core::TypeName<T>()));
    }
    return *service;
}

template <class Row>
Row* Find(Model::Configs::ConfigTable<Row>* table, const std::string& key) {
    if (table == nullptr || !table->ContainsKey(key)) {
        return nullptr;
    }
    return table->Item(key);
}

// The keys of the bonuses being executed on this thread, outermost first.
thread_local std::vector<std::string> bonusPath;

}  // namespace

VarPtr GetCounterOrZeroCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                        ExecutionConfig& config) const {
    const std::string id = Args::Key(arguments, "counterId", config);
    auto& configManager = Service<Model::Configs::IConfigManager>(config);
    if (Find(configManager.CounterTable(), id) == nullptr) {
        throw Ember::ArgumentOutOfRangeException("counterId", "Counter with id '" + id + "' is not found");
    }
    const int32_t value = Service<Managers::CounterService>(config).GetValue(id);
    return std::make_shared<const IntegerVar>(value < 0 ? 0 : value);
}

VarPtr AddBattlePassPoints::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                    ExecutionConfig& config) const {
    const int32_t points = Args::Int32(arguments, "points", config);
    Service<Managers::BattlePassManager>(config).AddExperience(points);
    return NullVar::Null;
}

VarPtr MoneyAddCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                ExecutionConfig& config) const {
    const std::string id = Args::Key(arguments, "currencyId", config);
    auto& configManager = Service<Model::Configs::IConfigManager>(config);
    const Model::Configs::CurrencyConfig* currency = Find(configManager.CurrencyTable(), id);
    if (currency == nullptr) {
        throw Ember::Exception("MoneyAddCommand failed: no currency [" + id + "] found");
    }
    const int32_t amount = Args::Int32(arguments, "amount", config);
    if (amount < 0) {
        throw Ember::Exception(Ember::Format("MoneyAddCommand failed: amount is lesser than 0 ({0})", amount));
    }
    // An entry of another type gives no reason at all, not the default one.
    const Economy::CurrencyChangeInfo* reason = &Economy::CurrencyChangeInfo::NotRequired();
    if (config.StatisticData.ContainsKey("currencyChangeInfo")) {
        reason = std::any_cast<Economy::CurrencyChangeInfo>(&config.StatisticData.Item("currencyChangeInfo"));
    }
    Service<Managers::IPlayerWalletManager>(config).Add(*currency, amount, reason);
    return NullVar::Null;
}

namespace {

// The hero row of the id, or the out-of-range error the hero queries report.
const Model::Configs::HeroConfig& HeroRow(Model::Configs::IConfigManager& configManager, const std::string& id) {
    const Model::Configs::HeroConfig* hero = Find(configManager.HeroTable(), id);
    if (hero == nullptr) {
        throw Ember::ArgumentOutOfRangeException("heroId", "Hero with id '" + id + "' is not found");
    }
    return *hero;
}

}  // namespace

VarPtr HeroIsAcquiredCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                      ExecutionConfig& config) const {
    const std::string id = Args::Key(arguments, "heroId", config);
    HeroRow(Service<Model::Configs::IConfigManager>(config), id);
    return BooleanVar::Of(Service<Managers::HeroesManager>(config).IsHeroFound(id));
}

VarPtr HeroIsMaxCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                 ExecutionConfig& config) const {
    const std::string id = Args::Key(arguments, "heroId", config);
    const auto& hero = HeroRow(Service<Model::Configs::IConfigManager>(config), id);
    return BooleanVar::Of(Service<Managers::HeroesManager>(config).IsMaxLevel(hero));
}

VarPtr HeroIsMaxOrEnoughShardsCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                               ExecutionConfig& config) const {
    const std::string id = Args::Key(arguments, "heroId", config);
    HeroRow(Service<Model::Configs::IConfigManager>(config), id);
    return BooleanVar::Of(Service<Managers::HeroesManager>(config).IsProgressEnoughForMaxLevel(id));
}

VarPtr HeroSkinIsAcquiredCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                          ExecutionConfig& config) const {
    const std::string id = Args::Key(arguments, "heroSkinId", config);
    const auto* skin = Find(Service<Model::Configs::IConfigManager>(config).HeroSkinTable(), id);
    if (skin == nullptr) {
        throw Ember::ArgumentOutOfRangeException("heroSkinId", "Hero skin with id '" + id + "' is not found");
    }
    return BooleanVar::Of(Service<Managers::HeroSkinManager>(config).IsSkinUnlocked(*skin));
}

VarPtr IsPayerCommand::Execute(const Arguments*, const ArgumentLists*, const std::any&,
                               ExecutionConfig& config) const {
    return BooleanVar::Of(Service<Managers::PlayerManager>(config).IsPayer());
}

VarPtr UnlockTroopsCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                    ExecutionConfig& config) const {
    const std::string id = Args::Key(arguments, "troopsId", config);
    const auto* troops = Find(Service<Model::Configs::IConfigManager>(config).TroopsTable(), id);
    if (troops == nullptr) {
        throw Ember::Exception("UnlockTroopsCommand failed: no troops [" + id + "] found");
    }
    Service<Managers::SquadsManager>(config).FoundNewSquad(*troops);
    return NullVar::Null;
}

VarPtr OverrideCardChestCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                         ExecutionConfig& config) const {
    const std::string id = Args::Key(arguments, "troopsId", config);
    const auto* troops = Find(Service<Model::Configs::IConfigManager>(config).TroopsTable(), id);
    if (troops == nullptr) {
        throw Ember::Exception("OverrideCardChestCommand failed: no troops [" + id + "] found");
    }
    Service<Managers::CardChestService>(config).OverrideNextTroop(*troops);
    return NullVar::Null;
}

VarPtr OfferRemoveCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                   ExecutionConfig& config) const {
    const std::string id = Args::Key(arguments, "offerId", config);
    Service<Managers::OfferService>(config).Remove(id);
    return NullVar::Null;
}

VarPtr ShowInterfaceCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                     ExecutionConfig& config) const {
    const std::string id = Args::Key(arguments, "interfaceId", config);
    const auto* row = Find(Service<Model::Configs::IConfigManager>(config).InterfaceTable(), id);
    if (row == nullptr) {
        throw Ember::Exception("ShowInterfaceCommand failed: no interface [" + id + "] found");
    }
    // The row itself, by address: listeners compare it with other rows by identity.
    Service<Core::Bus::IBusPublisher>(config).Publish(
        BusEvents::UI::EventShowUI<const Model::Configs::InterfaceConfig*>(row));
    return NullVar::Null;
}

VarPtr ExecuteBonusCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                    ExecutionConfig& config) const {
    const std::string id = Args::Key(arguments, "bonusId", config);
    auto& configManager = Service<Model::Configs::IConfigManager>(config);
    const Model::Configs::BonusConfig* bonus = Find(configManager.BonusTable(), id);
    if (bonus == nullptr) {
        throw Ember::Exception("ExecuteBonusCommand failed: no bonus [" + id + "] found");
    }
    if (std::find(bonusPath.begin(), bonusPath.end(), id) != bonusPath.end()) {
        throw Ember::GameDesignException(
            Ember::Format("ExecuteBonusCommand failed: bonus [{0}] executes itself", id));
    }
    if (bonusPath.size() >= static_cast<size_t>(MaxNesting)) {
        throw Ember::GameDesignException(
            Ember::Format("ExecuteBonusCommand failed: bonus [{0}] nests deeper than {1} bonuses", id, MaxNesting));
    }
    const std::shared_ptr<ITokenProcessor> tokenProcessor = config.TokenProcessor();
    if (tokenProcessor == nullptr) {
        throw Ember::NullReferenceException("The execution config has no token processor.");
    }
    bonusPath.push_back(id);
    struct Pop {
        ~Pop() { bonusPath.pop_back(); }
    } pop;
    (void)tokenProcessor->Execute(bonus->Command(), &config);
    return NullVar::Null;
}

}  // namespace Meta::Command
