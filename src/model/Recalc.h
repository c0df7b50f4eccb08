// The recalculation flow of a power train: the three levels and the handlers that start
// them, on a calculation state passed in. What the flow shows or sets on controls goes
// through FlowControls: the main window implements it with its widgets, HeadlessControls
// with plain numbers, so a test, a worker thread or the command line runs exactly the
// flow the window runs.
//
//   level 1, MotorCombo_Click: MotorIndex and CurMotor from the catalogue, the source
//            voltage in "Auto", IoAtVbat, TimeMotOn, DovP, the ESC sized, then level 2;
//   level 2, Change_Motor_Source: GBratioTot, PeakEffTheory, the efficiency graph (which
//            runs EfficiencySweep), the lower graph, DisplayGeneralMotor, the generic and
//            library preselection, the propeller policy, SyncPeakOption, level 3, WriteIni;
//   level 3, UpDateProp: CurProp solved cold and after TimeMotOn, the markers, ScanLabel,
//            the rating, DisplayProp.
// The temperature test comes once, at the end of the outermost handler, for the propeller
// shown then: above TmotMax the scroll bar stops at it and the warning is shown.
//
// Nesting. A program step that moves a control's value runs that control's handler at
// once, inside the running step: setting the propeller scroll bar's range or value runs
// ScrollProp_Change, selecting an OptionProp button runs OptionProp_Click, setting
// "peak eff." runs Poptimum_Click, moving the cell-count bar runs ScrollPack_Change. The
// flow below relies on that wherever it calls SetProp..., SelectPropOption, SetPoptimum
// or SetCells...; an implementation of FlowControls must call back into these handlers
// exactly when its value changes.
#pragma once

#include <string>

#include "catalog/PropList.h"
#include "model/CalcState.h"
#include "model/Model.h"

namespace MotoComp {

// ---- Catalogues into a state ---------------------------------------------------------

void LoadMakerStrings(CalcState& s);    // MakerName, TitleText, ... (NewLine set first)
void FillMotorCatalogue(CalcState& s);  // Motors(1..MotorCount)
void FillPropLib(CalcState& s);         // PropLib with every N100W at the state's FactorPin
void FilterPropList(CalcState& s);      // PropFiltered from PropLib and PropBrandFilter
PropList::Listing PropListing(const CalcState& s);

// Start-up of a state without a window: InitState, catalogues, library, custom slot, the
// default motor as CurMotor (what the main window's load handler does before its lists).
void StartState(CalcState& s);

// ---- What the flow shows and sets ----------------------------------------------------

class FlowControls {
public:
    virtual ~FlowControls() = default;

    // Lists and options as they stand.
    virtual int MotorPlace() const = 0;     // MotorCombo
    virtual int PackPlace() const = 0;      // PackCombo, -1 before the first selection
    virtual int PropLockPlace() const = 0;  // PropLock: 0 "To keep #", 1 "Auto"

    // ScrollProp. Moving the value (directly or through a limit) runs ScrollProp_Change.
    virtual int PropValue() const = 0;
    virtual int PropMinimum() const = 0;
    virtual int PropMaximum() const = 0;
    virtual void SetPropMinimum(int v) = 0;
    virtual void SetPropMaximum(int v) = 0;
    virtual void SetPropValue(int v) = 0;
    // OptionProp(k) selected; a change runs OptionProp_Click(k).
    virtual void CheckPropOption(int k) = 0;
    // "peak eff.": setting it runs Poptimum_Click, clearing it runs nothing.
    virtual void SetPoptimum(bool on) = 0;

    // The source panel: the cell-count bar and its label. Moving the bar's value runs
    // ScrollPack_Change.
    virtual void ShowCells(bool visible) = 0;
    virtual void SetCellRange(int minimum, int maximum) = 0;
    virtual void SetCellValue(int v) = 0;
    virtual void ShowCellCount(int cells) = 0;

    // Motor selection: MechCmd's caption, the external gearbox fields, the picture.
    virtual void MotorChosen(int place, bool geared) = 0;

    // Graphs and displays. Graph_Eta_I must run EfficiencySweep on the state.
    virtual void Graph_Eta_I() = 0;
    virtual void Graph_Lower() = 0;
    virtual void ShowGeneralMotor() = 0;  // DisplayGeneralMotor's widgets
    // The markers: the cold point, the heated point and the lower graph's point.
    virtual void PlaceMarkers(double coldIm, double coldY, double hotIm, double hotY, double lowerY) = 0;
    virtual void TooHot() = 0;  // the temperature warning, when warnings are on
    virtual void ShowScan() = 0;
    virtual void ShowRatio() = 0;
    virtual void ShowProp() = 0;  // DisplayProp's widgets
    virtual void WriteIni() = 0;
};

// ---- The levels and their handlers ---------------------------------------------------

// Level 1, on the place of MotorCombo: a motor chosen in the list (or by the program for
// the user), or the return to the main window, which re-derives everything but keeps an
// ESC the user typed for the same motor.
enum class MotorPick { Chosen, Return };
void MotorCombo_Click(CalcState& s, FlowControls& c, int place, MotorPick pick = MotorPick::Chosen);
// The ESC rating above the motor's Imax, and the resistance that goes with it.
void ChangeImaxESC(CalcState& s);
// Level 2.
void Change_Motor_Source(CalcState& s, FlowControls& c);
// Level 3.
void UpDateProp(CalcState& s, FlowControls& c);

// Source panel: a place of PackCombo chosen, the cell-count bar moved.
void PackCombo_Click(CalcState& s, FlowControls& c, int place);
void ScrollPack_Change(CalcState& s, FlowControls& c, int cells);

// The displays: what they change in the state (the custom motor's thermal data; the
// no-load propeller's zero results and the input power at the source's no-load voltage),
// then the widgets.
void DisplayGeneralMotor(CalcState& s, FlowControls& c);
void DisplayProp(CalcState& s, FlowControls& c);
// The custom motor's weight, Imax and its time, edited in the main window, kept in the
// custom slot as the other motor parameters are, so that a motor selection keeps them.
void StoreCustomMotorEdit(CalcState& s);

// Propeller selection.
void OptionProp_Click(CalcState& s, FlowControls& c, int index);
void ScrollProp_Change(CalcState& s, FlowControls& c);
void SelectCurProp(CalcState& s, const FlowControls& c);
void SyncPeakOption(CalcState& s, FlowControls& c);
void Poptimum_Click(CalcState& s, FlowControls& c);

// Cell voltage and cell-count range of a PackCombo place (places 2..7 are batteries).
struct BatteryType {
    double cellV;
    int nmin;
    int nmax;
};
const BatteryType& BatteryOf(int place);
// The cells of a battery type nearest to a voltage, within the type's range.
int CellsFor(double vbat, const BatteryType& b);

// The marker ordinate of the lower graph for the operating point in s.
double LowerMarkerY(const CalcState& s);
// ESC voltage shown beside the operating point: the source's no-load voltage less the
// drop in its internal resistance.
double EscVoltageShown(const CalcState& s);

// ---- Without a window ----------------------------------------------------------------

// Controls as numbers, with the nesting of the window's widgets: a value that moves runs
// the control's handler at once. Nothing is drawn or shown; Graph_Eta_I runs the sweep.
class HeadlessControls : public FlowControls {
public:
    explicit HeadlessControls(CalcState& s) : s_(s) {}

    int packPlace = -1;
    int propLockPlace = -1;
    int propOption = -1;
    bool poptimum = false;
    int propMin = 0, propMax = 100, propValue = 0;
    int cellMin = 0, cellMax = 100, cellValue = 0;
    bool cellsVisible = false;
    int tooHotCount = 0;  // temperature warnings the window would have shown

    int MotorPlace() const override { return motorPlace; }
    int PackPlace() const override { return packPlace; }
    int PropLockPlace() const override { return propLockPlace; }
    int PropValue() const override { return propValue; }
    int PropMinimum() const override { return propMin; }
    int PropMaximum() const override { return propMax; }
    void SetPropMinimum(int v) override;
    void SetPropMaximum(int v) override;
    void SetPropValue(int v) override;
    void CheckPropOption(int k) override;
    void SetPoptimum(bool on) override;
    void ShowCells(bool visible) override { cellsVisible = visible; }
    void SetCellRange(int minimum, int maximum) override;
    void SetCellValue(int v) override;
    void ShowCellCount(int) override {}
    void MotorChosen(int, bool) override {}
    void Graph_Eta_I() override { EfficiencySweep(s_); }
    void Graph_Lower() override {}
    void ShowGeneralMotor() override {}
    void PlaceMarkers(double, double, double, double, double) override {}
    void TooHot() override;
    void ShowScan() override {}
    void ShowRatio() override {}
    void ShowProp() override {}
    void WriteIni() override {}

    int motorPlace = -1;

private:
    void MovePropValue(int v);
    void MoveCellValue(int v);
    CalcState& s_;
};

// A whole configuration without a window, as the main window's start-up leaves it: the
// remembered propeller kind and change mode shown, the motor selection, the source type
// selected, then the first activation's motor selection. s must have been started
// (StartState) and hold the configuration's inputs; c is fresh.
void RunConfiguration(CalcState& s, HeadlessControls& c);

}  // namespace MotoComp
