// The Flight inputs in keyed records: round trip, values that do not fit, and files of
// earlier releases without them.
#include <memory>

#include "PersistFixture.h"
#include "model/Diagnostics.h"
#include "model/Recalc.h"
#include "persist/FlightRecords.h"
#include "persist/Report.h"

namespace {

using namespace PersistTest;

// Splits text into lines as a file reader sees them. A trailing CR is dropped so that CR LF and LF
// endings give the same records, and a last line without a line break is still kept.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        out.push_back(line);
    }
    return out;
}

TEST(FlightRecords, RoundTripBitForBit)
{
    auto a = std::make_unique<CalcState>();
    a->Flight.CapacityMah = 3300.5;
    // A value with no short decimal form, so the composed text must carry enough digits for
    // EXPECT_EQ to find the very same double after reading.
    a->Flight.CRating = 1.0 / 3.0 + 30;
    a->Flight.UsablePct = 80.125;
    a->Flight.WeightG = 1234.5678901234;
    a->Flight.CruisePct = 62.5;
    a->Flight.WindowOpen = true;
    auto b = std::make_unique<CalcState>();
    // Lines are numbered from 1 here. The result lists the line numbers of records that could not
    // be taken, so an empty list means every key was accepted.
    const auto failed = Persist::ReadKeyed(Persist::FlightSettingsKeys(),
                                           Lines(Persist::ComposeKeyed(Persist::FlightSettingsKeys(), *a)), 1, *b);
    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(b->Flight.CapacityMah, a->Flight.CapacityMah);
    EXPECT_EQ(b->Flight.CRating, a->Flight.CRating);
    EXPECT_EQ(b->Flight.UsablePct, a->Flight.UsablePct);
    EXPECT_EQ(b->Flight.WeightG, a->Flight.WeightG);
    EXPECT_EQ(b->Flight.CruisePct, a->Flight.CruisePct);
    EXPECT_TRUE(b->Flight.WindowOpen);
    // The project keeps the inputs, not the window.
    const std::string project = Persist::ComposeKeyed(Persist::FlightKeys(), *a);
    // FlightKeys is the project set: it leaves out the window flag that FlightSettingsKeys
    // carries.
    EXPECT_EQ(project.find("WindowOpen"), std::string::npos);
    // Each key is written as Name=value ending in CR LF, and 3300.5 appears in its short form.
    EXPECT_NE(project.find("Flight.CapacityMah=3300.5\r\n"), std::string::npos);
}

TEST(FlightRecords, ValuesThatDoNotFitKeepTheDefault)
{
    // Not finite, negative, far out of range, quoted, a word, empty, and zero: each is rejected
    // for every numeric key.
    const char* bad[] = {"nan", "NaN", "-2200", "inf", "1e300", "\"2200\"", "text", "", "0"};
    const char* keys[] = {"Flight.CapacityMah", "Flight.CRating", "Flight.UsablePct", "Flight.WeightG",
                          "Flight.CruisePct", "Flight.WindowOpen"};
    const CalcState defaults;
    for (const char* key : keys) {
        for (const char* value : bad) {
            if (std::string(key) == "Flight.WindowOpen" && std::string(value) == "0")
                continue;  // a fit value there
            SCOPED_TRACE(std::string(key) + "=" + value);
            auto s = std::make_unique<CalcState>();
            // The first line is numbered 52. Its unknown key is passed over without a failure, so
            // the only line reported is 53, the one with the bad value.
            const auto failed = Persist::ReadKeyed(Persist::FlightSettingsKeys(),
                                                   {"Other.Key=1", std::string(key) + "=" + value}, 52, *s);
            ASSERT_EQ(failed.size(), 1u);
            EXPECT_EQ(failed[0], 53);
            // A rejected line leaves every Flight field at its default, not only the one it names.
            EXPECT_EQ(s->Flight.CapacityMah, defaults.Flight.CapacityMah);
            EXPECT_EQ(s->Flight.CRating, defaults.Flight.CRating);
            EXPECT_EQ(s->Flight.UsablePct, defaults.Flight.UsablePct);
            EXPECT_EQ(s->Flight.WeightG, defaults.Flight.WeightG);
            EXPECT_EQ(s->Flight.CruisePct, defaults.Flight.CruisePct);
            EXPECT_FALSE(s->Flight.WindowOpen);
        }
    }
}

class FlightProjectTest : public Fixture {};

TEST_F(FlightProjectTest, ProjectWithAndWithoutTheRecordsOpens)
{
    StartUpState();
    // First the plain 51-record project; the keyed Flight block is appended to a copy of it to
    // make the newer file.
    ASSERT_TRUE(Persist::WriteProject("old.kvx", Persist::PlacesFromState()).ok);
    State.Flight.CapacityMah = 5000;
    State.Flight.WeightG = 2500;
    const std::string keyed = Persist::ComposeKeyed(Persist::FlightKeys(), State);
    WriteAll("new.kvx", ReadAll("old.kvx") + keyed);
    // The appended block adds exactly one line for each FlightKeys entry to the 51 project lines.
    ASSERT_EQ(ReadLines("new.kvx").size(), 51u + Persist::FlightKeys().size());

    struct Case {
        const char* file;
        double capacity, weight;
    } cases[] = {{"old.kvx", 2200, 1000}, {"new.kvx", 5000, 2500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The reader of the 51 records takes the file as it always did.
        StartUpState();
        // Controls that ignore every call and report no control places, so InputProject can run
        // without a window. SetPropScrollValue returns true for any value.
        struct Quiet : Persist::ProjectControls {
            Persist::ControlPlaces Places() const override { return {}; }
            void HideMain() override {}
            void ShowMain() override {}
            void SetCustomMotorName(const std::string&) override {}
            void SelectMotor(int) override {}
            void SetPropScrollBounds(int, int) override {}
            void SelectPropOption(int) override {}
            bool SetPropScrollValue(int) override { return true; }
            void SelectPropLock(int) override {}
        } quiet;
        std::vector<std::string> messages;
        Persist::InputProject(c.file, quiet, [&](const std::string& m) { messages.push_back(m); });
        // Neither file may raise a message: the lines after record 51 must not upset the project
        // reader.
        EXPECT_TRUE(messages.empty());
        // Keyed records are looked for only after the first 51 lines, so the project records can
        // never be taken for keys.
        Persist::ReadKeyedAfter(c.file, 51, Persist::FlightKeys(), State);
        EXPECT_EQ(State.Flight.CapacityMah, c.capacity);
        EXPECT_EQ(State.Flight.WeightG, c.weight);
    }
}

TEST_F(FlightProjectTest, SettingsFileWrittenAndReadBack)
{
    StartUpState();
    State.Flight.CRating = 40;
    State.Flight.WindowOpen = true;
    ASSERT_TRUE(Persist::WriteFlightSettings(State).ok);
    // StartUpState puts the defaults back before reading, so the asserted values can only come
    // from the file.
    StartUpState();
    Persist::ReadFlightSettings(State);
    EXPECT_EQ(State.Flight.CRating, 40);
    EXPECT_TRUE(State.Flight.WindowOpen);
    // No file: the defaults stay.
    fs::remove(Persist::FlightSettingsFileName());
    StartUpState();
    Persist::ReadFlightSettings(State);
    // 25 and false are the start-up values of CRating and WindowOpen.
    EXPECT_EQ(State.Flight.CRating, 25);
    EXPECT_FALSE(State.Flight.WindowOpen);
}

// ---- The command-line report -------------------------------------------------------

class ReportTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // SetDiagnosticSink returns the sink it replaces; TearDown puts that one back so later
        // tests get it again.
        old_ = MotoComp::SetDiagnosticSink(nullptr);
    }
    void TearDown() override
    {
        MotoComp::SetDiagnosticSink(old_);
        Fixture::TearDown();
    }
    // A project saved from a configuration the flow ran, with the Flight records.
    void SaveProject(const std::string& path)
    {
        ResetState();
        MotoComp::StartState(State);
        State.PackType = 2;
        MotoComp::HeadlessControls c(State);
        // The configuration runs headlessly with pack type 2, so the saved project holds values
        // the flow has worked out.
        MotoComp::RunConfiguration(State, c);
        // The custom motor with a 5 A rating: the operating point passes it. (A project
        // does not carry the source type, so the battery limit cannot be set up here.)
        State.Motors[0] = State.CurMotor;
        State.Motors[0].MotName = "Custom";
        State.Motors[0].Imax = 5;
        State.MotorIndex = 0;
        State.Flight.CapacityMah = 3000;
        State.Flight.CRating = 12;
        ASSERT_TRUE(Persist::WriteProject(path, Persist::PlacesFromState()).ok);
        // The Flight block goes after the project records, the layout ReadKeyedAfter reads.
        WriteAll(path, ReadAll(path) + Persist::ComposeKeyed(Persist::FlightKeys(), State));
    }
    MotoComp::DiagnosticSink old_ = nullptr;
};

TEST_F(ReportTest, JsonOfASavedProject)
{
    SaveProject("p.kvx");
    const Report::Outcome r = Report::Run("p.kvx", true);
    // Status 0 means the report was produced; err is streamed only if the check fails.
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string& j = r.out;
    ASSERT_FALSE(j.empty());
    EXPECT_EQ(j.front(), '{');
    // The JSON document ends with its closing brace and a single newline.
    EXPECT_EQ(j.substr(j.size() - 2), "}\n");
    for (const char* key : {"\"configuration\":", "\"flight_inputs\":", "\"operating_point\":", "\"limits\":",
                            "\"worst_limit\":\"", "\"throttle_table\":", "\"capacity_mah\":3000",
                            "\"c_rating\":12,", "\"motor_imax_a\":5,",
                            "\"name\":\"motor_current\",\"applies\":true,\"passed\":true",
                            "\"name\":\"battery_current\",\"applies\":false"})
        EXPECT_NE(j.find(key), std::string::npos) << key;
    EXPECT_EQ(j.find("null"), std::string::npos);  // every figure finite
    // The full-throttle row reports the operating point's current.
    const auto at = [&](const std::string& from, const std::string& key) {
        const std::size_t p = j.find(key, j.find(from));
        return j.substr(p + key.size(), j.find_first_of(",}", p) - p - key.size());
    };
    // The hot battery current of the 100 % throttle row must equal, as text, the operating point's
    // battery current.
    EXPECT_EQ(at("\"throttle_pct\":100,", "\"hot\":{\"battery_current_a\":"),
              at("\"operating_point\":", "\"battery_current_a\":"));
}

TEST_F(ReportTest, TextOfASavedProject)
{
    SaveProject("p.kvx");
    const Report::Outcome r = Report::Run("p.kvx", false);
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* part : {"Configuration (p.kvx)", "Operating point after", "Motor: ",
                             "Part throttle", "Throttle %\tBattery A", "\ncruise 50\t"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
}

TEST_F(ReportTest, AProjectWithAFewDamagedRecordsIsStillReported)
{
    // Record 13 (the air temperature) made unreadable: told on stderr, the rest reported.
    SaveProject("p.kvx");
    std::string text = ReadAll("p.kvx");
    std::size_t at = 0;
    for (int line = 1; line < 13; ++line) at = text.find("\r\n", at) + 2;
    text.replace(at, text.find("\r\n", at) - at, "warm");
    WriteAll("p.kvx", text);
    const Report::Outcome r = Report::Run("p.kvx", true);
    // One damaged record is not fatal: status stays 0, err names the record, and the JSON is still
    // written to out.
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("record 13"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.front(), '{');
}

TEST_F(ReportTest, MissingOrUnreadableFilesExitWithTwo)
{
    // A file that exists but holds no project records; "." below is a folder rather than a file.
    WriteAll("garbage.kvx", "not a project\r\n\x01\x02\r\n");
    const char* files[] = {"missing.kvx", "garbage.kvx", "."};
    for (const char* f : files) {
        SCOPED_TRACE(f);
        const Report::Outcome r = Report::Run(f, true);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.out.empty());
        // Each failure writes nothing to out and names the file on err.
        EXPECT_NE(r.err.find(f), std::string::npos) << r.err;
    }
    // No settings of a previous run.
    const Report::Outcome r = Report::Run("", false);
    // An empty path gives status 2 with an error text as well.
    EXPECT_EQ(r.status, 2);
    EXPECT_FALSE(r.err.empty());
}

}  // namespace
