/*
 * Fills a serialized scroll list from a window: SetContent resolves the weak references, passes
 * the labels on as views and adds two callbacks, one writing a row's number into its view's label
 * and one blanking it, while registration makes the list and window types known.
 */
#include "InfinityListTestWindow.h"

#include "base/Format.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"

namespace UiTests {

UIWindowInfinityListTest::~UIWindowInfinityListTest() = default;

bool UIWindowInfinityListTest::SetContent(UISetupTest&) {
    auto list = list_.lock();
    if (!list) {
        return false;
    }
    std::vector<std::shared_ptr<Platform::Component>> views;
    for (const auto& row : rows_) {
        views.push_back(row.lock());
    }
    // The callbacks hold their own copy of the weak references, so they need neither this window
    // nor a living label: a label that is gone fails the lock and is skipped.
    auto rows = rows_;
    list->SetContent(
        views, RowCount, 0,
        [rows](int32_t view, int32_t row) {
            if (auto label = rows[static_cast<size_t>(view)].lock()) label->SetText(Ember::Format("Row {0}", row));
        },
        [rows](int32_t view) {
            if (auto label = rows[static_cast<size_t>(view)].lock()) label->SetText("");
        });
    return true;
}

const Platform::SerializedMembers<UIWindowInfinityListTest>& UIWindowInfinityListTest::Serialized() {
    using M = Platform::SerializedMembers<UIWindowInfinityListTest>;
    static const M members{M::Member<&UIWindowInfinityListTest::list_>("_list"),
                           M::Member<&UIWindowInfinityListTest::rows_>("_rows")};
    return members;
}

void RegisterInfinityListTestWindow() {
    Platform::ResourceTypes::Register<Client::InfinityScrollRect>();
    Platform::ResourceTypes::Register<UIWindowInfinityListTest>();
}

}  // namespace UiTests
