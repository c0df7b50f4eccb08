// The command-line report: a project (or the last run's settings) run through the same
// flow as the main window's start-up, without a window, then printed as text or as one
// JSON object: the configuration, the operating point, the limits and the part-throttle
// table.
#pragma once

#include <string>

namespace Report {

struct Outcome {
    int status = 0;    // 0 printed; 2 the file is missing or unreadable
    std::string out;   // for stdout
    std::string err;   // for stderr
};

// path: a project file, or empty for the settings file in the current folder. Works on
// the program's state `State`, which it starts afresh.
Outcome Run(const std::string& path, bool json);

}  // namespace Report
