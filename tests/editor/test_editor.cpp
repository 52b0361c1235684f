// SPDX-License-Identifier: MIT
// The editor below every binding, driven as a binding drives it but without any window toolkit:
// a surface of its own, a text field of its own, the input as the toolkit's GUI events.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QThread>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editor/SliderEditor.h"

namespace {

// A text field that only keeps its state.
class TFakeField final : public TEditorField {
public:
    QObject* Object() override { return &Self; }
    QString Text() const override { return FText; }
    void SetText(const QString& Text) override { FText = Text; }
    void SelectAll() override {}
    void CursorToEnd() override {}
    void Place(const QRect&) override {}
    void SetLook(const QFont&, const QColor&, const QColor&, Qt::Alignment) override {}
    void Open() override { Shown = Focused = true; }
    void Close() override { Shown = Focused = false; }
    bool IsOpen() const override { return Shown; }
    bool HasFocus() const override { return Focused; }
    void SetMarked(bool AMarked, const QColor&) override { Marked = AMarked; }

    QObject Self;
    QString FText;
    bool Shown = false;
    bool Focused = false;
    bool Marked = false;
};

// The surface's object, made before the editor over it.
struct TSurfaceObject {
    QObject Surface;
};

// A surface that records what the editor asks of it, and each signal of the editor in order.
class TProbeEditor final : private TSurfaceObject, public SliderEditor {
public:
    TProbeEditor() : SliderEditor(&Surface, Qt::Horizontal) { Resized(201, 36); }

    // Typed text as the field's user types it, one character at a time.
    void Type(const QString& Text) {
        for (const QChar C : Text) {
            if (!Typing()) {
                QKeyEvent Key(QEvent::KeyPress, 0, Qt::NoModifier, QString(C));
                Event(&Key);
                continue;
            }
            QString Next = TheField.FText + C;
            int Pos = static_cast<int>(Next.size());
            if (Validate(Next, Pos) == QValidator::Invalid)
                continue;
            TheField.FText = Next;
            FieldEdited(Next);
        }
    }

    bool Key(int Code, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
        QKeyEvent Press(QEvent::KeyPress, Code, Modifiers);
        return Typing() ? FieldEvent(&Press) : Event(&Press);
    }

    using SliderEditor::UserDrag;
    using SliderEditor::UserRelease;

    TFakeField TheField;
    bool Made = false;
    std::vector<std::string> Signals;
    int TextCalls = 0;
    int Repaints = 0;

protected:
    // Each notice of the value's and of typing's, as QAbstractSlider's signals would be named.
    void Noticed(TEditorNotice Notice, double Value) override {
        static const std::map<TEditorNotice, std::string> kNames = {
            {enValueChanged, "value"},      {enMoved, "moved"},
            {enSliderPressed, "pressed"},   {enSliderMoved, "slider"},
            {enSliderReleased, "released"}, {enEditingFinished, "finished"}};
        const auto Name = kNames.find(Notice);
        if (Name == kNames.end())
            return;
        const bool Valued =
            Notice == enValueChanged || Notice == enMoved || Notice == enSliderMoved;
        Signals.push_back(Name->second +
                          (Valued ? " " + std::to_string(static_cast<int>(Value)) : ""));
    }

    void Repaint() override { ++Repaints; }
    void TakeFocus(bool) override { TheField.Focused = false; }
    bool Focusable() const override { return true; }
    bool HasFocus() const override { return true; }
    void MoveFocus(bool) override {}
    TEditorField* Field() override {
        Made = true;
        return &TheField;
    }
    TEditorField* MadeField() const override {
        return Made ? const_cast<TFakeField*>(&TheField) : nullptr;
    }
    QString TextFromValue(double Value) const override {
        ++const_cast<TProbeEditor*>(this)->TextCalls;
        return SliderEditor::TextFromValue(Value);
    }
};

using TSignals = std::vector<std::string>;

TEST(Editor, TheValueKeepsQAbstractSlidersContractAndOrder) {
    TProbeEditor E;
    E.SetRange(-10, 10);
    E.SetValue(50);
    EXPECT_EQ(E.Value(), 10);
    E.SetValue(-3);
    // The program's changes are no moves; a range whose upper end lies below its lower end
    // moves a value under the upper end last.
    E.SetRange(5, 0);
    EXPECT_EQ(E.Value(), 0);
    EXPECT_EQ(E.Signals, (TSignals{"value 10", "value -3", "value 0"}));

    // A drag with tracking: pressed, the thumb moves, the value follows at each move.
    E.SetRange(0, 100);
    E.Signals.clear();
    E.UserDrag(30);
    E.UserDrag(40);
    E.UserRelease();
    EXPECT_EQ(E.Signals, (TSignals{"pressed", "slider 30", "value 30", "moved 30", "slider 40",
                                   "value 40", "moved 40", "released"}));

    // Without tracking the value follows once, after the release.
    E.SetTracking(false);
    E.Signals.clear();
    E.UserDrag(60);
    EXPECT_EQ(E.Position(), 60);
    EXPECT_EQ(E.Value(), 40);
    E.UserRelease();
    EXPECT_EQ(E.Signals, (TSignals{"pressed", "slider 60", "released", "value 60", "moved 60"}));
}

TEST(Editor, ValuesWaitForTheirRangeUntilClampingStarts) {
    TProbeEditor E;
    E.SetClamping(false);
    E.SetValue(500);
    E.SetRange(0, 1000);
    EXPECT_EQ(E.Value(), 500);
    E.SetRange(0, 100);
    EXPECT_EQ(E.Value(), 500);
    E.SetClamping(true);
    EXPECT_EQ(E.Value(), 100);
}

TEST(Editor, KeysReachTheControlAndStepTheValue) {
    TProbeEditor E;
    E.SetRange(-100, 100);
    E.Key(Qt::Key_Right);
    E.Key(Qt::Key_PageUp);
    E.Key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(E.Value(), 100);
    E.Key(Qt::Key_Home);
    EXPECT_EQ(E.Value(), -100);
    E.SetInvertedControls(true);
    E.Key(Qt::Key_PageUp);
    EXPECT_EQ(E.Value(), -100);
    E.Key(Qt::Key_PageDown);
    EXPECT_EQ(E.Value(), -90);
}

TEST(Editor, TypingTracksTheKeysAndCommitsOnceMovedIntoTheRange) {
    TProbeEditor E;
    E.SetRange(-128, 127);
    E.SetValue(5);
    E.SetSuffix(QStringLiteral(" dB"));
    E.Signals.clear();
    E.Type(QStringLiteral("4x2"));
    EXPECT_TRUE(E.Typing());
    EXPECT_EQ(E.Text(), QStringLiteral("42"));
    EXPECT_EQ(E.Value(), 42);
    E.Type(QStringLiteral("0"));
    // 420 lies outside: it waits for the commit, which moves it in.
    EXPECT_EQ(E.Value(), 42);
    E.Key(Qt::Key_Return);
    EXPECT_FALSE(E.Typing());
    EXPECT_EQ(E.Value(), 127);
    EXPECT_EQ(E.Text(), QStringLiteral("127 dB"));
    EXPECT_EQ(E.Signals, (TSignals{"value 4", "moved 4", "value 42", "moved 42", "value 127",
                                   "moved 127", "finished"}));

    // Escape brings back the value from before, with no editingFinished.
    E.Signals.clear();
    E.Type(QStringLiteral("9"));
    E.Key(Qt::Key_Escape);
    EXPECT_EQ(E.Value(), 127);
    EXPECT_EQ(E.Signals, (TSignals{"value 9", "moved 9", "value 127", "moved 127"}));

    // Without keyboard tracking the value waits for the commit; the suffix may be typed along.
    E.SetKeyboardTracking(false);
    E.Signals.clear();
    E.Type(QStringLiteral("-7 dB"));
    EXPECT_EQ(E.Value(), 127);
    E.Key(Qt::Key_Enter);
    EXPECT_EQ(E.Signals, (TSignals{"value -7", "moved -7", "finished"}));
}

TEST(Editor, TheSpecialTextStandsForTheMinimum) {
    TProbeEditor E;
    E.SetRange(0, 10);
    E.SetValue(0);
    E.SetSpecialValueText(QStringLiteral("Auto"));
    EXPECT_EQ(E.Text(), QStringLiteral("Auto"));
    EXPECT_EQ(E.ValueOfText(QStringLiteral("auto")), 0.0);
    E.SetValue(3);
    EXPECT_EQ(E.Text(), QStringLiteral("3"));
}

// Turning editing off while the user types ends the typing: what was typed is committed if it
// is a value, editingFinished follows once, and later keys change nothing.
TEST(Editor, EditingTurnedOffWhileTypingCommitsOnceAndEndsTheTyping) {
    for (const bool Tracking : {true, false}) {
        SCOPED_TRACE(Tracking ? "keyboard tracking" : "no keyboard tracking");
        TProbeEditor E;
        E.SetKeyboardTracking(Tracking);
        E.Type(QStringLiteral("12"));
        E.Signals.clear();
        E.SetEditable(false);
        EXPECT_FALSE(E.Typing());
        EXPECT_EQ(E.Value(), 12);
        const TSignals Expected =
            Tracking ? TSignals{"finished"} : TSignals{"value 12", "moved 12", "finished"};
        EXPECT_EQ(E.Signals, Expected);
        E.Type(QStringLiteral("34"));
        E.Key(Qt::Key_Return);
        EXPECT_FALSE(E.Typing());
        EXPECT_EQ(E.Value(), 12);
        E.SetEditable(true);
        E.SetEnabled(false);
        E.Type(QStringLiteral("5"));
        EXPECT_FALSE(E.Typing());
    }
}

// The readout's text is made before the paint, on the editor's thread; the paint, which may run
// on another thread while this one waits, only reads it.
TEST(Editor, ThePaintReadsTheReadoutMadeBeforeIt) {
    TProbeEditor E;
    E.SetValue(42);
    E.Prepare();
    const int Calls = E.TextCalls;
    QImage Picture;
    QThread* Painter = QThread::create([&] { Picture = E.Picture(1).copy(); });
    Painter->start();
    Painter->wait();
    delete Painter;
    EXPECT_EQ(E.TextCalls, Calls);
    EXPECT_EQ(Picture.size(), QSize(201, 36));
}

TEST(Editor, DefaultColoursFollowTheSurfacesPaletteUntilSet) {
    TProbeEditor E;
    QPalette Dark;
    Dark.setColor(QPalette::Button, QColor(40, 40, 40));
    Dark.setColor(QPalette::ButtonText, QColor(220, 220, 220));
    E.SetPalette(&Dark);
    EXPECT_EQ(E.Color(ecBackground), QColor(40, 40, 40));
    EXPECT_EQ(E.Color(ecTick), QColor(220, 220, 220));
    E.SetColor(ecBackground, Qt::red);
    EXPECT_EQ(E.Color(ecBackground), QColor(Qt::red));
    E.SetColor(ecBackground, QColor());
    EXPECT_EQ(E.Color(ecBackground), QColor(40, 40, 40));
    // The picture is painted in them.
    E.Prepare();
    const QImage Picture = E.Picture(1);
    EXPECT_EQ(QColor(Picture.pixel(2, 2)), QColor(40, 40, 40));
}

} // namespace
