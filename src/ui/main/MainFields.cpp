// The twenty numeric entries of the main window. They share one reader and one table of
// limits and messages; what differs per field is its row and its follow-up.
#include <QComboBox>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>
#include <optional>
#include <vector>

#include "format/Formats.h"
#include "format/Units.h"
#include "model/Model.h"
#include "ui/main/FieldEdit.h"
#include "ui/main/ZarurEvori.h"
#include "ui/windows/Dialogs.h"

using Formats::FormatDot;
using Formats::RoundThrough;

namespace {

enum class Reading { CommaToPoint, AsTyped };
enum class Sign { Absolute, Signed };
enum class Chain { Then, Else };
enum class Cmp { Less, Greater, Equal };

// One limit of a field, tested in table order. An Else rule is tested only when the rule
// above was tested and failed.
struct Limit {
    Chain chain;
    Cmp cmp;
    double bound;
    const char* line1;  // null: silent
    const char* line2;  // second line, or null
    bool trailingBreak;
    std::optional<double> value;  // substitution, whether or not the message shows
};

std::vector<Limit> LimitsOf(const std::string& field, const std::string& weUnit)
{
    using C = Chain;
    if (field == "RppText")
        return {{C::Then, Cmp::Less, 0.001, "Unvalid range, software takes R ph-ph = 0.001 ohm", nullptr, false, 0.001},
                {C::Then, Cmp::Greater, 10, "warning : R ph-ph > 10 ohm , resistance seems very high", nullptr, false, {}}};
    if (field == "IoText")
        return {{C::Then, Cmp::Less, 0.01, "warning : Io < 10 mA , no-load current seems very low",
                 "Io = 10 mA will be selected as the lower limit", false, 0.01},
                {C::Then, Cmp::Greater, 20, "warning : Io > 20 A , no-load current seems very high", nullptr, false, {}}};
    if (field == "VoText")
        return {{C::Then, Cmp::Less, 1, "warning : V < 1 V , seems very low", "V = 1 V will be selected as the lower limit",
                 false, 1.0},
                {C::Then, Cmp::Greater, 60, "warning : V > 60 V , seems very high and dangerous", nullptr, false, {}}};
    if (field == "KvText")
        return {{C::Then, Cmp::Less, 100, "warning : Kv < 100 rpm/V seems very low, down limit is 10 rpm/V", nullptr, false, {}},
                {C::Then, Cmp::Greater, 10000, "warning : Kv > 10000 rpm/V seems very high, upper limit is 100000 rpm/V",
                 nullptr, false, {}},
                {C::Then, Cmp::Less, 10, nullptr, nullptr, false, 10.0},
                {C::Then, Cmp::Greater, 100000, nullptr, nullptr, false, 100000.0}};
    if (field == "VbatText")
        return {{C::Then, Cmp::Less, 1, "warning : Vbat < 1 V , seems very low",
                 "Vbat = 1 V will be selected as the lower limit", false, 1.0},
                {C::Then, Cmp::Greater, 60, "warning : Vbat > 60 V , seems high and dangerous", nullptr, false, {}}};
    if (field == "RibatText")
        return {{C::Then, Cmp::Equal, 0, "warning : Ri source = 0 , corresponds to a perfect power supply", nullptr, true, 0.0},
                {C::Then, Cmp::Greater, 1, "warning : Ri source > 1 ohm , seems very high", nullptr, false, {}}};
    if (field == "ImaxESCText")
        return {{C::Then, Cmp::Less, 5, "warning : Imax ESC is down limited at 5A", "An internal resistance is suggested", false, 5.0},
                {C::Then, Cmp::Greater, 400, "warning : Imax ESC is up limited at 400A", "An internal resistance is suggested",
                 false, 400.0}};
    if (field == "RiESCText")
        return {{C::Then, Cmp::Equal, 0, "warning : Ri ESC = 0 , corresponds to a perfect controler",
                 "The efficiency curve is for an ideal case", false, 0.0},
                {C::Then, Cmp::Greater, 0.1, "warning : Ri ESC > 0.1 ohm , seems very high", nullptr, false, {}}};
    if (field == "IescText")
        return {{C::Then, Cmp::Equal, 0, "warning : controler(ESC) current consumption = 0 , corresponds to a perfect device",
                 nullptr, true, 0.0},
                {C::Then, Cmp::Greater, 500, "warning : controler(ESC) current consumption seems very high", nullptr, false, {}}};
    if (field == "WeText" && weUnit == "g")
        return {{C::Then, Cmp::Less, 1, "warning : motor weight < 1 g , not realistic", nullptr, true, 1.0}};
    if (field == "WeText" && weUnit == "oz")
        return {{C::Then, Cmp::Less, 0.036, "warning : motor weight < 0.036 oz , not realistic", nullptr, true, 0.036}};
    if (field == "GBeffText")
        return {{C::Then, Cmp::Greater, 1, "warning : Gearbox efficiency > 100% is not considered", "100% will be selected",
                 false, 1.0},
                {C::Else, Cmp::Less, 0.1, "warning : Gearbox efficiency < 10% seems too low", "10% will be selected", false, 0.1},
                {C::Else, Cmp::Less, 0.5, "warning : Gearbox efficiency < 50% seems very bad", nullptr, false, {}}};
    if (field == "PdiamText")
        return {{C::Then, Cmp::Less, 0.02, "warning : Propeller diameter too small", "around 2 cm (0.8 inch) will be selected",
                 false, 0.02},
                {C::Else, Cmp::Greater, 1.5, "warning : Propeller diameter out of range",
                 "around 1.50 m (59 inch) will be selected", false, 1.5}};
    if (field == "NblText")
        return {{C::Then, Cmp::Equal, 0, "warning : minimum is 1 blade", nullptr, false, 1.0},
                {C::Else, Cmp::Greater, 10, "warning : maximum is 10 blades", nullptr, false, 10.0}};
    if (field == "Kpower" || field == "K2text")
        return {{C::Then, Cmp::Less, 0.4, "warning : minimum range is K = 0.4", nullptr, false, 0.4},
                {C::Else, Cmp::Greater, 1.5, "warning : maximum range is K = 1.5", nullptr, false, 1.5}};
    if (field == "TimeMotOnText")
        return {{C::Then, Cmp::Equal, 0, nullptr, nullptr, false, 0.01}};
    if (field == "ImaxText")
        // A zero maximum current would leave the graphs no current range at all.
        return {{C::Then, Cmp::Less, 0.1, nullptr, nullptr, false, 0.1}};
    return {};
}

void Warn(const char* line1, const char* line2, bool trailingBreak)
{
    if (State.WarningsOff != 0 || !line1)
        return;
    std::string text = line1;
    if (line2)
        text += State.NewLine + line2;
    if (trailingBreak)
        text += State.NewLine;
    Dialogs::ShowMessage(QString::fromStdString(text));
}

// Applies the limits in order; returns the value afterwards.
double ApplyLimits(double v, const std::vector<Limit>& limits)
{
    enum { Failed, Fired, Skipped } last = Failed;
    for (const Limit& l : limits) {
        if (l.chain == Chain::Else && last != Failed) {
            last = Skipped;
            continue;
        }
        const bool hit = l.cmp == Cmp::Less ? v < l.bound : l.cmp == Cmp::Greater ? v > l.bound : v == l.bound;
        if (hit) {
            Warn(l.line1, l.line2, l.trailingBreak);
            if (l.value)
                v = *l.value;
        }
        last = hit ? Fired : Failed;
    }
    return v;
}

double ReadEntry(const QString& text, Reading reading, Sign sign)
{
    std::string t = text.toStdString();
    if (reading == Reading::CommaToPoint)
        t = Formats::ReplaceChar(t, ",", ".");
    double v = Formats::Val(t);
    if (sign == Sign::Absolute)
        v = std::fabs(v);
    return Formats::CapEntry(v);
}

// Ratio of an accepted motor value to the one it replaces, outside 1 % either way.
bool ChangedByMoreThanOnePercent(double now, double before)
{
    const double ratio = now / before;
    return !(ratio >= 0.99 && ratio <= 1.01);
}

}  // namespace

void ZarurEvori::ApplyMotorParameter(FieldEdit* field, float MotorRecord::*member, int code,
                                     int signedEntry, const char* pattern, double shownToStored)
{
    const Sign sign = signedEntry ? Sign::Signed : Sign::Absolute;
    CalcState& s = State;
    const std::string name = field->objectName().toStdString();
    double v = ReadEntry(field->text(), Reading::CommaToPoint, sign);
    v = ApplyLimits(v, LimitsOf(name, s.WeUnit));
    const double now = RoundThrough(v * shownToStored, pattern);
    const double before = s.CurMotor.*member;
    s.CurMotor.*member = static_cast<float>(now);
    if (ChangedByMoreThanOnePercent(now, before) || s.MotorIndex == 0) {
        if (code == 1) {
            // A new no-load current asks for a fresh second point at the present voltage.
            s.CurMotor.Vo = static_cast<float>(static_cast<double>(s.Vbat));
            s.CurMotor.Vo2 = s.CurMotor.Vo;
        }
        if (code == 2) {
            // Likewise a new no-load voltage, before the custom slot takes the motor: kept
            // with the old second point, its next selection would draw the no-load line
            // through the new voltage and the old point, far off (-117 A at 8 V).
            s.CurMotor.Vo2 = s.CurMotor.Vo;
        }
        s.MotEdit = static_cast<int16_t>(code);
        SaveCustom();
    }
}

void ZarurEvori::RppText_LostFocus()
{
    ApplyMotorParameter(RppText, &MotorRecord::Rpp, 0, 1, "#0.####");
    Change_Motor_Source();
}

void ZarurEvori::IoText_LostFocus()
{
    ApplyMotorParameter(IoText, &MotorRecord::Io, 1, 0, "#0.###");
    MotoComp::IoAtVbat(State);
    Change_Motor_Source();
}

void ZarurEvori::VoText_LostFocus()
{
    ApplyMotorParameter(VoText, &MotorRecord::Vo, 2, 0, "#0.###");
    State.CurMotor.Vo2 = State.CurMotor.Vo;
    MotoComp::IoAtVbat(State);
    Change_Motor_Source();
}

void ZarurEvori::KvText_LostFocus()
{
    // A geared motor shows its speed constant at the output shaft; the entry is read the
    // same way, so leaving the field unchanged leaves the motor unchanged.
    ApplyMotorParameter(KvText, &MotorRecord::Kv, 3, 0, "#0.###", State.CurMotor.MotGBratio);
    Change_Motor_Source();
}

void ZarurEvori::ImaxText_LostFocus()
{
    const double v = ReadEntry(ImaxText->text(), Reading::CommaToPoint, Sign::Absolute);
    State.CurMotor.Imax = static_cast<float>(ApplyLimits(v, LimitsOf("ImaxText", State.WeUnit)));
}

void ZarurEvori::TimaxText_LostFocus()
{
    State.CurMotor.Timax = static_cast<float>(ReadEntry(TimaxText->text(), Reading::CommaToPoint, Sign::Absolute));
}

void ZarurEvori::WeText_LostFocus()
{
    CalcState& s = State;
    double w = ReadEntry(WeText->text(), Reading::CommaToPoint, Sign::Absolute);
    if (s.WeUnit != "g" && s.WeUnit != "oz")
        return;
    w = ApplyLimits(w, LimitsOf("WeText", s.WeUnit));
    if (s.WeUnit == "oz")
        w *= Units::kGramsPerOunce;
    s.CurMotor.We = static_cast<float>(RoundThrough(w, "#0.###"));
    Change_Motor_Source();
}

void ZarurEvori::VbatText_LostFocus()
{
    double v = ReadEntry(VbatText->text(), Reading::CommaToPoint, Sign::Absolute);
    v = ApplyLimits(v, LimitsOf("VbatText", State.WeUnit));
    State.Vbat.SetText(FormatDot(v, "#0.###"));
    MotoComp::IoAtVbat(State);
    Change_Motor_Source();
}

void ZarurEvori::RibatText_LostFocus()
{
    double v = ReadEntry(RibatText->text(), Reading::CommaToPoint, Sign::Absolute);
    v = ApplyLimits(v, LimitsOf("RibatText", State.WeUnit));
    State.Ribat = static_cast<float>(RoundThrough(v, "#0.####"));
    Change_Motor_Source();
}

void ZarurEvori::ImaxESCText_LostFocus()
{
    CalcState& s = State;
    double v = ReadEntry(ImaxESCText->text(), Reading::AsTyped, Sign::Absolute);
    v = ApplyLimits(v, LimitsOf("ImaxESCText", s.WeUnit));
    const auto rating = static_cast<int32_t>(RoundThrough(v, "##0"));
    const bool changed = rating != s.ImaxESC;
    s.ImaxESC = rating;
    if (changed)
        MotoComp::RiESCFromImax(State);  // a typed RiESC survives re-entering the same rating
    Change_Motor_Source();
}

void ZarurEvori::RiESCText_LostFocus()
{
    double v = ReadEntry(RiESCText->text(), Reading::CommaToPoint, Sign::Absolute);
    v = ApplyLimits(v, LimitsOf("RiESCText", State.WeUnit));
    State.RiESC = static_cast<float>(RoundThrough(v, "#0.###"));
    Change_Motor_Source();
}

void ZarurEvori::IescText_LostFocus()
{
    double mA = ReadEntry(IescText->text(), Reading::CommaToPoint, Sign::Absolute);
    mA = ApplyLimits(mA, LimitsOf("IescText", State.WeUnit));
    State.Iesc = RoundThrough(mA, "#0.###") / 1000;
    MotoComp::IoAtVbat(State);
    Change_Motor_Source();
}

void ZarurEvori::GBratioText_LostFocus()
{
    CalcState& s = State;
    double r = ReadEntry(GBratioText->text(), Reading::CommaToPoint, Sign::Absolute);
    if (r < 1) {
        Warn("warning : Gearbox ratio < 1 is not considered", "The reciprocal ratio will be selected", false);
        r = r == 0 ? 100 : 1 / r;
    }
    if (r > 100) {
        Warn("warning : Gearbox ratio > 100 is not considered", nullptr, false);
        r = 100;
    }
    s.GBratio.SetText(FormatDot(r, "#0.###"));
    Change_Motor_Source();
}

void ZarurEvori::GBeffText_LostFocus()
{
    double e = ReadEntry(GBeffText->text(), Reading::CommaToPoint, Sign::Absolute) / 100;
    e = ApplyLimits(e, LimitsOf("GBeffText", State.WeUnit));
    State.GBeff.SetText(FormatDot(e, "0.000"));
    Change_Motor_Source();
}

void ZarurEvori::ApplyPropSize(bool diameter)
{
    CalcState& s = State;
    FieldEdit* field = diameter ? PdiamText : PpitchText;
    double v = ReadEntry(field->text(), Reading::CommaToPoint, Sign::Absolute);
    if (s.PdimUnit == "inch")
        v *= Units::kMetresPerInch;
    else if (s.PdimUnit == "cm")
        v /= Units::kCmPerMetre;
    // A pitch thinner than the no-load stand-in is a zero pitch, not a divisor that
    // vanishes in single precision and sends the diameter-to-pitch ratio to infinity.
    if (!diameter && v < MotoComp::kNoLoadPitch) {
        Warn("warning : Propeller pitch = 0 : quasi no load test", nullptr, true);
        s.CurProp.Ppitch = static_cast<float>(MotoComp::kNoLoadPitch);
        UpDateProp();
        return;
    }
    const double current = diameter ? s.CurProp.Pdiam : s.CurProp.Ppitch;
    // Re-typing what is shown (displayed to a hundredth of an inch) must change nothing.
    if (std::fabs(RoundThrough(v, "0.0000") - RoundThrough(current, "0.0000")) < 0.001)
        return;
    if (diameter) {
        v = ApplyLimits(v, LimitsOf("PdiamText", s.WeUnit));
        s.CurProp.Pdiam = static_cast<float>(v);
    } else {
        s.CurProp.Ppitch = static_cast<float>(v);
    }
    s.DovP = static_cast<double>(s.CurProp.Pdiam) / s.CurProp.Ppitch;
    if (s.DovP < 0.9)
        Warn(diameter ? "warning : Propeller diameter seems low vs the pitch"
                      : "warning : Propeller pitch seems high vs the diameter",
             nullptr, true);
    else if (s.DovP > 10)
        Warn(diameter ? "warning : Propeller diameter seems high vs the pitch"
                      : "warning : Propeller pitch seems low vs the diameter",
             nullptr, true);
    SetPoptimum(false);
    UpDateProp();
}

void ZarurEvori::PdiamText_LostFocus() { ApplyPropSize(true); }
void ZarurEvori::PpitchText_LostFocus() { ApplyPropSize(false); }

void ZarurEvori::NblText_LostFocus()
{
    CalcState& s = State;
    const double v = ReadEntry(NblText->text(), Reading::AsTyped, Sign::Absolute);
    const double n = ApplyLimits(std::floor(v + 0.5), LimitsOf("NblText", s.WeUnit));
    const int32_t previous = s.CurProp.Nbl;
    s.CurProp.Nbl = static_cast<int32_t>(n);
    if (s.CurProp.Nbl != 2)
        SetPoptimum(false);
    if (s.CurProp.Nbl == 2 && ScrollProp->value() == s.GenericBest)
        SetPoptimum(true);
    if (s.CurProp.Nbl != previous)
        UpDateProp();
}

void ZarurEvori::ApplyCoefficient(FieldEdit* field, float PropRecord::*member)
{
    double k = ReadEntry(field->text(), Reading::CommaToPoint, Sign::Absolute);
    k = ApplyLimits(k, LimitsOf(field->objectName().toStdString(), State.WeUnit));
    State.CurProp.*member = static_cast<float>(k);
    SetPoptimum(false);
    UpDateProp();
}

void ZarurEvori::Kpower_LostFocus() { ApplyCoefficient(Kpower, &PropRecord::Kpower); }
void ZarurEvori::K2text_LostFocus() { ApplyCoefficient(K2text, &PropRecord::K2); }

void ZarurEvori::TimeMotOnText_LostFocus()
{
    double t = ReadEntry(TimeMotOnText->text(), Reading::CommaToPoint, Sign::Absolute);
    State.TimeMotOn = static_cast<float>(ApplyLimits(t, LimitsOf("TimeMotOnText", State.WeUnit)));
    Graph_Eta_I();
    Graph_Lower();
    DisplayGeneralMotor();
    UpDateProp();
}

void ZarurEvori::ConnectFields()
{
    const std::pair<FieldEdit*, void (ZarurEvori::*)()> fields[] = {
        {RppText, &ZarurEvori::RppText_LostFocus},       {IoText, &ZarurEvori::IoText_LostFocus},
        {VoText, &ZarurEvori::VoText_LostFocus},         {KvText, &ZarurEvori::KvText_LostFocus},
        {ImaxText, &ZarurEvori::ImaxText_LostFocus},     {TimaxText, &ZarurEvori::TimaxText_LostFocus},
        {WeText, &ZarurEvori::WeText_LostFocus},         {VbatText, &ZarurEvori::VbatText_LostFocus},
        {RibatText, &ZarurEvori::RibatText_LostFocus},   {ImaxESCText, &ZarurEvori::ImaxESCText_LostFocus},
        {RiESCText, &ZarurEvori::RiESCText_LostFocus},   {IescText, &ZarurEvori::IescText_LostFocus},
        {GBratioText, &ZarurEvori::GBratioText_LostFocus}, {GBeffText, &ZarurEvori::GBeffText_LostFocus},
        {PdiamText, &ZarurEvori::PdiamText_LostFocus},   {PpitchText, &ZarurEvori::PpitchText_LostFocus},
        {NblText, &ZarurEvori::NblText_LostFocus},       {Kpower, &ZarurEvori::Kpower_LostFocus},
        {K2text, &ZarurEvori::K2text_LostFocus},         {TimeMotOnText, &ZarurEvori::TimeMotOnText_LostFocus},
    };
    for (const auto& [field, handler] : fields)
        connect(field, &FieldEdit::applied, this, handler);
}
