/*
 * Lets the user choose a grid of SFU and Ap values and opens a table window with sink times or
 * equal-decay heights for it. The caller sets the reference members and then calls UpdateCaption.
 * Both buttons lead into tabelle, which copies members and fields into one input record, checks
 * it, runs the calculation through Lauf and hands the filled table to a new window. That window
 * owns its contents, so they last until it is destroyed. Field values are loaded on construction
 * and saved in done.
 */
#include "missions/decay/hoehenaequivalent_dialog.hpp"

#include "core/keepalive.hpp"
#include "shell/ausgabe/tabellenform.hpp"
#include "shell/rechner/menueleiste_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/settings_store_qt.hpp"
#include "shell/tabellenform_window.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <utility>

namespace {

const QString kHoehenSektion = QStringLiteral("HöhenCalc");

// Frees a table window's contents with the window: a child made after the
// window's view, so it goes after the view that shows the contents.
class TabelleninhaltBesitzer : public QObject {
public:
    TabelleninhaltBesitzer(QObject* fenster, std::unique_ptr<erg::TTabellenformDaten> daten)
        : QObject(fenster), daten_(std::move(daten))
    {
    }

private:
    std::unique_ptr<erg::TTabellenformDaten> daten_;
};

}  // namespace

THoehenAquidistanzForm::THoehenAquidistanzForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("HoehenAquidistanzForm"),
                     QStringLiteral("Orbithöhenäquivalent in Abhängigkeit von SFU und AP-Index"), Einstellungen::Keine)
{
    // With these defaults the SFU columns run 65, 75 and so on to 295, since 305 would pass the
    // end of 300, and the Ap rows 7, 9 and so on to 29: 24 by 12 cells.
    StartSFU = Zahlfeld("StartSFU", 65);
    EndeSFU = Zahlfeld("EndeSFU", 300);
    IntervallSFU = Zahlfeld("IntervallSFU", 10);
    StartAP = Zahlfeld("StartAP", 7);
    EndeAP = Zahlfeld("EndeAP", 30);
    IntervallAP = Zahlfeld("IntervallAP", 2);
    RefLabel = new QLabel(this);
    RefLabel->setObjectName(QStringLiteral("RefLabel"));
    RefLabel->setWordWrap(true);
    Button1 = Knopf(this, "Button1", QStringLiteral("Sinkrate"), false);
    Button2 = Knopf(this, "Button2", QStringLiteral("Höhe"), false);
    Anhaltenbut = Knopf(this, "Anhaltenbut", QStringLiteral("&Anhalten"), false);
    // Nothing runs yet; tabelle passes this button to Lauf as the one that halts the run.
    Anhaltenbut->setEnabled(false);

    auto* felder = new QGridLayout;
    auto zeile = [&](int z, const QString& l1, TZahlenEdit* f1, const QString& l2, TZahlenEdit* f2,
                     const QString& l3, TZahlenEdit* f3) {
        // Counts grid columns: the labels land in 0, 2 and 4, their fields in 1, 3 and 5.
        int s = 0;
        for (auto [text, feld] : {std::pair{l1, f1}, std::pair{l2, f2}, std::pair{l3, f3}}) {
            auto* l = new QLabel(text, this);
            l->setBuddy(feld);
            felder->addWidget(l, z, s++);
            felder->addWidget(feld, z, s++);
        }
    };
    zeile(0, QStringLiteral("SFU-Start_"), StartSFU, QStringLiteral("SFU-Ende"), EndeSFU, QStringLiteral("Intervall:"),
          IntervallSFU);
    zeile(1, QStringLiteral("AP Start:"), StartAP, QStringLiteral("Ap Ende"), EndeAP, QStringLiteral("Intervall:"),
          IntervallAP);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Anhaltenbut);
    knoepfe->addStretch();
    knoepfe->addWidget(Button1);
    knoepfe->addWidget(Button2);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(RefLabel);
    haupt->addLayout(felder);
    haupt->addLayout(knoepfe);
    // A fixed dialog border: the dialog keeps the size of its contents.
    haupt->setSizeConstraint(QLayout::SetFixedSize);
    // It opens over the orbit-decay window that asked for it.
    MittigUeberDemBesitzer();

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Anhaltenbut, &QPushButton::clicked, this, [this] { EigenenLaufAnhalten(*this); });

    // Comes last, so that the fields exist and stored values replace the defaults set above.
    LoadFormValues(this, IniDateiPfadQt(), kHoehenSektion);
}

void THoehenAquidistanzForm::done(int r)
{
    // Fields are not saved during a run or while the dialog is hidden; control passes to the base
    // class either way.
    if (!LaeuftGerade() && isVisible())
        SaveFormValues(this, IniDateiPfadQt(), kHoehenSektion);
    TRechnerDialog::done(r);
}

void THoehenAquidistanzForm::UpdateCaption()
{
    // Mass and area stay 0 here, as the text shows just height, SFU and Ap.
    HoehenaequivalentEingabe e;
    e.ReferenzHeight = ReferenzHeight;
    e.ReferenzSFU = ReferenzSFU;
    e.ReferenzAP = ReferenzAP;
    RefLabel->setText(QText(HoehenaequivalentReferenztext(e)));
}

bool THoehenAquidistanzForm::Button1Click() { return tabelle(false); }

bool THoehenAquidistanzForm::Button2Click() { return tabelle(true); }

bool THoehenAquidistanzForm::tabelle(bool hoehe)
{
    HoehenaequivalentEingabe e;
    e.ReferenzHeight = ReferenzHeight;
    e.ReferenzSFU = ReferenzSFU;
    e.ReferenzAP = ReferenzAP;
    e.Masse = Masse;
    e.Oberflaeche = Oberflaeche;
    // The check runs once all six fields have been read; if either step fails, no table is created
    // and no run starts.
    if (!FelderLesen({{StartSFU, &e.StartSFU},
                      {EndeSFU, &e.EndeSFU},
                      {IntervallSFU, &e.IntervallSFU},
                      {StartAP, &e.StartAP},
                      {EndeAP, &e.EndeAP},
                      {IntervallAP, &e.IntervallAP}}) ||
        Meldung(HoehenaequivalentPruefen(e)))
        return false;
    auto daten = std::make_unique<erg::TTabellenformDaten>();
    // The cells carry their texts as they are to be shown ("348", "> 1200").
    daten->ZahlenFormat.clear();
    std::string hinweis;
    const bool ok = Lauf({.sperren = {Button1, Button2}, .halt = {Anhaltenbut}},
                         [&] { hinweis = HoehenaequivalentBerechnen(e, hoehe, daten->erg); });
    // The table data is freed with daten here, and no window opens.
    if (!ok)
        return false;
    // The window gets a plain pointer. Moving the unique_ptr in the next line hands over ownership
    // without relocating the data, so the pointer stays valid.
    auto* fenster = new erg::TTabellenform(this, daten.get());
    new TabelleninhaltBesitzer(fenster, std::move(daten));
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->setWindowModality(Qt::ApplicationModal);
    fenster->setWindowTitle(QText(HoehenaequivalentTitel(e, hoehe)));
    Hinweis(this, hinweis);
    fenster->ResizeTable();
    fenster->show();
    Tabellenfenster = fenster;
    return true;
}
