#include "ui/windows/PreferForm.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalog/PropList.h"
#include "model/Recalc.h"
#include "format/Formats.h"
#include "format/Units.h"
#include "model/CalcState.h"
#include "model/Model.h"
#include "format/Entry.h"
#include "ui/common/Dialogs.h"
#include "ui/common/EntryField.h"
#include "ui/common/FieldEdit.h"

namespace {

using Units::Quantity;

// PropFilterCombo places; place 0 lets every maker through.
const std::vector<std::string> kBrands = {"All", "APC", "GWS", "Graupner", "Aeronaut", "Align"};


int IndexOf(const std::string& value, const std::vector<std::string>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] == value) return static_cast<int>(i);
    return -1;
}

void SetLabel(std::string& label, int index, Quantity quantity)
{
    const std::vector<Units::Unit>& units = Units::UnitsOf(quantity);
    if (index >= 0 && index < static_cast<int>(units.size())) label = units[static_cast<std::size_t>(index)].label;
}

// The text an option of a unit group shows.
QString UnitCaption(Quantity quantity, int index)
{
    return QString::fromUtf8(Units::UnitsOf(quantity)[static_cast<std::size_t>(index)].caption);
}

// This window's entry row of a field.
Entry::Outcome ReadField(const QLineEdit* box, const std::string& unitLabel = {})
{
    return EntryField::Read(box, EntryField::RowOf("PreferForm/" + box->objectName().toStdString()), unitLabel);
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

QLabel* Caption(const QString& text, QWidget* parent) { return new QLabel(text, parent); }

QLineEdit* EntryBox(const char* name, const QString& text, QWidget* parent)
{
    auto* edit = new FieldEdit(name, parent);
    edit->Show(text);
    edit->setFixedWidth(80);
    return edit;
}

}  // namespace

PreferForm::PreferForm(PreferHooks hooks, QWidget* parent) : QDialog(parent), hooks_(std::move(hooks))
{
    setObjectName("PreferForm");
    setWindowTitle("Preferences");
    setModal(true);
    CreateUi();
    Form_Load();
}

QButtonGroup* PreferForm::MakeGroup(const char* name, void (PreferForm::*handler)(int))
{
    auto* group = new QButtonGroup(this);
    group->setObjectName(name);
    group->setExclusive(true);
    // toggled also fires when program code selects an option, which the load relies on.
    connect(group, &QButtonGroup::idToggled, this, [this, handler](int id, bool checked) {
        if (checked) (this->*handler)(id);
    });
    return group;
}

void PreferForm::CreateUi()
{
    WarningOption = MakeGroup("WarningOption", &PreferForm::WarningOption_Click);
    BlackOption = MakeGroup("BlackOption", &PreferForm::BlackOption_Click);
    ZOption = MakeGroup("ZOption", &PreferForm::ZOption_Click);
    TunitOption = MakeGroup("TunitOption", &PreferForm::TunitOption_Click);
    WeOption = MakeGroup("WeOption", &PreferForm::WeOption_Click);
    MdimOption = MakeGroup("MdimOption", &PreferForm::MdimOption_Click);
    SpeedOption = MakeGroup("SpeedOption", &PreferForm::SpeedOption_Click);
    TorcOption = MakeGroup("TorcOption", &PreferForm::TorcOption_Click);
    ThrustOption = MakeGroup("ThrustOption", &PreferForm::ThrustOption_Click);
    PdimOption = MakeGroup("PdimOption", &PreferForm::PdimOption_Click);

    // An option button of a group, named like a control array element: WarningOption0.
    auto option = [](QButtonGroup* group, int index, const QString& caption, QWidget* parent,
                     QLayout* layout) {
        auto* button = new QRadioButton(caption, parent);
        button->setObjectName(group->objectName() + QString::number(index));
        group->addButton(button, index);
        layout->addWidget(button);
        return button;
    };
    auto frame = [this](const QString& caption, const char* name) {
        auto* box = new QGroupBox(caption, this);
        box->setObjectName(name);
        return box;
    };

    auto* warnings = frame("Warnings", "WarningFrame");
    auto* warningsRow = new QHBoxLayout(warnings);
    option(WarningOption, 1, "No", warnings, warningsRow);
    option(WarningOption, 0, "Yes", warnings, warningsRow);
    warningsRow->addStretch();

    auto* background = frame("Background", "BlackFrame");
    auto* backgroundRow = new QHBoxLayout(background);
    option(BlackOption, 0, "black", background, backgroundRow);
    option(BlackOption, 1, "white (for print)", background, backgroundRow);
    backgroundRow->addStretch();

    auto* altitude = frame("Altitude", "AltitudeFrame");
    auto* altitudeGrid = new QGridLayout(altitude);
    AirDText = EntryBox("AirDText", "1.2555", altitude);
    AirDText->setReadOnly(true);  // shows the computed density; an edit would change nothing
    ZText = EntryBox("ZText", "0", altitude);
    auto* zUnits = new QHBoxLayout;
    option(ZOption, 1, UnitCaption(Quantity::Altitude, 1), altitude, zUnits);
    option(ZOption, 0, UnitCaption(Quantity::Altitude, 0), altitude, zUnits);
    zUnits->addStretch();
    altitudeGrid->addWidget(ZText, 0, 0);
    altitudeGrid->addLayout(zUnits, 0, 1);
    altitudeGrid->addWidget(AirDText, 1, 0);
    altitudeGrid->addWidget(Caption("Air density                              kg/m3", altitude), 1, 1);

    auto* temperature = frame("Temperature", "TemperatureFrame");
    auto* temperatureGrid = new QGridLayout(temperature);
    TambText = EntryBox("TambText", "20", temperature);
    auto* tUnits = new QHBoxLayout;
    option(TunitOption, 0, UnitCaption(Quantity::Temperature, 0), temperature, tUnits);
    option(TunitOption, 1, UnitCaption(Quantity::Temperature, 1), temperature, tUnits);
    tUnits->addStretch();
    temperatureGrid->addWidget(Caption("Ambient temperature", temperature), 0, 0);
    temperatureGrid->addWidget(TambText, 0, 1);
    temperatureGrid->addWidget(Caption("Unit", temperature), 1, 0);
    temperatureGrid->addLayout(tUnits, 1, 1);

    auto* motor = frame("Motor", "MotorFrame");
    auto* motorGrid = new QGridLayout(motor);
    auto* weightFrame = new QGroupBox(motor);
    auto* weightRow = new QHBoxLayout(weightFrame);
    weightRow->addWidget(Caption("Weight", weightFrame));
    option(WeOption, 0, UnitCaption(Quantity::Weight, 0), weightFrame, weightRow);
    option(WeOption, 1, UnitCaption(Quantity::Weight, 1), weightFrame, weightRow);
    weightRow->addStretch();
    auto* dimensionsRow = new QHBoxLayout;
    dimensionsRow->addWidget(Caption("Dimensions", motor));
    option(MdimOption, 0, UnitCaption(Quantity::MotorDim, 0), motor, dimensionsRow);
    option(MdimOption, 1, UnitCaption(Quantity::MotorDim, 1), motor, dimensionsRow);
    dimensionsRow->addStretch();
    motorGrid->addWidget(weightFrame, 0, 0);
    motorGrid->addLayout(dimensionsRow, 1, 0);

    auto* results = frame("Propeller results", "ResultsFrame");
    auto* resultsGrid = new QGridLayout(results);
    auto* speedFrame = new QGroupBox(results);
    auto* speedRow = new QHBoxLayout(speedFrame);
    speedRow->addWidget(Caption("Vel.", speedFrame));
    option(SpeedOption, 2, UnitCaption(Quantity::Speed, 2), speedFrame, speedRow);
    option(SpeedOption, 1, UnitCaption(Quantity::Speed, 1), speedFrame, speedRow);
    option(SpeedOption, 0, UnitCaption(Quantity::Speed, 0), speedFrame, speedRow);
    speedRow->addStretch();
    auto* torqueFrame = new QGroupBox(results);
    auto* torqueRow = new QHBoxLayout(torqueFrame);
    torqueRow->addWidget(Caption("Torque", torqueFrame));
    option(TorcOption, 0, UnitCaption(Quantity::Torque, 0), torqueFrame, torqueRow);
    option(TorcOption, 1, UnitCaption(Quantity::Torque, 1), torqueFrame, torqueRow);
    torqueRow->addStretch();
    auto* thrustRow = new QHBoxLayout;
    thrustRow->addWidget(Caption("Thrust", results));
    option(ThrustOption, 1, UnitCaption(Quantity::Thrust, 1), results, thrustRow);
    option(ThrustOption, 0, UnitCaption(Quantity::Thrust, 0), results, thrustRow);
    thrustRow->addStretch();
    resultsGrid->addWidget(speedFrame, 0, 0);
    resultsGrid->addWidget(torqueFrame, 1, 0);
    resultsGrid->addLayout(thrustRow, 2, 0);

    auto* propeller = frame("Propeller", "PropellerFrame");
    auto* propellerGrid = new QGridLayout(propeller);
    PropFilterCombo = new QComboBox(propeller);
    PropFilterCombo->setObjectName("PropFilterCombo");
    PropFilterCombo->setMaximumWidth(160);
    auto* pdimRow = new QHBoxLayout;
    option(PdimOption, 1, UnitCaption(Quantity::PropDim, 1), propeller, pdimRow);
    option(PdimOption, 0, UnitCaption(Quantity::PropDim, 0), propeller, pdimRow);
    pdimRow->addStretch();
    DovPText = EntryBox("DovPText", "1.4", propeller);
    propellerGrid->addWidget(Caption("Filter", propeller), 0, 0);
    propellerGrid->addWidget(PropFilterCombo, 0, 1);
    propellerGrid->addWidget(Caption("Diam-pitch", propeller), 1, 0);
    propellerGrid->addLayout(pdimRow, 1, 1);
    propellerGrid->addWidget(Caption("Default diam./ pitch", propeller), 2, 0);
    propellerGrid->addWidget(DovPText, 2, 1);

    CurDirLabel = new QLabel(this);
    CurDirLabel->setObjectName("CurDirLabel");
    CurDirLabel->setToolTip("Current directory (wrapped)");
    CurDirLabel->setWordWrap(true);

    auto* grid = new QGridLayout;
    grid->addWidget(warnings, 0, 0);
    grid->addWidget(background, 0, 1);
    grid->addWidget(altitude, 1, 0);
    grid->addWidget(temperature, 1, 1);
    grid->addWidget(motor, 2, 0);
    grid->addWidget(results, 2, 1);
    grid->addWidget(propeller, 3, 0, 1, 2);
    grid->addWidget(CurDirLabel, 4, 0, 1, 2);

    auto* menu = new QMenuBar(this);
    menu->setNativeMenuBar(false);  // the menu belongs on this window, not a desktop bar
    QAction* closemenu = menu->addAction("Close to accept-return");
    closemenu->setObjectName("closemenu");
    connect(closemenu, &QAction::triggered, this, [this] { closemenu_Click(); });

    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(menu);
    outer->addLayout(grid);

    // Hiding the window takes the focus from the entry that has it; that is no edit.
    const std::pair<QLineEdit*, void (PreferForm::*)()> entries[] = {
        {DovPText, &PreferForm::DovPText_LostFocus},
        {TambText, &PreferForm::TambText_LostFocus},
        {ZText, &PreferForm::ZText_LostFocus},
    };
    for (const auto& [edit, handler] : entries)
        connect(static_cast<FieldEdit*>(edit), &FieldEdit::applied, this, [this, handler] {
            if (!closing_) (this->*handler)();
        });

    for (const auto& brand : kBrands) PropFilterCombo->addItem(Q(brand));
    PropFilterCombo->setCurrentIndex(-1);  // so that the load's selection runs the handler
    connect(PropFilterCombo, &QComboBox::currentIndexChanged, this, [this] { PropFilterCombo_Click(); });
}

void PreferForm::Select(QButtonGroup* group, int index)
{
    if (QAbstractButton* button = group->button(index)) button->setChecked(true);
}

void PreferForm::Form_Load()
{
    const CalcState& s = State;
    FieldEdit::Write(DovPText, Q(Formats::FormatDot(s.DovP, "0.###")));
    DisplayZ();
    DisplayT();

    // Each selection runs its handler, which stores the same value again.
    Select(BlackOption, s.Background);
    Select(TunitOption, Units::IndexOf(Quantity::Temperature, s.TempUnit));
    Select(MdimOption, Units::IndexOf(Quantity::MotorDim, s.MdimUnit));
    Select(PdimOption, Units::IndexOf(Quantity::PropDim, s.PdimUnit));
    Select(SpeedOption, Units::IndexOf(Quantity::Speed, s.SpeedUnit));
    Select(ZOption, Units::IndexOf(Quantity::Altitude, s.ZUnit));
    Select(ThrustOption, Units::IndexOf(Quantity::Thrust, s.ThrustUnit));
    Select(TorcOption, Units::IndexOf(Quantity::Torque, s.TorcUnit));
    Select(WeOption, Units::IndexOf(Quantity::Weight, s.WeUnit));
    Select(WarningOption, s.WarningsOff);

    PropFilterCombo->setCurrentIndex(std::max(0, IndexOf(s.PropBrandFilter, kBrands)));

    CurDirLabel->setText(QDir::toNativeSeparators(QDir::currentPath()));
}

void PreferForm::DisplayT()
{
    FieldEdit::Write(TambText, Q(Units::Text(Units::Box::AirTemp, State.TempUnit, State.Tamb).value_or("")));
}

void PreferForm::DisplayZ()
{
    FieldEdit::Write(ZText, Q(Units::Text(Units::Box::Altitude, State.ZUnit, State.Z).value_or("")));
    DisplayAirD();
}

void PreferForm::DisplayAirD()
{
    State.AirD = MotoComp::AirDensityAt(State.Z, State.Tamb);
    AirDText->setText(Q(Formats::FormatDot(State.AirD, "0.####")));
}

void PreferForm::WarningOption_Click(int index) { State.WarningsOff = index; }
void PreferForm::BlackOption_Click(int index) { State.Background = static_cast<int16_t>(index); }

void PreferForm::ZOption_Click(int index)
{
    SetLabel(State.ZUnit, index, Quantity::Altitude);
    DisplayZ();
}

void PreferForm::TunitOption_Click(int index)
{
    SetLabel(State.TempUnit, index, Quantity::Temperature);
    DisplayT();
}

void PreferForm::WeOption_Click(int index)
{
    SetLabel(State.WeUnit, index, Quantity::Weight);
    if (hooks_.unloadMotorDim) hooks_.unloadMotorDim();
}

void PreferForm::MdimOption_Click(int index)
{
    SetLabel(State.MdimUnit, index, Quantity::MotorDim);
    if (hooks_.unloadMotorDim) hooks_.unloadMotorDim();
}

void PreferForm::SpeedOption_Click(int index) { SetLabel(State.SpeedUnit, index, Quantity::Speed); }
void PreferForm::TorcOption_Click(int index) { SetLabel(State.TorcUnit, index, Quantity::Torque); }
void PreferForm::ThrustOption_Click(int index) { SetLabel(State.ThrustUnit, index, Quantity::Thrust); }
void PreferForm::PdimOption_Click(int index) { SetLabel(State.PdimUnit, index, Quantity::PropDim); }

void PreferForm::PropFilterCombo_Click()
{
    const int place = PropFilterCombo->currentIndex();
    State.PropBrandFilter = place >= 1 && place < static_cast<int>(kBrands.size()) ? kBrands[place] : "All";
    MotoComp::FilterPropList(State);
}

void PreferForm::DovPText_LostFocus()
{
    State.DovP = ReadField(DovPText).value;
    State.CurProp.Ppitch = static_cast<float>(State.CurProp.Pdiam / State.DovP);
    FieldEdit::Write(DovPText, Q(Formats::FormatDot(State.DovP, "0.###")));
    if (hooks_.setPoptimum) hooks_.setPoptimum();
}

void PreferForm::TambText_LostFocus()
{
    State.Tamb = ReadField(TambText, State.TempUnit).value;
    DisplayT();
    DisplayAirD();  // the density follows the temperature as it follows the altitude
}

void PreferForm::ZText_LostFocus()
{
    State.Z = ReadField(ZText, State.ZUnit).value;
    DisplayZ();
}

void PreferForm::closemenu_Click()
{
    DovPText_LostFocus();
    ZText_LostFocus();
    TambText_LostFocus();
    accept();
}

void PreferForm::done(int result)
{
    // Hiding the window takes the focus from the entry that has it; that is no edit.
    closing_ = true;
    QDialog::done(result);
}
