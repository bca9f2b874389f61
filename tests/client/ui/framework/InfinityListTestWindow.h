#pragma once
// A window of 1,000 rows over the fixed-size list, its twelve row labels showing "Row N".

#include <memory>
#include <vector>

#include "UiTestViews.h"
#include "base/TypeName.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Label;
}
namespace Client {
class InfinityScrollRect;
}

namespace UiTests {

class UIWindowInfinityListTest : public Client::UIWindowBase<UISetupTest> {
public:
    static constexpr int32_t RowCount = 1000;
    ~UIWindowInfinityListTest() override;
    static const Platform::SerializedMembers<UIWindowInfinityListTest>& Serialized();

protected:
    bool SetContent(UISetupTest& setup) override;

private:
    std::weak_ptr<Client::InfinityScrollRect> list_;
    std::vector<std::weak_ptr<Platform::Label>> rows_;
};

// The window and the list types its template names.
void RegisterInfinityListTestWindow();

}  // namespace UiTests

EMBER_TYPE_NAME(UiTests::UIWindowInfinityListTest, "Tests.UIWindowInfinityListTest")
