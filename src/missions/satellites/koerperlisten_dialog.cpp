/*
 * Builds the widgets for a celestial body's data and arranges a dialog around them.
 * KoerperfelderBauen creates the lists and fields and connects each list to a handler that copies
 * the chosen table row into the fields. The caller then passes the returned pointers to
 * KoerperformularAnordnen, which must run second because it places the list column built by the
 * first.
 */
#include "missions/satellites/koerperlisten_dialog.hpp"

#include "shell/rechner/rechner_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

TKoerperfelder KoerperfelderBauen(TRechnerDialog* d, QGridLayout* felder)
{
    TKoerperfelder k;
    k.Planetenliste = Liste(d, "Planetenliste", QTexte(Planetennamen()));
    k.Mondliste = Liste(d, "Mondliste", QTexte(Mondbezeichnungen()));
    k.Durchmesser = d->Zahlfeld("Durchmesser", 12742);
    k.Durchmesser->SetNachkommastellen(1);
    k.Rotationsdauer = d->Zahlfeld("Rotationsdauer", 86164.1);
    k.Rotationsdauer->SetNachkommastellen(2);
    k.Masse = d->Zahlfeld("Masse", 5.976e24);
    TRechnerDialog::Feldzeile(felder, QStringLiteral("Durchmesser:"), k.Durchmesser, QStringLiteral("km"));
    TRechnerDialog::Feldzeile(felder, QStringLiteral("Rotationsdauer:"), k.Rotationsdauer, QStringLiteral("s"));
    TRechnerDialog::Feldzeile(felder, QStringLiteral("Masse:"), k.Masse, QStringLiteral("kg"));

    k.Listen = new QVBoxLayout;
    for (auto [text, liste] : {std::pair{"Planeten:", k.Planetenliste}, std::pair{"Monde:", k.Mondliste}}) {
        auto* l = new QLabel(QString::fromUtf8(text), d);
        l->setBuddy(liste);
        k.Listen->addWidget(l);
        k.Listen->addWidget(liste);
    }
    k.Listen->addStretch();
    // Captures k by value because the handlers run after this function has returned; the copied
    // pointers still reach the same widgets.
    auto fuellen = [k](const Koerperwerte& w) {
        k.Durchmesser->SetValue(w.Durchmesser);
        k.Masse->SetValue(w.Masse);
        k.Rotationsdauer->SetValue(w.Rotationsdauer);
    };
    // The list row serves directly as table index because the list was filled with every planet in
    // table order.
    d->BeiWahl(k.Planetenliste, [k, fuellen] { fuellen(PlanetWerte(TRechnerDialog::GewaehlteZeile(k.Planetenliste))); });
    d->BeiWahl(k.Mondliste, [k, fuellen] { fuellen(MondWerte(TRechnerDialog::GewaehlteZeile(k.Mondliste))); });
    return k;
}

void KoerperformularAnordnen(TRechnerDialog* dialog, QVBoxLayout* links, const TKoerperfelder& k,
                             std::initializer_list<QPushButton*> knoepfe)
{
    // Takes up spare height below the fields when the lists are taller, so the caller must have
    // filled links before this call.
    links->addStretch();
    auto* oben = new QHBoxLayout;
    oben->addLayout(links);
    oben->addLayout(k.Listen);
    auto* haupt = new QVBoxLayout(dialog);
    haupt->addLayout(oben);
    Knopfzeile(haupt, knoepfe);
    haupt->setSizeConstraint(QLayout::SetFixedSize);
}
