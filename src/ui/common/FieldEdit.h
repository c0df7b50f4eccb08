// A numeric entry box that applies itself the way the calculator's fields always have:
// on a loss of focus to another control and at once on Enter. Focus lost to a message box
// or another window is no loss: the field would apply itself again under its own warning.
// A field applies only when its text differs from what the program last wrote into it
// (or from what it last applied): tabbing through a display, or Enter followed by the
// focus loss, must not store the rounded display back or repeat a warning.
// (editingFinished is not used: it also fires for a message box taking the focus.)
#pragma once

#include <QLineEdit>

class FieldEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FieldEdit(const QString& name, QWidget* parent = nullptr);

    // K2text has no Enter handler.
    void SetEnterApplies(bool on) { enterApplies_ = on; }

    // Writes text as the program's own display.
    void Show(const QString& text);
    // Show for a FieldEdit, plain setText for any other box.
    static void Write(QLineEdit* box, const QString& text);

signals:
    void applied();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ApplyIfEdited();

    bool enterApplies_ = true;
    bool written_ = false;  // nothing written yet: any text is the user's
    QString lastWritten_;
};
