/*
 * Connects the ascent designer's window to the searches, sweeps, comparisons and report that run
 * without one. One QObject hung on the designer window fills its menus, and each command follows
 * much the same path: ask for values in a dialog, have the window read its fields, run the
 * calculation, then show table, charts or a question. The long calculations go through schleife(),
 * which shares two flags with the event filter so that a window closed during a run gets no
 * follow-up. Charts reach the screen through the callback from anzeige(), progress reaches the
 * title bar through melder(). Dialog values must be collected before the loop starts, and the
 * result is used only after schleife() returned true.
 */
#include "ascent/analysis/aufstiegsanalyse_window.hpp"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QInputDialog>
#include <QListWidget>
#include <QMenu>
#include <QSpinBox>

#include "ascent/analysis/apozuenddistanz_dialog.hpp"
#include "ascent/analysis/parametersuche_dialog.hpp"
#include "ascent/analysis/stufenfuellung_dialog.hpp"
#include "ascent/designer/aufstiegsdesigner_window.hpp"
#include "charts/bildfenster_window.hpp"
#include "charts/grafik_render_qt.hpp"
#include "core/keepalive.hpp"
#include "shell/anwendung_dienste.hpp"
#include "shell/datei_anzeigen_qt.hpp"
#include "shell/rechner/frage_box_dialog.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/tabellenform_window.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "vehicles/model/html_rahmen.hpp"
#include "vehicles/model/zorbel_liste_qt.hpp"

// The designer window becomes the QObject parent and so deletes this object with itself; nobody
// else has to own it. The object name set here is the key by which Von() finds the instance again,
// so both strings must stay equal.
TAufstiegsanalyse::TAufstiegsanalyse(TAufstiegsbahnEingabeForm& d) : QObject(&d), d_(d)
{
    setObjectName(QStringLiteral("Aufstiegsanalyse"));
    menues_bauen();
    d_.installEventFilter(this);
}

// Looks only among the window's direct children and returns null when no analysis object has been
// created for it, so a caller has to test the result.
TAufstiegsanalyse* TAufstiegsanalyse::Von(TAufstiegsbahnEingabeForm& d)
{
    return d.findChild<TAufstiegsanalyse*>(QStringLiteral("Aufstiegsanalyse"), Qt::FindDirectChildrenOnly);
}

bool TAufstiegsanalyse::eventFilter(QObject* o, QEvent* e)
{
    // Closed while a loop runs: the window closes once the loop has ended,
    // so nothing may follow the loop (no question, no chart, no dialog).
    if (o == &d_ && e->type() == QEvent::Close && in_schleife_)
        schliesst_ = true;
    // The close event is only noted, not swallowed: it goes on to the window, which decides itself
    // when to close.
    return QObject::eventFilter(o, e);
}

// ---------------------------------------------------------------------------
// Menus

void TAufstiegsanalyse::menues_bauen()
{
    datei_menue();
    optimieren_menue();
    parameter_menue();
    grafik_menue();
    vergleich_menue();
}

// Inserts the command before `vor`; with a null `vor` QMenu appends it at the end. An empty
// `taste` leaves the action without a shortcut, hence the test of its first character. The menu
// owns the action, while the connection is bound to this object and ends with it. The inner lambda
// drops the checked flag that triggered passes along.
QAction* TAufstiegsanalyse::befehl(QMenu* menue, const char* name, const char* text, std::function<void()> f,
                                   const char* taste, QAction* vor)
{
    auto* a = new QAction(QString::fromUtf8(text), menue);
    a->setObjectName(QString::fromLatin1(name));
    if (*taste)
        a->setShortcut(QKeySequence(QString::fromLatin1(taste)));
    connect(a, &QAction::triggered, this, [f = std::move(f)] { f(); });
    menue->insertAction(vor, a);
    return a;
}

void TAufstiegsanalyse::datei_menue()
{
    // "HTML Export" before the closing command.
    QMenu* datei = d_.Menue(QStringLiteral("&Datei"));
    QAction* schliessen = d_.Aktion(QStringLiteral("Schliessen"));
    befehl(datei, "HTMLExport1", "HTML Export", [this] { HTMLExport1Click(); }, "Ctrl+Alt+H", schliessen);
    // Inserted after the export command but before the same anchor, so the separator lands between
    // the export and the closing command. Without an anchor there is nothing to separate.
    if (schliessen)
        datei->insertSeparator(schliessen);
}

void TAufstiegsanalyse::optimieren_menue()
{
    // The searches before the choice of what they vary.
    QMenu* optimieren = d_.Menue(QStringLiteral("&Optimieren"));
    // The anchor is fetched before anything is inserted, because afterwards first() would be one
    // of the new commands. Inserting each entry before this same anchor keeps them in the order of
    // the calls; in an empty menu the anchor is null and they are simply appended.
    QAction* erste = optimieren->actions().isEmpty() ? nullptr : optimieren->actions().first();
    befehl(optimieren, "Perigaeumgraph", "Optimieren Perigäum", [this] { Optimieren(Suchziel::Perigaeum); },
           "Ctrl+P", erste);
    befehl(optimieren, "OptimierenApogaeum", "Optimieren Apogäum", [this] { Optimieren(Suchziel::Apogaeum); }, "",
           erste);
    befehl(optimieren, "OptApoPeri", "Optimieren Perigäum/Apogäum", [this] { Optimieren(Suchziel::ApoPeri); },
           "Ctrl+A", erste);
    befehl(optimieren, "OptimiereC3", "Optimiere C3", [this] { Optimieren(Suchziel::C3); }, "", erste);
    optimieren->insertSeparator(erste);
    befehl(optimieren, "LetzteStufeteilbefuellen", "Letzte Stufe teilbefüllen",
           [this] { LetzteStufeteilbefuellenClick(); }, "", erste);
    befehl(optimieren, "DistanzApoOpt", "Zünddistanz bei Apo optimieren", [this] { DistanzApoOptClick(); }, "",
           erste);
    if (erste)
        optimieren->insertSeparator(erste);
}

void TAufstiegsanalyse::parameter_menue()
{
    QMenu* parameter = d_.Menue(QStringLiteral("&Parameter verändern"));
    // The lambda keeps a reference to the table entry, not a copy. That holds because
    // Parametersweeps is a constant array with static lifetime; a temporary list in its place
    // would leave the commands with dangling references.
    for (const TParametersweep& s : Parametersweeps)
        befehl(parameter, s.name, s.text, [this, &s] { ParameterVariieren(s); });
}

void TAufstiegsanalyse::grafik_menue()
{
    QMenu* grafik = d_.Menue(QStringLiteral("&Grafik"));
    for (const TGrafikbefehl& g : Grafikbefehle) {
        QMenu* ziel = grafik;
        if (*g.untermenue) {
            // A submenu is created by the first table entry that names it and found again by the
            // later ones. Its object name is the untranslated table text, and the search covers
            // direct children of the chart menu only.
            ziel = grafik->findChild<QMenu*>(QString::fromUtf8(g.untermenue), Qt::FindDirectChildrenOnly);
            if (!ziel) {
                ziel = grafik->addMenu(QString::fromUtf8(g.untermenue));
                ziel->setObjectName(QString::fromUtf8(g.untermenue));
            }
        }
        if (g.trenner)
            ziel->addSeparator();
        // This command has no table entry of its own since it needs a dialog and a loop. It is
        // hooked in just ahead of the Bahn entry, and goes to the chart menu itself even if that
        // entry belongs to a submenu.
        if (g.art == Laufgrafik::Bahn)
            befehl(grafik, "BahnneigungAzimut1", "Bahnneigung/Azimut", [this] { BahnneigungAzimut1Click(); });
        // The kind is copied into the lambda.
        befehl(ziel, g.name, g.text, [this, art = g.art] { Grafik(art); }, g.taste);
    }
}

void TAufstiegsanalyse::vergleich_menue()
{
    QMenu* vergleich = d_.Menue(QStringLiteral("&Vergleichsgrafik"));
    // Opening the menu: the runs of the comparisons are no full runs.
    connect(vergleich, &QMenu::aboutToShow, this, [this] { d_.Designer.ShowTabwindow = false; });
    static const struct {
        const char* name;
        const char* text;
        Vergleichsgroesse g;
    } groessen[] = {{"VergleichHoehe", "Höhe", Vergleichsgroesse::Hoehe},
                    {"VergleichBeschleunigung", "Beschleunigung", Vergleichsgroesse::Beschleunigung},
                    {"VergleichGeschwindigkeit", "Geschwindigkeit", Vergleichsgroesse::Geschwindigkeit},
                    {"VergleichSchub", "Schub", Vergleichsgroesse::Schub},
                    {"VergleichLuftwiderstand", "Luftwiderstand", Vergleichsgroesse::Luftwiderstand},
                    {"VergleichGeoBreite", "Geografische Breite", Vergleichsgroesse::GeoBreite}};
    for (const auto& g : groessen)
        befehl(vergleich, g.name, g.text, [this, groesse = g.g] { VergleichsGrafik(groesse); });
    befehl(vergleich, "Nutzlasten1", "Nutzlasten", [this] { Nutzlasten1Click(); });
    befehl(vergleich, "Aufsteigsprofil1", "Aufsteigsprofil", [this] { Aufsteigsprofil1Click(); });
}

// ---------------------------------------------------------------------------
// Helpers

bool TAufstiegsanalyse::schleife(const std::function<void()>& f)
{
    in_schleife_ = true;
    schliesst_ = false;
    const bool ok = d_.Schleife(f);
    in_schleife_ = false;
    return ok && !schliesst_;
}

TSchleifenmelder TAufstiegsanalyse::melder()
{
    TSchleifenmelder m;
    m.Titel = [this](const std::string& t) { d_.setWindowTitle(QText(t)); };
    return m;
}

// Makes one callback per command. The flag sits behind a shared_ptr because a std::function may be
// copied, and all copies must agree on which chart is the first. Only that one clears the old
// picture windows: with three charts there is one clearing and three new windows, so the charts of
// a command stand side by side.
TGrafikZeigen TAufstiegsanalyse::anzeige()
{
    auto erste = std::make_shared<bool>(true);
    return [this, erste](bool aspekt) {
        if (*erste)
            BildfensterAlleFreigeben();
        *erste = false;
        BildfensterNeu(aspekt);
        // A sweep shows up to four charts in a row after its last run: the
        // windows react between them (its loop's lock still holds), not only
        // after the last one.
        if (in_schleife_)
            KeepAliveJetzt();
    };
}

void TAufstiegsanalyse::tabellenfenster_zeigen()
{
    if (erg::TTabellenform* t = erg::TabellenformFenster()) {
        t->ResizeTable();
        t->show();
    }
}

// ---------------------------------------------------------------------------
// Searches and sweeps

void TAufstiegsanalyse::Optimieren(Suchziel ziel)
{
    TAufstiegsdesigner& d = d_.Designer;
    // The order matters: a refusal before the first run is reported without the fields being read
    // at all.
    if (d_.Meldung(ErstSimulieren(d)) || !d_.FelderLesen())
        return;
    TSuchergebnis e;
    if (!schleife([&] { e = Umlenkpunktsuche(d, ziel, melder()); }))
        return;
    if (d_.Meldung(e.Fehler))
        return;
    tabellenfenster_zeigen();
    // The text is built from the optimisation state the search left in the run context, so it has
    // to be made before the confirmed run below uses that context again.
    const TSuchfrage frage = OptErgebnisMeldung(e, d.Lauf->Optimierung, ziel);
    if (FrageBox(&d_, QStringLiteral("Optimierung"), QText(frage.Text), false) == FrageAntwort::Ja) {
        // The programme must be in the window before the run, which is meant to fly the angles
        // just found.
        d_.WinkelprogrammAnzeigen(e.Programm);
        d_.SimulationDurchfuehren(true, frage.Ereignisse);
    }
    d_.setWindowTitle(QStringLiteral("Optimierung beendet"));
}

void TAufstiegsanalyse::ParameterVariieren(const TParametersweep& s)
{
    TAufstiegsdesigner& d = d_.Designer;
    if (d_.Meldung(ErstSimulieren(d)))
        return;
    TSweepvorgabe v;
    {
        TFreiflugphaseForm f(&d_);
        if (f.Zeigen(static_cast<Suchvariante>(s.variante)) != QDialog::Accepted)
            return;
        v.Start = f.Startsec->Value();
        v.Ende = f.Endsec->Value();
        v.Schritt = f.Schrittweite->Value();
        v.Stufe = f.Stage->value();
        v.Zeitpunktadjust = f.Zeitpunktadjust->isChecked();
        // Bounded by the six flags of TSweepvorgabe as well as by the list, so a shorter list
        // leaves the remaining charts switched off and a longer one cannot write past the array.
        for (int i = 0; i < 6 && i < f.Options->count(); ++i)
            v.Grafiken[static_cast<std::size_t>(i)] = f.Options->item(i)->checkState() == Qt::Checked;
    }
    if (!d_.FelderLesen())
        return;
    TSweepergebnis e;
    // The leading :: picks the free function; without it the name would resolve to this member.
    if (!schleife([&] { e = ::ParameterVariieren(d, s, v, anzeige(), melder()); }))
        return;
    if (d_.Meldung(e.Fehler) || !e.Gelaufen)
        return;
    const std::optional<QString> antwort =
        d_.EingabeFrage(QString::fromUtf8(s.titel), QString::fromUtf8(s.frage), QText(e.Erweitert));
    const std::string text = antwort ? antwort->toStdString() : std::string();
    // Called even when the question was cancelled. A null pointer then becomes KeinWert, on which
    // the start-value sweeps put the old value back; a text that is no number gives -1 instead.
    // Returning early on a cancel would leave the designer without that restoring step.
    ParameterUebernehmen(d, s, v.Stufe, SweepAntwort(antwort ? &text : nullptr), e);
    d_.FelderAnzeigen();
}

void TAufstiegsanalyse::LetzteStufeteilbefuellenClick()
{
    TAufstiegsdesigner& d = d_.Designer;
    if (d_.Meldung(ErstSimulieren(d)))
        return;
    double von = 0, bis = 0, schritt = 0;
    {
        TStufenFuellungsForm f(&d_);
        if (f.exec() != QDialog::Accepted)
            return;
        von = f.Startsec->Value();
        bis = f.Endsec->Value();
        schritt = f.Schrittweite->Value();
    }
    if (!d_.FelderLesen())
        return;
    TFuellergebnis e;
    if (!schleife([&] { e = StufeTeilbefuellen(d, von, bis, schritt, anzeige(), melder()); }))
        return;
    if (d_.Meldung(e.Fehler) || !e.Gelaufen)
        return;
    tabellenfenster_zeigen();
    const std::optional<QString> antwort = d_.EingabeFrage(QStringLiteral("Teilbefüllte Stufe"),
                                                           QStringLiteral("Wie voll soll die Stufe befüllt werden?"),
                                                           QText(e.Erweitert));
    double p = 0;
    // A text that is no number changes nothing.
    if (antwort && zahlen::TextZuZahl(antwort->toStdString(), p)) {
        // e supplies the full stage's figures, so p is a share of the full load and not of the
        // last trial's. With 20000 of propellant at 100 %, an answer of 75 gives 15000 plus the
        // dry mass, and three quarters of the burn time. A refused level leaves the fields as they
        // are.
        if (d_.Meldung(FuellungUebernehmen(d, e, p)))
            return;
        d_.FelderAnzeigen();
    }
}

// Works in two guarded loops with the dialog between them: the first run supplies the proposal and
// the record and rows from which every trial of the second starts. a therefore has to live across
// both.
void TAufstiegsanalyse::DistanzApoOptClick()
{
    TAufstiegsdesigner& d = d_.Designer;
    if (d_.Meldung(ApozuendungPruefen(d)) || !d_.FelderLesen())
        return;
    TApozuendung a;
    if (!schleife([&] { a = ApozuendungVorbereiten(d); }))
        return;
    double start = 0, ende = 0, schritt = 0;
    {
        TApozuenddistanz f(&d_);
        // The proposal spans last height to apogee in 20 steps: from 200 km to 600 km the step is
        // 20 km.
        f.Start->SetValue(a.Start);
        f.Ende->SetValue(a.Ende);
        f.Schrittweite->SetValue(a.Schritt);
        if (f.exec() != QDialog::Accepted)
            return;
        start = f.Start->Value();
        ende = f.Ende->Value();
        schritt = f.Schrittweite->Value();
    }
    Eingabefehler fehler;
    // With that proposal the heights 200, 220 and so on to 580 are tried; 600 is left out because
    // the limit is the smaller of the end and the apogee less 1, here 599.
    if (!schleife([&] { ApozuendungVariieren(d, a, start, ende, schritt, fehler, melder()); }))
        return;
    d_.Meldung(fehler);
}

// ---------------------------------------------------------------------------
// Charts

void TAufstiegsanalyse::Grafik(Laufgrafik art) { GrafikZeigen(LaufgrafikErstellen(art, d_.Designer), anzeige()); }

void TAufstiegsanalyse::BahnneigungAzimut1Click()
{
    double start = 0, ende = 0, schritt = 0;
    {
        anwendung::TDateneingabeFormular f(&d_);
        // The shared input form carries an option that this command does not evaluate.
        f.Option->hide();
        if (f.exec() != QDialog::Accepted)
            return;
        start = f.Start->Value();
        ende = f.Ende->Value();
        schritt = f.Schrittweite->Value();
    }
    if (!d_.FelderLesen())
        return;
    Eingabefehler fehler;
    Grafikanzeige g = Grafikanzeige::Keine;
    const bool ok = schleife([&] { g = BahnneigungAzimut(d_.Designer, start, ende, schritt, fehler, melder()); });
    // ok is tested first, so no message box opens over a window that is about to close.
    if (!ok || d_.Meldung(fehler))
        return;
    GrafikZeigen(g, anzeige());
}

void TAufstiegsanalyse::VergleichsGrafik(Vergleichsgroesse groesse)
{
    const std::optional<std::vector<int>> nummern = ZorbelnAuswaehlen(&d_);
    if (!nummern)
        return;
    // Old charts go before the loop, so they also vanish when the comparison ends without a new
    // one.
    BildfensterAlleFreigeben();
    TSchleifenmelder m = melder();
    m.NachLauf = [this] {
        // The vehicle just run is shown while the next one runs.
        d_.FelderAnzeigen();
        d_.ZorbelnlisteAktualisieren();
    };
    Grafikanzeige g = Grafikanzeige::Keine;
    const bool ok = schleife([&] { g = ::Vergleichsgrafik(d_.Designer, groesse, *nummern, m); });
    // Tested apart from ok: the runs change which vehicle the designer holds, so fields and list
    // are brought up to date even after a loop that failed, but not in a window that is closing.
    // The chart alone depends on ok.
    if (schliesst_)
        return;
    d_.FelderAnzeigen();
    d_.ZorbelnlisteAktualisieren();
    if (ok)
        GrafikZeigen(g, anzeige());
}

void TAufstiegsanalyse::Nutzlasten1Click()
{
    bool ok = false;
    const QString text = QInputDialog::getText(&d_, QStringLiteral("Bis zu welcher Nutzlast?"),
                                               QStringLiteral("Minimale Nutzlast"), QLineEdit::Normal, QString(), &ok);
    if (!ok || !d_.FelderLesen())
        return;
    double bis = 0;
    // An entry that is no number counts as 0.
    if (!zahlen::TextZuZahl(text.toStdString(), bis))
        bis = 0;
    Grafikanzeige g = Grafikanzeige::Keine;
    const bool gelaufen = schleife([&] { g = Nutzlastvergleich(d_.Designer, bis, melder()); });
    // As in the vehicle comparison, a closing window gets nothing more, while a failed loop still
    // has the fields refreshed.
    if (schliesst_)
        return;
    d_.FelderAnzeigen();
    if (gelaufen)
        GrafikZeigen(g, anzeige());
}

void TAufstiegsanalyse::Aufsteigsprofil1Click()
{
    const std::optional<std::vector<int>> nummern = ZorbelnAuswaehlen(&d_);
    if (!nummern)
        return;
    BildfensterAlleFreigeben();
    Grafikanzeige g = Grafikanzeige::Keine;
    // Goes through Rechnen instead of schleife(), so in_schleife_ stays false and no progress is
    // reported.
    if (!d_.Rechnen([&] { g = Aufstiegsprofilvergleich(d_.Designer, *nummern); }))
        return;
    d_.FelderAnzeigen();
    d_.ZorbelnlisteAktualisieren();
    GrafikZeigen(g, anzeige());
}

// ---------------------------------------------------------------------------
// HTML report

void TAufstiegsanalyse::HTMLExport1Click()
{
    TAufstiegsdesigner& d = d_.Designer;
    if (d.Zorbelnindex() == 0)
        return;
    TBerichtsabschnitte abschnitte{};
    {
        anwendung::TAuswahlformular auswahl(&d_);
        auswahl.setWindowTitle(QStringLiteral("Zorbelnauswahl"));
        for (const char* t : Berichtsabschnitte)
            auswahl.EintragHinzufuegen(QString::fromUtf8(t), true);
        if (auswahl.exec() != QDialog::Accepted)
            return;
        // The dialog's items were added in the order of Berichtsabschnitte, so the row number is
        // also the section's index.
        for (int i = 0; i < 7 && i < auswahl.liste->count(); ++i)
            abschnitte[static_cast<std::size_t>(i)] = auswahl.liste->item(i)->checkState() == Qt::Checked;
    }
    if (!d_.FelderLesen())
        return;
    BildfensterAlleFreigeben();
    std::string bericht;
    // Passed as a function because the report needs the picture of whatever chart is current at
    // the moment it asks, encoded as base64 text.
    const auto png = [] { return GrafikPngDaten(true).toBase64().toStdString(); };
    if (!schleife([&] { bericht = AufstiegsberichtErstellen(d, abschnitte, png); }))
        return;
    d_.FelderAnzeigen();
    // Only the section with index 2 brings up the table window.
    if (abschnitte[2])
        tabellenfenster_zeigen();
    const QString ordner = QText(anwendung::Anwendungsdaten().Verzeichnis);
    // Without a configured data directory the file dialog proposes the home directory. An empty
    // path coming back ends the command, and the finished report is dropped.
    const QString pfad = BerichtDateiWaehlen(&d_, QDir(ordner.isEmpty() ? QDir::homePath() : ordner)
                                                      .filePath(QText(BerichtDateiname(d.Bezeichnung))));
    if (pfad.isEmpty())
        return;
    std::string fehler;
    if (BerichtSpeichern(pfad.toStdString(), bericht, fehler))
        DateiAnzeigen(&d_, pfad);
    else
        d_.Meldung(fehler);
}

