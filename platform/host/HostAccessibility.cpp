// SPDX-License-Identifier: MIT
#include "platform/host/private/HostAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "platform/host/private/HostApplication.h"
#include "platform/host/private/HostEvents.h"
#include "platform/host/private/HostWindows.h"

namespace {

// The fixed key of the reset action: actionNames lists it and doAction compares against it, so it
// stays untranslated. Only localizedActionName gives the wording for the user.
QString ResetActionName() {
    return QStringLiteral("Reset");
}

// The window whose value change is being announced, and its description then.
const THostWindow* GAnnouncing = nullptr;
// Not owned: it points at the caller's description and is valid only while
// HostAccessibleValueChanged runs. It is set and restored together with GAnnouncing, since
// Description() dereferences it without a check of its own.
const TAccessibleInfo* GAnnounced = nullptr;
THostAccessibleWatch GWatch = nullptr;

// A role without a case here, a new one included, is reported as a plain client area.
QAccessible::Role ToQtRole(TAccessibleRole Role) {
    switch (Role) {
    case arWindow:
        return QAccessible::Window;
    case arDialog:
        return QAccessible::Dialog;
    case arSlider:
        return QAccessible::Slider;
    default:
        return QAccessible::Client;
    }
}

// A request for a value, as the nearest int (halves to even); nothing for what is no number.
bool RequestedValue(const QVariant& Value, int& Result) {
    // Result is left untouched when this returns false.
    bool Ok = false;
    const double Requested = Value.toDouble(&Ok);
    if (!Ok || std::isnan(Requested))
        return false;
    // The clamp comes before the cast because converting a double outside int's range is
    // undefined. So 2.5 gives 2, 3.5 gives 4, and 1e12 or infinity gives INT_MAX.
    Result =
        static_cast<int>(std::clamp(std::nearbyint(Requested), double{INT_MIN}, double{INT_MAX}));
    return true;
}

// The accessible object of one of the platform's windows: everything it tells comes from the
// control's description, asked afresh for each question, so it never goes stale.
class TAccessibleWindow : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TAccessibleWindow(QWidget* Widget) : QAccessibleWidget(Widget) {}

    void* interface_cast(QAccessible::InterfaceType Type) override {
        // The cast matters: with two base classes the value interface lies at its own address
        // within the object, and a void pointer to the object itself would be read wrongly. A
        // control without a value gets null, so it isn't presented as one that has a value.
        if (Type == QAccessible::ValueInterface)
            return Description().HasValue ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
        return QAccessibleWidget::interface_cast(Type);
    }

    QAccessible::Role role() const override { return ToQtRole(Description().Role); }

    QString text(QAccessible::Text Type) const override {
        if (Type != QAccessible::Name && Type != QAccessible::Value)
            return QAccessibleWidget::text(Type);
        // A name the program gave the widget itself wins over the control's.
        if (Type == QAccessible::Name && !widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        const TAccessibleInfo Info = Description();
        if (Type == QAccessible::Value)
            return Info.HasValue ? QString::number(Info.Value) : QString();
        return QString::fromUtf8(Info.Name.data(), static_cast<qsizetype>(Info.Name.size()));
    }

    QAccessible::State state() const override {
        QAccessible::State State = QAccessibleWidget::state();
        const TAccessibleInfo Info = Description();
        // Either side can disable the window, while focusable and focused below replace what the
        // toolkit's widget says with the control's own answer.
        State.disabled = State.disabled || !Info.Enabled;
        State.focusable = Info.Focusable;
        State.focused = Info.Focused;
        return State;
    }

    // Actions: the focus for a control that takes it, and one step either way for a value.
    QStringList actionNames() const override {
        // One description serves the whole list, so its entries agree with each other. A disabled
        // control lists nothing, which also makes doAction refuse every name.
        const TAccessibleInfo Info = Description();
        QStringList Names;
        if (!Info.Enabled)
            return Names;
        if (Info.Focusable)
            Names << setFocusAction();
        if (Info.HasValue)
            Names << increaseAction() << decreaseAction();
        if (!Info.ResetAction.empty())
            Names << ResetActionName();
        return Names;
    }

    QString localizedActionName(const QString& Name) const override {
        if (Name == ResetActionName())
            return QAccessibleActionInterface::tr("Reset");
        return QAccessibleWidget::localizedActionName(Name);
    }

    QString localizedActionDescription(const QString& Name) const override {
        if (Name == ResetActionName()) {
            // The copy keeps the text alive while its bytes are converted; data() of a temporary
            // would dangle by the next statement.
            const String Action = Description().ResetAction;
            return QString::fromUtf8(Action.data(), static_cast<qsizetype>(Action.size()));
        }
        return QAccessibleWidget::localizedActionDescription(Name);
    }

    void doAction(const QString& Name) override {
        // Checked against the list as it is now, so a request made before the control was disabled
        // or lost its value does nothing. Past the two tests below, only increase and decrease
        // remain.
        if (!actionNames().contains(Name))
            return;
        if (Name == setFocusAction())
            return Ask(HM_TAKEFOCUS);
        if (Name == ResetActionName())
            return Ask(HM_RESETVALUE);
        // A step of at least 1, computed in 64 bits and kept within int; the control clamps
        // the value into its range.
        const TAccessibleInfo Info = Description();
        // An increment of 0 or less steps by 1. At a value of 2147483647, increasing by 1 gives
        // 2147483648 in 64 bits, which is sent as 2147483647 instead of wrapping around.
        const int64_t Step = std::max(Info.MinIncrement, 1);
        const int64_t Target = Info.Value + (Name == increaseAction() ? Step : -Step);
        Ask(HM_SETVALUE, std::clamp<int64_t>(Target, INT_MIN, INT_MAX));
    }

    QStringList keyBindingsForAction(const QString& /*Name*/) const override { return {}; }

    QVariant currentValue() const override { return Description().Value; }
    QVariant minimumValue() const override { return Description().MinValue; }
    QVariant maximumValue() const override { return Description().MaxValue; }
    QVariant minimumStepSize() const override { return Description().MinIncrement; }

    void setCurrentValue(const QVariant& Value) override {
        // What is no number is dropped without a message to the control.
        int Requested = 0;
        if (RequestedValue(Value, Requested))
            Ask(HM_SETVALUE, Requested);
    }

private:
    THostWindow* Window() const { return HostWindowOf(widget()); }

    TAccessibleInfo Description() const {
        const THostWindow* W = Window();
        // During an announcement the control isn't asked: a reader that queries the object from
        // within the event gets the same value the event carries.
        if (W != nullptr && W == GAnnouncing)
            return *GAnnounced;
        // Stays at its defaults when there is no client to ask. The client gets its address in the
        // LPARAM, so it must fill it before HostMessage returns and must not keep the pointer.
        TAccessibleInfo Info;
        if (W != nullptr && W->Client != nullptr)
            HostDeliver([&] {
                W->Client->HostMessage(HM_GETACCESSIBLE, 0, reinterpret_cast<LPARAM>(&Info));
            });
        return Info;
    }

    void Ask(UINT Msg, LPARAM LParam = 0) {
        const THostWindow* W = Window();
        if (W != nullptr && W->Client != nullptr)
            HostDeliver([&] { W->Client->HostMessage(Msg, 0, LParam); });
    }
};

// Labels and check boxes keep the toolkit's objects; the other windows get ours.
QAccessibleInterface* AccessibleWindowFactory(const QString& /*ClassName*/, QObject* Object) {
    // The toolkit offers the factory objects of any kind, so the type is tested before the cast. A
    // null result lets the toolkit go on to its other factories and its own objects.
    auto* Widget = Object->isWidgetType() ? static_cast<QWidget*>(Object) : nullptr;
    THostWindow* Window = HostWindowOf(Widget);
    if (Window == nullptr || Window->Kind == wkLabel || Window->Kind == wkCheckBox ||
        !Window->Accessible())
        return nullptr;
    // The toolkit takes ownership of the returned object.
    return new TAccessibleWindow(Widget);
}

} // namespace

void HostInstallAccessibility() {
    // The factory installed last is asked first, so this one comes before those already installed.
    QAccessible::installFactory(AccessibleWindowFactory);
}

void HostAccessibleValueChanged(THostWindow* Window, const TAccessibleInfo& Info) {
    if (Window == nullptr || !Info.HasValue || !Window->Accessible())
        return;
    // Saves the current pair as it is constructed, hence before the assignments below, and puts it
    // back on every way out, exceptions included. If announcing A leads to announcing B, A's
    // description is in force again once B's is done.
    struct TRestore {
        const THostWindow* Window = GAnnouncing;
        const TAccessibleInfo* Info = GAnnounced;
        ~TRestore() {
            GAnnouncing = Window;
            GAnnounced = Info;
        }
    } Restore;
    GAnnouncing = Window;
    GAnnounced = &Info;
    // Lives on the stack, so a watch may use the event only during its call.
    QAccessibleValueChangeEvent Change(Window->Object(), Info.Value);
    if (GWatch != nullptr)
        GWatch(&Change);
    QAccessible::updateAccessibility(&Change);
}

// Returns the watch it replaces so that a caller can put it back later; null turns watching off.
THostAccessibleWatch HostWatchAccessibleEvents(THostAccessibleWatch Watch) {
    const THostAccessibleWatch Previous = GWatch;
    GWatch = Watch;
    return Previous;
}
