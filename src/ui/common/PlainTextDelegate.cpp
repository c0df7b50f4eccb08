#include "ui/common/PlainTextDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

void PlainTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                               : QPalette::Inactive;
    const bool selected = option.state & QStyle::State_Selected;
    if (selected)
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    const QStaticText& st = shaped_.Get(text, option.font);
    const QVariant align = index.data(Qt::TextAlignmentRole);
    const Qt::Alignment a = align.isValid() ? Qt::Alignment(align.toInt()) : option.displayAlignment;
    // The same inner margin the standard cell painting leaves.
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect inner = option.rect.adjusted(margin, 0, -margin, 0);
    const QSizeF size = st.size();
    const qreal x = (a & Qt::AlignRight)     ? inner.right() + 1 - size.width()
                    : (a & Qt::AlignHCenter) ? inner.left() + (inner.width() - size.width()) / 2
                                             : inner.left();
    const qreal y = inner.top() + (inner.height() - size.height()) / 2;
    painter->save();
    painter->setFont(option.font);
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setClipRect(option.rect);
    painter->drawStaticText(QPointF(x, y), st);
    painter->restore();
}
