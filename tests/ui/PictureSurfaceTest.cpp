// The Qt picture: the kept drawing is painted in device pixels, survives repaints,
// clears with Cls, and exports at print resolution through the context menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <memory>

#include "ui/GraphTestSupport.h"
#include "ui/main/Graphs.h"
#include "ui/common/PictureSurface.h"

#include "UiTestSupport.h"

namespace {

constexpr Colour kRed = 0xFF0000;
constexpr Colour kGreen = 0x00FF00;
constexpr Colour kYellow = 0xFFFF00;
constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;

Colour At(const QImage& image, double x, double y)
{
    return static_cast<Colour>(image.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF);
}

int CountColour(const QImage& image, Colour c)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (At(image, x, y) == c) ++n;
    return n;
}

// Pixels close to c on a black background: smoothed text and slanted lines blend
// their edges, so their pure colour covers only part of them.
int CountNear(const QImage& image, Colour c)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int dr = qRed(p) - ((c >> 16) & 0xFF), dg = qGreen(p) - ((c >> 8) & 0xFF), db = qBlue(p) - (c & 0xFF);
            if (dr * dr + dg * dg + db * db < 80 * 80) ++n;
        }
    return n;
}

// The save dialog's answer, set by each test.
QString g_savePath;
int g_dialogCalls = 0;
QString AnswerSaveDialog(QWidget*, const QString&, const QString&)
{
    ++g_dialogCalls;
    return g_savePath;
}

class PictureSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApp();
        previousDialog_ = PictureSurface::saveFileDialog;
        PictureSurface::saveFileDialog = AnswerSaveDialog;
        g_dialogCalls = 0;
        ASSERT_TRUE(dir_.isValid());
        pict_ = std::make_unique<PictureSurface>(5415, 2655);
        tpp_ = pict_->TwipsPerPixel();
    }
    void TearDown() override { PictureSurface::saveFileDialog = previousDialog_; }

    // Black picture with a red solid line across at 1500 twips, a dotted green one at
    // 300, a green point at (1500, 1200) and yellow text at (3000, 600).
    void DrawSample()
    {
        PictureSurface& p = *pict_;
        p.SetBackColor(kBlack);
        p.SetForeColor(kYellow);
        p.Cls();
        p.SetDrawStyle(kDrawSolid);
        p.Line(0, 1500, 5400, 1500, kRed);
        p.SetDrawStyle(kDrawDot);
        p.Line(0, 300, 5400, 300, kGreen);
        p.PSet(1500, 1200, kGreen);
        p.SetCurrentX(3000);
        p.SetCurrentY(600);
        p.Print("Test label");
    }

    PictureSurface::SaveFileDialogFn previousDialog_ = nullptr;
    QTemporaryDir dir_;
    std::unique_ptr<PictureSurface> pict_;
    double tpp_ = 15;
};

TEST_F(PictureSurfaceTest, SizeAndScaleInTwips)
{
    EXPECT_NEAR(pict_->ScaleWidth(), 5415, tpp_);
    EXPECT_NEAR(pict_->ScaleHeight(), 2655, tpp_);
    EXPECT_GT(pict_->TextHeight("A"), 100);  // a readable font is some 8 to 20 pixels high
    EXPECT_LT(pict_->TextHeight("A"), 20 * tpp_ + 1);
    EXPECT_GT(pict_->TextWidth("WWW"), pict_->TextWidth("iii"));
    EXPECT_NEAR(pict_->TextWidth("100"), 3 * pict_->TextWidth("0"), 1);
}

TEST_F(PictureSurfaceTest, CurrentPointRules)
{
    PictureSurface& p = *pict_;
    p.SetBackColor(kBlack);
    p.Cls();
    EXPECT_EQ(p.CurrentPoint(), QPointF(0, 0));
    p.PSet(100, 200, kRed);
    p.PSetStep(10, -20, kBlack);  // back colour: moves the pen only
    EXPECT_EQ(p.CurrentPoint(), QPointF(110, 180));
    EXPECT_EQ(p.KeptOperations(), 1);
    p.LineTo(500, 180, kRed);
    EXPECT_EQ(p.CurrentPoint(), QPointF(500, 180));
    p.Print("x");
    EXPECT_EQ(p.CurrentPoint(), QPointF(0, 180 + p.TextHeight("x")));
    p.SetDrawStyle(kDrawTransparent);
    const int kept = p.KeptOperations();
    p.Line(0, 0, 100, 100, kRed);  // transparent: nothing to keep, the pen still moves
    EXPECT_EQ(p.KeptOperations(), kept);
    EXPECT_EQ(p.CurrentPoint(), QPointF(100, 100));
}

TEST_F(PictureSurfaceTest, KeptDrawingIsPaintedAndSurvivesRepaint)
{
    DrawSample();
    const QImage first = pict_->grab().toImage();
    const double s = first.width() / (5415 / tpp_);  // device pixels per screen pixel
    EXPECT_EQ(At(first, 100 / tpp_ * s, 1500 / tpp_ * s), kRed);
    EXPECT_EQ(At(first, 4000 / tpp_ * s, 1500 / tpp_ * s), kRed);
    EXPECT_EQ(At(first, 1500 / tpp_ * s, 1200 / tpp_ * s), kGreen);
    EXPECT_EQ(At(first, 1000 / tpp_ * s, 2200 / tpp_ * s), kBlack);
    EXPECT_GT(CountNear(first, kYellow), 20);  // the text
    // Dotted: one pixel on, one off along the green line.
    int on = 0, off = 0;
    for (int x = 10; x < 110; ++x) (At(first, x * s, 300 / tpp_ * s) == kGreen ? on : off)++;
    EXPECT_NEAR(on, 50, 2);
    EXPECT_NEAR(off, 50, 2);

    pict_->repaint();
    EXPECT_EQ(pict_->grab().toImage(), first);
}

// A drawing as the plot engine makes one: a frame that it marks, then a curve of
// slanted pieces on top.
struct Framed {
    std::string label;  // printed in the frame
    double gridY;       // the first grid line
    double lift;        // raises the curve
    Colour back;
};

void DrawFramed(PictureSurface& p, const Framed& f)
{
    p.SetBackColor(f.back);
    p.SetForeColor(kYellow);
    p.Cls();
    p.SetDrawStyle(kDrawDot);
    for (int k = 0; k < 6; ++k)
        p.Line(300, f.gridY + k * 400, 5000, f.gridY + k * 400, kGreen);
    p.SetCurrentX(100);
    p.SetCurrentY(100);
    p.Print(f.label);
    p.SetDrawStyle(kDrawSolid);
    p.Line(300, 2400, 5000, 2400, kRed);
    p.Line(300, 0, 300, 2400, kRed);
    p.MarkBackground();
    p.PSet(300, 2400 - f.lift, kYellow);
    for (int k = 1; k <= 10; ++k)
        p.LineTo(300 + k * 470, 2400 - f.lift - k * k * 20, kYellow);
}

// The picture keeps the marked frame of one drawing to show under the next: whatever
// changed in between, what it shows is what a picture drawing only the second shows.
TEST_F(PictureSurfaceTest, KeptFrameShowsWhatAFreshPictureShows)
{
    const Framed base{"100", 300, 0, kBlack};
    struct Case {
        const char* what;
        Framed second;
        int fontPoints;  // 0: the font stays
        bool grow;       // the picture is stretched by its layout in between
    } cases[] = {
        {"the same drawing again", base, 0, false},
        {"the curve moved", {"100", 300, 150, kBlack}, 0, false},
        {"a label changed", {"200", 300, 150, kBlack}, 0, false},
        {"the grid moved", {"100", 320, 150, kBlack}, 0, false},
        {"the back colour changed", {"100", 300, 150, kWhite}, 0, false},
        {"the font changed", {"100", 300, 150, kBlack}, 12, false},
        {"the picture grew", {"100", 300, 150, kBlack}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PictureSurface kept(5415, 2655), fresh(5415, 2655);
        DrawFramed(kept, base);
        const double width = kept.TextWidth("100");
        kept.grab();  // painted once: the frame is kept from here on
        for (PictureSurface* p : {&kept, &fresh}) {
            if (c.fontPoints) {
                QFont f = p->font();
                f.setPointSize(c.fontPoints);
                p->setFont(f);
            }
            if (c.grow)
                p->resize(p->width() * 3 / 2, p->height());
        }
        DrawFramed(kept, c.second);
        DrawFramed(fresh, c.second);
        EXPECT_EQ(kept.grab().toImage(), fresh.grab().toImage());
        if (c.fontPoints) {
            EXPECT_GT(kept.TextWidth("100"), width);  // measured again in the new font
        }
    }
}

// On the screen a redraw that keeps the frame repaints only where the changed operations
// lie, or nothing when the drawing came out the same: after a run of redraws, what the
// screen shows is what a picture showing only the last drawing shows.
TEST_F(PictureSurfaceTest, ScreenFollowsRedrawsLikeAFreshPicture)
{
    PictureSurface kept(5415, 2655);
    kept.setWindowFlag(Qt::FramelessWindowHint);
    kept.show();
    const auto settle = [] {
        for (int k = 0; k < 3; ++k)
            QApplication::processEvents();
    };
    const auto onScreen = [](PictureSurface& p) {
        return p.screen()->grabWindow(p.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const Framed steps[] = {
        {"100", 300, 0, kBlack},    {"100", 300, 0, kBlack},    // the same again: nothing to repaint
        {"100", 300, 40, kBlack},   {"100", 300, 600, kBlack},  // the curve moves a little, then far
        {"200", 300, 600, kBlack},  {"200", 300, 0, kBlack},    // a label of the frame, then the curve
        {"200", 340, 0, kBlack},    {"200", 340, 10, kWhite},   // the grid, then the back colour
        {"200", 340, 300, kWhite},
    };
    DrawFramed(kept, steps[0]);
    settle();
    const QImage first = onScreen(kept);
    ASSERT_FALSE(first.isNull()) << "this platform cannot grab a window";
    for (const Framed& f : steps) {
        SCOPED_TRACE(f.label + " " + std::to_string(f.gridY) + " " + std::to_string(f.lift));
        DrawFramed(kept, f);
        PictureSurface fresh(5415, 2655);
        fresh.setWindowFlag(Qt::FramelessWindowHint);
        fresh.show();
        DrawFramed(fresh, f);
        settle();
        EXPECT_EQ(onScreen(kept), onScreen(fresh));
    }
    EXPECT_NE(onScreen(kept), first);
}

TEST_F(PictureSurfaceTest, ChainedCurvePiecesAreAllDrawn)
{
    PictureSurface& p = *pict_;
    p.SetBackColor(kBlack);
    p.Cls();
    // Two chains of slanted pieces in two colours, meeting at (2700, 1500), and a
    // level piece that ends the red one.
    p.PSet(300, 2400, kRed);
    p.LineTo(1500, 1950, kRed);
    p.LineTo(2700, 1500, kRed);
    p.LineTo(3900, 1050, kGreen);
    p.LineTo(5100, 600, kGreen);
    p.LineTo(5300, 600, kRed);
    const QImage image = p.grab().toImage();
    const double s = image.width() / (5415 / tpp_);
    const auto near = [&](double x, double y, Colour c) {
        // A smoothed slanted line may straddle two pixels: one of the three around the
        // point carries most of its colour.
        for (int dy = -1; dy <= 1; ++dy) {
            const QRgb q = image.pixel(static_cast<int>(x / tpp_ * s), static_cast<int>(y / tpp_ * s) + dy);
            const int pure = c == kRed ? qRed(q) : qGreen(q);
            if (pure > 120) return true;
        }
        return false;
    };
    EXPECT_TRUE(near(900, 2175, kRed));
    EXPECT_TRUE(near(2100, 1725, kRed));
    EXPECT_TRUE(near(3300, 1275, kGreen));
    EXPECT_TRUE(near(4500, 825, kGreen));
    EXPECT_TRUE(near(5200, 600, kRed));
}

TEST_F(PictureSurfaceTest, ClsClearsToTheBackColour)
{
    DrawSample();
    pict_->SetBackColor(kWhite);
    pict_->Cls();
    EXPECT_EQ(pict_->KeptOperations(), 0);
    const QImage image = pict_->grab().toImage();
    EXPECT_EQ(CountColour(image, kWhite), image.width() * image.height());
}

TEST_F(PictureSurfaceTest, MarkersLieAboveTheDrawingAtTheirTwips)
{
    DrawSample();
    CircleShape* mark = pict_->AddCircle("W_mark", kRed);
    EXPECT_EQ(mark->objectName(), "W_mark");
    mark->SetLeft(1440);
    mark->SetTop(540);
    EXPECT_EQ(mark->geometry(), QRect(qRound(1440 / tpp_), qRound(540 / tpp_), qRound(120 / tpp_), qRound(120 / tpp_)));
    EXPECT_TRUE(mark->testAttribute(Qt::WA_TransparentForMouseEvents));

    // In the export too: the circle's top lies on the middle column of its square.
    const QImage image = pict_->RenderImage(300);
    const double k = 300.0 / 1440;
    int redInBox = 0;
    for (int y = static_cast<int>(540 * k); y < static_cast<int>(660 * k); ++y)
        for (int x = static_cast<int>(1440 * k); x < static_cast<int>(1560 * k); ++x)
            if (At(image, x, y) == kRed) ++redInBox;
    EXPECT_GT(redInBox, 10);
    EXPECT_EQ(At(image, 1500 * k, 600 * k), kBlack);  // hollow
}

TEST_F(PictureSurfaceTest, SaveAsPngFromTheContextMenu)
{
    DrawSample();
    g_savePath = dir_.filePath("graph");  // no suffix: ".png" is added
    std::unique_ptr<QMenu> menu(pict_->CreateContextMenu(nullptr));
    QStringList texts;
    for (QAction* a : menu->actions()) texts << a->text();
    EXPECT_EQ(texts, (QStringList{"Copy", "Save as PNG...", "Save as PDF..."}));
    menu->actions().at(1)->trigger();
    EXPECT_EQ(g_dialogCalls, 1);

    QImage png(dir_.filePath("graph.png"));
    ASSERT_FALSE(png.isNull());
    // 300 dpi: 5415 x 2655 twips are 1128 x 553 pixels.
    EXPECT_EQ(png.size(), QSize(1128, 553));
    EXPECT_NEAR(png.dotsPerMeterX(), 300 / 0.0254, 1);
    const double k = 300.0 / 1440;
    EXPECT_EQ(At(png, 2000 * k, 1500 * k + 1), kRed);  // line of 300 / 96 pixels
    EXPECT_EQ(At(png, 2000 * k, 1000 * k), kBlack);
}

TEST_F(PictureSurfaceTest, CancelledSaveWritesNothing)
{
    DrawSample();
    g_savePath.clear();
    pict_->SavePngCmd();
    pict_->SavePdfCmd();
    EXPECT_EQ(g_dialogCalls, 2);
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(PictureSurfaceTest, SaveAsPdf)
{
    DrawSample();
    g_savePath = dir_.filePath("graph.pdf");
    std::unique_ptr<QMenu> menu(pict_->CreateContextMenu(nullptr));
    menu->actions().at(2)->trigger();
    QFile pdf(g_savePath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
    EXPECT_GT(pdf.size(), 500);
}

TEST_F(PictureSurfaceTest, CopyPutsThePrintImageOnTheClipboard)
{
    DrawSample();
    pict_->CopyCmd();
    const QImage copied = QGuiApplication::clipboard()->image();
    if (copied.isNull()) GTEST_SKIP() << "this platform plugin has no clipboard";
    EXPECT_EQ(copied.size(), QSize(1128, 553));
}

TEST_F(PictureSurfaceTest, HighResolutionRenderingScales)
{
    DrawSample();
    const QImage at96 = pict_->RenderImage(96);
    const QImage at192 = pict_->RenderImage(192);
    EXPECT_EQ(at96.size(), QSize(361, 177));
    EXPECT_EQ(at192.size(), QSize(722, 354));
    // The one-pixel red line at 1500 twips is two device pixels thick at 192 dpi.
    EXPECT_EQ(At(at96, 50, 100), kRed);
    EXPECT_NE(At(at96, 50, 101), kRed);
    EXPECT_EQ(At(at192, 100, 200), kRed);
    EXPECT_EQ(At(at192, 100, 201), kRed);
    EXPECT_NE(At(at192, 100, 202), kRed);
}

// The efficiency graph of the reference case drawn on the real picture.
TEST_F(PictureSurfaceTest, EfficiencyGraphIsPainted)
{
    SetReferenceCase();
    PictureSurface eta(Graphs::kPictWidth, Graphs::kEtaPictHeight);
    Graphs::Graph_Eta_I(eta);
    EXPECT_TRUE(eta.AutoRedraw());
    const QImage image = eta.RenderImage(96);
    EXPECT_GT(CountColour(image, Graphs::kCyan), 50);  // brief-run dots
    EXPECT_GT(CountNear(image, Graphs::kRed), 200);  // the hot curve
    EXPECT_GT(CountColour(image, Graphs::kMagenta), 40);  // speed-ratio dots
    EXPECT_GT(CountColour(image, kGreen), 500);  // grid
    EXPECT_GT(CountNear(image, kYellow), 100);  // labels and titles
}

}  // namespace
