// Start-up, the three recalculation levels and the result displays of the main window.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>

#include "catalog/PropList.h"
#include "catalog/VelmoraCat.h"
#include "format/Formats.h"
#include "format/Units.h"
#include "model/Model.h"
#include "model/Recalc.h"
#include "ui/main/FieldEdit.h"
#include "ui/main/Graphs.h"
#include "ui/main/PictureSurface.h"
#include "ui/main/ZarurEvori.h"
#include "ui/windows/Dialogs.h"
#include "ui/windows/Languages.h"

using Formats::FormatDot;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

void Show(QLineEdit* box, double value, const char* pattern) { box->setText(Q(FormatDot(value, pattern))); }
void Show(QLabel* label, double value, const char* pattern) { label->setText(Q(FormatDot(value, pattern))); }

// Temperature in the display unit: any label but "C" means Fahrenheit.
double InTempUnit(double celsius)
{
    return State.TempUnit != "C" ? MotoComp::TempCF(celsius) : celsius;
}

}  // namespace

void ZarurEvori::Form_Load()
{
    CalcState& s = State;
    s.NewLine = "\n\r";
    Languages::LanguageIni();
    MotoComp::LoadMakerStrings(s);
    DealersMnu->setText(Q(s.MakerName + " dealers"));

    MotoComp::InitState(s);
    s.MotorIndex = s.DefaultMotor;
    MotoComp::FillPropLib(s);
    s.PropBrandFilter = "All";
    MotoComp::FilterPropList(s);
    s.Motors[0].MotName = "Custom";

    if (inputIni)
        inputIni();
    setWindowTitle(Q(s.TitleText));

    SourcePolitics();
    PropPolitics();
    MotoComp::FillMotorCatalogue(s);
    Motor_List();

    s.Motors[0] = s.Motors[s.DefaultMotor];
    s.Motors[0].MotName = "Custom";
    s.CurMotor = s.Motors[s.DefaultMotor];

    {
        // The option buttons show the remembered propeller kind; nothing runs yet.
        const int kind = s.PropMode == "generic" ? 0 : s.PropMode == "dummy" ? 2 : 1;
        const QSignalBlocker quiet(OptionProp[kind]);
        OptionProp[kind]->setChecked(true);
        // The library range comes with the first scan; the other two are fixed.
        const QSignalBlocker quietScroll(ScrollProp);
        if (kind == 0)
            ScrollProp->setRange(1, 10);
        else if (kind == 2)
            ScrollProp->setRange(0, 0);
    }
    loaded_ = true;
    MotorCombo->setCurrentIndex(s.MotorIndex);
    PropLock->setCurrentIndex(s.PropLockIndex);
    PackCombo->setCurrentIndex(s.PackType);
}

void ZarurEvori::Form_Activate()
{
    // Every return to the main window is a full recalculation in the current units.
    if (MotorCombo->currentIndex() >= 0)
        MotorCombo_Click();
}

void ZarurEvori::Change_Motor_Source() { MotoComp::Change_Motor_Source(State, *this); }

void ZarurEvori::UpDateProp() { MotoComp::UpDateProp(State, *this); }

void ZarurEvori::PlaceMarkers(double coldIm, double coldY, double hotIm, double hotY, double lowerY)
{
    Graphs::PlaceMarkers(*P_Mark0, Graphs::Plots.EtaPlot, coldIm, coldY);
    Graphs::PlaceMarkers(*P_Mark, Graphs::Plots.EtaPlot, hotIm, hotY);
    Graphs::PlaceMarkers(*W_mark, Graphs::Plots.LowerPlot, hotIm, lowerY);
}

void ZarurEvori::TooHot()
{
    if (State.WarningsOff == 0) {
        const std::string& nl = State.NewLine;
        Dialogs::ShowMessage(Q("Motor temperature seems too high, reduce :" + nl + "the propeller size" + nl +
                               "or the Time motor ON" + nl + "or the source voltage (or number of battery cells)"));
    }
}

void ZarurEvori::ShowScan()
{
    ScanLabel->setText(Q(FormatDot(ScrollProp->minimum(), "000") + ">" + FormatDot(ScrollProp->value(), "000") +
                         "<" + FormatDot(ScrollProp->maximum(), "000")));
}

void ZarurEvori::ShowRatio()
{
    // The one caption of the window that keeps the system's decimal separator.
    // A separator outside Latin-1 would come through as a NUL byte: show a point instead.
    const char separator = QLocale().decimalPoint().at(0).toLatin1();
    const MotoComp::RatioDisplay rd = MotoComp::DisplayRatioEtamax(State, separator != 0 ? separator : '.');
    Efficiency->setText(Q(rd.caption));
    Efficiency->setStyleSheet(QString("color: #%1").arg(rd.rgb, 6, 16, QChar('0')));
}

void ZarurEvori::DisplayGeneralMotor() { MotoComp::DisplayGeneralMotor(State, *this); }

void ZarurEvori::ShowGeneralMotor()
{
    CalcState& s = State;
    MotorRecord& m = s.CurMotor;
    const double T = InTempUnit(s.Tamb);
    AirTempLabel->setText(Q(s.AirTempCaption));
    Show(TambLabel, T, "##0.#");
    TempLabel1->setText(Q(s.TempUnit));
    MaxetaFrame->setTitle(Q("Short-time-ON Peakeff @ " + FormatDot(T, "##0.#") + "°" + s.TempUnit));
    AltitudeLab->setText(Q("Altitude (" + s.ZUnit + ")"));
    Show(AltitudeLabel, s.ZUnit != "m" ? s.Z * Units::kFeetPerMetre : s.Z, "#####0");
    Show(AirDensity, s.AirD, "0.####");
    Show(VbatText, s.Vbat, "##.###");
    Show(RibatText, s.Ribat, "#0.####");
    Show(ImaxESCText, s.ImaxESC, "###0");
    Show(RiESCText, s.RiESC, "#0.####");
    Show(IescText, 1000 * s.Iesc, "#0.###");
    MotorFrame->setTitle(Q("Motor #" + FormatDot(s.MotorIndex, "##") + "   " + m.MStyle));
    Show(RppText, m.Rpp, "#0.000#");
    Show(IoText, s.IoV, "#0.000");
    Show(VoText, s.Vbat, "#0.000");

    MotorIndice->setText(Q("Motor index   " + FormatDot(MotoComp::MotorIndexFigure(m), "##.##")));
    LabelKv->setText(m.MotGBratio == 1 ? QString("Kv") : Q("Kv GB 1:" + FormatDot(m.MotGBratio, "##.0#")));
    Show(KvText, m.MotGBratio != 0 ? m.Kv / m.MotGBratio : m.Kv, "####0");
    const double theory = MotoComp::PeakEffOf(s.Vbat, static_cast<double>(m.Rpp) + s.RiESC, s.IoV, m.MotGBeff).etamax;
    InOutLabel->setText(Q("Peakeff  " + FormatDot(100 * theory, "##.0") + "% theory, no ESC"));
    InOutLabel->setVisible(true);

    Show(ImaxText, m.Imax, "#0.###");
    Show(TimaxText, m.Timax, "##0.0#");
    const bool custom = MotorCombo->currentIndex() == 0;
    WeText->setEnabled(custom);
    ImaxText->setEnabled(custom);
    TimaxText->setEnabled(custom);

    WeLabel->setText(Q(s.WeUnit));
    if (s.WeUnit == "g")
        Show(WeText, m.We, "#####");
    else if (s.WeUnit == "oz")
        Show(WeText, m.We / Units::kGramsPerOunce, "###.##");
    Show(GBratioText, s.GBratio, "#0.###");
    Show(GBeffText, 100 * s.GBeff, "##0.#");
    Show(EtamaxText, 100 * s.Etamax, "##0.#");
    Show(I_etamaxText, s.I_etamax, "#0.###");
    Show(PinEtamax, s.I_etamax * s.Vbat, "###0.#");
    Show(P_EtamaxText, s.Etamax * s.I_etamax * s.Vbat, "###0.#");
}

void ZarurEvori::DisplayProp() { MotoComp::DisplayProp(State, *this); }

void ZarurEvori::ShowProp()
{
    const CalcState& s = State;
    const PropRecord& p = s.CurProp;
    for (QLabel* l : InchLabel)
        l->setText(Q(s.PdimUnit));
    if (s.PdimUnit == "inch") {
        Show(PdiamText, p.Pdiam / Units::kMetresPerInch, "##0.##");
        Show(PpitchText, p.Ppitch / Units::kMetresPerInch, "##0.##");
    } else {
        Show(PdiamText, Units::kCmPerMetre * p.Pdiam, "##0.#");
        Show(PpitchText, Units::kCmPerMetre * p.Ppitch, "##0.#");
    }
    Show(NblText, p.Nbl, "##");
    const bool generic = s.PropMode == "generic";
    if (p.Ppitch < 0.0002f) {
        // The no-load propeller has no coefficients to show.
        Kpower->setText("n.a.");
        K2text->setText("n.a.");
        N100WText->setText("n.a.");
        Kpower->setEnabled(false);
        K2text->setEnabled(false);
        for (FieldEdit* f : {PdiamText, PpitchText, NblText})
            f->setEnabled(generic);
    } else {
        Show(Kpower, p.Kpower, "0.###");
        Show(K2text, p.K2, "0.###");
        for (FieldEdit* f : {PdiamText, PpitchText, K2text, Kpower, NblText})
            f->setEnabled(generic);
        Show(N100WText, MotoComp::PropN100W(s, p), "#####0");
    }
    PropBrand->setText(Q(p.Maker));
    PropText->setText(Q(p.PropName));
    Show(Motrpm, s.GBratioTot * s.Prpm, "#####0");
    Show(PrpmText, s.Prpm, "####0");

    ThrLabel->setText(Q(s.ThrustUnit));
    if (s.ThrustUnit != "gf")
        Show(ThrustText, s.Thrust / Units::kGramsPerOunce, "###0.#");
    else
        Show(ThrustText, s.Thrust, "####0");

    const double v = s.Prpm * p.Ppitch / 60;
    PSLabel->setText(Q(s.SpeedUnit));
    if (s.SpeedUnit == "m/s")
        Show(PitchSpmsText, v, "###0.#");
    else if (s.SpeedUnit == "km/h")
        Show(PitchSpmsText, Units::kKmhPerMs * v, "###0.#");
    else if (s.SpeedUnit == "mile/h")
        Show(PitchSpmsText, Units::kMphPerMs * v, "###0.#");

    TorqLabel->setText(Q(s.TorcUnit));
    const bool big = s.Torque >= 1000;
    if (s.TorcUnit == "mN.m")
        Show(TorqueText, s.Torque, big ? "####0" : "###0.#");
    else if (s.TorcUnit == "ozf.in")
        Show(TorqueText, s.Torque / Units::kMNmPerOzfIn, big ? "###0.#" : "##0.##");

    Show(VmotText, MotoComp::EscVoltageShown(s), "##.###");
    Show(PinPText, s.Pin, "###0.#");
    Show(ImText, s.Im, "##.###");
    Show(PeffText, 100 * s.Peff, "###0.#");
    Show(POutPText, s.Pout, "###0.#");
    Show(TimeMotOnText, s.TimeMotOn, "##0.0#");
    TempLabel->setText(Q("Temp. (estim.)                           °" + s.TempUnit));
    Show(TempText, s.TempUnit == "C" ? s.Tmot : MotoComp::TempCF(s.Tmot), "##0.#");
}

void ZarurEvori::Graph_Eta_I()
{
    Graphs::Graph_Eta_I(*EtaI_Pict);
}

void ZarurEvori::Graph_Lower()
{
    Graphs::Graph_Lower(*Wpict);
}

void ZarurEvori::LowerOption_Click(int index)
{
    Graphs::LowerOption_Click(index, *Wpict, [this] { UpDateProp(); });
}

void ZarurEvori::QuitMnu_Click()
{
    if (writeIni)
        writeIni();
    close();
}
