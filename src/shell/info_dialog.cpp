#include "shell/info_dialog.hpp"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStatusBar>
#include <QUrl>
#include <QVBoxLayout>

#include "shell/info_texte.hpp"
#include "shell/installer.hpp"

namespace anwendung {

Tinfodialog::Tinfodialog(QWidget* parent, int sprache) : QDialog(parent)
{
    setObjectName(QStringLiteral("InfoDialog"));
    // A negative sprache asks for the system's language, looked up from a locale name such as
    // de_DE.
    if (sprache < 0)
        sprache = installer::GetUserLanguage(QLocale::system().name().toStdString());
    const InfoTexte t = InfoTexteFuer(sprache);
    datum_prefix_ = QString::fromStdString(t.datum_prefix);
    caption_prefix_ = QString::fromStdString(t.caption_prefix);
    Homepage = QString::fromUtf8(kHomepage);
    Mailadresse = QString::fromUtf8(kMailadresse);

    auto* copyright = new QLabel(QString::fromUtf8(kCopyright), this);
    copyright->setObjectName(QStringLiteral("Copyrightlabel"));
    copyright->setToolTip(QStringLiteral("Der Programmierer dieses Programmes"));
    Homepagelabel = new QLabel(this);
    Homepagelabel->setToolTip(QStringLiteral("Die Homepage mit interessanten Themen"));
    Datumlabel = new QLabel(this);
    Datumlabel->setToolTip(QStringLiteral("Speicherdatum dieser Version"));
    Versionlabel = new QLabel(this);
    Versionlabel->setToolTip(QStringLiteral("Geben Sie diese Informationen bei Kontaktaufnahme an"));
    Versionlabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    Okbut = new QPushButton(QStringLiteral("&OK"), this);
    Okbut->setDefault(true);
    Okbut->setToolTip(QStringLiteral("Schließt diesen Dialog"));
    Homepagebut = new QPushButton(QString::fromStdString(t.homepage_knopf), this);
    Homepagebut->setToolTip(QStringLiteral("Ruft den Webbrowser mit der Homepage des Autors auf"));
    Emailbut = new QPushButton(QString::fromStdString(t.mail_knopf), this);
    Emailbut->setToolTip(QStringLiteral("Startet ihr Mailprogramm zum schreiben einer Mail an den Autor"));
    SpendenButton = new QPushButton(QString::fromStdString(t.spenden_knopf), this);
    // Without the maker's addresses these buttons have nothing to open.
    Homepagebut->setEnabled(!Homepage.isEmpty());
    Emailbut->setEnabled(!Mailadresse.isEmpty());
    SpendenButton->setEnabled(*kSpendenseite != 0);

    connect(Okbut, &QPushButton::clicked, this, &QDialog::accept);
    // The address is read at the click, so a later change of Homepage takes effect; whether the
    // button is enabled was settled above.
    connect(Homepagebut, &QPushButton::clicked, this, [this] { QDesktopServices::openUrl(QUrl(Homepage)); });
    connect(Emailbut, &QPushButton::clicked, this,
            [this] { QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + Mailadresse)); });
    connect(SpendenButton, &QPushButton::clicked, this,
            [] { QDesktopServices::openUrl(QUrl(QString::fromUtf8(kSpendenseite))); });

    auto* texte = new QVBoxLayout;
    texte->addWidget(copyright);
    texte->addWidget(Homepagelabel);
    texte->addWidget(Datumlabel);
    texte->addWidget(Versionlabel);
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(Okbut);
    knoepfe->addWidget(Homepagebut);
    knoepfe->addWidget(Emailbut);
    knoepfe->addWidget(SpendenButton);
    auto* oben = new QHBoxLayout;
    oben->addLayout(texte, 1);
    oben->addLayout(knoepfe);
    // Given the dialog as parent, this becomes its layout; the ones created without a parent get
    // their owner when they are added.
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("Statusbar"));
    status->setSizeGripEnabled(false);
    haupt->addWidget(status);
    // Needs the finished layout. The larger value wins in each direction: a hint of 380 by 160
    // gives 434 by 160.
    setFixedSize(sizeHint().expandedTo(QSize(434, 143)));
    setWindowTitle(caption_prefix_ + QString::fromUtf8(kAnwendungsTitel));
}

void Tinfodialog::showEvent(QShowEvent* event)
{
    setWindowTitle(caption_prefix_ + QString::fromUtf8(kAnwendungsTitel));
    std::string v;
    // When no version can be read, Version keeps the value it had.
    if (installer::GetProgramVersion(v))
        Version = QString::fromStdString(v);
    Versionlabel->setText(QString::fromStdString(VersionsZeile(Version.toStdString())));
    Homepagelabel->setText(QStringLiteral("Homepage: ") + Homepage);
    // The date is the last modification of the program file on disk, not a build date held in the
    // program.
    const QFileInfo programm(QCoreApplication::applicationFilePath());
    Datumlabel->setText(datum_prefix_ + programm.lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    // Comes last, so that the labels are filled before the base class handles the event.
    QDialog::showEvent(event);
}

}  // namespace anwendung
