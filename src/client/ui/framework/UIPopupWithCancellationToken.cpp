/*
 * Builds the setup carrying an optional cancellation source; without one,
 * UIPopupWithCancellationToken closes itself at its first Update.
 */
#include "client/ui/framework/UIPopupWithCancellationToken.h"

#include <utility>

namespace Client {

UICancellationTokenSourceUISetup::UICancellationTokenSourceUISetup(
    std::optional<Tasks::CancellationTokenSource> source)
    : CancellationTokenSource(std::move(source)) {}

UICancellationTokenSourceUISetup::~UICancellationTokenSourceUISetup() = default;

}  // namespace Client
