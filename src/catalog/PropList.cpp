/*
 * Builds the propeller tables and the developer listing. Library turns each compiled row into a
 * record, with the no-load record at index 0. Filter copies one brand's records from such a table
 * into the caller's array and clears the places the previous list had filled. PropListText formats
 * a listing into CR LF text, and PrintPropList writes that text to a file in a folder.
 */
#include "catalog/PropList.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "catalog/PropTable.h"
#include "format/Formats.h"
#include "format/Units.h"

namespace PropList {

namespace {

// Every record built here, table rows and the dummy alike, gets this same Pexp.
constexpr float kPexp = 3.0f;

PropRecord FromRow(const PropRow& row)
{
    // Inch rows are scaled to metres, so a 10 inch diameter becomes 10 x kMetresPerInch m; metric
    // rows pass through with a factor of 1.
    const double toMetres = row.unit == SizeUnit::Inch ? Units::kMetresPerInch : 1.0;
    PropRecord p;
    p.Pweight = row.pweight;
    p.Maker = row.maker;
    p.PropName = row.name;
    p.Category = row.category;
    p.Material = row.material;
    p.Nbl = row.nbl;
    p.Pdiam = static_cast<float>(row.diam * toMetres);
    p.Ppitch = static_cast<float>(row.pitch * toMetres);
    p.Chord = row.chord;
    p.Blarea = 0;
    p.Bore = row.bore;
    p.Hub = row.hub;
    // N100W stays 0 here, for the model to compute later.
    p.N100W = 0;
    p.Pexp = kPexp;
    p.Kpower = row.kpower;
    p.K2 = row.k2;
    return p;
}

// A number as the listing prints it: blank for the sign, the value, a trailing blank.
std::string PrintNumber(const std::string& text, char decimalSep)
{
    std::string s = text;
    for (char& c : s)
        if (c == '.') c = decimalSep;
    return s + " ";
}

constexpr std::size_t kPrintZone = 14;

// Starts the next item at the beginning of the next print zone, as a comma does in a
// print list; an item longer than its zone pushes the next one a zone further.
void AppendInZone(std::string& line, const std::string& item)
{
    if (!line.empty()) {
        // This rounds up to the next multiple of 14. At size 20 it pads to 28; at size 14, a full
        // zone, it still pads to 28, so items never touch.
        const std::size_t next = (line.size() / kPrintZone + 1) * kPrintZone;
        line.append(next - line.size(), ' ');
    }
    line += item;
}

}  // namespace

PropRecord DummyProp()
{
    PropRecord p;
    p.Maker = "dummy";
    p.PropName = "no load";
    p.Category = "n.a.";
    p.Material = "n.a.";
    p.Nbl = 0;
    p.Pdiam = 0.0001f;
    p.Ppitch = 0.0001f;
    p.Kpower = 0;
    p.K2 = 1.0f;
    p.Pexp = kPexp;
    return p;
}

PropTableList Library()
{
    PropTableList lib;
    lib.count = kLibraryCount;
    lib.props[0] = DummyProp();
    // Table row i - 1 lands in place i, which keeps place 0 for the dummy.
    for (int i = 1; i <= kLibraryCount; ++i) lib.props[i] = FromRow(kPropTable[i - 1]);
    return lib;
}

int Filter(const PropRecord* library, int libraryCount, const std::string& brand, PropRecord* out,
           int previousCount)
{
    out[0] = DummyProp();
    int count = 0;
    const bool all = brand == "All";
    // The loop stops at kPropCapacity matches, so out is never overrun; any later matches are
    // dropped.
    for (int i = 1; i <= libraryCount && count < kPropCapacity; ++i) {
        const PropRecord& p = library[i];
        // The pre-increment puts the first match at out[1], after the dummy.
        if (all || p.Maker == brand) out[++count] = p;
    }
    // When previousCount is not above count, this loop clears nothing.
    for (int i = count + 1; i <= previousCount && i <= kPropCapacity; ++i) out[i] = PropRecord{};
    return count;
}

std::string PropListText(const Listing& listing, const std::string& dateText, char decimalSep)
{
    const std::string eol = "\r\n";
    auto number = [decimalSep](float v) { return PrintNumber(Formats::StrSingle(v), decimalSep); };

    std::string text = dateText + eol;
    text += "FactorPin = " + number(listing.FactorPin) + eol;
    text += "DutyFactor = " + number(listing.DutyFactor) + eol;
    text += "Vdrop = " + number(listing.Vdrop) + eol;
    text += "RmFactor = " + number(listing.RmFactor) + eol;
    for (int i = 1; i <= listing.count; ++i) {
        const PropRecord& p = listing.props[i];
        std::string line;
        AppendInZone(line, PrintNumber(Formats::StrNum(static_cast<int16_t>(i)), decimalSep));
        AppendInZone(line, number(p.Kpower));
        AppendInZone(line, number(p.K2));
        // N100W is floored before printing, so 123.7 prints as 123.
        AppendInZone(line, number(std::floor(p.N100W)));
        AppendInZone(line, p.Maker);
        AppendInZone(line, p.PropName);
        text += line + eol;
    }
    return text;
}

bool PrintPropList(const Listing& listing, const std::string& folder, const std::string& dateText,
                   char decimalSep)
{
    const std::filesystem::path path = std::filesystem::path(folder) / kListingFile;
    // Binary mode writes the CR LF line ends unchanged.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << PropListText(listing, dateText, decimalSep);
    out.close();
    // The stream is checked after close, so a failed final flush also returns false.
    return static_cast<bool>(out);
}

}  // namespace PropList
