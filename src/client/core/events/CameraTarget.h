#pragma once
#include <cstdint>

namespace Client {

// Where the lobby camera stands; the camera settings and the camera move event share it.
enum class CameraTarget : int32_t {
    Main = 0,
    BattleSetup = 1,
    Inventory = 2,
    Battle = 3,
    BattleTypeMenu = 4,
};

}  // namespace Client
