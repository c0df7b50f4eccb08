#include "ui/windows/Props.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "format/Formats.h"
#include "format/Units.h"
#include "model/CalcState.h"
#include "model/Model.h"
#include "ui/common/Dialogs.h"
#include "ui/common/EntryField.h"
#include "ui/common/FieldEdit.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Desktop.h"
#include "ui/windows/MainLink.h"
#include "ui/windows/MotorDim.h"
#include "ui/windows/PreferForm.h"

using Formats::FormatDot;

namespace {

QPointer<Props> g_open;

// The speeds the scroll bar holds: twice its range of 30 to 25000.
constexpr double kRpmMin = 60;
constexpr double kRpmMax = 50000;

QString Q(const std::string& s) { return QString::fromStdString(s); }

void Show(QLineEdit* box, double value, const char* pattern) { FieldEdit::Write(box, Q(FormatDot(value, pattern))); }

// A quantity in the stored unit; a box whose label names no unit keeps its text.
void Show(QLineEdit* box, Units::Box kind, const std::string& label, double internal)
{
    if (const std::optional<std::string> text = Units::Text(kind, label, internal))
        FieldEdit::Write(box, Q(*text));
}

// The text of a propeller in the list, which is also how the list tells its propellers apart.
QString ListText(const PropRecord& p) { return Q(p.Maker + "  " + p.PropName); }

using EntryField::Warn;

// This window's entry row of a field.
double ReadField(const QLineEdit* box, const std::string& unitLabel = {})
{
    return EntryField::Read(box, EntryField::RowOf("Props/" + box->objectName().toStdString()), unitLabel).value;
}

QLabel* Label(const QString& name, const QString& text, const QString& tip = {})
{
    auto* l = new QLabel(text);
    l->setObjectName(name);
    if (!tip.isEmpty())
        l->setToolTip(tip);
    return l;
}

// The row captions run on behind the boxes of their row, with the unit words where no box
// covered them; only the words before the blanks are meant to be read, so the label asks for
// their width and the rest is clipped.
class RowCaption : public QLabel {
public:
    RowCaption(const QString& name, const QString& words, int blanks, const QString& tail, const QString& tip)
        : QLabel(words + QString(blanks, ' ') + tail), words_(words)
    {
        setObjectName(name);
        setToolTip(tip);
    }
    QSize sizeHint() const override
    {
        const QMargins m = contentsMargins();
        return {fontMetrics().horizontalAdvance(words_) + m.left() + m.right() + 4, QLabel::sizeHint().height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    QString words_;
};

QLineEdit* Box(const QString& name, const QString& tip = {}, bool readOnly = false)
{
    auto* e = new QLineEdit;
    e->setObjectName(name);
    e->setMaximumWidth(70);
    if (readOnly)
        MakeDisplayOnly(e);
    if (!tip.isEmpty())
        e->setToolTip(tip);
    return e;
}

FieldEdit* Field(const QString& name, const QString& tip = {})
{
    auto* f = new FieldEdit(name);
    f->setMaximumWidth(70);
    if (!tip.isEmpty())
        f->setToolTip(tip);
    return f;
}

QGroupBox* Frame(const QString& name, const QString& caption)
{
    auto* g = new QGroupBox(caption);
    g->setObjectName(name);
    return g;
}

}  // namespace

Props::Props(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("Props");
    setAttribute(Qt::WA_DeleteOnClose);
    CreateUi();
    Form_Load();
}

Props::~Props()
{
    if (g_open == this)
        g_open = nullptr;
}

Props* Props::Open(QWidget* parent)
{
    if (!g_open) {
        g_open = new Props(parent);
        g_open->adjustSize();
        Desktop::PlaceBesideOpener(g_open, parent);
    }
    Desktop::Present(g_open);
    return g_open;
}

Props* Props::Current() { return g_open; }

void Props::CreateUi()
{
    QMenuBar* bar = menuBar();
    QAction* CloseMnu = bar->addAction("Close");
    CloseMnu->setObjectName("CloseMnu");
    QAction* PrefMnu = bar->addAction("Preferences");
    PrefMnu->setObjectName("PrefMnu");
    connect(CloseMnu, &QAction::triggered, this, [this] { CloseMnu_Click(); });
    connect(PrefMnu, &QAction::triggered, this, [this] { PrefMnu_Click(); });

    PropsCombo = new QComboBox;
    PropsCombo->setObjectName("PropsCombo");
    PropsCombo->setMinimumWidth(260);
    PropNbref = Label("PropNbref", QString());

    // Physical
    PdiamTxt = Field("PdiamTxt");
    PpitchTxt = Field("PpitchTxt");
    NblTxt = Field("NblTxt");
    ChordTxt = Box("ChordTxt");
    BlareaTxt = Box("BlareaTxt");
    BoreTxt = Box("BoreTxt");
    HubTxt = Box("HubTxt");
    const char* units[6] = {"", "", "mm", "cm2", "mm", "mm"};
    for (int i = 0; i < 6; ++i)
        InchLabel[i] = Label(QString("InchLabel%1").arg(i), units[i]);
    CatLabel = Label("CatLabel", "Fixed, DirectDrive");
    MatLabel = Label("MatLabel", "Nylon");
    QGroupBox* Frame1 = Frame("Frame1", "Physical");
    {
        auto* g = new QGridLayout(Frame1);
        const struct {
            const char* name;
            const char* caption;
            QLineEdit* box;
            QLabel* unit;
        } rows[] = {
            {"Label6", "Diameter", PdiamTxt, InchLabel[0]},
            {"Label8", "Pitch", PpitchTxt, InchLabel[1]},
            {"Label9", "# Blades", NblTxt, nullptr},
            {"Label1", "Chord", ChordTxt, InchLabel[2]},
            {"Label2", "Blade area", BlareaTxt, InchLabel[3]},
            {"Label3", "Bore", BoreTxt, InchLabel[4]},
            {"Label4", "Hub thickness", HubTxt, InchLabel[5]},
        };
        int r = 0;
        for (const auto& row : rows) {
            g->addWidget(Label(row.name, row.caption), r, 0);
            g->addWidget(row.box, r, 1);
            if (row.unit)
                g->addWidget(row.unit, r, 2);
            ++r;
        }
        g->addWidget(CatLabel, r++, 0, 1, 3);
        g->addWidget(MatLabel, r, 0, 1, 3);
    }

    // Parameters
    Kpower = Field("Kpower", "0.4 up to 1.6");
    K2text = Field("K2text", "between around 0.4 up to 1.6");
    N100WText = Box("N100WText", "between around 1 up to 1.6", true);
    QGroupBox* Frame2 = Frame("Frame2", "Parameters");
    {
        auto* g = new QGridLayout(Frame2);
        g->addWidget(Label("Label22", "Kp (power)", "0.5 to 1.5"), 0, 0);
        g->addWidget(Kpower, 0, 1);
        g->addWidget(Label("Label23", "K2 (thrust)", "Not used"), 1, 0);
        g->addWidget(K2text, 1, 1);
        g->addWidget(new RowCaption("Label40", "n100W", 37, "rpm", "Rotat.speed for 100 W"), 2, 0);
        g->addWidget(N100WText, 2, 1);
        g->addWidget(new QLabel("rpm"), 2, 2);
    }

    // Calculator
    RpmScroll = new KeyScrollBar;
    RpmScroll->setObjectName("RpmScroll");
    RpmScroll->setRange(30, 25000);
    RpmScroll->setSingleStep(5);
    RpmScroll->setPageStep(100);
    RpmScroll->setValue(100);
    RpmTxt = Field("RpmTxt", "Range 100 upto 32600 rpm");
    PowerTxt = Box("PowerTxt", "Power absorbed by the prop", true);
    ThrustTxt = Box("ThrustTxt", "Static thrust", true);
    PspdTxt = Box("PspdTxt", QString(), true);
    TorqTxt = Box("TorqTxt", "Propeller load ", true);
    ThrLabl = Label("ThrLabl", QString());
    PsLabl = Label("PsLabl", QString());
    TorqLabl = Label("TorqLabl", QString());
    QGroupBox* Frame3 = Frame("Frame3", "Calculator");
    {
        auto* g = new QGridLayout(Frame3);
        g->addWidget(RpmScroll, 0, 0, 1, 3);
        const QString tail = "rpm" + QString(35, ' ') + "rpm";
        const QString tip = "Rotat.speed for 100 W";
        const struct {
            const char* name;
            const char* words;
            int blanks;
            QLineEdit* box;
            QLabel* unit;
        } rows[] = {
            {"Label5", "Rotation speed", 25, RpmTxt, new QLabel("rpm")},
            {"Label10", "Absorbed power", 22, PowerTxt, Label("Label12", "W")},
            {"Label7", "Thrust", 25, ThrustTxt, ThrLabl},
            {"Label13", "Pitch speed", 23, PspdTxt, PsLabl},
            {"Label15", "Torque", 20, TorqTxt, TorqLabl},
        };
        int r = 1;
        for (const auto& row : rows) {
            g->addWidget(new RowCaption(row.name, row.words, row.blanks, tail, tip), r, 0);
            g->addWidget(row.box, r, 1);
            g->addWidget(row.unit, r, 2);
            ++r;
        }
    }

    auto* central = new QWidget;
    auto* v = new QVBoxLayout(central);
    auto* top = new QHBoxLayout;
    top->addWidget(PropsCombo, 1);
    top->addWidget(PropNbref);
    v->addLayout(top);
    auto* columns = new QHBoxLayout;
    columns->addWidget(Frame1);
    auto* right = new QVBoxLayout;
    right->addWidget(Frame2);
    right->addWidget(Frame3);
    columns->addLayout(right);
    v->addLayout(columns);
    setCentralWidget(central);

    connect(PropsCombo, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            PropsCombo_Click();
    });
    connect(RpmScroll, &QScrollBar::valueChanged, this, [this] { RpmScroll_Change(); });
    connect(RpmTxt, &FieldEdit::applied, this, [this] { RpmTxt_LostFocus(); });
    connect(PdiamTxt, &FieldEdit::applied, this, [this] { PdiamTxt_LostFocus(); });
    connect(PpitchTxt, &FieldEdit::applied, this, [this] { PpitchTxt_LostFocus(); });
    connect(NblTxt, &FieldEdit::applied, this, [this] { NblTxt_LostFocus(); });
    connect(Kpower, &FieldEdit::applied, this, [this] { Kpower_LostFocus(); });
    connect(K2text, &FieldEdit::applied, this, [this] { K2text_LostFocus(); });
}

void Props::Form_Load()
{
    CalcState& s = State;
    FillList();

    // A main-window speed the scroll bar cannot hold (0 with the no-load propeller, or far
    // beyond 50000 rpm) starts from the nearest end of its range; NaN counts as below.
    s.CalcRpm = s.Prpm >= kRpmMin ? std::min(s.Prpm, kRpmMax) : kRpmMin;

    // The calculator starts on the propeller the main window shows: a library place, or a
    // generic propeller as the custom one. The no-load propeller has no size to compute
    // with; the library's best propeller for this motor stands in for it.
    if (s.PropMode == "library")
        s.CalcPropIndex = s.PropScrollPos;
    else if (s.PropMode == "generic")
        s.CalcPropIndex = 0;
    else
        s.CalcPropIndex = s.LibraryBest >= 1 ? s.LibraryBest : 1;
    // A brand filter that lets nothing through leaves only the custom place.
    s.CalcPropIndex = static_cast<int16_t>(std::clamp<int>(s.CalcPropIndex, 0, s.PropFilteredCount));
    s.CalcProp = s.CalcPropIndex == 0 && s.PropMode == "generic" ? s.CurProp : s.PropFiltered[s.CalcPropIndex];
    PropsCombo->setCurrentIndex(s.CalcPropIndex);
    SetScrollFromRpm();
}

void Props::FillList()
{
    const CalcState& s = State;
    setWindowTitle(Q("Propeller calculator (" + Formats::StrNum(s.PropFilteredCount) + " props)"));
    // Filled without a selection, so that selecting the first place is a change.
    const QSignalBlocker quiet(PropsCombo);
    PropsCombo->clear();
    PropsCombo->addItem("Custom");
    for (int i = 1; i <= s.PropFilteredCount; ++i)
        PropsCombo->addItem(ListText(s.PropFiltered[i]));
    PropsCombo->setCurrentIndex(-1);
}

bool Props::ListIsStale() const
{
    const CalcState& s = State;
    if (PropsCombo->count() != s.PropFilteredCount + 1)
        return true;
    for (int i = 1; i <= s.PropFilteredCount; ++i)
        if (PropsCombo->itemText(i) != ListText(s.PropFiltered[i]))
            return true;
    return false;
}

void Props::RebuildList()
{
    CalcState& s = State;
    const QString shown = ListText(s.CalcProp);
    const bool custom = s.CalcPropIndex == 0;
    FillList();
    // A library propeller the new filter still lets through keeps its place in the new
    // list; otherwise the first one is taken. A custom propeller stays what it is, and
    // with nothing let through the propeller shown becomes the start of a custom one.
    int place = 0;
    if (!custom && s.PropFilteredCount >= 1) {
        place = 1;
        for (int i = 1; i <= s.PropFilteredCount; ++i) {
            if (PropsCombo->itemText(i) == shown) {
                place = i;
                break;
            }
        }
    }
    PropsCombo->setCurrentIndex(place);
}

void Props::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void Props::Form_Activate()
{
    // The brand filter may have changed meanwhile in the preferences: places of the old
    // list would name one propeller and compute another, or an empty record.
    if (ListIsStale())
        RebuildList();
    // Units may have changed meanwhile too; nothing else is computed again.
    ShowCalcProp();
    ShowCalcResults();
}

void Props::Recompute()
{
    ShowCalcProp();
    CalcLoad();
    ShowCalcResults();
}

void Props::SetScrollFromRpm()
{
    // nearbyint rounds halves to even in the default rounding mode.
    RpmScroll->setValue(static_cast<int>(std::nearbyint(State.CalcRpm / 2)));
}

void Props::PropsCombo_Click()
{
    CalcState& s = State;
    if (ListIsStale()) {
        // A place chosen in a list the filter has since changed names no propeller now.
        RebuildList();
        return;
    }
    const int place = PropsCombo->currentIndex();
    s.CalcPropIndex = static_cast<int16_t>(place);
    const bool custom = place == 0;
    for (QLineEdit* box : {static_cast<QLineEdit*>(PdiamTxt), static_cast<QLineEdit*>(PpitchTxt),
                           static_cast<QLineEdit*>(NblTxt), static_cast<QLineEdit*>(Kpower),
                           static_cast<QLineEdit*>(K2text)})
        box->setEnabled(custom);
    for (QLineEdit* box : {BoreTxt, ChordTxt, BlareaTxt, HubTxt})
        box->setEnabled(false);
    // "Custom" starts from the propeller shown before.
    if (!custom)
        s.CalcProp = s.PropFiltered[place];
    Recompute();
}

void Props::RpmScroll_Change()
{
    State.CalcRpm = 2.0 * RpmScroll->value();
    Recompute();
}

void Props::CalcLoad()
{
    CalcState& s = State;
    if (s.CalcRpm < kRpmMin)
        s.CalcRpm = kRpmMin;
    const MotoComp::PropLoadResult load = MotoComp::PropLoad(s, s.CalcProp, s.CalcRpm);
    s.CalcPower = load.power;
    s.CalcTorque = load.torque;
    s.CalcThrust = load.thrust;
}

void Props::ShowCalcProp()
{
    CalcState& s = State;
    PropRecord& p = s.CalcProp;
    PropNbref->setText(Q("#" + Formats::StrNum(s.CalcPropIndex)));
    InchLabel[0]->setText(Q(s.PdimUnit));
    InchLabel[1]->setText(Q(s.PdimUnit));
    // 7.85 cm^2 per metre of diameter and millimetre of chord: two blades of half the
    // diameter, less the hub, whatever the blade count.
    p.Blarea = static_cast<float>(7.85 * p.Pdiam * p.Chord);
    Show(PdiamTxt, Units::Box::CalcPropDim, s.PdimUnit, p.Pdiam);
    Show(PpitchTxt, Units::Box::CalcPropDim, s.PdimUnit, p.Ppitch);
    Show(BoreTxt, p.Bore, "##0.#");
    Show(ChordTxt, p.Chord, "##0.#");
    Show(BlareaTxt, p.Blarea, "##0.#");
    Show(HubTxt, p.Hub, "##0.#");
    Show(NblTxt, p.Nbl, "##");
    CatLabel->setText(Q(p.Category));
    MatLabel->setText(Q(p.Material));
    Show(Kpower, p.Kpower, "0.###");
    Show(K2text, p.K2, "0.###");
    // A propeller without blades or power coefficient (the no-load one) absorbs nothing and
    // has no speed for 100 W; the main window shows it the same way.
    const double n100w = MotoComp::PropN100W(s, p);
    if (std::isfinite(n100w))
        Show(N100WText, n100w, "#####0");
    else
        N100WText->setText("n.a.");
}

void Props::ShowCalcResults()
{
    const CalcState& s = State;
    Show(RpmTxt, s.CalcRpm, "####0");
    Show(PowerTxt, s.CalcPower, "####0.#");

    ThrLabl->setText(Q(s.ThrustUnit));
    Show(ThrustTxt, Units::Box::Thrust, s.ThrustUnit, s.CalcThrust);

    const double pitchSpeed = s.CalcRpm * static_cast<double>(s.CalcProp.Ppitch) / 60;  // m/s
    PsLabl->setText(Q(s.SpeedUnit));
    Show(PspdTxt, Units::Box::Speed, s.SpeedUnit, pitchSpeed);

    TorqLabl->setText(Q(s.TorcUnit));
    Show(TorqTxt, Units::Box::Torque, s.TorcUnit, s.CalcTorque);
}

void Props::RpmTxt_LostFocus()
{
    State.CalcRpm = ReadField(RpmTxt);
    // Recomputes through RpmScroll_Change only when the position moves.
    SetScrollFromRpm();
}

void Props::PdiamTxt_LostFocus()
{
    CalcState& s = State;
    const std::string& nl = s.NewLine;
    const double d = ReadField(PdiamTxt, s.PdimUnit);
    s.DovP = d / s.CalcProp.Ppitch;
    if (s.DovP < 0.9)
        Warn("warning : Propeller diameter seems low vs the pitch" + nl);
    if (s.DovP > 10)
        Warn("warning : Propeller diameter seems high vs the pitch" + nl);
    s.CalcProp.Pdiam = static_cast<float>(d);
    Recompute();
}

void Props::PpitchTxt_LostFocus()
{
    CalcState& s = State;
    const std::string& nl = s.NewLine;
    const double pitch = ReadField(PpitchTxt, s.PdimUnit);
    // A pitch thinner than the no-load stand-in is a zero pitch, not a divisor that
    // vanishes in single precision. Never 0: the diameter entry divides by the pitch.
    if (pitch < MotoComp::kNoLoadPitch) {
        Warn("warning : Propeller pitch = 0 : quasi no load " + nl);
        s.CalcProp.Ppitch = static_cast<float>(MotoComp::kNoLoadPitch);
        Recompute();
        return;
    }
    // Compared in tenths of a millimetre, as both read back from "0.0000": a change below
    // 1 mm is the display's own rounding coming back, not a new pitch.
    const double typedTenths = std::round(Formats::RoundThrough(pitch, "0.0000") * 1e4);
    const double heldTenths = std::round(Formats::RoundThrough(s.CalcProp.Ppitch, "0.0000") * 1e4);
    if (std::fabs(typedTenths - heldTenths) < 10)
        return;
    s.CalcProp.Ppitch = static_cast<float>(pitch);
    s.DovP = s.CalcProp.Pdiam / pitch;
    if (s.DovP < 0.83)
        Warn("warning : Propeller pitch seems high vs the diameter" + nl);
    if (s.DovP > 2.5)
        Warn("warning : Propeller pitch seems low vs the diameter" + nl);
    Recompute();
}

void Props::NblTxt_LostFocus()
{
    const double n = ReadField(NblTxt);
    const int blades = static_cast<int>(n);
    if (blades == State.CalcProp.Nbl)
        return;
    State.CalcProp.Nbl = blades;
    Recompute();
}

void Props::Kpower_LostFocus()
{
    State.CalcProp.Kpower = static_cast<float>(ReadField(Kpower));
    Recompute();
}

void Props::K2text_LostFocus()
{
    State.CalcProp.K2 = static_cast<float>(ReadField(K2text));
    Recompute();
}

void Props::CloseMnu_Click() { close(); }

void Props::PrefMnu_Click()
{
    PreferHooks hooks;
    hooks.setPoptimum = [] {
        if (MainLink* main = MainLink::Current())
            main->GoToPeakEfficiency();
    };
    hooks.unloadMotorDim = [] { MotorDim::CloseOpen(); };
    PreferForm form(hooks, this);
    form.exec();
    // The window system need not hand the activation back to this window; the new units
    // must show either way.
    Form_Activate();
}
