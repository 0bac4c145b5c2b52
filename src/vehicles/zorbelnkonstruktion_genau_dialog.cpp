/*
 * Provides the form for the split optimiser that takes propellant mass, specific impulses and a
 * pressure-feed choice per stage, with no field for full/empty ratios. Tags tie the fields to the
 * chosen stage count. The button handler copies the widgets into one input record, has it checked
 * and calculates under a wait cursor. Output and closing follow only when all of these steps
 * succeed; otherwise the handler returns false and the dialog stays open.
 */
#include "vehicles/zorbelnkonstruktion_genau_dialog.hpp"

#include "shell/zahlen_edit_widget.hpp"
#include "vehicles/zorbelnkonstruktion_genau.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The hourglass cursor for as long as it lives: restored on every path.
class Sanduhr {
public:
    // Qt keeps override cursors on a stack, so each set needs exactly one restore.
    Sanduhr() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QGuiApplication::restoreOverrideCursor(); }
    // A copy would call restore a second time for a single set and could remove a cursor that
    // someone else had put up.
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

}  // namespace

TZorbelnberechnungModern::TZorbelnberechnungModern(QWidget* parent)
    : TStufungDialog(parent, QStringLiteral("ZorbelnberechnungModern"), QStringLiteral("Zorbelnberechnung"))
{
    const ZorbelnkonstruktionGenauEingabe vorgabe;
    // Preselects the stage count of the default input, so the matching fields can be used from the
    // start.
    auto* gruppe = StufenzahlGruppe(vorgabe.Stufenzahl);
    Startmasse = Zahlfeld("Startmasse", vorgabe.Startmasse);
    geschwindigkeit = Zahlfeld("geschwindigkeit", vorgabe.geschwindigkeit);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Treibstofff Stufe 1"), this), 0, 0);
    g->addWidget(Startmasse, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Zielgeschwindigkeit:"), this), 0, 2);
    g->addWidget(geschwindigkeit, 0, 3);
    // The stage number doubles as the grid row, since row 0 holds mass and velocity; k is the same
    // stage as an array index.
    for (int i = 1; i <= 5; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        impuls[k] = Zahlfeld(("impuls" + std::to_string(i)).c_str(), vorgabe.impuls[k]);
        druck[k] = new QCheckBox(QStringLiteral("Druckförderung"), this);
        druck[k]->setObjectName(QStringLiteral("druck%1").arg(i));
        // Number fields and check boxes use different tag scales. For stage 3 the field has tag 1
        // and the box tag 2; at item 1 (three stages) both are enabled, as 1 <= 1 and 2 <= 1 + 1.
        MitTag(impuls[k], i <= 2 ? 0 : i - 2);
        MitTag(druck[k], i - 1, true);
        g->addWidget(new QLabel(i < 5 ? QStringLiteral("Spez Impuls Stufe %1:").arg(i)
                                      : QStringLiteral("Spez Impuls Stufe 5\n:"),
                                this),
                     i, 0);
        g->addWidget(impuls[k], i, 1);
        g->addWidget(druck[k], i, 2);
    }
    for (int j = 1; j <= 4; ++j) {
        const auto k = static_cast<std::size_t>(j - 1);
        kteiler[k] = Zahlfeld(("kteiler" + std::to_string(j)).c_str(), vorgabe.kteiler[k]);
        gteiler[k] = Zahlfeld(("gteiler" + std::to_string(j)).c_str(), vorgabe.gteiler[k]);
        ZweiNachkommastellen(kteiler[k]);
        ZweiNachkommastellen(gteiler[k]);
        MitTag(kteiler[k], j - 1);
        MitTag(gteiler[k], j - 1);
        // Follows the five stage rows: the dividers take rows 6 to 9.
        const int zeile = 5 + j;
        g->addWidget(new QLabel(QStringLiteral("Kleinster Teiler Stufe %1/%2").arg(j).arg(j + 1), this), zeile, 0);
        g->addWidget(kteiler[k], zeile, 1);
        g->addWidget(new QLabel(QStringLiteral("Größter Teiler Stufe %1/%2").arg(j).arg(j + 1), this), zeile, 2);
        g->addWidget(gteiler[k], zeile, 3);
    }

    Berechnungsbutton = new QPushButton(QStringLiteral("Berechnen"), this);
    Berechnungsbutton->setObjectName(QStringLiteral("Berechnungsbutton"));
    Berechnungsbutton->setDefault(true);

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(gruppe);
    haupt->addLayout(g);
    haupt->addWidget(Berechnungsbutton);
    connect(Berechnungsbutton, &QPushButton::clicked, this, [this] { BerechnungsbuttonClick(); });
}

bool TZorbelnberechnungModern::BerechnungsbuttonClick()
{
    ZorbelnkonstruktionGenauEingabe e;
    e.Stufenzahl = StufenzahlIndex();
    // Pairs each field with the member that receives its number; a failed read ends the handler
    // before anything is calculated.
    if (!FelderLesen({{Startmasse, &e.Startmasse}, {geschwindigkeit, &e.geschwindigkeit}}))
        return false;
    for (std::size_t k = 0; k < 5; ++k) {
        if (!FelderLesen({{impuls[k], &e.impuls[k]}}))
            return false;
        // The box is read whether it is enabled or not, so a tick on an unused stage is passed on
        // too.
        e.druck[k] = druck[k]->isChecked();
    }
    for (std::size_t k = 0; k < 4; ++k)
        if (!FelderLesen({{kteiler[k], &e.kteiler[k]}, {gteiler[k], &e.gteiler[k]}}))
            return false;
    const Eingabefehler fehler = ZorbelnkonstruktionGenauPruefen(e);
    // Has to stand before the general error output, which would otherwise take this message as
    // well. It appears as information instead, and the focus moves to the propellant field.
    if (fehler.Meldung == kMindestensTreibstoff) {
        QMessageBox::information(this, windowTitle(), QString::fromUtf8(kMindestensTreibstoff));
        Startmasse->setFocus();
        return false;
    }
    if (Meldung(fehler))
        return false;
    // Lives outside the lambda because the report and the stage table are produced from it after
    // the run.
    StufungErgebnis r;
    // The cursor is restored before any message or the save dialog shows.
    if (!Lauf(Berechnungsbutton, [&] {
            // Tied to the lambda's scope: the arrow is back when the lambda ends, before Lauf
            // returns.
            Sanduhr sanduhr;
            r = ZorbelnkonstruktionGenauBerechnen(e);
        }))
        return false;
    // Runs while the dialog is still open; accept() closes it afterwards.
    ErgebnisAusgeben(r);
    accept();
    return true;
}
