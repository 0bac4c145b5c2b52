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

TBahnaenderungDialog::TBahnaenderungDialog(QWidget* parent, const QString& name)
    : TRechnerDialog(parent, name, QStringLiteral("Orbitänderungen")), koerper_(AktuellerBahnkoerper())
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
    // The body's name on the window's background, like a label.
    Bezeichnung = new QLineEdit(QStringLiteral("Bezeichnung"), this);
    Bezeichnung->setObjectName(QStringLiteral("Bezeichnung"));
    Bezeichnung->setFrame(false);
    Bezeichnung->setReadOnly(true);
    Bezeichnung->setFocusPolicy(Qt::NoFocus);
    Bezeichnung->setStyleSheet(QStringLiteral("background: transparent"));
    calcbut = Knopf(this, "calcbut", QStringLiteral("Berechnen"), false);
    calcbut->setDefault(true);
    tablebut = Knopf(this, "tablebut", QStringLiteral("Tabelle"), false);
    umlaufszeitbut = Knopf(this, "umlaufszeitbut", QStringLiteral("Umlaufszeit"), false);
    KoerperButton = Knopf(this, "KoerperButton", QStringLiteral("Körper"), false);
    connect(umlaufszeitbut, &QPushButton::clicked, this, [this] { umlaufszeitbutClick(); });
    connect(KoerperButton, &QPushButton::clicked, this, [this] { KoerperButtonClick(); });
    // The main window's table gets the titles of the speed columns.
    erg::SetGridHeader(erg::ErgTab(),
                       {"Bahn", "v-Kreisbahn Peri", "v-Kreisbahn Apo", "v-real Peri", "v-real Apo", "ΔV"});
}

void TBahnaenderungDialog::Zeile(QGridLayout* grid, const QString& label, QWidget* feld, bool einheit)
{
    Feldzeile(grid, label, feld, einheit ? QText(koerper_.Dimension) : QString());
    if (!einheit)
        return;
    if (QLayoutItem* item = grid->itemAtPosition(grid->rowCount() - 1, 2))
        if (auto* l = qobject_cast<QLabel*>(item->widget()))
            einheiten_.push_back(l);
}

void TBahnaenderungDialog::NachDemLaden()
{
    // The stored name gives way to the body the window computes for.
    einheiten_zeigen();
    NachKoerperwahl();
}

void TBahnaenderungDialog::einheiten_zeigen()
{
    Bezeichnung->setText(QText(ZentralkoerperName));
    for (QLabel* l : einheiten_)
        l->setText(QText(koerper_.Dimension));
}

bool TBahnaenderungDialog::KoerperLesen()
{
    return !Meldung(BahnkoerperPruefen(koerper_));
}

void TBahnaenderungDialog::KoerperButtonClick()
{
    {
        THimmelskoerperEingabeForm d(this);
        d.exec();
    }
    // The fields keep their numbers; only the unit they are read in changes.
    koerper_ = AktuellerBahnkoerper();
    einheiten_zeigen();
    NachKoerperwahl();
}

bool TBahnaenderungDialog::umlaufszeitbutClick()
{
    double peri = 0;
    if (!FelderLesen({{peristart, &peri}}) || !KoerperLesen())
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
        if (!kreisbahn && !ZahlAusFeld(d.Bahnpunkt, bahnpunkt))
            return false;
    }
    if (Meldung(UmlaufszeitPruefen(zeit)))
        return false;
    const Apsiden a = OrbitMitUmlaufszeit(koerper_, peri, zeit, kreisbahn, bahnpunkt);
    peristart->SetValue(a.peri);
    apostart->SetValue(a.apo);
    return true;
}

bool TBahnaenderungDialog::TabelleAbfragen(const std::function<void(int, double, double, double)>& tabelle)
{
    int option = 0;
    double start = 0, ende = 0, schritt = 0;
    {
        anwendung::TDateneingabeFormular d(this);
        // Anything but "&Ok" ends the command.
        if (d.exec() != QDialog::Accepted)
            return false;
        option = std::max(0, d.OptionIndex());
        start = d.Start->Value();
        ende = d.Ende->Value();
        schritt = d.Schrittweite->Value();
    }
    return Rechnen([&] { tabelle(option, start, ende, schritt); });
}

void TBahnaenderungDialog::GrafikZeigen(const std::function<void()>& zeichnen)
{
    BildfensterAlleSchliessen();
    zeichnen();
    BildfensterGezeichnetNeu();
}
