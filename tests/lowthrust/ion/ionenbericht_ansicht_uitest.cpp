// The ion-drive report in the main window's result table as the view shows
// it: its row "<th><b>Simulationsvorgaben</b></th>" shows the bold title
// without tags, exactly as a cell "<b>Simulationsvorgaben</b>" does; the
// exports keep the cell as the table holds it, the plain-text copy drops the
// tags.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPixmap>
#include <QPushButton>

#include "common/offene_fenster.hpp"
#include "core/simulation/simulation.hpp"
#include "lowthrust/ion/ion_menu_qt.hpp"
#include "lowthrust/ion/ionenfenster_test.hpp"
#include "lowthrust/ion/ionensimulation_dialog.hpp"
#include "lowthrust/ion/triebwerkswahl_dialog.hpp"
#include "lowthrust/ion/modulwahl_dialog.hpp"
#include "shell/ausgabe/ergebnis_export.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/ergebnis_ansicht_widget.hpp"
#include "shell/menu_registry.hpp"
#include "shell/rechner/simeinstellungen_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner/zentralkoerper_dialog.hpp"
#include "shell/rechner_dialog_test.hpp"

namespace {

using IonenberichtAnsicht = IonenfensterTest;

// The picture of one cell of a view.
QImage zellenbild(erg::ErgebnisAnsicht& a, int zeile, int spalte)
{
    const QModelIndex i = a.model()->index(zeile, spalte);
    a.scrollTo(i, QAbstractItemView::PositionAtTop);
    QApplication::processEvents();
    return a.viewport()->grab(a.visualRect(i)).toImage();
}

TEST_F(IonenberichtAnsicht, VorgabenzeileOhneTags)
{
    // A two-day run around the Sun with NSTAR, from the menu's window.
    RegistriereIonentriebwerke();
    QWidget haupt;
    (*menu::MenuBefehl("Simulation1Click"))(&haupt);
    ASSERT_EQ(OffeneFenster<TIonentriebwerkSimform>().size(), 1);
    TIonentriebwerkSimform& d = *OffeneFenster<TIonentriebwerkSimform>().first();
    TIonentriebwerksSelectForm* t = IonentriebwerksSelectForm();
    t->Liste->setCurrentIndex(5);
    emit t->Liste->activated(5);
    ASSERT_EQ(Ionentriebwerk.Name, "NSTAR");
    d.SonneButton->click();
    d.Simdauer->SetValue(2);
    ASSERT_TRUE(d.NeueBeechnung());

    erg::TErgebnisTabelle& tab = erg::ErgTab();
    int zeile = -1;
    for (int r = 0; r < tab.RowCount(); ++r)
        if (tab.Cell(0, r).find("Simulationsvorgaben") != std::string::npos)
            zeile = r;
    ASSERT_GE(zeile, 0);
    // the report's row as written (and as the exports take it)
    EXPECT_EQ(tab.Cell(0, zeile), "<th><b>Simulationsvorgaben</b></th>");
    EXPECT_EQ(tab.FixedRows(), 0);

    // The main window's view of the table, and one of a copy whose cell
    // holds the program's plain bold markup: the same text, the same
    // picture.
    erg::ErgebnisAnsicht ansicht(tab);
    erg::TErgebnisTabelle fett = tab;
    fett.SetCell(0, zeile, "<b>Simulationsvorgaben</b>");
    erg::ErgebnisAnsicht vergleich(fett);
    for (erg::ErgebnisAnsicht* a : {&ansicht, &vergleich}) {
        a->resize(700, 500);
        a->show();
        erg::AutoSizeGridColumns(a->Tabelle());
        QApplication::processEvents();
    }
    const QModelIndex i = ansicht.model()->index(zeile, 0);
    EXPECT_EQ(i.data(Qt::DisplayRole).toString().toStdString(), "Simulationsvorgaben");
    EXPECT_EQ(ansicht.columnWidth(0), vergleich.columnWidth(0));
    const QImage bild = zellenbild(ansicht, zeile, 0);
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild, zellenbild(vergleich, zeile, 0));

    // The exports: the HTML file and its clipboard copy take the cell as the
    // view shows it, the header cell's tag as bold (as it stood it opened a
    // cell of its own inside the td), the plain-text copy shows the title
    // alone.
    for (const std::string& html : {erg::ExportHtmlText(tab), erg::ExportZwischenablageText(tab)}) {
        EXPECT_NE(html.find("<td><b><b>Simulationsvorgaben</b></b></td>"), std::string::npos) << html;
        EXPECT_EQ(html.find("<th><b>Simulationsvorgaben"), std::string::npos) << html;
    }
    EXPECT_NE(erg::ExportTabulatorText(tab).find("\nSimulationsvorgaben\t\n"), std::string::npos);
}

}  // namespace
