#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "common/modal_faenger.hpp"
#include "shell/rechner/frage_box_dialog.hpp"

namespace {

// Answers the next question box with the button labelled `knopf` (or with
// Escape when it is empty) and records the buttons and the text it showed.
struct Beantworter {
    QStringList knoepfe;
    QString text;
    void naechste(const QString& knopf)
    {
        BeimNaechstenModalen<QMessageBox>([this, knopf](QMessageBox* box) {
            text = box->text();
            knoepfe.clear();
            for (QAbstractButton* b : box->buttons())
                knoepfe << b->text();
            knoepfe.sort();
            if (knopf.isEmpty()) {
                box->reject();
                return;
            }
            for (QAbstractButton* b : box->buttons())
                if (b->text() == knopf)
                    b->click();
        });
    }
};

}  // namespace

TEST(FrageBox, DeutscheKnoepfeUndAntworten)
{
    Beantworter b;
    b.naechste("&Nein");
    EXPECT_EQ(FrageBox(nullptr, "T", "Eins\rZwei", true), FrageAntwort::Nein);
    EXPECT_EQ(b.knoepfe, (QStringList{"&Abbrechen", "&Ja", "&Nein"}));
    EXPECT_EQ(b.text, "Eins\nZwei");

    b.naechste("&Ja");
    EXPECT_EQ(FrageBox(nullptr, "T", "?", false), FrageAntwort::Ja);
    EXPECT_EQ(b.knoepfe, (QStringList{"&Ja", "&Nein"}));

    // Escape: "Abbrechen" when offered, else "Nein".
    b.naechste("");
    EXPECT_EQ(FrageBox(nullptr, "T", "?", true), FrageAntwort::Abbrechen);
    b.naechste("");
    EXPECT_EQ(FrageBox(nullptr, "T", "?", false), FrageAntwort::Nein);
}
