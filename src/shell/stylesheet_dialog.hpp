#pragma once
// TCSSForm: the style-sheet editor ("CSS festlegen"). A plain text editor
// with simple CSS highlighting; loading, saving, preview in the browser,
// indenting. Closing makes the edited text the program's style sheet and
// the user's style sheet file. The window frees itself when closed.

#include <QMainWindow>
#include <functional>

class QPlainTextEdit;
class QSyntaxHighlighter;

class TCSSForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TCSSForm(QWidget* parent = nullptr);

    QPlainTextEdit* CSSEdit() const { return edit_; }

    // Menu commands (also called by tests).
    void LadenDatei(const QString& pfad);
    bool SpeichernDatei(const QString& pfad);
    void Vorschau();
    void Einruecken();

    // Opens the preview file; by default the desktop's browser. Tests replace it.
    static std::function<void(const QString&)>& Oeffner();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Laden();
    void Speichern();
    QString startordner() const;

    QPlainTextEdit* edit_ = nullptr;
    QSyntaxHighlighter* highlighter_ = nullptr;
};

// Opens the editor without blocking (menu "Einstellungen" > "CSS Editor").
void CSSEditorZeigen(QWidget* parent);
