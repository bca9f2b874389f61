/*
 * Offers a searchable list of deliberate crashes, each started by a button. CrashCallerFactory
 * creates one caller per engine crash category and adds the callers it finds through the type
 * registry, so RegisterCrashCallers has to run before the panel is created for those to appear.
 * The panel builds the callers once in OnCreate, narrows them by the search text in UpdateContent
 * and hands them to reusable row elements. A row keeps its caller and runs ForceCrash on a click.
 */
#include "tools/dev/ForceCrash.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "base/Exceptions.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/UIButton.h"
#include "client/util/TypeExtensions.h"
#include "client/util/TypeRegistry.h"
#include "platform/Engine.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools {

namespace {

constexpr const char* Module = "DevTools";

}  // namespace

ICrashCaller::~ICrashCaller() = default;
ICrashCallerFactory::~ICrashCallerFactory() = default;
CrashCallerFactory::~CrashCallerFactory() = default;
CrashCallerEngineDiagnostics::~CrashCallerEngineDiagnostics() = default;
CrashCallerArrayBounds::~CrashCallerArrayBounds() = default;
CrashCallerDivideByZero::~CrashCallerDivideByZero() = default;
CrashCallerNullReference::~CrashCallerNullReference() = default;
CrashCallerStackOverflow::~CrashCallerStackOverflow() = default;

// A new kind of crash appears in the list once it is registered here as an ICrashCaller with an
// empty constructor. The engine diagnostics caller is registered with a category argument instead,
// which keeps the factory's registry scan from creating it.
void RegisterCrashCallers() {
    using Client::Reflection::TypeRegistry;
    auto& registry = TypeRegistry::Shared();
    registry.Register<ICrashCaller>(Module).Interface();
    registry.Register<CrashCallerEngineDiagnostics>(Module)
        .Implements<ICrashCaller>()
        .Constructor<Platform::CrashCategory>();
    registry.Register<CrashCallerArrayBounds>(Module).Implements<ICrashCaller>().Constructor<>();
    registry.Register<CrashCallerDivideByZero>(Module).Implements<ICrashCaller>().Constructor<>();
    registry.Register<CrashCallerNullReference>(Module).Implements<ICrashCaller>().Constructor<>();
    registry.Register<CrashCallerStackOverflow>(Module).Implements<ICrashCaller>().Constructor<>();
}

// Engine categories come first, followed by the registered callers in the order the registry
// yields them.
std::vector<std::shared_ptr<ICrashCaller>> CrashCallerFactory::CreateAll() const {
    std::vector<std::shared_ptr<ICrashCaller>> callers;
    // Counts on the categories being numbered from 0 without gaps and on ManagedRuntimeAbort being
    // the last. A category added after it would not be listed until this bound is moved.
    for (int32_t category = 0; category <= static_cast<int32_t>(Platform::CrashCategory::ManagedRuntimeAbort);
         ++category) {
        callers.push_back(std::make_shared<CrashCallerEngineDiagnostics>(static_cast<Platform::CrashCategory>(category)));
    }
    const auto* callerType = Client::Reflection::TypeRegistry::Shared().Find<ICrashCaller>();
    // If the interface was never registered, the list still holds the engine categories.
    if (callerType == nullptr) return callers;
    for (const auto* type : Client::TypeExtensions::GetImplementations(*callerType)) {
        // Skips types that need arguments, such as the engine diagnostics caller, whose instances
        // were already made by the loop above.
        if (!Client::TypeExtensions::SelectParameterlessConstructors(*type)) continue;
        callers.push_back(Client::TypeExtensions::CreateParameterlessInstance<ICrashCaller>(*type));
    }
    return callers;
}

// Derives a caption from a class name: "CrashCallerArrayBounds" loses the prefix, and
// "ArrayBounds" goes to Nicify. Each pass shortens the string, so the loop ends even if the text
// occurs several times.
std::string CrashCallerExtensions::GetNiceImplementationName(std::string_view className) {
    constexpr std::string_view Removed = "CrashCaller";
    std::string name(className);
    for (auto at = name.find(Removed); at != std::string::npos; at = name.find(Removed)) name.erase(at, Removed.size());
    return Client::StringExtensions::Nicify(name);
}

std::string CrashCallerExtensions::GetNiceCategoryName(const CrashCallerEngineDiagnostics& caller) {
    return Client::StringExtensions::Nicify(CategoryName(caller.CrashCategory()));
}

// The views point to string literals, so they stay valid without an owner.
std::string_view CrashCallerExtensions::CategoryName(Platform::CrashCategory category) {
    switch (category) {
        case Platform::CrashCategory::AccessViolation:
            return "AccessViolation";
        case Platform::CrashCategory::FatalError:
            return "FatalError";
        case Platform::CrashCategory::Abort:
            return "Abort";
        case Platform::CrashCategory::PureVirtualFunction:
            return "PureVirtualFunction";
        case Platform::CrashCategory::ManagedRuntimeAbort:
            return "ManagedRuntimeAbort";
    }
    // Reached only by a value outside the listed categories. With no default case, compilers can
    // warn when a new enumerator is not handled.
    return "Unknown";
}

// Named after the category, because this one class serves all of them and its class name would
// give every row the same caption.
std::string CrashCallerEngineDiagnostics::Name() const { return CrashCallerExtensions::GetNiceCategoryName(*this); }

void CrashCallerEngineDiagnostics::ForceCrash() { Platform::Crash::ForceCrash(category_); }

std::string CrashCallerArrayBounds::Name() const { return CrashCallerExtensions::GetNiceImplementationName(*this); }

// Throws instead of reading past an array, which in C++ is undefined and may go unnoticed.
// ButtonClicked does not catch it, so the outcome depends on the code that dispatches the click.
void CrashCallerArrayBounds::ForceCrash() {
    throw Ember::IndexOutOfRangeException("Index was outside the bounds of the array.");
}

std::string CrashCallerDivideByZero::Name() const { return CrashCallerExtensions::GetNiceImplementationName(*this); }

// Left to the platform layer, since an integer division by zero written in C++ is undefined and
// need not fault.
void CrashCallerDivideByZero::ForceCrash() { Platform::Crash::DivideByZero(); }

std::string CrashCallerNullReference::Name() const { return CrashCallerExtensions::GetNiceImplementationName(*this); }

void CrashCallerNullReference::ForceCrash() { Platform::Crash::Trap(); }

std::string CrashCallerStackOverflow::Name() const { return CrashCallerExtensions::GetNiceImplementationName(*this); }

void CrashCallerStackOverflow::ForceCrash() { ForceStackOverflow(0); }

// The depth is only printed; the process then ends through abort(), which runs no destructors or
// exit handlers.
void CrashCallerStackOverflow::ForceStackOverflow(int32_t depth) {
    // No real runaway recursion: it is undefined behaviour, and the sanitizers stop it first.
    std::fprintf(stderr, "Stack overflow forced at depth %d\n", depth);
    // abort() is not required to flush streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

UICheatsEditorForceCrashElement::UICheatsEditorForceCrashElement() = default;

UICheatsEditorForceCrashElement::~UICheatsEditorForceCrashElement() = default;

// Subscribed once. The handler reads crashCaller_ at the time of the click, so a row can be given
// another caller without subscribing again.
void UICheatsEditorForceCrashElement::Initialize() {
    if (auto button = button_.lock()) button->OnClick.Subscribe([this] { ButtonClicked(); });
}

// The caption is read from the member because the parameter has been moved from. A null caller
// clears the caption and makes the button do nothing.
void UICheatsEditorForceCrashElement::SetContent(std::shared_ptr<ICrashCaller> caller) {
    crashCaller_ = std::move(caller);
    if (auto caption = captionTitle_.lock()) caption->SetText(crashCaller_ ? crashCaller_->Name() : std::string());
}

void UICheatsEditorForceCrashElement::ButtonClicked() {
    if (crashCaller_) crashCaller_->ForceCrash();
}

const Platform::SerializedMembers<UICheatsEditorForceCrashElement>& UICheatsEditorForceCrashElement::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorForceCrashElement>;
    static const M members{M::Member<&UICheatsEditorForceCrashElement::captionTitle_>("_captionTitle"),
                           M::Member<&UICheatsEditorForceCrashElement::button_>("_button")};
    return members;
}

// Asks for no frame updates: the panel reacts only to the search field and to the list's
// callbacks.
UICheatsEditorForceCrash::UICheatsEditorForceCrash() : Platform::Component(Platform::ComponentUpdates::None) {}

UICheatsEditorForceCrash::~UICheatsEditorForceCrash() = default;

// The callers must exist before the first UpdateContent, which filters them. Text already in the
// field applies at once; without a field the search is empty and every caller is shown.
void UICheatsEditorForceCrash::OnCreate() {
    auto input = inputField_.lock();
    if (input) input->AddOnValueChanged([this](const std::string& text) { UpdateContent(text); });
    sourceContent_ = CrashCallerFactory().CreateAll();
    UpdateContent(input ? input->Text() : std::string());
}

// Keeps the callers whose displayed name contains the text, ignoring case: "BOUNDS" is searched as
// "bounds". An empty text is found in any name. Filtering starts from sourceContent_ each time, so
// deleting letters brings callers back.
void UICheatsEditorForceCrash::UpdateContent(const std::string& inputText) {
    const std::string search = DevPanelKit::ToLower(inputText);
    content_.clear();
    for (const auto& caller : sourceContent_) {
        if (DevPanelKit::ToLower(caller->Name()).find(search) != std::string::npos) content_.push_back(caller);
    }
    // Called only after content_ is complete, because the callbacks look up their entries in it by
    // index.
    DevPanelKit::FillList(
        infinityScroll_, DevPanelKit::Rows(infinityElements_), content_.size(),
        [this](int32_t index, int32_t dataIndex) { OnElementEnabled(index, dataIndex); },
        [this](int32_t index) { OnElementDisabled(index); });
}

// index is the row and dataIndex the position in content_, so row 2 may show entry 9. Indices
// beyond the filtered list are ignored. The content is set before the row is shown, so the
// previous caption does not appear.
void UICheatsEditorForceCrash::OnElementEnabled(int32_t index, int32_t dataIndex) {
    auto element = DevPanelKit::RowAt(infinityElements_, index);
    if (!element || dataIndex < 0 || static_cast<size_t>(dataIndex) >= content_.size()) return;
    element->SetContent(content_[static_cast<size_t>(dataIndex)]);
    element->SetVisibility(true);
}

// Only hides the row; its caller stays in place until the row is filled again.
void UICheatsEditorForceCrash::OnElementDisabled(int32_t index) {
    if (auto element = DevPanelKit::RowAt(infinityElements_, index)) element->SetVisibility(false);
}

const Platform::SerializedMembers<UICheatsEditorForceCrash>& UICheatsEditorForceCrash::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorForceCrash>;
    // The list, its rows and the search field are bound by these names; the two caller lists are
    // built at run time and so are not included.
    static const M members{M::Member<&UICheatsEditorForceCrash::infinityScroll_>("_infinityScroll"),
                           M::Member<&UICheatsEditorForceCrash::infinityElements_>("_infinityElements"),
                           M::Member<&UICheatsEditorForceCrash::inputField_>("_inputField")};
    return members;
}

}  // namespace DevTools
