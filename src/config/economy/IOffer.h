#pragma once
#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "records/economy/OfferData.h"

namespace Meta::Core::ServiceLocation {
class IServiceLocator;
}
// Built by the offer kinds of the economy feature, above this library: named here only.
namespace Meta::Managers {
class IShopOffer;
}

namespace Model::Configs {

// Carried by the rows merged into OfferTable and BankOfferTable.
class IOffer {
public:
    virtual ~IOffer() = default;

    virtual const std::string& Key() const = 0;
    // A promotion; rows without the column are none.
    virtual bool IsPromoFlag() const { return false; }

    // A new shop offer of this row's kind around the given record; registers nothing. Each
    // kind builds its own once the economy feature's offer kinds exist.
    virtual std::shared_ptr<Meta::Managers::IShopOffer> CreateOffer(
        Meta::Core::ServiceLocation::IServiceLocator& serviceLocator,
        std::shared_ptr<Meta::Managers::SaveData::OfferData> saveData) const {
        (void)serviceLocator;
        (void)saveData;
        throw Ember::NotImplementedException("IOffer.CreateOffer");
    }

protected:
    IOffer() = default;
    IOffer(const IOffer&) = default;
    IOffer& operator=(const IOffer&) = default;
};

}  // namespace Model::Configs
