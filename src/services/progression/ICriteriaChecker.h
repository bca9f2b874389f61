#pragma once
// The progress checker of a quest or an offer condition, as the rows that create one hand it
// back. The progression feature derives its checkers from it and adds their operations.

namespace Meta::Managers {

class ICriteriaChecker {
public:
    virtual ~ICriteriaChecker() = default;

protected:
    ICriteriaChecker() = default;
    ICriteriaChecker(const ICriteriaChecker&) = default;
    ICriteriaChecker& operator=(const ICriteriaChecker&) = default;
};

}  // namespace Meta::Managers
