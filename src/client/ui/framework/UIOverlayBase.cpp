/*
 * Supplies the shared behaviour of overlays: keeping the setup, reporting failed initialisation
 * under the overlay's class name, and building a window's currency set on demand. Special back
 * elements also hand themselves to the UIManager when shown, which lets it offer them the back
 * press later.
 */
#include "client/ui/framework/UIOverlayBase.h"

#include "base/TypeName.h"
#include "client/core/LogManager.h"
#include "client/ui/framework/UIManager.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {
namespace {

const std::shared_ptr<ILog>& Logger() {
    static const auto logger = LogManager::GetLogger("Client.UIOverlayBase");
    return logger;
}

}  // namespace

AbstractUISetup::AbstractUISetup(std::optional<AnalyticsOverlayMetadata> analyticsMetadata)
    : AnalyticsMetadata(std::move(analyticsMetadata)) {}
AbstractUISetup::~AbstractUISetup() = default;

UIBackBase::UIBackBase() = default;
UIBackBase::UIBackBase(Platform::ComponentUpdates updates) : UIBase(updates) {}
UIBackBase::~UIBackBase() = default;

UIBackBaseSpecial::UIBackBaseSpecial() = default;
UIBackBaseSpecial::~UIBackBaseSpecial() = default;

UIBackBaseSpecial::UIBackBaseSpecial(Platform::ComponentUpdates updates) : UIBackBase(updates) {}

void UIBackBaseSpecial::ShowHook() {
    UIBackBase::ShowHook();
    // Runs on every show, since the manager drops an element from its stack once it has handled a
    // press.
    UIManager::Instance()->RegisterSpecialBackElement(*this);
}

UIOverlayBase::UIOverlayBase() = default;
UIOverlayBase::UIOverlayBase(Platform::ComponentUpdates updates) : UIBackBase(updates) {}
UIOverlayBase::~UIOverlayBase() = default;

// Takes any setup, even null, and reports success; no type is checked at this level.
bool UIOverlayBase::InitializeWith(std::shared_ptr<AbstractUISetup> setup) {
    setup_ = std::move(setup);
    return true;
}

// Uses the registered type of the actual object, so a subclass is logged under its own name; an
// unregistered one falls back to the fixed text.
std::string UIOverlayBase::ClassName() const {
    if (const auto* type = Platform::ResourceTypes::Of(*this)) {
        return std::string(Ember::ShortTypeName(type->Name));
    }
    return "UIOverlayBase";
}

void UIOverlayBase::LogNullSetup() const {
    Logger()->Error("Error initializing " + ClassName() + " with null setup");
}

void UIOverlayBase::LogWrongSetup(std::string_view expecting) const {
    // Reads the stored setup, so it must be set and not null here; LogNullSetup covers the null
    // case.
    Logger()->Error("Error initializing " + ClassName() + " with setup of type " +
                    std::string(setup_->TypeName()) + " expecting " + std::string(expecting));
}

void UIOverlayBase::LogSetContentFailure(std::exception_ptr error) const {
    Logger()->Error(std::move(error), "Error initializing " + ClassName());
}

UIOverlayWindowBase::UIOverlayWindowBase() = default;
UIOverlayWindowBase::UIOverlayWindowBase(Platform::ComponentUpdates updates) : UIOverlayBase(updates) {}
UIOverlayWindowBase::~UIOverlayWindowBase() = default;

const CurrencyVisibilitySet* UIOverlayWindowBase::CurrencySet(std::initializer_list<CurrencyVisibilityEntry> entries) {
    // Only the first call's entries count; later calls return the same set, which lives inside the
    // overlay.
    if (!entries_) entries_.emplace(entries);
    return &*entries_;
}

}  // namespace Client
