#pragma once
// Qt side of the result table: an item model over a TErgebnisTabelle and a
// delegate that draws the program's simple cell markup ("<b>", "<i>",
// "<sub>", "<sup>", "<br>") instead of showing the tags, and never shows the
// tags of a report's HTML table that a row may carry ("<th>", ...).
//
// Row 0 of the table (the column titles) is the view's horizontal header;
// model row i is table row i + 1. With no fixed row, or when row 0 holds a
// merged cell (a title across the columns, which a header cannot show),
// every table row is a model row; a merged cell in a fixed row is centred.

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <functional>

#include "shell/ausgabe/ergebnistabelle.hpp"

namespace erg {

// The cell text with its markup, for the delegate.
inline constexpr int RohtextRolle = Qt::UserRole + 1;

// Our markup as HTML for a QTextDocument: the markup tags as the view draws
// them (ZellenTagLesen: the simple markup kept, a report's table and page
// tags dropped or shown as bold or italics), everything else escaped.
QString MarkupAlsHtml(const std::string& text);
bool HatMarkup(const std::string& text);

class ErgebnisModell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ErgebnisModell(TErgebnisTabelle& tabelle, QObject* parent = nullptr);
    ~ErgebnisModell() override;

    TErgebnisTabelle& Tabelle() const { return tabelle_; }
    int Kopfzeilen() const { return kopf_; }  // table rows shown as header (0 or 1)

    // Optional: how a cell's text is shown (the table window shows numbers
    // in its own format).
    void SetAnzeige(std::function<std::string(int col, int row)> f) { anzeige_ = std::move(f); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Takes the table's changes at once (normally it happens shortly after
    // the table changed): rows written, added or removed at the end are
    // passed on as such; other changes rebuild the model.
    void Aktualisieren();

signals:
    // After every refresh: the model rows from `ab_zeile` on are new or
    // changed (0 after a rebuild); the view applies spans and row heights to
    // them, and widths and hidden columns.
    void neuAufgebaut(int ab_zeile);

private:
    TErgebnisTabelle& tabelle_;
    std::function<std::string(int, int)> anzeige_;
    int rows_ = 0;
    int cols_ = 0;
    int kopf_ = 0;
    bool ausstehend_ = false;
    bool aufgebaut_ = false;
};

// The column titles, drawn with the same markup as the cells.
class MarkupKopf : public QHeaderView {
    Q_OBJECT
public:
    explicit MarkupKopf(QWidget* parent = nullptr) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

class MarkupDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace erg
