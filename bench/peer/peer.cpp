// SPDX-License-Identifier: MIT
// The yardstick for Project1's start-up: the same window with the same five widgets, built from
// Qt's own classes (a QSlider stands in for the slider-edit control).

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QScreen>
#include <QSlider>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    QWidget Form;
    Form.setWindowTitle("Form1");
    Form.setFixedSize(241, 187);
    QFont Font("Tahoma");
    Font.setPixelSize(11);
    Form.setFont(Font);

    auto* Label1 = new QLabel("Label1", &Form);
    Label1->move(80, 8);
    Label1->adjustSize();
    auto* Label2 = new QLabel("Label2", &Form);
    Label2->move(128, 144);
    Label2->adjustSize();
    auto* Slider = new QSlider(Qt::Horizontal, &Form);
    Slider->setGeometry(24, 48, 201, 36);
    Slider->setRange(-128, 127);
    Slider->setTickPosition(QSlider::TicksBelow);
    auto* CheckBox1 = new QCheckBox(QString::fromUtf8("Двойной щелчок"), &Form);
    CheckBox1->setGeometry(48, 104, 137, 25);
    auto* CheckBox2 = new QCheckBox(QString::fromUtf8("ПКМ"), &Form);
    CheckBox2->setGeometry(48, 144, 57, 25);
    QObject::connect(Slider, &QSlider::valueChanged, Label1, [Label1](int Value) {
        Label1->setNum(Value);
        Label1->adjustSize();
    });

    const QRect Desktop = Form.screen()->availableGeometry();
    Form.move(Desktop.center() - Form.rect().center());
    Form.show();
    CheckBox1->setFocus();
    return QApplication::exec();
}
