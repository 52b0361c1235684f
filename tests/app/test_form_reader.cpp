// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "platform/components/FormReader.h"
#include "tests/support/StreamOrder.h"

namespace {

// Records every property the reader applies, with the object's state at that moment.
class TReadRecorder {
public:
    // The observer is shared by all readers, so the previous one is kept and put back by the
    // destructor. The lambda holds this, which means the recorder must stay where it is for as
    // long as it is installed.
    TReadRecorder() {
        FPrevious = TReader::SetPropertyObserver([this](TComponent* C, const String& Property) {
            Steps.push_back(C->Name() + "." + Property);
            const TComponentState State = C->ComponentState();
            // Both flags have to be set at each step, so the lack of either one puts the step on
            // the list.
            if (!State.Contains(csLoading) || !State.Contains(csReading))
                Unflagged.push_back(Steps.back());
            if (auto* Slider = dynamic_cast<TSliderEdit*>(C)) {
                if (Property == "RulerDirection")
                    SizeAtDirection = {Slider->Width(), Slider->Height()};
                if (Property == "Value")
                    OnChangeSetAtValue = static_cast<bool>(Slider->OnChange);
            }
        });
    }
    ~TReadRecorder() { TReader::SetPropertyObserver(FPrevious); }

    // Entries have the form "SliderEdit1.Width", in the order the reader reported them.
    std::vector<String> Steps;
    std::vector<String> Unflagged; // steps where csLoading or csReading was missing
    TPoint SizeAtDirection;
    // Starts as true so that a description that never applies Value fails the check for false
    // instead of passing it unnoticed.
    bool OnChangeSetAtValue = true;

private:
    TReader::TPropertyObserver FPrevious;
};

// The registered class whose property list applies to C.
const char* StoredClass(TComponent* C) {
    // A form of a derived class such as TForm1 gets the list of TForm. The last return assumes
    // that whatever is not a form, label or check box is a slider-edit, which holds for the five
    // components of this form; another class would need its own test here.
    if (dynamic_cast<TForm*>(C) != nullptr)
        return "TForm";
    if (dynamic_cast<TLabel*>(C) != nullptr)
        return "TLabel";
    if (dynamic_cast<TCheckBox*>(C) != nullptr)
        return "TCheckBox";
    return "TSliderEdit";
}

// Builds names in the same form as the recorder's steps, so the two lists can be compared
// directly.
std::vector<String> Prefixed(const String& Name, const TNames& Properties) {
    std::vector<String> Out;
    for (const String& P : Properties)
        Out.push_back(Name + "." + P);
    return Out;
}

} // namespace

TEST(FormDescription, AppliesEveryStoredValueInStoredOrderWhileLoading) {
    // Has to exist before the form, because the constructor of TForm1 already reads the
    // description. Being declared first, it also outlives the form.
    TReadRecorder Recorder;
    auto Form = std::make_unique<TForm1>(nullptr);

    // The form's own properties come first, then its children one after the other in the order the
    // description stores them: both labels, the slider-edit, both check boxes.
    std::vector<String> Expected =
        Prefixed("Form1", Expand({"Left", "Top", "BorderStyle", "Caption", "ClientHeight",
                                  "ClientWidth", "Color", "Font", "OldCreateOrder", "Position",
                                  "PixelsPerInch", "TextHeight"}));
    for (const char* Label : {"Label1", "Label2"})
        for (const String& S : Prefixed(Label, {"Left", "Top", "Width", "Height", "Caption"}))
            Expected.push_back(S);
    // What the description stores of the slider-edit, applied in its class's stored order.
    const TNames SliderStores =
        Expand({"Left",           "Top",          "Width",         "Height",
                "BevelStyle",     "BevelWidth",   "BorderWidth",   "Colors",
                "DisplayWidth",   "FocusRect",    "Font",          "LargeChange",
                "MaxValue",       "MediumChange", "MinValue",      "SmallChange",
                "RulerDirection", "SliderWidth",  "SpinBtnHeight", "TabOrder",
                "TickStyle",      "Value",        "OnChange",      "OnDblClick",
                "OnMouseDown",    "OnMouseUp"});
    for (const String& S :
         Prefixed("SliderEdit1", InStoredOrder(Expand(kSliderEditStoredOrder), SliderStores)))
        Expected.push_back(S);
    for (const char* Box : {"CheckBox1", "CheckBox2"})
        for (const String& S :
             Prefixed(Box, {"Left", "Top", "Width", "Height", "Caption", "TabOrder"}))
            Expected.push_back(S);

    // The whole lists are compared, so a missing, an additional and a misplaced step each fail.
    EXPECT_EQ(Recorder.Steps, Expected);
    // The text after << is evaluated only when the check fails, and then the list has an entry;
    // front() is therefore not called on an empty list.
    EXPECT_TRUE(Recorder.Unflagged.empty()) << Recorder.Unflagged.front();
    // The direction arrives after the stored size and does not turn the control on its side.
    EXPECT_EQ(Recorder.SizeAtDirection, (TPoint{201, 36}));
    EXPECT_FALSE(Recorder.OnChangeSetAtValue);
}

// The description stores each object's properties in the order its class registered them.
TEST(FormDescription, StoresPropertiesInTheirClassOrder) {
    TReadRecorder Recorder;
    auto Form = std::make_unique<TForm1>(nullptr);
    String Object;
    int LastIndex = -1;
    // Walks through the steps and requires that, within one object, each property stands further
    // down in the class's list than the one before.
    for (const String& Step : Recorder.Steps) {
        // Both parts are split at the first dot, so a nested property keeps its own:
        // "SliderEdit1.Colors.Ruler" gives the name SliderEdit1 and the property Colors.Ruler.
        const String Name = Step.substr(0, Step.find('.'));
        const String Property = Step.substr(Step.find('.') + 1);
        // The form is the root and not one of its own components, so it cannot be found by
        // FindComponent and is taken directly.
        TComponent* C = Name == "Form1" ? Form.get() : Form->FindComponent(Name);
        ASSERT_NE(C, nullptr) << Name;
        const TClassInfo* Info = FindClass(StoredClass(C));
        ASSERT_NE(Info, nullptr);
        // Stays -1 when the class has no such property. LastIndex is never below -1, so the
        // comparison further down then fails as well.
        int Index = -1;
        for (size_t I = 0; I < Info->Properties.size(); ++I)
            if (Info->Properties[I].Name == Property)
                Index = static_cast<int>(I);
        // A new object starts its own sequence. This relies on the steps of an object standing
        // together, as they do when children follow the form's own properties.
        if (Name != Object) {
            Object = Name;
            LastIndex = -1;
        }
        // Strictly greater, so a property that is applied twice to one object fails too.
        EXPECT_GT(Index, LastIndex) << Step;
        LastIndex = Index;
    }
}

TEST(FormDescription, LoadsTheFormAndItsControls) {
    auto Form = std::make_unique<TForm1>(nullptr);

    EXPECT_EQ(Form->Name(), "Form1");
    EXPECT_EQ(Form->Caption(), "Form1");
    EXPECT_EQ(Form->BorderStyle(), bsDialog);
    EXPECT_EQ(Form->Position(), poDesktopCenter);
    EXPECT_EQ(Form->ClientWidth(), 241);
    EXPECT_EQ(Form->ClientHeight(), 187);
    EXPECT_EQ(Form->Left(), 424);
    EXPECT_EQ(Form->Top(), 188);
    EXPECT_EQ(Form->Color(), clBtnFace);
    EXPECT_EQ(Form->Font()->Name(), "Tahoma");
    EXPECT_EQ(Form->Font()->Height(), -11);
    EXPECT_EQ(Form->Font()->Color(), clWindowText);
    EXPECT_TRUE(Form->Font()->Style().Empty());

    // The fields hold the objects of the same name, made and parented in stored order.
    ASSERT_EQ(Form->ComponentCount(), 5);
    // The order of the description, which is also the order of creation: the component at index 2
    // must be the very object the field SliderEdit1 points to.
    const std::vector<TControl*> Order = {Form->Label1, Form->Label2, Form->SliderEdit1,
                                          Form->CheckBox1, Form->CheckBox2};
    for (int I = 0; I < 5; ++I) {
        EXPECT_EQ(Form->Components(I), Order[static_cast<size_t>(I)]);
        EXPECT_EQ(Order[static_cast<size_t>(I)]->Parent(), Form.get());
        // An empty state shows that the loading flags, set during every step, are gone once the
        // constructor returns.
        EXPECT_TRUE(Order[static_cast<size_t>(I)]->ComponentState().Empty());
    }
    EXPECT_TRUE(Form->ComponentState().Empty());

    // Labels: the stored caption survives loading; the size follows the text, not the stored
    // 49 x 33, and the font is the form's.
    EXPECT_EQ(Form->Label1->Caption(), "Label1");
    EXPECT_EQ(Form->Label2->Caption(), "Label2");
    EXPECT_EQ(Form->Label1->BoundsRect().Left, 80);
    EXPECT_EQ(Form->Label1->Top(), 8);
    EXPECT_NE(Form->Label1->Height(), 33);
    // Taken before the caption is doubled. Growth afterwards shows that the label still sizes
    // itself to its text after loading.
    const int Short = Form->Label1->Width();
    Form->Label1->SetCaption("Label1Label1");
    EXPECT_GT(Form->Label1->Width(), Short);
    EXPECT_TRUE(Form->Label1->ParentFont());

    EXPECT_EQ(Form->CheckBox1->Caption(), "Двойной щелчок");
    EXPECT_EQ(Form->CheckBox2->Caption(), "ПКМ");
    EXPECT_EQ(Form->CheckBox1->BoundsRect(), Bounds(48, 104, 137, 25));
    EXPECT_EQ(Form->CheckBox2->BoundsRect(), Bounds(48, 144, 57, 25));
    // The slider-edit has position 0, so the check boxes follow with 1 and 2; the labels store no
    // tab order.
    EXPECT_EQ(Form->CheckBox1->TabOrder(), 1);
    EXPECT_EQ(Form->CheckBox2->TabOrder(), 2);
    for (TCheckBox* Box : {Form->CheckBox1, Form->CheckBox2}) {
        EXPECT_FALSE(Box->Checked());
        EXPECT_TRUE(Box->TabStop());
    }

    TSliderEdit& S = *Form->SliderEdit1;
    EXPECT_EQ(S.BoundsRect(), Bounds(24, 48, 201, 36));
    EXPECT_EQ(S.RulerDirection(), rdHorizontal);
    EXPECT_EQ(S.TrackLength(), 131);
    EXPECT_EQ(S.BevelStyle(), bvRaised);
    EXPECT_EQ(S.BevelWidth(), 1);
    EXPECT_EQ(S.BorderWidth(), 2);
    EXPECT_EQ(S.DisplayWidth(), 30);
    EXPECT_FALSE(S.FocusRect());
    EXPECT_EQ(S.LargeChange(), 100);
    EXPECT_EQ(S.MediumChange(), 10);
    EXPECT_EQ(S.SmallChange(), 1);
    EXPECT_EQ(S.MinValue(), -128);
    EXPECT_EQ(S.MaxValue(), 127);
    EXPECT_EQ(S.Value(), 0);
    EXPECT_EQ(S.SliderWidth(), 14);
    EXPECT_EQ(S.SpinBtnHeight(), 10);
    EXPECT_EQ(S.TickStyle(), tsAll);
    EXPECT_EQ(S.TabOrder(), 0);
    // A tab order of 0 does not make the control a tab stop: the position and the permission to
    // stop there are separate properties.
    EXPECT_FALSE(S.TabStop());
    // The slider-edit stores a font of its own, lime and bold, and so no longer follows the form's
    // font as the labels do.
    EXPECT_FALSE(S.ParentFont());
    EXPECT_EQ(S.Font()->Color(), clLime);
    EXPECT_EQ(S.Font()->Style(), TFontStyles{fsBold});
    EXPECT_EQ(S.Font()->Name(), "Tahoma");
    EXPECT_EQ(S.Font()->Height(), -11);
    const TColors& C = *S.Colors();
    EXPECT_EQ(C.Background(), clBtnFace);
    EXPECT_EQ(C.NumBackground(), clBlack);
    EXPECT_EQ(C.NumFrame(), clWindowFrame);
    EXPECT_EQ(C.Ruler(), clBtnFace);
    EXPECT_EQ(C.SliderBorder(), clSilver);
    EXPECT_EQ(C.SliderTop(), clBtnFace);
    EXPECT_EQ(C.SliderMark(), clBlue);
    EXPECT_EQ(C.TickMarks(), clBtnText);
    EXPECT_EQ(C.FHighlight, 0xDFDFDF);
    EXPECT_EQ(C.FShadow, 0x737373);
    // The four handlers the description names must be bound; the next check makes sure that events
    // it does not mention stay empty.
    EXPECT_TRUE(S.OnChange && S.OnDblClick && S.OnMouseDown && S.OnMouseUp);
    EXPECT_FALSE(S.OnMouseMove || S.OnClick || S.OnKeyDown);
}

// ---------------------------------------------------------------------------------------------
// A root class of the tests' own, with the form's fields and handlers.

namespace {

// Declared ahead because the constructor below calls it, while its definition takes pointers to
// members and so needs the complete class.
void RegisterProbeForm();

class TProbeForm : public TForm {
public:
    // Registers the class before anything can be read into it. Unlike TForm1 it reads no
    // description by itself, so each test passes the text it wants to ReadComponent.
    explicit TProbeForm(TComponent* AOwner) : TForm(AOwner) { RegisterProbeForm(); }
    // The fields are null until the reader meets an object of the same name and stores it here.
    // They do not own it; the form does.
    TSliderEdit* SliderEdit1 = nullptr;
    TLabel* Label1 = nullptr;
    TCheckBox* CheckBox1 = nullptr;
    TCheckBox* CheckBox2 = nullptr;
    TLabel* Label2 = nullptr;
    // Handlers add their names in the order they run, so a test can check both which ran and in
    // what order.
    std::vector<String> Calls;
    // The parameters have to match the event this is bound to. The reader refuses a handler of
    // another signature, as the HandlerOfWrongType case shows.
    void SliderEdit1Change(TObject*) { Calls.push_back("Change"); }
    void SliderEdit1DblClick(TObject*) { Calls.push_back("DblClick"); }
    void SliderEdit1MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
        Calls.push_back("MouseDown");
    }
    void SliderEdit1MouseUp(TObject*, TMouseButton, TShiftState, int, int) {
        Calls.push_back("MouseUp");
    }
};

// The probe reads the program's description, so it registers the program's unit as well.
void RegisterProbeForm() {
    // The initializer of a static local runs once, so the registration happens a single time
    // however many probe forms are made.
    static const bool Registered = [] {
        RegisterUnit1();
        // Name, ancestor, fields and handlers are registered as strings, and the reader matches
        // the words of the description against them. A field or handler left out here would not be
        // filled or found, though the class has it.
        RegisterClass<TProbeForm>("TProbeForm", "TForm")
            .Field("SliderEdit1", &TProbeForm::SliderEdit1)
            .Field("Label1", &TProbeForm::Label1)
            .Field("CheckBox1", &TProbeForm::CheckBox1)
            .Field("CheckBox2", &TProbeForm::CheckBox2)
            .Field("Label2", &TProbeForm::Label2)
            .Handler("SliderEdit1Change", &TProbeForm::SliderEdit1Change)
            .Handler("SliderEdit1DblClick", &TProbeForm::SliderEdit1DblClick)
            .Handler("SliderEdit1MouseDown", &TProbeForm::SliderEdit1MouseDown)
            .Handler("SliderEdit1MouseUp", &TProbeForm::SliderEdit1MouseUp);
        return true;
    }();
    (void)Registered;
}

// The program's description with the probe as its root class.
String ProbeText() {
    RegisterProbeForm();
    String Text(FindResource("TFORM1"));
    const String From = "object Form1: TForm1";
    // Only the class in the header changes; the object is still called Form1. If the header were
    // not found, replace would get npos as its position and throw, so a changed description cannot
    // pass unnoticed.
    Text.replace(Text.find(From), From.size(), "object Form1: TProbeForm");
    return Text;
}

} // namespace

TEST(FormReader, BindsHandlersByNameAndRunsLoadedAfterReading) {
    TProbeForm Form(nullptr);
    // An empty stored range is repaired by Loaded, which runs once all values are in.
    String Text = ProbeText();
    // The number is the length of the text to be replaced, 14 characters here and 15 in the next
    // line. It has to change together with the search text, or part of the old value would remain.
    Text.replace(Text.find("MaxValue = 127"), 14, "MaxValue = 5");
    Text.replace(Text.find("MinValue = -128"), 15, "MinValue = 5");
    ReadComponent(Text, &Form);
    ASSERT_NE(Form.SliderEdit1, nullptr);
    // Minimum and maximum were both stored as 5. The minimum is kept and the maximum moves up to
    // 6, while the stored value 0, below the range, becomes 5.
    EXPECT_EQ(Form.SliderEdit1->MinValue(), 5);
    EXPECT_EQ(Form.SliderEdit1->MaxValue(), 6);
    EXPECT_EQ(Form.SliderEdit1->Value(), 5);
    // The clamp of Value by the stored MinValue happened before OnChange was bound.
    EXPECT_TRUE(Form.Calls.empty());
    // A real change from 5 to 6, the end of the repaired range, so OnChange is called by the
    // control. The other three events are called directly with a null sender, which the probe's
    // handlers do not use.
    Form.SliderEdit1->SetValue(6);
    Form.SliderEdit1->OnDblClick(nullptr);
    Form.SliderEdit1->OnMouseDown(nullptr, mbLeft, {}, 0, 0);
    Form.SliderEdit1->OnMouseUp(nullptr, mbLeft, {}, 0, 0);
    EXPECT_EQ(Form.Calls, (std::vector<String>{"Change", "DblClick", "MouseDown", "MouseUp"}));
}

TEST(FormReader, ReadsStringsSetsAndNumbersInTheirClassicSpellings) {
    TProbeForm Form(nullptr);
    // A doubled quote stands for one, #1044 and #$44F are a decimal and a hexadecimal character
    // code for Д and я, #9 is a tab, and + continues the string on the next line. The dollar sign
    // marks hexadecimal for numbers as well. The label stands on a single line, which shows that
    // line breaks do not separate properties.
    ReadComponent("object F: TProbeForm\n"
                  "  Caption = 'It''s '#1044#$44F + \n"
                  "    ' more'#9'x'\n"
                  "  Color = $00FF8000\n"
                  "  Font.Style = [fsBold, fsItalic]\n"
                  "  Font.Charset = RUSSIAN_CHARSET\n"
                  "  ClientWidth = -0\n"
                  "  object L: TLabel Caption = '' end\n"
                  "end",
                  &Form);
    EXPECT_EQ(Form.Caption(), "It's Дя more\tx");
    EXPECT_EQ(Form.Color(), 0x00FF8000);
    EXPECT_EQ(Form.Font()->Style(), (TFontStyles{fsBold, fsItalic}));
    EXPECT_EQ(Form.Font()->Charset(), RUSSIAN_CHARSET);
    EXPECT_EQ(Form.ClientWidth(), 0);
    // The probe has no field named L. The object is made all the same and can be found by name; a
    // field is not required.
    ASSERT_NE(Form.FindComponent("L"), nullptr);
}

// Case becomes part of the test's name and may therefore hold only letters and digits, and no two
// rows may share one. Line counts from 1. Message leaves out the "Line N: " in front, which the
// test adds from Line.
struct TMalformed {
    const char* Case;
    const char* Text;
    int Line;
    const char* Message;
};

class FormReaderErrors : public ::testing::TestWithParam<TMalformed> {};

TEST_P(FormReaderErrors, NameTheLineAndTheFault) {
    const TMalformed& M = GetParam();
    // A form for each case, so that objects made before the fault do not carry over into the next
    // one.
    TProbeForm Form(nullptr);
    try {
        ReadComponent(M.Text, &Form);
        FAIL() << "no error for " << M.Case;
    } catch (const EReadError& E) {
        // The line is checked twice, as a number and as part of the message, so the two cannot
        // drift apart.
        EXPECT_EQ(E.Line(), M.Line);
        EXPECT_EQ(E.Message(), "Line " + std::to_string(M.Line) + ": " + M.Message);
    }
    // Whatever was made stays owned by the form and is no longer marked as loading.
    EXPECT_TRUE(Form.ComponentState().Empty());
    for (int I = 0; I < Form.ComponentCount(); ++I)
        EXPECT_TRUE(Form.Components(I)->ComponentState().Empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormReaderErrors,
    ::testing::Values(
        TMalformed{"EmptyText", "  \n", 2, "the text holds no object"},
        TMalformed{"UnterminatedHeader", "object Form1\n  Caption = 'x'\nend\n", 2,
                   "':' after the object name expected, found 'Caption'"},
        TMalformed{"UnterminatedObject",
                   "object Form1: TProbeForm\n  object Label1: TLabel\n    Caption = 'x'\nend\n", 5,
                   "missing 'end' of object 'Form1' (line 1)"},
        TMalformed{"MissingEnd", "object Form1: TProbeForm\n  Caption = 'x'", 2,
                   "missing 'end' of object 'Form1' (line 1)"},
        TMalformed{"WrongRootClass", "object Form1: TLabel\nend\n", 1,
                   "the description is of a TLabel, not of this form"},
        TMalformed{"UnknownProperty", "object Form1: TProbeForm\n  Colour = clRed\nend\n", 2,
                   "TProbeForm has no property 'Colour'"},
        TMalformed{"UnknownNestedProperty",
                   "object Form1: TProbeForm\n  object L: TLabel\n    Font.Weight = 1\n  end\nend",
                   3, "TLabel has no property 'Font.Weight'"},
        TMalformed{"StringForInteger", "object Form1: TProbeForm\n  ClientWidth = 'wide'\nend\n", 2,
                   "bad value for ClientWidth: an integer is expected"},
        TMalformed{"IntegerOutOfRange", "object Form1: TProbeForm\n  Left = 4294967296\nend\n", 2,
                   "bad value for Left: 4294967296 is out of the 32-bit range"},
        TMalformed{"NumberForEnum", "object Form1: TProbeForm\n  BorderStyle = 3\nend\n", 2,
                   "bad value for BorderStyle: an identifier is expected"},
        TMalformed{"UnknownEnumValue", "object Form1: TProbeForm\n  Position = poNowhere\nend\n", 2,
                   "bad value for Position: 'poNowhere' is not one of its values"},
        TMalformed{"IdentForSet", "object Form1: TProbeForm\n  Font.Style = fsBold\nend\n", 2,
                   "bad value for Font.Style: a set in brackets is expected"},
        TMalformed{"UnknownSetMember", "object Form1: TProbeForm\n  Font.Style = [fsHeavy]\nend", 2,
                   "bad value for Font.Style: 'fsHeavy' is not one of its values"},
        TMalformed{"UnknownColour", "object Form1: TProbeForm\n  Color = clNoSuch\nend\n", 2,
                   "bad value for Color: 'clNoSuch' is not a colour"},
        TMalformed{"NumberForBoolean", "object Form1: TProbeForm\n  OldCreateOrder = 1\nend\n", 2,
                   "bad value for OldCreateOrder: True or False is expected"},
        TMalformed{"UnknownHandler",
                   "object Form1: TProbeForm\n  object S: TSliderEdit\n    OnChange = Nothing\n"
                   "  end\nend\n",
                   3, "bad value for OnChange: the form has no handler 'Nothing' for OnChange"},
        TMalformed{"HandlerOfWrongType",
                   "object Form1: TProbeForm\n  object S: TSliderEdit\n"
                   "    OnChange = SliderEdit1MouseDown\n  end\nend\n",
                   3,
                   "bad value for OnChange: handler 'SliderEdit1MouseDown' does not fit this "
                   "event"},
        // A reference is resolved once everything is read; its error names the property's line.
        TMalformed{"PopupMenuNamingNothing",
                   "object Form1: TProbeForm\n  object S: TSliderEdit\n    PopupMenu = Nothing\n"
                   "  end\n  object L: TLabel\n  end\nend\n",
                   3, "bad value for PopupMenu: the form has no component 'Nothing'"},
        TMalformed{"PopupMenuAsString",
                   "object Form1: TProbeForm\n  object S: TSliderEdit\n    PopupMenu = 'S'\n"
                   "  end\nend\n",
                   3, "bad value for PopupMenu: the name of a component is expected"},
        TMalformed{"UnknownCursor", "object Form1: TProbeForm\n  Cursor = crPointer\nend\n", 2,
                   "bad value for Cursor: 'crPointer' is not a cursor"},
        TMalformed{"NegativeConstraint",
                   "object Form1: TProbeForm\n  Constraints.MinWidth = -1\nend\n", 2,
                   "bad value for Constraints.MinWidth: a size of 0 or more is expected"},
        TMalformed{"UnknownAnchor", "object Form1: TProbeForm\n  Anchors = [akMiddle]\nend\n", 2,
                   "bad value for Anchors: 'akMiddle' is not one of its values"},
        TMalformed{"FieldOfOtherClass",
                   "object Form1: TProbeForm\n  object Label1: TCheckBox\n  end\nend\n", 2,
                   "the form's field 'Label1' cannot hold a TCheckBox"},
        TMalformed{"DuplicateName",
                   "object Form1: TProbeForm\n  object A: TLabel\n  end\n  object A: TLabel\n"
                   "  end\nend\n",
                   4, "a second object named 'A'"},
        TMalformed{"UnterminatedString", "object Form1: TProbeForm\n  Caption = 'Form1\nend\n", 2,
                   "unterminated string"},
        TMalformed{"CharacterCodeTooLarge", "object Form1: TProbeForm\n  Caption = #1114112\nend\n",
                   2, "bad character code #1114112"},
        TMalformed{"CharacterCodeSurrogate",
                   "object Form1: TProbeForm\n  Caption = 'a'#55296\nend\n", 2,
                   "bad character code #55296"},
        TMalformed{"CharacterCodeWithoutDigits", "object Form1: TProbeForm\n  Caption = #x\nend\n",
                   2, "bad character code: digits expected after '#'"},
        TMalformed{"StrayCharacter", "object Form1: TProbeForm\n  Caption = 'x' \xC2\xA7\nend\n", 2,
                   "unexpected character (code 194)"},
        TMalformed{"MissingEquals", "object Form1: TProbeForm\n  Caption 'x'\nend\n", 2,
                   "'=' after the property name expected, found a string"},
        TMalformed{"TrailingGarbage", "object Form1: TProbeForm\nend\nobject", 3,
                   "unexpected 'object' after the end of the form"}),
    [](const ::testing::TestParamInfo<TMalformed>& Info) { return String(Info.param.Case); });

namespace {

// The classes an unknown-class error lists as registered, or why it lists none.
std::vector<String> ListedAsRegistered(const String& Message) {
    // The list is taken from this opening up to the next closing bracket, which works because
    // class names contain none.
    const String Open = "(registered: ";
    const size_t From = Message.find(Open);
    // If the opening was not found, From is npos and this search yields npos too, so the check
    // below covers both.
    const size_t To = Message.find(')', From);
    if (From == String::npos || To == String::npos)
        return {"no list in: " + Message};
    // From here the list is cut at each comma. A list without commas still gives one entry, and an
    // empty one gives a single empty name.
    std::vector<String> Names;
    const String List = Message.substr(From + Open.size(), To - From - Open.size());
    // For "TForm, TLabel", 13 characters long, the first comma is at 5: TForm is taken and Start
    // becomes 7. No further comma is found, so the end at 13 is used, TLabel is taken, and Start
    // becomes 15, which ends the loop.
    for (size_t Start = 0; Start <= List.size();) {
        // find returns npos after the last comma; the minimum turns that into the end of the list
        // and keeps Comma + 2 from wrapping around.
        const size_t Comma = std::min(List.find(", ", Start), List.size());
        Names.push_back(List.substr(Start, Comma - Start));
        Start = Comma + 2;
    }
    return Names;
}

// Reads Text into a probe form and returns the reader's error. Whatever was made stays owned by
// the form and is no longer marked as loading.
EReadError ReadError(const String& Text) {
    TProbeForm Form(nullptr);
    EReadError Error(0, "no error");
    try {
        ReadComponent(Text, &Form);
        // FAIL would return without a value, which a function with a result cannot do; this
        // records the failure and goes on.
        ADD_FAILURE() << "no error for " << Text;
    } catch (const EReadError& E) {
        // Copied, because the caught error ends with the handler while the form's state is still
        // to be checked.
        Error = E;
    }
    EXPECT_TRUE(Form.ComponentState().Empty());
    for (int I = 0; I < Form.ComponentCount(); ++I)
        EXPECT_TRUE(Form.Components(I)->ComponentState().Empty());
    return Error;
}

// A label in C++, but registered only in the test below and under an ancestor name that is not
// registered. The reader goes by that name and not by the C++ base class.
class TOrphanLabel : public TLabel {
public:
    using TLabel::TLabel;
};

} // namespace

// A class the program forgot to register is reported with the classes that are registered and
// the likely cause, so the missing registration call shows at once.
TEST(FormReader, AnUnknownClassIsReportedWithTheRegisteredOnes) {
    const EReadError E =
        ReadError("object Form1: TProbeForm\n  object Box: TNoSuchClass\n  end\nend\n");
    EXPECT_EQ(E.Line(), 2);
    // rfind with position 0 can match only at the very start, so a result of 0 means that the
    // message begins with this text. The list of classes follows and is checked separately.
    EXPECT_EQ(E.Message().rfind("Line 2: unknown class 'TNoSuchClass': no class of that name is "
                                "registered (registered: ",
                                0),
              0u)
        << E.Message();
    // Only the presence of these classes is checked, not the exact list, because other tests in
    // the program may register more, as the next test does.
    const std::vector<String> Listed = ListedAsRegistered(E.Message());
    for (const char* Known : {"TCheckBox", "TForm", "TLabel", "TProbeForm", "TSliderEdit"})
        EXPECT_NE(std::find(Listed.begin(), Listed.end(), Known), Listed.end()) << Known;
    // Sorted names let a reader of the message see quickly whether a class is missing.
    EXPECT_TRUE(std::is_sorted(Listed.begin(), Listed.end()));
    EXPECT_NE(E.Message().find("; is the registration function of its unit called before forms "
                               "are read?"),
              String::npos)
        << E.Message();
}

// A class whose registered ancestor is missing would lose the ancestor's properties; the reader
// says so where the object is named, before any property fails.
TEST(FormReader, AClassWithAnUnregisteredAncestorIsReported) {
    // Nothing in the test takes the registration back, so in tests that run later the class still
    // appears among the registered ones.
    RegisterClass<TOrphanLabel>("TOrphanLabel", "TNoSuchAncestor");
    const EReadError E = ReadError("object Form1: TProbeForm\n  object L: TOrphanLabel\n"
                                   "    Caption = 'x'\n  end\nend\n");
    EXPECT_EQ(E.Line(), 2);
    EXPECT_EQ(E.Message().rfind("Line 2: class 'TOrphanLabel' derives from 'TNoSuchAncestor', "
                                "which is not registered (registered: ",
                                0),
              0u)
        << E.Message();
    const std::vector<String> Listed = ListedAsRegistered(E.Message());
    // The class itself is registered and therefore listed; it is the ancestor that is missing.
    EXPECT_NE(std::find(Listed.begin(), Listed.end(), "TOrphanLabel"), Listed.end());
}

// Every cut of the real description either reads or fails with a reader error.
TEST(FormReader, EveryPrefixOfTheDescriptionFailsCleanly) {
    // The text ends with the "end" of the form, possibly followed by blanks, so the last "d" marks
    // the end of the complete description.
    const String Text = ProbeText();
    // Starts with the empty text and stops one short of the full one, so every round drops at
    // least one character.
    for (size_t Length = 0; Length < Text.size(); ++Length) {
        // A fresh form for each cut, since a failed read leaves the objects made so far in the
        // form.
        TProbeForm Form(nullptr);
        try {
            // The view ends in the middle of Text with no terminating null, so the reader must
            // keep to the given length; reading on would find the rest of the description.
            ReadComponent(std::string_view(Text).substr(0, Length), &Form);
            // Only cuts that drop trailing blanks still read completely.
            EXPECT_GE(Length, Text.find_last_of("d") + 1) << Length;
        } catch (const EReadError&) {
        }
    }
}
