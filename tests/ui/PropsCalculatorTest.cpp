// The propeller calculator, driven through its own widgets after the main window has
// loaded as at start-up.
#include "model/Recalc.h"
#include "MainWindowTestSupport.h"

#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <functional>

#include "catalog/PropList.h"
#include "format/Formats.h"
#include "ui/windows/Desktop.h"
#include "ui/windows/Props.h"

namespace {

const std::string kNL = "\n\r";

class PropsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Load();
        messages.clear();
    }

    // Chooses "&Propellers" in the main window's menu.
    Props* OpenCalculator()
    {
        window->findChild<QAction*>("PropsMnu")->trigger();
        props = Props::Current();
        EXPECT_NE(props, nullptr);
        return props;
    }

    template <class T>
    T* In(const char* name)
    {
        T* w = props->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    std::string Box(const char* name) { return In<QLineEdit>(name)->text().toStdString(); }
    std::string Label(const char* name) { return In<QLabel>(name)->text().toStdString(); }

    // Types text into a field and presses Enter.
    void Type(const char* field, const std::string& text)
    {
        QLineEdit* edit = In<QLineEdit>(field);
        edit->setText(QString::fromStdString(text));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
    }

    // The custom propeller of the worked example: 10 x 6 inch, 2 blades, Kp 1, K2 1.
    void ExamplePropeller()
    {
        In<QComboBox>("PropsCombo")->setCurrentIndex(0);
        const int32_t warnings = State.WarningsOff;
        State.WarningsOff = 1;  // the order of entry passes through odd ratios
        Type("PpitchTxt", "6");
        Type("PdiamTxt", "10");
        Type("NblTxt", "2");
        Type("Kpower", "1");
        Type("K2text", "1");
        State.WarningsOff = warnings;
        State.AirD = 1.23409;
    }

    // A left click as the window system delivers it: sent to the platform window, the
    // press hands the focus over, as a real click does, before the control sees it.
    void Click(QWidget* target, QPoint at)
    {
        QWindow* window = target->window()->windowHandle();
        ASSERT_NE(window, nullptr);
        const QPointF local = target->mapTo(target->window(), QPointF(at));
        const QPointF global = target->mapToGlobal(QPointF(at));
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(window, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(window, &release);
    }

    // Chooses the calculator's "Preferences", lets edit change the window, then closes it
    // to accept. Returns whether the preferences window was the one that opened.
    bool EditPreferences(const std::function<void(QWidget*)>& edit)
    {
        bool opened = false;
        QTimer inside;
        inside.setSingleShot(true);
        QObject::connect(&inside, &QTimer::timeout, [&opened, &edit] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            opened = modal->objectName() == "PreferForm";
            edit(modal);
            if (auto* close = modal->findChild<QAction*>("closemenu"))
                close->trigger();
            if (QWidget* still = QApplication::activeModalWidget())
                still->close();
        });
        inside.start(0);
        props->findChild<QAction*>("PrefMnu")->trigger();
        QApplication::processEvents();
        return opened;
    }

    Props* props = nullptr;
};

TEST_F(PropsTest, OpensOnTheMainWindowsPropellerAndSpeed)
{
    // State: start-up, library propellers, the best one selected at the operating point.
    const CalcState& s = State;
    ASSERT_EQ(s.PropMode, "library");
    const int place = s.PropScrollPos;
    const double mainRpm = s.Prpm;
    const double mainPower = s.Pprop;
    ASSERT_GT(mainRpm, 60);
    ASSERT_LT(mainRpm, 50000);

    OpenCalculator();

    // Expected: 270 propellers in the caption with the blank of a number's text, the main
    // window's propeller at its place, the speed taken to the scroll bar's 2 rpm grid.
    EXPECT_EQ(props->windowTitle().toStdString(), "Propeller calculator ( 270 props)");
    QComboBox* combo = In<QComboBox>("PropsCombo");
    ASSERT_EQ(combo->count(), 271);
    EXPECT_EQ(combo->itemText(0), "Custom");
    EXPECT_EQ(combo->itemText(1).toStdString(), s.PropFiltered[1].Maker + "  " + s.PropFiltered[1].PropName);
    EXPECT_EQ(combo->currentIndex(), place);
    EXPECT_EQ(s.CalcPropIndex, place);
    EXPECT_EQ(s.CalcProp, s.PropFiltered[place]);
    EXPECT_EQ(Label("PropNbref"), "# " + std::to_string(place));
    const int scroll = static_cast<int>(std::nearbyint(mainRpm / 2));
    EXPECT_EQ(In<QScrollBar>("RpmScroll")->value(), scroll);
    EXPECT_NEAR(s.CalcRpm, mainRpm, 1.0);
    EXPECT_EQ(Box("RpmTxt"), Formats::FormatDot(s.CalcRpm, "####0"));
    // At the main window's own speed the propeller absorbs what the main window found.
    EXPECT_NEAR(s.CalcPower, mainPower, 0.01 * mainPower);
    EXPECT_TRUE(messages.empty());
}

TEST_F(PropsTest, GenericModeOpensOnTheMainWindowsPropellerAsTheCustomOne)
{
    Find<QRadioButton>("OptionProp0")->setChecked(true);
    ASSERT_EQ(State.PropMode, "generic");
    const PropRecord shown = State.CurProp;
    ASSERT_GT(shown.Pdiam, 0);
    ASSERT_FALSE(shown == State.PropFiltered[1]);
    const double mainPower = State.Pprop;
    OpenCalculator();
    EXPECT_EQ(In<QComboBox>("PropsCombo")->currentIndex(), 0);
    EXPECT_EQ(State.CalcPropIndex, 0);
    EXPECT_EQ(State.CalcProp, shown);
    EXPECT_TRUE(In<QLineEdit>("PdiamTxt")->isEnabled()) << "a custom propeller can be edited";
    // At the main window's speed it absorbs what the main window found.
    EXPECT_NEAR(State.CalcPower, mainPower, 0.01 * mainPower);
}

TEST_F(PropsTest, NoLoadModeOpensOnTheLibrarysBestPropeller)
{
    const int best = State.LibraryBest;
    Find<QRadioButton>("OptionProp2")->setChecked(true);
    ASSERT_NE(State.PropMode, "library");
    ASSERT_NE(State.PropMode, "generic");
    ASSERT_GE(best, 1);
    ASSERT_NE(best, 1) << "the best propeller must differ from the first for this test to tell";
    OpenCalculator();
    EXPECT_EQ(In<QComboBox>("PropsCombo")->currentIndex(), best);
    EXPECT_EQ(State.CalcProp, State.PropFiltered[best]);
}

TEST_F(PropsTest, OpensBesideTheMainWindowInsideTheScreen)
{
    window->show();
    window->setGeometry(QRect(QPoint(0, 0), QSize(300, 300)).translated(Desktop::AvailableArea(window.get()).topLeft()));
    OpenCalculator();
    const QRect area = Desktop::AvailableArea(window.get());
    const QRect placed = props->geometry();
    EXPECT_TRUE(area.contains(placed)) << "inside the available area";
    EXPECT_FALSE(placed.intersects(window->geometry())) << "beside, not over, the main window";
}

TEST_F(PropsTest, MainSpeedOutsideTheScrollRangeStartsFromItsNearestEnd)
{
    struct Case {
        double mainRpm;
        int scroll;
        const char* shown;
    };
    const Case cases[] = {{0, 30, "60"}, {59.9, 30, "60"}, {50001, 25000, "50000"}, {120000, 25000, "50000"}};
    for (const Case& c : cases) {
        // State: the main window's operating point at c.mainRpm. Action: open the calculator.
        State.Prpm = c.mainRpm;
        OpenCalculator();
        // Expected: the nearest end of 60 .. 50000 rpm, on the scroll bar and in the box.
        EXPECT_EQ(In<QScrollBar>("RpmScroll")->value(), c.scroll) << c.mainRpm;
        EXPECT_EQ(Box("RpmTxt"), c.shown) << c.mainRpm;
        EXPECT_DOUBLE_EQ(State.CalcRpm, 2.0 * c.scroll) << c.mainRpm;
        props->close();
        QApplication::processEvents();
    }
}

TEST_F(PropsTest, SecondChoiceOfTheMenuRaisesTheOpenCalculator)
{
    OpenCalculator();
    Props* first = props;
    In<QComboBox>("PropsCombo")->setCurrentIndex(5);
    OpenCalculator();
    EXPECT_EQ(props, first);
    EXPECT_EQ(In<QComboBox>("PropsCombo")->currentIndex(), 5);  // not loaded again

    props->findChild<QAction*>("CloseMnu")->trigger();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Props::Current(), nullptr);
}

TEST_F(PropsTest, WorkedExampleInEveryUnit)
{
    // State: the example propeller at 8000 rpm in air of 1.23409 kg/m^3.
    OpenCalculator();
    ExamplePropeller();
    Type("RpmTxt", "8000");
    ASSERT_EQ(In<QScrollBar>("RpmScroll")->value(), 4000);
    messages.clear();

    // Expected: the figures worked out by hand for this propeller.
    struct Case {
        const char* speedUnit;
        const char* thrustUnit;
        const char* torqueUnit;
        const char* pitchSpeed;
        const char* thrust;
        const char* torque;
    };
    const Case cases[] = {
        {"m/s", "gf", "mN.m", "20.3", "1191", "188.1"},
        {"km/h", "gf", "mN.m", "73.2", "1191", "188.1"},
        {"mile/h", "ozf", "ozf.in", "45.5", "42.", "26.63"},
    };
    for (const Case& c : cases) {
        State.SpeedUnit = c.speedUnit;
        State.ThrustUnit = c.thrustUnit;
        State.TorcUnit = c.torqueUnit;
        props->Form_Activate();  // back from the preferences window
        EXPECT_EQ(Box("RpmTxt"), "8000") << c.speedUnit;
        EXPECT_EQ(Box("PowerTxt"), "157.6") << c.speedUnit;
        EXPECT_EQ(Box("PspdTxt"), c.pitchSpeed) << c.speedUnit;
        EXPECT_EQ(Box("ThrustTxt"), c.thrust) << c.thrustUnit;
        EXPECT_EQ(Box("TorqTxt"), c.torque) << c.torqueUnit;
        EXPECT_EQ(Label("PsLabl"), c.speedUnit);
        EXPECT_EQ(Label("ThrLabl"), c.thrustUnit);
        EXPECT_EQ(Label("TorqLabl"), c.torqueUnit);
    }
    EXPECT_TRUE(messages.empty());
    // The calculator never writes the main window's operating point.
    EXPECT_NE(State.Prpm, 8000);
}

TEST_F(PropsTest, TypedSpeedsMeetTheScrollRange)
{
    OpenCalculator();
    struct Case {
        const char* typed;
        const char* message;  // "" for none
        int scroll;
        const char* shown;
    };
    const Case cases[] = {
        {"59", "warning : minimum range is rpm = 60", 30, "60"},
        {"60000", "warning : maximum range is rpm = 50000", 25000, "50000"},
        {"1001", "", 500, "1000"},      // 500.5 rounds to the even 500
        {"-3003", "", 1502, "3004"},    // the sign is dropped; 1501.5 rounds to 1502
        {"4000,9", "", 2000, "4000"},   // a comma ends the number
        {"rpm", "warning : minimum range is rpm = 60", 30, "60"},
    };
    for (const Case& c : cases) {
        In<QScrollBar>("RpmScroll")->setValue(10000);
        messages.clear();
        Type("RpmTxt", c.typed);
        const std::vector<std::string> expected =
            std::string(c.message).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message};
        EXPECT_EQ(messages, expected) << c.typed;
        EXPECT_EQ(In<QScrollBar>("RpmScroll")->value(), c.scroll) << c.typed;
        EXPECT_EQ(Box("RpmTxt"), c.shown) << c.typed;
        EXPECT_DOUBLE_EQ(State.CalcRpm, 2.0 * c.scroll) << c.typed;
    }
}

TEST_F(PropsTest, SpeedWarningsFollowTheSwitchButTheLimitStays)
{
    OpenCalculator();
    State.WarningsOff = 1;
    Type("RpmTxt", "10");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(In<QScrollBar>("RpmScroll")->value(), 30);
    EXPECT_EQ(State.CalcRpm, 60);
}

TEST_F(PropsTest, SpeedOnTheSameScrollPositionRefreshesNothing)
{
    // State: 1000 rpm from the scroll bar.
    OpenCalculator();
    In<QScrollBar>("RpmScroll")->setValue(500);
    const double power = State.CalcPower;
    // Action: 999 rpm, whose half 499.5 rounds to the same position.
    Type("RpmTxt", "999");
    // Expected: the speed is taken, the results stay those of 1000 rpm.
    EXPECT_EQ(State.CalcRpm, 999);
    EXPECT_EQ(State.CalcPower, power);
    EXPECT_EQ(Box("RpmTxt"), "999");
}

TEST_F(PropsTest, ScrollBarMovesTheSpeedInStepsOfTwo)
{
    OpenCalculator();
    QScrollBar* bar = In<QScrollBar>("RpmScroll");
    EXPECT_EQ(bar->minimum(), 30);
    EXPECT_EQ(bar->maximum(), 25000);
    EXPECT_EQ(bar->singleStep(), 5);
    EXPECT_EQ(bar->pageStep(), 100);
    bar->setValue(1234);
    EXPECT_EQ(Box("RpmTxt"), "2468");
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Box("RpmTxt"), "2478");
}

TEST_F(PropsTest, CustomKeepsThePreviousPropellerAndOpensItsFields)
{
    OpenCalculator();
    QComboBox* combo = In<QComboBox>("PropsCombo");
    const char* physical[] = {"PdiamTxt", "PpitchTxt", "NblTxt", "Kpower", "K2text"};
    const char* details[] = {"BoreTxt", "ChordTxt", "BlareaTxt", "HubTxt"};

    // Action: a library propeller. Expected: nothing of it can be typed.
    combo->setCurrentIndex(42);
    const PropRecord chosen = State.PropFiltered[42];
    for (const char* name : physical)
        EXPECT_FALSE(In<QLineEdit>(name)->isEnabled()) << name;
    for (const char* name : details)
        EXPECT_FALSE(In<QLineEdit>(name)->isEnabled()) << name;
    EXPECT_EQ(Label("CatLabel"), chosen.Category);
    EXPECT_EQ(Label("MatLabel"), chosen.Material);
    const std::string diameter = Box("PdiamTxt");
    const double power = State.CalcPower;

    // Action: "Custom". Expected: the same propeller, now open to editing; the details stay shut.
    combo->setCurrentIndex(0);
    EXPECT_EQ(Label("PropNbref"), "# 0");
    EXPECT_FLOAT_EQ(State.CalcProp.Pdiam, chosen.Pdiam);
    EXPECT_FLOAT_EQ(State.CalcProp.Ppitch, chosen.Ppitch);
    EXPECT_FLOAT_EQ(State.CalcProp.Kpower, chosen.Kpower);
    EXPECT_EQ(State.CalcProp.Nbl, chosen.Nbl);
    EXPECT_EQ(Box("PdiamTxt"), diameter);
    EXPECT_DOUBLE_EQ(State.CalcPower, power);
    for (const char* name : physical)
        EXPECT_TRUE(In<QLineEdit>(name)->isEnabled()) << name;
    for (const char* name : details)
        EXPECT_FALSE(In<QLineEdit>(name)->isEnabled()) << name;
}

TEST_F(PropsTest, DiameterLimitsAndRatioWarnings)
{
    OpenCalculator();
    In<QComboBox>("PropsCombo")->setCurrentIndex(0);
    State.WarningsOff = 1;
    Type("PpitchTxt", "6");
    State.WarningsOff = 0;
    struct Case {
        const char* unit;
        const char* typed;
        std::vector<std::string> messages;
        float pdiam;  // m
        const char* shown;
    };
    const Case cases[] = {
        {"inch", "10", {}, 0.254f, "10."},
        {"inch", "0.5",
         {"warning : Propeller diameter too small" + kNL + "around 2 cm (0.8 inch) will be selected",
          "warning : Propeller diameter seems low vs the pitch" + kNL},
         0.02f, "0.8"},
        {"inch", "50",
         {"warning : Propeller diameter out of range" + kNL + "around 1.25 m (49.2 inch) will be selected"},
         1.25f, "49.2"},
        {"inch", "5", {"warning : Propeller diameter seems low vs the pitch" + kNL}, 0.127f, "5."},
        {"inch", "12,5", {}, 0.3048f, "12."},
        {"inch", "-9", {}, 0.2286f, "9."},
        {"cm", "25.4", {}, 0.254f, "25.4"},
        {"cm", "160",
         {"warning : Propeller diameter out of range" + kNL + "around 1.25 m (49.2 inch) will be selected"},
         1.25f, "125."},
    };
    for (const Case& c : cases) {
        State.PdimUnit = c.unit;
        messages.clear();
        Type("PdiamTxt", c.typed);
        EXPECT_EQ(messages, c.messages) << c.typed;
        EXPECT_FLOAT_EQ(State.CalcProp.Pdiam, c.pdiam) << c.typed;
        EXPECT_NEAR(State.DovP, c.pdiam / 0.1524, 1e-5) << c.typed;
        EXPECT_EQ(Box("PdiamTxt"), c.shown) << c.typed;
        EXPECT_EQ(Label("InchLabel0"), c.unit);
    }
}

TEST_F(PropsTest, PitchChangesOfLessThanAMillimetreAreNoChange)
{
    OpenCalculator();
    ExamplePropeller();  // 10 x 6 inch
    messages.clear();
    struct Case {
        const char* typed;
        bool taken;
        float ppitch;
    };
    const Case cases[] = {
        {"6.03", false, 0.1524f},   // 0.77 mm more
        {"5.97", false, 0.1524f},   // 0.76 mm less
        {"6.04", true, 0.153416f},  // 1.02 mm more
        {"6", true, 0.1524f},
    };
    for (const Case& c : cases) {
        State.CalcPower = -1;  // a recomputation replaces it
        const double dovp = State.DovP;
        Type("PpitchTxt", c.typed);
        EXPECT_EQ(State.CalcPower != -1, c.taken) << c.typed;
        EXPECT_FLOAT_EQ(State.CalcProp.Ppitch, c.ppitch) << c.typed;
        if (c.taken) {
            EXPECT_NEAR(State.DovP, 0.254 / c.ppitch, 1e-5) << c.typed;
        } else {
            EXPECT_EQ(State.DovP, dovp) << c.typed;
        }
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(PropsTest, PitchZeroAndRatioWarnings)
{
    OpenCalculator();
    ExamplePropeller();  // 10 inch diameter
    messages.clear();

    Type("PpitchTxt", "0");
    EXPECT_EQ(messages, std::vector<std::string>{"warning : Propeller pitch = 0 : quasi no load " + kNL});
    EXPECT_FLOAT_EQ(State.CalcProp.Ppitch, 0.0001f);
    EXPECT_EQ(Box("PpitchTxt"), "0.");
    EXPECT_NEAR(State.CalcPower, 0, 0.2);

    messages.clear();
    Type("PpitchTxt", "13");  // 10 / 13 = 0.77 < 0.83
    EXPECT_EQ(messages, std::vector<std::string>{"warning : Propeller pitch seems high vs the diameter" + kNL});
    EXPECT_FLOAT_EQ(State.CalcProp.Ppitch, 13 * 0.0254f);

    messages.clear();
    Type("PpitchTxt", "3.9");  // 10 / 3.9 = 2.56 > 2.5
    EXPECT_EQ(messages, std::vector<std::string>{"warning : Propeller pitch seems low vs the diameter" + kNL});

    messages.clear();
    Type("PpitchTxt", "0");
    messages.clear();
    Type("PdiamTxt", "10");  // over a pitch of 0.1 mm
    EXPECT_EQ(messages, std::vector<std::string>{"warning : Propeller diameter seems high vs the pitch" + kNL});

    messages.clear();
    State.WarningsOff = 1;
    Type("PpitchTxt", "0");
    EXPECT_TRUE(messages.empty());
    EXPECT_FLOAT_EQ(State.CalcProp.Ppitch, 0.0001f);
}

TEST_F(PropsTest, BladeCountAndCoefficientLimits)
{
    OpenCalculator();
    ExamplePropeller();  // 2 blades, Kp 1, K2 1
    struct Case {
        const char* field;
        const char* typed;
        const char* message;  // "" for none
        double stored;
        bool recomputes;
    };
    const Case cases[] = {
        {"NblTxt", "0", "warning : minimum is 1 blade", 1, true},
        {"NblTxt", "11", "warning : maximum is 10 blades", 10, true},
        {"NblTxt", "2.5", "", 3, true},  // halves up
        {"NblTxt", "3", "", 3, false},   // the count it has
        {"NblTxt", "0.4", "warning : minimum is 1 blade", 1, true},
        {"Kpower", "0.3", "warning : minimum range is K = 0.4", 0.4, true},
        {"Kpower", "1.6", "warning : maximum range is K = 1.5", 1.5, true},
        {"Kpower", "-1.2", "", 1.2, true},
        {"K2text", "0.3", "warning : minimum range is K = 0.4", 0.4, true},
        {"K2text", "2.5", "warning : maximum range is K = 2", 2, true},
        {"K2text", "1,7", "", 1, true},
    };
    for (const Case& c : cases) {
        messages.clear();
        State.CalcPower = -1;
        Type(c.field, c.typed);
        const std::vector<std::string> expected =
            std::string(c.message).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message};
        EXPECT_EQ(messages, expected) << c.field << " " << c.typed;
        const std::string f = c.field;
        const double stored = f == "NblTxt" ? State.CalcProp.Nbl : f == "Kpower" ? State.CalcProp.Kpower : State.CalcProp.K2;
        EXPECT_NEAR(stored, c.stored, 1e-6) << c.field << " " << c.typed;
        EXPECT_EQ(State.CalcPower != -1, c.recomputes) << c.field << " " << c.typed;
    }
}

TEST_F(PropsTest, BladeAreaFollowsDiameterAndChordOnly)
{
    OpenCalculator();
    ExamplePropeller();  // 0.254 m
    for (int blades : {3, 5, 2}) {  // each a change from the one before
        State.CalcProp.Chord = 20;
        Type("NblTxt", std::to_string(blades));
        // 7.85 cm^2 per metre and millimetre: 7.85 * 0.254 * 20 = 39.88
        EXPECT_EQ(Box("BlareaTxt"), "39.9") << blades;
        EXPECT_NEAR(State.CalcProp.Blarea, 39.878, 1e-3);
        EXPECT_EQ(Box("ChordTxt"), "20.");
    }
}

TEST_F(PropsTest, TorqueShowsDecimalsOnlyBelowOneThousand)
{
    OpenCalculator();
    struct Case {
        double torque;
        const char* unit;
        const char* shown;
    };
    const Case cases[] = {
        {999.94, "mN.m", "999.9"}, {1000, "mN.m", "1000"}, {1234.5, "mN.m", "1235"},
        {999.0, "ozf.in", "141.47"}, {1000, "ozf.in", "141.6"}, {5.5, "mN.m", "5.5"},
    };
    for (const Case& c : cases) {
        State.CalcTorque = c.torque;
        State.TorcUnit = c.unit;
        props->Form_Activate();
        EXPECT_EQ(Box("TorqTxt"), c.shown) << c.torque << " " << c.unit;
    }
}

TEST_F(PropsTest, PropellerSizesInCentimetres)
{
    OpenCalculator();
    ExamplePropeller();
    State.PdimUnit = "cm";
    props->Form_Activate();
    EXPECT_EQ(Box("PdiamTxt"), "25.4");
    EXPECT_EQ(Box("PpitchTxt"), "15.24");
    EXPECT_EQ(Label("InchLabel0"), "cm");
    EXPECT_EQ(Label("InchLabel1"), "cm");
    EXPECT_EQ(Box("Kpower"), "1.");
    EXPECT_EQ(Box("NblTxt"), "2");
}

TEST_F(PropsTest, PreferencesEntryOpensThePreferencesModally)
{
    OpenCalculator();
    ExamplePropeller();
    // Action: "Preferences", choose centimetres and close to accept.
    const bool opened = EditPreferences([](QWidget* prefs) {
        if (auto* cm = prefs->findChild<QRadioButton*>("PdimOption1"))
            cm->click();
    });
    // Expected: the calculator shows its propeller in the new unit.
    EXPECT_TRUE(opened);
    EXPECT_EQ(State.PdimUnit, "cm");
    EXPECT_EQ(Box("PdiamTxt"), "25.4");
    EXPECT_EQ(Label("InchLabel0"), "cm");
}

TEST_F(PropsTest, MainRecalculationsNeverReachTheCalculatorsPropeller)
{
    // The main window's solver works on its own scratch propeller; what the calculator holds
    // must survive every recalculation there, shown and computed.
    struct Case {
        const char* what;
        int place;  // 0: the custom example propeller
        std::function<void()> mainRecalculation;
    };
    const Case cases[] = {
        {"custom, main window activated", 0, [this] { window->Form_Activate(); }},
        {"custom, other motor", 0, [this] { Find<QComboBox>("MotorCombo")->setCurrentIndex(3); }},
        {"custom, main propeller moved", 0, [this] {
             QScrollBar* bar = Find<QScrollBar>("ScrollProp");
             bar->setValue(bar->value() == bar->minimum() ? bar->maximum() : bar->minimum());
         }},
        {"library, main window activated", 42, [this] { window->Form_Activate(); }},
    };
    for (const Case& c : cases) {
        // State: the calculator on its own propeller at 8000 rpm.
        OpenCalculator();
        if (c.place == 0)
            ExamplePropeller();
        else
            In<QComboBox>("PropsCombo")->setCurrentIndex(c.place);
        const PropRecord own = State.CalcProp;
        ASSERT_FALSE(State.CurProp == own) << c.what;
        Type("RpmTxt", "8000");
        const std::string diameter = Box("PdiamTxt");
        const std::string power = Box("PowerTxt");
        const std::string n100w = Box("N100WText");

        // Action: a recalculation of the main window, then back to the calculator.
        c.mainRecalculation();
        props->Form_Activate();

        // Expected: the calculator's propeller, its place and its results, unchanged; a new
        // speed is computed for that propeller too.
        EXPECT_EQ(State.CalcProp, own) << c.what;
        EXPECT_EQ(Label("PropNbref"), "# " + std::to_string(c.place)) << c.what;
        EXPECT_EQ(Box("PdiamTxt"), diameter) << c.what;
        EXPECT_EQ(Box("N100WText"), n100w) << c.what;
        EXPECT_EQ(Box("PowerTxt"), power) << c.what;
        In<QScrollBar>("RpmScroll")->setValue(3000);
        In<QScrollBar>("RpmScroll")->setValue(4000);
        EXPECT_EQ(Box("PowerTxt"), power) << c.what;
        if (c.place == 0) {
            EXPECT_EQ(diameter, "10.");
            EXPECT_EQ(power, "157.6");
        }
        props->close();
        QApplication::processEvents();
    }
}

TEST_F(PropsTest, ClickOnTheScrollBarAppliesTheFieldBeingEdited)
{
    // State: the example propeller; the calculator is the active window.
    OpenCalculator();
    ExamplePropeller();
    messages.clear();
    QApplication::processEvents();
    ASSERT_TRUE(props->isActiveWindow());
    QScrollBar* bar = In<QScrollBar>("RpmScroll");
    struct Case {
        const char* field;
        const char* typed;
        const char* shown;
        std::function<double()> stored;
        double expected;
    };
    const Case cases[] = {
        {"PdiamTxt", "12", "12.", [] { return State.CalcProp.Pdiam; }, 12 * 0.0254},
        {"PpitchTxt", "7", "7.", [] { return State.CalcProp.Ppitch; }, 7 * 0.0254},
        {"NblTxt", "3", "3", [] { return State.CalcProp.Nbl; }, 3},
        {"Kpower", "1.2", "1.2", [] { return State.CalcProp.Kpower; }, 1.2},
        {"K2text", "1.3", "1.3", [] { return State.CalcProp.K2; }, 1.3},
    };
    for (const Case& c : cases) {
        // Action: type into the field without Enter, then click the scroll bar's groove.
        QLineEdit* edit = In<QLineEdit>(c.field);
        edit->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(edit->hasFocus()) << c.field;
        edit->setText(c.typed);
        const int before = bar->value();
        Click(bar, QPoint(bar->width() - bar->height() - 4, bar->height() / 2));
        // Expected: the scroll bar has the focus and moved; the typed value was stored first
        // and is what the recomputation shows.
        EXPECT_TRUE(bar->hasFocus()) << c.field;
        EXPECT_NE(bar->value(), before) << c.field;
        EXPECT_NEAR(c.stored(), c.expected, 1e-6) << c.field;
        EXPECT_EQ(Box(c.field), c.shown) << c.field;
    }
    EXPECT_TRUE(messages.empty());
}

// The library places of the first propeller of a maker and of the first of another maker,
// in the unfiltered list.
int FirstOf(const std::string& maker, bool sameMaker)
{
    for (int i = 1; i <= State.PropFilteredCount; ++i)
        if ((State.PropFiltered[i].Maker == maker) == sameMaker)
            return i;
    return 0;
}

TEST_F(PropsTest, BrandFilterChangeRebuildsTheList)
{
    struct Case {
        const char* what;
        bool custom;            // the example propeller at the custom place, else a library one
        bool ofTheBrand;        // the library propeller is of the brand the filter keeps
        const char* filter;
        bool keepsPropeller;    // the propeller computed before is computed after
        bool firstPlace;        // else the place of the propeller kept
    };
    const Case cases[] = {
        {"kept library propeller", false, true, "APC", true, false},
        {"library propeller filtered out", false, false, "APC", false, true},
        {"custom propeller", true, false, "GWS", true, false},
        {"nothing let through", false, true, "Nobody", true, false},
    };
    for (const Case& c : cases) {
        // State: the calculator over the whole library, on a propeller of APC or of another maker.
        State.PropBrandFilter = "All";
        MotoComp::FilterPropList(State);
        OpenCalculator();
        if (c.custom)
            ExamplePropeller();
        else
            In<QComboBox>("PropsCombo")->setCurrentIndex(FirstOf("APC", c.ofTheBrand));
        Type("RpmTxt", "8000");
        const PropRecord before = State.CalcProp;
        const double power = State.CalcPower;

        // Action: the brand filter changes (as the preferences do) and the calculator is
        // activated again.
        State.PropBrandFilter = c.filter;
        MotoComp::FilterPropList(State);
        const int count = State.PropFilteredCount;
        props->Form_Activate();

        // Expected: caption and list of the new filtered list; the selection in it names
        // the propeller computed, which is a real one.
        EXPECT_EQ(props->windowTitle().toStdString(),
                  "Propeller calculator ( " + std::to_string(count) + " props)") << c.what;
        QComboBox* combo = In<QComboBox>("PropsCombo");
        ASSERT_EQ(combo->count(), count + 1) << c.what;
        for (int i = 1; i <= count; ++i)
            ASSERT_EQ(combo->itemText(i).toStdString(),
                      State.PropFiltered[i].Maker + "  " + State.PropFiltered[i].PropName) << c.what << " " << i;
        const int place = combo->currentIndex();
        EXPECT_EQ(State.CalcPropIndex, place) << c.what;
        EXPECT_EQ(Label("PropNbref"), "# " + std::to_string(place)) << c.what;
        if (c.keepsPropeller) {
            EXPECT_EQ(State.CalcProp, before) << c.what;
            EXPECT_DOUBLE_EQ(State.CalcPower, power) << c.what;
        }
        if (c.firstPlace) {
            EXPECT_EQ(place, 1) << c.what;
        }
        if (place >= 1) {
            EXPECT_EQ(combo->currentText().toStdString(), State.CalcProp.Maker + "  " + State.CalcProp.PropName)
                << c.what;
            EXPECT_EQ(State.CalcProp, State.PropFiltered[place]) << c.what;
        }
        if (c.custom || count == 0) {
            EXPECT_EQ(place, 0) << c.what;
        }
        EXPECT_GT(State.CalcProp.Pdiam, 0.01f) << c.what;
        EXPECT_GT(State.CalcPower, 1) << c.what;
        EXPECT_NE(Box("PdiamTxt"), "0.") << c.what;
        props->close();
        QApplication::processEvents();
    }
}

TEST_F(PropsTest, PlaceChosenInAListTheFilterMadeStaleComputesNoEmptyPropeller)
{
    // State: the calculator over the whole library; then the filter keeps one maker only,
    // and the calculator is not activated before a place past the new count is chosen.
    OpenCalculator();
    In<QComboBox>("PropsCombo")->setCurrentIndex(FirstOf("APC", false));
    const PropRecord before = State.CalcProp;
    State.PropBrandFilter = "APC";
    MotoComp::FilterPropList(State);
    const int count = State.PropFilteredCount;
    ASSERT_LT(count, 200);
    In<QComboBox>("PropsCombo")->setCurrentIndex(200);
    // Expected: the list of the new filter, on a propeller of it.
    EXPECT_EQ(In<QComboBox>("PropsCombo")->count(), count + 1);
    EXPECT_EQ(State.CalcPropIndex, 1);
    EXPECT_EQ(State.CalcProp, State.PropFiltered[1]);
    EXPECT_NE(State.CalcProp, before);
    EXPECT_NE(Box("PdiamTxt"), "0.");
    EXPECT_NE(Box("N100WText"), "Inf");
}

TEST_F(PropsTest, BrandFilterChosenInItsPreferencesRebuildsTheList)
{
    OpenCalculator();
    EditPreferences([](QWidget* prefs) {
        if (auto* filter = prefs->findChild<QComboBox*>("PropFilterCombo"))
            filter->setCurrentText("GWS");
    });
    ASSERT_EQ(State.PropBrandFilter, "GWS");
    const int count = State.PropFilteredCount;
    EXPECT_EQ(props->windowTitle().toStdString(), "Propeller calculator ( " + std::to_string(count) + " props)");
    EXPECT_EQ(In<QComboBox>("PropsCombo")->count(), count + 1);
    EXPECT_EQ(State.CalcProp.Maker, "GWS");
    EXPECT_EQ(In<QComboBox>("PropsCombo")->currentText().toStdString(), "GWS  " + State.CalcProp.PropName);
}

TEST_F(PropsTest, NoLoadPropellerHasNoSpeedForOneHundredWatts)
{
    // State: a brand filter that lets nothing through: the calculator opens on the no-load
    // propeller at the custom place.
    State.PropBrandFilter = "Nobody";
    MotoComp::FilterPropList(State);
    OpenCalculator();
    ASSERT_EQ(State.CalcPropIndex, 0);
    State.WarningsOff = 1;
    struct Case {
        const char* field;
        const char* typed;
        const char* n100w;  // nullptr: a number of rpm
    };
    const Case cases[] = {
        {nullptr, nullptr, "n.a."},     // as opened: no blades, no power coefficient
        {"NblTxt", "2", "n.a."},        // blades, still no power coefficient
        {"PdiamTxt", "10", "n.a."},
        {"Kpower", "1", nullptr},       // now it absorbs power
    };
    for (const Case& c : cases) {
        if (c.field)
            Type(c.field, c.typed);
        const std::string shown = Box("N100WText");
        if (c.n100w) {
            EXPECT_EQ(shown, c.n100w) << (c.field ? c.field : "opened");
        } else {
            EXPECT_FALSE(shown.empty()) << c.field;
            EXPECT_EQ(shown.find_first_not_of("0123456789"), std::string::npos) << c.field << " " << shown;
        }
        for (const char* result : {"PowerTxt", "ThrustTxt", "PspdTxt", "TorqTxt"})
            EXPECT_EQ(QString::fromStdString(Box(result)).toLower().indexOf("inf"), -1) << result;
    }
}

TEST_F(PropsTest, PitchThinnerThanATenthOfAMillimetreIsAZeroPitch)
{
    OpenCalculator();
    ExamplePropeller();  // 10 x 6 inch
    const char* typed[] = {"0", "1e-300", "1e-46", "1e-40", "0.0001",
                           "0.000000000000000000000000000000000000000000000001"};
    for (const char* t : typed) {
        State.WarningsOff = 1;
        Type("PpitchTxt", "6");
        State.WarningsOff = 0;
        messages.clear();
        // Action: a pitch thinner than 0.1 mm (0.0001 inch included), then the diameter.
        Type("PpitchTxt", t);
        // Expected: the zero-pitch warning and its substitute, a finite speed for 100 W.
        EXPECT_EQ(messages, std::vector<std::string>{"warning : Propeller pitch = 0 : quasi no load " + kNL})
            << t;
        EXPECT_FLOAT_EQ(State.CalcProp.Ppitch, 0.0001f) << t;
        const std::string n100w = Box("N100WText");
        EXPECT_EQ(n100w.find_first_not_of("0123456789"), std::string::npos) << t << " " << n100w;
        State.WarningsOff = 1;
        Type("PdiamTxt", "10");
        EXPECT_NEAR(State.DovP, 0.254 / 0.0001, 1e-2) << t;
    }
}

TEST_F(PropsTest, HiddenListingEntryWritesIntoTheSettingsFolder)
{
    QAction* entry = window->findChild<QAction*>("PrintPropList");
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->isVisible());
    EXPECT_FALSE(entry->isEnabled());
    EXPECT_EQ(entry->text(), "Prop&List");

    // State: a developer build that shows the entry. Action: choose it.
    entry->setEnabled(true);
    entry->trigger();
    // Expected: the listing of the filtered list in the current (settings) folder.
    QFile file(QDir::current().filePath("PropList.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 5 + 270 + 1);  // the last line break ends the file
    EXPECT_TRUE(lines[1].startsWith("FactorPin = "));
    EXPECT_TRUE(lines[5].trimmed().startsWith("1 "));
    EXPECT_TRUE(lines[274].trimmed().startsWith("270 "));
}

}  // namespace
