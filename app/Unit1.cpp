#include "app/Unit1.h"

#include "app/Resources.h"
#include "platform/Dialogs.h"
#include "platform/FormReader.h"

TForm1* Form1 = nullptr;

namespace {

const TResourceRegistration Form1Resource("TFORM1", ResourceBytes(Unit1Dfm, Unit1DfmSize));

// The texts the handlers write, held in the form's code page.
const AnsiString DoubleClickText = AnsiString::FromUtf8("Двойной щелсок");
const AnsiString PressText = AnsiString::FromUtf8("Нажатие мыши");
const AnsiString ReleaseText = AnsiString::FromUtf8("Отпускание мыши");

[[maybe_unused]] const bool Registered = [] {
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

} // namespace

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {
    ReadComponentRes("TFORM1", this);
}

void TForm1::SliderEdit1Change(TObject* /*Sender*/) {
    Label1->SetCaption(IntToStr(SliderEdit1->Value()));
}

void TForm1::SliderEdit1DblClick(TObject* /*Sender*/) {
    if (CheckBox1->Checked())
        ShowMessage(DoubleClickText);
}

void TForm1::SliderEdit1MouseDown(TObject* /*Sender*/, TMouseButton Button, TShiftState /*Shift*/,
                                  int /*X*/, int /*Y*/) {
    if (CheckBox2->Checked() && Button == mbRight)
        Label2->SetCaption(PressText);
}

void TForm1::SliderEdit1MouseUp(TObject* /*Sender*/, TMouseButton Button, TShiftState /*Shift*/,
                                int /*X*/, int /*Y*/) {
    if (CheckBox2->Checked() && Button == mbRight)
        Label2->SetCaption(ReleaseText);
}
