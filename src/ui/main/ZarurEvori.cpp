/*
 * Builds the main window and links its widgets to the calculation handlers: menus first, then
 * three columns of frames (motor, source, ESC, gearbox and peak efficiency; propeller and
 * operating point; graphs and environment), then the signal connections. The constructor's order
 * matters, because the connection steps look up widgets and actions that the building steps must
 * already have created, often by object name. Two flags carry state between Qt signals.
 * motorPickHandled_ stops one user pick of the motor list from running the selection twice.
 * otherWindowSeen_ records that focus went to another of the program's windows, so that the next
 * activation of this window, once loaded_ is set, recalculates through Form_Activate.
 */
#include "ui/main/ZarurEvori.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "model/CalcState.h"
#include "ui/common/Dialogs.h"
#include "ui/common/FieldEdit.h"
#include "ui/common/PictureSurface.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Desktop.h"
#include "ui/windows/MotorDim.h"
#include "ui/windows/OpenSave.h"
#include "ui/windows/PreferForm.h"

namespace {


// "peak eff." is a lone option button: the program clears it without running anything,
// and clicking it while set keeps it set (it never unsets itself like a check box).
class PeakOption : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    // Qt asks this method for the next state on each click; forcing true means a click on a set
    // button changes nothing, so toggled is not emitted and Poptimum_Click does not run again.
    void nextCheckState() override { setChecked(true); }
};

// A label that reports clicks (the motor picture link).
class ClickLabel : public QLabel {
public:
    using QLabel::QLabel;
    // Left empty, clicks are ignored; the window sets it to open the motor picture.
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLabel::mouseReleaseEvent(event);
        // The base handler runs first; only a left-button release calls the callback.
        if (onClick && event->button() == Qt::LeftButton)
            onClick();
    }
};

// An empty tip leaves the caption without a tooltip.
QLabel* Caption(const QString& text, const QString& tip = {})
{
    auto* l = new QLabel(text);
    if (!tip.isEmpty())
        l->setToolTip(tip);
    return l;
}

// The object name is what findChild and name-based lookups use to reach the label later.
QLabel* NamedLabel(const QString& name, const QString& text = {})
{
    auto* l = new QLabel(text);
    l->setObjectName(name);
    return l;
}

// However narrow the window, a box keeps room for the longest number the displays
// write ("-12345.67"); the layout would otherwise squeeze it to a few digits.
int BoxMinimumWidth(const QWidget* box)
{
    // The minimum is capped at 90 so it never exceeds the maximum width that ResultBox and Field
    // set. If the sample text measures 60 px, the minimum is 72; if it measures 100 px, it is 90.
    return std::min(90, box->fontMetrics().horizontalAdvance(QStringLiteral("-12345.67")) + 12);
}

// Result boxes: written only by the displays.
QLineEdit* ResultBox(const QString& name)
{
    // Sized like Field, so that result boxes and entry fields line up in the grids.
    auto* e = new QLineEdit;
    e->setObjectName(name);
    MakeDisplayOnly(e);
    e->setMinimumWidth(BoxMinimumWidth(e));
    // Together with the minimum, this keeps each box between its readable width and 90 px, at a
    // fixed height of 20.
    e->setMaximumWidth(90);
    e->setFixedHeight(20);
    return e;
}

// An entry field named for lookup, with the same size rules as the result boxes.
FieldEdit* Field(const QString& name, const QString& tip = {})
{
    auto* f = new FieldEdit(name);
    f->setMinimumWidth(BoxMinimumWidth(f));
    f->setMaximumWidth(90);
    f->setFixedHeight(20);
    if (!tip.isEmpty())
        f->setToolTip(tip);
    return f;
}

QGroupBox* Frame(const QString& name, const QString& caption, const QString& tip = {})
{
    auto* g = new QGroupBox(caption);
    g->setObjectName(name);
    if (!tip.isEmpty())
        g->setToolTip(tip);
    return g;
}

QScrollBar* HScroll(const QString& name)
{
    // The 120 px minimum keeps the bar long enough to drag when the window is narrow.
    auto* s = new KeyScrollBar;
    s->setObjectName(name);
    s->setMinimumWidth(120);
    return s;
}

// One caption, one control and an optional unit in a grid row.
void Row(QGridLayout* g, int row, QWidget* caption, QWidget* control, QWidget* unit = nullptr)
{
    // Captions go in column 0, controls in column 1 and units in column 2; without a unit, column
    // 2 stays empty in that row.
    g->addWidget(caption, row, 0);
    g->addWidget(control, row, 1);
    if (unit)
        g->addWidget(unit, row, 2);
}

}  // namespace


// The window registers itself as current before building anything; the destructor clears that link
// only if it still points here.
ZarurEvori::ZarurEvori(QWidget* parent) : QMainWindow(parent)
{
    MainLink::SetCurrent(this);
    setObjectName("ZarurEvori");
    const Persist::MessageFn message = [](const std::string& text) {
        Dialogs::ShowMessage(QString::fromStdString(text));
    };
    // The ini callbacks are stored for later use. writeIni captures this so that Places() reads
    // the list positions at the moment of writing, not at construction.
    inputIni = [message] { Persist::InputIni(message); };
    writeIni = [this, message] { Persist::WriteIni(Places(), message); };
    setWindowTitle("Zuzedad_Oriz v3.02");
    // The menus and widgets must exist before the Connect steps, which reach them by member
    // pointer or by findChild.
    CreateMenus();
    CreateUi();
    ConnectHandlers();
    ConnectFields();
    ConnectMenus();
}

ZarurEvori::~ZarurEvori()
{
    // Another window may have become current since, and its link is left alone.
    if (MainLink::Current() == this)
        MainLink::SetCurrent(nullptr);
    // The guarded pointer reads null once the picture window has deleted itself on close, so only
    // a window still open is deleted here.
    if (Pictures_Mot)
        delete Pictures_Mot.data();
}

void ZarurEvori::CreateMenus()
{
    QMenuBar* bar = menuBar();
    // Each action gets an object name, because ConnectMenus finds entries by name.
    auto action = [this](QMenu* menu, const QString& name, const QString& text) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        return a;
    };
    FilesMnu = bar->addMenu("&Files");
    FilesMnu->setObjectName("FilesMnu");
    OpenMnu = action(FilesMnu, "OpenMnu", "&Open");
    SaveMnu = action(FilesMnu, "SaveMnu", "&Save as");
    QuitMnu = action(FilesMnu, "QuitMnu", "&Quit");

    // Actions added straight to the bar act as top-level entries that trigger at once, with no
    // drop-down.
    PrefMnu = bar->addAction("P&references");
    PrefMnu->setObjectName("PrefMnu");
    PropsMnu = bar->addAction("&Propellers");
    PropsMnu->setObjectName("PropsMnu");
    bar->addAction("&Airspeed")->setObjectName("AirspeedMnu");
    FlightMnu = bar->addAction("F&light");
    FlightMnu->setObjectName("FlightMnu");
    PrintPropList = bar->addAction("Prop&List");
    PrintPropList->setObjectName("PrintPropList");
    // The developer listing exists with its name, so it can still be connected, but it is neither
    // shown nor usable.
    PrintPropList->setVisible(false);
    PrintPropList->setEnabled(false);

    MnuLang = bar->addMenu("Languages");
    MnuLang->setObjectName("MnuLang");
    const struct { const char* name; const char* text; } langs[] = {
        {"MnuCzech", "Czech"},   {"MnuGerman", "Deutsch"}, {"MnuEnglish", "English"},
        {"MnuFrench", "Français"}, {"MnuRussian", "Russian"},
    };
    // Every language entry is created, but only English is shown and enabled.
    for (const auto& l : langs) {
        QAction* a = action(MnuLang, l.name, QString::fromUtf8(l.text));
        const bool english = QString(l.name) == "MnuEnglish";
        a->setVisible(english);
        a->setEnabled(english);
    }

    Help_Menu = bar->addMenu("&Help");
    Help_Menu->setObjectName("Help_Menu");
    const struct { const char* name; const char* text; } helps[] = {
        {"GeneHelp", "&General"},     {"ParaHelp", "Parame&ters"},     {"Customize", "&Custom"},
        {"PropHelp", "Propeller"},    {"Temperature", "Temperature"}, {"ResultsMnu", "Results/Graphs"},
        {"PrefHelp", "Preferences"},
    };
    // These names are the keys by which the help entries are found and connected.
    for (const auto& h : helps)
        action(Help_Menu, h.name, h.text);
    Help_Menu->addSeparator();
    action(Help_Menu, "GuideMnu", "User &guide");

    AboutMnu = bar->addMenu("&?");
    AboutMnu->setObjectName("AboutMnu");
    AboutSCMnu = action(AboutMnu, "AboutSCMnu", "&About");
    DealersMnu = action(AboutMnu, "DealersMnu", "dealers");
}

void ZarurEvori::CreateUi()
{
    // Below its smallest size the window scrolls rather than cutting frames off.
    auto* scroller = new QScrollArea;
    scroller->setObjectName("MainScroll");
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    auto* central = new QWidget;
    central->setObjectName("MainContents");
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(6, 4, 6, 4);
    columns->setSpacing(8);

    // Column 1: motor, source, ESC, gearbox, peak efficiency.
    auto* col1 = new QVBoxLayout;
    // Small spacing keeps this column short, since its height sets how small the window can be.
    col1->setSpacing(2);  // the tallest column: it sets the smallest window height
    MotorFrame = Frame("MotorFrame", "Motor", "Custom (on top list)");
    {
        auto* g = new QGridLayout(MotorFrame);
        g->setVerticalSpacing(1);
        g->setContentsMargins(6, 2, 6, 2);
        MotorCombo = new QComboBox;
        MotorCombo->setObjectName("MotorCombo");
        MotorCombo->setMinimumWidth(200);
        // The list spans two grid columns, leaving column 2 for the picture link.
        g->addWidget(MotorCombo, 0, 0, 1, 2);
        auto* pict = new ClickLabel("picture");
        pict->setObjectName("Pict");
        QFont link = pict->font();  // underlined like a link: it opens a window
        link.setUnderline(true);
        pict->setFont(link);
        pict->setToolTip("of selected motor");
        pict->setCursor(Qt::PointingHandCursor);
        // A click calls Pict_Click, which closes any open picture window before opening a new one.
        pict->onClick = [this] { Pict_Click(); };
        Pict = pict;
        g->addWidget(Pict, 0, 2);
        RppText = Field("RppText");
        Row(g, 1, Caption("R ph-ph  (20 °C)"), RppText, Caption("ohm"));
        IoText = Field("IoText");
        Row(g, 2, Caption("No-load current Io"), IoText, Caption("A"));
        VoText = Field("VoText");
        Row(g, 3, Caption("at voltage Vo"), VoText, Caption("V"));
        KvText = Field("KvText");
        LabelKv = NamedLabel("LabelKv", "Kv");
        Row(g, 4, LabelKv, KvText, Caption("rpm/V"));
        ImaxText = Field("ImaxText");
        Row(g, 5, Caption("Imax"), ImaxText, Caption("A"));
        TimaxText = Field("TimaxText");
        Row(g, 6, Caption("during"), TimaxText, Caption("min"));
        WeText = Field("WeText");
        WeLabel = NamedLabel("WeLabel", "g");
        Row(g, 7, Caption("weight"), WeText, WeLabel);
        MotorIndice = NamedLabel("MotorIndice", "Motor index");
        MotorIndice->setToolTip("Km / weight");
        MechCmd = new QPushButton("more");
        MechCmd->setObjectName("MechCmd");
        MechCmd->setToolTip("More details (click)");
        g->addWidget(MotorIndice, 8, 0, 1, 2);
        g->addWidget(MechCmd, 8, 2);
        InOutLabel = NamedLabel("InOutLabel", "Peakeff%");
        // Created hidden; nothing in this constructor shows it.
        InOutLabel->setVisible(false);
        g->addWidget(InOutLabel, 9, 0, 1, 3);
    }
    col1->addWidget(MotorFrame);

    Frame3 = Frame("Frame3", " Source", "Battery or Power supply");
    {
        auto* g = new QGridLayout(Frame3);
        g->setVerticalSpacing(1);
        g->setContentsMargins(6, 2, 6, 2);
        PackCombo = new QComboBox;
        PackCombo->setObjectName("PackCombo");
        g->addWidget(PackCombo, 0, 0, 1, 3);
        ScrollPack = HScroll("ScrollPack");
        // The trailing spaces give the label room for the cell count before any count is written.
        PackNb = NamedLabel("PackNb", "N x       ");
        g->addWidget(ScrollPack, 1, 0, 1, 2);
        g->addWidget(PackNb, 1, 2);
        VbatText = Field("VbatText", "No load source voltage");
        // The defaults are a 12.0 V source with no internal resistance.
        VbatText->setText("12.0");
        Row(g, 2, Caption("Voltage", "No load voltage"), VbatText, Caption("V"));
        RibatText = Field("RibatText", "Source+Esc internal R");
        RibatText->setText("0");
        Row(g, 3, Caption("Resistance", "Internal resistance"), RibatText, Caption("ohm"));
    }
    col1->addWidget(Frame3);

    Frame5 = Frame("Frame5", "ESC");
    {
        auto* g = new QGridLayout(Frame5);
        g->setVerticalSpacing(1);
        g->setContentsMargins(6, 2, 6, 2);
        ImaxESCText = Field("ImaxESCText", "ESC consumption");
        // The ESC defaults are a 20 A limit, no resistance and a 20 mA own current.
        ImaxESCText->setText("20");
        Row(g, 0, Caption("Imax", "max current"), ImaxESCText, Caption("A"));
        RiESCText = Field("RiESCText", "Source+Esc internal R");
        RiESCText->setText("0");
        Row(g, 1, Caption("Resistance", "Internal resistance"), RiESCText, Caption("ohm"));
        IescText = Field("IescText", "ESC consumption");
        IescText->setText("20");
        Row(g, 2, Caption("Own current", "No Load, Throttle min current"), IescText, Caption("mA"));
    }
    col1->addWidget(Frame5);

    Frame4 = Frame("Frame4", "Gear box (external)");
    {
        auto* g = new QGridLayout(Frame4);
        g->setVerticalSpacing(1);
        g->setContentsMargins(6, 2, 6, 2);
        GBratioText = Field("GBratioText");
        Row(g, 0, Caption("Ratio 1 :"), GBratioText);
        GBeffText = Field("GBeffText");
        Row(g, 1, Caption("Efficiency"), GBeffText, Caption("%"));
    }
    col1->addWidget(Frame4);
    MaxetaFrame = Frame("MaxetaFrame", "Pkeff", "Blue curve Tamb forced");
    {
        auto* g = new QGridLayout(MaxetaFrame);
        g->setVerticalSpacing(1);
        g->setContentsMargins(6, 2, 6, 2);
        EtamaxText = ResultBox("EtamaxText");
        Row(g, 0, Caption("Peak efficiency"), EtamaxText, Caption("%"));
        I_etamaxText = ResultBox("I_etamaxText");
        Row(g, 1, Caption("Current"), I_etamaxText, Caption("A"));
        PinEtamax = ResultBox("PinEtamax");
        Row(g, 2, Caption("In power"), PinEtamax, Caption("W"));
        P_EtamaxText = ResultBox("P_EtamaxText");
        Row(g, 3, Caption("Out power"), P_EtamaxText, Caption("W"));
    }
    col1->addWidget(MaxetaFrame);
    col1->addStretch(1);

    // Column 2: propeller and the operating point.
    auto* col2 = new QVBoxLayout;
    col2->setSpacing(2);
    PropFrame = Frame("PropFrame", "Propeller ");
    {
        auto* g = new QGridLayout(PropFrame);
        g->setVerticalSpacing(1);
        g->setContentsMargins(6, 2, 6, 2);
        // The buttons are created in index order, generic 0, library 1 and no load 2, but shown as
        // library, generic, no load. The index, not the screen position, is what OptionProp_Click
        // and CheckPropOption receive.
        const char* kinds[] = {"generic", "library", "no load"};
        auto* kindRow = new QHBoxLayout;
        for (int i = 0; i < 3; ++i) {
            OptionProp[i] = new QRadioButton(kinds[i]);
            OptionProp[i]->setObjectName(QString("OptionProp%1").arg(i));
        }
        kindRow->addWidget(OptionProp[1]);
        kindRow->addWidget(OptionProp[0]);
        kindRow->addWidget(OptionProp[2]);
        g->addLayout(kindRow, 0, 0, 1, 3);
        PropLock = new QComboBox;
        PropLock->setObjectName("PropLock");
        PropLock->setToolTip("Library prop. change mode");
        // An empty caption: the frame only groups the lone option button.
        FramePeakeff = Frame("FramePeakeff", "");
        {
            auto* h = new QHBoxLayout(FramePeakeff);
            h->setContentsMargins(4, 0, 4, 0);
            Poptimum = new PeakOption("peak eff.");
            Poptimum->setObjectName("Poptimum");
            Poptimum->setToolTip("Go to peakeff");
            // Left auto-exclusive, a checked lone button could not be unchecked by
            // setChecked(false); turning it off lets the program clear it.
            Poptimum->setAutoExclusive(false);
            h->addWidget(Poptimum);
        }
        g->addWidget(PropLock, 1, 0);
        g->addWidget(FramePeakeff, 1, 1, 1, 2);
        ScrollProp = HScroll("ScrollProp");
        g->addWidget(Caption("Prop # (library)"), 2, 0);
        ScanLabel = NamedLabel("ScanLabel", "000>015<020");
        g->addWidget(ScanLabel, 2, 1, 1, 2);
        g->addWidget(ScrollProp, 3, 0, 1, 3);
        PropBrand = NamedLabel("PropBrand");
        PropText = new QLineEdit;
        PropText->setObjectName("PropText");
        // Display only: the displays write the propeller name here.
        MakeDisplayOnly(PropText);
        g->addWidget(PropBrand, 4, 0);
        g->addWidget(PropText, 4, 1, 1, 2);
        PdiamText = Field("PdiamText");
        InchLabel[0] = NamedLabel("InchLabel0", "inch");
        Row(g, 5, Caption("Diameter"), PdiamText, InchLabel[0]);
        PpitchText = Field("PpitchText");
        InchLabel[1] = NamedLabel("InchLabel1", "inch");
        Row(g, 6, Caption("Pitch"), PpitchText, InchLabel[1]);
        NblText = Field("NblText");
        Row(g, 7, Caption("# Blades"), NblText);
        Kpower = Field("Kpower");
        Row(g, 8, Caption("Kp (power)"), Kpower);
        K2text = Field("K2text");
        K2text->SetEnterApplies(false);
        Row(g, 9, Caption("K2 (thrust)"), K2text);
        N100WText = ResultBox("N100WText");
        Row(g, 10, Caption("n100W"), N100WText, Caption("rpm"));
        Efficiency = NamedLabel("Efficiency", "98%");
        Efficiency->setToolTip("green=excellent red=poor");
        QFont bold = Efficiency->font();
        bold.setBold(true);
        Efficiency->setFont(bold);
        g->addWidget(Efficiency, 11, 0, 1, 3);
    }
    col2->addWidget(PropFrame);

    Frame2 = Frame("Frame2", "Performances (static point o)");
    {
        auto* g = new QGridLayout(Frame2);
        g->setVerticalSpacing(1);
        g->setContentsMargins(6, 2, 6, 2);
        // The row counter advances with each Row call, so a line can be inserted without
        // renumbering the rows after it.
        int r = 0;
        ImText = ResultBox("ImText");
        Row(g, r++, Caption("Current"), ImText, Caption("A"));
        VmotText = ResultBox("VmotText");
        Row(g, r++, Caption("ESC voltage"), VmotText, Caption("V"));
        PinPText = ResultBox("PinPText");
        Row(g, r++, Caption("In power"), PinPText, Caption("W"));
        POutPText = ResultBox("POutPText");
        Row(g, r++, Caption("Out power"), POutPText, Caption("W"));
        PeffText = ResultBox("PeffText");
        Row(g, r++, Caption("Efficiency"), PeffText, Caption("%"));
        Motrpm = ResultBox("Motrpm");
        Row(g, r++, Caption("Motor speed"), Motrpm, Caption("rpm"));
        PrpmText = ResultBox("PrpmText");
        Row(g, r++, Caption("Prop speed"), PrpmText, Caption("rpm"));
        PitchSpmsText = ResultBox("PitchSpmsText");
        PSLabel = NamedLabel("PSLabel", "m/s");
        Row(g, r++, Caption("Pitch speed"), PitchSpmsText, PSLabel);
        ThrustText = ResultBox("ThrustText");
        ThrLabel = NamedLabel("ThrLabel", "gf");
        Row(g, r++, Caption("Thrust "), ThrustText, ThrLabel);
        TorqueText = ResultBox("TorqueText");
        TorqLabel = NamedLabel("TorqLabel", "mN.m");
        Row(g, r++, Caption("Torque (prop.)"), TorqueText, TorqLabel);
        TimeMotOnText = Field("TimeMotOnText");
        Row(g, r++, Caption("Motor ON time"), TimeMotOnText, Caption("min"));
        TempText = ResultBox("TempText");
        TempLabel = NamedLabel("TempLabel", "Temp. (estim.)");
        // The temperature row has no unit column; its caption is a named label so its text can be
        // reached by name.
        g->addWidget(TempLabel, r, 0);
        g->addWidget(TempText, r++, 1);
        MorePerfsCmd = new QPushButton("More perfs");
        MorePerfsCmd->setObjectName("MorePerfsCmd");
        PropSpeedCmd = new QPushButton("Prop. speed");
        PropSpeedCmd->setObjectName("PropSpeedCmd");
        PropSpeedCmd->setToolTip("Click here for blade end speed");
        FlightCmd = new QPushButton("Flight");
        FlightCmd->setObjectName("FlightCmd");
        FlightCmd->setToolTip("Battery, flight time and part throttle");
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(MorePerfsCmd);
        buttons->addWidget(PropSpeedCmd);
        auto* airspeed = new QPushButton("Airspeed");
        airspeed->setObjectName("AirspeedCmd");
        airspeed->setToolTip("Thrust and current against flight speed");
        buttons->addWidget(airspeed);
        auto* propTable = new QPushButton("Prop. table");
        propTable->setObjectName("PropTableCmd");
        propTable->setToolTip("Every propeller on this power train, in a table");
        buttons->addWidget(propTable);
        buttons->addWidget(FlightCmd);
        g->addLayout(buttons, r, 0, 1, 3);
    }
    col2->addWidget(Frame2);

    col2->addStretch(1);

    // Column 3: graphs and the environment.
    auto* col3 = new QVBoxLayout;
    col3->setSpacing(2);
    // Each surface is given a drawing size; both graphs share the width 5415, so their horizontal
    // scales match.
    EtaI_Pict = new PictureSurface(5415, 4695);
    EtaI_Pict->setObjectName("EtaI_Pict");
    EtaI_Pict->setToolTip("Blue dot for very short time motor ON");
    // The markers belong to this surface; P_Mark0 is cyan and P_Mark red.
    P_Mark0 = EtaI_Pict->AddCircle("P_Mark0", RgbColour(0, 255, 255));
    P_Mark = EtaI_Pict->AddCircle("P_Mark", RgbColour(255, 0, 0));
    // The two graphs share the height in their drawings' proportion, so that both are
    // magnified alike.
    col3->addWidget(EtaI_Pict, 4695);

    MaxPowerFrame = Frame("MaxPowerFrame", "Lower curve", "Just for info");
    {
        auto* h = new QHBoxLayout(MaxPowerFrame);
        const char* captions[] = {"Power In, Power Out", "Motor speed", "Temperature (estimated)"};
        for (int i = 0; i < 3; ++i) {
            LowerOption[i] = new QRadioButton(captions[i]);
            LowerOption[i]->setObjectName(QString("LowerOption%1").arg(i));
        }
        LowerOption[2]->setToolTip("End of motor ON time");
        // The first option is checked by default even though it is shown last. Since these buttons
        // are wired to clicked, checking it here runs nothing.
        LowerOption[0]->setChecked(true);
        h->addWidget(LowerOption[1]);
        h->addWidget(LowerOption[2]);
        h->addWidget(LowerOption[0]);
    }
    col3->addWidget(MaxPowerFrame);

    Wpict = new PictureSurface(5415, 2655);
    Wpict->setObjectName("Wpict");
    Wpict->setToolTip("Green curve is Power In");
    W_mark = Wpict->AddCircle("W_mark", RgbColour(255, 0, 0));
    // The stretch factors 4695 and 2655 split the extra height about 1.77 to 1, the ratio of the
    // two drawing heights.
    col3->addWidget(Wpict, 2655);

    auto* env = new QGridLayout;
    env->setVerticalSpacing(0);
    // Shared tooltip for the environment labels, whose values are set elsewhere.
    const QString envTip = "Change in Preferences menu";
    auto* airD = NamedLabel("Label41", "Air density");
    airD->setToolTip(envTip);
    AirDensity = NamedLabel("AirDensity");
    env->addWidget(airD, 0, 0);
    env->addWidget(AirDensity, 0, 1);
    env->addWidget(NamedLabel("AirDLabel", "kg/m3"), 0, 2);
    AltitudeLab = NamedLabel("AltitudeLab", "Altitude");
    AltitudeLab->setToolTip(envTip);
    AltitudeLabel = NamedLabel("AltitudeLabel");
    ZLabel = NamedLabel("ZLabel");
    env->addWidget(AltitudeLab, 1, 0);
    env->addWidget(AltitudeLabel, 1, 1);
    env->addWidget(ZLabel, 1, 2);
    AirTempLabel = NamedLabel("AirTempLabel", "Air temperature");
    AirTempLabel->setToolTip(envTip);
    TambLabel = NamedLabel("TambLabel");
    TempLabel1 = NamedLabel("TempLabel1");
    env->addWidget(AirTempLabel, 2, 0);
    env->addWidget(TambLabel, 2, 1);
    env->addWidget(TempLabel1, 2, 2);
    col3->addLayout(env);

    // The entry columns keep their width; the graphs take what the window gains.
    columns->addLayout(col1, 0);
    columns->addLayout(col2, 0);
    columns->addLayout(col3, 1);
    scroller->setWidget(central);
    setCentralWidget(scroller);
    LimitStatus = new QLabel;
    LimitStatus->setObjectName("LimitStatus");
    statusBar()->setObjectName("LimitStatusBar");
    // A stretch of 1 lets the limit message use the whole width of the status bar.
    statusBar()->addWidget(LimitStatus, 1);
    // The scroll area would propose a small window; open at the contents' size instead,
    // as far as the screen allows.
    const QSize wanted(central->sizeHint().width(), central->sizeHint().height() + menuBar()->sizeHint().height() +
                                                        statusBar()->sizeHint().height());
    // Wanted height is the contents plus the menu bar and status bar; boundedTo clips each side to
    // the available screen area.
    resize(wanted.boundedTo(Desktop::AvailableArea(this).size()));
}

void ZarurEvori::ConnectHandlers()
{
    // Index -1 comes from clearing a list or emptying its selection, and never runs the selection.
    connect(MotorCombo, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            MotorCombo_Click();
        // A user's pick of another place reports the change, then the pick, in one event;
        // the mark lets the pick know the selection has already run. Set only now: a
        // message box inside the selection runs an event loop that would clear it early.
        motorPickHandled_ = true;
        // A zero-delay timer clears the mark once the current event is done, after any activated
        // signal from the same pick has seen it.
        QTimer::singleShot(0, this, [this] { motorPickHandled_ = false; });
    });
    // The user picking the motor already shown selects it again, with its recalculation.
    connect(MotorCombo, &QComboBox::activated, this, [this](int i) {
        // A pick that has already run through currentIndexChanged is skipped; a pick of the place
        // already shown has not run, so it runs here. The mark is cleared in both cases.
        if (!motorPickHandled_ && i >= 0)
            MotorCombo_Click();
        motorPickHandled_ = false;
    });
    // As with the motor list, -1 from a cleared list runs nothing.
    connect(PackCombo, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            PackCombo_Click();
    });
    // valueChanged fires for program setValue calls as well as the user's, which is why other code
    // wraps such calls in a QSignalBlocker.
    connect(ScrollPack, &QScrollBar::valueChanged, this, [this] { ScrollPack_Change(); });
    connect(ScrollProp, &QScrollBar::valueChanged, this, [this] { ScrollProp_Change(); });
    for (int i = 0; i < 3; ++i) {
        // Only the newly checked option runs; the toggled(false) of the one it replaces is
        // ignored.
        connect(OptionProp[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                OptionProp_Click(i);
        });
        // Clicks, not toggles: the window checks the option of the graph it draws
        // (ShowLowerOption) without running anything, and a click on the checked one
        // draws its graph again.
        connect(LowerOption[i], &QRadioButton::clicked, this, [this, i] { LowerOption_Click(i); });
    }
    // Clearing the button emits toggled(false), which runs nothing; only setting it runs
    // Poptimum_Click.
    connect(Poptimum, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Poptimum_Click();
    });
    connect(PropSpeedCmd, &QPushButton::clicked, this, [this] { PropSpeedCmd_Click(); });
    connect(MorePerfsCmd, &QPushButton::clicked, this, [this] { MorePerfsCmd_Click(); });
    connect(QuitMnu, &QAction::triggered, this, [this] { QuitMnu_Click(); });
    connect(PrefMnu, &QAction::triggered, this, [this] { PrefMnu_Click(); });
    connect(OpenMnu, &QAction::triggered, this, [this] { OpenMnu_Click(); });
    connect(SaveMnu, &QAction::triggered, this, [this] { SaveMnu_Click(); });

    // Returning from one of the program's windows recalculates; a message box, a popup
    // list or a context menu is no such window and leaves the record as it was.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
        // A null window means the application lost focus, and the main window getting focus back
        // is not another window; neither counts.
        if (!w || w == windowHandle())
            return;
        // The loop finds the top-level widget behind the focused window; a window with no such
        // widget is ignored.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->windowHandle() != w)
                continue;
            const Qt::WindowType type = top->windowType();
            // Popups, tooltips and message boxes return early, so they never set the flag.
            if (type == Qt::Popup || type == Qt::ToolTip || qobject_cast<QMessageBox*>(top))
                return;
            // Only the flag is set here; the recalculation waits for the main window's own
            // activation.
            otherWindowSeen_ = true;
            return;
        }
    });
}

void ZarurEvori::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Activations before loading has finished, or a loss of activation, recalculate nothing.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !loaded_)
        return;
    if (otherWindowSeen_) {
        // The flag is cleared before Form_Activate, so an activation raised during the
        // recalculation does not run it again.
        otherWindowSeen_ = false;
        Form_Activate();
    }
}

void ZarurEvori::PrefMnu_Click()
{
    PreferHooks hooks;
    // The preference form calls back into this window through these hooks: one sets the peak
    // option, which runs Poptimum_Click, and one closes the motor detail window.
    hooks.setPoptimum = [this] { SetPoptimum(true); };
    hooks.unloadMotorDim = [] { MotorDim::CloseOpen(); };
    PreferForm form(hooks, this);
    form.exec();
}

void ZarurEvori::OpenMnu_Click()
{
    // Mode 0 tells the file window to open a project and mode 1 to save one; it is shown without
    // exec, so this method returns at once.
    State.OpenSaveMode = 0;
    auto* w = new OpenSave(*this, this);
    w->show();
}

void ZarurEvori::SaveMnu_Click()
{
    State.OpenSaveMode = 1;
    auto* w = new OpenSave(*this, this);
    w->show();
}

Persist::ControlPlaces ZarurEvori::Places() const
{
    // Before the start-up has selected a list, the remembered choice stands for it.
    Persist::ControlPlaces p;
    // currentIndex is -1 before the start-up selection, so the stored choice is written back
    // instead of -1.
    p.motorPlace = MotorCombo->currentIndex() >= 0 ? MotorCombo->currentIndex() : State.MotorIndex;
    p.propScrollPos = ScrollProp->value();
    // Same rule for the propeller lock list.
    p.propLockPlace = PropLock->currentIndex() >= 0 ? PropLock->currentIndex() : State.PropLockIndex;
    return p;
}

void ZarurEvori::HideMain() { hide(); }

void ZarurEvori::ShowMain()
{
    // Becoming active again is what recalculates, as after any of the program's windows.
    show();
    // Raising and activating triggers changeEvent, which recalculates if another program window
    // had focus.
    raise();
    activateWindow();
}

void ZarurEvori::SetCustomMotorName(const std::string& name)
{
    // Blocked, so renaming place 0 emits no index change and runs no selection.
    const QSignalBlocker quiet(MotorCombo);
    MotorCombo->setItemText(0, QString::fromStdString(name));
}

void ZarurEvori::SelectMotor(int place)
{
    // A project selects its motor even where the list already shows that place: the
    // custom motor it brings must become the current one.
    if (place == MotorCombo->currentIndex())
        MotorCombo_Click();
    else
        MotorCombo->setCurrentIndex(place);
}

void ZarurEvori::SetPropScrollBounds(int minimum, int maximum) { ApplyScrollRange(ScrollProp, minimum, maximum); }

void ZarurEvori::SelectPropOption(int index)
{
    // Indices outside the three option buttons are ignored.
    if (index < 0 || index >= 3)
        return;
    // Checking a button that is already set would emit nothing, so the handler is called directly.
    if (OptionProp[index]->isChecked())
        OptionProp_Click(index);  // the mode change runs as if it were new
    else
        OptionProp[index]->setChecked(true);
}

bool ZarurEvori::SetPropScrollValue(int value)
{
    // An out-of-range value returns false and leaves the bar unmoved, instead of letting the bar
    // clamp it to an end.
    if (value < ScrollProp->minimum() || value > ScrollProp->maximum())
        return false;
    // Changing the value emits valueChanged and runs ScrollProp_Change; setting the value already
    // shown emits nothing.
    ScrollProp->setValue(value);
    return true;
}

void ZarurEvori::SelectPropLock(int place)
{
    PropLock->setCurrentIndex(place);
    // The stored index is read back from the list, so it records the place the list actually took
    // rather than the argument.
    State.PropLockIndex = PropLock->currentIndex();
}
