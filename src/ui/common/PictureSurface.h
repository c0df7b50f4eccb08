// The graph pictures of the main window: a picture box that implements the drawing
// Surface in twips. Every operation is kept in a list (the drawing survives any repaint,
// whatever AutoRedraw says) and replayed scaled to the device, so the graphs stay crisp
// on high-DPI screens and can be rendered again at print resolution for the context
// menu's "Copy", "Save as PNG..." and "Save as PDF...".
//
// The screen follows a drawing step once it is over, and only where the drawing changed:
// a graph redrawn at every recalculation mostly draws again what it showed.
//
// Marker circles (CircleShape) are child widgets lying above the drawing, placed by
// their Left and Top in twips.
//
// The twip coordinate system is fixed at construction; a widget enlarged by its layout
// shows the same drawing stretched to its size, with lines still one device pixel wide
// and the text magnified by the smaller of the two stretches, so that it keeps its shape.
#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QRegion>
#include <QStaticText>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "plot/Surface.h"
#include "ui/common/ShapedTexts.h"

class QMenu;
class QPainter;
class PictureSurface;

class CircleShape : public QWidget, public Shape {
    Q_OBJECT
public:
    CircleShape(PictureSurface* picture, Colour border, int sizeTwips);

    double Left() const override { return left_; }
    double Top() const override { return top_; }
    void SetLeft(double left) override;
    void SetTop(double top) override;

    Colour BorderColor() const { return border_; }
    int SizeTwips() const { return size_; }
    // Draws the circle on a painter working in the picture's twips, with a border of
    // `pixelTwips` (the picture's current pixel when not given).
    void PaintOn(QPainter& painter, double pixelTwips = 0) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class PictureSurface;
    void Place();

    PictureSurface* picture_;
    Colour border_;
    int size_;
    double left_ = 0;
    double top_ = 0;
};

class PictureSurface : public QWidget, public Surface {
    Q_OBJECT
public:
    static constexpr int kPrintDpi = 300;

    // Replaceable so that tests can answer the save dialog: returns the chosen path or
    // an empty string.
    using SaveFileDialogFn = QString (*)(QWidget* parent, const QString& title, const QString& filter);
    static SaveFileDialogFn saveFileDialog;

    PictureSurface(int widthTwips, int heightTwips, QWidget* parent = nullptr);

    // Surface
    Colour BackColor() const override { return back_; }
    void SetBackColor(Colour c) override;
    void SetForeColor(Colour c) override { fore_ = c; }
    void Cls() override;
    double ScaleWidth() const override;
    double ScaleHeight() const override;
    double TextWidth(const std::string& text) const override;
    double TextHeight(const std::string& text) const override;
    void SetCurrentX(double x) override { x_ = x; }
    void SetCurrentY(double y) override { y_ = y; }
    void Print(const std::string& text) override;
    void PSet(double x, double y, Colour c) override;
    void PSetStep(double dx, double dy, Colour c) override { PSet(x_ + dx, y_ + dy, c); }
    void Line(double x1, double y1, double x2, double y2, Colour c) override;
    void LineTo(double x2, double y2, Colour c) override { Line(x_, y_, x2, y2, c); }
    void SetDrawStyle(int style) override { style_ = style; }
    void SetAutoRedraw(bool on) override { autoRedraw_ = on; }
    void SetToolTipText(const std::string& text) override;
    void MarkBackground() override { frameEnd_ = ops_.size(); }

    // A marker circle of sizeTwips diameter with the given border colour.
    CircleShape* AddCircle(const QString& name, Colour border, int sizeTwips = 120);

    // Twips per pixel of the widget as it is now shown (smaller once it has grown), across
    // and down; TwipsPerPixel is the larger of the two, the one text and markers use.
    double TwipsPerPixelX() const { return twipsPerPixel_ * baseSize_.width() / std::max(1, width()); }
    double TwipsPerPixelY() const { return twipsPerPixel_ * baseSize_.height() / std::max(1, height()); }
    double TwipsPerPixel() const { return std::max(TwipsPerPixelX(), TwipsPerPixelY()); }
    QPointF CurrentPoint() const { return {x_, y_}; }
    int DrawStyle() const { return style_; }
    bool AutoRedraw() const { return autoRedraw_; }
    // Number of kept drawing operations since the last Cls.
    int KeptOperations() const { return static_cast<int>(ops_.size()); }

    // The drawing with its visible markers, at dpi dots per inch.
    QImage RenderImage(int dpi = kPrintDpi) const;
    bool SavePng(const QString& path, int dpi = kPrintDpi) const;
    bool SavePdf(const QString& path) const;

    QSize sizeHint() const override;

    // The context menu with "Copy", "Save as PNG..." and "Save as PDF...".
    QMenu* CreateContextMenu(QWidget* parent);

public slots:
    void CopyCmd();
    void SavePngCmd();
    void SavePdfCmd();

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Op {
        enum Kind { Point, Line, Text } kind;
        QPointF a, b;
        Colour colour;
        int style;
        QString text;
        bool operator==(const Op& o) const
        {
            return kind == o.kind && a == o.a && b == o.b && colour == o.colour && style == o.style && text == o.text;
        }
    };

    void UpdateFont();
    // Replays the drawing on a painter whose coordinates are twips.
    // `pixelTwips` is the width of lines and points. On the screen (`stretched`) the
    // painter may scale the axes differently; text is then drawn unscaled at its place.
    // Only the operations [from, to) are replayed, over the back colour when `from` is 0.
    void Render(QPainter& painter, double pixelTwips, bool stretched = false, std::size_t from = 0,
                std::size_t to = static_cast<std::size_t>(-1)) const;
    // The screen's painting: the kept background picture when the drawing still starts
    // with what it shows, then the operations after it.
    void PaintDrawing(QPainter& painter, const QRegion& region = QRegion()) const;
    // A drawing operation changed the drawing: the screen follows once the step is over.
    void Changed();
    void RepaintChanges();
    // The widget pixels an operation may touch on the screen.
    QRect PixelBounds(const Op& op) const;

    // The screen font's shaped texts and the twip font's text widths. A graph redrawn at
    // every recalculation prints mostly the same titles and tick labels, and shaping them
    // anew each time costs more than drawing the lines.
    const QStaticText& ScreenText(const QString& text) const;
    // Texts kept shaped and measured: enough for every label a graph shows over many
    // recalculations, bounded because the figures printed on a graph keep changing.
    static constexpr int kKeptTexts = 1024;
    mutable ShapedTexts screenTexts_{kKeptTexts};
    mutable QHash<QString, double> textWidths_;
    double textHeight_ = 0;

    // A graph redrawn at every recalculation mostly draws its frame, grid and labels as
    // they were and only moves its curves. The frame is kept as a picture on the screen's
    // pixels, shown under the operations that follow it as long as the drawing starts
    // with the same frame.
    struct Background {
        QImage picture;
        std::vector<Op> ops;  // what the picture shows
        Colour cls = 0;
        void Clear() { picture = QImage(); ops.clear(); }
    };
    mutable Background background_;
    std::size_t frameEnd_ = 0;  // the operations the plot engine marked as the frame

    // What the screen shows once the repaints asked for are done: a redraw that keeps the
    // frame and changes a few operations after it repaints only where they lie.
    struct Shown {
        std::vector<Op> ops;
        Colour cls = 0;
        std::size_t frame = 0;
        QSize size;
        bool valid = false;
    };
    Shown shown_;
    bool changePending_ = false;

    double twipsPerPixel_;  // at construction
    QSize baseSize_;        // pixels at construction: the smallest size
    QFont twipFont_;  // the widget's font with its size given in twips
    QFont screenFont_;  // the same in pixels at the widget's current magnification
    std::vector<Op> ops_;
    Colour clsColour_;
    Colour back_;
    Colour fore_ = 0;
    double x_ = 0;
    double y_ = 0;
    int style_ = kDrawSolid;
    bool autoRedraw_ = false;
    std::vector<CircleShape*> shapes_;
};
