// SPDX-License-Identifier: MIT
// The Designer plugin as Qt Designer meets it: the built plugin loaded by QPluginLoader from
// its file, and forms holding each of the library's widgets built through the plugin by
// QUiLoader, which creates custom widgets and sets their properties as Designer's own form
// editor does.

#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QJsonObject>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QUiLoader>
#include <QWidget>
#include <QXmlStreamReader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <SliderEdit/DoubleSliderEditWidget.h>
#include <SliderEdit/SliderEditWidget.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "WidgetTestSupport.h"

namespace {

// Two things drive these tests: the plugin file named here and the table in DesignerCases(), which
// has one row per widget class. The DesignerPlugin fixture loads the file for each test and
// collects the widget descriptions, and DesignerWidget narrows that to the description of the row
// under test. LoadForm turns form XML into live widgets, either from the description's own
// domXml() or from XML assembled out of the row's properties. One test holds the table equal to
// the settable properties in the meta object, so the test that sets every row in a form covers all
// of them. Warnings gathered by the shared test support are cleared before the plugin loads and
// must still be empty when the test ends.
const QString kPluginFile = QStringLiteral(SLIDEREDIT_DESIGNER_PLUGIN);

// The plugin's widget descriptions, from a single one or from a collection; empty when the
// plugin does not load.
std::vector<QDesignerCustomWidgetInterface*> CustomWidgets(QObject* Instance) {
    // A null Instance fails both casts and reaches the empty return, so a failed load needs no
    // check of its own. The vector borrows the pointers and keeps the order the collection gives,
    // which the tests on names and icons rely on.
    if (auto* Collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(Instance)) {
        // customWidgets() returns its list by value, so it is kept in a local: two separate calls
        // would give a begin and an end from different lists.
        const QList<QDesignerCustomWidgetInterface*> All = Collection->customWidgets();
        return {All.begin(), All.end()};
    }
    if (auto* One = qobject_cast<QDesignerCustomWidgetInterface*>(Instance))
        return {One};
    return {};
}

// Every property a form may set, the base class's and the widget's own, with a value other than
// its default, as Designer writes it.
struct TFormProperty {
    // The name as the meta object knows it; it is used to sort the rows, to write the form and to
    // read the value back.
    const char* Name;
    // The element inside the property tag. WIDGET:: stands for the class under test, so that one
    // row serves both widgets; PropertyXml fills it in.
    const char* Xml;
    // The type held here picks the comparison in the test that reads the properties back.
    // Enumerators, flags and booleans are compared as integers, so WheelWhenFocused is expected as
    // 1.
    QVariant Expected;
};

// The look both widgets share.
const std::vector<TFormProperty> kLookProperties = {
    {"exponent", "<double>2.500000000000000</double>", 2.5},
    {"wheelPolicy", "<enum>WIDGET::WheelWhenFocused</enum>", 1},
    {"appearance", "<enum>WIDGET::NativeAppearance</enum>", 1},
    {"tickStyle", "<enum>WIDGET::MinMaxTicks</enum>", 1},
    {"displayWidth", "<number>44</number>", 44},
    {"sliderWidth", "<number>11</number>", 11},
    {"spinButtonHeight", "<number>12</number>", 12},
    {"bevelStyle", "<enum>WIDGET::LoweredBevel</enum>", 1},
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
    {"rulerColor", "<color><red>1</red><green>2</green><blue>3</blue></color>", QColor(1, 2, 3)},
    {"sliderBorderColor", "<color><red>100</red><green>110</green><blue>120</blue></color>",
     QColor(100, 110, 120)},
    {"sliderTopColor", "<color><red>200</red><green>190</green><blue>180</blue></color>",
     QColor(200, 190, 180)},
    {"sliderMarkColor", "<color><red>255</red><green>0</green><blue>255</blue></color>",
     QColor(255, 0, 255)},
    {"tickColor", "<color><red>7</red><green>8</green><blue>9</blue></color>", QColor(7, 8, 9)},
};

// Appends without looking for duplicates: a name in both lists stays twice, and the test that
// compares the table with the meta object reports it. The order of the result does not matter,
// since the form test sorts the rows itself.
std::vector<TFormProperty> WithLook(std::vector<TFormProperty> Own) {
    Own.insert(Own.end(), kLookProperties.begin(), kLookProperties.end());
    return Own;
}

// What Designer is told of one widget class, and what a form with it gives.
struct TDesignerCase {
    // Also the key for Find, the class written into the form XML and the suffix of the test's
    // name, so it must be the exact class name and hold only characters GoogleTest accepts in a
    // name.
    const char* Name;
    // Checked against both the description's XML and the real superclass, so a change of base
    // class has to be made in the XML and here together.
    const char* Extends;
    // Compared by address, which accepts this exact class and neither a subclass nor its Qt base.
    const QMetaObject* Meta;
    // The Qt class whose properties and the widget's own the property editor shows.
    const QMetaObject* Base;
    // The icon's file in the source tree at each size, with %1 for the size.
    const char* IconFile;
    // Must name each property that is designable and writable exactly once, from Base down to the
    // widget itself.
    std::vector<TFormProperty> Properties;
    // Properties that are designable but have no setter.
    std::set<std::string> ReadOnly;
    // Properties that are not designable, whether or not they can be written.
    std::set<std::string> Hidden;
    // The readout after a form with every property in the table, and at the minimum.
    const char* FormText;
    // The special value text alone, without prefix or suffix.
    const char* MinimumText;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TDesignerCase. Without it a failing test would print its parameter as raw bytes.
void PrintTo(const TDesignerCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

const std::vector<TDesignerCase>& DesignerCases() {
    // Built on the first call and shared by every later one. The values in a row have to agree
    // with each other, because they are all set on one widget: in the first row 42 lies within the
    // range -60 to 70 and the soft range -40 to 50, and value and sliderPosition are both 42. With
    // the prefix and suffix that reads "Gain 42 dB". In the second row one decimal is enough for
    // -6.5, 0.5 and 2.5.
    static const std::vector<TDesignerCase> Cases = {
        {"SliderEditWidget",
         "QAbstractSlider",
         &SliderEditWidget::staticMetaObject,
         &QAbstractSlider::staticMetaObject,
         SOURCE_ROOT "/app/icons/hicolor/%1x%1/apps/project1.png",
         WithLook({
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
             {"scale", "<enum>SliderEditWidget::LogarithmicScale</enum>",
              int(SliderEditWidget::LogarithmicScale)},
             {"softMinimum", "<number>-40</number>", -40},
             {"softMaximum", "<number>50</number>", 50},
             {"tickInterval", "<number>5</number>", 5},
             {"wrapping", "<bool>true</bool>", true},
             {"readOnly", "<bool>true</bool>", true},
             {"alignment", "<set>Qt::AlignRight</set>", int(Qt::AlignRight)},
             {"resetValue", "<number>-10</number>", -10},
         }),
         {"text"},
         // QAbstractSlider's, which Designer hides.
         {"sliderDown"},
         "Gain 42 dB",
         "Off"},
        {"DoubleSliderEditWidget",
         "QDoubleSpinBox",
         &DoubleSliderEditWidget::staticMetaObject,
         &QAbstractSpinBox::staticMetaObject,
         SOURCE_ROOT "/app/icons/designer/%1x%1/doubleslideredit.png",
         WithLook({
             {"wrapping", "<bool>true</bool>", true},
             {"frame", "<bool>false</bool>", false},
             {"alignment", "<set>Qt::AlignRight</set>", int(Qt::AlignRight)},
             {"readOnly", "<bool>true</bool>", true},
             {"buttonSymbols", "<enum>QAbstractSpinBox::NoButtons</enum>",
              int(QAbstractSpinBox::NoButtons)},
             {"specialValueText", "<string>Off</string>", QStringLiteral("Off")},
             {"accelerated", "<bool>true</bool>", true},
             {"correctionMode", "<enum>QAbstractSpinBox::CorrectToNearestValue</enum>",
              int(QAbstractSpinBox::CorrectToNearestValue)},
             {"keyboardTracking", "<bool>false</bool>", false},
             {"showGroupSeparator", "<bool>true</bool>", true},
             {"prefix", "<string>Gain </string>", QStringLiteral("Gain ")},
             {"suffix", "<string> dB</string>", QStringLiteral(" dB")},
             {"decimals", "<number>1</number>", 1},
             {"minimum", "<double>-60.000000000000000</double>", -60.0},
             {"maximum", "<double>12.000000000000000</double>", 12.0},
             {"singleStep", "<double>0.500000000000000</double>", 0.5},
             {"stepType", "<enum>QAbstractSpinBox::AdaptiveDecimalStepType</enum>",
              int(QAbstractSpinBox::AdaptiveDecimalStepType)},
             {"value", "<double>-6.500000000000000</double>", -6.5},
             {"orientation", "<enum>Qt::Horizontal</enum>", int(Qt::Horizontal)},
             {"pageStep", "<double>2.500000000000000</double>", 2.5},
             {"largeStep", "<double>20.000000000000000</double>", 20.0},
             {"tracking", "<bool>false</bool>", false},
             {"invertedAppearance", "<bool>true</bool>", true},
             {"invertedControls", "<bool>true</bool>", true},
             {"scale", "<enum>DoubleSliderEditWidget::LogarithmicScale</enum>",
              int(DoubleSliderEditWidget::LogarithmicScale)},
             {"softMinimum", "<double>-40.000000000000000</double>", -40.0},
             {"softMaximum", "<double>6.500000000000000</double>", 6.5},
             {"tickInterval", "<double>0.500000000000000</double>", 0.5},
             {"resetValue", "<double>-10.000000000000000</double>", -10.0},
         }),
         // QAbstractSpinBox's and QDoubleSpinBox's read-only ones, and the thumb's.
         {"text", "acceptableInput", "cleanText", "sliderDown", "sliderPosition"},
         {},
         "Gain -6.5 dB",
         "Off"},
    };
    return Cases;
}

// The XML of a property, with the widget's class for WIDGET in an enumerator.
QString PropertyXml(const TFormProperty& P, const char* Class) {
    // Both texts go into a single arg call, so a percent sign in the value is not taken for a
    // place marker. The replacement is case-sensitive: for SliderEditWidget, WIDGET::MinMaxTicks
    // becomes SliderEditWidget::MinMaxTicks, while a row that already spells out a class, such as
    // QAbstractSpinBox::NoButtons, passes through unchanged.
    return QStringLiteral("<property name=\"%1\">%2</property>\n")
        .arg(QLatin1String(P.Name),
             QString::fromLatin1(P.Xml).replace(QLatin1String("WIDGET::"),
                                                QLatin1String(Class) + QLatin1String("::")));
}

class DesignerPlugin : public ::testing::Test {
protected:
    // The warnings are cleared before the load, so that one raised by loading the plugin counts
    // too. If the load fails, the assertion leaves this function with Widgets empty, and
    // GoogleTest skips the test body.
    void SetUp() override {
        WarningsSeen().clear();
        Loader = std::make_unique<QPluginLoader>(kPluginFile);
        ASSERT_TRUE(Loader->load()) << Loader->errorString().toStdString();
        Widgets = CustomWidgets(Loader->instance());
    }
    // Runs after the body's locals are gone, so warnings from destroying a form are caught as
    // well. Comparing with an empty list, rather than testing for emptiness, makes a failure print
    // the warnings themselves.
    void TearDown() override { EXPECT_EQ(WarningsSeen(), std::vector<std::string>{}); }

    // Gives the first description with that class name, or null when there is none; the caller
    // does not own it.
    QDesignerCustomWidgetInterface* Find(const char* Name) const {
        for (QDesignerCustomWidgetInterface* Widget : Widgets)
            if (Widget->name() == QLatin1String(Name))
                return Widget;
        return nullptr;
    }

    // A form read as Designer's form builder reads it, with the plugins of the build only (an
    // installed copy of the same plugin stays out).
    std::unique_ptr<QWidget> LoadForm(const QString& Xml) {
        QUiLoader Ui;
        // Clearing has to come before adding, or the build's own directory would be dropped with
        // the default ones.
        Ui.clearPluginPaths();
        // The loader takes directories, not files, so the plugin is found by the folder that holds
        // it.
        Ui.addPluginPath(QFileInfo(kPluginFile).absolutePath());
        // Checked before the form is read, so that a plugin the loader did not pick up is reported
        // by class name and not only through a wrong widget later.
        for (const TDesignerCase& Case : DesignerCases())
            EXPECT_TRUE(Ui.availableWidgets().contains(QLatin1String(Case.Name))) << Case.Name;
        QByteArray Bytes = Xml.toUtf8();
        // The buffer works on Bytes through a pointer, so Bytes must be declared first and outlive
        // it.
        QBuffer Buffer(&Bytes);
        Buffer.open(QIODevice::ReadOnly);
        // Loaded without a parent, so the form belongs to the caller. It is null when the XML
        // cannot be read; the check below only records that, and callers assert again before they
        // use the form.
        std::unique_ptr<QWidget> Form(Ui.load(&Buffer));
        EXPECT_NE(Form, nullptr) << Ui.errorString().toStdString();
        return Form;
    }

    std::unique_ptr<QPluginLoader> Loader;
    // Borrowed from the plugin's instance, so nothing here deletes them.
    std::vector<QDesignerCustomWidgetInterface*> Widgets;
};

// The interface identifier is compared with the macro from Qt's own header, so a plugin exported
// under any other identifier fails here.
TEST_F(DesignerPlugin, ItsMetadataNamesDesignersCollectionInterface) {
    const QJsonObject Meta = Loader->metaData();
    EXPECT_EQ(Meta.value(QStringLiteral("IID")).toString(),
              QLatin1String(QDesignerCustomWidgetCollectionInterface_iid));
    EXPECT_EQ(Meta.value(QStringLiteral("className")).toString(),
              QLatin1String("SliderEditDesignerPlugin"));
}

// The names are kept in a vector, not a set, so a missing, extra or repeated widget fails, and so
// does a change of order.
TEST_F(DesignerPlugin, OffersEachWidgetOfTheLibraryOnceInOneGroup) {
    std::vector<std::string> Names;
    for (QDesignerCustomWidgetInterface* Widget : Widgets) {
        Names.push_back(Widget->name().toStdString());
        EXPECT_EQ(Widget->group(), QLatin1String("Slider-edit"));
    }
    EXPECT_EQ(Names, (std::vector<std::string>{"SliderEditWidget", "DoubleSliderEditWidget"}));
}

TEST_F(DesignerPlugin, EachWidgetHasAnIconOfItsOwn) {
    // Fatal, because the lines below index both entries.
    ASSERT_EQ(Widgets.size(), 2u);
    // The explicit pixel ratio of 1.0 asks for 16 by 16 real pixels whatever the screen's scale.
    const QImage First = Widgets[0]->icon().pixmap(QSize(16, 16), 1.0).toImage();
    const QImage Second = Widgets[1]->icon().pixmap(QSize(16, 16), 1.0).toImage();
    EXPECT_FALSE(First.isNull());
    EXPECT_NE(First, Second);
}

class DesignerWidget : public DesignerPlugin, public ::testing::WithParamInterface<TDesignerCase> {
protected:
    // A fatal failure in the base SetUp returns only from that function, not from this one.
    // Widgets is then empty, Find gives null and the assertion here stops the test before its body
    // uses Interface.
    void SetUp() override {
        DesignerPlugin::SetUp();
        Interface = Find(GetParam().Name);
        ASSERT_NE(Interface, nullptr) << "the plugin offers no " << GetParam().Name;
    }

    // One of the pointers in Widgets, and never null once a test body runs.
    QDesignerCustomWidgetInterface* Interface = nullptr;
};

TEST_P(DesignerWidget, DescribesTheWidgetForTheWidgetBox) {
    EXPECT_EQ(Interface->group(), QLatin1String("Slider-edit"));
    // For the first row this is <SliderEdit/SliderEditWidget.h>, the include line of the public
    // header.
    EXPECT_EQ(Interface->includeFile(),
              QStringLiteral("<SliderEdit/%1.h>").arg(QLatin1String(GetParam().Name)));
    EXPECT_FALSE(Interface->toolTip().isEmpty());
    EXPECT_GT(Interface->whatsThis().size(), Interface->toolTip().size());
    EXPECT_FALSE(Interface->isContainer());
    // The state lives in the plugin's object, so it has to be read before initialize() changes it.
    // No form editor is passed, so initialize() must cope with null.
    EXPECT_FALSE(Interface->isInitialized());
    Interface->initialize(nullptr);
    EXPECT_TRUE(Interface->isInitialized());
}

TEST_P(DesignerWidget, ItsIconIsTheDrawnOneAtEachSizeItHolds) {
    const QIcon Icon = Interface->icon();
    ASSERT_FALSE(Icon.isNull());
    for (int Size : {16, 24, 32, 48}) {
        SCOPED_TRACE(Size);
        // One arg call replaces both markers in the path: size 24 gives the folder 24x24.
        const QString Path = QString::fromLatin1(GetParam().IconFile).arg(Size);
        // QImage equality also compares the pixel format, so both sides are converted to the same
        // one. Converting a null image gives a null image, so a missing file still trips the
        // assertion below.
        const QImage Expected = QImage(Path).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(Expected.isNull()) << Path.toStdString();
        const QImage Shown =
            Icon.pixmap(QSize(Size, Size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(Shown, Expected);
    }
}

TEST_P(DesignerWidget, CreatesTheWidgetInTheGivenParent) {
    QWidget Parent;
    QWidget* Made = Interface->createWidget(&Parent);
    // The cast also accepts a subclass; the next check pins the exact class. Parent is on the
    // stack and deletes the new widget when the test ends.
    ASSERT_NE(GetParam().Meta->cast(Made), nullptr);
    EXPECT_EQ(Made->metaObject(), GetParam().Meta);
    EXPECT_EQ(Made->parentWidget(), &Parent);
}

// What a form starts with when the widget is dropped on it: the widget's class, which extends
// its Qt base, and a horizontal editor at its size hint.
TEST_P(DesignerWidget, ANewFormWidgetIsAHorizontalEditorOfItsHintedSize) {
    // The XML is read directly first, because a loaded form no longer shows which base the
    // description declared.
    QXmlStreamReader Xml(Interface->domXml());
    QString Class, Extends;
    while (!Xml.atEnd()) {
        if (Xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Only the first widget element counts, being the outermost; a nested one would not
        // replace the class.
        if (Xml.name() == QLatin1String("widget") && Class.isEmpty())
            Class = Xml.attributes().value(QLatin1String("class")).toString();
        else if (Xml.name() == QLatin1String("extends"))
            Extends = Xml.readElementText();
    }
    // atEnd() is also true after a parse error, so the loop ends either way and the error has to
    // be asked for afterwards.
    EXPECT_FALSE(Xml.hasError()) << Xml.errorString().toStdString();
    EXPECT_EQ(Class, Interface->name());
    EXPECT_EQ(Extends, QLatin1String(GetParam().Extends));
    // Ties the declared base to the compiled class, so the XML and the table cannot agree on a
    // wrong one.
    EXPECT_EQ(Extends, QLatin1String(GetParam().Meta->superClass()->className()));

    const std::unique_ptr<QWidget> Form = LoadForm(Interface->domXml());
    ASSERT_NE(Form, nullptr);
    // The root of the loaded form is the editor itself, not a container around it and not a plain
    // Qt base put in its place.
    ASSERT_EQ(Form->metaObject(), GetParam().Meta);
    EXPECT_EQ(Form->property("orientation").toInt(), int(Qt::Horizontal));
    EXPECT_EQ(Form->height(), 36);
    EXPECT_GE(Form->width(), 140);
    EXPECT_EQ(Form->size(), Form->sizeHint());
}

// Designer's property editor lists what is designable, sets what is also writable and saves
// what is stored: every property of the Qt base and of the widget, but those the base hides;
// the read-only ones are shown and cannot be set.
TEST_P(DesignerWidget, EveryBaseAndOwnPropertyIsShownAndTheSettableOnesAreInTheTable) {
    const QMetaObject& Meta = *GetParam().Meta;
    std::set<std::string> Settable, ReadOnly, Hidden, Table;
    // Starting at the offset of Base leaves out the properties of QWidget and QObject. For
    // DoubleSliderEditWidget the base is QAbstractSpinBox, so those QDoubleSpinBox adds in between
    // are covered too.
    for (int I = GetParam().Base->propertyOffset(); I < Meta.propertyCount(); ++I) {
        const QMetaProperty Property = Meta.property(I);
        SCOPED_TRACE(Property.name());
        // Designable is asked first, so a property that can be written but is not designable
        // counts as hidden and needs no row in the table.
        if (!Property.isDesignable())
            Hidden.insert(Property.name());
        else if (!Property.isWritable())
            ReadOnly.insert(Property.name());
        else {
            EXPECT_TRUE(Property.isStored());
            Settable.insert(Property.name());
        }
    }
    // insert reports false in second when the name is already there, which a plain comparison of
    // sets would not show.
    for (const TFormProperty& P : GetParam().Properties)
        EXPECT_TRUE(Table.insert(P.Name).second) << P.Name << " is twice in the table";
    // Equality works both ways: a new property without a row fails, and so does a row whose
    // property has been removed or renamed.
    EXPECT_EQ(Settable, Table);
    EXPECT_EQ(ReadOnly, GetParam().ReadOnly);
    EXPECT_EQ(Hidden, GetParam().Hidden);
}

TEST_P(DesignerWidget, EveryPropertyAFormSetsTakesEffectOnTheWidget) {
    // In the order of the meta object, which is the order Designer writes them in: the range
    // before the value.
    const QMetaObject& Meta = *GetParam().Meta;
    std::vector<const TFormProperty*> InOrder;
    for (const TFormProperty& P : GetParam().Properties)
        InOrder.push_back(&P);
    // The table is const, so pointers to its rows are sorted instead. The order matters because a
    // value set before its range would be held to the range in force at that moment.
    std::sort(InOrder.begin(), InOrder.end(), [&](const TFormProperty* A, const TFormProperty* B) {
        return Meta.indexOfProperty(A->Name) < Meta.indexOfProperty(B->Name);
    });
    QString Properties;
    for (const TFormProperty* P : InOrder)
        Properties += PropertyXml(*P, GetParam().Name);
    // The editor sits inside a plain QWidget, as in a real form, and is found again by its object
    // name. The property text goes in with the class name in one arg call, so its contents are not
    // scanned for markers.
    const QString Xml = QStringLiteral(R"(<ui version="4.0">
 <class>Form</class>
 <widget class="QWidget" name="Form">
  <widget class="%1" name="sliderEdit">%2</widget>
 </widget>
</ui>
)")
                            .arg(QLatin1String(GetParam().Name), Properties);
    const std::unique_ptr<QWidget> Form = LoadForm(Xml);
    ASSERT_NE(Form, nullptr);
    QWidget* Edit = Form->findChild<QWidget*>(QStringLiteral("sliderEdit"));
    ASSERT_NE(Edit, nullptr);
    // Makes sure the form really holds the custom class before its properties are read.
    ASSERT_EQ(Edit->metaObject(), &Meta);
    // The values are read only after the whole form is built, so a property that a later one
    // disturbed shows up here.
    for (const TFormProperty& P : GetParam().Properties) {
        SCOPED_TRACE(P.Name);
        const QVariant Read = Edit->property(P.Name);
        // Colours are compared by their 8-bit channels, so a difference in how QColor stores them
        // does not count. The last branch takes enumerators, flags, integers and booleans, where
        // true reads as 1.
        if (P.Expected.typeId() == QMetaType::QColor)
            EXPECT_EQ(Read.value<QColor>().rgb(), P.Expected.value<QColor>().rgb());
        else if (P.Expected.typeId() == QMetaType::QString)
            EXPECT_EQ(Read.toString(), P.Expected.toString());
        else if (P.Expected.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(Read.toDouble(), P.Expected.toDouble());
        else
            EXPECT_EQ(Read.toInt(), P.Expected.toInt());
    }
    // The readout shows the form's texts around the value, and the special text at the minimum.
    EXPECT_EQ(Edit->property("text").toString(), QLatin1String(GetParam().FormText));
    // The form left readOnly on, so this also shows that a program can still set the value. At -60
    // the text is "Off" and not "Gain Off dB".
    Edit->setProperty("value", Edit->property("minimum"));
    EXPECT_EQ(Edit->property("text").toString(), QLatin1String(GetParam().MinimumText));
}

// Runs each DesignerWidget test once per row, so a widget added to DesignerCases() gets all of
// them without further code.
INSTANTIATE_TEST_SUITE_P(EachClass, DesignerWidget, ::testing::ValuesIn(DesignerCases()),
                         [](const ::testing::TestParamInfo<TDesignerCase>& Info) {
                             // Without a name function the tests would end in an index; with it
                             // they end in the class name, which must be different for each row.
                             return std::string(Info.param.Name);
                         });

} // namespace
