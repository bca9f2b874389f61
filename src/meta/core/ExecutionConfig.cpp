/*
 * Guards how contexts enter the table and copies an evaluation's surroundings for another one.
 */
#include "meta/core/ExecutionConfig.h"

#include "base/Exceptions.h"

namespace Meta::Command {

void ExecutionConfig::AddContext(const std::string& name, std::any subject) {
    // Throws before the table is touched, so an earlier context of that name survives a rejected
    // call.
    if (!subject.has_value() && name != "global") {
        throw Ember::ArgumentNullException("Cant add null context " + name);
    }
    ContextHash.SetItem(name, std::move(subject));
}

void ExecutionConfig::RemoveContext(const std::string& name) { ContextHash.Remove(name); }

std::unique_ptr<ExecutionConfig> ExecutionConfig::Duplicate() const {
    auto copy = std::make_unique<ExecutionConfig>();
    copy->tokenProcessor_ = tokenProcessor_;
    // Copying a std::any copies what it holds, so a pointer in it refers to the same object in
    // both configs.
    for (const auto& [key, value] : StatisticData) {
        copy->StatisticData.Add(key, value);
    }
    for (const auto& [key, value] : ContextHash) {
        copy->ContextHash.Add(key, value);
    }
    return copy;
}

}  // namespace Meta::Command
