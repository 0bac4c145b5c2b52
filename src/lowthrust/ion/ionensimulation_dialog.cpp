#include "lowthrust/ion/ionensimulation_dialog.hpp"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "charts/bildfenster_window.hpp"
#include "charts/grafikeinstellungen_dialog.hpp"
#include "core/keepalive.hpp"
#include "core/simulation/simulation.hpp"
#include "core/zahlenformat.hpp"
#include "lowthrust/ion/einschwenken_dialog.hpp"
#include "lowthrust/ion/ionengrafik.hpp"
#include "lowthrust/ion/modulwahl_dialog.hpp"
#include "lowthrust/ion/triebwerkswahl_dialog.hpp"
#include "shell/ausgabe/ergebnis_export.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/ausgabe/simeinstellungen.hpp"
#include "shell/ausgabe/tabellenform.hpp"
#include "shell/ausgabe/zentralkoerper.hpp"
#include "shell/rechner/ionentriebwerke_opt_dialog.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/laufanzeige_widget.hpp"
#include "shell/rechner/menueleiste_qt.hpp"
#include "shell/rechner/simeinstellungen_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner/zentralkoerper_dialog.hpp"
#include "shell/settings_store_qt.hpp"

namespace {
const QString kSektion = QStringLiteral("Ionentriebwerkssimulation");
}

TIonentriebwerkSimform::TIonentriebwerkSimform(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("IonentriebwerkSimform"), QStringLiteral("IonentriebwerkSimform"))
{
    SetWerteSektion(kSektion);
    const IonenSimEingabe start;
    const auto feld = [this](const char* name, double wert) {
        TZahlenEdit* f = Zahlfeld(name, wert);
        f->SetNachkommastellen(2);
        return f;
    };
    Startentfernung = feld("Startentfernung", start.Startentfernung);
    startgeschwindigkeit = feld("startgeschwindigkeit", start.startgeschwindigkeit);
    Zielentfernung = feld("Zielentfernung", start.Zielentfernung);
    Simdauer = feld("Simdauer", start.Simdauer);
    setpvalue = feld("setpvalue", start.setpvalue);
    Labelkm1 = new QLabel(QStringLiteral("Mill. km"), this);
    Labelkm1->setObjectName(QStringLiteral("Labelkm1"));
    Labelkm2 = new QLabel(QStringLiteral("Mill. km"), this);
    Labelkm2->setObjectName(QStringLiteral("Labelkm2"));
    Koerperlabel = new QLabel(QStringLiteral("Erde"), this);
    Koerperlabel->setObjectName(QStringLiteral("Koerperlabel"));
    EinflussButton = Knopf(this, "EinflussButton", QStringLiteral("Einflussphäre"), false);
    V_Kreisbutton = Knopf(this, "V_Kreisbutton", QStringLiteral("v Kreis"), false);
    ErdButton = Knopf(this, "ErdButton", QStringLiteral("Erde"), false);
    SonneButton = Knopf(this, "SonneButton", QStringLiteral("Sonne"), false);

    auto* felder = new QGridLayout;
    const auto zeile = [felder](const QString& label, TZahlenEdit* f, QWidget* einheit, QWidget* knopf) {
        Feldzeile(felder, label, f);
        const int r = felder->rowCount() - 1;
        if (einheit)
            felder->addWidget(einheit, r, 2);
        if (knopf)
            felder->addWidget(knopf, r, 3);
    };
    const auto text = [this](const QString& t) { return new QLabel(t, this); };
    zeile(QStringLiteral("Startentfernung"), Startentfernung, Labelkm1, nullptr);
    zeile(QStringLiteral("Startgeschwindigkeit:"), startgeschwindigkeit, text(QStringLiteral("m/s")), V_Kreisbutton);
    zeile(QStringLiteral("Zielentfernung:"), Zielentfernung, Labelkm2, EinflussButton);
    zeile(QStringLiteral("Simulationsdauer:"), Simdauer, text(QStringLiteral("Tage")), nullptr);
    zeile(QStringLiteral("Schrittweite:"), setpvalue, text(QStringLiteral("s")), nullptr);
    auto* koerper = new QHBoxLayout;
    koerper->addWidget(Koerperlabel);
    koerper->addStretch();
    koerper->addWidget(ErdButton);
    koerper->addWidget(SonneButton);
    // The run's simulated time against its duration (the coast after it
    // counts anew from 0).
    Laufanzeige = new TLaufanzeige(
        this,
        [this] {
            const double tag = zustand_.Simrecord.Abbruchzeit / 86400.0;
            const double tage = zustand_.Simrecord.Maxzeit / 86400.0;
            return TLaufanzeige::Stand{tag / tage, QText(zahlen::Format("Tag %.0n von %.0n", {tag, tage}))};
        },
        false);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(felder);
    haupt->addLayout(koerper);
    haupt->addWidget(Laufanzeige);
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    MainMenu1 = Menueleiste(this);
    QMenu* datei = MainMenu1->addMenu(QStringLiteral("&Datei"));
    HTMLSpeichern1 =
        Menuebefehl(datei, "HTMLSpeichern1", QStringLiteral("&HTML Speichern"), [this] { HTMLSpeichernClick(); });
    TextSpeichern1 =
        Menuebefehl(datei, "TextSpeichern1", QStringLiteral("Text speichern"), [this] { TextSpeichernClick(); });
    EingabenLaden1 =
        Menuebefehl(datei, "EingabenLaden1", QStringLiteral("Eingaben laden"), [this] { EingabenLadenClick(); });
    EingabenSpeichern1 = Menuebefehl(datei, "EingabenSpeichern1", QStringLiteral("Eingaben speichern"),
                                     [this] { EingabenSpeichernClick(); });
    Beenden1 = Menuebefehl(datei, "Beenden1", QStringLiteral("&Beenden"), [this] { close(); });
    QMenu* bearbeiten = MainMenu1->addMenu(QStringLiteral("&Bearbeiten"));
    NeueBerechnung1 = Menuebefehl(bearbeiten, "NeueBerechnung1", QStringLiteral("&Neue Berechnung"),
                                  [this] { zustand_.NoUpdate = false; });
    Allesmarkieren1 = Menuebefehl(bearbeiten, "Allesmarkieren1", QStringLiteral("&Alles markieren"), [] {
        QGuiApplication::clipboard()->setText(QText(erg::ExportZwischenablageText(erg::Tabellenform().erg)));
    });
    Kopieren1 = Menuebefehl(bearbeiten, "Kopieren1", QStringLiteral("&Kopieren"), [] {
        QGuiApplication::clipboard()->setText(QText(erg::ExportTabulatorText(erg::Tabellenform().erg)));
    });
    NeueVorgabe1 = Menuebefehl(bearbeiten, "NeueVorgabe1", QStringLiteral("Ergebnis -> Neue Vorgabe"),
                               [this] { NeueVorgabeClick(); });
    SichereErgebnis1 = Menuebefehl(bearbeiten, "SichereErgebnis1", QStringLiteral("Sichere Ergebnis für Vergleich"),
                                   [this] { SichereErgebnisClick(); });
    SichereDaten1 =
        Menuebefehl(bearbeiten, "SichereDaten1", QStringLiteral("Sichere Daten für zweistufige optimierung"),
                    [this] { SichereDaten1Click(); });
    QMenu* berechnen = MainMenu1->addMenu(QStringLiteral("&Berechnen"));
    Simulation1 = Menuebefehl(
        berechnen, "Simulation1", QStringLiteral("Simulation"), [this] { NeueBeechnung(); },
        QKeySequence(Qt::CTRL | Qt::Key_B));
    Einschwenken1 = Menuebefehl(
        berechnen, "Einschwenken1", QStringLiteral("Einschwenken in Umlaufbahn"), [this] { EinschwenkenbuttonClick(); },
        QKeySequence(Qt::CTRL | Qt::Key_E));
    // Items without a command stay disabled, as in the main window.
    const auto ohneBefehl = [](QMenu* m, const char* name, const QString& text) {
        QAction* a = m->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        a->setEnabled(false);
    };
    ohneBefehl(berechnen, "ApoPerianpassung1", QStringLiteral("Apo- und Perianpassung"));
    Tabelle1 = Menuebefehl(
        berechnen, "Tabelle1", QStringLiteral("Tabelle berechnen"), [this] { TabelleClick(); },
        QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T));
    Spezialtabellen1 = berechnen->addMenu(QStringLiteral("Spezialtabellen"));
    Spezialtabellen1->setObjectName(QStringLiteral("Spezialtabellen1"));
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
    QMenu* bahnen = MainMenu1->addMenu(QStringLiteral("&Bahnen"));
    SpeichereBahn1 =
        Menuebefehl(bahnen, "SpeichereBahn1", QStringLiteral("&Speichere Bahn"), [this] { SpeichereBahnClick(); });
    LadeBahn1 = Menuebefehl(bahnen, "LadeBahn1", QStringLiteral("Lade Bahn"), [this] { LadeBahnClick(); });
    Vergleiche1 = Menuebefehl(bahnen, "Vergleiche1", QStringLiteral("Vergleiche mit aktueller Bahn"),
                              [this] { VergleicheClick(); });
    ohneBefehl(bahnen, "BenutzeEingaben1", QStringLiteral("Benutze Eingaben"));
    QMenu* vorgaben = MainMenu1->addMenu(QStringLiteral("&Vorgaben"));
    Simulationsvorgaben1 = Menuebefehl(
        vorgaben, "Simulationsvorgaben1", QStringLiteral("Simulationsvorgaben"), [this] { SimulationsvorgabenClick(); },
        QKeySequence(Qt::CTRL | Qt::Key_V));
    Modulwahl1 = Menuebefehl(
        vorgaben, "Modulwahl1", QStringLiteral("Modulwahl"), [this] { ModulwahlClick(); },
        QKeySequence(Qt::CTRL | Qt::Key_M));
    Ionentriebwerkswahl1 = Menuebefehl(
        vorgaben, "Ionentriebwerkswahl1", QStringLiteral("Ionentriebwerkswahl"), [this] { IonentriebwerkswahlClick(); },
        QKeySequence(Qt::CTRL | Qt::Key_T));
    Himmelskoerper1 = Menuebefehl(
        vorgaben, "Himmelskoerper1", QStringLiteral("Himmelskörper"), [this] { HimmelskoerperClick(); },
        QKeySequence(Qt::CTRL | Qt::Key_K));
    Grafikeinstellungen1 = Menuebefehl(vorgaben, "Grafikeinstellungen1", QStringLiteral("Grafikeinstellungen"),
                                       [this] { GrafikeinstellungenIonenForm->show(); });
    ZeigeGrafik1 = Menuebefehl(vorgaben, "ZeigeGrafik1", QStringLiteral("Zeige Grafik"), [] {});
    ZeigeGrafik1->setCheckable(true);
    ZeigeGrafik1->setChecked(true);
    Abbruch1 = MainMenu1->addAction(QStringLiteral("&Abbruch"));
    Abbruch1->setObjectName(QStringLiteral("Abbruch1"));
    connect(Abbruch1, &QAction::triggered, this, [this] {
        SimulationAnhalten();
        unsetCursor();
    });

    connect(ErdButton, &QPushButton::clicked, this, [this] { ErdButtonClick(); });
    connect(SonneButton, &QPushButton::clicked, this, [this] { SonneButtonClick(); });
    connect(V_Kreisbutton, &QPushButton::clicked, this, [this] { V_KreisbuttonClick(); });
    connect(EinflussButton, &QPushButton::clicked, this, [this] { EinflussButtonClick(); });

    EinstellungenLaden();
    GrafikeinstellungenIonenForm = new TGrafikeinstellungenIonenForm(this);
    // The program's engine, module and settings dialogs: creating them
    // takes their fields over into the records the runs read.
    IonentriebwerksSelectForm();
    IonenantriebaufteilungForm();
    IonentriebwerkSimSettingsForm();
    koerper_anzeigen();
}

bool TIonentriebwerkSimform::lesen(IonenSimEingabe& e)
{
    if (!FelderLesen({{Startentfernung, &e.Startentfernung},
                      {startgeschwindigkeit, &e.startgeschwindigkeit},
                      {Zielentfernung, &e.Zielentfernung},
                      {Simdauer, &e.Simdauer},
                      {setpvalue, &e.setpvalue}}))
        return false;
    return !Meldung(IonenSimPruefen(e));
}

bool TIonentriebwerkSimform::ausfuehren(const std::function<void()>& befehl, TLaufanzeige* anzeige)
{
    // Every command of the menus, their shortcuts included, except the stop.
    return Lauf({.sperren = {IonentriebwerksSelectForm(), IonenantriebaufteilungForm(),
                             IonentriebwerkSimSettingsForm(), GrafikeinstellungenIonenForm, EinflussButton,
                             V_Kreisbutton, ErdButton, SonneButton},
                 .leisten = {MainMenu1},
                 .halt = {Abbruch1},
                 .anzeige = anzeige},
                befehl);
}

bool TIonentriebwerkSimform::vorbereiten(IonenSimEingabe& e)
{
    if (!lesen(e))
        return false;
    if (!KeinLaufAktiv())
        return false;
    SaveFormValues(this, IniDateiPfadQt(), kSektion);
    IonentriebwerksSelectForm()->SetzeIonentriebwerksWerte();
    if (!zustand_.NoUpdate && !IonenantriebaufteilungForm()->SetzeModulWerte())
        return false;
    return IonentriebwerkSimSettingsForm()->SimWerteSetzen();
}

bool TIonentriebwerkSimform::NeueBeechnung()
{
    IonenSimEingabe e;
    if (!vorbereiten(e))
        return false;
    BildfensterAlleFreigeben();
    const IonenKoerper k = IonenKoerper::Aktuell();
    const bool ok = ausfuehren(
        [&] {
            IonenLauf(zustand_, e, k, Ionentriebwerk, Ionentriebwerksmodul, Simeinstellungen,
                      IonenProtokoll::Aktuell(), erg::ErgTab());
        },
        Laufanzeige);
    if (ok && ZeigeGrafik1->isChecked())
        grafik_zeigen(e);
    return ok;
}

void TIonentriebwerkSimform::grafik_zeigen(const IonenSimEingabe& e)
{
    ZeichneIonenSimulation(zustand_, e, IonenKoerper::Aktuell());
    BildfensterNeu(true);
    activateWindow();
}

void TIonentriebwerkSimform::koerper_anzeigen()
{
    const IonenKoerper k = IonenKoerper::Aktuell();
    const QString einheit = QText(SimMasseinheit(k.F, k.Art));
    Labelkm1->setText(einheit);
    Labelkm2->setText(einheit);
    if (k.IstSonne())
        Koerperlabel->setText(QStringLiteral("Sonnenumlaufbahn"));
    else if (k.Art == AErde)
        Koerperlabel->setText(QStringLiteral("Erdumlaufbahn"));
    else if (const std::string name = HimmelskoerperEingabeForm()->Eingabe().Bezeichnung; !name.empty())
        Koerperlabel->setText(QStringLiteral("Orbit um: ") + QText(name));
}

void TIonentriebwerkSimform::ErdButtonClick()
{
    THimmelskoerperEingabeForm* d = HimmelskoerperEingabeForm();
    d->SetAuswahl(AErde);
    d->SetValues();
    koerper_anzeigen();
    setpvalue->SetValue(10);
}

void TIonentriebwerkSimform::SonneButtonClick()
{
    THimmelskoerperEingabeForm* d = HimmelskoerperEingabeForm();
    d->SetAuswahl(ASonneInKM);
    d->SetValues();
    koerper_anzeigen();
    setpvalue->SetValue(1000);
}

void TIonentriebwerkSimform::HimmelskoerperClick()
{
    HimmelskoerperEingabeForm()->exec();
    koerper_anzeigen();
    setpvalue->SetValue(IonenKoerper::Aktuell().IstSonne() ? 1000 : 10);
}

void TIonentriebwerkSimform::V_KreisbuttonClick()
{
    IonenSimEingabe e;
    if (!FelderLesen({{Startentfernung, &e.Startentfernung}}))
        return;
    startgeschwindigkeit->SetValue(KreisgeschwindigkeitStart(e, IonenKoerper::Aktuell()));
}

void TIonentriebwerkSimform::EinflussButtonClick()
{
    RadioSetzen(IonentriebwerkSimSettingsForm()->Abbruchmode, Zieldisterreicht);
    Zielentfernung->SetValue(EinflussphaereZiel(IonenKoerper::Aktuell()));
}

void TIonentriebwerkSimform::SimulationsvorgabenClick()
{
    TIonentriebwerkSimSettingsForm* d = IonentriebwerkSimSettingsForm();
    d->Setmasseinheiten();
    d->show();
    d->raise();
    d->activateWindow();
}

void TIonentriebwerkSimform::ModulwahlClick()
{
    TIonenantriebaufteilungForm* d = IonenantriebaufteilungForm();
    d->show();
    d->raise();
    d->activateWindow();
}

void TIonentriebwerkSimform::IonentriebwerkswahlClick()
{
    IonentriebwerksSelectForm()->exec();
}

void TIonentriebwerkSimform::GrafikenAnzeigenClick()
{
    if (ShowImageForm) {
        ShowImageForm->show();
        ShowImageForm->raise();
    }
}

void TIonentriebwerkSimform::keyPressEvent(QKeyEvent* e)
{
    // Esc stops a run; it never closes the window.
    if (!EscHaeltLaufAn(e))
        TRechnerDialog::keyPressEvent(e);
}

bool TIonentriebwerkSimform::sweep(int& parameter, std::vector<bool>& ausgaben)
{
    IonenSimEingabe e;
    if (!lesen(e))
        return false;
    TIonentriebwerkeOptForm opt(this);
    opt.Optimierung(false);
    // A step not above 0 or an end below the start: one run at the start value.
    opt.EinzellaufErlauben(true);
    if (opt.exec() != QDialog::Accepted)
        return false;
    parameter = opt.Parameter();
    ausgaben = opt.Ausgaben();
    const double x0 = opt.Startwert->Value(), x1 = opt.Endwert->Value(), dx = opt.stepwert->Value();
    if (!vorbereiten(e))
        return false;
    const IonenKoerper k = IonenKoerper::Aktuell();
    const bool ok = ausfuehren([&] {
        TabellenwerteBerechnen(zustand_, e, k, Ionentriebwerk, Ionentriebwerksmodul, Simeinstellungen,
                               IonenProtokoll::Aktuell(), parameter, x0, x1, dx, tabellenwerte_,
                               [this](double x, double bis) { setWindowTitle(QText(SweepTitel(x, bis))); });
    });
    setWindowTitle(QStringLiteral("Ionentriebwerksimulation"));
    return ok;
}

bool TIonentriebwerkSimform::TabelleClick()
{
    int parameter = -1;
    std::vector<bool> ausgaben;
    if (!sweep(parameter, ausgaben))
        return false;
    erg::TTabellenformDaten& t = erg::Tabellenform();
    IonenTabelleSchreiben(tabellenwerte_, parameter, ausgaben, t.erg);
    TabelleAnzeigenClick();
    activateWindow();
    return true;
}

void TIonentriebwerkSimform::TabelleAnzeigenClick()
{
    if (erg::Tabellenform().Zeigen)
        erg::Tabellenform().Zeigen();
}

bool TIonentriebwerkSimform::Grafiken1Click()
{
    int parameter = -1;
    std::vector<bool> ausgaben;
    if (!sweep(parameter, ausgaben))
        return false;
    IonenSweepGrafik(tabellenwerte_, parameter, ausgaben);
    BildfensterNeu(false);
    return true;
}

bool TIonentriebwerkSimform::Optimieren1Click() { return optimieren(false); }

bool TIonentriebwerkSimform::ZweistufenOptimierung1Click() { return optimieren(true); }

bool TIonentriebwerkSimform::SichereDaten1Click()
{
    IonenSimEingabe e;
    if (!vorbereiten(e))
        return false;
    return Rechnen([&] {
        Stufe1Sichern(zustand_, e, IonenKoerper::Aktuell(), Ionentriebwerk, Ionentriebwerksmodul, Simeinstellungen,
                      IonenProtokoll::Aktuell());
    });
}

bool TIonentriebwerkSimform::optimieren(bool zweistufig)
{
    if (zweistufig && !zustand_.zweitestufe) {
        Meldung(kStufe1Fehlt, {}, Meldungsart::Fehler);
        return false;
    }
    IonenSimEingabe e;
    if (!lesen(e))
        return false;
    TIonentriebwerkeOptForm opt(this);
    opt.Optimierung(true);
    if (opt.exec() != QDialog::Accepted)
        return false;
    const int item = opt.Parameter();
    const int ausgabe = opt.Optimierungsziel();
    const double x0 = opt.Startwert->Value(), x1 = opt.Endwert->Value(), ziel = opt.stepwert->Value();
    if (!vorbereiten(e))
        return false;
    const IonenKoerper k = IonenKoerper::Aktuell();
    TSimType stufe2;
    if (zweistufig)
        SimdatenSetzen(e, k, Ionentriebwerk, Ionentriebwerksmodul, Simeinstellungen, IonenProtokoll::Aktuell(),
                       zustand_.NoUpdate, stufe2);
    IonenSuchergebnis r;
    const bool ok = ausfuehren([&] {
        r = IonenSuche(
            x0, x1, ziel,
            [&](double x) {
                if (zweistufig)
                    ZweistufenAuswertung(zustand_, stufe2, e, k, Ionentriebwerk, item, x);
                else
                    IonenEinzellauf(zustand_, e, k, Ionentriebwerk, Ionentriebwerksmodul, Simeinstellungen,
                                    IonenProtokoll::Aktuell(), item, x, true);
                return Ausgabewert(ausgabe + 1, zustand_);
            },
            [this](double x, double dx) { setWindowTitle(QText(SuchTitel(x, dx))); });
    });
    setWindowTitle(QStringLiteral("Ionentriebwerksimulation"));
    if (!ok || r.Angehalten)
        return false;
    zurueckschreiben(item, r.Bester, zweistufig);
    IonentriebwerkSimSettingsForm()->SimWerteSetzen();
    if (ZeigeGrafik1->isChecked()) {
        IonenSuchGrafik(r.Punkte, item, ausgabe);
        BildfensterNeu(false);
        activateWindow();
    }
    return true;
}

void TIonentriebwerkSimform::zurueckschreiben(int item, double x, bool zweistufig)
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
            if (t->Ableiten(Ableitung::Schub) && t->Ableiten(Ableitung::Treibstoff))
                t->SetzeIonentriebwerksWerte();
            if (zweistufig)
                zustand_.Simrecord.Ionentriebwerk.Triebwerk = Ionentriebwerk;
            break;
        }
        case 1:
            zustand_.Simrecord.Ionentriebwerk.Modul.Stromversorgung = x;
            break;
        case 2:
            startgeschwindigkeit->SetValue(x);
            break;
        case 3:
            Startentfernung->SetValue(x);
            break;
        case 4:
            Zielentfernung->SetValue(x);
            break;
        case 5:
        case 6:
            (item == 5 ? s->Minimaldistanz : s->Maximaldistanz)->SetValue(x);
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

bool TIonentriebwerkSimform::SpezialtabelleClick(Spezialtabelle art)
{
    IonenSimEingabe e;
    if (!lesen(e))
        return false;
    std::vector<double> werte;
    double dauer = 0;
    if (art == Spezialtabelle::IonentriebwerkeDauer) {
        bool ok = false;
        const QString text = QInputDialog::getText(this, QStringLiteral("Dauer eingeben"),
                                                   QStringLiteral("Gewünschte Dauer in Tagen:"), QLineEdit::Normal,
                                                   QString(), &ok);
        if (!ok || !zahlen::TextZuZahl(text.trimmed().toStdString(), dauer))
            return false;
        if (Meldung(SpezialDauerPruefen(dauer)))
            return false;
    } else if (art != Spezialtabelle::Ionentriebwerke) {
        anwendung::TDateneingabeFormular bereich(this);
        bereich.Option->hide();
        if (bereich.exec() != QDialog::Accepted)
            return false;
        const double start = bereich.Start->Value(), ende = bereich.Ende->Value(), schritt = bereich.Schrittweite->Value();
        if (Meldung(SpezialBereichPruefen(start, ende, schritt)))
            return false;
        werte = SweepWerte(start, ende, schritt);
    }
    if (!vorbereiten(e))
        return false;
    const SpezialVorgaben v{e, IonenKoerper::Aktuell(), Ionentriebwerk, Ionentriebwerksmodul, Simeinstellungen,
                            IonenProtokoll::Aktuell()};
    const bool ok = ausfuehren([&] {
        SpezialtabelleBerechnen(art, zustand_, v, Ionentriebwerk, werte, dauer, erg::Tabellenform(),
                                [this](const std::string& titel) { setWindowTitle(QText(titel)); });
    });
    setWindowTitle(QText(SpezialtabelleEndtitel(art)));
    if (!ok)
        return false;
    TabelleAnzeigenClick();
    activateWindow();
    return true;
}

bool TIonentriebwerkSimform::EinschwenkenbuttonClick()
{
    IonenSimEingabe e;
    if (!lesen(e))
        return false;
    TEinschwenkenFormEingabe eingabe(this);
    HimmelskoerperEingabeForm()->exec();
    koerper_anzeigen();
    // At a moon the solar power refers to its planet's distance from the Sun.
    if (ZentralkoerperArt == AMond)
        ZentralkoerperAbstandMeter = PlanetAbstandSonneMeter;
    eingabe.exec();
    EinschwenkEingabe ein;
    if (!eingabe.Eingabe(ein) || !vorbereiten(e))
        return false;
    const SpiralVorgaben v{IonenKoerper::Aktuell(), Ionentriebwerk, Ionentriebwerksmodul, Simeinstellungen,
                           IonenProtokoll::Aktuell(), e.Simdauer};
    return ausfuehren([&] {
        Einschwenken(eingabe.Mode, zustand_, v, ein, eingabe.start, eingabe.ende, eingabe.step, erg::ErgTab());
    });
}

namespace {
const QString kEingabefilter = QStringLiteral("Eingabedateien (*.ini);;Alle Dateien (*)");
const QString kTextfilter = QStringLiteral("HTML (*.htm *.html *.shtm *.shtml);;Texte (*.txt);;Alles (*)");
}  // namespace

bool TIonentriebwerkSimform::EingabenSpeichernClick()
{
    const QString pfad = DateiSpeichernWaehlen(this, kEingabefilter, QStringLiteral("ini"));
    if (pfad.isEmpty())
        return false;
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(HimmelskoerperEingabeForm()),
                       static_cast<QWidget*>(IonentriebwerksSelectForm()),
                       static_cast<QWidget*>(IonenantriebaufteilungForm()),
                       static_cast<QWidget*>(IonentriebwerkSimSettingsForm())})
        if (!SaveFormValuesFile(w, pfad))
            return false;  // the store said why
    return true;
}

bool TIonentriebwerkSimform::EingabenLadenClick()
{
    const QString pfad = DateiOeffnenWaehlen(this, kEingabefilter);
    if (pfad.isEmpty())
        return false;
    // Five sections of one file: a damaged file is reported once.
    const WerteDateiMeldungen eine_meldung(this);
    LoadFormValuesFile(this, pfad);
    LoadFormValuesFile(HimmelskoerperEingabeForm(), pfad);
    HimmelskoerperEingabeForm()->SetValues();
    koerper_anzeigen();
    LoadFormValuesFile(IonentriebwerksSelectForm(), pfad);
    IonentriebwerksSelectForm()->SetzeIonentriebwerksWerte();
    LoadFormValuesFile(IonenantriebaufteilungForm(), pfad);
    IonenantriebaufteilungForm()->SetzeModulWerte();
    TIonentriebwerkSimSettingsForm* s = IonentriebwerkSimSettingsForm();
    LoadFormValuesFile(s, pfad);
    s->DistanzCheckedClick();
    s->AbbruchmodeClick();
    s->SimWerteSetzen();
    return true;
}

bool TIonentriebwerkSimform::HTMLSpeichernClick()
{
    const QString pfad = DateiSpeichernWaehlen(this, kTextfilter, QStringLiteral("htm"));
    if (pfad.isEmpty())
        return false;
    const std::string fehler = erg::ExportHtmlDatei(erg::ErgTab(), pfad.toStdString());
    if (!fehler.empty())
        Meldung(fehler);
    return fehler.empty();
}

bool TIonentriebwerkSimform::TextSpeichernClick()
{
    // "Text speichern" has always written the table window's grid as HTML.
    const QString pfad = DateiSpeichernWaehlen(this, kTextfilter, QStringLiteral("htm"));
    if (pfad.isEmpty())
        return false;
    const std::string fehler = erg::ExportHtmlDatei(erg::Tabellenform().erg, pfad.toStdString());
    if (!fehler.empty())
        Meldung(fehler);
    return fehler.empty();
}

void TIonentriebwerkSimform::NeueVorgabeClick()
{
    Ionentriebwerksmodul = zustand_.Simrecord.Ionentriebwerk.Modul;
    const IonenNeueVorgabe n = ErgebnisNeueVorgabe(zustand_, IonenKoerper::Aktuell());
    startgeschwindigkeit->SetValue(n.startgeschwindigkeit);
    Startentfernung->SetValue(n.Startentfernung);
    zustand_.NoUpdate = true;
    SimulationsvorgabenClick();
}

void TIonentriebwerkSimform::SichereErgebnisClick() { gesichert_ = zustand_; }

void TIonentriebwerkSimform::VergleicheClick() { BahnVergleich(gesichert_, zustand_, erg::ErgTab()); }

void TIonentriebwerkSimform::SpeichereBahnClick() { GespeicherteBahn = BahnDesErgebnisses(zustand_); }

bool TIonentriebwerkSimform::LadeBahnClick()
{
    if (Meldung(LadeBahnPruefen(GespeicherteBahn, zustand_.Simrecord)))
        return false;
    bool ok = false;
    const QString text = QInputDialog::getText(this, QStringLiteral("Startentfernung eingeben"),
                                               QStringLiteral("Bahn ab .. km"), QLineEdit::Normal, QString(), &ok);
    double x = 0;
    if (!ok || !zahlen::TextZuZahl(text.trimmed().toStdString(), x))
        return false;
    Startentfernung->SetValue(x);
    startgeschwindigkeit->SetValue(LadeBahnGeschwindigkeit(GespeicherteBahn, zustand_.Simrecord, x));
    return true;
}
