#pragma once
#include <string>

namespace Model::Configs {

// A goal of a tower-capture level, merged into BsStarConditionTable; the mode judges the
// star, the row only tells the goal.
class IBrambleSiegeStarCondition {
public:
    virtual ~IBrambleSiegeStarCondition() = default;

    // The goal's text in the current language, its numbers in bold.
    virtual std::string GetDescription() const = 0;

protected:
    IBrambleSiegeStarCondition() = default;
    IBrambleSiegeStarCondition(const IBrambleSiegeStarCondition&) = default;
    IBrambleSiegeStarCondition& operator=(const IBrambleSiegeStarCondition&) = default;
};

}  // namespace Model::Configs
