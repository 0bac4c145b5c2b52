/*
 * Lets the user edit the launch values held in Startvorgaben. FormularAktualisieren carries them
 * into the edits, and WerteAktualisieren carries them back when "Ok" is pressed. A click on a
 * launch site only fills edits, so it takes effect with "Ok", while the central-body button writes
 * to Startvorgaben at once.
 */
#include "ascent/designer/startbedingungen_dialog.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ascent/designer/aufstiegsdesigner.hpp"
#include "ascent/designer/startbedingungen.hpp"
#include "shell/ausgabe/zentralkoerper.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner/zentralkoerper_dialog.hpp"
#include "vehicles/model/startplaetze.hpp"

TAufstiegsbahnStartbedingungenForm::TAufstiegsbahnStartbedingungenForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("AufstiegsbahnStartbedingungenForm"), QStringLiteral("Startbedingungen"))
{
    Starthoehe = Zahlfeld("Starthoehe", 0);
    Startv = Zahlfeld("Startv", 0);
    Inklination = Zahlfeld("Inklination", 28.8);
    GeoBreite = Zahlfeld("GeoBreite", 28.8);
    Startwinkel = Zahlfeld("Startwinkel", 90);
    Startwinkelkonstant = Zahlfeld("Startwinkelkonstant", 5);
    SpacEPorts = new QListWidget(this);
    SpacEPorts->setObjectName(QStringLiteral("SpacEPorts"));
    SpacEPorts->setMinimumSize(200, 260);
    // The row number later serves as the subscript into SpacePortBreite and SpacePortHoehe, so the
    // list must keep the order of SpacePortNamen: sorting it would pair a name with another site's
    // values.
    for (const std::string& n : SpacePortNamen)
        SpacEPorts->addItem(QText(n));
    KoerperButton = Knopf(this, "KoerperButton", QStringLiteral("Körper"));
    OkButton = Knopf(this, "OkButton", QStringLiteral("&Ok"));
    OkButton->setDefault(true);

    auto* felder = new QGridLayout;
    Feldzeile(felder, QStringLiteral("Starthöhe"), Starthoehe, QStringLiteral("m"));
    Feldzeile(felder, QStringLiteral("Start-V"), Startv, QStringLiteral("m/s"));
    Feldzeile(felder, QStringLiteral("Azimuth"), Inklination, QStringLiteral("Grad"));
    Feldzeile(felder, QStringLiteral("geo. Breite:"), GeoBreite, QStringLiteral("Grad"));
    Feldzeile(felder, QStringLiteral("Startwinkel:"), Startwinkel, QStringLiteral("Grad"));
    Feldzeile(felder, QStringLiteral("Konstant für ... s"), Startwinkelkonstant, QStringLiteral("s"));
    auto* links = new QVBoxLayout;
    links->addLayout(felder);
    links->addStretch();
    auto* oben = new QHBoxLayout;
    oben->addLayout(links);
    oben->addWidget(SpacEPorts, 1);
    auto* unten = new QHBoxLayout;
    unten->addWidget(KoerperButton);
    unten->addStretch();
    unten->addWidget(OkButton);
    auto* l = new QVBoxLayout(this);
    l->addLayout(oben);
    l->addLayout(unten);

    // itemClicked reports mouse clicks, so moving through the list by keyboard leaves the edits
    // alone.
    connect(SpacEPorts, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* it) { SpacePortClick(SpacEPorts->row(it)); });
    connect(KoerperButton, &QPushButton::clicked, this, [this] { KoerperClick(); });
    // The dialog stays open after a value that cannot be read, so the user can correct it.
    connect(OkButton, &QPushButton::clicked, this, [this] {
        if (WerteAktualisieren())
            accept();
    });

    setWindowTitle(QText(StartvorgabenTitel()));
    // The stored inputs first: the designer then shows its own values.
    EinstellungenLaden();
}

void TAufstiegsbahnStartbedingungenForm::FormularAktualisieren()
{
    const TStartvorgaben& s = Startvorgaben;
    Starthoehe->SetValue(s.VorgabeStarthoehe);
    Startv->SetValue(s.VorgabeStartv);
    Inklination->SetValue(s.VorgabeInklination);
    GeoBreite->SetValue(s.VorgabeGeoBreite);
    Startwinkel->SetValue(s.VorgabeStartwinkel);
    Startwinkelkonstant->SetValue(s.VorgabeStartwinkelkonstant);
}

bool TAufstiegsbahnStartbedingungenForm::WerteAktualisieren()
{
    // Works on a copy, for two reasons: a bad azimuth after a good height leaves Startvorgaben
    // untouched, and the values without an edit here, such as the body's radius and mass, survive
    // the assignment below.
    TStartvorgaben s = Startvorgaben;
    if (!FelderLesen({{Starthoehe, &s.VorgabeStarthoehe},
                      {Startv, &s.VorgabeStartv},
                      {Inklination, &s.VorgabeInklination},
                      {GeoBreite, &s.VorgabeGeoBreite},
                      {Startwinkel, &s.VorgabeStartwinkel},
                      {Startwinkelkonstant, &s.VorgabeStartwinkelkonstant}}))
        return false;
    Startvorgaben = s;
    // Reached only when all six edits were read, so a refused input is not stored.
    EinstellungenSpeichern();
    return true;
}

void TAufstiegsbahnStartbedingungenForm::SpacePortClick(int k)
{
    // Guards the table lookups below, since row() gives -1 for an item that is not in the list.
    if (k < 0 || k >= SpacePortAnzahl)
        return;
    // Only latitude and height come from the site; the azimuth in Inklination stays as typed and
    // may need adjusting by the user.
    GeoBreite->SetValue(SpacePortBreite[static_cast<std::size_t>(k)]);
    Starthoehe->SetValue(SpacePortHoehe[static_cast<std::size_t>(k)]);
}

void TAufstiegsbahnStartbedingungenForm::KoerperClick()
{
    THimmelskoerperEingabeForm* koerper = HimmelskoerperEingabeForm();
    // exec() blocks until that dialog is closed, so the globals read below are already final.
    koerper->exec();
    // Whatever the answer: the body the central-body dialog now holds.
    Startvorgaben.VorgabeKoerperradius = ZentralkoerperRadiusMeter;
    Startvorgaben.VorgabeKoerpermasse = ZentralkoerperMasse;
    Startvorgaben.VorgabeRotationsgeschwindigkeit = ZentralkoerperRotationsgeschwindigkeit;
    // The caption may contain the body's name and would otherwise still show the previous one.
    setWindowTitle(QText(StartvorgabenTitel()));
}
