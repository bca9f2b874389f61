#pragma once

namespace Model::Configs {

// Carried by the rows merged into PlacementOfferTable.
class IPlacementOffer {
public:
    virtual ~IPlacementOffer() = default;

protected:
    IPlacementOffer() = default;
    IPlacementOffer(const IPlacementOffer&) = default;
    IPlacementOffer& operator=(const IPlacementOffer&) = default;
};

}  // namespace Model::Configs
