// Any text typed into the entries of the secondary windows: no crash, no hang, and no
// display showing "nan" or "inf" afterwards, in that window or in the main window.
#include "model/Recalc.h"
#include "MainWindowTestSupport.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <cmath>
#include <functional>
#include <random>

#include "catalog/PropList.h"

#include "ui/windows/MotorDim.h"
#include "ui/windows/PreferForm.h"
#include "ui/windows/Props.h"

namespace {

// A display that shows "nan" or "inf". Entries are left out while they may still hold
// what was typed into them, unless the window has just rewritten them all.
std::string NonFiniteShown(const QWidget* root, bool entriesToo = false)
{
    for (const QLineEdit* e : root->findChildren<QLineEdit*>()) {
        const QString t = e->text().toLower();
        if ((e->isReadOnly() || entriesToo) && (t.contains("nan") || t.contains("inf")))
            return e->objectName().toStdString() + " shows " + t.toStdString();
    }
    for (const QLabel* l : root->findChildren<QLabel*>()) {
        const QString t = l->text().toLower();
        if (t.contains("nan") || (t.contains("inf") && !t.contains("info")))
            return l->objectName().toStdString() + " shows " + t.toStdString();
    }
    return {};
}

class WindowsRobustnessTest : public MainWindowTest {
protected:
    // Types each text into every editable entry of the window, applying it both ways, and
    // after each one asks `stored` for a stored value that is not finite ("" for none).
    // Returns how many texts were applied.
    int Hammer(QWidget* w, int rounds, const std::function<std::string()>& stored = {})
    {
        int applied = 0;
        const QString fixed[] = {"1e999", "-1e999", "nan", "inf", "-0", "", "0", QString(3000, '7'),
                                 "\x01\x7f", QString::fromUtf8("ünf"), "1,5", "-3", "1e-999", "99999999",
                                 "1e39", "1e-300", "1e-46", "-1e39"};
        std::mt19937 rng(8);
        const char alphabet[] = "0123456789.,-+eE ";
        auto randomText = [&] {
            QString t;
            for (int i = 0, n = 1 + int(rng() % 10); i < n; ++i)
                t += QChar(alphabet[rng() % (sizeof alphabet - 1)]);
            return t;
        };
        for (int round = 0; round < rounds; ++round) {
            for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
                if (e->isReadOnly() || !e->isEnabled())
                    continue;
                const QString text = round < int(std::size(fixed)) ? fixed[round] : randomText();
                e->setText(text);
                if (round % 2) {
                    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
                    QApplication::sendEvent(e, &enter);
                } else {
                    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
                    QApplication::sendEvent(e, &out);
                }
                ++applied;
                EXPECT_EQ(NonFiniteShown(w), "") << "after '" << text.toStdString() << "' in "
                                                 << e->objectName().toStdString();
                if (stored) {
                    EXPECT_EQ(stored(), "") << "after '" << text.toStdString() << "' in "
                                            << e->objectName().toStdString();
                }
            }
        }
        return applied;
    }
};

// The calculator's propeller and results, and the ratio it hands to the main window.
std::string CalculatorStoresNonFinite()
{
    const CalcState& s = State;
    const PropRecord& p = s.CalcProp;
    const struct {
        const char* name;
        double value;
    } values[] = {{"Pdiam", p.Pdiam}, {"Ppitch", p.Ppitch}, {"Kpower", p.Kpower}, {"K2", p.K2},
                  {"CalcRpm", s.CalcRpm}, {"CalcPower", s.CalcPower}, {"CalcTorque", s.CalcTorque},
                  {"CalcThrust", s.CalcThrust}, {"DovP", s.DovP}};
    for (const auto& v : values)
        if (!std::isfinite(v.value))
            return std::string(v.name) + " is " + std::to_string(v.value);
    if (p.Ppitch == 0)
        return "Ppitch is 0";
    return {};
}

std::string MotorStoresNonFinite()
{
    for (const MotorRecord* m : {&State.Motors[0], &State.CurMotor})
        for (float v : {m->We, m->Diam, m->Leng, m->ShDiam, m->ShLeng})
            if (!std::isfinite(v))
                return m->MotName + " holds " + std::to_string(v);
    return {};
}

TEST_F(WindowsRobustnessTest, PropellerCalculator)
{
    Load();
    State.WarningsOff = 1;
    Props* props = Props::Open(window.get());
    ASSERT_NE(props, nullptr);
    props->findChild<QComboBox*>("PropsCombo")->setCurrentIndex(0);  // custom: all six entries open
    EXPECT_GE(Hammer(props, 60, CalculatorStoresNonFinite), 6 * 60);
    for (double v : {State.CalcRpm, State.CalcPower, State.CalcTorque, State.CalcThrust, State.DovP})
        EXPECT_TRUE(std::isfinite(v));
    props->close();
    window->Form_Activate();
    EXPECT_EQ(NonFiniteShown(window.get()), "");
}

TEST_F(WindowsRobustnessTest, PropellerCalculatorOnTheNoLoadPropeller)
{
    // A brand filter that lets nothing through opens the calculator on the no-load propeller,
    // which the custom entries then start from.
    Load();
    State.WarningsOff = 1;
    State.PropBrandFilter = "Nobody";
    MotoComp::FilterPropList(State);
    Props* props = Props::Open(window.get());
    ASSERT_NE(props, nullptr);
    EXPECT_EQ(NonFiniteShown(props, true), "");
    EXPECT_EQ(CalculatorStoresNonFinite(), "");
    EXPECT_GE(Hammer(props, 30, CalculatorStoresNonFinite), 6 * 30);
    props->close();
}

TEST_F(WindowsRobustnessTest, PropellerCalculatorAfterTheBrandFilterChanged)
{
    // Every place of the list, after the filter has shrunk it while the calculator was open.
    Load();
    Props* props = Props::Open(window.get());
    ASSERT_NE(props, nullptr);
    auto* combo = props->findChild<QComboBox*>("PropsCombo");
    combo->setCurrentIndex(combo->count() - 1);
    for (const char* brand : {"Align", "Nobody", "All"}) {
        State.PropBrandFilter = brand;
        MotoComp::FilterPropList(State);
        for (int place = 0; place < combo->count(); ++place) {
            combo->setCurrentIndex(place);
            EXPECT_EQ(NonFiniteShown(props, true), "") << brand << " place " << place;
            EXPECT_EQ(CalculatorStoresNonFinite(), "") << brand << " place " << place;
        }
        props->Form_Activate();
        EXPECT_EQ(NonFiniteShown(props, true), "") << brand;
    }
    props->close();
}

TEST_F(WindowsRobustnessTest, MotorDimensionsOfTheCustomMotor)
{
    Load();
    State.WarningsOff = 1;
    Find<QComboBox>("MotorCombo")->setCurrentIndex(0);
    MotorDim dim(window.get());
    dim.show();
    EXPECT_GE(Hammer(&dim, 40, MotorStoresNonFinite), 40);
    dim.close();
    {
        // What was stored shows as numbers at the next opening.
        MotorDim again(window.get());
        EXPECT_EQ(NonFiniteShown(&again, true), "");
    }
    window->Form_Activate();
    EXPECT_EQ(NonFiniteShown(window.get()), "");
    for (double v : {double(State.CurMotor.We), double(State.CurMotor.Kth), double(State.CurMotor.Cth),
                     State.Tmot, State.Prpm})
        EXPECT_TRUE(std::isfinite(v));
}

TEST_F(WindowsRobustnessTest, Preferences)
{
    Load();
    for (int i = 0; i < 3; ++i) {
        PreferForm form({[this] { window->SetPoptimum(true); }, [] {}}, window.get());
        form.show();
        EXPECT_GE(Hammer(&form, 20), 3 * 20);  // ratio, temperature, altitude
        form.close();
    }
    window->Form_Activate();
    EXPECT_EQ(NonFiniteShown(window.get()), "");
    for (double v : {State.Tamb, State.Z, State.AirD, State.DovP})
        EXPECT_TRUE(std::isfinite(v));
}

}  // namespace
