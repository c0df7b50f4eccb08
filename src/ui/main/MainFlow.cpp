// Start-up, the three recalculation levels and the result displays of the main window.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "catalog/PropList.h"
#include "catalog/VelmoraCat.h"
#include "format/Formats.h"
#include "format/Units.h"
#include "model/Model.h"
#include "model/Recalc.h"
#include "persist/FlightRecords.h"
#include "ui/common/FieldEdit.h"
#include "ui/main/Graphs.h"
#include "ui/common/PictureSurface.h"
#include "ui/main/ZarurEvori.h"
#include "ui/common/Dialogs.h"
#include "ui/windows/KeptSetup.h"
#include "ui/windows/Languages.h"

using Formats::FormatDot;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

void Show(QLineEdit* box, double value, const char* pattern) { FieldEdit::Write(box, Q(FormatDot(value, pattern))); }
void Show(QLabel* label, double value, const char* pattern) { label->setText(Q(FormatDot(value, pattern))); }

// A quantity in the stored unit; a box whose label names no unit keeps its text.
void Show(QLineEdit* box, Units::Box kind, const std::string& label, double internal)
{
    if (const std::optional<std::string> text = Units::Text(kind, label, internal))
        FieldEdit::Write(box, Q(*text));
}
void Show(QLabel* box, Units::Box kind, const std::string& label, double internal)
{
    if (const std::optional<std::string> text = Units::Text(kind, label, internal))
        box->setText(Q(*text));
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
    Persist::ReadFlightSettings(s);
    if (s.Flight.WindowOpen)
        QTimer::singleShot(0, this, [this] { OpenFlight(); });  // once the main window shows
    setWindowTitle(Q(s.TitleText));

    SourcePolitics();
    PropPolitics();
    MotoComp::FillMotorCatalogue(s);
    Motor_List();

    s.Motors[0] = s.Motors[s.DefaultMotor];
    s.Motors[0].MotName = "Custom";
    s.CurMotor = s.Motors[s.DefaultMotor];
    // No voltage remembered (a first start, or a settings record that failed): "To keep V"
    // would keep none at all, so start where "Auto" would, at the motor's no-load voltage.
    if (s.Vbat < 1)
        s.Vbat = static_cast<double>(s.Motors[s.DefaultMotor].Vo);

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
    // The remembered change mode is in place before the first motor pick runs its policy.
    PropLock->setCurrentIndex(s.PropLockIndex);
    MotorCombo->setCurrentIndex(s.MotorIndex);
    PackCombo->setCurrentIndex(s.PackType);
}

void ZarurEvori::Form_Activate()
{
    // Every return to the main window is a full recalculation in the current units.
    activated_ = true;
    if (MotorCombo->currentIndex() >= 0)
        MotorCombo_Click(MotoComp::MotorPick::Return);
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
    // At start-up the first activation judges the temperature, once the window shows.
    if (State.WarningsOff == 0 && activated_) {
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
    const QString caption = Q(rd.caption);
    if (Efficiency->text() != caption)
        Efficiency->setText(caption);
    // A new style sheet re-polishes the label and lays the window out again, graphs
    // included: only a new colour is worth that.
    const QString colour = QString("color: #%1").arg(rd.rgb, 6, 16, QChar('0'));
    if (Efficiency->styleSheet() != colour)
        Efficiency->setStyleSheet(colour);
}

void ZarurEvori::DisplayGeneralMotor() { MotoComp::DisplayGeneralMotor(State, *this); }

void ZarurEvori::ShowGeneralMotor()
{
    CalcState& s = State;
    MotorRecord& m = s.CurMotor;
    const std::string T = Units::Text(Units::Box::AirTemp, s.TempUnit, s.Tamb).value_or("");
    AirTempLabel->setText(Q(s.AirTempCaption));
    TambLabel->setText(Q(T));
    TempLabel1->setText(Q(s.TempUnit));
    MaxetaFrame->setTitle(Q("Short-time-ON Peakeff @ " + T + "°" + s.TempUnit));
    AltitudeLab->setText(Q("Altitude (" + s.ZUnit + ")"));
    Show(AltitudeLabel, Units::Box::Altitude, s.ZUnit, s.Z);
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
    Show(WeText, Units::Box::Weight, s.WeUnit, m.We);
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
    Show(PdiamText, Units::Box::MainPropDim, s.PdimUnit, p.Pdiam);
    Show(PpitchText, Units::Box::MainPropDim, s.PdimUnit, p.Ppitch);
    Show(NblText, p.Nbl, "##");
    const bool generic = s.PropMode == "generic";
    if (p.Ppitch < 0.0002f) {
        // The no-load propeller has no coefficients to show.
        Kpower->Show("n.a.");
        K2text->Show("n.a.");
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
    Show(ThrustText, Units::Box::Thrust, s.ThrustUnit, s.Thrust);

    const double v = s.Prpm * p.Ppitch / 60;
    PSLabel->setText(Q(s.SpeedUnit));
    Show(PitchSpmsText, Units::Box::Speed, s.SpeedUnit, v);

    TorqLabel->setText(Q(s.TorcUnit));
    Show(TorqueText, Units::Box::Torque, s.TorcUnit, s.Torque);

    Show(VmotText, MotoComp::EscVoltageShown(s), "##.###");
    Show(PinPText, s.Pin, "###0.#");
    Show(ImText, s.Im, "##.###");
    Show(PeffText, 100 * s.Peff, "###0.#");
    Show(POutPText, s.Pout, "###0.#");
    Show(TimeMotOnText, s.TimeMotOn, "##0.0#");
    TempLabel->setText(Q("Temp. (estim.)                           °" + s.TempUnit));
    Show(TempText, Units::Box::MotorTemp, s.TempUnit, s.Tmot);
    ShowLimits();
    emit recalculated();  // the end of every propeller-level recalculation, figures shown
}

void ZarurEvori::Graph_Eta_I()
{
    Graphs::Graph_Eta_I(*EtaI_Pict);
    Graphs::Graph_KeptEta(*EtaI_Pict, KeptSetup::Current());
}

void ZarurEvori::Graph_Lower()
{
    Graphs::Graph_Lower(*Wpict);
    ShowLowerOption();
}

void ZarurEvori::ShowLowerOption()
{
    // Checking a button runs nothing: the options answer clicks only.
    const int index = Graphs::LowerOptionIndex(State.LowerGraph);
    if (index >= 0)
        LowerOption[index]->setChecked(true);
}

void ZarurEvori::KeepNoSettings()
{
    inputIni = nullptr;
    writeIni = nullptr;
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
