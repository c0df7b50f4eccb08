// The setup finder: a goal, bounds and a ranking, then every catalogue motor (or the
// current one) x every filtered library propeller x every cell count in the range, on
// every processor core, each worker on a calculation state of its own copied from the
// main window's before the search. The best 50 are listed; double-clicking one applies
// its motor, battery and propeller to the main window.
#pragma once

#include <QMainWindow>
#include <atomic>
#include <memory>
#include <thread>

#include "model/SetupFinder.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QStandardItemModel;
class QTableView;
class QTimer;

class SetupFinderWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit SetupFinderWindow(QWidget* parent = nullptr);
    ~SetupFinderWindow() override;

    static SetupFinderWindow* Open(QWidget* parent);

    // The request the entries describe, in internal units.
    MotoComp::FinderRequest Request() const;
    void SearchCmd_Click();
    void CancelCmd_Click();
    bool Searching() const { return worker_.joinable(); }
    // Waits for a running search to end and shows its results (tests).
    void WaitForSearch();
    const MotoComp::FinderResult& Result() const { return result_; }
    // Applies listed setup k to the main window.
    void Apply(int k);

private:
    void CreateUi();
    void Poll();
    void ShowResult();
    void GoalChanged();

    QComboBox* GoalCombo = nullptr;
    QDoubleSpinBox* GoalValue = nullptr;
    QLabel* GoalUnit = nullptr;
    QComboBox* BatteryCombo = nullptr;
    QSpinBox* CellMin = nullptr;
    QSpinBox* CellMax = nullptr;
    QDoubleSpinBox* MaxCurrent = nullptr;
    QDoubleSpinBox* MaxTemp = nullptr;
    QLabel* MaxTempUnit = nullptr;
    QDoubleSpinBox* MaxDiameter = nullptr;
    QLabel* MaxDiameterUnit = nullptr;
    QComboBox* MotorsCombo = nullptr;
    QComboBox* RankingCombo = nullptr;
    QDoubleSpinBox* Capacity = nullptr;
    QPushButton* SearchCmd = nullptr;
    QPushButton* CancelCmd = nullptr;
    QProgressBar* SearchProgress = nullptr;
    QLabel* FinderStatus = nullptr;
    QTableView* ResultsView = nullptr;
    QStandardItemModel* results_ = nullptr;
    QTimer* poll_ = nullptr;

    std::thread worker_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> finished_{false};
    std::atomic<int> done_{0};
    std::atomic<int> total_{1};
    std::unique_ptr<CalcState> base_;
    MotoComp::FinderRequest request_;
    MotoComp::FinderResult running_;
    MotoComp::FinderResult result_;
    double seconds_ = 0;
};
