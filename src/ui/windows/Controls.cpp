#include "ui/windows/Controls.h"

#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionFocusRect>

KeyScrollBar::KeyScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    setInvertedControls(false);
    // Taking the focus on a click makes the field being edited apply itself first, before
    // the scroll bar's recalculation rewrites it.
    setFocusPolicy(Qt::StrongFocus);
}

void KeyScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(1, 1, -1, -1);
    option.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    // Some styles draw no focus frame at all; the highlight line is always seen.
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void MakeDisplayOnly(QLineEdit* box)
{
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    QPalette grey = box->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        grey.setColor(group, QPalette::Base, grey.color(group, QPalette::Window).darker(106));
    box->setPalette(grey);
}
