#include "ui/windows/SettingsFolder.h"

#include <QFile>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>

#include "model/CalcState.h"
#include "ui/common/Dialogs.h"

namespace SettingsFolder {

bool Enter(const QString& folder)
{
    // Named after the organisation and application names the start-up routine sets.
    const QString wanted =
        folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) : folder;
    std::error_code ec;
    if (wanted.isEmpty()) {
        ec = std::make_error_code(std::errc::no_such_file_or_directory);
    } else {
        const std::filesystem::path path(QFile::encodeName(wanted).toStdString());
        std::filesystem::create_directories(path, ec);
        if (!ec)
            std::filesystem::current_path(path, ec);
    }
    if (!ec)
        return true;
    const QString where = wanted.isEmpty() ? QString("(the system names none)") : wanted;
    Dialogs::ShowMessage("The settings folder " + where + " cannot be used (" +
                         QString::fromStdString(ec.message()) + ")." + QString::fromStdString(State.NewLine) +
                         "This run goes on; its settings are neither read nor kept.");
    return false;
}

}  // namespace SettingsFolder
