#pragma once
// The commands that work on values and on the meta random source alone: control, values,
// comparisons, arithmetic and the chance draws. Stateless apart from the weighted commands'
// pool and the comparison mode; one instance serves every evaluation.

#include <cstdint>
#include <memory>

#include "meta/core/ICommand.h"
#include "meta/core/MetaPool.h"

namespace Meta::Command {

#define EMBER_RULE_COMMAND(Name)                                                                          \
    class Name final : public ICommand {                                                                  \
    public:                                                                                               \
        VarPtr Execute(const Arguments* arguments, const ArgumentLists* argumentLists, const std::any& subject, \
                       ExecutionConfig& executionConfig) const override;                                  \
    };

EMBER_RULE_COMMAND(IfCommand)
EMBER_RULE_COMMAND(IntegerCommand)
EMBER_RULE_COMMAND(StringCommand)
EMBER_RULE_COMMAND(AllCommand)
EMBER_RULE_COMMAND(ChanceCommand)
EMBER_RULE_COMMAND(RestrictionCommand)
EMBER_RULE_COMMAND(AndCommand)
EMBER_RULE_COMMAND(OrCommand)
EMBER_RULE_COMMAND(HasContextCommand)
EMBER_RULE_COMMAND(NotCommand)
EMBER_RULE_COMMAND(RangeCommand)
EMBER_RULE_COMMAND(EqualCommand)
EMBER_RULE_COMMAND(EqualStringCommand)
EMBER_RULE_COMMAND(GreaterCommand)
EMBER_RULE_COMMAND(GreaterOrEqualCommand)
EMBER_RULE_COMMAND(LesserCommand)
EMBER_RULE_COMMAND(LesserOrEqualCommand)
EMBER_RULE_COMMAND(SumCommand)
EMBER_RULE_COMMAND(MultiplicationCommand)
EMBER_RULE_COMMAND(MaxCommand)
EMBER_RULE_COMMAND(ExecuteRestrictionCommand)
EMBER_RULE_COMMAND(NothingCommand)
EMBER_RULE_COMMAND(RandomCommand)

#undef EMBER_RULE_COMMAND

// Compares the wrapped difference a - b, except EQ, which compares a and b.
class IntegerCompareCommand final : public ICommand {
public:
    enum class Mode : int32_t { LT = 0, LTE = 1, EQ = 2, GTE = 3, GT = 4 };

    explicit IntegerCompareCommand(Mode mode) : mode(mode) {}

    VarPtr Execute(const Arguments* arguments, const ArgumentLists* argumentLists, const std::any& subject,
                   ExecutionConfig& executionConfig) const override;

    const Mode mode;
};

// Runs at most one item, drawn by weight.
class WeightCommand final : public ICommand {
public:
    explicit WeightCommand(std::shared_ptr<Pool::IPool> pool) : pool_(std::move(pool)) {}

    VarPtr Execute(const Arguments* arguments, const ArgumentLists* argumentLists, const std::any& subject,
                   ExecutionConfig& executionConfig) const override;

private:
    std::shared_ptr<Pool::IPool> pool_;
};

// Draws by weight with a condition and a fallback per item; an empty pick zeroes its weight
// and draws again.
class RestrictionWeightCommand final : public ICommand {
public:
    explicit RestrictionWeightCommand(std::shared_ptr<Pool::IPool> pool) : pool_(std::move(pool)) {}

    VarPtr Execute(const Arguments* arguments, const ArgumentLists* argumentLists, const std::any& subject,
                   ExecutionConfig& executionConfig) const override;

private:
    std::shared_ptr<Pool::IPool> pool_;
};

}  // namespace Meta::Command
