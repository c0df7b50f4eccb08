// The propeller library: 270 real propellers compiled into the program (PropTable.cpp),
// ordered from the lightest load to the heaviest, and the brand-filtered copy of it that
// the main window's propeller scroll bar, the library preselection and the propeller
// calculator pick from. The functions return tables; the calculation state keeps them
// (PropLib, PropFiltered) with the no-load record at index 0 of each.
#pragma once

#include <array>
#include <string>

#include "catalog/Records.h"

namespace PropList {

constexpr int kLibraryCount = 270;
constexpr const char* kListingFile = "PropList.txt";

// The no-load propeller ("dummy"): Kpower 0, so it absorbs nothing at any speed.
PropRecord DummyProp();

// A list of propellers: the no-load record at 0, then count records.
struct PropTableList {
    std::array<PropRecord, kPropCapacity + 1> props;
    int count = 0;
};

// The dummy and the 270 propellers as the table gives them; N100W is left 0, for the
// model to compute with its FactorPin.
PropTableList Library();

// Writes the library's propellers of one brand ("All" or an exact, case-sensitive maker
// name) into out[1..], in library order, with the no-load record at out[0], and returns
// their count. Places up to previousCount that the new list leaves are emptied, so nothing
// stale can be read. out holds kPropCapacity + 1 places.
int Filter(const PropRecord* library, int libraryCount, const std::string& brand, PropRecord* out,
           int previousCount);

// What the developer listing prints: four model factors and the filtered list.
struct Listing {
    float FactorPin = 0, DutyFactor = 0, Vdrop = 0, RmFactor = 0;
    const PropRecord* props = nullptr;  // places 1..count are printed
    int count = 0;
};

// The developer listing of the filtered list: the date line, four model factors, then one
// line per propeller in 14-column print zones. Numbers are printed with a leading blank in
// place of a plus sign and a trailing blank, with decimalSep as the decimal separator.
// Lines end in CR LF.
std::string PropListText(const Listing& listing, const std::string& dateText, char decimalSep = '.');

// Creates or truncates folder/PropList.txt and writes PropListText into it. False when the
// file cannot be written (missing folder, no permission); nothing else happens then.
bool PrintPropList(const Listing& listing, const std::string& folder, const std::string& dateText,
                   char decimalSep = '.');

}  // namespace PropList
