/*
 * Runs both payload diagram commands as one sequence: choose vehicles, enter the range, compute
 * and draw, open the plot window. The two public handlers differ only in the NutzlastdiagrammArt
 * they pass to nutzlastdiagramm, which decides the labels and the kind of calculation.
 */
#include "vehicles/payload/nutzlastdiagramme_qt.hpp"

#include "charts/bildfenster_window.hpp"
#include "shell/rechner/befehlslauf_qt.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "vehicles/model/zorbel_liste_qt.hpp"
#include "vehicles/payload/nutzlastdiagramme.hpp"

#include <QLabel>

namespace {

void nutzlastdiagramm(QWidget* hauptfenster, NutzlastdiagrammArt art)
{
    const std::optional<std::vector<int>> auswahl = ZorbelnAuswaehlen(hauptfenster);
    if (!auswahl || auswahl->empty())
        return;
    // Copies: the table may change while the run keeps the windows alive.
    std::vector<Zorbelntyp> zorbeln;
    for (int n : *auswahl)
        zorbeln.push_back(Zorbelliste[static_cast<std::size_t>(n)]);
    eingabe::Bereich b;
    {
        // The block ends the dialog's life before the run starts; only its values, copied to b,
        // are needed later.
        anwendung::TTabelleneingabe d(hauptfenster);
        const bool hoehe = art == NutzlastdiagrammArt::Orbithoehe;
        d.Label1->setText(hoehe ? QStringLiteral("Starthöhe") : QStringLiteral("Startgeschwindigkeit"));
        d.Label2->setText(hoehe ? QStringLiteral("Endhöhe") : QStringLiteral("Endgeschwindigkeit"));
        d.Digits_0();
        if (d.exec() != QDialog::Accepted)
            return;
        b = d.Werte();
    }
    // Computing and drawing share one run. On false the command ends here, so no plot window opens
    // for a diagram that was not finished.
    if (!BefehlLauf(hauptfenster, [&] {
            std::vector<NutzlastSerie> serien = NutzlastdiagrammBerechnen(art, zorbeln, b.start, b.ende, b.intervall);
            NutzlastdiagrammGrafik(art, serien);
        }))
        return;
    BildfensterNeu(false);
}

}  // namespace

void NutzlastberGeschwindigkeit1Click(QWidget* hauptfenster)
{
    nutzlastdiagramm(hauptfenster, NutzlastdiagrammArt::Geschwindigkeit);
}

void NutzlastberOrbithhe1Click(QWidget* hauptfenster) { nutzlastdiagramm(hauptfenster, NutzlastdiagrammArt::Orbithoehe); }
