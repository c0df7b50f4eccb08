/*
 * Implements Surface as a Qt widget that records each point, line and text as an operation in
 * twips. Render replays those operations on any painter scaled to twips: for the screen, the
 * clipboard, PNG and PDF. Each change queues one RepaintChanges per event-loop pass, which
 * compares the operations with those last shown so that only changed areas are repainted.
 * paintEvent keeps the operations before frameEnd_ as a cached image and draws the rest over it.
 * CircleShape child widgets overlay markers and paint themselves into exports too. Two fonts are
 * kept in step: twipFont_ for measuring and exports, screenFont_ for text on screen.
 */
#include "ui/common/PictureSurface.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEvent>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

#include "format/Units.h"

namespace {

// 1440 twips make an inch and 20 make a point.
constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerPoint = 20;
// Resolution of the exported PDF's coordinate grid; the PDF itself is vector.
constexpr int kPdfResolution = 1200;

// Colour carries no alpha byte, so full opacity is added.
QColor ToQColor(Colour c) { return QColor::fromRgb(static_cast<QRgb>(c) | 0xFF000000u); }

// Used through the static saveFileDialog, which can be swapped; an empty folder lets Qt choose
// where the dialog opens.
QString DefaultSaveFileDialog(QWidget* parent, const QString& title, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, title, QString(), filter);
}

QString WithSuffix(QString path, const QString& suffix)
{
    // The check ignores case, so "graph.PNG" is kept as it is and "graph" becomes "graph.png".
    if (!path.endsWith(suffix, Qt::CaseInsensitive)) path += suffix;
    return path;
}

}  // namespace

PictureSurface::SaveFileDialogFn PictureSurface::saveFileDialog = DefaultSaveFileDialog;

// ---------------------------------------------------------------- CircleShape

CircleShape::CircleShape(PictureSurface* picture, Colour border, int sizeTwips)
    : QWidget(picture), picture_(picture), border_(border), size_(sizeTwips)
{
    // The picture underneath keeps its tooltip and context menu.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Only the ellipse is painted, and the picture shows through the rest of the square.
    setAttribute(Qt::WA_NoSystemBackground);
    Place();
}

void CircleShape::SetLeft(double left)
{
    left_ = left;
    Place();
}

void CircleShape::SetTop(double top)
{
    top_ = top;
    Place();
}

// The side comes from the single TwipsPerPixel scale and the centre from the per-axis scales. For
// example, size 120 with all scales 15 gives an 8-pixel side. Left 1000 and top 500 then put the
// centre at (70.67, 37.33) and the corner at (67, 33).
void CircleShape::Place()
{
    // The circle stays round on a stretched picture: its centre follows the stretch.
    const double tpp = picture_->TwipsPerPixel();
    const int side = std::max(1, static_cast<int>(std::lround(size_ / tpp)));
    const double centreX = (left_ + size_ / 2.0) / picture_->TwipsPerPixelX();
    const double centreY = (top_ + size_ / 2.0) / picture_->TwipsPerPixelY();
    setGeometry(static_cast<int>(std::lround(centreX - side / 2.0)), static_cast<int>(std::lround(centreY - side / 2.0)),
                side, side);
}

// Expects a painter scaled to twips. Exports pass their own twips per pixel, and the screen passes
// 0 to use the picture's current scale.
void CircleShape::PaintOn(QPainter& painter, double pixelTwips) const
{
    const double tpp = pixelTwips > 0 ? pixelTwips : picture_->TwipsPerPixel();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ToQColor(border_), tpp));
    painter.setBrush(Qt::NoBrush);
    // The one-pixel border lies inside the square the shape occupies.
    painter.drawEllipse(QRectF(left_ + tpp / 2, top_ + tpp / 2, size_ - tpp, size_ - tpp));
    painter.restore();
}

// Scales its pixel painter to twips and shifts it, so that the shape's own corner falls on the
// widget origin and PaintOn can draw in picture coordinates.
void CircleShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const double tpp = picture_->TwipsPerPixel();
    painter.scale(1 / tpp, 1 / tpp);
    painter.translate(-left_, -top_);
    PaintOn(painter);
}

// ---------------------------------------------------------------- PictureSurface

PictureSurface::PictureSurface(int widthTwips, int heightTwips, QWidget* parent)
    : QWidget(parent)
{
    // A non-positive dpi falls back to 96, which gives 15 twips per pixel. A 6000 × 4000 twip
    // picture then asks for 400 × 267 pixels.
    const int dpi = logicalDpiX();
    twipsPerPixel_ = kTwipsPerInch / (dpi > 0 ? dpi : 96);
    baseSize_ = QSize(static_cast<int>(std::lround(widthTwips / twipsPerPixel_)),
                      static_cast<int>(std::lround(heightTwips / twipsPerPixel_)));
    // The widget can grow but not shrink below its base size; growing stretches the drawing
    // instead of adding space.
    setMinimumSize(baseSize_);
    resize(baseSize_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Both colours start as the window colour, so a paint before the first Cls fills with it.
    back_ = clsColour_ = static_cast<Colour>(palette().color(QPalette::Window).rgb() & 0xFFFFFF);
    // Each paint covers the whole widget, either by the fill in Render or by the kept image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The graph margins (a text line plus 50 twips above the plot area) suit a small font.
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);
    UpdateFont();
}

// Gives twipFont_ a pixel size measured in twips, so an 8-point font becomes 160. Its metrics are
// then twips directly, whatever the screen's dpi or stretch. The screen font is the same size in
// real pixels at the current scale: 160 / 15 ≈ 10.67, so 11 pixels.
void PictureSurface::UpdateFont()
{
    QFont twip = font();
    if (twip.pointSizeF() > 0)
        twip.setPixelSize(static_cast<int>(std::lround(twip.pointSizeF() * kTwipsPerPoint)));
    else
        twip.setPixelSize(static_cast<int>(std::lround(twip.pixelSize() * twipsPerPixel_)));
    // Metrics must not depend on the size the text ends up painted at.
    twip.setHintingPreference(QFont::PreferNoHinting);
    QFont screen = twip;
    screen.setPixelSize(std::max(1, static_cast<int>(std::lround(twip.pixelSize() / TwipsPerPixel()))));
    // Layouts send resize events of an unchanged size: what was measured, shaped and
    // kept in the fonts as they are stays good.
    const bool changed = textHeight_ == 0 || twip != twipFont_ || twip.pixelSize() != twipFont_.pixelSize() ||
                         screen != screenFont_ || screen.pixelSize() != screenFont_.pixelSize();
    twipFont_ = twip;
    screenFont_ = screen;
    if (!changed)
        return;
    // A real change drops every cache that depends on the font: the static texts, the widths, the
    // line height and the kept frame image.
    screenTexts_.Clear();
    textWidths_.clear();
    textHeight_ = QFontMetricsF(twipFont_).height();
    // The kept picture's texts were drawn in the old font.
    background_.Clear();
}

const QStaticText& PictureSurface::ScreenText(const QString& text) const { return screenTexts_.Get(text, screenFont_); }

void PictureSurface::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        UpdateFont();
        // Marking the shown state invalid makes the next RepaintChanges repaint everything instead
        // of a clipped area.
        shown_.valid = false;
        update();
    }
    QWidget::changeEvent(event);
}

QSize PictureSurface::sizeHint() const { return baseSize_; }

void PictureSurface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A stretch changes the screen font's pixel size and the markers' pixel positions.
    UpdateFont();
    for (CircleShape* shape : shapes_)
        shape->Place();
}

void PictureSurface::SetBackColor(Colour c)
{
    // Only later operations see this. The fill takes it at the next Cls, and from now on it
    // decides which PSet colour is invisible.
    back_ = c;
}

// Drops the whole drawing, including the frame mark, and puts the current point back at the
// origin.
void PictureSurface::Cls()
{
    ops_.clear();
    frameEnd_ = 0;
    clsColour_ = back_;
    x_ = y_ = 0;
    Changed();
}

// Based on the base size, not the current one, so the coordinate space stays fixed while a larger
// widget stretches it. For example, 400 pixels at 15 gives 6000.
double PictureSurface::ScaleWidth() const { return baseSize_.width() * twipsPerPixel_; }
double PictureSurface::ScaleHeight() const { return baseSize_.height() * twipsPerPixel_; }

// Widths are kept per string in twips. The whole cache is emptied once it holds kKeptTexts
// entries, which bounds its size.
double PictureSurface::TextWidth(const std::string& text) const
{
    const QString t = QString::fromStdString(text);
    auto it = textWidths_.find(t);
    if (it == textWidths_.end()) {
        if (textWidths_.size() >= kKeptTexts)
            textWidths_.clear();
        it = textWidths_.insert(t, QFontMetricsF(twipFont_).horizontalAdvance(t));
    }
    return *it;
}

double PictureSurface::TextHeight(const std::string&) const { return textHeight_; }

// Empty text records nothing but still moves the current point down one line.
void PictureSurface::Print(const std::string& text)
{
    if (!text.empty()) {
        ops_.push_back({Op::Text, {x_, y_}, {}, fore_, kDrawSolid, QString::fromStdString(text)});
        Changed();
    }
    x_ = 0;
    y_ += TextHeight(text);
}

void PictureSurface::PSet(double x, double y, Colour c)
{
    // A point in the back colour only moves the pen (that is how text is placed);
    // painting it would nick the grid line it often sits on.
    if (c != back_) {
        ops_.push_back({Op::Point, {x, y}, {}, c, kDrawSolid, {}});
        Changed();
    }
    x_ = x;
    y_ = y;
}

// A transparent line records nothing but still moves the current point to its end.
void PictureSurface::Line(double x1, double y1, double x2, double y2, Colour c)
{
    if (style_ != kDrawTransparent) {
        ops_.push_back({Op::Line, {x1, y1}, {x2, y2}, c, style_, {}});
        Changed();
    }
    x_ = x2;
    y_ = y2;
}

void PictureSurface::SetToolTipText(const std::string& text) { setToolTip(QString::fromStdString(text)); }

// The shape is a child widget, so Qt owns it. shapes_ keeps it so that resizes can re-place it and
// exports can paint it.
CircleShape* PictureSurface::AddCircle(const QString& name, Colour border, int sizeTwips)
{
    auto* shape = new CircleShape(this, border, sizeTwips);
    shape->setObjectName(name);
    shape->show();
    shapes_.push_back(shape);
    return shape;
}

// Expects a painter already scaled to twips. Only from = 0 fills the background, so a later start
// draws over what is already there (the kept frame image). Pens are one pixel wide in twips. A
// stretched screen paint uses cosmetic pens instead, so lines stay one device pixel wide.
void PictureSurface::Render(QPainter& painter, double pixelTwips, bool stretched, std::size_t from,
                            std::size_t to) const
{
    const double tpp = pixelTwips;
    if (from == 0)
        painter.fillRect(QRectF(0, 0, ScaleWidth(), ScaleHeight()), ToQColor(clsColour_));
    painter.setFont(twipFont_);
    const double ascent = QFontMetricsF(twipFont_).ascent();

    QPen solid(Qt::SolidLine);
    solid.setWidthF(tpp);
    solid.setCapStyle(Qt::SquareCap);
    QPen dotted(Qt::CustomDashLine);
    dotted.setWidthF(tpp);
    dotted.setCapStyle(Qt::FlatCap);
    // Dash lengths count in pen widths, so this alternates one pixel drawn and one left out.
    dotted.setDashPattern({1, 1});  // one pixel on, one off
    if (stretched) {
        solid.setCosmetic(true);
        solid.setWidth(1);
        dotted.setCosmetic(true);
        dotted.setWidth(1);
    }
    const double tppX = TwipsPerPixelX(), tppY = TwipsPerPixelY();

    to = std::min(to, ops_.size());
    std::vector<QPointF> chain;
    for (std::size_t k = from; k < to; ++k) {
        const Op& op = ops_[k];
        const QColor colour = ToQColor(op.colour);
        switch (op.kind) {
        case Op::Point:
            painter.setRenderHint(QPainter::Antialiasing, false);
            // A point covers one pixel. When stretched, that pixel has its own width and height in
            // twips.
            if (stretched)
                painter.fillRect(QRectF(op.a.x(), op.a.y(), tppX, tppY), colour);
            else
                painter.fillRect(QRectF(op.a.x(), op.a.y(), tpp, tpp), colour);
            break;
        case Op::Line: {
            QPen& pen = op.style == kDrawSolid ? solid : dotted;
            pen.setColor(colour);
            painter.setPen(pen);
            // Grid lines stay sharp; only slanted curve pieces are smoothed.
            const auto slanted = [](const Op& o) { return o.a.x() != o.b.x() && o.a.y() != o.b.y(); };
            painter.setRenderHint(QPainter::Antialiasing, slanted(op));
            // Centre the one-pixel pen on the pixel the coordinates name.
            const QPointF half = stretched ? QPointF(tppX / 2, tppY / 2) : QPointF(tpp / 2, tpp / 2);
            // A curve is a chain of slanted pieces, each starting where the one before
            // ended: smoothed as one line, it costs a fraction of its pieces one by one.
            std::size_t last = k;
            // Consecutive slanted pieces of one colour and style, each starting at the previous
            // end, are gathered. For example, a 100-piece curve becomes one polyline of 101
            // points, and k skips past the pieces so they are not drawn twice.
            if (slanted(op))
                while (last + 1 < to && ops_[last + 1].kind == Op::Line && ops_[last + 1].colour == op.colour &&
                       ops_[last + 1].style == op.style && ops_[last + 1].a == ops_[last].b && slanted(ops_[last + 1]))
                    ++last;
            if (last == k) {
                painter.drawLine(op.a + half, op.b + half);
            } else {
                chain.clear();
                chain.push_back(op.a + half);
                for (std::size_t j = k; j <= last; ++j)
                    chain.push_back(ops_[j].b + half);
                painter.drawPolyline(chain.data(), static_cast<int>(chain.size()));
                k = last;
            }
            break;
        }
        case Op::Text:
            painter.setPen(colour);
            // The corner is mapped to device pixels and the transform is dropped, so the cached
            // screen text is drawn at its own pixel size. In exports the op's point is the text's
            // top-left corner, so the baseline lies one ascent lower.
            if (stretched) {
                // The text starts where the stretch puts its corner and is magnified evenly.
                painter.save();
                const QPointF at = painter.transform().map(op.a);
                painter.resetTransform();
                painter.setFont(screenFont_);
                painter.drawStaticText(at, ScreenText(op.text));
                painter.restore();
            } else {
                painter.drawText(QPointF(op.a.x(), op.a.y() + ascent), op.text);
            }
            break;
        }
    }
}

// Many changes in one drawing step yield one queued repaint, because the flag is cleared only when
// RepaintChanges runs.
void PictureSurface::Changed()
{
    if (changePending_)
        return;
    changePending_ = true;
    // Once the drawing step is over: a graph is drawn in many operations, and the screen
    // only needs to follow the finished drawing.
    QMetaObject::invokeMethod(this, [this] { RepaintChanges(); }, Qt::QueuedConnection);
}

// Gives a rectangle in widget pixels covering what one operation paints; text uses the size of its
// screen static text.
QRect PictureSurface::PixelBounds(const Op& op) const
{
    const double sx = 1 / TwipsPerPixelX(), sy = 1 / TwipsPerPixelY();
    QRectF r;
    switch (op.kind) {
    case Op::Point:
        r = QRectF(op.a.x() * sx, op.a.y() * sy, 1, 1);
        break;
    case Op::Line:
        r = QRectF(QPointF(op.a.x() * sx, op.a.y() * sy), QPointF(op.b.x() * sx, op.b.y() * sy)).normalized();
        break;
    case Op::Text:
        r = QRectF(QPointF(op.a.x() * sx, op.a.y() * sy), ScreenText(op.text).size());
        break;
    }
    // Smoothed edges, square caps, the half-pixel shift and glyphs reaching past their
    // advance all stay within two pixels.
    return r.toAlignedRect().adjusted(-2, -2, 3, 3);
}

// A partial repaint needs a visible widget whose size, fill colour and frame operations are
// unchanged since the last pass. "same" is then the length of the common prefix. For example, 100
// shown and 105 current operations sharing 98 count 2 + 7 = 9 changes. That is within 40, so only
// the bounds of the 2 old and 7 new operations are repainted, and the old ones clear what was
// removed.
void PictureSurface::RepaintChanges()
{
    // A few changed operations (a small graph's curve) are repainted where they lie, the
    // kept frame copied back around them; more are cheaper to paint whole than to clip.
    constexpr std::size_t kFewChanged = 40;
    changePending_ = false;
    Shown& shown = shown_;
    const std::size_t frame = std::min(frameEnd_, ops_.size());
    const bool sameFrame = shown.valid && isVisible() && shown.cls == clsColour_ && shown.size == size() &&
                           shown.frame == frame && shown.ops.size() >= frame &&
                           std::equal(ops_.begin(), ops_.begin() + static_cast<std::ptrdiff_t>(frame), shown.ops.begin());
    const std::size_t n = std::min(ops_.size(), shown.ops.size());
    const std::size_t same =
        sameFrame ? static_cast<std::size_t>(
                        std::mismatch(ops_.begin(), ops_.begin() + static_cast<std::ptrdiff_t>(n), shown.ops.begin()).first -
                        ops_.begin())
                  : 0;
    if (!sameFrame || (shown.ops.size() - same) + (ops_.size() - same) > kFewChanged) {
        update();
    } else {
        QRegion dirty;
        for (std::size_t k = same; k < shown.ops.size(); ++k)
            dirty += PixelBounds(shown.ops[k]);
        for (std::size_t k = same; k < ops_.size(); ++k)
            dirty += PixelBounds(ops_[k]);
        if (!dirty.isEmpty())
            update(dirty);
    }
    // Records what the screen shows, or will show once the queued update runs, as the base for the
    // next comparison.
    shown.ops = ops_;
    shown.cls = clsColour_;
    shown.frame = frame;
    shown.size = size();
    // A hidden widget leaves this invalid, so its next change repaints fully.
    shown.valid = isVisible();
}

void PictureSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    PaintDrawing(painter, event->region());
}

// The kept image holds the frame operations rendered in device pixels. It is reused only while the
// pixel size, the device pixel ratio, the fill colour and every frame operation match. It is
// rebuilt only for a frame of at least kWorthKeeping operations. The operations after the frame
// are then rendered over the image, and without an image everything is rendered.
void PictureSurface::PaintDrawing(QPainter& painter, const QRegion& region) const
{
    // A frame of fewer operations is cheaper to draw again than to keep.
    constexpr std::size_t kWorthKeeping = 8;
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    const auto scaleTwips = [this](QPainter& p) { p.scale(1 / TwipsPerPixelX(), 1 / TwipsPerPixelY()); };

    Background& bg = background_;
    const std::size_t frame = std::min(frameEnd_, ops_.size());
    const bool kept = !bg.picture.isNull() && bg.picture.size() == pixels && bg.picture.devicePixelRatio() == ratio &&
                      bg.cls == clsColour_ && bg.ops.size() == frame &&
                      std::equal(bg.ops.begin(), bg.ops.end(), ops_.begin());
    if (!kept) {
        bg.Clear();
        if (frame >= kWorthKeeping) {
            // Opaque, so that showing it is a copy and not a blend.
            bg.picture = QImage(pixels, QImage::Format_RGB32);
            bg.picture.setDevicePixelRatio(ratio);
            QPainter p(&bg.picture);
            scaleTwips(p);
            Render(p, TwipsPerPixel(), true, 0, frame);
            bg.ops.assign(ops_.begin(), ops_.begin() + static_cast<std::ptrdiff_t>(frame));
            bg.cls = clsColour_;
        }
    }
    if (!bg.picture.isNull()) {
        const QRect all(QPoint(0, 0), size());
        if (region.isEmpty() || region.contains(all)) {
            painter.drawImage(QPointF(0, 0), bg.picture);
        } else {
            // Rectangle by rectangle: a copy is fast only inside a plain rectangle.
            for (const QRect& r : region) {
                const QRect part = r.intersected(all);
                if (!part.isEmpty())
                    painter.drawImage(QRectF(part), bg.picture,
                                      QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
            }
        }
        scaleTwips(painter);
        Render(painter, TwipsPerPixel(), true, bg.ops.size());
    } else {
        scaleTwips(painter);
        Render(painter, TwipsPerPixel(), true);
    }
}

// The painter is scaled by dpi / 1440, so 6000 twips at 300 dpi become 1250 pixels. The resolution
// is stored in dots per metre, the unit QImage keeps. Pens stay one screen pixel wide in twips,
// and visible markers are painted in the same way.
QImage PictureSurface::RenderImage(int dpi) const
{
    const double scale = dpi / kTwipsPerInch;
    QImage image(static_cast<int>(std::lround(ScaleWidth() * scale)),
                 static_cast<int>(std::lround(ScaleHeight() * scale)), QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / Units::kMetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    painter.scale(scale, scale);
    Render(painter, twipsPerPixel_);
    for (const CircleShape* shape : shapes_)
        if (!shape->isHidden()) shape->PaintOn(painter, twipsPerPixel_);
    return image;
}

bool PictureSurface::SavePng(const QString& path, int dpi) const { return RenderImage(dpi).save(path, "PNG"); }

// The page is the drawing's size in inches with no margins, so the twips map onto it at 1200 /
// 1440. The result is false when the painter cannot begin on the writer, and otherwise the result
// of end.
bool PictureSurface::SavePdf(const QString& path) const
{
    QPdfWriter writer(path);
    writer.setResolution(kPdfResolution);
    writer.setPageSize(QPageSize(QSizeF(ScaleWidth() / kTwipsPerInch, ScaleHeight() / kTwipsPerInch), QPageSize::Inch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    const double scale = kPdfResolution / kTwipsPerInch;
    painter.scale(scale, scale);
    Render(painter, twipsPerPixel_);
    for (const CircleShape* shape : shapes_)
        if (!shape->isHidden()) shape->PaintOn(painter, twipsPerPixel_);
    return painter.end();
}

QMenu* PictureSurface::CreateContextMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    connect(menu->addAction("Copy"), &QAction::triggered, this, &PictureSurface::CopyCmd);
    connect(menu->addAction("Save as PNG..."), &QAction::triggered, this, &PictureSurface::SavePngCmd);
    connect(menu->addAction("Save as PDF..."), &QAction::triggered, this, &PictureSurface::SavePdfCmd);
    return menu;
}

void PictureSurface::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = CreateContextMenu(this);
    // popup does not block, so the menu frees itself when it closes and each right-click builds a
    // new one.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void PictureSurface::CopyCmd() { QGuiApplication::clipboard()->setImage(RenderImage()); }

void PictureSurface::SavePngCmd()
{
    const QString path = saveFileDialog(this, "Save as PNG", "PNG image (*.png)");
    // The suffix is added here because the dialog function is given only a filter, not a default
    // suffix.
    if (!path.isEmpty()) SavePng(WithSuffix(path, ".png"));
}

void PictureSurface::SavePdfCmd()
{
    const QString path = saveFileDialog(this, "Save as PDF", "PDF document (*.pdf)");
    if (!path.isEmpty()) SavePdf(WithSuffix(path, ".pdf"));
}
