#pragma once

#include <string>

namespace Meta::Managers {

// The purchase condition of one offer.
class IOfferCriteria {
public:
    virtual ~IOfferCriteria() = default;

    virtual bool IsCriteriaMet() const = 0;
    // A localisation key.
    virtual std::string Description() const = 0;

protected:
    IOfferCriteria() = default;
    IOfferCriteria(const IOfferCriteria&) = default;
    IOfferCriteria& operator=(const IOfferCriteria&) = default;
};

// The checker of an offer without a condition: always met. Callers that must tell "no real
// condition" apart ask for this type, since being met says nothing.
class EmptyCriteriaChecker final : public IOfferCriteria {
public:
    bool IsCriteriaMet() const override { return true; }
    std::string Description() const override { return std::string(); }
};

// Whether the promo flag of a promo-flagged purchase button shows for an offer.
class IOfferFlagController {
public:
    virtual ~IOfferFlagController() = default;

    virtual bool IsDisplayFlag() const = 0;

protected:
    IOfferFlagController() = default;
    IOfferFlagController(const IOfferFlagController&) = default;
    IOfferFlagController& operator=(const IOfferFlagController&) = default;
};

// Shows the flag while the criterion it holds is not met.
class FlagControllerIsCriteriaNotMet final : public IOfferFlagController {
public:
    explicit FlagControllerIsCriteriaNotMet(const IOfferCriteria& criteria) : criteria_(&criteria) {}
    bool IsDisplayFlag() const override { return !criteria_->IsCriteriaMet(); }

private:
    const IOfferCriteria* criteria_;
};

// Run by the registry once an offer is added (not when it is loaded).
class IOfferActionOnAdd {
public:
    virtual ~IOfferActionOnAdd() = default;

    virtual void OnOfferAdd() = 0;

protected:
    IOfferActionOnAdd() = default;
    IOfferActionOnAdd(const IOfferActionOnAdd&) = default;
    IOfferActionOnAdd& operator=(const IOfferActionOnAdd&) = default;
};

}  // namespace Meta::Managers
