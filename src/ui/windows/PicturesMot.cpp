#include "ui/windows/PicturesMot.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "catalog/VelmoraCat.h"
#include "model/CalcState.h"
#include "ui/windows/Desktop.h"
#include "ui/windows/MotorPictures.h"

PicturesMot::PicturesMot(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("Pictures_Mot");
    setWindowTitle("Picture");
    resize(300, 260);
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        const QRect screen = primary->geometry();
        move(screen.left() + screen.width() * 3 / 4, screen.top() + screen.height() / 10);
        // On a narrow screen three quarters across leaves too little room for the window.
        move(Desktop::ClampInto(frameGeometry(), primary->availableGeometry()).topLeft());
    }
    setWindowTitle(QString::fromStdString(State.CurMotor.MotName));
    const VelmoraCat::PictureChoice choice = VelmoraCat::ChoosePicture(State.CurMotor.MotName);
    picture_ = choice.picture;
    setWindowTitle(QString::fromStdString(choice.caption));
}

void PicturesMot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (picture_ > 0)
        MotorPictures::Paint(painter, QRectF(rect()), picture_);
}
