#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "math/OrderedDictionary.h"
#include "records/RecordJson.h"
#include "records/serialization/IEncodable.h"
#include "records/serialization/IEncoder.h"

namespace Meta::Managers::SaveData {

// The saved currency amounts: the whole balance of a plain currency, the saved part of a
// regenerating one. A key is added the first time its currency changes.
struct PlayerWallet : ET::Shared::Logic::Utils::Serialization::IEncodable {
    using AmountMap = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, int32_t>;

    AmountMap WalletDictionary;

    AmountMap& Dictionary() { return WalletDictionary; }
    const AmountMap& Dictionary() const { return WalletDictionary; }

    void Serialize(ET::Shared::Logic::Utils::Serialization::IEncoder& encoder) const override {
        encoder.EncodeDictionary("WalletDictionary", WalletDictionary);
    }

    static constexpr auto Fields() {
        return std::make_tuple(Meta::Records::Json::Field("WalletDictionary", &PlayerWallet::WalletDictionary));
    }
};

}  // namespace Meta::Managers::SaveData
