// The line format shared by the settings file and project files: one value per line,
// texts in double quotes, numbers bare with a point whatever the locale, lines ended by
// CR LF. Also the reader that hands out one line per record and the writer that replaces
// a file whole or not at all.
#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace Persist {

// Texts are stored quoted and cannot hold a double quote or a line break: a double
// quote becomes an apostrophe, a line break a blank.
std::string EncodeText(const std::string& text);
// Shortest form that reads back to the same value ("0.1", "-12.5", "1e-05").
std::string EncodeNumber(double value);
std::string EncodeSingle(float value);
std::string EncodeInteger(long value);

// Each decoder takes one line (without its line end) and fails, leaving out untouched,
// when the line does not hold a value of that kind.
bool DecodeText(const std::string& line, std::string& out);
// A bare number, blanks around it allowed; false for anything else, infinities included.
bool DecodeNumber(const std::string& line, double& out);
// Read directly as a single, so that a written single comes back bit for bit.
bool DecodeSingle(const std::string& line, float& out);
// A whole number (a fraction rounds to the nearest, halves to even) within [lo, hi].
bool DecodeInteger(const std::string& line, long lo, long hi, long& out);
// True when the line holds a quoted text rather than a bare value.
bool IsQuoted(const std::string& line);

// The line as UTF-8: kept when it already is, otherwise read as Latin-1 (files of older
// releases with accented letters).
std::string Utf8OrLatin1(const std::string& line);

// Hands out the lines of a file one at a time. A file that could not be opened, or that
// has run out, yields no more lines.
class RecordReader {
public:
    explicit RecordReader(const std::string& path);
    bool IsOpen() const { return open_; }
    // True once the file has no more lines to hand out (or was never open).
    bool AtEnd() const { return !open_ || !in_.good() || in_.rdbuf()->sgetc() == std::char_traits<char>::eof(); }
    // The next line, or nothing when the file is not open, has ended, or the line is
    // longer than any record could be (it is skipped all the same).
    std::optional<std::string> Next();

private:
    std::ifstream in_;
    bool open_ = false;
};

struct WriteResult {
    bool ok = true;
    std::string reason;  // why the file could not be written; empty when ok
};

// Writes content to a temporary file in the folder of path and renames it over path, so
// that the old file stays whole whatever goes wrong on the way. A path that is a symbolic
// link is written through it: the file it points at is replaced and the link stays.
WriteResult ReplaceFile(const std::string& path, const std::string& content);

// Removes the temporary files ReplaceFile leaves beside path when its writer is killed
// before the rename ("." + name + "." + six letters or digits). One written to within the
// last minute is left: it may belong to another copy of the program, writing right now.
void RemoveStaleTemporaries(const std::string& path);

}  // namespace Persist
