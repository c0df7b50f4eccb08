#include "ui/windows/OpenSave.h"

#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/CalcState.h"
#include "ui/common/Dialogs.h"
#include "ui/windows/Desktop.h"

const char* const OpenSave::kFilter = "all (*.kvx)";
const char* const OpenSave::kSuffix = "kvx";

namespace {

void Tell(const std::string& text) { Dialogs::ShowMessage(QString::fromStdString(text)); }

// Holds back the main window's return until this window has closed, so that the main
// window's activation comes last, after the project has been read.
class DeferredShow : public Persist::ProjectControls {
public:
    explicit DeferredShow(Persist::ProjectControls& inner) : inner_(inner) {}
    bool showPending = false;

    Persist::ControlPlaces Places() const override { return inner_.Places(); }
    void HideMain() override { inner_.HideMain(); }
    void ShowMain() override { showPending = true; }
    void SetCustomMotorName(const std::string& name) override { inner_.SetCustomMotorName(name); }
    void SourceVoltageRead() override { inner_.SourceVoltageRead(); }
    void SelectMotor(int place) override { inner_.SelectMotor(place); }
    void SetPropScrollBounds(int minimum, int maximum) override
    {
        inner_.SetPropScrollBounds(minimum, maximum);
    }
    void SelectPropOption(int index) override { inner_.SelectPropOption(index); }
    bool SetPropScrollValue(int value) override { return inner_.SetPropScrollValue(value); }
    void SelectPropLock(int place) override { inner_.SelectPropLock(place); }

private:
    Persist::ProjectControls& inner_;
};

}  // namespace

OpenSave::OpenSave(Persist::ProjectControls& controls, QWidget* parent)
    : QWidget(parent, Qt::Window), controls_(controls)
{
    setObjectName("OpenSave");
    setWindowTitle("Open-Save");
    setAttribute(Qt::WA_DeleteOnClose);

    LabelF = new QLabel("File", this);
    LabelF->setObjectName("LabelF");
    PathText = new QLineEdit("Text1", this);
    PathText->setObjectName("PathText");
    FileCmd = new QPushButton(this);
    FileCmd->setObjectName("FileCmd");
    CancelCmd = new QPushButton("Cancel", this);
    CancelCmd->setObjectName("CancelCmd");

    auto* grid = new QGridLayout(this);
    grid->addWidget(LabelF, 0, 0);
    grid->addWidget(PathText, 0, 1, 1, 2);
    grid->addWidget(FileCmd, 1, 1);
    grid->addWidget(CancelCmd, 1, 2);
    setMinimumWidth(420);

    connect(FileCmd, &QPushButton::clicked, this, [this] { FileCmd_Click(); });
    connect(CancelCmd, &QPushButton::clicked, this, [this] { CancelCmd_Click(); });

    Form_Load();
}

void OpenSave::Form_Load()
{
    // Each window keeps the mode it was opened for: another one opened meanwhile must not
    // turn an "Open" into a save.
    mode_ = State.OpenSaveMode;
    FileCmd->setText(mode_ == 1 ? "Save" : "Open");
    FileManager();
}

void OpenSave::FileManager()
{
    fileName_ = Dialogs::AskFileName(mode_ == 1 ? "Save" : "Open", kFilter, mode_ == 1, kSuffix);
    PathText->setText(fileName_);
}

void OpenSave::FileCmd_Click()
{
    if (fileName_.isEmpty()) return;
    if (mode_ == 1)
        WriteProject();
    else
        InputProject();
}

void OpenSave::CancelCmd_Click() { close(); }

void OpenSave::WriteProject()
{
    PathText->setText(fileName_);
    const auto r = Persist::WriteProject(QFile::encodeName(fileName_).toStdString(), controls_.Places());
    if (!r.ok)
        Tell("The project was not saved: " + fileName_.toStdString() + State.NewLine + r.reason);
    else
        Desktop::ShowProjectName(parentWidget(), fileName_);
    close();
}

void OpenSave::InputProject()
{
    PathText->setText(fileName_);
    DeferredShow controls(controls_);
    int complaints = 0;
    Persist::InputProject(QFile::encodeName(fileName_).toStdString(), controls,
                          [&complaints](const std::string& text) {
                              ++complaints;
                              Tell(text);
                          });
    // A damaged file leaves a mix of it and what was there: no file holds what is shown.
    Desktop::ShowProjectName(parentWidget(), complaints == 0 ? fileName_ : QString());
    Persist::ProjectControls& main = controls_;
    const bool show = controls.showPending;
    close();  // deletion waits for the event loop; main stays valid
    if (show) main.ShowMain();
}
