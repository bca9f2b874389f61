#pragma once
// The forced-crash panel: a searchable list of ways to make the client fail, one button each.
// Its entries come from the engine's crash categories and then from every crash-caller class
// registered with a parameterless constructor (RegisterCrashCallers), so a new caller class
// only has to register itself.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "client/util/ValueExtensions.h"
#include "platform/Component.h"
#include "platform/Crash.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class InputField;
class Label;
}  // namespace Platform

namespace Client {
class InfinityScrollRect;
class UIButton;
}  // namespace Client

namespace DevTools {

class ICrashCaller {
public:
    virtual ~ICrashCaller();
    // The entry's caption.
    virtual std::string Name() const = 0;
    virtual void ForceCrash() = 0;
};

class ICrashCallerFactory {
public:
    virtual ~ICrashCallerFactory();
    virtual std::vector<std::shared_ptr<ICrashCaller>> CreateAll() const = 0;
};

// The engine categories first, in their numeric order, then one instance of every registered
// parameterless caller class, in registration order.
class CrashCallerFactory final : public ICrashCallerFactory {
public:
    ~CrashCallerFactory() override;
    std::vector<std::shared_ptr<ICrashCaller>> CreateAll() const override;
};

class CrashCallerEngineDiagnostics final : public ICrashCaller {
public:
    explicit CrashCallerEngineDiagnostics(Platform::CrashCategory category) : category_(category) {}
    ~CrashCallerEngineDiagnostics() override;
    Platform::CrashCategory CrashCategory() const { return category_; }
    std::string Name() const override;
    void ForceCrash() override;

private:
    Platform::CrashCategory category_;
};

// Throws IndexOutOfRangeException out of the click; the frame loop logs it.
class CrashCallerArrayBounds final : public ICrashCaller {
public:
    ~CrashCallerArrayBounds() override;
    std::string Name() const override;
    void ForceCrash() override;
};

// Ends the process with the arithmetic fault signal.
class CrashCallerDivideByZero final : public ICrashCaller {
public:
    ~CrashCallerDivideByZero() override;
    std::string Name() const override;
    void ForceCrash() override;
};

// Ends the process through a native trap.
class CrashCallerNullReference final : public ICrashCaller {
public:
    ~CrashCallerNullReference() override;
    std::string Name() const override;
    void ForceCrash() override;
};

// Ends the process with a logged message and an abort, as a stack overflow would end it.
class CrashCallerStackOverflow final : public ICrashCaller {
public:
    ~CrashCallerStackOverflow() override;
    std::string Name() const override;
    void ForceCrash() override;

private:
    [[noreturn]] static void ForceStackOverflow(int32_t depth);
};

class CrashCallerExtensions {
public:
    // The class name without "CrashCaller", split into words: "Null Reference".
    static std::string GetNiceImplementationName(std::string_view className);
    template <class T>
    static std::string GetNiceImplementationName(const T&) {
        return GetNiceImplementationName(Ember::ShortTypeName(Ember::TypeName<T>()));
    }
    static std::string GetNiceCategoryName(const CrashCallerEngineDiagnostics& caller);
    // The category's own name: "AccessViolation", ..., "ManagedRuntimeAbort".
    static std::string_view CategoryName(Platform::CrashCategory category);
};

// The callers' entries in the type registry; safe to call more than once.
void RegisterCrashCallers();

class UICheatsEditorForceCrashElement final : public Client::UIBase {
public:
    UICheatsEditorForceCrashElement();
    ~UICheatsEditorForceCrashElement() override;
    void SetContent(std::shared_ptr<ICrashCaller> caller);
    void ButtonClicked();
    const std::shared_ptr<ICrashCaller>& CrashCaller() const { return crashCaller_; }
    static const Platform::SerializedMembers<UICheatsEditorForceCrashElement>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<Platform::Label> captionTitle_;
    std::weak_ptr<Client::UIButton> button_;
    std::shared_ptr<ICrashCaller> crashCaller_;
};

class UICheatsEditorForceCrash final : public Platform::Component {
public:
    UICheatsEditorForceCrash();
    ~UICheatsEditorForceCrash() override;

    void UpdateContent(const std::string& inputText);
    void OnElementEnabled(int32_t index, int32_t dataIndex);
    void OnElementDisabled(int32_t index);
    // The entries that pass the current search, in factory order.
    const std::vector<std::shared_ptr<ICrashCaller>>& Content() const { return content_; }
    const std::vector<std::shared_ptr<ICrashCaller>>& SourceContent() const { return sourceContent_; }

    static const Platform::SerializedMembers<UICheatsEditorForceCrash>& Serialized();

protected:
    void OnCreate() override;

private:
    std::weak_ptr<Client::InfinityScrollRect> infinityScroll_;
    std::vector<std::weak_ptr<UICheatsEditorForceCrashElement>> infinityElements_;
    std::weak_ptr<Platform::InputField> inputField_;
    std::vector<std::shared_ptr<ICrashCaller>> sourceContent_;
    std::vector<std::shared_ptr<ICrashCaller>> content_;
};

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::ICrashCaller, "DevTools.ICrashCaller")
EMBER_TYPE_NAME(DevTools::CrashCallerEngineDiagnostics, "DevTools.CrashCallerEngineDiagnostics")
EMBER_TYPE_NAME(DevTools::CrashCallerArrayBounds, "DevTools.CrashCallerArrayBounds")
EMBER_TYPE_NAME(DevTools::CrashCallerDivideByZero, "DevTools.CrashCallerDivideByZero")
EMBER_TYPE_NAME(DevTools::CrashCallerNullReference, "DevTools.CrashCallerNullReference")
EMBER_TYPE_NAME(DevTools::CrashCallerStackOverflow, "DevTools.CrashCallerStackOverflow")
EMBER_TYPE_NAME(DevTools::UICheatsEditorForceCrashElement, "DevTools.UICheatsEditorForceCrashElement")
EMBER_TYPE_NAME(DevTools::UICheatsEditorForceCrash, "DevTools.UICheatsEditorForceCrash")
