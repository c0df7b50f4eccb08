// What makes the program a desktop application: its icon, the keys every window shares
// (F1 for help on the focused field, Escape to close), where windows open, and the main
// window's caption naming the open project.
#pragma once

#include <QIcon>
#include <QRect>
#include <QSize>
#include <QString>

#include "ui/windows/MainHelp.h"

class QApplication;
class QWidget;

namespace Desktop {

// The application icon, drawn from its SVG at the usual sizes.
QIcon AppIcon();

// Sets the icon of every window and installs the F1 / Escape keys for the whole program.
void Install(QApplication& app);

// The help topic nearest to the control named `objectName` of the main window;
// `customMotor` when the custom motor is selected (its fields then have their own topic).
HelpTopic TopicForField(const QString& objectName, bool customMotor);

// Where a window of `size` goes beside `anchor` (right of it, else left of it, else over
// its right edge), top-aligned with it, inside `available`.
QRect PlaceBeside(QSize size, const QRect& anchor, const QRect& available);

// A secondary window placed beside its opener's window, where neither covers the other's
// entries (nothing happens without an opener).
void PlaceBesideOpener(QWidget* window, const QWidget* opener);
// Shown, raised and given the focus: what opening a window that may already be open does.
void Present(QWidget* window);
// `window` moved (and if need be shrunk) to lie inside `available`.
QRect ClampInto(const QRect& window, const QRect& available);
// The available area of the screen `widget` is on (the primary one when none).
QRect AvailableArea(const QWidget* widget);

// The main window's caption: its title, and " — name" once a project was opened or saved.
void ShowProjectName(QWidget* mainWindow, const QString& path);

}  // namespace Desktop
