// SPDX-License-Identifier: MIT
// Any text into the form reader: it reads, or raises EReadError; nothing else may escape, and
// nothing may crash or leak. Every self-drawn control the text made, read to the end or not, is
// then painted, so the drawing code meets the property values the fuzzer invents.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "controls/KTValEdt.h"
#include "platform/components/FormReader.h"
#include "platform/components/Forms.h"
#include "platform/components/StdCtrls.h"
#include "platform/core/WinApi.h"

namespace {

// The root the text is read into. A description names it as a plain TForm; its handlers carry
// the names the program's form uses, so the event lines of the program's own description bind,
// and there is one more for each other event type.
class TFuzzForm : public TForm {
public:
    using TForm::TForm;
    void SliderEdit1Change(TObject*) {}
    void SliderEdit1DblClick(TObject*) {}
    void SliderEdit1MouseDown(TObject*, TMouseButton, TShiftState, int, int) {}
    void SliderEdit1MouseUp(TObject*, TMouseButton, TShiftState, int, int) {}
    void SliderEdit1MouseMove(TObject*, TShiftState, int, int) {}
    void SliderEdit1Key(TObject*, WORD&, TShiftState) {}
    void SliderEdit1KeyPress(TObject*, char&) {}
    void SliderEdit1CanResize(TObject*, int&, int&, bool&) {}
    void SliderEdit1ConstrainedResize(TObject*, int&, int&, int&, int&) {}
    void SliderEdit1ContextPopup(TObject*, TPoint, bool&) {}
    void SliderEdit1DragDrop(TObject*, TObject*, int, int) {}
    void SliderEdit1DragOver(TObject*, TObject*, int, int, TDragState, bool&) {}
    void SliderEdit1EndDrag(TObject*, TObject*, int, int) {}
    void SliderEdit1StartDrag(TObject*, TDragObject*&) {}
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Application->InitializeOffscreen();
    RegisterForms();
    RegisterStdCtrls();
    RegisterKTValEdt();
    RegisterClass<TFuzzForm>("TFuzzForm", "TForm")
        .Handler("SliderEdit1Change", &TFuzzForm::SliderEdit1Change)
        .Handler("SliderEdit1DblClick", &TFuzzForm::SliderEdit1DblClick)
        .Handler("SliderEdit1MouseDown", &TFuzzForm::SliderEdit1MouseDown)
        .Handler("SliderEdit1MouseUp", &TFuzzForm::SliderEdit1MouseUp)
        .Handler("SliderEdit1MouseMove", &TFuzzForm::SliderEdit1MouseMove)
        .Handler("SliderEdit1Key", &TFuzzForm::SliderEdit1Key)
        .Handler("SliderEdit1KeyPress", &TFuzzForm::SliderEdit1KeyPress)
        .Handler("SliderEdit1CanResize", &TFuzzForm::SliderEdit1CanResize)
        .Handler("SliderEdit1ConstrainedResize", &TFuzzForm::SliderEdit1ConstrainedResize)
        .Handler("SliderEdit1ContextPopup", &TFuzzForm::SliderEdit1ContextPopup)
        .Handler("SliderEdit1DragDrop", &TFuzzForm::SliderEdit1DragDrop)
        .Handler("SliderEdit1DragOver", &TFuzzForm::SliderEdit1DragOver)
        .Handler("SliderEdit1EndDrag", &TFuzzForm::SliderEdit1EndDrag)
        .Handler("SliderEdit1StartDrag", &TFuzzForm::SliderEdit1StartDrag);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    TFuzzForm Root(nullptr);
    try {
        ReadComponent(std::string_view(reinterpret_cast<const char*>(Data), Size), &Root);
    } catch (const EReadError&) {
    } catch (...) {
        std::fprintf(stderr, "form reader fault: an exception other than EReadError\n");
        std::abort();
    }
    for (int I = 0; I < Root.ComponentCount(); ++I)
        if (auto* Control = dynamic_cast<TCustomControl*>(Root.Components(I)))
            Control->Perform(WM_PAINT, 0, 0);
    return 0;
}
