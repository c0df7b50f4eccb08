#include "catalog/VelmoraCat.h"

#include <cstring>

#include "format/Formats.h"

namespace VelmoraCat {

namespace {

struct MotorRow {
    const char* name;
    const char* style;
    float Kv, Io, Vo, Imax, Timax, Rpp, We, Diam, Leng, ShDiam, ShLeng;
    float MotGBratio;  // 0: no built-in gearbox
};

// The Velmora catalogue. Columns: MotName, MStyle, Kv (rpm/V), Io (A, no-load current
// measured at Vo), Vo (V, the test voltage of the size class), Imax (A), Timax (minutes
// allowed at Imax), Rpp (ohm at 20 degC), We (g), Diam, Leng, ShDiam, ShLeng (mm; ShLeng 0:
// prop saver; Diam 0: not given), GB (reduction of a built-in gearbox, 0 = none).
//
// The windings of one stator follow its physics: Kv x turns is the stator's constant,
// Rpp grows with turns squared (a longer and thinner wire), the no-load current grows
// with Kv (iron loss rises with speed at the same test voltage) and the torque at Imax,
// 9549.3 x Imax / Kv, is the stator's own (the copper fills the same slots). The Litz
// windings pay about 6 % more resistance for 12 % less no-load current. Weight and torque
// grow with the stator volume DD x DD x LL, the diameter with DD, the length with LL.
// The geared inrunner's weight and length include its 4.4:1 gearbox, whose diameter the
// maker does not give.
const MotorRow kMotorTable[kMotorCount] = {
  // MotName               MStyle              Kv    Io    Vo  Imax  Timax  Rpp     We   Diam  Leng  ShDiam  ShLeng  GB
    {"Orvix 1806/18",      "Outrunner",        3445, 0.74, 8,  14,   0.25,  0.283,  18,  25,   20,   2,      0,      0},    //  1
    {"Orvix 1806/24",      "Outrunner",        2585, 0.48, 8,  11,   0.25,  0.503,  18,  25,   20,   2,      0,      0},    //  2
    {"Orvix 2206/14 Gold", "Outrunner",        3625, 1.2,  8,  22,   0.25,  0.131,  23,  29,   20,   3,      10,     0},    //  3
    {"Orvix 2206/18 Gold", "Outrunner",        2820, 0.82, 8,  17,   0.25,  0.217,  23,  29,   20,   3,      10,     0},    //  4
    {"Orvix 2206/22 Gold", "Outrunner",        2305, 0.61, 8,  14,   0.25,  0.324,  23,  29,   20,   3,      10,     0},    //  5
    {"Orvix 2208/12 Gold", "Outrunner",        3170, 1.3,  8,  25,   0.5,   0.106,  28,  29,   22,   3,      10,     0},    //  6
    {"Orvix 2208/16 Gold", "Outrunner",        2380, 0.85, 8,  19,   0.5,   0.189,  28,  29,   22,   3,      10,     0},    //  7
    {"Orvix 2208/20 Gold", "Outrunner",        1905, 0.61, 8,  15,   0.5,   0.295,  28,  29,   22,   3,      10,     0},    //  8
    {"Orvix 2212/10 Gold", "Outrunner",        2540, 1.4,  8,  29,   0.5,   0.0877, 38,  29,   26,   3,      10,     0},    //  9
    {"Orvix 2212/13 Gold", "Outrunner",        1950, 0.94, 8,  22,   0.5,   0.148,  38,  29,   26,   3,      10,     0},    // 10
    {"Orvix 2212/13 Litz", "Outrunner",        1950, 0.83, 8,  22,   0.5,   0.157,  38,  29,   26,   3,      10,     0},    // 11
    {"Orvix 2212/16 Gold", "Outrunner",        1585, 0.69, 8,  18,   0.5,   0.225,  38,  29,   26,   3,      10,     0},    // 12
    {"Orvix 2217/8 Gold",  "Outrunner",        2240, 1.65, 8,  34,   0.5,   0.0673, 50,  29,   31,   3,      10,     0},    // 13
    {"Orvix 2217/11 Gold", "Outrunner",        1630, 1.02, 8,  25,   0.5,   0.127,  50,  29,   31,   3,      10,     0},    // 14
    {"Orvix 2217/14 Gold", "Outrunner",        1280, 0.71, 8,  20,   0.5,   0.206,  50,  29,   31,   3,      10,     0},    // 15
    {"Orvix 2814/10 Gold", "Outrunner",        1710, 1.64, 10, 34,   1,     0.0662, 63,  36,   30,   4,      14,     0},    // 16
    {"Orvix 2814/13 Gold", "Outrunner",        1315, 1.1,  10, 26,   1,     0.112,  63,  36,   30,   4,      14,     0},    // 17
    {"Orvix 2814/16 Gold", "Outrunner",        1070, 0.81, 10, 21,   1,     0.169,  63,  36,   30,   4,      14,     0},    // 18
    {"Orvix 2820/8 Gold",  "Outrunner",        1495, 1.91, 10, 41,   1,     0.0506, 85,  36,   36,   4,      14,     0},    // 19
    {"Orvix 2820/10 Gold", "Outrunner",        1195, 1.37, 10, 33,   1,     0.0791, 85,  36,   36,   4,      14,     0},    // 20
    {"Orvix 2820/12 Gold", "Outrunner",        995,  1.04, 10, 27,   1,     0.114,  85,  36,   36,   4,      14,     0},    // 21
    {"Orvix 2820/14 Gold", "Outrunner",        855,  0.83, 10, 23,   1,     0.155,  85,  36,   36,   4,      14,     0},    // 22
    {"Orvix 2826/8 Gold",  "Outrunner",        1150, 1.68, 10, 40,   1,     0.0589, 106, 36,   42,   4,      14,     0},    // 23
    {"Orvix 2826/10 Gold", "Outrunner",        920,  1.2,  10, 32,   1,     0.092,  106, 36,   42,   4,      14,     0},    // 24
    {"Orvix 2826/10 Litz", "Outrunner",        920,  1.06, 10, 32,   1,     0.0975, 106, 36,   42,   4,      14,     0},    // 25
    {"Orvix 2826/12 Gold", "Outrunner",        765,  0.91, 10, 27,   1,     0.132,  106, 36,   42,   4,      14,     0},    // 26
    {"Orvix 3520/8 Gold",  "Outrunner",        1195, 2.14, 10, 49,   1,     0.0361, 124, 44,   37,   5,      18,     0},    // 27
    {"Orvix 3520/10 Gold", "Outrunner",        955,  1.53, 10, 39,   1,     0.0564, 124, 44,   37,   5,      18,     0},    // 28
    {"Orvix 3520/12 Gold", "Outrunner",        800,  1.17, 10, 33,   1,     0.0812, 124, 44,   37,   5,      18,     0},    // 29
    {"Orvix 3530/6 Gold",  "Outrunner",        1065, 2.69, 10, 63,   1,     0.0253, 176, 44,   47,   5,      18,     0},    // 30
    {"Orvix 3530/8 Gold",  "Outrunner",        800,  1.75, 10, 47,   1,     0.0449, 176, 44,   47,   5,      18,     0},    // 31
    {"Orvix 3530/10 Gold", "Outrunner",        640,  1.26, 10, 38,   1,     0.0702, 176, 44,   47,   5,      18,     0},    // 32
    {"Orvix 4120/7 Gold",  "Outrunner",        1165, 3.45, 15, 64,   1,     0.0219, 163, 51,   38,   6,      22,     0},    // 33
    {"Orvix 4120/9 Gold",  "Outrunner",        910,  2.38, 15, 50,   1,     0.0362, 163, 51,   38,   6,      22,     0},    // 34
    {"Orvix 4120/11 Gold", "Outrunner",        745,  1.77, 15, 41,   1,     0.0541, 163, 51,   38,   6,      22,     0},    // 35
    {"Orvix 4130/6 Gold",  "Outrunner",        910,  3.58, 15, 71,   1,     0.0197, 232, 51,   48,   6,      22,     0},    // 36
    {"Orvix 4130/8 Gold",  "Outrunner",        680,  2.31, 15, 53,   1,     0.035,  232, 51,   48,   6,      22,     0},    // 37
    {"Orvix 4130/10 Gold", "Outrunner",        545,  1.66, 15, 43,   1,     0.0547, 232, 51,   48,   6,      22,     0},    // 38
    {"Orvix 5025/6 Gold",  "Outrunner",        895,  4.99, 20, 85,   1,     0.0133, 280, 61,   45,   8,      26,     0},    // 39
    {"Orvix 5025/8 Gold",  "Outrunner",        670,  3.23, 20, 64,   1,     0.0237, 280, 61,   45,   8,      26,     0},    // 40
    {"Orvix 5025/10 Gold", "Outrunner",        535,  2.31, 20, 51,   1,     0.0371, 280, 61,   45,   8,      26,     0},    // 41
    {"Orvix 5035/5 Gold",  "Outrunner",        765,  5.52, 20, 99,   1,     0.011,  377, 61,   55,   8,      26,     0},    // 42
    {"Orvix 5035/7 Gold",  "Outrunner",        545,  3.32, 20, 70,   1,     0.0215, 377, 61,   55,   8,      26,     0},    // 43
    {"Orvix 5035/9 Gold",  "Outrunner",        425,  2.29, 20, 55,   1,     0.0355, 377, 61,   55,   8,      26,     0},    // 44
    {"Orvix 6340/6",       "Outrunner",        445,  4.45, 20, 98,   1,     0.0119, 640, 76,   63,   10,     30,     0},    // 45
    {"Orvix 6340/8",       "Outrunner",        330,  2.84, 20, 73,   1,     0.0211, 640, 76,   63,   10,     30,     0},    // 46
    {"Kestra2430/6",       "Inrunner",         3220, 1.33, 10, 39,   0.5,   0.0468, 75,  28.5, 44,   3.17,   12,     0},    // 47
    {"Kestra2430/8",       "Inrunner",         2415, 0.87, 10, 29,   0.5,   0.0831, 75,  28.5, 44,   3.17,   12,     0},    // 48
    {"Kestra2440/5",       "Inrunner",         2895, 1.51, 10, 45,   0.5,   0.0398, 95,  28.5, 54,   3.17,   12,     0},    // 49
    {"Kestra2450/4",       "Inrunner",         2895, 1.89, 10, 55,   0.5,   0.0301, 115, 28.5, 64,   3.17,   12,     0},    // 50
    {"Kestra2450/5 (GB)",  "Inrunner with GB", 2315, 1.35, 10, 44,   0.5,   0.0471, 160, 0,    92,   5,      16,     4.4},  // 51
};

// Pictures 1 to 17: the outrunner series keys in catalogue order, then the Litz variants of
// 2212 and 2826. Pictures 18 to 21: the inrunners by whole name (both 2430 windings share
// one).
constexpr int kSeriesPictures = 15;
const char* const kSeriesKeys[kSeriesPictures] = {
    "Orvix 1806/", "Orvix 2206/", "Orvix 2208/", "Orvix 2212/", "Orvix 2217/",
    "Orvix 2814/", "Orvix 2820/", "Orvix 2826/", "Orvix 3520/", "Orvix 3530/",
    "Orvix 4120/", "Orvix 4130/", "Orvix 5025/", "Orvix 5035/", "Orvix 6340/",
};
constexpr const char* kSecondVariantWord = "Litz";
struct SecondVariant {
    const char* seriesKey;
    int picture;
};
const SecondVariant kSecondVariants[] = {{"Orvix 2212/", 16}, {"Orvix 2826/", 17}};

constexpr const char* kInrunnerLine = "Kestra24";  // line name and the series' first two digits
struct InrunnerPicture {
    const char* name;
    int picture;
};
const InrunnerPicture kInrunnerPictures[] = {
    {"Kestra2430/6", 18}, {"Kestra2430/8", 18}, {"Kestra2440/5", 19},
    {"Kestra2450/4", 20}, {"Kestra2450/5 (GB)", 21},
};

bool StartsWith(const std::string& s, const char* prefix)
{
    return s.compare(0, std::strlen(prefix), prefix) == 0;
}

bool EndsWithWord(const std::string& s, const char* word)
{
    const std::string tail = std::string(" ") + word;
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

MotorRecord FromRow(const MotorRow& row)
{
    MotorRecord m;
    m.MotName = row.name;
    m.MStyle = row.style;
    m.Kv = row.Kv;
    m.Io = row.Io;
    m.Vo = row.Vo;
    m.Imax = row.Imax;
    m.Timax = row.Timax;
    m.Rpp = row.Rpp;
    m.We = row.We;
    m.Diam = row.Diam;
    m.Leng = row.Leng;
    m.ShDiam = row.ShDiam;
    m.ShLeng = row.ShLeng;
    m.MotGBratio = row.MotGBratio > 0 ? row.MotGBratio : 1.0f;
    m.MotGBeff = 1.0f;
    return m;
}

}  // namespace

MakerStrings LoadMakerStrings(const std::string& nl)
{
    MakerStrings m;
    m.MakerName = "Velmora";
    m.TitleText = "Zuzedad_Oriz v3.02";
    m.MotorCount = kMotorCount;
    m.DefaultMotor = kDefaultMotor;
    m.TmotMax = kTmotMax;
    m.MotorListHelp = "Select one " + m.MakerName + " reference from the list box (" +
                      Formats::Format(m.MotorCount, "##") + " motors)" + nl +
                      "DDLL/WW : DD = stator diameter mm, LL = stator length mm, "
                      "WW = turns per slot" +
                      nl + "(GB) means Gear Box " + nl;
    return m;
}

MotorTable MotorCatalogue()
{
    MotorTable motors;
    for (int i = 1; i <= kMotorCount; ++i) motors[i] = FromRow(kMotorTable[i - 1]);
    DeriveMissingThermal(motors);
    return motors;
}

void DeriveMissingThermal(MotorTable& motors)
{
    for (int i = 1; i <= kMotorCount; ++i)
        if (motors[i].Kth == 0) MotoComp::ThermalFromWeight(motors[i]);
}

std::string CustomMotorName(int selectedPlace, int32_t motorIndex, const std::string& comboText)
{
    if (selectedPlace != 0) return "#" + Formats::StrNum(motorIndex) + " modified";
    return comboText.empty() ? "Custom" : comboText;
}

PictureChoice ChoosePicture(const std::string& motName)
{
    for (int s = 0; s < kSeriesPictures; ++s) {
        if (!StartsWith(motName, kSeriesKeys[s])) continue;
        for (const SecondVariant& v : kSecondVariants)
            if (StartsWith(motName, v.seriesKey) && EndsWithWord(motName, kSecondVariantWord))
                return {v.picture, motName};
        return {s + 1, motName};
    }
    if (StartsWith(motName, kInrunnerLine)) {
        for (const InrunnerPicture& p : kInrunnerPictures)
            if (motName == p.name) return {p.picture, motName};
        return {0, motName};
    }
    return {0, kNoPictureCaption};
}

PictureSpec PictureSpecFor(int picture)
{
    // The entry a picture stands for: the first catalogue motor that chooses it.
    const MotorRow* row = nullptr;
    for (const MotorRow& r : kMotorTable) {
        if (ChoosePicture(r.name).picture == picture) {
            row = &r;
            break;
        }
    }
    PictureSpec pict;
    if (row == nullptr) return pict;

    const std::string name = row->name;
    const bool inrunner = StartsWith(name, kInrunnerLine);
    const std::size_t digits = inrunner ? std::strlen("Kestra") : std::strlen("Orvix ");
    pict.statorDiam = std::stoi(name.substr(digits, 2));
    pict.statorLeng = std::stoi(name.substr(digits + 2, 2));
    pict.diam = row->Diam;
    pict.leng = row->Leng;
    pict.shDiam = row->ShDiam;
    pict.shLeng = row->ShLeng;
    const std::size_t word = name.find(' ', name.find('/'));
    if (word != std::string::npos && name[word + 1] != '(') pict.variant = name.substr(word + 1);
    pict.label = name.substr(0, digits + 4);
    if (!inrunner) {
        pict.kind = PictureKind::Outrunner;
        if (pict.variant == kSecondVariantWord) pict.label += std::string(" ") + kSecondVariantWord;
    } else if (row->MotGBratio > 1) {
        pict.kind = PictureKind::GearedInrunner;
        pict.label += " (GB)";
        // The maker gives no diameter for the geared motor; its motor body is that of the
        // plain inrunner on the same stator.
        const std::string plainKey = name.substr(0, digits + 4);
        for (const MotorRow& r : kMotorTable)
            if (r.MotGBratio == 0 && r.Diam > 0 && StartsWith(r.name, plainKey.c_str())) {
                pict.diam = r.Diam;
                break;
            }
    } else {
        pict.kind = PictureKind::Inrunner;
    }
    return pict;
}

}  // namespace VelmoraCat
