// The airspeed window over the real main window loaded as at start-up: it opens from the
// menu and the button without blocking, starts at the main window's operating point and
// follows every recalculation, shows the preferences' speed unit, keeps what is not
// finite out of its table, and copies and saves the table.
#include "MainWindowTestSupport.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QTableWidget>
#include <cmath>

#include "format/Units.h"
#include "model/Airspeed.h"
#include "ui/common/PictureSurface.h"
#include "ui/windows/AirspeedWindow.h"

namespace {

class AirspeedWindowTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Load();
        messages.clear();
    }

    AirspeedWindow* OpenByButton()
    {
        Find<QPushButton>("AirspeedCmd")->click();
        AirspeedWindow* w = AirspeedWindow::Current();
        EXPECT_NE(w, nullptr);
        return w;
    }

    template <class T>
    T* In(AirspeedWindow* w, const char* name)
    {
        T* child = w->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Every cell of the table, header included, is a finite number or a header text.
    static void ExpectTableFinite(QTableWidget* table)
    {
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c) {
                ASSERT_NE(table->item(r, c), nullptr) << r << "," << c;
                bool ok = false;
                const double v = table->item(r, c)->text().toDouble(&ok);
                EXPECT_TRUE(ok && std::isfinite(v)) << r << "," << c << ": "
                                                    << table->item(r, c)->text().toStdString();
            }
    }
};

TEST_F(AirspeedWindowTest, OpensOnceFromMenuAndButtonWithoutBlocking)
{
    AirspeedWindow* w = OpenByButton();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    Find<QAction>("AirspeedMnu")->trigger();
    EXPECT_EQ(AirspeedWindow::Current(), w);
    EXPECT_TRUE(messages.empty());
}

TEST_F(AirspeedWindowTest, StartsAtTheMainWindowsPointAndFollowsEveryRecalculation)
{
    // State: the window open over the start-up configuration.
    AirspeedWindow* w = OpenByButton();
    ASSERT_NE(w, nullptr);
    QTableWidget* table = In<QTableWidget>(w, "AirspeedTable");
    ASSERT_TRUE(w->Curve().valid);
    EXPECT_EQ(w->Curve().hot.points[0].thrust, State.Thrust);
    EXPECT_EQ(w->Curve().hot.points[0].current, State.Im);
    EXPECT_EQ(table->rowCount(), MotoComp::kAirspeedSteps + 1);
    ExpectTableFinite(table);

    struct Step {
        const char* name;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"next propeller", [this] {
             QScrollBar* bar = Find<QScrollBar>("ScrollProp");
             bar->setValue(bar->value() < bar->maximum() ? bar->value() + 1 : bar->value() - 1);
         }},
        {"generic propellers", [this] { window->CheckPropOption(0); }},
        {"another motor", [this] {
             QComboBox* motors = Find<QComboBox>("MotorCombo");
             motors->setCurrentIndex(motors->currentIndex() == 3 ? 4 : 3);
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const double before = w->Curve().cold.zeroThrustSpeed;
        // Action: a change on the main window (the window follows once the action is over).
        step.act();
        QApplication::processEvents();
        // Expected: the window's curve starts at the main window's new point.
        ASSERT_TRUE(w->Curve().valid);
        EXPECT_EQ(w->Curve().hot.points[0].thrust, State.Thrust);
        EXPECT_EQ(w->Curve().hot.points[0].current, State.Im);
        EXPECT_EQ(w->Curve().hot.points[0].propRpm, State.Prpm);
        EXPECT_NE(w->Curve().cold.zeroThrustSpeed, before);
        ExpectTableFinite(table);
    }
    // The main window's state still holds no airspeed.
    EXPECT_EQ(State.Airspeed, 0.0);
}

TEST_F(AirspeedWindowTest, SpeedsInThePreferencesUnit)
{
    AirspeedWindow* w = OpenByButton();
    ASSERT_NE(w, nullptr);
    QTableWidget* table = In<QTableWidget>(w, "AirspeedTable");
    for (const char* label : {"km/h", "mile/h", "m/s"}) {
        SCOPED_TRACE(label);
        State.SpeedUnit = label;
        window->UpDateProp();
        QApplication::processEvents();
        EXPECT_EQ(table->horizontalHeaderItem(0)->text().toStdString(), std::string("Airspeed ") + label);
        const Units::Unit& u = *Units::Find(Units::Quantity::Speed, label);
        const int last = table->rowCount() - 1;
        ASSERT_GT(last, 0);
        EXPECT_NEAR(table->item(last, 0)->text().toDouble(),
                    Units::ToShown(u, w->Curve().cold.points[MotoComp::kAirspeedSteps].airspeed), 0.051);
    }
}

TEST_F(AirspeedWindowTest, NoLoadPropellerLeavesAnEmptyTableAndABlankReadout)
{
    AirspeedWindow* w = OpenByButton();
    ASSERT_NE(w, nullptr);
    window->CheckPropOption(2);  // the no-load propeller
    QApplication::processEvents();
    EXPECT_FALSE(w->Curve().valid);
    QTableWidget* table = In<QTableWidget>(w, "AirspeedTable");
    EXPECT_EQ(table->rowCount(), 0);
    PictureSurface* pict = In<PictureSurface>(w, "AirspeedThrustPict");
    QMouseEvent move(QEvent::MouseMove, QPointF(pict->width() / 2.0, pict->height() / 2.0),
                     pict->mapToGlobal(QPointF(pict->width() / 2.0, pict->height() / 2.0)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pict, &move);
    EXPECT_EQ(In<QLabel>(w, "AirspeedReadout")->text().trimmed().toStdString(), "");
    // Back to a propeller: the curve comes back.
    window->CheckPropOption(1);
    QApplication::processEvents();
    EXPECT_TRUE(w->Curve().valid);
    EXPECT_GT(table->rowCount(), 0);
}

TEST_F(AirspeedWindowTest, ReadoutFollowsTheMouseOverEitherGraph)
{
    AirspeedWindow* w = OpenByButton();
    ASSERT_NE(w, nullptr);
    QLabel* readout = In<QLabel>(w, "AirspeedReadout");
    for (const char* name : {"AirspeedThrustPict", "AirspeedCurrentPict"}) {
        SCOPED_TRACE(name);
        PictureSurface* pict = In<PictureSurface>(w, name);
        auto moveTo = [&](double fx) {
            const QPointF at(pict->width() * fx, pict->height() / 2.0);
            QMouseEvent move(QEvent::MouseMove, at, pict->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(pict, &move);
            return readout->text().toStdString();
        };
        const std::string left = moveTo(0.4);
        const std::string right = moveTo(0.7);
        EXPECT_NE(left.find("thrust"), std::string::npos) << left;
        EXPECT_NE(left.find("m/s"), std::string::npos) << left;
        EXPECT_NE(left, right);
        EXPECT_EQ(left.find("nan"), std::string::npos) << left;
    }
}

TEST_F(AirspeedWindowTest, TableCopiesAsTextAndSavesAsCsvThroughTheFileDialog)
{
    AirspeedWindow* w = OpenByButton();
    ASSERT_NE(w, nullptr);
    QTableWidget* table = In<QTableWidget>(w, "AirspeedTable");
    In<QPushButton>(w, "AirspeedCopyCmd")->click();
    const QStringList copied = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(copied.size(), table->rowCount() + 1);
    EXPECT_EQ(copied[0].split('\t').size(), table->columnCount());

    const QString path = QDir::current().filePath("airspeed.csv");
    QString asked;
    const Dialogs::FileDialogFn previous = Dialogs::SetFileDialogFunction([&](const Dialogs::FileRequest& r) {
        asked = r.filter;
        return path;
    });
    In<QPushButton>(w, "AirspeedCsvCmd")->click();
    Dialogs::SetFileDialogFunction(previous);
    EXPECT_TRUE(asked.contains("*.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), table->rowCount() + 1);
    for (int r = 1; r < lines.size(); ++r) {
        const QStringList cells = lines[r].split(',');
        ASSERT_EQ(cells.size(), table->columnCount()) << r;
        EXPECT_EQ(cells, copied[r].split('\t')) << r;
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(AirspeedWindowTest, GraphsExportAsTheMainWindowsDo)
{
    AirspeedWindow* w = OpenByButton();
    ASSERT_NE(w, nullptr);
    PictureSurface* pict = In<PictureSurface>(w, "AirspeedThrustPict");
    QMenu* menu = pict->CreateContextMenu(pict);
    QStringList entries;
    for (QAction* a : menu->actions())
        entries << a->text();
    EXPECT_EQ(entries.join('|').toStdString(), "Copy|Save as PNG...|Save as PDF...");
    delete menu;
    const QString png = QDir::current().filePath("thrust.png");
    ASSERT_TRUE(pict->SavePng(png));
    QImage image(png);
    EXPECT_FALSE(image.isNull());
}

}  // namespace
