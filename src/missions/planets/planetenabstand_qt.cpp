/*
 * Runs one distance command from start to finish, with the planet as the only difference between
 * the three handlers. An optional date decides between date mode and simulation, the computation
 * fills the table and the program-wide chart, and then the plot window and the modal histogram
 * open. The result stays local and is handed straight to the histogram.
 */
#include "missions/planets/planetenabstand_qt.hpp"

#include "charts/bildfenster_window.hpp"
#include "charts/chartform_window.hpp"
#include "missions/planets/planetenabstand.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/befehlslauf_qt.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"

#include <QDate>
#include <QDateEdit>
#include <QPointer>

#include <optional>

namespace {

void abstandsstatistik(QWidget* hauptfenster, AbstandPlanet p)
{
    std::optional<double> datum;
    if (AbstandParameterVon(p).Datumsmodus) {
        anwendung::TDatumswahlDialog d(hauptfenster);
        if (d.exec() == QDialog::Accepted) {
            // Only month and year matter, as the date mode goes back to the first: 17.05.2020
            // starts on 01.05.2020.
            const QDate tag = d.Datum->date();
            datum = DatumWert(tag.year(), tag.month(), tag.day());
        }
    }
    // Events are handled during the run, so the main window may be gone afterwards; the QPointer
    // then turns null.
    QPointer<QWidget> fenster(hauptfenster);
    AbstandErgebnis r;
    if (!BefehlLauf(hauptfenster, [&] {
            r = datum ? AbstandDatumsmodus(p, *datum, erg::ErgTab()) : AbstandSimulation(p, erg::ErgTab());
            AbstandGrafikFertig();
        }))
        return;
    // Closing the main window stops the run; the program is ending then.
    if (!fenster || !fenster->isVisible())
        return;
    Hinweis(hauptfenster, r.Hinweis);
    BildfensterNeu(false);

    // The main window is the parent and may delete the chart window while it is shown. The
    // QPointer is then null, and deleting null does nothing.
    QPointer<Tchartform> histogramm = new Tchartform(hauptfenster);
    histogramm->Setdefaults();
    AbstandHistogramm(p, r, histogramm->Chart);
    histogramm->Repaint();
    histogramm->ZeigenModal();
    delete histogramm.data();
}

}  // namespace

void AbstandErdeMars1Click(QWidget* hauptfenster) { abstandsstatistik(hauptfenster, AbstandPlanet::Mars); }
void AbstandErdeVenusClick(QWidget* hauptfenster) { abstandsstatistik(hauptfenster, AbstandPlanet::Venus); }
void AbstandMerkurErde1Click(QWidget* hauptfenster) { abstandsstatistik(hauptfenster, AbstandPlanet::Merkur); }
