#pragma once
// The base of waiting popups: the popup holds the cancellation source of the work it waits
// for, cancels it from its cancel button, and closes itself once the work is cancelled by
// anyone.

#include <memory>
#include <optional>

#include "client/core/Cancellation.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIWindowBase.h"

namespace Client {

class UICancellationTokenSourceUISetup : public AbstractUISetup {
public:
    explicit UICancellationTokenSourceUISetup(std::optional<Tasks::CancellationTokenSource> source = std::nullopt);
    ~UICancellationTokenSourceUISetup() override;

    std::optional<Tasks::CancellationTokenSource> CancellationTokenSource;
};

template <class TSetup>
class UIPopupWithCancellationToken : public UIPopupBase<TSetup> {
public:
    const std::optional<Tasks::CancellationTokenSource>& CancellationTokenSource() const { return source_; }

    // Cancels (a failure while cancelling is ignored) and closes.
    virtual void CancelButtonClick() {
        if (closing_) return;
        closing_ = true;
        try {
            if (source_) source_->Cancel();
        } catch (...) {
            // The popup closes whatever the cancelled work does.
        }
        this->Close();
    }

protected:
    bool SetContent(TSetup& setup) override {
        source_ = setup.CancellationTokenSource;
        closing_ = false;
        return true;
    }

    void Subscribe() override {
        UIPopupBase<TSetup>::Subscribe();
        if (auto button = buttonCancel_.lock()) {
            cancelToken_ = button->OnClick.Subscribe([this] { CancelButtonClick(); });
        }
    }

    void Unsubscribe() override {
        if (auto button = buttonCancel_.lock(); button && cancelToken_) button->OnClick.Unsubscribe(*cancelToken_);
        cancelToken_.reset();
        UIPopupBase<TSetup>::Unsubscribe();
    }

    void Update() override {
        UIPopupBase<TSetup>::Update();
        if (!closing_ && (!source_ || source_->IsCancellationRequested())) CancelButtonClick();
    }

    std::weak_ptr<UIButton> buttonCancel_;

private:
    std::optional<Tasks::CancellationTokenSource> source_;
    std::optional<typename UIEvent<>::Token> cancelToken_;
    bool closing_ = false;
};

}  // namespace Client
