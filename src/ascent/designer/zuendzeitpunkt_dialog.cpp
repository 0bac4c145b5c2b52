/*
 * Asks for a stage count, a starting stage and a time offset, and leaves them in public controls
 * for the caller to read. It calculates no ignition times itself.
 */
#include "ascent/designer/zuendzeitpunkt_dialog.hpp"

#include <QGridLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "shell/rechner/zahlen_edit_widget.hpp"

TZuendzeitpunktformular::TZuendzeitpunktformular(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("Zuendzeitpunktformular"), QStringLiteral("Zündzeitpunkt berechnen"))
{
    Stufenzahl = new QSpinBox(this);
    Stufenzahl->setObjectName(QStringLiteral("Stufenzahl"));
    Stufenzahl->setRange(0, 6);
    Stufenzahl->setValue(0);
    AbStufe = new QSpinBox(this);
    AbStufe->setObjectName(QStringLiteral("AbStufe"));
    AbStufe->setRange(1, 6);
    AbStufe->setValue(1);
    Zeitversatz = Zahlfeld("Zeitversatz", 5);
    auto* g = new QGridLayout;
    Feldzeile(g, QStringLiteral("Anzahl der paralell gstarteten Stufen"), Stufenzahl);
    Feldzeile(g, QStringLiteral("Ab Stufe:"), AbStufe);
    Feldzeile(g, QStringLiteral("Zeitverssatz"), Zeitversatz, QStringLiteral("s"));
    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    QPushButton* ok = OkAbbrechen(this, l);
    // The parsed number is discarded: reading it only keeps the dialog open until the offset is a
    // number. The spin boxes need no such check, as their ranges already limit them.
    connect(ok, &QPushButton::clicked, this, [this] {
        double o = 0;
        if (ZahlAusFeld(Zeitversatz, o))
            accept();
    });
    // Comes after the defaults, so that they do not overwrite loaded inputs.
    EinstellungenLaden();
}
