#pragma once
// A window setup that can ask for one of the window's pages and a level on it, for callers
// that open the window by its registered name.

#include <cstdint>

namespace Client {

class IWindowTargetPage {
public:
    virtual ~IWindowTargetPage();
    // A level of -1 leaves the page at its own choice.
    virtual void SetTarget(int32_t page, int32_t level) = 0;
};

}  // namespace Client
