// Project files: the records are read in file order and the main window's controls are
// set at the points where their handlers must see the values read so far.
#include <functional>
#include <sstream>

#include "PersistFixture.h"

namespace {

using namespace PersistTest;
using Persist::InputProject;
using Persist::WriteProject;

// Stands in for the main window: records each control setting with the state values the
// handler would see at that moment.
class RecordingControls : public Persist::ProjectControls {
public:
    std::vector<std::string> calls;
    int scrollMin = 0, scrollMax = 0;

    Persist::ControlPlaces Places() const override { return {}; }
    void HideMain() override { calls.push_back("HideMain"); }
    void ShowMain() override { calls.push_back("ShowMain LowerGraph=" + State.LowerGraph); }
    void SourceVoltageRead() override
    {
        calls.push_back("SourceVoltageRead Vbat=" + Exact(State.Vbat) + " Ribat=" + Exact(State.Ribat));
    }
    void SetCustomMotorName(const std::string& name) override
    {
        calls.push_back("SetCustomMotorName " + name + " MStyle=" + State.Motors[0].MStyle +
                        " Iesc=" + Exact(State.Iesc));
    }
    void SelectMotor(int place) override
    {
        calls.push_back("SelectMotor " + std::to_string(place) + " GBratio=" + Exact(State.GBratio) +
                        " MotGBeff=" + Exact(State.CurMotor.MotGBeff) + " AirD=" + Exact(State.AirD) +
                        " PropMode=" + State.PropMode);
    }
    void SetPropScrollBounds(int minimum, int maximum) override
    {
        scrollMin = minimum;
        scrollMax = maximum;
        calls.push_back("SetPropScrollBounds " + std::to_string(minimum) + " " + std::to_string(maximum));
    }
    void SelectPropOption(int index) override
    {
        calls.push_back("SelectPropOption " + std::to_string(index) + " PropMode=" + State.PropMode);
    }
    bool SetPropScrollValue(int value) override
    {
        const bool inside = value >= scrollMin && value <= scrollMax;
        calls.push_back("SetPropScrollValue " + std::to_string(value) +
                        " ImaxESC=" + std::to_string(State.ImaxESC) + (inside ? "" : " refused"));
        return inside;
    }
    void SelectPropLock(int place) override
    {
        calls.push_back("SelectPropLock " + std::to_string(place) + " TimeMotOn=" + Exact(State.TimeMotOn) +
                        " LowerGraph=" + State.LowerGraph);
    }
};

std::string Joined(const std::vector<std::string>& v)
{
    std::ostringstream out;
    for (const auto& s : v) out << s << "\n";
    return out.str();
}

class PersistProjectTest : public Fixture {
protected:
    // Writes a project from the distinct state, then returns to a running state.
    CalcState SaveDistinct(const std::string& path, Persist::ControlPlaces places = {0, 4, 0})
    {
        FillDistinctState();
        const auto r = WriteProject(path, places);
        EXPECT_TRUE(r.ok) << r.reason;
        CalcState saved = State;
        StartUpState();
        return saved;
    }
    void ReplaceLine(const std::string& path, int record, const std::string& line)
    {
        auto lines = ReadLines(path);
        lines[record - 1] = line;
        WriteLines(path, lines);
    }
};

TEST_F(PersistProjectTest, ControlsAreSetInFileOrderWithTheValuesReadSoFar)
{
    const CalcState saved = SaveDistinct("plane.kvx");
    const float ribatBefore = State.Ribat;
    RecordingControls controls;
    InputProject("plane.kvx", controls, Recorder());
    EXPECT_TRUE(messages.empty());

    const std::vector<std::string> expected = {
        "HideMain",
        // the voltage (record 15) read, the source resistance (16) not yet
        "SourceVoltageRead Vbat=" + Exact(saved.Vbat) + " Ribat=" + Exact(ribatBefore),
        // name read, construction not yet; ESC current (record 18) already read
        "SetCustomMotorName #21 modified MStyle=Outrunner Iesc=" + Exact(saved.Iesc),
        // gearbox records 39 and 40 read, and the air density of the project's air;
        // propeller mode (42) not yet
        "SelectMotor 0 GBratio=" + Exact(saved.GBratio) + " MotGBeff=" + Exact(saved.CurMotor.MotGBeff) +
            " AirD=" + Exact(MotoComp::AirDensityAt(saved.Z, saved.Tamb)) + " PropMode=library",
        "SetPropScrollBounds 1 10",
        "SelectPropOption 0 PropMode=generic",
        // the ESC current (record 48) comes after the position
        "SetPropScrollValue 4 ImaxESC=18",
        // motor-on time (49) read, lower graph (51) not yet
        "SelectPropLock 0 TimeMotOn=" + Exact(saved.TimeMotOn) + " LowerGraph=PowerIO",
        "ShowMain LowerGraph=Temp",
    };
    EXPECT_EQ(Joined(controls.calls), Joined(expected));
}

TEST_F(PersistProjectTest, SavedAndOpenedRestoresTheCustomMotorAndEveryRecord)
{
    const CalcState saved = SaveDistinct("plane.kvx");
    RecordingControls controls;
    InputProject("plane.kvx", controls, Recorder());
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(State.Motors[0] == saved.Motors[0]);
    // Records 41, 45 and 50 go to the controls, not to the state.
    for (int i = 1; i <= 51; ++i) {
        if (i == 2 || i == 41 || i == 45 || i == 50) continue;
        EXPECT_EQ(TargetOf(i, State), TargetOf(i, saved)) << "record " << i;
    }
    EXPECT_EQ(State.PackType, 1) << "a project holds no source type";
}

struct ModeRow {
    const char* mode;
    int position;
    const char* bounds;
    const char* option;
};

TEST_F(PersistProjectTest, PropellerModeSetsItsRangeBeforeTheOption)
{
    const ModeRow rows[] = {
        {"library", 50, "SetPropScrollBounds 3 77", "SelectPropOption 1 PropMode=library"},
        {"generic", 10, "SetPropScrollBounds 1 10", "SelectPropOption 0 PropMode=generic"},
        {"dummy", 0, "SetPropScrollBounds 0 0", "SelectPropOption 2 PropMode=dummy"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mode);
        FillDistinctState();
        State.PropMode = row.mode;
        ASSERT_TRUE(WriteProject("plane.kvx", {0, row.position, 1}).ok);
        StartUpState();
        RecordingControls controls;
        messages.clear();
        InputProject("plane.kvx", controls, Recorder());
        ASSERT_GE(controls.calls.size(), 7u);
        EXPECT_EQ(controls.calls[4], row.bounds);
        EXPECT_EQ(controls.calls[5], row.option);
        EXPECT_EQ(controls.calls[6], "SetPropScrollValue " + std::to_string(row.position) + " ImaxESC=18");
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(PersistProjectTest, AnotherVersionsTitleReplacesTheTitleSilently)
{
    SaveDistinct("old.kvx");
    ReplaceLine("old.kvx", 1, "\"Zuzedad_Oriz v2.90\"");
    RecordingControls controls;
    InputProject("old.kvx", controls, Recorder());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(State.TitleText, "Zuzedad_Oriz v2.90");

    // The next settings file carries it, and the next start-up warns of a new release.
    ASSERT_TRUE(Persist::WriteIni(Persist::PlacesFromState(), Recorder()).ok);
    StartUpState();
    Persist::InputIni(Recorder());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], Persist::kNewRelease);
}

struct BadStep {
    const char* name;
    int record;
    const char* line;
    const char* absentCall;  // the control setting that must not happen, if any
};

TEST_F(PersistProjectTest, AFailingStepIsReportedAndReadingGoesOn)
{
    const BadStep rows[] = {
        {"motor place past the list", 41, "52", "SelectMotor"},
        {"motor place as a word", 41, "\"ten\"", "SelectMotor"},
        {"scroll position outside the bar", 45, "11", nullptr},
        {"change mode 3", 50, "3", "SelectPropLock"},
        {"zero gearbox ratio", 39, "0", nullptr},
        {"quoted number for Ribat", 16, "\"0.1\"", nullptr},
        {"propeller mode of another program", 42, "\"wooden\"", nullptr},
        {"option busy flag 1", 46, "1", nullptr},
        {"custom motor's Kv of 5", 27, "5", nullptr},
        {"custom motor's no-load current of 1 mA", 24, "0.001", nullptr},
        {"scroll bounds past the list", 44, "400", nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const CalcState saved = SaveDistinct("plane.kvx");
        ReplaceLine("plane.kvx", row.record, row.line);
        const CalcState before = State;
        RecordingControls controls;
        messages.clear();
        InputProject("plane.kvx", controls, Recorder());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], std::string(Persist::kProjectCorrupted) + "\n\rrecord " + std::to_string(row.record));
        EXPECT_EQ(controls.calls.back(), "ShowMain LowerGraph=Temp") << "the records after it are read";
        if (row.absentCall) {
            for (const auto& c : controls.calls) EXPECT_EQ(c.find(row.absentCall), std::string::npos) << c;
        }
        if (row.record != 41 && row.record != 45 && row.record != 50) {
            EXPECT_EQ(TargetOf(row.record, State), TargetOf(row.record, before));
        }
        EXPECT_TRUE(UnsoundValues(State).empty());
        (void)saved;
    }
}

// Too little of the file can be read for it to be a project: nothing of it is applied, no
// control is set, the window is not even hidden, and one message says so.
TEST_F(PersistProjectTest, AFileThatIsNoProjectChangesNothing)
{
    const struct {
        const char* name;
        std::function<void()> make;
        const char* records;
    } rows[] = {
        {"missing", [] {}, "records 1 to 51"},
        {"a folder", [] { fs::create_directory("plane.kvx"); }, "records 1 to 51"},
        {"two lines of garbage", [] { WriteLines("plane.kvx", {"garbage", "\"generic\""}); },
         "records 1, 3 to 51"},
        {"a project cut after 14 records",
         [&] {
             auto l = ReadLines("full.kvx");
             l.resize(14);
             WriteLines("plane.kvx", l);
         },
         "records 15 to 51"},
        {"25 records that can be read",
         [&] {
             auto l = ReadLines("full.kvx");
             for (int i = 25; i < 51; ++i) l[i] = "\"x\"";  // records 26 to 51 hold no text
             WriteLines("plane.kvx", l);
         },
         "records 26 to 51"},
    };
    const CalcState saved = SaveDistinct("full.kvx");
    (void)saved;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::error_code ec;
        fs::remove_all("plane.kvx", ec);
        row.make();
        StartUpState();
        State.PropMode = "generic";  // the old mode: a project-mode step would run with it
        const CalcState before = State;
        RecordingControls controls;
        messages.clear();
        const Persist::ReadReport report = InputProject("plane.kvx", controls, Recorder());
        EXPECT_FALSE(report.applied);
        const std::vector<std::string> expected = {std::string(Persist::kProjectCorrupted) + "\n\r" + row.records +
                                                   "\n\rIt was not opened: nothing has changed."};
        EXPECT_EQ(messages, expected);
        EXPECT_TRUE(controls.calls.empty()) << Joined(controls.calls);
        for (int i = 1; i <= 53; ++i) EXPECT_EQ(TargetOf(i, State), TargetOf(i, before)) << "record " << i;
        EXPECT_TRUE(State.CurProp == before.CurProp);
        EXPECT_EQ(State.AirD, before.AirD);
    }
}

TEST_F(PersistProjectTest, HalfOfItsRecordsReadableIsStillAProject)
{
    SaveDistinct("full.kvx");
    auto l = ReadLines("full.kvx");
    l.resize(51);
    for (int i = 26; i < 51; ++i) l[i] = "\"x\"";  // records 27 to 51 fail: 26 of 51 can be read
    WriteLines("plane.kvx", l);
    RecordingControls controls;
    const Persist::ReadReport report = InputProject("plane.kvx", controls, Recorder());
    EXPECT_TRUE(report.applied);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], std::string(Persist::kProjectCorrupted) + "\n\rrecords 27 to 51");
    ASSERT_FALSE(controls.calls.empty());
    EXPECT_EQ(controls.calls.front(), "HideMain");
    EXPECT_EQ(State.Motors[0].MotName, "#21 modified") << "record 19 applied";
}

// Read after the motor selection, which turns a motor-on time of 0 into half a minute, a
// project's 0 would stay and leave the heated point on the cold one.
TEST_F(PersistProjectTest, AMotorOnTimeOfZeroBecomesWhatItsEntryMakesOfZero)
{
    SaveDistinct("plane.kvx");
    ReplaceLine("plane.kvx", 49, "0");
    RecordingControls controls;
    InputProject("plane.kvx", controls, Recorder());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(State.TimeMotOn, static_cast<float>(MotoComp::kZeroMotorOnTime));
    EXPECT_EQ(State.TimeMotOn, 0.01f);
}

TEST_F(PersistProjectTest, ANameWithoutExtensionIsUsedAsTyped)
{
    SaveDistinct("plane");
    EXPECT_TRUE(fs::is_regular_file("plane"));
    EXPECT_FALSE(fs::exists("plane.kvx"));
    RecordingControls controls;
    InputProject("plane", controls, Recorder());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(State.LowerGraph, "Temp");
}

}  // namespace
