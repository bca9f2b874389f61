#pragma once

namespace Meta::Managers {

// The showing condition of one registered offer.
class IOfferCriteria {
public:
    virtual ~IOfferCriteria() = default;

    virtual bool IsCriteriaMet() const = 0;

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
};

}  // namespace Meta::Managers
