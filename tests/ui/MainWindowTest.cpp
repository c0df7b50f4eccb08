#include "MainWindowTestSupport.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "catalog/VelmoraCat.h"
#include "ui/main/Graphs.h"
#include "format/Formats.h"
#include "model/Model.h"

namespace {

TEST_F(MainWindowTest, FirstScreenOnTheDefaultMotor)
{
    Load();
    const CalcState& s = State;
    // State: no settings file. Expected: the default catalogue motor, "Auto" source at the
    // motor's own voltage, library propellers with the best one selected.
    EXPECT_EQ(window->windowTitle(), "Zuzedad_Oriz v3.02");
    EXPECT_EQ(Find<QComboBox>("MotorCombo")->currentIndex(), s.DefaultMotor);
    EXPECT_EQ(Find<QComboBox>("MotorCombo")->itemText(0), "Custom");
    EXPECT_EQ(Find<QComboBox>("MotorCombo")->count(), s.MotorCount + 1);
    EXPECT_EQ(Find<QComboBox>("PackCombo")->currentText(), "Auto");
    EXPECT_EQ(Find<QComboBox>("PropLock")->currentText(), "Auto");
    EXPECT_DOUBLE_EQ(s.Vbat, s.Motors[s.DefaultMotor].Vo);
    EXPECT_FLOAT_EQ(s.TimeMotOn, 0.5f);
    EXPECT_EQ(s.PropMode, "library");
    EXPECT_TRUE(Find<QRadioButton>("OptionProp1")->isChecked());
    QScrollBar* scroll = Find<QScrollBar>("ScrollProp");
    EXPECT_EQ(scroll->value(), s.LibraryBest);
    EXPECT_EQ(scroll->minimum(), s.PropScrollMin);
    EXPECT_TRUE(Find<QRadioButton>("Poptimum")->isChecked());
    EXPECT_EQ(s.CurProp, s.PropFiltered[s.LibraryBest]);
    EXPECT_EQ(Find<QPushButton>("MechCmd")->text(), "More");
    // ESC sized for the motor: the first rating above its Imax.
    EXPECT_GT(s.ImaxESC, s.CurMotor.Imax);
    EXPECT_NEAR(s.RiESC, 0.5 / s.ImaxESC + 0.002, 1e-7);
    EXPECT_TRUE(messages.empty());
    for (const char* name : {"ImText", "PinPText", "POutPText", "PeffText", "Motrpm", "PrpmText",
                             "PitchSpmsText", "ThrustText", "TorqueText", "TempText", "VmotText",
                             "EtamaxText", "I_etamaxText", "PinEtamax", "P_EtamaxText", "N100WText",
                             "RppText", "IoText", "VoText", "KvText", "VbatText", "ImaxESCText"})
        EXPECT_FALSE(Text(name).empty()) << name;
    EXPECT_EQ(Text("PropText"), s.CurProp.PropName);
    EXPECT_EQ(Caption("PropBrand"), s.CurProp.Maker);
    EXPECT_EQ(Caption("TempLabel1"), "C");
    EXPECT_EQ(Caption("AltitudeLab"), "Altitude (m)");
    EXPECT_EQ(Caption("AirDensity"), "1.2341");
    EXPECT_EQ(Find<QGroupBox>("MotorFrame")->title().toStdString(), "Motor #21   " + s.CurMotor.MStyle);
    EXPECT_EQ(Find<QGroupBox>("MaxetaFrame")->title(), QString::fromUtf8("Short-time-ON Peakeff @ 20.°C"));
    EXPECT_LE(s.Tmot, s.TmotMax);
}

TEST_F(MainWindowTest, MotorSelectionFollowsTheSourceMode)
{
    Load();
    CalcState& s = State;
    QComboBox* motors = Find<QComboBox>("MotorCombo");
    // Pick a motor measured at another voltage than the default one.
    int other = 1;
    while (other <= s.MotorCount && s.Motors[other].Vo == s.Motors[s.DefaultMotor].Vo)
        ++other;
    ASSERT_LE(other, s.MotorCount);

    const int before = recalculations;
    motors->setCurrentIndex(other);  // "Auto": the motor brings its own voltage
    EXPECT_EQ(recalculations, before + 1);
    EXPECT_DOUBLE_EQ(s.Vbat, s.Motors[other].Vo);
    EXPECT_EQ(s.CurMotor.MotName, s.Motors[other].MotName);

    Find<QComboBox>("PackCombo")->setCurrentIndex(0);  // "To keep V": no recalculation
    EXPECT_EQ(recalculations, before + 1);
    motors->setCurrentIndex(s.DefaultMotor);
    EXPECT_DOUBLE_EQ(s.Vbat, s.Motors[other].Vo);
    EXPECT_EQ(s.PackType, 0);
}

TEST_F(MainWindowTest, SavedCustomMotorTakesPlaceZero)
{
    Load();
    CalcState& s = State;
    s.CurMotor.Rpp *= 2;  // an edit of more than 1 %
    const float rpp = s.CurMotor.Rpp;
    window->SaveCustom();
    QComboBox* motors = Find<QComboBox>("MotorCombo");
    EXPECT_EQ(motors->currentIndex(), 0);
    EXPECT_EQ(motors->itemText(0), "# 21 modified");
    EXPECT_EQ(s.MotorIndex, 0);
    EXPECT_EQ(s.CurMotor.MotName, "# 21 modified");
    EXPECT_FLOAT_EQ(s.CurMotor.Rpp, rpp);
    EXPECT_FLOAT_EQ(s.CurMotor.Kv, s.Motors[21].Kv);
    EXPECT_EQ(Find<QPushButton>("MechCmd")->text(), "Edit");
    EXPECT_TRUE(Find<QLineEdit>("WeText")->isEnabled());
    EXPECT_EQ(Find<QGroupBox>("MotorFrame")->title().toStdString(), "Motor #   " + s.CurMotor.MStyle);

    // Saving again with the custom motor selected keeps the name shown in the list.
    window->SaveCustom();
    EXPECT_EQ(motors->itemText(0), "# 21 modified");
    EXPECT_EQ(motors->currentIndex(), 0);
}

TEST_F(MainWindowTest, PropellerModesAndTheirScrollRanges)
{
    Load();
    CalcState& s = State;
    QScrollBar* scroll = Find<QScrollBar>("ScrollProp");

    Find<QRadioButton>("OptionProp0")->setChecked(true);
    EXPECT_EQ(s.PropMode, "generic");
    EXPECT_EQ(scroll->minimum(), 1);
    EXPECT_EQ(scroll->maximum(), 10);
    EXPECT_EQ(scroll->value(), s.GenericBest);
    EXPECT_EQ(s.CurProp.PropName, s.GenericProps[s.GenericBest].PropName);
    EXPECT_TRUE(Find<QLineEdit>("PdiamText")->isEnabled());
    EXPECT_TRUE(Find<QRadioButton>("Poptimum")->isChecked());

    scroll->setValue(s.GenericBest == 1 ? 2 : 1);  // away from the best: "peak eff." clears
    EXPECT_FALSE(Find<QRadioButton>("Poptimum")->isChecked());
    EXPECT_EQ(s.CurProp.PropName, s.GenericProps[scroll->value()].PropName);

    Find<QRadioButton>("OptionProp2")->setChecked(true);
    EXPECT_EQ(s.PropMode, "dummy");
    EXPECT_EQ(scroll->minimum(), 0);
    EXPECT_EQ(scroll->maximum(), 0);
    EXPECT_EQ(Text("Kpower"), "n.a.");
    EXPECT_EQ(Text("K2text"), "n.a.");
    EXPECT_EQ(Text("N100WText"), "n.a.");
    EXPECT_EQ(Text("ThrustText"), "0");
    EXPECT_FALSE(Find<QLineEdit>("Kpower")->isEnabled());
    EXPECT_EQ(Text("PropText"), "no load");
    EXPECT_FALSE(Find<QRadioButton>("Poptimum")->isChecked());
    EXPECT_EQ(Find<QLabel>("Efficiency")->text(), " 0 % /etamax");

    Find<QRadioButton>("OptionProp1")->setChecked(true);
    EXPECT_EQ(s.PropMode, "library");
    EXPECT_EQ(scroll->minimum(), s.PropScrollMin);
    EXPECT_EQ(scroll->maximum(), s.PropScrollMax);
    EXPECT_EQ(scroll->value(), s.LibraryBest);
    EXPECT_FALSE(Find<QLineEdit>("PdiamText")->isEnabled());
}

TEST_F(MainWindowTest, PeakEffFromNoLoadGoesToTheBestGeneric)
{
    Load();
    Find<QRadioButton>("OptionProp2")->setChecked(true);
    Find<QRadioButton>("Poptimum")->click();
    EXPECT_EQ(State.PropMode, "generic");
    EXPECT_TRUE(Find<QRadioButton>("OptionProp0")->isChecked());
    EXPECT_EQ(Find<QScrollBar>("ScrollProp")->value(), State.GenericBest);
    EXPECT_EQ(State.CurProp.PropName, State.GenericProps[State.GenericBest].PropName);
    EXPECT_TRUE(Find<QRadioButton>("Poptimum")->isChecked());
}

TEST_F(MainWindowTest, KeepModeKeepsOrClampsTheLibraryPropeller)
{
    Load();
    CalcState& s = State;
    QScrollBar* scroll = Find<QScrollBar>("ScrollProp");
    Find<QComboBox>("PropLock")->setCurrentIndex(0);  // "To keep #"

    // Inside the range: the position stays across a motor change.
    const int kept = std::min<int>(scroll->maximum(), s.LibraryBest + 1);
    scroll->setValue(kept);
    const std::string name = s.CurProp.PropName;
    window->Form_Activate();
    EXPECT_EQ(scroll->value(), kept);
    EXPECT_EQ(s.CurProp.PropName, name);

    // A propeller heavier than the new maximum moves to the maximum: a weaker source makes
    // the same propeller too heavy.
    const int heavy = scroll->maximum();
    scroll->setValue(heavy);
    Find<QComboBox>("PackCombo")->setCurrentIndex(0);  // keep the voltage we set
    s.Vbat = s.Vbat * 2;  // hotter motor: the useful range ends earlier
    window->Change_Motor_Source();
    if (s.PropFiltered[heavy].N100W < s.N100WScrollMax) {
        EXPECT_EQ(scroll->value(), s.PropScrollMax);
    } else {
        EXPECT_EQ(scroll->value(), heavy);
    }
    EXPECT_EQ(s.CurProp, s.PropFiltered[scroll->value()]);
}

TEST_F(MainWindowTest, TemperatureWarningAboveTheLimitOnly)
{
    Load();
    CalcState& s = State;
    QScrollBar* scroll = Find<QScrollBar>("ScrollProp");
    window->UpDateProp();
    const double tmot = s.Tmot;
    const int max = scroll->maximum();
    const int value = scroll->value();
    ASSERT_LT(value, max);
    const std::string warning =
        "Motor temperature seems too high, reduce :\n\rthe propeller size\n\ror the Time motor ON\n\r"
        "or the source voltage (or number of battery cells)";

    // Equal to the limit: no warning, the range stays.
    messages.clear();
    s.TmotMax = tmot;
    window->UpDateProp();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(scroll->maximum(), max);

    // 0.1 degC above: the warning, and the scroll bar stops at the current propeller.
    s.TmotMax = tmot - 0.1;
    window->UpDateProp();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], warning);
    EXPECT_EQ(scroll->maximum(), value);

    // Warnings off: no message, the range is narrowed all the same.
    scroll->setMaximum(max);
    messages.clear();
    s.WarningsOff = 1;
    window->UpDateProp();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(scroll->maximum(), value);
    EXPECT_EQ(Caption("ScanLabel"),
              Formats::FormatDot(scroll->minimum(), "000") + ">" + Formats::FormatDot(value, "000") + "<" +
                  Formats::FormatDot(value, "000"));
}

TEST_F(MainWindowTest, BladeTipSpeedMessage)
{
    Load();
    State.CurProp.Pdiam = 0.3048f;
    State.Prpm = 10000;
    State.WarningsOff = 1;  // a result, not a warning: shown all the same
    Find<QPushButton>("PropSpeedCmd")->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "End blade speed Ve\n\rVe = 159.6 m/s\n\rVe = 574.5 km/h\n\rVe = 357.0 mph");
}

TEST_F(MainWindowTest, DisplaysFollowTheUnits)
{
    Load();
    CalcState& s = State;
    s.TempUnit = "F";
    s.ZUnit = "ft";
    s.Z = 200;
    s.ThrustUnit = "ozf";
    s.SpeedUnit = "km/h";
    s.PdimUnit = "cm";
    window->Form_Activate();
    EXPECT_EQ(Caption("AltitudeLabel"), "656");  // 200 m x 3.28083
    EXPECT_EQ(Caption("TambLabel"), "68.");
    EXPECT_EQ(Caption("InchLabel0"), "cm");
    EXPECT_EQ(Text("PdiamText"), Formats::FormatDot(100 * s.CurProp.Pdiam, "##0.#"));
    EXPECT_EQ(Text("ThrustText"), Formats::FormatDot(s.Thrust / 28.34952, "###0.#"));
    EXPECT_EQ(Text("PitchSpmsText"), Formats::FormatDot(3.6 * s.Prpm * s.CurProp.Ppitch / 60, "###0.#"));
    EXPECT_EQ(Text("TempText"), Formats::FormatDot(1.8 * s.Tmot + 32, "##0.#"));
    // The source's no-load power, not the solver's input power.
    EXPECT_EQ(Text("PinPText"), Formats::FormatDot(s.Im * s.Vbat, "###0.#"));
}

// Closes the modal window on screen once it is up, then hands the activation back to the
// main window as a window manager would (the offscreen platform does not).
void CloseModalThenReactivate(ZarurEvori* main)
{
    QTimer::singleShot(50, [main] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
        QTimer::singleShot(0, [main] { main->activateWindow(); });
    });
}

TEST_F(MainWindowTest, MessageBoxClosingIsNoActivation)
{
    Load();
    window->show();
    window->activateWindow();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    ASSERT_TRUE(window->isActiveWindow());
    auto settle = [] {
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents();
    };

    // A real box takes the focus and closes again, as a user's OK would.
    Dialogs::MessageFn recorder = Dialogs::SetMessageFunction(nullptr);
    CloseModalThenReactivate(window.get());
    const int before = recalculations;
    Find<QPushButton>("PropSpeedCmd")->click();
    settle();
    ASSERT_TRUE(window->isActiveWindow());
    EXPECT_EQ(recalculations, before);
    Dialogs::SetMessageFunction(recorder);

    // Control: one of the program's own windows closing is an activation.
    CloseModalThenReactivate(window.get());
    Find<QPushButton>("MorePerfsCmd")->click();
    settle();
    EXPECT_EQ(recalculations, before + 1);
}

TEST_F(MainWindowTest, MorePerformancesLeavesTheStateAlone)
{
    Load();
    const CalcState before = State;
    QTimer::singleShot(50, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    Find<QPushButton>("MorePerfsCmd")->click();
    EXPECT_EQ(State.Prpm, before.Prpm);
    EXPECT_EQ(State.Im, before.Im);
    EXPECT_EQ(State.Tmot, before.Tmot);
    EXPECT_EQ(State.Pin, before.Pin);
}

}  // namespace

namespace {

TEST_F(MainWindowTest, TheLowerCurveOptionShowsTheGraphDrawn)
{
    // State: the settings file says "Temp" or "rpm". Action: start-up. Expected: that graph
    // is drawn and its option is the one selected.
    const struct {
        const char* graph;
        const char* option;
        const char* tip;
    } rows[] = {
        {"Temp", "LowerOption2", "Temperatures : copper (red) / ambient (green)"},
        {"rpm", "LowerOption1", "Propeller speed rpm (red)"},
        {"PowerIO", "LowerOption0", "Green curve : Power In, Red : Power Out"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.graph);
        window = std::make_unique<ZarurEvori>();
        window->writeIni = [] {};
        const std::string graph = row.graph;
        window->inputIni = [graph] { State.LowerGraph = graph; };
        Load();
        EXPECT_TRUE(Find<QRadioButton>(row.option)->isChecked());
        EXPECT_EQ(Find<QWidget>("Wpict")->toolTip(), row.tip);
    }

    // The options still choose the graph.
    Find<QRadioButton>("LowerOption2")->click();
    EXPECT_EQ(State.LowerGraph, "Temp");
    EXPECT_EQ(Graphs::Plots.LowerPlot.YAxis.MaxVal, 150);
    Find<QRadioButton>("LowerOption0")->click();
    EXPECT_EQ(State.LowerGraph, "PowerIO");
    EXPECT_EQ(Find<QWidget>("Wpict")->toolTip(), "Green curve : Power In, Red : Power Out");
    Find<QRadioButton>("LowerOption1")->click();
    EXPECT_EQ(State.LowerGraph, "rpm");
    EXPECT_EQ(Find<QWidget>("Wpict")->toolTip(), "Propeller speed rpm (red)");
}

}  // namespace

namespace {

TEST_F(MainWindowTest, MotorPictureWindow)
{
    Load();
    auto* pict = Find<QLabel>("Pict");
    EXPECT_EQ(pict->text(), "picture");
    EXPECT_EQ(pict->toolTip(), "of selected motor");
    auto clickPicture = [pict] {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(pict, &press);
        QApplication::sendEvent(pict, &release);
    };
    auto pictureWindow = [this] { return window->findChild<QWidget*>("Pictures_Mot"); };

    // A catalogue motor: its series picture, not modal, at 75 % across and 10 % down.
    clickPicture();
    QWidget* w = pictureWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isModal());
    EXPECT_NE(w->windowTitle(), "Custom : no picture");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Three quarters across unless that runs off the screen's right edge.
    EXPECT_EQ(w->x(), std::min(screen.left() + screen.width() * 3 / 4, area.right() + 1 - w->width()));
    EXPECT_EQ(w->y(), screen.top() + screen.height() / 10);

    // A new motor selection closes it.
    Find<QComboBox>("MotorCombo")->setCurrentIndex(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(pictureWindow(), nullptr);

    // The custom motor has no picture.
    Find<QComboBox>("MotorCombo")->setCurrentIndex(0);
    clickPicture();
    ASSERT_NE(pictureWindow(), nullptr);
    EXPECT_EQ(pictureWindow()->windowTitle(), "Custom : no picture");
}

}  // namespace

namespace {

TEST_F(MainWindowTest, ClickingAScrollBarAppliesTheFieldFirst)
{
    Load();
    window->show();
    window->activateWindow();
    QApplication::processEvents();
    auto* ribat = Find<QLineEdit>("RibatText");
    ribat->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(ribat->hasFocus());
    ribat->setText("0.05");
    QScrollBar* bar = Find<QScrollBar>("ScrollProp");
    ASSERT_EQ(bar->focusPolicy(), Qt::StrongFocus);
    // Through the window, as the platform delivers a click: that path moves the focus.
    const QPointF at = bar->mapTo(window.get(), QPointF(bar->width() - 3, bar->height() / 2));
    QMouseEvent press(QEvent::MouseButtonPress, at, window->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(window->windowHandle(), &press);
    EXPECT_TRUE(bar->hasFocus());
    QMouseEvent release(QEvent::MouseButtonRelease, at, window->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window->windowHandle(), &release);
    EXPECT_FLOAT_EQ(State.Ribat, 0.05f);
    EXPECT_EQ(Text("RibatText"), "0.05");
}

// Restarted in generic mode with "To keep #": there is nothing to keep yet, so the
// window must still show and compute a real propeller, not an empty one.
TEST_F(MainWindowTest, StartInGenericKeepModeShowsAPropeller)
{
    window->inputIni = [] {
        State.PropMode = "generic";
        State.PropLockIndex = 0;
    };
    Load();
    ASSERT_EQ(Find<QComboBox>("PropLock")->currentIndex(), 0);
    const PropRecord& p = State.CurProp;
    EXPECT_GT(p.Pdiam, 0);
    EXPECT_GT(p.Ppitch, 0);
    EXPECT_GT(p.Nbl, 0);
    EXPECT_GT(State.Im, 0);
    EXPECT_NE(Text("PdiamText"), "0.");
    EXPECT_NE(Text("PrpmText"), "n.a.");
    EXPECT_EQ(p.Pdiam, State.GenericProps[Find<QScrollBar>("ScrollProp")->value()].Pdiam);
}

TEST_F(MainWindowTest, GenericRangeReopensAtTheNextRecalculation)
{
    Load();
    Find<QRadioButton>("OptionProp0")->setChecked(true);
    QScrollBar* bar = Find<QScrollBar>("ScrollProp");
    bar->setValue(3);
    State.TmotMax = State.Tmot - 1;  // the warning stops the bar at 3
    window->UpDateProp();
    ASSERT_EQ(bar->maximum(), 3);
    State.TmotMax = 1000;
    window->Change_Motor_Source();
    EXPECT_EQ(bar->maximum(), 10);
    EXPECT_EQ(bar->value(), State.GenericBest);
    EXPECT_EQ(State.CurProp.PropName, State.GenericProps[State.GenericBest].PropName);
}

TEST_F(MainWindowTest, NoLoadLocksEveryPropellerField)
{
    Load();
    Find<QRadioButton>("OptionProp0")->setChecked(true);
    Find<QRadioButton>("OptionProp2")->setChecked(true);
    for (const char* name : {"PdiamText", "PpitchText", "NblText", "Kpower", "K2text"})
        EXPECT_FALSE(Find<QLineEdit>(name)->isEnabled()) << name;
}

TEST_F(MainWindowTest, PickingTheShownMotorAgainSelectsIt)
{
    Load();
    State.ImaxESC = 100;  // typed earlier; the selection sizes the ESC again
    const int before = recalculations;
    QComboBox* motors = Find<QComboBox>("MotorCombo");
    QApplication::processEvents();  // the start-up's own selections are over
    emit motors->activated(motors->currentIndex());
    EXPECT_EQ(recalculations, before + 1);
    EXPECT_LT(State.ImaxESC, 100);
    // A pick of another place runs the selection once, not twice.
    motors->setCurrentIndex(1);
    emit motors->activated(1);
    EXPECT_EQ(recalculations, before + 2);

    // Also when the selection shows a message box, whose own event loop runs pending
    // work before the pick is reported.
    State.TmotMax = -100;  // every propeller overheats: the selection warns
    int shown = 0;
    Dialogs::SetMessageFunction([&shown](const QString&) {
        ++shown;
        QApplication::processEvents();
    });
    QApplication::processEvents();
    const int beforePick = recalculations;
    motors->setCurrentIndex(2);  // the user's pick: the change, then the pick
    emit motors->activated(2);
    ASSERT_GT(shown, 0);
    EXPECT_EQ(recalculations, beforePick + 1);
}

}  // namespace

namespace {

// Displays of the operating point from a state set by hand.
TEST_F(MainWindowTest, OperatingPointDisplays)
{
    Load();
    CalcState& s = State;
    s.CurProp.Ppitch = 0.1524f;
    s.CurProp.Pdiam = 0.254f;
    s.Prpm = 7670;
    s.GBratioTot = 4;
    s.Im = 18.97;
    s.Vbat = 11.1;
    s.Torque = 999.9;
    window->DisplayProp();
    EXPECT_EQ(Text("PitchSpmsText"), "19.5");  // 7670 x 0.1524 / 60, whatever the gearbox
    EXPECT_EQ(Text("Motrpm"), "30680");
    EXPECT_EQ(Text("PinPText"), "210.6");  // source no-load power, not the solver's input
    EXPECT_EQ(Text("TorqueText"), "999.9");
    s.Torque = 1000;
    window->DisplayProp();
    EXPECT_EQ(Text("TorqueText"), "1000");
    s.TorcUnit = "ozf.in";
    window->DisplayProp();
    EXPECT_EQ(Text("TorqueText"), "141.6");  // 1000 / 7.06155
    EXPECT_EQ(Caption("TorqLabel"), "ozf.in");
}

// The window at its smallest fits a 1366 x 768 screen (less the title bar and a
// panel), and no box is squeezed so far that it cuts the number it shows.
TEST_F(MainWindowTest, SmallestWindowFitsAndShowsWholeNumbers)
{
    Load();
    const QSize smallest = window->minimumSizeHint().expandedTo(window->minimumSize());
    EXPECT_LE(smallest.width(), 1366);
    EXPECT_LE(smallest.height(), 768 - 60);
    window->resize(smallest);
    window->show();
    QApplication::processEvents();
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (!box->isVisible() || box->objectName() == "PropText") continue;
        // The widest texts the displays write, and the one shown now.
        for (const QString& text : {box->text(), QStringLiteral("-1234.5"), QStringLiteral("99999")}) {
            const int room = box->contentsRect().width() - box->textMargins().left() - box->textMargins().right();
            EXPECT_LE(box->fontMetrics().horizontalAdvance(text), room - 4)
                << box->objectName().toStdString() << " cuts \"" << text.toStdString() << "\"";
        }
    }
}

}  // namespace
