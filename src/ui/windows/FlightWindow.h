// "Flight": what the power train means for the model it flies. The battery and weight
// typed here, the flight figures of the main window's operating point, the part-throttle
// table with its two small graphs. Not modal; it follows every recalculation of the main
// window through Refresh and computes nothing itself (model/Flight.h does).
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "model/Flight.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class PictureSurface;

class FlightWindow : public QWidget {
    Q_OBJECT
public:
    explicit FlightWindow(QWidget* parent = nullptr);
    ~FlightWindow() override;

    // Shows the inputs, figures, table and graphs of the state as it is now.
    void Refresh();
    // A recalculation of the main window happened: Refresh once the running user action
    // is over. One action runs the propeller level several times (the scroll bar's
    // handlers nest), and only its last state is worth showing.
    void FollowRecalculation();

    // The table as tab-separated text (the clipboard's) or CSV.
    QString TableText(char sep) const;

public slots:
    void CopyTable();
    void SaveCsv();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildUi();
    // Reads one entry box under its row and follows it up: file, figures, main window.
    void EntryDone(QLineEdit* box);
    void ShowInputs();
    void ShowFigures();
    void ShowTable();
    void DrawGraphs();

    QLineEdit* CapacityText = nullptr;
    QLineEdit* CRatingText = nullptr;
    QLineEdit* UsableText = nullptr;
    QLineEdit* WeightText = nullptr;
    QLabel* WeightUnitLabel = nullptr;
    QLineEdit* CruiseText = nullptr;

    QLineEdit* BatteryCurrentText = nullptr;
    QLineEdit* CLoadText = nullptr;
    QLineEdit* FlightTimeText = nullptr;
    QLineEdit* ThrustWeightText = nullptr;
    QLineEdit* PowerLoadingText = nullptr;
    QLabel* PowerLoadingLabel = nullptr;

    QTableWidget* ThrottleGrid = nullptr;
    PictureSurface* ThrustGraph = nullptr;
    PictureSurface* CurrentGraph = nullptr;
    QPushButton* CopyCmd = nullptr;
    QPushButton* SaveCsvCmd = nullptr;

    std::vector<MotoComp::ThrottleRow> rows_;
    bool refreshPending_ = false;
    bool stale_ = false;  // recalculations happened while it was closed
    // What each graph shows: the background and the plotted values, and the title.
    std::vector<double> thrustDrawn_, currentDrawn_;
    std::string thrustTitle_, currentTitle_;
};
