/*
 * Declares the map window and the setup that carries its chapter. SetContent both opens a chapter
 * and switches to another one, driving the private Set methods, which share chapter_, service_ and
 * the data derived from them. The drag handlers and Update share the inertia fields and move the
 * map through MoveBy. Fields bound by name in Serialized come first, and state built at run time
 * follows.
 */
#pragma once
// The home of the tower-capture mode: one chapter's map, dragged up and down with inertia, a
// flag per level over the rendered model, the chapter's stars, and its reward track with a
// free and a paid reward per track level.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/IHasEmulatedCurrencyTarget.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/util/ScenePools.h"
#include "modes/bramble_siege/screens/UIWindowBrambleSiegeMapParts.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class RawImage;
class RectTransform;
}
namespace Client {
class InfinityScrollRect;
class UIButtonCurrencyPrice;
class UIDragHandlerPlane;
class UIReminder;
class UISimplePopup;
}  // namespace Client
namespace Meta::Managers {
class BrambleSiegeService;
}

namespace BrambleSiege::Screens {

struct UISetupWindowBrambleSiegeMap;
class UIWindowBrambleSiegeMap;
class BrambleSiegeChapterAvailableReminderSource;

}  // namespace BrambleSiege::Screens

EMBER_TYPE_NAME(BrambleSiege::Screens::UISetupWindowBrambleSiegeMap, "BrambleSiege.Screens.UISetupWindowBrambleSiegeMap")
EMBER_TYPE_NAME(BrambleSiege::Screens::UIWindowBrambleSiegeMap, "BrambleSiege.Screens.UIWindowBrambleSiegeMap")

namespace BrambleSiege::Screens {

// Carries the single input of the window, the chapter to show.
struct UISetupWindowBrambleSiegeMap : Client::AbstractUISetup {
    UISetupWindowBrambleSiegeMap();
    explicit UISetupWindowBrambleSiegeMap(const Model::Configs::BsChapterConfig* chapter);
    ~UISetupWindowBrambleSiegeMap() override;
    std::string_view TypeName() const override { return "UISetupWindowBrambleSiegeMap"; }

    // Not owned. It must be set before SetContent sees it, and the window keeps the pointer
    // afterwards, so the config has to outlive the window.
    const Model::Configs::BsChapterConfig* Chapter = nullptr;
};

class UIWindowBrambleSiegeMap : public Client::UIWindowBase<UISetupWindowBrambleSiegeMap>,
                                public Client::IHasEmulatedCurrencyTarget {
public:
    UIWindowBrambleSiegeMap();
    ~UIWindowBrambleSiegeMap() override;

    // Closes, then shows the lobby screen; the back key does the same.
    void Close() override;
    // Called again on the open window by the chapter selection.
    bool SetContent(UISetupWindowBrambleSiegeMap& setup) override;

    std::shared_ptr<Platform::RectTransform> GetTarget(const std::string& key) override;
    void OnPieceCompleted(const std::optional<std::string>& key) override;

    void OpenInfo();
    void OpenChapters();
    void UnlockPremium();
    // The level indexes the full track with row 0 counted, so the first visible row passes 1.
    void OnElementClick(int32_t level, bool isPremium, const std::shared_ptr<Client::UIButton>& button);
    // How far the reward tooltip must move to lie inside the window and the screen.
    Platform::Vector2 OnScreenShift(const Platform::RectTransform& popup) const;

    const Model::Configs::BsChapterConfig* Chapter() const { return chapter_; }
    std::vector<std::shared_ptr<UIWindowBrambleSiegeMapFlag>> Flags() const;
    float DraggedLocalY() const;
    // Stays true for the whole countdown after a release, even when the last delta is zero and the
    // map stands still.
    bool IsInertiaRunning() const { return inertiaRunning_; }

    static const Platform::SerializedMembers<UIWindowBrambleSiegeMap>& Serialized();

protected:
    void Initialize() override;
    void TearDown() override;
    void Update() override;

private:
    void SetCaption();
    void SetTrackList();
    void SetPremiumState();
    void SetChapterModel();
    void FindFlagMarkers();
    void SetFlags();
    void SetMapPosition();
    void SaveLastChapter();
    void ReturnFlags();
    // Moves the dragged transform by dy in world space, then clamps its local Y.
    void MoveBy(float dy);
    // Null when no marker of the current model has this level.
    UIWindowBrambleSiegeMapFlagMarker* MarkerOf(int32_t level) const;

    void OnDragStart();
    void OnDrag(Platform::Vector2 delta);
    void OnDragEnd(Platform::Vector2 position);

    // From here on the parts are weak pointers or handles, looked up and checked at each use, so a
    // missing part mostly just drops its piece of the window.
    std::weak_ptr<Client::UIDragHandlerPlane> dragHandler_;
    Platform::NodeHandle dragTarget_;
    std::weak_ptr<Platform::RectTransform> currencyTarget_;
    std::weak_ptr<Platform::Label> captionChapter_;
    std::weak_ptr<Platform::Label> captionProgress_;
    std::weak_ptr<Platform::Label> captionProgress2_;
    std::weak_ptr<Client::UIButton> buttonInfo_;
    std::weak_ptr<Client::UIButton> buttonChapters_;
    std::weak_ptr<Client::UIButtonCurrencyPrice> buttonUnlockPremium_;
    std::weak_ptr<Client::UIReminder> reminderChapters_;
    Platform::NodeHandle flagsRoot_;
    std::shared_ptr<const Platform::NodeTemplate> flagTemplate_;
    std::weak_ptr<Client::InfinityScrollRect> scroll_;
    // The order counts: the scroll's view index is used directly as an index into this list.
    std::vector<std::weak_ptr<UIWindowBrambleSiegeMapScrollElement>> scrollElements_;
    std::weak_ptr<Client::ResourceObjectCameraFollower> cameraFollower_;
    std::weak_ptr<Platform::RawImage> cameraFollowerImage_;
    Platform::NodeHandle worldSpaceRoot_;
    Platform::NodeHandle premiumUnlocked_;
    std::weak_ptr<Client::UISimplePopup> rewardPopup_;
    std::weak_ptr<UIWindowBrambleSiegeMapReward> rewardPopupReward_;
    Platform::Vector3 rewardPopupOffset_{0.0f, 0.0f, 0.0f};

    std::shared_ptr<Meta::Managers::BrambleSiegeService> service_;
    // Null until the first SetContent, which is why the click handlers check it.
    const Model::Configs::BsChapterConfig* chapter_ = nullptr;
    std::vector<const Model::Configs::BsLocationConfig*> locations_;
    // Point into the tree under chapterInstance_ and must be collected again whenever the model is
    // replaced.
    std::vector<UIWindowBrambleSiegeMapFlagMarker*> markers_;
    // Both lists leave out row 0 of their track, so index 0 is track level 1, and equal indexes
    // form one row on screen.
    std::vector<const Model::Configs::RouletteLevelConfig*> freeRows_;
    std::vector<const Model::Configs::RouletteLevelConfig*> premiumRows_;
    Platform::NodeHandle chapterInstance_;
    // Limits for the local Y of the drag target, taken from the settings of the current model.
    float maxY_ = 0.0f;
    float minY_ = 0.0f;
    bool inertiaRunning_ = false;
    // Counts down in seconds from autoDragTimeMax_ while inertiaRunning_ is true.
    float inertiaTimeLeft_ = 0.0f;
    float lastDelta_ = 0.0f;
    // Both the length of the glide and the divisor that fades it, so a larger value makes the map
    // slow down later.
    float autoDragTimeMax_ = 2.0f;
    // Cleared by the first SetContent, so the scale is corrected once in the life of the window.
    bool needAdjustWorldScale_ = true;
    // Declared before flags_ and so destroyed after it, which lets the list drop its references
    // while the pool still exists.
    std::unique_ptr<Client::ComponentObjectPoolSceneNode<UIWindowBrambleSiegeMapFlag>> flagsPool_;
    std::vector<std::shared_ptr<UIWindowBrambleSiegeMapFlag>> flags_;
    // Shared with the reminder on the chapters button; TearDown calls Tear on it.
    std::shared_ptr<BrambleSiegeChapterAvailableReminderSource> reminderSource_;
};

}  // namespace BrambleSiege::Screens
