/*
 * Lists the five serialized fields of a plain button, all of them inherited, since UIButton adds
 * no state; the strings are the stored names and need not match the C++ names.
 */
#include "client/ui/framework/UIButton.h"

namespace Client {

UIButton::UIButton() = default;
UIButton::~UIButton() = default;

const Platform::SerializedMembers<UIButton>& UIButton::Serialized() {
    using M = Platform::SerializedMembers<UIButton>;
    static const M members{M::Member<&UIButton::receiveClicks_>("ReceiveClicks"),
                           M::Member<&UIButton::disableScale_>("_disableScale"),
                           M::Member<&UIButton::scaleSelf_>("_scaleSelf"),
                           M::Member<&UIButton::clickScale_>("_clickScale"),
                           M::Member<&UIButton::scaleTargets_>("_scaleTargets")};
    return members;
}

}  // namespace Client
