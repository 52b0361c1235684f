// SPDX-License-Identifier: MIT
#pragma once

// The accessors a binding's public class offers over its editor, written once for every
// binding: each binding's class declares the same look properties and colours under the same
// names, with its own enumerations TickStyle and BevelStyle, and holds its editor as `d`.

#include <cmath>
#include <limits>

#include "editor/SliderEditor.h"

// Expands to three out-of-class member definitions, so the class must already declare all three
// with these exact signatures, and the expansion belongs in one source file only: the definitions
// are not inline, and a second copy would clash at link time. Role is pasted in unqualified and
// must be a name visible where the macro is used. The resetter stores a default-built QColor,
// which Qt counts as invalid, so resetting and setting an invalid colour take the same path
// through SetColor. With tickColor and ecTick, resetTickColor() becomes d->SetColor(ecTick,
// QColor()). Every line but the last needs its trailing backslash.
#define SLIDEREDIT_COLOR_ACCESSORS(Class, Getter, Setter, Resetter, Role)                          \
    QColor Class::Getter() const {                                                                 \
        return d->Color(Role);                                                                     \
    }                                                                                              \
    void Class::Setter(const QColor& color) {                                                      \
        d->SetColor(Role, color);                                                                  \
    }                                                                                              \
    void Class::Resetter() {                                                                       \
        d->SetColor(Role, QColor());                                                               \
    }

// The nine colours, each as it shows now; an invalid colour, like its reset, brings back the
// default.
#define SLIDEREDIT_COLORS(Class)                                                                   \
    SLIDEREDIT_COLOR_ACCESSORS(Class, backgroundColor, setBackgroundColor, resetBackgroundColor,   \
                               ecBackground)                                                       \
    SLIDEREDIT_COLOR_ACCESSORS(Class, displayBackgroundColor, setDisplayBackgroundColor,           \
                               resetDisplayBackgroundColor, ecDisplayBackground)                   \
    SLIDEREDIT_COLOR_ACCESSORS(Class, displayFrameColor, setDisplayFrameColor,                     \
                               resetDisplayFrameColor, ecDisplayFrame)                             \
    SLIDEREDIT_COLOR_ACCESSORS(Class, displayTextColor, setDisplayTextColor,                       \
                               resetDisplayTextColor, ecDisplayText)                               \
    SLIDEREDIT_COLOR_ACCESSORS(Class, rulerColor, setRulerColor, resetRulerColor, ecRuler)         \
    SLIDEREDIT_COLOR_ACCESSORS(Class, sliderBorderColor, setSliderBorderColor,                     \
                               resetSliderBorderColor, ecSliderBorder)                             \
    SLIDEREDIT_COLOR_ACCESSORS(Class, sliderTopColor, setSliderTopColor, resetSliderTopColor,      \
                               ecSliderTop)                                                        \
    SLIDEREDIT_COLOR_ACCESSORS(Class, sliderMarkColor, setSliderMarkColor, resetSliderMarkColor,   \
                               ecSliderMark)                                                       \
    SLIDEREDIT_COLOR_ACCESSORS(Class, tickColor, setTickColor, resetTickColor, ecTick)

// Type is also the return type, written before the class scope opens, so a nested enumeration must
// be passed qualified, as Class::TickStyle is. The getter casts the editor's value back to Type,
// while the setter hands its value over with no cast and no check, so Type must convert implicitly
// to what EditorSetter takes, and any limit on the value is the editor's to apply. The public and
// editor names are separate arguments because they differ in case: tickStyle() returns
// d->TickStyle() cast to the class's own enumeration. The expansion consists of whole function
// definitions, so a use needs no semicolon after it.
#define SLIDEREDIT_LOOK_ACCESSORS(Class, Type, Getter, Setter, EditorGetter, EditorSetter)         \
    Type Class::Getter() const {                                                                   \
        return static_cast<Type>(d->EditorGetter());                                               \
    }                                                                                              \
    void Class::Setter(Type value) {                                                               \
        d->EditorSetter(value);                                                                    \
    }

// The control's look properties. A style outside its enumeration is ignored.
#define SLIDEREDIT_LOOK(Class)                                                                     \
    SLIDEREDIT_LOOK_ACCESSORS(Class, Class::TickStyle, tickStyle, setTickStyle, TickStyle,         \
                              SetTickStyle)                                                        \
    SLIDEREDIT_LOOK_ACCESSORS(Class, Class::BevelStyle, bevelStyle, setBevelStyle, BevelStyle,     \
                              SetBevelStyle)                                                       \
    SLIDEREDIT_LOOK_ACCESSORS(Class, int, displayWidth, setDisplayWidth, DisplayWidth,             \
                              SetDisplayWidth)                                                     \
    SLIDEREDIT_LOOK_ACCESSORS(Class, int, sliderWidth, setSliderWidth, SliderWidth,                \
                              SetSliderWidth)                                                      \
    SLIDEREDIT_LOOK_ACCESSORS(Class, int, spinButtonHeight, setSpinButtonHeight, SpinButtonHeight, \
                              SetSpinButtonHeight)                                                 \
    SLIDEREDIT_LOOK_ACCESSORS(Class, int, bevelWidth, setBevelWidth, BevelWidth, SetBevelWidth)    \
    SLIDEREDIT_LOOK_ACCESSORS(Class, int, borderWidth, setBorderWidth, BorderWidth,                \
                              SetBorderWidth)                                                      \
    SLIDEREDIT_LOOK_ACCESSORS(Class, bool, focusFrame, setFocusFrame, FocusFrame, SetFocusFrame)

// The ruler's scale and soft range, in the class's type of value (Type): an unset soft end reads
// as the range's end, and its reset unsets it.
#define SLIDEREDIT_RULER(Class, Type)                                                              \
    Class::Scale Class::scale() const {                                                            \
        return static_cast<Scale>(d->Scale());                                                     \
    }                                                                                              \
    void Class::setScale(Scale scale) {                                                            \
        d->SetScale(scale);                                                                        \
    }                                                                                              \
    double Class::exponent() const {                                                               \
        return d->Exponent();                                                                      \
    }                                                                                              \
    void Class::setExponent(double exponent) {                                                     \
        d->SetExponent(exponent);                                                                  \
    }                                                                                              \
    Type Class::softMinimum() const {                                                              \
        return static_cast<Type>(std::isnan(d->SoftMinimum()) ? d->Minimum() : d->SoftMinimum());  \
    }                                                                                              \
    void Class::setSoftMinimum(Type value) {                                                       \
        d->SetSoftMinimum(value);                                                                  \
    }                                                                                              \
    void Class::resetSoftMinimum() {                                                               \
        d->SetSoftMinimum(std::numeric_limits<double>::quiet_NaN());                               \
    }                                                                                              \
    Type Class::softMaximum() const {                                                              \
        return static_cast<Type>(std::isnan(d->SoftMaximum()) ? d->Maximum() : d->SoftMaximum());  \
    }                                                                                              \
    void Class::setSoftMaximum(Type value) {                                                       \
        d->SetSoftMaximum(value);                                                                  \
    }                                                                                              \
    void Class::resetSoftMaximum() {                                                               \
        d->SetSoftMaximum(std::numeric_limits<double>::quiet_NaN());                               \
    }                                                                                              \
    Type Class::tickInterval() const {                                                             \
        return static_cast<Type>(d->TickInterval());                                               \
    }                                                                                              \
    void Class::setTickInterval(Type interval) {                                                   \
        d->SetTickInterval(interval);                                                              \
    }

// The reset value, the wheel's policy and the appearance, in the class's type of value (Type).
#define SLIDEREDIT_BEHAVIOUR(Class, Type)                                                          \
    Type Class::resetValue() const {                                                               \
        return static_cast<Type>(d->ResetValue());                                                 \
    }                                                                                              \
    void Class::setResetValue(Type value) {                                                        \
        d->SetResetValue(value);                                                                   \
    }                                                                                              \
    Class::WheelPolicy Class::wheelPolicy() const {                                                \
        return static_cast<WheelPolicy>(d->WheelPolicy());                                         \
    }                                                                                              \
    void Class::setWheelPolicy(WheelPolicy policy) {                                               \
        d->SetWheelPolicy(policy);                                                                 \
    }                                                                                              \
    Class::Appearance Class::appearance() const {                                                  \
        return static_cast<Appearance>(d->Appearance());                                           \
    }                                                                                              \
    void Class::setAppearance(Appearance appearance) {                                             \
        d->SetAppearance(appearance);                                                              \
    }
