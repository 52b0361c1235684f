// SPDX-License-Identifier: MIT
#include "SliderEdit/DoubleSliderEditWidget.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSizePolicy>

#include <algorithm>
#include <cmath>
#include <limits>

#include "WidgetEditor.h"
#include "editor/SliderEditorAccessors.h"

namespace {

// The spin box's line edit as the editor's field: the spin box selects the value's text,
// between its prefix and its suffix.
class TSpinBoxField final : public TLineEditField {
public:
    TSpinBoxField(QLineEdit* Edit, QAbstractSpinBox* ASpinBox, const TWidgetEditor& Editor)
        : TLineEditField(Edit, Editor), SpinBox(ASpinBox) {}
    void SelectAll() override { SpinBox->selectAll(); }
    // The line edit's alignment is the spin box's own property: the look keeps it.
    void SetLook(const QFont& Font, const QColor& Text, const QColor& Background,
                 Qt::Alignment) override {
        const Qt::Alignment Own = Edit->alignment();
        TLineEditField::SetLook(Font, Text, Background, Own);
        Edit->setAlignment(Own);
    }

private:
    QAbstractSpinBox* const SpinBox;
};

// Text without an operator after its sign: a number as QDoubleSpinBox reads one, not arithmetic.
bool PlainNumber(const QString& Text) {
    for (qsizetype I = 1; I < Text.size(); ++I)
        if (QStringView(u"+-*/()\u2212").contains(Text[I]))
            return false;
    return !Text.startsWith(u'(');
}

} // namespace

// The editor as the real-valued widget hosts it: QDoubleSpinBox keeps the value, rounds it,
// steps it, reads the typed text and emits its signals; the editor keeps the slider's side (the
// dragged thumb, tracking) and the look, and opens the spin box's own line edit over the readout
// while the user types.
class DoubleSliderEditWidgetPrivate final : public TWidgetEditor {
public:
    DoubleSliderEditWidgetPrivate(DoubleSliderEditWidget* Q, Qt::Orientation Orientation)
        : TWidgetEditor(Q, Orientation), q(Q), LineField(Q->lineEdit(), Q, *this) {}

    void Begin() {
        // The prefix and the suffix that typing may leave out are the spin box's.
        SetPrefix(q->prefix());
        SetSuffix(q->suffix());
        // The spin box interprets what is typed, keyboard tracking included.
        SetKeyboardTracking(false);
        SetPageStep(10);
        SetLargeStep(100);
        q->lineEdit()->hide();
        Start();
        connect(q, &QDoubleSpinBox::valueChanged, this, [this] { ShowValue(); });
        connect(q, &QDoubleSpinBox::textChanged, this, [this] {
            if (!Typing())
                TextFunctionsChanged();
        });
        // Every text typed, a value or not (the spin box tells only of values).
        connect(q->lineEdit(), &QLineEdit::textChanged, this, [this] {
            if (Typing())
                FieldTextChanged();
        });
    }

    // The spin box's own properties that the editor follows; none of them is reported.
    void SyncFlags() override {
        SetPrefix(q->prefix());
        SetSuffix(q->suffix());
        SetSpecialValueText(q->specialValueText());
        SetLocale(q->locale());
        SetDecimals(q->decimals());
        SetWrapping(q->wrapping());
        SetReadOnly(q->isReadOnly());
        SetAlignment(q->alignment());
        SetMirrored(q->isRightToLeft());
        ShowValue();
    }

    // --- The value, as QDoubleSpinBox keeps it --------------------------------------------------

    double Minimum() const override { return q->minimum(); }
    double Maximum() const override { return q->maximum(); }
    double Value() const override { return q->value(); }

    // A single step is the spin box's own, adaptive where its step type says.
    void UserStep(TEditorStep Step, bool Decrease) override {
        if (Step == esSingle)
            return q->stepBy(Decrease ? -1 : 1);
        UserMove(Stepped(q->value(), Step == esPage ? PageStep() : LargeStep(), Decrease));
    }

    void StoreValue(double Value, bool /*User*/) override {
        q->setValue(Value);
        ShowValue();
    }

    void Noticed(TEditorNotice Notice, double Value) override {
        switch (Notice) {
        case enSliderPressed:
            return Q_EMIT q->sliderPressed();
        case enSliderMoved:
            return Q_EMIT q->sliderMoved(Value);
        case enSliderReleased:
            return Q_EMIT q->sliderReleased();
        default:
            return;
        }
    }

    // --- The notation: the spin box's ---------------------------------------------------------

    // As QAbstractSpinBox shows a value: the special text at the minimum, else prefix, text and
    // suffix.
    QString TextOf(double Value) const override {
        if (!q->specialValueText().isEmpty() && Value == q->minimum())
            return q->specialValueText();
        return NumberTextOf(Value);
    }
    QString NumberTextOf(double Value) const override {
        return q->prefix() + q->textFromValue(Value) + q->suffix();
    }
    QString TextFromValue(double Value) const override { return q->textFromValue(Value); }
    std::optional<double> ValueFromText(const QString& Text) const override {
        return q->valueFromText(Text);
    }
    QValidator::State Validate(QString& Input, int& Pos) const override {
        return q->validate(Input, Pos);
    }
    // The spin box emits textChanged itself.
    bool NoticesText() const override { return false; }

    // --- The surface --------------------------------------------------------------------------

    // Assistive tools see the spin box Qt describes.
    bool Accessible() const override { return false; }
    void MoveFocus(bool Forward) override { q->focusNextPrevChild(Forward); }
    TEditorField* Field() override { return &LineField; }
    TEditorField* MadeField() const override { return const_cast<TSpinBoxField*>(&LineField); }

    // The spin box types the key over the value's text, as its own line edit does.
    void StartTypingWith(QKeyEvent* Key) override {
        StartTyping(TextOf(q->value()), true);
        if (Typing())
            q->QDoubleSpinBox::event(Key);
    }

    // While the user types, the keys are the spin box's (its line edit's text, Up and Down,
    // Enter); Escape brings back the value from before. Enter and a loss of the focus commit
    // as the spin box commits, and close the field.
    bool TypingEvent(QEvent* E) {
        if (E->type() == QEvent::ShortcutOverride) {
            const int Key = static_cast<QKeyEvent*>(E)->key();
            if (Key == Qt::Key_Return || Key == Qt::Key_Enter || Key == Qt::Key_Escape) {
                E->accept();
                return true;
            }
            return false;
        }
        if (E->type() != QEvent::KeyPress)
            return false;
        switch (static_cast<QKeyEvent*>(E)->key()) {
        case Qt::Key_Escape:
            CancelTyping();
            q->lineEdit()->setText(TextOf(q->value()));
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A text that is no value stays for correcting.
            if (!TypedTextMarked()) {
                q->QDoubleSpinBox::event(E);
                EndTyping(true);
            }
            return true;
        default:
            return false;
        }
    }

    DoubleSliderEditWidget* const q;
    TSpinBoxField LineField;
};

DoubleSliderEditWidget::DoubleSliderEditWidget(QWidget* parent)
    : DoubleSliderEditWidget(Qt::Vertical, parent) {}

DoubleSliderEditWidget::DoubleSliderEditWidget(Qt::Orientation orientation, QWidget* parent)
    : QDoubleSpinBox(parent),
      d(std::make_unique<DoubleSliderEditWidgetPrivate>(this, orientation)) {
    d->Begin();
    setFocusPolicy(Qt::StrongFocus);
    // The readout's text stands in its middle, as the slider-edit's does.
    setAlignment(Qt::AlignCenter);
    QSizePolicy Policy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::SpinBox);
    if (orientation == Qt::Vertical)
        Policy.transpose();
    setSizePolicy(Policy);
}

DoubleSliderEditWidget::~DoubleSliderEditWidget() = default;

Qt::Orientation DoubleSliderEditWidget::orientation() const {
    return d->Orientation();
}

void DoubleSliderEditWidget::setOrientation(Qt::Orientation orientation) {
    if (d->Orientation() == orientation)
        return;
    d->SetOrientation(orientation);
    setSizePolicy(sizePolicy().transposed());
    updateGeometry();
}

double DoubleSliderEditWidget::pageStep() const {
    return d->PageStep();
}

void DoubleSliderEditWidget::setPageStep(double step) {
    d->SetPageStep(step);
}

double DoubleSliderEditWidget::largeStep() const {
    return d->LargeStep();
}

void DoubleSliderEditWidget::setLargeStep(double step) {
    d->SetLargeStep(step);
}

bool DoubleSliderEditWidget::hasTracking() const {
    return d->Tracking();
}

void DoubleSliderEditWidget::setTracking(bool enable) {
    d->SetTracking(enable);
}

bool DoubleSliderEditWidget::isSliderDown() const {
    return d->Down();
}

double DoubleSliderEditWidget::sliderPosition() const {
    return d->Position();
}

bool DoubleSliderEditWidget::invertedAppearance() const {
    return d->InvertedAppearance();
}

void DoubleSliderEditWidget::setInvertedAppearance(bool inverted) {
    d->SetInvertedAppearance(inverted);
}

bool DoubleSliderEditWidget::invertedControls() const {
    return d->InvertedControls();
}

void DoubleSliderEditWidget::setInvertedControls(bool inverted) {
    d->SetInvertedControls(inverted);
}

SLIDEREDIT_RULER(DoubleSliderEditWidget, double)
SLIDEREDIT_BEHAVIOUR(DoubleSliderEditWidget, double)
SLIDEREDIT_LOOK(DoubleSliderEditWidget)
SLIDEREDIT_COLORS(DoubleSliderEditWidget)

QValidator::State DoubleSliderEditWidget::validate(QString& input, int& pos) const {
    const QValidator::State Own = QDoubleSpinBox::validate(input, pos);
    if (Own == QValidator::Acceptable ||
        (Own == QValidator::Invalid && PlainNumber(d->Stripped(input))))
        return Own; // a number QDoubleSpinBox refuses (beyond the range) stays refused
    QString Copy = input;
    const QValidator::State Arithmetic = d->DefaultValidate(Copy, pos);
    return std::max(Own, Arithmetic);
}

double DoubleSliderEditWidget::valueFromText(const QString& text) const {
    QString Copy = text;
    int Pos = 0;
    if (QDoubleSpinBox::validate(Copy, Pos) != QValidator::Acceptable)
        if (const std::optional<double> Value = d->DefaultValueFromText(d->Stripped(text)))
            return QString::number(*Value, 'f', decimals()).toDouble(); // as the spin box rounds
    return QDoubleSpinBox::valueFromText(text);
}

QSize DoubleSliderEditWidget::sizeHint() const {
    return d->WidgetSizeHint();
}

QSize DoubleSliderEditWidget::minimumSizeHint() const {
    return d->WidgetMinimumSizeHint();
}

// The editor takes the input and paints; what QAbstractSpinBox would do with the same events
// (type into its hidden line edit, press the buttons its style would draw) it does only while
// the user types, and for the focus, whose loss commits as a spin box's does.
bool DoubleSliderEditWidget::event(QEvent* event) {
    if (!IsEditorEvent(event))
        return QDoubleSpinBox::event(event);
    const QEvent::Type Type = event->type();
    if (d->Typing()) {
        if (d->TypingEvent(event))
            return true;
        if (Type == QEvent::KeyPress || Type == QEvent::KeyRelease ||
            Type == QEvent::ShortcutOverride)
            return QDoubleSpinBox::event(event);
    }
    switch (Type) {
    case QEvent::Resize:
        // The spin box places its line edit; the editor places it over the readout.
        QDoubleSpinBox::event(event);
        d->WidgetEvent(event);
        return true;
    case QEvent::FocusIn:
        d->WidgetEvent(event);
        return QDoubleSpinBox::event(event);
    case QEvent::FocusOut: {
        // Leaving a text that is no value brings back the value from before.
        if (d->TypedTextMarked())
            d->CancelTyping();
        d->WidgetEvent(event);
        const bool Result = QDoubleSpinBox::event(event);
        d->EndTyping(false);
        return Result;
    }
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::LocaleChange:
    case QEvent::EnabledChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::StyleChange:
    case QEvent::Leave:
        d->WidgetEvent(event);
        return QDoubleSpinBox::event(event);
    case QEvent::KeyPress: {
        if (d->WidgetEvent(event))
            return true;
        // Tab and Shift+Tab move the focus; other keys the editor left go on to the parent.
        const int Key = static_cast<QKeyEvent*>(event)->key();
        if (Key == Qt::Key_Tab || Key == Qt::Key_Backtab)
            return QWidget::event(event);
        event->ignore();
        return false;
    }
    case QEvent::ShortcutOverride:
        // Escape ends a drag of the thumb rather than the dialog.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && d->Down()) {
            event->accept();
            return true;
        }
        return QWidget::event(event);
    case QEvent::ToolTip:
        return d->WidgetEvent(event) || QDoubleSpinBox::event(event);
    default:
        if (d->WidgetEvent(event))
            return true;
        event->ignore();
        return false;
    }
}
