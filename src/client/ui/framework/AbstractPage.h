#pragma once
// The base of every lobby page: its root rectangle, its tab's reminder source, and its
// refreshes and back handling.

#include <memory>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"

namespace Platform {
class RectTransform;
}

namespace Client {

class IReminderSource;

class AbstractPage : public UIBase {
public:
    ~AbstractPage() override;
    std::shared_ptr<Platform::RectTransform> RootTransform() const { return rootTransform_.lock(); }
    // The source of the page's tab badge; may be null.
    virtual std::shared_ptr<IReminderSource> ReminderSource() = 0;
    // Each time the page becomes the shown one.
    virtual void RefreshContent() = 0;
    // When its tab is pressed again while it is shown.
    virtual void RefreshOpenedContent() {}
    // Whether the page took the back press.
    virtual bool HandleBack() { return false; }

protected:
    AbstractPage();
    explicit AbstractPage(Platform::ComponentUpdates updates);

    std::weak_ptr<Platform::RectTransform> rootTransform_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::AbstractPage, "Client.AbstractPage")
