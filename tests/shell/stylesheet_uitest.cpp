/*
 * Takes the style sheet editor through two sessions: one opened on the built-in style sheet,
 * previewed and closed unchanged, and one with an edited text that must survive a new start.
 * Closing is what writes the user's file, and CSSInitialisieren reads it back. The style sheet and
 * the hooks are global, so the user's file is removed and the style sheet initialised again at the
 * end.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPointer>
#include <filesystem>
#include <fstream>

#include "common/test_env.hpp"
#include "platform/ordner.hpp"
#include "shell/ausgabe/stylesheet.hpp"
#include "shell/stylesheet_dialog.hpp"

namespace {
std::string lies(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}
// The editor and the file use different line ends, so texts are compared without any.
std::string ohne_umbrueche(std::string s)
{
    std::erase(s, '\r');
    std::erase(s, '\n');
    return s;
}
}  // namespace

TEST(CSSEditor, SchliessenSchreibtBenutzerdateiVorschauWirdEntfernt)
{
    // The preview goes to the temporary folder, which for the tests is a
    // folder of their own (removed at their end), not the shared /tmp.
    ASSERT_EQ(CSSVorschauDatei(), testenv::home() + "/tmp/demo.html");
    EXPECT_EQ(QDir::tempPath().toStdString(), testenv::home() + "/tmp");
    // Has to be gone before the initialisation, or its text would replace the built-in one.
    std::filesystem::remove(CSSBenutzerdatei());
    CSSInitialisieren();
    QString geoeffnet;
    TCSSForm::Oeffner() = [&](const QString& p) { geoeffnet = p; };
    CSSVorschauZorbel() = [] { return std::string("<h4>Zorbel: Test</h4>"); };

    // Turns null when the editor is deleted, which is how the test sees it free itself.
    QPointer<TCSSForm> f = new TCSSForm;
    EXPECT_EQ(f->windowTitle(), "CSS festlegen");
    EXPECT_EQ(ohne_umbrueche(f->CSSEdit()->toPlainText().toStdString()), ohne_umbrueche(CSSEingebaut()));

    f->Vorschau();
    EXPECT_EQ(geoeffnet.toStdString(), CSSVorschauDatei());
    // Read before closing, which deletes the preview.
    const std::string demo = lies(CSSVorschauDatei());
    EXPECT_NE(demo.find("<h4>Zorbel: Test</h4>"), std::string::npos);
    EXPECT_NE(demo.find("tr:nth-child(even) {background-color: #f2f2f2}"), std::string::npos);

    f->close();
    QApplication::processEvents();
    // processEvents does not carry out deferred deletions, so they are sent explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull()) << "the editor frees itself when closed";
    EXPECT_FALSE(std::filesystem::exists(CSSVorschauDatei()));
    ASSERT_TRUE(std::filesystem::exists(CSSBenutzerdatei()));
    EXPECT_EQ(ohne_umbrueche(lies(CSSBenutzerdatei())), ohne_umbrueche(CSSEingebaut()));

    // An edited text becomes the style sheet and the user's file of later starts.
    auto* g = new TCSSForm;
    g->CSSEdit()->setPlainText("a {color: red;}");
    g->Einruecken();
    EXPECT_EQ(g->CSSEdit()->toPlainText(), "a\n{\n  color: red;\n}");
    g->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CSSInitialisieren();
    EXPECT_EQ(CSSVorgabe, "a\r\n{\r\n  color: red;\r\n}\r\n");

    std::filesystem::remove(CSSBenutzerdatei());
    CSSInitialisieren();
    CSSVorschauZorbel() = nullptr;
}
