// SPDX-License-Identifier: MIT
// TSliderEdit's registration with the form reader: its stored properties in their order. Apart
// from the rest of the control, so that a program that hosts the control without reading forms
// (the widget library) links none of the reader.

#include "controls/KTValEdt.h"

#include "platform/components/FormReader.h"

namespace {

constexpr TEnumName kBevelCuts[] = {
    {"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}, {"bvSpace", bvSpace}};
constexpr TEnumName kRulerDirections[] = {{"rdHorizontal", rdHorizontal},
                                          {"rdVertical", rdVertical}};
constexpr TEnumName kTickStyles[] = {{"tsNone", tsNone}, {"tsMinMax", tsMinMax}, {"tsAll", tsAll}};

// Colors.Background … Colors.TickMarks: the colours go straight to the control's own colour
// set, one by one, instead of through SetColors.
void ColorSetProperties(TClassBuilder<TSliderEdit>& B) {
    B.Color("Colors.Background", [](TSliderEdit& C, TColor V) { C.Colors()->SetBackground(V); })
        .Color("Colors.NumBackground",
               [](TSliderEdit& C, TColor V) { C.Colors()->SetNumBackground(V); })
        .Color("Colors.NumFrame", [](TSliderEdit& C, TColor V) { C.Colors()->SetNumFrame(V); })
        .Color("Colors.Ruler", [](TSliderEdit& C, TColor V) { C.Colors()->SetRuler(V); })
        .Color("Colors.SliderBorder",
               [](TSliderEdit& C, TColor V) { C.Colors()->SetSliderBorder(V); })
        .Color("Colors.SliderTop", [](TSliderEdit& C, TColor V) { C.Colors()->SetSliderTop(V); })
        .Color("Colors.SliderMark", [](TSliderEdit& C, TColor V) { C.Colors()->SetSliderMark(V); })
        .Color("Colors.TickMarks", [](TSliderEdit& C, TColor V) { C.Colors()->SetTickMarks(V); });
}

} // namespace

// The control's properties in the order a form description stores them: every control's head
// (tag, bounds, pointer, hint and help) first, then the platform's shared properties among the
// control's own, mostly in the order of their names, then the events.
void RegisterKTValEdt() {
    static const bool Registered = [] {
        RegisterClass<TSliderEdit>("TSliderEdit")
            .TagAndBounds()
            .CursorProperty()
            .HintProperty()
            .HelpProperty()
            .AlignProperty()
            .AnchorsProperty()
            .Enum("BevelStyle", kBevelCuts, &TSliderEdit::SetBevelStyle)
            .Integer("BevelWidth", &TSliderEdit::SetBevelWidth)
            .Integer("BorderWidth", &TSliderEdit::SetBorderWidth)
            .With(ColorSetProperties)
            .ConstraintsProperty()
            .Ctl3DProperty()
            .Integer("DisplayWidth", &TSliderEdit::SetDisplayWidth)
            .DragCursorProperty()
            .DragKindProperty()
            .DragModeProperty()
            .EnabledProperty()
            .Boolean("FocusRect", &TSliderEdit::SetFocusRect)
            .FontProperty()
            .Integer("LargeChange", &TSliderEdit::SetLargeChange)
            .Integer("MaxValue", &TSliderEdit::SetMaxValue)
            .Integer("MediumChange", &TSliderEdit::SetMediumChange)
            .Integer("MinValue", &TSliderEdit::SetMinValue)
            .ParentCtl3DProperty()
            .ParentShowHintProperty()
            .PopupMenuProperty()
            .ShowHintProperty()
            .Integer("SmallChange", &TSliderEdit::SetSmallChange)
            .Enum("RulerDirection", kRulerDirections, &TSliderEdit::SetRulerDirection)
            .Integer("SliderWidth", &TSliderEdit::SetSliderWidth)
            .Integer("SpinBtnHeight", &TSliderEdit::SetSpinBtnHeight)
            .TabOrderProperty()
            .TabStopProperty()
            .Enum("TickStyle", kTickStyles, &TSliderEdit::SetTickStyle)
            .Integer("Value", &TSliderEdit::SetValue)
            .VisibleProperty()
            .OnCanResizeProperty()
            .Event("OnChange", &TSliderEdit::OnChange)
            .OnConstrainedResizeProperty()
            .OnContextPopupProperty()
            .OnDblClickProperty()
            .OnDragDropProperty()
            .OnDragOverProperty()
            .OnEndDragProperty()
            .FocusEvents()
            .KeyEvents()
            .MouseEvents()
            .OnResizeProperty()
            .OnStartDragProperty();
        return true;
    }();
    (void)Registered;
}
