#pragma once
// The progress banners' card-draw check, over the lobby's card-draw scenes.

namespace Client {

// Whether the lobby's card-draw scene or its bought-card scene shows; false before either exists.
bool IsCardDrawVisible();

// Sets the banners' card-draw check; false puts the default back.
void InstallBannerChecks(bool install);

}  // namespace Client
