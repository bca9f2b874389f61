/*
 * Declares the window that lists chapters, the element that shows one of them, and the setup that
 * opens the window. Elements come from a pool built on a node template, and the window keeps the
 * ones in use in its own list. Each element remembers the chapter config it was given and whether
 * that chapter is available.
 */
#pragma once
// Every chapter of the mode with its rendered preview and its stars or its lock; choosing an
// open one shows it on the map.

#include <memory>
#include <string_view>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/util/ScenePools.h"
#include "platform/Color.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class BsChapterConfig;
}
namespace Platform {
class Image;
class Label;
class RawImage;
}  // namespace Platform
namespace Client {
class ResourceObjectCameraFollower;
class UIButton;
class UIOverlayWindowBase;
class AnalyticsOverlayMetadata;
}  // namespace Client

namespace BrambleSiege::Screens {

struct UISetupWindowBrambleSiegeChapterSelection;
class UIWindowBrambleSiegeChapterSelection;
class UIWindowBrambleSiegeChapterSelectionElement;

}  // namespace BrambleSiege::Screens

// Stands outside the namespace and needs just the forward declarations above, so the names are in
// place before the definitions below use these types as template arguments.
EMBER_TYPE_NAME(BrambleSiege::Screens::UISetupWindowBrambleSiegeChapterSelection,
                "BrambleSiege.Screens.UISetupWindowBrambleSiegeChapterSelection")
EMBER_TYPE_NAME(BrambleSiege::Screens::UIWindowBrambleSiegeChapterSelection,
                "BrambleSiege.Screens.UIWindowBrambleSiegeChapterSelection")
EMBER_TYPE_NAME(BrambleSiege::Screens::UIWindowBrambleSiegeChapterSelectionElement,
                "BrambleSiege.Screens.UIWindowBrambleSiegeChapterSelectionElement")

namespace BrambleSiege::Screens {

// Adds no fields: the window opens without a chapter being passed in, and the map window's
// OpenChapters builds it with no arguments.
struct UISetupWindowBrambleSiegeChapterSelection : Client::AbstractUISetup {
    UISetupWindowBrambleSiegeChapterSelection();
    ~UISetupWindowBrambleSiegeChapterSelection() override;
    std::string_view TypeName() const override { return "UISetupWindowBrambleSiegeChapterSelection"; }
};

class UIWindowBrambleSiegeChapterSelectionElement final : public Client::UIBase {
public:
    // Both colours keep alpha at 1, so a disabled element turns half grey but stays opaque.
    static constexpr Platform::Color ColorEnabled{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Platform::Color ColorDisabled{0.5f, 0.5f, 0.5f, 1.0f};

    UIWindowBrambleSiegeChapterSelectionElement();
    ~UIWindowBrambleSiegeChapterSelectionElement() override;

    void SetContent(const Model::Configs::BsChapterConfig& chapter);
    // Not owned, and null in a new element, so callers must check it before use.
    const Model::Configs::BsChapterConfig* Chapter() const { return chapter_; }
    bool IsAvailable() const { return isAvailable_; }
    void Click();

    static const Platform::SerializedMembers<UIWindowBrambleSiegeChapterSelectionElement>& Serialized();

protected:
    void Initialize() override;
    void TearDown() override;

private:
    // The parts are held weakly: the element does not keep them alive, and each use has to lock
    // and check them.
    std::weak_ptr<Client::ResourceObjectCameraFollower> cameraFollower_;
    std::weak_ptr<Platform::RawImage> picture_;
    std::weak_ptr<Platform::Label> caption_;
    std::weak_ptr<Client::UIButton> button_;
    Platform::NodeHandle progress_;
    std::weak_ptr<Platform::Image> starFill_;
    std::weak_ptr<Platform::Label> captionStars_;
    Platform::NodeHandle max_;
    Platform::NodeHandle locked_;
    const Model::Configs::BsChapterConfig* chapter_ = nullptr;
    bool isAvailable_ = false;
};

class UIWindowBrambleSiegeChapterSelection final : public Client::UIWindowBase<UISetupWindowBrambleSiegeChapterSelection> {
public:
    UIWindowBrambleSiegeChapterSelection();
    ~UIWindowBrambleSiegeChapterSelection() override;

    // Returns a copy of the list, so a caller can walk it while the window changes its own; the
    // shared pointers keep the elements alive meanwhile.
    std::vector<std::shared_ptr<UIWindowBrambleSiegeChapterSelectionElement>> Elements() const { return elements_; }
    static const Platform::SerializedMembers<UIWindowBrambleSiegeChapterSelection>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    bool SetContent(UISetupWindowBrambleSiegeChapterSelection& setup) override;

private:
    void OnWindowActivated(Client::UIOverlayWindowBase& window);

    std::weak_ptr<Client::UIButton> buttonClose2_;
    std::weak_ptr<Client::UIButton> buttonInfo_;
    Platform::NodeHandle root_;
    std::shared_ptr<const Platform::NodeTemplate> elementTemplate_;
    // Declared before elements_, so it is destroyed after it: the list drops its references while
    // the pool still exists.
    std::unique_ptr<Client::ComponentObjectPoolSceneNode<UIWindowBrambleSiegeChapterSelectionElement>> pool_;
    std::vector<std::shared_ptr<UIWindowBrambleSiegeChapterSelectionElement>> elements_;
    // Optional, so that holding no token differs from every token number, 0 included.
    std::optional<uint64_t> activatedToken_;
};

}  // namespace BrambleSiege::Screens
