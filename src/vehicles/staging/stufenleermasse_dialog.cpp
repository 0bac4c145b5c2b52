/*
 * Connects a vehicle list, number fields and two buttons to the dry-mass search. Choosing a
 * vehicle rebuilds the stage choice and refills the first payload and velocity. Computing gathers
 * the inputs in a local record, searches with a copy of the chart and, only after success, stores
 * the result, updates the label and chart window and saves the form. The take-over button later
 * writes that stored result, so it has an effect only after a successful computation.
 */
#include "vehicles/staging/stufenleermasse_dialog.hpp"

#include "charts/chartform_window.hpp"
#include "shell/rechner/frage_box_dialog.hpp"
#include "shell/settings_store_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "vehicles/model/zorbel_liste_qt.hpp"
#include "vehicles/model/zorbel_daten.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The result label before any proposal.
const QString kErgStart = QStringLiteral("Ergebnis:");
}  // namespace

TStufenleermasseForm::TStufenleermasseForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("StufenLeermasseErmitteln"), QStringLiteral("Stufenleermassse berechnen"))
{
    Liste = new QListWidget(this);
    Liste->setObjectName(QStringLiteral("Liste"));
    Auswahl = new QComboBox(this);
    Auswahl->setObjectName(QStringLiteral("Auswahl"));
    // These start values repeat the defaults of StufenleermasseEingabe, so both places have to be
    // changed together.
    masse1 = Zahlfeld("masse1", 1000);
    masse2 = Zahlfeld("masse2", 1000);
    geschwindigkeit = Zahlfeld("geschwindigkeit", 7802);
    geschwindigkeit2 = Zahlfeld("geschwindigkeit2", 11000);
    startmasse = Zahlfeld("startmasse", 1000);
    Endmasse = Zahlfeld("Endmasse", 11000);
    Erg = new QLabel(kErgStart, this);
    Erg->setObjectName(QStringLiteral("Erg"));
    Berechnen = Knopf(this, "Berechnen", QStringLiteral("Berechnen"));
    Uebernehmen = Knopf(this, "Uebernehmen", QStringLiteral("Übernehmen"));

    auto* g = new QGridLayout;
    Feldzeile(g, QStringLiteral("Stufe:"), Auswahl);
    Feldzeile(g, QStringLiteral("Masse 1:"), masse1, QStringLiteral("kg"));
    Feldzeile(g, QStringLiteral("Geschwindigkeit 1"), geschwindigkeit, QStringLiteral("m/s"));
    Feldzeile(g, QStringLiteral("Masse 2:"), masse2, QStringLiteral("kg"));
    Feldzeile(g, QStringLiteral("Geschwindigkeit 2"), geschwindigkeit2, QStringLiteral("m/s"));
    Feldzeile(g, QStringLiteral("Leermasse Start"), startmasse, QStringLiteral("kg"));
    Feldzeile(g, QStringLiteral("Leermasse Ende"), Endmasse, QStringLiteral("kg"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Berechnen);
    knoepfe->addWidget(Uebernehmen);

    auto* rechts = new QVBoxLayout;
    rechts->addLayout(g);
    rechts->addWidget(Erg);
    rechts->addLayout(knoepfe);
    rechts->addStretch();
    auto* haupt = new QHBoxLayout(this);
    haupt->addWidget(Liste);
    haupt->addLayout(rechts);

    Diagramm = new Tchartform(this);

    BeiWahl(Liste, [this] { ListeClick(); });
    connect(Berechnen, &QPushButton::clicked, this, [this] { BerechnenClick(); });
    connect(Uebernehmen, &QPushButton::clicked, this, [this] { UebernehmenClick(); });
}

void TStufenleermasseForm::BeimZeigen()
{
    ZorbelnInListe(Liste);
}

void TStufenleermasseForm::NachDemLaden()
{
    // The restored row would show a vehicle chosen without its stages; the
    // vehicle is chosen anew each time the dialog opens.
    KeineWahl(Liste);
}

void TStufenleermasseForm::ListeClick()
{
    const int zeile = GewaehlteZeile(Liste);
    if (zeile < 0)
        return;
    StufenleermasseEingabe e;
    // Rows count from 0 and vehicles from 1, so the first row is vehicle 1. The call also fills e
    // with the vehicle's velocity and payload.
    const int stufen = StufenleermasseZorbelGewaehlt(e, zeile + 1);
    Auswahl->clear();
    for (int s = 1; s <= stufen; ++s)
        Auswahl->addItem(QString::number(s));
    // Selects the top stage: three stages give index 2. With no stages the index is -1, which
    // leaves nothing chosen.
    Auswahl->setCurrentIndex(stufen - 1);
    geschwindigkeit->SetValue(e.geschwindigkeit);
    masse1->SetValue(e.masse1);
}

bool TStufenleermasseForm::BerechnenClick()
{
    StufenleermasseEingabe e;
    const int zeile = GewaehlteZeile(Liste);
    e.Zorbel = zeile >= 0 ? zeile + 1 : 0;
    // An empty choice has index -1 and so becomes stage 0, the value for "none chosen".
    e.Stufe = Auswahl->currentIndex() + 1;
    // Tested before the fields are read, so a missing choice is reported ahead of a bad number.
    if (e.Zorbel == 0 || e.Stufe == 0) {
        Meldung(kZorbelUndStufeWaehlen, e.Zorbel == 0 ? "Liste" : "Auswahl");
        return false;
    }
    if (!FelderLesen({{masse1, &e.masse1},
                      {masse2, &e.masse2},
                      {geschwindigkeit, &e.geschwindigkeit},
                      {geschwindigkeit2, &e.geschwindigkeit2},
                      {startmasse, &e.startmasse},
                      {Endmasse, &e.Endmasse}}))
        return false;
    if (Meldung(StufenleermassePruefen(e)))
        return false;
    // The search fills a copy, so a failed or stopped run leaves the chart window's data as it
    // was.
    ChartDaten chart = Diagramm->Chart;
    StufenleermasseErgebnis r;
    // "Übernehmen" would write the previous proposal while the search runs.
    const bool ok = Lauf({.sperren = {Berechnen, Uebernehmen}}, [&] { r = StufenleermasseBerechnen(e, chart); });
    // Leaving here drops r and the copied chart; ergebnis_ keeps the last successful proposal,
    // which can still be taken over.
    if (!ok)
        return false;
    ergebnis_ = r;
    // Without a proposal the label must not show the previous one.
    Erg->setText(r.Berechnet ? MeldungZeilen(QString::fromStdString(StufenleermasseText(r))) : kErgStart);
    Diagramm->Chart = std::move(chart);
    Diagramm->Repaint();
    // Set before show(), because Qt ignores a change of modality while a window is visible. Until
    // the chart is closed, the other windows of the application take no input.
    Diagramm->setWindowModality(Qt::ApplicationModal);
    Diagramm->show();
    Diagramm->raise();
    SaveFormValuesIni(this);
    return true;
}

bool TStufenleermasseForm::UebernehmenClick()
{
    // A vehicle and a stage only have to be chosen. The write goes to the vehicle and stage stored
    // in ergebnis_, so picking another row after computing does not redirect it.
    if (LaeuftGerade() || GewaehlteZeile(Liste) < 0 || Auswahl->currentIndex() < 0)
        return false;
    const bool geschrieben = StufenleermasseUebernehmen(ergebnis_);
    // The form values are saved even when nothing was written to the vehicle.
    SaveFormValuesIni(this);
    return geschrieben;
}
