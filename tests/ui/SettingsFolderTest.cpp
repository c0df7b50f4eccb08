// The settings folder at start-up: made and entered when it can be; when it cannot, one
// message and a run that neither reads nor writes a settings file where it was started.
#include "MainWindowTestSupport.h"

#include <QAction>
#include <QFile>
#include <QStandardPaths>

#include "ui/windows/SettingsFolder.h"

namespace {

class SettingsFolderTest : public MainWindowTest {
protected:
    static QByteArray ReadAll(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void WriteAll(const QString& path, const QByteArray& content)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
};

TEST_F(SettingsFolderTest, AMissingFolderIsMadeAndEntered)
{
    const QString folder = QDir::current().filePath("config/Velmora/Zuzedad_Oriz");
    EXPECT_TRUE(SettingsFolder::Enter(folder));
    EXPECT_EQ(QDir::currentPath(), QDir(folder).canonicalPath());
    EXPECT_TRUE(messages.empty());
}

TEST_F(SettingsFolderTest, AFolderThatCannotBeMadeIsToldOnceAndNoSettingsAreUsed)
{
    // State: the folder the program starts from holds a settings file of its own, and the
    // settings folder would have to be made inside a plain file.
    const QString start = QDir::currentPath();
    WriteAll("blocker", "a file, not a folder");
    const QByteArray strangers = "\"Another program\"\r\n\"01-01-2024\"\r\n\"F\"\r\n";
    WriteAll("Velmora.ini", strangers);

    // Action: the start-up routine's steps.
    const bool entered = SettingsFolder::Enter(QDir(start).filePath("blocker/Velmora/Zuzedad_Oriz"));
    if (!entered)
        window->KeepNoSettings();
    Load();
    window->Change_Motor_Source();
    window->findChild<QAction*>("QuitMnu")->trigger();

    // Expected: one message naming the folder and why; the starting folder stays the
    // current one, and its settings file was neither read (no new-release message, the
    // units as they start) nor written.
    EXPECT_FALSE(entered);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("blocker/Velmora/Zuzedad_Oriz"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("Not a directory"), std::string::npos) << messages[0];
    EXPECT_EQ(QDir::currentPath(), start);
    EXPECT_EQ(State.TempUnit, "C");
    EXPECT_EQ(ReadAll("Velmora.ini"), strangers);
    QStringList entries = QDir(start).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    entries.sort();
    EXPECT_EQ(entries, (QStringList{"Velmora.ini", "blocker"}));
}

// The same through the per-user configuration folder the program asks the system for.
TEST_F(SettingsFolderTest, TheUsersConfigurationFolderThatCannotBeMadeIsTold)
{
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    WriteAll("not-a-folder", "");
    const QString config = QDir::current().filePath("not-a-folder");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    const QString start = QDir::currentPath();
    const bool entered = SettingsFolder::Enter();
    const QString asked = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
    ASSERT_TRUE(asked.startsWith(config)) << asked.toStdString();
    EXPECT_FALSE(entered);
    EXPECT_EQ(QDir::currentPath(), start);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(asked.toStdString()), std::string::npos) << messages[0];
}

}  // namespace
