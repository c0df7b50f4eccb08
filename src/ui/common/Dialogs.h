// The one way in for message boxes and file dialogs. Every window goes through these,
// so tests can replace them with recorders and a modal box can never block a test.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace Dialogs {

// A modal box with the text, one OK button, no icon and the application name as title.
using MessageFn = std::function<void(const QString& text)>;

// Shows text through the current message function.
void ShowMessage(const QString& text);
// Replaces the message function (tests); returns the previous one.
MessageFn SetMessageFunction(MessageFn fn);

// True while a message box opened by ShowMessage is on screen: the main window must not
// take its closing for a return from one of the program's windows.
bool MessageBoxOpen();

// What the open/save window asks the file dialog for.
struct FileRequest {
    QString title;
    QString filter;  // Qt's syntax: "description (*.ext)"
    QString folder;  // where the dialog opens: an existing folder, with no name filled in
    bool saving = true;  // saving confirms before overwriting; opening wants an existing file
    QString defaultSuffix;  // saving: added to a name typed without an extension
};
// Returns the chosen path, or an empty text when the dialog was cancelled.
using FileDialogFn = std::function<QString(const FileRequest& request)>;

// Asks for a file name through the current file dialog function. The dialog opens in the
// folder of the last name chosen, or else the user's documents folder, or else the home
// folder, whichever exists first. When saving, a name without an extension gets
// defaultSuffix (when given), so that the dialog's filter lists it later.
QString AskFileName(const QString& title, const QString& filter, bool saving, const QString& defaultSuffix = {});
// Asks for a CSV file name (".csv" added to a bare one) and writes text there whole,
// through a temporary file; a failure is told in a message. False when nothing was saved.
bool SaveCsv(const QString& title, const QString& text);
// Replaces the file dialog function (tests); returns the previous one.
FileDialogFn SetFileDialogFunction(FileDialogFn fn);
// Back to the documents folder for the next dialog, as at the start of a run.
void ForgetLastFolder();

}  // namespace Dialogs
