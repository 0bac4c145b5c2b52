#include "shell/rechner/formular_qt.hpp"

#include "shell/rechner/frage_box_dialog.hpp"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

namespace {

QList<QRadioButton*> knoepfe(const QGroupBox* gruppe)
{
    return gruppe->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

QString bericht_datei_waehlen(QWidget* parent, const QString& vorschlag)
{
    QFileDialog dlg(parent, QString(), QFileInfo(vorschlag).absolutePath());
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    const QString html = QStringLiteral("HTML (*.html)");
    dlg.setNameFilters({QStringLiteral("Zorbelndaten (*.qivdat)"), html, QStringLiteral("Ini Dateien (*.ini)")});
    dlg.selectNameFilter(html);
    dlg.setDefaultSuffix(QStringLiteral("html"));
    dlg.selectFile(QFileInfo(vorschlag).fileName());
    dlg.setLabelText(QFileDialog::Accept, QStringLiteral("Speichern"));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().first();
}

}  // namespace

std::function<QString(QWidget*, const QString&)> BerichtDateiWaehlen = bericht_datei_waehlen;

QPushButton* Knopf(QWidget* eltern, const char* name, const QString& text, bool autoDefault)
{
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    if (!autoDefault)
        k->setAutoDefault(false);
    return k;
}

void Knopfzeile(QBoxLayout* haupt, std::initializer_list<QPushButton*> knoepfe)
{
    auto* zeile = new QHBoxLayout;
    zeile->addStretch();
    bool erster = true;
    for (QPushButton* k : knoepfe) {
        k->setDefault(erster);
        k->setAutoDefault(erster);
        erster = false;
        zeile->addWidget(k);
    }
    haupt->addLayout(zeile);
}

QPushButton* OkAbbrechen(QDialog* dialog, QBoxLayout* haupt, const QString& ok, const QString& abbrechen)
{
    QPushButton* okknopf = Knopf(dialog, "OkButton", ok);
    QPushButton* abbrechenknopf = Knopf(dialog, "CancelButton", abbrechen);
    Knopfzeile(haupt, {okknopf, abbrechenknopf});
    // Knopfzeile makes only the first button auto-default; "Abbrechen"
    // takes Enter too while it has the focus.
    abbrechenknopf->setAutoDefault(true);
    QObject::connect(abbrechenknopf, &QPushButton::clicked, dialog, &QDialog::reject);
    return okknopf;
}

QComboBox* Auswahl(QWidget* eltern, const char* name, const std::vector<QString>& eintraege, int start)
{
    auto* c = new QComboBox(eltern);
    c->setObjectName(QString::fromLatin1(name));
    for (const QString& e : eintraege)
        c->addItem(e);
    c->setCurrentIndex(start);
    return c;
}

QGroupBox* Radiogruppe(QWidget* eltern, const char* name, const QString& titel, const QStringList& eintraege,
                       int gewaehlt, int spalten)
{
    auto* g = new QGroupBox(titel, eltern);
    g->setObjectName(QString::fromLatin1(name));
    const int n = static_cast<int>(eintraege.size());
    if (spalten <= 1) {
        auto* l = new QVBoxLayout(g);
        for (int i = 0; i < n; ++i) {
            auto* k = new QRadioButton(eintraege[i], g);
            k->setChecked(i == gewaehlt);
            l->addWidget(k);
        }
        return g;
    }
    auto* l = new QGridLayout(g);
    const int zeilen = (n + spalten - 1) / spalten;
    for (int i = 0; i < n; ++i) {
        auto* k = new QRadioButton(eintraege[i], g);
        k->setChecked(i == gewaehlt);
        l->addWidget(k, i % zeilen, i / zeilen);
    }
    return g;
}

QGroupBox* Radiogruppe(QWidget* eltern, const char* name, const QString& titel,
                       std::initializer_list<const char*> eintraege, int gewaehlt, int spalten)
{
    QStringList texte;
    for (const char* t : eintraege)
        texte.push_back(QString::fromUtf8(t));
    return Radiogruppe(eltern, name, titel, texte, gewaehlt, spalten);
}

int RadioIndex(const QGroupBox* gruppe)
{
    const QList<QRadioButton*> k = knoepfe(gruppe);
    for (int i = 0; i < k.size(); ++i)
        if (k[i]->isChecked())
            return i;
    return -1;
}

void RadioSetzen(QGroupBox* gruppe, int index)
{
    const QList<QRadioButton*> k = knoepfe(gruppe);
    if (index >= 0 && index < k.size())
        k[index]->setChecked(true);
}

void RadioLeeren(QGroupBox* gruppe)
{
    for (QRadioButton* k : knoepfe(gruppe)) {
        // The checked button of an auto-exclusive set cannot be unchecked.
        const bool exklusiv = k->autoExclusive();
        k->setAutoExclusive(false);
        k->setChecked(false);
        k->setAutoExclusive(exklusiv);
    }
}

void BeiRadioWahl(QGroupBox* gruppe, std::function<void(int)> wahl)
{
    const QList<QRadioButton*> k = knoepfe(gruppe);
    for (int i = 0; i < k.size(); ++i)
        QObject::connect(k[i], &QRadioButton::toggled, gruppe, [wahl, i](bool an) {
            if (an)
                wahl(i);
        });
}

void BeiRadioKlick(QGroupBox* gruppe, std::function<void(int)> klick)
{
    const QList<QRadioButton*> k = knoepfe(gruppe);
    for (int i = 0; i < k.size(); ++i)
        QObject::connect(k[i], &QRadioButton::clicked, gruppe, [klick, i] { klick(i); });
}

void AufDemBildschirmHalten(QWidget* fenster)
{
    if (!fenster || !fenster->isVisible() || !fenster->screen())
        return;
    const QRect flaeche = fenster->screen()->availableGeometry();
    const QRect rahmen = fenster->frameGeometry();
    const int x = std::max(flaeche.left(), std::min(rahmen.left(), flaeche.right() + 1 - rahmen.width()));
    const int y = std::max(flaeche.top(), std::min(rahmen.top(), flaeche.bottom() + 1 - rahmen.height()));
    if (x != rahmen.left() || y != rahmen.top())
        fenster->move(x, y);
}

void Hinweis(QWidget* eltern, const std::string& text)
{
    if (text.empty())
        return;
    QMessageBox::information(eltern, eltern ? eltern->windowTitle() : QString(), MeldungZeilen(QText(text)));
}
