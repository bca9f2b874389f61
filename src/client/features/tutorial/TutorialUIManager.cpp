/*
 * Puts the tutorial overlay on screen and takes it down again: hints, a pointer that tracks a
 * node, and an input lock around one highlighted object. CreateCursor builds pointer and lock
 * together, Update keeps the pointer on its pivot, IsHighlightLost reports a lock that leaves
 * nothing to press, and DestroyCursor undoes the whole. Scene objects are held through handles and
 * weak pointers, because they can disappear before the manager lets go of them. isCreated_ guards
 * building and teardown, while isLocked_ is set only for a blocking pointer.
 */
#include "client/features/tutorial/TutorialUIManager.h"

#include <mutex>
#include <utility>

#include "base/Exceptions.h"
#include "client/ui/framework/CoreCanvas.h"
#include "client/ui/framework/UIManager.h"
#include "platform/Engine.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Client {
namespace {

// The world point of a node: for a UI node its pivot after layout.
Platform::Vector3 WorldPoint(Platform::SceneNode& node) {
    if (auto rect = Platform::RectTransform::Of(node)) {
        (void)rect->GetWorldCorners();  // brings the chain's placement up to date
    }
    return node.GetTransform().Position();
}

// A UI node keeps its placement in its anchored position, which layout re-applies, so the
// move goes there; any other node is moved directly.
void MoveTo(Platform::SceneNode& node, Platform::Vector3 world) {
    auto rect = Platform::RectTransform::Of(node);
    Platform::SceneNode* parent = node.Parent();
    // A node without a parent has no parent space to work out a shift in, so it is moved in world
    // space too.
    if (!rect || parent == nullptr) {
        node.GetTransform().SetPosition(world);
        return;
    }
    (void)rect->GetWorldCorners();
    const Platform::Vector3 target = parent->GetTransform().InverseTransformPoint(world);
    const Platform::Vector3 local = node.GetTransform().LocalPosition();
    // Both points are in the parent's space, so their difference can be added to the anchored
    // position. With the target at (120, 40) and the node at (100, 50), the shift is (20, -10).
    const Platform::Vector2 shift{target.x - local.x, target.y - local.y};
    rect->SetAnchoredPosition(rect->AnchoredPosition() + shift);
    // Sets the place directly as well, so the node stands there before layout next runs. Its own z
    // is kept, as the move is only within the parent's plane.
    node.GetTransform().SetLocalPosition({target.x, target.y, local.z});
}

// The markers carry nothing but their type.
template <class T>
const Platform::SerializedMembers<T>& NoMembers() {
    // Each marker type gets its own empty list, built on the first call and shared by later ones.
    static const Platform::SerializedMembers<T> members(std::initializer_list<Platform::MemberDeclaration>{});
    return members;
}

}  // namespace

TutorialUIManager::TutorialUIManager() : SceneSingleton<TutorialUIManager>(Platform::ComponentUpdates::Update) {}
TutorialUIManager::~TutorialUIManager() = default;

// Both hints start hidden, whatever state the layout gives them; one the layout leaves unset is
// skipped.
void TutorialUIManager::OnCreate() {
    SceneSingleton<TutorialUIManager>::OnCreate();
    HideHint();
    HideHintPortrait();
}

// The choice is made once and not revisited: if it found nothing, or the chosen node is gone
// later, this returns null, so callers must allow for that.
Platform::SceneNode* TutorialUIManager::DefaultUIRoot() {
    if (!defaultRootChosen_) {
        defaultRootChosen_ = true;
        if (defaultUIRoot_) {
            chosenRoot_ = defaultUIRoot_;
        } else if (auto core = Platform::FindComponentOfType<CoreCanvas>(*Platform::Engine::Current());
                   core && core->Node() != nullptr) {
            chosenRoot_ = core->Node()->Handle();
        } else if (Node() != nullptr) {
            chosenRoot_ = Node()->Handle();
        }
    }
    return chosenRoot_.Get();
}

void TutorialUIManager::ShowHint(const std::string& text, UIHintText::Anchor anchor,
                                 Platform::Vector2 anchoredOffset) {
    // The hint belongs to the scene and is only referred to here; once it is gone the call has no
    // effect.
    if (auto hint = uiHintText_.lock()) {
        hint->SetVisibility(true);
        hint->SetContent(text, anchor, anchoredOffset);
    }
}

void TutorialUIManager::ShowHintPortrait(const std::string& text,
                                         const Model::Configs::ResourceBundleSpriteConfig* portrait,
                                         UIHintText::Anchor anchor, Platform::Vector2 anchoredOffset) {
    if (auto hint = uiHintTextPortrait_.lock()) {
        hint->SetVisibility(true);
        hint->SetContent(text, portrait, anchor, anchoredOffset);
    }
}

void TutorialUIManager::ShowHintPortrait(const std::string& text, std::shared_ptr<const Platform::Sprite> portrait,
                                         UIHintText::Anchor anchor, Platform::Vector2 anchoredOffset) {
    if (auto hint = uiHintTextPortrait_.lock()) {
        hint->SetVisibility(true);
        hint->SetContent(text, std::move(portrait), anchor, anchoredOffset);
    }
}

void TutorialUIManager::HideHint() {
    if (auto hint = uiHintText_.lock()) hint->SetVisibility(false);
}

void TutorialUIManager::HideHintPortrait() {
    if (auto hint = uiHintTextPortrait_.lock()) hint->SetVisibility(false);
}

// Null when the hint is gone or has no node, so the result needs a test before use.
std::shared_ptr<Platform::RectTransform> TutorialUIManager::GetHintTransform() const {
    auto hint = uiHintText_.lock();
    return hint && hint->Node() != nullptr ? Platform::RectTransform::Of(*hint->Node()) : nullptr;
}

// Overwrites cursor_ without looking at the old value. Callers make sure no pointer exists, since
// DestroyCursor could no longer reach a node whose handle was replaced, and they set isCreated_
// themselves.
void TutorialUIManager::InstantiateCursor(Platform::SceneNode* cursorParent) {
    if (!cursorTemplate_) {
        throw Ember::NullReferenceException("cursorTemplate is null");
    }
    cursor_ = Platform::Engine::Current()->Instantiate(*cursorTemplate_, cursorParent).Handle();
}

void TutorialUIManager::CreateCursor(Platform::SceneNode* cursorParent, Platform::SceneNode* cursorPivot,
                                     Platform::SceneNode* activeObject, bool isBlockingInput, bool hasFader) {
    if (isCreated_) {
        return;
    }
    // Tested before anything is instantiated, so the exception leaves no half-built pointer
    // behind.
    if (isBlockingInput && activeObject == nullptr) {
        throw Ember::NullReferenceException("activeObject is null");
    }
    auto engine = Platform::Engine::Current();
    InstantiateCursor(cursorParent);
    // A null pivot is allowed: the handle stays empty and FollowPivot leaves the pointer where it
    // was instantiated.
    cursorPivot_ = cursorPivot != nullptr ? cursorPivot->Handle() : Platform::NodeHandle();
    FollowPivot();
    if (isBlockingInput) {
        // The pointer sorts at 20 and the highlighted object at 10, so the pointer is drawn over
        // the object it points at.
        auto cursorCanvas = std::make_shared<Platform::Canvas>();
        engine->AddComponent(*cursor_.Get(), cursorCanvas);
        cursorCanvas->SetOverrideSorting(true);
        cursorCanvas->SetSortingOrder(CursorSortingOrder);

        // A canvas of its own lifts the object out of its window's drawing order, and the
        // raycaster lets it take touches there. Both are remembered so that DestroyCursor removes
        // exactly these two components.
        auto canvas = std::make_shared<Platform::Canvas>();
        engine->AddComponent(*activeObject, canvas);
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(HighlightSortingOrder);
        auto raycaster = std::make_shared<Platform::GraphicRaycaster>();
        engine->AddComponent(*activeObject, raycaster);
        highlightCanvas_ = canvas;
        highlightRaycaster_ = raycaster;
        highlighted_ = activeObject->Handle();
        isLocked_ = true;

        // A missing template is logged, not thrown: the pointer and the lifted object remain, and
        // DestroyCursor accepts the empty lockWindow_.
        const auto& lockTemplate = hasFader ? lockWindowTemplateWithFader_ : lockWindowTemplate_;
        if (lockTemplate) {
            lockWindow_ = engine->Instantiate(*lockTemplate, DefaultUIRoot()).Handle();
        } else {
            engine->LogError(hasFader ? "lockWindowTemplateWithFader is null" : "lockWindowTemplate is null");
        }
    }
    isCreated_ = true;
}

void TutorialUIManager::CreateCursorDefault(Platform::SceneNode* cursorPivot, Platform::SceneNode* activeObject,
                                            bool isBlockingInput, bool hasFader) {
    // The pointer gets the same parent as the lock window.
    CreateCursor(DefaultUIRoot(), cursorPivot, activeObject, isBlockingInput, hasFader);
}

// Changes only the pointer and its pivot; a lock made by CreateCursor stays as it is.
void TutorialUIManager::Set(Platform::SceneNode* cursorParent, Platform::SceneNode* cursorPivot) {
    if (!cursor_) {
        InstantiateCursor(cursorParent);
        isCreated_ = true;
    }
    // The parent changes before FollowPivot runs, because MoveTo works out the shift in the space
    // of the current parent.
    Platform::Engine::Current()->SetParent(*cursor_.Get(), cursorParent, false);
    cursorPivot_ = cursorPivot != nullptr ? cursorPivot->Handle() : Platform::NodeHandle();
    // Placed at once, so the pointer does not wait at its old spot for the next Update.
    FollowPivot();
}

// Can be called repeatedly, as a second call finds isCreated_ false. The parts are tested one by
// one, since the scene may already have destroyed some of them.
void TutorialUIManager::DestroyCursor() {
    if (!isCreated_) {
        return;
    }
    auto engine = Platform::Engine::Current();
    if (auto* cursor = cursor_.Get()) engine->Destroy(*cursor);
    if (auto* lock = lockWindow_.Get()) engine->Destroy(*lock);
    // At once, so the highlighted object draws and takes touches in its own order this frame.
    if (auto raycaster = highlightRaycaster_.lock(); Platform::IsAlive(raycaster.get())) {
        engine->DestroyImmediate(*raycaster);
    }
    // The canvas goes after the raycaster, the reverse of the order they were added in, so the
    // raycaster is not left on the object without it.
    if (auto canvas = highlightCanvas_.lock(); Platform::IsAlive(canvas.get())) {
        engine->DestroyImmediate(*canvas);
    }
    // Pointer and lock state is reset together, so the next CreateCursor starts afresh; the chosen
    // root is kept.
    cursor_ = {};
    lockWindow_ = {};
    highlightCanvas_.reset();
    highlightRaycaster_.reset();
    highlighted_ = {};
    isLocked_ = false;
    cursorPivot_ = {};
    isCreated_ = false;
}

bool TutorialUIManager::IsHighlightLost() const {
    if (!isLocked_) return false;
    const Platform::SceneNode* highlighted = highlighted_.Get();
    // Covers an object that was destroyed and one merely hidden, by itself or through a parent.
    if (highlighted == nullptr || highlighted->IsDestroyed() || !highlighted->ActiveInHierarchy()) return true;
    // The lock is drawn above every overlay opened after it.
    const auto windows = UIManager::Instance();
    const auto top = windows != nullptr ? windows->GetTopOverlay() : nullptr;
    const Platform::SceneNode* topNode = top != nullptr ? top->Node() : nullptr;
    // Without a visible overlay nothing covers the object, which was found active above.
    if (topNode == nullptr || !topNode->ActiveInHierarchy()) return false;
    // Looks for the top overlay among the object and its ancestors. A button in window A is usable
    // while A is on top; with popup B on top the walk passes the button, A and A's parents without
    // meeting B, so the highlight is lost.
    for (const Platform::SceneNode* node = highlighted; node != nullptr; node = node->Parent()) {
        if (node == topNode) return false;
    }
    return true;
}

void TutorialUIManager::FollowPivot() {
    auto* cursor = cursor_.Get();
    auto* pivot = cursorPivot_.Get();
    // With the pivot missing or destroyed, the pointer keeps its last place.
    if (cursor == nullptr || pivot == nullptr || cursor->IsDestroyed() || pivot->IsDestroyed()) {
        return;
    }
    MoveTo(*cursor, WorldPoint(*pivot));
}

// Repeated so that the pointer keeps up with a pivot that scrolls or is animated.
void TutorialUIManager::Update() { FollowPivot(); }

const Platform::SerializedMembers<TutorialUIManager>& TutorialUIManager::Serialized() {
    using T = TutorialUIManager;
    using M = Platform::SerializedMembers<T>;
    // Ties the private fields to the names the serialized layout uses, so a string may change only
    // together with that data. Running state such as cursor_ and isLocked_ is not listed and
    // starts from its defaults.
    static const M members{M::Member<&T::uiHintText_>("_uiHintText"),
                           M::Member<&T::uiHintTextPortrait_>("_uiHintTextPortrait"),
                           M::Member<&T::cursorTemplate_>("_cursorTemplate"),
                           M::Member<&T::lockWindowTemplate_>("_lockWindowTemplate"),
                           M::Member<&T::lockWindowTemplateWithFader_>("_lockWindowTemplateWithFader"),
                           M::Member<&T::defaultUIRoot_>("_defaultUIRoot")};
    return members;
}

MarkerBuyTroopCardButtonObject::MarkerBuyTroopCardButtonObject() = default;
MarkerBuyTroopCardButtonObject::~MarkerBuyTroopCardButtonObject() = default;
const Platform::SerializedMembers<MarkerBuyTroopCardButtonObject>& MarkerBuyTroopCardButtonObject::Serialized() { return NoMembers<MarkerBuyTroopCardButtonObject>(); }

MarkerHeroBoxInfoButton::MarkerHeroBoxInfoButton() = default;
MarkerHeroBoxInfoButton::~MarkerHeroBoxInfoButton() = default;
const Platform::SerializedMembers<MarkerHeroBoxInfoButton>& MarkerHeroBoxInfoButton::Serialized() { return NoMembers<MarkerHeroBoxInfoButton>(); }

MarkerSimpleBoxInfoButton::MarkerSimpleBoxInfoButton() = default;
MarkerSimpleBoxInfoButton::~MarkerSimpleBoxInfoButton() = default;
const Platform::SerializedMembers<MarkerSimpleBoxInfoButton>& MarkerSimpleBoxInfoButton::Serialized() { return NoMembers<MarkerSimpleBoxInfoButton>(); }

void RegisterTutorialTypes() {
    static std::once_flag once;
    // Repeated or concurrent calls are harmless: one does the registration, and the others return
    // once it is complete.
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<TutorialUIManager>();
        Platform::ResourceTypes::Register<MarkerBuyTroopCardButtonObject>();
        Platform::ResourceTypes::Register<MarkerHeroBoxInfoButton>();
        Platform::ResourceTypes::Register<MarkerSimpleBoxInfoButton>();
    });
}

}  // namespace Client
