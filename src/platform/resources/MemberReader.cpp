/*
 * Fills C++ objects from parsed JSON, guided by declared member lists. ReadObject looks each key
 * up with Find and hands the value to ReadValue, which writes through an untyped slot according to
 * the member's kind; it calls itself for the elements of lists and maps, and ReadObject for nested
 * objects. Problems end in ReadContext::Fail, which throws with the file and the chain of places
 * being read, so the code after a Fail call relies on not being reached. Values are written as
 * they are read, so an owner whose read failed is left half filled.
 */
#include <boost/json.hpp>

#include <cmath>
#include <limits>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {

// With the places member "Frames" and item 2 in a.json, the message is: Resource file "a.json",
// member "Frames", item 2: expected a number.
void ReadContext::Fail(std::string_view what) const {
    std::string place;
    for (const auto& p : places_) {
        place += ", ";
        place += p.Label;
        if (p.Named) {
            place += Ember::Format(" \"{0}\"", p.Name);
        } else if (p.Index > 0) {
            // Index is held one above the number shown, which leaves 0 for a place without a
            // number: an Index of 3 prints 2.
            place += Ember::Format(" {0}", p.Index - 1);
        }
    }
    throw Ember::FormatException(Ember::Format("Resource file \"{0}\"{1}: {2}", file_, place, what));
}

MemberList::MemberList(std::string_view typeName, std::initializer_list<MemberDeclaration> members,
                       void (*afterRead)(void* owner))
    : typeName_(typeName), members_(members), afterRead_(afterRead) {
    for (size_t i = 0; i < members_.size(); ++i) {
        // Positions rather than pointers, so they still fit when the list is copied along with its
        // members.
        byName_.emplace(members_[i].JsonName, i);
    }
}

const MemberDeclaration* MemberList::Find(std::string_view jsonName) const {
    const auto it = byName_.find(jsonName);
    return it == byName_.end() ? nullptr : &members_[it->second];
}

// A member the file leaves out keeps the value the owner came with, so defaults are whatever the
// owner was built with.
void MemberList::ReadObject(void* owner, const boost::json::value& json, ReadContext& context) const {
    const auto* object = json.if_object();
    if (!object) {
        context.Fail(Ember::Format("expected an object of {0}", typeName_));
    }
    for (const auto& [key, value] : *object) {
        const auto* member = Find(key);
        if (!member) {
            // An unknown key is an error, so a misspelt name can't pass unnoticed and leave the
            // default in place.
            context.Fail(Ember::Format("{0} has no member \"{1}\"", typeName_, std::string_view(key)));
        }
        ReadContext::Place place(context, "member", key);
        ReadValue(*member->Type, member->Address(owner), value, context);
    }
    // Runs after the last key, because it may compare members with each other and the file can
    // give them in any order. Only this call is inside the try: errors from nested reads already
    // name the file and place and must not be wrapped a second time.
    if (afterRead_) {
        try {
            afterRead_(owner);
        } catch (const Ember::FormatException& e) {
            context.Fail(e.what());
        }
    }
}

namespace {

bool Number(const boost::json::value& json, float& out) {
    if (json.is_double()) {
        out = static_cast<float>(json.as_double());
    } else if (json.is_int64()) {
        out = static_cast<float>(json.as_int64());
    } else if (json.is_uint64()) {
        out = static_cast<float>(json.as_uint64());
    } else {
        return false;
    }
    // Tested after the conversion, since a number can be finite as a double and still be too large
    // for a float.
    return std::isfinite(out);
}

// count numbers in an array into out; false on anything else.
bool Numbers(const boost::json::value& json, size_t least, size_t most, float* out) {
    const auto* array = json.if_array();
    if (!array || array->size() < least || array->size() > most) {
        return false;
    }
    for (size_t i = 0; i < array->size(); ++i) {
        // On failure the earlier numbers are already in out, so callers pass a local array and
        // copy from it only on success.
        if (!Number((*array)[i], out[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The slot must point to a live object of the very type that type.Kind stands for: the casts below
// check nothing.
void ReadValue(const ValueType& type, void* slot, const boost::json::value& json, ReadContext& context) {
    switch (type.Kind) {
        case MemberKind::Bool:
            if (!json.is_bool()) context.Fail("expected true or false");
            *static_cast<bool*>(slot) = json.as_bool();
            return;
        case MemberKind::Int: {
            // A number stored as a double is refused even when whole, so 3.0 is no integer.
            // 2147483647 fits and 2147483648 does not; the range is tested before the cast, which
            // would otherwise change the value.
            const bool fits = (json.is_int64() && json.as_int64() >= std::numeric_limits<int32_t>::min() &&
                               json.as_int64() <= std::numeric_limits<int32_t>::max()) ||
                              (json.is_uint64() && json.as_uint64() <= std::numeric_limits<int32_t>::max());
            if (!fits) context.Fail("expected a 32-bit integer");
            *static_cast<int32_t*>(slot) = static_cast<int32_t>(json.is_int64() ? json.as_int64()
                                                                                 : static_cast<int64_t>(json.as_uint64()));
            return;
        }
        case MemberKind::Float:
            if (!Number(json, *static_cast<float*>(slot))) context.Fail("expected a number");
            return;
        case MemberKind::Text:
            if (!json.is_string()) context.Fail("expected a string");
            *static_cast<std::string*>(slot) = std::string(json.as_string());
            return;
        case MemberKind::Enum: {
            if (!json.is_string()) context.Fail(Ember::Format("expected the name of a {0} value", type.Name));
            // Names are compared exactly, including upper and lower case.
            for (const auto& name : type.Names) {
                if (name.Name == json.as_string()) {
                    type.SetEnum(slot, name.Value);
                    return;
                }
            }
            // Fail throws, which keeps control from running on into the next case.
            context.Fail(Ember::Format("{0} has no value \"{1}\"", type.Name, std::string_view(json.as_string())));
        }
        case MemberKind::Vector2: {
            float v[2];
            if (!Numbers(json, 2, 2, v)) context.Fail("expected [x, y]");
            *static_cast<Vector2*>(slot) = {v[0], v[1]};
            return;
        }
        case MemberKind::Vector3: {
            float v[3];
            if (!Numbers(json, 3, 3, v)) context.Fail("expected [x, y, z]");
            *static_cast<Vector3*>(slot) = {v[0], v[1], v[2]};
            return;
        }
        case MemberKind::Color: {
            // Alpha starts at 1, so [1, 0, 0] gives opaque red (1, 0, 0, 1), and a fourth number
            // replaces it.
            float v[4] = {0.0f, 0.0f, 0.0f, 1.0f};
            if (!Numbers(json, 3, 4, v)) context.Fail("expected a colour [r, g, b] or [r, g, b, a]");
            *static_cast<Color*>(slot) = {v[0], v[1], v[2], v[3]};
            return;
        }
        case MemberKind::Rect: {
            float v[4];
            if (!Numbers(json, 4, 4, v)) context.Fail("expected [x, y, width, height]");
            *static_cast<Rect*>(slot) = {v[0], v[1], v[2], v[3]};
            return;
        }
        case MemberKind::NodeRef:
            if (json.is_null()) {
                *static_cast<NodeHandle*>(slot) = NodeHandle();
            } else if (json.is_string()) {
                *static_cast<NodeHandle*>(slot) = context.FindNode(json.as_string());
            } else {
                context.Fail("expected a node path or null");
            }
            return;
        case MemberKind::ComponentRef:
            if (json.is_null()) {
                type.AssignComponent(slot, nullptr);
            } else if (json.is_string()) {
                type.AssignComponent(slot, context.FindComponent(json.as_string(), type));
            } else {
                context.Fail(Ember::Format("expected the path of a node with a {0}, or null", type.Name));
            }
            return;
        case MemberKind::ResourceRef:
            if (json.is_null()) {
                type.AssignResource(slot, nullptr);
            } else if (json.is_string()) {
                auto resource = context.FindResource(json.as_string());
                // No resource and a resource of another type end in the same error; the type test
                // must come before AssignResource is given the pointer.
                if (!resource || !type.AcceptsResource(*resource)) {
                    context.Fail(Ember::Format("resource \"{0}\" is not a {1}", std::string_view(json.as_string()),
                                               type.Name));
                }
                type.AssignResource(slot, resource);
            } else {
                context.Fail(Ember::Format("expected the resource path of a {0}, or null", type.Name));
            }
            return;
        case MemberKind::List: {
            const auto* array = json.if_array();
            if (!array) context.Fail("expected a list");
            // Items in the file replace the ones the owner started with instead of joining them,
            // and an empty list leaves none.
            type.Clear(slot);
            for (size_t i = 0; i < array->size(); ++i) {
                ReadContext::Place place(context, "item", i);
                // Each element is filled before the next Append, so its slot isn't used after the
                // container has grown.
                ReadValue(*type.Element, type.Append(slot, {}), (*array)[i], context);
            }
            return;
        }
        case MemberKind::Map: {
            const auto* object = json.if_object();
            if (!object) context.Fail("expected an object of key-value pairs");
            type.Clear(slot);
            for (const auto& [key, value] : *object) {
                ReadContext::Place place(context, "key", key);
                ReadValue(*type.Element, type.Append(slot, key), value, context);
            }
            return;
        }
        case MemberKind::Object:
            type.Members->ReadObject(slot, json, context);
            return;
        case MemberKind::Custom:
            try {
                // A custom reader gets no context, so whatever standard exception it throws is
                // turned into an error that names the file and place.
                type.ReadCustom(slot, json);
            } catch (const std::exception& e) {
                context.Fail(e.what());
            }
            return;
    }
}

}  // namespace Platform
