/*
 * Adds the studies of the "Berechnen" menu to the ion-drive simulation window: the insertion,
 * sweeps shown as table or graphics, special tables and searches in one or two stages. The usual
 * path is to read the window's fields with Lesen, ask for the range in a dialog, call Vorbereiten
 * once the user has confirmed, and compute inside Ausfuehren, whose false result ends the command
 * before anything is shown. Runs share the window's single state, Zustand(), and take engine,
 * module and settings from the program-wide values after Vorbereiten. Progress is shown in the
 * window title.
 */
#include "lowthrust/ion/ionenberechnen_window.hpp"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "charts/bildfenster_window.hpp"
#include "core/zahlenformat.hpp"
#include "lowthrust/ion/einschwenken_dialog.hpp"
#include "lowthrust/ion/ionenoptimierung.hpp"
#include "lowthrust/ion/ionensimulation_dialog.hpp"
#include "lowthrust/ion/modulwahl_dialog.hpp"
#include "lowthrust/ion/triebwerkswahl_dialog.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/ausgabe/simeinstellungen.hpp"
#include "shell/ausgabe/tabellenform.hpp"
#include "shell/ausgabe/zentralkoerper.hpp"
#include "shell/rechner/ionentriebwerke_opt_dialog.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/menueleiste_qt.hpp"
#include "shell/rechner/simeinstellungen_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner/zentralkoerper_dialog.hpp"

namespace {
// Both the object name and the key by which Von finds the object; the two uses must agree.
const QString kName = QStringLiteral("IonenBerechnen");
const QString kTitel = QStringLiteral("Ionentriebwerksimulation");
}  // namespace

// The window is the Qt parent, so it deletes this object and the reference d_ needs no owner of
// its own.
TIonenBerechnen::TIonenBerechnen(TIonentriebwerkSimform& d) : QObject(&d), d_(d)
{
    setObjectName(kName);
    berechnen_menue();
    SichereDaten1 = Menuebefehl(d_.Menuepunkt(QStringLiteral("Bearbeiten")), "SichereDaten1",
                                QStringLiteral("Sichere Daten für zweistufige optimierung"),
                                [this] { SichereDaten1Click(); });
}

// Gives a null pointer when the window has no such extension; only direct children are searched.
TIonenBerechnen* TIonenBerechnen::Von(TIonentriebwerkSimform& d)
{
    return d.findChild<TIonenBerechnen*>(kName, Qt::FindDirectChildrenOnly);
}

void TIonenBerechnen::berechnen_menue()
{
    // After the window's "Simulation".
    QMenu* berechnen = d_.Menuepunkt(QStringLiteral("Berechnen"));
    Einschwenken1 = Menuebefehl(
        berechnen, "Einschwenken1", QStringLiteral("Einschwenken in Umlaufbahn"), [this] { EinschwenkenbuttonClick(); },
        QKeySequence(Qt::CTRL | Qt::Key_E));
    // Items without a command stay disabled, as in the main window.
    QAction* apo_peri = berechnen->addAction(QStringLiteral("Apo- und Perianpassung"));
    apo_peri->setObjectName(QStringLiteral("ApoPerianpassung1"));
    apo_peri->setEnabled(false);
    Tabelle1 = Menuebefehl(
        berechnen, "Tabelle1", QStringLiteral("Tabelle berechnen"), [this] { TabelleClick(); },
        QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T));
    Spezialtabellen1 = berechnen->addMenu(QStringLiteral("Spezialtabellen"));
    Spezialtabellen1->setObjectName(QStringLiteral("Spezialtabellen1"));
    // One row per special table: object name, menu text and the kind handed to
    // SpezialtabelleClick. A new kind needs a row here to be reachable from the menu.
    const struct {
        const char* name;
        const char* text;
        Spezialtabelle art;
    } spezial[] = {{"Ionentriebwerke1", "Ionentriebwerke", Spezialtabelle::Ionentriebwerke},
                   {"IonentriebwerkeDauer1", "Ionentriebwerke, Dauer konstant", Spezialtabelle::IonentriebwerkeDauer},
                   {"Nutzlast1", "Nutzlast", Spezialtabelle::Nutzlast},
                   {"Stromversorgung1", "Stromversorgung", Spezialtabelle::Stromversorgung},
                   {"WKg1", "W/kg", Spezialtabelle::WKg},
                   {"SpezImpuls1", "Spez. impuls", Spezialtabelle::SpezImpuls},
                   {"Dauer1", "Dauer", Spezialtabelle::Dauer},
                   {"Triebwerksanzahl1", "Triebwerksanzahl", Spezialtabelle::Triebwerksanzahl}};
    // The kind is copied into the command, because t and the local array are gone by the time the
    // user clicks.
    for (const auto& t : spezial)
        Menuebefehl(Spezialtabellen1, t.name, QString::fromUtf8(t.text),
                    [this, art = t.art] { SpezialtabelleClick(art); });
    Tabelleanzeigen1 = Menuebefehl(berechnen, "Tabelleanzeigen1", QStringLiteral("Tabelle anzeigen"),
                                   [this] { TabelleAnzeigenClick(); });
    Grafikenberechnen1 = Menuebefehl(berechnen, "Grafikenberechnen1", QStringLiteral("Grafiken berechnen"),
                                     [this] { Grafiken1Click(); });
    Grafikenanzeigen1 = Menuebefehl(berechnen, "Grafikenanzeigen1", QStringLiteral("Grafiken anzeigen"),
                                    [this] { GrafikenAnzeigenClick(); });
    Optimieren1 = Menuebefehl(berechnen, "Optimieren1", QStringLiteral("Optimieren"), [this] { Optimieren1Click(); });
    ZweistufenOptimierung1 = Menuebefehl(berechnen, "ZweistufenOptimierung1", QStringLiteral("Zweistufen Optimierung"),
                                         [this] { ZweistufenOptimierung1Click(); });
}

// ---------------------------------------------------------------------------
// The insertion

bool TIonenBerechnen::EinschwenkenbuttonClick()
{
    // The fields are read before any dialog opens, so a faulty entry ends the command at once.
    IonenSimEingabe e;
    if (!d_.Lesen(e))
        return false;
    TEinschwenkenFormEingabe eingabe(&d_);
    // The central body is chosen before the insertion window is shown, because that window's
    // radius buttons and the run itself depend on it. How this dialog is closed makes no
    // difference: the command goes on either way.
    HimmelskoerperEingabeForm()->exec();
    d_.KoerperAnzeigen();
    // At a moon the solar power refers to its planet's distance from the Sun.
    if (ZentralkoerperArt == AMond)
        ZentralkoerperAbstandMeter = PlanetAbstandSonneMeter;
    // Closing the dialog (its close box, Esc) cancels: only "&Ok" and the
    // table buttons start a run.
    if (eingabe.exec() != QDialog::Accepted)
        return false;
    EinschwenkEingabe ein;
    // Vorbereiten is reached only when the insertion fields are valid, so a faulty one ends the
    // command before the run is prepared.
    if (!eingabe.Eingabe(ein) || !d_.Vorbereiten(e))
        return false;
    // Holds copies, so all rows of a table start from the same engine, module and settings.
    const SpiralVorgaben v{IonenKoerper::Aktuell(), Ionentriebwerk, Ionentriebwerksmodul, Simeinstellungen,
                           IonenProtokoll::Aktuell(), e.Simdauer};
    // For a single insertion the range members may still be 0; Einschwenken does not look at them
    // in that mode.
    return d_.Ausfuehren([&] {
        Einschwenken(eingabe.Mode, d_.Zustand(), v, ein, eingabe.start, eingabe.ende, eingabe.step, erg::ErgTab());
    });
}

// ---------------------------------------------------------------------------
// The sweep and the special tables

bool TIonenBerechnen::sweep(int& parameter, std::vector<bool>& ausgaben)
{
    // Common part of the table and the graphics: asks for the parameter, the wanted outputs and
    // the range, then leaves the results in tabellenwerte_. The two references are set only after
    // the dialog was accepted, so callers must not use them when the result is false.
    IonenSimEingabe e;
    if (!d_.Lesen(e))
        return false;
    TIonentriebwerkeOptForm opt(&d_);
    opt.Optimierung(false);
    // A step not above 0 or an end below the start: one run at the start value.
    opt.EinzellaufErlauben(true);
    if (opt.exec() != QDialog::Accepted)
        return false;
    parameter = opt.Parameter();
    ausgaben = opt.Ausgaben();
    const double x0 = opt.Startwert->Value(), x1 = opt.Endwert->Value(), dx = opt.stepwert->Value();
    if (!d_.Vorbereiten(e))
        return false;
    const IonenKoerper k = IonenKoerper::Aktuell();
    const bool ok = d_.Ausfuehren([&] {
        TabellenwerteBerechnen(d_.Zustand(), e, k, Ionentriebwerk, Ionentriebwerksmodul, Simeinstellungen,
                               IonenProtokoll::Aktuell(), parameter, x0, x1, dx, tabellenwerte_,
                               [this](double x, double bis) { d_.setWindowTitle(QText(SweepTitel(x, bis))); });
    });
    // Restores the title the progress callback has overwritten, also after a failed run.
    d_.setWindowTitle(kTitel);
    return ok;
}

// Writes the sweep into the shared result table before showing it. The last step brings the
// simulation window back to the front, since showing the table may have covered it.
bool TIonenBerechnen::TabelleClick()
{
    int parameter = -1;
    std::vector<bool> ausgaben;
    if (!sweep(parameter, ausgaben))
        return false;
    erg::TTabellenformDaten& t = erg::Tabellenform();
    IonenTabelleSchreiben(tabellenwerte_, parameter, ausgaben, t.erg);
    TabelleAnzeigenClick();
    d_.activateWindow();
    return true;
}

// Shows what the shared table holds at the moment, without computing. While no display function is
// set, the command does nothing.
void TIonenBerechnen::TabelleAnzeigenClick()
{
    if (erg::Tabellenform().Zeigen)
        erg::Tabellenform().Zeigen();
}

// Runs the same sweep as TabelleClick but draws its rows, so tabellenwerte_ is overwritten here
// too.
bool TIonenBerechnen::Grafiken1Click()
{
    int parameter = -1;
    std::vector<bool> ausgaben;
    if (!sweep(parameter, ausgaben))
        return false;
    IonenSweepGrafik(tabellenwerte_, parameter, ausgaben);
    BildfensterNeu(false);
    return true;
}

// Without a picture window there is nothing to show. raise() is needed because show() does not
// bring a window to the front that is already visible behind others.
void TIonenBerechnen::GrafikenAnzeigenClick()
{
    if (ShowImageForm) {
        ShowImageForm->show();
        ShowImageForm->raise();
    }
}

bool TIonenBerechnen::SpezialtabelleClick(Spezialtabelle art)
{
    IonenSimEingabe e;
    if (!d_.Lesen(e))
        return false;
    // Which of the two inputs counts depends on the kind: Ionentriebwerke asks for neither,
    // IonentriebwerkeDauer fills `dauer`, and the other kinds fill `werte`. The unused one stays
    // empty or 0.
    std::vector<double> werte;
    double dauer = 0;
    if (art == Spezialtabelle::IonentriebwerkeDauer) {
        bool ok = false;
        const QString text = QInputDialog::getText(&d_, QStringLiteral("Dauer eingeben"),
                                                   QStringLiteral("Gewünschte Dauer in Tagen:"), QLineEdit::Normal,
                                                   QString(), &ok);
        // Cancelling and a text that is no number both end the command without a message; a number
        // outside the allowed range is reported by the check that follows.
        if (!ok || !zahlen::TextZuZahl(text.trimmed().toStdString(), dauer))
            return false;
        if (d_.Meldung(SpezialDauerPruefen(dauer)))
            return false;
    } else if (art != Spezialtabelle::Ionentriebwerke) {
        anwendung::TDateneingabeFormular bereich(&d_);
        bereich.Option->hide();
        if (bereich.exec() != QDialog::Accepted)
            return false;
        const double start = bereich.Start->Value(), ende = bereich.Ende->Value(), schritt = bereich.Schrittweite->Value();
        // The range is checked before SweepWerte expands it into single values. Meldung returns
        // true when there was an error to show, which ends the command.
        if (d_.Meldung(SpezialBereichPruefen(start, ende, schritt)))
            return false;
        werte = SweepWerte(start, ende, schritt);
    }
    if (!d_.Vorbereiten(e))
        return false;
    const SpezialVorgaben v{e, IonenKoerper::Aktuell(), Ionentriebwerk, Ionentriebwerksmodul, Simeinstellungen,
                            IonenProtokoll::Aktuell()};
    const bool ok = d_.Ausfuehren([&] {
        SpezialtabelleBerechnen(art, d_.Zustand(), v, Ionentriebwerk, werte, dauer, erg::Tabellenform(),
                                [this](const std::string& titel) { d_.setWindowTitle(QText(titel)); });
    });
    // Set before the result is examined, so that the progress title disappears after a failed run
    // as well.
    d_.setWindowTitle(QText(SpezialtabelleEndtitel(art)));
    if (!ok)
        return false;
    TabelleAnzeigenClick();
    d_.activateWindow();
    return true;
}

// ---------------------------------------------------------------------------
// The searches

bool TIonenBerechnen::Optimieren1Click() { return optimieren(false); }

// Both search commands share optimieren; the flag decides whether a trial is a complete single run
// or a second stage flown on top of the saved first one.
bool TIonenBerechnen::ZweistufenOptimierung1Click() { return optimieren(true); }

// Puts the first stage into the window's state. The two-stage search relies on it and refuses to
// start while z.zweitestufe is not set, so this command has to come before it.
bool TIonenBerechnen::SichereDaten1Click()
{
    IonenSimEingabe e;
    if (!d_.Vorbereiten(e))
        return false;
    return d_.Rechnen([&] {
        Stufe1Sichern(d_.Zustand(), e, IonenKoerper::Aktuell(), Ionentriebwerk, Ionentriebwerksmodul,
                      Simeinstellungen, IonenProtokoll::Aktuell());
    });
}

bool TIonenBerechnen::optimieren(bool zweistufig)
{
    IonenLaufZustand& z = d_.Zustand();
    // Tested before fields and dialog, so the user does not enter a search that cannot start.
    if (zweistufig && !z.zweitestufe) {
        d_.Meldung(kStufe1Fehlt, {}, TRechnerDialog::Meldungsart::Fehler);
        return false;
    }
    IonenSimEingabe e;
    if (!d_.Lesen(e))
        return false;
    TIonentriebwerkeOptForm opt(&d_);
    opt.Optimierung(true);
    if (opt.exec() != QDialog::Accepted)
        return false;
    const int item = opt.Parameter();
    const int ausgabe = opt.Optimierungsziel();
    // In a search the field that otherwise holds the step of a sweep supplies the third value of
    // IonenSuche.
    const double x0 = opt.Startwert->Value(), x1 = opt.Endwert->Value(), ziel = opt.stepwert->Value();
    if (!d_.Vorbereiten(e))
        return false;
    const IonenKoerper k = IonenKoerper::Aktuell();
    // The second stage is set up once, before the search; each trial then applies its own x to it
    // in ZweistufenAuswertung.
    TSimType stufe2;
    if (zweistufig)
        SimdatenSetzen(e, k, Ionentriebwerk, Ionentriebwerksmodul, Simeinstellungen, IonenProtokoll::Aktuell(),
                       z.NoUpdate, stufe2);
    // Declared outside the lambda because the best value and the points are needed after the run.
    IonenSuchergebnis r;
    const bool ok = d_.Ausfuehren([&] {
        r = IonenSuche(
            x0, x1, ziel,
            [&](double x) {
                if (zweistufig)
                    ZweistufenAuswertung(z, stufe2, e, k, Ionentriebwerk, item, x);
                else
                    IonenEinzellauf(z, e, k, Ionentriebwerk, Ionentriebwerksmodul, Simeinstellungen,
                                    IonenProtokoll::Aktuell(), item, x, true);
                // The dialog counts its targets from 0, Ausgabewert one higher: the first choice,
                // 0, asks for value 1.
                return Ausgabewert(ausgabe + 1, z);
            },
            [this](double x, double dx) { d_.setWindowTitle(QText(SuchTitel(x, dx))); });
    });
    d_.setWindowTitle(kTitel);
    // A failed or stopped search writes nothing back, so the inputs stay as the user left them.
    if (!ok || r.Angehalten)
        return false;
    zurueckschreiben(item, r.Bester, zweistufig);
    // Has to follow zurueckschreiben, which may just have put the best value into a field of this
    // form.
    IonentriebwerkSimSettingsForm()->SimWerteSetzen();
    if (d_.ZeigeGrafik1->isChecked()) {
        // Drawn from the points the search itself visited, so no further run is needed.
        IonenSuchGrafik(r.Punkte, item, ausgabe, k.F);
        BildfensterNeu(false);
        d_.activateWindow();
    }
    return true;
}

// Carries the best value of a search to the place the next run takes it from. The numbers are
// those of the dialog's parameter list, which also went into the trials: a change to that list
// must be made here too, or the value ends up in the wrong field.
void TIonenBerechnen::zurueckschreiben(int item, double x, bool zweistufig)
{
    TIonentriebwerkSimSettingsForm* s = IonentriebwerkSimSettingsForm();
    switch (item) {
        case 0: {
            SetzeSpezifischerImpuls(x);
            // The engine dialog takes the re-rated engine too (thrust and flow
            // for the new exhaust velocity at its power and efficiency), as
            // every run reads the engine from it.
            TIonentriebwerksSelectForm* t = IonentriebwerksSelectForm();
            t->spezimpulsval->SetValue(x);
            // The flow is derived only if the thrust could be, and the engine is taken over only
            // if both succeeded, so a half-derived engine is not used.
            if (t->Ableiten(Ableitung::Schub) && t->Ableiten(Ableitung::Treibstoff))
                t->SetzeIonentriebwerksWerte();
            // Comes after the engine dialog has handed over its values, so that the run record
            // gets the re-rated engine.
            if (zweistufig)
                d_.Zustand().Simrecord.Ionentriebwerk.Triebwerk = Ionentriebwerk;
            break;
        }
        case 1:
            d_.Zustand().Simrecord.Ionentriebwerk.Modul.Stromversorgung = x;
            break;
        case 2:
            d_.startgeschwindigkeit->SetValue(x);
            break;
        case 3:
            d_.Startentfernung->SetValue(x);
            break;
        case 4:
            d_.Zielentfernung->SetValue(x);
            break;
        case 5:
        case 6:
            (item == 5 ? s->Minimaldistanz : s->Maximaldistanz)->SetValue(x);
            // After a single-stage search the box is cleared; a two-stage search leaves it as the
            // user set it.
            if (!zweistufig)
                s->DistanzChecked->setChecked(false);
            break;
        case 7:
            s->Perihel->SetValue(x);
            break;
        case 8:
            s->Aphel->SetValue(x);
            break;
        default:  // duration, target speed and angle are not written back
            break;
    }
}
