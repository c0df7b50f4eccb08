// The main window together with its settings file, project files and preferences.
#include "MainWindowTestSupport.h"

#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QTimer>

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
    EXPECT_TRUE(Find<QRadioButton>("LowerOption0")->isChecked());  // the buttons start as designed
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
}

}  // namespace
