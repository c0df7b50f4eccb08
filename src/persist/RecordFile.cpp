/*
 * Implements the record line format, the line reader and the file replacement that settings and
 * project files share. Texts are written quoted, and numbers bare in their shortest round-trip
 * form; every decoder trims blanks and tabs and then needs the whole rest of the line to parse.
 * RecordReader splits a file on LF, drops one trailing CR, refuses lines past kLongestLine and
 * turns any line that is not UTF-8 into UTF-8 from Latin-1. ReplaceFile follows symbolic links,
 * writes a mkstemp temporary beside the target, syncs it and renames it over the target.
 * RemoveStaleTemporaries later deletes temporaries with the same name pattern once they are over a
 * minute old.
 */
#include "persist/RecordFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace Persist {

namespace {

// No record comes near this; a longer line is damage, not data.
constexpr std::size_t kLongestLine = 16 * 1024;

// Only spaces and tabs are stripped, so " \t1.5 " gives "1.5"; an all-blank line gives "", which
// every decoder rejects.
std::string Trimmed(const std::string& s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}

// from_chars refuses a leading '+'; a bare number may still carry one.
const char* SkipPlus(const std::string& s)
{
    const char* p = s.data();
    // "+3" is read from "3"; "+" alone and "+-3" keep their plus sign, so from_chars fails on
    // them.
    if (!s.empty() && s[0] == '+' && s.size() > 1 && s[1] != '-') ++p;
    return p;
}

template <typename T>
bool ParseWhole(const std::string& line, T& out)
{
    const std::string s = Trimmed(line);
    if (s.empty()) return false;
    const char* first = SkipPlus(s);
    const char* last = s.data() + s.size();
    T v{};
    // general accepts both fixed and exponent forms; r.ptr != last rejects trailing text such as
    // "1.5x", isfinite rejects the "inf" and "nan" that from_chars would take, and an out-of-range
    // value sets r.ec.
    const auto r = std::from_chars(first, last, v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != last || !std::isfinite(v)) return false;
    out = v;
    return true;
}

template <typename T>
std::string ToChars(T value)
{
    char buf[64];
    // Without a precision, to_chars gives the shortest form that reads back to the same value of
    // T.
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string ErrnoText(int err) { return std::strerror(err); }

// The file a path names, through its symbolic links: a rename over the link itself would
// make it a plain file and leave the file it points at as it was. A chain longer than the
// system follows is left as it is.
std::filesystem::path ThroughLinks(const std::filesystem::path& path)
{
    namespace fs = std::filesystem;
    constexpr int kLongestChain = 40;  // the links the system follows before giving up (ELOOP)
    fs::path p = path;
    for (int hops = 0; hops < kLongestChain; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(p, ec)) return p;
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) return p;
        // A relative link target is taken from the link's own folder: /a/b/f pointing to ../c/g
        // gives /a/b/../c/g.
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    // After kLongestChain hops the path as given is returned, not the last link that was reached.
    return path;
}

// A target "x.ini" gives ".x.ini.", so the temporary is ".x.ini.XXXXXX", which is hidden on Unix.
std::string TemporaryPrefix(const std::filesystem::path& target) { return "." + target.filename().string() + "."; }
constexpr std::size_t kTemporaryLetters = 6;  // the XXXXXX mkstemp fills

}  // namespace

std::string EncodeText(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out += '\'';
        else if (c == '\r' || c == '\n')
            out += ' ';
        else
            out += c;
    }
    out += '"';
    return out;
}

std::string EncodeNumber(double value) { return ToChars(value); }
// The float overload keeps the single's own shortest form: 0.1f gives "0.1", not the
// "0.10000000149011612" its double would give.
std::string EncodeSingle(float value) { return ToChars(value); }
std::string EncodeInteger(long value) { return std::to_string(value); }

bool IsQuoted(const std::string& line)
{
    const std::string s = Trimmed(line);
    // Only the first non-blank character counts, so a text without its closing quote still counts
    // as quoted here.
    return !s.empty() && s[0] == '"';
}

bool DecodeText(const std::string& line, std::string& out)
{
    const std::string s = Trimmed(line);
    // A lone quote is rejected by the size check; "\"\"" decodes to an empty text.
    if (s.size() < 2 || s[0] != '"') return false;
    const std::size_t close = s.find('"', 1);
    if (close == std::string::npos) return false;  // unclosed
    // The field ends at its closing quote; whatever follows on the line is not part of it.
    std::string text = s.substr(1, close - 1);
    for (unsigned char c : text)
        if ((c < 0x20 && c != '\t') || c == 0x7f) return false;
    out = std::move(text);
    return true;
}

bool DecodeNumber(const std::string& line, double& out) { return ParseWhole(line, out); }
bool DecodeSingle(const std::string& line, float& out) { return ParseWhole(line, out); }

bool DecodeInteger(const std::string& line, long lo, long hi, long& out)
{
    double v = 0;
    if (!ParseWhole(line, v)) return false;
    // nearbyint follows the current rounding mode, which by default rounds halves to even ("2.5"
    // gives 2, "3.5" gives 4). The range is checked after rounding, so with lo 1 "0.6" is accepted
    // and "0.4" is not.
    v = std::nearbyint(v);
    if (v < static_cast<double>(lo) || v > static_cast<double>(hi)) return false;
    out = static_cast<long>(v);
    return true;
}

// A single bad sequence makes the whole line Latin-1. Lead bytes 0x80–0xc1 and 0xf5–0xff are never
// valid here.
std::string Utf8OrLatin1(const std::string& line)
{
    const auto* p = reinterpret_cast<const unsigned char*>(line.data());
    const std::size_t n = line.size();
    bool valid = true;
    for (std::size_t i = 0; i < n && valid;) {
        const unsigned char c = p[i];
        std::size_t len = 0;
        uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xc2 && c <= 0xdf) {
            len = 2;
            cp = c & 0x1f;
        } else if (c >= 0xe0 && c <= 0xef) {
            len = 3;
            cp = c & 0x0f;
        } else if (c >= 0xf0 && c <= 0xf4) {
            len = 4;
            cp = c & 0x07;
        } else {
            valid = false;
            break;
        }
        // A sequence cut off by the end of the line is invalid.
        if (i + len > n) {
            valid = false;
            break;
        }
        for (std::size_t k = 1; k < len; ++k) {
            if ((p[i + k] & 0xc0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (p[i + k] & 0x3f);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if (valid && ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10ffff)) ||
                      (cp >= 0xd800 && cp <= 0xdfff)))
            valid = false;
        i += len;
    }
    if (valid) return line;

    std::string out;
    // Each Latin-1 byte becomes at most two UTF-8 bytes.
    out.reserve(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // 0xe9 gives 0xc3 0xa9.
            out += static_cast<char>(0xc0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return out;
}

RecordReader::RecordReader(const std::string& path)
{
    std::error_code ec;
    // A folder or a device in the file's place is not a file that can be read.
    if (!std::filesystem::is_regular_file(path, ec)) return;
    in_.open(path, std::ios::binary);
    open_ = in_.is_open();
}

std::optional<std::string> RecordReader::Next()
{
    if (!open_ || !in_.good()) return std::nullopt;
    std::streambuf* buf = in_.rdbuf();
    std::string line;
    bool tooLong = false;
    bool any = false;
    for (;;) {
        const int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            // With eofbit set, in_.good() is false, so the call after a last line that has no LF
            // returns nothing.
            in_.setstate(std::ios::eofbit);
            break;
        }
        any = true;
        if (c == '\n') break;
        // Bytes past the cap are still consumed up to the LF, so the next call starts at the
        // following line.
        if (line.size() < kLongestLine)
            line += static_cast<char>(c);
        else
            tooLong = true;
    }
    // !any means the call was made at the end of the file with nothing left; a final line without
    // LF still counts.
    if (!any || tooLong) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return Utf8OrLatin1(line);
}

WriteResult ReplaceFile(const std::string& path, const std::string& content)
{
    namespace fs = std::filesystem;
    const fs::path target = ThroughLinks(path);
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    std::string temp = (folder / (TemporaryPrefix(target) + std::string(kTemporaryLetters, 'X'))).string();

    // mkstemp fills the six X's in place, which needs the writable buffer of temp; it creates the
    // file with mode 0600, and fchmod sets the kept mode afterwards.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return {false, ErrnoText(errno)};

    // Keep the permissions of the file being replaced; a new file gets the usual ones.
    struct stat st {};
    // The mask keeps the permission bits and the setuid, setgid and sticky bits; 0644 is used when
    // stat fails, for example when the target does not exist yet.
    const mode_t mode = ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
    ::fchmod(fd, mode);

    // err is passed in before close and unlink run, since either of them may overwrite errno.
    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(temp.c_str());
        return WriteResult{false, ErrnoText(err)};
    };

    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // An interrupted write is retried, and a partial write moves p on, so the whole
            // content is written.
            if (errno == EINTR) continue;
            return fail(errno);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // On disk before the rename, or a crash could leave the new name on empty data.
    if (::fsync(fd) != 0) return fail(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return {false, ErrnoText(err)};
    }
    // On failure the target is untouched and only the temporary is removed.
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return {false, ErrnoText(err)};
    }
    // A default WriteResult is ok with an empty reason.
    return {};
}

void RemoveStaleTemporaries(const std::string& path)
{
    namespace fs = std::filesystem;
    const fs::path target = ThroughLinks(path);
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    const std::string prefix = TemporaryPrefix(target);
    const auto now = fs::file_time_type::clock::now();
    std::error_code ec;
    // Any error opening or stepping through the folder ends the scan without a report.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The length test means the name must be the prefix followed by exactly six characters.
        if (name.size() != prefix.size() + kTemporaryLetters || name.compare(0, prefix.size(), prefix) != 0) continue;
        const bool lettersOnly = std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                                             [](unsigned char c) { return std::isalnum(c) != 0; });
        std::error_code entryError;
        // is_regular_file follows links, so the is_symlink test is what keeps links to regular
        // files from being removed.
        if (!lettersOnly || !it->is_regular_file(entryError) || it->is_symlink(entryError)) continue;
        const auto written = it->last_write_time(entryError);
        // A temporary younger than a minute, or one whose time cannot be read, is left.
        if (entryError || now - written < std::chrono::minutes(1)) continue;
        fs::remove(it->path(), entryError);
    }
}

}  // namespace Persist
