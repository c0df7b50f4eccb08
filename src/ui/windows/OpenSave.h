// The small non-modal window of "&Open" and "&Save as": it asks for a file name through
// the file dialog as it loads, then reads or writes the project when its file command is
// pressed. OpenSaveMode (1 saving, 0 opening) is set by the menu entry before it opens.
#pragma once

#include <QString>
#include <QWidget>

#include "persist/DataFiles.h"

class QLabel;
class QLineEdit;
class QPushButton;

class OpenSave : public QWidget {
    Q_OBJECT
public:
    // The filter offered by the dialog, "all (*.kvx)|*.kvx" in Qt's syntax.
    static const char* const kFilter;
    // The extension a project saved under a bare name gets.
    static const char* const kSuffix;

    // Loads at once (caption of FileCmd, then FileManager); deletes itself when closed.
    // controls is the main window, which must outlive this window.
    explicit OpenSave(Persist::ProjectControls& controls, QWidget* parent = nullptr);

    void FileManager();
    void FileCmd_Click();
    void CancelCmd_Click();
    void WriteProject();
    void InputProject();

private:
    void Form_Load();

    QLabel* LabelF = nullptr;
    QLineEdit* PathText = nullptr;
    QPushButton* FileCmd = nullptr;
    QPushButton* CancelCmd = nullptr;

    Persist::ProjectControls& controls_;
    QString fileName_;  // the dialog's answer; empty when it was cancelled
    int mode_ = 0;      // 1 saving, 0 opening
};
