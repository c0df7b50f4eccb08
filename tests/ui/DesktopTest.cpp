// The program at home on the desktop: its icon, the keys every window shares, where its
// windows open, the caption naming the project, the guide, the graphs that grow with the
// window, and controls the keyboard drives the way it points.
#include "MainWindowTestSupport.h"

#include <QAction>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QTextBrowser>
#include <QTextDocument>

#include "ui/common/PictureSurface.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Desktop.h"
#include "ui/windows/Guide.h"
#include "ui/windows/MainHelp.h"
#include "ui/windows/PicturesMot.h"
#include "ui/windows/Props.h"

namespace {

// The program's keys, as its start-up installs them, once per test program.
void InstallOnce()
{
    // The static flag keeps Desktop::Install to one call per test program, however many tests call
    // InstallOnce; it runs only after a fixture's SetUp has built the application.
    static bool installed = false;
    if (!installed)
        Desktop::Install(*qApp);
    installed = true;
}

// sendEvent delivers the press and then the release straight to the target, synchronously and with
// no modifiers. The target gets them whether or not it holds the focus, and the application's
// event filters still see them.
void Key(QWidget* target, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// Each case is traced against the area below, whose right edge is 1280 and whose bottom is 680.
// For "room only on the left", 1280 + 480 overflows, so x = 600 − 480 = 120. With no room either
// side, x is pushed to 1280 − 480 = 800. For "anchor low", 500 + 390 > 680, so y = 680 − 390 =
// 290. For "taller", the height is cut to the area's 650.
TEST(DesktopPlacement, BesideTheAnchorInsideTheAvailableArea)
{
    // QRect(0, 30, 1280, 650) spans y 30 to 679, so any window placed inside must start at y ≥ 30.
    const QRect area(0, 30, 1280, 650);  // a panel above
    struct Case {
        const char* what;
        QRect anchor;
        QSize size;
        QRect expected;
    };
    const Case cases[] = {
        {"room on the right", {0, 30, 700, 500}, {480, 390}, {700, 30, 480, 390}},
        {"room only on the left", {600, 60, 680, 500}, {480, 390}, {120, 60, 480, 390}},
        {"no room either side: over the anchor's right part", {100, 30, 1100, 600}, {480, 390}, {800, 30, 480, 390}},
        {"anchor low on the screen: moved up", {0, 500, 600, 100}, {480, 390}, {600, 290, 480, 390}},
        {"anchor above the area: moved down", {0, 0, 600, 100}, {480, 390}, {600, 30, 480, 390}},
        {"taller than the area: shrunk", {0, 30, 600, 300}, {480, 900}, {600, 30, 480, 650}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect r = Desktop::PlaceBeside(c.size, c.anchor, area);
        EXPECT_EQ(r, c.expected);
        // Whatever case is chosen, the result must lie wholly inside the area, not just touch it.
        EXPECT_TRUE(area.contains(r));
    }
}

TEST(DesktopPlacement, ClampedIntoTheScreen)
{
    const QRect screen(0, 0, 1024, 768);
    // The motor picture three quarters across a 1024 px screen.
    EXPECT_EQ(Desktop::ClampInto(QRect(768, 76, 300, 260), screen), QRect(724, 76, 300, 260));
    // 768 + 300 = 1068 overflows the 1024 px screen, so the line above expects x = 1024 − 300 =
    // 724. Here negative coordinates are pulled to 0, and the next rectangle already fits, so it
    // comes back unchanged.
    EXPECT_EQ(Desktop::ClampInto(QRect(-20, -5, 300, 260), screen), QRect(0, 0, 300, 260));
    EXPECT_EQ(Desktop::ClampInto(QRect(10, 10, 300, 260), screen), QRect(10, 10, 300, 260));
}

// The custom flag changes the topic only for some fields. KvText gives Custom only when the flag
// is set, while IescText stays on Parameters even with it. An empty or unknown name falls back to
// General.
TEST(DesktopHelp, TopicNearestTheFocusedField)
{
    struct Case {
        const char* field;
        bool custom;
        HelpTopic topic;
    };
    const Case cases[] = {
        {"KvText", false, HelpTopic::Parameters},   {"KvText", true, HelpTopic::Custom},
        {"MotorCombo", true, HelpTopic::Custom},    {"VbatText", false, HelpTopic::Parameters},
        {"IescText", true, HelpTopic::Parameters},  {"GBeffText", false, HelpTopic::Parameters},
        {"ScrollProp", false, HelpTopic::Propeller}, {"Kpower", false, HelpTopic::Propeller},
        {"PropLock", false, HelpTopic::Propeller},  {"TimeMotOnText", false, HelpTopic::Temperature},
        {"TempText", false, HelpTopic::Temperature}, {"ThrustText", false, HelpTopic::Results},
        {"EtamaxText", false, HelpTopic::Results},  {"LowerOption1", false, HelpTopic::Results},
        {"", false, HelpTopic::General},            {"Whatever", false, HelpTopic::General},
    };
    // The field and flag are streamed into the failure message, so a failing row can be told apart
    // in the loop.
    for (const Case& c : cases)
        EXPECT_EQ(Desktop::TopicForField(c.field, c.custom), c.topic) << c.field << " custom " << c.custom;
}

TEST(DesktopIcon, DrawnFromItsSvg)
{
    // Called first in each test that builds widgets or pixmaps.
    TestApp();
    const QIcon icon = Desktop::AppIcon();
    ASSERT_FALSE(icon.isNull());
    // The icon is rendered at 64×64 and probed at a corner (0,0) and at the centre (32,32).
    const QImage image = icon.pixmap(64, 64).toImage();
    ASSERT_FALSE(image.isNull());
    // Transparent corners around an opaque middle.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(32, 32)), 255);
}

TEST(DesktopCaption, ProjectNameAfterTheTitle)
{
    TestApp();
    QWidget main;
    main.setWindowTitle("Zuzedad_Oriz v3.02");
    // Only the file name follows the title, after an em dash; the directories are dropped.
    Desktop::ShowProjectName(&main, "/home/pilot/planes/glider.kvx");
    EXPECT_EQ(main.windowTitle(), QString::fromUtf8("Zuzedad_Oriz v3.02 \u2014 glider.kvx"));
    // A second call replaces the earlier name instead of appending another one.
    Desktop::ShowProjectName(&main, "/tmp/other.kvx");  // never two names
    EXPECT_EQ(main.windowTitle(), QString::fromUtf8("Zuzedad_Oriz v3.02 \u2014 other.kvx"));
    // A null name restores the bare title.
    Desktop::ShowProjectName(&main, QString());
    EXPECT_EQ(main.windowTitle(), "Zuzedad_Oriz v3.02");
}

TEST(DesktopControls, ScrollBarKeysPointTheWayTheyCount)
{
    TestApp();
    KeyScrollBar bar;
    bar.setRange(0, 100);
    bar.setSingleStep(1);
    bar.setPageStep(10);
    struct Case {
        Qt::Key key;
        int change;
    };
    // Right and Up step by +1 and Left and Down by −1, so the value rises with the direction the
    // keys point. PageUp and PageDown move by the page step of 10.
    const Case cases[] = {{Qt::Key_Right, 1}, {Qt::Key_Up, 1},        {Qt::Key_Left, -1},
                          {Qt::Key_Down, -1}, {Qt::Key_PageUp, 10},   {Qt::Key_PageDown, -10}};
    for (const Case& c : cases) {
        // Resetting to 50 before each key keeps the cases independent and clear of the range ends
        // 0 and 100.
        bar.setValue(50);
        Key(&bar, c.key);
        EXPECT_EQ(bar.value(), 50 + c.change) << "key " << c.key;
    }
}

TEST(DesktopControls, FocusedScrollBarShowsAMark)
{
    TestApp();
    QWidget window;
    auto* bar = new KeyScrollBar(&window);
    bar->setGeometry(10, 10, 200, 18);
    auto* other = new QLineEdit(&window);
    other->setGeometry(10, 40, 100, 20);
    window.show();
    // The window must be active for setFocus to give real focus; without it hasFocus below stays
    // false.
    QApplication::setActiveWindow(&window);
    other->setFocus();
    // Pending focus and paint events are handled first so that the grab shows the unfocused look.
    QApplication::processEvents();
    const QImage without = bar->grab().toImage();
    bar->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(bar->hasFocus());
    // Any difference between the two grabs counts as the focus mark.
    EXPECT_NE(bar->grab().toImage(), without);
}

class DesktopWindowTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        // Each test starts from the loaded window with no messages left over from loading.
        MainWindowTest::SetUp();
        Load();
        messages.clear();
    }
};

TEST_F(DesktopWindowTest, ResultBoxesAreGreyOutOfTheTabChainAndSelectable)
{
    const char* results[] = {"EtamaxText", "I_etamaxText", "PinEtamax", "P_EtamaxText", "N100WText",
                             "PropText", "ImText", "VmotText", "PinPText", "POutPText", "PeffText",
                             "Motrpm", "PrpmText", "PitchSpmsText", "ThrustText", "TorqueText", "TempText"};
    // VbatText is an editable entry, so its base colour is the one a result box must differ from.
    const QColor entryBase = Find<QLineEdit>("VbatText")->palette().color(QPalette::Base);
    for (const char* name : results) {
        QLineEdit* box = Find<QLineEdit>(name);
        EXPECT_TRUE(box->isReadOnly()) << name;
        EXPECT_FALSE(box->focusPolicy() & Qt::TabFocus) << name;
        EXPECT_TRUE(box->focusPolicy() & Qt::ClickFocus) << name << " is selectable for copying";
        // selectAll must cover the whole text, so a click-focused box can be copied.
        EXPECT_NE(box->palette().color(QPalette::Base), entryBase) << name;
        box->selectAll();
        EXPECT_EQ(box->selectedText(), box->text()) << name;
    }
    // Tab from the motor-on time goes past the temperature box to the next entry.
    window->show();
    QApplication::setActiveWindow(window.get());
    QWidget* w = Find<QWidget>("TimeMotOnText");
    // The walk is capped at 60 steps. Every widget that Tab would stop on, meaning one with tab
    // focus that is visible and enabled, is checked against the result list.
    for (int i = 0; i < 60; ++i) {
        w = w->nextInFocusChain();
        if (w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(window.get()) && w->isEnabled()) {
            EXPECT_EQ(std::find(std::begin(results), std::end(results), w->objectName()), std::end(results))
                << w->objectName().toStdString();
        }
    }
}

TEST_F(DesktopWindowTest, CalculatorResultBoxesAreDisplayOnly)
{
    window->findChild<QAction*>("PropsMnu")->trigger();
    // Triggering PropsMnu opens the calculator, and Props::Current returns that instance, or null
    // if none opened.
    Props* props = Props::Current();
    ASSERT_NE(props, nullptr);
    for (const char* name : {"N100WText", "PowerTxt", "ThrustTxt", "PspdTxt", "TorqTxt"}) {
        auto* box = props->findChild<QLineEdit*>(name);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_TRUE(box->isReadOnly()) << name;
        EXPECT_FALSE(box->focusPolicy() & Qt::TabFocus) << name;
        EXPECT_TRUE(box->focusPolicy() & Qt::ClickFocus) << name;
    }
    // qobject_cast returns null unless RpmScroll really is a KeyScrollBar, so this checks that the
    // calculator uses the keyboard-aware bar.
    EXPECT_NE(qobject_cast<KeyScrollBar*>(props->findChild<QScrollBar*>("RpmScroll")), nullptr);
    props->close();
}

TEST_F(DesktopWindowTest, CellCountAndPropellerFollowTheArrowKeys)
{
    for (const char* name : {"ScrollPack", "ScrollProp"}) {
        auto* bar = Find<QScrollBar>(name);
        // With a range under 2 the bar has nowhere to move. Choosing "LiPo 3.7 V" gives the pack
        // bar a range of cells.
        if (bar->maximum() - bar->minimum() < 2) {
            // The pack list must allow cells for its bar to move.
            Find<QComboBox>("PackCombo")->setCurrentIndex(Find<QComboBox>("PackCombo")->findText("LiPo 3.7 V"));
        }
        ASSERT_GE(bar->maximum() - bar->minimum(), 2) << name;
        // Starting mid-range leaves room for one step each way.
        bar->setValue((bar->minimum() + bar->maximum()) / 2);
        const int start = bar->value();
        Key(bar, Qt::Key_Right);
        EXPECT_EQ(bar->value(), start + bar->singleStep()) << name;
        // Left undoes Right, and Down then goes one step below the start, hence start −
        // singleStep.
        Key(bar, Qt::Key_Left);
        Key(bar, Qt::Key_Down);
        EXPECT_EQ(bar->value(), start - bar->singleStep()) << name;
    }
}

TEST_F(DesktopWindowTest, EscapeClosesTheOtherWindowsButNotTheMainOne)
{
    InstallOnce();
    window->show();
    window->findChild<QAction*>("PropsMnu")->trigger();
    QPointer<Props> props = Props::Current();
    ASSERT_FALSE(props.isNull());
    Key(props->findChild<QWidget*>("PropsCombo"), Qt::Key_Escape);
    // A window closed through deleteLater is destroyed only when deferred deletes run. The
    // QPointer then becomes null, so a deleted window and a hidden one both pass.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(props.isNull() || !props->isVisible());

    QPointer<PicturesMot> picture = new PicturesMot(window.get());
    picture->show();
    Key(picture, Qt::Key_Escape);
    EXPECT_FALSE(picture->isVisible());
    // The picture window is parented to the main window; it is deleted here so it does not outlive
    // the test.
    delete picture.data();

    Key(Find<QWidget>("VbatText"), Qt::Key_Escape);
    // Escape in a main-window field must leave the main window open.
    EXPECT_TRUE(window->isVisible());
}

TEST_F(DesktopWindowTest, F1OpensTheTopicOfTheFocusedField)
{
    InstallOnce();
    window->show();
    QApplication::setActiveWindow(window.get());
    struct Case {
        const char* field;
        const char* caption;
    };
    const Case cases[] = {{"TimeMotOnText", "Help (Temperature)"}, {"PropLock", "Help (propeller)"},
                          {"VbatText", "Help (parameters)"}};
    for (const Case& c : cases) {
        QWidget* field = Find<QWidget>(c.field);
        field->setFocus();
        // F1 picks its topic from the focus widget, so the test checks that the intended field
        // really has the focus.
        ASSERT_EQ(window->focusWidget(), field) << c.field;
        QString seen;
        QTimer inside;
        inside.setSingleShot(true);
        // When the timer fires, the handler records the caption of whatever modal widget is active
        // and closes it.
        QObject::connect(&inside, &QTimer::timeout, [&seen] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                seen = modal->windowTitle();
                modal->close();
            }
        });
        Key(field, Qt::Key_F1);
        inside.start(50);
        // Events are pumped for at most 20 rounds of up to 20 ms each, stopping as soon as a
        // caption has been seen.
        for (int i = 0; i < 20 && seen.isEmpty(); ++i) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        EXPECT_EQ(seen.toStdString(), c.caption) << c.field;
    }
}

TEST_F(DesktopWindowTest, GuideOpensFromTheHelpMenuWithItsPictures)
{
    QAction* entry = Find<QAction>("GuideMnu");
    EXPECT_EQ(entry->text(), "User &guide");
    entry->trigger();
    Guide* guide = window->findChild<Guide*>();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    // The guide is expected to open non-modal, so the main window stays usable beside it.
    EXPECT_FALSE(guide->isModal());
    const QTextDocument* doc = guide->Browser()->document();
    EXPECT_TRUE(doc->toPlainText().contains("worked example", Qt::CaseInsensitive));
    EXPECT_TRUE(doc->toPlainText().contains("Limits of a static model"));
    // Rendered, not shown as source.
    EXPECT_FALSE(doc->toPlainText().contains("## "));
    EXPECT_TRUE(doc->toHtml().contains("<img")) << "the screenshots are part of the guide";
    guide->close();
}

TEST_F(DesktopWindowTest, GraphsGrowWithTheWindowAndKeepTheirCoordinates)
{
    auto* eta = Find<PictureSurface>("EtaI_Pict");
    auto* lower = Find<PictureSurface>("Wpict");
    // The scale is read in drawing units before any resize, to compare it afterwards.
    const double width = eta->ScaleWidth(), height = eta->ScaleHeight();
    window->resize(1280, 650);
    window->show();
    QApplication::processEvents();
    const QSize small = eta->size();
    // Going from 1280×650 to 1920×1010 is a growth of 1.5 in width and about 1.55 in height, so
    // requiring more than 1.4 leaves some margin for layout.
    window->resize(1920, 1010);
    QApplication::processEvents();
    EXPECT_GT(eta->width(), small.width() * 1.4);
    EXPECT_GT(eta->height(), small.height() * 1.4);
    EXPECT_GT(lower->height(), lower->minimumHeight() * 1.4);
    EXPECT_EQ(eta->ScaleWidth(), width) << "the drawing keeps its twips";
    EXPECT_EQ(eta->ScaleHeight(), height);
    // Both graphs grow alike.
    EXPECT_NEAR(eta->TwipsPerPixelY(), lower->TwipsPerPixelY(), 0.05 * eta->TwipsPerPixelY());
    // A marker sits at the same place of the drawing, in the grown widget's pixels.
    auto* mark = eta->findChild<QWidget*>("P_Mark");
    ASSERT_NE(mark, nullptr);
    auto* shape = dynamic_cast<Shape*>(mark);
    ASSERT_NE(shape, nullptr);
    // Left() plus 60 drawing units, divided by the twips per pixel, gives the expected pixel x. A
    // tolerance of 2 px absorbs rounding.
    const double centreX = (shape->Left() + 60) / eta->TwipsPerPixelX();
    EXPECT_NEAR(mark->geometry().center().x(), centreX, 2.0);
}

TEST_F(DesktopWindowTest, SmallestWindowFitsA720LineScreenAndScrollsBelowIt)
{
    auto* contents = Find<QWidget>("MainContents");
    const QSize smallest = contents->minimumSizeHint();
    EXPECT_LE(smallest.width(), 1280);
    // The menu bar is added on top because the contents sit below it, so together they must fit
    // within 650 lines.
    EXPECT_LE(smallest.height() + window->menuBar()->sizeHint().height(), 650);
    // 1000×560 is smaller than the minimum contents, so both scroll bars should appear, and the
    // contents keep at least their minimum height instead of being squeezed.
    window->resize(1000, 560);
    window->show();
    QApplication::processEvents();
    auto* scroller = Find<QScrollArea>("MainScroll");
    EXPECT_TRUE(scroller->verticalScrollBar()->isVisible());
    EXPECT_TRUE(scroller->horizontalScrollBar()->isVisible());
    EXPECT_GE(contents->height(), smallest.height()) << "frames are scrolled, not cut";
}

}  // namespace
