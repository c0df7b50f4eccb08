#include "ui/windows/PreferForm.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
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
#include "ui/windows/Dialogs.h"

namespace {

// Each option group's labels in index order.
const std::vector<std::string> kZUnits = {"m", "ft"};
const std::vector<std::string> kTempUnits = {"C", "F"};
const std::vector<std::string> kWeUnits = {"g", "oz"};
const std::vector<std::string> kMdimUnits = {"inch", "mm"};
const std::vector<std::string> kSpeedUnits = {"m/s", "km/h", "mile/h"};
const std::vector<std::string> kTorcUnits = {"mN.m", "ozf.in"};
const std::vector<std::string> kThrustUnits = {"gf", "ozf"};
const std::vector<std::string> kPdimUnits = {"inch", "cm"};
// PropFilterCombo places; place 0 lets every maker through.
const std::vector<std::string> kBrands = {"All", "APC", "GWS", "Graupner", "Aeronaut", "Align"};

constexpr double kDovPTooSmall = 0.85;  // below this the ratio is replaced ...
constexpr double kDovPLow = 0.9;        // ... by this
constexpr double kDovPHigh = 2.3;
constexpr double kTambLow = -50, kTambHigh = 60;  // degC
constexpr double kZLow = -200, kZHigh = 8000;     // m

int IndexOf(const std::string& value, const std::vector<std::string>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] == value) return static_cast<int>(i);
    return -1;
}

void SetLabel(std::string& label, int index, const std::vector<std::string>& values)
{
    if (index >= 0 && index < static_cast<int>(values.size())) label = values[index];
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

QLabel* Caption(const QString& text, QWidget* parent) { return new QLabel(text, parent); }

QLineEdit* Entry(const char* name, const QString& text, QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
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
    AirDText = Entry("AirDText", "1.2555", altitude);
    AirDText->setReadOnly(true);  // shows the computed density; an edit would change nothing
    ZText = Entry("ZText", "0", altitude);
    auto* zUnits = new QHBoxLayout;
    option(ZOption, 1, "ft", altitude, zUnits);
    option(ZOption, 0, "m", altitude, zUnits);
    zUnits->addStretch();
    altitudeGrid->addWidget(ZText, 0, 0);
    altitudeGrid->addLayout(zUnits, 0, 1);
    altitudeGrid->addWidget(AirDText, 1, 0);
    altitudeGrid->addWidget(Caption("Air density                              kg/m3", altitude), 1, 1);

    auto* temperature = frame("Temperature", "TemperatureFrame");
    auto* temperatureGrid = new QGridLayout(temperature);
    TambText = Entry("TambText", "20", temperature);
    auto* tUnits = new QHBoxLayout;
    option(TunitOption, 0, QString::fromUtf8("\xc2\xb0" "C"), temperature, tUnits);
    option(TunitOption, 1, QString::fromUtf8("\xc2\xb0" "F"), temperature, tUnits);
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
    option(WeOption, 0, "g", weightFrame, weightRow);
    option(WeOption, 1, "oz", weightFrame, weightRow);
    weightRow->addStretch();
    auto* dimensionsRow = new QHBoxLayout;
    dimensionsRow->addWidget(Caption("Dimensions", motor));
    option(MdimOption, 0, "inch", motor, dimensionsRow);
    option(MdimOption, 1, "mm", motor, dimensionsRow);
    dimensionsRow->addStretch();
    motorGrid->addWidget(weightFrame, 0, 0);
    motorGrid->addLayout(dimensionsRow, 1, 0);

    auto* results = frame("Propeller results", "ResultsFrame");
    auto* resultsGrid = new QGridLayout(results);
    auto* speedFrame = new QGroupBox(results);
    auto* speedRow = new QHBoxLayout(speedFrame);
    speedRow->addWidget(Caption("Vel.", speedFrame));
    option(SpeedOption, 2, "mile/h", speedFrame, speedRow);
    option(SpeedOption, 1, "km/h", speedFrame, speedRow);
    option(SpeedOption, 0, "m/s", speedFrame, speedRow);
    speedRow->addStretch();
    auto* torqueFrame = new QGroupBox(results);
    auto* torqueRow = new QHBoxLayout(torqueFrame);
    torqueRow->addWidget(Caption("Torque", torqueFrame));
    option(TorcOption, 0, "mN.m", torqueFrame, torqueRow);
    option(TorcOption, 1, "ozf.in", torqueFrame, torqueRow);
    torqueRow->addStretch();
    auto* thrustRow = new QHBoxLayout;
    thrustRow->addWidget(Caption("Thrust", results));
    option(ThrustOption, 1, "ozf", results, thrustRow);
    option(ThrustOption, 0, "gf", results, thrustRow);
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
    option(PdimOption, 1, "cm", propeller, pdimRow);
    option(PdimOption, 0, "inch", propeller, pdimRow);
    pdimRow->addStretch();
    DovPText = Entry("DovPText", "1.4", propeller);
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

    for (QLineEdit* edit : {DovPText, TambText, ZText}) edit->installEventFilter(this);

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
    DovPText->setText(Q(Formats::FormatDot(s.DovP, "0.###")));
    DisplayZ();
    DisplayT();

    // Each selection runs its handler, which stores the same value again.
    Select(BlackOption, s.Background);
    Select(TunitOption, IndexOf(s.TempUnit, kTempUnits));
    Select(MdimOption, IndexOf(s.MdimUnit, kMdimUnits));
    Select(PdimOption, IndexOf(s.PdimUnit, kPdimUnits));
    Select(SpeedOption, IndexOf(s.SpeedUnit, kSpeedUnits));
    Select(ZOption, IndexOf(s.ZUnit, kZUnits));
    Select(ThrustOption, IndexOf(s.ThrustUnit, kThrustUnits));
    Select(TorcOption, IndexOf(s.TorcUnit, kTorcUnits));
    Select(WeOption, IndexOf(s.WeUnit, kWeUnits));
    Select(WarningOption, s.WarningsOff);

    PropFilterCombo->setCurrentIndex(std::max(0, IndexOf(s.PropBrandFilter, kBrands)));

    CurDirLabel->setText(QDir::toNativeSeparators(QDir::currentPath()));
}

void PreferForm::DisplayT()
{
    const double t = State.TempUnit == "F" ? State.Tamb * Units::kFahrenheitPerC + Units::kFahrenheitOffset
                                           : State.Tamb;
    TambText->setText(Q(Formats::FormatDot(t, "##0.#")));
}

void PreferForm::DisplayZ()
{
    const double z = State.ZUnit != "m" ? State.Z * Units::kFeetPerMetre : State.Z;
    ZText->setText(Q(Formats::FormatDot(z, "#####0")));
    State.AirD = MotoComp::AirDensityAt(State.Z, State.Tamb);
    AirDText->setText(Q(Formats::FormatDot(State.AirD, "0.####")));
}

void PreferForm::WarningOption_Click(int index) { State.WarningsOff = index; }
void PreferForm::BlackOption_Click(int index) { State.Background = static_cast<int16_t>(index); }

void PreferForm::ZOption_Click(int index)
{
    SetLabel(State.ZUnit, index, kZUnits);
    DisplayZ();
}

void PreferForm::TunitOption_Click(int index)
{
    SetLabel(State.TempUnit, index, kTempUnits);
    DisplayT();
}

void PreferForm::WeOption_Click(int index)
{
    SetLabel(State.WeUnit, index, kWeUnits);
    if (hooks_.unloadMotorDim) hooks_.unloadMotorDim();
}

void PreferForm::MdimOption_Click(int index)
{
    SetLabel(State.MdimUnit, index, kMdimUnits);
    if (hooks_.unloadMotorDim) hooks_.unloadMotorDim();
}

void PreferForm::SpeedOption_Click(int index) { SetLabel(State.SpeedUnit, index, kSpeedUnits); }
void PreferForm::TorcOption_Click(int index) { SetLabel(State.TorcUnit, index, kTorcUnits); }
void PreferForm::ThrustOption_Click(int index) { SetLabel(State.ThrustUnit, index, kThrustUnits); }
void PreferForm::PdimOption_Click(int index) { SetLabel(State.PdimUnit, index, kPdimUnits); }

void PreferForm::PropFilterCombo_Click()
{
    const int place = PropFilterCombo->currentIndex();
    State.PropBrandFilter = place >= 1 && place < static_cast<int>(kBrands.size()) ? kBrands[place] : "All";
    MotoComp::FilterPropList(State);
}

void PreferForm::DovPText_LostFocus()
{
    // Read as typed: a comma ends the number.
    double ratio = std::fabs(Formats::Val(DovPText->text().toStdString()));
    // These two are shown whatever WarningsOff says.
    if (ratio < kDovPTooSmall) {
        Dialogs::ShowMessage(Q("warning : Propeller diam/pitch too small" + State.NewLine + "0.9 will be selected"));
        ratio = kDovPLow;
    } else if (ratio > kDovPHigh) {
        Dialogs::ShowMessage(Q("warning : Propeller diam/pitch too big" + State.NewLine + "2.3 will be selected"));
        ratio = kDovPHigh;
    }
    State.DovP = Formats::RoundThrough(ratio, "0.###");
    State.CurProp.Ppitch = static_cast<float>(State.CurProp.Pdiam / State.DovP);
    DovPText->setText(Q(Formats::FormatDot(State.DovP, "0.###")));
    if (hooks_.setPoptimum) hooks_.setPoptimum();
}

void PreferForm::TambText_LostFocus()
{
    const double value = Formats::Val(TambText->text().toStdString());
    double t = State.TempUnit == "F" ? (value - Units::kFahrenheitOffset) / Units::kFahrenheitPerC : value;
    if (t < kTambLow) t = kTambLow;
    if (t > kTambHigh) t = kTambHigh;
    State.Tamb = t;
    DisplayT();
}

void PreferForm::ZText_LostFocus()
{
    const double value = Formats::Val(ZText->text().toStdString());
    double z = State.ZUnit != "m" ? value / Units::kFeetPerMetre : value;
    if (z < kZLow) z = kZLow;
    if (z > kZHigh) z = kZHigh;
    State.Z = z;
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

bool PreferForm::eventFilter(QObject* watched, QEvent* event)
{
    if (closing_ || (watched != DovPText && watched != TambText && watched != ZText))
        return QDialog::eventFilter(watched, event);

    bool apply = false;
    if (event->type() == QEvent::FocusOut) {
        // Focus that moves to another window or to a menu comes back: the field is not left.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        apply = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        apply = key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    if (apply) {
        if (watched == DovPText)
            DovPText_LostFocus();
        else if (watched == TambText)
            TambText_LostFocus();
        else
            ZText_LostFocus();
    }
    return QDialog::eventFilter(watched, event);  // the key still reaches the field
}
