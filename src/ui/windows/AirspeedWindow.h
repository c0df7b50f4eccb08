// "Airspeed": the main window's configuration in flight. Thrust and current against
// airspeed (the heated motor in red, the motor on only briefly in the brief-run colour),
// with the pitch speed and the zero-thrust speed marked, a readout that follows the mouse
// over either graph, and the points as a table to copy or save as CSV.
//
// Not modal. Open() builds it once; the menu entry or the button again only raise it. It
// follows every recalculation of the main window: each one copies the main window's state
// into the window's own and solves the curve there (model/Airspeed.h), so the main
// window's state is never touched.
#pragma once

#include <QWidget>
#include <memory>

#include "model/Airspeed.h"

class PictureSurface;
class QLabel;
class QTableWidget;
struct PlotDesc;
struct CalcState;

class AirspeedWindow : public QWidget {
    Q_OBJECT
public:
    explicit AirspeedWindow(QWidget* parent = nullptr);
    ~AirspeedWindow() override;

    // Shows the window, building it first when it is not open.
    static AirspeedWindow* Open(QWidget* parent);
    // The open window, or null.
    static AirspeedWindow* Current();

    const MotoComp::AirspeedCurve& Curve() const { return curve_; }
    // The table as lines of cells joined by separator, the header line first.
    QString TableText(QChar separator) const;

public slots:
    // The main window's state copied again and the curve, graphs and table made anew.
    void Refresh();
    void CopyTableCmd();
    void SaveCsvCmd();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateUi();
    void DrawGraph(PictureSurface& pict, PlotDesc& desc, bool thrust);
    void FillTable();
    void ShowReadout(double shownSpeed);

    std::unique_ptr<CalcState> state_;
    MotoComp::AirspeedCurve curve_;
    std::unique_ptr<PlotDesc> thrustDesc_;
    std::unique_ptr<PlotDesc> currentDesc_;
    QLabel* caption_ = nullptr;
    PictureSurface* thrustPict_ = nullptr;
    PictureSurface* currentPict_ = nullptr;
    QLabel* readout_ = nullptr;
    QTableWidget* table_ = nullptr;
    bool refreshPending_ = false;
};
