// SPDX-License-Identifier: MIT
#pragma once

// Stored orders, stated once for every test that checks a registered list or reads a
// description in order. Lists name Colors, Constraints and Font as groups, where a description
// stores them a member at a time; Expand spells the members out.

#include <vector>

#include "platform/core/SysUtils.h"

using TNames = std::vector<String>;

// The members of a group, in stored order.
inline const TNames kColorsMembers = {
    "Colors.Background",   "Colors.NumBackground", "Colors.NumFrame",   "Colors.Ruler",
    "Colors.SliderBorder", "Colors.SliderTop",     "Colors.SliderMark", "Colors.TickMarks"};
inline const TNames kConstraintsMembers = {"Constraints.MaxHeight", "Constraints.MaxWidth",
                                           "Constraints.MinHeight", "Constraints.MinWidth"};
inline const TNames kFontMembers = {"Font.Charset", "Font.Color", "Font.Height", "Font.Name",
                                    "Font.Style"};

// What every control of the platform stores first: its tag and bounds, pointer, hint and help.
inline const TNames kLeadingProperties = {"Tag",         "Left",       "Top",  "Width",
                                          "Height",      "Cursor",     "Hint", "HelpType",
                                          "HelpKeyword", "HelpContext"};

// Names after the leading ones.
inline TNames AfterLeading(const TNames& Names) {
    TNames Out = kLeadingProperties;
    Out.insert(Out.end(), Names.begin(), Names.end());
    return Out;
}

// Names with each group's members where the group stands.
inline TNames Expand(const TNames& Names) {
    TNames Out;
    for (const String& Name : Names) {
        if (Name == "Colors")
            Out.insert(Out.end(), kColorsMembers.begin(), kColorsMembers.end());
        else if (Name == "Constraints")
            Out.insert(Out.end(), kConstraintsMembers.begin(), kConstraintsMembers.end());
        else if (Name == "Font")
            Out.insert(Out.end(), kFontMembers.begin(), kFontMembers.end());
        else
            Out.push_back(Name);
    }
    return Out;
}

// The names of Order that Stored holds, in Order's order: what a description that stores those
// properties applies, one after the other.
inline TNames InStoredOrder(const TNames& Order, const TNames& Stored) {
    TNames Out;
    for (const String& Name : Order)
        for (const String& Kept : Stored)
            if (Name == Kept) {
                Out.push_back(Name);
                break;
            }
    return Out;
}

// TSliderEdit's stored properties: the platform's shared ones among the control's own.
inline const TNames kSliderEditStoredOrder = AfterLeading(
    {"Align",          "Anchors",       "BevelStyle",   "BevelWidth",   "BorderWidth",
     "Colors",         "Constraints",   "Ctl3D",        "DisplayWidth", "DragCursor",
     "DragKind",       "DragMode",      "Enabled",      "FocusRect",    "Font",
     "LargeChange",    "MaxValue",      "MediumChange", "MinValue",     "ParentCtl3D",
     "ParentShowHint", "PopupMenu",     "ShowHint",     "SmallChange",  "RulerDirection",
     "SliderWidth",    "SpinBtnHeight", "TabOrder",     "TabStop",      "TickStyle",
     "Value",          "Visible",       "OnCanResize",  "OnChange",     "OnConstrainedResize",
     "OnContextPopup", "OnDblClick",    "OnDragDrop",   "OnDragOver",   "OnEndDrag",
     "OnEnter",        "OnExit",        "OnKeyDown",    "OnKeyPress",   "OnKeyUp",
     "OnMouseDown",    "OnMouseMove",   "OnMouseUp",    "OnResize",     "OnStartDrag"});
