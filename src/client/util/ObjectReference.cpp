/*
 * Ties three serialized names to the private fields of a reference, through one table built on
 * first call and shared afterwards.
 */
#include "client/util/ObjectReference.h"

namespace Client {

const Platform::SerializedMembers<ObjectReference>& ObjectReference::Serialized() {
    using T = ObjectReference;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::isKeyReference_>("IsKeyReference"), M::Member<&T::key_>("Key"),
                           M::Member<&T::object_>("Object")};
    return members;
}

}  // namespace Client
