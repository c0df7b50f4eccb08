/*
 * Keeps the message-box and file-dialog functions in function-local statics, which default to a
 * modal QMessageBox and a QFileDialog and can be swapped through the setters. ShowMessage counts
 * the boxes on screen around each call. AskFileName builds a FileRequest that starts in the last
 * folder chosen, hands it to the current dialog function, adds the default suffix to a bare name
 * and remembers the chosen folder. SaveCsv chains AskFileName with an atomic QSaveFile write.
 */
#include "ui/common/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>

namespace Dialogs {

namespace {
// Raised for the whole duration of a ShowMessage call, so a box opened from inside another still
// leaves it above zero.
int g_openBoxes = 0;

void ModalBox(const QString& text)
{
    // The program's line break is LF CR; a lone CR would show as an odd glyph on some styles.
    QString shown = text;
    shown.replace("\n\r", "\n");
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), shown, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName("MessageBox");
    box.exec();
}

MessageFn& Current()
{
    // Initialised on first use, and a replacement takes effect for every later call.
    static MessageFn fn = &ModalBox;
    return fn;
}

QString SystemFileDialog(const FileRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.folder, request.filter);
    dialog.setAcceptMode(request.saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (request.saving)
        dialog.setDefaultSuffix(request.defaultSuffix);  // so that the overwrite question names the real file
    // An empty result stands for a cancel, or for an accepted dialog that returned no file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

FileDialogFn& CurrentFileDialog()
{
    static FileDialogFn fn = &SystemFileDialog;
    return fn;
}

QString& LastFolder()
{
    static QString folder;
    return folder;
}

// A folder the dialog cannot enter would start it in another one with the folder's name
// filled in as the file name ("Documents" in the home folder).
QString StartFolder()
{
    // The first entry that names an existing folder wins; the current folder is the last resort.
    for (const QString& folder : {LastFolder(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                  QDir::homePath()}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::currentPath();
}
}  // namespace

void ShowMessage(const QString& text)
{
    ++g_openBoxes;
    Current()(text);
    --g_openBoxes;
}

MessageFn SetMessageFunction(MessageFn fn)
{
    MessageFn old = Current();
    // An empty function restores the default box; the old one is returned so that a test can put
    // it back.
    Current() = fn ? std::move(fn) : MessageFn(&ModalBox);
    return old;
}

bool MessageBoxOpen() { return g_openBoxes > 0; }

QString AskFileName(const QString& title, const QString& filter, bool saving, const QString& defaultSuffix)
{
    FileRequest request;
    request.title = title;
    request.filter = filter;
    request.saving = saving;
    request.folder = StartFolder();
    request.defaultSuffix = defaultSuffix;
    QString chosen = CurrentFileDialog()(request);
    // Also covers a dialog function that returns a bare name, so "report" becomes "report.csv"
    // while "report.txt" is left as it is.
    if (saving && !defaultSuffix.isEmpty() && !chosen.isEmpty() && QFileInfo(chosen).suffix().isEmpty())
        chosen += "." + defaultSuffix;
    // Only an accepted name moves the start folder; a cancel keeps the previous one.
    if (!chosen.isEmpty()) LastFolder() = QFileInfo(chosen).absolutePath();
    return chosen;
}

FileDialogFn SetFileDialogFunction(FileDialogFn fn)
{
    FileDialogFn old = CurrentFileDialog();
    CurrentFileDialog() = fn ? std::move(fn) : FileDialogFn(&SystemFileDialog);
    return old;
}

void ForgetLastFolder() { LastFolder().clear(); }

bool SaveCsv(const QString& title, const QString& text)
{
    const QString path = AskFileName(title, "CSV files (*.csv)", true, "csv");
    if (path.isEmpty())
        return false;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // open, a short write or a failed commit leaves any old file untouched.
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        ShowMessage("The table could not be written to " + path + ".");
        return false;
    }
    return true;
}

}  // namespace Dialogs
