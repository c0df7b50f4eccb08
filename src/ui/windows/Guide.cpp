#include "ui/windows/Guide.h"

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QVBoxLayout>

#include "ui/windows/Desktop.h"

namespace {

QPointer<Guide> g_open;

constexpr int kWidth = 820;
constexpr int kHeight = 640;

QImage Picture(const QVariant& resource)
{
    if (resource.canConvert<QImage>())
        return resource.value<QImage>();
    if (resource.canConvert<QPixmap>())
        return resource.value<QPixmap>().toImage();
    return QImage::fromData(resource.toByteArray());
}

}  // namespace

Guide::Guide(QWidget* parent) : QDialog(parent)
{
    setObjectName("Guide");
    setWindowTitle("User guide");
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    browser_ = new QTextBrowser;
    browser_->setObjectName("GuideText");
    browser_->setOpenExternalLinks(false);
    browser_->setOpenLinks(false);
    browser_->setSource(QUrl("qrc:/docs/guide.md"), QTextDocument::MarkdownResource);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(browser_);

    const QRect area = Desktop::AvailableArea(parent);
    resize(QSize(kWidth, kHeight).boundedTo(area.size()));
    FitPictures(width() - 60);
    if (parent)
        setGeometry(Desktop::PlaceBeside(size(), parent->window()->frameGeometry(), area));
}

Guide* Guide::Open(QWidget* parent)
{
    if (!g_open)
        g_open = new Guide(parent);
    Desktop::Present(g_open);
    return g_open;
}

void Guide::FitPictures(int width)
{
    // Screenshots are taken at full size; the guide shows them at the window's width.
    QTextDocument* doc = browser_->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QImage picture = Picture(doc->resource(QTextDocument::ImageResource, QUrl(image.name())));
            if (picture.isNull() || picture.width() <= width)
                continue;
            image.setWidth(width);
            image.setHeight(static_cast<double>(picture.height()) * width / picture.width());
            QTextCursor cursor(doc);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
    }
}
