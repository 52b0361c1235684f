// SPDX-License-Identifier: MIT
#include "SliderEdit/SliderEditWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QSizePolicy>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>

#include "WidgetEditor.h"
#include "editor/SliderEditorAccessors.h"

namespace {

// The slider keeps whole values: what the editor hands over is one, halves rounded away from
// zero as QDoubleSpinBox rounds to no decimals.
int Whole(double Value) {
    constexpr double Low = std::numeric_limits<int>::min();
    constexpr double High = std::numeric_limits<int>::max();
    return std::isnan(Value) ? 0 : static_cast<int>(std::round(std::clamp(Value, Low, High)));
}

// The line edit typing uses takes every key it is given, so none goes on to the widget behind
// it, which hands the keys it is sent while the user types to the line edit.
class TReadoutLineEdit final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* Event) override {
        QLineEdit::keyPressEvent(Event);
        Event->accept();
    }
    void keyReleaseEvent(QKeyEvent* Event) override {
        QLineEdit::keyReleaseEvent(Event);
        Event->accept();
    }
};

} // namespace

// The editor as the widget hosts it: QAbstractSlider keeps the value, and what the user asks of
// it becomes an action of the slider.
class SliderEditWidgetPrivate final : public TWidgetEditor {
public:
    SliderEditWidgetPrivate(SliderEditWidget* Q, Qt::Orientation Orientation)
        : TWidgetEditor(Q, Orientation), q(Q) {}

    // The editor's field goes while the widget is whole: its loss of the focus asks the widget's
    // validator and filters, and nothing of the widget watches it while it goes.
    void DropField() {
        std::unique_ptr<QLineEdit> Edit(Line.data());
        Line.clear();
        LineField.reset();
        if (Edit != nullptr)
            Edit->removeEventFilter(this);
    }

    // The slider's flags that change no state of its own, read whenever they can matter, and
    // its orientation, whose change QAbstractSlider does not always report.
    void SyncFlags() override {
        if (Orientation() != q->orientation()) {
            SetOrientation(q->orientation());
            q->updateGeometry();
        }
        SetInvertedAppearance(q->invertedAppearance());
        SetInvertedControls(q->invertedControls());
        SetMirrored(q->isRightToLeft());
    }

    // A move to Value, reported as QSlider reports a move of its thumb (SliderMove).
    void MoveTo(int Value) {
        q->setSliderPosition(Value);
        // With tracking on the move has already been applied.
        if (q->sliderPosition() != q->value())
            q->triggerAction(QAbstractSlider::SliderMove);
    }

    // --- The value, as QAbstractSlider keeps it -------------------------------------------------

    double Minimum() const override { return q->minimum(); }
    double Maximum() const override { return q->maximum(); }
    double Value() const override { return q->value(); }
    double Position() const override { return q->sliderPosition(); }
    bool Down() const override { return q->isSliderDown(); }

    void UserStep(TEditorStep Step, bool Decrease) override {
        using A = QAbstractSlider;
        // A wrapping step is a move, as QSpinBox's.
        if (Wrapping() && Step != esLarge) {
            const int Size = Step == esSingle ? q->singleStep() : q->pageStep();
            return MoveTo(Whole(Stepped(q->sliderPosition(), Size, Decrease)));
        }
        switch (Step) {
        case esSingle:
            return q->triggerAction(Decrease ? A::SliderSingleStepSub : A::SliderSingleStepAdd);
        case esPage:
            return q->triggerAction(Decrease ? A::SliderPageStepSub : A::SliderPageStepAdd);
        case esLarge:
            return MoveTo(Whole(Stepped(q->sliderPosition(), LargeStep(), Decrease)));
        }
    }

    void UserToEnd(bool ToMaximum) override {
        q->triggerAction(ToMaximum ? QAbstractSlider::SliderToMaximum
                                   : QAbstractSlider::SliderToMinimum);
    }

    void UserMove(double Value) override { MoveTo(Whole(Value)); }

    void UserDrag(double Position) override {
        if (!q->isSliderDown())
            q->setSliderDown(true);
        q->setSliderPosition(Whole(Position));
        ShowValue();
    }

    void UserRelease() override {
        if (q->isSliderDown())
            q->setSliderDown(false);
    }

    // --- The notation: the widget's, which a subclass may replace -------------------------------

    QString TextFromValue(double Value) const override { return q->textFromValue(Whole(Value)); }
    std::optional<double> ValueFromText(const QString& Text) const override {
        return q->valueFromText(Text);
    }
    QValidator::State Validate(QString& Input, int& Pos) const override {
        return q->validate(Input, Pos);
    }

    // --- The surface --------------------------------------------------------------------------

    void MoveFocus(bool Forward) override { q->focusNextPrevChild(Forward); }
    // The slider reports the value itself; the editor the text shown, to whoever asks for it,
    // and the end of typing.
    bool NoticesText() const override {
        static const QMetaMethod TextChanged =
            QMetaMethod::fromSignal(&SliderEditWidget::textChanged);
        return q->isSignalConnected(TextChanged);
    }
    void Noticed(TEditorNotice Notice, double /*Value*/) override {
        if (Notice == enEditingFinished)
            Q_EMIT q->editingFinished();
        else if (Notice == enDisplayTextChanged)
            Q_EMIT q->textChanged(Text());
    }

    TEditorField* Field() override {
        if (Line == nullptr) {
            Line = new TReadoutLineEdit(q);
            Line->setObjectName(QStringLiteral("qt_slideredit_lineedit"));
            Line->setFrame(false);
            Line->hide();
            Line->setValidator(MakeValidator(Line));
            Line->installEventFilter(this);
            connect(Line, &QLineEdit::textEdited, this, &SliderEditor::FieldEdited);
            connect(Line, &QLineEdit::textChanged, this, &SliderEditor::FieldTextChanged);
            LineField = std::make_unique<TLineEditField>(Line, *this);
        }
        return LineField.get();
    }

    TEditorField* MadeField() const override { return Line != nullptr ? LineField.get() : nullptr; }

    // Keys sent to the widget while the user types are the line edit's.
    bool KeyEvent(QEvent* E) {
        if (!Typing())
            return false;
        QCoreApplication::sendEvent(Line, E);
        return true;
    }

    bool eventFilter(QObject* Watched, QEvent* E) override {
        return Watched == Line && FieldEvent(E);
    }

    SliderEditWidget* const q;
    QPointer<QLineEdit> Line;
    std::unique_ptr<TLineEditField> LineField;
};

SliderEditWidget::SliderEditWidget(QWidget* parent) : SliderEditWidget(Qt::Vertical, parent) {}

SliderEditWidget::SliderEditWidget(Qt::Orientation orientation, QWidget* parent)
    : QAbstractSlider(parent), d(std::make_unique<SliderEditWidgetPrivate>(this, orientation)) {
    d->Start();
    setFocusPolicy(Qt::StrongFocus);
    setOrientation(orientation);
    setRange(-128, 127);
    setSingleStep(1);
    setPageStep(10);
    QSizePolicy Policy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::Slider);
    if (orientation == Qt::Vertical)
        Policy.transpose();
    setSizePolicy(Policy);
    setAttribute(Qt::WA_WState_OwnSizePolicy, false);
}

// The field goes first, then the editor with its control, which lets go of the widget while the
// widget is whole.
SliderEditWidget::~SliderEditWidget() {
    d->DropField();
}

void SliderEditWidget::sliderChange(SliderChange change) {
    switch (change) {
    case SliderOrientationChange:
        d->SyncFlags();
        break;
    case SliderStepsChange:
        d->SetSingleStep(singleStep());
        d->SetPageStep(pageStep());
        break;
    case SliderRangeChange:
    case SliderValueChange:
        d->ShowValue();
        break;
    }
    QAbstractSlider::sliderChange(change);
}

void SliderEditWidget::keyPressEvent(QKeyEvent* event) {
    QWidget::keyPressEvent(event);
}

void SliderEditWidget::wheelEvent(QWheelEvent* event) {
    QWidget::wheelEvent(event);
}

void SliderEditWidget::stepUp() {
    triggerAction(SliderSingleStepAdd);
}

void SliderEditWidget::stepDown() {
    triggerAction(SliderSingleStepSub);
}

QString SliderEditWidget::prefix() const {
    return d->Prefix();
}

void SliderEditWidget::setPrefix(const QString& prefix) {
    d->SetPrefix(prefix);
}

QString SliderEditWidget::suffix() const {
    return d->Suffix();
}

void SliderEditWidget::setSuffix(const QString& suffix) {
    d->SetSuffix(suffix);
}

QString SliderEditWidget::specialValueText() const {
    return d->SpecialValueText();
}

void SliderEditWidget::setSpecialValueText(const QString& text) {
    d->SetSpecialValueText(text);
}

QString SliderEditWidget::text() const {
    return d->Text();
}

bool SliderEditWidget::keyboardTracking() const {
    return d->KeyboardTracking();
}

void SliderEditWidget::setKeyboardTracking(bool enable) {
    d->SetKeyboardTracking(enable);
}

QString SliderEditWidget::textFromValue(int value) const {
    return d->DefaultTextFromValue(value);
}

int SliderEditWidget::valueFromText(const QString& text) const {
    return Whole(d->DefaultValueFromText(text).value_or(0));
}

QValidator::State SliderEditWidget::validate(QString& input, int& pos) const {
    return d->DefaultValidate(input, pos);
}

int SliderEditWidget::largeStep() const {
    return Whole(d->LargeStep());
}

void SliderEditWidget::setLargeStep(int step) {
    d->SetLargeStep(step);
}

SLIDEREDIT_LOOK(SliderEditWidget)
SLIDEREDIT_COLORS(SliderEditWidget)
SLIDEREDIT_RULER(SliderEditWidget, int)
SLIDEREDIT_BEHAVIOUR(SliderEditWidget, int)

bool SliderEditWidget::wrapping() const {
    return d->Wrapping();
}

void SliderEditWidget::setWrapping(bool wrapping) {
    d->SetWrapping(wrapping);
}

bool SliderEditWidget::isReadOnly() const {
    return d->ReadOnly();
}

void SliderEditWidget::setReadOnly(bool readOnly) {
    d->SetReadOnly(readOnly);
}

Qt::Alignment SliderEditWidget::alignment() const {
    return d->Alignment();
}

void SliderEditWidget::setAlignment(Qt::Alignment alignment) {
    d->SetAlignment(alignment);
}

QSize SliderEditWidget::sizeHint() const {
    return d->WidgetSizeHint();
}

QSize SliderEditWidget::minimumSizeHint() const {
    return d->WidgetMinimumSizeHint();
}

// Input, painting and size reach the editor through the widget's events; the widget's own font,
// palette, locale, enabled state and layout direction are the editor's.
bool SliderEditWidget::event(QEvent* event) {
    if (IsEditorEvent(event)) {
        const QEvent::Type Type = event->type();
        if ((Type == QEvent::KeyPress || Type == QEvent::KeyRelease) && d->KeyEvent(event))
            return true;
        if (d->WidgetEvent(event))
            return true;
    }
    return QAbstractSlider::event(event);
}
