#pragma once
// What the start-up asks of the ad wrapper, which sits above it: whether an ad may be on
// screen now.

namespace Client {

class IAdsWindow {
public:
    virtual ~IAdsWindow();
    // True while an ad shown less than a minute ago may still be on screen.
    virtual bool IsAdsCall() const = 0;
};

}  // namespace Client
