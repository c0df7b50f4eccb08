// The maker module: what identifies Velmora in the program (name, title, temperature
// limit, the motor list's help paragraph), its catalogue of 51 motors (places 1..51 of the
// state's Motors), and two rules the main window applies to catalogue motors: the name
// the custom slot takes when an edited motor is saved, and the picture that shows a
// motor's series.
//
// Catalogue names: line name, blank, stator designation DDLL (diameter and length in mm),
// slash, turns per slot, and a winding variant word ("Gold", or "Litz" for the stranded
// winding of two series): "Orvix 2820/12 Gold". The inrunner line writes its line name
// without the blank: "Kestra2440/5"; "(GB)" marks the one with a built-in gearbox.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "catalog/Records.h"

namespace VelmoraCat {

constexpr int kMotorCount = 51;
constexpr int kDefaultMotor = 21;   // Orvix 2820/12 Gold: a mid-size outrunner
constexpr double kTmotMax = 90;     // degC

struct MakerStrings {
    std::string MakerName;
    std::string TitleText;
    int16_t MotorCount = 0;
    int32_t DefaultMotor = 0;
    double TmotMax = 0;
    std::string MotorListHelp;
};
// What identifies the maker; newLine breaks the help paragraph's lines.
MakerStrings LoadMakerStrings(const std::string& newLine);

using MotorTable = std::array<MotorRecord, kMotorCapacity + 1>;
// The catalogue at places 1..kMotorCount (place 0 left empty for the custom slot), with
// the missing thermal parameters derived.
MotorTable MotorCatalogue();

// Kth and Cth from the weight for every catalogue entry whose Kth is 0; entries that carry
// their own thermal data keep it.
void DeriveMissingThermal(MotorTable& motors);

// Name of the custom slot when the current motor is saved as custom: "# 21 modified" for a
// catalogue place, else the text the motor list shows, or "Custom" when that is empty.
std::string CustomMotorName(int selectedPlace, int32_t motorIndex, const std::string& comboText);

// ---- Motor pictures ------------------------------------------------------------------

constexpr int kPictureCount = 21;
constexpr const char* kNoPictureCaption = "Custom : no picture";

struct PictureChoice {
    int picture = 0;       // 1..kPictureCount, 0 = none
    std::string caption;   // of the picture window
};

// The picture of a motor, chosen from its name alone: 15 outrunner series (by the series
// key "Orvix DDLL/"), a second picture for the Litz variant of two of them, and four
// inrunner pictures chosen by the whole name. An unknown inrunner shows nothing under its
// own name; any other name shows nothing under "Custom : no picture".
PictureChoice ChoosePicture(const std::string& motName);

enum class PictureKind { Outrunner, Inrunner, GearedInrunner };

// What a picture shows, taken from the catalogue entry it stands for (mm).
struct PictureSpec {
    PictureKind kind = PictureKind::Outrunner;
    std::string variant;      // winding variant word of the name ("Gold", "Litz"), "" if none
    int statorDiam = 0;       // DD of the name
    int statorLeng = 0;       // LL of the name
    float diam = 0;           // outer diameter (for the geared motor, its motor body)
    float leng = 0;           // body length, gearbox included
    float shDiam = 0;
    float shLeng = 0;         // 0: prop saver
    std::string label;        // series designation, e.g. "Orvix 2820" or "Kestra2450 (GB)"
};

// picture in 1..kPictureCount.
PictureSpec PictureSpecFor(int picture);

}  // namespace VelmoraCat
