#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/Classes.h"
#include "platform/Controls.h"
#include "platform/Graphics.h"
#include "platform/SysUtils.h"

namespace {

TEST(SysUtils, IntToStrIsPlainDecimal) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-128), "-128");
    EXPECT_EQ(IntToStr(127), "127");
    EXPECT_EQ(IntToStr(INT_MIN), "-2147483648");
}

TEST(SysUtils, FormatFillsDirectivesAndRejectsMismatches) {
    EXPECT_EQ(Format("a %s b %d %%", {String("x"), int64_t{-5}}), "a x b -5 %");
    EXPECT_THROW(Format("%s", {}), EConvertError);
    EXPECT_THROW(Format("%d", {String("x")}), EConvertError);
    const Exception E("RGB2HLS: 0 <= %s value <= 1 required", {String("Red")});
    EXPECT_EQ(E.Message(), "RGB2HLS: 0 <= Red value <= 1 required");
}

TEST(SysUtils, AnsiStringIsWindows1251) {
    const AnsiString S = AnsiString::FromUtf8("Двойной щелсок");
    EXPECT_EQ(S.Length(), 14);
    EXPECT_EQ(static_cast<unsigned char>(S.Bytes()[0]), 0xC4); // Д
    EXPECT_EQ(S.ToUtf8(), "Двойной щелсок");
    EXPECT_EQ(AnsiString::FromUtf8("Ёё№ z").ToUtf8(), "Ёё№ z");
    EXPECT_EQ(AnsiString::FromUtf8("日").Bytes(), "?");
    EXPECT_EQ(AnsiString::FromUtf8("\xFF\xC3").Bytes(), "??"); // malformed UTF-8
}

struct TTracked : TComponent {
    TTracked(TComponent* AOwner, std::vector<std::string>& ALog, const char* AName)
        : TComponent(AOwner), Log(ALog) {
        SetName(AName);
    }
    ~TTracked() override { Log.push_back(Name()); }
    std::vector<std::string>& Log;
};

TEST(Classes, OwnerFreesOwnedComponentsAndForgetsFreedOnes) {
    std::vector<std::string> Freed;
    {
        TComponent Owner(nullptr);
        new TTracked(&Owner, Freed, "A");
        auto* B = new TTracked(&Owner, Freed, "B");
        new TTracked(&Owner, Freed, "C");
        EXPECT_EQ(Owner.FindComponent("B"), B);
        delete B;
        EXPECT_EQ(Owner.ComponentCount(), 2);
    }
    EXPECT_EQ(Freed, (std::vector<std::string>{"B", "C", "A"}));
}

// Names are looked up in an index that follows renames, frees and names given twice (the
// first of a name in creation order is found).
TEST(Classes, FindComponentFollowsRenamesFreesAndSharedNames) {
    std::vector<std::string> Freed;
    TComponent Owner(nullptr);
    auto* A = new TTracked(&Owner, Freed, "A");
    auto* B = new TTracked(&Owner, Freed, "B");
    auto* B2 = new TTracked(&Owner, Freed, "B");
    EXPECT_EQ(Owner.FindComponent("B"), B);
    A->SetName("Z");
    EXPECT_EQ(Owner.FindComponent("A"), nullptr);
    EXPECT_EQ(Owner.FindComponent("Z"), A);
    delete B;
    EXPECT_EQ(Owner.FindComponent("B"), B2);
    B2->SetName("");
    EXPECT_EQ(Owner.FindComponent("B"), nullptr);
    EXPECT_EQ(Owner.FindComponent(""), nullptr);
    TComponent Other(nullptr);
    EXPECT_EQ(Other.FindComponent("Z"), nullptr);
}

TEST(Graphics, FontSizeAndHeightAt96PixelsPerInch) {
    TFont Font;
    EXPECT_EQ(Font.Height(), -11);
    EXPECT_EQ(Font.Size(), 8);
    Font.SetSize(6);
    EXPECT_EQ(Font.Height(), -8);
    int Changes = 0;
    Font.OnChange = [&](TObject*) {
        ++Changes;
    };
    Font.SetSize(6);
    Font.SetStyle({fsBold});
    TFont Other;
    Font.Assign(&Other);
    EXPECT_EQ(Changes, 2);
    EXPECT_EQ(Font.Height(), -11);
}

TEST(Graphics, SystemColoursResolveThroughTheTable) {
    EXPECT_EQ(ColorToRGB(clRed), clRed);
    SetSysColor(COLOR_BTNFACE, 0x123456);
    EXPECT_EQ(ColorToRGB(clBtnFace), 0x123456);
    ResetSysColors();
    EXPECT_EQ(ColorToPixel(clRed), 0xFFFF0000u);
    EXPECT_EQ(PixelToColor(0xFF0000FFu), clBlue);
}

struct TFontRecorder : TWinControl {
    using TWinControl::TWinControl;
    void CMFontChanged(TMessage& Message) override {
        ++Count;
        TWinControl::CMFontChanged(Message);
    }
    int Count = 0;
};

TEST(Controls, FontChangeReachesTheControlAsAMessage) {
    TFontRecorder Control(nullptr);
    Control.Font()->SetColor(clRed);
    Control.Font()->SetName("Tahoma");
    EXPECT_EQ(Control.Count, 1);
    EXPECT_FALSE(Control.ParentFont());
}

} // namespace
