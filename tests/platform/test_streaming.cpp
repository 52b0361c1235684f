// SPDX-License-Identifier: MIT
// The platform's streamable classes: the stored order of their lists, the shared fragments the
// lists are built from, and registration that may be repeated.

#include <gtest/gtest.h>

#include <QCursor>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/components/FormReader.h"
#include "platform/components/Forms.h"
#include "platform/components/StdCtrls.h"
#include "platform/host/private/HostWindows.h"
#include "tests/support/StreamOrder.h"

namespace {

// Checks two sides of registering a class by name: the list of properties that registration
// stores, and what happens to live objects when ReadComponent applies a form text through it.
// StoredNames turns a registered class into a plain list of names, which the list tests compare
// with lists written out by hand. The other tests read a short text into a root form on the stack,
// look up its components with FindComponent and inspect their members or native widgets. The
// registered classes are shared by the tests of one process, so a test that uses the probe classes
// registers them before it reads or compares anything.
std::vector<String> StoredNames(const char* ClassName) {
    const TClassInfo* Info = FindClass(ClassName);
    // An unregistered name comes back as a list with one telling entry, such as "no class TForm".
    // The comparison then fails with a readable message, and the null pointer is never
    // dereferenced.
    if (Info == nullptr)
        return {String("no class ") + ClassName};
    std::vector<String> Names;
    // The order of Properties is kept, so comparing two results checks the order as well as the
    // names. Events are entries of the same list as the other properties.
    for (const TClassInfo::TProperty& Property : Info->Properties)
        Names.push_back(Property.Name);
    return Names;
}

// The comparison is exact: a missing, additional or moved name fails. A property added to one of
// these classes therefore needs its name added here too, at the place where the class registers
// it.
TEST(Streaming, PlatformClassesListTheirPropertiesInStoredOrder) {
    struct Case {
        const char* Class;
        std::vector<String> Names;
    };
    // The order is not simply alphabetical: TForm has PixelsPerInch and TextHeight after Visible,
    // and in each of the three classes the events come after the other properties. Sorting these
    // lists would break the test.
    const Case Cases[] = {
        {"TForm", Expand(AfterLeading({"Align",
                                       "Anchors",
                                       "BorderStyle",
                                       "Caption",
                                       "ClientHeight",
                                       "ClientWidth",
                                       "Color",
                                       "Constraints",
                                       "Ctl3D",
                                       "DragKind",
                                       "DragMode",
                                       "Enabled",
                                       "Font",
                                       "OldCreateOrder",
                                       "PopupMenu",
                                       "Position",
                                       "ShowHint",
                                       "Visible",
                                       "PixelsPerInch",
                                       "TextHeight",
                                       "OnCanResize",
                                       "OnClick",
                                       "OnConstrainedResize",
                                       "OnContextPopup",
                                       "OnDblClick",
                                       "OnDragDrop",
                                       "OnDragOver",
                                       "OnKeyDown",
                                       "OnKeyPress",
                                       "OnKeyUp",
                                       "OnMouseDown",
                                       "OnMouseMove",
                                       "OnMouseUp",
                                       "OnResize"}))},
        {"TLabel", Expand(AfterLeading(
                       {"Align",       "Anchors",    "AutoSize",       "Caption",     "Color",
                        "Constraints", "DragCursor", "DragKind",       "DragMode",    "Enabled",
                        "Font",        "ParentFont", "ParentShowHint", "PopupMenu",   "ShowHint",
                        "Visible",     "OnClick",    "OnContextPopup", "OnDblClick",  "OnDragDrop",
                        "OnDragOver",  "OnEndDrag",  "OnMouseDown",    "OnMouseMove", "OnMouseUp",
                        "OnStartDrag"}))},
        {"TCheckBox",
         Expand(AfterLeading(
             {"Anchors",        "Caption",     "Checked",    "Color",          "Constraints",
              "Ctl3D",          "DragCursor",  "DragKind",   "DragMode",       "Enabled",
              "Font",           "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu",
              "ShowHint",       "TabOrder",    "TabStop",    "Visible",        "OnClick",
              "OnContextPopup", "OnDragDrop",  "OnDragOver", "OnEndDrag",      "OnEnter",
              "OnExit",         "OnKeyDown",   "OnKeyPress", "OnKeyUp",        "OnMouseDown",
              "OnMouseMove",    "OnMouseUp",   "OnStartDrag"}))},
    };
    // One expectation serves the whole table, so the class name is added to the message to tell
    // which entry failed.
    for (const Case& C : Cases)
        EXPECT_EQ(StoredNames(C.Class), C.Names) << C.Class;
}

// The form's, the label's and the check box's new properties take effect on their native
// windows: a disabled check box greys out, hints follow the form's ShowHint, pointers show.
TEST(Streaming, StandardControlsShowTheirStateOnTheirWindows) {
    TForm Form(nullptr);
    // The three objects differ on purpose. The form sets a pointer and turns hints on; L sets
    // neither a pointer nor ShowHint and so depends on the form for both; C sets its own pointer
    // and turns off both ParentShowHint and ShowHint, so the form's True must not reach it.
    ReadComponent("object F: TForm\n"
                  "  Cursor = crCross\n  Hint = 'Form'\n  ShowHint = True\n"
                  "  object L: TLabel\n    Hint = 'Label|Long'\n    Caption = 'L'\n  end\n"
                  "  object C: TCheckBox\n    Cursor = crHandPoint\n    Hint = 'Box'\n"
                  "    Enabled = False\n    ParentShowHint = False\n    ShowHint = False\n"
                  "  end\n"
                  "end\n",
                  &Form);
    // The properties are read before the form is shown and the widgets are examined afterwards, so
    // state stored early has to arrive on the native windows.
    Form.Show();
    // Name must be a component of the form that is a TWinControl and has a host; the lambda checks
    // neither. The label is looked up this way too, so TLabel has to be a TWinControl.
    auto Window = [&](const char* Name) {
        return dynamic_cast<TWinControl*>(Form.FindComponent(Name))->Host()->Widget();
    };
    EXPECT_EQ(Form.Host()->Widget()->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(Form.Host()->Widget()->toolTip().toStdString(), "Form");
    // Of 'Label|Long' only the part before the bar is shown as the tool tip.
    EXPECT_EQ(Window("L")->toolTip().toStdString(), "Label");
    // Qt sets this attribute on a widget that has been given a cursor of its own. The label must
    // not have it, because a Qt widget without its own cursor shows that of its parent.
    EXPECT_FALSE(Window("L")->testAttribute(Qt::WA_SetCursor));
    EXPECT_FALSE(Window("C")->isEnabled());
    EXPECT_EQ(Window("C")->toolTip().toStdString(), "");
    // The check box is disabled by the same text, and its own pointer must still be set on the
    // widget.
    EXPECT_EQ(Window("C")->cursor().shape(), Qt::PointingHandCursor);
}

// ---------------------------------------------------------------------------------------------
// Fragments, placed between a class's own properties

class TFragmentProbe : public TWinControl {
public:
    using TWinControl::TWinControl;
    // Appends instead of overwriting, because A, B and C all use this setter: Own then records how
    // many calls came and in which order.
    void SetOwn(int Value) { Own.push_back(Value); }
    std::vector<int> Own;
};

// A root with handlers for the notify and mouse events.
class TFragmentRoot : public TForm {
public:
    using TForm::TForm;
    // Both handlers are empty because the tests only ask whether an event has been assigned and
    // never fire one. Their parameter lists matter, since they must fit the events that the form
    // text assigns them to.
    void Noted(TObject*) {}
    void Pressed(TObject*, TMouseButton, TShiftState, int, int) {}
};

// Registers without a guard, so a second call shows what registering again does.
void RegisterFragmentProbe() {
    // The order of this chain is what the list test checks. A, B and C are the class's own
    // properties, set between the fragments so that a fragment landing in the wrong place shows.
    // One call may add several names: TagAndBounds adds Tag, Left, Top, Width and Height, and
    // HelpProperty adds three. With runs its lambda on the builder at that point, which puts C
    // between ShowHint and OnCanResize.
    RegisterClass<TFragmentProbe>("TFragmentProbe")
        .Integer("A", &TFragmentProbe::SetOwn)
        .TagAndBounds()
        .Integer("B", &TFragmentProbe::SetOwn)
        .ColorProperty()
        .EnabledProperty()
        .FontProperty()
        .ParentFontProperty()
        .TabOrderProperty()
        .TabStopProperty()
        .VisibleProperty()
        .CursorProperty()
        .HintProperty()
        .HelpProperty()
        .AlignProperty()
        .AnchorsProperty()
        .ConstraintsProperty()
        .Ctl3DProperty()
        .DragCursorProperty()
        .DragKindProperty()
        .DragModeProperty()
        .ParentCtl3DProperty()
        .ParentShowHintProperty()
        .PopupMenuProperty()
        .ShowHintProperty()
        .With([](TClassBuilder<TFragmentProbe>& B) { B.Integer("C", &TFragmentProbe::SetOwn); })
        .OnCanResizeProperty()
        .OnClickProperty()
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
    // The strings are the names a form text uses: a line such as OnClick = Noted finds its handler
    // on the root by this name, although the event belongs to a component inside the root.
    RegisterClass<TFragmentRoot>("TFragmentRoot", "TForm")
        .Handler("Noted", &TFragmentRoot::Noted)
        .Handler("Pressed", &TFragmentRoot::Pressed);
}

// Must be changed together with the chain in RegisterFragmentProbe, whose order it repeats name by
// name. It is initialised before the test bodies run, so it cannot depend on anything they
// register.
const std::vector<String> kFragmentProbeNames = Expand({"A",
                                                        "Tag",
                                                        "Left",
                                                        "Top",
                                                        "Width",
                                                        "Height",
                                                        "B",
                                                        "Color",
                                                        "Enabled",
                                                        "Font",
                                                        "ParentFont",
                                                        "TabOrder",
                                                        "TabStop",
                                                        "Visible",
                                                        "Cursor",
                                                        "Hint",
                                                        "HelpType",
                                                        "HelpKeyword",
                                                        "HelpContext",
                                                        "Align",
                                                        "Anchors",
                                                        "Constraints",
                                                        "Ctl3D",
                                                        "DragCursor",
                                                        "DragKind",
                                                        "DragMode",
                                                        "ParentCtl3D",
                                                        "ParentShowHint",
                                                        "PopupMenu",
                                                        "ShowHint",
                                                        "C",
                                                        "OnCanResize",
                                                        "OnClick",
                                                        "OnConstrainedResize",
                                                        "OnContextPopup",
                                                        "OnDblClick",
                                                        "OnDragDrop",
                                                        "OnDragOver",
                                                        "OnEndDrag",
                                                        "OnEnter",
                                                        "OnExit",
                                                        "OnKeyDown",
                                                        "OnKeyPress",
                                                        "OnKeyUp",
                                                        "OnMouseDown",
                                                        "OnMouseMove",
                                                        "OnMouseUp",
                                                        "OnResize",
                                                        "OnStartDrag"});

TEST(Streaming, FragmentsAddTheirPropertiesWhereTheyArePlaced) {
    // Another test in the same process may have registered the probe already. Calling it here
    // again lets this test run alone or in any order.
    RegisterFragmentProbe();
    EXPECT_EQ(StoredNames("TFragmentProbe"), kFragmentProbeNames);
}

// Each fragment's property reaches its own setter, and each event its own member.
TEST(Streaming, FragmentsApplyEachValueThroughItsOwnSetter) {
    RegisterFragmentProbe();
    // The root comes after the registration because reading the text has to create a
    // TFragmentProbe from its class name.
    TFragmentRoot Root(nullptr);
    // Neighbouring properties get different values, such as 11, 12, 13 and 14 for the bounds, so
    // two setters that were swapped would show up in the checks.
    ReadComponent("object F: TFragmentRoot\n"
                  "  object P: TFragmentProbe\n"
                  "    A = 1\n    Tag = 7\n    Left = 11\n    Top = 12\n    Width = 13\n"
                  "    Height = 14\n    B = 2\n    Color = clRed\n    Enabled = False\n"
                  "    Font.Charset = RUSSIAN_CHARSET\n    Font.Color = clBlue\n"
                  "    Font.Height = -20\n    Font.Name = 'Arial'\n    Font.Style = [fsItalic]\n"
                  "    TabStop = True\n    Visible = False\n    C = 3\n"
                  "    OnClick = Noted\n    OnEnter = Noted\n    OnMouseDown = Pressed\n"
                  "  end\n"
                  "end\n",
                  &Root);
    auto* P = dynamic_cast<TFragmentProbe*>(Root.FindComponent("P"));
    // Stops the test here if P was not created or has another class, since the lines below
    // dereference it.
    ASSERT_NE(P, nullptr);
    // A = 1, B = 2 and C = 3 each append once, in the order of the text. The 3 also shows that a
    // property added through With is applied like the others.
    EXPECT_EQ(P->Own, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(P->Tag(), 7);
    EXPECT_EQ(P->BoundsRect(), Bounds(11, 12, 13, 14));
    EXPECT_EQ(P->Color(), clRed);
    EXPECT_FALSE(P->Enabled());
    EXPECT_EQ(P->Font()->Charset(), RUSSIAN_CHARSET);
    EXPECT_EQ(P->Font()->Color(), clBlue);
    EXPECT_EQ(P->Font()->Height(), -20);
    EXPECT_EQ(P->Font()->Name(), "Arial");
    EXPECT_EQ(P->Font()->Style(), TFontStyles{fsItalic});
    // The text does not mention ParentFont. Reading the Font lines is expected to leave it off, so
    // that the font given here stays the control's own.
    EXPECT_FALSE(P->ParentFont());
    EXPECT_TRUE(P->TabStop());
    EXPECT_FALSE(P->Visible());
    EXPECT_TRUE(P->OnClick && P->OnEnter && P->OnMouseDown);
    // These events share a fragment with an assigned one or resemble it, such as OnExit beside
    // OnEnter and OnMouseUp beside OnMouseDown. A name bound to the wrong member would set one of
    // them.
    EXPECT_FALSE(P->OnDblClick || P->OnExit || P->OnMouseUp || P->OnMouseMove || P->OnKeyDown ||
                 P->OnKeyPress || P->OnKeyUp);

    // TabOrder and ParentFont, each against the value the others leave.
    TFragmentRoot Second(nullptr);
    // A fresh root is used because the first text sets font values, which would hide the effect of
    // ParentFont. Here P has no Font lines, so only ParentFont = False can be responsible. Q is
    // read after P and still asks for the first place in the tab order.
    ReadComponent("object F: TFragmentRoot\n"
                  "  object P: TFragmentProbe\n    ParentFont = False\n  end\n"
                  "  object Q: TFragmentProbe\n    TabOrder = 0\n  end\n"
                  "end\n",
                  &Second);
    auto* Q = dynamic_cast<TFragmentProbe*>(Second.FindComponent("Q"));
    ASSERT_NE(Q, nullptr);
    EXPECT_FALSE(dynamic_cast<TFragmentProbe*>(Second.FindComponent("P"))->ParentFont());
    EXPECT_EQ(Q->TabOrder(), 0);
}

// A virtual setter reaches the override of the object's own class, and a reference's lambda the
// component it names, even one read after it.
class TSetterProbe : public TWinControl {
public:
    using TWinControl::TWinControl;
    // Virtual, unlike SetOwn, so the test can tell whether a registered member pointer is
    // dispatched by the object's real class.
    virtual void SetLevel(int Value) { Level = Value; }
    void SetOwn(bool Value) { Own = Value; }
    int Level = 0;
    bool Own = false;
    // A plain pointer that does not own its target; the lambda given at registration fills it in.
    TComponent* Buddy = nullptr;
};
class TOverridingProbe : public TSetterProbe {
public:
    using TSetterProbe::TSetterProbe;
    // The changed sign reveals which version ran: a Level of 7 is stored as -7 here and as 7 by
    // the base class.
    void SetLevel(int Value) override { Level = -Value; }
};

TEST(Streaming, SettersReachTheirOverridesAndReferencesTheirLambdas) {
    // Needed for TFragmentRoot and its handler Noted, which the text below uses; the call
    // registers the root along with the probe.
    RegisterFragmentProbe();
    // Level is registered with a pointer to the base class's member, and calling through a pointer
    // to a virtual function still picks the override. SetOwn is named through the derived class
    // but inherited, so its pointer also has the base class's type; the builder has to accept
    // both. TSetterProbe itself is not registered, as no text names it.
    RegisterClass<TOverridingProbe>("TOverridingProbe")
        .TagAndBounds()
        .Integer("Level", &TSetterProbe::SetLevel)
        .Boolean("Own", &TOverridingProbe::SetOwn)
        .Reference("Buddy", [](TOverridingProbe& P, TComponent* C) { P.Buddy = C; })
        .OnClickProperty();
    TFragmentRoot Root(nullptr);
    // When the line Buddy = Q is read there is no Q yet, so the name has to be kept until the
    // component exists. Q has no properties because it only serves as the target.
    ReadComponent("object F: TFragmentRoot\n"
                  "  object P: TOverridingProbe\n"
                  "    Left = 5\n    Level = 7\n    Own = True\n    Buddy = Q\n"
                  "    OnClick = Noted\n"
                  "  end\n"
                  "  object Q: TOverridingProbe\n  end\n"
                  "end\n",
                  &Root);
    auto* P = dynamic_cast<TOverridingProbe*>(Root.FindComponent("P"));
    ASSERT_NE(P, nullptr);
    EXPECT_EQ(P->Left(), 5);
    EXPECT_EQ(P->Level, -7);
    EXPECT_TRUE(P->Own);
    // Compares addresses, so Buddy must be the very object the root holds under that name.
    EXPECT_EQ(P->Buddy, Root.FindComponent("Q"));
    EXPECT_TRUE(static_cast<bool>(P->OnClick));
}

// Registration functions may be called by every part of a program that reads forms; a class
// registered again starts over instead of listing its properties twice.
TEST(Streaming, RegisteringAgainNeverDoublesAList) {
    // Two calls in a row make the repetition certain even when this test runs alone. If the second
    // one appended, the list would begin again with A after OnStartDrag.
    RegisterFragmentProbe();
    RegisterFragmentProbe();
    EXPECT_EQ(StoredNames("TFragmentProbe"), kFragmentProbeNames);

    // The names are copied out before registering again, so later changes to the registered
    // classes cannot alter them. Comparing before with after needs no written list and holds
    // whether a registration function returns early or rebuilds the class.
    const std::vector<String> Form = StoredNames("TForm");
    const std::vector<String> Label = StoredNames("TLabel");
    RegisterForms();
    RegisterStdCtrls();
    EXPECT_EQ(StoredNames("TForm"), Form);
    EXPECT_EQ(StoredNames("TLabel"), Label);
}

} // namespace
