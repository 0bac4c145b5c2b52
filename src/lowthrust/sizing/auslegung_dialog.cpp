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
    delete Verlaufschart.data();
    delete Aufteilungschart.data();
}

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
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    erg->setText(t);
}
