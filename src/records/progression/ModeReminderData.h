/*
 * A small value type of two flags that can be compared, copied and encoded; both flags start as
 * false, so a default one shows nothing.
 */
#pragma once

#include <tuple>

#include "records/RecordJson.h"
#include "records/serialization/IEncodable.h"
#include "records/serialization/IEncoder.h"

namespace Meta::Progression {

// The marks one reminder widget of a mode still shows.
struct ModeReminderData : ET::Shared::Logic::Utils::Serialization::IEncodable {
    bool IsShowBubble = false;
    bool IsShowHand = false;

    ModeReminderData() = default;
    // Has to be written out because a type with virtual functions cannot be brace-filled as an
    // aggregate.
    ModeReminderData(bool isShowBubble, bool isShowHand) : IsShowBubble(isShowBubble), IsShowHand(isShowHand) {}

    // Rebuilds the value from its flags, so a flag added later must be passed on here and also
    // included in operator==, Serialize and Fields, or it would be lost or ignored.
    ModeReminderData Copy() const { return ModeReminderData(IsShowBubble, IsShowHand); }

    friend bool operator==(const ModeReminderData& a, const ModeReminderData& b) {
        return a.IsShowBubble == b.IsShowBubble && a.IsShowHand == b.IsShowHand;
    }

    void Serialize(ET::Shared::Logic::Utils::Serialization::IEncoder& encoder) const override {
        encoder.Encode("IsShowBubble", IsShowBubble);
        encoder.Encode("IsShowHand", IsShowHand);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("IsShowBubble", &ModeReminderData::IsShowBubble),
                               Field("IsShowHand", &ModeReminderData::IsShowHand));
    }
};

}  // namespace Meta::Progression
