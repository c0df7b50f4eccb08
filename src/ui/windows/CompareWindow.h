// The A/B comparison: "Keep as A" keeps the main window's configuration and results; the
// panel shows A beside the current setup with the difference in per cent, following each
// recalculation of the main window. While A is kept its efficiency curve stays on the
// main window's efficiency graph.
#pragma once

#include <QMainWindow>

class QLabel;
class QPushButton;
class QTableWidget;

class CompareWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit CompareWindow(QWidget* parent = nullptr);

    static CompareWindow* Open(QWidget* parent);

    void KeepACmd_Click();
    void ForgetACmd_Click();
    void Refresh();

private:
    QPushButton* KeepACmd = nullptr;
    QPushButton* ForgetACmd = nullptr;
    QLabel* CompareStatus = nullptr;
    QTableWidget* CompareTable = nullptr;
};
