// What a recalculation keeps and when it warns: typed motor and ESC figures survive a
// return to the window, a motor-on time re-runs the propeller choice, and the temperature
// is judged once, on the propeller shown, after it is shown.
#include "MainWindowTestSupport.h"

#include <QKeyEvent>
#include <memory>

#include "model/Preselect.h"
#include "model/Recalc.h"
#include "ui/common/FieldEdit.h"

namespace {

class RecalcMendsTest : public MainWindowTest {
protected:
    void Enter(const char* name, const QString& text)
    {
        auto* f = Find<FieldEdit>(name);
        ASSERT_TRUE(f->isEnabled()) << name;
        f->setText(text);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(f, &press);
    }
    int Warnings() const
    {
        int n = 0;
        for (const std::string& m : messages)
            n += m.rfind("Motor temperature seems too high", 0) == 0;
        return n;
    }
};

TEST_F(RecalcMendsTest, TypedFiguresSurviveAReturnToTheWindow)
{
    // State: the custom motor with a typed weight, Imax and time, and a typed ESC rating.
    // Action: a return to the window (a modal window closed). Expected: all kept.
    Load();
    Find<QComboBox>("MotorCombo")->setCurrentIndex(0);
    Enter("WeText", "60");
    Enter("ImaxText", "21");
    Enter("TimaxText", "2");
    Enter("ImaxESCText", "80");
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        window->Form_Activate();
        EXPECT_FLOAT_EQ(State.CurMotor.We, 60);
        EXPECT_FLOAT_EQ(State.CurMotor.Imax, 21);
        EXPECT_FLOAT_EQ(State.CurMotor.Timax, 2);
        EXPECT_EQ(Text("WeText"), "60");
        EXPECT_EQ(State.ImaxESC, 80);
        EXPECT_EQ(Text("ImaxESCText"), "80");
    }
    // A motor chosen in the list is sized anew.
    Find<QComboBox>("MotorCombo")->setCurrentIndex(State.DefaultMotor);
    EXPECT_EQ(State.ImaxESC, 30);  // the default motor's 27 A
}

TEST_F(RecalcMendsTest, MotorOnTimeRerunsThePropellerChoice)
{
    // State: library mode, change mode "Auto". Action: 0.5 -> 3 minutes. Expected: the
    // scan and the pick are those of the new time at once, marked "peak eff.".
    Load();
    ASSERT_EQ(State.PropMode, "library");
    Enter("TimeMotOnText", "3");
    ASSERT_FLOAT_EQ(State.TimeMotOn, 3);
    CalcState fresh = State;
    MotoComp::EfficiencySweep(fresh);
    MotoComp::GenericPreselected(fresh);
    MotoComp::LibraryPreselected(fresh);
    EXPECT_EQ(State.LibraryBest, fresh.LibraryBest);
    EXPECT_EQ(State.PropScrollPos, fresh.LibraryBest);
    EXPECT_EQ(State.PropScrollMax, fresh.PropScrollMax);
    EXPECT_TRUE(Find<QRadioButton>("Poptimum")->isChecked());
}

TEST_F(RecalcMendsTest, OneTemperatureWarningAboutThePropellerShown)
{
    // Every catalogue motor picked in turn with a long motor-on time, keeping the heaviest
    // propeller the range allows (often one that stopped the scan for its heat): each pick
    // warns at most once, only when the propeller finally shown is too hot, and by then its
    // figures are on screen.
    Load();
    State.TimeMotOn = 4;
    Find<QComboBox>("PropLock")->setCurrentIndex(0);
    State.CurProp = State.PropFiltered[State.PropFilteredCount];
    std::vector<std::string> shownAtWarning;
    Dialogs::SetMessageFunction([&](const QString& text) {
        messages.push_back(text.toStdString());
        shownAtWarning.push_back(Text("PropText") + " " + Text("TempText"));
    });
    auto* motors = Find<QComboBox>("MotorCombo");
    int warned = 0;
    for (int place = 1; place <= State.MotorCount; ++place) {
        SCOPED_TRACE(place);
        messages.clear();
        shownAtWarning.clear();
        State.CurProp = State.PropFiltered[State.PropFilteredCount];
        motors->setCurrentIndex(place);
        const bool hot = State.Tmot > State.TmotMax;
        ASSERT_EQ(Warnings(), hot ? 1 : 0);
        if (hot) {
            ++warned;
            EXPECT_EQ(shownAtWarning.back(), Text("PropText") + " " + Text("TempText"));
            EXPECT_EQ(Find<QScrollBar>("ScrollProp")->maximum(), Find<QScrollBar>("ScrollProp")->value());
        }
    }
    EXPECT_GT(warned, 0);
}

TEST_F(RecalcMendsTest, StartUpWarnsAfterTheWindowShowsWithTheRememberedChangeMode)
{
    // State: "Auto" remembered and every propeller too hot. Action: the load handler.
    // Expected: the first pick already takes the best propeller and nothing is said until
    // the first activation, which says it once.
    window->inputIni = [] {
        State.PropLockIndex = 1;
        State.TmotMax = -100;
    };
    window->Form_Load();
    EXPECT_EQ(State.PropScrollPos, State.LibraryBest);
    EXPECT_EQ(Warnings(), 0);
    window->Form_Activate();
    EXPECT_EQ(Warnings(), 1);
}

}  // namespace
