#pragma once
// What the UI manager opens and closes: an overlay keeps its setup; a window also says
// whether the 3D camera may move under it and which currency bars show over it.

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/CurrencyVisibilityEntry.h"
#include "client/ui/framework/UIBackBase.h"

namespace Client {

class UIOverlayBase : public UIBackBase {
public:
    UIOverlayBase();
    ~UIOverlayBase() override;

    // The setup of the last initialisation, refused ones included; the overlay owns it.
    const std::shared_ptr<AbstractUISetup>& Setup() const { return setup_; }
    // Created once, then only hidden and shown again.
    virtual bool IsPersistent() const { return false; }
    // At most once among the opened overlays; activating it again re-initialises it.
    virtual bool IsUnique() const { return false; }
    // Stores the setup.
    virtual bool InitializeWith(std::shared_ptr<AbstractUISetup> setup);
    virtual void Final() {}

    // The simple name of the overlay's registered class ("UIPopupMessage").
    std::string ClassName() const;

protected:
    explicit UIOverlayBase(Platform::ComponentUpdates updates);

    void LogNullSetup() const;
    void LogWrongSetup(std::string_view expecting) const;
    void LogSetContentFailure(std::exception_ptr error) const;

private:
    std::shared_ptr<AbstractUISetup> setup_;
};

class UIOverlayWindowBase : public UIOverlayBase {
public:
    UIOverlayWindowBase();
    ~UIOverlayWindowBase() override;

    // Whether the 3D scene's camera may move while this window is on top.
    virtual bool IsCameraEnabled() const { return false; }

    // The currency bars shown while this overlay is on top; none in the base.
    virtual const CurrencyVisibilitySet* CurrencyVisibilityEntries() { return nullptr; }

protected:
    explicit UIOverlayWindowBase(Platform::ComponentUpdates updates);

    // Built from the entries on the first call and cached; overrides return it with their
    // fixed entries.
    const CurrencyVisibilitySet* CurrencySet(std::initializer_list<CurrencyVisibilityEntry> entries);

private:
    std::optional<CurrencyVisibilitySet> entries_;
};

}  // namespace Client
