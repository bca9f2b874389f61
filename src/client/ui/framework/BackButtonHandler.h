#pragma once
// The per-frame back-key dispatcher: the lobby root calls Update once per frame after its
// other updates.

namespace Client {

class BackButtonHandler {
public:
    // When the back key went down this frame, the first that applies takes it: nobody while
    // the card-draw cut-scene shows, then a special back element, the top popup, the top
    // window, the troops offer scene, the bought-card view, and last the active screen.
    void Update();
};

}  // namespace Client
