#include "model/Recalc.h"

#include <algorithm>

#include "catalog/VelmoraCat.h"
#include "format/Formats.h"
#include "model/Preselect.h"

namespace MotoComp {

// ---- Catalogues ------------------------------------------------------------------------

void LoadMakerStrings(CalcState& s)
{
    VelmoraCat::MakerStrings m = VelmoraCat::LoadMakerStrings(s.NewLine);
    s.MakerName = std::move(m.MakerName);
    s.TitleText = std::move(m.TitleText);
    s.MotorCount = m.MotorCount;
    s.DefaultMotor = m.DefaultMotor;
    s.TmotMax = m.TmotMax;
    s.MotorListHelp = std::move(m.MotorListHelp);
}

void FillMotorCatalogue(CalcState& s)
{
    const VelmoraCat::MotorTable motors = VelmoraCat::MotorCatalogue();
    for (int i = 1; i <= VelmoraCat::kMotorCount; ++i) s.Motors[i] = motors[i];
}

void FillPropLib(CalcState& s)
{
    const PropList::PropTableList lib = PropList::Library();
    s.PropLibCount = static_cast<int16_t>(lib.count);
    s.PropLib = lib.props;
    // The dummy is skipped: its Kpower of 0 has no speed at 100 W.
    for (int i = 1; i <= s.PropLibCount; ++i) {
        PropRecord& p = s.PropLib[i];
        if (p.N100W == 0) p.N100W = static_cast<float>(PropN100W(s, p));
    }
}

void FilterPropList(CalcState& s)
{
    s.PropFilteredCount = static_cast<int16_t>(PropList::Filter(
        s.PropLib.data(), s.PropLibCount, s.PropBrandFilter, s.PropFiltered.data(), s.PropFilteredCount));
}

PropList::Listing PropListing(const CalcState& s)
{
    PropList::Listing l;
    l.FactorPin = s.FactorPin;
    l.DutyFactor = s.DutyFactor;
    l.Vdrop = s.Vdrop;
    l.RmFactor = s.RmFactor;
    l.props = s.PropFiltered.data();
    l.count = s.PropFilteredCount;
    return l;
}

void StartState(CalcState& s)
{
    s.NewLine = "\n\r";
    LoadMakerStrings(s);
    InitState(s);
    s.MotorIndex = s.DefaultMotor;
    FillPropLib(s);
    s.PropBrandFilter = "All";
    FilterPropList(s);
    FillMotorCatalogue(s);
    s.Motors[0] = s.Motors[s.DefaultMotor];
    s.Motors[0].MotName = "Custom";
    s.CurMotor = s.Motors[s.DefaultMotor];
}

// ---- The outermost recalculation -----------------------------------------------------

namespace {

// Every handler of the flow opens one of these. The propeller shown at the end of the
// outermost one is the one the temperature is judged on: intermediate propellers (an old
// place clamped into a new range, a mode being switched) are never warned about, and the
// warning comes after the final figures are displayed.
class Outermost {
public:
    Outermost(CalcState& s, FlowControls& c) : s_(s), c_(c) { ++s_.FlowDepth; }
    ~Outermost()
    {
        if (--s_.FlowDepth != 0 || !s_.PropSolved)
            return;
        s_.PropSolved = false;
        if (s_.Tmot > s_.TmotMax) {
            // Larger library propellers would only be hotter: stop the scroll bar here.
            c_.SetPropMaximum(c_.PropValue());
            c_.ShowScan();
            c_.TooHot();
        }
    }
    Outermost(const Outermost&) = delete;
    Outermost& operator=(const Outermost&) = delete;

private:
    CalcState& s_;
    FlowControls& c_;
};

}  // namespace

// ---- Source panel ----------------------------------------------------------------------

namespace {
const BatteryType kBatteries[8] = {
    {0, 0, 0},    {0, 0, 0},      // "To keep V", "Auto": typed voltage
    {3.7, 1, 15},                 // LiPo
    {3.6, 1, 15},                 // LiIon
    {3.2, 2, 18},                 // LiFe
    {1.0, 5, 50},                 // NiMH
    {1.0, 5, 50},                 // NiCd
    {1.2, 4, 42},                 // Alkaline
};

// ESC ratings the sizing picks from; 400 A above the last.
constexpr int kEscRatings[] = {8, 12, 18, 25, 30, 40, 60, 70, 80, 100, 200};
}  // namespace

const BatteryType& BatteryOf(int place) { return kBatteries[std::clamp(place, 0, 7)]; }

int CellsFor(double vbat, const BatteryType& b)
{
    // Bounded before the conversion: a voltage no entry allows must not overflow it.
    const int n = static_cast<int>(std::clamp(vbat / b.cellV + 0.5, 0.0, 1e6));
    return std::clamp(n, b.nmin, b.nmax);
}

void PackCombo_Click(CalcState& s, FlowControls& c, int place)
{
    const Outermost level(s, c);
    s.PackType = place;
    if (s.PackType < 2) {
        c.ShowCells(false);
        return;
    }
    const BatteryType& b = BatteryOf(s.PackType);
    s.CellV = b.cellV;
    const int n = CellsFor(s.Vbat, b);
    c.ShowCells(true);
    // Moving the limits or the position past the value runs the cell-count handler.
    c.SetCellRange(b.nmin, b.nmax);
    s.Ncell = static_cast<int16_t>(n);
    c.SetCellValue(n);
    s.Vbat = s.CellV * s.Ncell;
    c.ShowCellCount(s.Ncell);
    IoAtVbat(s);
    Change_Motor_Source(s, c);
}

void ScrollPack_Change(CalcState& s, FlowControls& c, int cells)
{
    const Outermost level(s, c);
    if (s.PackType < 2 || s.CellV <= 0)
        return;  // the range is being set up before a battery type is chosen
    s.Ncell = static_cast<int16_t>(cells);
    s.Vbat = s.CellV * s.Ncell;
    c.ShowCellCount(s.Ncell);
    IoAtVbat(s);
    Change_Motor_Source(s, c);
}

// ---- Level 1 ---------------------------------------------------------------------------

void ChangeImaxESC(CalcState& s)
{
    s.ImaxESC = 400;
    for (int rating : kEscRatings) {
        if (rating > s.CurMotor.Imax) {
            s.ImaxESC = rating;
            break;
        }
    }
    RiESCFromImax(s);
}

void MotorCombo_Click(CalcState& s, FlowControls& c, int place, MotorPick pick)
{
    const Outermost level(s, c);
    s.MotorIndex = place;
    s.CurMotor = s.Motors[s.MotorIndex];
    if (s.PackType == 1 && c.PackPlace() != 0)
        s.Vbat = static_cast<double>(s.CurMotor.Vo);  // the voltage the maker measured Io at
    IoAtVbat(s);
    if (s.TimeMotOn == 0)
        s.TimeMotOn = 0.5f;
    c.MotorChosen(place, s.CurMotor.MotGBratio > 1);
    s.DovP = s.DovPPref;
    // A return to the window with the same motor keeps the ESC the user may have typed.
    if (pick == MotorPick::Chosen || place != s.EscSizedMotor) {
        ChangeImaxESC(s);
        s.EscSizedMotor = place;
    }
    Change_Motor_Source(s, c);
}

// ---- Level 2 ---------------------------------------------------------------------------

namespace {

// The change policy after both preselections: keep the user's propeller or move to the
// best one. The scroll bar's range was already set, and its handler may have run.
void PropPolicy(CalcState& s, FlowControls& c)
{
    const bool autoChange = c.PropLockPlace() == 1;
    if (s.PropMode == "generic") {
        // A temperature warning may have stopped the bar short; the new sizes reopen it.
        c.SetPropMinimum(1);
        c.SetPropMaximum(10);
        if (autoChange) {
            s.CurProp = s.GenericProps[s.GenericBest];
            c.SetPropValue(s.GenericBest);
        } else if (s.CurProp.Pdiam == 0) {
            // Started in this mode: nothing to keep yet, so take the size the bar shows.
            s.CurProp = s.GenericProps[std::clamp(c.PropValue(), 1, 10)];
        }
    } else if (s.PropMode == "library") {
        if (autoChange) {
            s.PropScrollPos = s.LibraryBest;
        } else if (s.CurProp.N100W < s.N100WScrollMax) {
            s.PropScrollPos = s.PropScrollMax;  // heavier than the heaviest allowed
        } else if (s.CurProp.N100W > s.N100WScrollMin) {
            s.PropScrollPos = s.PropScrollMin;  // lighter than the lightest allowed
        }
        // A motor that turns no propeller leaves the best place of an earlier scan, and a
        // narrower brand filter a kept place past its end: the bar's range holds either.
        s.PropScrollPos = std::clamp(s.PropScrollPos, s.PropScrollMin, s.PropScrollMax);
        s.CurProp = s.PropFiltered[s.PropScrollPos];
        c.SetPropValue(s.PropScrollPos);
    } else if (s.PropMode == "dummy") {
        s.CurProp = s.PropFiltered[0];
    }
    SyncPeakOption(s, c);
}

}  // namespace

void Change_Motor_Source(CalcState& s, FlowControls& c)
{
    const Outermost level(s, c);
    s.GBratioTot = s.GBratio * s.CurMotor.MotGBratio;
    s.Rtot = static_cast<double>(s.CurMotor.Rpp) + s.RiESC;
    const PeakEff pe = PeakEffTheory(s, s.Vbat, s.Rtot, s.IoV);
    s.I_etamax = pe.I_etamax;
    s.I_Pmax = pe.I_Pmax;
    s.Etamax = pe.etamax;
    c.Graph_Eta_I();
    c.Graph_Lower();
    DisplayGeneralMotor(s, c);

    GenericPreselected(s);
    LibraryPreselected(s);
    if (s.PropMode == "library") {
        // Each limit moved past the value runs the scroll bar's handler.
        c.SetPropMinimum(s.PropScrollMin);
        c.SetPropMaximum(s.PropScrollMax);
    }
    PropPolicy(s, c);

    UpDateProp(s, c);
    c.WriteIni();
}

void DisplayGeneralMotor(CalcState& s, FlowControls& c)
{
    if (c.MotorPlace() == 0)
        ThermalFromWeight(s.CurMotor);  // the custom motor's weight may have changed
    c.ShowGeneralMotor();
}

void StoreCustomMotorEdit(CalcState& s)
{
    if (s.MotorIndex != 0)
        return;
    MotorRecord& slot = s.Motors[0];
    slot.We = s.CurMotor.We;
    slot.Imax = s.CurMotor.Imax;
    slot.Timax = s.CurMotor.Timax;
}

// ---- Level 3 ---------------------------------------------------------------------------

double LowerMarkerY(const CalcState& s)
{
    if (s.LowerGraph == "PowerIO")
        return s.Pmax < 1000 ? s.Pout : s.Pout / 1000;
    if (s.LowerGraph == "rpm")
        return s.Prpm / 1000;
    if (s.LowerGraph == "Temp")
        return s.Tmot;
    return 0;
}

double EscVoltageShown(const CalcState& s) { return s.Vbat - (s.Iesc + s.Im) * s.Ribat; }

void UpDateProp(CalcState& s, FlowControls& c)
{
    const Outermost level(s, c);
    const double gearEff = s.GBeff * s.CurMotor.MotGBeff;
    s.TmpProp = s.CurProp;
    SolveOperatingPoint(s, 0);
    const double coldEta = s.Pin != 0 ? s.Pout / s.Pin : 0;
    const double coldIm = s.Im;
    const double coldY = 100 * gearEff * coldEta;

    s.Peff = SolveOperatingPoint(s, s.TimeMotOn).efficiency;
    c.PlaceMarkers(coldIm, coldY, s.Im, 100 * gearEff * s.Peff, LowerMarkerY(s));
    s.PropSolved = true;  // the temperature is judged at the end of the outermost level
    c.ShowScan();
    c.ShowRatio();
    DisplayProp(s, c);
}

void DisplayProp(CalcState& s, FlowControls& c)
{
    if (s.CurProp.Ppitch < 0.0002f) {
        // The no-load propeller absorbs nothing and gives nothing.
        s.Pprop = 0;
        s.Peff = 0;
        s.Torque = 0;
        s.Thrust = 0;
    }
    s.Pin = s.Im * s.Vbat;  // what the source delivers at its no-load voltage
    c.ShowProp();
}

// ---- Propeller selection ---------------------------------------------------------------

void OptionProp_Click(CalcState& s, FlowControls& c, int index)
{
    const Outermost level(s, c);
    s.PropOptionBusy = 1;
    if (index == 0) {
        s.PropMode = "generic";
        c.SetPropMinimum(1);
        c.SetPropMaximum(10);
        c.SetPropValue(s.GenericBest);
    } else if (index == 1) {
        s.PropMode = "library";
        c.SetPropMinimum(s.PropScrollMin);
        c.SetPropMaximum(s.PropScrollMax);
        c.SetPropValue(s.LibraryBest);
    } else {
        s.PropMode = "dummy";
        c.SetPropMinimum(0);
        c.SetPropMaximum(0);
        c.SetPropValue(0);
    }
    SelectCurProp(s, c);
    UpDateProp(s, c);
    s.PropOptionBusy = 0;
}

void ScrollProp_Change(CalcState& s, FlowControls& c)
{
    const Outermost level(s, c);
    FilterPropList(s);
    SyncPeakOption(s, c);
    if (s.PropOptionBusy == 0) {
        SelectCurProp(s, c);
        UpDateProp(s, c);
    }
}

void SelectCurProp(CalcState& s, const FlowControls& c)
{
    if (s.PropMode == "dummy") {
        s.CurProp = s.PropFiltered[0];
    } else if (s.PropMode == "generic") {
        s.PropScrollPos = static_cast<int16_t>(std::clamp(c.PropValue(), 1, 10));
        s.CurProp = s.GenericProps[s.PropScrollPos];
    } else if (s.PropMode == "library") {
        s.PropScrollPos = static_cast<int16_t>(std::clamp<int>(c.PropValue(), 0, s.PropFilteredCount));
        s.CurProp = s.PropFiltered[s.PropScrollPos];
    }
}

void SyncPeakOption(CalcState& s, FlowControls& c)
{
    if (s.PropMode == "generic" || s.PropMode == "library") {
        const int best = s.PropMode == "generic" ? s.GenericBest : s.LibraryBest;
        c.SetPoptimum(c.PropValue() == best);
        c.ShowRatio();
    } else if (s.PropMode == "dummy") {
        c.SetPoptimum(false);
    }
}

void Poptimum_Click(CalcState& s, FlowControls& c)
{
    const Outermost level(s, c);
    if (s.PropMode == "library") {
        c.SetPropValue(s.LibraryBest);
    } else {
        c.CheckPropOption(0);
        c.SetPropValue(s.GenericBest);
    }
}

// ---- Without a window ------------------------------------------------------------------

void HeadlessControls::MovePropValue(int v)
{
    if (v == propValue)
        return;
    propValue = v;
    ScrollProp_Change(s_, *this);
}

void HeadlessControls::SetPropMinimum(int v)
{
    // As a scroll bar does: a minimum above the maximum takes the maximum with it.
    propMin = v;
    if (propMax < v)
        propMax = v;
    MovePropValue(std::clamp(propValue, propMin, propMax));
}

void HeadlessControls::SetPropMaximum(int v)
{
    propMax = v;
    if (propMin > v)
        propMin = v;
    MovePropValue(std::clamp(propValue, propMin, propMax));
}

void HeadlessControls::SetPropValue(int v) { MovePropValue(std::clamp(v, propMin, propMax)); }

void HeadlessControls::CheckPropOption(int k)
{
    if (k == propOption)
        return;
    propOption = k;
    OptionProp_Click(s_, *this, k);
}

void HeadlessControls::SetPoptimum(bool on)
{
    const bool was = poptimum;
    poptimum = on;
    if (on && !was)
        Poptimum_Click(s_, *this);
}

void HeadlessControls::MoveCellValue(int v)
{
    if (v == cellValue)
        return;
    cellValue = v;
    ScrollPack_Change(s_, *this, v);
}

void HeadlessControls::SetCellRange(int minimum, int maximum)
{
    cellMin = minimum;
    cellMax = std::max(minimum, maximum);
    MoveCellValue(std::clamp(cellValue, cellMin, cellMax));
}

void HeadlessControls::SetCellValue(int v) { MoveCellValue(std::clamp(v, cellMin, cellMax)); }

void HeadlessControls::TooHot()
{
    if (s_.WarningsOff == 0)
        ++tooHotCount;
}

void RunConfiguration(CalcState& s, HeadlessControls& c)
{
    // The remembered propeller kind shows without running anything; the library range
    // comes with the first scan, the other two are fixed.
    c.propOption = s.PropMode == "generic" ? 0 : s.PropMode == "dummy" ? 2 : 1;
    if (c.propOption == 0) {
        c.propMin = 1;
        c.propMax = 10;
    } else if (c.propOption == 2) {
        c.propMin = c.propMax = 0;
    }
    c.propValue = std::clamp(c.propValue, c.propMin, c.propMax);
    c.motorPlace = s.MotorIndex;
    c.propLockPlace = s.PropLockIndex;
    MotorCombo_Click(s, c, s.MotorIndex);
    if (c.packPlace != s.PackType) {
        c.packPlace = s.PackType;
        PackCombo_Click(s, c, s.PackType);
    }
    MotorCombo_Click(s, c, c.motorPlace, MotorPick::Return);
}

}  // namespace MotoComp
