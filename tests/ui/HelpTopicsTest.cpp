// The help menu's topics and the language labels, through the main window's menu.
#include "MainWindowTestSupport.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include "persist/DataFiles.h"
#include "ui/windows/Languages.h"
#include "ui/windows/MainHelp.h"

namespace {

const std::string kNL = "\n\r";


// What a help window showed while it was open.
struct Seen {
    bool modal = false;
    std::string caption;
    QSize size;
    std::string label;
};

class HelpTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Load();
    }

    // Chooses a help entry; the window it opens is looked at, then closed by its "close".
    Seen ChooseHelp(const char* entry)
    {
        Seen seen;
        QTimer inside;
        inside.setSingleShot(true);
        QObject::connect(&inside, &QTimer::timeout, [&seen] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w)
                return;
            seen.modal = w->objectName() == "MainHelp";
            seen.caption = w->windowTitle().toStdString();
            seen.size = w->size();
            if (auto* label = w->findChild<QLabel*>("LabelHelp"))
                seen.label = label->text().toStdString();
            if (auto* close = w->findChild<QAction*>("closeMnu"))
                close->trigger();
            if (QWidget* still = QApplication::activeModalWidget())
                still->close();
        });
        inside.start(0);
        QAction* action = window->findChild<QAction*>(entry);
        EXPECT_NE(action, nullptr) << entry;
        if (action)
            action->trigger();
        QApplication::processEvents();
        return seen;
    }
};

TEST_F(HelpTest, EachTopicWithItsCaptionSizeAndLines)
{
    struct Case {
        const char* entry;
        const char* caption;
        QSize size;  // width x height in pixels, 15 twips each
        std::size_t lines;
        const char* first;
        const char* last;
        bool endsWithBreak;
    };
    const Case cases[] = {
        {"GeneHelp", "Help (general)", {413, 233}, 9,
         "Select one Velmora reference from the list box (51 motors)", "(boxes in grey are not editable)", true},
        {"ParaHelp", "Help (parameters)", {360, 313}, 19, "Source", "     Efficiency : if unknown enter 0", true},
        {"Customize", "Help (Custom motor)", {393, 160}, 7, "You can define a custom motor (list top)",
         "(boxes in grey are not editable, just for info)", true},
        {"PropHelp", "Help (propeller)", {433, 313}, 19, "270 Propellers",
         "     It computes Thrust and Power for any rpm speed", false},
        {"Temperature", "Help (Temperature)", {360, 173}, 8, "The temperature effect is very important",
         "(red curve efficiency vs current)", false},
        {"ResultsMnu", "Help (results/graphs)", {373, 227}, 12, "Eta% = motor efficiency including ESC losses",
         "     Propeller pitch is not well known", true},
        {"PrefHelp", "Help (preferences)", {367, 233}, 13, "Preferences menu is for selecting units:",
         "Warnings : toggle yes/no", false},
    };
    for (const Case& c : cases) {
        // Action: the entry. Expected: a modal help window of the topic's caption and size.
        const Seen seen = ChooseHelp(c.entry);
        EXPECT_TRUE(seen.modal) << c.entry;
        EXPECT_EQ(seen.caption, c.caption);
        EXPECT_EQ(seen.size, c.size) << c.entry;

        const std::string& text = State.HelpText;
        const std::vector<std::string> lines = SplitLines(text);
        ASSERT_EQ(lines.size(), c.lines) << c.entry;
        EXPECT_EQ(lines.front(), c.first);
        EXPECT_EQ(lines.back(), c.last);
        const bool endsWithBreak = text.size() >= 2 && text.compare(text.size() - 2, 2, kNL) == 0;
        EXPECT_EQ(endsWithBreak, c.endsWithBreak) << c.entry;
        // The window shows the text, one line per line.
        EXPECT_EQ(seen.label, QString::fromStdString(text).replace("\n\r", "\n").toStdString()) << c.entry;
    }
}

TEST_F(HelpTest, LinesKeepTheirLeadingBlanks)
{
    struct Case {
        HelpTopic topic;
        std::size_t index;  // 0-based line
        const char* line;
    };
    const Case cases[] = {
        {HelpTopic::Parameters, 8, "     Select a Velmora reference"},
        {HelpTopic::Parameters, 10, "      *  2 input wires (on 3) for a brushless motor"},
        {HelpTopic::Parameters, 4, "Electronic Speed Controler (ESC)"},
        {HelpTopic::Propeller, 2, "       * Generic = to be manually edited"},
        {HelpTopic::Propeller, 3, "       * Library = APC, Aeronaut, Graupner, GWS, Mejzlik .. 248 props upto 32x10"},
        {HelpTopic::Propeller, 4, "     Aeronaut .. 0\u00B042mm corresponds to a folding prop 0deg, 42mm head"},
        {HelpTopic::Custom, 1, "   * by modifying motor parameters Ri, Io, Kv(no load)"},
        {HelpTopic::General, 4, "Informations : motor parameters Rm @ 20\u00B0C, Io, Kv(no current), weight"},
        {HelpTopic::Preferences, 4, "    Thrust (force): 1 ounce-force = 28.34952 gram-force "},
        {HelpTopic::Results, 5, "Operating a propeller:"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = SplitLines(HelpTopicText(c.topic));
        ASSERT_GT(lines.size(), c.index);
        EXPECT_EQ(lines[c.index], c.line);
    }
}

TEST_F(HelpTest, PreferencesHelpHasTwoEmptyLines)
{
    ChooseHelp("PrefHelp");
    const std::vector<std::string> lines = SplitLines(State.HelpText);
    std::vector<std::size_t> empty;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].empty())
            empty.push_back(i);
    // After the altitude line and after the brand filtering line.
    EXPECT_EQ(empty, (std::vector<std::size_t>{8, 10}));
    EXPECT_EQ(lines[7], "    Altitude : 1 foot = 0.3048 m");
    EXPECT_EQ(lines[9], "Brand filtering is available in Preferences menu");
}

TEST_F(HelpTest, GeneralHelpBeginsWithTheMotorListParagraph)
{
    ChooseHelp("GeneHelp");
    EXPECT_EQ(State.HelpText.rfind(State.MotorListHelp, 0), 0u);
    EXPECT_NE(State.MotorListHelp.find("Velmora"), std::string::npos);
    EXPECT_NE(State.MotorListHelp.find("51"), std::string::npos);
}

TEST_F(HelpTest, PropellerHelpCountFollowsTheLibrary)
{
    State.PropLibCount = 7;
    EXPECT_EQ(SplitLines(HelpTopicText(HelpTopic::Propeller)).front(), "7 Propellers");
    State.PropLibCount = 270;
    EXPECT_EQ(SplitLines(HelpTopicText(HelpTopic::Propeller))[3],
              "       * Library = APC, Aeronaut, Graupner, GWS, Mejzlik .. 248 props upto 32x10");
}

TEST_F(HelpTest, MenuEntriesInOrder)
{
    QMenu* help = window->findChild<QMenu*>("Help_Menu");
    ASSERT_NE(help, nullptr);
    QStringList names;
    for (QAction* a : help->actions())
        names << a->objectName();
    QStringList expected;
    for (const HelpEntry& e : kHelpEntries)
        expected << e.entry;
    expected << "" << "GuideMnu";  // the user guide after a separator
    EXPECT_EQ(names, expected);
}

TEST(LanguageLabelsTest, ExactLanguageNamesChooseTheCaption)
{
    struct Case {
        const char* language;
        const char* caption;
    };
    const Case cases[] = {
        {"Fran\u00E7ais", "Temp\u00E9rature d'air"}, {"German", "Luft Temperatur"},
        {"Russian", "Temp\u00E9rature d'air"},     {"Czech", "Temp\u00E9rature d'air"},
        {"English", "Air temperature"},            {"", "Air temperature"},
        {"Deutsch", "Air temperature"},            {"german", "Air temperature"},
        {"Francais", "Air temperature"},
    };
    for (const Case& c : cases) {
        State.Language = c.language;
        State.AirTempCaption = "?";
        Languages::LanguageIni();
        EXPECT_EQ(State.AirTempCaption, c.caption) << c.language;
    }
    State.Language.clear();
}

TEST_F(HelpTest, AirTemperatureInEnglishWhateverTheSettingsFileSays)
{
    // State: a settings file written by a run whose language was French.
    State.Language = "Fran\u00E7ais";
    ASSERT_TRUE(Persist::WriteIni(Persist::PlacesFromState(), [](const std::string&) {}).ok);
    window.reset();
    ResetState();

    // Action: start-up reading that file.
    window = std::make_unique<ZarurEvori>();
    window->inputIni = [this] { Persist::InputIni([this](const std::string& m) { messages.push_back(m); }); };
    Load();

    // Expected: the language is kept, the label stays English.
    EXPECT_EQ(State.Language, "Fran\u00E7ais");
    EXPECT_EQ(Caption("AirTempLabel"), "Air temperature");
    EXPECT_TRUE(messages.empty());
}

TEST_F(HelpTest, LanguagesMenuShowsOnlyEnglish)
{
    QMenu* menu = window->findChild<QMenu*>("MnuLang");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "Languages");
    for (QAction* a : menu->actions()) {
        const bool english = a->text() == "English";
        EXPECT_EQ(a->isVisible(), english) << a->text().toStdString();
        EXPECT_EQ(a->isEnabled(), english) << a->text().toStdString();
    }
    EXPECT_EQ(menu->actions().size(), 5);
}

}  // namespace
