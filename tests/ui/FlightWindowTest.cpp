// The limit marks on the main window and the Flight window, driven as a user would.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTableWidget>
#include <cmath>

#include "MainWindowTestSupport.h"
#include "format/Formats.h"
#include "model/Flight.h"
#include "persist/FlightRecords.h"
#include "ui/common/FieldEdit.h"
#include "ui/windows/FlightWindow.h"

namespace {

class FlightUiTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Load();
        messages.clear();
    }

    void Enter(QLineEdit* f, const QString& text)
    {
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->isEnabled()) << f->objectName().toStdString();
        f->setText(text);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(f, &press);
    }
    void Enter(const char* name, const QString& text) { Enter(window->findChild<QLineEdit*>(name), text); }

    FlightWindow* OpenFlight()
    {
        Find<QAction>("FlightMnu")->trigger();
        auto* w = window->findChild<FlightWindow*>("Flight");
        EXPECT_NE(w, nullptr);
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }
    QLineEdit* FlightBox(const char* name)
    {
        auto* w = window->findChild<FlightWindow*>("Flight");
        return w ? w->findChild<QLineEdit*>(name) : nullptr;
    }

    bool Marked(const char* box) { return Find<QLineEdit>(box)->property("limitPassed").toBool(); }
    std::string Tip(const char* box) { return Find<QLineEdit>(box)->toolTip().toStdString(); }
    std::string Status() { return Find<QLabel>("LimitStatus")->text().toStdString(); }

    // The marks agree with the state's figures and with each other.
    void ExpectMarksMatchState(bool currentPassed, bool tempPassed)
    {
        EXPECT_EQ(Marked("ImText"), currentPassed);
        EXPECT_EQ(Marked("TempText"), tempPassed);
        EXPECT_EQ(Tip("ImText").empty(), !currentPassed);
        EXPECT_EQ(Tip("TempText").empty(), !tempPassed);
        EXPECT_EQ(Status().empty(), !(currentPassed || tempPassed));
        if (currentPassed || tempPassed) {
            EXPECT_NE(Find<QLineEdit>(currentPassed ? "ImText" : "TempText")->palette().color(QPalette::Base),
                      Find<QLineEdit>("PinPText")->palette().color(QPalette::Base));
        }
    }
};

TEST_F(FlightUiTest, NothingMarkedWithinLimits)
{
    // State: the start-up configuration, an ESC sized above the motor.
    ASSERT_LT(State.Im, State.ImaxESC);
    ASSERT_LT(State.Im, State.CurMotor.Imax);
    ASSERT_LT(State.Tmot, State.TmotMax);
    ExpectMarksMatchState(false, false);
    EXPECT_TRUE(messages.empty());
}

TEST_F(FlightUiTest, EscMarkComesAndGoes)
{
    const double im = State.Im;
    // Action: an ESC rated well below the current, then well above.
    Enter("ImaxESCText", QString::number(std::floor(im / 2)));
    ASSERT_GT(State.Im, State.ImaxESC);
    ExpectMarksMatchState(true, State.Tmot > State.TmotMax);
    EXPECT_EQ(Status().rfind("ESC: ", 0), 0u) << Status();
    EXPECT_NE(Tip("ImText").find("ESC: "), std::string::npos);
    Enter("ImaxESCText", QString::number(std::ceil(im * 3)));
    ASSERT_LT(State.Im, State.ImaxESC);
    ExpectMarksMatchState(false, false);
}

TEST_F(FlightUiTest, MotorMarkComesAndGoes)
{
    Find<QComboBox>("MotorCombo")->setCurrentIndex(0);  // the custom motor: Imax editable
    Enter("ImaxESCText", "500");
    const double im = State.Im;
    Enter("ImaxText", QString::number(im * 0.8, 'f', 2));
    ASSERT_GT(State.Im, State.CurMotor.Imax);
    ExpectMarksMatchState(true, State.Tmot > State.TmotMax);
    EXPECT_EQ(Status().rfind("Motor: ", 0), 0u) << Status();
    Enter("ImaxText", QString::number(im * 2, 'f', 2));
    ASSERT_LT(State.Im, State.CurMotor.Imax);
    ExpectMarksMatchState(false, State.Tmot > State.TmotMax);
}

TEST_F(FlightUiTest, BatteryMarkFollowsTheFlightInputs)
{
    Find<QComboBox>("PackCombo")->setCurrentIndex(2);  // a battery source
    ASSERT_GE(State.PackType, 2);
    OpenFlight();
    // 1000 mAh at 1 C gives 1 A: far below the current.
    Enter(FlightBox("CapacityText"), "1000");
    Enter(FlightBox("CRatingText"), "1");
    EXPECT_TRUE(Marked("ImText"));
    EXPECT_EQ(Status().rfind("Battery: ", 0), 0u) << Status();
    // 200 C: far above.
    Enter(FlightBox("CRatingText"), "200");
    EXPECT_FALSE(Marked("ImText")) << Tip("ImText");
    EXPECT_TRUE(Status().empty()) << Status();
    // Auto source: no battery limit whatever the rating.
    Enter(FlightBox("CRatingText"), "1");
    Find<QComboBox>("PackCombo")->setCurrentIndex(0);
    EXPECT_EQ(Status().find("Battery"), std::string::npos) << Status();
}

TEST_F(FlightUiTest, TemperatureMarkComesAndGoes)
{
    Find<QComboBox>("MotorCombo")->setCurrentIndex(0);
    Enter("ImaxESCText", "500");
    Enter("ImaxText", "500");
    Enter("WeText", "5");  // a tiny motor heats fast and sheds little
    Enter("TimeMotOnText", "30");
    ASSERT_GT(State.Tmot, State.TmotMax);
    ExpectMarksMatchState(false, true);
    EXPECT_EQ(Status().rfind("Motor temperature: ", 0), 0u) << Status();
    Enter("TimeMotOnText", "0.01");
    ASSERT_LT(State.Tmot, State.TmotMax);
    ExpectMarksMatchState(false, false);
}

TEST_F(FlightUiTest, WindowFollowsRecalculationsAndShowsTheTable)
{
    FlightWindow* w = OpenFlight();
    ASSERT_NE(w, nullptr);
    auto* grid = w->findChild<QTableWidget*>("ThrottleGrid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowCount(), 11);
    const auto thrustCell = [&] { return grid->item(9, 7)->text().toStdString(); };
    const std::string before = thrustCell();
    EXPECT_EQ(w->findChild<QLineEdit*>("BatteryCurrentText")->text().toDouble(), std::round((State.Im + State.Iesc) * 100) / 100);
    // A recalculation with another source voltage moves the full-throttle row.
    Enter("VbatText", QString::number(static_cast<double>(State.Vbat) * 1.3, 'f', 2));
    QApplication::processEvents();  // the window refreshes once the action is over
    EXPECT_NE(thrustCell(), before);
    const auto rows = MotoComp::ThrottleTable(State);
    EXPECT_EQ(thrustCell(), Formats::FormatDot(rows[9].hot.thrust, "0.0"));
    // Copy and CSV carry the same rows.
    EXPECT_EQ(w->TableText(',').count('\n'), 12);
}

// The window repaints only what a recalculation changed, and keeps graph frames and
// shaped texts from one refresh to the next: what is on the screen afterwards must be
// what a window opened on the new figures shows.
TEST_F(FlightUiTest, ScreenAfterRecalculationsIsWhatAFreshWindowShows)
{
    FlightWindow* w = OpenFlight();
    ASSERT_NE(w, nullptr);
    w->resize(900, 720);
    const auto settle = [] {
        for (int k = 0; k < 3; ++k)
            QApplication::processEvents();
    };
    // What is on the screen in the window's grid and graphs, as painted (not painted anew).
    const auto onScreen = [](QWidget* window) {
        std::vector<QImage> parts;
        for (const char* name : {"ThrottleGrid", "ThrustGraph", "CurrentGraph"}) {
            auto* part = window->findChild<QWidget*>(name);
            const QPoint at = part->mapTo(window, QPoint(0, 0));
            parts.push_back(window->screen()
                                ->grabWindow(window->winId(), at.x(), at.y(), part->width(), part->height())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32));
        }
        return parts;
    };
    settle();
    const std::vector<QImage> first = onScreen(w);
    ASSERT_FALSE(first[0].isNull()) << "this platform cannot grab a window";
    // Small steps change a few figures and move the curves within their frames; the last
    // one moves the whole table and the graphs' axes.
    const double vbat = State.Vbat;
    for (const double factor : {1.0, 1.01, 1.02, 1.3}) {
        SCOPED_TRACE(factor);
        Enter("VbatText", QString::number(vbat * factor, 'f', 2));
        settle();
        FlightWindow fresh;
        fresh.resize(w->size());
        fresh.show();
        settle();
        const std::vector<QImage> shown = onScreen(w), expected = onScreen(&fresh);
        EXPECT_EQ(shown[0], expected[0]) << "grid";
        EXPECT_EQ(shown[1], expected[1]) << "thrust graph";
        EXPECT_EQ(shown[2], expected[2]) << "current graph";
    }
    EXPECT_NE(onScreen(w)[0], first[0]);
}

TEST_F(FlightUiTest, ClosedWindowCatchesUpWhenOpenedAgain)
{
    FlightWindow* w = OpenFlight();
    ASSERT_NE(w, nullptr);
    auto* grid = w->findChild<QTableWidget*>("ThrottleGrid");
    const std::string before = grid->item(9, 7)->text().toStdString();
    w->close();
    Enter("VbatText", QString::number(static_cast<double>(State.Vbat) * 1.3, 'f', 2));
    QApplication::processEvents();
    EXPECT_EQ(grid->item(9, 7)->text().toStdString(), before);  // nobody sees it: no work
    ASSERT_EQ(OpenFlight(), w);
    const auto rows = MotoComp::ThrottleTable(State);
    EXPECT_EQ(grid->item(9, 7)->text().toStdString(), Formats::FormatDot(rows[9].hot.thrust, "0.0"));
}

TEST_F(FlightUiTest, CRatingIsOutOfUseOnASupply)
{
    // State: the start-up source, "Auto", a supply of the motor's voltage.
    FlightWindow* w = OpenFlight();
    ASSERT_NE(w, nullptr);
    auto* rating = FlightBox("CRatingText");
    EXPECT_FALSE(rating->isEnabled());
    EXPECT_TRUE(FlightBox("CapacityText")->isEnabled());  // the flight time still uses it
    // A battery type recalculates: the rating is in use, and shows its value.
    Find<QComboBox>("PackCombo")->setCurrentIndex(2);
    QApplication::processEvents();
    EXPECT_TRUE(rating->isEnabled());
    EXPECT_EQ(rating->text(), "25");
    // Back to a supply: out of use again from the next recalculation.
    Find<QComboBox>("PackCombo")->setCurrentIndex(1);
    Enter("VbatText", "11");
    QApplication::processEvents();
    EXPECT_FALSE(rating->isEnabled());
    EXPECT_EQ(rating->text(), "25");
}

TEST_F(FlightUiTest, BadEntriesGiveTheMessageAndAFiniteDisplay)
{
    OpenFlight();
    Find<QComboBox>("PackCombo")->setCurrentIndex(2);  // a battery: every box in use
    QApplication::processEvents();
    const char* boxes[] = {"CapacityText", "CRatingText", "UsableText", "WeightText", "CruiseText"};
    for (const char* box : boxes) {
        for (const char* typed : {"nan", "-1e300", "text", "inf"}) {
            SCOPED_TRACE(std::string(box) + " typed " + typed);
            messages.clear();
            Enter(FlightBox(box), typed);
            EXPECT_FALSE(messages.empty());
            auto* w = window->findChild<FlightWindow*>("Flight");
            for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
                bool ok = false;
                const double v = e->text().toDouble(&ok);
                EXPECT_TRUE(ok && std::isfinite(v)) << e->objectName().toStdString() << " shows " << e->text().toStdString();
            }
        }
    }
}

TEST_F(FlightUiTest, OpenStateAndInputsAreRemembered)
{
    FlightWindow* w = OpenFlight();
    Enter(FlightBox("CapacityText"), "3300");
    ASSERT_TRUE(QFile::exists(QString::fromStdString(Persist::FlightSettingsFileName())));
    CalcState* fresh = new CalcState;
    Persist::ReadFlightSettings(*fresh);
    EXPECT_EQ(fresh->Flight.CapacityMah, 3300);
    EXPECT_TRUE(fresh->Flight.WindowOpen);
    w->close();
    Persist::ReadFlightSettings(*fresh);
    EXPECT_FALSE(fresh->Flight.WindowOpen);
    delete fresh;
}

TEST_F(FlightUiTest, WindowOpenAtTheLastEndOpensAtStart)
{
    // State: the Flight settings of a run that ended with the window open.
    auto s = std::make_unique<CalcState>();
    s->Flight.WindowOpen = true;
    s->Flight.WeightG = 1500;
    ASSERT_TRUE(Persist::WriteFlightSettings(*s).ok);
    // Action: a new start.
    window.reset();
    ResetState();
    window = std::make_unique<ZarurEvori>();
    window->writeIni = [] {};
    Load();
    QApplication::processEvents();
    // Expected: the window is back, with the remembered weight.
    auto* w = window->findChild<FlightWindow*>("Flight");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->findChild<QLineEdit*>("WeightText")->text().toStdString(), "1500");
}

TEST_F(FlightUiTest, CsvGoesThroughTheFileDialog)
{
    FlightWindow* w = OpenFlight();
    const QString path = QDir::current().filePath("table.csv");
    auto old = Dialogs::SetFileDialogFunction([&](const Dialogs::FileRequest& r) {
        EXPECT_TRUE(r.saving);
        return path;
    });
    w->findChild<QPushButton*>("SaveCsvCmd")->click();
    Dialogs::SetFileDialogFunction(old);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_EQ(text, w->TableText(','));
    EXPECT_TRUE(text.startsWith("Throttle %,Battery A,"));
}

}  // namespace
