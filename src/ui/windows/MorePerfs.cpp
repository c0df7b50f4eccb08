#include "ui/windows/MorePerfs.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "format/Formats.h"
#include "format/Units.h"
#include "model/Model.h"
#include "model/PowerBudget.h"

namespace {

QString Num(double v, const char* pattern) { return QString::fromStdString(Formats::FormatDot(v, pattern)); }

}  // namespace

MorePerfs::MorePerfs(QWidget* parent) : QDialog(parent)
{
    setObjectName("MorePerfs");
    setWindowTitle("More performances");
    const CalcState& s = State;

    const MotoComp::PowerBudget hot = MotoComp::BudgetOfOperatingPoint(s, s.TimeMotOn);
    // The cold point is solved on a copy of the state: this window changes nothing.
    CalcState coldState = s;
    coldState.TmpProp = coldState.CurProp;
    MotoComp::SolveOperatingPoint(coldState, 0);
    const MotoComp::PowerBudget cold = MotoComp::BudgetOfOperatingPoint(coldState, 0);
    const double coldThrust = coldState.Thrust;

    const Units::Unit& thrust = *Units::Find(Units::Quantity::Thrust, s.ThrustUnit);
    const double thrustFactor = Units::Scale(thrust);
    const QString perWatt = Units::PerWattLabel(thrust);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("<b>after motor ON time</b>"), 0, 1);
    grid->addWidget(new QLabel("<b>motor ON briefly</b>"), 0, 2);
    struct Line {
        const char* caption;
        double hotValue, coldValue;
        const char* pattern;
        QString unit;
    };
    const Line lines[] = {
        {"Power drawn from the source", hot.drawn, cold.drawn, "###0.0", "W"},
        {"Loss in the source", hot.sourceLoss, cold.sourceLoss, "###0.0", "W"},
        {"Loss in the ESC", hot.escLoss, cold.escLoss, "###0.0", "W"},
        {"Loss in the motor copper", hot.copperLoss, cold.copperLoss, "###0.0", "W"},
        {"Loss at no load (iron, friction)", hot.noLoadLoss, cold.noLoadLoss, "###0.0", "W"},
        {"Loss in the gearbox", hot.gearboxLoss, cold.gearboxLoss, "###0.0", "W"},
        {"Power at the propeller", hot.shaft, cold.shaft, "###0.0", "W"},
        {"Thrust per watt drawn", hot.thrustPerWatt * thrustFactor, cold.thrustPerWatt * thrustFactor,
         Units::PatternOf(Units::Box::ThrustPerWatt, thrust, 0), perWatt},
        {"Current / Imax", 100 * hot.imaxShare, 100 * cold.imaxShare, "##0.0", "%"},
        {"Thrust", s.Thrust * thrustFactor, coldThrust * thrustFactor, Units::PatternOf(Units::Box::PerfsThrust, thrust, 0),
         QString::fromStdString(s.ThrustUnit)},
    };
    int row = 1;
    for (const Line& l : lines) {
        grid->addWidget(new QLabel(l.caption), row, 0);
        auto* h = new QLabel(Num(l.hotValue, l.pattern));
        auto* c = new QLabel(Num(l.coldValue, l.pattern));
        h->setAlignment(Qt::AlignRight);
        c->setAlignment(Qt::AlignRight);
        grid->addWidget(h, row, 1);
        grid->addWidget(c, row, 2);
        grid->addWidget(new QLabel(l.unit), row, 3);
        ++row;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* v = new QVBoxLayout(this);
    v->addLayout(grid);
    v->addWidget(buttons);
}
