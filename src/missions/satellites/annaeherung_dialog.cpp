/*
 * Turns the fields of the approach form into inputs for the radial computations and sends their
 * results to the shared result table. Each computing button starts with lesen, which fills a fresh
 * AnnaeherungEingabe and checks it; the run then goes through Lauf. The table and the given-time
 * search ask for further values in a dialog of their own and check these as well. The table also
 * depends on the program-wide link settings, which the constructor loads and a data-rate dialog
 * opened from here can change.
 */
#include "missions/satellites/annaeherung_dialog.hpp"

#include "missions/satellites/datenrate_dialog.hpp"
#include "missions/satellites/koerperlisten.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TAnnaeherungsform::TAnnaeherungsform(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("Annaeherungsform"), QStringLiteral("Annäherungszeit/Distanz"))
{
    // A default-constructed input supplies the start values, so the form and the struct cannot
    // disagree.
    const AnnaeherungEingabe v;
    // The row index goes unchanged into AnnaeherungEingabe::Liste, so the names must keep the
    // order of the planet table.
    Liste = Auswahl(this, "Liste", QTexte(Planetennamen(10)), v.Liste);
    Entfernung = Zahlfeld("Entfernung", v.Entfernung);
    Startgeschwindigkeit = Zahlfeld("Startgeschwindigkeit", v.Startgeschwindigkeit);
    Ergebnis = Zahlfeld("Ergebnis", v.Ergebnis);
    Selektion = Radiogruppe(this, "Selektion", QStringLiteral("Selektion"), {"Entfernung", "Zeit"}, 0, 2);
    Faktor = Zahlfeld("Faktor", v.Faktor);
    Faktor->SetNachkommastellen(2);

    auto* felder = new QGridLayout;
    Feldzeile(felder, QStringLiteral("Planet:"), Liste);
    Feldzeile(felder, QStringLiteral("Startentfernung:"), Entfernung, QStringLiteral("km"));
    Feldzeile(felder, QStringLiteral("Ankunftsgeschwindigkeit:"), Startgeschwindigkeit, QStringLiteral("m/s"));
    {
        // Built by hand because the caption and the unit change with Selektion and are therefore
        // kept as members.
        const int z = felder->rowCount();
        Dist_Zeit = new QLabel(QStringLiteral("Enddistanz:"), this);
        Dist_Zeit->setObjectName(QStringLiteral("Dist_Zeit"));
        Dist_Zeit->setBuddy(Ergebnis);
        ErgebnisEinheit = new QLabel(QStringLiteral("km"), this);
        felder->addWidget(Dist_Zeit, z, 0);
        felder->addWidget(Ergebnis, z, 1);
        felder->addWidget(ErgebnisEinheit, z, 2);
    }
    felder->addWidget(Selektion, felder->rowCount(), 0, 1, 3);
    Feldzeile(felder, QStringLiteral("Faktor Abstufung Datenrate"), Faktor);

    Berechnen = Knopf(this, "Berechnen", QStringLiteral("Berechnen"));
    Tabelleerstellen = Knopf(this, "Tabelleerstellen", QStringLiteral("Tabelle"));
    Button1 = Knopf(this, "Button1", QStringLiteral("Zeit gegeben"));
    Button4 = Knopf(this, "Button4", QStringLiteral("Datenrate"));
    Button2 = Knopf(this, "Button2", QStringLiteral("&Ok"));

    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(felder);
    Knopfzeile(haupt, {Berechnen, Tabelleerstellen, Button1, Button4, Button2});
    // A fixed dialog border.
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    connect(Berechnen, &QPushButton::clicked, this, [this] { Berechnenclick(); });
    connect(Tabelleerstellen, &QPushButton::clicked, this, [this] { TabelleerstellenClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button4, &QPushButton::clicked, this, &TAnnaeherungsform::Button4Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::close);
    BeiRadioKlick(Selektion, [this](int) { Selektionclick(); });

    // The radio link of the table, as a data-rate dialog would load it.
    DatenrateEinstellungenLaden();
}

// Changes only the caption and the unit. The number in Ergebnis stays, so 100000 km becomes 100000
// s.
void TAnnaeherungsform::Selektionclick()
{
    const bool zeit = RadioIndex(Selektion) == 1;
    Dist_Zeit->setText(zeit ? QStringLiteral("Zeitdauer:") : QStringLiteral("Entfernung:"));
    einheit_zeigen();
}

// The label keeps its "Enddistanz:" until a choice is clicked; the unit
// follows the restored choice at once.
void TAnnaeherungsform::NachDemLaden() { einheit_zeigen(); }

void TAnnaeherungsform::einheit_zeigen()
{
    ErgebnisEinheit->setText(RadioIndex(Selektion) == 1 ? QStringLiteral("s") : QStringLiteral("km"));
}

bool TAnnaeherungsform::lesen(AnnaeherungEingabe& e)
{
    if (!FelderLesen({{Entfernung, &e.Entfernung},
                      {Startgeschwindigkeit, &e.Startgeschwindigkeit},
                      {Ergebnis, &e.Ergebnis},
                      {Faktor, &e.Faktor}}))
        return false;
    e.Liste = Liste->currentIndex();
    // A negative index, with no button chosen, counts as 0 "Entfernung"; einheit_zeigen likewise
    // shows km for it.
    e.Selektion = std::max(0, RadioIndex(Selektion));
    // Meldung returns true when there was an error to show, hence the negation.
    return !Meldung(AnnaeherungPruefen(e));
}

bool TAnnaeherungsform::Berechnenclick()
{
    AnnaeherungEingabe e;
    if (!lesen(e))
        return false;
    // The lambda refers to the local e, so it has to be finished when Lauf returns.
    return Lauf(Berechnen, [&] { AnnaeherungBerechnen(e, erg::ErgTab()); });
}

bool TAnnaeherungsform::TabelleerstellenClick()
{
    AnnaeherungEingabe e;
    if (!lesen(e))
        return false;
    eingabe::Bereich b;
    {
        anwendung::TTabelleneingabe d(this);
        const bool zeit = e.Selektion == 1;
        d.start->SetValue(e.Entfernung);
        d.ende->SetValue(e.Ergebnis);
        // Suggests ten intervals: the start values give (100000 - 200) / 10 = 9980 km, or 100000 /
        // 10 = 10000 s for "Zeit", where the run starts at time 0.
        d.intervall->SetValue(zeit ? e.Ergebnis / 10 : (e.Ergebnis - e.Entfernung) / 10);
        d.Digits_0();
        d.Label2->setText(zeit ? QStringLiteral("Zeitdauer") : QStringLiteral("Enddistanz"));
        if (d.exec() != QDialog::Accepted)
            return false;
        b = d.Werte();
    }
    Faktordatenrate = e.Faktor;
    // A data-rate dialog may stay open beside this form and change the program-wide settings. The
    // copy makes the check and the run use the same link.
    const TDatenrateparameter link = Datenrateparameter;
    if (Meldung(AnnaeherungTabellePruefen(e, link, b.start, b.ende, b.intervall)))
        return false;
    return Lauf(Tabelleerstellen, [&] { AnnaeherungTabelle(e, link, b.start, b.ende, b.intervall, erg::ErgTab()); });
}

bool TAnnaeherungsform::Button1Click()
{
    AnnaeherungEingabe e;
    if (!lesen(e))
        return false;
    double winkel = 0, zeit = 0;
    {
        anwendung::TZeiteingabeWinkeleingabeForm d(this);
        if (d.exec() != QDialog::Accepted)
            return false;
        // Read while d still exists, since its fields go with it at the end of the block.
        if (!d.Winkel->TryValue(winkel) || !d.Zeit->TryValue(zeit)) {
            Meldung(kUngueltigerWert);
            return false;
        }
    }
    if (Meldung(ZeitGegebenPruefen(e, winkel, zeit)))
        return false;
    return Lauf(Button1, [&] { AnnaeherungZeitGegeben(e, winkel, zeit, erg::ErgTab()); });
}

void TAnnaeherungsform::Button4Click()
{
    // The form's own parent is preferred, so that the data-rate dialog is not destroyed together
    // with this form.
    rechner_detail::Oeffnen(new Tdatenrateform(parentWidget() ? parentWidget() : this), Anzeige::Nichtmodal);
}
