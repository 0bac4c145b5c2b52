/*
 * Gives orbit windows their handling of the central body and the dialogs that ask for a period or
 * a table range. The base class holds one copy of the body in `koerper_`; units, checks and
 * computations go by this copy, which is taken at construction and again after the "Körper"
 * dialog. Each command runs in the same order: read the fields, check, ask in a modal dialog, and
 * only then compute or write. The second class adds the start and target fields and the buttons,
 * but no layout, which a derived window has to build.
 */
#include "missions/transfers/bahnaenderung_dialog.hpp"

#include "charts/bildfenster_window.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/ausgabe/zentralkoerper.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner/zentralkoerper_dialog.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

// `koerper_` is set in the initialiser list because derived constructors call `Zeile`, which
// already needs its display unit.
TBahnkoerperDialog::TBahnkoerperDialog(QWidget* parent, const QString& name, const QString& titel)
    : TRechnerDialog(parent, name, titel), koerper_(AktuellerBahnkoerper())
{
    // The body's name on the window's background, like a label.
    Bezeichnung = new QLineEdit(QStringLiteral("Bezeichnung"), this);
    Bezeichnung->setObjectName(QStringLiteral("Bezeichnung"));
    // Frameless, read-only and without focus, the edit only shows text and is skipped when
    // tabbing.
    Bezeichnung->setFrame(false);
    Bezeichnung->setReadOnly(true);
    Bezeichnung->setFocusPolicy(Qt::NoFocus);
    Bezeichnung->setStyleSheet(QStringLiteral("background: transparent"));
    KoerperButton = Knopf(this, "KoerperButton", QStringLiteral("Körper"), false);
    connect(KoerperButton, &QPushButton::clicked, this, [this] { KoerperButtonClick(); });
}

// Rows with `einheit` true register their unit label, so that a later change of body can rewrite
// it; the others get an empty unit and are not tracked.
void TBahnkoerperDialog::Zeile(QGridLayout* grid, const QString& label, QWidget* feld, bool einheit)
{
    Feldzeile(grid, label, feld, einheit ? QText(koerper_.Dimension) : QString());
    if (!einheit)
        return;
    // The row just added is the last one, and its unit label is looked for in column 2. A change
    // to the column order of `Feldzeile` has to be followed here, otherwise the labels would keep
    // the old unit.
    if (QLayoutItem* item = grid->itemAtPosition(grid->rowCount() - 1, 2))
        if (auto* l = qobject_cast<QLabel*>(item->widget()))
            einheiten_.push_back(l);
}

void TBahnkoerperDialog::NachDemLaden()
{
    // The stored name gives way to the body the window computes for.
    einheiten_zeigen();
    // Called after the labels are up to date, so an override sees the new name and unit.
    NachKoerperwahl();
}

void TBahnkoerperDialog::einheiten_zeigen()
{
    // The name comes from the global variable and the unit from `koerper_`, so the copy has to be
    // refreshed before this runs.
    Bezeichnung->setText(QText(ZentralkoerperName));
    for (QLabel* l : einheiten_)
        l->setText(QText(koerper_.Dimension));
}

bool TBahnkoerperDialog::KoerperLesen()
{
    // `Meldung` is true when there was an error to show, hence the negation.
    return !Meldung(BahnkoerperPruefen(koerper_));
}

void TBahnkoerperDialog::KoerperButtonClick()
{
    {
        // The result of the dialog is not looked at: the body is read again after a cancel too.
        THimmelskoerperEingabeForm d(this);
        d.exec();
    }
    // The fields keep their numbers; only the unit they are read in changes.
    koerper_ = AktuellerBahnkoerper();
    einheiten_zeigen();
    NachKoerperwahl();
}

// Only the periapsis field is read; the apoapsis field is purely a target and may hold anything.
// Both fields are written together at the end, so every early return leaves them as they were.
bool TBahnkoerperDialog::UmlaufszeitSetzen(TZahlenEdit* peri_feld, TZahlenEdit* apo_feld)
{
    double peri = 0;
    if (!FelderLesen({{peri_feld, &peri}}) || !KoerperLesen())
        return false;
    double zeit = 0, bahnpunkt = 0;
    bool kreisbahn = false;
    {
        anwendung::TZeitEingabeForm d(this);
        // Only "&Ok" sets a duration; closing the dialog changes nothing.
        if (d.exec() != QDialog::Accepted)
            return false;
        zeit = d.zeit;
        kreisbahn = d.Kreisbahncheck->isChecked();
        // The orbit point is read only for a non-circular orbit; with the check set, its field is
        // ignored and `bahnpunkt` stays 0.
        if (!kreisbahn && !ZahlAusFeld(d.Bahnpunkt, bahnpunkt))
            return false;
    }
    // Nothing is written that is no number or no orbit.
    if (Meldung(OrbitMitUmlaufszeitPruefen(koerper_, peri, zeit, kreisbahn, bahnpunkt,
                                           peri_feld->objectName().toStdString())))
        return false;
    const Apsiden a = OrbitMitUmlaufszeit(koerper_, peri, zeit, kreisbahn, bahnpunkt);
    peri_feld->SetValue(a.peri);
    apo_feld->SetValue(a.apo);
    return true;
}

bool TBahnkoerperDialog::TabelleAbfragen(const std::function<void(int, double, double, double)>& tabelle,
                                         const QStringList& optionen)
{
    int option = 0;
    double start = 0, ende = 0, schritt = 0;
    {
        anwendung::TDateneingabeFormular d(this);
        if (!optionen.isEmpty())
            d.OptionenSetzen(optionen);
        // Anything but "&Ok" ends the command.
        if (d.exec() != QDialog::Accepted)
            return false;
        // A negative index counts as the first choice: -1 becomes 0.
        option = std::max(0, d.OptionIndex());
        start = d.Start->Value();
        ende = d.Ende->Value();
        schritt = d.Schrittweite->Value();
    }
    // The values were copied out of the dialog, which is already destroyed when the computation
    // starts.
    return Rechnen([&] { tabelle(option, start, ende, schritt); });
}

void TBahnkoerperDialog::GrafikZeigen(const std::function<void()>& zeichnen)
{
    // The old windows go first, and the new one is requested only after `zeichnen` has filled the
    // chart.
    BildfensterAlleSchliessen();
    zeichnen();
    BildfensterGezeichnetNeu();
}

TBahnaenderungDialog::TBahnaenderungDialog(QWidget* parent, const QString& name)
    : TBahnkoerperDialog(parent, name, QStringLiteral("Orbitänderungen"))
{
    peristart = Zahlfeld("peristart", 200);
    apostart = Zahlfeld("apostart", 200);
    inklstart = Zahlfeld("inklstart", 29);
    periende = Zahlfeld("periende", 200);
    inklend = Zahlfeld("inklend", 29);
    for (TZahlenEdit* f : {peristart, apostart, inklstart, periende, inklend})
        f->SetNachkommastellen(2);
    Grafik = new QCheckBox(QStringLiteral("Grafik"), this);
    Grafik->setObjectName(QStringLiteral("Grafik"));
    // "Berechnen" and "Tabelle" are only created here; the derived window connects them to its own
    // computation.
    calcbut = Knopf(this, "calcbut", QStringLiteral("Berechnen"), false);
    calcbut->setDefault(true);
    tablebut = Knopf(this, "tablebut", QStringLiteral("Tabelle"), false);
    umlaufszeitbut = Knopf(this, "umlaufszeitbut", QStringLiteral("Umlaufszeit"), false);
    connect(umlaufszeitbut, &QPushButton::clicked, this, [this] { umlaufszeitbutClick(); });
    // "Körper" follows the window's own buttons when tabbing.
    setTabOrder(umlaufszeitbut, KoerperButton);
    // The main window's table gets the titles of the speed columns.
    erg::SetGridHeader(erg::ErgTab(),
                       {"Bahn", "v-Kreisbahn Peri", "v-Kreisbahn Apo", "v-real Peri", "v-real Apo", "ΔV"});
}
