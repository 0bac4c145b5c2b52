/*
 * The editor window works on one CSS text and shares it with the rest of the program through the
 * global CSSVorgabe. The constructor fills the editor from the user's file or, when that cannot be
 * read, from CSSVorgabe. Preview and close copy the editor's text back into CSSVorgabe, while
 * loading or saving a chosen file leaves it unchanged. Colouring runs on its own: the highlighter
 * is attached to the editor's document, and Qt calls it for each text block that needs
 * recolouring.
 */
#include "shell/datei_anzeigen_qt.hpp"
#include "shell/stylesheet_dialog.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QUrl>
#include <filesystem>

#include "platform/atomic_save.hpp"
#include "platform/ordner.hpp"
#include "shell/anwendung_dienste.hpp"
#include "shell/ausgabe/stylesheet.hpp"
#include "shell/rechner/formular_qt.hpp"

namespace {

// Simple CSS colouring: comments green italic, property names purple,
// colours and numbers blue, strings teal.
class CssHighlighter : public QSyntaxHighlighter {
public:
    explicit CssHighlighter(QTextDocument* doc) : QSyntaxHighlighter(doc)
    {
        kommentar_.setForeground(QColor(0, 128, 0));
        kommentar_.setFontItalic(true);
        eigenschaft_.setForeground(QColor(128, 0, 128));
        zahl_.setForeground(QColor(0, 0, 255));
        text_.setForeground(QColor(0, 128, 128));
    }

protected:
    // A later setFormat replaces an earlier one on the same characters, so the order of the passes
    // is their priority: numbers over property names, strings over both, and comments, coloured
    // last, over everything.
    void highlightBlock(const QString& zeile) override
    {
        // The lookahead keeps selectors with a pseudo-class out. In "a:hover {" the colon is
        // followed by a word and a brace, so nothing matches; in "color: red;" group 1 captures
        // "color" without the colon.
        static const QRegularExpression eigenschaft(R"(([A-Za-z-]+)\s*:(?!\w*\s*\{))");
        static const QRegularExpression zahl(R"(#[0-9A-Fa-f]{3,8}\b|\b\d+(\.\d+)?(px|em|%|pt)?)");
        static const QRegularExpression text(R"("[^"]*"|'[^']*')");
        anwenden(zeile, eigenschaft, eigenschaft_, 1);
        anwenden(zeile, zahl, zahl_, 0);
        anwenden(zeile, text, text_, 0);

        // Comments, also across lines (block state 1: inside a comment).
        const bool fortsetzung = previousBlockState() == 1;
        // The state is 0 unless the loop finds a comment still open at the end of the line. Qt
        // goes on to the next block when this state changes, so typing an opening mark recolours
        // the lines below it too.
        setCurrentBlockState(0);
        int start = fortsetzung ? 0 : static_cast<int>(zeile.indexOf("/*"));
        bool erste = fortsetzung;
        while (start >= 0) {
            const int ende = static_cast<int>(zeile.indexOf("*/", erste ? start : start + 2));
            erste = false;
            if (ende < 0) {
                setCurrentBlockState(1);
                setFormat(start, static_cast<int>(zeile.length()) - start, kommentar_);
                break;
            }
            setFormat(start, ende + 2 - start, kommentar_);
            start = static_cast<int>(zeile.indexOf("/*", ende + 2));
        }
    }

private:
    // Formats each match of `re` in the line; `gruppe` selects the part to colour, 0 for the whole
    // match or the number of a capture group.
    void anwenden(const QString& zeile, const QRegularExpression& re, const QTextCharFormat& f, int gruppe)
    {
        auto it = re.globalMatch(zeile);
        while (it.hasNext()) {
            const auto m = it.next();
            setFormat(static_cast<int>(m.capturedStart(gruppe)), static_cast<int>(m.capturedLength(gruppe)), f);
        }
    }

    QTextCharFormat kommentar_, eigenschaft_, zahl_, text_;
};

}  // namespace

std::function<void(const QString&)>& TCSSForm::Oeffner()
{
    // The static object is returned by reference, so assigning to Oeffner() changes the opener for
    // every editor window from then on.
    static std::function<void(const QString&)> f = [](const QString& pfad) { DateiAnzeigen(nullptr, pfad); };
    return f;
}

TCSSForm::TCSSForm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("CSSForm");
    setWindowTitle("CSS festlegen");
    // Qt deletes the window once its close is accepted, so it has to be created with new, as
    // CSSEditorZeigen does.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(635, 299);

    edit_ = new QPlainTextEdit(this);
    edit_->setObjectName("CSSEdit");
    edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont mono("Monospace");
    mono.setStyleHint(QFont::TypeWriter);
    edit_->setFont(mono);
    edit_->setTabStopDistance(4 * QFontMetricsF(mono).horizontalAdvance(' '));
    setCentralWidget(edit_);
    // The highlighter becomes a child of the document and is destroyed with it; highlighter_ is
    // not an owner.
    highlighter_ = new CssHighlighter(edit_->document());

    QMenu* datei = menuBar()->addMenu("&Datei");
    datei->addAction("&Laden", this, &TCSSForm::Laden);
    datei->addAction("&Speichern", this, &TCSSForm::Speichern);
    datei->addAction("&Vorschau", this, &TCSSForm::Vorschau);
    datei->addSeparator();
    datei->addAction("&Beenden", this, &QWidget::close);

    QMenu* bearbeiten = menuBar()->addMenu("&Bearbeiten");
    bearbeiten->addAction("&Kopieren", QKeySequence("Ctrl+C"), edit_, &QPlainTextEdit::copy);
    bearbeiten->addAction("&Einfügen", QKeySequence("Ctrl+V"), edit_, &QPlainTextEdit::paste);
    bearbeiten->addAction("&Löschen", QKeySequence("Ctrl+Del"), this,
                          [this] { edit_->textCursor().removeSelectedText(); });
    bearbeiten->addAction("&Ausschneiden", QKeySequence("Ctrl+X"), edit_, &QPlainTextEdit::cut);
    bearbeiten->addAction("Einrücken", this, &TCSSForm::Einruecken);

    QMenu* hilfe = menuBar()->addMenu("&Hilfe");
    hilfe->addAction("&Hilfe", this, [this] {
        QMessageBox::information(this, "CSS festlegen",
                                 "Hier legen Sie das Stylesheet fest, mit dem alle HTML-Exporte gestaltet werden.");
    });

    // The user's file when it exists (and it becomes the style sheet), else
    // the current style sheet.
    std::string text;
    if (CSSDateiLesen(CSSBenutzerdatei(), text)) {
        CSSVorgabe = text;
    }
    // The pairs must be replaced first: with the order reversed, "\r\n" would turn into two line
    // breaks and double the line spacing.
    edit_->setPlainText(QText(CSSVorgabe).replace("\r\n", "\n").replace('\r', '\n'));
}

// File dialogs start in the program's current directory setting, or in the data folder while that
// setting is empty.
QString TCSSForm::startordner() const
{
    const std::string& v = anwendung::Anwendungsdaten().Verzeichnis;
    return QText(v.empty() ? DatenOrdner() : v);
}

// The editor is changed only after a successful read, so a file that cannot be read leaves the
// text being edited as it was.
void TCSSForm::LadenDatei(const QString& pfad)
{
    std::string text;
    if (!CSSDateiLesen(pfad.toStdString(), text)) {
        QMessageBox::warning(this, "CSS festlegen", "Die Datei " + pfad + " kann nicht gelesen werden.");
        return;
    }
    edit_->setPlainText(QText(text).replace("\r\n", "\n"));
}

bool TCSSForm::SpeichernDatei(const QString& pfad)
{
    const auto r = CSSDateiSchreiben(pfad.toStdString(), edit_->toPlainText().toStdString());
    if (!r) {
        QMessageBox::warning(this, "CSS festlegen", QText(r.error));
        return false;
    }
    return true;
}

void TCSSForm::Laden()
{
    const QString pfad = QFileDialog::getOpenFileName(this, "CSS Datei einladen", startordner(),
                                                      "CSS-Dateien (*.css);;Alle Dateien (*)");
    if (!pfad.isEmpty())
        LadenDatei(pfad);
}

void TCSSForm::Speichern()
{
    QFileDialog d(this, "CASS Datei speichern", startordner(), "CSS-Dateien (*.css);;Alle Dateien (*)");
    d.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets one: "stil" is saved as "stil.css".
    d.setDefaultSuffix("css");
    if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
        SpeichernDatei(d.selectedFiles().first());
}

void TCSSForm::Vorschau()
{
    // The text takes effect here already, before the preview is written, and stays in effect even
    // if that write fails.
    CSSVorgabe = edit_->toPlainText().toStdString();
    // The provider may be unset; the preview is then built with an empty text in its place.
    const auto& zorbel = CSSVorschauZorbel();
    const std::string html = CSSVorschauText(CSSVorgabe, zorbel ? zorbel() : std::string());
    const std::string pfad = CSSVorschauDatei();
    const auto r = platform::save_atomic(pfad, html);
    if (!r) {
        QMessageBox::warning(this, "CSS festlegen", QText(r.error));
        return;
    }
    // An empty function is allowed and means the preview file is written but not opened.
    if (Oeffner())
        Oeffner()(QText(pfad));
}

// CSSEinruecken returns the text as separate lines, which are joined again and replace the whole
// document; this also resets the undo history.
void TCSSForm::Einruecken()
{
    QStringList zeilen;
    for (const auto& z : CSSEinruecken(edit_->toPlainText().toStdString()))
        zeilen << QText(z);
    edit_->setPlainText(zeilen.join('\n'));
}

void TCSSForm::closeEvent(QCloseEvent* e)
{
    std::error_code ec;
    // The error_code overload does not throw, so closing without having made a preview, when there
    // may be no file to remove, goes through quietly.
    std::filesystem::remove(CSSVorschauDatei(), ec);
    // CSSVorgabe is set before the file is written, so a failed write still leaves the edited text
    // in use for the current run. The user gets a warning, and the window closes all the same.
    CSSVorgabe = edit_->toPlainText().toStdString();
    // Every close makes the edited text the user's style sheet for later starts.
    const auto r = CSSDateiSchreiben(CSSBenutzerdatei(), CSSVorgabe);
    if (!r)
        QMessageBox::warning(this, "CSS festlegen", QText(r.error));
    e->accept();
}

// Each call creates a new window, which nobody has to keep track of: it is deleted on close, or
// with its parent.
void CSSEditorZeigen(QWidget* parent)
{
    auto* f = new TCSSForm(parent);
    EigenesFenster(f);
    f->show();
}
