#pragma once
// What the client asks of the ad wrapper before its own feature lands: whether an ad may be
// on screen now.

namespace Client {

class IAdWrapper {
public:
    virtual ~IAdWrapper();
    // True while an ad shown less than a minute ago may still be on screen.
    virtual bool IsAdsCall() const = 0;
};

}  // namespace Client
