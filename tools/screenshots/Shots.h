// What both screenshot tools share: letting the event loop settle, then grabbing a window
// into the output folder.
#pragma once

#include <QApplication>
#include <QDir>
#include <QWidget>
#include <cstdio>

namespace Shots {

// The folder the pictures go to (absolute).
inline QString& OutFolder()
{
    static QString folder;
    return folder;
}

inline void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

inline void Save(QWidget* w, const QString& name)
{
    Settle();
    const QString path = QDir(OutFolder()).filePath(name);
    w->grab().save(path);
    std::printf("%s %dx%d\n", qPrintable(path), w->width(), w->height());
}

}  // namespace Shots
