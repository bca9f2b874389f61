#pragma once
// The base of every setup object: callers build one per activation and hand it to the UI
// manager, and the opened window or popup keeps it.

#include <optional>
#include <string_view>

#include "client/core/AnalyticsOverlayMetadata.h"

namespace Client {

class AbstractUISetup {
public:
    explicit AbstractUISetup(std::optional<AnalyticsOverlayMetadata> analyticsMetadata = std::nullopt);
    virtual ~AbstractUISetup();

    // The setup class's simple name, for messages.
    virtual std::string_view TypeName() const = 0;

    // Close-all and other closes not made by the user leave such an overlay open.
    bool IsCloseOnlyByUser = false;
    std::optional<AnalyticsOverlayMetadata> AnalyticsMetadata;
};

}  // namespace Client
