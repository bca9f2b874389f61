#pragma once
#include "config/IConfig.h"

namespace Model::Configs {

// Carried by the rows merged into PlacementOfferTable.
class IPlacementOffer {
public:
    virtual ~IPlacementOffer() = default;

    // The row itself.
    virtual const IConfig* Config() const = 0;

protected:
    IPlacementOffer() = default;
    IPlacementOffer(const IPlacementOffer&) = default;
    IPlacementOffer& operator=(const IPlacementOffer&) = default;
};

}  // namespace Model::Configs
