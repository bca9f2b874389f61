/*
 * Builds two command tables, one with the read-only commands and one that adds the effects, and
 * evaluates rules through a token processor made over the full table. Every Execute overload ends
 * in the one taking JSON, which runs the rule against the caller's configuration or a fresh
 * default one. The tables, the weight pool and the token processor are made once in the
 * constructor; the locator arrives later through Initialize, so that must run before rules that
 * need services.
 */
#include "meta/rules/Processor.h"

#include "config/economy/BonusConfig.h"
#include "config/economy/RestrictionConfig.h"
#include "meta/rules/ScheduleCommand.h"
#include "meta/rules/StateCommands.h"
#include "meta/rules/ValueCommands.h"

namespace Meta::Command {

namespace {

// Creates one C from the arguments and files it under the name. The object is const and shared, so
// one instance serves every evaluation that reaches that name.
template <class C, class... A>
void Put(CommandTable& table, const char* name, A&&... args) {
    table.Add(name, std::make_shared<const C>(std::forward<A>(args)...));
}

}  // namespace

Processor::Processor() : pool_(std::make_shared<Pool::MetaPool>()) {
    using Mode = IntegerCompareCommand::Mode;
    auto readOnly = std::make_shared<CommandTable>();
    CommandTable& r = *readOnly;
    Put<IfCommand>(r, "if");
    Put<IntegerCommand>(r, "integer");
    Put<StringCommand>(r, "string");
    Put<AllCommand>(r, "all");
    Put<ChanceCommand>(r, "chance");
    // Both weight commands receive the same pool object, so whatever one of them leaves there is
    // there for the other.
    Put<WeightCommand>(r, "weight", pool_);
    Put<RestrictionWeightCommand>(r, "restrictionWeight", pool_);
    Put<RestrictionCommand>(r, "restriction");
    Put<AndCommand>(r, "and");
    Put<OrCommand>(r, "or");
    Put<HasContextCommand>(r, "hasContext");
    Put<NotCommand>(r, "not");
    Put<RangeCommand>(r, "range");
    Put<EqualCommand>(r, "equal");
    Put<EqualStringCommand>(r, "equalString");
    Put<GreaterCommand>(r, "greater");
    Put<GreaterOrEqualCommand>(r, "greaterOrEqual");
    Put<LesserCommand>(r, "lesser");
    Put<LesserOrEqualCommand>(r, "lesserOrEqual");
    Put<SumCommand>(r, "sum");
    Put<MultiplicationCommand>(r, "multiplication");
    Put<MaxCommand>(r, "max");
    Put<IntegerCompareCommand>(r, "lt", Mode::LT);
    Put<IntegerCompareCommand>(r, "lte", Mode::LTE);
    Put<IntegerCompareCommand>(r, "eq", Mode::EQ);
    Put<IntegerCompareCommand>(r, "gte", Mode::GTE);
    Put<IntegerCompareCommand>(r, "gt", Mode::GT);
    Put<ExecuteRestrictionCommand>(r, "executeRestriction");
    Put<NothingCommand>(r, "nothing");
    Put<RandomCommand>(r, "random");
    Put<IsScheduleActivatedCommand>(r, "scheduleIsActivated");
    Put<HeroIsAcquiredCommand>(r, "heroIsAcquired");
    Put<HeroIsMaxCommand>(r, "heroIsMax");
    Put<HeroIsMaxOrEnoughShardsCommand>(r, "heroIsMaxOrEnoughShards");
    Put<HeroSkinIsAcquiredCommand>(r, "heroSkinIsAcquired");
    Put<RouletteIsActiveCommand>(r, "rouletteIsActive");
    Put<GetCounterOrZeroCommand>(r, "counterGetOrZero");
    Put<IsPayerCommand>(r, "isPayer");

    // The copy duplicates the table's pointers, not the commands. It has to come after the last
    // read-only Put: a command added to the first table below this line would be absent from the
    // full one.
    auto full = std::make_shared<CommandTable>(*readOnly);
    Put<ExecuteBonusCommand>(*full, "executeBonus");
    Put<UnlockTroopsCommand>(*full, "unlockTroops");
    Put<OverrideCardChestCommand>(*full, "overrideCardChest");
    Put<UnlockContentCommand>(*full, "unlockContent");
    Put<AddBattlePassPoints>(*full, "addBattlePassPoints");
    Put<MoneyAddCommand>(*full, "moneyAdd");
    Put<OfferAddCommand>(*full, "offerAdd");
    Put<OfferRemoveCommand>(*full, "offerRemove");
    Put<ShowInterfaceCommand>(*full, "showInterface");
    Put<AddTroopsCommand>(*full, "addTroops");
    Put<AddHeroCommand>(*full, "addHero");
    Put<ActivateScheduleCommand>(*full, "scheduleActivate");
    Put<DeactivateScheduleCommand>(*full, "scheduleDeactivate");
    Put<UnlockCampaignSkin>(*full, "unlockCampaignSkin");
    readOnlyCommands_ = std::move(readOnly);
    commands_ = std::move(full);
    // Must follow the assignment of commands_, which would still be null earlier.
    tokenProcessor_ = std::make_shared<TokenProcessorWithCache>(commands_);
}

// Keeps a plain pointer without ownership, so the locator must outlive its use here. Default
// configurations built before this call are given a null locator.
void Processor::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    serviceLocator_ = &serviceLocator;
}

std::unique_ptr<ExecutionConfig> Processor::GetDefaultConfig() {
    auto config = std::make_unique<ExecutionConfig>();
    config->SetTokenProcessor(tokenProcessor_);
    // All three contexts name this one processor, as an IProcessor pointer. The configuration does
    // not own it and must not be used after the processor is gone.
    IProcessor* self = this;
    config->AddContext("global", self);
    config->AddContext("user", self);
    config->AddContext("compare", self);
    config->SetServiceLocator(serviceLocator_);
    return config;
}

VarPtr Processor::Execute(const Model::Configs::BonusConfig& config, ExecutionConfig* executionConfig) {
    return Execute(config.Command(), executionConfig);
}

VarPtr Processor::Execute(const Model::Configs::RestrictionConfig& config, ExecutionConfig* executionConfig) {
    return Execute(config.Command(), executionConfig);
}

VarPtr Processor::Execute(const boost::json::value& rule, ExecutionConfig* executionConfig) {
    // A default configuration lives just for this call. With a caller's configuration the rule
    // still starts in this object's token processor, whichever one that configuration carries;
    // nested bonuses use the configuration's own.
    if (executionConfig == nullptr) {
        std::unique_ptr<ExecutionConfig> defaults = GetDefaultConfig();
        return tokenProcessor_->Execute(rule, defaults.get());
    }
    return tokenProcessor_->Execute(rule, executionConfig);
}

}  // namespace Meta::Command
