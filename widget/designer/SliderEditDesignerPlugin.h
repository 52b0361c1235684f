// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// Describes one of the library's widget classes to Qt Designer: its place in the widget box, its
// icon and texts, the header a form includes, the horizontal editor a form starts with and the
// Qt class it extends. What differs between the classes is the TDescription each is made with.
class TDesignerWidget : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    struct TDescription {
        // The class, as forms name it; its header is SliderEdit/<Name>.h.
        QString Name;
        // The Qt class it derives from, which forms write so that uic and Designer treat it as
        // one.
        QString Extends;
        QString ToolTip;
        QString WhatsThis;
        // The icon's file in the resources at each size, with %1 for the size ("16x16").
        QString IconFile;
        QWidget* (*Create)(QWidget* Parent);
    };

    TDesignerWidget(TDescription ADescription, QObject* Parent);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget* createWidget(QWidget* parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface* core) override;
    QString domXml() const override;

private:
    const TDescription Description;
    bool Initialized = false;
};

// The plugin Designer loads: one description for each widget class of the library, in one
// widget-box group.
class SliderEditDesignerPlugin : public QObject, public QDesignerCustomWidgetCollectionInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QDesignerCustomWidgetCollectionInterface_iid)
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit SliderEditDesignerPlugin(QObject* parent = nullptr);

    QList<QDesignerCustomWidgetInterface*> customWidgets() const override;

private:
    QList<QDesignerCustomWidgetInterface*> Widgets;
};
