// The modal preferences window: display units, warnings, plot background, propeller brand
// filter, the default diameter-over-pitch ratio, air temperature and altitude. It holds no
// state of its own; every choice goes straight into `State`. The opener recalculates when
// it becomes active again, so nothing on the main window is recomputed from here.
#pragma once

#include <QDialog>
#include <functional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;

// The calls this window makes into other windows, set by the opener.
struct PreferHooks {
    // Sets the main window's option "peak eff.", running its handler.
    std::function<void()> setPoptimum;
    // Closes the motor dimensions window if it is open, so it opens afresh in new units.
    std::function<void()> unloadMotorDim;
};

class PreferForm : public QDialog {
    Q_OBJECT
public:
    // Builds the window and runs its load steps; the opener then calls exec().
    explicit PreferForm(PreferHooks hooks, QWidget* parent = nullptr);

    void DisplayT();
    // Shows the altitude, then DisplayAirD.
    void DisplayZ();
    // The air density of the stored altitude and temperature, computed and shown.
    void DisplayAirD();

    // Handlers, named after their controls.
    void WarningOption_Click(int index);
    void BlackOption_Click(int index);
    void ZOption_Click(int index);
    void TunitOption_Click(int index);
    void WeOption_Click(int index);
    void MdimOption_Click(int index);
    void SpeedOption_Click(int index);
    void TorcOption_Click(int index);
    void ThrustOption_Click(int index);
    void PdimOption_Click(int index);
    void PropFilterCombo_Click();
    void DovPText_LostFocus();
    void TambText_LostFocus();
    void ZText_LostFocus();
    void closemenu_Click();

    void done(int result) override;

private:
    void CreateUi();
    void Form_Load();
    QButtonGroup* MakeGroup(const char* name, void (PreferForm::*handler)(int));
    void Select(QButtonGroup* group, int index);

    PreferHooks hooks_;
    bool closing_ = false;  // entries are no longer applied once the window is going

    QButtonGroup* WarningOption = nullptr;
    QButtonGroup* BlackOption = nullptr;
    QButtonGroup* ZOption = nullptr;
    QButtonGroup* TunitOption = nullptr;
    QButtonGroup* WeOption = nullptr;
    QButtonGroup* MdimOption = nullptr;
    QButtonGroup* SpeedOption = nullptr;
    QButtonGroup* TorcOption = nullptr;
    QButtonGroup* ThrustOption = nullptr;
    QButtonGroup* PdimOption = nullptr;

    QComboBox* PropFilterCombo = nullptr;
    QLineEdit* DovPText = nullptr;
    QLineEdit* TambText = nullptr;
    QLineEdit* ZText = nullptr;
    QLineEdit* AirDText = nullptr;
    QLabel* CurDirLabel = nullptr;
};
