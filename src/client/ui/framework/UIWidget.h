#pragma once
// A button of the home page's widget column and the sorter that orders a container's
// widgets. The widget model lives with the widget service; a view only refers to it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class Widget;

class UIWidget : public UIBase {
public:
    ~UIWidget() override;

    // The model; the widget service owns it.
    Widget* GetWidget() const { return widget_; }
    void SetWidget(Widget* widget) { widget_ = widget; }

    virtual void Open() {}
    virtual std::optional<std::string> GetAnalyticsName() const { return std::nullopt; }
    virtual std::optional<std::string> GetAnalyticsType() const { return std::nullopt; }
    virtual std::string GetAnalyticsInappId() const { return {}; }
    virtual std::string GetSortValue() const { return {}; }
    // The declared class name the sorter compares.
    virtual std::string WidgetTypeName() const = 0;

    // What a view's WidgetTypeName returns: its declared name without namespace.
    template <Ember::HasTypeName Self>
    static std::string DeclaredName() {
        return std::string(Ember::ShortTypeName<Self>());
    }

protected:
    UIWidget();
    explicit UIWidget(Platform::ComponentUpdates updates);

private:
    Widget* widget_ = nullptr;
};

class UIWidgetSorter final : public UIBase {
public:
    struct Entry {
        std::string TypeName;
        std::string SortValue;
    };

    UIWidgetSorter();
    ~UIWidgetSorter() override;

    // Orders the active widgets below this view and sets their sibling indices 0, 1, 2, ...
    void Sort();
    // The order of entries: by their type's place in the list (unlisted first), then by sort
    // value as text; equal entries keep their order.
    static std::vector<size_t> Order(const std::vector<Entry>& entries, const std::vector<std::string>& orderedTypes);

    void SetOrderedWidgetTypes(std::vector<std::string> types) { orderedWidgetTypes_ = std::move(types); }
    static const Platform::SerializedMembers<UIWidgetSorter>& Serialized();

private:
    std::vector<std::string> orderedWidgetTypes_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIWidget, "Client.UIWidget")
EMBER_TYPE_NAME(Client::UIWidgetSorter, "Client.UIWidgetSorter")
