#include "ui/common/FieldEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>

FieldEdit::FieldEdit(const QString& name, QWidget* parent) : QLineEdit(parent)
{
    setObjectName(name);
}

void FieldEdit::Show(const QString& text)
{
    setText(text);
    lastWritten_ = text;
    written_ = true;
}

void FieldEdit::Write(QLineEdit* box, const QString& text)
{
    if (auto* field = qobject_cast<FieldEdit*>(box))
        field->Show(text);
    else
        box->setText(text);
}

void FieldEdit::ApplyIfEdited()
{
    if (written_ && text() == lastWritten_)
        return;
    // Taken as handled before the handler runs: its own displays write over it, and a
    // warning it shows must not come again on the next pass.
    lastWritten_ = text();
    written_ = true;
    emit applied();
}

void FieldEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason r = event->reason();
    if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
        ApplyIfEdited();
}

void FieldEdit::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QLineEdit::keyPressEvent(event);  // the key is not consumed
    if (enter && enterApplies_)
        ApplyIfEdited();
}
