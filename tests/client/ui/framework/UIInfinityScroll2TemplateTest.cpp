// The paged list template over the varying-size list, and the in-memory default provider.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ScrollListFixture.h"
#include "client/ui/framework/UIInfinityScroll2Template.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/time/Time.h"

namespace UiTests {
namespace {

using Client::InfinityScrollRect2;
using Platform::Vector2;

// A list of many rows is shown through a small set of reused views. While a row's page is missing,
// its placeholder makes the view report that it needs a request; the template then asks for a page
// on each frame and binds the waiting views again on every 30th frame. The tests play the server:
// raising the number of loaded rows delivers a page, and the recorded requests, bindings and
// counts show what the template did. The last tests cover the provider that holds its rows in
// memory.
struct Row {
    int32_t Id = -1;  // -1: the page has not arrived
};

// A row view that waits while it shows a placeholder; counts its bindings.
class RowView : public Platform::Component, public Client::IInfinityScroll2ElementRequest<Row> {
public:
    std::shared_ptr<Platform::RectTransform> LayoutRect() const override { return Platform::RectTransform::Of(*Node()); }
    void SetVisibility(bool isVisible) override { Platform::Engine::Current()->SetActive(*Node(), isVisible); }
    // Keeps a copy of the row, so later checks do not depend on the provider. The count goes up
    // even when the same row is bound again.
    void SetContent(const Row& data, int32_t dataIndex) override {
        Shown = data;
        Index = dataIndex;
        ++Bindings;
    }
    // Any negative id counts as waiting, so this is also true for a view that was never bound or
    // has been reset.
    bool IsRequireRequest() const override { return Shown.Id < 0; }
    // Puts the placeholder back but leaves the index and the binding count alone. An index of 0 or
    // more therefore means that the view was bound at some time, not that it is shown now.
    void Reset() override { Shown = Row{}; }
    void SetSize(Vector2 size) override { Size = size; }

    Row Shown;
    int32_t Index = -1;
    int Bindings = 0;
    Vector2 Size;
};

// Rows whose pages the test delivers; records every Load.
class PagedRows : public Client::IInfinityScroll2Requester<Row> {
public:
    int32_t TotalCount() const override { return Total; }
    // A loaded row has its own index as its id, which makes a wrong binding visible. With 30
    // loaded, index 29 gives id 29 and index 30 gives a placeholder.
    Row GetItem(int32_t dataIndex) const override { return dataIndex < Loaded ? Row{dataIndex} : Row{}; }
    // Records the request without delivering anything, so the template goes on asking until the
    // test raises Loaded.
    void Load(int32_t startIndex, int32_t count) override { Loads.emplace_back(startIndex, count); }

    int32_t Total = 0;
    int32_t Loaded = 0;
    std::vector<std::pair<int32_t, int32_t>> Loads;
};

// Records the row count that each validation receives, so a test can see how often it ran and with
// which total.
class RowList : public Client::UIInfinityScroll2Template<Row, RowView> {
public:
    std::vector<int32_t> Validated;
    void ElementCountValidation(int32_t count) override { Validated.push_back(count); }
};

// Builds the list, its content, the template and the row views. The provider and the sizes are
// members because they are passed by address and are used again in later frames.
class UIInfinityScroll2TemplateTest : public ScrollListFixture {
protected:
    // A list of rows 100 high in an 800-high view over views of the given count.
    void Make(int views) {
        auto& view = MakeView({600, 800});
        list_ = Add<InfinityScrollRect2>(view);
        list_->SetVertical(true);
        list_->SetHorizontal(false);
        content_ = Platform::RectTransform::Of(MakeTopLeft(view, "Content", {600, 800}));
        list_->SetContent(content_);
        auto& holder = Engine().CreateNode("List");
        template_ = std::make_shared<RowList>();
        Engine().AddComponent(holder, template_);
        // The template gets weak pointers to the views; the fixture keeps them alive through
        // views_.
        std::vector<std::weak_ptr<RowView>> elements;
        for (auto& rect : MakeRows(*content_->Node(), views, {600, 100})) {
            auto element = Add<RowView>(*rect->Node());
            views_.push_back(element);
            elements.push_back(element);
        }
        template_->SetElements(std::move(elements));
        // 30 is the page size, which comes back as the count of each request.
        template_->SetLayout(holder.Handle(), list_, 30);
    }
    std::vector<int32_t> BoundRows() const {
        std::vector<int32_t> rows;
        for (const auto& entry : template_->Entries()) {
            // Entries without a displayed row are left out, as their row index means nothing here.
            if (entry.IsDisplayed) rows.push_back(entry.RowIndex);
        }
        // Entries follow the order of the views, not of the rows. Sorting makes front the first
        // shown row and back the last, provided the result is not empty.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // Runs frames until the next one is a 30th frame.
    void RunToBeforeFrame30() {
        while ((Platform::Time::FrameCount() + 1) % 30 != 0) RunFrames(1);
    }

    std::shared_ptr<InfinityScrollRect2> list_;
    std::shared_ptr<Platform::RectTransform> content_;
    std::shared_ptr<RowList> template_;
    std::vector<std::shared_ptr<RowView>> views_;
    // A row is 600 by 100 with no spacing or padding, so the content height is 100 times the row
    // count.
    Client::InfinityScroll2GridSizeProvider sizes_{{600, 100}, {0, 0}, {0, 0, 0, 0}};
    PagedRows rows_;
};

TEST_F(UIInfinityScroll2TemplateTest, WithEveryShownRowLoadedNothingIsRequested) {
    Make(12);
    rows_.Total = 100;
    rows_.Loaded = 100;
    template_->SetContent(&rows_, &sizes_, 0);
    RunFrames(5);
    EXPECT_TRUE(rows_.Loads.empty());
    // The total is validated once when the content is set, and not again in the five frames.
    EXPECT_EQ(template_->Validated, std::vector<int32_t>{100});
    for (const auto& view : views_) {
        // There are more views than the 8 rows that fit, so some may never have been bound and
        // have no size to check.
        if (view->Index >= 0) {
            EXPECT_EQ(view->Size, Vector2(600, 100));
        }
    }
}

TEST_F(UIInfinityScroll2TemplateTest, WaitingRowsAskForTheirPageFromTheFirstOfThemOnEveryFrame) {
    Make(12);
    rows_.Total = 200;
    rows_.Loaded = 30;
    // Rows 0 to 29 are loaded and the list starts at 40, so each shown row is a placeholder.
    template_->SetContent(&rows_, &sizes_, 40);
    RunFrames(1);
    const auto shown = BoundRows();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 40);
    // 800 divided by 100 gives 8 rows in view, 40 to 47. More may be bound beyond the edge, so
    // this is a lower bound.
    EXPECT_GE(shown.back(), 47);
    rows_.Loads.clear();
    RunFrames(4);
    // One request per frame, four in all, each starting at row 40, the first that waits, and
    // asking for 30 rows.
    EXPECT_EQ(rows_.Loads, (std::vector<std::pair<int32_t, int32_t>>(4, {40, 30})));
    // The page arrives: the next 30th frame binds the waiting rows again and the asking stops.
    rows_.Loaded = 200;
    // The data is there now, but the views still show placeholders until they are bound again.
    // From frame 57, for example, this runs frames 58 and 59 and stops.
    RunToBeforeFrame30();
    rows_.Loads.clear();
    RunFrames(1);
    // Within the 30th frame the request goes out before the views are bound again, which is why
    // one more is expected.
    EXPECT_EQ(rows_.Loads.size(), 1U) << "asked once more before the rebinding";
    RunFrames(3);
    EXPECT_EQ(rows_.Loads.size(), 1U);
    for (const auto& view : views_) {
        if (view->Index >= 0) {
            // The id equals the index only after a real row has replaced the placeholder.
            EXPECT_EQ(view->Shown.Id, view->Index);
        }
    }
}

// Waiting views are not bound again as soon as data could be there, but at a fixed beat. The
// binding counts are compared across one 30th frame and then across the 29 frames after it.
TEST_F(UIInfinityScroll2TemplateTest, PlaceholdersAreBoundAgainOnlyOnEveryThirtiethFrame) {
    Make(12);
    rows_.Total = 100;
    rows_.Loaded = 0;
    template_->SetContent(&rows_, &sizes_, 0);
    RunToBeforeFrame30();
    std::map<const RowView*, int> before;
    for (const auto& view : views_) before[view.get()] = view->Bindings;
    RunFrames(1);  // the 30th
    int rebound = 0;
    for (const auto& view : views_) {
        if (view->Bindings == before[view.get()] + 1) ++rebound;
    }
    // Each displayed view is bound exactly once more, and spare views are not touched.
    EXPECT_EQ(rebound, static_cast<int>(BoundRows().size()));
    for (const auto& view : views_) before[view.get()] = view->Bindings;
    // Stops one frame short of the next 30th: from frame 60, for example, it runs to 89.
    RunFrames(29);
    for (const auto& view : views_) {
        EXPECT_EQ(view->Bindings, before[view.get()]);
    }
}

TEST_F(UIInfinityScroll2TemplateTest, RefreshContentAfterTheTotalGrewShowsTheNewCountAndRebindsFromTheIndex) {
    Make(12);
    rows_.Total = 20;
    rows_.Loaded = 500;
    template_->SetContent(&rows_, &sizes_, 0);
    // 20 rows of 100.
    EXPECT_FLOAT_EQ(template_->ContentSize().y, 2000.0f);
    rows_.Total = 50;
    // Reads the total again, so row 30, which did not exist among 20 rows, can now be the start.
    // With 8 rows in view the last possible start is 42, so 30 is not pulled back.
    template_->RefreshContent(30);
    EXPECT_FLOAT_EQ(template_->ContentSize().y, 5000.0f);
    EXPECT_EQ(template_->StartIndex(), 30);
    EXPECT_EQ(BoundRows().front(), 30);
    EXPECT_EQ(template_->Validated, (std::vector<int32_t>{20, 50}));
}

TEST_F(UIInfinityScroll2TemplateTest, AReleasedViewIsHiddenAndReset) {
    Make(12);
    rows_.Total = 100;
    rows_.Loaded = 100;
    template_->SetContent(&rows_, &sizes_, 0);
    // The argument is the number of the view, not of the row. Releasing it hides the node, resets
    // the view and clears the row index of its entry.
    template_->ElementDisabled(0);
    EXPECT_FALSE(views_[0]->Node()->ActiveSelf());
    EXPECT_EQ(views_[0]->Shown.Id, -1);
    EXPECT_EQ(template_->Entries()[0].RowIndex, -1);
    // Acts on the node that holds the template, not on the single rows.
    template_->SetVisibility(false);
    EXPECT_FALSE(template_->Node()->ActiveSelf());
}

TEST_F(UIInfinityScroll2TemplateTest, ScrollingTenThousandRowsKeepsTheViewsAndAsksAtMostOncePerFrame) {
    Make(12);
    rows_.Total = 10000;
    // With nothing loaded every row waits, so each jump leads to a state in which a request is
    // due.
    rows_.Loaded = 0;
    template_->SetContent(&rows_, &sizes_, 0);
    // 40 jumps of 250 rows, the last to row 9750.
    for (int32_t index = 0; index < 10000; index += 250) {
        list_->SetIndex(index);
        // Taken after the jump, so just the requests of the following frame are counted.
        const size_t before = rows_.Loads.size();
        RunFrames(1);
        EXPECT_LE(rows_.Loads.size() - before, 1U);
        EXPECT_LE(BoundRows().size(), views_.size());
    }
    EXPECT_EQ(views_.size(), 12U);
}

// The in-memory provider.
class TextView : public Client::IInfinityScroll2Element<std::string> {
public:
    explicit TextView(std::shared_ptr<Platform::RectTransform> rect) : rect_(std::move(rect)) {}
    std::shared_ptr<Platform::RectTransform> LayoutRect() const override { return rect_; }
    void SetVisibility(bool isVisible) override { Visible = isVisible; }
    void SetContent(const std::string& data, int32_t dataIndex) override { Shown = data + "@" + std::to_string(dataIndex); }

    // Starts as true, so a hidden view proves that the provider really called SetVisibility with
    // false.
    bool Visible = true;
    std::string Shown;

private:
    std::shared_ptr<Platform::RectTransform> rect_;
};

TEST_F(UIInfinityScroll2TemplateTest, TheDefaultProviderBindsWhatItHoldsAndHidesTheRest) {
    struct Case {
        std::vector<std::string> Content;
        std::vector<std::string> Shown;
    };
    // No rows, and fewer rows than the 5 views. In both cases the spare views have to be hidden.
    const std::vector<Case> cases{{{}, {}}, {{"a", "b"}, {"a@0", "b@1"}}};
    for (const auto& c : cases) {
        auto& view = MakeView({600, 800});
        auto list = Add<InfinityScrollRect2>(view);
        list->SetVertical(true);
        list->SetHorizontal(false);
        auto content = Platform::RectTransform::Of(MakeTopLeft(view, "Content", {600, 800}));
        list->SetContent(content);
        std::vector<std::shared_ptr<TextView>> views;
        std::vector<std::shared_ptr<Client::IInfinityScroll2Element<std::string>>> elements;
        for (auto& rect : MakeRows(*content->Node(), 5, {600, 100})) {
            views.push_back(std::make_shared<TextView>(rect));
            elements.push_back(views.back());
        }
        Client::InfinityScroll2DefaultContentProvider<std::string> provider(c.Content, elements);
        EXPECT_EQ(provider.RectTransforms().size(), 5U);
        // The list is given the address of a local provider, which has to live as long as the list
        // uses it.
        list->SetContent(&provider, &sizes_);
        std::vector<std::string> shown;
        int visible = 0;
        for (const auto& v : views) {
            if (v->Visible) {
                ++visible;
                shown.push_back(v->Shown);
            }
        }
        // The provider may use the views in another order than the rows, so the texts are sorted
        // before the comparison.
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, c.Shown);
        EXPECT_EQ(visible, static_cast<int>(c.Content.size()));
        // Removes the view, and the frame after it runs while the provider is still alive. The
        // next round then starts without the old list.
        Platform::Engine::Current()->Destroy(view);
        RunFrames(1);
    }
}

// The provider keeps rows of its own: the caller's list may change or go once it is made.
TEST_F(UIInfinityScroll2TemplateTest, TheDefaultProviderKeepsItsOwnRows) {
    auto& view = MakeView({600, 800});
    auto content = Platform::RectTransform::Of(MakeTopLeft(view, "Content", {600, 800}));
    std::vector<std::shared_ptr<TextView>> views;
    std::vector<std::shared_ptr<Client::IInfinityScroll2Element<std::string>>> elements;
    for (auto& rect : MakeRows(*content->Node(), 2, {600, 100})) {
        views.push_back(std::make_shared<TextView>(rect));
        elements.push_back(views.back());
    }
    // Held by pointer so that the caller's list can be destroyed while the provider is still in
    // use.
    auto rows = std::make_unique<std::vector<std::string>>(std::vector<std::string>{"a", "b", "c"});
    Client::InfinityScroll2DefaultContentProvider<std::string> provider(*rows, elements);
    rows->assign({"x"});
    rows.reset();
    // Still 3, although the source was cut to one row and then freed.
    EXPECT_EQ(provider.ContentLength(), 3);
    // The first argument is the view and the second the row. View 0 takes row 2, so a mix-up of
    // the two would show.
    provider.ElementEnabled(0, 2);
    provider.ElementEnabled(1, 1);
    EXPECT_EQ(views[0]->Shown, "c@2");
    EXPECT_EQ(views[1]->Shown, "b@1");
    Platform::Engine::Current()->Destroy(view);
    RunFrames(1);
}

}  // namespace
}  // namespace UiTests
