// The settings file (MakerName + ".ini" in the current directory, 53 records) and project
// files (the first 51 of the same records, then keyed records, KeyedRecords.h). Both are
// written whole through a temporary file and read tolerantly: a record that cannot be
// read, or whose value the program would never hold, keeps the value its target had, and
// the records that failed are told together, in one message per file read.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "persist/RecordFile.h"

namespace Persist {

// Shows a message box with one OK button and waits until it is closed.
using MessageFn = std::function<void(const std::string&)>;

extern const char* const kIniCorrupted;      // "Default data file is non compatible or corrupted"
extern const char* const kNewRelease;        // "New release, previous savings could be changed"
extern const char* const kProjectCorrupted;  // "This data file is non compatible or corrupted"

// What the main window's controls show; written in place of the state values that
// merely follow them.
struct ControlPlaces {
    int motorPlace = 0;     // selected place of MotorCombo
    int propScrollPos = 0;  // position of ScrollProp
    int propLockPlace = 0;  // selected place of PropLock
};
// The places as the state records them (MotorIndex, PropScrollPos, PropLockIndex).
ControlPlaces PlacesFromState();

// The main window's side of reading a project. Each setter changes the control and runs
// its handler at once, as a user's choice would.
class ProjectControls {
public:
    virtual ~ProjectControls() = default;
    virtual ControlPlaces Places() const = 0;
    virtual void HideMain() = 0;
    virtual void ShowMain() = 0;
    // Replaces the text of place 0 of MotorCombo.
    virtual void SetCustomMotorName(const std::string& name) = 0;
    // The source voltage has been read: a battery source takes the count of cells it
    // stands for, without running anything (the motor selection comes next).
    virtual void SourceVoltageRead() {}
    // Selects a place of MotorCombo (already checked against MotorCount): the whole motor
    // selection runs, settings file included.
    virtual void SelectMotor(int place) = 0;
    virtual void SetPropScrollBounds(int minimum, int maximum) = 0;
    // OptionProp: 0 "generic", 1 "library", 2 "no load"; runs the propeller-mode change.
    virtual void SelectPropOption(int index) = 0;
    // Sets the position of ScrollProp; false, with nothing changed, when the value lies
    // outside the bar's limits.
    virtual bool SetPropScrollValue(int value) = 0;
    // Selects a place of PropLock (0 or 1) and records it in PropLockIndex.
    virtual void SelectPropLock(int place) = 0;
};

// What one read of a file found.
struct ReadReport {
    std::vector<int> failed;    // numbers of the records (lines) that could not be read, ascending
    bool otherRelease = false;  // settings file: written by another release
    bool applied = true;        // project: false when too little could be read to use any of it
};

// heading, then on its own line the failed records, runs of three or more joined:
// "records 16, 20 to 53", "record 7", "records 3, 4".
std::string FailureMessage(const char* heading, const std::vector<int>& records);

// MakerName + ".ini", without a folder: the file lives in the current directory.
std::string SettingsFileName();

// Writes the settings file. When it cannot be written the program goes on; the first
// failure of the run is told through message, later ones only through the result.
WriteResult WriteIni(const ControlPlaces& places, const MessageFn& message);
// A new run as far as the one-time warning is concerned.
void ResetIniWarning();

// Reads the settings file into the state at start-up, first removing the temporary files
// a writer that was killed left beside it. A missing file is a first start: nothing is
// read and nothing is said. Otherwise the new-release message comes once when the file is
// another release's, and one corrupted-file message lists the records that failed. The
// air density follows the altitude and temperature read.
ReadReport InputIni(const MessageFn& message);

WriteResult WriteProject(const std::string& path, const ControlPlaces& places);
// Reads a project. It is read whole first, into a copy of the state: when fewer than half
// of its 51 records can be read it is no project, and nothing is applied, nothing set and
// nothing run; one message says so. Otherwise the main window is hidden, the records are
// applied in file order with the controls set at the points where their handlers must
// see them, the keyed records follow, and the window is shown again; the records that
// failed are told in one message.
ReadReport InputProject(const std::string& path, ProjectControls& controls, const MessageFn& message);

}  // namespace Persist
