// Where the settings file lives: the per-user configuration folder of the application,
// made the current directory at start-up so that the file is found by its bare name.
#pragma once

#include <QString>

namespace SettingsFolder {

// Creates folder when missing (by default the per-user configuration folder) and makes
// it the current directory. When it cannot, it says so once through Dialogs::ShowMessage
// and returns false: the current directory stays as it was, and the program must then run
// without kept settings rather than read or write them wherever it was started from.
bool Enter(const QString& folder = {});

}  // namespace SettingsFolder
