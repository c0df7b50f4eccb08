// Motor list, source list and propeller selection of the main window.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>

#include "catalog/VelmoraCat.h"
#include "format/Formats.h"
#include "format/Units.h"
#include "model/Recalc.h"
#include "ui/common/FieldEdit.h"
#include "ui/main/ZarurEvori.h"
#include "ui/common/Dialogs.h"
#include "ui/windows/MorePerfs.h"
#include "ui/windows/PicturesMot.h"

using Formats::FormatDot;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Fills a list without selecting anything, so that the program's first selection is a
// change and runs the list's handler.
void FillList(QComboBox* combo, const QStringList& items)
{
    const QSignalBlocker quiet(combo);
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(-1);
}

}  // namespace

void ZarurEvori::Motor_List()
{
    QStringList names{"Custom"};
    for (int i = 1; i <= State.MotorCount; ++i)
        names << Q(State.Motors[i].MotName);
    FillList(MotorCombo, names);
}

void ZarurEvori::SourcePolitics()
{
    FillList(PackCombo, {"To keep V", "Auto", "LiPo 3.7 V", "LiIon 3.6 V", "LiFe 3.2 V", "NiMH 1 V",
                         "NiCd 1 V", "Alka 1.2 V"});
    PackNb->setVisible(false);
    ScrollPack->setVisible(false);
}

void ZarurEvori::PropPolitics()
{
    FillList(PropLock, {"To keep #", "Auto"});
}

void ZarurEvori::MotorCombo_Click(MotoComp::MotorPick pick)
{
    MotoComp::MotorCombo_Click(State, *this, MotorCombo->currentIndex(), pick);
}

void ZarurEvori::MotorChosen(int place, bool geared)
{
    MechCmd->setText(place == 0 ? "Edit" : "More");
    GBratioText->setEnabled(!geared);
    GBeffText->setEnabled(!geared);
    if (Pictures_Mot)
        Pictures_Mot->close();
}

void ZarurEvori::ChangeImaxESC() { MotoComp::ChangeImaxESC(State); }

void ZarurEvori::SaveCustom()
{
    CalcState& s = State;
    const int place = MotorCombo->currentIndex();
    const std::string name =
        VelmoraCat::CustomMotorName(place, s.MotorIndex, MotorCombo->currentText().toStdString());
    s.Motors[0] = s.CurMotor;
    s.Motors[0].MotName = name;
    {
        // Replacing the text of place 0 must not look like a selection.
        const QSignalBlocker quiet(MotorCombo);
        MotorCombo->setItemText(0, Q(name));
        if (place == 0)
            MotorCombo->setCurrentIndex(-1);
    }
    MotorCombo->setCurrentIndex(0);
}

void ZarurEvori::SelectRenamedCustomMotor(const std::string& name)
{
    {
        // The new name replaces place 0 without counting as a selection ...
        const QSignalBlocker quiet(MotorCombo);
        MotorCombo->setItemText(0, Q(name));
        MotorCombo->setCurrentIndex(-1);
    }
    // ... and selecting it runs the motor selection with its full recalculation.
    MotorCombo->setCurrentIndex(0);
}

void ZarurEvori::PackCombo_Click()
{
    MotoComp::PackCombo_Click(State, *this, PackCombo->currentIndex());
    ShowLimits();  // a source without cells recalculates nothing, but has no battery limit
}

void ZarurEvori::ScrollPack_Change() { MotoComp::ScrollPack_Change(State, *this, ScrollPack->value()); }

void ZarurEvori::SourceVoltageRead()
{
    // A project's voltage shows the count of cells it stands for, not the count chosen
    // before it was opened; the voltage itself stays as the project has it.
    CalcState& s = State;
    if (s.PackType < 2 || s.PackType > 7 || s.CellV <= 0)
        return;
    const int n = MotoComp::CellsFor(s.Vbat, MotoComp::BatteryOf(s.PackType));
    s.Ncell = static_cast<int16_t>(n);
    {
        const QSignalBlocker quiet(ScrollPack);  // the count follows the voltage, not the reverse
        ScrollPack->setValue(n);
    }
    ShowCellCount(s.Ncell);
}

void ZarurEvori::ShowCells(bool visible)
{
    PackNb->setVisible(visible);
    ScrollPack->setVisible(visible);
}

void ZarurEvori::SetCellRange(int minimum, int maximum) { ScrollPack->setRange(minimum, maximum); }
void ZarurEvori::SetCellValue(int v) { ScrollPack->setValue(v); }
void ZarurEvori::ShowCellCount(int cells) { PackNb->setText(Q(Formats::StrNum(static_cast<int16_t>(cells)) + " S")); }

void ZarurEvori::ApplyScrollRange(QScrollBar* bar, int min, int max)
{
    // Qt refuses max < min by moving the other end; the order mirrors the limits being set
    // one after the other, each move of the value running the handler.
    bar->setMinimum(min);
    bar->setMaximum(max);
}

int ZarurEvori::MotorPlace() const { return MotorCombo->currentIndex(); }
int ZarurEvori::PackPlace() const { return PackCombo->currentIndex(); }
int ZarurEvori::PropLockPlace() const { return PropLock->currentIndex(); }
int ZarurEvori::PropValue() const { return ScrollProp->value(); }
int ZarurEvori::PropMinimum() const { return ScrollProp->minimum(); }
int ZarurEvori::PropMaximum() const { return ScrollProp->maximum(); }
void ZarurEvori::SetPropMinimum(int v) { ScrollProp->setMinimum(v); }
void ZarurEvori::SetPropMaximum(int v) { ScrollProp->setMaximum(v); }
void ZarurEvori::SetPropValue(int v) { ScrollProp->setValue(v); }
void ZarurEvori::CheckPropOption(int k) { OptionProp[static_cast<size_t>(k)]->setChecked(true); }

void ZarurEvori::OptionProp_Click(int index) { MotoComp::OptionProp_Click(State, *this, index); }
void ZarurEvori::ScrollProp_Change() { MotoComp::ScrollProp_Change(State, *this); }
void ZarurEvori::SelectCurProp() { MotoComp::SelectCurProp(State, *this); }

void ZarurEvori::SetPoptimum(bool on)
{
    Poptimum->setChecked(on);  // setting runs Poptimum_Click through toggled(true)
}

void ZarurEvori::SyncPeakOption() { MotoComp::SyncPeakOption(State, *this); }
void ZarurEvori::Poptimum_Click() { MotoComp::Poptimum_Click(State, *this); }

void ZarurEvori::PropSpeedCmd_Click()
{
    const CalcState& s = State;
    // Tip speed: circumference of the disc times turns per second.
    const double ve = s.CurProp.Pdiam * 3.14159265 * s.Prpm / 60;
    const std::string& nl = s.NewLine;
    Dialogs::ShowMessage(Q("End blade speed Ve" + nl + "Ve = " + FormatDot(ve, "####.0") + " m/s" + nl +
                           "Ve = " + FormatDot(Units::KmhOf(ve), "####.0") + " km/h" + nl + "Ve = " +
                           FormatDot(Units::MphOf(ve), "####.0") + " mph"));
}

void ZarurEvori::MorePerfsCmd_Click()
{
    MorePerfs window(this);
    window.exec();
}

void ZarurEvori::Pict_Click()
{
    if (Pictures_Mot)
        Pictures_Mot->close();
    auto* w = new PicturesMot(this);
    w->setAttribute(Qt::WA_DeleteOnClose);
    Pictures_Mot = w;
    w->show();
}
