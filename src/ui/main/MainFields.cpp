// The twenty numeric entries of the main window. Each is read under its entry row; what
// differs per field is where the value goes and its follow-up.
#include <QComboBox>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

#include "format/Entry.h"
#include "format/Formats.h"
#include "format/Units.h"
#include "model/Model.h"
#include "ui/common/EntryField.h"
#include "ui/common/FieldEdit.h"
#include "ui/main/ZarurEvori.h"
#include "ui/common/Dialogs.h"

using Formats::RoundThrough;

namespace {

using EntryField::Read;
using EntryField::RowOf;

void Warn(const char* line1, const char* line2, bool trailingBreak)
{
    EntryField::Warn(Entry::MessageText(line1, line2, trailingBreak, State.NewLine));
}

// Ratio of an accepted motor value to the one it replaces, outside 1 % either way.
bool ChangedByMoreThanOnePercent(double now, double before)
{
    const double ratio = now / before;
    return !(ratio >= 0.99 && ratio <= 1.01);
}

}  // namespace

void ZarurEvori::ApplyMotorParameter(FieldEdit* field, float MotorRecord::*member, int code, double shownToStored)
{
    CalcState& s = State;
    const double now = Read(field, RowOf(field->objectName().toStdString()), {}, shownToStored).value;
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
    ApplyMotorParameter(RppText, &MotorRecord::Rpp, 0);
    Change_Motor_Source();
}

void ZarurEvori::IoText_LostFocus()
{
    ApplyMotorParameter(IoText, &MotorRecord::Io, 1);
    MotoComp::IoAtVbat(State);
    Change_Motor_Source();
}

void ZarurEvori::VoText_LostFocus()
{
    ApplyMotorParameter(VoText, &MotorRecord::Vo, 2);
    State.CurMotor.Vo2 = State.CurMotor.Vo;
    MotoComp::IoAtVbat(State);
    Change_Motor_Source();
}

void ZarurEvori::KvText_LostFocus()
{
    // A geared motor shows its speed constant at the output shaft; the entry is read the
    // same way, so leaving the field unchanged leaves the motor unchanged.
    ApplyMotorParameter(KvText, &MotorRecord::Kv, 3, State.CurMotor.MotGBratio);
    Change_Motor_Source();
}

void ZarurEvori::ImaxText_LostFocus()
{
    State.CurMotor.Imax = static_cast<float>(Read(ImaxText, RowOf("ImaxText")).value);
    MotoComp::StoreCustomMotorEdit(State);
    ShowLimits();  // nothing is recalculated, but the motor's limit moved
}

void ZarurEvori::TimaxText_LostFocus()
{
    State.CurMotor.Timax = static_cast<float>(Read(TimaxText, RowOf("TimaxText")).value);
    MotoComp::StoreCustomMotorEdit(State);
}

void ZarurEvori::WeText_LostFocus()
{
    CalcState& s = State;
    const Entry::Row* row = Entry::Find("WeText", s.WeUnit);
    if (!row)
        return;
    s.CurMotor.We = static_cast<float>(Read(WeText, *row, s.WeUnit).value);
    MotoComp::StoreCustomMotorEdit(s);
    Change_Motor_Source();
}

void ZarurEvori::VbatText_LostFocus()
{
    State.Vbat.SetText(Read(VbatText, RowOf("VbatText")).text);
    MotoComp::IoAtVbat(State);
    Change_Motor_Source();
}

void ZarurEvori::RibatText_LostFocus()
{
    State.Ribat = static_cast<float>(Read(RibatText, RowOf("RibatText")).value);
    Change_Motor_Source();
}

void ZarurEvori::ImaxESCText_LostFocus()
{
    CalcState& s = State;
    const auto rating = static_cast<int32_t>(Read(ImaxESCText, RowOf("ImaxESCText")).value);
    const bool changed = rating != s.ImaxESC;
    s.ImaxESC = rating;
    if (changed)
        MotoComp::RiESCFromImax(State);  // a typed RiESC survives re-entering the same rating
    Change_Motor_Source();
}

void ZarurEvori::RiESCText_LostFocus()
{
    State.RiESC = static_cast<float>(Read(RiESCText, RowOf("RiESCText")).value);
    Change_Motor_Source();
}

void ZarurEvori::IescText_LostFocus()
{
    State.Iesc = Read(IescText, RowOf("IescText")).value / 1000;  // typed in mA
    MotoComp::IoAtVbat(State);
    Change_Motor_Source();
}

void ZarurEvori::GBratioText_LostFocus()
{
    CalcState& s = State;
    double r = Entry::ReadText(GBratioText->text().toStdString(), Entry::Reading::CommaToPoint, Entry::Sign::Absolute);
    if (r < 1) {
        Warn("warning : Gearbox ratio < 1 is not considered", "The reciprocal ratio will be selected", false);
        r = r == 0 ? 100 : 1 / r;
    }
    if (r > 100) {
        Warn("warning : Gearbox ratio > 100 is not considered", nullptr, false);
        r = 100;
    }
    s.GBratio.SetText(Formats::FormatDot(r, "#0.###"));
    Change_Motor_Source();
}

void ZarurEvori::GBeffText_LostFocus()
{
    State.GBeff.SetText(Read(GBeffText, RowOf("GBeffText")).text);
    Change_Motor_Source();
}

void ZarurEvori::ApplyPropSize(bool diameter)
{
    CalcState& s = State;
    FieldEdit* field = diameter ? PdiamText : PpitchText;
    const Entry::Row& row = RowOf(diameter ? "PdiamText" : "PpitchText");
    double v = Entry::ReadText(field->text().toStdString(), row.reading, row.sign);
    if (const Units::Unit* unit = Units::Find(*row.quantity, s.PdimUnit))
        v = Units::ToInternal(*unit, v);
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
        std::vector<std::string> messages;
        v = Entry::ApplyLimits(row.limits, v, s.NewLine, messages);
        for (const std::string& m : messages)
            EntryField::Warn(m);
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
    const double n = Read(NblText, RowOf("NblText")).value;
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
    State.CurProp.*member = static_cast<float>(Read(field, RowOf(field->objectName().toStdString())).value);
    SetPoptimum(false);
    UpDateProp();
}

void ZarurEvori::Kpower_LostFocus() { ApplyCoefficient(Kpower, &PropRecord::Kpower); }
void ZarurEvori::K2text_LostFocus() { ApplyCoefficient(K2text, &PropRecord::K2); }

void ZarurEvori::TimeMotOnText_LostFocus()
{
    State.TimeMotOn = static_cast<float>(Read(TimeMotOnText, RowOf("TimeMotOnText")).value);
    // Every heated point moves, so the propeller choice runs again.
    Change_Motor_Source();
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
