// The main calculator window. It holds no state of its own: every display is formatted
// from `State` and every accepted input is stored there before a recalculation.
//
// The three levels of recalculation (motor selection, Change_Motor_Source, UpDateProp)
// are the core's (model/Recalc.h): the window's handlers call them on `State` with the
// window itself as their FlowControls, and the window only draws, displays and shows
// messages when the flow asks. A program step that changes a list place, a scroll bar or
// an option button runs that control's handler at once, nested, when the value changes;
// Qt's change signals (currentIndexChanged, valueChanged, toggled) fire exactly then, so
// the handlers are connected to them and the flow's nesting happens through the widgets.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>

#include "catalog/Records.h"
#include "model/Recalc.h"
#include "persist/DataFiles.h"
#include "ui/windows/MainLink.h"

class FlightWindow;

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class CircleShape;
class FieldEdit;
class PictureSurface;

class ZarurEvori : public QMainWindow, public Persist::ProjectControls, public MotoComp::FlowControls,
                   public MainLink {
    Q_OBJECT
public:
    explicit ZarurEvori(QWidget* parent = nullptr);
    ~ZarurEvori() override;


    // The load handler: start-up in its fixed order, ending with the first recalculation.
    // The start-up routine shows the window and then runs Form_Activate once: the first
    // activation does not wait for a window manager to hand over the focus.
    void Form_Load();
    // Return to this window from one of the program's own windows: a full recalculation.
    void Form_Activate();

    // What the secondary windows ask of this one.
    void GoToPeakEfficiency() override { SetPoptimum(true); }
    void SelectRenamedCustomMotor(const std::string& name) override;
    void ShowLibraryProp(int place) override;
    void ShowGenericProp(int index) override;
    void ApplySetup(int motorPlace, int packPlace, int cells, int libraryPlace) override;
    void OnRecalculated(QObject* receiver, std::function<void()> f) override;
    void RedrawEfficiencyGraph() override { Graph_Eta_I(); }
    void FlightInputsChanged() override { ShowLimits(); }

    // The Flight window, opened or raised; it follows every recalculation.
    void OpenFlight();
    // The marks of the current and temperature boxes and the status line: the limits the
    // operating point passes, none when all is within them.
    void ShowLimits();

    // Recalculation levels and displays.
    void Change_Motor_Source();
    void UpDateProp();
    void DisplayGeneralMotor();
    void DisplayProp();

    // Motor list.
    void Motor_List();
    void SaveCustom();
    void ChangeImaxESC();

    // Propeller selection.
    void SourcePolitics();
    void PropPolitics();
    void SelectCurProp();
    void SyncPeakOption();
    // Sets or clears "peak eff." as a program step: setting runs its handler, clearing not.
    void SetPoptimum(bool on) override;
    // DisplayRatioEtamax applied to the label `Efficiency`.
    void ShowRatio() override;

    // What the core's flow reads and sets on this window's controls.
    int MotorPlace() const override;
    int PackPlace() const override;
    int PropLockPlace() const override;
    int PropValue() const override;
    int PropMinimum() const override;
    int PropMaximum() const override;
    void SetPropMinimum(int v) override;
    void SetPropMaximum(int v) override;
    void SetPropValue(int v) override;
    void CheckPropOption(int k) override;
    void ShowCells(bool visible) override;
    void SetCellRange(int minimum, int maximum) override;
    void SetCellValue(int v) override;
    void ShowCellCount(int cells) override;
    void MotorChosen(int place, bool geared) override;
    void ShowGeneralMotor() override;
    void PlaceMarkers(double coldIm, double coldY, double hotIm, double hotY, double lowerY) override;
    void TooHot() override;
    void ShowScan() override;
    void ShowProp() override;
    void WriteIni() override { if (writeIni) writeIni(); }

    // Handlers, named after their controls.
    void MotorCombo_Click(MotoComp::MotorPick pick = MotoComp::MotorPick::Chosen);
    void PackCombo_Click();
    void ScrollPack_Change();
    void OptionProp_Click(int index);
    void ScrollProp_Change();
    void Poptimum_Click();
    void LowerOption_Click(int index);
    void PropSpeedCmd_Click();
    void MorePerfsCmd_Click();
    void Pict_Click();
    void QuitMnu_Click();

    // The numeric entries: each applies on focus loss and on Enter.
    void RppText_LostFocus();
    void IoText_LostFocus();
    void VoText_LostFocus();
    void KvText_LostFocus();
    void ImaxText_LostFocus();
    void TimaxText_LostFocus();
    void WeText_LostFocus();
    void VbatText_LostFocus();
    void RibatText_LostFocus();
    void ImaxESCText_LostFocus();
    void RiESCText_LostFocus();
    void IescText_LostFocus();
    void GBratioText_LostFocus();
    void GBeffText_LostFocus();
    void PdiamText_LostFocus();
    void PpitchText_LostFocus();
    void NblText_LostFocus();
    void Kpower_LostFocus();
    void K2text_LostFocus();
    void TimeMotOnText_LostFocus();

    // The graphs; the efficiency graph runs the sweep.
    void Graph_Eta_I() override;
    void Graph_Lower() override;

    // Writes the settings file (level 2, quit) and reads it (load handler); the settings
    // file in the working folder unless replaced (tests).
    std::function<void()> writeIni;
    std::function<void()> inputIni;
    // A run without a settings folder: the settings file is neither read nor written.
    void KeepNoSettings();

    // What a project file reads into and sets on this window, in its order.
    Persist::ControlPlaces Places() const override;
    void HideMain() override;
    void ShowMain() override;
    void SetCustomMotorName(const std::string& name) override;
    void SourceVoltageRead() override;
    void SelectMotor(int place) override;
    void SetPropScrollBounds(int minimum, int maximum) override;
    void SelectPropOption(int index) override;
    bool SetPropScrollValue(int value) override;
    void SelectPropLock(int place) override;

    void PrefMnu_Click();
    void OpenMnu_Click();
    void SaveMnu_Click();

signals:
    // Emitted at the end of every propeller-level recalculation, after the displays.
    void recalculated();

protected:
    void changeEvent(QEvent* event) override;

private:
    void CreateUi();
    void CreateMenus();
    void ConnectHandlers();
    void ConnectMenus();
    void ConnectFields();
    // Shared steps of the motor parameter entries: read under the field's row, store, and
    // the custom-motor test with its code (0 Rpp, 1 Io, 2 Vo, 3 Kv). The entry is
    // multiplied by shown-to-stored before it is rounded and stored.
    void ApplyMotorParameter(FieldEdit* field, float MotorRecord::*member, int code, double shownToStored = 1.0);
    void ApplyPropSize(bool diameter);
    void ApplyCoefficient(FieldEdit* field, float PropRecord::*member);
    void ApplyScrollRange(QScrollBar* bar, int min, int max);
    // The lower-curve option of the graph LowerGraph draws.
    void ShowLowerOption();
    void ShowPicture();

    // Menus
    QMenu* FilesMnu = nullptr;
    QAction* OpenMnu = nullptr;
    QAction* SaveMnu = nullptr;
    QAction* QuitMnu = nullptr;
    QAction* PrefMnu = nullptr;
    QAction* PropsMnu = nullptr;
    QAction* FlightMnu = nullptr;
    QPushButton* FlightCmd = nullptr;
    QLabel* LimitStatus = nullptr;
    QPointer<FlightWindow> flight_;
    QAction* PrintPropList = nullptr;
    QMenu* MnuLang = nullptr;
    QMenu* Help_Menu = nullptr;
    QMenu* AboutMnu = nullptr;
    QAction* AboutSCMnu = nullptr;
    QAction* DealersMnu = nullptr;

    // Frames
    QGroupBox* MotorFrame = nullptr;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QGroupBox* PropFrame = nullptr;
    QGroupBox* FramePeakeff = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* MaxetaFrame = nullptr;
    QGroupBox* MaxPowerFrame = nullptr;

    // Motor
    QComboBox* MotorCombo = nullptr;
    QLabel* Pict = nullptr;
    FieldEdit* RppText = nullptr;
    FieldEdit* IoText = nullptr;
    FieldEdit* VoText = nullptr;
    FieldEdit* KvText = nullptr;
    FieldEdit* ImaxText = nullptr;
    FieldEdit* TimaxText = nullptr;
    FieldEdit* WeText = nullptr;
    QPushButton* MechCmd = nullptr;
    QLabel* MotorIndice = nullptr;
    QLabel* InOutLabel = nullptr;
    QLabel* WeLabel = nullptr;
    QLabel* LabelKv = nullptr;

    // Source and ESC
    QComboBox* PackCombo = nullptr;
    QScrollBar* ScrollPack = nullptr;
    QLabel* PackNb = nullptr;
    FieldEdit* VbatText = nullptr;
    FieldEdit* RibatText = nullptr;
    FieldEdit* ImaxESCText = nullptr;
    FieldEdit* RiESCText = nullptr;
    FieldEdit* IescText = nullptr;

    // Gearbox
    FieldEdit* GBratioText = nullptr;
    FieldEdit* GBeffText = nullptr;

    // Propeller
    QComboBox* PropLock = nullptr;
    QRadioButton* Poptimum = nullptr;
    std::array<QRadioButton*, 3> OptionProp{};
    QLabel* PropBrand = nullptr;
    QLineEdit* N100WText = nullptr;
    QScrollBar* ScrollProp = nullptr;
    QLineEdit* PropText = nullptr;
    FieldEdit* PdiamText = nullptr;
    FieldEdit* PpitchText = nullptr;
    FieldEdit* NblText = nullptr;
    FieldEdit* Kpower = nullptr;
    FieldEdit* K2text = nullptr;
    QLabel* Efficiency = nullptr;
    QLabel* ScanLabel = nullptr;
    std::array<QLabel*, 2> InchLabel{};

    // Performances
    QPushButton* MorePerfsCmd = nullptr;
    QPushButton* PropSpeedCmd = nullptr;
    QLineEdit* PinPText = nullptr;
    QLineEdit* Motrpm = nullptr;
    QLineEdit* TempText = nullptr;
    QLineEdit* PrpmText = nullptr;
    QLineEdit* PitchSpmsText = nullptr;
    QLineEdit* ThrustText = nullptr;
    QLineEdit* TorqueText = nullptr;
    FieldEdit* TimeMotOnText = nullptr;
    QLineEdit* VmotText = nullptr;
    QLineEdit* POutPText = nullptr;
    QLineEdit* PeffText = nullptr;
    QLineEdit* ImText = nullptr;
    QLabel* TempLabel = nullptr;
    QLabel* PSLabel = nullptr;
    QLabel* ThrLabel = nullptr;
    QLabel* TorqLabel = nullptr;

    // Peak efficiency
    QLineEdit* PinEtamax = nullptr;
    QLineEdit* P_EtamaxText = nullptr;
    QLineEdit* I_etamaxText = nullptr;
    QLineEdit* EtamaxText = nullptr;

    // Lower curve
    std::array<QRadioButton*, 3> LowerOption{};

    // Environment
    QLabel* AirDensity = nullptr;
    QLabel* AltitudeLab = nullptr;
    QLabel* AltitudeLabel = nullptr;
    QLabel* ZLabel = nullptr;
    QLabel* AirTempLabel = nullptr;
    QLabel* TambLabel = nullptr;
    QLabel* TempLabel1 = nullptr;

    // Graphs
    PictureSurface* EtaI_Pict = nullptr;
    PictureSurface* Wpict = nullptr;
    CircleShape* P_Mark0 = nullptr;
    CircleShape* P_Mark = nullptr;
    CircleShape* W_mark = nullptr;

    QPointer<QWidget> Pictures_Mot;
    bool loaded_ = false;
    bool otherWindowSeen_ = false;
    bool motorPickHandled_ = false;
    bool activated_ = false;  // the first activation after start-up has begun
};
