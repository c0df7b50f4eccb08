// The keyed records after a project's 51: what they keep (a typed generic propeller), that
// a project with and without them opens, and how the block reads what it does not know.
#include "PersistFixture.h"
#include "persist/KeyedRecords.h"

namespace {

using namespace PersistTest;
using Persist::InputProject;
using Persist::WriteProject;

// Stands in for the main window, setting what a project asks of it the simplest way: the
// propeller position picks the preselected generic propeller, as the window's does.
class GenericControls : public Persist::ProjectControls {
public:
    Persist::ControlPlaces Places() const override { return {}; }
    void HideMain() override {}
    void ShowMain() override {}
    void SetCustomMotorName(const std::string&) override {}
    void SelectMotor(int) override {}
    void SetPropScrollBounds(int, int) override {}
    void SelectPropOption(int) override {}
    bool SetPropScrollValue(int value) override
    {
        if (State.PropMode == "generic") State.CurProp = State.GenericProps[value];
        return true;
    }
    void SelectPropLock(int) override {}
};

class PersistKeyedTest : public Fixture {
protected:
    // A project of the distinct state (a typed generic propeller at position 3).
    CalcState SaveDistinct(const std::string& path)
    {
        FillDistinctState();
        EXPECT_TRUE(WriteProject(path, {0, 3, 0}).ok);
        CalcState saved = State;
        StartUpState();
        return saved;
    }
    static void ExpectSameSize(const PropRecord& a, const PropRecord& b)
    {
        EXPECT_EQ(Exact(a.Pdiam), Exact(b.Pdiam));
        EXPECT_EQ(Exact(a.Ppitch), Exact(b.Ppitch));
        EXPECT_EQ(a.Nbl, b.Nbl);
        EXPECT_EQ(Exact(a.Kpower), Exact(b.Kpower));
        EXPECT_EQ(Exact(a.K2), Exact(b.K2));
    }
};

TEST_F(PersistKeyedTest, ATypedGenericPropellerIsKeptAfterThe51Records)
{
    const CalcState saved = SaveDistinct("plane.kvx");
    const auto lines = ReadLines("plane.kvx");
    const std::vector<std::string> keyed(lines.begin() + 51, lines.end());
    const std::vector<std::string> expected = {"GenericPdiam=0.3302", "GenericPpitch=0.2159", "GenericNbl=3",
                                               "GenericKpower=1.15", "GenericK2=0.85"};
    EXPECT_EQ(keyed, expected);

    GenericControls controls;
    InputProject("plane.kvx", controls, Recorder());
    EXPECT_TRUE(messages.empty()) << messages.front();
    ExpectSameSize(State.CurProp, saved.CurProp);
    EXPECT_EQ(State.CurProp.PropName, State.GenericProps[3].PropName) << "the name comes with the position";
}

TEST_F(PersistKeyedTest, AProjectWithoutThemOpensOnThePreselectedPropeller)
{
    SaveDistinct("plane.kvx");
    auto lines = ReadLines("plane.kvx");
    lines.resize(51);  // as the releases before wrote it
    WriteLines("plane.kvx", lines);
    GenericControls controls;
    InputProject("plane.kvx", controls, Recorder());
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(State.PropMode, "generic");
    ExpectSameSize(State.CurProp, State.GenericProps[3]);
}

TEST_F(PersistKeyedTest, OnlyAGenericPropellerIsKept)
{
    for (const char* mode : {"library", "dummy"}) {
        SCOPED_TRACE(mode);
        FillDistinctState();
        State.PropMode = mode;
        ASSERT_TRUE(WriteProject("plane.kvx", {0, 3, 0}).ok);
        EXPECT_EQ(ReadLines("plane.kvx").size(), 51u) << "the file of the releases before";
    }
    // Keys read while the file's mode is another (its record failed) change nothing.
    SaveDistinct("plane.kvx");
    auto lines = ReadLines("plane.kvx");
    lines[41] = "\"wooden\"";  // record 42
    WriteLines("plane.kvx", lines);
    StartUpState();
    const PropRecord before = State.CurProp;
    GenericControls controls;
    InputProject("plane.kvx", controls, Recorder());
    EXPECT_EQ(State.PropMode, "library");
    EXPECT_TRUE(State.CurProp == before);
}

TEST_F(PersistKeyedTest, UnknownKeysAndOtherLinesArePassedOverABadValueIsTold)
{
    const CalcState saved = SaveDistinct("plane.kvx");
    auto lines = ReadLines("plane.kvx");
    lines.resize(51);
    lines.push_back("FutureFeature=\"anything\"");  // 52: a key of a later release
    lines.push_back("not a keyed line");            // 53
    lines.push_back("");                             // 54
    lines.push_back("GenericPdiam=0.5");             // 55: given twice, the last counts
    lines.push_back("GenericPdiam=0.3302");          // 56
    lines.push_back("GenericNbl=11");                // 57: more blades than the entry allows
    lines.push_back("GenericPpitch=nan");            // 58
    lines.push_back("Generic K2=0.85");              // 59: not a key
    lines.push_back("GenericKpower=1.15");           // 60
    WriteLines("plane.kvx", lines);
    GenericControls controls;
    const Persist::ReadReport report = InputProject("plane.kvx", controls, Recorder());
    EXPECT_EQ(report.failed, (std::vector<int>{57, 58}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], std::string(Persist::kProjectCorrupted) + "\n\rrecords 57, 58");
    const PropRecord& preselected = State.GenericProps[3];
    EXPECT_EQ(Exact(State.CurProp.Pdiam), Exact(saved.CurProp.Pdiam));
    EXPECT_EQ(Exact(State.CurProp.Kpower), Exact(saved.CurProp.Kpower));
    EXPECT_EQ(State.CurProp.Nbl, preselected.Nbl) << "a value that does not fit keeps the one before";
    EXPECT_EQ(Exact(State.CurProp.Ppitch), Exact(preselected.Ppitch));
    EXPECT_EQ(Exact(State.CurProp.K2), Exact(preselected.K2));
}

// What a later feature does to keep one more thing: one entry in a table of keys.
TEST_F(PersistKeyedTest, ATableOfKeysWritesAndReadsItsOwnEntries)
{
    const std::vector<Persist::KeyedRecord> keys = {
        {"Note",
         [](const CalcState& s) -> std::optional<std::string> {
             if (s.Language.empty()) return std::nullopt;
             return Persist::EncodeText(s.Language);
         },
         [](const std::string& value, CalcState& s) { return Persist::DecodeText(value, s.Language); }},
        {"Blades",
         [](const CalcState& s) -> std::optional<std::string> { return Persist::EncodeInteger(s.CurProp.Nbl); },
         [](const std::string& value, CalcState& s) {
             long n = 0;
             if (!Persist::DecodeInteger(value, 1, 10, n)) return false;
             s.CurProp.Nbl = static_cast<int32_t>(n);
             return true;
         }},
    };
    CalcState s;
    s.CurProp.Nbl = 4;
    EXPECT_EQ(Persist::ComposeKeyed(keys, s), "Blades=4\r\n") << "nothing to keep, no line";
    s.Language = "English";
    EXPECT_EQ(Persist::ComposeKeyed(keys, s), "Note=\"English\"\r\nBlades=4\r\n");

    CalcState r;
    r.CurProp.Nbl = 2;
    const auto failed = Persist::ReadKeyed(keys, {"Blades=12", "Note=\"Deutsch\"", "Other=1"}, 60, r);
    EXPECT_EQ(failed, std::vector<int>{60});
    EXPECT_EQ(r.Language, "Deutsch");
    EXPECT_EQ(r.CurProp.Nbl, 2);

    EXPECT_FALSE(Persist::SplitKeyed("=1"));
    EXPECT_FALSE(Persist::SplitKeyed("no equals"));
    EXPECT_FALSE(Persist::SplitKeyed("a b=1"));
    const auto kv = Persist::SplitKeyed("Key.Sub_2=\"a=b\"");
    ASSERT_TRUE(kv);
    EXPECT_EQ(kv->first, "Key.Sub_2");
    EXPECT_EQ(kv->second, "\"a=b\"");
}

}  // namespace
