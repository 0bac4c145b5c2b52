/*
 * Edits the coast-phase settings in the shared Startvorgaben: how the phase begins, how it ends
 * and whether it is active. The constructor builds and connects the controls, then loads the
 * stored values; closing the dialog writes them back. Changes of the end rule go through
 * endeGewaehlt, which keeps the label and the value field in step with it. The position of a radio
 * button is the number stored as art, so reordering the captions would change what stored settings
 * mean.
 */
#include "ascent/designer/freiflugphasen_dialog.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ascent/designer/aufstiegsdesigner.hpp"
#include "ascent/designer/freiflugphasen.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

TFreiflugphasenform::TFreiflugphasenform(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("Freiflugphasenform"), QStringLiteral("Freiflugphase"),
                     Einstellungen::Position)
{
    auto* beginn = new QGroupBox(QStringLiteral("Beginn Freiflugphase"), this);
    OptionStart = Radiogruppe(beginn, "OptionStart", QStringLiteral("Modus"),
                              {"Apogäumsanhebung (Freiflug bis Apo)", "LEO → GTO Transfer (Freiflug n Sekunden)",
                               "GTO → GEO Transfer (Freiflug bis Apo)", "LEO → GEO Transfer (Freiflug nach GTO)"},
                              -1);
    WertStart = Zahlfeld("WertStart", 0, beginn);
    auto* gb = new QGridLayout(beginn);
    gb->addWidget(OptionStart, 0, 0, 1, 3);
    Feldzeile(gb, QStringLiteral("Beginn nach ... Sekunden"), WertStart);

    auto* ende = new QGroupBox(QStringLiteral("Ende Freiflugphase"), this);
    OptionEnde = Radiogruppe(ende, "OptionEnde", QStringLiteral("Wiederzündung"),
                             {"Wenn Apogäum erreicht", "Wenn Äquator erreicht", "Nach ... Sekunden",
                              "Distanz .. km überschritten", "Perigäum erneut durchlaufen"},
                             -1);
    Ziellabel = new QLabel(QStringLiteral("Zielwert:"), ende);
    Ziellabel->setObjectName(QStringLiteral("Ziellabel"));
    WertEnde = Zahlfeld("WertEnde", 0, ende);
    auto* ge = new QGridLayout(ende);
    ge->addWidget(OptionEnde, 0, 0, 1, 2);
    ge->addWidget(Ziellabel, 1, 0);
    ge->addWidget(WertEnde, 1, 1);

    aktiv = new QCheckBox(QStringLiteral("Freiflugphase aktiv"), this);
    aktiv->setObjectName(QStringLiteral("aktiv"));
    OkButton = Knopf(this, "OkButton", QStringLiteral("&Ok"));
    OkButton->setDefault(true);

    auto* unten = new QHBoxLayout;
    unten->addWidget(aktiv);
    unten->addStretch();
    unten->addWidget(OkButton);
    auto* l = new QVBoxLayout(this);
    auto* gruppen = new QHBoxLayout;
    gruppen->addWidget(beginn);
    gruppen->addWidget(ende);
    l->addLayout(gruppen);
    l->addLayout(unten);

    BeiRadioKlick(OptionEnde, [this](int art) { endeGewaehlt(art); });
    // A LEO -> GTO transfer ends when the equator is reached.
    BeiRadioKlick(OptionStart, [this](int art) {
        // The end rule is only preset here and can still be changed afterwards. The label and the
        // value field are updated by a call of their own, as after the RadioSetzen in
        // FormularWerteSetzen.
        if (art == 1) {
            RadioSetzen(OptionEnde, 1);
            endeGewaehlt(1);
        }
    });
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    // "&Ok" and every other way of closing take the values.
    connect(this, &QDialog::finished, this, [this] { WerteSetzen(); });
    FormularWerteSetzen();
}

void TFreiflugphasenform::endeGewaehlt(int art)
{
    // The leading :: is needed: inside the class, Ziellabel alone names the label widget and not
    // the free function.
    const TZiellabel z = ::Ziellabel(art);
    Ziellabel->setText(QText(z.text));
    // Disabling leaves the number in the field, and WerteSetzen reads the field whatever the rule
    // is.
    WertEnde->setEnabled(z.aktiv);
}

void TFreiflugphasenform::FormularWerteSetzen()
{
    const TStartvorgaben& s = Startvorgaben;
    WertStart->SetValue(s.FreiflugStartVorgabe.Wert);
    WertEnde->SetValue(s.FreiflugEndeVorgabe.Wert);
    RadioSetzen(OptionStart, s.FreiflugStartVorgabe.art);
    RadioSetzen(OptionEnde, s.FreiflugEndeVorgabe.art);
    endeGewaehlt(s.FreiflugEndeVorgabe.art);
    aktiv->setChecked(s.FreiflugStartVorgabe.aktiv);
}

// Takes each setting on its own. If rule 3 is chosen while the end field holds no number, the rule
// becomes 3 and the old end value stays, from then on meant as km.
void TFreiflugphasenform::WerteSetzen()
{
    TStartvorgaben& s = Startvorgaben;
    double w = 0;
    // A field that holds no number keeps the value it had.
    if (WertStart->TryValue(w))
        s.FreiflugStartVorgabe.Wert = w;
    if (WertEnde->TryValue(w))
        s.FreiflugEndeVorgabe.Wert = w;
    // A negative index means that no button is chosen; the stored rule then stays as it is.
    if (const int art = RadioIndex(OptionStart); art >= 0)
        s.FreiflugStartVorgabe.art = art;
    if (const int art = RadioIndex(OptionEnde); art >= 0)
        s.FreiflugEndeVorgabe.art = art;
    // The active flag of the whole phase is kept in the start settings, the same place
    // FormularWerteSetzen reads it from.
    s.FreiflugStartVorgabe.aktiv = aktiv->isChecked();
}
