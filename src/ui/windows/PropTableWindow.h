// The propeller table: every filtered library propeller and the ten generic ones on the
// main window's motor, source, ESC, gearbox and air, one row each, as the main window
// would show them. Not modal; it follows each recalculation of the main window a moment
// after it (a zero timer), so the main window never waits for the table. Double-clicking
// a row makes that propeller the main window's.
#pragma once

#include <QMainWindow>
#include <memory>
#include <vector>

#include "model/SetupTable.h"

struct CalcState;
class QCheckBox;
class QLabel;
class QSortFilterProxyModel;
class QTableView;
class PropTableModel;

class PropTableWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit PropTableWindow(QWidget* parent = nullptr);
    ~PropTableWindow() override;

    // Shows the table, building it first when it is not open.
    static PropTableWindow* Open(QWidget* parent);
    static PropTableWindow* Current();

    // The rows again from the main window's state.
    void Recompute();
    // The rows in the order and filter shown, as text: a header line, then one line per
    // row, the fields separated by sep.
    QString TableText(QChar sep, bool selectedOnly) const;
    double LastMilliseconds() const { return lastMs_; }
    const std::vector<MotoComp::SetupRow>& Rows() const { return rows_; }

    void CopyCmd_Click();
    void ExportCmd_Click();

private:
    void ScheduleRecompute();
    void RowDoubleClicked(const QModelIndex& index);

    QTableView* PropTableView = nullptr;
    QCheckBox* WithinLimitsCheck = nullptr;
    QLabel* TableStatus = nullptr;
    PropTableModel* model_ = nullptr;
    QSortFilterProxyModel* proxy_ = nullptr;
    std::unique_ptr<CalcState> scratch_;
    std::vector<MotoComp::SetupRow> rows_;
    bool pending_ = false;
    double lastMs_ = 0;
};
