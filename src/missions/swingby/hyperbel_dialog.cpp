/*
 * Puts the hyperbola computations behind a window: input fields and a radio choice go in, a text
 * report, an orbit chart and a burn table come out. Each computing command reads the inputs first,
 * runs the computation through lauf and shows the outcome only if that succeeded. The three coast
 * computations share zeigen for this, while the burn table goes to a separate window. That window
 * and its data exist once for the whole program, so every hyperbola window fills the same table.
 * The burn itself comes from the program-wide dVWerte at the moment a command runs.
 */
#include "missions/swingby/hyperbel_dialog.hpp"

#include "charts/bildfenster_window.hpp"
#include "core/dvwerte.hpp"
#include "core/keepalive.hpp"
#include "platform/atomic_save.hpp"
#include "shell/rechner/dveingabe_dialog.hpp"
#include "shell/rechner/menueleiste_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/tabellenform_window.hpp"

#include <QAction>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Falls back to null by itself when the table window is deleted, so the next table command can
// tell that it must create a new one.
QPointer<erg::TTabellenform> g_tabelle;

// The contents of the burn tables: their cells show as written.
erg::TTabellenformDaten& tabellendaten()
{
    // Built on the first call and kept until the program ends: the table window holds a pointer to
    // this object, so its address must not change while that window lives.
    static erg::TTabellenformDaten daten = [] {
        erg::TTabellenformDaten d;
        d.ZahlenFormat.clear();
        return d;
    }();
    return daten;
}

// Everything but 0 counts as the Sun, in line with HyperbelEingabe::Systemtyp.
QString einheit(int system) { return system == 0 ? QStringLiteral("km") : QStringLiteral("Mill. km"); }

}  // namespace

// Also null again once the table window has been deleted, so callers must test the result each
// time.
erg::TTabellenform* HyperbelTabellenfenster() { return g_tabelle; }

Thyperbelformular::Thyperbelformular(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("Hyperbelformular"), QStringLiteral("Hyperbel zu einem Planet"))
{
    // The field defaults come from the member initialisers of HyperbelEingabe, so a changed
    // default there reaches the window without an edit here.
    const HyperbelEingabe start;
    Startentfernung = Zahlfeld("Startentfernung", start.Startentfernung);
    Startentfernung->SetNachkommastellen(2);
    Zielentfernung = Zahlfeld("Zielentfernung", start.Zielentfernung);
    Zielentfernung->SetNachkommastellen(2);
    startgeschwindigkeit = Zahlfeld("startgeschwindigkeit", start.startgeschwindigkeit);
    startgeschwindigkeit->SetNachkommastellen(0);
    Simdauer = Zahlfeld("Simdauer", start.Simdauer);
    Simdauer->SetNachkommastellen(2);
    Schrittweite = Zahlfeld("Schrittweite", start.Schrittweite);
    Schrittweite->SetNachkommastellen(1);
    Systemtyp = Radiogruppe(this, "Systemtyp", QStringLiteral("System"), {"Erde", "Sonne"}, start.Systemtyp, 2);

    auto* felder = new QGridLayout;
    Feldzeile(felder, QStringLiteral("Startentfernung"), Startentfernung, einheit(start.Systemtyp));
    Feldzeile(felder, QStringLiteral("Zielentfernung:"), Zielentfernung, einheit(start.Systemtyp));
    Feldzeile(felder, QStringLiteral("Startgeschwindigkeit"), startgeschwindigkeit, QStringLiteral("m/s"));
    Feldzeile(felder, QStringLiteral("Simulationsdauer:"), Simdauer, QStringLiteral("Tage"));
    Feldzeile(felder, QStringLiteral("Schrittweite:"), Schrittweite, QStringLiteral("s"));
    // Fetches the unit label that Feldzeile put in column 2. The row numbers follow the order of
    // the calls above: 0 is the start distance, 1 the target distance. A row inserted before them
    // would make SystemtypClick change the wrong unit.
    Label8 = qobject_cast<QLabel*>(felder->itemAtPosition(0, 2)->widget());
    Label8->setObjectName(QStringLiteral("Label8"));
    Label5 = qobject_cast<QLabel*>(felder->itemAtPosition(1, 2)->widget());
    Label5->setObjectName(QStringLiteral("Label5"));

    Erg = new QTextEdit(this);
    Erg->setObjectName(QStringLiteral("Erg"));
    Erg->setReadOnly(true);
    Erg->setLineWrapMode(QTextEdit::NoWrap);
    Erg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont schrift(QStringLiteral("Lucida Console"));
    schrift.setStyleHint(QFont::Monospace);
    schrift.setFixedPitch(true);
    Erg->setFont(schrift);
    Erg->setMinimumSize(560, 300);

    auto* oben = new QHBoxLayout;
    oben->addLayout(felder);
    oben->addWidget(Systemtyp, 0, Qt::AlignTop);
    oben->addStretch();
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    haupt->addWidget(Erg, 1);
    menues_bauen();

    // Connected ahead of EinstellungenLaden. Until then the labels carry the unit of the default
    // system; afterwards they change only through this handler.
    BeiRadioWahl(Systemtyp, [this](int i) { SystemtypClick(i); });
    HyperbelDVForm = new TDeltaVEingabeForm(this);
    EinstellungenLaden();
}

Thyperbelformular::~Thyperbelformular() = default;

// The object name is the key under which Aktion finds the command. A bool returned by a command is
// dropped here, so it serves direct callers only.
QAction* Thyperbelformular::befehl(QMenu* menue, const char* name, const QString& text, std::function<void()> f)
{
    QAction* a = menue->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, [f = std::move(f)] { f(); });
    return a;
}

void Thyperbelformular::menues_bauen()
{
    MainMenu1 = Menueleiste(this);
    QMenu* datei = MainMenu1->addMenu(QStringLiteral("&Datei"));
    befehl(datei, "Speichern1", QStringLiteral("&Speichern"), [this] { Speichern1Click(); });
    befehl(datei, "Fensterschlieen1", QStringLiteral("Fenster schließen"), [] { BildfensterAlleFreigeben(); });
    datei->addSeparator();
    befehl(datei, "Beenden1", QStringLiteral("&Beenden"), [this] { close(); });

    QMenu* bearbeiten = MainMenu1->addMenu(QStringLiteral("&Bearbeiten"));
    befehl(bearbeiten, "AllesMarkieren1", QStringLiteral("&Alles Markieren"), [this] { Erg->selectAll(); });
    befehl(bearbeiten, "Kopieren1", QStringLiteral("&Kopieren"), [this] { Erg->copy(); });

    QMenu* rechnung = MainMenu1->addMenu(QStringLiteral("&Calculation"));
    befehl(rechnung, "BerechneT", QStringLiteral("Gegeben V,Dist, berechnet T"), [this] { BerechneT(); });
    befehl(rechnung, "BerechneV", QStringLiteral("Gegeben Dist, T, berechnet V"), [this] { BerechneV(); });
    befehl(rechnung, "BerechneDist", QStringLiteral("Gegeben V,T, berechnet Dist"), [this] { BerechneDist(); });
    rechnung->addSeparator();
    // Made without befehl because toggling it runs nothing; Lesen picks up the check mark at the
    // next command.
    HohmannTypIIBahn = rechnung->addAction(QStringLiteral("Hohmann Typ-II Bahn"));
    HohmannTypIIBahn->setObjectName(QStringLiteral("HohmannTypIIBahn"));
    HohmannTypIIBahn->setCheckable(true);
    befehl(rechnung, "DVnderung1", QStringLiteral("DV-Änderung"), [this] { DVnderung1Click(); });
    befehl(rechnung, "dVnderungstabelle1", QStringLiteral("dV Änderungstabelle"), [this] { dVnderungstabelle1Click(); });

    QMenu* bahnen = MainMenu1->addMenu(QStringLiteral("&Bahnen"));
    // Keeping the end or start orbit has no action: shown disabled.
    befehl(bahnen, "Bahnsichern1", QStringLiteral("&Endbahn sichern"), [] {})->setEnabled(false);
    befehl(bahnen, "Startbahnsichern1", QStringLiteral("&Startbahn sichern"), [] {})->setEnabled(false);
    // Computes nothing at once: the flag belongs to this window's Rechner and matters at its next
    // run, although the probe it then continues from is shared by all windows.
    befehl(bahnen, "Bahnladen1", QStringLiteral("&Bahn laden"), [this] { Rechner.vorgabeflag = false; });
    befehl(bahnen, "Eingabennutzen1", QStringLiteral("&Eingaben nutzen"), [this] { Rechner.vorgabeflag = true; });

    Abbrechen = MainMenu1->addAction(QStringLiteral("&Abbrechen"));
    Abbrechen->setObjectName(QStringLiteral("AbbrechenClick"));
    connect(Abbrechen, &QAction::triggered, this, [this] { EigenenLaufAnhalten(*this); });
}

// Searches by object name, not by menu text, and gives null for an unknown name. The stop command
// is registered as "AbbrechenClick", unlike its member.
QAction* Thyperbelformular::Aktion(const QString& name) const { return findChild<QAction*>(name); }

// Changes the unit texts only, never the numbers: a start distance of 150 Mill. km becomes 150 km
// after switching to "Erde".
void Thyperbelformular::SystemtypClick(int index)
{
    Label8->setText(einheit(index));
    Label5->setText(einheit(index));
}

void Thyperbelformular::keyPressEvent(QKeyEvent* e)
{
    // Esc stops the window's own run; it does not close the window.
    if (!EscHaeltEigenenLaufAn(*this, e))
        TRechnerDialog::keyPressEvent(e);
}

bool Thyperbelformular::lauf(const std::function<void()>& f)
{
    // The hourglass while it runs.
    Laufvorgaben v = MenueLauf(MainMenu1, Abbrechen);
    v.zeiger = Qt::WaitCursor;
    return Lauf(v, f);
}

// Fills e in display units, without conversion. On false a message stopped the command or a field
// could not be read, and e may be partly filled, so callers must not use it.
bool Thyperbelformular::Lesen(HyperbelEingabe& e)
{
    if (!FelderLesen({{Startentfernung, &e.Startentfernung},
                      {Zielentfernung, &e.Zielentfernung},
                      {startgeschwindigkeit, &e.startgeschwindigkeit},
                      {Simdauer, &e.Simdauer},
                      {Schrittweite, &e.Schrittweite}}))
        return false;
    e.Systemtyp = RadioIndex(Systemtyp);
    e.HohmannTypIIBahn = HohmannTypIIBahn->isChecked();
    return !Meldung(HyperbelEingabePruefen(e));
}

bool Thyperbelformular::zeigen(const HyperbelEingabe& e, const HyperbelErgebnis& r)
{
    // No return here: a result can carry both a refusal and report lines, and the report is then
    // still shown, though the command returns false.
    if (!r.Fehler.empty())
        Meldung(r.Fehler, {}, Meldungsart::Fehler);
    // Without report lines the existing charts stay open and nothing is drawn.
    if (r.Text.empty())
        return false;
    QString text;
    for (const std::string& z : r.Text)
        text += QText(z) + QLatin1Char('\n');
    Erg->setPlainText(text);
    // The old chart windows go first, then Grafik draws the new orbit, and only then is the redraw
    // announced. The note comes last, when report and chart are already visible.
    BildfensterAlleSchliessen();
    Rechner.Grafik(e);
    BildfensterGezeichnetNeu();
    activateWindow();
    Hinweis(this, r.Hinweis);
    return r.Fehler.empty();
}

bool Thyperbelformular::BerechneT()
{
    HyperbelEingabe e;
    if (!Lesen(e))
        return false;
    HyperbelErgebnis r;
    // Cleared only after the inputs were accepted, so a rejected input leaves the previous report
    // standing.
    Erg->clear();
    return lauf([&] { r = Rechner.BerechneT(e, dVWerte); }) && zeigen(e, r);
}

bool Thyperbelformular::BerechneDist()
{
    HyperbelEingabe e;
    if (!Lesen(e))
        return false;
    HyperbelErgebnis r;
    Erg->clear();
    return lauf([&] { r = Rechner.BerechneDist(e, dVWerte); }) && zeigen(e, r);
}

bool Thyperbelformular::BerechneV()
{
    HyperbelEingabe e;
    if (!Lesen(e))
        return false;
    HyperbelErgebnis r;
    Erg->clear();
    const bool ok = lauf([&] {
        // Shows each speed tried while the search runs. The inputs were copied into e beforehand,
        // so these updates do not feed back into the search.
        r = Rechner.BerechneV(e, dVWerte, [this](double v) { startgeschwindigkeit->SetValue(v); });
    });
    if (!ok)
        return false;
    // Replaces the last speed shown by the search with the one the result reports; without a
    // report the field is left alone.
    if (!r.Text.empty())
        startgeschwindigkeit->SetValue(r.Startgeschwindigkeit);
    return zeigen(e, r);
}

void Thyperbelformular::DVnderung1Click()
{
    // The one dialog of this window is reused, so a dialog already open is just brought to the
    // front.
    HyperbelDVForm->show();
    HyperbelDVForm->raise();
    HyperbelDVForm->activateWindow();
}

bool Thyperbelformular::dVnderungstabelle1Click()
{
    HyperbelEingabe e;
    if (!Lesen(e))
        return false;
    erg::TTabellenformDaten& daten = tabellendaten();
    std::string hinweis;
    // Writes straight into the shared table data, which a table window still open from an earlier
    // command displays too; its previous contents are replaced.
    if (!lauf([&] { hinweis = Rechner.DVTabelle(e, dVWerte, daten); }))
        return false;
    if (!g_tabelle) {
        // Created without a parent, so closing the hyperbola window that asked for the table does
        // not delete it.
        g_tabelle = new erg::TTabellenform(nullptr, &daten);
        g_tabelle->setObjectName(QStringLiteral("HyperbelTabelle"));
        EigenesFenster(g_tabelle);
    }
    // Needed for a reused window as well, since the data behind it has just been refilled.
    g_tabelle->ResizeTable();
    g_tabelle->show();
    g_tabelle->raise();
    Hinweis(this, hinweis);
    return true;
}

bool Thyperbelformular::Speichern1Click()
{
    const QString pfad =
        DateiSpeichernWaehlen(this, QStringLiteral("Textdateien (*.txt);;HTML (*.htm *.html)"), QStringLiteral("txt"));
    // An empty path means no file was chosen; nothing is written and no message appears.
    if (pfad.isEmpty())
        return false;
    // The format follows the file name, not the filter picked: "Lauf.HTM" gives "htm" and is saved
    // as HTML, while any other ending gets plain text. The content is that of the result box, not
    // of "temp.html".
    const QString endung = QFileInfo(pfad).suffix().toLower();
    const QString inhalt = endung == QLatin1String("htm") || endung == QLatin1String("html") ? Erg->toHtml()
                                                                                              : Erg->toPlainText();
    const auto r = platform::save_atomic(pfad.toStdString(), inhalt.toStdString());
    if (!r.ok) {
        Meldung(r.error, {}, Meldungsart::Fehler);  // names the file and why
        return false;
    }
    return true;
}
