/*
 * Provides a plain text editor whose content is the only working state: opening a file replaces
 * it, saving writes it out, and processing splits it into lines for TleVerarbeiten, which fills
 * the shared result table. The constructor builds the menus and wires each action either to the
 * editor's own clipboard commands or to a method of the form. Those methods return false when the
 * user cancels or the step fails.
 */
#include "missions/satellite_orbits/norad_tle_dialog.hpp"

#include "missions/satellite_orbits/norad_tle.hpp"
#include "platform/atomic_save.hpp"
#include "platform/cp1252.hpp"
#include "shell/rechner/menueleiste_qt.hpp"

#include <QAction>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QVBoxLayout>

namespace {

const QString kFilter = QStringLiteral("Alle Dateien (*);;Textdateien (*.txt)");

// A text file: UTF-8 when it reads as such (a byte-order mark removed),
// else Windows-1252.
QString text_der_datei(const std::string& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder converts only when its result becomes a QString, so the type must be spelled out
    // and hasError asked afterwards. A lone Windows-1252 "ü" (byte FC) is invalid UTF-8 and leads
    // to the fallback.
    const QString t = utf8(QByteArray::fromStdString(bytes));
    if (!utf8.hasError())
        return t;
    return QText(platform::cp1252_to_utf8(bytes));
}

QAction* befehl(QMenu* menue, const QString& text, const QKeySequence& taste)
{
    // The menu owns the new action; the returned pointer is only for connecting it.
    QAction* a = menue->addAction(text);
    a->setShortcut(taste);
    return a;
}

}  // namespace

TNORADForm::TNORADForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("NORADForm"), QStringLiteral("NORAD TLE converter"), Einstellungen::Keine)
{
    erg = new QPlainTextEdit(this);
    erg->setObjectName(QStringLiteral("erg"));
    erg->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The columns of the element lines line up in a fixed-width font.
    erg->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Room for 72 digits, a little more than the 69 columns of an element line, plus 40 pixels.
    const int spalten = erg->fontMetrics().horizontalAdvance(QString(72, QLatin1Char('0')));
    erg->setMinimumSize(spalten + 40, 320);

    Menue = new QMenuBar(this);
    QMenu* datei = Menue->addMenu(QStringLiteral("&Datei"));
    Oeffnen1 = befehl(datei, QStringLiteral("Ö&ffnen"), QKeySequence(Qt::CTRL | Qt::Key_O));
    Speichern1 = befehl(datei, QStringLiteral("&Speichern"), QKeySequence(Qt::CTRL | Qt::Key_S));
    datei->addSeparator();
    Beenden1 = befehl(datei, QStringLiteral("&Beenden"), QKeySequence(Qt::CTRL | Qt::Key_F4));
    QMenu* bearbeiten = Menue->addMenu(QStringLiteral("&Bearbeiten"));
    QAction* ausschneiden = befehl(bearbeiten, QStringLiteral("&Ausschneiden"), QKeySequence(Qt::CTRL | Qt::Key_X));
    QAction* kopieren = befehl(bearbeiten, QStringLiteral("&Kopieren"), QKeySequence(Qt::CTRL | Qt::Key_C));
    QAction* einfuegen = befehl(bearbeiten, QStringLiteral("&Einfügen"), QKeySequence(Qt::CTRL | Qt::Key_V));
    bearbeiten->addSeparator();
    QAction* alles = befehl(bearbeiten, QStringLiteral("Alles Markieren"), QKeySequence(Qt::CTRL | Qt::Key_A));
    Verarbeiten1 = Menue->addAction(QStringLiteral("&Verarbeiten"));

    auto* haupt = new QVBoxLayout(this);
    haupt->setMenuBar(Menue);
    // Called once the menus are complete, so that all actions already carry their shortcuts.
    MenuekuerzelHabenVorrang(Menue);
    haupt->addWidget(erg);

    // The lambdas drop the bool results, which matter only to code that calls the methods
    // directly.
    connect(Oeffnen1, &QAction::triggered, this, [this] { Oeffnen1Click(); });
    connect(Speichern1, &QAction::triggered, this, [this] { Speichern1Click(); });
    connect(Beenden1, &QAction::triggered, this, &QDialog::close);
    connect(ausschneiden, &QAction::triggered, erg, &QPlainTextEdit::cut);
    connect(kopieren, &QAction::triggered, erg, &QPlainTextEdit::copy);
    connect(einfuegen, &QAction::triggered, erg, &QPlainTextEdit::paste);
    connect(alles, &QAction::triggered, erg, &QPlainTextEdit::selectAll);
    connect(Verarbeiten1, &QAction::triggered, this, [this] { Verarbeiten1Click(); });
}

bool TNORADForm::Oeffnen1Click()
{
    const QString pfad = DateiOeffnenWaehlen(this, kFilter);
    if (pfad.isEmpty())
        return false;
    const platform::ReadResult r = platform::read_file(pfad.toStdString());
    if (!r.ok) {
        Meldung(r.missing ? "Die Datei existiert nicht." : r.error);
        return false;
    }
    // Reached only after a successful read, so a failed one leaves the text alone. setPlainText
    // also clears the undo history.
    erg->setPlainText(text_der_datei(r.bytes));
    return true;
}

bool TNORADForm::Speichern1Click()
{
    const QString pfad = DateiSpeichernWaehlen(this, kFilter, QString());
    if (pfad.isEmpty())
        return false;
    QString text = erg->toPlainText();
    // The last line gets its line feed, but an empty editor gives an empty file.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    // toStdString gives UTF-8, so a file that was read as Windows-1252 is written back as UTF-8.
    const platform::SaveResult r = platform::save_atomic(pfad.toStdString(), text.toStdString());
    if (!r.ok) {
        Meldung(r.error);
        return false;
    }
    return true;
}

bool TNORADForm::Verarbeiten1Click()
{
    std::string hinweis;
    const std::vector<std::string> zeilen = TleZeilen(erg->toPlainText().toStdString());
    // The note is filled through the reference while the conversion runs and is shown only if it
    // succeeds. In erg::ErgTab() the name before :: means the namespace, since that lookup ignores
    // the member erg.
    if (!Rechnen([&] { hinweis = TleVerarbeiten(zeilen, erg::ErgTab()); }))
        return false;
    // The text is empty when all checksums match.
    Hinweis(this, hinweis);
    return true;
}
