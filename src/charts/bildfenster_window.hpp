#pragma once
// The plot window: shows a drawn chart and lets the user redraw, rescale,
// retitle, copy and save it.
//
// Each window keeps its own copy of the chart it shows; its commands redraw
// that copy, so a chart built later never changes an older window. The
// window thread lays a chart out (cheap: the window takes the size of the
// layout at once); its picture is painted on a worker thread
// (grafik_maler_qt.hpp) and shows when it is done. Until then a redrawn
// window keeps showing its former picture. A redraw cancels the painting of
// the picture it replaces, and a window that closes or is freed cancels its
// own: nothing is painted that nobody will see.

#include <QMainWindow>
#include <QPointer>

#include "charts/grafik_maler_qt.hpp"
#include "charts/xygrafik.hpp"

class QAction;
class QLabel;
class QScrollArea;

class Tshowimageform : public QMainWindow {
    Q_OBJECT
public:
    explicit Tshowimageform(QWidget* parent = nullptr);
    ~Tshowimageform() override;

    // Takes a copy of the chart (drawn already) and shows its picture; the
    // client area takes the picture's size. A picture larger than the
    // screen's free area is drawn anew for the largest window that fits
    // there (as "Neu zeichnen" does), and again once the window is framed
    // and kept on the screen if it still does not fit: the window opens
    // without scroll bars, its legend whole.
    void BildSetzen(const XYGrafik& grafik);
    // Shows a ready picture that has no chart behind it (redraw commands
    // then do nothing).
    void BildSetzen(const QImage& bild);

    const XYGrafik& Grafik() const { return grafik_; }
    // The picture of the chart as it is laid out now: one still being
    // painted is painted here at once (the worker's then goes unused).
    const QImage& Bild() const;
    // True while the picture is painted on a worker thread.
    bool MaltNoch() const { return wartet_; }

    // Writes the shown picture as PNG, white as transparent colour.
    // False and a German message when it fails.
    bool BildSpeichern(const QString& pfad, QString* fehler = nullptr) const;

    QAction* Speichern1 = nullptr;
    QAction* Beenden1 = nullptr;
    QAction* Neuzeichnen1 = nullptr;
    QAction* Kopieren1 = nullptr;
    QAction* Bildgroesseaendern1 = nullptr;
    QAction* Titelaendern1 = nullptr;
    QAction* Legendenpositionwechseln1 = nullptr;
    QAction* KeinAspekt1 = nullptr;
    QAction* Aspektbeachten1 = nullptr;
    QAction* Bildstrecken1 = nullptr;
    QAction* Rahmen1 = nullptr;

public slots:
    void SpeichernClick();
    void NeuZeichnenClick();
    void KopierenClick();
    void BildgroesseAendernClick();
    void TitelAendernClick();
    void LegendenpositionClick();
    void AspektClick(int modus);
    void RahmenClick();
    // The title command without its input box (empty text: no change).
    void TitelSetzen(const QString& titel);
    // The limits command without its dialog.
    void GrenzenSetzen(double xmin, double xmax, double ymin, double ymax);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // Client area = picture size, within the screen's free area; a chart
    // larger than that is laid out anew for the largest window that fits.
    void groesse_anpassen();
    // The size of the picture as laid out (painted or not).
    QSize bildgroesse() const;
    // What the window needs around the picture: menu bar and scroll frame.
    QSize bildrand() const;
    // Lays the chart out for a picture area of `flaeche` and paints it.
    void zeichnen_fuer(const QSize& flaeche);
    // After the window went onto the screen: a picture larger than the
    // scroll area is drawn for it.
    void einpassen();
    // Has the chart's picture painted on a worker; it shows when done.
    void malen();
    // Paints a picture still under way here and now.
    void fertig_malen() const;
    // Shows bild_.
    void zeigen() const;

    XYGrafik grafik_;
    bool hat_grafik_ = false;
    // The picture shown, and while `wartet_` the number of the painting
    // whose picture is to replace it (a later painting or one finished
    // here makes an earlier one's picture go unused).
    mutable QImage bild_;
    mutable bool wartet_ = false;
    mutable quint64 auftrag_ = 0;
    // The painting under way (the last one ordered).
    mutable GrafikMalauftrag maler_;
    QScrollArea* scroll_ = nullptr;
    QLabel* image1_ = nullptr;
};

// The plot window created last (null once it is closed).
extern QPointer<Tshowimageform> ShowImageForm;

// Draws the current chart (GrafikZeichnenAspekt when `aspekt`, else
// GrafikZeichnen), shows a copy of it in a new plot window without blocking
// (its picture is painted on a worker thread) and returns the window. A
// window owned by `besitzer` is freed with it.
// While the plot window shown before is open, the new one lies 30 pixels
// lower right of it; a window is kept on the screen's free area.
Tshowimageform* BildfensterNeu(bool aspekt, QWidget* besitzer = nullptr);
// Shows a copy of the current chart as it was drawn last (a builder that
// paints onto the drawn picture, such as a planet's disc, keeps its paint) in
// a new plot window without blocking and returns the window.
Tshowimageform* BildfensterGezeichnetNeu(QWidget* besitzer = nullptr);
// Frees every open plot window.
void BildfensterAlleFreigeben();
// Closes every open plot window (they free themselves).
void BildfensterAlleSchliessen();
