/*
 * Carries the reason a formation slot opened together with two numbers, compares such records by
 * value and lists the members for JSON.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "records/RecordJson.h"

namespace Meta::Army {

// The numbers are written out, so reordering the names leaves the values unchanged.
enum class FormationUnlockReason : int32_t {
    Initial = 0,
    Bought = 1,
    LevelReached = 2,
};

// Why a formation slot opened, carried by the unlock command and its event; -1 where a field
// does not apply.
struct FormationAnalyticsData {
    FormationUnlockReason Reason = FormationUnlockReason::Initial;
    // A default record holds 0 here and in CurrencyAmount, so code that means "does not apply" has
    // to pass -1 itself.
    int32_t LevelReached = 0;
    int32_t CurrencyAmount = 0;

    FormationAnalyticsData() = default;
    FormationAnalyticsData(FormationUnlockReason reason, int32_t levelReached, int32_t currencyAmount)
        : Reason(reason), LevelReached(levelReached), CurrencyAmount(currencyAmount) {}

    friend bool operator==(const FormationAnalyticsData&, const FormationAnalyticsData&) = default;

    static constexpr auto Fields() {
        using Records::Json::Field;
        return std::make_tuple(Field("Reason", &FormationAnalyticsData::Reason),
                               Field("LevelReached", &FormationAnalyticsData::LevelReached),
                               Field("CurrencyAmount", &FormationAnalyticsData::CurrencyAmount));
    }
};

}  // namespace Meta::Army
