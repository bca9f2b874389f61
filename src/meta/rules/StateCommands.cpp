/*
 * Implements the rule commands that read or change the player's state. Most of them evaluate an id
 * argument, find its row in the configuration tables and pass the row or id to a service taken
 * from the locator; queries return a boolean or integer, effects return the null value. Arguments
 * are evaluated at the point where they are read, so the order of reads and checks decides which
 * error is raised and which expressions run. Callers can pass extra facts for effects in the
 * configuration's StatisticData. Nested bonuses share a path per thread, which stops cycles and
 * excessive depth.
 */
#include "meta/rules/StateCommands.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/battle/CampaignLocationSkinConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSkinConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/BonusConfig.h"
#include "config/economy/ContentConfig.h"
#include "config/economy/CounterConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/IOffer.h"
#include "config/economy/InterfaceConfig.h"
#include "meta/army/ArmyServices.h"
#include "meta/army/PlayerManager.h"
#include "meta/core/EventShowUI.h"
#include "meta/core/IAnalyticsManager.h"
#include "meta/core/IBusPublisher.h"
#include "meta/core/ITokenProcessor.h"
#include "meta/economy/EconomyServices.h"
#include "services/economy/IPlayerWalletManager.h"
#include "meta/modes/ModesServices.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/ProgressionServices.h"
#include "meta/rules/CommandArguments.h"
#include "meta/rules/CommandServices.h"
#include "meta/state/CounterService.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "records/economy/OfferData.h"
#include "records/progression/RouletteSaveData.h"

namespace Meta::Command {

namespace {

using Services::Find;
using Services::Get;

// The alias row; every table set has one.
const Model::Configs::AliasConfig& Alias(Model::Configs::IConfigManager& configManager) {
    const Model::Configs::AliasConfig* alias = configManager.Alias();
    if (alias == nullptr) {
        throw Ember::NullReferenceException("The config manager has no alias row.");
    }
    return *alias;
}

// The caller's "unitSource", filed as the analytics source of the row the units come from.
template <class Row>
void ReportUnitSource(ExecutionConfig& config, const Row& owner) {
    // The entry is optional: without it nothing is filed and the analytics service is not even
    // looked up. With it, a locator that holds no analytics service makes the command fail.
    if (!config.StatisticData.ContainsKey("unitSource")) {
        return;
    }
    Get<Managers::IAnalyticsManager>(config).AddPayloadField(Managers::IAnalyticsManager::OwnerOf(owner),
                                                             Managers::PayloadProperty::source,
                                                             config.StatisticData.Item("unitSource"));
}

// The keys of the bonuses being executed on this thread, outermost first.
thread_local std::vector<std::string> bonusPath;

}  // namespace

// The "zero" covers negative values, not unknown counters: a stored -3 gives 0 and a stored 7
// gives 7, while an id without a counter row throws before the counter service is asked.
VarPtr GetCounterOrZeroCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                        ExecutionConfig& config) const {
    const std::string id = Args::Key(arguments, "counterId", config);
    auto& configManager = Get<Model::Configs::IConfigManager>(config);
    if (Find(configManager.CounterTable(), id) == nullptr) {
        throw Ember::ArgumentOutOfRangeException("counterId", "Counter with id '" + id + "' is not found");
    }
    const int32_t value = Get<Managers::CounterService>(config).GetValue(id);
    return std::make_shared<const IntegerVar>(value < 0 ? 0 : value);
}

VarPtr AddBattlePassPoints::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                    ExecutionConfig& config) const {
    // Args::Int32 keeps just the low 32 bits, so a rule value of 4294967301 reaches the battle
    // pass as 5.
    const int32_t points = Args::Int32(arguments, "points", config);
    Get<Managers::BattlePassManager>(config).AddExperience(points);
    return NullVar::Null;
}

// Adds a non-negative amount of one currency to the wallet. The currency is resolved first, so
// with an unknown id the "amount" expression is never evaluated, and anything it would do, such as
// advancing the random seed, does not happen.
VarPtr MoneyAddCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                ExecutionConfig& config) const {
    const std::string id = Args::Key(arguments, "currencyId", config);
    auto& configManager = Get<Model::Configs::IConfigManager>(config);
    const Model::Configs::CurrencyConfig* currency = Find(configManager.CurrencyTable(), id);
    if (currency == nullptr) {
        throw Ember::Exception("MoneyAddCommand failed: no currency [" + id + "] found");
    }
    const int32_t amount = Args::Int32(arguments, "amount", config);
    // The check sees the value after narrowing to 32 bits: 4294967295 becomes -1 and is refused,
    // 4294967301 becomes 5 and is added. Zero passes and still reaches the wallet.
    if (amount < 0) {
        throw Ember::Exception(Ember::Format("MoneyAddCommand failed: amount is lesser than 0 ({0})", amount));
    }
    // An entry of another type gives no reason at all, not the default one.
    const Economy::CurrencyChangeInfo* reason = &Economy::CurrencyChangeInfo::NotRequired();
    if (config.StatisticData.ContainsKey("currencyChangeInfo")) {
        // The pointer form of any_cast returns null on a type mismatch instead of throwing. On a
        // match it points into the configuration's own entry, so that entry must stay in place
        // until the wallet call returns.
        reason = std::any_cast<Economy::CurrencyChangeInfo>(&config.StatisticData.Item("currencyChangeInfo"));
    }
    Get<Managers::IPlayerWalletManager>(config).Add(*currency, amount, reason);
    return NullVar::Null;
}

namespace {

// The hero row of the id, or the out-of-range error the hero queries report.
const Model::Configs::HeroConfig& HeroRow(Model::Configs::IConfigManager& configManager, const std::string& id) {
    // Serves the hero queries. The "addHero" command does its own lookup because it reports an
    // unknown id with a different exception type, so moving it onto this helper would change what
    // callers catch.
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
    // Called just for its exception; the row is dropped. Without this line a mistyped id would go
    // straight to the heroes manager instead of failing as an unknown hero.
    HeroRow(Get<Model::Configs::IConfigManager>(config), id);
    return BooleanVar::Of(Get<Managers::HeroesManager>(config).IsHeroFound(id));
}

VarPtr HeroIsMaxCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                 ExecutionConfig& config) const {
    const std::string id = Args::Key(arguments, "heroId", config);
    // Here the row itself is needed, since the level check takes the hero's configuration and not
    // its id.
    const auto& hero = HeroRow(Get<Model::Configs::IConfigManager>(config), id);
    return BooleanVar::Of(Get<Managers::HeroesManager>(config).IsMaxLevel(hero));
}

VarPtr HeroIsMaxOrEnoughShardsCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                               ExecutionConfig& config) const {
    const std::string id = Args::Key(arguments, "heroId", config);
    // Again a pure existence check, as the progress query below works from the id alone.
    HeroRow(Get<Model::Configs::IConfigManager>(config), id);
    return BooleanVar::Of(Get<Managers::HeroesManager>(config).IsProgressEnoughForMaxLevel(id));
}

// An unknown skin id is an error, not a false answer; false is left for skins that have a row but
// are not unlocked.
VarPtr HeroSkinIsAcquiredCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                          ExecutionConfig& config) const {
    const std::string id = Args::Key(arguments, "heroSkinId", config);
    const auto* skin = Find(Get<Model::Configs::IConfigManager>(config).HeroSkinTable(), id);
    if (skin == nullptr) {
        throw Ember::ArgumentOutOfRangeException("heroSkinId", "Hero skin with id '" + id + "' is not found");
    }
    return BooleanVar::Of(Get<Managers::HeroSkinManager>(config).IsSkinUnlocked(*skin));
}

// Reads no arguments, so whatever a rule supplies with this command is left unevaluated.
VarPtr IsPayerCommand::Execute(const Arguments*, const ArgumentLists*, const std::any&,
                               ExecutionConfig& config) const {
    return BooleanVar::Of(Get<Managers::PlayerManager>(config).IsPayer());
}

VarPtr UnlockTroopsCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                    ExecutionConfig& config) const {
    const std::string id = Args::Key(arguments, "troopsId", config);
    const auto* troops = Find(Get<Model::Configs::IConfigManager>(config).TroopsTable(), id);
    if (troops == nullptr) {
        throw Ember::Exception("UnlockTroopsCommand failed: no troops [" + id + "] found");
    }
    // Reached only with an existing row, so the squads manager gets a reference to the table's own
    // row and a bad id changes no squads.
    Get<Managers::SquadsManager>(config).FoundNewSquad(*troops);
    return NullVar::Null;
}

VarPtr OverrideCardChestCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                         ExecutionConfig& config) const {
    const std::string id = Args::Key(arguments, "troopsId", config);
    const auto* troops = Find(Get<Model::Configs::IConfigManager>(config).TroopsTable(), id);
    if (troops == nullptr) {
        throw Ember::Exception("OverrideCardChestCommand failed: no troops [" + id + "] found");
    }
    // The argument is the same "troopsId" as for unlocking troops, but the row goes to the card
    // chest service as the override for its next troop; this command itself adds no squad.
    Get<Managers::CardChestService>(config).OverrideNextTroop(*troops);
    return NullVar::Null;
}

// Unlike "offerAdd", this does no table lookup: the id goes to the offer service as it is, so an
// offer whose row is no longer in the tables can still be named here.
VarPtr OfferRemoveCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                   ExecutionConfig& config) const {
    const std::string id = Args::Key(arguments, "offerId", config);
    Get<Managers::OfferService>(config).Remove(id);
    return NullVar::Null;
}

VarPtr ShowInterfaceCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                     ExecutionConfig& config) const {
    const std::string id = Args::Key(arguments, "interfaceId", config);
    const auto* row = Find(Get<Model::Configs::IConfigManager>(config).InterfaceTable(), id);
    if (row == nullptr) {
        throw Ember::Exception("ShowInterfaceCommand failed: no interface [" + id + "] found");
    }
    // The row itself, by address: listeners compare it with other rows by identity.
    Get<Core::Bus::IBusPublisher>(config).Publish(
        BusEvents::UI::EventShowUI<const Model::Configs::InterfaceConfig*>(row));
    return NullVar::Null;
}

VarPtr RouletteIsActiveCommand::Execute(const Arguments*, const ArgumentLists*, const std::any&,
                                        ExecutionConfig& config) const {
    const Model::Configs::ContentConfig* content =
        Alias(Get<Model::Configs::IConfigManager>(config)).ContentRouletteRef();
    // Without a roulette content there is nothing to unlock, so no roulette.
    if (content == nullptr || !Get<Managers::ContentManager>(config).IsUnlocked(*content)) {
        // The null test comes first and short-circuits, so the content manager is not fetched when
        // the alias row has no roulette content. The save data is read only once the content is
        // known to be unlocked.
        return BooleanVar::FALSE;
    }
    const auto& roulette =
        Get<Managers::SaveData::ISaveDataProvider>(config).GetRequired<Managers::SaveData::RouletteSaveData>();
    // Both an absent key and an empty one count as no active roulette; the has_value test must
    // come first because the second test dereferences the optional.
    return BooleanVar::Of(roulette.CurrenRouletteKey.has_value() && !roulette.CurrenRouletteKey->empty());
}

// Unlocks a content row and, for the battle pass and the library, starts their service as well.
// The table pointer is tested by hand because the row is fetched with Item and not with Find,
// which handles a null table itself; a null table is reported as a missing key.
VarPtr UnlockContentCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                     ExecutionConfig& config) const {
    const std::string id = Args::Key(arguments, "contentId", config);
    auto& configManager = Get<Model::Configs::IConfigManager>(config);
    Model::Configs::ConfigTable<Model::Configs::ContentConfig>* table = configManager.ContentTable();
    if (table == nullptr) {
        throw Ember::KeyNotFoundException(
            Ember::Format("The given key '{0}' was not present in the dictionary.", id));
    }
    const Model::Configs::ContentConfig* content = table->Item(id);
    // By identity: the alias row's references resolve to the content table's own rows.
    const auto& alias = Alias(configManager);
    // The two tests are independent, not alternatives, and both activations run before the content
    // is marked unlocked. If an activation throws, the Unlock below is not reached. Comparing
    // copies of rows instead of the table's own would make both tests fail silently.
    if (content == alias.ContentBattlePassIdRef()) {
        Get<Managers::BattlePassManager>(config).ActivateFirstTime();
    }
    if (content == alias.ContentLibraryIdRef()) {
        Get<Managers::LibraryService>(config).ActivateFirstSeason();
    }
    Get<Managers::ContentManager>(config).Unlock(*content);
    return NullVar::Null;
}

// Creates an offer from its row and hands it to the offer service. The save data starts with the
// offer id and the current command's timestamp, and ownership passes through CreateOffer to the
// offer. A row that yields no offer throws before the service is touched, so a failed creation
// leaves the list of offers unchanged.
VarPtr OfferAddCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                ExecutionConfig& config) const {
    const std::string id = Args::Key(arguments, "offerId", config);
    const Model::Configs::IOffer* row = Find(Get<Model::Configs::IConfigManager>(config).OfferTable(), id);
    if (row == nullptr) {
        throw Ember::Exception("OfferAddCommand failed: no offer [" + id + "] found");
    }
    auto saveData =
        std::make_shared<Managers::SaveData::OfferData>(id, Get<Managers::ICommandTimeManager>(config).Timestamp());
    std::shared_ptr<Managers::IShopOffer> offer = row->CreateOffer(Services::Locator(config), std::move(saveData));
    if (offer == nullptr) {
        throw Ember::Exception("Can't create offer [" + id + "]");
    }
    Get<Managers::OfferService>(config).Add(std::move(offer), -1);
    return NullVar::Null;
}

// Gives one squad of the level's troop, then reports the acquisition to the race service.
// Everything that can be checked here, including the level's link to its troop, is checked before
// the first effect; keep new lookups that may fail above the unit source report.
VarPtr AddTroopsCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                 ExecutionConfig& config) const {
    const std::string id = Args::Key(arguments, "troopsLevelId", config);
    auto& configManager = Get<Model::Configs::IConfigManager>(config);
    const Model::Configs::TroopsLevelConfig* level = Find(configManager.TroopsLevelTable(), id);
    if (level == nullptr) {
        throw Ember::Exception("AddTroopCommand failed: no troop level id [" + id + "] found");
    }
    const int32_t priorityCell = Args::Int32(arguments, "priorityFieldId", config);
    const Model::Configs::TroopsConfig* troops = level->TroopIdRef();
    if (troops == nullptr) {
        throw Ember::GameDesignException("AddTroopCommand failed: troop level [" + id + "] names no troop");
    }
    // Read before any effect, so that a call outside a command changes nothing.
    const int64_t timestamp = Get<Managers::ICommandTimeManager>(config).Timestamp();
    ReportUnitSource(config, *troops);
    // The squad count of 1 must agree with the count in the race record below, or the race would
    // score a different number than the player received.
    Get<Managers::CardsHelper>(config).AddSquad(*troops, level->Level(), 1, priorityCell);
    Get<Managers::RaceService>(config).Add(
        Progression::TroopsAcquireData(*level, 1, Progression::TroopsAcquireSource::Unknown), timestamp);
    return NullVar::Null;
}

// The hero row is resolved before "shardsAmount" is evaluated, so an unknown hero fails without
// running that expression. The unit source is filed under the hero's row, and only after both
// arguments have been read.
VarPtr AddHeroCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                               ExecutionConfig& config) const {
    const std::string id = Args::Key(arguments, "heroId", config);
    const Model::Configs::HeroConfig* hero = Find(Get<Model::Configs::IConfigManager>(config).HeroTable(), id);
    if (hero == nullptr) {
        throw Ember::Exception("AddHeroCommand failed: no hero id [" + id + "] found");
    }
    const int32_t shards = Args::Int32(arguments, "shardsAmount", config);
    ReportUnitSource(config, *hero);
    Get<Managers::HeroesManager>(config).AddHeroCard(hero->Key(), shards);
    return NullVar::Null;
}

VarPtr UnlockCampaignSkin::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                   ExecutionConfig& config) const {
    const std::string id = Args::Key(arguments, "campaignLocationSkinId", config);
    const auto* skin = Find(Get<Model::Configs::IConfigManager>(config).CampaignLocationSkinTable(), id);
    if (skin == nullptr) {
        // This command reports an unknown id as an ArgumentException, where the other effects in
        // this file use a plain Exception or a missing key.
        throw Ember::ArgumentException("Campaign location skin id '" + id + "' is not found!");
    }
    Get<Managers::LocationSkinService>(config).UnlockSkin(*skin);
    return NullVar::Null;
}

// Runs another bonus's rule inside the current evaluation, with the same configuration, so
// contexts and StatisticData carry over. Before it starts, the id is checked against the bonuses
// this command is already running on the thread. If A runs B and B runs A, the path is A, B when A
// comes up again, and the second A is refused.
VarPtr ExecuteBonusCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                    ExecutionConfig& config) const {
    const std::string id = Args::Key(arguments, "bonusId", config);
    auto& configManager = Get<Model::Configs::IConfigManager>(config);
    const Model::Configs::BonusConfig* bonus = Find(configManager.BonusTable(), id);
    if (bonus == nullptr) {
        throw Ember::Exception("ExecuteBonusCommand failed: no bonus [" + id + "] found");
    }
    if (std::find(bonusPath.begin(), bonusPath.end(), id) != bonusPath.end()) {
        throw Ember::GameDesignException(
            Ember::Format("ExecuteBonusCommand failed: bonus [{0}] executes itself", id));
    }
    // The path holds just the outer bonuses here, so exactly MaxNesting may run inside one another
    // and the next is refused. The cycle test stands first, so a loop is reported as a loop even
    // at the limit.
    if (bonusPath.size() >= static_cast<size_t>(MaxNesting)) {
        throw Ember::GameDesignException(
            Ember::Format("ExecuteBonusCommand failed: bonus [{0}] nests deeper than {1} bonuses", id, MaxNesting));
    }
    // The local shared pointer keeps the token processor alive until the nested rule has finished,
    // even if the configuration is given another one meanwhile.
    const std::shared_ptr<ITokenProcessor> tokenProcessor = config.TokenProcessor();
    if (tokenProcessor == nullptr) {
        throw Ember::NullReferenceException("The execution config has no token processor.");
    }
    // Pushed only after every check has passed, since a throw above would leave an entry that
    // nothing removes.
    bonusPath.push_back(id);
    // The destructor removes the id on normal return and when the nested rule throws. Nested calls
    // have popped their own entries by then, so the last one is this id. That also lets a rule run
    // the same bonus twice in a row: the first run has left the path before the second is checked.
    struct Pop {
        ~Pop() { bonusPath.pop_back(); }
    } pop;
    (void)tokenProcessor->Execute(bonus->Command(), &config);
    // The nested rule's own result is discarded, so a rule cannot use this command to read a value
    // computed by a bonus.
    return NullVar::Null;
}

}  // namespace Meta::Command
