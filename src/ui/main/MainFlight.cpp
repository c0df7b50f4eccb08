// The main window's side of the Flight figures: the limit marks on the current and
// temperature boxes, the status line, and the Flight window that follows every
// recalculation.
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "model/Flight.h"
#include "persist/FlightRecords.h"
#include "ui/main/ZarurEvori.h"
#include "ui/windows/FlightWindow.h"

namespace {

// A pale red behind black text: readable on the light boxes of either background choice.
const QColor kPassedBase(255, 190, 170);
const QColor kPassedText(0, 0, 0);

void Mark(QLineEdit* box, bool passed, const std::string& tip)
{
    if (box->property("limitPassed").toBool() == passed && box->toolTip().toStdString() == tip)
        return;
    box->setProperty("limitPassed", passed);
    QPalette p = box->parentWidget() ? box->parentWidget()->palette() : QPalette();
    if (passed) {
        p.setColor(QPalette::Base, kPassedBase);
        p.setColor(QPalette::Text, kPassedText);
        box->setPalette(p);
    } else {
        box->setPalette(QPalette());
        box->setAttribute(Qt::WA_SetPalette, false);
    }
    box->setToolTip(QString::fromStdString(tip));
}

}  // namespace

void ZarurEvori::ShowLimits()
{
    const MotoComp::LimitReport r = MotoComp::CheckLimits(State);
    Mark(ImText, r.CurrentPassed(), r.CurrentTip());
    Mark(TempText, r.TemperaturePassed(), r.TemperatureTip());
    LimitStatus->setText(QString::fromStdString(r.Sentence()));
}

void ZarurEvori::OpenFlight()
{
    if (!flight_) {
        flight_ = new FlightWindow(this);
        connect(this, &ZarurEvori::recalculated, flight_, &FlightWindow::FollowRecalculation);
    }
    State.Flight.WindowOpen = true;
    Persist::WriteFlightSettings(State);
    flight_->show();
    flight_->raise();
}
