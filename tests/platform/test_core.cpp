// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QWidget>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/components/Controls.h"
#include "platform/components/Forms.h"
#include "platform/components/StdCtrls.h"
#include "platform/core/Classes.h"
#include "platform/core/SysUtils.h"
#include "platform/drawing/Graphics.h"
#include "platform/host/private/HostWindows.h"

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

// Every code point NextUtf8 gives is a Unicode scalar value: a sequence that is cut, overlong,
// a surrogate or beyond U+10FFFF is malformed, one U+FFFD for each of its bytes.
TEST(SysUtils, NextUtf8DecodesScalarValuesAndReplacesMalformedBytes) {
    struct TCase {
        const char* Utf8;
        std::u32string Expected;
    };
    const TCase Cases[] = {
        {"a\u00B5\u5EA6\U0001D538", U"a\u00B5\u5EA6\U0001D538"},
        {"\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
        {"\xE5\xBA", U"\uFFFD\uFFFD"},                     // cut
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                     // overlong '/'
        {"\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},           // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},           // surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, // beyond U+10FFFF
        {"\x80z", U"\uFFFDz"},
    };
    for (const TCase& Case : Cases) {
        const String Text = Case.Utf8;
        std::u32string Decoded;
        for (size_t Pos = 0; Pos < Text.size();)
            Decoded += NextUtf8(Text, Pos);
        EXPECT_EQ(Decoded, Case.Expected) << Case.Utf8;
    }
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

// A reference held through FreeNotification is let go when either side is destroyed, in
// whichever order, and never again after RemoveFreeNotification.
TEST(Classes, FreeNotificationTellsTheOtherSideOfADestruction) {
    struct TWatcher : TComponent {
        using TComponent::TComponent;
        void Notification(TComponent* AComponent, TOperation Operation) override {
            if (Operation == opRemove)
                Gone.push_back(reinterpret_cast<uintptr_t>(AComponent));
        }
        // The addresses of the components gone.
        std::vector<uintptr_t> Gone;
    };
    std::vector<std::string> Freed;
    TWatcher Watcher(nullptr);
    auto* Watched = new TTracked(nullptr, Freed, "Watched");
    auto* Ignored = new TTracked(nullptr, Freed, "Ignored");
    Watcher.FreeNotification(Watched);
    Watcher.FreeNotification(Watched);
    Watcher.FreeNotification(Ignored);
    Watcher.RemoveFreeNotification(Ignored);
    const auto WatchedAddress = reinterpret_cast<uintptr_t>(Watched);
    delete Ignored;
    delete Watched;
    EXPECT_EQ(Watcher.Gone, std::vector<uintptr_t>{WatchedAddress});
    // The watcher may go first: the other side hears of it and keeps no link to it.
    auto* Early = new TWatcher(nullptr);
    TWatcher Late(nullptr);
    Early->FreeNotification(&Late);
    const auto EarlyAddress = reinterpret_cast<uintptr_t>(Early);
    delete Early;
    EXPECT_EQ(Late.Gone, std::vector<uintptr_t>{EarlyAddress});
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

TEST(Controls, ShortAndLongHintSplitAtTheFirstBar) {
    struct Case {
        const char* Hint;
        const char* Short;
        const char* Long;
    };
    const Case Cases[] = {{"", "", ""},
                          {"Value", "Value", "Value"},
                          {"Value|The slider's value", "Value", "The slider's value"},
                          {"|Long only", "", "Long only"},
                          {"Short|", "Short", ""},
                          {"a|b|c", "a", "b|c"}};
    for (const Case& C : Cases) {
        EXPECT_EQ(GetShortHint(C.Hint), C.Short) << C.Hint;
        EXPECT_EQ(GetLongHint(C.Hint), C.Long) << C.Hint;
    }
}

// A child that follows its parent's ShowHint takes it when placed and at every change; a value
// of its own, or ParentShowHint cleared, ends that, and setting ParentShowHint again takes the
// parent's at once.
TEST(Controls, ParentShowHintFollowsTheParentUntilTheControlHasItsOwn) {
    TWinControl Parent(nullptr);
    Parent.SetShowHint(true);
    TWinControl Follower(nullptr);
    TWinControl Own(nullptr);
    TWinControl Stopped(nullptr);
    Follower.SetParent(&Parent);
    Own.SetParent(&Parent);
    Stopped.SetParent(&Parent);
    EXPECT_TRUE(Follower.ShowHint());
    Own.SetShowHint(true);
    EXPECT_FALSE(Own.ParentShowHint());
    Stopped.SetParentShowHint(false);

    Parent.SetShowHint(false);
    EXPECT_FALSE(Follower.ShowHint());
    EXPECT_TRUE(Own.ShowHint());
    EXPECT_TRUE(Stopped.ShowHint());

    Stopped.SetParentShowHint(true);
    EXPECT_FALSE(Stopped.ShowHint());
}

// A limit that changes applies to the present size at once; a maximum below the minimum pulls
// it down, a minimum above the maximum pushes it up.
TEST(Controls, ConstraintsKeepTheirOrderAndApplyAtOnce) {
    TWinControl Control(nullptr);
    Control.SetBounds(0, 0, 200, 100);
    TSizeConstraints& C = *Control.Constraints();
    C.SetMinWidth(50);
    C.SetMaxWidth(40);
    EXPECT_EQ(C.MinWidth(), 40);
    EXPECT_EQ(Control.Width(), 40);
    C.SetMinHeight(150);
    EXPECT_EQ(Control.Height(), 150);
    C.SetMaxHeight(120);
    EXPECT_EQ(C.MinHeight(), 120);
    EXPECT_EQ(Control.Height(), 120);
    C.SetMinHeight(130);
    EXPECT_EQ(C.MaxHeight(), 130);
    // A limit of 0 is none.
    C.SetMaxWidth(0);
    Control.SetWidth(1000);
    EXPECT_EQ(Control.Width(), 1000);
}

// Where no start-up installed the native windows (a library hosting controls in another
// program's windows), a form and its controls get none and go on without: the window operations
// do nothing. Once a program's start-up installs them, the same form gets its windows.
TEST(Controls, WithoutTheNativeWindowsAFormIsShownWithNone) {
    struct TReinstall {
        ~TReinstall() { HostUseNativeWindows(); }
    } Reinstall;
    HostSetWindowMaker(nullptr);
    TForm Form(nullptr);
    Form.SetPosition(poDesktopCenter);
    Form.SetBorderStyle(bsDialog);
    auto* Box = new TCheckBox(&Form);
    Box->SetParent(&Form);
    Box->SetHint("a hint");
    Box->SetCursor(crHandPoint);
    Form.Show();
    EXPECT_EQ(Form.Host(), nullptr);
    EXPECT_EQ(Box->Host(), nullptr);
    Form.SetCaption("Hosted");
    Box->SetCaption("Box");
    Box->SetChecked(true);
    Box->SetEnabled(false);
    Form.SetBounds(10, 20, 200, 100);
    EXPECT_TRUE(Box->Checked());
    EXPECT_EQ(Form.BoundsRect(), Bounds(10, 20, 200, 100));

    HostUseNativeWindows();
    Form.Show();
    ASSERT_NE(Form.Host(), nullptr);
    ASSERT_NE(Box->Host(), nullptr);
    EXPECT_EQ(Box->Host()->Widget()->parentWidget(), Form.Host()->Widget());
}

} // namespace
