/*
 * Keeps a single options dialog with six check boxes for the whole program. GrafikoptionenZeigen
 * gets it from GrafikoptionenFenster, which creates it on demand; the constructor loads the saved
 * marks and the destructor saves them.
 */
#include "missions/swingby/grafikoptionen_dialog.hpp"

#include "shell/settings_store_qt.hpp"

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kSektion = QStringLiteral("GrafikoptionenForm");
// Becomes null by itself when the owner deletes the dialog, so no dangling pointer is left behind.
QPointer<TGrafikoptionenForm> g_fenster;

}  // namespace

TGrafikoptionenForm::TGrafikoptionenForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("GrafikoptionenForm"), QStringLiteral("Grafikoptionen"),
                     Einstellungen::Keine)
{
    MittigUeberDemBesitzer();
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    for (const char* t : {"Kreisbahn Startentfernung", "Kreisbahn Zielentfernung", "Ellipse Startbahn",
                          "Ellipse Zielbahn", "Letzte Sondenbahn (Swing-By)", "Zwischenbahnen (Ionenanntrieb)"}) {
        // Passing the list to the constructor appends the item and gives the list ownership.
        auto* eintrag = new QListWidgetItem(QString::fromUtf8(t), CheckListBox1);
        eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
        eintrag->setCheckState(Qt::Unchecked);
    }
    CheckListBox1->setMinimumSize(201, 129);
    Button1 = Knopf(this, "Button1", QStringLiteral("&Ok"));
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(CheckListBox1);
    Knopfzeile(haupt, {Button1});
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    // Loads last, so the saved marks replace the unchecked defaults set above.
    LoadFormValues(this, IniDateiPfadQt(), kSektion);
}

TGrafikoptionenForm::~TGrafikoptionenForm()
{
    // The list still exists here, because Qt deletes child widgets only in the base destructor.
    SaveFormValues(this, IniDateiPfadQt(), kSektion);
}

TGrafikoptionenForm* GrafikoptionenFenster(QWidget* besitzer)
{
    // besitzer counts only when a dialog is created; later calls return the existing one under its
    // first owner.
    if (!g_fenster)
        g_fenster = new TGrafikoptionenForm(besitzer);
    return g_fenster;
}

void GrafikoptionenZeigen(QWidget* besitzer)
{
    TGrafikoptionenForm* f = GrafikoptionenFenster(besitzer);
    f->show();
    // show alone does nothing for a dialog already open behind other windows.
    f->raise();
    f->activateWindow();
}
