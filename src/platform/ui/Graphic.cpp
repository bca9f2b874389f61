#include "platform/ui/Graphic.h"

#include "base/Format.h"

namespace Platform {

namespace {

std::string ColorText(Color c) { return Ember::Format("{0},{1},{2},{3}", c.r, c.g, c.b, c.a); }

const char* TypeName(Image::Type type) {
    switch (type) {
    case Image::Type::Simple:
        return "simple";
    case Image::Type::Sliced:
        return "sliced";
    case Image::Type::Filled:
        return "filled";
    }
    return "?";
}

const char* MethodName(Image::FillMethod method) {
    switch (method) {
    case Image::FillMethod::Horizontal:
        return "horizontal";
    case Image::FillMethod::Vertical:
        return "vertical";
    case Image::FillMethod::Radial90:
        return "radial90";
    case Image::FillMethod::Radial180:
        return "radial180";
    case Image::FillMethod::Radial360:
        return "radial360";
    }
    return "?";
}

}  // namespace

void Graphic::DumpValues(DumpedValues& values) const {
    values.emplace_back("color", ColorText(color_));
    if (!material_.empty()) {
        values.emplace_back("material", material_);
    }
    if (!raycastTarget_) {
        values.emplace_back("raycastTarget", "false");
    }
}

void Image::DumpValues(DumpedValues& values) const {
    values.emplace_back("sprite", sprite_ ? sprite_->Name : "none");
    Graphic::DumpValues(values);
    if (type_ != Type::Simple) {
        values.emplace_back("type", TypeName(type_));
    }
    if (type_ == Type::Filled) {
        values.emplace_back("fill", Ember::Format("{0}:{1}", MethodName(fillMethod_), fillAmount_));
    }
}

void RawImage::DumpValues(DumpedValues& values) const {
    values.emplace_back("texture", texture_ ? (texture_->Name.empty() ? Ember::Format("{0}x{1}", texture_->Width, texture_->Height) : texture_->Name) : "none");
    Graphic::DumpValues(values);
}

}  // namespace Platform
