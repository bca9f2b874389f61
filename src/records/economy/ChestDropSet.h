/*
 * Holds the offer of one chest card as a plain value that can be encoded, printed and compared.
 * The constructor takes its strings by value and moves them in, so a finished card owns its text.
 * Encoding, printing and comparing read the same three fields.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Format.h"
#include "records/serialization/IEncodable.h"
#include "records/serialization/IEncoder.h"

namespace Meta::Economy {

// What one card of a pick-a-card chest offers: the troop level and the price of taking it
// (no currency and 0 for a free card).
struct ChestDropSet : ET::Shared::Logic::Utils::Serialization::IEncodable {
    std::string TroopsConfigKey;
    std::optional<std::string> CurrencyConfigKey;
    int32_t CurrencyAmount = 0;

    ChestDropSet() = default;
    ChestDropSet(std::string troopsConfigKey, std::optional<std::string> currencyConfigKey, int32_t currencyAmount)
        : TroopsConfigKey(std::move(troopsConfigKey)),
          CurrencyConfigKey(std::move(currencyConfigKey)),
          CurrencyAmount(currencyAmount) {}

    void Serialize(ET::Shared::Logic::Utils::Serialization::IEncoder& encoder) const override {
        encoder.Encode("TroopsConfigKey", TroopsConfigKey);
        encoder.Encode("CurrencyConfigKey", CurrencyConfigKey);
        encoder.Encode("CurrencyAmount", CurrencyAmount);
    }

    // A card without a currency prints an empty string there, so the text can't tell a null key
    // from an empty one, though operator== does.
    std::string ToString() const {
        return Ember::Format("{0}: {1}, {2}: {3}, {4}: {5}", "TroopsConfigKey", TroopsConfigKey, "CurrencyConfigKey",
                             CurrencyConfigKey.value_or(std::string()), "CurrencyAmount", CurrencyAmount);
    }

    // Compares optionals as well as strings: two null currencies match, while null against an
    // empty string doesn't.
    friend bool operator==(const ChestDropSet& a, const ChestDropSet& b) {
        return a.TroopsConfigKey == b.TroopsConfigKey && a.CurrencyConfigKey == b.CurrencyConfigKey &&
               a.CurrencyAmount == b.CurrencyAmount;
    }
};

}  // namespace Meta::Economy
