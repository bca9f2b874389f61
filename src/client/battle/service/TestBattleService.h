#pragma once
// The developer test battle's service. What other tools need of it today: the key under which
// a test battle sets its factor of the game time scale.

namespace Client {

class TestBattleService {
public:
    static constexpr const char* TimeScaleOwnerName = "TestBattleService";
    // One address for the process: the game time controller tells owners apart by it.
    static const void* TimeScaleModifierKey();
};

}  // namespace Client
