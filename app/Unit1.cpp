// SPDX-License-Identifier: MIT
#include "app/Unit1.h"

#include "app/Resources.h"
#include "platform/components/Dialogs.h"
#include "platform/components/FormReader.h"

TForm1* Form1 = nullptr;

namespace {

// The texts the handlers write, held in the form's code page, converted when first written
// rather than before the program starts.
const AnsiString& DoubleClickText() {
    static const AnsiString Text = AnsiString::FromUtf8("Двойной щелсок");
    return Text;
}
const AnsiString& PressText() {
    static const AnsiString Text = AnsiString::FromUtf8("Нажатие мыши");
    return Text;
}
const AnsiString& ReleaseText() {
    static const AnsiString Text = AnsiString::FromUtf8("Отпускание мыши");
    return Text;
}

} // namespace

// The form's description, its class, and the classes of the controls the description names.
void RegisterUnit1() {
    static const bool Registered = [] {
        RegisterForms();
        RegisterStdCtrls();
        RegisterKTValEdt();
        RegisterResource("TFORM1", ResourceBytes(Unit1Dfm, Unit1DfmSize));
        RegisterClass<TForm1>("TForm1", "TForm")
            .Field("SliderEdit1", &TForm1::SliderEdit1)
            .Field("Label1", &TForm1::Label1)
            .Field("CheckBox1", &TForm1::CheckBox1)
            .Field("CheckBox2", &TForm1::CheckBox2)
            .Field("Label2", &TForm1::Label2)
            .Handler("SliderEdit1Change", &TForm1::SliderEdit1Change)
            .Handler("SliderEdit1DblClick", &TForm1::SliderEdit1DblClick)
            .Handler("SliderEdit1MouseDown", &TForm1::SliderEdit1MouseDown)
            .Handler("SliderEdit1MouseUp", &TForm1::SliderEdit1MouseUp);
        return true;
    }();
    (void)Registered;
}

// The form is the reader of its own description, so making it registers what that needs: no
// program, test or tool that makes the form can lack a class of it.
TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {
    RegisterUnit1();
    ReadComponentRes("TFORM1", this);
}

void TForm1::SliderEdit1Change(TObject* /*Sender*/) {
    Label1->SetCaption(IntToStr(SliderEdit1->Value()));
}

void TForm1::SliderEdit1DblClick(TObject* /*Sender*/) {
    if (CheckBox1->Checked())
        ShowMessage(DoubleClickText());
}

void TForm1::SliderEdit1MouseDown(TObject* /*Sender*/, TMouseButton Button, TShiftState /*Shift*/,
                                  int /*X*/, int /*Y*/) {
    if (CheckBox2->Checked() && Button == mbRight)
        Label2->SetCaption(PressText());
}

void TForm1::SliderEdit1MouseUp(TObject* /*Sender*/, TMouseButton Button, TShiftState /*Shift*/,
                                int /*X*/, int /*Y*/) {
    if (CheckBox2->Checked() && Button == mbRight)
        Label2->SetCaption(ReleaseText());
}
