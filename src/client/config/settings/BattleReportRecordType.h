#pragma once
// The kinds of figure a battle report keeps per squad; report styles key their icons and texts by it.

#include <cstdint>

namespace Client {

enum class BattleReportRecordType : int32_t {
    DamageDealt = 0,
    DamageReceived = 1,
    IncomingHeal = 2,
    IncomingControlTime = 3,
    Lifetime = 4,
    Count = 5,
};

}  // namespace Client
