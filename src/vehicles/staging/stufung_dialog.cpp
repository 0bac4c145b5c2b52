/*
 * Supplies the parts from which derived dialogs assemble a form for two to five stages, and the
 * output of their results. The row builders create the number fields, keep them in members and
 * register those that depend on the stage count. A click on the radio group, or the end of
 * loading, then enables or disables the registered fields. The builders have to run before the
 * shared fields are read, since the pointers are null until then.
 */
#include "vehicles/staging/stufung_dialog.hpp"

#include "shell/anwendung_dienste.hpp"
#include "shell/datei_anzeigen_qt.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "vehicles/model/ausgabe_mainform.hpp"
#include "vehicles/model/html_rahmen.hpp"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace {

// The folder of the last report, kept like the main window's save dialog
// keeps its folder.
QString& letzter_ordner()
{
    // One folder for all dialogs of this kind while the program runs; it is returned by reference
    // so that the caller can assign to it.
    static QString ordner;
    return ordner;
}

}  // namespace

TStufungDialog::TStufungDialog(QWidget* parent, const QString& name, const QString& titel)
    : TRechnerDialog(parent, name, titel)
{
}

QGroupBox* TStufungDialog::StufenzahlGruppe(int vorgabe)
{
    Stufenzahl = Radiogruppe(this, "Stufenzahl", QStringLiteral("Stufenzahl"), {"2", "3", "4", "5"}, vorgabe, 4);
    BeiRadioWahl(Stufenzahl, [this](int) { StufenzahlClick(); });
    return Stufenzahl;
}

int TStufungDialog::StufenzahlIndex() const { return RadioIndex(Stufenzahl); }

void TStufungDialog::StufenzahlSetzen(int index) { RadioSetzen(Stufenzahl, index); }

void TStufungDialog::StartZeile(QGridLayout* g, const QString& startlabel, double startmasse, double ziel)
{
    Startmasse = Zahlfeld("Startmasse", startmasse);
    geschwindigkeit = Zahlfeld("geschwindigkeit", ziel);
    g->addWidget(new QLabel(startlabel, this), 0, 0);
    g->addWidget(Startmasse, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Zielgeschwindigkeit:"), this), 0, 2);
    g->addWidget(geschwindigkeit, 0, 3);
}

void TStufungDialog::ImpulsZeile(QGridLayout* g, int i, double wert, int spalte)
{
    const auto k = static_cast<std::size_t>(i - 1);
    impuls[k] = Zahlfeld(("impuls" + std::to_string(i)).c_str(), wert);
    // Stages 1 and 2 are always in use and share tag 0. Stage 3 gets 1 and stage 5 gets 3, the
    // index of the item with that many stages.
    MitTag(impuls[k], i <= 2 ? 0 : i - 2);
    // Stage 5's label has its colon on a second line.
    g->addWidget(new QLabel(i < 5 ? QStringLiteral("Spez Impuls Stufe %1:").arg(i)
                                  : QStringLiteral("Spez Impuls Stufe 5\n:"),
                            this),
                 i, spalte);
    g->addWidget(impuls[k], i, spalte + 1);
}

void TStufungDialog::TeilerZeilen(QGridLayout* g, const std::array<double, 4>& klein,
                                  const std::array<double, 4>& gross)
{
    for (int j = 1; j <= 4; ++j) {
        const auto k = static_cast<std::size_t>(j - 1);
        kteiler[k] = Zahlfeld(("kteiler" + std::to_string(j)).c_str(), klein[k]);
        gteiler[k] = Zahlfeld(("gteiler" + std::to_string(j)).c_str(), gross[k]);
        kteiler[k]->SetNachkommastellen(2);
        gteiler[k]->SetNachkommastellen(2);
        // Divider j lies between stages j and j+1, so divider 3 gets tag 2 and is enabled from the
        // item "4" upwards.
        MitTag(kteiler[k], j - 1);
        MitTag(gteiler[k], j - 1);
        // Rows 6 to 9, since the impulses take rows 1 to 5.
        const int zeile = 5 + j;
        g->addWidget(new QLabel(QStringLiteral("Kleinster Teiler Stufe %1/%2").arg(j).arg(j + 1), this), zeile, 0);
        g->addWidget(kteiler[k], zeile, 1);
        g->addWidget(new QLabel(QStringLiteral("Größter Teiler Stufe %1/%2").arg(j).arg(j + 1), this), zeile, 2);
        g->addWidget(gteiler[k], zeile, 3);
    }
}

bool TStufungDialog::GemeinsameFelderLesen(double& startmasse, double& ziel, std::array<double, 5>& imp,
                                           std::array<double, 4>& klein, std::array<double, 4>& gross)
{
    if (!FelderLesen({{Startmasse, &startmasse}, {geschwindigkeit, &ziel}}))
        return false;
    // Stops at the first refused field; values already read stay in the output arrays, so callers
    // must not use them after false.
    for (std::size_t k = 0; k < 5; ++k)
        if (!FelderLesen({{impuls[k], &imp[k]}}))
            return false;
    for (std::size_t k = 0; k < 4; ++k)
        if (!FelderLesen({{kteiler[k], &klein[k]}, {gteiler[k], &gross[k]}}))
            return false;
    return true;
}

void TStufungDialog::MitTag(QWidget* feld, int tag, bool checkbox)
{
    // Only the pointer is kept, and the tag takes effect at the next StufenzahlClick.
    tags_.push_back({feld, tag, checkbox});
}

void TStufungDialog::StufenzahlClick()
{
    const int index = StufenzahlIndex();
    // Without a choice the fields keep their state; going on with -1 would disable every
    // registered number field.
    if (index < 0)
        return;
    // Four stages are index 2: number fields with tags 0 to 2 are enabled and the impulse of stage
    // 5, tag 3, is not, while a check box with tag 3 is.
    for (const Tag& t : tags_)
        t.feld->setEnabled(t.tag <= index + (t.checkbox ? 1 : 0));
}

void TStufungDialog::NachDemLaden()
{
    // The restored stage count decides the fields as a click would.
    StufenzahlClick();
}

void TStufungDialog::ErgebnisAusgeben(const StufungErgebnis& r)
{
    QString ordner = letzter_ordner();
    if (ordner.isEmpty())
        ordner = QString::fromStdString(anwendung::Anwendungsdaten().Verzeichnis);
    if (ordner.isEmpty())
        ordner = QDir::homePath();
    const QString pfad = BerichtDateiWaehlen(this, QDir(ordner).filePath(QStringLiteral("Ergebnis.html")));
    if (!pfad.isEmpty()) {
        // Remembered before saving, so the next dialog starts in this folder even if the save
        // fails.
        letzter_ordner() = QFileInfo(pfad).absolutePath();
        std::string fehler;
        if (BerichtSpeichern(pfad.toStdString(), r.Bericht, fehler))
            DateiAnzeigen(this, pfad);
        else
            Meldung(fehler);
    }
    // Outside the test of the path, so the table is written even when the user cancels the report.
    AusgabeMainform(erg::ErgTab(), r.Zorbel, r.V);
    if (!r.Gefunden)
        Meldung(kKeineStufungGefunden, {}, Meldungsart::Information);
}
