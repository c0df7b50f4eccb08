#include "ui/windows/Desktop.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>
#include <algorithm>

#include "model/CalcState.h"
#include "ui/windows/MainLink.h"

namespace Desktop {

QIcon AppIcon()
{
    QSvgRenderer renderer(QStringLiteral(":/desktop/com.velmora.zuzedad.svg"));
    QIcon icon;
    if (!renderer.isValid())
        return icon;
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

namespace {

// F1 and Escape for every window, whatever control has the focus.
class DesktopKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || (!widget->isWindow() && !widget->hasFocus()))
            return false;
        QWidget* window = widget->window();
        if (window->windowType() == Qt::Popup)
            return false;  // an open list or menu takes its own keys
        if (key->key() == Qt::Key_F1)
            return Help(window);
        if (key->key() == Qt::Key_Escape)
            return Close(window);
        return false;
    }

private:
    static bool Help(QWidget* window)
    {
        HelpTopic topic = HelpTopic::General;
        const QString name = window->objectName();
        if (dynamic_cast<MainLink*>(window)) {
            const QWidget* focus = window->focusWidget();
            const bool custom = State.MotorIndex == 0;
            topic = TopicForField(focus ? focus->objectName() : QString(), custom);
        } else if (name == "PreferForm") {
            topic = HelpTopic::Preferences;
        } else if (name == "Props") {
            topic = HelpTopic::Propeller;
        } else if (name == "MainHelp") {
            return false;
        }
        // After the key has been handled: the help window runs its own event loop.
        QTimer::singleShot(0, window, [window, topic] { ShowHelp(topic, window); });
        return true;
    }

    static bool Close(QWidget* window)
    {
        // Closing the main window ends the program, and dialogs already know Escape.
        if (dynamic_cast<MainLink*>(window) || qobject_cast<QDialog*>(window))
            return false;
        window->close();
        return true;
    }
};

}  // namespace

void Install(QApplication& app)
{
    QApplication::setWindowIcon(AppIcon());
    app.installEventFilter(new DesktopKeys(&app));
}

HelpTopic TopicForField(const QString& name, bool customMotor)
{
    static const QStringList motor = {"MotorCombo", "RppText", "IoText", "VoText", "KvText",
                                      "ImaxText", "TimaxText", "WeText", "MechCmd"};
    static const QStringList parameters = {"PackCombo", "ScrollPack", "VbatText", "RibatText",
                                           "ImaxESCText", "RiESCText", "IescText",
                                           "GBratioText", "GBeffText"};
    static const QStringList propeller = {"OptionProp0", "OptionProp1", "OptionProp2", "PropLock",
                                          "Poptimum", "ScrollProp", "PropText", "PdiamText",
                                          "PpitchText", "NblText", "Kpower", "K2text",
                                          "N100WText", "PropSpeedCmd"};
    static const QStringList temperature = {"TimeMotOnText", "TempText"};
    static const QStringList results = {"ImText", "VmotText", "PinPText", "POutPText", "PeffText",
                                        "Motrpm", "PrpmText", "PitchSpmsText", "ThrustText",
                                        "TorqueText", "MorePerfsCmd", "EtamaxText", "I_etamaxText",
                                        "PinEtamax", "P_EtamaxText", "LowerOption0", "LowerOption1",
                                        "LowerOption2", "EtaI_Pict", "Wpict"};
    if (motor.contains(name))
        return customMotor ? HelpTopic::Custom : HelpTopic::Parameters;
    if (parameters.contains(name))
        return HelpTopic::Parameters;
    if (propeller.contains(name))
        return HelpTopic::Propeller;
    if (temperature.contains(name))
        return HelpTopic::Temperature;
    if (results.contains(name))
        return HelpTopic::Results;
    return HelpTopic::General;
}

QRect ClampInto(const QRect& window, const QRect& available)
{
    QRect r(window.topLeft(), window.size().boundedTo(available.size()));
    r.moveLeft(std::clamp(r.left(), available.left(), available.right() - r.width() + 1));
    r.moveTop(std::clamp(r.top(), available.top(), available.bottom() - r.height() + 1));
    return r;
}

void PlaceBesideOpener(QWidget* window, const QWidget* opener)
{
    if (!opener)
        return;
    const QWidget* main = opener->window();
    window->setGeometry(PlaceBeside(window->size(), main->frameGeometry(), AvailableArea(main)));
}

void Present(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

QRect PlaceBeside(QSize size, const QRect& anchor, const QRect& available)
{
    QRect r(QPoint(anchor.right() + 1, anchor.top()), size);
    if (r.right() > available.right()) {
        const QRect left(QPoint(anchor.left() - size.width(), anchor.top()), size);
        // Neither side has the room: the window covers the main window's right part,
        // which holds the graphs, rather than its entries.
        if (left.left() >= available.left())
            r = left;
    }
    return ClampInto(r, available);
}

QRect AvailableArea(const QWidget* widget)
{
    const QScreen* screen = widget ? widget->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void ShowProjectName(QWidget* mainWindow, const QString& path)
{
    if (!mainWindow)
        return;
    QString title = mainWindow->property("programTitle").toString();
    if (title.isEmpty()) {
        title = mainWindow->windowTitle();
        mainWindow->setProperty("programTitle", title);
    }
    const QString name = QFileInfo(path).fileName();
    mainWindow->setWindowTitle(name.isEmpty() ? title : title + QString::fromUtf8(" \u2014 ") + name);
}

}  // namespace Desktop
