#include "ui/windows/MotorDim.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>

#include "format/Formats.h"
#include "format/Units.h"
#include "model/CalcState.h"
#include "ui/common/EntryField.h"
#include "ui/common/FieldEdit.h"
#include "ui/windows/MainLink.h"
#include "ui/windows/Twips.h"

using Formats::FormatDot;

namespace {

QPointer<MotorDim> g_open;

QString Q(const std::string& s) { return QString::fromStdString(s); }

void Show(QLineEdit* box, double value, const char* pattern) { FieldEdit::Write(box, Q(FormatDot(value, pattern))); }

// A quantity in the stored unit; a box whose label names no unit keeps its text.
void Show(QLineEdit* box, Units::Box kind, const std::string& label, double internal)
{
    if (const std::optional<std::string> text = Units::Text(kind, label, internal))
        FieldEdit::Write(box, Q(*text));
}


QLabel* Label(const QString& name, const QString& text)
{
    auto* l = new QLabel(text);
    l->setObjectName(name);
    return l;
}

template <class Box>
Box* Sized(Box* box, const QString& name, int width)
{
    box->setObjectName(name);
    box->setFixedWidth(width);
    return box;
}

void Row(QGridLayout* g, int row, QLabel* caption, QWidget* box, QLabel* unit)
{
    g->setHorizontalSpacing(4);
    g->addWidget(caption, row, 0);
    g->addWidget(box, row, 1);
    g->addWidget(unit, row, 2);
}

}  // namespace

MotorDim::MotorDim(QWidget* parent) : QDialog(parent)
{
    setObjectName("MotorDim");
    g_open = this;
    CreateUi();
    Form_Load();
}

MotorDim::~MotorDim()
{
    if (g_open == this)
        g_open = nullptr;
}

void MotorDim::CloseOpen()
{
    if (g_open)
        g_open->close();
}

void MotorDim::CreateUi()
{
    auto* bar = new QMenuBar(this);
    QAction* CloseMnu = bar->addAction("Close to return");
    CloseMnu->setObjectName("CloseMnu");
    connect(CloseMnu, &QAction::triggered, this, [this] { CloseMnu_Click(); });

    constexpr int kBox = 46;
    EditName = Sized(new QLineEdit, "EditName", 150);
    MStyleText = Sized(new QLineEdit, "MStyleText", 120);
    WeText = Sized(new FieldEdit("WeText"), "WeText", kBox);
    DiamText = Sized(new FieldEdit("DiamText"), "DiamText", kBox);
    LengText = Sized(new FieldEdit("LengText"), "LengText", kBox);
    ShDiamText = Sized(new FieldEdit("ShDiamText"), "ShDiamText", kBox);
    ShLengText = Sized(new FieldEdit("ShLengText"), "ShLengText", kBox);
    KthText = Sized(new QLineEdit, "KthText", kBox);
    CthText = Sized(new QLineEdit, "CthText", kBox);
    KthText->setReadOnly(true);
    CthText->setReadOnly(true);
    WeLabel = Label("WeLabel", "g");
    const char* units[6] = {"mm", "mm", "mm", "mm", "minute", "\u00B0C/W"};
    for (int i = 0; i < 6; ++i)
        MdimLabel[i] = Label(QString("MdimLabel%1").arg(i), QString::fromUtf8(units[i]));

    auto* body = new QGridLayout;
    Row(body, 0, Label("Label1", "Weight"), WeText, WeLabel);
    Row(body, 1, Label("Label2", "Diameter"), DiamText, MdimLabel[0]);
    Row(body, 2, Label("Label4", "Length"), LengText, MdimLabel[1]);

    auto* Frame1 = new QGroupBox("Shaft");
    Frame1->setObjectName("Frame1");
    auto* shaft = new QGridLayout(Frame1);
    shaft->setContentsMargins(4, 2, 4, 2);
    Row(shaft, 0, Label("Label6", "Diameter"), ShDiamText, MdimLabel[2]);
    Row(shaft, 1, Label("Label8", "Length"), ShLengText, MdimLabel[3]);

    auto* Frame2 = new QGroupBox("Thermal parameters");
    Frame2->setObjectName("Frame2");
    auto* thermal = new QGridLayout(Frame2);
    thermal->setContentsMargins(4, 2, 4, 2);
    thermal->setHorizontalSpacing(4);
    thermal->addWidget(Label("Label5", "Kth"), 0, 0);
    thermal->addWidget(KthText, 0, 1);
    thermal->addWidget(MdimLabel[5], 0, 2);
    thermal->addWidget(Label("Label3", "Cth"), 0, 3);
    thermal->addWidget(CthText, 0, 4);
    thermal->addWidget(MdimLabel[4], 0, 5);
    thermal->addWidget(Label("Label7", "estimated from dimensions and weight"), 1, 0, 1, 6);

    auto* names = new QHBoxLayout;
    names->addWidget(EditName);
    names->addWidget(MStyleText);
    auto* middle = new QHBoxLayout;
    middle->addLayout(body);
    middle->addWidget(Frame1);

    auto* v = new QVBoxLayout(this);
    v->setMenuBar(bar);
    v->setContentsMargins(6, 4, 6, 4);
    v->setSpacing(4);
    v->addLayout(names);
    v->addLayout(middle);
    v->addWidget(Frame2);
    // The window keeps the size it is given, as the other windows of the program do.
    v->setSizeConstraint(QLayout::SetNoConstraint);

    connect(WeText, &FieldEdit::applied, this, [this] { WeText_LostFocus(); });
    connect(DiamText, &FieldEdit::applied, this, [this] { DiamText_LostFocus(); });
    connect(LengText, &FieldEdit::applied, this, [this] { LengText_LostFocus(); });
    connect(ShDiamText, &FieldEdit::applied, this, [this] { ShDiamText_LostFocus(); });
    connect(ShLengText, &FieldEdit::applied, this, [this] { ShLengText_LostFocus(); });
}

void MotorDim::Form_Load()
{
    const CalcState& s = State;
    const MotorRecord& m = s.CurMotor;
    resize(Twips::ToPixels(4800), Twips::ToPixels(3570));
    setWindowTitle(Q(m.MotName));

    const bool custom = s.MotorIndex == 0;
    for (QLineEdit* box : {EditName, static_cast<QLineEdit*>(WeText), static_cast<QLineEdit*>(DiamText),
                           static_cast<QLineEdit*>(LengText), static_cast<QLineEdit*>(ShDiamText),
                           static_cast<QLineEdit*>(ShLengText)})
        box->setEnabled(custom);

    const MotorRecord& listed = s.Motors[s.MotorIndex];
    EditName->setText(Q(listed.MotName));
    MStyleText->setText(Q(listed.MStyle));

    WeLabel->setText(Q(s.WeUnit));
    Show(WeText, Units::Box::Weight, s.WeUnit, m.We);

    for (int i = 0; i < 4; ++i)
        MdimLabel[i]->setText(Q(s.MdimUnit));
    Show(DiamText, Units::Box::MotorBody, s.MdimUnit, m.Diam);
    Show(LengText, Units::Box::MotorBody, s.MdimUnit, m.Leng);
    Show(ShDiamText, Units::Box::MotorShaft, s.MdimUnit, m.ShDiam);
    Show(ShLengText, Units::Box::MotorBody, s.MdimUnit, m.ShLeng);
    if (!(m.ShLeng > 0))
        FieldEdit::Write(ShLengText, "prop saver");

    Show(KthText, m.Kth, "##0.0");
    Show(CthText, m.Cth, "##0.0");
}

void MotorDim::WeText_LostFocus()
{
    // Capped on entry: a weight of 1e39 g would overflow the single it is stored in, and
    // the thermal model would carry the infinity on.
    const Entry::Outcome read = EntryField::Read(WeText, EntryField::RowOf("MotorDim/WeText"), State.WeUnit);
    if (!read.read)
        return;
    const double we = read.value;
    State.Motors[0].We = static_cast<float>(we);
    State.CurMotor.We = static_cast<float>(we);
}

void MotorDim::StoreDimension(const FieldEdit* box, float MotorRecord::*field)
{
    const double mm = EntryField::Read(box, EntryField::RowOf("MotorDim/Size"), State.MdimUnit).value;
    State.Motors[0].*field = static_cast<float>(mm);
    State.CurMotor.*field = static_cast<float>(mm);
}

void MotorDim::DiamText_LostFocus() { StoreDimension(DiamText, &MotorRecord::Diam); }
void MotorDim::LengText_LostFocus() { StoreDimension(LengText, &MotorRecord::Leng); }
// The shaft fields are open for the custom motor like the body fields, so they keep what is
// typed the same way ("prop saver" reads 0, which is what it stands for).
void MotorDim::ShDiamText_LostFocus() { StoreDimension(ShDiamText, &MotorRecord::ShDiam); }
void MotorDim::ShLengText_LostFocus() { StoreDimension(ShLengText, &MotorRecord::ShLeng); }

void MotorDim::CloseMnu_Click()
{
    CalcState& s = State;
    if (s.MotorIndex == 0) {
        if (EditName->text().isEmpty())
            EditName->setText("No name");
        // A double quote would end the name early in the settings and project files.
        EditName->setText(EditName->text().replace('"', '\''));
        s.Motors[0].MotName = EditName->text().toStdString();
        if (MStyleText->text().isEmpty())
            MStyleText->setText("unknown");
        MStyleText->setText(MStyleText->text().replace('"', '\''));
        s.Motors[0].MStyle = MStyleText->text().toStdString();

        if (MainLink* main = MainLink::Current())
            main->SelectRenamedCustomMotor(EditName->text().toStdString());
    }
    accept();
}
