#include "ui/windows/MainHelp.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "format/Formats.h"
#include "model/CalcState.h"
#include "ui/windows/FitText.h"
#include "ui/windows/Twips.h"

namespace {

// Help lines: the blanks put in front of each and its text.
using Lines = std::vector<std::pair<int, std::string>>;

// Every line ends with the line break, the last one only when lastBreak.
std::string Assemble(const Lines& lines, bool lastBreak)
{
    const std::string& nl = State.NewLine;
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += std::string(lines[i].first, ' ') + lines[i].second;
        if (i + 1 < lines.size() || lastBreak)
            text += nl;
    }
    return text;
}

std::string General()
{
    return State.MotorListHelp +
           Assemble({{0, "Custom motor is available := top of the list"},
                     {0, "Informations : motor parameters Rm @ 20\u00B0C, Io, Kv(no current), weight"},
                     {0, "Top graph : motor efficiency versus motor current"},
                     {0, "Bottom graph : Output(prop) power versus motor current"},
                     {0, "You can edit the input boxes (in black) for a custom motor or propeller"},
                     {0, "(boxes in grey are not editable)"}},
                    true);
}

std::string Parameters()
{
    return Assemble({{0, "Source"},
                     {5, "Voltage : no load battery pack"},
                     {5, "Resistance : internal pack Ri"},
                     {5, "Combo list : user or times cell typical voltage LiPo, .. NiCd"},
                     {0, "Electronic Speed Controler (ESC)"},
                     {5, "Resistance : internal ESC Ri"},
                     {5, "Consumption : ESC current (mA) @ zero throttle"},
                     {0, "Motor"},
                     {5, "Select a " + State.MakerName + " reference"},
                     {5, "Resistance Rm:"},
                     {6, "*  2 input wires (on 3) for a brushless motor"},
                     {6, "*  averaged R for a brushed motor"},
                     {5, "Io (no load) : current (A) @ V volt"},
                     {5, "Peakeff (theory) : from formula vs V, Io, Rm (without RiESC)"},
                     {5, "Kv(no current) : speed coefficient Kv = rpm0/(V- Rm Io)"},
                     {5, "If you edit any parameter, motor becomes a customized one"},
                     {0, "Gear box"},
                     {5, "Ratio : motor / prop angular speed"},
                     {5, "Efficiency : if unknown enter 0"}},
                    true);
}

std::string Custom()
{
    return Assemble({{0, "You can define a custom motor (list top)"},
                     {0, "   * by modifying motor parameters Ri, Io, Kv(no load)"},
                     {0, "   * by selecting in the motor list-box (top line)"},
                     {0, "   * don't forget to enter the real weight of your custom motor"},
                     {0, "Custom parameters are saved until you quit the programm."},
                     {0, "You can edit the input boxes (in black)"},
                     {0, "(boxes in grey are not editable, just for info)"}},
                    true);
}

std::string Propeller()
{
    // The fourth line names the library as it was first published; only the count of the
    // first line follows the library.
    return Assemble({{0, Formats::Format(State.PropLibCount, "###", '.') + " Propellers"},
                     {5, "Use arrows <> to scan propellers in automatic limits"},
                     {7, "* Generic = to be manually edited"},
                     {7, "* Library = APC, Aeronaut, Graupner, GWS, Mejzlik .. 248 props upto 32x10"},
                     {5, "Aeronaut .. 0\u00B042mm corresponds to a folding prop 0deg, 42mm head"},
                     {5, "Brand filtering is available in Preferences menu"},
                     {5, "Two modes of change management:"},
                     {7, "* Auto: change the prop to go to Peak eff when changing motor/source"},
                     {7, "* to keep: try to keep the prop when changing the conditions"},
                     {5, "Diameter, pitch : units by the menu 'Preferences'"},
                     {5, "Pitch = 0 corresponds to a no load test"},
                     {5, "# blades : range = 1 .. 10"},
                     {5, "Abbott coefficient : depends of the propeller design, range = 0.4 .. 1.5"},
                     {5, "This coefficient allows to fit experimental results for generic props"},
                     {5, "K thrust is a second coefficient"},
                     {5, "n100W is the speed (rpm) corresponding to 100 W power at prop"},
                     {5, "End blade speed is visible by clicking on <Prop. speed> label"},
                     {5, "There is a propeller calculator (main menu 'propellers')"},
                     {5, "It computes Thrust and Power for any rpm speed"}},
                    false);
}

std::string Temperature()
{
    return Assemble({{0, "The temperature effect is very important"},
                     {0, "   * for the operating point"},
                     {0, "   * for the motor efficiency"},
                     {0, "The effect is due to the increase of coils (copper) resistance."},
                     {0, "This program has no particular option for specific airflow or cooling"},
                     {0, "So temperature indication is approximative."},
                     {0, "Choose in the frame 'performances' the time the motor is ON"},
                     {0, "(red curve efficiency vs current)"}},
                    false);
}

std::string Results()
{
    return Assemble({{0, "Eta% = motor efficiency including ESC losses"},
                     {5, "Blue curve: Eta% @ ambient temperature"},
                     {5, "Red curve : Eta% when temperature rises"},
                     {5, "Red curve : Avoid dotted part right of Max Power, efficiency < 50%"},
                     {5, "Small circles correspond to the propeller load"},
                     {0, "Operating a propeller:"},
                     {5, "Figures are 'order of magnitude' due to different uncertainties :"},
                     {5, "Motor Rm, slope Io(no load) could be approximative"},
                     {5, "Kv could be approximative by aging (mag flux decrease)"},
                     {5, "Thermal resistance and time constant are generally estimated"},
                     {5, "Cooling the motor can lower the temperature"},
                     {5, "Propeller pitch is not well known"}},
                    true);
}

std::string Preferences()
{
    return Assemble({{0, "Preferences menu is for selecting units:"},
                     {0, "    Motor dimensions : 1 inch = 25.4 millimeter"},
                     {0, "    Motor mass : 1 ounce = 28.34952 gram"},
                     {0, "    Propeller dimensions : 1 inch = 25.4 millimeter"},
                     {0, "    Thrust (force): 1 ounce-force = 28.34952 gram-force "},
                     {0, "    Torque : 1 ounce-force inch = 7.06155 millinewton meter"},
                     {0, "    Velocity : 1 mph = 1.609344 km/h"},
                     {0, "    Altitude : 1 foot = 0.3048 m"},
                     {0, ""},
                     {0, "Brand filtering is available in Preferences menu"},
                     {0, ""},
                     {0, "Background : toggle black/white(for printer)"},
                     {0, "Warnings : toggle yes/no"}},
                    false);
}

// The window's size before an entry gives it its own; it is centred with this size.
constexpr int kInitialWidthTwips = 6000;
constexpr int kInitialHeightTwips = 4000;

}  // namespace

std::string HelpTopicText(HelpTopic topic)
{
    switch (topic) {
    case HelpTopic::General: return General();
    case HelpTopic::Parameters: return Parameters();
    case HelpTopic::Custom: return Custom();
    case HelpTopic::Propeller: return Propeller();
    case HelpTopic::Temperature: return Temperature();
    case HelpTopic::Results: return Results();
    case HelpTopic::Preferences: return Preferences();
    }
    return {};
}

MainHelp::MainHelp(QWidget* parent) : QDialog(parent)
{
    setObjectName("MainHelp");
    setWindowTitle("Help");

    auto* bar = new QMenuBar(this);
    QAction* closeMnu = bar->addAction("close");
    closeMnu->setObjectName("closeMnu");
    connect(closeMnu, &QAction::triggered, this, [this] { closeMnu_Click(); });

    LabelHelp = new QLabel;
    LabelHelp->setObjectName("LabelHelp");
    // "<>" and "<Prop. speed>" are text, not markup.
    LabelHelp->setTextFormat(Qt::PlainText);
    LabelHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelHelp->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The text keeps the normal font; a window too small for it scrolls.
    auto* scroller = new QScrollArea;
    scroller->setObjectName("HelpScroll");
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(LabelHelp);

    auto* v = new QVBoxLayout(this);
    v->setMenuBar(bar);
    v->setContentsMargins(6, 4, 6, 4);
    v->addWidget(scroller);
    v->setSizeConstraint(QLayout::SetNoConstraint);

    resize(Twips::ToPixels(kInitialWidthTwips), Twips::ToPixels(kInitialHeightTwips));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void MainHelp::SetText(const std::string& text)
{
    LabelHelp->setText(FitText::Shown(text));
}

void MainHelp::closeMnu_Click() { accept(); }

void MainHelp::resizeEvent(QResizeEvent* event) { QDialog::resizeEvent(event); }

void ShowHelp(HelpTopic topic, QWidget* parent)
{
    const HelpEntry* entry = &kHelpEntries[0];
    for (const HelpEntry& e : kHelpEntries)
        if (e.topic == topic)
            entry = &e;
    State.HelpText = HelpTopicText(topic);
    MainHelp help(parent);
    help.SetText(State.HelpText);
    help.setWindowTitle(entry->caption);
    help.resize(Twips::ToPixels(entry->widthTwips), Twips::ToPixels(entry->heightTwips));
    help.exec();
}
