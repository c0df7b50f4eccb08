#include "MainWindowTestSupport.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <cmath>
#include <functional>
#include <random>

#include "format/Formats.h"
#include "model/Model.h"
#include "ui/common/FieldEdit.h"

namespace {

class FieldsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Load();
        messages.clear();
    }

    FieldEdit* F(const char* name) { return Find<FieldEdit>(name); }

    // Types text into a field and presses Enter, as a user would.
    void Enter(const char* name, const QString& text)
    {
        FieldEdit* f = F(name);
        ASSERT_TRUE(f->isEnabled()) << name;
        f->setText(text);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(f, &press);
    }
    // Types text and moves the focus to another control.
    void Leave(const char* name, const QString& text)
    {
        FieldEdit* f = F(name);
        ASSERT_TRUE(f->isEnabled()) << name;
        f->setText(text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(f, &out);
    }
    void SelectCustomMotor() { Find<QComboBox>("MotorCombo")->setCurrentIndex(0); }
    // The messages of the entries, without the temperature warnings a hot set-up adds.
    std::vector<std::string> Warnings() const
    {
        std::vector<std::string> out;
        for (const std::string& m : messages)
            if (m.rfind("Motor temperature seems too high", 0) != 0)
                out.push_back(m);
        return out;
    }
    void GenericMode() { Find<QRadioButton>("OptionProp0")->setChecked(true); }
};

std::string Lines(std::initializer_list<const char*> lines, bool trailing = false)
{
    std::string s;
    for (const char* l : lines) {
        if (!s.empty())
            s += "\n\r";
        s += l;
    }
    return trailing ? s + "\n\r" : s;
}

struct Row {
    const char* field;
    const char* text;
    std::function<double()> value;  // what the field wrote into the state
    double expected;
    std::string message;            // empty: no message
    enum Setup { Plain, Custom, Generic } setup = Plain;
};

// Every limit of every field: its message and the value afterwards.
std::vector<Row> LimitRows()
{
    const CalcState& s = State;
    auto rpp = [&s] { return double(s.CurMotor.Rpp); };
    auto io = [&s] { return double(s.CurMotor.Io); };
    auto vo = [&s] { return double(s.CurMotor.Vo); };
    auto kv = [&s] { return double(s.CurMotor.Kv); };
    auto vbat = [&s] { return double(s.Vbat); };
    auto ribat = [&s] { return double(s.Ribat); };
    auto imaxEsc = [&s] { return double(s.ImaxESC); };
    auto riEsc = [&s] { return double(s.RiESC); };
    auto iesc = [&s] { return s.Iesc; };
    auto we = [&s] { return double(s.CurMotor.We); };
    auto imax = [&s] { return double(s.CurMotor.Imax); };
    auto gbRatio = [&s] { return double(s.GBratio); };
    auto gbEff = [&s] { return double(s.GBeff); };
    auto pdiam = [&s] { return double(s.CurProp.Pdiam); };
    auto ppitch = [&s] { return double(s.CurProp.Ppitch); };
    auto nbl = [&s] { return double(s.CurProp.Nbl); };
    auto kp = [&s] { return double(s.CurProp.Kpower); };
    auto k2 = [&s] { return double(s.CurProp.K2); };
    auto ton = [&s] { return double(s.TimeMotOn); };
    const std::string ioLow = Lines({"warning : Io < 10 mA , no-load current seems very low",
                                     "Io = 10 mA will be selected as the lower limit"});
    const std::string kvLow = "warning : Kv < 100 rpm/V seems very low, down limit is 10 rpm/V";
    const std::string ratioLow =
        Lines({"warning : Gearbox ratio < 1 is not considered", "The reciprocal ratio will be selected"});
    return {
        {"RppText", "-0.3", rpp, 0.001, "Unvalid range, software takes R ph-ph = 0.001 ohm"},
        {"RppText", "12", rpp, 12, "warning : R ph-ph > 10 ohm , resistance seems very high"},
        {"IoText", "", io, 0.01, ioLow},
        {"IoText", "abc", io, 0.01, ioLow},
        {"IoText", "-0.3", io, 0.3, ""},
        {"IoText", "0,25", io, 0.25, ""},
        {"IoText", "25", io, 25, "warning : Io > 20 A , no-load current seems very high"},
        {"VoText", "0.5", vo, 1, Lines({"warning : V < 1 V , seems very low", "V = 1 V will be selected as the lower limit"})},
        {"VoText", "70", vo, 70, "warning : V > 60 V , seems very high and dangerous"},
        {"KvText", "50", kv, 50, kvLow},
        {"KvText", "5", kv, 10, kvLow},
        {"KvText", "200000", kv, 100000, "warning : Kv > 10000 rpm/V seems very high, upper limit is 100000 rpm/V"},
        {"VbatText", "0.5", vbat, 1,
         Lines({"warning : Vbat < 1 V , seems very low", "Vbat = 1 V will be selected as the lower limit"})},
        {"VbatText", "12V", vbat, 12, ""},
        {"VbatText", "70", vbat, 70, "warning : Vbat > 60 V , seems high and dangerous"},
        {"RibatText", "0", ribat, 0, Lines({"warning : Ri source = 0 , corresponds to a perfect power supply"}, true)},
        {"RibatText", "2", ribat, 2, "warning : Ri source > 1 ohm , seems very high"},
        {"ImaxESCText", "3", imaxEsc, 5,
         Lines({"warning : Imax ESC is down limited at 5A", "An internal resistance is suggested"})},
        {"ImaxESCText", "12,7", imaxEsc, 12, ""},
        {"ImaxESCText", "500", imaxEsc, 400,
         Lines({"warning : Imax ESC is up limited at 400A", "An internal resistance is suggested"})},
        {"RiESCText", "0", riEsc, 0,
         Lines({"warning : Ri ESC = 0 , corresponds to a perfect controler", "The efficiency curve is for an ideal case"})},
        {"RiESCText", "0.2", riEsc, 0.2, "warning : Ri ESC > 0.1 ohm , seems very high"},
        {"IescText", "0", iesc, 0,
         Lines({"warning : controler(ESC) current consumption = 0 , corresponds to a perfect device"}, true)},
        {"IescText", "600", iesc, 0.6, "warning : controler(ESC) current consumption seems very high"},
        {"IescText", "25", iesc, 0.025, ""},
        {"WeText", "0.5", we, 1, Lines({"warning : motor weight < 1 g , not realistic"}, true), Row::Custom},
        {"ImaxText", "0", imax, 0.1, "", Row::Custom},
        {"GBratioText", "0.5", gbRatio, 2, ratioLow},
        {"GBratioText", "0", gbRatio, 100, ratioLow},
        {"GBratioText", "0.005", gbRatio, 100, ratioLow + "|warning : Gearbox ratio > 100 is not considered"},
        {"GBeffText", "95", gbEff, 0.95, ""},
        {"GBeffText", "150", gbEff, 1,
         Lines({"warning : Gearbox efficiency > 100% is not considered", "100% will be selected"})},
        {"GBeffText", "5", gbEff, 0.1, Lines({"warning : Gearbox efficiency < 10% seems too low", "10% will be selected"})},
        {"GBeffText", "40", gbEff, 0.4, "warning : Gearbox efficiency < 50% seems very bad"},
        {"PdiamText", "0.5", pdiam, 0.02,
         Lines({"warning : Propeller diameter too small", "around 2 cm (0.8 inch) will be selected"}) + "|" +
             Lines({"warning : Propeller diameter seems low vs the pitch"}, true),
         Row::Generic},
        {"PdiamText", "70", pdiam, 1.5,
         Lines({"warning : Propeller diameter out of range", "around 1.50 m (59 inch) will be selected"}) + "|" +
             Lines({"warning : Propeller diameter seems high vs the pitch"}, true),
         Row::Generic},
        {"PpitchText", "0", ppitch, 0.0001, Lines({"warning : Propeller pitch = 0 : quasi no load test"}, true), Row::Generic},
        {"NblText", "2.5", nbl, 3, "", Row::Generic},
        {"NblText", "0.4", nbl, 1, "warning : minimum is 1 blade", Row::Generic},
        {"NblText", "2,9", nbl, 2, "", Row::Generic},
        {"NblText", "12", nbl, 10, "warning : maximum is 10 blades", Row::Generic},
        {"Kpower", "0.3", kp, 0.4, "warning : minimum range is K = 0.4", Row::Generic},
        {"Kpower", "2", kp, 1.5, "warning : maximum range is K = 1.5", Row::Generic},
        {"K2text", "-0.5", k2, 0.5, "", Row::Generic},
        {"TimeMotOnText", "0", ton, 0.01, ""},
    };
}

TEST_F(FieldsTest, LimitsMessagesAndValues)
{
    for (int warningsOff : {0, 1}) {
        for (const Row& r : LimitRows()) {
            SCOPED_TRACE(::testing::Message() << r.field << " '" << r.text << "' warnings off " << warningsOff);
            // State: the default first screen.
            ResetState();
            window = std::make_unique<ZarurEvori>();
            window->writeIni = [] {};
            Load();
            if (r.setup == Row::Custom)
                SelectCustomMotor();
            if (r.setup == Row::Generic)
                GenericMode();
            State.WarningsOff = warningsOff;
            messages.clear();
            // Action: K2text has no Enter handler; the others apply on Enter.
            if (std::string(r.field) == "K2text")
                Leave(r.field, r.text);
            else
                Enter(r.field, r.text);
            // Expected
            EXPECT_NEAR(r.value(), r.expected, 1e-6 * std::max(1.0, std::fabs(r.expected)));
            std::string shown;
            for (const std::string& m : Warnings())
                shown += (shown.empty() ? "" : "|") + m;
            EXPECT_EQ(shown, warningsOff || r.message.empty() ? "" : r.message);
        }
    }
}

TEST_F(FieldsTest, TextValuesKeepTheirFormattedText)
{
    Enter("GBeffText", "95");
    EXPECT_TRUE(State.GBeff.IsText());
    EXPECT_EQ(State.GBeff.Text(), "0.950");
    Enter("GBeffText", "40");
    EXPECT_EQ(State.GBeff.Text(), "0.400");
    Enter("VbatText", "11,1");
    EXPECT_EQ(State.Vbat.Text(), "11.1");
    EXPECT_EQ(Text("VbatText"), "11.1");
    Enter("IescText", "25");
    EXPECT_EQ(Text("IescText"), "25.");  // a whole number keeps its point
}

TEST_F(FieldsTest, EscRatingRetypedKeepsTypedResistance)
{
    Enter("ImaxESCText", "3");
    EXPECT_NEAR(State.RiESC, 0.102, 1e-6);  // 0.5 / 5 + 0.002
    Enter("RiESCText", "0.05");
    Enter("ImaxESCText", "5");
    EXPECT_NEAR(State.RiESC, 0.05, 1e-6);
}

TEST_F(FieldsTest, CustomMotorThresholdIsOnePercent)
{
    const float base = State.Motors[State.DefaultMotor].Rpp;
    // Ratios of the rounded new value to the catalogue one, each side of 1 %.
    const struct { double factor; bool custom; } rows[] = {
        {1.008, false}, {1.016, true}, {0.992, false}, {0.984, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.factor);
        Find<QComboBox>("MotorCombo")->setCurrentIndex(State.DefaultMotor);
        window->Form_Activate();  // back to the catalogue values
        Enter("RppText", QString::number(base * r.factor, 'f', 6));
        EXPECT_EQ(Find<QComboBox>("MotorCombo")->currentIndex(), r.custom ? 0 : State.DefaultMotor);
        if (r.custom) {
            EXPECT_EQ(Find<QComboBox>("MotorCombo")->itemText(0), "# 21 modified");
            EXPECT_EQ(State.MotEdit, 0);
        }
    }
    // With the custom motor selected, any accepted value saves it again.
    SelectCustomMotor();
    const int before = recalculations;
    Enter("KvText", QString::number(State.CurMotor.Kv, 'f', 3));
    EXPECT_EQ(State.MotEdit, 3);
    EXPECT_EQ(recalculations, before + 2);  // the reselection, then the field's own
}

// A motor with a built-in gearbox shows and takes its speed constant at the output
// shaft: passing through the field changes nothing, a typed value is the output's.
TEST_F(FieldsTest, GearedMotorSpeedConstantAtTheOutputShaft)
{
    int geared = 0;
    for (int i = 1; i <= State.MotorCount && !geared; ++i)
        if (State.Motors[i].MotGBratio > 1) geared = i;
    ASSERT_GT(geared, 0);
    Find<QComboBox>("MotorCombo")->setCurrentIndex(geared);
    const MotorRecord catalogue = State.Motors[geared];
    const std::string shown = Text("KvText");
    EXPECT_EQ(shown, Formats::FormatDot(catalogue.Kv / catalogue.MotGBratio, "####0"));

    Leave("KvText", QString::fromStdString(shown));
    EXPECT_EQ(Find<QComboBox>("MotorCombo")->currentIndex(), geared);
    EXPECT_NEAR(State.CurMotor.Kv, catalogue.Kv, 0.5 * catalogue.MotGBratio);  // the shown rounding only
    EXPECT_EQ(Text("KvText"), shown);

    Enter("KvText", "400");
    EXPECT_EQ(Find<QComboBox>("MotorCombo")->currentIndex(), 0);
    EXPECT_NEAR(State.CurMotor.Kv, 400 * catalogue.MotGBratio, 0.001);
    EXPECT_EQ(Text("KvText"), "400");
}

// The custom slot must hold the motor as the window computes it: a return to the window
// selects the custom motor again and must find the same no-load line.
TEST_F(FieldsTest, NoLoadEditsSurviveAReturnToTheWindow)
{
    Find<QComboBox>("MotorCombo")->setCurrentIndex(6);  // tested at 8 V, run at 8 V
    Find<QComboBox>("PackCombo")->setCurrentIndex(0);
    ASSERT_EQ(double(State.Vbat), 8);
    Leave("IoText", "2.553");
    Leave("VoText", "15.9");  // measured elsewhere: the source stays at 8 V
    ASSERT_EQ(Find<QComboBox>("MotorCombo")->currentIndex(), 0);
    const double iov = State.IoV;
    const std::string shown = Text("IoText");
    window->Form_Activate();
    EXPECT_NEAR(State.IoV, iov, 1e-6);
    EXPECT_EQ(Text("IoText"), shown);
    EXPECT_LE(State.Peff, 1.0);
}

// A motor that turns no propeller at all leaves the scan nothing to choose: the
// propeller computed is still the one the scroll bar shows.
TEST_F(FieldsTest, LibraryPropellerFollowsTheBarWhenNothingTurns)
{
    Enter("IoText", "1e6");
    ASSERT_EQ(State.PropMode, "library");
    const int place = Find<QScrollBar>("ScrollProp")->value();
    EXPECT_EQ(State.PropScrollPos, place);
    EXPECT_EQ(State.CurProp.PropName, State.PropFiltered[place].PropName);
}

// A source that can deliver next to nothing to a very fast motor sizes generic
// propellers far below the 0.1 mm the sizes are rounded to: they must keep a size, or a
// diameter typed next divides by a zero pitch.
TEST_F(FieldsTest, GenericPropellersOfAPowerlessMotorKeepASize)
{
    State.PdimUnit = "cm";
    State.WarningsOff = 1;
    Leave("RibatText", "1e6");
    Leave("KvText", "1e6");
    GenericMode();
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(State.GenericProps[i].Pdiam, 0);
        EXPECT_GT(State.GenericProps[i].Ppitch, 0);
        EXPECT_TRUE(std::isfinite(State.GenericProps[i].N100W));
    }
    Enter("PdiamText", "41.2");
    EXPECT_TRUE(std::isfinite(State.DovP));
}

TEST_F(FieldsTest, NoLoadEditsAskForTheSecondPoint)
{
    Enter("IoText", "2");
    // Saved as custom, measured at the present voltage, second point derived from it.
    EXPECT_EQ(Find<QComboBox>("MotorCombo")->currentIndex(), 0);
    EXPECT_FLOAT_EQ(State.CurMotor.Vo, float(State.Vbat));
    EXPECT_FLOAT_EQ(State.CurMotor.Vo2, 2 * State.CurMotor.Vo);
    EXPECT_NEAR(State.CurMotor.Io2, 0.02 + 1.6 * (2 - 0.02), 1e-5);
    EXPECT_EQ(Text("IoText"), Formats::FormatDot(State.IoV, "#0.000"));
    Enter("VoText", "20");
    EXPECT_EQ(Text("VoText"), Formats::FormatDot(State.Vbat, "#0.000"));  // shows the source voltage
}

TEST_F(FieldsTest, PropellerSizeNeedsOneMillimetre)
{
    GenericMode();
    const float d = State.CurProp.Pdiam;
    const int before = recalculations;
    Enter("PdiamText", QString::number(d / 0.0254 + 0.02, 'f', 3));  // 0.5 mm more
    EXPECT_FLOAT_EQ(State.CurProp.Pdiam, d);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(recalculations, before);
    Enter("PdiamText", QString::number(d / 0.0254 + 1, 'f', 3));
    EXPECT_NEAR(State.CurProp.Pdiam, d + 0.0254, 1e-6);
    EXPECT_NEAR(State.DovP, State.CurProp.Pdiam / State.CurProp.Ppitch, 1e-6);
    EXPECT_FALSE(Find<QRadioButton>("Poptimum")->isChecked());

    Enter("PpitchText", "0");
    EXPECT_EQ(Text("Kpower"), "n.a.");

    // Pitches too thin for a single are a zero pitch too: never a zero divisor.
    for (const char* thin : {"1e-300", "1e-40", "0.000001"}) {
        SCOPED_TRACE(thin);
        messages.clear();
        Enter("PpitchText", "5");
        messages.clear();
        Enter("PpitchText", thin);
        EXPECT_FLOAT_EQ(State.CurProp.Ppitch, 0.0001f);
        ASSERT_EQ(Warnings().size(), 1u);
        EXPECT_EQ(Warnings()[0], "warning : Propeller pitch = 0 : quasi no load test\n\r");
        Enter("PdiamText", "9");
        EXPECT_TRUE(std::isfinite(State.DovP));
    }
}

TEST_F(FieldsTest, EnterThenFocusLossWarnsOnce)
{
    Enter("IoText", "25");
    ASSERT_EQ(Warnings().size(), 1u);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(F("IoText"), &out);
    EXPECT_EQ(Warnings().size(), 1u);  // the same edit, already applied
    // Focus taken by a message box or another window is no loss.
    QFocusEvent toWindow(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(F("IoText"), &toWindow);
    QFocusEvent toPopup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(F("IoText"), &toPopup);
    EXPECT_EQ(Warnings().size(), 1u);
    // A new edit of the same text warns again.
    Enter("IoText", "25");
    EXPECT_EQ(Warnings().size(), 2u);
}

// Passing the focus through fields the user did not edit stores nothing: the displays
// show values derived at the source voltage and rounded, which read back would turn a
// catalogue motor into a modified one and walk its no-load current.
TEST_F(FieldsTest, FocusPassesWithoutAnEditApplyNothing)
{
    const int motor = State.MotorIndex;
    ASSERT_NE(motor, 0);
    Leave("IescText", "100");
    const float io = State.CurMotor.Io, vo = State.CurMotor.Vo;
    const int place = Find<QScrollBar>("ScrollProp")->value();
    const std::string combo = Find<QComboBox>("MotorCombo")->currentText().toStdString();
    messages.clear();
    for (int pass = 0; pass < 4; ++pass)
        for (const char* name : {"IoText", "VoText", "RiESCText", "IescText", "RppText", "KvText", "VbatText"}) {
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(F(name), &out);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
            QApplication::sendEvent(F(name), &press);
        }
    EXPECT_EQ(State.MotorIndex, motor);
    EXPECT_EQ(State.MotEdit, 0);
    EXPECT_EQ(State.CurMotor.Io, io);
    EXPECT_EQ(State.CurMotor.Vo, vo);
    EXPECT_EQ(Find<QScrollBar>("ScrollProp")->value(), place);
    EXPECT_EQ(Find<QComboBox>("MotorCombo")->currentText().toStdString(), combo);
    EXPECT_TRUE(Warnings().empty());

    // A real edit still applies, and makes the motor a custom one.
    Leave("IoText", "3");
    EXPECT_FLOAT_EQ(State.CurMotor.Io, 3.0f);
    EXPECT_EQ(State.MotEdit, 1);
}

TEST_F(FieldsTest, WeightInOunces)
{
    SelectCustomMotor();
    State.WeUnit = "oz";
    Enter("WeText", "2");
    EXPECT_NEAR(State.CurMotor.We, 56.699, 1e-3);  // 2 x 28.34952, 3 decimals
    EXPECT_EQ(Text("WeText"), "2.");
}

// The source panel: battery types, cells, typed voltages and the ESC sizing.
TEST_F(FieldsTest, SourcePanel)
{
    QComboBox* pack = Find<QComboBox>("PackCombo");
    QScrollBar* cells = Find<QScrollBar>("ScrollPack");
    pack->setCurrentIndex(0);
    Enter("VbatText", "12");
    pack->setCurrentIndex(3);  // LiIon 3.6 V: 12 / 3.6 + 0.5 = 3.83 -> 3 cells
    EXPECT_EQ(State.Ncell, 3);
    EXPECT_NEAR(State.Vbat, 10.8, 1e-9);
    EXPECT_EQ(Caption("PackNb"), " 3 S");
    EXPECT_TRUE(cells->isVisible() || !window->isVisible());

    Enter("VbatText", "14.8");  // kept as typed until the cells move
    EXPECT_NEAR(State.Vbat, 14.8, 1e-9);
    EXPECT_EQ(Caption("PackNb"), " 3 S");
    cells->setValue(4);
    EXPECT_NEAR(State.Vbat, 14.4, 1e-9);
    EXPECT_EQ(Text("VoText"), "14.400");
    EXPECT_EQ(Text("IoText"), Formats::FormatDot(State.IoV, "#0.000"));

    pack->setCurrentIndex(0);
    Enter("VbatText", "5");
    pack->setCurrentIndex(5);  // NiMH: at least 5 cells of 1 V
    EXPECT_EQ(State.Ncell, 5);
    pack->setCurrentIndex(0);
    Enter("VbatText", "60");
    pack->setCurrentIndex(7);  // Alkaline 1.2 V: at most 42 cells
    EXPECT_EQ(State.Ncell, 42);
    EXPECT_NEAR(State.Vbat, 42 * 1.2, 1e-9);
    pack->setCurrentIndex(1);
    EXPECT_NEAR(State.Vbat, 42 * 1.2, 1e-9);  // "Auto" alone changes nothing

    // ESC ratings from the motor's maximum current.
    SelectCustomMotor();
    const struct { const char* imax; int esc; } ratings[] = {{"17.9", 18}, {"18", 25}, {"250", 400}};
    for (const auto& r : ratings) {
        SCOPED_TRACE(r.imax);
        Enter("ImaxText", r.imax);
        window->SaveCustom();  // the selection sizes the ESC
        EXPECT_EQ(State.ImaxESC, r.esc);
        EXPECT_NEAR(State.RiESC, 0.5 / r.esc + 0.002, 1e-7);
    }
}

// No text typed anywhere may crash, hang or put "nan"/"inf" on screen.
TEST_F(FieldsTest, RobustAgainstAnyText)
{
    const char* fields[] = {"RppText", "IoText", "VoText", "KvText", "ImaxText", "TimaxText", "WeText",
                            "VbatText", "RibatText", "ImaxESCText", "RiESCText", "IescText", "GBratioText",
                            "GBeffText", "PdiamText", "PpitchText", "NblText", "Kpower", "K2text", "TimeMotOnText"};
    const QString fixed[] = {"1e999", "-1e999", "-0", "nan", "inf", "-inf", "NaN", QString(5000, '9'),
                             "1e-999", "\x01\x02\t\n", QString::fromUtf8("четыре"), "0x1F", "1e308", ".", "-",
                             "+.e", "1,2,3", "  7  ", "1e6", "0.0000001"};
    std::mt19937 rng(20261212);
    std::uniform_int_distribution<int> pickChar(0, 15);
    const char alphabet[] = "0123456789.,-+eE";
    State.WarningsOff = 1;
    auto randomText = [&] {
        QString t;
        const int n = 1 + int(rng() % 12);
        for (int i = 0; i < n; ++i)
            t += QChar(alphabet[pickChar(rng)]);
        return t;
    };
    // The two fields that start no recalculation keep what was typed until the next one;
    // that text is no display. Their stored values are checked below.
    auto displaysFinite = [this] {
        for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
            if (e->objectName() == "ImaxText" || e->objectName() == "TimaxText")
                continue;
            const QString t = e->text().toLower();
            if (t.contains("nan") || t.contains("inf"))
                return e->objectName().toStdString() + " shows " + t.toStdString();
        }
        for (QLabel* l : window->findChildren<QLabel*>()) {
            const QString t = l->text().toLower();
            if (t.contains("nan") || (t.contains("inf") && !t.contains("info")))
                return l->objectName().toStdString() + " shows " + t.toStdString();
        }
        return std::string();
    };
    SelectCustomMotor();
    GenericMode();
    int applied = 0;
    for (int round = 0; round < 80; ++round) {
        for (const char* name : fields) {
            FieldEdit* f = F(name);
            if (!f->isEnabled()) {
                SelectCustomMotor();
                GenericMode();
            }
            if (!f->isEnabled())
                continue;  // the no-load propeller: coefficients are locked
            const QString text = round < int(std::size(fixed)) ? fixed[round] : randomText();
            f->setText(text);
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(f, &out);
            ++applied;
            const std::string bad = displaysFinite();
            ASSERT_EQ(bad, "") << "after '" << text.toStdString() << "' in " << name;
            for (double v : {State.Prpm, State.Im, State.Pin, State.Pout, State.Tmot, State.Peff,
                             State.EtamaxHot, double(State.ImaxGraph), double(State.CurMotor.Imax),
                             double(State.CurMotor.Timax)})
                ASSERT_TRUE(std::isfinite(v)) << "after '" << text.toStdString() << "' in " << name;
        }
    }
    EXPECT_GT(applied, 1500);
}

}  // namespace
