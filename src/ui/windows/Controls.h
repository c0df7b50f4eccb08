// Control behaviour shared by the main window and the propeller calculator.
#pragma once

#include <QScrollBar>

class QLineEdit;

// A horizontal scroll bar that counts the way the keyboard points: Right and Up raise the
// value, Left and Down lower it (Qt's scroll bars run the keys the other way round, as
// suits a document view). A focused bar draws a focus frame, since the bar itself looks
// the same with and without the focus.
class KeyScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit KeyScrollBar(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A box only the program writes: grey, skipped by Tab, still selectable with the mouse
// for copying.
void MakeDisplayOnly(QLineEdit* box);
