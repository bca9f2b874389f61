/*
 * Keeps a set of recycled row views in step with a scrolling list whose rows may still be loading.
 * As the list's content provider it is told through ElementEnabled and ElementDisabled which slot
 * shows which data row, and it records this in entries_. Update reads those records to request the
 * first waiting row and to bind waiting rows again. SetContentCore has to run first, as it sets
 * the requester, the size provider and the rects; until then the length is 0 and Update returns at
 * once.
 */
#include "client/ui/framework/UIInfinityScroll2Template.h"

#include <algorithm>

#include "client/util/format/TimeUtils.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"

namespace Client {

IInfinityScroll2ElementView::~IInfinityScroll2ElementView() = default;
IInfinityScroll2ElementRequestState::~IInfinityScroll2ElementRequestState() = default;
IInfinityScroll2RequesterBase::~IInfinityScroll2RequesterBase() = default;

UIInfinityScroll2TemplateBase::UIInfinityScroll2TemplateBase() : Platform::Component(Platform::ComponentUpdates::Update) {}
UIInfinityScroll2TemplateBase::~UIInfinityScroll2TemplateBase() = default;

void UIInfinityScroll2TemplateBase::SetLayout(Platform::NodeHandle objectRoot,
                                              std::weak_ptr<InfinityScrollRect2> infinityScroll2,
                                              int32_t dataSourceDefaultCount) {
    objectRoot_ = std::move(objectRoot);
    infinityScroll2_ = std::move(infinityScroll2);
    dataSourceDefaultCount_ = dataSourceDefaultCount;
}

// Called from OnCreate and again from SetContentCore, but the table is built once. With no views
// yet the flag stays false, so a later call can still build it. After that the table keeps its
// size, so the number of views has to stay the same.
void UIInfinityScroll2TemplateBase::BuildEntries() {
    // Views given in code after creation are taken at the first SetContent.
    if (entriesBuilt_ || ViewCount() == 0) return;
    entries_.assign(ViewCount(), Entry{});
    entriesBuilt_ = true;
}

void UIInfinityScroll2TemplateBase::SetContentCore(IInfinityScroll2RequesterBase* requester,
                                                   IInfinityScroll2SizeProvider* sizeProvider, int32_t startIndex) {
    requester_ = requester;
    sizeProvider_ = sizeProvider;
    rects_.clear();
    for (size_t slot = 0; slot < ViewCount(); ++slot) {
        auto* view = ViewState(slot);
        // A view that is gone still takes a null place, so that the rect at a position keeps
        // belonging to the slot with the same number.
        rects_.push_back(view != nullptr ? view->LayoutRect() : nullptr);
    }
    BuildEntries();
    ElementCountValidation(ContentLength());
    auto scroll = infinityScroll2_.lock();
    if (!scroll) return;
    // The rects, the entries and the count check come before this call, so the provider is
    // complete when the list receives it.
    scroll->SetContent(this, sizeProvider, startIndex);
    // The list is handed a raw pointer, so the provider is kept in a member and lives as long as
    // this template or until the next SetContentCore.
    tweenProvider_ = std::make_unique<InfinityScroll2TweeningProvider>(EaseType::Linear);
    scroll->SetTweenProvider(tweenProvider_.get());
}

void UIInfinityScroll2TemplateBase::RefreshContent(int32_t index) {
    ElementCountValidation(ContentLength());
    if (auto scroll = infinityScroll2_.lock()) scroll->RefreshContent(index);
}

void UIInfinityScroll2TemplateBase::SetVisibility(bool isVisible) {
    if (auto* root = objectRoot_.Get()) Platform::Engine::Current()->SetActive(*root, isVisible);
}

int32_t UIInfinityScroll2TemplateBase::ContentLength() const {
    return requester_ != nullptr ? requester_->TotalCount() : 0;
}

void UIInfinityScroll2TemplateBase::ElementEnabled(int32_t index, int32_t dataIndex) {
    // A negative index becomes a huge unsigned number here, so the one range check below turns it
    // away too.
    const auto slot = static_cast<size_t>(index);
    if (slot >= entries_.size()) return;
    auto* view = ViewState(slot);
    if (view != nullptr) view->SetVisibility(true);
    Bind(slot, dataIndex);
    // The entry is recorded even if the view is gone; Update checks the view again before using
    // it.
    entries_[slot].IsDisplayed = true;
    entries_[slot].RowIndex = dataIndex;
    if (view != nullptr && sizeProvider_ != nullptr) view->SetSize(sizeProvider_->GetElementSize(dataIndex));
}

void UIInfinityScroll2TemplateBase::ElementDisabled(int32_t index) {
    const auto slot = static_cast<size_t>(index);
    if (slot >= entries_.size()) return;
    // Row -1 and the cleared flag take the slot out of both loops in Update, so a hidden view no
    // longer causes requests.
    entries_[slot].RowIndex = -1;
    entries_[slot].IsDisplayed = false;
    if (auto* view = ViewState(slot)) {
        view->SetVisibility(false);
        view->Reset();
    }
}

void UIInfinityScroll2TemplateBase::Update() {
    if (requester_ == nullptr) return;
    // -1 stands for no waiting row found yet. With waiting rows 34, 31 and 40, min goes from -1 to
    // 34, then to 31, and stays there; with the default count the call is Load(31, 30).
    int32_t min = -1;
    for (size_t slot = 0; slot < entries_.size(); ++slot) {
        const auto& entry = entries_[slot];
        auto* view = ViewState(slot);
        if (entry.IsDisplayed && view != nullptr && view->IsRequireRequest() && (min < 0 || entry.RowIndex < min)) {
            min = entry.RowIndex;
        }
    }
    if (min >= 0) requester_->Load(min, dataSourceDefaultCount_);
    if (!FrameCountHelper::IsFrame30()) return;
    for (size_t slot = 0; slot < entries_.size(); ++slot) {
        auto* view = ViewState(slot);
        // Bind fetches the item anew. If the view still reports that it waits afterwards, it is
        // tried again at the next such frame.
        if (entries_[slot].IsDisplayed && view != nullptr && view->IsRequireRequest()) Bind(slot, entries_[slot].RowIndex);
    }
}

// A missing list or content gives the zero vector, which a caller cannot tell from a list that
// stands at zero.
Platform::Vector2 UIInfinityScroll2TemplateBase::ContentPosition() const {
    auto scroll = infinityScroll2_.lock();
    auto content = scroll ? scroll->Content() : nullptr;
    return content ? content->AnchoredPosition() : Platform::Vector2{};
}

Platform::Vector2 UIInfinityScroll2TemplateBase::ContentSize() const {
    auto scroll = infinityScroll2_.lock();
    auto content = scroll ? scroll->Content() : nullptr;
    if (!content) return {};
    const auto rect = content->GetRect();
    return {rect.width, rect.height};
}

int32_t UIInfinityScroll2TemplateBase::StartIndex() const {
    auto scroll = infinityScroll2_.lock();
    return scroll ? scroll->StartIndex() : 0;
}

}  // namespace Client
