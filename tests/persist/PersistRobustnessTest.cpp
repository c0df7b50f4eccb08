// Thousands of mangled settings and project files, made from sound ones with a fixed seed:
// reading never crashes or hangs, leaves only values the program could have stored, and
// reports each failing record: a whole-file read behaves exactly like reading each of its
// lines alone in an otherwise sound file.
#include <map>
#include <random>

#include "PersistFixture.h"

namespace {

using namespace PersistTest;

// Both trials share the generator so that each run sees the same files.
class Mangler {
public:
    // The fixed seed makes every run draw the same sequence, so a failing trial number always
    // names the same mangled file.
    explicit Mangler(unsigned seed) : rng_(seed) {}

    // Returns a uniform value from 0 to n - 1; n must be at least 1, which is why Mangle stops
    // drawing line positions once the vector is empty.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    std::string RandomBytes(int n)
    {
        std::string s;
        // Each byte is drawn over the full 0..255 range, so NUL, control and high bytes all occur.
        for (int i = 0; i < n; ++i) s += static_cast<char>(Below(256));
        return s;
    }

    std::string RandomToken()
    {
        static const char* const tokens[] = {
            "0", "-0", "1", "-1", "1e308", "-1e308", "1e-320", "3.4e38", "3.5e38", "99999999999",
            "32768", "-32769", "2147483648", "nan", "inf", "-inf", "0x10", "1,5", "1.5.5", "--1",
            "+", ".", "e5", "\"\"", "\"", "\"a\"b\"", "\"C\"", "\"F\"", "\"inch\"", "\"generic\"",
            "\"Temp\"", "\"12.600\"", "\"-3\"", "\"nan\"", "\"1e400\"", " 7 ", "\t2\t", "60", "-50",
            "8000", "-200", "400", "5", "0.5", "100", "7", "3", "2", "\"\xe9t\xe9\"", "\"\xff\xfe\"",
        };
        // The element count comes from the array size, so tokens can be added without touching
        // this line.
        return tokens[Below(static_cast<int>(sizeof tokens / sizeof tokens[0]))];
    }

    // One of the damages a file meets: truncation, swapped, lost or doubled lines, binary
    // bytes, an overlong line, odd tokens, nothing at all.
    std::string Mangle(std::vector<std::string> lines)
    {
        // Between one and three damages are applied to each file.
        const int kinds = 1 + Below(3);
        for (int k = 0; k < kinds && !lines.empty(); ++k) {
            const int n = static_cast<int>(lines.size());
            // Both positions are drawn on every step, whichever damage is then chosen.
            const int a = Below(n), b = Below(n);
            // Kinds 0 to 7 are listed; the eighth value, one draw in nine, clears the whole file.
            switch (Below(9)) {
            // Keeps from zero up to all n lines.
            case 0: lines.resize(static_cast<std::size_t>(Below(n + 1))); break;
            case 1: std::swap(lines[a], lines[b]); break;
            case 2: lines.erase(lines.begin() + a); break;
            case 3: lines.insert(lines.begin() + a, lines[b]); break;
            case 4: lines[a] = RandomBytes(1 + Below(40)); break;
            // Produces a line of 20000 to 24999 characters.
            case 5: lines[a] = std::string(20000 + Below(5000), 'x'); break;
            case 6: lines[a] = RandomToken(); break;
            // The insertion point may equal the line's length, which appends the bytes.
            case 7: lines[a].insert(static_cast<std::size_t>(Below(static_cast<int>(lines[a].size()) + 1)),
                                    RandomBytes(1 + Below(3)));
                    break;
            default: lines.clear(); break;
            }
        }
        std::string content;
        // About one line in four ends in a bare LF and the rest in CRLF, so endings are mixed
        // within one file.
        for (const auto& l : lines) content += l + (Below(4) == 0 ? "\n" : "\r\n");
        // Sometimes the end is cut inside a line.
        if (!content.empty() && Below(4) == 0) content.resize(static_cast<std::size_t>(Below(static_cast<int>(content.size()))));
        return content;
    }

private:
    std::mt19937 rng_;
};

class PersistRobustnessTest : public Fixture {};

TEST_F(PersistRobustnessTest, MangledSettingsFiles)
{
    FillDistinctState();
    ASSERT_TRUE(Persist::WriteIni({7, 42, 0}, Recorder()).ok);
    const auto sound = ReadLines("Velmora.ini");
    // A sound settings file has 53 lines, one per record.
    ASSERT_EQ(sound.size(), 53u);

    Mangler mangler(20240611u);
    int reported = 0;
    // (record, line) -> (reported, target afterwards) when that line is the only damage
    std::map<std::pair<int, std::string>, std::pair<bool, std::string>> alone;
    for (int trial = 0; trial < 1500; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        const std::string content = mangler.Mangle(sound);
        WriteAll("Velmora.ini", content);
        StartUpState();
        // The state before reading is kept so that each single-line probe can start from the same
        // values.
        const CalcState before = State;
        messages.clear();
        const Persist::ReadReport report = Persist::InputIni(Recorder());
        const CalcState after = State;
        const auto seen = messages;

        const auto bad = UnsoundValues(after);
        // The streamed message is evaluated only when the assertion fails, so front() is never
        // called on an empty vector.
        ASSERT_TRUE(bad.empty()) << bad.front();

        // What each line does alone, in a sound file from the same state as before.
        const std::vector<std::string> mangledLines = ReadLines("Velmora.ini");
        std::vector<int> expectedFailed;
        // Records 2 to 53 are checked line by line; record 1, the title, is handled after the
        // loop.
        for (int i = 2; i <= 53; ++i) {
            const bool present = static_cast<std::size_t>(i) <= mangledLines.size();
            // An absent line, where the file ended before record i, gets its own marker key.
            const std::string line = present ? mangledLines[i - 1] : std::string("\n(none)");
            const auto key = std::make_pair(i, line);
            // Results are cached by record and line text, so each distinct damage is probed only
            // once across all trials.
            auto known = alone.find(key);
            if (known == alone.end()) {
                std::vector<std::string> probe = sound;
                if (present)
                    probe[i - 1] = line;
                else
                    probe.resize(static_cast<std::size_t>(i - 1));
                WriteLines("Velmora.ini", probe);
                State = before;
                // No recorder is passed, so the probe leaves no messages.
                const auto probed = Persist::InputIni(nullptr);
                const bool failed =
                    std::find(probed.failed.begin(), probed.failed.end(), i) != probed.failed.end();
                known = alone.emplace(key, std::make_pair(failed, TargetOf(i, State))).first;
            }
            if (known->second.first) expectedFailed.push_back(i);
            // The whole-file read must leave record i exactly as reading that line alone did.
            ASSERT_EQ(TargetOf(i, after), known->second.second) << "record " << i;
        }
        // Record 1, the title, fails only where its line is no text.
        std::vector<int> failed = report.failed;
        std::string title;
        const bool titleRead = !mangledLines.empty() && Persist::DecodeText(mangledLines[0], title);
        // When the title failed it is listed first; it is removed here so the rest can be compared
        // with the per-line results.
        if (!failed.empty() && failed.front() == 1) {
            EXPECT_FALSE(titleRead);
            failed.erase(failed.begin());
        }
        // Order matters: failures must be listed by ascending record number, as expectedFailed is
        // built.
        EXPECT_EQ(failed, expectedFailed);

        // One box for the file, after the new-release one when the title is another's.
        const bool otherRelease = mangledLines.empty() || mangledLines[0] != sound[0];
        EXPECT_EQ(report.otherRelease, otherRelease);
        std::vector<std::string> expectedMessages;
        if (otherRelease) expectedMessages.push_back(Persist::kNewRelease);
        if (!report.failed.empty())
            expectedMessages.push_back(Persist::FailureMessage(Persist::kIniCorrupted, report.failed));
        EXPECT_EQ(seen, expectedMessages);
        reported += static_cast<int>(report.failed.size());
    }
    // More than 1500 failing records over 1500 files means more than one per file on average.
    EXPECT_GT(reported, 1500) << "the mangling should damage most files";
}

class CountingControls : public Persist::ProjectControls {
public:
    // Counts hide and show calls separately and every other call in other; shownLast is true only
    // while ShowMain was the most recent call.
    int hides = 0, shows = 0, other = 0;
    int scrollMin = 0, scrollMax = 0;
    bool shownLast = false;
    Persist::ControlPlaces Places() const override { return {}; }
    void HideMain() override { ++hides; shownLast = false; }
    void ShowMain() override { ++shows; shownLast = true; }
    void SetCustomMotorName(const std::string&) override { Other(); }
    void SelectMotor(int place) override
    {
        Other();
        EXPECT_GE(place, 0);
        // MotorCount itself is accepted as a place.
        EXPECT_LE(place, State.MotorCount);
    }
    void SetPropScrollBounds(int minimum, int maximum) override
    {
        Other();
        scrollMin = minimum;
        scrollMax = maximum;
    }
    void SelectPropOption(int index) override
    {
        Other();
        EXPECT_GE(index, 0);
        EXPECT_LE(index, 2);
    }
    bool SetPropScrollValue(int value) override
    {
        Other();
        // Only values within the bounds from the last SetPropScrollBounds are accepted; before
        // that call only 0 passes.
        return value >= scrollMin && value <= scrollMax;
    }
    void SelectPropLock(int place) override
    {
        Other();
        EXPECT_TRUE(place == 0 || place == 1);
    }

private:
    void Other()
    {
        ++other;
        shownLast = false;
    }
};

TEST_F(PersistRobustnessTest, MangledProjectFiles)
{
    FillDistinctState();
    ASSERT_TRUE(Persist::WriteProject("plane.kvx", {5, 4, 1}).ok);
    const auto sound = ReadLines("plane.kvx");
    ASSERT_EQ(sound.size(), 56u);  // 51 records and the typed generic propeller

    Mangler mangler(77u);
    int applied = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        // About one trial in 50 puts a folder where the project file should be.
        const bool folder = mangler.Below(50) == 0;
        std::error_code ec;
        // The error_code overload keeps a missing path from throwing.
        fs::remove_all("plane.kvx", ec);
        if (folder)
            fs::create_directory("plane.kvx");
        else
            WriteAll("plane.kvx", mangler.Mangle(sound));
        StartUpState();
        const CalcState before = State;
        messages.clear();
        CountingControls controls;
        const Persist::ReadReport report = Persist::InputProject("plane.kvx", controls, Recorder());

        const auto bad = UnsoundValues(State);
        ASSERT_TRUE(bad.empty()) << bad.front();
        if (report.applied) {
            // Half of the records at least were read; the position may still be refused.
            EXPECT_LE(std::count_if(report.failed.begin(), report.failed.end(), [](int r) { return r <= 51; }), 26);
            EXPECT_EQ(controls.hides, 1);
            EXPECT_EQ(controls.shows, 1);
            EXPECT_TRUE(controls.shownLast);
            // A message appears only when some record failed.
            EXPECT_EQ(messages.size(), report.failed.empty() ? 0u : 1u);
        } else {
            EXPECT_GE(report.failed.size(), 26u);
            // A project that is not applied must call no control at all.
            EXPECT_EQ(controls.hides + controls.shows + controls.other, 0) << "nothing set, nothing run";
            EXPECT_EQ(messages.size(), 1u);
            // Records 1 to 53 must keep their values from before the read.
            for (int i = 1; i <= 53; ++i) ASSERT_EQ(TargetOf(i, State), TargetOf(i, before)) << "record " << i;
        }
        if (!messages.empty()) {
            // rfind with position 0 tests whether the message starts with the prefix.
            EXPECT_EQ(messages[0].rfind(Persist::kProjectCorrupted, 0), 0u) << messages[0];
        }
        if (folder) {
            EXPECT_FALSE(report.applied);
            // A folder makes all 51 records fail.
            EXPECT_EQ(report.failed.size(), 51u);
        }
        // The bool adds 0 or 1.
        applied += report.applied;
    }
    EXPECT_GT(applied, 200) << "some mangled files should still be projects";
    // Of the 2000 trials, between 201 and 1799 are expected to be applied.
    EXPECT_LT(applied, 1800) << "and some not";
}

}  // namespace
