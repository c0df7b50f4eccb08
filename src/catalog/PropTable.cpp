// The propeller library's data: 270 propellers as their makers sell them, one row each,
// in library order. Row i (counting from 1) becomes PropLib(i).
//
// Columns: Maker, PropName, Category, Material, Nbl, unit of the two sizes (In: inch
// sizes, stored as inches x 0.0254 m; M: the maker's metric size in m), diameter, pitch,
// Pweight (g), Chord (mm), Bore (mm), Hub (mm) with 0 where the maker gives none, Kpower,
// K2. N100W is not stored: FillPropLib computes it at start-up.
//
// Coefficients. A propeller that was measured takes Kpower and K2 from the static data set
// data/propellers/propeller-static-measurements.csv (UIUC Propeller Database, J.B. Brandt,
// R.W. Deters, G.K. Ananda, O.D. Dantsker and M.S. Selig, University of Illinois at
// Urbana-Champaign): its kp and k2 columns, or kp_median and k2_median below 5 inches, whose
// runs reach the speeds such small propellers turn at; values outside 0.45..1.54 (Kpower)
// and 0.608..1.55 (K2) are clamped to the library's range. The row's comment names the
// measured propeller ("measured <model in the data set>", a form that
// tools/fit_advance_curves.py reads to give the row its airspeed curve, PropCurveTable.cpp).
// Any other row takes the two measured propellers of its series nearest in pitch ratio (then
// in size), named in its comment, averaged with weights by closeness; a three-blade row then
// takes 0.85 of that Kpower, because a third blade adds less than half again the power of
// two. Series nobody measured borrow the closest kind: GWS HD from GWS DD, Graupner CAM
// Folding from the Aeronaut CAM folding blades, Zagi and Jenco carbon from APC CF, Align
// from APC E. The large MEJZLIK carbon propellers follow the 32x10 row
// (Kpower 0.81, K2 1.3) by pitch ratio: Kpower +0.09 and K2 -0.12 per 0.1 of pitch ratio.
// Rows without a comment are the program's fixed reference rows.
//
// Order: N100W (FactorPin 0.78) strictly decreases down the table, from the lightest load to
// the heaviest. The propeller selection walks the list in this order and stops at the first
// propeller beyond the useful range, so a new row must go where its N100W puts it.
#include "catalog/PropTable.h"

namespace PropList {

namespace {
constexpr SizeUnit In = SizeUnit::Inch;
constexpr SizeUnit M = SizeUnit::Metre;
}  // namespace

const PropRow kPropTable[kPropTableRows] = {
  // Maker              PropName                         Category              Material             Nbl  unit  D      P     Pweight  Chord  Bore  Hub  Kpower  K2
    {"GWS",             "EP3020-DD",                     "fixed, DirectDrive", "ABS",               2,   In,   3,     2,    0,       0,     0,    0,   1.176,  1},       //   1
    {"GWS",             "EP3030-DD",                     "fixed, DirectDrive", "ABS",               2,   In,   3,     3,    0.7,     8.2,   1.5,  0,   1.54,   0.9102},  //   2 measured 3x3 DD (median), clamped
    {"APC",             "Sport 4.2x2",                   "fixed",              "fiber nylon",       2,   In,   4.2,   2,    0,       0,     0,    0,   1.0763, 0.7494},  //   3 measured 4.2x2 Sport (median)
    {"GWS",             "EP4025-DD",                     "fixed, DirectDrive", "ABS",               2,   In,   4,     2.5,  0.9,     10.4,  1.5,  6,   1.182,  0.8434},  //   4 measured 4x2.5 DD (median)
    {"GWS",             "EP4530-DD",                     "fixed, DirectDrive", "ABS",               2,   In,   4.5,   3,    1.2,     11.6,  2,    7,   1.0133, 0.9167},  //   5 measured 4.5x3 DD (median)
    {"APC",             "E 4.1x4.1",                     "fixed",              "Fiber-nylon",       2,   In,   4.1,   4.1,  0,       0,     0,    0,   1.295,  0.8},     //   6 like 8x8E / 9x9E
    {"GWS",             "EP4040-DD",                     "fixed, DirectDrive", "ABS",               2,   In,   4,     4,    1,       10.8,  1.5,  6.5, 1.5022, 0.8767},  //   7 measured 4x4 DD (median)
    {"APC",             "E 4.2x4",                       "fixed",              "Fiber-nylon",       2,   In,   4.2,   4,    0,       0,     0,    0,   1.294,  0.802},   //   8 like 8x8E / 9x9E
    {"APC",             "E 5x3",                         "fixed",              "Fiber-nylon",       2,   In,   5,     3,    2.5,     13,    5,    0,   0.86,   1.006},   //   9 like 11x7E / 9x6E
    {"APC",             "FF 4.2x4",                      "fixed",              "fiber nylon",       2,   In,   4.2,   4,    0,       0,     0,    0,   1.3686, 0.7339},  //  10 measured 4.2x4 FF (median)
    {"GWS",             "EP5030-DD",                     "fixed, DirectDrive", "ABS",               2,   In,   5,     3,    1.4,     12.8,  2,    8.5, 0.9423, 0.9082},  //  11 measured 5x3 DD
    {"APC",             "E 4.5x4.1",                     "fixed",              "Fiber-nylon",       2,   In,   4.5,   4.1,  0,       0,     0,    0,   1.187,  0.77},    //  12 like 11x10E / 8x8E
    {"GWS",             "EP4540-DD",                     "fixed, DirectDrive", "ABS",               2,   In,   4.5,   4,    1.3,     12,    2,    7,   1.2175, 0.9948},  //  13 measured 4.5x4 DD (median)
    {"Graupner",        "CAM Speed 4.7x4.7",             "fixed",              "Fiber-nylon",       2,   In,   4.7,   4.7,  0,       0,     0,    0,   0.874,  0.961},   //  14 like 10x8 CAM / 11x8 CAM
    {"APC",             "E 4.7x4.2",                     "fixed",              "Fiber-nylon",       2,   In,   4.7,   4.2,  2,       12.3,  5,    0,   1.116,  0.811},   //  15 like 11x10E / 9x7.5E
    {"GWS",             "HD5030x3",                      "fixed, high drive",  "G/F-nylon",         3,   In,   5,     3,    0,       0,     0,    0,   0.827,  0.9},     //  16 like 5x3 DD / 4x2.5 DD, three blades
    {"GWS",             "EP5043-DD",                     "fixed, DirectDrive", "ABS",               2,   In,   5,     4.3,  1.6,     13.5,  2,    0,   0.9902, 1.1451},  //  17 measured 5x4.3 DD
    {"Zagi carbon",     "4.75x4.75",                     "fixed",              "carbon",            2,   In,   4.75,  4.75, 0,       0,     0,    0,   1.124,  0.846},   //  18 like 7.8x7 CF / 7.4x8.25 CF
    {"GWS",             "EP6030-DD",                     "fixed, DirectDrive", "ABS",               2,   In,   6,     3,    2,       15.3,  3,    9.8, 0.71,   0.95},    //  19
    {"APC",             "E 4.75x4.75",                   "fixed",              "Fiber-nylon",       2,   In,   4.75,  4.75, 2.5,     12.4,  5,    0,   1.296,  0.799},   //  20 like 8x8E / 9x9E
    {"Master Airscrew", "G/F 6x3",                       "fixed",              "G/F-nylon",         2,   In,   6,     3,    0,       0,     0,    0,   0.873,  0.897},   //  21 like 8x4 G/F / 7x4 G/F
    {"Graupner",        "CAM Speed 5.5x4.3",             "fixed",              "Fiber-nylon",       2,   In,   5.5,   4.3,  0,       0,     0,    0,   0.873,  0.96},    //  22 like 10x8 CAM / 11x8 CAM
    {"Gunther",         "125x110",                       "fixed",              "nylon",             2,   M,    0.125, 0.11, 0,       0,     2.3,  0,   1.37,   0.85},    //  23 thick moulded blades, not measured
    {"Graupner",        "6x3 four blades",               "fixed, high drive",  "Fiber-nylon",       4,   In,   6,     3,    0,       0,     0,    0,   0.45,   1.4},     //  24
    {"GWS",             "HD5043x3",                      "fixed, high drive",  "G/F-nylon",         3,   In,   5,     4.3,  0,       0,     0,    0,   0.872,  1.122},   //  25 like 5x4.3 DD / 4.5x4 DD, three blades
    {"APC",             "E 5.25x4.75",                   "fixed",              "Fiber-nylon",       2,   In,   5.25,  4.75, 3,       13.6,  5,    0,   1.111,  0.809},   //  26 like 11x10E / 9x7.5E
    {"APC",             "E 6x4",                         "fixed",              "Fiber-nylon",       2,   In,   6,     4,    4,       15.4,  6,    0,   0.8,    1.04},    //  27
    {"Graupner",        "CAM Speed 5.5x5.5",             "fixed",              "Fiber-nylon",       2,   In,   5.5,   5.5,  0,       0,     0,    0,   0.874,  0.961},   //  28 like 10x8 CAM / 11x8 CAM
    {"APC",             "E 5.5x4.5",                     "fixed",              "Fiber-nylon",       2,   In,   5.5,   4.5,  3,       14.2,  5,    0,   1.178,  0.799},   //  29 like 9x7.5E / 8x6E
    {"APC",             "Sport 6x4",                     "fixed",              "fiber nylon",       2,   In,   6,     4,    0,       0,     0,    0,   0.996,  0.813},   //  30 like 9x6 Sport / 8x5 Sport
    {"Gunther",         "150x100",                       "fixed",              "nylon",             2,   M,    0.15,  0.1,  0,       0,     3.2,  0,   1.2,    0.92},    //  31 thick moulded blades, not measured
    {"APC",             "E 5.25x6.25",                   "fixed",              "Fiber-nylon",       2,   In,   5.25,  6.25, 3,       13.6,  5,    0,   1.293,  0.803},   //  32 like 8x8E / 9x9E
    {"GWS",             "HD6050",                        "fixed, high drive",  "G/F-nylon",         2,   In,   6,     5,    3.5,     14,    5,    0,   1.074,  1.089},   //  33 like 5x4.3 DD / 4.5x4 DD
    {"GWS",             "EP7035-DD",                     "fixed, DirectDrive", "ABS",               2,   In,   7,     3.5,  2.6,     17,    3,    0,   0.88,   1.006},   //  34 like 9x5 DD / 5x3 DD
    {"Master Airscrew", "G/F 7x4",                       "fixed",              "G/F-nylon",         2,   In,   7,     4,    0,       0,     0,    0,   0.847,  0.7975},  //  35 measured 7x4 G/F
    {"APC",             "E 6x5.5",                       "fixed",              "Fiber-nylon",       2,   In,   6,     5.5,  4,       15.4,  6,    0,   1.188,  0.77},    //  36 like 11x10E / 8x8E
    {"APC",             "E 7x4",                         "fixed",              "Fiber-nylon",       2,   In,   7,     4,    6,       17.8,  6,    0,   0.924,  0.976},   //  37 like 8x4E / 9x4.5E
    {"GWS",             "HD6050x3",                      "fixed, high drive",  "G/F-nylon",         3,   In,   6,     5,    0,       0,     0,    0,   0.913,  1.089},   //  38 like 5x4.3 DD / 4.5x4 DD, three blades
    {"Graupner",        "7x4 four blades",               "fixed, high drive",  "Fiber-nylon",       4,   In,   7,     4,    0,       0,     0,    0,   0.47,   1.38},    //  39 like 6x3 four blades
    {"GWS",             "HD7035x3",                      "fixed, high drive",  "G/F-nylon",         3,   In,   7,     3.5,  0,       0,     0,    0,   0.748,  1.006},   //  40 like 9x5 DD / 5x3 DD, three blades
    {"APC",             "Sport 7x4",                     "fixed",              "fiber nylon",       2,   In,   7,     4,    0,       0,     0,    0,   0.985,  0.793},   //  41 like 8x5 Sport / 10x6 Sport
    {"Graupner",        "CAM Speed 6.5x6.5",             "fixed",              "Fiber-nylon",       2,   In,   6.5,   6.5,  0,       0,     0,    0,   0.873,  0.961},   //  42 like 10x8 CAM / 11x8 CAM
    {"Aeronaut",        "Classic carb. 7x6 /0deg -42mm", "folding",            "Carbon",            2,   M,    0.18,  0.15, 33,      0,     0,    0,   0.709,  1},       //  43
    {"APC",             "E 7x5",                         "fixed",              "Fiber-nylon",       2,   In,   7,     5,    6,       17.8,  6,    0,   1.044,  0.839},   //  44 like 8x6E / 10x7E
    {"GWS",             "HD8040",                        "fixed, high drive",  "G/F-nylon",         2,   In,   8,     4,    7.5,     19,    5,    0,   0.79,   1.063},   //  45 like 9x5 DD / 10x6 DD
    {"Graupner",        "CAM 8x4.5",                     "fixed",              "Fiber-nylon",       2,   In,   8,     4.5,  0,       0,     0,    0,   0.745,  1.026},   //  46 like 11x6 CAM / 10x6 CAM
    {"APC",             "Sport 7x6",                     "fixed",              "fiber nylon",       2,   In,   7,     6,    0,       0,     0,    0,   0.9782, 0.7207},  //  47 measured 7x6 Sport
    {"Master Airscrew", "G/F 8x4",                       "fixed",              "G/F-nylon",         2,   In,   8,     4,    0,       0,     0,    0,   0.8856, 0.9479},  //  48 measured 8x4 G/F
    {"APC",             "E 7x6",                         "fixed",              "Fiber-nylon",       2,   In,   7,     6,    6,       17.8,  6,    0,   1.063,  0.831},   //  49 like 9x7.5E / 14x12E
    {"APC",             "E 8x4",                         "fixed",              "Fiber-nylon",       2,   In,   8,     4,    8,       20.1,  6.35, 0,   0.9374, 0.9416},  //  50 measured 8x4E
    {"GWS",             "HD7060",                        "fixed, high drive",  "G/F-nylon",         2,   In,   7,     6,    4.6,     16.5,  5,    0,   1.074,  1.09},    //  51 like 5x4.3 DD / 4.5x4 DD
    {"Aeronaut",        "CAM Carbon 8x4.5",              "folding",            "Carbon",            2,   In,   8,     4.5,  0,       0,     0,    0,   0.881,  1.054},   //  52 like 9x5 CAM folding / 11x6 CAM folding
    {"GWS",             "HD8040x3",                      "fixed, high drive",  "G/F-nylon",         3,   In,   8,     4,    0,       0,     0,    0,   0.671,  1.063},   //  53 like 9x5 DD / 10x6 DD, three blades
    {"Aeronaut",        "CAM Carbon 8x5",                "folding",            "Carbon",            2,   In,   8,     5,    0,       0,     0,    0,   0.808,  1.101},   //  54 like 10x6 CAM folding / 11x7 CAM folding
    {"Graupner",        "Super Nylon 8x4",               "fixed",              "Super nylon black", 2,   In,   8,     4,    0,       0,     0,    0,   1.014,  0.938},   //  55 like 9x4 Super Nylon / 9x5 Super Nylon
    {"APC",             "SF 8x3.8",                      "fixed, slow fly",    "nylon",             2,   In,   8,     3.8,  0,       0,     0,    0,   1.0934, 0.9347},  //  56 measured 8x3.8SF
    {"GWS",             "EP8043",                        "fixed, SlowFly",     "ABS",               2,   In,   8,     4.3,  5,       19.5,  3,    0,   0.9969, 0.9584},  //  57 measured 8x4.3 SF
    {"Graupner",        "Super Nylon 8x5",               "fixed",              "Super nylon black", 2,   In,   8,     5,    0,       0,     0,    0,   0.911,  0.99},    //  58 like 10x6 Super Nylon / 11x7 Super Nylon
    {"Graupner",        "CAM 9x4",                       "fixed",              "Fiber-nylon",       2,   In,   9,     4,    0,       0,     0,    0,   0.7287, 0.9558},  //  59 measured 9x4 CAM
    {"GWS",             "HD8060",                        "fixed, high drive",  "G/F-nylon",         2,   In,   8,     6,    0,       0,     0,    0,   0.875,  1.022},   //  60 like 11x7 DD / 4.5x3 DD
    {"Aeronaut",        "CAM Carbon 9x4",                "folding",            "Carbon",            2,   In,   9,     4,    0,       0,     0,    0,   0.8616, 1.0342},  //  61 measured 9x4 CAM folding
    {"Aeronaut",        "CAM Carbon 8x6",                "folding",            "Carbon",            2,   In,   8,     6,    0,       0,     0,    0,   0.934,  1.044},   //  62 like 9x7 CAM folding / 12x9 CAM folding
    {"APC",             "Sport 8x6",                     "fixed",              "fiber nylon",       2,   In,   8,     6,    0,       0,     0,    0,   0.9892, 0.7672},  //  63 measured 8x6 Sport
    {"Graupner",        "CAM Slim 9x5",                  "fixed",              "Fiber-nylon",       2,   In,   9,     5,    0,       0,     0,    0,   0.7525, 0.9962},  //  64 measured 9x5 CAM Slim
    {"Graupner",        "Super Nylon 8x6",               "fixed",              "Super nylon black", 2,   In,   8,     6,    0,       0,     0,    0,   1.039,  1.055},   //  65 like 9x7 Super Nylon / 11x8 Super Nylon
    {"Aeronaut",        "E-Prop 8.5x6",                  "fixed",              "fiber-plastics",    2,   In,   8.5,   6,    0,       0,     0,    0,   0.8425, 0.9983},  //  66 measured 8.5x6
    {"GWS",             "EP8060",                        "fixed, SlowFly",     "ABS",               2,   In,   8,     6,    5.2,     20,    3,    0,   1.0772, 1.0428},  //  67 measured 8x6 SF
    {"APC",             "E 9x4.5",                       "fixed",              "Fiber-nylon",       2,   In,   9,     4.5,  10.5,    22.5,  6.35, 0,   0.9091, 1.0162},  //  68 measured 9x4.5E
    {"APC",             "SF 9x3.8",                      "fixed, slow fly",    "nylon",             2,   In,   9,     3.8,  0,       0,     0,    0,   1.0878, 1.0262},  //  69 measured 9x3.8SF
    {"Graupner",        "Super Nylon 9x4",               "fixed",              "Super nylon black", 2,   In,   9,     4,    0,       0,     0,    0,   1.036,  0.9523},  //  70 measured 9x4 Super Nylon
    {"GWS",             "EP9050-DD",                     "fixed, DirectDrive", "ABS",               2,   In,   9,     5,    0,       0,     0,    0,   0.8391, 1.0691},  //  71 measured 9x5 DD
    {"Aeronaut",        "CAM Carbon 10x4",               "folding",            "Carbon",            2,   In,   10,    4,    0,       0,     0,    0,   0.7073, 1.2882},  //  72 measured 10x4 CAM folding
    {"APC",             "E 8x6",                         "fixed",              "Fiber-nylon",       2,   In,   8,     6,    8,       20.1,  6.35, 0,   1.1745, 0.7534},  //  73 measured 8x6E
    {"Aeronaut",        "CAM Carbon 9x5",                "folding",            "Carbon",            2,   In,   9,     5,    0,       0,     0,    0,   0.8885, 1.0277},  //  74 measured 9x5 CAM folding
    {"APC",             "FF 9x5",                        "fixed",              "fiber nylon",       2,   In,   9,     5,    0,       0,     0,    0,   0.9475, 0.858},   //  75 measured 9x5 FF
    {"Aeronaut",        "E-Prop 8.5x7",                  "fixed",              "fiber-plastics",    2,   In,   8.5,   7,    0,       0,     0,    0,   0.8852, 1.0199},  //  76 measured 8.5x7
    {"Graupner",        "Super Nylon 9x5",               "fixed",              "Super nylon black", 2,   In,   9,     5,    0,       0,     0,    0,   0.9921, 0.9241},  //  77 measured 9x5 Super Nylon
    {"APC",             "SF 8x6",                        "fixed, slow fly",    "nylon",             2,   In,   8,     6,    0,       0,     0,    0,   1.341,  0.8697},  //  78 measured 8x6SF
    {"Graupner",        "CAM 9x6",                       "fixed",              "Fiber-nylon",       2,   In,   9,     6,    0,       0,     0,    0,   0.8373, 0.9018},  //  79 measured 9x6 CAM
    {"Aeronaut",        "CAM Carbon 9.5x5",              "folding",            "Carbon",            2,   In,   9.5,   5,    0,       0,     0,    0,   0.82,   1.101},   //  80 like 10x5 CAM folding / 9x5 CAM folding
    {"APC",             "SF 9x4.7",                      "fixed, slow fly",    "nylon",             2,   In,   9,     4.7,  0,       0,     0,    0,   1.0847, 0.9728},  //  81 measured 9x4.7SF
    {"GWS",             "EP9047",                        "fixed, SlowFly",     "ABS",               2,   In,   9,     4.7,  6.3,     21.5,  3,    0,   1.1388, 0.944},   //  82 measured 9x4.7 SF
    {"Aeronaut",        "CAM Carbon 9x6",                "folding",            "Carbon",            2,   In,   9,     6,    0,       0,     0,    0,   0.8924, 0.9774},  //  83 measured 9x6 CAM folding
    {"APC",             "E 9x6",                         "fixed",              "Fiber-nylon",       2,   In,   9,     6,    10.5,    22.5,  6.35, 0,   0.908,  0.9857},  //  84 measured 9x6E
    {"Align",           "10x4.5 carbon",                 "fixed",              "carbon",            2,   In,   10,    4.5,  0,       0,     0,    0,   0.81,   1.072},   //  85 like 10x5E / 11x5.5E
    {"APC",             "Sport 8x8",                     "fixed",              "fiber nylon",       2,   In,   8,     8,    0,       0,     0,    0,   1.1152, 0.7261},  //  86 measured 8x8 Sport
    {"Aeronaut",        "CAM Carbon 10x5",               "folding",            "Carbon",            2,   In,   10,    5,    0,       0,     0,    0,   0.7564, 1.1697},  //  87 measured 10x5 CAM folding
    {"GWS",             "HD9070",                        "fixed, high drive",  "G/F-nylon",         2,   In,   9,     7,    0,       0,     0,    0,   0.867,  1.134},   //  88 like 5x4.3 DD / 11x7 DD
    {"APC",             "Sport 9x6",                     "fixed",              "fiber nylon",       2,   In,   9,     6,    0,       0,     0,    0,   1.0244, 0.875},   //  89 measured 9x6 Sport
    {"Graupner",        "Super Nylon 9x6",               "fixed",              "Super nylon black", 2,   In,   9,     6,    0,       0,     0,    0,   1.0528, 0.957},   //  90 measured 9x6 Super Nylon
    {"APC",             "SF 10x3.8",                     "fixed, slow fly",    "nylon",             2,   In,   10,    3.8,  0,       0,     0,    0,   1.091,  1.074},   //  91 like 11x3.8SF / 9x3.8SF
    {"APC",             "Sport 9x7",                     "fixed",              "fiber nylon",       2,   In,   9,     7,    0,       0,     0,    0,   0.9176, 0.932},   //  92 measured 9x7 Sport
    {"GWS",             "EP1060-DD",                     "fixed, DirectDrive", "ABS",               2,   In,   10,    6,    0,       0,     0,    0,   0.7046, 1.0516},  //  93 measured 10x6 DD
    {"Master Airscrew", "G/F3 9x6",                      "fixed",              "G/F-nylon",         3,   In,   9,     6,    0,       0,     0,    0,   0.72,   1.023},   //  94 like 10x6 G/F / 11x8 G/F, three blades
    {"APC",             "E 10x5",                        "fixed",              "Fiber-nylon",       2,   In,   10,    5,    13.5,    24.8,  6.35, 0,   0.8691, 1.0404},  //  95 measured 10x5E
    {"Aeronaut",        "CAM Carbon 11x4",               "folding",            "Carbon",            2,   In,   11,    4,    0,       0,     0,    0,   0.7443, 1.2538},  //  96 measured 11x4 CAM folding
    {"Graupner",        "CAM 11x4",                      "fixed",              "Fiber-nylon",       2,   In,   11,    4,    0,       0,     0,    0,   0.7449, 1.0926},  //  97 measured 11x4 CAM
    {"Aeronaut",        "CAM Carbon 9x7",                "folding",            "Carbon",            2,   In,   9,     7,    0,       0,     0,    0,   0.961,  1.0046},  //  98 measured 9x7 CAM folding
    {"APC",             "E 8x8",                         "fixed",              "Fiber-nylon",       2,   In,   8,     8,    8,       20.1,  6.35, 0,   1.3508, 0.7436},  //  99 measured 8x8E
    {"Aeronaut",        "CAM Carbon 10x6",               "folding",            "Carbon",            2,   In,   10,    6,    0,       0,     0,    0,   0.7938, 1.1101},  // 100 measured 10x6 CAM folding
    {"Graupner",        "Super Nylon 10x5",              "fixed",              "Super nylon black", 2,   In,   10,    5,    0,       0,     0,    0,   0.961,  0.989},   // 101 like 11x6 Super Nylon / 9x4 Super Nylon
    {"Graupner",        "CAM 10x6",                      "fixed",              "Fiber-nylon",       2,   In,   10,    6,    0,       0,     0,    0,   0.8067, 0.9757},  // 102 measured 10x6 CAM
    {"Graupner",        "CAM Folding 10x6",              "folding",            "fiber-plastics",    2,   In,   10,    6,    0,       0,     0,    0,   0.833,  1.045},   // 103 like 12.5x7.5 CAM folding / 11x7 CAM folding
    {"APC",             "Sport 10x5",                    "fixed",              "fiber nylon",       2,   In,   10,    5,    0,       0,     0,    0,   1.0057, 0.9709},  // 104 measured 10x5 Sport
    {"Graupner",        "Super Nylon 9x7",               "fixed",              "Super nylon black", 2,   In,   9,     7,    0,       0,     0,    0,   1.1326, 1.0214},  // 105 measured 9x7 Super Nylon
    {"Graupner",        "CAM Slim 9x6",                  "fixed",              "Fiber-nylon",       2,   In,   9,     6,    0,       0,     0,    0,   1.3372, 0.7669},  // 106 measured 9x6 CAM Slim
    {"APC",             "SF 9x6",                        "fixed, slow fly",    "nylon",             2,   In,   9,     6,    0,       0,     0,    0,   1.3637, 0.8695},  // 107 measured 9x6SF
    {"Graupner",        "Super Nylon 10x6",              "fixed",              "Super nylon black", 2,   In,   10,    6,    0,       0,     0,    0,   0.9323, 0.9575},  // 108 measured 10x6 Super Nylon
    {"Aeronaut",        "CAM Carbon 10x7",               "folding",            "Carbon",            2,   In,   10,    7,    0,       0,     0,    0,   0.8179, 1.1359},  // 109 measured 10x7 CAM folding
    {"APC",             "E 9x7.5",                       "fixed",              "Fiber-nylon",       2,   In,   9,     7.5,  10.5,    22.5,  6.35, 0,   1.18,   0.832},   // 110 measured 9x7.5E
    {"APC",             "SF 10x4.7",                     "fixed, slow fly",    "nylon",             2,   In,   10,    4.7,  0,       0,     0,    0,   1.2378, 0.9859},  // 111 measured 10x4.7SF
    {"APC",             "E 11x5.5",                      "fixed",              "Fiber-nylon",       2,   In,   11,    5.5,  17,      27.1,  6.35, 0,   0.7372, 1.1108},  // 112 measured 11x5.5E
    {"Graupner",        "CAM 11x6",                      "fixed",              "Fiber-nylon",       2,   In,   11,    6,    0,       0,     0,    0,   0.6887, 1.0724},  // 113 measured 11x6 CAM
    {"GWS",             "EP9070",                        "fixed, SlowFly",     "ABS",               2,   In,   9,     7,    6.8,     22.5,  3,    0,   1.3249, 0.9298},  // 114 measured 9x7 SF
    {"APC",             "Sport 10x6",                    "fixed",              "fiber nylon",       2,   In,   10,    6,    0,       0,     0,    0,   1.0147, 0.8612},  // 115 measured 10x6 Sport
    {"APC",             "SF 11x3.8",                     "fixed, slow fly",    "nylon",             2,   In,   11,    3.8,  0,       0,     0,    0,   1.0943, 1.1153},  // 116 measured 11x3.8SF
    {"APC",             "E 10x7",                        "fixed",              "Fiber-nylon",       2,   In,   10,    7,    13.5,    24.8,  6.35, 0,   0.89,   0.9406},  // 117 measured 10x7E
    {"Graupner",        "CAM Slim 10x6",                 "fixed",              "Fiber-nylon",       2,   In,   10,    6,    0,       0,     0,    0,   1.0952, 0.8778},  // 118 measured 10x6 CAM Slim
    {"GWS",             "EP1047",                        "fixed, SlowFly",     "ABS",               2,   In,   10,    4.7,  7.6,     23.5,  3,    0,   1.4107, 0.9514},  // 119 measured 10x4.7 SF
    {"Graupner",        "CAM Folding 11x6",              "folding",            "fiber-plastics",    2,   In,   11,    6,    0,       0,     0,    0,   0.777,  1.104},   // 120 like 12x6.5 CAM folding / 9x5 CAM folding
    {"APC",             "Sport 10x7",                    "fixed",              "fiber nylon",       2,   In,   10,    7,    0,       0,     0,    0,   0.9791, 0.8949},  // 121 measured 10x7 Sport
    {"Graupner",        "CAM 10x8",                      "fixed",              "Fiber-nylon",       2,   In,   10,    8,    0,       0,     0,    0,   0.8641, 0.9462},  // 122 measured 10x8 CAM
    {"GWS",             "HD1080",                        "fixed, high drive",  "G/F-nylon",         2,   In,   10,    8,    0,       0,     0,    0,   0.871,  1.134},   // 123 like 5x4.3 DD / 11x7 DD
    {"Graupner",        "Super Nylon 10x7",              "fixed",              "Super nylon black", 2,   In,   10,    7,    0,       0,     0,    0,   0.9976, 1.0193},  // 124 measured 10x7 Super Nylon
    {"Aeronaut",        "CAM Carbon 10x8",               "folding",            "Carbon",            2,   In,   10,    8,    0,       0,     0,    0,   0.8896, 1.097},   // 125 measured 10x8 CAM folding
    {"APC",             "E 9x9",                         "fixed",              "Fiber-nylon",       2,   In,   9,     9,    10.5,    22.5,  6.35, 0,   1.2306, 0.8664},  // 126 measured 9x9E
    {"Master Airscrew", "Electric 10x7",                 "fixed",              "G/F-nylon",         2,   In,   10,    7,    0,       0,     0,    0,   1.0515, 0.9976},  // 127 measured 10x7 Electric
    {"Align",           "12x4.5 carbon",                 "fixed",              "carbon",            2,   In,   12,    4.5,  0,       0,     0,    0,   0.8,    1.077},   // 128 like 11x5.5E / 10x5E
    {"APC",             "SF 9x7.5",                      "fixed, slow fly",    "nylon",             2,   In,   9,     7.5,  0,       0,     0,    0,   1.54,   0.8196},  // 129 measured 9x7.5SF, clamped
    {"Aeronaut",        "CAM Carbon 11x6",               "folding",            "Carbon",            2,   In,   11,    6,    0,       0,     0,    0,   0.8641, 1.1095},  // 130 measured 11x6 CAM folding
    {"GWS",             "EP1170-DD",                     "fixed, DirectDrive", "ABS",               2,   In,   11,    7,    0,       0,     0,    0,   0.7421, 1.1228},  // 131 measured 11x7 DD
    {"Master Airscrew", "G/F3 10x7",                     "fixed",              "G/F-nylon",         3,   In,   10,    7,    0,       0,     0,    0,   0.74,   1.083},   // 132 like 11x8 G/F / 9x7 G/F, three blades
    {"Aeronaut",        "CAM Carbon 12x5",               "folding",            "Carbon",            2,   In,   12,    5,    0,       0,     0,    0,   0.75,   1.2528},  // 133 measured 12x5 CAM folding
    {"Graupner",        "Super Nylon 11x6",              "fixed",              "Super nylon black", 2,   In,   11,    6,    0,       0,     0,    0,   0.896,  1.021},   // 134 measured 11x6 Super Nylon
    {"APC",             "E 11x7",                        "fixed",              "Fiber-nylon",       2,   In,   11,    7,    17,      27.1,  6.35, 0,   0.8124, 1.0266},  // 135 measured 11x7E
    {"Aeronaut",        "CAM Carbon 11x7",               "folding",            "Carbon",            2,   In,   11,    7,    0,       0,     0,    0,   0.8232, 1.0921},  // 136 measured 11x7 CAM folding
    {"Graupner",        "Super Nylon 10x8",              "fixed",              "Super nylon black", 2,   In,   10,    8,    0,       0,     0,    0,   1.057,  1.048},   // 137 like 9x7 Super Nylon / 11x8 Super Nylon
    {"Master Airscrew", "G/F3 10x8",                     "fixed",              "G/F-nylon",         3,   In,   10,    8,    0,       0,     0,    0,   0.718,  1.13},    // 138 like 10x8 G/F / 9x7 G/F, three blades
    {"Aeronaut",        "CAM Carbon 12x6",               "folding",            "Carbon",            2,   In,   12,    6,    13,      0,     0,    0,   0.6937, 1.216},   // 139 measured 12x6 CAM folding
    {"APC",             "SF 11x4.7",                     "fixed, slow fly",    "nylon",             2,   In,   11,    4.7,  0,       0,     0,    0,   1.2679, 1.0311},  // 140 measured 11x4.7SF
    {"Graupner",        "CAM 12x6",                      "fixed",              "Fiber-nylon",       2,   In,   12,    6,    0,       0,     0,    0,   0.704,  1.027},   // 141 like 11x6 CAM / 9x4 CAM
    {"Graupner",        "CAM Folding 12x6",              "folding",            "fiber-plastics",    2,   In,   12,    6,    0,       0,     0,    0,   0.715,  1.233},   // 142 like 13x6.5 CAM folding / 12.5x6 CAM folding
    {"APC",             "SF 10x7",                       "fixed, slow fly",    "nylon",             2,   In,   10,    7,    0,       0,     0,    0,   1.2836, 0.9524},  // 143 measured 10x7SF
    {"Aeronaut",        "CAM Carbon 11x8",               "folding",            "Carbon",            2,   In,   11,    8,    0,       0,     0,    0,   0.7683, 1.1551},  // 144 measured 11x8 CAM folding
    {"GWS",             "EP1080",                        "fixed, SlowFly",     "ABS",               2,   In,   10,    8,    8.3,     24.5,  3,    0,   1.1261, 1.0877},  // 145 measured 10x8 SF
    {"APC",             "Sport 11x6",                    "fixed",              "fiber nylon",       2,   In,   11,    6,    0,       0,     0,    0,   1.0299, 0.9276},  // 146 measured 11x6 Sport
    {"Graupner",        "Super Nylon 11x7",              "fixed",              "Super nylon black", 2,   In,   11,    7,    0,       0,     0,    0,   0.8901, 1.023},   // 147 measured 11x7 Super Nylon
    {"GWS",             "EP1147",                        "fixed, SlowFly",     "ABS",               2,   In,   11,    4.7,  9.2,     25,    3,    0,   1.3312, 1.0051},  // 148 measured 11x4.7 SF
    {"Graupner",        "CAM Folding 11x8",              "folding",            "fiber-plastics",    2,   In,   11,    8,    0,       0,     0,    0,   0.789,  1.102},   // 149 like 12.5x9 CAM folding / 12x9 CAM folding
    {"Graupner",        "CAM Slim 10x8",                 "fixed",              "Fiber-nylon",       2,   In,   10,    8,    0,       0,     0,    0,   1.1732, 0.9074},  // 150 measured 10x8 CAM Slim
    {"Aeronaut",        "CAM Carbon 13x5",               "folding",            "Carbon",            2,   In,   13,    5,    0,       0,     0,    0,   0.662,  1.3529},  // 151 measured 13x5 CAM folding
    {"Aeronaut",        "CAM Carbon 12x6.5",             "folding",            "Carbon",            2,   In,   12,    6.5,  0,       0,     0,    0,   0.7172, 1.1443},  // 152 measured 12x6.5 CAM folding
    {"GWS",             "HD1260",                        "fixed, high drive",  "G/F-nylon",         2,   In,   12,    6,    0,       0,     0,    0,   0.78,   1.061},   // 153 like 9x5 DD / 10x6 DD
    {"APC",             "E 12x6",                        "fixed",              "Fiber-nylon",       2,   In,   12,    6,    21,      29.3,  7.94, 0,   0.788,  1.084},   // 154 like 11x5.5E / 10x5E
    {"APC",             "E 11x8",                        "fixed",              "Fiber-nylon",       2,   In,   11,    8,    17,      27.1,  6.35, 0,   0.8453, 0.9784},  // 155 measured 11x8E
    {"Aeronaut",        "CAM Carbon 12.5x6",             "folding",            "Carbon",            2,   In,   12.5,  6,    0,       0,     0,    0,   0.6984, 1.2578},  // 156 measured 12.5x6 CAM folding
    {"Graupner",        "CAM 11x8",                      "fixed",              "Fiber-nylon",       2,   In,   11,    8,    0,       0,     0,    0,   0.8857, 0.9796},  // 157 measured 11x8 CAM
    {"APC",             "Sport 11x7",                    "fixed",              "fiber nylon",       2,   In,   11,    7,    0,       0,     0,    0,   1.0197, 0.8961},  // 158 measured 11x7 Sport
    {"Graupner",        "Super Nylon 11x8",              "fixed",              "Super nylon black", 2,   In,   11,    8,    0,       0,     0,    0,   0.9036, 1.103},   // 159 measured 11x8 Super Nylon
    {"APC",             "E 11x8.5",                      "fixed",              "Fiber-nylon",       2,   In,   11,    8.5,  17,      27.1,  6.35, 0,   0.8855, 0.9101},  // 160 measured 11x8.5E
    {"Master Airscrew", "G/F3 11x7",                     "fixed",              "G/F-nylon",         3,   In,   11,    7,    0,       0,     0,    0,   0.717,  1.011},   // 161 like 10x6 G/F / 11x8 G/F, three blades
    {"Align",           "13x5.5 carbon",                 "fixed",              "carbon",            2,   In,   13,    5.5,  0,       0,     0,    0,   0.706,  1.219},   // 162 like 11x5.5E / 16x8E
    {"APC",             "Sport 11x8",                    "fixed",              "fiber nylon",       2,   In,   11,    8,    0,       0,     0,    0,   0.9554, 1.0055},  // 163 measured 11x8 Sport
    {"Graupner",        "CAM Slim 12x6",                 "fixed",              "Fiber-nylon",       2,   In,   12,    6,    0,       0,     0,    0,   0.904,  0.944},   // 164 like 9x5 CAM Slim / 10x6 CAM Slim
    {"Graupner",        "Super Nylon 12x6",              "fixed",              "Super nylon black", 2,   In,   12,    6,    0,       0,     0,    0,   0.95,   0.994},   // 165 like 11x6 Super Nylon / 9x4 Super Nylon
    {"Aeronaut",        "CAM Carbon 12x8",               "folding",            "Carbon",            2,   In,   12,    8,    0,       0,     0,    0,   0.73,   1.1902},  // 166 measured 12x8 CAM folding
    {"Jenco",           "11x8",                          "fixed",              "carbon",            2,   In,   11,    8,    0,       0,     0,    0,   1.082,  0.762},   // 167 like 7.8x6 CF / 7.8x7 CF
    {"APC",             "E 10x10",                       "fixed",              "Fiber-nylon",       2,   In,   10,    10,   13.5,    24.8,  6.35, 0,   1.275,  0.821},   // 168 like 9x9E / 8x8E
    {"Graupner",        "CAM Folding 13x6.5",            "folding",            "fiber-plastics",    2,   In,   13,    6.5,  0,       0,     0,    0,   0.695,  1.232},   // 169 like 12x6 CAM folding / 12.5x6 CAM folding
    {"Master Airscrew", "G/F3 11x8",                     "fixed",              "G/F-nylon",         3,   In,   11,    8,    0,       0,     0,    0,   0.737,  1.08},    // 170 like 11x8 G/F / 9x7 G/F, three blades
    {"APC",             "E 13x6.5",                      "fixed",              "Fiber-nylon",       2,   In,   13,    6.5,  25.5,    31.6,  7.94, 0,   0.707,  1.213},   // 171 like 11x5.5E / 16x8E
    {"Graupner",        "Super Nylon 12x7",              "fixed",              "Super nylon black", 2,   In,   12,    7,    0,       0,     0,    0,   0.915,  0.987},   // 172 like 10x6 Super Nylon / 11x6 Super Nylon
    {"Aeronaut",        "CAM Carbon 13x6.5",             "folding",            "Carbon",            2,   In,   13,    6.5,  16,      0,     0,    0,   0.7245, 1.2176},  // 173 measured 13x6.5 CAM folding
    {"Graupner",        "CAM Folding 12x8",              "folding",            "fiber-plastics",    2,   In,   12,    8,    0,       0,     0,    0,   0.818,  1.059},   // 174 like 15x10 CAM folding / 9x6 CAM folding
    {"Graupner",        "CAM 12x8",                      "fixed",              "Fiber-nylon",       2,   In,   12,    8,    0,       0,     0,    0,   0.856,  0.932},   // 175 like 9x6 CAM / 11x8 CAM
    {"Unknown",         "13x7 folding",                  "folding",            "fiber-plastics",    2,   In,   13,    7,    0,       0,     0,    0,   0.713,  1.175},   // 176 like 12x6.5 CAM folding / 15x8 CAM folding
    {"APC",             "E 12x8",                        "fixed",              "Fiber-nylon",       2,   In,   12,    8,    21,      29.3,  7.94, 0,   0.86,   1.006},   // 177 like 9x6E / 11x7E
    {"Aeronaut",        "CAM Carbon 14x6",               "folding",            "Carbon",            2,   In,   14,    6,    0,       0,     0,    0,   0.6254, 1.336},   // 178 measured 14x6 CAM folding
    {"Graupner",        "Super Nylon 11x10",             "fixed",              "Super nylon black", 2,   In,   11,    10,   0,       0,     0,    0,   0.9871, 1.2321},  // 179 measured 11x10 Super Nylon
    {"Aeronaut",        "CAM Carbon 11x10",              "folding",            "Carbon",            2,   In,   11,    10,   0,       0,     0,    0,   0.9936, 0.9182},  // 180 measured 11x10 CAM folding
    {"Graupner",        "CAM Slim 11x8",                 "fixed",              "Fiber-nylon",       2,   In,   11,    8,    0,       0,     0,    0,   1.254,  0.838},   // 181 like 10x8 CAM Slim / 9x6 CAM Slim
    {"APC",             "SF 11x7",                       "fixed, slow fly",    "nylon",             2,   In,   11,    7,    0,       0,     0,    0,   1.4546, 0.8695},  // 182 measured 11x7SF
    {"Aeronaut",        "CAM Carbon 12.5x7.5",           "folding",            "Carbon",            2,   In,   12.5,  7.5,  0,       0,     0,    0,   0.8398, 1.0105},  // 183 measured 12.5x7.5 CAM folding
    {"Aeronaut",        "CAM Carbon 12.5x9",             "folding",            "Carbon",            2,   In,   12.5,  9,    0,       0,     0,    0,   0.7027, 1.1087},  // 184 measured 12.5x9 CAM folding
    {"APC",             "E 11x10",                       "fixed",              "Fiber-nylon",       2,   In,   11,    10,   17,      27.1,  6.35, 0,   1.0584, 0.791},   // 185 measured 11x10E
    {"Aeronaut",        "CAM Carbon 10x12",              "folding",            "Carbon",            2,   In,   10,    12,   0,       0,     0,    0,   1.3056, 0.7552},  // 186 measured 10x12 CAM folding
    {"Aeronaut",        "CAM Carbon 13x8",               "folding",            "Carbon",            2,   In,   13,    8,    0,       0,     0,    0,   0.6876, 1.0917},  // 187 measured 13x8 CAM folding
    {"GWS",             "EP1180",                        "fixed, SlowFly",     "ABS",               2,   In,   11,    8,    10,      26,    3,    0,   1.3699, 0.8473},  // 188 measured 11x8 SF
    {"Graupner",        "Super Nylon 12x8",              "fixed",              "Super nylon black", 2,   In,   12,    8,    0,       0,     0,    0,   0.972,  0.99},    // 189 like 9x6 Super Nylon / 11x7 Super Nylon
    {"Aeronaut",        "CAM Carbon 15x6",               "folding",            "Carbon",            2,   In,   15,    6,    0,       0,     0,    0,   0.547,  1.4339},  // 190 measured 15x6 CAM folding
    {"Aeronaut",        "CAM Carbon 12x9",               "folding",            "Carbon",            2,   In,   12,    9,    0,       0,     0,    0,   0.8984, 1.094},   // 191 measured 12x9 CAM folding
    {"Graupner",        "CAM 13x8",                      "fixed",              "Fiber-nylon",       2,   In,   13,    8,    0,       0,     0,    0,   0.762,  1.013},   // 192 like 10x6 CAM / 11x6 CAM
    {"APC",             "E 13x8",                        "fixed",              "Fiber-nylon",       2,   In,   13,    8,    25.5,    31.6,  7.94, 0,   0.785,  1.024},   // 193 like 11x7E / 19x12E
    {"Master Airscrew", "G/F3 12x8",                     "fixed",              "G/F-nylon",         3,   In,   12,    8,    0,       0,     0,    0,   0.723,  1.031},   // 194 like 11x8 G/F / 10x6 G/F, three blades
    {"APC",             "E 14x7",                        "fixed",              "Fiber-nylon",       2,   In,   14,    7,    30.5,    33.9,  9.53, 0,   0.698,  1.246},   // 195 like 16x8E / 11x5.5E
    {"Align",           "15x5.5 carbon",                 "fixed",              "carbon",            2,   In,   15,    5.5,  0,       0,     0,    0,   0.701,  1.234},   // 196 like 16x8E / 11x5.5E
    {"Aeronaut",        "CAM Carbon 12x10",              "folding",            "Carbon",            2,   In,   12,    10,   0,       0,     0,    0,   0.9514, 1.0415},  // 197 measured 12x10 CAM folding
    {"Graupner",        "CAM Folding 13x8",              "folding",            "fiber-plastics",    2,   In,   13,    8,    0,       0,     0,    0,   0.874,  1.018},   // 198 like 12.5x7.5 CAM folding / 14x9 CAM folding
    {"Aeronaut",        "CAM Carbon 11x12",              "folding",            "Carbon",            2,   In,   11,    12,   0,       0,     0,    0,   1.1463, 0.7775},  // 199 measured 11x12 CAM folding
    {"Graupner",        "CAM Slim 12x8",                 "fixed",              "Fiber-nylon",       2,   In,   12,    8,    0,       0,     0,    0,   1.255,  0.804},   // 200 like 9x6 CAM Slim / 10x6 CAM Slim
    {"GWS",             "EP1280",                        "fixed, SlowFly",     "ABS",               2,   In,   12,    8,    0,       0,     0,    0,   1.267,  0.916},   // 201 like 11x8 SF / 8x6 SF
    {"APC",             "E 12x10",                       "fixed",              "Fiber-nylon",       2,   In,   12,    10,   21,      29.3,  7.94, 0,   1.034,  0.83},    // 202 like 9x7.5E / 14x12E
    {"Aeronaut",        "CAM Carbon 13x11",              "folding",            "Carbon",            2,   In,   13,    11,   0,       0,     0,    0,   0.6984, 1.2371},  // 203 measured 13x11 CAM folding
    {"Aeronaut",        "CAM Carbon 16x6",               "folding",            "Carbon",            2,   In,   16,    6,    0,       0,     0,    0,   0.561,  1.4822},  // 204 measured 16x6 CAM folding
    {"Graupner",        "CAM Folding 14x8",              "folding",            "fiber-plastics",    2,   In,   14,    8,    0,       0,     0,    0,   0.775,  1.112},   // 205 like 12.5x7.5 CAM folding / 15x8 CAM folding
    {"Master Airscrew", "G/F3 13x8",                     "fixed",              "G/F-nylon",         3,   In,   13,    8,    0,       0,     0,    0,   0.719,  0.969},   // 206 like 10x6 G/F / 9x5 G/F, three blades
    {"APC",             "E 13x10",                       "fixed",              "Fiber-nylon",       2,   In,   13,    10,   25.5,    31.6,  7.94, 0,   0.872,  0.933},   // 207 like 11x8.5E / 11x8E
    {"APC",             "E 14x8.5",                      "fixed",              "Fiber-nylon",       2,   In,   14,    8.5,  30.5,    33.9,  9.53, 0,   0.779,  1.024},   // 208 like 11x7E / 19x12E
    {"Aeronaut",        "CAM Carbon 12x13",              "folding",            "Carbon",            2,   In,   12,    13,   0,       0,     0,    0,   0.9777, 0.8169},  // 209 measured 12x13 CAM folding
    {"Aeronaut",        "CAM Carbon 13x10",              "folding",            "Carbon",            2,   In,   13,    10,   0,       0,     0,    0,   0.9337, 0.8766},  // 210 measured 13x10 CAM folding
    {"Graupner",        "CAM Slim 13x8",                 "fixed",              "Fiber-nylon",       2,   In,   13,    8,    0,       0,     0,    0,   1.182,  0.838},   // 211 like 10x6 CAM Slim / 9x6 CAM Slim
    {"Aeronaut",        "CAM Carbon 14x8",               "folding",            "Carbon",            2,   In,   14,    8,    19,      0,     0,    0,   0.8842, 1.0944},  // 212 measured 14x8 CAM folding
    {"Graupner",        "CAM Folding 14x9.5",            "folding",            "fiber-plastics",    2,   In,   14,    9.5,  0,       0,     0,    0,   0.746,  1.152},   // 213 like 15x10 CAM folding / 12x8 CAM folding
    {"Aeronaut",        "CAM Carbon 14x10",              "folding",            "Carbon",            2,   In,   14,    10,   0,       0,     0,    0,   0.726,  1.125},   // 214 like 12.5x9 CAM folding / 11x8 CAM folding
    {"Aeronaut",        "CAM Carbon 15x8",               "folding",            "Carbon",            2,   In,   15,    8,    0,       0,     0,    0,   0.7073, 1.219},   // 215 measured 15x8 CAM folding
    {"Graupner",        "CAM Folding 15x8",              "folding",            "fiber-plastics",    2,   In,   15,    8,    0,       0,     0,    0,   0.721,  1.178},   // 216 like 12x6.5 CAM folding / 16x8 CAM folding
    {"APC",             "E 12x12",                       "fixed",              "Fiber-nylon",       2,   In,   12,    12,   21,      29.3,  7.94, 0,   1.282,  0.814},   // 217 like 9x9E / 8x8E
    {"Aeronaut",        "CAM Carbon 14x9",               "folding",            "Carbon",            2,   In,   14,    9,    0,       0,     0,    0,   0.9278, 1.0309},  // 218 measured 14x9 CAM folding
    {"APC",             "E 14x10",                       "fixed",              "Fiber-nylon",       2,   In,   14,    10,   30.5,    33.9,  9.53, 0,   0.867,  0.884},   // 219 like 17x12E / 11x8E
    {"Master Airscrew", "G/F3 14x8",                     "fixed",              "G/F-nylon",         3,   In,   14,    8,    0,       0,     0,    0,   0.725,  0.968},   // 220 like 10x6 G/F / 9x5 G/F, three blades
    {"APC",             "E 16x8",                        "fixed",              "Fiber-nylon",       2,   In,   16,    8,    0,       0,     0,    0,   0.6723, 1.3336},  // 221 measured 16x8E
    {"Graupner",        "CAM Folding 16x8",              "folding",            "fiber-plastics",    2,   In,   16,    8,    0,       0,     0,    0,   0.717,  1.218},   // 222 like 13x6.5 CAM folding / 15x8 CAM folding
    {"Aeronaut",        "CAM Carbon 16x8",               "folding",            "Carbon",            2,   In,   16,    8,    26,      0,     0,    0,   0.7255, 1.2122},  // 223 measured 16x8 CAM folding
    {"Aeronaut",        "CAM Carbon 15x10",              "folding",            "Carbon",            2,   In,   15,    10,   0,       0,     0,    0,   0.7572, 1.1251},  // 224 measured 15x10 CAM folding
    {"APC",             "E 14x12",                       "fixed",              "Fiber-nylon",       2,   In,   14,    12,   30.5,    33.9,  9.53, 0,   0.8766, 0.8284},  // 225 measured 14x12E
    {"MEJZLIK",         "15x8",                          "fixed",              "carbon",            2,   In,   15,    8,    0,       0,     0,    0,   1.009,  1.035},   // 226 pitch-ratio trend of the 32x10
    {"APC",             "E 15x10",                       "fixed",              "Fiber-nylon",       2,   In,   15,    10,   0,       0,     0,    0,   0.82,   0.906},   // 227 like 17x12E / 19x12E
    {"GWS",             "EP1490",                        "fixed, SlowFly",     "ABS",               2,   In,   14,    9,    0,       0,     0,    0,   1.278,  0.886},   // 228 like 11x8 SF / 9x4.7 SF
    {"Aeronaut",        "CAM Carbon 14x12",              "folding",            "Carbon",            2,   In,   14,    12,   0,       0,     0,    0,   0.961,  0.9639},  // 229 measured 14x12 CAM folding
    {"Aeronaut",        "CAM Carbon 17x8",               "folding",            "Carbon",            2,   In,   17,    8,    0,       0,     0,    0,   0.714,  1.232},   // 230 like 16x8 CAM folding / 12.5x6 CAM folding
    {"Align",           "18x6.5 carbon",                 "fixed",              "carbon",            2,   In,   18,    6.5,  0,       0,     0,    0,   0.7,    1.238},   // 231 like 16x8E / 11x5.5E
    {"APC",             "E 16x10",                       "fixed",              "Fiber-nylon",       2,   In,   16,    10,   0,       0,     0,    0,   0.768,  1.023},   // 232 like 19x12E / 11x7E
    {"MEJZLIK",         "16x8",                          "fixed",              "carbon",            2,   In,   16,    8,    0,       0,     0,    0,   0.979,  1.075},   // 233 pitch-ratio trend of the 32x10
    {"APC",             "Sport 14x13",                   "fixed",              "fiber nylon",       2,   In,   14,    13,   0,       0,     0,    0,   1.04,   0.8779},  // 234 measured 14x13 Sport
    {"Aeronaut",        "CAM Carbon 16x10",              "folding",            "Carbon",            2,   In,   16,    10,   0,       0,     0,    0,   0.811,  1.06},    // 235 like 14x9 CAM folding / 13x8 CAM folding
    {"APC",             "E 17x10",                       "fixed",              "Fiber-nylon",       2,   In,   17,    10,   0,       0,     0,    0,   0.716,  1.145},   // 236 like 19x12E / 16x8E
    {"APC",             "E 16x12",                       "fixed",              "Fiber-nylon",       2,   In,   16,    12,   0,       0,     0,    0,   0.868,  0.879},   // 237 like 17x12E / 11x8E
    {"Aeronaut",        "CAM Carbon 18x9",               "folding",            "Carbon",            2,   In,   18,    9,    0,       0,     0,    0,   0.725,  1.214},   // 238 like 16x8 CAM folding / 13x6.5 CAM folding
    {"MEJZLIK",         "16x10",                         "fixed",              "carbon",            2,   In,   16,    10,   0,       0,     0,    0,   1.091,  0.925},   // 239 pitch-ratio trend of the 32x10
    {"Aeronaut",        "CAM Carbon 17x10",              "folding",            "Carbon",            2,   In,   17,    10,   0,       0,     0,    0,   0.864,  1.057},   // 240 like 14x8 CAM folding / 12.5x7.5 CAM folding
    {"APC",             "E 18x10",                       "fixed",              "Fiber-nylon",       2,   In,   18,    10,   0,       0,     0,    0,   0.706,  1.187},   // 241 like 16x8E / 19x12E
    {"Graupner",        "CAM Folding 17x11",             "folding",            "fiber-plastics",    2,   In,   17,    11,   0,       0,     0,    0,   0.847,  1.075},   // 242 like 14x9 CAM folding / 15x10 CAM folding
    {"MEJZLIK",         "18x8",                          "fixed",              "carbon",            2,   In,   18,    8,    0,       0,     0,    0,   0.929,  1.142},   // 243 pitch-ratio trend of the 32x10
    {"Aeronaut",        "CAM Carbon 16x13",              "folding",            "Carbon",            2,   In,   16,    13,   0,       0,     0,    0,   0.956,  1.003},   // 244 like 12x10 CAM folding / 14x12 CAM folding
    {"Aeronaut",        "CAM Carbon 18x10",              "folding",            "Carbon",            2,   In,   18,    10,   0,       0,     0,    0,   0.793,  1.159},   // 245 like 15x8 CAM folding / 14x8 CAM folding
    {"Aeronaut",        "CAM Carbon 18x11",              "folding",            "Carbon",            2,   In,   18,    11,   0,       0,     0,    0,   0.757,  1.055},   // 246 like 13x8 CAM folding / 12.5x7.5 CAM folding
    {"MEJZLIK",         "17x10",                         "fixed",              "carbon",            2,   In,   17,    10,   0,       0,     0,    0,   1.058,  0.969},   // 247 pitch-ratio trend of the 32x10
    {"APC",             "E 17x12",                       "fixed",              "Fiber-nylon",       2,   In,   17,    12,   0,       0,     0,    0,   0.8842, 0.8089},  // 248 measured 17x12E
    {"Aeronaut",        "CAM Carbon 19x10",              "folding",            "Carbon",            2,   In,   19,    10,   0,       0,     0,    0,   0.716,  1.216},   // 249 like 15x8 CAM folding / 16x8 CAM folding
    {"Aeronaut",        "CAM Carbon 18x12",              "folding",            "Carbon",            2,   In,   18,    12,   0,       0,     0,    0,   0.748,  1.148},   // 250 like 15x10 CAM folding / 12x8 CAM folding
    {"Aeronaut",        "CAM Carbon 17x13",              "folding",            "Carbon",            2,   In,   17,    13,   0,       0,     0,    0,   0.919,  0.967},   // 251 like 13x10 CAM folding / 12x9 CAM folding
    {"MEJZLIK",         "18x10",                         "fixed",              "carbon",            2,   In,   18,    10,   0,       0,     0,    0,   1.029,  1.008},   // 252 pitch-ratio trend of the 32x10
    {"MEJZLIK",         "20x8",                          "fixed",              "carbon",            2,   In,   20,    8,    0,       0,     0,    0,   0.889,  1.195},   // 253 pitch-ratio trend of the 32x10
    {"Aeronaut",        "CAM Carbon 20x10",              "folding",            "Carbon",            2,   In,   20,    10,   0,       0,     0,    0,   0.725,  1.214},   // 254 like 16x8 CAM folding / 13x6.5 CAM folding
    {"APC",             "E 19x12",                       "fixed",              "Fiber-nylon",       2,   In,   19,    12,   0,       0,     0,    0,   0.744,  1.0212},  // 255 measured 19x12E
    {"MEJZLIK",         "19x10",                         "fixed",              "carbon",            2,   In,   19,    10,   0,       0,     0,    0,   1.002,  1.043},   // 256 pitch-ratio trend of the 32x10
    {"Aeronaut",        "CAM Carbon 19x12",              "folding",            "Carbon",            2,   In,   19,    12,   0,       0,     0,    0,   0.85,   1.074},   // 257 like 14x9 CAM folding / 15x10 CAM folding
    {"MEJZLIK",         "20x10",                         "fixed",              "carbon",            2,   In,   20,    10,   0,       0,     0,    0,   0.979,  1.075},   // 258 pitch-ratio trend of the 32x10
    {"Aeronaut",        "CAM Carbon 20x13",              "folding",            "Carbon",            2,   In,   20,    13,   0,       0,     0,    0,   0.842,  1.078},   // 259 like 15x10 CAM folding / 14x9 CAM folding
    {"MEJZLIK",         "22x10",                         "fixed",              "carbon",            2,   In,   22,    10,   0,       0,     0,    0,   0.938,  1.13},    // 260 pitch-ratio trend of the 32x10
    {"MEJZLIK",         "22x12",                         "fixed",              "carbon",            2,   In,   22,    12,   0,       0,     0,    0,   1.02,   1.02},    // 261 pitch-ratio trend of the 32x10
    {"MEJZLIK",         "24x10",                         "fixed",              "carbon",            2,   In,   24,    10,   0,       0,     0,    0,   0.904,  1.175},   // 262 pitch-ratio trend of the 32x10
    {"MEJZLIK",         "24x12",                         "fixed",              "carbon",            2,   In,   24,    12,   0,       0,     0,    0,   0.979,  1.075},   // 263 pitch-ratio trend of the 32x10
    {"MEJZLIK",         "26x10",                         "fixed",              "carbon",            2,   In,   26,    10,   0,       0,     0,    0,   0.875,  1.213},   // 264 pitch-ratio trend of the 32x10
    {"MEJZLIK",         "26x12",                         "fixed",              "carbon",            2,   In,   26,    12,   0,       0,     0,    0,   0.944,  1.121},   // 265 pitch-ratio trend of the 32x10
    {"MEJZLIK",         "28x10",                         "fixed",              "carbon",            2,   In,   28,    10,   0,       0,     0,    0,   0.85,   1.246},   // 266 pitch-ratio trend of the 32x10
    {"MEJZLIK",         "30x10",                         "fixed",              "carbon",            2,   In,   30,    10,   0,       0,     0,    0,   0.829,  1.275},   // 267 pitch-ratio trend of the 32x10
    {"MEJZLIK",         "32x10",                         "fixed",              "carbon",            2,   In,   32,    10,   0,       0,     0,    0,   0.81,   1.3},     // 268
    {"MEJZLIK",         "34x12",                         "fixed",              "carbon",            2,   In,   34,    12,   0,       0,     0,    0,   0.846,  1.251},   // 269 pitch-ratio trend of the 32x10
    {"Nipon",           "NP-21 Raket",                   "fixed",              "wood",              2,   M,    1.25,  0.5,  0,       0,     0,    0,   0.7,    1.3},     // 270
};

}  // namespace PropList
