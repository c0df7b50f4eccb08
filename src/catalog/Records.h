// The two record types every motor and every propeller of the program lives in.
// Plain values: assignment copies every field, strings included, so a copy never
// aliases the library or catalogue entry it came from.
#pragma once

#include <cstdint>
#include <string>

constexpr int kPropCapacity = 280;   // propellers the library and filter can hold
constexpr int kMotorCapacity = 81;   // catalogue places besides the custom slot

struct MotorRecord {
    std::string MotName;
    std::string MStyle;      // "Outrunner", "Inrunner", "Inrunner with GB" or free text
    float Kv = 0;            // rpm/V of the motor itself, before a built-in gearbox
    float MotAux = 0;        // carried through files, read by nothing
    float Io = 0;            // A, no-load current measured at Vo
    float Vo = 0;            // V
    float Io2 = 0;           // A, second no-load point; 0 in the catalogue
    float Vo2 = 0;           // V
    float Imax = 0;          // A
    float Timax = 0;         // minutes allowed at Imax
    float Rpp = 0;           // ohm, terminal to terminal at 20 degC
    float Kth = 0;           // degC/W at equilibrium
    float Cth = 0;           // thermal time constant, minutes
    float We = 0;            // g
    float Diam = 0;          // mm
    float Leng = 0;          // mm
    float ShDiam = 0;        // mm
    float ShLeng = 0;        // mm; 0 = prop saver
    float MotGBratio = 0;    // built-in reduction, 1 = none
    float MotGBeff = 0;

};

struct PropRecord {
    float Pweight = 0;       // g, 0 = not given
    std::string Maker;
    std::string PropName;
    std::string Category;
    std::string Material;
    int32_t Nbl = 0;
    float Pdiam = 0;         // m
    float Ppitch = 0;        // m
    float Chord = 0;         // mm, 0 = not given
    float Blarea = 0;        // cm^2
    float Bore = 0;          // mm, 0 = not given
    float Hub = 0;           // mm, 0 = not given
    float N100W = 0;         // rpm at which the propeller absorbs 100 W
    float Pexp = 0;          // always 3.0, read by nothing
    float Kpower = 0;        // power coefficient
    float K2 = 0;            // thrust coefficient

};

// Field-by-field equality, for tests and for the checks that a copy is whole.
bool operator==(const MotorRecord& a, const MotorRecord& b);
inline bool operator!=(const MotorRecord& a, const MotorRecord& b) { return !(a == b); }
bool operator==(const PropRecord& a, const PropRecord& b);
inline bool operator!=(const PropRecord& a, const PropRecord& b) { return !(a == b); }

namespace MotoComp {
// Kth and Cth of a motor from its weight.
void ThermalFromWeight(MotorRecord& motor);
}  // namespace MotoComp
