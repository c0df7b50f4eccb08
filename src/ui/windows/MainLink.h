// What the secondary windows ask of the main window: nothing more than these steps, so
// they neither know the main window's class nor look for its controls.
#pragma once

#include <string>

class QObject;

class MainLink {
public:
    virtual ~MainLink() = default;
    // Selects "peak eff." as a program step (its handler moves to the best propeller).
    virtual void GoToPeakEfficiency() = 0;
    // Shows the custom motor's new name at place 0 of the motor list and selects it, which
    // runs the motor selection with its full recalculation.
    virtual void SelectRenamedCustomMotor(const std::string& name) = 0;

    // The object whose signal recalculated() ends every propeller-level recalculation.
    virtual QObject* Notifier() { return nullptr; }

    // The main window while it exists, else null.
    static MainLink* Current();
    static void SetCurrent(MainLink* link);
};
