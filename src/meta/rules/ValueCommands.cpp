/*
 * Evaluates rule expressions written as game data: branching, boolean logic, comparisons,
 * arithmetic and weighted or plain chance draws. An Execute reads its named arguments or lists
 * through the Args helpers, which evaluate nested expressions with the same config. It then either
 * returns a value or runs a chosen child and returns NullVar::Null. Draws come from the random
 * source found through the config's locator, so the order in which arguments are evaluated also
 * decides which draw each expression receives. Keep that order when changing a command, or the
 * same data and random sequence give other results.
 */
#include "meta/rules/ValueCommands.h"

#include <vector>

#include "meta/core/IVar.h"
#include "meta/rules/CommandArguments.h"
#include "meta/state/RandomManager.h"

namespace Meta::Command {

namespace {

using Args::Integer;

// Chances are counted in millionths: a value of 250000 passes for draws 0 to 249999, a quarter of
// the scale.
constexpr int32_t ChanceScale = 1000000;

// Looks the source up again on each call and turns a missing locator or service into an exception,
// so callers use the reference unchecked. The local shared pointer is gone on return, so the
// reference must not be stored past the evaluation.
Managers::RandomManager& Random(ExecutionConfig& config) {
    Core::ServiceLocation::IServiceLocator* locator = config.ServiceLocator();
    if (locator == nullptr) {
        throw Ember::InvalidOperationException("The execution config has no service locator.");
    }
    std::shared_ptr<Managers::RandomManager> random = locator->GetInstance<Managers::RandomManager>();
    if (random == nullptr) {
        throw Ember::InvalidOperationException("The service locator holds no random source.");
    }
    // The locator keeps the service alive for the whole evaluation.
    return *random;
}

// Runs a child for its effects only; its result is dropped, while its exceptions pass through to
// the caller.
void Run(const IExpression& expression, ExecutionConfig& config) { (void)expression.Execute(config); }

const std::shared_ptr<std::vector<int64_t>> NewWeights() { return std::make_shared<std::vector<int64_t>>(); }

// The first index whose 64-bit running sum exceeds r, or -1.
int64_t Pick(const std::vector<int64_t>& weights, int32_t r) {
    // A zero weight cannot be picked when r is 0 or more, because it does not raise the sum. With
    // weights 10, 0, 30 the sums are 10, 10, 40, so r = 9 gives index 0 and r = 10 gives index 2.
    int64_t running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running = Args::WrapAdd(running, weights[i]);
        if (r < running) {
            return static_cast<int64_t>(i);
        }
    }
    // Reached for an empty list or when no sum exceeds r, as with weights that are all zero; both
    // callers take it as nothing picked.
    return -1;
}

}  // namespace

VarPtr IfCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                          ExecutionConfig& config) const {
    // Only the chosen branch is evaluated, so the other one causes no effects and no draws.
    const char* branch = Args::Truth(arguments, "condition", config) ? "command" : "elseCommand";
    // Either branch may be left out, in which case the command does nothing.
    if (arguments->ContainsKey(branch)) {
        Run(*arguments->Item(branch), config);
    }
    return NullVar::Null;
}

VarPtr IntegerCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                               ExecutionConfig& config) const {
    return Args::Value(arguments, "value", config);
}

VarPtr StringCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                              ExecutionConfig& config) const {
    // An absent text becomes an empty string, so the result is a StringVar in both cases.
    return std::make_shared<const StringVar>(Args::Text(arguments, "value", config).value_or(std::string()));
}

VarPtr AllCommand::Execute(const Arguments*, const ArgumentLists* argumentLists, const std::any&,
                           ExecutionConfig& config) const {
    const auto& items = Args::List(argumentLists, "items");
    // Items run in list order. An exception from one stops the rest, and nothing here undoes the
    // items already run.
    for (size_t i = 0; i < items.size(); ++i) {
        Run(Args::Entry(items, i), config);
    }
    return NullVar::Null;
}

VarPtr ChanceCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                              ExecutionConfig& config) const {
    // Evaluated before the draw, so draws made by the value's own expression come first.
    const int64_t value = Integer(arguments, "value", config);
    // Draws on every evaluation, whatever the value.
    const int32_t r = Random(config).Range(0, ChanceScale);
    // A value of 0 or less does not run the command, and one above the scale does so on every
    // draw. The command argument is looked up only after the chance has passed.
    if (r < value) {
        Run(Args::Get(arguments, "command"), config);
    }
    return NullVar::Null;
}

VarPtr WeightCommand::Execute(const Arguments*, const ArgumentLists* argumentLists, const std::any&,
                              ExecutionConfig& config) const {
    // Borrowed per evaluation, not kept as a member, because an item can lead back into this same
    // instance while it is running. Weights are appended without clearing, so the list has to
    // arrive empty for its indexes to match the items.
    auto loan = pool_->GetList<std::vector<int64_t>>(NewWeights);
    std::vector<int64_t>& weights = loan.Value();
    const auto& chances = Args::List(argumentLists, "chances");
    const auto& items = Args::List(argumentLists, "items");
    int64_t total = 0;
    for (size_t i = 0; i < chances.size(); ++i) {
        // All chances are evaluated in list order before the draw, including those of items that
        // are not picked.
        const int64_t weight = Args::Entry(chances, i).Execute(config)->AsInteger();
        weights.push_back(weight);
        total = Args::WrapAdd(total, weight);
    }
    // Chances 20, 30, 50 give a total of 100; a draw of 45 passes the first sum, 20, and falls
    // below the second, 50, so item 1 runs.
    const int32_t r = Random(config).Range(0, Args::Int32(total));
    const int64_t index = Pick(weights, r);
    if (index >= 0) {
        Run(Args::Entry(items, static_cast<size_t>(index)), config);
    }
    return NullVar::Null;
}

VarPtr RestrictionWeightCommand::Execute(const Arguments*, const ArgumentLists* argumentLists, const std::any&,
                                         ExecutionConfig& config) const {
    auto loan = pool_->GetList<std::vector<int64_t>>(NewWeights);
    std::vector<int64_t>& weights = loan.Value();
    const auto& chances = Args::List(argumentLists, "chances");
    for (size_t i = 0; i < chances.size(); ++i) {
        // Chances are evaluated once, ahead of the loop; a redraw reuses these numbers apart from
        // the entries set to zero.
        weights.push_back(Args::Entry(chances, i).Execute(config)->AsInteger());
    }
    const auto& restrictions = Args::List(argumentLists, "restrictions");
    const auto& items = Args::List(argumentLists, "items");
    const auto& elseItems = Args::List(argumentLists, "elseItems");
    // A retry zeroes the weight just picked, and Pick does not return a zero weight again, so
    // there are at most as many draws as chances.
    while (true) {
        // Summed again on each pass because a retry lowers a weight. With a stale total, r could
        // lie beyond the last sum and the loop would end without a pick.
        int64_t total = 0;
        for (int64_t weight : weights) {
            total = Args::WrapAdd(total, weight);
        }
        // Leaves without drawing once no weight remains, so an exhausted list uses up no random
        // number.
        if (total <= 0) {
            break;
        }
        const int32_t r = Random(config).Range(0, Args::Int32(total));
        const int64_t picked = Pick(weights, r);
        if (picked < 0) {
            break;
        }
        const auto index = static_cast<size_t>(picked);
        if (index >= restrictions.size()) {
            (void)Args::Entry(restrictions, index);  // fails: the lists belong together
        }
        // A null restriction means allowed. Only the drawn entry's restriction is evaluated, after
        // the draw.
        const bool allowed = restrictions[index] == nullptr || restrictions[index]->Execute(config)->AsBoolean();
        // A refused entry falls back to elseItems at the same index, not to another draw.
        const auto& candidates = allowed ? items : elseItems;
        if (index >= candidates.size()) {
            (void)Args::Entry(candidates, index);
        }
        // A null candidate is valid data meaning nothing to run here, whereas a list too short for
        // the index is an error. With weights 10 and 30 and a null at index 1, picking it leaves
        // 10 and 0, so the next draw gives index 0.
        if (candidates[index] == nullptr) {
            weights[index] = 0;
            continue;
        }
        Run(*candidates[index], config);
        break;
    }
    return NullVar::Null;
}

VarPtr RestrictionCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                   ExecutionConfig& config) const {
    (void)Args::Text(arguments, "restrictionId", config);
    (void)Args::Truth(arguments, "invertRestriction", config);
    return NullVar::Null;
}

VarPtr AndCommand::Execute(const Arguments*, const ArgumentLists* argumentLists, const std::any&,
                           ExecutionConfig& config) const {
    const auto& items = Args::List(argumentLists, "items");
    // Stops at the first false item, so effects and draws of later items do not happen. An empty
    // list gives TRUE.
    for (size_t i = 0; i < items.size(); ++i) {
        if (!Args::Entry(items, i).Execute(config)->AsBoolean()) {
            return BooleanVar::FALSE;
        }
    }
    return BooleanVar::TRUE;
}

VarPtr OrCommand::Execute(const Arguments*, const ArgumentLists* argumentLists, const std::any&,
                          ExecutionConfig& config) const {
    const auto& items = Args::List(argumentLists, "items");
    // Stops at the first true item and leaves the later ones unevaluated. An empty list gives
    // FALSE.
    for (size_t i = 0; i < items.size(); ++i) {
        if (Args::Entry(items, i).Execute(config)->AsBoolean()) {
            return BooleanVar::TRUE;
        }
    }
    return BooleanVar::FALSE;
}

VarPtr HasContextCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                  ExecutionConfig& config) const {
    // Tests only that the name is present; the value stored under it is not looked at.
    return BooleanVar::Of(config.ContextHash.ContainsKey(Args::Key(arguments, "contextName", config)));
}

VarPtr NotCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                           ExecutionConfig& config) const {
    return BooleanVar::Of(!Args::Truth(arguments, "command", config));
}

VarPtr RangeCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                             ExecutionConfig& config) const {
    const int64_t min = Integer(arguments, "min", config);
    const int64_t max = Integer(arguments, "max", config);
    const int64_t value = Integer(arguments, "command", config);
    // Both bounds are inclusive: 1 to 3 accepts 1 and 3 and refuses 4. If min is above max, no
    // value fits.
    return BooleanVar::Of(min <= value && value <= max);
}

VarPtr EqualCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                             ExecutionConfig& config) const {
    // Read into a local first because C++ does not fix the order in which the two sides of == are
    // evaluated. The two-operand commands below do the same, so command1's effects and draws come
    // before command2's.
    const int64_t a = Integer(arguments, "command1", config);
    return BooleanVar::Of(a == Integer(arguments, "command2", config));
}

VarPtr EqualStringCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                   ExecutionConfig& config) const {
    // Two absent texts are equal; an absent and an empty one are not.
    const std::optional<std::string> a = Args::Text(arguments, "command1", config);
    return BooleanVar::Of(a == Args::Text(arguments, "command2", config));
}

VarPtr GreaterCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                               ExecutionConfig& config) const {
    const int64_t a = Integer(arguments, "command1", config);
    return BooleanVar::Of(a > Integer(arguments, "command2", config));
}

VarPtr GreaterOrEqualCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                      ExecutionConfig& config) const {
    const int64_t a = Integer(arguments, "command1", config);
    return BooleanVar::Of(a >= Integer(arguments, "command2", config));
}

VarPtr LesserCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                              ExecutionConfig& config) const {
    const int64_t a = Integer(arguments, "command1", config);
    return BooleanVar::Of(a < Integer(arguments, "command2", config));
}

VarPtr LesserOrEqualCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                     ExecutionConfig& config) const {
    const int64_t a = Integer(arguments, "command1", config);
    return BooleanVar::Of(a <= Integer(arguments, "command2", config));
}

VarPtr SumCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                           ExecutionConfig& config) const {
    const int64_t a = Integer(arguments, "command1", config);
    // Wraps on overflow instead of failing: the largest 64-bit value plus 1 becomes the smallest.
    return std::make_shared<const IntegerVar>(Args::WrapAdd(a, Integer(arguments, "command2", config)));
}

VarPtr MultiplicationCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                      ExecutionConfig& config) const {
    const int64_t a = Integer(arguments, "command1", config);
    // The product wraps as well: 2^62 times 2 becomes the smallest 64-bit value.
    return std::make_shared<const IntegerVar>(Args::WrapMul(a, Integer(arguments, "command2", config)));
}

VarPtr MaxCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                           ExecutionConfig& config) const {
    const int64_t a = Integer(arguments, "command1", config);
    const int64_t b = Integer(arguments, "command2", config);
    return std::make_shared<const IntegerVar>(a > b ? a : b);
}

VarPtr IntegerCompareCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                      ExecutionConfig& config) const {
    const int64_t a = Integer(arguments, "a", config);
    const int64_t b = Integer(arguments, "b", config);
    // The ordered modes follow the sign of this wrapped difference, not a direct comparison as in
    // LesserCommand. For the smallest 64-bit a and b = 1 it wraps to a large positive number, so
    // LT gives false.
    const int64_t d = Args::WrapSub(a, b);
    switch (mode) {
        case Mode::LT:
            return BooleanVar::Of(d < 0);
        case Mode::LTE:
            // For whole numbers d < 1 equals d <= 0: a = 5 and b = 5 give 0 and pass, while a = 6
            // gives 1 and does not.
            return BooleanVar::Of(d < 1);
        case Mode::EQ:
            return BooleanVar::Of(a == b);
        case Mode::GTE:
            return BooleanVar::Of(d >= 0);
        case Mode::GT:
            return BooleanVar::Of(d >= 1);
    }
    // Reached only when mode holds a number outside the enum, since each named mode returns above.
    throw Ember::ArgumentOutOfRangeException("mode");
}

VarPtr ExecuteRestrictionCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                                          ExecutionConfig& config) const {
    (void)Args::Text(arguments, "key", config);
    return BooleanVar::TRUE;
}

VarPtr NothingCommand::Execute(const Arguments*, const ArgumentLists*, const std::any&, ExecutionConfig&) const {
    return NullVar::Null;
}

VarPtr RandomCommand::Execute(const Arguments* arguments, const ArgumentLists*, const std::any&,
                              ExecutionConfig& config) const {
    // Both bounds are evaluated, min first, before the draw, so draws inside their expressions
    // come earlier in the sequence.
    const int32_t min = Args::Int32(arguments, "min", config);
    const int32_t max = Args::Int32(arguments, "max", config);
    return std::make_shared<const IntegerVar>(Random(config).Range(min, max));
}

}  // namespace Meta::Command
