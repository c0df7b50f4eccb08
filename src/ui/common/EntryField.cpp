/*
 * Links entry rows to the window's boxes. RowOf looks a row up, and Read applies the box text
 * through Entry::Apply with the global State's line break, then shows each resulting message.
 */
#include "ui/common/EntryField.h"

#include <QLineEdit>
#include <stdexcept>

#include "model/CalcState.h"
#include "ui/common/Dialogs.h"

namespace EntryField {

const Entry::Row& RowOf(const std::string& field, const std::string& unitLabel)
{
    const Entry::Row* row = Entry::Find(field, unitLabel);
    if (!row)
        throw std::logic_error("no entry row for " + field);
    return *row;
}

Entry::Outcome Read(const QLineEdit* box, const Entry::Row& row, const std::string& unitLabel, double factor)
{
    Entry::Outcome out = Entry::Apply(row, box->text().toStdString(), State.NewLine, unitLabel, factor);
    // A row with alwaysWarn shows its messages even when State.WarningsOff is set; other messages
    // go through Warn.
    for (const std::string& m : out.messages)
        if (row.alwaysWarn)
            Dialogs::ShowMessage(QString::fromStdString(m));
        else
            Warn(m);
    return out;
}

void Warn(const std::string& text)
{
    if (State.WarningsOff == 0)
        Dialogs::ShowMessage(QString::fromStdString(text));
}

}  // namespace EntryField
