#include "ascent/flights/flights_menu_qt.hpp"

#include "ascent/flights/ballistischer_aufstieg_dialog.hpp"
#include "ascent/flights/kanonenschuss_dialog.hpp"
#include "ascent/landing/landung_atmosphaere_dialog.hpp"
#include "ascent/landing/landung_vakuum_dialog.hpp"
#include "ascent/flights/reichweite_icbm_dialog.hpp"
#include "shell/rechner/frage_box_dialog.hpp"
#include "shell/menu_registry.hpp"

#include <QMessageBox>
#include <QPushButton>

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
    for (const auto& [id, modus] : landungen)
        menu::RegistriereMenuBefehl(id, [m = modus](QWidget* parent) {
            rechner_detail::Oeffnen(new TLandungAtmosphereForm(parent, m), Anzeige::Nichtmodal);
        });
}

namespace flugdialog {

QPushButton* Knopf(QWidget* eltern, const char* name, const QString& text)
{
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setAutoDefault(false);
    return k;
}

void Hinweis(QWidget* eltern, const std::string& text)
{
    if (text.empty())
        return;
    QMessageBox::information(eltern, eltern ? eltern->windowTitle() : QString(),
                             MeldungZeilen(QString::fromStdString(text)));
}

}  // namespace flugdialog
