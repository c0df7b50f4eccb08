// The window side of an entry: reads a box under its row and shows the row's warnings.
#pragma once

#include <string>

#include "format/Entry.h"

class QLineEdit;

namespace EntryField {

// The row of a field; a missing row is a programming error, caught at once.
const Entry::Row& RowOf(const std::string& field, const std::string& unitLabel = {});

// Reads the box and shows the warnings (unless they are switched off and the row does not
// insist).
Entry::Outcome Read(const QLineEdit* box, const Entry::Row& row, const std::string& unitLabel = {},
                    double factor = 1);

// Shows a warning unless the warnings are switched off.
void Warn(const std::string& text);

}  // namespace EntryField
