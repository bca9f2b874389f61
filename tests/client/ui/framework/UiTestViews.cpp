/*
 * Gives the UI tests their views, avatar source and node helpers. The macros bind the serialized
 * field names of each window and popup to its members, and RegisterTestViews makes the types known
 * to the resource loader, which has to happen before a template using them is loaded. The hooks of
 * all test views write to the one list behind Journal, so a test can read the order of calls
 * across several views.
 */
#include "UiTestViews.h"

#include <stdexcept>
#include <utility>

#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIHintGradient.h"
#include "client/ui/framework/UIHintLoading.h"
#include "client/ui/framework/UIVirtualKeyboard.h"
#include "client/ui/framework/UIManager.h"
#include "config/IConfigManager.h"
#include "config/economy/AvatarConfig.h"
#include "platform/resources/Assets.h"
#include "support/CoreCanvasStandIn.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace UiTests {

TableAvatars::~TableAvatars() = default;

// The row only receives the lookup's result; what counts is whether the id was found. A known id
// comes back unchanged.
std::string TableAvatars::ValidateAvatar(const std::string& id) {
    Model::Configs::AvatarConfig* row = nullptr;
    return configs_.AvatarTable()->TryGetValue(id, row) ? id : "avatar_default";
}

// Looks up the validated id, so an unknown one yields the default avatar's row rather than a
// failed lookup.
const Model::Configs::AvatarConfig* TableAvatars::FindAvatar(const std::string& id) {
    Model::Configs::AvatarConfig* row = nullptr;
    configs_.AvatarTable()->TryGetValue(ValidateAvatar(id), row);
    return row;
}

std::shared_ptr<const Platform::Sprite> TableAvatars::FindAvatarSprite(const std::string& id) {
    // The map is keyed by the validated id, and the reference lets the new sprite be stored in
    // place. Two unknown ids both become "avatar_default" and so share one sprite, and repeated
    // calls return the same pointer.
    auto& sprite = sprites_[ValidateAvatar(id)];
    if (!sprite) {
        sprite = std::make_shared<Platform::Sprite>();
        sprite->Name = ValidateAvatar(id);
    }
    return sprite;
}

std::vector<std::string>& Journal() {
    // Built on first use and shared by the whole process, so entries stay until someone clears
    // them; the fixture does so in SetUp.
    static std::vector<std::string> journal;
    return journal;
}

UISetupTest::~UISetupTest() = default;
std::string_view UISetupTest::TypeName() const { return Ember::ShortTypeName<UISetupTest>(); }
UISetupOther::~UISetupOther() = default;
std::string_view UISetupOther::TypeName() const { return Ember::ShortTypeName<UISetupOther>(); }

UIWindowTest::~UIWindowTest() = default;
UIWindowTestPersistent::~UIWindowTestPersistent() = default;
UIWindowTestUnique::~UIWindowTestUnique() = default;
UIPopupTest::~UIPopupTest() = default;
UIPopupTestSub::~UIPopupTestSub() = default;
UIPopupTestPanel::~UIPopupTestPanel() = default;
UIPopupTestSticky::~UIPopupTestSticky() = default;
UIPopupTestMissing::~UIPopupTestMissing() = default;

// Each class needs its own table, as the member pointers are typed by T. The table is built on the
// first call and then reused; the quoted name is the field's serialized name and must match the
// templates.
#define WINDOW_MEMBERS(T)                                                   \
    const Platform::SerializedMembers<T>& T::Serialized() {                \
        using M = Platform::SerializedMembers<T>;                          \
        static const M members{M::Member<&T::buttonClose_>("_buttonClose")}; \
        return members;                                                    \
    }
WINDOW_MEMBERS(UIWindowTest)
WINDOW_MEMBERS(UIWindowTestPersistent)
WINDOW_MEMBERS(UIWindowTestUnique)
#undef WINDOW_MEMBERS

#define POPUP_MEMBERS(T)                                                                   \
    const Platform::SerializedMembers<T>& T::Serialized() {                               \
        using M = Platform::SerializedMembers<T>;                                         \
        static const M members{M::Member<&T::buttonClose_>("_buttonClose"),               \
                               M::Member<&T::targetTransform_>("_targetTransform"),       \
                               M::Member<&T::disableCloseMissclick_>("_disableCloseMissclick")}; \
        return members;                                                                   \
    }
POPUP_MEMBERS(UIPopupTest)
POPUP_MEMBERS(UIPopupTestSub)
POPUP_MEMBERS(UIPopupTestPanel)
POPUP_MEMBERS(UIPopupTestSticky)
POPUP_MEMBERS(UIPopupTestMissing)
#undef POPUP_MEMBERS

void RegisterTestViews() {
    Client::RegisterSharedControlTypes();
    Platform::ResourceTypes::Register<Client::UIButton>();
    Platform::ResourceTypes::Register<Client::CoreCanvas>();
    Platform::ResourceTypes::Register<Client::UIHintGradient>();
    Platform::ResourceTypes::Register<Client::UIHintLoading>();
    Platform::ResourceTypes::Register<Client::UIVirtualKeyboard>();
    Platform::ResourceTypes::Register<UIWindowTest>();
    Platform::ResourceTypes::Register<UIWindowTestPersistent>();
    Platform::ResourceTypes::Register<UIWindowTestUnique>();
    Platform::ResourceTypes::Register<UIPopupTest>();
    Platform::ResourceTypes::Register<UIPopupTestSub>();
    Platform::ResourceTypes::Register<UIPopupTestPanel>();
    Platform::ResourceTypes::Register<UIPopupTestSticky>();
    Platform::ResourceTypes::Register<UIPopupTestMissing>();
}

Platform::SceneNode& Stretched(Platform::IEngine& engine, std::string name, Platform::SceneNode& parent) {
    return TestSupport::StretchedChild(engine, std::move(name), parent);
}

// Walks down one path part at a time. For "A/B" the first round takes "A" (start 0, end 1) and
// sets start to 2; the second finds no further slash, takes "B" and stops.
Platform::SceneNode& NodeAt(Platform::SceneNode& root, const std::string& path) {
    Platform::SceneNode* node = &root;
    size_t start = 0;
    // The bound includes the path's size, so an empty path or a trailing slash still looks for a
    // child with an empty name and normally throws, instead of quietly returning the node reached
    // so far.
    while (start <= path.size()) {
        const size_t end = path.find('/', start);
        const std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        Platform::SceneNode* next = nullptr;
        for (const auto& child : node->Children()) {
            // The loop does not stop at a match, so among siblings of the same name the last one
            // wins.
            if (child->Name() == part) next = child.get();
        }
        if (next == nullptr) throw std::runtime_error("no node " + path);
        node = next;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return *node;
}

Client::CoreCanvas& MakeCoreCanvas(Platform::IEngine& engine, Platform::SceneNode* canvasNode) {
    return TestSupport::MakeCoreCanvas(engine, canvasNode);
}

}  // namespace UiTests
