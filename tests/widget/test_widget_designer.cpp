// SPDX-License-Identifier: MIT
// The Designer plugin as Qt Designer meets it: the built plugin loaded by QPluginLoader from
// its file, and forms holding the widget built through the plugin by QUiLoader, which creates
// custom widgets and sets their properties as Designer's own form editor does.

#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonObject>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QUiLoader>
#include <QWidget>
#include <QXmlStreamReader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <SliderEdit/SliderEditWidget.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "WidgetTestSupport.h"

namespace {

const QString kPluginFile = QStringLiteral(SLIDEREDIT_DESIGNER_PLUGIN);

// The plugin's widget descriptions, from a single one or from a collection; empty when the
// plugin does not load.
std::vector<QDesignerCustomWidgetInterface*> CustomWidgets(QObject* Instance) {
    if (auto* Collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(Instance)) {
        const QList<QDesignerCustomWidgetInterface*> All = Collection->customWidgets();
        return {All.begin(), All.end()};
    }
    if (auto* One = qobject_cast<QDesignerCustomWidgetInterface*>(Instance))
        return {One};
    return {};
}

class DesignerPlugin : public ::testing::Test {
protected:
    void SetUp() override {
        WarningsSeen().clear();
        Loader = std::make_unique<QPluginLoader>(kPluginFile);
        ASSERT_TRUE(Loader->load()) << Loader->errorString().toStdString();
        for (QDesignerCustomWidgetInterface* Widget : CustomWidgets(Loader->instance()))
            if (Widget->name() == QLatin1String("SliderEditWidget"))
                Interface = Widget;
        ASSERT_NE(Interface, nullptr) << "the plugin offers no SliderEditWidget";
    }
    void TearDown() override { EXPECT_EQ(WarningsSeen(), std::vector<std::string>{}); }

    // A form read as Designer's form builder reads it, with the plugins of the build only (an
    // installed copy of the same plugin stays out).
    std::unique_ptr<QWidget> LoadForm(const QString& Xml) {
        QUiLoader Ui;
        Ui.clearPluginPaths();
        Ui.addPluginPath(QFileInfo(kPluginFile).absolutePath());
        EXPECT_TRUE(Ui.availableWidgets().contains(QStringLiteral("SliderEditWidget")));
        QByteArray Bytes = Xml.toUtf8();
        QBuffer Buffer(&Bytes);
        Buffer.open(QIODevice::ReadOnly);
        std::unique_ptr<QWidget> Form(Ui.load(&Buffer));
        EXPECT_NE(Form, nullptr) << Ui.errorString().toStdString();
        return Form;
    }

    std::unique_ptr<QPluginLoader> Loader;
    QDesignerCustomWidgetInterface* Interface = nullptr;
};

TEST_F(DesignerPlugin, ItsMetadataNamesDesignersWidgetInterface) {
    const QJsonObject Meta = Loader->metaData();
    EXPECT_EQ(Meta.value(QStringLiteral("IID")).toString(),
              QLatin1String(QDesignerCustomWidgetInterface_iid));
    EXPECT_EQ(Meta.value(QStringLiteral("className")).toString(),
              QLatin1String("SliderEditDesignerPlugin"));
}

TEST_F(DesignerPlugin, DescribesTheWidgetForTheWidgetBox) {
    EXPECT_EQ(Interface->group(), QLatin1String("Slider-edit"));
    EXPECT_EQ(Interface->includeFile(), QLatin1String("<SliderEdit/SliderEditWidget.h>"));
    EXPECT_FALSE(Interface->toolTip().isEmpty());
    EXPECT_GT(Interface->whatsThis().size(), Interface->toolTip().size());
    EXPECT_FALSE(Interface->isContainer());
    EXPECT_FALSE(Interface->isInitialized());
    Interface->initialize(nullptr);
    EXPECT_TRUE(Interface->isInitialized());
}

TEST_F(DesignerPlugin, ItsIconIsTheProgramsAtEachSizeItHolds) {
    const QIcon Icon = Interface->icon();
    ASSERT_FALSE(Icon.isNull());
    for (int Size : {16, 24, 32, 48}) {
        SCOPED_TRACE(Size);
        const QString Path =
            QStringLiteral(SOURCE_ROOT "/app/icons/hicolor/%1x%1/apps/project1.png").arg(Size);
        const QImage Expected = QImage(Path).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(Expected.isNull()) << Path.toStdString();
        const QImage Shown =
            Icon.pixmap(QSize(Size, Size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(Shown, Expected);
    }
}

TEST_F(DesignerPlugin, CreatesASliderEditWidgetInTheGivenParent) {
    QWidget Parent;
    QWidget* Made = Interface->createWidget(&Parent);
    auto* Edit = qobject_cast<SliderEditWidget*>(Made);
    ASSERT_NE(Edit, nullptr);
    EXPECT_EQ(Edit->parentWidget(), &Parent);
}

// What a form starts with when the widget is dropped on it: the widget's class, which extends
// QAbstractSlider, and a horizontal editor at its size hint.
TEST_F(DesignerPlugin, ANewFormWidgetIsAHorizontalEditorOfItsHintedSize) {
    QXmlStreamReader Xml(Interface->domXml());
    QString Class, Extends;
    while (!Xml.atEnd()) {
        if (Xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (Xml.name() == QLatin1String("widget") && Class.isEmpty())
            Class = Xml.attributes().value(QLatin1String("class")).toString();
        else if (Xml.name() == QLatin1String("extends"))
            Extends = Xml.readElementText();
    }
    EXPECT_FALSE(Xml.hasError()) << Xml.errorString().toStdString();
    EXPECT_EQ(Class, Interface->name());
    EXPECT_EQ(Extends, QLatin1String("QAbstractSlider"));

    const std::unique_ptr<QWidget> Form = LoadForm(Interface->domXml());
    auto* Edit = qobject_cast<SliderEditWidget*>(Form.get());
    ASSERT_NE(Edit, nullptr);
    EXPECT_EQ(Edit->orientation(), Qt::Horizontal);
    EXPECT_EQ(Edit->size(), QSize(140, 36));
    EXPECT_EQ(Edit->size(), Edit->sizeHint());
}

// Every property a form may set, the slider's and the widget's own, with a value other than its
// default, as Designer writes it.
struct TFormProperty {
    const char* Name;
    const char* Xml;
    QVariant Expected;
};

const std::vector<TFormProperty>& FormProperties() {
    static const std::vector<TFormProperty> Properties = {
        {"minimum", "<number>-60</number>", -60},
        {"maximum", "<number>70</number>", 70},
        {"singleStep", "<number>3</number>", 3},
        {"pageStep", "<number>15</number>", 15},
        {"value", "<number>42</number>", 42},
        {"sliderPosition", "<number>42</number>", 42},
        {"tracking", "<bool>false</bool>", false},
        {"orientation", "<enum>Qt::Horizontal</enum>", int(Qt::Horizontal)},
        {"invertedAppearance", "<bool>true</bool>", true},
        {"invertedControls", "<bool>true</bool>", true},
        {"largeStep", "<number>40</number>", 40},
        {"prefix", "<string>Gain </string>", QStringLiteral("Gain ")},
        {"suffix", "<string> dB</string>", QStringLiteral(" dB")},
        {"specialValueText", "<string>Off</string>", QStringLiteral("Off")},
        {"keyboardTracking", "<bool>false</bool>", false},
        {"tickStyle", "<enum>SliderEditWidget::MinMaxTicks</enum>",
         int(SliderEditWidget::MinMaxTicks)},
        {"displayWidth", "<number>44</number>", 44},
        {"sliderWidth", "<number>11</number>", 11},
        {"spinButtonHeight", "<number>12</number>", 12},
        {"bevelStyle", "<enum>SliderEditWidget::LoweredBevel</enum>",
         int(SliderEditWidget::LoweredBevel)},
        {"bevelWidth", "<number>2</number>", 2},
        {"borderWidth", "<number>3</number>", 3},
        {"focusFrame", "<bool>true</bool>", true},
        {"backgroundColor", "<color><red>10</red><green>20</green><blue>30</blue></color>",
         QColor(10, 20, 30)},
        {"displayBackgroundColor", "<color><red>0</red><green>0</green><blue>80</blue></color>",
         QColor(0, 0, 80)},
        {"displayFrameColor", "<color><red>90</red><green>0</green><blue>0</blue></color>",
         QColor(90, 0, 0)},
        {"displayTextColor", "<color><red>255</red><green>200</green><blue>0</blue></color>",
         QColor(255, 200, 0)},
        {"rulerColor", "<color><red>1</red><green>2</green><blue>3</blue></color>",
         QColor(1, 2, 3)},
        {"sliderBorderColor", "<color><red>100</red><green>110</green><blue>120</blue></color>",
         QColor(100, 110, 120)},
        {"sliderTopColor", "<color><red>200</red><green>190</green><blue>180</blue></color>",
         QColor(200, 190, 180)},
        {"sliderMarkColor", "<color><red>255</red><green>0</green><blue>255</blue></color>",
         QColor(255, 0, 255)},
        {"tickColor", "<color><red>7</red><green>8</green><blue>9</blue></color>", QColor(7, 8, 9)},
    };
    return Properties;
}

// Designer's property editor lists what is designable, sets what is also writable and saves
// what is stored: every property of the slider and of the widget, but QAbstractSlider's
// sliderDown, which it hides; the readout's text is shown and cannot be set.
TEST_F(DesignerPlugin, EverySliderAndOwnPropertyIsShownAndTheSettableOnesAreInTheTable) {
    const QMetaObject& Meta = SliderEditWidget::staticMetaObject;
    std::set<std::string> Settable, ReadOnly, Hidden, Table;
    for (int I = QAbstractSlider::staticMetaObject.propertyOffset(); I < Meta.propertyCount();
         ++I) {
        const QMetaProperty Property = Meta.property(I);
        SCOPED_TRACE(Property.name());
        if (!Property.isDesignable())
            Hidden.insert(Property.name());
        else if (!Property.isWritable())
            ReadOnly.insert(Property.name());
        else {
            EXPECT_TRUE(Property.isStored());
            Settable.insert(Property.name());
        }
    }
    for (const TFormProperty& P : FormProperties())
        Table.insert(P.Name);
    EXPECT_EQ(Settable, Table);
    EXPECT_EQ(ReadOnly, std::set<std::string>{"text"});
    EXPECT_EQ(Hidden, std::set<std::string>{"sliderDown"});
}

TEST_F(DesignerPlugin, EveryPropertyAFormSetsTakesEffectOnTheWidget) {
    // In the order of the meta object, which is the order Designer writes them in: the range
    // before the value.
    const QMetaObject& Meta = SliderEditWidget::staticMetaObject;
    std::vector<const TFormProperty*> InOrder;
    for (const TFormProperty& P : FormProperties())
        InOrder.push_back(&P);
    std::sort(InOrder.begin(), InOrder.end(), [&](const TFormProperty* A, const TFormProperty* B) {
        return Meta.indexOfProperty(A->Name) < Meta.indexOfProperty(B->Name);
    });
    QString Properties;
    for (const TFormProperty* P : InOrder)
        Properties += QStringLiteral("<property name=\"%1\">%2</property>\n")
                          .arg(QLatin1String(P->Name), QLatin1String(P->Xml));
    const QString Xml = QStringLiteral(R"(<ui version="4.0">
 <class>Form</class>
 <widget class="QWidget" name="Form">
  <widget class="SliderEditWidget" name="sliderEdit">%1</widget>
 </widget>
</ui>
)")
                            .arg(Properties);
    const std::unique_ptr<QWidget> Form = LoadForm(Xml);
    ASSERT_NE(Form, nullptr);
    auto* Edit = Form->findChild<SliderEditWidget*>(QStringLiteral("sliderEdit"));
    ASSERT_NE(Edit, nullptr);
    for (const TFormProperty& P : FormProperties()) {
        SCOPED_TRACE(P.Name);
        const QVariant Read = Edit->property(P.Name);
        if (P.Expected.typeId() == QMetaType::QColor)
            EXPECT_EQ(Read.value<QColor>().rgb(), P.Expected.value<QColor>().rgb());
        else if (P.Expected.typeId() == QMetaType::QString)
            EXPECT_EQ(Read.toString(), P.Expected.toString());
        else
            EXPECT_EQ(Read.toInt(), P.Expected.toInt());
    }
    // The readout shows the form's texts around the value, and the special text at the minimum.
    EXPECT_EQ(Edit->text(), QLatin1String("Gain 42 dB"));
    Edit->setValue(Edit->minimum());
    EXPECT_EQ(Edit->text(), QLatin1String("Off"));
}

} // namespace
