/*
 * Keeps a single timestamp on the device between runs and hands it to the JSON form through its
 * tuple of declared fields.
 */
#pragma once
// Save section "offerPopupAutoOpen": when the offer popup may open by itself again.

#include <cstdint>
#include <string_view>
#include <tuple>

#include "base/TypeName.h"
#include "client/persistence/sections/ClientLocalSection.h"
#include "records/RecordJson.h"

namespace Client {

class OfferPopupAutoOpenSaveData : public ClientLocalSection {
public:
    static constexpr std::string_view SavableName = "offerPopupAutoOpen";
    static constexpr std::string_view DefaultSavablePath = "SaveData/offerPopupAutoOpen";
    static constexpr Meta::Managers::SaveData::SaveDataEntryAttribute SaveDataEntry{
        SavableName, DefaultSavablePath, false};

    // Zero, the value before anything has been stored, lies before any present-day clock time, so
    // a comparison with the clock finds it already past.
    int64_t nextPopupTs = 0;  // server-clock Unix seconds

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("nextPopupTs", &OfferPopupAutoOpenSaveData::nextPopupTs));
    }
};

}  // namespace Client

EMBER_TYPE_NAME(Client::OfferPopupAutoOpenSaveData, "Client.OfferPopupAutoOpenSaveData")
