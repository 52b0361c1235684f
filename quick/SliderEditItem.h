// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QJSValue>
#include <QLocale>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

// Declares the QML type SliderEdit as a thin shell: bindings read and write its properties, each
// writable one through a setter and each announced by a NOTIFY signal, while the only data member
// is a pointer to the private class forward-declared here. Related properties share a signal, so
// one write can re-evaluate the bindings of a whole group. Changes made by the user are reported
// apart from changes made by the program. Size, item state and drawing arrive through Qt Quick's
// virtual functions: component completion first for an item made in QML, then, for each frame that
// asks for it, polishing before painting.
class SliderEditItemPrivate;

// The slider-edit as a Qt Quick item, in the naming of Qt Quick Controls: an integer editor
// with a readout one can type into, two spin buttons, a "0" reset button and a ruler with ticks
// and a 3D thumb. The editor behind it is the one the widget library hosts, from the same
// library; this item names its properties as Qt Quick does and hands it the item's size, input
// and palette, and shows its picture.
class SliderEditItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(SliderEdit)

    Q_PROPERTY(qreal from READ from WRITE setFrom NOTIFY fromChanged FINAL)
    Q_PROPERTY(qreal to READ to WRITE setTo NOTIFY toChanged FINAL)
    Q_PROPERTY(qreal value READ value WRITE setValue NOTIFY valueChanged FINAL)
    Q_PROPERTY(qreal stepSize READ stepSize WRITE setStepSize NOTIFY stepSizeChanged FINAL)
    Q_PROPERTY(qreal pageStep READ pageStep WRITE setPageStep NOTIFY pageStepChanged FINAL)
    Q_PROPERTY(qreal largeStep READ largeStep WRITE setLargeStep NOTIFY largeStepChanged FINAL)
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals NOTIFY decimalsChanged FINAL)
    // Assistive tools read the range under these names; they are from and to.
    Q_PROPERTY(qreal minimumValue READ from NOTIFY fromChanged FINAL)
    Q_PROPERTY(qreal maximumValue READ to NOTIFY toChanged FINAL)
    // The ruler: every Qt Quick item has a scale of its own, its size on the screen.
    Q_PROPERTY(Scale rulerScale READ rulerScale WRITE setRulerScale NOTIFY rulerChanged FINAL)
    Q_PROPERTY(qreal exponent READ exponent WRITE setExponent NOTIFY rulerChanged FINAL)
    Q_PROPERTY(qreal softFrom READ softFrom WRITE setSoftFrom RESET resetSoftFrom NOTIFY
                   rulerChanged FINAL)
    Q_PROPERTY(qreal softTo READ softTo WRITE setSoftTo RESET resetSoftTo NOTIFY rulerChanged FINAL)
    Q_PROPERTY(qreal tickInterval READ tickInterval WRITE setTickInterval NOTIFY rulerChanged FINAL)
    Q_PROPERTY(qreal resetValue READ resetValue WRITE setResetValue NOTIFY resetValueChanged FINAL)
    Q_PROPERTY(WheelPolicy wheelPolicy READ wheelPolicy WRITE setWheelPolicy NOTIFY
                   wheelPolicyChanged FINAL)
    Q_PROPERTY(Appearance appearance READ appearance WRITE setAppearance NOTIFY lookChanged FINAL)
    Q_PROPERTY(QLocale locale READ locale WRITE setLocale NOTIFY localeChanged FINAL)
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation NOTIFY
                   orientationChanged FINAL)
    Q_PROPERTY(bool live READ live WRITE setLive NOTIFY liveChanged FINAL)
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged FINAL)
    Q_PROPERTY(bool editable READ isEditable WRITE setEditable NOTIFY editableChanged FINAL)
    Q_PROPERTY(QString displayText READ displayText NOTIFY displayTextChanged FINAL)
    Q_PROPERTY(QString prefix READ prefix WRITE setPrefix NOTIFY prefixChanged FINAL)
    Q_PROPERTY(QString suffix READ suffix WRITE setSuffix NOTIFY suffixChanged FINAL)
    Q_PROPERTY(QString specialValueText READ specialValueText WRITE setSpecialValueText NOTIFY
                   specialValueTextChanged FINAL)
    Q_PROPERTY(bool keyboardTracking READ keyboardTracking WRITE setKeyboardTracking NOTIFY
                   keyboardTrackingChanged FINAL)
    Q_PROPERTY(QJSValue textFromValue READ textFromValue WRITE setTextFromValue NOTIFY
                   textFromValueChanged FINAL)
    Q_PROPERTY(QJSValue valueFromText READ valueFromText WRITE setValueFromText NOTIFY
                   valueFromTextChanged FINAL)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged FINAL)
    Q_PROPERTY(TickStyle tickStyle READ tickStyle WRITE setTickStyle NOTIFY lookChanged FINAL)
    Q_PROPERTY(BevelStyle bevelStyle READ bevelStyle WRITE setBevelStyle NOTIFY lookChanged FINAL)
    Q_PROPERTY(int displayWidth READ displayWidth WRITE setDisplayWidth NOTIFY lookChanged FINAL)
    Q_PROPERTY(int sliderWidth READ sliderWidth WRITE setSliderWidth NOTIFY lookChanged FINAL)
    Q_PROPERTY(int spinButtonHeight READ spinButtonHeight WRITE setSpinButtonHeight NOTIFY
                   lookChanged FINAL)
    Q_PROPERTY(int bevelWidth READ bevelWidth WRITE setBevelWidth NOTIFY lookChanged FINAL)
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth NOTIFY lookChanged FINAL)
    Q_PROPERTY(bool focusFrame READ focusFrame WRITE setFocusFrame NOTIFY lookChanged FINAL)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor RESET
                   resetBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(
        QColor displayBackgroundColor READ displayBackgroundColor WRITE setDisplayBackgroundColor
            RESET resetDisplayBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor displayFrameColor READ displayFrameColor WRITE setDisplayFrameColor RESET
                   resetDisplayFrameColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor displayTextColor READ displayTextColor WRITE setDisplayTextColor RESET
                   resetDisplayTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor rulerColor READ rulerColor WRITE setRulerColor RESET resetRulerColor NOTIFY
                   colorsChanged FINAL)
    Q_PROPERTY(QColor sliderBorderColor READ sliderBorderColor WRITE setSliderBorderColor RESET
                   resetSliderBorderColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor sliderTopColor READ sliderTopColor WRITE setSliderTopColor RESET
                   resetSliderTopColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor sliderMarkColor READ sliderMarkColor WRITE setSliderMarkColor RESET
                   resetSliderMarkColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor tickColor READ tickColor WRITE setTickColor RESET resetTickColor NOTIFY
                   colorsChanged FINAL)

public:
    enum Scale : int { LinearScale, LogarithmicScale };
    // Q_ENUM has to follow the enum it names. It puts the enumerators in the meta-object, which is
    // what lets QML write SliderEdit.LogarithmicScale, here the value 1, and lets the property
    // system convert the type by name. Renaming an enumerator therefore breaks QML code as well as
    // C++.
    Q_ENUM(Scale)
    enum WheelPolicy : int { WheelAlways, WheelWhenFocused, WheelNever };
    Q_ENUM(WheelPolicy)
    enum Appearance : int { ClassicAppearance, NativeAppearance };
    Q_ENUM(Appearance)
    enum TickStyle : int { NoTicks, MinMaxTicks, AllTicks };
    Q_ENUM(TickStyle)
    enum BevelStyle : int { NoBevel, LoweredBevel, RaisedBevel, SpaceBevel };
    // These enums are unscoped, so all enumerators share the scope of the class. The suffix keeps
    // them apart: a plain None for both ticks and bevels would not compile. Reordering them
    // changes their integers, which matters to QML code that stores or compares numbers, as
    // RaisedBevel is 2.
    Q_ENUM(BevelStyle)

    explicit SliderEditItem(QQuickItem* parent = nullptr);
    // Defined out of line because the private class is incomplete here: std::unique_ptr needs the
    // full type to delete it, so a defaulted destructor in this header would not compile.
    ~SliderEditItem() override;

    // This getter serves two properties, from and minimumValue. Both name fromChanged as their
    // signal, so a single emission refreshes bindings on either. The same holds for to() and
    // maximumValue.
    qreal from() const;
    void setFrom(qreal from);
    qreal to() const;
    void setTo(qreal to);
    // The value travels as qreal, even with decimals at 0, so QML numbers pass without conversion
    // at this boundary.
    qreal value() const;
    void setValue(qreal value);
    qreal stepSize() const;
    void setStepSize(qreal step);
    qreal pageStep() const;
    void setPageStep(qreal step);
    qreal largeStep() const;
    void setLargeStep(qreal step);
    int decimals() const;
    void setDecimals(int decimals);
    // First of five properties announced by rulerChanged, the others being exponent, softFrom,
    // softTo and tickInterval. A handler can't tell from the signal which of them changed and has
    // to read the ones it needs.
    Scale rulerScale() const;
    void setRulerScale(Scale scale);
    qreal exponent() const;
    void setExponent(qreal exponent);
    qreal softFrom() const;
    void setSoftFrom(qreal value);
    // Runs when QML assigns undefined to softFrom, through RESET in the property declaration. A
    // binding such as "softFrom: limited ? 10 : undefined" thus switches between setSoftFrom(10)
    // and this call.
    void resetSoftFrom();
    qreal softTo() const;
    void setSoftTo(qreal value);
    void resetSoftTo();
    qreal tickInterval() const;
    void setTickInterval(qreal interval);
    qreal resetValue() const;
    void setResetValue(qreal value);
    WheelPolicy wheelPolicy() const;
    void setWheelPolicy(WheelPolicy policy);
    // Announced by lookChanged together with the tick, bevel and size properties, not by a signal
    // of its own.
    Appearance appearance() const;
    void setAppearance(Appearance appearance);
    QLocale locale() const;
    void setLocale(const QLocale& locale);
    Qt::Orientation orientation() const;
    void setOrientation(Qt::Orientation orientation);
    bool live() const;
    void setLive(bool live);
    // No setter exists, so QML can bind to pressed but an assignment to it is an error. The same
    // goes for displayText.
    bool isPressed() const;
    bool isEditable() const;
    void setEditable(bool editable);
    QString displayText() const;
    QString prefix() const;
    void setPrefix(const QString& prefix);
    QString suffix() const;
    void setSuffix(const QString& suffix);
    QString specialValueText() const;
    void setSpecialValueText(const QString& text);
    bool keyboardTracking() const;
    void setKeyboardTracking(bool tracking);
    QJSValue textFromValue() const;
    // QJSValue accepts any JavaScript value, so the signature doesn't guarantee a function: only
    // isCallable() tells. A callable value belongs to the engine that made it and can't be used
    // with another, and a call that throws returns an error value instead of raising a C++
    // exception.
    void setTextFromValue(const QJSValue& function);
    QJSValue valueFromText() const;
    void setValueFromText(const QJSValue& function);
    QFont font() const;
    void setFont(const QFont& font);

    TickStyle tickStyle() const;
    void setTickStyle(TickStyle style);
    BevelStyle bevelStyle() const;
    void setBevelStyle(BevelStyle style);
    int displayWidth() const;
    void setDisplayWidth(int width);
    int sliderWidth() const;
    void setSliderWidth(int width);
    int spinButtonHeight() const;
    void setSpinButtonHeight(int height);
    int bevelWidth() const;
    void setBevelWidth(int width);
    int borderWidth() const;
    void setBorderWidth(int width);
    bool focusFrame() const;
    void setFocusFrame(bool show);

    QColor backgroundColor() const;
    void setBackgroundColor(const QColor& color);
    // Each of the nine colors has such a reset, reached from QML by assigning undefined. It is
    // distinct from setting a transparent or invalid color, which goes through the setter as a
    // value.
    void resetBackgroundColor();
    QColor displayBackgroundColor() const;
    void setDisplayBackgroundColor(const QColor& color);
    void resetDisplayBackgroundColor();
    QColor displayFrameColor() const;
    void setDisplayFrameColor(const QColor& color);
    void resetDisplayFrameColor();
    QColor displayTextColor() const;
    void setDisplayTextColor(const QColor& color);
    void resetDisplayTextColor();
    QColor rulerColor() const;
    void setRulerColor(const QColor& color);
    void resetRulerColor();
    QColor sliderBorderColor() const;
    void setSliderBorderColor(const QColor& color);
    void resetSliderBorderColor();
    QColor sliderTopColor() const;
    void setSliderTopColor(const QColor& color);
    void resetSliderTopColor();
    QColor sliderMarkColor() const;
    void setSliderMarkColor(const QColor& color);
    void resetSliderMarkColor();
    QColor tickColor() const;
    void setTickColor(const QColor& color);
    void resetTickColor();

    // Called by the scene graph after update() or a change of size, not directly. With the
    // threaded render loop it runs on the render thread while the GUI thread is blocked, so it
    // must not emit signals, change properties or touch objects in ways that need the GUI thread.
    void paint(QPainter* painter) override;

public Q_SLOTS:
    // Being public slots, increase() and decrease() can be called from QML by the item's id as
    // well as connected to signals.
    void increase();
    void decrease();

Q_SIGNALS:
    // The NOTIFY signals carry no arguments; a listener reads the property again. An emission
    // without a real change costs needless binding evaluations and can feed a loop between two
    // items bound to each other.
    void fromChanged();
    void toChanged();
    void valueChanged();
    void stepSizeChanged();
    void pageStepChanged();
    void largeStepChanged();
    void decimalsChanged();
    // Shared by five properties, so changing tickInterval also re-evaluates bindings that read
    // exponent or softTo.
    void rulerChanged();
    void resetValueChanged();
    void wheelPolicyChanged();
    void localeChanged();
    void orientationChanged();
    void liveChanged();
    void pressedChanged();
    void editableChanged();
    void displayTextChanged();
    void prefixChanged();
    void suffixChanged();
    void specialValueTextChanged();
    void keyboardTrackingChanged();
    void textFromValueChanged();
    void valueFromTextChanged();
    void fontChanged();
    // Covers nine properties, from appearance to focusFrame. The font is not among them and has
    // fontChanged.
    void lookChanged();
    void colorsChanged();
    // The user changed the value: with the mouse, the wheel, the keys or by typing. A change
    // the program makes (an assistive tool's included, which sets value) is not reported here.
    void moved();
    // A typed value was committed, by Enter, Tab or a click elsewhere.
    void editingFinished();

protected:
    // The QML engine calls this once the initial properties are set. Until then they arrive one at
    // a time, so in "value: 150; to: 200" the value may come before the range that admits it. An
    // override has to call the base class, which tracks completion. An item created from C++
    // doesn't get this call by itself.
    void componentComplete() override;
    // Arrives for a move as well as a resize: going from (0, 0, 200, 40) to (10, 0, 200, 40)
    // changes the position only. The base implementation must run too, since it emits the width,
    // height and position signals and updates the anchors.
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    // The data argument is a union, and the kind of change decides which member is valid; reading
    // another one is undefined. Kinds not handled here still have to reach the base class.
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    // Runs on the GUI thread before the scene graph synchronizes, and only after polish() was
    // called. Several polish() calls before a frame lead to one run, so work placed here is done
    // once for a batch of property writes.
    void updatePolish() override;

private:
    Q_DISABLE_COPY(SliderEditItem)
    friend class SliderEditItemPrivate;
    // The const applies to the pointer, not to what it points at: it can't be reseated, yet const
    // getters can still reach a mutable object. As a member it is destroyed before the
    // QQuickPaintedItem base, so nothing that runs during the base destructor may use it.
    std::unique_ptr<SliderEditItemPrivate> const d;
};
