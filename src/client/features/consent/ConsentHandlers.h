#pragma once
// The consent window's report hooks, each optional. The tracking-permission pair is carried
// but never called on this platform.

#include <functional>

namespace Client::Consent {

struct ConsentHandlers {
    std::function<void()> OnGDPRShow;
    std::function<void()> OnGDPRAccept;
    std::function<void()> OnAttShow;
    std::function<void()> OnAttAccept;

    // One shared instance with all four unset.
    static const ConsentHandlers& Empty();
};

}  // namespace Client::Consent
