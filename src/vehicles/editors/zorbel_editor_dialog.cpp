/*
 * Runs the form for one vehicle and the window that lists all of them. The list window gives a
 * form a vehicle in Zorbel, Auslesen() fills the fields, and Schreiben() checks them and takes
 * them back; the global Zorbelliste changes only afterwards, through the functions in
 * zorbeleditor. The same form serves as a modal editor, built anew for each change, and as one
 * lasting viewer with read-only fields. List rows count from 0 and vehicles from 1, hence the many
 * i + 1. Rows and vehicle numbers must agree while the list window is in use, so its own sorting
 * waits until it closes, and it compares both whenever it is activated.
 */
#include "vehicles/editors/zorbel_editor_dialog.hpp"

#include "shell/rechner/fensterplatz_qt.hpp"
#include "shell/rechner/rechner_dialog.hpp"
#include "vehicles/model/editor_rueckfragen_qt.hpp"

#include <QCloseEvent>
#include <QEvent>
#include <algorithm>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/zahlenformat.hpp"
#include "shell/anwendung_dienste.hpp"
#include "shell/rechner/frage_box_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "vehicles/editors/stufenverwaltung_dialog.hpp"

using zorbeleditor::Felder;

namespace {

QString zahl_fest(double v) { return QText(zahlen::FormatFest(v, 1, false)); }

TZahlenEdit* feld(QWidget* parent, const QString& name)
{
    auto* e = new TZahlenEdit(parent);
    e->setObjectName(name);
    e->setText("0,0");
    e->setMinimumWidth(90);
    return e;
}

QPushButton* klein(QWidget* parent, const QString& text, const QString& hinweis)
{
    auto* b = new QPushButton(text, parent);
    b->setToolTip(hinweis);
    // Otherwise Enter could press one of these small buttons instead of OK.
    b->setAutoDefault(false);
    b->setMaximumWidth(34);
    return b;
}

void fehlerbox(QWidget* parent, const std::string& text)
{
    // Carriage returns in a message are turned into line feeds, so they break the line in the box.
    QMessageBox::critical(parent, "Zorbeln Eingabe", QText(text).replace('\r', '\n'));
}

}  // namespace

// --- Teingabeformular ---------------------------------------------------------

Teingabeformular::Teingabeformular(QWidget* parent) : QDialog(parent)
{
    setObjectName("eingabeformular");
    setWindowTitle("Zorbeln Eingabe");

    Qivname = new QLineEdit(this);
    Qivname->setObjectName("Qivname");
    verkleidung = feld(this, "verkleidung");
    nutzlast = feld(this, "nutzlast");
    geschwindigkeit = feld(this, "geschwindigkeit");
    verluste = feld(this, "verluste");

    auto* kopf = new QGridLayout;
    kopf->addWidget(new QLabel("Name"), 0, 0);
    kopf->addWidget(Qivname, 0, 1, 1, 3);
    kopf->addWidget(new QLabel("Verkleidung"), 1, 0);
    kopf->addWidget(verkleidung, 1, 1);
    kopf->addWidget(new QLabel("Nutzlast"), 2, 0);
    kopf->addWidget(nutzlast, 2, 1);
    kopf->addWidget(new QLabel("Geschwindigkeit"), 1, 2);
    kopf->addWidget(geschwindigkeit, 1, 3);
    kopf->addWidget(new QLabel("Verluste"), 2, 2);
    kopf->addWidget(verluste, 2, 3);
    auto* neu_v = klein(this, "↻", "Neuberechnen");
    auto* neu_l = klein(this, "↻", "Neuberechnen");
    auto* neu_n = klein(this, "↻", "Neuberechnen");
    kopf->addWidget(neu_v, 1, 4);
    kopf->addWidget(neu_l, 2, 4);
    kopf->addWidget(neu_n, 3, 1, Qt::AlignLeft);
    connect(neu_v, &QPushButton::clicked, this, &Teingabeformular::NeuGeschwindigkeitClick);
    connect(neu_l, &QPushButton::clicked, this, &Teingabeformular::NeuVerlusteClick);
    connect(neu_n, &QPushButton::clicked, this, &Teingabeformular::NeuNutzlastClick);
    // bearbeitbar() switches the buttons gathered here, so a new button that changes fields has to
    // be added as well.
    Aenderungsknoepfe = {neu_v, neu_l, neu_n};

    auto* gruppe = new QGroupBox("Daten der Stufen", this);
    auto* raster = new QGridLayout(gruppe);
    raster->addWidget(new QLabel("Vollmasse"), 0, 1);
    raster->addWidget(new QLabel("Leermasse"), 0, 2);
    raster->addWidget(new QLabel("Spez. Imp"), 0, 3);
    raster->addWidget(new QLabel("Anzahl"), 0, 4);
    // Row 0 holds the headings, so stage n sits in grid row n and the widget arrays use the same
    // index.
    for (int n = 1; n <= MaxStufen; ++n) {
        raster->addWidget(new QLabel(QStringLiteral("Stufe %1").arg(n)), n, 0);
        voll[n] = feld(gruppe, QStringLiteral("voll%1").arg(n));
        leer[n] = feld(gruppe, QStringLiteral("leer%1").arg(n));
        impuls[n] = feld(gruppe, QStringLiteral("impuls%1").arg(n));
        anzahl[n] = new QSpinBox(gruppe);
        anzahl[n]->setObjectName(QStringLiteral("anzahl%1").arg(n));
        // A count of 0 can be entered, so code that divides by the count has to allow for it.
        anzahl[n]->setRange(0, 99);
        anzahl[n]->setValue(1);
        voll[n]->setToolTip(QStringLiteral("Vollmasse %1").arg(n));
        leer[n]->setToolTip(QStringLiteral("Leermasse %1").arg(n));
        impuls[n]->setToolTip(QStringLiteral("Spez. Imp %1").arg(n));
        raster->addWidget(voll[n], n, 1);
        raster->addWidget(leer[n], n, 2);
        raster->addWidget(impuls[n], n, 3);
        raster->addWidget(anzahl[n], n, 4);
        auto* del = klein(gruppe, "−", "Stufe löschen");
        auto* ein = klein(gruppe, "+", "Leere Stufe einfügen");
        auto* an = klein(gruppe, "→", "Stufe in eine Stufenliste übernehmen");
        auto* aus = klein(gruppe, "←", "Stufe aus den Stufenlisten holen");
        auto* mal = klein(gruppe, "×", "Massen mit der Anzahl multiplizieren");
        ein->setEnabled(n < MaxStufen);
        raster->addWidget(del, n, 5);
        raster->addWidget(ein, n, 6);
        raster->addWidget(an, n, 7);
        raster->addWidget(aus, n, 8);
        raster->addWidget(mal, n, 9);
        // n is captured by value: the lambda runs long after the loop, when a reference to n would
        // dangle.
        connect(del, &QPushButton::clicked, this, [this, n] { StufeLoeschenClick(n); });
        connect(ein, &QPushButton::clicked, this, [this, n] { StufeEinfuegenClick(n); });
        connect(an, &QPushButton::clicked, this, [this, n] { StufeAnListeClick(n); });
        connect(aus, &QPushButton::clicked, this, [this, n] { StufeAusListeClick(n); });
        connect(mal, &QPushButton::clicked, this, [this, n] { StufeMultiplizierenClick(n); });
        // The button "an" is left out on purpose: it only hands a stage over and changes no field
        // here, so it stays usable in the viewer.
        for (QPushButton* b : {del, ein, aus, mal})
            if (b->isEnabled())  // the last stage has no insert button to switch
                Aenderungsknoepfe.push_back(b);
    }

    OkButton = Knopf(this, "OkButton", QStringLiteral("OK"));
    OkButton->setDefault(true);
    auto* hilfe = new QPushButton("&Hilfe", this);
    hilfe->setAutoDefault(false);
    AbbrechenButton = Knopf(this, "AbbrechenButton", QStringLiteral("Abbrechen"), false);
    connect(OkButton, &QPushButton::clicked, this, &Teingabeformular::OkClick);
    connect(AbbrechenButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe, &QPushButton::clicked, this, [this] {
        QMessageBox::information(this, "Zorbeln Eingabe", "Zu diesem Programm ist keine Hilfedatei vorhanden.");
    });
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(OkButton);
    knoepfe->addWidget(hilfe);
    knoepfe->addWidget(AbbrechenButton);

    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(kopf);
    haupt->addWidget(gruppe);
    haupt->addLayout(knoepfe);

    // Each form has a stage dialog of its own, with its own model and inputs. As a child it is
    // deleted together with the form.
    stufen_ = new Tstufenverwaltung(this);
}

void Teingabeformular::FelderZeigen(const Felder& f)
{
    // The fields show one decimal and keep the values whole, so "OK"
    // without a change alters nothing.
    auto zeige = [](TZahlenEdit* e, double v) { e->SetValueAnzeige(v, zahl_fest(v)); };
    Qivname->setText(QText(f.Name));
    zeige(verkleidung, f.Verkleidung);
    zeige(nutzlast, f.Nutzlast);
    zeige(geschwindigkeit, f.Geschwindigkeit);
    zeige(verluste, f.Verluste);
    for (int n = 1; n <= MaxStufen; ++n) {
        zeige(voll[n], f.Voll[n]);
        zeige(leer[n], f.Leer[n]);
        zeige(impuls[n], f.Impuls[n]);
        anzahl[n]->setValue(f.Anzahl[n]);
    }
}

bool Teingabeformular::FelderLesen(Felder& f)
{
    // Stops at the first unreadable field, which leaves f partly filled; a caller that gets false
    // must drop f.
    f.Name = Qivname->text().toStdString();
    if (!ZahlAusFeld(verkleidung, f.Verkleidung) || !ZahlAusFeld(nutzlast, f.Nutzlast) ||
        !ZahlAusFeld(geschwindigkeit, f.Geschwindigkeit) || !ZahlAusFeld(verluste, f.Verluste))
        return false;
    for (int n = 1; n <= MaxStufen; ++n) {
        if (!ZahlAusFeld(voll[n], f.Voll[n]) || !ZahlAusFeld(leer[n], f.Leer[n]) ||
            !ZahlAusFeld(impuls[n], f.Impuls[n]))
            return false;
        f.Anzahl[n] = anzahl[n]->value();
    }
    return true;
}

// Also recomputes Zorbel.Verlust, so the losses shown follow from the other values and not from
// what the record held.
void Teingabeformular::Auslesen() { FelderZeigen(zorbeleditor::Auslesen(Zorbel)); }

void Teingabeformular::Nullen() { FelderZeigen(zorbeleditor::Nullen()); }

bool Teingabeformular::Schreiben()
{
    Felder f;
    if (!FelderLesen(f))
        return false;
    // Zorbel changes only if the check passes. After a refusal it keeps its old values while the
    // fields keep what was typed.
    const zorbeleditor::Pruefung p = zorbeleditor::Schreiben(f, Zorbel);
    if (p.ok)
        return true;
    fehlerbox(this, p.meldung);
    QWidget* fokus = nullptr;
    switch (p.feld) {
        // p.stufe is 0 unless a check sets it; the clamp keeps the index on a stage that has
        // widgets.
        case zorbeleditor::Feld::Voll: fokus = voll[std::clamp(p.stufe, 1, MaxStufen)]; break;
        case zorbeleditor::Feld::Leer: fokus = leer[std::clamp(p.stufe, 1, MaxStufen)]; break;
        case zorbeleditor::Feld::Impuls: fokus = impuls[std::clamp(p.stufe, 1, MaxStufen)]; break;
        case zorbeleditor::Feld::Verkleidung: fokus = verkleidung; break;
        case zorbeleditor::Feld::Nutzlast: fokus = nutzlast; break;
        case zorbeleditor::Feld::Geschwindigkeit: fokus = geschwindigkeit; break;
        case zorbeleditor::Feld::Name: fokus = Qivname; break;
        case zorbeleditor::Feld::Keines: break;
    }
    if (fokus)
        fokus->setFocus();
    return false;
}

void Teingabeformular::OkClick()
{
    // The viewer changes nothing, so it has nothing to check or keep.
    if (!bearbeitbar_) {
        accept();
        return;
    }
    // Comes before the name check because it is what puts the typed name into Zorbel. If the name
    // is then refused, Zorbel already holds the new values, but the vehicle list is still
    // untouched.
    if (!Schreiben())
        return;
    // An empty function means that no name check was asked for; calling it would throw.
    if (Namenspruefung) {
        if (const auto fehler = Namenspruefung(Zorbel.Name)) {
            fehlerbox(this, *fehler);
            Qivname->setFocus();
            return;
        }
    }
    accept();
}

void Teingabeformular::bearbeitbar(bool ja)
{
    // The viewer's fields are read-only but not disabled, so its values stay
    // as readable as in the editor.
    bearbeitbar_ = ja;
    Qivname->setReadOnly(!ja);
    for (TZahlenEdit* e : {verkleidung, nutzlast, geschwindigkeit, verluste})
        e->setReadOnly(!ja);
    for (int n = 1; n <= MaxStufen; ++n) {
        for (TZahlenEdit* e : {voll[n], leer[n], impuls[n]})
            e->setReadOnly(!ja);
        anzahl[n]->setReadOnly(!ja);
        // The arrows are hidden as well, so a read-only count does not look as if it could be
        // stepped.
        anzahl[n]->setButtonSymbols(ja ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons);
    }
    // Enables every button in the list without a further look. The insert button of the last stage
    // must therefore stay out of it, or it would come alive here.
    for (QPushButton* b : Aenderungsknoepfe)
        b->setEnabled(ja);
}

int Teingabeformular::Editshow()
{
    // Set on each showing, so the mode does not depend on how the form was shown before.
    bearbeitbar(true);
    setModal(true);
    return exec();
}

void Teingabeformular::Noeditshow()
{
    bearbeitbar(false);
    // show() returns at once and blocks nothing, so the user can go on clicking through the list
    // beside the viewer.
    setModal(false);
    show();
}

bool Teingabeformular::felder_ohne_meldung(Felder& f)
{
    // The stage buttons move whatever the fields hold; a field that is not a
    // number counts as 0 there, as it would in the field itself.
    f.Name = Qivname->text().toStdString();
    f.Verkleidung = verkleidung->Value();
    f.Nutzlast = nutzlast->Value();
    f.Geschwindigkeit = geschwindigkeit->Value();
    f.Verluste = verluste->Value();
    for (int n = 1; n <= MaxStufen; ++n) {
        f.Voll[n] = voll[n]->Value();
        f.Leer[n] = leer[n]->Value();
        f.Impuls[n] = impuls[n]->Value();
        f.Anzahl[n] = anzahl[n]->value();
    }
    // There is no way to fail here; the stage buttons ignore the result.
    return true;
}

void Teingabeformular::StufeLoeschenClick(int n)
{
    Felder f;
    // The stage buttons work on a snapshot of the fields and write all of it back. Zorbel is not
    // involved, so cancelling the form undoes these steps too.
    felder_ohne_meldung(f);
    zorbeleditor::StufeLoeschen(f, n);
    FelderZeigen(f);
}

void Teingabeformular::StufeEinfuegenClick(int n)
{
    Felder f;
    felder_ohne_meldung(f);
    zorbeleditor::StufeEinfuegen(f, n);
    FelderZeigen(f);
}

void Teingabeformular::StufeMultiplizierenClick(int n)
{
    Felder f;
    felder_ohne_meldung(f);
    // The count stays as it is, so each further click multiplies the masses once more.
    zorbeleditor::StufeMultiplizieren(f, n);
    FelderZeigen(f);
}

void Teingabeformular::StufeAnListeClick(int n)
{
    Felder f;
    felder_ohne_meldung(f);
    // The lists hold single units: a stage of 300 with count 3 arrives there as 100.
    const zorbeleditor::Listenstufe s = zorbeleditor::StufeFuerListe(f, n);
    // Has to precede exec(), which returns only after the dialog is closed. Nothing is fetched
    // afterwards, so Okay is not looked at.
    stufen_->EingabenSetzen(s.Voll, s.Leer, s.Impuls);
    stufen_->exec();
}

void Teingabeformular::StufeAusListeClick(int n)
{
    Felder f;
    // The fields are read before the dialog opens, because the suggested category depends on which
    // stages are complete. The dialog is modal, so f is still up to date when it closes.
    felder_ohne_meldung(f);
    const int kategorie = zorbeleditor::VorgeschlageneKategorie(f, n);
    stufen_->Selectlist(kategorie);
    // Without OK the form stays as it was, whatever was selected in the dialog.
    if (!stufen_->Okay)
        return;
    zorbeleditor::Listenstufe s;
    if (!stufen_->EingabenLesen(s.Voll, s.Leer, s.Impuls))
        return;
    // Masses are multiplied by the count read above: 100 from the list with count 3 becomes 300
    // here.
    zorbeleditor::StufeAusListe(f, n, s);
    FelderZeigen(f);
}

void Teingabeformular::NeuGeschwindigkeitClick()
{
    Felder f;
    if (!FelderLesen(f))
        return;
    // On failure the reason is shown and the velocity field is left alone, though Zorbel has
    // already taken the other fields.
    if (const auto fehler = zorbeleditor::NeuGeschwindigkeit(f, Zorbel)) {
        fehlerbox(this, *fehler);
        return;
    }
    geschwindigkeit->SetValueAnzeige(f.Geschwindigkeit, zahl_fest(f.Geschwindigkeit));
}

void Teingabeformular::NeuVerlusteClick()
{
    Felder f;
    if (!FelderLesen(f))
        return;
    // If this fails, f.Verluste is still the value just read, so the next line writes the same
    // number back.
    zorbeleditor::NeuVerluste(f, Zorbel);
    verluste->SetValueAnzeige(f.Verluste, zahl_fest(f.Verluste));
}

void Teingabeformular::NeuNutzlastClick()
{
    Felder f;
    if (!FelderLesen(f))
        return;
    // As with the losses, a failure leaves the payload that was read; velocity and losses are the
    // given values here.
    zorbeleditor::NeuNutzlast(f, Zorbel);
    nutzlast->SetValueAnzeige(f.Nutzlast, zahl_fest(f.Nutzlast));
}

// --- Tzorbelnauswahlformular ----------------------------------------------------

std::function<int(Teingabeformular&)>& Tzorbelnauswahlformular::EditorZeigen()
{
    // Kept in a replaceable function, so the editor can be answered without a modal window.
    // Callers rely only on the returned dialog code.
    static std::function<int(Teingabeformular&)> f = [](Teingabeformular& e) { return e.Editshow(); };
    return f;
}

std::function<int(QWidget*, const QString&, bool)>& Tzorbelnauswahlformular::Frage()
{
    // abbruch says whether Cancel is offered: deleting asks without it, appending with it. An
    // answer that is neither Ja nor Nein counts as 2.
    static std::function<int(QWidget*, const QString&, bool)> f = [](QWidget* p, const QString& text, bool abbruch) {
        const FrageAntwort a = FrageBox(p, "Zorbelnauswahl", text, abbruch);
        return a == FrageAntwort::Ja ? 0 : a == FrageAntwort::Nein ? 1 : 2;
    };
    return f;
}

Tzorbelnauswahlformular::Tzorbelnauswahlformular(QWidget* parent) : QDialog(parent)
{
    setObjectName("zorbelnauswahlformular");
    setWindowTitle("Zorbelnauswahl");
    // The window deletes itself on closing, and its children, the viewer among them, go with it.
    setAttribute(Qt::WA_DeleteOnClose);

    liste = new QListWidget(this);
    liste->setObjectName("liste");
    AendernButton = new QPushButton("Ä&ndern", this);
    LoeschenButton = new QPushButton("&Löschen", this);
    AnfuegenButton = new QPushButton("&Anfügen", this);
    SchliessenButton = new QPushButton("&Schließen", this);
    for (QPushButton* b : {AendernButton, LoeschenButton, AnfuegenButton, SchliessenButton})
        b->setAutoDefault(false);
    auto* knopfzeile = new QHBoxLayout;
    knopfzeile->addWidget(AendernButton);
    knopfzeile->addWidget(LoeschenButton);
    knopfzeile->addWidget(AnfuegenButton);
    knopfzeile->addWidget(SchliessenButton);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(liste, 1);
    haupt->addLayout(knopfzeile);
    resize(360, 420);

    connect(liste, &QListWidget::itemClicked, this, &Tzorbelnauswahlformular::ListeClick);
    connect(AendernButton, &QPushButton::clicked, this, &Tzorbelnauswahlformular::AendernClick);
    connect(LoeschenButton, &QPushButton::clicked, this, &Tzorbelnauswahlformular::LoeschenClick);
    connect(AnfuegenButton, &QPushButton::clicked, this, &Tzorbelnauswahlformular::AnfuegenClick);
    connect(SchliessenButton, &QPushButton::clicked, this, &QWidget::close);

    // One viewer is created up front and refilled for each click, so the windows do not pile up.
    viewer_ = new Teingabeformular(this);
    viewer_->setWindowFlag(Qt::Window, true);
    viewer_->hide();
    ListeFuellen();
    if (Zorbelanzahl > 0)
        liste->setCurrentRow(0);
    knoepfe();
}

void Tzorbelnauswahlformular::ListeFuellen()
{
    // Row r shows vehicle r + 1. After a deletion the numbers shift, so the whole list is built
    // again.
    liste->clear();
    for (int i = 1; i <= Zorbelanzahl; ++i)
        liste->addItem(QText(Zorbelliste[static_cast<std::size_t>(i)].Name));
}

void Tzorbelnauswahlformular::knoepfe()
{
    // Appending stays possible with an empty list; the other two need a vehicle to work on.
    const bool da = Zorbelanzahl > 0;
    AendernButton->setEnabled(da);
    LoeschenButton->setEnabled(da);
}

Nebeneinander NebeneinanderPlatzieren(const QRect& liste, const QSize& fenster, const QRect& flaeche)
{
    constexpr int abstand = 10;
    // A list at x = 100 that is 360 wide puts the window at 100 + 360 + 10 = 470. left() + width()
    // is used because QRect::right() lies one pixel further left, here at 459.
    Nebeneinander p{liste.topLeft(), QPoint(liste.left() + liste.width() + abstand, liste.top())};
    // Where the window sticks out at the right, list and window move left
    // together onto the area, the list no further than to its left edge (a
    // list already beyond that edge stays).
    const QRect paar(liste.topLeft(), QSize(p.Fenster.x() + fenster.width() - liste.left(), fenster.height()));
    if (paar.right() > flaeche.right()) {
        const int ziel = EckeInDerFlaeche(paar.topLeft(), paar.size(), flaeche).x();
        // The min keeps links from going negative, so the list is not pushed to the right. With
        // the list at 1000 and a target of 850, both move 150 left; with the list at -50 and a
        // target of 0, links is 0.
        const int links = liste.left() - std::min(liste.left(), ziel);
        p.Liste.rx() -= links;
        p.Fenster.rx() -= links;
    }
    // Where it sticks out at the bottom, the window alone moves up.
    if (QRect(p.Fenster, fenster).bottom() > flaeche.bottom())
        p.Fenster.ry() = EckeInDerFlaeche(p.Fenster, fenster, flaeche).y();
    return p;
}

void Tzorbelnauswahlformular::platzieren(QWidget* w)
{
    // A window that was never shown has no frame yet; it gets one like the
    // list's.
    const QRect rahmen = frameGeometry();
    // innen is the way from the frame's corner to the client area's corner, and rand is what the
    // frame adds to the size in total. Both are measured on the list window and lent to w.
    const QPoint innen = geometry().topLeft() - rahmen.topLeft();
    const QSize rand = rahmen.size() - size();
    // Equal sizes with and without the frame mean that the window system has not reported one yet.
    const bool ohne_rahmen = w->frameGeometry().size() == w->size();
    // Without WA_Resized nobody has given the window a size, and size() would only return a
    // default; the layout's hint is then the better estimate.
    const QSize groesse = ohne_rahmen && !w->testAttribute(Qt::WA_Resized)
                              ? w->sizeHint().expandedTo(w->minimumSizeHint())
                              : w->size();
    // Without a screen the area is 1048576 pixels each way, so large that in practice nothing is
    // pushed back.
    const QRect flaeche = screen() ? screen()->availableGeometry() : QRect(QPoint(), QSize(1 << 20, 1 << 20));
    // The comparison is made with outer sizes, so the frame's share is added to the client size.
    const Nebeneinander p = NebeneinanderPlatzieren(rahmen, groesse + rand, flaeche);
    // The list is moved only if it has to make room; otherwise it stays exactly where the user put
    // it.
    if (p.Liste != rahmen.topLeft())
        move(p.Liste);
    // Without a known frame the position is given for the client area, which
    // the window system then places exactly, frame or not.
    if (ohne_rahmen)
        w->setGeometry(QRect(p.Fenster + innen, groesse));
    else
        w->move(p.Fenster);
}

void Tzorbelnauswahlformular::ListeClick()
{
    const int i = TRechnerDialog::GewaehlteZeile(liste);
    // Checked against the vehicle count and not the row count, because the global list can change
    // while this window still shows older rows.
    if (i < 0 || i >= Zorbelanzahl || !viewer_)
        return;
    viewer_->Zorbel = Zorbelliste[static_cast<std::size_t>(i + 1)];
    viewer_->Auslesen();
    // Placed before it is shown, so the viewer does not appear elsewhere first and then jump.
    platzieren(viewer_);
    viewer_->Noeditshow();
}

void Tzorbelnauswahlformular::AendernClick()
{
    if (TabelleGesperrt(this))
        return;
    const int i = TRechnerDialog::GewaehlteZeile(liste);
    if (i < 0 || i >= Zorbelanzahl)
        return;
    Teingabeformular editor(this);
    editor.Zorbel = Zorbelliste[static_cast<std::size_t>(i + 1)];
    editor.Auslesen();
    // The vehicle's own number is exempt, so keeping its name is not taken for a duplicate. i is
    // captured by value.
    editor.Namenspruefung = [i](const std::string& name) { return zorbeleditor::NamenPruefen(name, i + 1); };
    // The viewer would otherwise go on showing the values from before the change.
    if (viewer_)
        viewer_->hide();
    platzieren(&editor);
    // Schreiben() runs once more after OK, so an EditorZeigen() that returns Accepted without
    // OkClick() still gets the fields checked and taken into editor.Zorbel.
    if (EditorZeigen()(editor) != QDialog::Accepted || !editor.Schreiben())
        return;
    if (const auto fehler = zorbeleditor::ZorbelAendern(i + 1, editor.Zorbel)) {
        fehlerbox(this, *fehler);
        return;
    }
    // Changing a vehicle does not sort the list, so row i still belongs to it even under a new
    // name.
    liste->item(i)->setText(QText(editor.Zorbel.Name));
    anwendung::Liste_Aktualisieren();
}

void Tzorbelnauswahlformular::LoeschenClick()
{
    if (TabelleGesperrt(this))
        return;
    const int i = TRechnerDialog::GewaehlteZeile(liste);
    if (i < 0 || i >= Zorbelanzahl)
        return;
    // Taken before the deletion, while the entry still belongs to this vehicle.
    const std::string name = Zorbelliste[static_cast<std::size_t>(i + 1)].Name;
    // Only a clear yes deletes.
    if (Frage()(this, QText(zorbeleditor::LoeschFrage(name)), false) != 0)
        return;
    if (viewer_)
        viewer_->hide();
    zorbeleditor::ZorbelEntfernen(i + 1);
    ListeFuellen();
    // Selects whatever now stands in the same row. After deleting the last of five, i = 4 is no
    // longer below the count of 4, and nothing is selected.
    if (i < liste->count())
        liste->setCurrentRow(i);
    knoepfe();
    anwendung::Liste_Aktualisieren();
}

void Tzorbelnauswahlformular::AnfuegenClick()
{
    if (TabelleGesperrt(this))
        return;
    // A full list is refused before anything is typed.
    if (Zorbelanzahl >= MaxZorbeln) {
        fehlerbox(this, zorbeleditor::kListeVoll);
        return;
    }
    Teingabeformular editor(this);
    // 0 exempts no vehicle, so a copy has to be renamed before OK accepts it.
    editor.Namenspruefung = [](const std::string& name) { return zorbeleditor::NamenPruefen(name, 0); };
    const int i = TRechnerDialog::GewaehlteZeile(liste);
    if (i >= 0 && i < Zorbelanzahl) {
        const std::string name = Zorbelliste[static_cast<std::size_t>(i + 1)].Name;
        // The three answers part here: 2 gives up, 0 starts from the selected vehicle, 1 starts
        // empty. With nothing selected there is nothing to copy, and the question is left out.
        const int a = Frage()(this, QText(zorbeleditor::VorbelegenFrage(name)), true);
        if (a == 2)
            return;
        if (a == 0) {
            editor.Zorbel = Zorbelliste[static_cast<std::size_t>(i + 1)];
            editor.Auslesen();
        } else {
            // Nullen() only clears the fields, so the record behind them has to be reset
            // separately.
            editor.Zorbel = Zorbelntyp{};
            editor.Nullen();
        }
    } else {
        editor.Zorbel = Zorbelntyp{};
        editor.Nullen();
    }
    platzieren(&editor);
    // The name comes first because it has to be filled in, or changed in a copy.
    editor.Qivname->setFocus();
    if (EditorZeigen()(editor) != QDialog::Accepted || !editor.Schreiben())
        return;
    if (const auto fehler = zorbeleditor::ZorbelAnfuegen(editor.Zorbel)) {
        fehlerbox(this, *fehler);
        return;
    }
    liste->addItem(QText(editor.Zorbel.Name));
    // ZorbelAnfuegen() puts the vehicle at the end, so the last row is the new one. ListeClick()
    // then reads this selection and opens the viewer on it.
    liste->setCurrentRow(liste->count() - 1);
    ListeClick();
    knoepfe();
    anwendung::Liste_Aktualisieren();
}

bool Tzorbelnauswahlformular::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) {
        // A deletion, sorting or renaming done elsewhere shows up as another count or another name
        // in some row.
        bool gleich = liste->count() == Zorbelanzahl;
        for (int i = 0; gleich && i < liste->count(); ++i)
            gleich = liste->item(i)->text() == QText(Zorbelliste[static_cast<std::size_t>(i + 1)].Name);
        if (!gleich) {
            // The vehicle in the viewer may have moved or gone, so it is hidden before the rows
            // are rebuilt.
            if (viewer_)
                viewer_->hide();
            ListeFuellen();
            if (Zorbelanzahl > 0)
                liste->setCurrentRow(0);
            knoepfe();
        }
    }
    return QDialog::event(e);
}

void Tzorbelnauswahlformular::closeEvent(QCloseEvent* e)
{
    // Sorting waits until here because it changes vehicle numbers, which the rows rely on while
    // the window is open. It has to precede the refresh, so that the rest of the program sees the
    // new order.
    ZorbellisteSortieren(Zorbelliste, Zorbelanzahl);
    anwendung::Liste_Aktualisieren();
    if (viewer_)
        viewer_->close();
    e->accept();
}

void ZorbelnlisteZeigen(QWidget* parent)
{
    // Each call opens a new window. No pointer needs to be kept, because the window deletes itself
    // when closed.
    auto* f = new Tzorbelnauswahlformular(parent);
    EigenesFenster(f);
    f->show();
}
