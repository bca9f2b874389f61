#pragma once

namespace Model::Configs {

// Carried by the rows merged into BsStarConditionTable.
class IBrambleSiegeStarCondition {
public:
    virtual ~IBrambleSiegeStarCondition() = default;

protected:
    IBrambleSiegeStarCondition() = default;
    IBrambleSiegeStarCondition(const IBrambleSiegeStarCondition&) = default;
    IBrambleSiegeStarCondition& operator=(const IBrambleSiegeStarCondition&) = default;
};

}  // namespace Model::Configs
