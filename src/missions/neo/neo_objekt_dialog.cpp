/*
 * Carries a near-Earth-object window through loading a file and running a command. Laden fills
 * Objekt and then calls ObjektGeladen, where the derived window updates its fields. NeoLauf locks
 * the buttons and executes the given function, while the progress row reads Fortschritt through a
 * callback, so whatever the function writes there appears on screen. GrafikZeigen is for
 * afterwards, once the command has prepared its chart.
 */
#include "missions/neo/neo_objekt_dialog.hpp"

#include "charts/bildfenster_window.hpp"
#include "platform/ordner.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/laufanzeige_widget.hpp"

#include <QPushButton>

TNeoDialog::TNeoDialog(QWidget* parent, const QString& name, const QString& sektion, const QString& titel)
    : TRechnerDialog(parent, name, titel)
{
    SetWerteSektion(sektion);
    // The callback has a side effect: each query also puts a pending progress caption on the
    // window. The derived window must place this widget in its own layout.
    Laufanzeige = new TLaufanzeige(this, [this] {
        TitelUebernehmen();
        return TLaufanzeige::Stand{Fortschritt.Anteil(), QText(Fortschritt.text)};
    });
}

void TNeoDialog::Befehlsknoepfe(std::initializer_list<QPushButton*> knoepfe) { knoepfe_.assign(knoepfe); }

bool TNeoDialog::Laden(const DateiOeffnenVorgabe& vorgabe)
{
    const QString pfad = DateiMitVorgabeWaehlen(this, vorgabe);
    // An empty path means the dialog was cancelled, which ends quietly.
    if (pfad.isEmpty())
        return false;
    if (!Rechnen([&] { NeoObjektLaden(pfad.toStdString(), Objekt, erg::ErgTab()); }))
        return false;
    // Called only after success, so fields taken from the object never follow a refused file.
    ObjektGeladen();
    return true;
}

bool TNeoDialog::Geladen()
{
    if (Objekt.loaded)
        return true;
    Meldung(NeoNichtGeladen, {}, Meldungsart::Fehler);
    return false;
}

bool TNeoDialog::NeoLauf(QPushButton* knopf, const std::function<void()>& lauf)
{
    // The window takes no input while a run lasts.
    Laufvorgaben v{.felder = true, .anzeige = Laufanzeige};
    // The pressed button is added by itself, so it is locked even if it was not passed to
    // Befehlsknoepfe.
    v.sperren << knopf;
    for (QPushButton* k : knoepfe_)
        v.sperren << k;
    Fortschritt = NeoFortschritt{};
    // Remembered before the start, because the progress callback may replace the caption during
    // the run.
    const QString titel = windowTitle();
    const bool ok = Lauf(v, [&] {
        // The run record the progress points to ends with the computation,
        // also when it throws.
        struct Loesen {
            NeoFortschritt& f;
            ~Loesen() { f.lauf = nullptr; }
        } loesen{Fortschritt};
        lauf();
    });
    // A progress caption ends with the run.
    setWindowTitle(titel);
    // Clearing the record also drops fenstertitel; otherwise a later query of the progress row
    // would bring the old caption back.
    Fortschritt = NeoFortschritt{};
    return ok;
}

void TNeoDialog::TitelUebernehmen()
{
    if (!Fortschritt.fenstertitel.empty())
        setWindowTitle(QText(Fortschritt.fenstertitel));
}

void TNeoDialog::GrafikZeigen(bool keepaspekt)
{
    NeoGrafikVorgaben(keepaspekt);
    BildfensterNeu(keepaspekt, this);
}

DateiOeffnenVorgabe NeoHorizonsDateien()
{
    DateiOeffnenVorgabe v;
    v.ordner = QString::fromStdString(DownloadOrdner());
    v.filter = {QStringLiteral("Horizons Dateien (horizons_result*.txt)"), QStringLiteral("Alle Dateien (*.*)")};
    return v;
}
