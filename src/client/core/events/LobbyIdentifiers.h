#pragma once
#include <cstdint>

#include "base/TypeName.h"

namespace Client {

// Where a dragged squad came from.
enum class DragSource : int32_t { Battlefield = 0, Inventory = 1 };

// The lobby's pages.
enum class PageIdentifier : int32_t { Territory = 0, Heroes = 1, Main = 2, Clans = 3, Arena = 4 };

// The top-level screens.
enum class ScreenIdentifier : int32_t {
    Menu = 0,
    Game = 1,
    HonorHunt = 2,
    BrambleSiege = 3,
    BrambleSiegeMap = 4,
    Empty = 5,
};

}  // namespace Client

EMBER_TYPE_NAME(Client::DragSource, "Client.DragSource")
EMBER_TYPE_NAME(Client::PageIdentifier, "Client.PageIdentifier")
EMBER_TYPE_NAME(Client::ScreenIdentifier, "Client.ScreenIdentifier")
