// The settings file: what the writer puts on each line, that the reader restores every
// record exactly, and how it reports a record it cannot take.
#include <chrono>
#include <clocale>
#include <cstring>
#include <functional>
#include <locale>
#include <regex>

#include "PersistFixture.h"

namespace {

using namespace PersistTest;
using Persist::InputIni;
using Persist::WriteIni;

class PersistIniTest : public Fixture {
protected:
    // Writes the distinct state, changed by adjust, and returns it as it was written.
    CalcState WriteDistinct(const std::function<void()>& adjust = {})
    {
        const auto places = FillDistinctState();
        if (adjust) adjust();
        // WriteIni takes the control places apart from State.
        const auto r = WriteIni(places, Recorder());
        EXPECT_TRUE(r.ok) << r.reason;
        CalcState written = State;
        // The writer stores these places instead of the State fields, so the copy holds them where
        // the reader will put them.
        written.MotorIndex = places.motorPlace;
        written.CalcPropIndex = static_cast<int16_t>(places.propScrollPos);
        written.PropLockIndex = places.propLockPlace;
        return written;
    }
    void ExpectRecordsEqual(const CalcState& expected, int skip = 0)
    {
        // Records 1 and 2 are skipped: the title is compared but not stored, and record 2 is not
        // compared at all. skip leaves out a record expected to differ.
        for (int i = 3; i <= 53; ++i) {
            if (i == skip) continue;
            EXPECT_EQ(TargetOf(i, State), TargetOf(i, expected)) << "record " << i;
        }
    }
};

TEST_F(PersistIniTest, RoundTripRestoresAll53RecordsWithoutAMessage)
{
    const CalcState written = WriteDistinct();
    // Back to start-up values, so a record the reader misses shows as a start-up value against a
    // distinct one.
    StartUpState();
    InputIni(Recorder());
    // The streamed text is built only when the check fails, so front() is reached only when
    // messages holds something.
    EXPECT_TRUE(messages.empty()) << messages.front();
    ExpectRecordsEqual(written);
}

// Puts the C and C++ locales on German (decimal comma) for its lifetime.
class CommaLocale {
public:
    CommaLocale()
    {
        // Passing nullptr queries the C locale without changing it.
        const char* saved = std::setlocale(LC_ALL, nullptr);
        // The name is copied at once because the string setlocale returns may be overwritten by
        // later calls.
        before_ = saved ? saved : "C";
        // Two spellings of the German UTF-8 locale are tried; the first that setlocale accepts is
        // also made the global C++ locale.
        for (const char* name : {"de_DE.utf8", "de_DE.UTF-8"}) {
            if (std::setlocale(LC_ALL, name)) {
                active_ = true;
                previousGlobal_ = std::locale::global(std::locale(name));
                break;
            }
        }
    }
    ~CommaLocale()
    {
        // The C++ global locale goes back only if it was changed; the C locale always goes back to
        // the saved name.
        if (active_) std::locale::global(previousGlobal_);
        std::setlocale(LC_ALL, before_.c_str());
    }
    bool Active() const { return active_; }

private:
    std::string before_;
    bool active_ = false;
    std::locale previousGlobal_;
};

TEST_F(PersistIniTest, RoundTripUnderACommaLocale)
{
    CommaLocale comma;
    if (!comma.Active()) GTEST_SKIP() << "no German locale installed";
    // Confirms that the locale really uses a decimal comma before testing that the file does not.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    const CalcState written = WriteDistinct();
    const auto lines = ReadLines(Persist::SettingsFileName());
    StartUpState();
    InputIni(Recorder());

    ASSERT_EQ(lines.size(), 53u);
    // lines is 0-based, so lines[12] is record 13; the decimal point is written in spite of the
    // comma locale.
    EXPECT_EQ(lines[12], "-37.25") << "Tamb";
    EXPECT_EQ(lines[15], "0.33333334") << "Ribat";
    EXPECT_TRUE(messages.empty());
    ExpectRecordsEqual(written);
}

TEST_F(PersistIniTest, LinesAreEncodedRecordByRecord)
{
    FillDistinctState();
    // A short value in the Ribat record, to show that no extra digits are written.
    State.Ribat = 0.25f;
    ASSERT_TRUE(WriteIni({7, 42, 0}, Recorder()).ok);
    const std::string raw = ReadAll("Velmora.ini");
    const auto lines = ReadLines("Velmora.ini");
    ASSERT_EQ(lines.size(), 53u);

    // Every line ends with CR LF and nothing else.
    std::size_t crlf = 0;
    // Counts CR LF pairs, stepping past each pair found.
    for (std::size_t p = raw.find("\r\n"); p != std::string::npos; p = raw.find("\r\n", p + 2)) ++crlf;
    EXPECT_EQ(crlf, 53u);
    // As many LF bytes as CR LF pairs means no line ends in a bare LF.
    EXPECT_EQ(std::count(raw.begin(), raw.end(), '\n'), 53);

    // Record 2 holds a quoted date in the form MM-DD-20YY.
    EXPECT_TRUE(std::regex_match(lines[1], std::regex("\"(0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01])-20[0-9]{2}\"")))
        << lines[1];

    // Texts are written in quotes and numbers bare; records 41, 45 and 50 hold the places passed
    // to WriteIni.
    struct Row {
        int record;
        const char* line;
    } rows[] = {
        {1, "\"Zuzedad_Oriz v3.02\""}, {3, "\"F\""},        {10, "\"ft\""},
        {13, "-37.25"},                {15, "\"11.100\""},  {16, "0.25"},
        {18, "0.025"},                 {19, "\"#21 modified\""},
        {39, "3.7"},                   {41, "7"},           {45, "42"},
        {48, "60"},                    {50, "0"},           {51, "\"Temp\""},
        {52, "4"},                     {53, "\"Fran\xc3\xa7" "ais\""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE("record " + std::to_string(r.record));
        EXPECT_EQ(lines[r.record - 1], r.line);
    }
}

TEST_F(PersistIniTest, SinglesReadBackBitForBit)
{
    // Values whose shortest decimal form is long, tiny, as large as an entry takes, or
    // subnormal.
    const float values[] = {0.1f,
                            1.0f / 3.0f,
                            std::nextafter(1.0f, 2.0f),
                            std::nextafter(0.001f, 0.0f),
                            std::nextafter(1e6f, 0.0f),
                            1e6f,
                            1e-30f,
                            1.4e-45f,
                            123456.79f,
                            0.0f};
    // Each value is written and read back on its own, starting from fresh start-up state each
    // time.
    for (float v : values) {
        SCOPED_TRACE(Exact(v));
        StartUpState();
        State.Ribat = v;            // a single that may be 0
        State.Motors[0].MotAux = -v;  // a single that may be negative
        ASSERT_TRUE(WriteIni(Persist::PlacesFromState(), Recorder()).ok);
        StartUpState();
        // Both fields are set to 5 before reading, so a record the reader skipped would show.
        State.Ribat = 5;
        State.Motors[0].MotAux = 5;
        InputIni(Recorder());
        // Compared through %a, so they must match bit for bit, not merely round alike.
        EXPECT_EQ(Exact(State.Ribat), Exact(v));
        EXPECT_EQ(Exact(State.Motors[0].MotAux), Exact(-v));
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(PersistIniTest, VariantsKeepTheirForm)
{
    struct Row {
        const char* name;
        bool vbatText;
        const char* vbat;
        bool ratioText;
        const char* ratio;
    } rows[] = {
        {"both texts", true, "12.600", true, "2.000"},
        {"both numbers", false, "12.6", false, "2"},
        {"text and number", true, "7.4", false, "1.5"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        StartUpState();
        // Each variant is set either as text or as a number; the text keeps its own digits, such
        // as trailing zeros.
        if (r.vbatText) State.Vbat.SetText(r.vbat); else State.Vbat.SetNumber(std::stod(r.vbat));
        if (r.ratioText) State.GBratio.SetText(r.ratio); else State.GBratio.SetNumber(std::stod(r.ratio));
        const CalcState written = State;
        ASSERT_TRUE(WriteIni(Persist::PlacesFromState(), Recorder()).ok);
        StartUpState();
        InputIni(Recorder());
        // The form each was written in must come back, not only the value.
        EXPECT_EQ(State.Vbat.IsText(), r.vbatText);
        EXPECT_EQ(State.GBratio.IsText(), r.ratioText);
        EXPECT_EQ(Exact(State.Vbat), Exact(written.Vbat));
        EXPECT_EQ(Exact(State.GBratio), Exact(written.GBratio));
        // Either form reads as the same number.
        EXPECT_DOUBLE_EQ(State.Vbat, std::stod(r.vbat));
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(PersistIniTest, MissingFileIsAFirstStartSilently)
{
    const CalcState before = State;
    // With no settings file, reading is a first start: no message and no change.
    InputIni(Recorder());
    EXPECT_TRUE(messages.empty());
    ExpectRecordsEqual(before);
    EXPECT_TRUE(Entries().empty()) << "reading must not create the file";
}

TEST_F(PersistIniTest, AnotherTitleShowsTheNewReleaseMessageOnceAndReadsOn)
{
    const CalcState written = WriteDistinct();
    auto lines = ReadLines("Velmora.ini");
    // Record 1 now holds another release's title.
    lines[0] = "\"Zuzedad_Oriz v2.90\"";
    WriteLines("Velmora.ini", lines);
    StartUpState();
    InputIni(Recorder());
    ASSERT_EQ(messages.size(), 1u);
    // Exactly one message, the new-release notice, and the records are still read.
    EXPECT_EQ(messages[0], Persist::kNewRelease);
    ExpectRecordsEqual(written);
    EXPECT_EQ(State.TitleText, "Zuzedad_Oriz v3.02") << "the settings title is compared, not stored";
}

TEST_F(PersistIniTest, NameFollowsTheMaker)
{
    State.MakerName = "Orvane";
    ASSERT_TRUE(WriteIni(Persist::PlacesFromState(), Recorder()).ok);
    // The file name follows MakerName, so no Velmora.ini is written.
    EXPECT_TRUE(fs::is_regular_file("Orvane.ini"));
    EXPECT_FALSE(fs::exists("Velmora.ini"));
}

// One line replaced: that record alone is reported and keeps its value, every other
// record is read.
struct BadLine {
    const char* name;
    int record;
    const char* line;
};
// Each row replaces one line of a written file: numbers out of an entry's range or an integer's
// width, words, quoted numbers, bare texts, broken quotes, and values no part of the program
// stores.
const BadLine kBadLines[] = {
    {"quoted word for Ribat", 16, "\"word\""},
    {"empty line for Tamb", 13, ""},
    {"Tamb colder than the entry allows", 13, "-50.5"},
    {"Tamb beyond a double", 13, "1e400"},
    {"altitude above the entry limit", 14, "8000.1"},
    {"Vbat zero", 15, "0"},
    {"Vbat beyond any entry", 15, "1e300"},
    {"Vbat negative text", 15, "\"-12\""},
    {"Vbat word", 15, "\"abc\""},
    {"Vbat number with trailing text", 15, "12V"},
    {"DovP zero", 11, "0"},
    {"DovPPref not a number", 12, "nan"},
    {"DovPPref above the ratio limit", 12, "2.4"},
    {"unknown temperature unit", 3, "\"K\""},
    {"unit label without quotes", 4, "inch"},
    {"unclosed text", 19, "\"Custom"},
    {"control character in a name", 19, "\"Cus\x01tom\""},
    {"Cth negative", 21, "-0.1"},
    {"Imax infinite", 23, "inf"},
    {"Kv negative", 27, "-1000"},
    {"Rpp zero", 31, "0"},
    {"We not a number", 38, "nan"},
    {"single overflow", 22, "1e39"},
    {"gearbox ratio below 1", 39, "0.5"},
    {"gearbox ratio text of 0", 39, "\"0\""},
    {"motor gearbox efficiency above 1", 40, "1.5"},
    {"motor place past the catalogue", 41, "52"},
    {"motor place negative", 41, "-1"},
    {"unknown propeller mode", 42, "\"wooden\""},
    {"scroll limit past 16 bits", 43, "40000"},
    {"option busy flag 2", 46, "2"},
    {"motor edit code 4", 47, "4"},
    {"ESC current past 32 bits", 48, "3000000000"},
    {"ESC current below its entry limit", 48, "4"},
    {"negative motor-on time", 49, "-1"},
    {"change mode 2", 50, "2"},
    {"unknown lower graph", 51, "\"Speed\""},
    {"source type 8", 52, "8"},
    {"language as a number", 53, "3"},
    // Values no entry, option or list of the program stores.
    {"option busy flag 1, which would hold the scroll bar", 46, "1"},
    {"Kv below its entry's limit", 27, "9.5"},
    {"Kv above its entry's limit", 27, "100001"},
    {"no-load voltage below 1 V", 36, "0.5"},
    {"resistance below 0.001 ohm", 31, "0.0005"},
    {"no-load current below 10 mA", 24, "0.005"},
    {"built-in gearbox ratio below 1", 30, "0.9"},
    {"Vbat below 1 V", 15, "0.5"},
    {"Vbat text below 1 V", 15, "\"0.900\""},
    {"library scroll minimum past the list", 43, "281"},
    {"library scroll maximum past the list", 44, "281"},
    {"scroll position past the list", 45, "281"},
};

TEST_F(PersistIniTest, ABadRecordIsReportedAloneAndKeepsItsValue)
{
    for (const auto& bad : kBadLines) {
        SCOPED_TRACE(bad.name);
        // Fresh state and an empty message list for each row, so one row cannot affect the next.
        StartUpState();
        messages.clear();
        const CalcState written = WriteDistinct();
        auto lines = ReadLines("Velmora.ini");
        lines[bad.record - 1] = bad.line;
        WriteLines("Velmora.ini", lines);

        StartUpState();
        // A name that is neither the start-up one nor the file's, so a failed record 19 is seen to
        // keep the value it had before reading.
        State.Motors[0].MotName = "before";
        const CalcState before = State;
        // Cleared again because WriteDistinct may itself record messages.
        messages.clear();
        InputIni(Recorder());

        ASSERT_EQ(messages.size(), 1u);
        // One message: the corrupted-file heading, the LF CR pair, then "record" and the number.
        EXPECT_EQ(messages[0], std::string(Persist::kIniCorrupted) + "\n\rrecord " + std::to_string(bad.record));
        // The failed record keeps the value it had before reading.
        EXPECT_EQ(TargetOf(bad.record, State), TargetOf(bad.record, before));
        // Every other record takes the file's value.
        ExpectRecordsEqual(written, bad.record);
    }
}

// The limits of the entries themselves, as the entries store them, read back silently.
TEST_F(PersistIniTest, ValuesAtTheEntriesLimitsReadBackSilently)
{
    const struct {
        const char* name;
        std::function<void()> set;
    } rows[] = {
        {"lowest of each motor entry",
         [] {
             MotorRecord& m = State.Motors[0];
             m.Kv = 10;
             m.Vo = 1;
             m.Rpp = 0.001f;
             m.Io = 0.01f;  // the single just below 0.01
             m.MotGBratio = 1;
         }},
        {"highest speed constant", [] { State.Motors[0].Kv = 100000; }},
        {"lowest source voltage, as a number", [] { State.Vbat = 1; }},
        {"lowest source voltage, as the entry's text", [] { State.Vbat.SetText("1."); }},
        {"library bounds at the ends of the list",
         [] {
             State.PropScrollMin = 0;
             // The upper bound is inclusive: a scroll maximum equal to PropFilteredCount is
             // accepted.
             State.PropScrollMax = State.PropFilteredCount;
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        StartUpState();
        messages.clear();
        const CalcState written = WriteDistinct(row.set);
        StartUpState();
        InputIni(Recorder());
        // At the very limits nothing is reported.
        EXPECT_TRUE(messages.empty()) << messages.front();
        ExpectRecordsEqual(written);
    }
}

// A custom motor the program itself can produce: no weight typed in the dimensions
// window (so no thermal model), and a no-load current below the ESC's own, which makes
// the extrapolated one at twice the voltage negative.
TEST_F(PersistIniTest, ACustomMotorTheProgramCanProduceReadsBackSilently)
{
    const CalcState written = WriteDistinct([] {
        MotorRecord& m = State.Motors[0];
        m.We = 0;
        m.Kth = 0;
        m.Cth = 0;
        // A negative Io2, which the reader must accept.
        m.Io2 = -0.35f;
    });
    StartUpState();
    InputIni(Recorder());
    EXPECT_TRUE(messages.empty()) << messages.front();
    ExpectRecordsEqual(written);
}

TEST_F(PersistIniTest, ATextFieldEndsAtItsClosingQuote)
{
    WriteDistinct();
    auto lines = ReadLines("Velmora.ini");
    // Record 20 with text after its closing quote.
    lines[20 - 1] = "\"Outrunner\", 3 phases";
    WriteLines("Velmora.ini", lines);
    StartUpState();
    messages.clear();
    InputIni(Recorder());
    // The text after the closing quote is dropped without a message, unlike the trailing text of a
    // number such as 12V.
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(State.Motors[0].MStyle, "Outrunner");
}

TEST_F(PersistIniTest, QuotesAndLineBreaksInANameCannotBreakTheFile)
{
    State.Motors[0].MotName = "My \"fast\" motor";
    State.Motors[0].MStyle = "two\r\nlines";
    ASSERT_TRUE(WriteIni(Persist::PlacesFromState(), Recorder()).ok);
    // The written file still has 53 lines: the name's quotes and line breaks did not add any.
    EXPECT_EQ(ReadLines("Velmora.ini").size(), 53u);
    StartUpState();
    InputIni(Recorder());
    EXPECT_TRUE(messages.empty());
    // Double quotes inside a text come back as single quotes.
    EXPECT_EQ(State.Motors[0].MotName, "My 'fast' motor");
    // The CR and the LF each come back as a space.
    EXPECT_EQ(State.Motors[0].MStyle, "two  lines");
}

TEST_F(PersistIniTest, Latin1LinesOfOlderFilesReadAsTheirLetters)
{
    WriteDistinct();
    auto lines = ReadLines("Velmora.ini");
    // Record 19 in single-byte Latin-1.
    lines[18] = "\"Moteur \xe9lev\xe9\"";            // Latin-1
    lines[52] = "\"Fran\xc3\xa7" "ais\"";            // already UTF-8: kept as it is
    WriteLines("Velmora.ini", lines);
    StartUpState();
    InputIni(Recorder());
    EXPECT_TRUE(messages.empty());
    // Each Latin-1 letter comes back as its two-byte UTF-8 sequence.
    EXPECT_EQ(State.Motors[0].MotName, "Moteur \xc3\xa9lev\xc3\xa9");
    EXPECT_EQ(State.Language, "Fran\xc3\xa7" "ais");
}

TEST_F(PersistIniTest, NumbersOfOtherWritersAreRead)
{
    // Leading blanks, a plus sign, no zero before the point, an exponent, LF line ends.
    WriteDistinct();
    auto lines = ReadLines("Velmora.ini");
    lines[15] = " .5 ";
    lines[12] = "+12.5";
    lines[17] = "2.5E-2";
    lines[47] = "59.5";  // a whole-number record rounds, halves to even
    std::string content;
    // LF line ends only, with no CR.
    for (const auto& l : lines) content += l + "\n";
    WriteAll("Velmora.ini", content);
    StartUpState();
    InputIni(Recorder());
    EXPECT_TRUE(messages.empty());
    // Leading and trailing blanks and a missing zero before the point are accepted: " .5 " gives
    // 0.5.
    EXPECT_EQ(State.Ribat, 0.5f);
    EXPECT_EQ(State.Tamb, 12.5);
    EXPECT_EQ(State.Iesc, 0.025);
    // 59.5 rounds to the even neighbour, 60.
    EXPECT_EQ(State.ImaxESC, 60);
}

struct DamagedFile {
    const char* name;
    std::function<void()> make;
    const char* records;  // the second line of the one corrupted-file message; null: none
    bool newRelease;      // "New release, previous savings could be changed" first
};

// However much of a file is damaged, it costs one box, two when its title is another
// release's: the failed records are listed together.
TEST_F(PersistIniTest, ADamagedFileIsToldInOneMessage)
{
    const DamagedFile cases[] = {
        {"empty file", [] { WriteAll("Velmora.ini", ""); }, "records 1 to 53", true},
        {"a folder in its place",
         [] {
             // A folder under the file's name, so the file cannot be read as one.
             fs::remove("Velmora.ini");
             fs::create_directory("Velmora.ini");
         },
         "records 1 to 53", true},
        {"random bytes",
         [] {
             std::string bytes;
             // The same 4096 bytes every run, so the case repeats exactly.
             for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 7919 + 13) % 256);
             WriteAll("Velmora.ini", bytes);
         },
         nullptr, true},  // the lines it happens to have decide; checked below for one message
        {"first twenty lines only",
         [] {
             auto l = ReadLines("Velmora.ini");
             // Records 1 to 20 stay; 21 to 53 are missing.
             l.resize(20);
             WriteLines("Velmora.ini", l);
         },
         "records 21 to 53", false},
        {"a bad line, then the file cut short",
         [] {
             auto l = ReadLines("Velmora.ini");
             l[15] = "\"word\"";  // Ribat
             // Record 16 is bad and the file stops after record 19, so 16 and 20 to 53 fail.
             l.resize(19);
             WriteLines("Velmora.ini", l);
         },
         "records 16, 20 to 53", false},
        {"two neighbours and a lone one",
         [] {
             auto l = ReadLines("Velmora.ini");
             l[2] = l[3] = "\"furlong\"";  // records 3 and 4
             l[47] = "3";                    // record 48, ESC current below 5 A
             WriteLines("Velmora.ini", l);
         },
         "records 3, 4, 48", false},
        {"one line missing in the middle",
         [] {
             // Every record after it shifts by one line and no longer fits.
             auto l = ReadLines("Velmora.ini");
             l.erase(l.begin() + 50);  // record 51, LowerGraph
             WriteLines("Velmora.ini", l);
         },
         "records 51 to 53", false},
        {"overlong line",
         [] {
             auto l = ReadLines("Velmora.ini");
             // One line of 100002 characters, rejected on its own.
             l[19] = "\"" + std::string(100000, 'x') + "\"";
             WriteLines("Velmora.ini", l);
         },
         "record 20", false},
        {"extra lines at the end are ignored",
         [] {
             auto l = ReadLines("Velmora.ini");
             // Lines past record 53 are ignored, so no message is expected.
             l.push_back("garbage");
             l.push_back("\"more\"");
             WriteLines("Velmora.ini", l);
         },
         "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        // remove_all because an earlier case may have left a folder under this name.
        fs::remove_all("Velmora.ini", ec);
        StartUpState();
        // A sound file is written first, and make then damages it.
        WriteDistinct();
        c.make();
        StartUpState();
        messages.clear();
        const Persist::ReadReport report = InputIni(Recorder());
        std::vector<std::string> expected;
        if (c.newRelease) expected.push_back(Persist::kNewRelease);
        // For the random bytes the expected message is built from the failures the reader
        // returned.
        if (c.records == nullptr) {
            ASSERT_FALSE(report.failed.empty());
            expected.push_back(Persist::FailureMessage(Persist::kIniCorrupted, report.failed));
        } else if (*c.records != '\0') {
            expected.push_back(std::string(Persist::kIniCorrupted) + "\n\r" + c.records);
        }
        EXPECT_EQ(messages, expected);
        EXPECT_EQ(report.otherRelease, c.newRelease);
        // However damaged the file, the state ends up holding only values the program could store.
        EXPECT_TRUE(UnsoundValues(State).empty());
    }
}

TEST_F(PersistIniTest, FailedRecordsAreListedInRuns)
{
    const struct {
        std::vector<int> records;
        const char* list;
    } rows[] = {
        {{7}, "record 7"},
        {{3, 4}, "records 3, 4"},
        {{3, 4, 5}, "records 3 to 5"},
        {{16, 20, 21, 22, 53}, "records 16, 20 to 22, 53"},
        {{1, 2, 4, 5, 6, 8, 9}, "records 1, 2, 4 to 6, 8, 9"},
    };
    for (const auto& row : rows) {
        // Three or more consecutive records are joined with "to", while two are listed apart: 3, 4
        // but 3 to 5.
        EXPECT_EQ(Persist::FailureMessage("Heading", row.records), std::string("Heading\n\r") + row.list);
    }
}

TEST_F(PersistIniTest, AirDensityFollowsTheAltitudeAndTemperatureRead)
{
    WriteDistinct([] {
        State.Z = 2500;
        State.Tamb = 35;
    });
    StartUpState();
    // Before reading, the air density is the sea-level value at 20 degC.
    ASSERT_DOUBLE_EQ(State.AirD, MotoComp::AirDensityAt(0, 20));
    InputIni(Recorder());
    // Reading altitude and temperature brings the air density along with them.
    EXPECT_DOUBLE_EQ(State.AirD, MotoComp::AirDensityAt(2500, 35));
    // About 1.03 kg/m3: 1.3245 x 10^(-2500 / 18000) x 273 / 308.
    EXPECT_NEAR(State.AirD, 1.3245 * std::pow(10, -2500.0 / 18000) * 273 / 308, 0.001);
}

// A writer killed before its rename leaves its temporary file; the next start removes it,
// unless it is recent enough to belong to another copy of the program writing now.
TEST_F(PersistIniTest, StartUpRemovesStaleTemporaryFiles)
{
    WriteDistinct();
    // One hour old, well past the age at which a temporary file counts as stale.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* name : {".Velmora.ini.a1B2c3", ".Velmora.ini.zzzzzz", "recent"}) {
        WriteAll(name, "half a file");
        if (std::string(name) != "recent") fs::last_write_time(name, old);
    }
    // Renamed after writing, so it keeps its recent time but takes a writer-like name.
    fs::rename("recent", ".Velmora.ini.R3c3nt");
    // Not the writer's: other names, another length, a folder.
    for (const char* name : {".Velmora.ini.abc", ".Orvane.ini.abcdef", "Velmora.ini.abcdef", ".Velmora.ini.abc-ef"}) {
        WriteAll(name, "keep");
        fs::last_write_time(name, old);
    }
    fs::create_directory(".Velmora.ini.folder");
    // A folder with a writer-like name is kept however old it is.
    fs::last_write_time(".Velmora.ini.folder", old);

    StartUpState();
    InputIni(Recorder());
    EXPECT_TRUE(messages.empty());
    auto entries = Entries();
    std::sort(entries.begin(), entries.end());
    // Only the two old files with a six-character suffix after .Velmora.ini. are gone; the recent
    // one stays.
    const std::vector<std::string> expected = {".Orvane.ini.abcdef", ".Velmora.ini.R3c3nt", ".Velmora.ini.abc",
                                               ".Velmora.ini.abc-ef", ".Velmora.ini.folder", "Velmora.ini",
                                               "Velmora.ini.abcdef"};
    EXPECT_EQ(entries, expected);
}

}  // namespace
