#pragma once
// The window clock of the placement tests (Fensterzeit), installed for its
// own lifetime: its time stands still until the test moves it on
// (Vorstellen), and the alarms that fall due meanwhile ring at their time, in
// order, with the events the window system sent handled before each. A test
// of an opening window so waits for no real time, and each run takes the
// same steps.
//
// With ZORBEL_FENSTERUHR=echt the real clock stays and moving on waits that
// long: the same tests then run as the program does, against a real window
// manager too (under Xvfb with `-platform xcb`), or on a loaded machine.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/rechner/fensterplatz_qt.hpp"

class SchrittFensteruhr final : public Fensteruhr {
public:
    SchrittFensteruhr()
    {
        const char* art = std::getenv("ZORBEL_FENSTERUHR");
        echt_ = art && std::string_view(art) == "echt";
        if (echt_)
            seit_.start();
        else
            Fensterzeit = this;
    }
    ~SchrittFensteruhr() override
    {
        if (!echt_)
            Fensterzeit = vorher_;
        // Alarms of windows that outlive the clock never ring.
        for (Schrittwecker* w : wecker_)
            w->uhr_ = nullptr;
    }
    SchrittFensteruhr(const SchrittFensteruhr&) = delete;
    SchrittFensteruhr& operator=(const SchrittFensteruhr&) = delete;

    qint64 Jetzt() const override { return echt_ ? seit_.elapsed() : jetzt_; }

    std::unique_ptr<Fensterwecker> Wecker(std::function<void()> klingeln) override
    {
        return std::make_unique<Schrittwecker>(this, std::move(klingeln));
    }

    // Moves the time on by `ms`.
    void Vorstellen(qint64 ms)
    {
        if (echt_) {
            QTest::qWait(static_cast<int>(std::max<qint64>(0, ms)));
            return;
        }
        const qint64 ziel = jetzt_ + std::max<qint64>(0, ms);
        for (;;) {
            ereignisse();
            Schrittwecker* w = naechster(ziel);
            if (!w)
                break;
            jetzt_ = *w->faellig_;
            w->faellig_.reset();
            const std::function<void()> klingeln = w->klingeln_;
            klingeln();
        }
        jetzt_ = ziel;
        ereignisse();
    }

    // Moves the time on in steps of 10 ms until `bedingung` holds, for at
    // most `ms`; whether it holds.
    bool VorstellenBis(const std::function<bool()>& bedingung, int ms)
    {
        if (echt_)
            return QTest::qWaitFor(bedingung, ms);
        for (int t = 0; t < ms && !bedingung(); t += kSchrittMs)
            Vorstellen(kSchrittMs);
        return bedingung();
    }

private:
    struct Schrittwecker final : Fensterwecker {
        Schrittwecker(SchrittFensteruhr* uhr, std::function<void()> klingeln)
            : uhr_(uhr), klingeln_(std::move(klingeln))
        {
            uhr_->wecker_.push_back(this);
        }
        ~Schrittwecker() override
        {
            if (uhr_)
                std::erase(uhr_->wecker_, this);
        }
        void Stellen(int ms) override
        {
            if (!uhr_)
                return;
            faellig_ = uhr_->jetzt_ + ms;
            folge_ = ++uhr_->gestellt_;
        }
        void Abstellen() override { faellig_.reset(); }

        SchrittFensteruhr* uhr_;
        std::function<void()> klingeln_;
        std::optional<qint64> faellig_;
        unsigned long folge_ = 0;  // alarms due at one time ring in the order they were set
    };

    // The alarm that rings first, at `bis` at the latest.
    Schrittwecker* naechster(qint64 bis) const
    {
        Schrittwecker* erster = nullptr;
        for (Schrittwecker* w : wecker_)
            if (w->faellig_ && *w->faellig_ <= bis &&
                (!erster || std::pair(*w->faellig_, w->folge_) < std::pair(*erster->faellig_, erster->folge_)))
                erster = w;
        return erster;
    }

    // What the event loop has to do now, as QTest::qWait handles it.
    static void ereignisse()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static constexpr int kSchrittMs = 10;
    Fensteruhr* vorher_ = Fensterzeit;
    bool echt_ = false;
    QElapsedTimer seit_;
    qint64 jetzt_ = 0;
    unsigned long gestellt_ = 0;
    std::vector<Schrittwecker*> wecker_;
};
