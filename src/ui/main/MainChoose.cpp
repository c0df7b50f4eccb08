// What the propeller table, the setup finder and the comparison ask of the main window:
// each a selection made as the user would make it, so the flow runs as it always does.
#include <QComboBox>
#include <QScrollBar>

#include "ui/main/ZarurEvori.h"

void ZarurEvori::ShowLibraryProp(int place)
{
    if (State.PropMode != "library")
        CheckPropOption(1);
    // The bar's range holds the useful propellers only; the one asked for may lie outside.
    if (place < PropMinimum())
        SetPropMinimum(place);
    if (place > PropMaximum())
        SetPropMaximum(place);
    SetPropValue(place);
}

void ZarurEvori::ShowGenericProp(int index)
{
    if (State.PropMode != "generic")
        CheckPropOption(0);
    SetPropValue(index);
}

void ZarurEvori::ApplySetup(int motorPlace, int packPlace, int cells, int libraryPlace)
{
    if (motorPlace >= 0) {
        // The motor shown picked again is selected again, as a user's pick of it would be.
        if (MotorCombo->currentIndex() == motorPlace)
            MotorCombo_Click();
        else
            MotorCombo->setCurrentIndex(motorPlace);
    }
    if (PackCombo->currentIndex() != packPlace)
        PackCombo->setCurrentIndex(packPlace);
    SetCellValue(cells);
    ShowLibraryProp(libraryPlace);
}

void ZarurEvori::OnRecalculated(QObject* receiver, std::function<void()> f)
{
    connect(this, &ZarurEvori::recalculated, receiver, std::move(f));
}
