#pragma once
// Ready-made content providers of the varying-size list. The template binds its recycled views
// to rows that arrive from a server page by page: while a shown row still waits for its data it
// asks the requester for the page from the first waiting row, on every frame (the requester
// dedupes its own requests), and every 30th frame it binds the waiting rows again so that
// arrived pages show. The default provider is the plain one over a list held in memory.

#include <cstdint>
#include <memory>
#include <vector>

#include "client/ui/framework/InfinityScroll2Providers.h"
#include "client/ui/framework/InfinityScrollRect2.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector2.h"

namespace Client {

// What the list asks of a row view whatever its data.
class IInfinityScroll2ElementView {
public:
    virtual ~IInfinityScroll2ElementView();
    virtual std::shared_ptr<Platform::RectTransform> LayoutRect() const = 0;
    virtual void SetVisibility(bool isVisible) = 0;
};

template <class TData>
class IInfinityScroll2Element : public virtual IInfinityScroll2ElementView {
public:
    virtual void SetContent(const TData& data, int32_t dataIndex) = 0;
};

// A view that may be showing a placeholder while its row's page has not arrived.
class IInfinityScroll2ElementRequestState : public virtual IInfinityScroll2ElementView {
public:
    ~IInfinityScroll2ElementRequestState() override;
    virtual bool IsRequireRequest() const = 0;
    virtual void Reset() = 0;
    virtual void SetSize(Platform::Vector2 size) = 0;
};

template <class TData>
class IInfinityScroll2ElementRequest : public IInfinityScroll2Element<TData>,
                                       public IInfinityScroll2ElementRequestState {};

class IInfinityScroll2RequesterBase {
public:
    virtual ~IInfinityScroll2RequesterBase();
    virtual int32_t TotalCount() const = 0;
    // Asks for a page; asked again every frame while its rows wait.
    virtual void Load(int32_t startIndex, int32_t count) = 0;
};

template <class TData>
class IInfinityScroll2Requester : public IInfinityScroll2RequesterBase {
public:
    // The row's data, or a placeholder while its page has not arrived.
    virtual TData GetItem(int32_t dataIndex) const = 0;
};

// Everything of the template that does not depend on the row type.
class UIInfinityScroll2TemplateBase : public Platform::Component, public IInfinityScroll2ContentProvider {
public:
    struct Entry {
        int32_t RowIndex = -1;
        bool IsDisplayed = false;
    };

    ~UIInfinityScroll2TemplateBase() override;

    void RefreshContent(int32_t index);
    void SetVisibility(bool isVisible);

    int32_t ContentLength() const override;
    std::vector<std::shared_ptr<Platform::RectTransform>> RectTransforms() const override { return rects_; }
    void ElementEnabled(int32_t index, int32_t dataIndex) override;
    void ElementDisabled(int32_t index) override;
    virtual void ElementCountValidation(int32_t /*count*/) {}

    IInfinityScroll2Position* Position() const { return infinityScroll2_.lock().get(); }
    IInfinityScroll2AnimatedPosition* Animation() const { return infinityScroll2_.lock().get(); }
    Platform::Vector2 ContentPosition() const;
    Platform::Vector2 ContentSize() const;
    int32_t StartIndex() const;
    const std::vector<Entry>& Entries() const { return entries_; }

    // The layout's parts, for templates put together in code.
    void SetLayout(Platform::NodeHandle objectRoot, std::weak_ptr<InfinityScrollRect2> infinityScroll2,
                   int32_t dataSourceDefaultCount);

protected:
    UIInfinityScroll2TemplateBase();

    void OnCreate() override { BuildEntries(); }
    void Update() override;

    void SetContentCore(IInfinityScroll2RequesterBase* requester, IInfinityScroll2SizeProvider* sizeProvider,
                        int32_t startIndex);

    virtual size_t ViewCount() const = 0;
    virtual IInfinityScroll2ElementRequestState* ViewState(size_t slot) const = 0;
    // The view in the slot shows the row's item from the requester.
    virtual void Bind(size_t slot, int32_t dataIndex) = 0;

    Platform::NodeHandle objectRoot_;
    std::weak_ptr<InfinityScrollRect2> infinityScroll2_;
    int32_t dataSourceDefaultCount_ = 30;

private:
    void BuildEntries();

    IInfinityScroll2RequesterBase* requester_ = nullptr;
    IInfinityScroll2SizeProvider* sizeProvider_ = nullptr;
    std::vector<Entry> entries_;
    bool entriesBuilt_ = false;
    std::vector<std::shared_ptr<Platform::RectTransform>> rects_;
    std::unique_ptr<InfinityScroll2TweeningProvider> tweenProvider_;
};

template <class TData, class TView>
class UIInfinityScroll2Template : public UIInfinityScroll2TemplateBase {
public:
    // The requester and size provider stay the caller's.
    void SetContent(IInfinityScroll2Requester<TData>* requester, IInfinityScroll2SizeProvider* sizeProvider,
                    int32_t startIndex) {
        typedRequester_ = requester;
        SetContentCore(requester, sizeProvider, startIndex);
    }
    std::vector<std::shared_ptr<TView>> GetElements() const {
        std::vector<std::shared_ptr<TView>> views;
        for (const auto& view : infinityElements_) views.push_back(view.lock());
        return views;
    }
    void SetElements(std::vector<std::weak_ptr<TView>> elements) { infinityElements_ = std::move(elements); }

protected:
    size_t ViewCount() const override { return infinityElements_.size(); }
    IInfinityScroll2ElementRequestState* ViewState(size_t slot) const override {
        return infinityElements_[slot].lock().get();
    }
    void Bind(size_t slot, int32_t dataIndex) override {
        if (auto view = infinityElements_[slot].lock(); view && typedRequester_ != nullptr) {
            view->SetContent(typedRequester_->GetItem(dataIndex), dataIndex);
        }
    }

    std::vector<std::weak_ptr<TView>> infinityElements_;

private:
    IInfinityScroll2Requester<TData>* typedRequester_ = nullptr;
};

// Over rows held in memory: a copy of its own, so the caller's list may change or go; the
// views stay the caller's.
template <class TData>
class InfinityScroll2DefaultContentProvider : public IInfinityScroll2ContentProvider {
public:
    InfinityScroll2DefaultContentProvider(std::vector<TData> content,
                                          std::vector<std::shared_ptr<IInfinityScroll2Element<TData>>> elements)
        : content_(std::move(content)), infinityElements_(std::move(elements)) {
        for (const auto& element : infinityElements_) rects_.push_back(element->LayoutRect());
    }

    int32_t ContentLength() const override { return static_cast<int32_t>(content_.size()); }
    std::vector<std::shared_ptr<Platform::RectTransform>> RectTransforms() const override { return rects_; }
    void ElementEnabled(int32_t index, int32_t dataIndex) override {
        auto& element = *infinityElements_[static_cast<size_t>(index)];
        element.SetContent(content_[static_cast<size_t>(dataIndex)], dataIndex);
        element.SetVisibility(true);
    }
    void ElementDisabled(int32_t index) override { infinityElements_[static_cast<size_t>(index)]->SetVisibility(false); }

private:
    const std::vector<TData> content_;
    std::vector<std::shared_ptr<IInfinityScroll2Element<TData>>> infinityElements_;
    std::vector<std::shared_ptr<Platform::RectTransform>> rects_;
};

}  // namespace Client
