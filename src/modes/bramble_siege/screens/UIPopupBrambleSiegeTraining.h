/*
 * Declares the how-to-play popup, its empty setup and the entry type that ties a tower template to
 * the image showing it. The list of entries comes from serialized data, and the popup adds the
 * runtime half of each entry when its content is set.
 */
#pragma once
// How to play: pictures of the mode's towers, each template and side rendered once into a
// texture of its own; the game time stands still while it is shown.

#include <memory>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIWindowBase.h"
#include "modes/bramble_siege/model/Faction.h"
#include "platform/SceneNode.h"
#include "platform/render/RenderTexture.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Camera;
class NodeTemplate;
class RawImage;
class Transform;
}  // namespace Platform
namespace BrambleSiege {
class TowerView;
}

namespace BrambleSiege::Screens {

struct UISetupPopupBrambleSiegeTraining;
class UIPopupBrambleSiegeTraining;

}  // namespace BrambleSiege::Screens

EMBER_TYPE_NAME(BrambleSiege::Screens::UISetupPopupBrambleSiegeTraining,
                "BrambleSiege.Screens.UISetupPopupBrambleSiegeTraining")
EMBER_TYPE_NAME(BrambleSiege::Screens::UIPopupBrambleSiegeTraining, "BrambleSiege.Screens.UIPopupBrambleSiegeTraining")

namespace BrambleSiege::Screens {

// Carries no data: what the popup shows is fixed by its serialized entries.
struct UISetupPopupBrambleSiegeTraining : Client::AbstractUISetup {
    UISetupPopupBrambleSiegeTraining();
    ~UISetupPopupBrambleSiegeTraining() override;
    std::string_view TypeName() const override { return "UISetupPopupBrambleSiegeTraining"; }
};

class UIPopupBrambleSiegeTraining final : public Client::UIPopupBase<UISetupPopupBrambleSiegeTraining> {
public:
    static constexpr std::string_view OwnerName = "UIPopupBrambleSiegeTraining";
    // Used for width and height alike, so the pictures are square.
    static constexpr int32_t TextureSize = 256;
    static constexpr int32_t TextureDepth = 32;

    // Template, Image and Faction are serialized input. Instance and Texture are filled by Render
    // and cleared by TearDown, and stay empty in an entry that repeats an earlier template and
    // faction.
    struct Entry {
        std::shared_ptr<const Platform::NodeTemplate> Template;
        std::weak_ptr<Platform::RawImage> Image;
        Gameplay::Data::Faction Faction = Gameplay::Data::Faction::Self;
        std::shared_ptr<TowerView> Instance;
        // A temporary texture that has to be handed back with ReleaseTemporary; images of repeated
        // entries may be showing it too.
        Platform::ObjectHandle<Platform::RenderTexture> Texture;
        static const Platform::SerializedMembers<Entry>& Serialized();
    };

    UIPopupBrambleSiegeTraining();
    ~UIPopupBrambleSiegeTraining() override;

    const std::vector<Entry>& Entries() const { return entries_; }
    static const Platform::SerializedMembers<UIPopupBrambleSiegeTraining>& Serialized();

protected:
    void Activate() override;
    void TearDown() override;
    bool SetContent(UISetupPopupBrambleSiegeTraining& setup) override;

private:
    // Expects an entry without an instance or texture, since it overwrites both.
    void Render(Entry& entry);

    std::vector<Entry> entries_;
    Platform::NodeHandle target_;
    // Shared by all entries and retargeted for each one.
    std::weak_ptr<Platform::Camera> camera_;
    // Parent under which the tower instances are created.
    Platform::NodeHandle instancesParent_;
};

}  // namespace BrambleSiege::Screens
// A nested type cannot be declared ahead of its enclosing class, so this name has to follow the
// class definition, unlike the two above.
EMBER_TYPE_NAME(BrambleSiege::Screens::UIPopupBrambleSiegeTraining::Entry, "BrambleSiege.Screens.UIPopupBrambleSiegeTraining.Entry")
