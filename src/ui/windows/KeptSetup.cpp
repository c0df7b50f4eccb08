#include "ui/windows/KeptSetup.h"

#include <QFile>
#include <QSaveFile>
#include <optional>

namespace KeptSetup {

namespace {
std::optional<MotoComp::SetupSnapshot> g_kept;
bool g_read = false;
}  // namespace

const MotoComp::SetupSnapshot* Current()
{
    if (!g_read) {
        g_read = true;
        g_kept.reset();
        QFile file(kFileName);
        if (file.open(QIODevice::ReadOnly))
            g_kept = MotoComp::SnapshotFromText(file.readAll().toStdString());
    }
    return g_kept ? &*g_kept : nullptr;
}

bool Keep(const MotoComp::SetupSnapshot& a)
{
    g_kept = a;
    g_read = true;
    QSaveFile file(kFileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const std::string text = MotoComp::SnapshotText(a);
    file.write(text.data(), static_cast<qint64>(text.size()));
    return file.commit();
}

void Forget()
{
    g_kept.reset();
    g_read = true;
    QFile::remove(kFileName);
}

void Reload() { g_read = false; }

}  // namespace KeptSetup
