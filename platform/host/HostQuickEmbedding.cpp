// SPDX-License-Identifier: MIT
#include "platform/host/HostQuickEmbedding.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHoverEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPainter>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>

#include "platform/host/private/HostClient.h"
#include "platform/host/private/HostEvents.h"
#include "platform/host/private/HostInput.h"

namespace {

// Watches the item's events and hands them on as a self-drawn window of the platform hands on
// its own. A child of the item, so it is found from it and never outlives it.
class TAdoptedItem final : public QObject, public THostWindow {
public:
    explicit TAdoptedItem(QQuickPaintedItem* AItem)
        : QObject(AItem), THostWindow(nullptr, wkSelfDrawn), FItem(AItem), Events(*this, AItem) {
        AItem->setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
        AItem->setAcceptHoverEvents(true);
        AItem->setOpaquePainting(true);
        AItem->installEventFilter(this);
        connect(AItem, &QQuickItem::widthChanged, this, &TAdoptedItem::ReportSize);
        connect(AItem, &QQuickItem::heightChanged, this, &TAdoptedItem::ReportSize);
    }

    QWidget* Widget() override { return nullptr; }
    QObject* Object() override { return FItem; }
    bool Adopted() const override { return true; }
    void Attached() override { ReportSize(); }
    void Repaint() override { FItem->update(); }
    void TakeFocus(bool Keyboard) override {
        FItem->forceActiveFocus(Keyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
    }
    bool Focusable() override { return FItem->isEnabled(); }

    void Paint(QPainter* Painter) {
        const QQuickWindow* Scene = FItem->window();
        const qreal Ratio = Scene != nullptr ? Scene->effectiveDevicePixelRatio() : 1.0;
        const QImage View = Events.Picture(std::max(qRound(Ratio), 1));
        if (!View.isNull())
            Painter->drawImage(QPointF(0, 0), View);
        // The scene keeps what shows: the control need not keep its pictures too.
        HostSend(*this, CM_PICTURESHOWN);
    }

private:
    // The control's size is the item's, in whole pixels.
    void ReportSize() {
        const TRect Bounds{0, 0, qRound(FItem->width()), qRound(FItem->height())};
        HostSend(*this, HM_MOVED, 0, reinterpret_cast<LPARAM>(&Bounds));
    }

    bool eventFilter(QObject* Watched, QEvent* E) override {
        if (Watched != FItem || Client == nullptr)
            return false;
        // A press, release or move may be the single-point event Qt Quick makes of a touch, not
        // a QMouseEvent: it is read as the single-point event both are.
        switch (E->type()) {
        case QEvent::FocusIn:
            Events.FocusIn();
            return false;
        case QEvent::FocusOut:
            Events.FocusOut();
            return false;
        case QEvent::MouseButtonPress:
            return Buttons(static_cast<QSinglePointEvent*>(E), WM_LBUTTONDOWN, WM_RBUTTONDOWN,
                           WM_MBUTTONDOWN);
        case QEvent::MouseButtonRelease:
            return Buttons(static_cast<QSinglePointEvent*>(E), WM_LBUTTONUP, WM_RBUTTONUP,
                           WM_MBUTTONUP);
        case QEvent::MouseButtonDblClick:
            return Buttons(static_cast<QSinglePointEvent*>(E), WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK,
                           WM_MBUTTONDBLCLK);
        case QEvent::MouseMove:
            Events.SendMouse(WM_MOUSEMOVE, static_cast<QSinglePointEvent*>(E));
            E->accept();
            return true;
        case QEvent::HoverMove: {
            auto* Hover = static_cast<QHoverEvent*>(E);
            QMouseEvent Move(QEvent::MouseMove, Hover->position(), Hover->scenePosition(),
                             Hover->globalPosition(), Qt::NoButton, Qt::NoButton,
                             Hover->modifiers());
            Events.SendMouse(WM_MOUSEMOVE, &Move);
            return false;
        }
        case QEvent::Wheel:
            return Events.SendWheel(static_cast<QWheelEvent*>(E));
        case QEvent::KeyPress:
            return Key(static_cast<QKeyEvent*>(E));
        case QEvent::KeyRelease:
            return Events.SendKeyUp(static_cast<QKeyEvent*>(E));
        default:
            return false;
        }
    }

    // Buttons the platform has no message for stay ignored and go on to the parent.
    bool Buttons(QSinglePointEvent* E, UINT Left, UINT Right, UINT Middle) {
        E->accept();
        Events.SendButton(E, Left, Right, Middle);
        return E->isAccepted();
    }

    bool Key(QKeyEvent* E) {
        const WORD Key = VirtualKeyOf(E->key(), E->modifiers(), E->nativeScanCode());
        if (Key == 0 || HostLeftToToolkit(Key, HostSend(*this, WM_GETDLGCODE, Key))) {
            E->ignore();
            return false;
        }
        Events.SendKeyDown(E);
        E->accept();
        return true;
    }

    QQuickPaintedItem* const FItem;
    THostEvents Events;
};

TAdoptedItem* AdoptedOf(QQuickPaintedItem* Item) {
    if (Item == nullptr)
        return nullptr;
    for (QObject* Child : Item->children())
        if (auto* Adopted = dynamic_cast<TAdoptedItem*>(Child))
            return Adopted;
    return nullptr;
}

} // namespace

THostWindow* HostAdoptItem(QQuickPaintedItem* Item) {
    return Item != nullptr ? new TAdoptedItem(Item) : nullptr;
}

void HostPaintItem(QQuickPaintedItem* Item, QPainter* Painter) {
    if (TAdoptedItem* Adopted = AdoptedOf(Item); Adopted != nullptr && Adopted->Client != nullptr)
        Adopted->Paint(Painter);
}
