/*
 * Connects the flight calculators to the main menu and supplies the small widget helpers their
 * dialogs share. Registration ties a menu command id to code that creates the dialog, so a form is
 * built only when its item is chosen. The radio helpers belong together: one creates the buttons
 * as direct children in list order, and the other two rely on that order for the index.
 */
#include "ascent/flugrechner_dialog.hpp"

#include "ascent/ballistischer_aufstieg_dialog.hpp"
#include "ascent/kanonenschuss_dialog.hpp"
#include "ascent/landung_atmosphaere_dialog.hpp"
#include "ascent/landung_vakuum_dialog.hpp"
#include "ascent/reichweite_icbm_dialog.hpp"
#include "shell/frage_box_dialog.hpp"
#include "shell/menu_registry.hpp"

#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

void RegistriereFlugDialoge()
{
    RegistriereRechner<Tgipfehoehenberechnung>("ZorbelSuborbitalClick");
    RegistriereRechner<TSchraegerSchussForm>("Kanonenschuss1Click", Anzeige::Modal);
    RegistriereRechner<TICBMFormularForm>("ReichweiteICBM1Click");
    RegistriereRechner<TLandeformular>("LandungaufdemMond1Click");
    // One dialog for the three items; each window keeps the mode of the
    // item that opened it.
    const std::pair<const char*, Landemodus> landungen[] = {{"LandingAthmosphreClick_0", Landemodus::Fallschirm},
                                                            {"LandingAthmosphreClick_1", Landemodus::Triebwerk},
                                                            {"LandingAthmosphreClick_2", Landemodus::Gleiter}};
    // The lambda outlives the loop, so it keeps its own copy of the mode. The mode is a second
    // constructor argument, which is why these items create the form themselves.
    for (const auto& [id, modus] : landungen)
        menu::RegistriereMenuBefehl(id, [m = modus](QWidget* parent) {
            rechner_detail::Oeffnen(new TLandungAtmosphereForm(parent, m), Anzeige::Nichtmodal);
        });
}

namespace flugdialog {

QGroupBox* Radiogruppe(QWidget* eltern, const char* name, const QString& titel,
                       std::initializer_list<const char*> eintraege, int gewaehlt)
{
    auto* g = new QGroupBox(titel, eltern);
    g->setObjectName(QString::fromLatin1(name));
    auto* l = new QVBoxLayout(g);
    int i = 0;
    for (const char* t : eintraege) {
        auto* k = new QRadioButton(QString::fromUtf8(t), g);
        // A value of gewaehlt outside the list leaves every button unchecked, and RadioIndex then
        // returns -1.
        k->setChecked(i++ == gewaehlt);
        l->addWidget(k);
    }
    return g;
}

int RadioIndex(const QGroupBox* gruppe)
{
    // Only direct children count, so radio buttons nested deeper in the group cannot shift the
    // index.
    const QList<QRadioButton*> k = gruppe->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    for (int i = 0; i < k.size(); ++i)
        if (k[i]->isChecked())
            return i;
    return -1;
}

void RadioSetzen(QGroupBox* gruppe, int index)
{
    const QList<QRadioButton*> k = gruppe->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    // An index out of range, such as the -1 of RadioIndex, leaves the selection unchanged.
    // Checking one button unchecks its siblings, since radio buttons with the same parent are
    // exclusive.
    if (index >= 0 && index < k.size())
        k[index]->setChecked(true);
}

QPushButton* Knopf(QWidget* eltern, const char* name, const QString& text)
{
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    // Qt makes push buttons in a dialog auto-default; without this, Enter could trigger a button
    // that merely has the focus.
    k->setAutoDefault(false);
    return k;
}

void Hinweis(QWidget* eltern, const std::string& text)
{
    // An empty text means there is nothing to report, so no box appears.
    if (text.empty())
        return;
    QMessageBox::information(eltern, eltern ? eltern->windowTitle() : QString(),
                             MeldungZeilen(QString::fromStdString(text)));
}

}  // namespace flugdialog
