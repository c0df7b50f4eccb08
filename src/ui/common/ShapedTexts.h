// Texts shaped once in one font and kept: a view that paints the same labels and figures
// at every recalculation would otherwise lay each one out anew.
#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>

class ShapedTexts {
public:
    explicit ShapedTexts(int kept) : kept_(kept) {}

    // The text shaped in font; a new font starts the store afresh.
    const QStaticText& Get(const QString& text, const QFont& font)
    {
        if (font != font_ || font.pixelSize() != font_.pixelSize()) {
            texts_.clear();
            font_ = font;
        }
        auto it = texts_.find(text);
        if (it == texts_.end()) {
            // Figures that keep changing would otherwise grow the store without end.
            if (texts_.size() >= kept_)
                texts_.clear();
            QStaticText st(text);
            st.setTextFormat(Qt::PlainText);
            st.setPerformanceHint(QStaticText::AggressiveCaching);
            st.prepare(QTransform(), font);
            it = texts_.insert(text, st);
        }
        return *it;
    }
    void Clear() { texts_.clear(); }

private:
    int kept_;
    QFont font_;
    QHash<QString, QStaticText> texts_;
};
