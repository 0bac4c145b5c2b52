/*
 * A window shows the result table held in a TTabellenformDaten object and offers its export to
 * files and the clipboard. The data object does not know the window: it reaches it through the
 * callback Zeigen, which the constructor installs and the destructor removes, while the view asks
 * the data for display texts and passes header clicks back. The data must therefore outlive the
 * window. Size changes after construction pass through aufDemBildschirm, which keeps the window
 * within the screen.
 */
#include "shell/tabellenform_window.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>

#include "platform/atomic_save.hpp"
#include "shell/ergebnis_ansicht_widget.hpp"
#include "shell/ausgabe/ergebnis_export.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

namespace erg {

namespace {
// The first window created and still alive, or null. Further windows do not replace it, and only
// its own destructor clears it.
TTabellenform* g_fenster = nullptr;

}  // namespace

TTabellenform* TabellenformFenster()
{
    return g_fenster;
}

// Without a data object of its own the window works on the shared one from Tabellenform().
TTabellenform::TTabellenform(QWidget* parent, TTabellenformDaten* daten)
    : QMainWindow(parent), daten_(daten ? daten : &Tabellenform())
{
    setObjectName(QStringLiteral("Tabellenform"));
    setWindowTitle(QStringLiteral("Tabellle - Ergebnis"));
    ansicht_ = new ErgebnisAnsicht(daten_->erg, this);
    ansicht_->setObjectName(QStringLiteral("erg"));
    ansicht_->SetzeZeilenhoehe(24);
    ansicht_->Modell()->SetAnzeige([this](int c, int r) { return daten_->Anzeigetext(c, r); });
    ansicht_->kopfKlick = [this](int c) { daten_->KopfKlick(c); };
    setCentralWidget(ansicht_);
    resize(610, 400 + menuBar()->sizeHint().height());

    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    connect(datei->addAction(QStringLiteral("Speichern als &HTML")), &QAction::triggered, this,
            [this] { speichernAls(true); });
    connect(datei->addAction(QStringLiteral("Speichern als CSV")), &QAction::triggered, this,
            [this] { speichernAls(false); });
    connect(datei->addAction(QStringLiteral("RTF in die Zwischenbalge")), &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(QString::fromStdString(ExportTabulatorText(daten_->erg))); });
    QMenu* bearbeiten = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    connect(bearbeiten->addAction(QStringLiteral("&HTML in die Zwischenablage")), &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(QString::fromStdString(daten_->HtmlZwischenablage())); });
    connect(bearbeiten->addAction(QStringLiteral("&Breite anpassen")), &QAction::triggered, this,
            &TTabellenform::breiteAnpassen);
    connect(bearbeiten->addAction(QStringLiteral("Formatierung Rechts")), &QAction::triggered, this,
            &TTabellenform::Zeilenrechts);

    // The size is set before show(), so the window appears already fitted to the current table;
    // raise() brings forward one that was open behind others.
    daten_->Zeigen = [this] {
        ResizeTable();
        show();
        raise();
    };
    if (!g_fenster)
        g_fenster = this;
}

TTabellenform::~TTabellenform()
{
    // The callback captures `this`, so it must not remain in the data object after the window is
    // gone.
    daten_->Zeigen = {};
    if (g_fenster == this)
        g_fenster = nullptr;
}

void TTabellenform::Zeilenrechts()
{
    daten_->erg.SetAutoNumAlign(true);
}

void TTabellenform::breiteAnpassen()
{
    AutoSizeGridColumns(daten_->erg);
    // Only visible columns count. With widths 80 and 100 and a hidden column of 60, the sum is
    // 180; 32 pixels and the scroll bar's width are added, and the height stays as it is.
    int breite = 0;
    for (int c = 0; c < daten_->erg.ColCount(); ++c)
        if (!daten_->erg.IsColumnHidden(c))
            breite += daten_->erg.ColWidth(c);
    resize(aufDemBildschirm(QSize(breite + 32 + ansicht_->verticalScrollBar()->sizeHint().width(), height())));
}

void TTabellenform::ResizeTable()
{
    Zeilenrechts();
    breiteAnpassen();
    // The first row is fixed only when at least one more row follows it; with a single row or none
    // the setting is left alone.
    if (daten_->erg.RowCount() > 1)
        daten_->erg.SetFixedRows(1);
}

// Ten rows of 24 pixels give 240, plus 40 and the height of the menu bar; the width is kept.
void TTabellenform::HeightAdjust()
{
    resize(aufDemBildschirm(
        QSize(width(), daten_->erg.RowCount() * ansicht_->Zeilenhoehe() + 40 + menuBar()->sizeHint().height())));
}

// The limit applies to the content size, so the frame's share is taken off first: 1040 pixels of
// available height and 30 of frame leave 1010. Without a screen the size is returned unchanged.
QSize TTabellenform::aufDemBildschirm(QSize s) const
{
    // A long or wide table scrolls inside a window that stays on the screen.
    if (const QScreen* sc = screen() ? screen() : QGuiApplication::primaryScreen())
        s = s.boundedTo(sc->availableSize() - (frameGeometry().size() - size()));
    return s;
}

void TTabellenform::speichernAls(bool html)
{
    QFileDialog dlg(this);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setNameFilters({QStringLiteral("Alles (*.*)"), QStringLiteral("CSV-Dateien (*.csv)"),
                        QStringLiteral("HTML (*.htm *.html *.shtm *.shtml)")});
    // The indexes depend on the order of the name filters above: 1 is CSV, 2 is HTML.
    dlg.selectNameFilter(dlg.nameFilters().at(html ? 2 : 1));
    dlg.setDefaultSuffix(html ? QStringLiteral("html") : QStringLiteral("csv"));
    dlg.setLabelText(QFileDialog::Accept, QStringLiteral("Speichern"));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    const QString pfad = dlg.selectedFiles().first();
    // The menu command alone decides the format; the filter or extension picked in the dialog does
    // not change what is written.
    const std::string text = html ? ExportHtmlText(daten_->erg) : ExportCsvText(daten_->erg);
    const auto r = platform::save_atomic(pfad.toStdString(), text);
    if (!r.ok)
        ZeigeWarnung(this, QString::fromStdString(ExportFehlertext(pfad.toStdString(), r.error)));
}

}  // namespace erg
