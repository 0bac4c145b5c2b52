/*
 * Builds the axis-limits dialog and converts between its four text fields and numbers. A caller
 * fills the fields with SetGrenzen, runs the dialog and fetches the limits with GetGrenzen. Ok
 * goes through the overridden accept, which keeps the dialog open while a field holds no number.
 */
#include "charts/grenzen_dialog.hpp"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "charts/grafikauswahl.hpp"
#include "core/zahlenformat.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

TGrenzenEingabeForm::TGrenzenEingabeForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("GrenzenEingabeForm"));
    setWindowTitle(QStringLiteral("Grenzen eingeben"));
    auto* form = new QFormLayout;
    auto feld = [&](const char* name, const char* label) {
        auto* e = new TZahlenEdit(0.0, this);
        e->setObjectName(QString::fromLatin1(name));
        form->addRow(QString::fromUtf8(label), e);
        return e;
    };
    Xunten = feld("Xunten", "X-Untegrenze:");
    Xoben = feld("Xoben", "X-Obergenze:");
    YUnten = feld("YUnten", "Y-Untegrenze:");
    Yoben = feld("Yoben", "Y-Obergenze:");
    OkButton = new QPushButton(QStringLiteral("&Ok"), this);
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &TGrenzenEingabeForm::accept);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addWidget(OkButton, 0, Qt::AlignRight);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TGrenzenEingabeForm::SetGrenzen(double xmin, double xmax, double ymin, double ymax)
{
    // Decimals are chosen for each field by its own value, so 42.5 gets two and 250.37 beside it
    // only one.
    const std::pair<TZahlenEdit*, double> werte[] = {{Xunten, xmin}, {Xoben, xmax}, {YUnten, ymin}, {Yoben, ymax}};
    for (const auto& [feld, wert] : werte)
        feld->setText(QString::fromStdString(zahlen::FormatFest(wert, GrenzenDezimalen(wert), false)));
}

bool TGrenzenEingabeForm::GetGrenzen(double& xmin, double& xmax, double& ymin, double& ymax) const
{
    // Read into locals first, so the caller's four variables stay untouched when a field fails.
    double a, b, c, d;
    if (!Xunten->TryValue(a) || !Xoben->TryValue(b) || !YUnten->TryValue(c) || !Yoben->TryValue(d)) return false;
    xmin = a;
    xmax = b;
    ymin = c;
    ymax = d;
    return true;
}

void TGrenzenEingabeForm::accept()
{
    double v;
    // Stops at the first field that fails, in the order listed; the number in v is discarded, as
    // only the check matters here.
    for (TZahlenEdit* f : {Xunten, Xoben, YUnten, Yoben})
        if (!ZahlAusFeld(f, v)) return;
    QDialog::accept();
}
