// The preferences window, State / Action / Expected: what it shows when it opens, what
// each option and entry stores, the limits of the entries with their messages, and the
// order of its closing steps.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/Recalc.h"
#include "catalog/PropList.h"
#include "model/CalcState.h"
#include "model/Model.h"
#include "ui/common/Dialogs.h"
#include "ui/windows/PreferForm.h"

#include "UiTestSupport.h"

namespace {

// Written into State.NewLine in SetUp, so the form's two-line warnings are expected to join their
// lines with this same pair.
const std::string kNewLine = "\n\r";
// Expected texts of the ratio warnings; each names the value the entry falls back to, 0.9 below
// the range and 2.3 above it.
const std::string kTooSmall = "warning : Propeller diam/pitch too small" + kNewLine + "0.9 will be selected";
const std::string kTooBig = "warning : Propeller diam/pitch too big" + kNewLine + "2.3 will be selected";

// How an entry is left: Enter and a real focus change apply it, a focus that merely
// passes to another window or a menu does not.
enum class How { Enter, Tab, Click, OtherWindow, Menu };

// Gives the text used in SCOPED_TRACE. The default branch covers How::Menu.
const char* Name(How how)
{
    switch (how) {
    case How::Enter: return "Enter";
    case How::Tab: return "Tab";
    case How::Click: return "mouse click elsewhere";
    case How::OtherWindow: return "another window activated";
    default: return "menu opened";
    }
}

// Each test runs with the temporary directory as current directory and a freshly reset State.
// Messages are captured in a list instead of shown, and a watchdog closes any modal window that
// nobody answers.
class PreferFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApp();
        ASSERT_TRUE(tmp_.isValid());
        oldDir_ = QDir::currentPath();
        // Anything the form reads or writes relative to the current directory lands in the
        // temporary directory, and CurDirLabel is expected to show this path.
        QDir::setCurrent(tmp_.path());

        // The state as start-up leaves it before the first opening.
        ResetState();
        State.NewLine = kNewLine;
        MotoComp::InitState(State);
        MotoComp::FillPropLib(State);
        State.PropBrandFilter = "All";
        MotoComp::FilterPropList(State);
        // Gives the ratio tests a fixed current propeller taken from the unfiltered list of 270.
        State.CurProp = State.PropFiltered[27];

        // Each message text is appended to messages. The function in place before is kept and
        // restored in TearDown.
        previous_ = Dialogs::SetMessageFunction(
            [this](const QString& text) { messages.push_back(text.toStdString()); });
        // A modal window nobody answers would hang the test: close it and fail instead.
        watchdog_.setInterval(200);
        // Checked every 200 ms while the test runs. Any active modal window counts as a failure
        // and is closed so the event loop can go on.
        QObject::connect(&watchdog_, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "unexpected modal window " << modal->objectName().toStdString();
                modal->close();
            }
        });
        watchdog_.start();
    }

    void TearDown() override
    {
        // The form is destroyed first, while message capture and the temporary directory are still
        // in place.
        form.reset();
        watchdog_.stop();
        Dialogs::SetMessageFunction(previous_);
        QDir::setCurrent(oldDir_);
    }

    // Builds a new form whose hooks only count their calls. Counters and messages are zeroed after
    // construction, so a test sees only what happens after opening.
    PreferForm& Open()
    {
        PreferHooks hooks;
        hooks.setPoptimum = [this] { ++poptimumSet; };
        hooks.unloadMotorDim = [this] { ++motorDimClosed; };
        form = std::make_unique<PreferForm>(hooks);
        poptimumSet = 0;
        motorDimClosed = 0;
        messages.clear();
        return *form;
    }

    template <class T>
    T* Find(const char* name)
    {
        // A missing widget records a failure that names it, and the null pointer is still
        // returned.
        T* w = form->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    std::string Text(const char* name) { return Find<QLineEdit>(name)->text().toStdString(); }
    bool Checked(const std::string& name) { return Find<QRadioButton>(name.c_str())->isChecked(); }

    // Replaces the entry's text, then leaves the entry as `how` says. Enter sends a Return key
    // press. Any other way sends a FocusOut event carrying the matching reason. Events go straight
    // to the entry; the real focus does not move.
    void Type(const char* field, const char* text, How how)
    {
        QLineEdit* edit = Find<QLineEdit>(field);
        edit->setText(QString::fromUtf8(text));
        if (how == How::Enter) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(edit, &key);
            return;
        }
        // Menu is the remaining case and maps to PopupFocusReason.
        const Qt::FocusReason reason = how == How::Tab           ? Qt::TabFocusReason
                                       : how == How::Click       ? Qt::MouseFocusReason
                                       : how == How::OtherWindow ? Qt::ActiveWindowFocusReason
                                                                 : Qt::PopupFocusReason;
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(edit, &out);
    }

    std::unique_ptr<PreferForm> form;
    std::vector<std::string> messages;
    // Counts calls to the setPoptimum hook since the last Open.
    int poptimumSet = 0;
    // Counts calls to the unloadMotorDim hook since the last Open.
    int motorDimClosed = 0;

private:
    QTemporaryDir tmp_;
    QString oldDir_;
    Dialogs::MessageFn previous_;
    QTimer watchdog_;
};

TEST_F(PreferFormTest, FirstOpeningShowsTheStartUpChoices)
{
    // State: start-up, whatever the previous run chose (none of these is kept).
    Open();
    EXPECT_EQ(form->windowTitle().toStdString(), "Preferences");
    // At start-up the motor dimensions option is index 1; every other group starts on index 0.
    for (const char* on : {"WarningOption0", "BlackOption0", "TunitOption0", "MdimOption1", "PdimOption0",
                           "SpeedOption0", "ZOption0", "ThrustOption0", "TorcOption0", "WeOption0"}) {
        SCOPED_TRACE(on);
        EXPECT_TRUE(Checked(on));
    }
    EXPECT_EQ(Find<QComboBox>("PropFilterCombo")->currentText().toStdString(), "All");
    EXPECT_EQ(Find<QComboBox>("PropFilterCombo")->count(), 6);
    // FilterPropList with the "All" filter in SetUp keeps the whole library of 270 propellers.
    EXPECT_EQ(State.PropFilteredCount, 270);
    EXPECT_EQ(Text("DovPText"), "1.667");
    EXPECT_EQ(Text("TambText"), "20.");
    EXPECT_EQ(Text("ZText"), "0");
    EXPECT_EQ(Text("AirDText"), "1.2341");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(poptimumSet, 0);

    QLabel* dir = Find<QLabel>("CurDirLabel");
    // The current directory is the temporary one set in SetUp, shown with native separators.
    EXPECT_EQ(dir->text(), QDir::toNativeSeparators(QDir::currentPath()));
    EXPECT_EQ(dir->toolTip().toStdString(), "Current directory (wrapped)");
    EXPECT_TRUE(form->isModal());
}

// One opening case. `state` runs after InitState. A null `checked` skips the option check, and a
// null `field` skips the text check.
struct LoadRow {
    const char* name;
    std::function<void()> state;
    const char* checked;
    const char* field;     // an entry shown in the chosen unit, if any
    const char* shows;
};

TEST_F(PreferFormTest, OpeningSelectsTheOptionOfEachStateValue)
{
    const LoadRow rows[] = {
        {"propeller sizes in cm", [] { State.PdimUnit = "cm"; }, "PdimOption1", nullptr, nullptr},
        {"motor dimensions in inch", [] { State.MdimUnit = "inch"; }, "MdimOption0", nullptr, nullptr},
        {"speed in km/h", [] { State.SpeedUnit = "km/h"; }, "SpeedOption1", nullptr, nullptr},
        {"speed in mile/h", [] { State.SpeedUnit = "mile/h"; }, "SpeedOption2", nullptr, nullptr},
        {"torque in ozf.in", [] { State.TorcUnit = "ozf.in"; }, "TorcOption1", nullptr, nullptr},
        {"thrust in ozf", [] { State.ThrustUnit = "ozf"; }, "ThrustOption1", nullptr, nullptr},
        {"weight in oz", [] { State.WeUnit = "oz"; }, "WeOption1", nullptr, nullptr},
        {"Fahrenheit", [] { State.TempUnit = "F"; }, "TunitOption1", "TambText", "68."},
        {"feet", [] { State.ZUnit = "ft"; State.Z = 304.8; }, "ZOption1", "ZText", "1000"},
        {"warnings off", [] { State.WarningsOff = 1; }, "WarningOption1", nullptr, nullptr},
        {"white background", [] { State.Background = 1; }, "BlackOption1", nullptr, nullptr},
        {"ratio in use", [] { State.DovP = 2.0; }, nullptr, "DovPText", "2."},
    };
    // InitState undoes the previous row's change, and each row opens a new form.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MotoComp::InitState(State);
        row.state();
        Open();
        if (row.checked) {
            EXPECT_TRUE(Checked(row.checked));
        }
        if (row.field) {
            // For example, "feet" stores Z = 304.8 m, which is expected to show as 304.8 × 3.28083
            // ≈ 1000 ft.
            EXPECT_EQ(Text(row.field), row.shows);
        }
    }
}

TEST_F(PreferFormTest, OpeningShowsTheBrandFilterAndRebuildsTheList)
{
    struct Row {
        const char* filter;
        const char* shown;
        int count;
    } rows[] = {{"Graupner", "Graupner", 55}, {"Align", "Align", 5}, {"Zagi carbon", "All", 270}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.filter);
        State.PropBrandFilter = row.filter;
        // The count is zeroed before opening, so the expected count shows that opening rebuilt the
        // list.
        State.PropFilteredCount = 0;
        Open();
        EXPECT_EQ(Find<QComboBox>("PropFilterCombo")->currentText().toStdString(), row.shown);
        EXPECT_EQ(State.PropBrandFilter, row.shown);
        EXPECT_EQ(State.PropFilteredCount, row.count);
    }
}

TEST_F(PreferFormTest, ChoosingABrandFiltersTheLibrary)
{
    Open();
    QComboBox* combo = Find<QComboBox>("PropFilterCombo");
    struct Row {
        int place;
        const char* filter;
        int count;
    } rows[] = {{1, "APC", 77}, {2, "GWS", 35}, {4, "Aeronaut", 61}, {0, "All", 270}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.filter);
        combo->setCurrentIndex(row.place);
        EXPECT_EQ(State.PropBrandFilter, row.filter);
        EXPECT_EQ(State.PropFilteredCount, row.count);
        if (row.place != 0) {
            // The filtered list is read from index 1, so its first entry must be of the chosen
            // maker.
            EXPECT_EQ(State.PropFiltered[1].Maker, row.filter);
        }
    }
}

// `stored` returns the State value as text so that numbers and units compare alike.
// `motorDimClosed` is the number of unloadMotorDim calls expected after the click.
struct ClickRow {
    const char* button;
    std::function<std::string()> stored;
    const char* expected;
    int motorDimClosed;
};

TEST_F(PreferFormTest, EachOptionStoresItsValue)
{
    // Only the weight and motor-dimension options are expected to call unloadMotorDim, and no
    // option calls setPoptimum.
    const ClickRow rows[] = {
        {"WarningOption1", [] { return std::to_string(State.WarningsOff); }, "1", 0},
        {"BlackOption1", [] { return std::to_string(State.Background); }, "1", 0},
        {"SpeedOption2", [] { return State.SpeedUnit; }, "mile/h", 0},
        {"SpeedOption1", [] { return State.SpeedUnit; }, "km/h", 0},
        {"TorcOption1", [] { return State.TorcUnit; }, "ozf.in", 0},
        {"ThrustOption1", [] { return State.ThrustUnit; }, "ozf", 0},
        {"PdimOption1", [] { return State.PdimUnit; }, "cm", 0},
        {"WeOption1", [] { return State.WeUnit; }, "oz", 1},
        {"MdimOption0", [] { return State.MdimUnit; }, "inch", 1},
        {"TunitOption1", [] { return State.TempUnit; }, "F", 0},
        {"ZOption1", [] { return State.ZUnit; }, "ft", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        // The state is reset and a new form opened, so each click starts from the start-up
        // options.
        MotoComp::InitState(State);
        Open();
        Find<QRadioButton>(row.button)->click();
        EXPECT_EQ(row.stored(), row.expected);
        EXPECT_EQ(motorDimClosed, row.motorDimClosed);
        EXPECT_EQ(poptimumSet, 0);
    }
}

TEST_F(PreferFormTest, TemperatureUnitRedisplaysTheAirTemperatureAndKeepsTheDensity)
{
    State.Tamb = 15;
    State.AirD = 1.5;  // a density this window did not compute
    Open();
    // Set again after Open, so the check after the click concerns the click alone and not the
    // opening.
    State.AirD = 1.5;
    Find<QRadioButton>("TunitOption1")->click();
    // 15 °C is shown as 15 × 1.8 + 32 = 59 °F, and switching back shows 15 again.
    EXPECT_EQ(Text("TambText"), "59.");
    EXPECT_EQ(State.AirD, 1.5);
    Find<QRadioButton>("TunitOption0")->click();
    EXPECT_EQ(Text("TambText"), "15.");
}

TEST_F(PreferFormTest, AltitudeUnitRedisplaysTheAltitudeAndRecomputesTheDensity)
{
    State.Z = 1000;
    State.Tamb = 15;
    Open();
    // Zeroed after Open, so a nonzero density afterwards comes from the click.
    State.AirD = 0;
    Find<QRadioButton>("ZOption1")->click();
    // 1000 m is shown as 1000 × 3.28083 ≈ 3281 ft.
    EXPECT_EQ(Text("ZText"), "3281");
    EXPECT_DOUBLE_EQ(State.AirD, MotoComp::AirDensityAt(1000, 15));
}

struct EntryRow {
    const char* name;
    const char* tempUnit;
    const char* zUnit;
    const char* field;
    const char* typed;
    // The value expected in State after the entry, in internal units.
    double stored;  // Tamb in degC or Z in m
    const char* shows;
};

TEST_F(PreferFormTest, TemperatureAndAltitudeEntriesStoreInternalUnitsWithinTheirLimits)
{
    // The limits are −50 to 60 °C and −200 to 8000 m. For example, 200 °F is (200 − 32) / 1.8 =
    // 93.3 °C, which is held at 60 and redisplayed as 140 °F. 40000 ft is 12192 m, which is held
    // at 8000 and shown as 26247 ft.
    const EntryRow rows[] = {
        {"68 F is 20 C", "F", "m", "TambText", "68", 20, "68."},
        {"200 F is held at 60 C", "F", "m", "TambText", "200", 60, "140."},
        {"-100 F is held at -50 C", "F", "m", "TambText", "-100", -50, "-58."},
        {"-60 C is held at -50 C", "C", "m", "TambText", "-60", -50, "-50."},
        {"a comma ends the number", "C", "m", "TambText", "12,7", 12, "12."},
        {"letters read 0", "C", "m", "TambText", "warm", 0, "0."},
        {"1000 ft", "C", "ft", "ZText", "1000", 1000 / 3.28083, "1000"},
        {"40000 ft is held at 8000 m", "C", "ft", "ZText", "40000", 8000, "26247"},
        {"-1000 ft is held at -200 m", "C", "ft", "ZText", "-1000", -200, "-656"},
        {"-500 m is held at -200 m", "C", "m", "ZText", "-500", -200, "-200"},
        {"8000.4 m is held at 8000 m", "C", "m", "ZText", "8000.4", 8000, "8000"},
    };
    for (How how : {How::Enter, How::Tab, How::Click}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.name) + ", applied by " + Name(how));
            MotoComp::InitState(State);
            State.TempUnit = row.tempUnit;
            State.ZUnit = row.zUnit;
            // Warnings are left on, so the silence of the limits does not come from the switch.
            State.WarningsOff = 0;
            Open();
            Type(row.field, row.typed, how);
            const double stored = std::string(row.field) == "TambText" ? State.Tamb : State.Z;
            EXPECT_NEAR(stored, row.stored, 1e-9);
            EXPECT_EQ(Text(row.field), row.shows);
            EXPECT_TRUE(messages.empty()) << "the limits are silent";
            EXPECT_EQ(poptimumSet, 0);
        }
    }
}

TEST_F(PreferFormTest, AltitudeAndTemperatureEntriesRecomputeTheDensity)
{
    State.Tamb = 15;
    Open();
    Type("ZText", "1000", How::Enter);
    // The barometric rule at 1000 m and 15 degC.
    EXPECT_NEAR(State.AirD, 1.3245 * std::pow(10.0, -1000.0 / 18000.0) * 273.0 / 288.0, 1e-12);
    EXPECT_EQ(Text("AirDText"), "1.1048");

    // The temperature entry recomputes it too, with the altitude stored.
    Type("TambText", "30", How::Enter);
    EXPECT_EQ(State.Tamb, 30);
    EXPECT_DOUBLE_EQ(State.AirD, MotoComp::AirDensityAt(1000, 30));
    EXPECT_NEAR(State.AirD, 1.3245 * std::pow(10.0, -1000.0 / 18000.0) * 273.0 / 303.0, 1e-12);
    EXPECT_EQ(Text("AirDText"), "1.0501");
}

struct RatioRow {
    const char* typed;
    int warningsOff;
    double dovp;
    const char* shows;
    // Points to the single message expected; null means no message at all.
    const std::string* message;  // null: no message
};

TEST_F(PreferFormTest, RatioEntryHasItsLimitsWithMessagesEvenWithWarningsOff)
{
    // The range is 0.85 to 2.3. Below it the ratio becomes 0.9, not 0.85; above it, 2.3. A comma
    // ends the number, a minus sign is dropped, values are rounded to three decimals, and letters
    // read as 0, which is too small.
    const RatioRow rows[] = {
        {"0.87", 0, 0.87, "0.87", nullptr},
        {"0.85", 0, 0.85, "0.85", nullptr},
        {"0.8", 0, 0.9, "0.9", &kTooSmall},
        {"0.8", 1, 0.9, "0.9", &kTooSmall},
        {"2.3", 0, 2.3, "2.3", nullptr},
        {"2.5", 1, 2.3, "2.3", &kTooBig},
        {"1,4", 0, 1.0, "1.", nullptr},
        {"-1.5", 0, 1.5, "1.5", nullptr},
        {"1.23456", 0, 1.235, "1.235", nullptr},
        {"abc", 1, 0.9, "0.9", &kTooSmall},
    };
    // Only Enter and Tab are applied here.
    for (How how : {How::Enter, How::Tab}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.typed) + " with WarningsOff " + std::to_string(row.warningsOff) +
                         ", applied by " + Name(how));
            MotoComp::InitState(State);
            State.WarningsOff = row.warningsOff;
            // With a fixed 0.254 m diameter, the pitch must become 0.254 / DovP; at 0.9 that is
            // 0.2822 m.
            State.CurProp.Pdiam = 0.254f;
            Open();
            Type("DovPText", row.typed, how);
            EXPECT_DOUBLE_EQ(State.DovP, row.dovp);
            EXPECT_EQ(Text("DovPText"), row.shows);
            EXPECT_FLOAT_EQ(State.CurProp.Ppitch, static_cast<float>(0.254 / row.dovp));
            EXPECT_EQ(State.DovPPref, 1.6667) << "the preferred ratio is not this window's";
            // Each applied ratio, including a corrected one, calls setPoptimum once.
            EXPECT_EQ(poptimumSet, 1);
            if (row.message) {
                ASSERT_EQ(messages.size(), 1u);
                EXPECT_EQ(messages[0], *row.message);
            } else {
                EXPECT_TRUE(messages.empty());
            }
        }
    }
}

TEST_F(PreferFormTest, FocusPassingToAnotherWindowOrAMenuAppliesNothing)
{
    for (How how : {How::OtherWindow, How::Menu}) {
        SCOPED_TRACE(Name(how));
        MotoComp::InitState(State);
        Open();
        Type("DovPText", "0.5", how);
        Type("TambText", "30", how);
        Type("ZText", "500", how);
        // These are the InitState values; none of the typed texts reached State.
        EXPECT_EQ(State.DovP, 1.6667);
        EXPECT_EQ(State.Tamb, 20);
        EXPECT_EQ(State.Z, 0);
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(poptimumSet, 0);
    }
}

// The entries are only given text, with no key or focus event. Triggering the close action must
// apply all three, with the altitude before the temperature, so the density uses both new values.
TEST_F(PreferFormTest, ClosingByTheMenuAppliesRatioThenAltitudeThenTemperature)
{
    Open();
    Find<QLineEdit>("DovPText")->setText("2");
    Find<QLineEdit>("ZText")->setText("1000");
    Find<QLineEdit>("TambText")->setText("15");
    QAction* closemenu = form->findChild<QAction*>("closemenu");
    ASSERT_NE(closemenu, nullptr);
    EXPECT_EQ(closemenu->text().toStdString(), "Close to accept-return");
    closemenu->trigger();

    EXPECT_EQ(State.DovP, 2.0);
    EXPECT_EQ(State.Z, 1000);
    EXPECT_EQ(State.Tamb, 15);
    // The altitude came before the temperature, and the density follows both.
    EXPECT_DOUBLE_EQ(State.AirD, MotoComp::AirDensityAt(1000, 15));
    EXPECT_EQ(poptimumSet, 1);
    // The close action accepts the dialog.
    EXPECT_EQ(form->result(), QDialog::Accepted);

    // Leaving a field while the window goes is no edit.
    Type("TambText", "30", How::Tab);
    EXPECT_EQ(State.Tamb, 15);
}

TEST_F(PreferFormTest, ClosingByTheCloseBoxAppliesNothingTyped)
{
    Open();
    Find<QLineEdit>("DovPText")->setText("0.5");
    Find<QLineEdit>("ZText")->setText("1000");
    Find<QLineEdit>("TambText")->setText("15");
    // Shown first so that close() goes through the window's close path. Typed but unapplied text
    // is dropped and the dialog is rejected.
    form->show();
    form->close();
    EXPECT_EQ(State.DovP, 1.6667);
    EXPECT_EQ(State.Z, 0);
    EXPECT_EQ(State.Tamb, 20);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(poptimumSet, 0);
    EXPECT_EQ(form->result(), QDialog::Rejected);
}

TEST_F(PreferFormTest, AirDensityEntryChangesNothing)
{
    Open();
    // Neither Enter nor leaving the density entry writes State or reformats its text.
    QLineEdit* airD = Find<QLineEdit>("AirDText");
    const double before = State.AirD;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(airD, &key);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(airD, &out);
    EXPECT_EQ(State.AirD, before);
    EXPECT_EQ(airD->text().toStdString(), "1.2341");
}

}  // namespace

// Passing through the entries without typing keeps the stored values, not the rounded
// displays read back.
TEST_F(PreferFormTest, FocusPassesWithoutAnEditApplyNothing)
{
    // The display is rounded, so reading it back would differ: 21.37 °C shows as 70.5 °F, which
    // reads back as 21.39 °C.
    State.TempUnit = "F";
    State.ZUnit = "ft";
    State.Tamb = 21.37;  // shown as 70.5 F, which reads back as 21.39 C
    State.Z = 123.4;     // shown as 405 ft, which reads back as 123.44 m
    // Outside the 0.85 to 2.3 range of the entry, so reading the text back would raise kTooSmall
    // and change the ratio.
    State.DovP = 0.5;    // outside the entry's range: read back it would warn
    Open();
    // Three passes of focus-out and Enter, all without text changes, must leave the exact stored
    // values. This shows that repeated passes do not drift.
    for (int pass = 0; pass < 3; ++pass)
        for (const char* name : {"DovPText", "TambText", "ZText"}) {
            QLineEdit* edit = Find<QLineEdit>(name);
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(edit, &out);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(edit, &enter);
        }
    EXPECT_EQ(State.Tamb, 21.37);
    EXPECT_EQ(State.Z, 123.4);
    EXPECT_EQ(State.DovP, 0.5);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(poptimumSet, 0);

    // After a real change, 71 °F is stored as (71 − 32) / 1.8 = 21.67 °C.
    Type("TambText", "71", How::Tab);  // a real edit still applies
    EXPECT_NEAR(State.Tamb, (71 - 32) / 1.8, 1e-12);
}
