// Writing replaces a file whole or not at all: a failure on the way leaves the previous
// file as it was, is reported with its reason, and the settings warning comes once a run.
#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "PersistFixture.h"
#include "persist/KeyedRecords.h"

namespace {

using namespace PersistTest;
using Persist::WriteIni;
using Persist::WriteProject;

// Lowers the largest file this process may write, as a full disk would, for its lifetime.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // write then fails with EFBIG
        rlimit lower = saved_;
        lower.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

class PersistWriteTest : public Fixture {
protected:
    std::string WriteOldSettings()
    {
        EXPECT_TRUE(WriteIni(Persist::PlacesFromState(), Recorder()).ok);
        return ReadAll("Velmora.ini");
    }
};

TEST_F(PersistWriteTest, FullDiskMidwayLeavesTheOldSettingsIntact)
{
    const std::string old = WriteOldSettings();
    ASSERT_GT(old.size(), 300u);
    FillDistinctState();
    Persist::WriteResult r;
    {
        FileSizeLimit limit(200);
        r = WriteIni(Persist::PlacesFromState(), Recorder());
    }
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.reason.empty());
    EXPECT_EQ(ReadAll("Velmora.ini"), old);
    EXPECT_EQ(Entries(), std::vector<std::string>{"Velmora.ini"}) << "no temporary file left";
}

TEST_F(PersistWriteTest, WriterKilledMidwayLeavesTheOldSettingsIntact)
{
    const std::string old = WriteOldSettings();
    FillDistinctState();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The default action of the signal kills the writer in the middle of its write.
        rlimit lower{};
        getrlimit(RLIMIT_FSIZE, &lower);
        lower.rlim_cur = 200;
        setrlimit(RLIMIT_FSIZE, &lower);
        std::signal(SIGXFSZ, SIG_DFL);
        WriteIni(Persist::PlacesFromState(), nullptr);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer was expected to be killed";
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(ReadAll("Velmora.ini"), old);

    // The next run reads the old file without a message.
    StartUpState();
    Persist::InputIni(Recorder());
    EXPECT_TRUE(messages.empty());
}

TEST_F(PersistWriteTest, SettingsThatCannotBeWrittenAreToldOncePerRun)
{
    fs::create_directory("Velmora.ini");  // the rename cannot replace a folder
    for (int i = 0; i < 3; ++i) {
        const auto r = WriteIni(Persist::PlacesFromState(), Recorder());
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.reason.empty());
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Velmora.ini"), std::string::npos) << messages[0];
    EXPECT_TRUE(fs::is_directory("Velmora.ini"));
    EXPECT_EQ(Entries(), std::vector<std::string>{"Velmora.ini"}) << "no temporary file left";

    Persist::ResetIniWarning();
    WriteIni(Persist::PlacesFromState(), Recorder());
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(PersistWriteTest, ReadOnlyFolderKeepsTheOldSettings)
{
    if (geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind the superuser";
    const std::string old = WriteOldSettings();
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    FillDistinctState();
    const auto r = WriteIni(Persist::PlacesFromState(), Recorder());
    fs::permissions(folder_, fs::perms::owner_all);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(ReadAll("Velmora.ini"), old);
}

TEST_F(PersistWriteTest, ProjectFailuresCarryTheirReason)
{
    struct Row {
        const char* name;
        std::string path;
        std::function<void()> prepare;
    } rows[] = {
        {"folder that does not exist", "no/such/folder/a.kvx", [] {}},
        {"a folder in the file's place", "taken.kvx", [] { fs::create_directory("taken.kvx"); }},
        {"empty name", "", [] {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.prepare();
        const auto before = Entries();
        const auto r = WriteProject(row.path, Persist::PlacesFromState());
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.reason.empty());
        EXPECT_EQ(Entries(), before);
    }
    EXPECT_TRUE(messages.empty()) << "the project writer leaves telling the user to its caller";
}

// A reader of the releases before reads 51 records and stops: what follows them is for
// the readers that know it.
TEST_F(PersistWriteTest, ProjectIsTheFirst51SettingsRecordsThenKeyedOnesAndReplacesAnOldFileWhole)
{
    FillDistinctState();
    WriteAll("plane.kvx", std::string(5000, 'x'));
    ASSERT_TRUE(WriteProject("plane.kvx", {7, 42, 0}).ok);
    ASSERT_TRUE(WriteIni({7, 42, 0}, Recorder()).ok);
    auto project = ReadLines("plane.kvx");
    auto settings = ReadLines("Velmora.ini");
    ASSERT_EQ(project.size(), 56u);
    ASSERT_EQ(settings.size(), 53u);
    project[1] = settings[1] = "";  // the dates may straddle midnight
    settings.resize(51);
    EXPECT_EQ(std::vector<std::string>(project.begin(), project.begin() + 51), settings);
    for (std::size_t i = 51; i < project.size(); ++i)
        EXPECT_TRUE(Persist::SplitKeyed(project[i])) << project[i];
}

// A settings file kept elsewhere through a symbolic link: the file it points at gets the
// settings, the link stays a link, and no temporary file is left on either side.
TEST_F(PersistWriteTest, ALinkedSettingsFileIsWrittenThroughTheLink)
{
    fs::create_directories("dotfiles/zuzedad");
    WriteAll("dotfiles/zuzedad/Velmora.ini", "old");
    fs::create_symlink("dotfiles/zuzedad/Velmora.ini", "Velmora.ini");
    fs::permissions("dotfiles/zuzedad/Velmora.ini", fs::perms::owner_read | fs::perms::owner_write);
    FillDistinctState();
    ASSERT_TRUE(WriteIni({7, 42, 0}, Recorder()).ok);
    EXPECT_TRUE(fs::is_symlink("Velmora.ini"));
    EXPECT_EQ(fs::read_symlink("Velmora.ini"), "dotfiles/zuzedad/Velmora.ini");
    EXPECT_EQ(ReadLines("dotfiles/zuzedad/Velmora.ini").size(), 53u);
    EXPECT_EQ(fs::status("dotfiles/zuzedad/Velmora.ini").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Entries().size(), 2u) << "the link and the folder only";
    std::size_t inFolder = 0;
    for (const auto& e : fs::directory_iterator("dotfiles/zuzedad")) inFolder += e.exists();
    EXPECT_EQ(inFolder, 1u);

    // A link to a link, absolute, to a file not yet written.
    fs::remove("Velmora.ini");
    fs::create_symlink(folder_ / "dotfiles/zuzedad/second.ini", "Velmora.ini");
    fs::create_symlink("third.ini", "dotfiles/zuzedad/second.ini");
    ASSERT_TRUE(WriteIni({7, 42, 0}, Recorder()).ok);
    EXPECT_TRUE(fs::is_symlink("Velmora.ini"));
    EXPECT_TRUE(fs::is_symlink("dotfiles/zuzedad/second.ini"));
    EXPECT_EQ(ReadLines("dotfiles/zuzedad/third.ini").size(), 53u);

    StartUpState();
    Persist::InputIni(Recorder());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(State.PdimUnit, "cm") << "read back through the links";
}

TEST_F(PersistWriteTest, ReplacingKeepsThePermissionsOfTheOldFile)
{
    WriteAll("plane.kvx", "old");
    fs::permissions("plane.kvx", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WriteProject("plane.kvx", Persist::PlacesFromState()).ok);
    EXPECT_EQ(fs::status("plane.kvx").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
