// Draws a table cell's text as a plain line of glyphs, shaped once per distinct text.
// A table that follows every recalculation repaints all its cells each time; the
// standard item painting lays out each cell's text anew and costs several times what
// solving the table does. Selection, alignment and the palette are honoured; editing,
// icons, check boxes and eliding are not: the tables that use it show figures only.
#pragma once

#include <QStyledItemDelegate>

#include "ui/common/ShapedTexts.h"

class PlainTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // A table's figures keep changing: enough for a few screens of them.
    mutable ShapedTexts shaped_{2048};
};
