#pragma once
// Draws what a tutorial shows over the lobby and battle UI: a hint text (plain or with a
// portrait) at one of three anchors, one pointer that follows a target, and, for a blocking
// pointer, a full-screen lock window that leaves only the highlighted object usable.

#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/core/SceneSingleton.h"
#include "client/ui/framework/UIHints.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector2.h"
#include "platform/resources/Assets.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class ResourceBundleSpriteConfig;
}
namespace Platform {
class Canvas;
class GraphicRaycaster;
class NodeTemplate;
class RectTransform;
}  // namespace Platform

namespace Client {

class TutorialUIManager final : public SceneSingleton<TutorialUIManager> {
public:
    static constexpr SceneSingletonResourcePath ResourcePathMarker{"UI/Tutorial/TutorialUIManager"};
    static constexpr int32_t CursorSortingOrder = 20;
    static constexpr int32_t HighlightSortingOrder = 10;

    TutorialUIManager();
    ~TutorialUIManager() override;

    // A pointer this manager made and has not destroyed yet.
    bool IsCreated() const { return isCreated_; }
    // The layout's root, else the core canvas's, else this node; chosen on first read.
    Platform::SceneNode* DefaultUIRoot();

    void ShowHint(const std::string& text, UIHintText::Anchor anchor, Platform::Vector2 anchoredOffset);
    void ShowHintPortrait(const std::string& text, const Model::Configs::ResourceBundleSpriteConfig* portrait,
                          UIHintText::Anchor anchor, Platform::Vector2 anchoredOffset);
    void ShowHintPortrait(const std::string& text, std::shared_ptr<const Platform::Sprite> portrait,
                          UIHintText::Anchor anchor, Platform::Vector2 anchoredOffset);
    void HideHint();
    void HideHintPortrait();
    std::shared_ptr<Platform::RectTransform> GetHintTransform() const;

    // One pointer at a time: while one exists this does nothing. A blocking pointer needs
    // the object that stays usable.
    void CreateCursor(Platform::SceneNode* cursorParent, Platform::SceneNode* cursorPivot,
                      Platform::SceneNode* activeObject, bool isBlockingInput, bool hasFader);
    void CreateCursorDefault(Platform::SceneNode* cursorPivot, Platform::SceneNode* activeObject, bool isBlockingInput,
                             bool hasFader);
    // A pointer without input lock: made when there is none, then moved under the parent to
    // follow the pivot.
    void Set(Platform::SceneNode* cursorParent, Platform::SceneNode* cursorPivot);
    void DestroyCursor();

    Platform::SceneNode* Cursor() const { return cursor_.Get(); }
    Platform::SceneNode* LockWindow() const { return lockWindow_.Get(); }
    // The object left usable above the lock; null without a lock or once it is gone.
    Platform::SceneNode* HighlightedObject() const { return highlighted_.Get(); }
    // A lock is up whose highlighted object is gone or hidden (its window closed, its screen
    // left) or lies under a window or popup opened above it: nothing the lock leaves can be
    // pressed any more.
    bool IsHighlightLost() const;

    static const Platform::SerializedMembers<TutorialUIManager>& Serialized();

protected:
    void OnCreate() override;
    void Update() override;

private:
    void InstantiateCursor(Platform::SceneNode* cursorParent);
    void FollowPivot();

    std::weak_ptr<UIHintText> uiHintText_;
    std::weak_ptr<UIHintTextPortrait> uiHintTextPortrait_;
    std::shared_ptr<const Platform::NodeTemplate> cursorTemplate_;
    std::shared_ptr<const Platform::NodeTemplate> lockWindowTemplate_;
    std::shared_ptr<const Platform::NodeTemplate> lockWindowTemplateWithFader_;
    Platform::NodeHandle defaultUIRoot_;

    bool defaultRootChosen_ = false;
    Platform::NodeHandle chosenRoot_;
    Platform::NodeHandle cursor_;
    Platform::NodeHandle cursorPivot_;
    Platform::NodeHandle lockWindow_;
    Platform::NodeHandle highlighted_;
    bool isLocked_ = false;
    std::weak_ptr<Platform::Canvas> highlightCanvas_;
    std::weak_ptr<Platform::GraphicRaycaster> highlightRaycaster_;
    bool isCreated_ = false;
};

// Marks the panel of the battle preparation screen that holds the buy-troop-card button.
class MarkerBuyTroopCardButtonObject final : public Platform::Component {
public:
    MarkerBuyTroopCardButtonObject();
    ~MarkerBuyTroopCardButtonObject() override;
    static const Platform::SerializedMembers<MarkerBuyTroopCardButtonObject>& Serialized();
};

// Mark the info buttons of the hero and the simple chest.
class MarkerHeroBoxInfoButton final : public Platform::Component {
public:
    MarkerHeroBoxInfoButton();
    ~MarkerHeroBoxInfoButton() override;
    static const Platform::SerializedMembers<MarkerHeroBoxInfoButton>& Serialized();
};

class MarkerSimpleBoxInfoButton final : public Platform::Component {
public:
    MarkerSimpleBoxInfoButton();
    ~MarkerSimpleBoxInfoButton() override;
    static const Platform::SerializedMembers<MarkerSimpleBoxInfoButton>& Serialized();
};

// The overlay's scene component types; once per process is enough.
void RegisterTutorialTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::TutorialUIManager, "Client.TutorialUIManager")
EMBER_TYPE_NAME(Client::MarkerBuyTroopCardButtonObject, "Client.MarkerBuyTroopCardButtonObject")
EMBER_TYPE_NAME(Client::MarkerHeroBoxInfoButton, "Client.MarkerHeroBoxInfoButton")
EMBER_TYPE_NAME(Client::MarkerSimpleBoxInfoButton, "Client.MarkerSimpleBoxInfoButton")
