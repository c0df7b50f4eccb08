// The open/save window with the file dialog answered by the test: what the dialog is asked
// for, where it opens, and what the file command does with the answer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <string>
#include <vector>

#include "model/Recalc.h"
#include "catalog/PropList.h"
#include "model/CalcState.h"
#include "model/Model.h"
#include "persist/DataFiles.h"
#include "ui/common/Dialogs.h"
#include "ui/windows/OpenSave.h"

#include "UiTestSupport.h"

namespace {

// Stands in for the main window; notes each call and whether this window was still open.
class RecordingMain : public Persist::ProjectControls {
public:
    std::vector<std::string> calls;
    QPointer<QWidget> window;  // the open/save window, once created
    // Bounds from SetPropScrollBounds; until it is called both are 0, so SetPropScrollValue
    // accepts only 0.
    int lo = 0, hi = 0;

    // The save test expects these places in the written file: 3 as the motor place and 5 as the
    // scroll position.
    Persist::ControlPlaces Places() const override { return {3, 5, 0}; }
    void HideMain() override { calls.push_back("HideMain"); }
    void ShowMain() override
    {
        // Records whether this window was still visible, so the open test can see if the main
        // window returned before the open/save window closed.
        calls.push_back(window && window->isVisible() ? "ShowMain while Open-Save is open" : "ShowMain");
    }
    void SetCustomMotorName(const std::string& name) override { calls.push_back("name " + name); }
    void SelectMotor(int place) override { calls.push_back("motor " + std::to_string(place)); }
    void SetPropScrollBounds(int minimum, int maximum) override
    {
        lo = minimum;
        hi = maximum;
    }
    void SelectPropOption(int index) override { calls.push_back("option " + std::to_string(index)); }
    bool SetPropScrollValue(int value) override
    {
        calls.push_back("scroll " + std::to_string(value));
        // Reports success only for a value inside the last bounds set, e.g. 7 with bounds 1 to 20.
        return value >= lo && value <= hi;
    }
    void SelectPropLock(int place) override { calls.push_back("lock " + std::to_string(place)); }
};

class OpenSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Called before any widget is created in this fixture.
        TestApp();
        ASSERT_TRUE(tmp_.isValid());
        oldDir_ = QDir::currentPath();
        // Files named with relative paths land in the temporary folder; TearDown goes back to the
        // saved folder.
        QDir::setCurrent(tmp_.path());
        ResetState();
        // The corrupted-file test expects its message parts joined by this same pair of
        // characters.
        State.NewLine = "\n\r";
        State.MakerName = "Velmora";
        State.TitleText = "Zuzedad_Oriz v3.02";
        State.MotorCount = 51;
        MotoComp::InitState(State);
        // Motor 0 is named "Custom"; after opening a project the main window is expected to
        // receive "name Custom".
        MotorRecord& m = State.Motors[0];
        m.MotName = "Custom";
        m.Kv = 1000;
        m.Rpp = 0.1f;
        m.Io = 0.8f;
        m.Vo = 10;
        m.Imax = 30;
        m.We = 100;
        m.MotGBratio = 1;
        m.MotGBeff = 1;
        MotoComp::ThermalFromWeight(m);
        State.Vbat = 11.1;
        State.PropScrollMin = 1;
        State.PropScrollMax = 20;
        MotoComp::FillPropLib(State);
        State.PropBrandFilter = "All";
        MotoComp::FilterPropList(State);

        // Clears the remembered folder so an earlier test's choice cannot change where this test's
        // dialog opens; TearDown clears it again.
        Dialogs::ForgetLastFolder();
        // Both hooks are replaced with recorders, and the previous functions are kept so TearDown
        // can put them back.
        previousMessage_ = Dialogs::SetMessageFunction(
            [this](const QString& text) { messages.push_back(text.toStdString()); });
        // Every dialog request is stored, and `answer` is returned; the tests use an empty answer
        // for a cancelled dialog.
        previousDialog_ = Dialogs::SetFileDialogFunction([this](const Dialogs::FileRequest& r) {
            requests.push_back(r);
            return answer;
        });
        watchdog_.setInterval(200);
        // Every 200 ms any modal window counts as a failure and is closed, so a stray modal cannot
        // block the run. The system-dialog test rejects its dialog from a zero-delay timer, which
        // fires earlier.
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
        // The QPointer is null once the window has been destroyed, so this deletes only a window
        // that is still alive.
        delete window.data();
        watchdog_.stop();
        Dialogs::SetFileDialogFunction(previousDialog_);
        Dialogs::SetMessageFunction(previousMessage_);
        Dialogs::ForgetLastFolder();
        QDir::setCurrent(oldDir_);
    }

    // The menu entry: sets the mode, opens the window.
    OpenSave* Open(int mode)
    {
        // The mode must be set before construction, because the tests expect the dialog request
        // right after Open returns.
        State.OpenSaveMode = mode;
        window = new OpenSave(main);
        // Lets ShowMain report whether this window was still visible.
        main.window = window;
        window->show();
        return window;
    }
    QString Path(const char* name) const { return QDir(tmp_.path()).filePath(name); }
    std::string Caption(const char* name) { return window->findChild<QPushButton*>(name)->text().toStdString(); }
    std::string PathText() { return window->findChild<QLineEdit*>("PathText")->text().toStdString(); }
    void Press(const char* name)
    {
        window->findChild<QPushButton*>(name)->click();
        // Processes pending deferred deletions, so a window that closed itself on the click is
        // destroyed and `window` reads null at the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool Exists(const QString& path) const { return QFile::exists(path); }

    QString answer;  // what the file dialog returns
    std::vector<Dialogs::FileRequest> requests;
    std::vector<std::string> messages;
    RecordingMain main;
    QPointer<OpenSave> window;

private:
    QTemporaryDir tmp_;
    QString oldDir_;
    Dialogs::MessageFn previousMessage_;
    Dialogs::FileDialogFn previousDialog_;
    QTimer watchdog_;
};

TEST_F(OpenSaveTest, LoadingAsksTheDialogAndShowsTheAnswer)
{
    struct Row {
        int mode;
        const char* command;
        bool saving;
    } rows[] = {{1, "Save", true}, {0, "Open", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        requests.clear();
        // Set before Open, because the dialog is answered while the window is being made.
        answer = Path("plane.kvx");
        Open(row.mode);
        EXPECT_EQ(window->windowTitle().toStdString(), "Open-Save");
        EXPECT_EQ(Caption("FileCmd"), row.command);
        EXPECT_EQ(Caption("CancelCmd"), "Cancel");
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].title.toStdString(), row.command) << "titled as the window's command";
        EXPECT_EQ(requests[0].filter.toStdString(), "all (*.kvx)");
        EXPECT_EQ(requests[0].saving, row.saving);
        EXPECT_EQ(requests[0].defaultSuffix.toStdString(), "kvx");
        EXPECT_EQ(PathText(), answer.toStdString());
        EXPECT_FALSE(window->isModal());
        Press("CancelCmd");
        EXPECT_TRUE(window.isNull()) << "Cancel closes the window";
    }
}

// The dialog opens in an existing folder: one it cannot enter would start it elsewhere
// with the folder's name filled in as the file name.
TEST_F(OpenSaveTest, DialogOpensInAnExistingFolder)
{
    // State: a home folder without "Documents". Action: open the dialog four times, with
    // "Documents" made, then a file chosen in "projects", which is then removed.
    const QByteArray oldHome = qgetenv("HOME");
    // Both variables are saved and restored at the end, so the redirected home folder does not
    // reach later tests.
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    const QString home = Path("home");
    QDir().mkpath(home + "/projects");
    qputenv("HOME", QFile::encodeName(home));
    qunsetenv("XDG_CONFIG_HOME");  // no user-dirs.dirs: the documents folder is ~/Documents
    // Confirms that the documents location resolves inside the fake home, so the expected folders
    // below hold on this machine.
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), home + "/Documents");

    // With no Documents folder yet, the dialog is expected to open in home itself.
    Open(1);  // no Documents yet
    Press("CancelCmd");
    QDir().mkpath(home + "/Documents");
    answer = home + "/projects/first.kvx";
    // The first answer places a file in "projects", so the third request should start there.
    Open(1);
    Press("CancelCmd");
    answer.clear();
    Open(0);  // a cancelled dialog does not move the folder
    Press("CancelCmd");
    // The remembered folder no longer exists, so the fourth request should fall back to Documents.
    QDir(home + "/projects").removeRecursively();
    Open(0);
    Press("CancelCmd");

    qputenv("HOME", oldHome);
    // Restored only if it was set before; otherwise it stays unset.
    if (!oldConfig.isNull()) qputenv("XDG_CONFIG_HOME", oldConfig);
    // Expected: home, Documents, the last folder used, Documents again.
    ASSERT_EQ(requests.size(), 4u);
    const std::vector<QString> expected = {home, home + "/Documents", home + "/projects", home + "/Documents"};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(requests[i].folder.toStdString(), expected[i].toStdString()) << i;
}

// The system's own dialog, as the user sees it: titled after the command, in an existing
// folder, no name filled in.
TEST_F(OpenSaveTest, TheSystemDialogOpensEmptyInAnExistingFolder)
{
    const QByteArray oldHome = qgetenv("HOME");
    const QString home = Path("bare-home");  // no Documents in it
    QDir().mkpath(home);
    qputenv("HOME", QFile::encodeName(home));
    // With no function installed, the test expects a real modal QFileDialog to appear while Open
    // runs.
    Dialogs::SetFileDialogFunction(nullptr);
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode == 1 ? "saving" : "opening");
        std::string title, folder, name;
        bool seen = false;
        // A zero-delay timer fires inside the dialog's modal loop. It records the title, folder
        // and file-name text, then rejects. If no QFileDialog is the active modal widget, `seen`
        // stays false and the assertion below fails.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            seen = true;
            title = dialog->windowTitle().toStdString();
            folder = dialog->directory().absolutePath().toStdString();
            // Read only when such a child exists; otherwise `name` stays empty.
            if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit")) name = edit->text().toStdString();
            dialog->reject();
        });
        Open(mode);
        ASSERT_TRUE(seen);
        EXPECT_EQ(title, mode == 1 ? "Save" : "Open");
        EXPECT_EQ(folder, home.toStdString());
        EXPECT_EQ(name, "");
        Press("CancelCmd");
    }
    qputenv("HOME", oldHome);
}

// A bare name gets ".kvx", so that the open dialog's filter lists it; a name with an
// extension of its own keeps it; opening takes a name as typed.
TEST_F(OpenSaveTest, ANameSavedWithoutExtensionGetsTheProjectOne)
{
    const struct {
        int mode;
        const char* typed;
        const char* used;
    } rows[] = {
        {1, "plane", "plane.kvx"},
        {1, "glider.v2", "glider.v2"},
        {1, "motor.kvx", "motor.kvx"},
        {0, "old-project", "old-project"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        answer = Path(row.typed);
        Open(row.mode);
        EXPECT_EQ(PathText(), Path(row.used).toStdString());
        Press("CancelCmd");
    }
}

TEST_F(OpenSaveTest, SavingWritesTheProjectAndClosesTheWindow)
{
    // Saved with no suffix, this name must end up as plane.kvx, with no file named plain "plane".
    answer = Path("plane");
    Open(1);
    Press("FileCmd");
    EXPECT_TRUE(window.isNull());
    ASSERT_TRUE(Exists(Path("plane.kvx")));
    EXPECT_FALSE(Exists(Path("plane")));
    QFile file(Path("plane.kvx"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // 51 records, each ending in '\n', split into 52 pieces; the last piece is empty. Index 40 is
    // record 41 and index 44 is record 45.
    ASSERT_EQ(lines.size(), 52);  // 51 records, each ended by CR LF
    EXPECT_EQ(lines[40].trimmed().toStdString(), "3") << "the motor place comes from the list";
    EXPECT_EQ(lines[44].trimmed().toStdString(), "5") << "the position comes from the scroll bar";
    EXPECT_TRUE(messages.empty());
}

TEST_F(OpenSaveTest, ASaveThatFailsIsToldWithItsReasonAndNothingIsWritten)
{
    // The folder does not exist, so the write fails; the message must carry both the program's
    // wording and the system's reason.
    answer = Path("missing-folder/plane.kvx");
    Open(1);
    Press("FileCmd");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("not saved"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("No such file or directory"), std::string::npos) << messages[0];
    EXPECT_FALSE(Exists(answer));
    // The window closes even when the save fails.
    EXPECT_TRUE(window.isNull());
}

TEST_F(OpenSaveTest, FileCommandWithoutAChosenFileDoesNothing)
{
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode == 1 ? "saving" : "opening");
        answer.clear();
        // An empty answer leaves the path field empty. A path typed into it afterwards is ignored:
        // the file command writes nothing, calls nothing on the main window and keeps the window
        // open.
        Open(mode);
        EXPECT_EQ(PathText(), "");
        window->findChild<QLineEdit*>("PathText")->setText(Path("typed.kvx"));
        Press("FileCmd");
        ASSERT_FALSE(window.isNull()) << "the window stays open";
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(Exists(Path("typed.kvx")));
        EXPECT_TRUE(main.calls.empty());
        Press("CancelCmd");
    }
}

TEST_F(OpenSaveTest, OpeningReadsTheProjectAndReturnsToTheMainWindowLast)
{
    State.PropMode = "library";
    // The project is written with places 0, 7 and 1, and then the state is reset, so the expected
    // calls can only come from reading the file.
    ASSERT_TRUE(Persist::WriteProject(Path("plane.kvx").toStdString(), {0, 7, 1}).ok);
    MotoComp::InitState(State);
    answer = Path("plane.kvx");
    Open(0);
    Press("FileCmd");
    EXPECT_TRUE(window.isNull());
    // The main window is hidden first and shown last, once the window is gone, so the last entry
    // must be plain "ShowMain".
    const std::vector<std::string> expected = {"HideMain", "name Custom", "motor 0", "option 1",
                                               "scroll 7", "lock 1", "ShowMain"};
    EXPECT_EQ(main.calls, expected);
    EXPECT_TRUE(messages.empty());
}

TEST_F(OpenSaveTest, OpeningAFileThatIsNoProjectChangesNothing)
{
    QFile file(Path("bad.kvx"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Only three records; the expected message reports records 3 to 51 as bad.
    file.write("\"Zuzedad_Oriz v3.02\"\r\n\"01-01-2024\"\r\n\"K\"\r\n");
    file.close();
    answer = Path("bad.kvx");
    Open(0);
    Press("FileCmd");
    // Record 3 does not fit, records 4 to 51 are missing: one message, the main window
    // neither hidden nor set.
    const std::vector<std::string> expected = {std::string(Persist::kProjectCorrupted) +
                                               "\n\rrecords 3 to 51\n\rIt was not opened: nothing has changed."};
    EXPECT_EQ(messages, expected);
    // A failed read leaves the main window neither hidden nor changed.
    EXPECT_TRUE(main.calls.empty());
    EXPECT_TRUE(window.isNull());
}

}  // namespace

namespace {

TEST_F(OpenSaveTest, CaptionNamesTheProjectSavedOrOpenedCleanly)
{
    QWidget mainWindow;
    mainWindow.setWindowTitle("Zuzedad_Oriz v3.02");
    auto run = [&](int mode, const QString& path) {
        answer = path;
        State.OpenSaveMode = mode;
        window = new OpenSave(main, &mainWindow);
        main.window = window;
        window->show();
        Press("FileCmd");
        return mainWindow.windowTitle().toStdString();
    };
    State.PropMode = "library";
    // A clean save or open adds the file name to the caption after a dash.
    EXPECT_EQ(run(1, Path("glider.kvx")), "Zuzedad_Oriz v3.02 \u2014 glider.kvx");
    EXPECT_EQ(run(0, Path("glider.kvx")), "Zuzedad_Oriz v3.02 \u2014 glider.kvx");
    ASSERT_TRUE(messages.empty());

    QFile file(Path("bad.kvx"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\"Zuzedad_Oriz v3.02\"\r\n");
    file.close();
    // After a damaged read, the caption shows no file name.
    EXPECT_EQ(run(0, Path("bad.kvx")), "Zuzedad_Oriz v3.02") << "a damaged read matches no file";
    EXPECT_FALSE(messages.empty());
}

}  // namespace
