#pragma once
// The three replaceable parts of the varying-size list: what it shows (row count, view pool,
// binding), how large each row is (sizes, spacing, padding) and how its content animates; the
// two position interfaces it offers; and the default grid size and tweening providers, each as
// a plain object and as a scene component.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/EaseType.h"
#include "platform/Component.h"
#include "platform/math/Vector2.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace Client {

class IInfinityScroll2ContentProvider {
public:
    virtual ~IInfinityScroll2ContentProvider();
    virtual int32_t ContentLength() const = 0;
    // The pool of row views; a view's place here is its view index.
    virtual std::vector<std::shared_ptr<Platform::RectTransform>> RectTransforms() const = 0;
    virtual void ElementEnabled(int32_t index, int32_t dataIndex) = 0;
    virtual void ElementDisabled(int32_t index) = 0;
};

// Answers are expected in constant time: the list asks once per row on every walk.
class IInfinityScroll2SizeProvider {
public:
    virtual ~IInfinityScroll2SizeProvider();
    virtual Platform::Vector2 GetElementSize(int32_t dataIndex) const = 0;
    virtual Platform::Vector2 Spacing() const = 0;
    virtual Platform::RectOffset Padding() const = 0;
};

class IInfinityScroll2TweenProvider {
public:
    virtual ~IInfinityScroll2TweenProvider();
    virtual bool IsTweenProgress() const = 0;
    virtual void Kill() = 0;
    virtual void MoveContentToPosition(Platform::RectTransform& content, Platform::Vector2 targetPosition, float time) = 0;
};

class IInfinityScroll2AnimatedPosition {
public:
    virtual ~IInfinityScroll2AnimatedPosition();
    virtual void SetPositionWithTime(Platform::Vector2 position, float time) = 0;
    virtual void SetPositionWithSpeed(Platform::Vector2 position, float speed) = 0;
    virtual void SetIndexWithSpeed(int32_t index, float speed, bool skipVisibleCorrection, bool isToViewportMiddle,
                                   float add) = 0;
    virtual void SetIndexWithTime(int32_t index, float time, bool skipVisibleCorrection, bool isToViewportMiddle,
                                  float add) = 0;
};

class IInfinityScroll2Position {
public:
    virtual ~IInfinityScroll2Position();
    virtual void SetIndex(int32_t index, float add) = 0;
    virtual void SetPosition(Platform::Vector2 position) = 0;
};

// Every row the same size.
class InfinityScroll2GridSizeProvider : public IInfinityScroll2SizeProvider {
public:
    InfinityScroll2GridSizeProvider(Platform::Vector2 elementSize, Platform::Vector2 spacing, Platform::RectOffset padding);
    ~InfinityScroll2GridSizeProvider() override;

    Platform::Vector2 GetElementSize(int32_t) const override { return elementSize_; }
    Platform::Vector2 Spacing() const override { return spacing_; }
    Platform::RectOffset Padding() const override { return padding_; }

private:
    Platform::Vector2 elementSize_;
    Platform::Vector2 spacing_;
    Platform::RectOffset padding_;
};

class InfinityScroll2GridSizeProviderScene : public Platform::Component, public IInfinityScroll2SizeProvider {
public:
    InfinityScroll2GridSizeProviderScene();
    ~InfinityScroll2GridSizeProviderScene() override;

    Platform::Vector2 GetElementSize(int32_t) const override { return elementSize_; }
    Platform::Vector2 Spacing() const override { return spacing_; }
    Platform::RectOffset Padding() const override { return padding_; }
    void SetElementSize(Platform::Vector2 value) { elementSize_ = value; }
    void SetSpacing(Platform::Vector2 value) { spacing_ = value; }
    void SetPadding(Platform::RectOffset value) { padding_ = value; }

    static const Platform::SerializedMembers<InfinityScroll2GridSizeProviderScene>& Serialized();

private:
    Platform::Vector2 elementSize_;
    Platform::Vector2 spacing_;
    Platform::RectOffset padding_;
};

// Moves the content's anchored position with one kept tween; in progress while that tween
// is alive.
class InfinityScroll2TweeningProvider : public IInfinityScroll2TweenProvider {
public:
    explicit InfinityScroll2TweeningProvider(EaseType ease);
    ~InfinityScroll2TweeningProvider() override;

    bool IsTweenProgress() const override;
    void Kill() override;
    void MoveContentToPosition(Platform::RectTransform& content, Platform::Vector2 targetPosition, float time) override;

private:
    EaseType ease_;
    Platform::TweenHandle tween_;
    bool kept_ = false;
};

// The same on a scene object; in progress while the kept tween is playing.
class InfinityScroll2TweeningProviderScene : public Platform::Component, public IInfinityScroll2TweenProvider {
public:
    InfinityScroll2TweeningProviderScene();
    ~InfinityScroll2TweeningProviderScene() override;

    bool IsTweenProgress() const override;
    void Kill() override;
    void MoveContentToPosition(Platform::RectTransform& content, Platform::Vector2 targetPosition, float time) override;
    void SetEaseType(EaseType value) { easeType_ = value; }

    static const Platform::SerializedMembers<InfinityScroll2TweeningProviderScene>& Serialized();

private:
    EaseType easeType_ = EaseType::Linear;
    Platform::TweenHandle tween_;
    bool kept_ = false;
};

// The content's anchored position driven to the target in the time, with the ease.
Platform::TweenHandle TweenAnchoredPosition(Platform::RectTransform& content, Platform::Vector2 target, float time,
                                            EaseType ease);

}  // namespace Client

EMBER_TYPE_NAME(Client::InfinityScroll2GridSizeProviderScene, "Client.InfinityScroll2GridSizeProviderScene")
EMBER_TYPE_NAME(Client::InfinityScroll2TweeningProviderScene, "Client.InfinityScroll2TweeningProviderScene")
