/*
 * Carries a finder dialog from its input fields to the result text and charts. The constructor and
 * the field methods create the widgets, and one later call of Aufbauen puts them into the window's
 * layout. The three run methods take the finder's own steps as callbacks, stop at the first one
 * that fails and return true only when the calculation ran to its end. Results leave a calculation
 * through captured local variables. The chart windows are tracked by QPointer, which turns null by
 * itself when a window is destroyed.
 */
#include "lowthrust/sizing/auslegung_dialog.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "charts/chartform_window.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

TAuslegungsDialog::TAuslegungsDialog(QWidget* parent, const QString& name, const QString& titel)
    : TRechnerDialog(parent, name, titel)
{
    // Has no parent yet: it gets its owner when Aufbauen adds it to the main layout.
    felder_ = new QGridLayout;
    Grafik = new QCheckBox(QStringLiteral("Grafik"), this);
    Grafik->setObjectName(QStringLiteral("Grafik"));
    erg = new QLabel(this);
    erg->setObjectName(QStringLiteral("erg"));
    erg->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for the five lines of a result, so the dialog does not jump.
    erg->setMinimumHeight(erg->fontMetrics().lineSpacing() * 5);
    erg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

TZahlenEdit* TAuslegungsDialog::Feld(const char* name, const QString& label, int stellen)
{
    TZahlenEdit* f = Zahlfeld(name, 0);
    f->SetNachkommastellen(stellen);
    f->SetValue(0);
    Feldzeile(felder_, label, f);
    return f;
}

void TAuslegungsDialog::AntriebsFelder()
{
    StromversrogungEdit = Feld("StromversrogungEdit", QStringLiteral("Stromversorgung Watt/kg:"), 0);
    // Shares between 0 and 1 need the two decimals (0.65); with 0 decimals they could only be 0 or
    // 1.
    WirkungsgradEdit = Feld("WirkungsgradEdit", QStringLiteral("Ionentriebwerk: Wirkungsgrad (0-1)"), 2);
    StartImpulsEdit =
        Feld("StartImpulsEdit", QStringLiteral("Ionentriebwerk: spezifischer Impuls Start: [m/s]"), 0);
    EndImpulsEdit = Feld("EndImpulsEdit", QStringLiteral("Ionentriebwerk: spezifischer Impuls Ende [m/s]"), 0);
    TankanteilEdit = Feld("TankanteilEdit", QStringLiteral("Treibstoff: Tankanteil (0-1)"), 2);
}

void TAuslegungsDialog::GewichtSchubFeld()
{
    GewichtSchub = Feld("GewichtSchub", QStringLiteral("Ionentriebwerk, Gewicht/N Schub:"), 0);
}

bool TAuslegungsDialog::AntriebLesen(double& w_pro_kg, double& wirkungsgrad, double& start, double& ende,
                                     double& tankanteil, double& kg_pro_newton)
{
    // The field pointers are null until AntriebsFelder and GewichtSchubFeld have run, so both must
    // come before the first read.
    return FelderLesen({{StromversrogungEdit, &w_pro_kg},
                        {WirkungsgradEdit, &wirkungsgrad},
                        {StartImpulsEdit, &start},
                        {EndImpulsEdit, &ende},
                        {TankanteilEdit, &tankanteil},
                        {GewichtSchub, &kg_pro_newton}});
}

void TAuslegungsDialog::Aufbauen(QPushButton* berechnen, const QString& tabellen)
{
    JvArrowButton1 = Menuknopf(this, "JvArrowButton1", tabellen);
    berechnen->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Grafik);
    knoepfe->addStretch();
    knoepfe->addWidget(berechnen);
    knoepfe->addWidget(JvArrowButton1);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(felder_);
    haupt->addLayout(knoepfe);
    haupt->addWidget(erg);
    // A fixed-size dialog: as large as its contents.
    haupt->setSizeConstraint(QLayout::SetFixedSize);
}

void TAuslegungsDialog::ChartfensterFreigeben()
{
    // A window already destroyed has left a null pointer, and deleting null does nothing; deleting
    // a live one clears its QPointer.
    delete Verlaufschart.data();
    delete Aufteilungschart.data();
}

// The caller stores the returned pointer only afterwards, so during the loop both members still
// name the earlier windows and the new one is never compared with itself. A new window at (100,
// 100) over a visible chart at the same place moves to (140, 140).
Tchartform* TAuslegungsDialog::fenster_zeigen(const ChartDaten& chart)
{
    auto* f = new Tchartform(this);
    f->Chart = chart;
    // Line and bar chart come up together: the second one steps aside.
    for (const QPointer<Tchartform>& anderes : {Verlaufschart, Aufteilungschart})
        if (anderes && anderes->isVisible() && anderes->pos() == f->pos())
            f->move(f->pos() + QPoint(40, 40));
    f->Repaint();
    f->show();
    f->raise();
    return f;
}

void TAuslegungsDialog::LinienfensterZeigen(const ChartDaten& chart) { Verlaufschart = fenster_zeigen(chart); }

// Replaces only the pointer: a bar chart from an earlier table stays open, and
// ChartfensterFreigeben no longer reaches it.
void TAuslegungsDialog::BalkenfensterZeigen(const ChartDaten& chart) { Aufteilungschart = fenster_zeigen(chart); }

std::optional<eingabe::Bereich> TAuslegungsDialog::BereichFragen(const eingabe::Bereich& vorgabe)
{
    anwendung::TTabelleneingabe d(this);
    d.start->SetValue(vorgabe.start);
    d.ende->SetValue(vorgabe.ende);
    d.intervall->SetValue(vorgabe.intervall);
    d.Digits_0();
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d.Werte();
}

void TAuslegungsDialog::ErgebnisZeigen(const std::string& text)
{
    QString t = QText(text);
    // The finders break lines with a carriage return, while the label needs a line feed.
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    erg->setText(t);
}

bool TAuslegungsDialog::BerechnenAblauf(QPushButton* knopf, const std::function<bool()>& lesen,
                                        const std::function<Berechnung()>& rechnen)
{
    // Comes before the fields are read, so the old charts are gone even when an input is refused
    // or the run is stopped.
    ChartfensterFreigeben();
    if (!lesen())
        return false;
    Berechnung b;
    // Lauf has to be evaluated first, since it fills b. A stopped run leaves the previous result
    // text in place.
    if (!Lauf(knopf, [&] { b = rechnen(); }) || b.Abgebrochen)
        return false;
    ErgebnisZeigen(b.Text);
    if (Grafik->isChecked()) {
        LinienfensterZeigen(b.Verlauf);
        BalkenfensterZeigen(b.Aufteilung);
    }
    return true;
}

bool TAuslegungsDialog::TabellenAblauf(const std::function<bool()>& lesen,
                                       const std::function<eingabe::Bereich()>& vorgabe,
                                       const std::function<Eingabefehler(const eingabe::Bereich&)>& pruefen,
                                       const std::function<ionen::Tabellenergebnis(const eingabe::Bereich&)>& rechnen,
                                       const std::function<bool(const ionen::Tabellenergebnis&, ChartDaten&)>& balken)
{
    if (!lesen())
        return false;
    // The suggestion is computed after reading, so it follows the values now in the fields.
    const std::optional<eingabe::Bereich> b = BereichFragen(vorgabe());
    if (!b || Meldung(pruefen(*b)))
        return false;
    ionen::Tabellenergebnis t;
    if (!Lauf(JvArrowButton1, [&] { t = rechnen(*b); }) || t.Abgebrochen)
        return false;
    ChartDaten aufteilung;
    // Does not depend on the check box "Grafik", which governs only the charts of BerechnenAblauf.
    // Without a chart the table still counts as done.
    if (balken(t, aufteilung))
        BalkenfensterZeigen(aufteilung);
    return true;
}

bool TAuslegungsDialog::ZweidimensionalAblauf(const std::function<bool()>& lesen,
                                              const std::function<Eingabefehler()>& pruefen,
                                              const std::function<bool()>& rechnen)
{
    if (!lesen() || Meldung(pruefen()))
        return false;
    bool fertig = false;
    // Both must hold: Lauf has to succeed, and the calculation itself must report that it was not
    // stopped.
    return Lauf(JvArrowButton1, [&] { fertig = rechnen(); }) && fertig;
}
