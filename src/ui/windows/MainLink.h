// What the secondary windows ask of the main window: nothing more than these steps, so
// they neither know the main window's class nor look for its controls.
#pragma once

#include <functional>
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
    // The Flight inputs changed: the limit marks follow the battery's rating.
    virtual void FlightInputsChanged() = 0;

    // Choosing a setup. A library place (of the filtered list) made the current propeller
    // in library mode, the scroll bar's range widened when the place lies outside it.
    virtual void ShowLibraryProp(int place) = 0;
    // A generic propeller (1..10) made the current one.
    virtual void ShowGenericProp(int index) = 0;
    // The motor place (-1 keeps the motor shown), the battery type's place of the source
    // list and its cell count, then the library place, each selected as the user would.
    virtual void ApplySetup(int motorPlace, int packPlace, int cells, int libraryPlace) = 0;
    // Runs f after each recalculation of the main window, until receiver is destroyed.
    virtual void OnRecalculated(QObject* receiver, std::function<void()> f) = 0;
    // Draws the efficiency graph again (a kept curve came or went).
    virtual void RedrawEfficiencyGraph() = 0;

    // The main window while it exists, else null.
    static MainLink* Current();
    static void SetCurrent(MainLink* link);
};
