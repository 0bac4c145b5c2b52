/*
 * Runs the options dialog for a parameter range or an optimisation. The check list of outputs and
 * the single-choice list of targets share one grid cell, and Optimierung shows one of them and
 * relabels the third number field. ListenSetzen swaps in other entries and ListenZurueck brings
 * back the ones put aside in `frueher_`, with `beiseite_` telling whether any are. OkbutClick
 * checks the numbers, stores the form and accepts.
 */
#include "shell/rechner/ionentriebwerke_opt_dialog.hpp"

#include "shell/ausgabe/ionenoptionen.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"
#include "shell/rechner/bereichsoptionen_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/settings_store_qt.hpp"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

QStringList texte(const QListWidget* l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

void fuellen(QListWidget* l, const QStringList& eintraege)
{
    l->clear();
    l->addItems(eintraege);
}

// `markiert` may be shorter than the entries; the rest stay unchecked. Three entries with {true}
// check just the first, and an empty vector checks none.
void check_fuellen(QListWidget* l, const QStringList& eintraege, const std::vector<bool>& markiert)
{
    l->clear();
    for (int i = 0; i < eintraege.size(); ++i) {
        // Created with the list as parent, the item appends itself; no addItem is needed.
        auto* item = new QListWidgetItem(eintraege[i], l);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        const bool an = static_cast<std::size_t>(i) < markiert.size() && markiert[static_cast<std::size_t>(i)];
        item->setCheckState(an ? Qt::Checked : Qt::Unchecked);
    }
}

}  // namespace

const QString TIonentriebwerkeOptForm::Sektion = QStringLiteral("Ionentriebwerkoptionen");

TIonentriebwerkeOptForm::TIonentriebwerkeOptForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("IonentriebwerkeOptForm"), QStringLiteral("Ionentriebwerke Optionen"),
                     Einstellungen::Position)
{
    Selektionsliste = BereichsAuswahlliste(this, IonenParameterTexte());
    Ausgabeparameter = new QListWidget(this);
    Ausgabeparameter->setObjectName(QStringLiteral("Ausgabeparameter"));
    QStringList ausgaben;
    for (const std::string& t : IonenAusgabeTexte())
        ausgaben << QText(t);
    check_fuellen(Ausgabeparameter, ausgaben, {});
    Optimierenliste = new QListWidget(this);
    Optimierenliste->setObjectName(QStringLiteral("Optimierenliste"));
    const TBereichsfelder felder = BereichsfelderAnlegen(this);
    Startwert = felder.Startwert;
    Endwert = felder.Endwert;
    stepwert = felder.stepwert;
    Steplabel = felder.Steplabel;
    Okbut = felder.Okbut;

    BereichsLayout(this, Selektionsliste, [this] {
        // The single-choice list takes the place of the check list.
        auto* mitte = new QGridLayout;
        auto* aus = new QLabel(QStringLiteral("Ausgabeparameter"), this);
        aus->setBuddy(Ausgabeparameter);
        mitte->addWidget(aus, 0, 0);
        mitte->addWidget(Ausgabeparameter, 1, 0);
        mitte->addWidget(Optimierenliste, 1, 0);
        return mitte;
    }, felder);

    connect(Okbut, &QPushButton::clicked, this, &TIonentriebwerkeOptForm::OkbutClick);

    // Comes after the widgets and their names are set up, and before the outputs are copied into
    // the second list below.
    LoadFormValues(this, IniDateiPfadQt(), Sektion);
    // The copy of the outputs for an optimisation, in the check list's place.
    fuellen(Optimierenliste, texte(Ausgabeparameter));
    KeineWahl(Optimierenliste);
    Optimierung(false);
}

// Stores the form however the dialog ended, also after a cancel. The child widgets still exist
// here, as Qt frees them only in the base class destructor.
TIonentriebwerkeOptForm::~TIonentriebwerkeOptForm()
{
    werte_speichern();
}

void TIonentriebwerkeOptForm::werte_speichern()
{
    SaveFormValues(this, IniDateiPfadQt(), Sektion);
}

// Only visibility and the label change: each list keeps its entries and its marks or choice while
// hidden, so switching back and forth loses nothing.
void TIonentriebwerkeOptForm::Optimierung(bool an)
{
    optimierung_ = an;
    Ausgabeparameter->setVisible(!an);
    Optimierenliste->setVisible(an);
    Steplabel->setText(an ? QStringLiteral("Zielwert") : QStringLiteral("Step ..."));
}

void TIonentriebwerkeOptForm::OkbutClick()
{
    double von = 0, bis = 0, schritt = 0;
    if (!FelderLesen({{Startwert, &von}, {Endwert, &bis}, {stepwert, &schritt}}))
        return;
    // FelderLesen gives finite numbers only.
    const bool einzellauf = einzellauf_ && (schritt <= 0 || bis < von);
    // An optimisation needs only readable numbers, as the third field is then a target and not a
    // step. With `einzellauf_` set, a step of 0 or less or an end below the start means a single
    // run and skips the range check too: 5 to 3 with step 1 passes, while 3 to 5 with step 1 is
    // still checked.
    if (!optimierung_ && !einzellauf) {
        if (auto fehler = eingabe::BereichFehler(von, bis, schritt)) {
            // Names the field to blame: 10 to 5 with step 1 points at the end value, 0 to 5 with
            // step 0 at the step.
            Meldung(*fehler, schritt > 0 && bis < von ? "Endwert" : "stepwert");
            return;
        }
    }
    werte_speichern();
    accept();
}

void TIonentriebwerkeOptForm::ListenSetzen(const std::vector<std::string>& auswahl,
                                           const std::vector<std::string>& ausgaben)
{
    // Only the first call puts the lists aside. A second one before ListenZurueck finds
    // `beiseite_` set and leaves `frueher_` alone, else the swapped-in entries would replace the
    // original ones.
    if (!beiseite_) {
        frueher_.auswahl = texte(Selektionsliste);
        frueher_.ausgaben = texte(Ausgabeparameter);
        frueher_.gewaehlt = GewaehlteZeile(Selektionsliste);
        frueher_.markiert = Ausgaben();
        beiseite_ = true;
    }
    QStringList a, b;
    for (const std::string& t : auswahl)
        a << QText(t);
    // A line break inside an output's text becomes a blank, so that each entry stays on one line.
    for (const std::string& t : ausgaben)
        b << QText(t).replace(QLatin1Char('\r'), QLatin1Char(' '));
    fuellen(Selektionsliste, a);
    KeineWahl(Selektionsliste);
    // The new outputs all start checked, while no parameter and no target is chosen.
    check_fuellen(Ausgabeparameter, b, std::vector<bool>(ausgaben.size(), true));
    fuellen(Optimierenliste, b);
    KeineWahl(Optimierenliste);
}

// Does nothing unless ListenSetzen came before, so it may be called at any time. The parameter row
// and the check marks return as they were; the target list comes back with nothing chosen.
void TIonentriebwerkeOptForm::ListenZurueck()
{
    if (!beiseite_)
        return;
    beiseite_ = false;
    fuellen(Selektionsliste, frueher_.auswahl);
    KeineWahl(Selektionsliste);
    if (frueher_.gewaehlt >= 0 && frueher_.gewaehlt < Selektionsliste->count())
        Selektionsliste->setCurrentRow(frueher_.gewaehlt);
    check_fuellen(Ausgabeparameter, frueher_.ausgaben, frueher_.markiert);
    fuellen(Optimierenliste, frueher_.ausgaben);
    KeineWahl(Optimierenliste);
}

int TIonentriebwerkeOptForm::Parameter() const
{
    return GewaehlteZeile(Selektionsliste);
}

// One value per row, in list order; check_fuellen takes the same form back, which is how
// ListenZurueck restores the marks.
std::vector<bool> TIonentriebwerkeOptForm::Ausgaben() const
{
    std::vector<bool> an;
    for (int i = 0; i < Ausgabeparameter->count(); ++i)
        an.push_back(Ausgabeparameter->item(i)->checkState() == Qt::Checked);
    return an;
}

// Both output lists are filled with the same texts in the same order, so this row also names the
// output in `Ausgabeparameter`.
int TIonentriebwerkeOptForm::Optimierungsziel() const
{
    return GewaehlteZeile(Optimierenliste);
}
