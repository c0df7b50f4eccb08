// The main window together with its settings file, project files and preferences.
#include "MainWindowTestSupport.h"

#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QTimer>
#include <functional>

#include "format/Formats.h"
#include "model/Model.h"
#include "persist/DataFiles.h"
#include "ui/common/FieldEdit.h"

namespace {

class MainPersistTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        UseRealSettingsFile();
        Persist::ResetIniWarning();
    }

    // The settings file in the test's working folder, counted as the fixture counts.
    void UseRealSettingsFile()
    {
        ZarurEvori* w = window.get();
        window->writeIni = [this, w] {
            ++recalculations;
            Persist::WriteIni(w->Places(), [this](const std::string& t) { messages.push_back(t); });
        };
    }

    // A new run: fresh state, a new window, the settings file read at load.
    void Restart()
    {
        window.reset();
        ResetState();
        window = std::make_unique<ZarurEvori>();
        UseRealSettingsFile();
        Load();
    }

    void Enter(const char* name, const QString& text)
    {
        auto* f = Find<FieldEdit>(name);
        f->setText(text);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(f, &press);
    }

    // The lines of the settings file, changed by edit and written back.
    void EditSettings(const std::function<void(QList<QByteArray>&)>& edit)
    {
        QFile f("Velmora.ini");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = f.readAll().split('\n');
        f.close();
        if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
        for (QByteArray& l : lines) l = l.trimmed();
        edit(lines);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const QByteArray& l : lines) f.write(l + "\r\n");
    }

    // Saves or opens a project through the menu and the open/save window, the file
    // dialog answering path.
    void ThroughTheMenu(const char* entry, const QString& path)
    {
        const Dialogs::FileDialogFn previous =
            Dialogs::SetFileDialogFunction([path](const Dialogs::FileRequest&) { return path; });
        window->findChild<QAction*>(entry)->trigger();
        auto* w = window->findChild<QWidget*>("OpenSave");
        ASSERT_NE(w, nullptr);
        w->findChild<QPushButton*>("FileCmd")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Dialogs::SetFileDialogFunction(previous);
    }

    static std::string Corrupted(const char* records)
    {
        return std::string(Persist::kIniCorrupted) + "\n\r" + records;
    }
};

TEST_F(MainPersistTest, ChoicesSurviveARestart)
{
    Load();
    EXPECT_TRUE(QFile::exists("Velmora.ini"));
    Find<QComboBox>("PackCombo")->setCurrentIndex(0);  // "To keep V"
    Enter("VbatText", "14.8");
    Find<QRadioButton>("OptionProp0")->setChecked(true);
    Find<QRadioButton>("LowerOption2")->click();
    window->Change_Motor_Source();  // the settings are written by this level

    Restart();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Find<QComboBox>("PackCombo")->currentIndex(), 0);
    EXPECT_DOUBLE_EQ(State.Vbat, 14.8);
    EXPECT_EQ(Text("VbatText"), "14.8");
    EXPECT_EQ(State.PropMode, "generic");
    EXPECT_TRUE(Find<QRadioButton>("OptionProp0")->isChecked());
    EXPECT_EQ(State.CurProp.Maker, "generic");
    EXPECT_EQ(State.LowerGraph, "Temp");
    EXPECT_TRUE(Find<QRadioButton>("LowerOption2")->isChecked());  // the option of the graph drawn
}

TEST_F(MainPersistTest, DamagedSettingsStillGiveAFiniteFirstScreen)
{
    Load();
    window.reset();
    QFile f("Velmora.ini");
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray content = f.readAll();
    content.replace("\"inch\"", "\"furlong\"");  // a unit the program never wrote
    content.truncate(content.size() * 2 / 3);
    f.resize(0);
    f.write(content);
    f.close();

    messages.clear();
    Restart();
    EXPECT_FALSE(messages.empty());  // each failing record said so
    EXPECT_EQ(State.PdimUnit, "inch");
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        const QString t = e->text().toLower();
        EXPECT_FALSE(t.contains("nan") || t.contains("inf")) << e->objectName().toStdString();
    }
}

TEST_F(MainPersistTest, ProjectSavedAndOpened)
{
    Load();
    const QString path = QDir::current().filePath("plane.kvx");
    const Dialogs::FileDialogFn previous =
        Dialogs::SetFileDialogFunction([path](const Dialogs::FileRequest&) { return path; });

    const int motor = State.DefaultMotor + 1;
    Find<QComboBox>("MotorCombo")->setCurrentIndex(motor);
    Find<QComboBox>("PackCombo")->setCurrentIndex(0);
    Enter("VbatText", "9");
    const std::string propName = State.CurProp.PropName;
    window->findChild<QAction*>("SaveMnu")->trigger();
    auto* saveWindow = window->findChild<QWidget*>("OpenSave");
    ASSERT_NE(saveWindow, nullptr);
    saveWindow->findChild<QPushButton*>("FileCmd")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(QFile::exists(path));

    // Somewhere else entirely, then back through the project.
    Find<QComboBox>("MotorCombo")->setCurrentIndex(1);
    Enter("VbatText", "20");
    window->findChild<QAction*>("OpenMnu")->trigger();
    auto* openWindow = window->findChild<QWidget*>("OpenSave");
    ASSERT_NE(openWindow, nullptr);
    openWindow->findChild<QPushButton*>("FileCmd")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window->Form_Activate();  // the return to the main window

    EXPECT_EQ(Find<QComboBox>("MotorCombo")->currentIndex(), motor);
    EXPECT_DOUBLE_EQ(State.Vbat, 9);
    EXPECT_EQ(State.CurProp.PropName, propName);
    Dialogs::SetFileDialogFunction(previous);
}

TEST_F(MainPersistTest, PreferencesTakeEffectOnReturn)
{
    Load();
    window->show();
    window->activateWindow();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    QTimer::singleShot(50, [this] {
        QWidget* form = QApplication::activeModalWidget();
        ASSERT_NE(form, nullptr);
        form->findChild<QRadioButton*>("TunitOption1")->click();  // degrees Fahrenheit
        form->findChild<QAction*>("closemenu")->trigger();
        QTimer::singleShot(0, [this] { window->activateWindow(); });
    });
    const int before = recalculations;
    window->findChild<QAction*>("PrefMnu")->trigger();
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    EXPECT_EQ(State.TempUnit, "F");
    EXPECT_EQ(recalculations, before + 1);
    EXPECT_EQ(Caption("TempLabel1"), "F");
    EXPECT_EQ(Caption("TambLabel"), "68.");
}

}  // namespace

namespace {

TEST_F(MainPersistTest, AnOpenWindowStaysAnOpenWindow)
{
    Load();
    const QString a = QDir::current().filePath("a.kvx");
    const QString b = QDir::current().filePath("b.kvx");
    ASSERT_TRUE(Persist::WriteProject(a.toStdString(), window->Places()).ok);
    QFile fa(a);
    ASSERT_TRUE(fa.open(QIODevice::ReadOnly));
    const QByteArray original = fa.readAll();
    fa.close();

    QString answer = a;
    const Dialogs::FileDialogFn previous =
        Dialogs::SetFileDialogFunction([&answer](const Dialogs::FileRequest&) { return answer; });
    window->findChild<QAction*>("OpenMnu")->trigger();
    QWidget* opening = window->findChild<QWidget*>("OpenSave");
    ASSERT_NE(opening, nullptr);
    answer = b;
    window->findChild<QAction*>("SaveMnu")->trigger();
    Find<QComboBox>("MotorCombo")->setCurrentIndex(3);  // something that would show in a save
    opening->findChild<QPushButton*>("FileCmd")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(fa.open(QIODevice::ReadOnly));
    EXPECT_EQ(fa.readAll(), original);  // read, not overwritten
    EXPECT_FALSE(QFile::exists(b));
    Dialogs::SetFileDialogFunction(previous);
}

TEST_F(MainPersistTest, AProjectBringsItsCustomMotorOverTheShownOne)
{
    Load();
    State.CurMotor.Kv = 1500;
    window->SaveCustom();  // custom motor with Kv 1500 at place 0
    const QString path = QDir::current().filePath("custom.kvx");
    ASSERT_TRUE(Persist::WriteProject(path.toStdString(), window->Places()).ok);

    State.CurMotor.Kv = 700;
    window->SaveCustom();  // the list still shows place 0, now another custom motor
    ASSERT_FLOAT_EQ(State.CurMotor.Kv, 700);
    Persist::InputProject(path.toStdString(), *window, [this](const std::string& t) { messages.push_back(t); });
    EXPECT_TRUE(messages.empty());
    EXPECT_FLOAT_EQ(State.CurMotor.Kv, 1500);
}

}  // namespace

namespace {

TEST_F(MainPersistTest, AProjectRestoresMotorPropellerAndGraph)
{
    Load();
    // State saved: a custom motor at place 0, generic propeller #3 kept, temperature graph.
    State.CurMotor.Kv = 1234;
    window->SaveCustom();
    Find<QComboBox>("PropLock")->setCurrentIndex(0);  // "To keep #"
    Find<QRadioButton>("OptionProp0")->setChecked(true);
    Find<QScrollBar>("ScrollProp")->setValue(3);
    Find<QRadioButton>("LowerOption2")->click();
    const QString path = QDir::current().filePath("full.kvx");
    ASSERT_TRUE(Persist::WriteProject(path.toStdString(), window->Places()).ok);

    // Somewhere else.
    Find<QComboBox>("MotorCombo")->setCurrentIndex(5);
    Find<QRadioButton>("OptionProp1")->setChecked(true);
    Find<QRadioButton>("LowerOption0")->click();
    Find<QComboBox>("PropLock")->setCurrentIndex(1);

    const int before = recalculations;
    Persist::InputProject(path.toStdString(), *window, [this](const std::string& t) { messages.push_back(t); });
    EXPECT_TRUE(messages.empty());
    QComboBox* motors = Find<QComboBox>("MotorCombo");
    EXPECT_EQ(motors->currentIndex(), 0);
    EXPECT_EQ(motors->itemText(0), "# 21 modified");
    EXPECT_FLOAT_EQ(State.CurMotor.Kv, 1234);
    EXPECT_EQ(State.PropMode, "generic");
    EXPECT_TRUE(Find<QRadioButton>("OptionProp0")->isChecked());
    QScrollBar* bar = Find<QScrollBar>("ScrollProp");
    EXPECT_EQ(bar->minimum(), 1);
    EXPECT_EQ(bar->maximum(), 10);
    EXPECT_EQ(bar->value(), 3);
    EXPECT_EQ(State.CurProp.PropName, State.GenericProps[3].PropName);
    EXPECT_EQ(Find<QComboBox>("PropLock")->currentIndex(), 0);
    EXPECT_EQ(State.LowerGraph, "Temp");
    EXPECT_GT(recalculations, before);  // the motor selection wrote the settings on the way

    // Back in the window, the temperature graph is drawn and its option selected.
    window->Form_Activate();
    EXPECT_EQ(Find<QWidget>("Wpict")->toolTip(), "Temperatures : copper (red) / ambient (green)");
    EXPECT_TRUE(Find<QRadioButton>("LowerOption2")->isChecked());
}

}  // namespace

namespace {

// However damaged the settings file, the start costs one box for it, after the
// new-release box when its title is another's; a missing file costs none.
TEST_F(MainPersistTest, ADamagedSettingsFileCostsOneBox)
{
    const struct {
        const char* name;
        std::function<void(QList<QByteArray>&)> edit;  // null: the file removed
        std::vector<std::string> expected;
    } rows[] = {
        {"missing", nullptr, {}},
        {"empty", [](QList<QByteArray>& l) { l.clear(); }, {Persist::kNewRelease, Corrupted("records 1 to 53")}},
        {"a bad line, then cut short",
         [](QList<QByteArray>& l) {
             l[15] = "\"word\"";
             l = l.mid(0, 19);
         },
         {Corrupted("records 16, 20 to 53")}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Restart();  // writes a sound file
        if (row.edit)
            EditSettings(row.edit);
        else
            QFile::remove("Velmora.ini");
        messages.clear();
        Restart();
        EXPECT_EQ(messages, row.expected);
    }
}

// Opened in generic mode with "To keep #", two lines of garbage leave the propeller, its
// scroll range and every value as they were.
TEST_F(MainPersistTest, AFileThatIsNoProjectLeavesTheWindowAsItWas)
{
    Load();
    Find<QComboBox>("PropLock")->setCurrentIndex(0);
    Find<QRadioButton>("OptionProp0")->setChecked(true);
    QScrollBar* bar = Find<QScrollBar>("ScrollProp");
    bar->setValue(5);
    State.TmotMax = State.Tmot - 1;  // a temperature warning stops the bar at 5
    window->UpDateProp();
    ASSERT_EQ(bar->maximum(), 5);
    const CalcState before = State;
    const std::string diameter = Text("PdiamText");
    QFile garbage("garbage.kvx");
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("x\x01\x02 garbage\r\n\"more\"\r\n");
    garbage.close();
    messages.clear();
    const int recalculationsBefore = recalculations;

    ThroughTheMenu("OpenMnu", QDir::current().filePath("garbage.kvx"));

    EXPECT_EQ(messages, std::vector<std::string>{std::string(Persist::kProjectCorrupted) +
                                                 "\n\rrecords 1, 3 to 51\n\rIt was not opened: nothing has changed."});
    EXPECT_EQ(recalculations, recalculationsBefore) << "nothing ran";
    EXPECT_EQ(bar->minimum(), 1);
    EXPECT_EQ(bar->maximum(), 5);
    EXPECT_EQ(bar->value(), 5);
    EXPECT_TRUE(State.CurProp == before.CurProp);
    EXPECT_EQ(State.Im, before.Im);
    EXPECT_EQ(State.PropMode, "generic");
    EXPECT_EQ(Text("PdiamText"), diameter);
}

// A settings file that says a propeller-mode click is running fails that record: the
// propeller scroll bar still moves the propeller.
TEST_F(MainPersistTest, ABusyMarkFromTheSettingsDoesNotHoldTheScrollBar)
{
    Load();
    EditSettings([](QList<QByteArray>& l) { l[45] = "1"; });
    messages.clear();
    Restart();
    EXPECT_EQ(messages, std::vector<std::string>{Corrupted("record 46")});
    EXPECT_EQ(State.PropOptionBusy, 0);
    QScrollBar* bar = Find<QScrollBar>("ScrollProp");
    const std::string before = State.CurProp.PropName;
    bar->setValue(bar->value() == bar->minimum() ? bar->minimum() + 1 : bar->minimum());
    EXPECT_NE(State.CurProp.PropName, before);
    EXPECT_EQ(Text("PropText"), State.CurProp.PropName);
}

// With "To keep V" and no voltage to keep, the start is at the default motor's no-load
// voltage, as "Auto" would have it, rather than at 0 V with every result 0.
TEST_F(MainPersistTest, AVoltageThatCannotBeReadStartsAtTheMotorsNoLoadVoltage)
{
    Load();
    Find<QComboBox>("PackCombo")->setCurrentIndex(0);  // "To keep V"
    Enter("VbatText", "14.8");
    EditSettings([](QList<QByteArray>& l) { l[14] = "\"abc\""; });
    messages.clear();
    Restart();
    EXPECT_EQ(messages, std::vector<std::string>{Corrupted("record 15")});
    EXPECT_EQ(Find<QComboBox>("PackCombo")->currentIndex(), 0);
    EXPECT_DOUBLE_EQ(State.Vbat, State.Motors[State.DefaultMotor].Vo);
    EXPECT_DOUBLE_EQ(State.Vbat, 10);
    EXPECT_EQ(Text("VbatText"), "10.");
    EXPECT_GT(State.Im, 0);
    EXPECT_GT(State.Pout, 0);
}

// After a restart with 2500 m and 35 degC remembered, the model runs in that air.
TEST_F(MainPersistTest, TheRememberedAirIsTheAirOfTheModel)
{
    Load();
    State.Z = 2500;
    State.Tamb = 35;
    window->Change_Motor_Source();  // the settings are written by this level
    Restart();
    const double airD = MotoComp::AirDensityAt(2500, 35);
    EXPECT_DOUBLE_EQ(State.AirD, airD);
    EXPECT_EQ(Caption("AirDensity"), Formats::FormatDot(airD, "0.####"));
    EXPECT_EQ(Caption("AltitudeLabel"), "2500");
    EXPECT_NE(Caption("AirDensity"), "1.2341");
}

// A project saved on 4 LiPo cells and opened on 3 shows 4 cells, with its voltage.
TEST_F(MainPersistTest, AReopenedProjectShowsTheCellsOfItsVoltage)
{
    Load();
    Find<QComboBox>("PackCombo")->setCurrentIndex(2);  // LiPo 3.7 V
    QScrollBar* cells = Find<QScrollBar>("ScrollPack");
    cells->setValue(4);
    ASSERT_DOUBLE_EQ(State.Vbat, 14.8);
    const QString path = QDir::current().filePath("lipo.kvx");
    ThroughTheMenu("SaveMnu", path);
    cells->setValue(3);
    ASSERT_EQ(Caption("PackNb"), " 3 S");

    ThroughTheMenu("OpenMnu", path);
    window->Form_Activate();  // the return to the main window
    EXPECT_DOUBLE_EQ(State.Vbat, 14.8);
    EXPECT_EQ(Text("VbatText"), "14.8");
    EXPECT_EQ(Caption("PackNb"), " 4 S");
    EXPECT_EQ(cells->value(), 4);
    EXPECT_EQ(State.Ncell, 4);
    EXPECT_TRUE(messages.empty());
}

// A generic propeller typed in, saved under a bare name and opened again: the name got
// ".kvx" and the typed propeller is back, not the preselected one at its place.
TEST_F(MainPersistTest, AReopenedProjectBringsBackATypedGenericPropeller)
{
    Load();
    Find<QComboBox>("PropLock")->setCurrentIndex(0);  // "To keep #"
    Find<QRadioButton>("OptionProp0")->setChecked(true);
    Find<QScrollBar>("ScrollProp")->setValue(3);
    Enter("PdiamText", "13");
    Enter("PpitchText", "8.5");
    Enter("NblText", "3");
    Enter("Kpower", "1.2");
    const PropRecord typed = State.CurProp;
    ASSERT_NEAR(typed.Pdiam, 13 * 0.0254, 1e-6);
    ThroughTheMenu("SaveMnu", QDir::current().filePath("typed"));
    ASSERT_TRUE(QFile::exists("typed.kvx"));

    Find<QScrollBar>("ScrollProp")->setValue(6);
    ASSERT_NE(Text("PdiamText"), "13.");
    ThroughTheMenu("OpenMnu", QDir::current().filePath("typed.kvx"));
    window->Form_Activate();  // the return to the main window
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Find<QScrollBar>("ScrollProp")->value(), 3);
    EXPECT_FLOAT_EQ(State.CurProp.Pdiam, typed.Pdiam);
    EXPECT_FLOAT_EQ(State.CurProp.Ppitch, typed.Ppitch);
    EXPECT_EQ(State.CurProp.Nbl, 3);
    EXPECT_FLOAT_EQ(State.CurProp.Kpower, 1.2f);
    EXPECT_EQ(Text("PdiamText"), "13.");
    EXPECT_EQ(Text("PpitchText"), "8.5");
    EXPECT_EQ(Text("NblText"), "3");
    EXPECT_EQ(Text("Kpower"), "1.2");
}

}  // namespace
