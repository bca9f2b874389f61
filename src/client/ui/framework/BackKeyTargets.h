#pragma once
// What the back key reaches beyond the windows and popups: the card-draw cut-scene (which
// swallows the key), the troops offer scene, the bought-card view and the active screen.
// Their owners live in higher layers and install themselves here; an empty slot counts as
// not showing.

#include <memory>

namespace Client {

class IGachaSceneVisibility {
public:
    virtual ~IGachaSceneVisibility();
    virtual bool IsVisible() const = 0;
};

class ITroopsOfferScene {
public:
    virtual ~ITroopsOfferScene();
    virtual bool IsVisible() const = 0;
    virtual void Close() = 0;
};

class IBoughtCardView {
public:
    virtual ~IBoughtCardView();
    virtual bool IsVisible() const = 0;
    virtual void HandleBack() = 0;
};

class IActiveScreen {
public:
    virtual ~IActiveScreen();
    virtual void HandleBack() = 0;
};

struct BackKeyTargets {
    std::shared_ptr<IGachaSceneVisibility> Gacha;
    std::shared_ptr<ITroopsOfferScene> TroopsOffer;
    std::shared_ptr<IBoughtCardView> BoughtCard;
    std::shared_ptr<IActiveScreen> ActiveScreen;

    static BackKeyTargets& Current();
    // Gives the previous targets.
    static BackKeyTargets Install(BackKeyTargets next);
};

}  // namespace Client
