#pragma once
// Errors the user must see, as the calculation code reports them: the German
// message text and, when the error concerns one input, the name of its field
// (the object name of the dialog's control), so the dialog can show the
// message and put the focus on that field.
//
// A calculator's check returns an Eingabefehler (empty when the inputs are
// usable); a computation that cannot go on throws a Rechenfehler. Neither
// writes anything: the dialog shows the text in a message box.

#include <stdexcept>
#include <string>
#include <utility>

// The result of an input check: empty when the inputs are usable.
struct Eingabefehler {
    std::string Meldung;  // German text; "\r" is a line break
    std::string Feld{};   // object name of the field concerned, or empty

    explicit operator bool() const { return !Meldung.empty(); }
};

// Thrown by a computation that cannot go on; carries the German text.
class Rechenfehler : public std::runtime_error {
public:
    explicit Rechenfehler(const std::string& meldung, std::string feld = {})
        : std::runtime_error(meldung), feld_(std::move(feld))
    {
    }
    explicit Rechenfehler(const Eingabefehler& f) : Rechenfehler(f.Meldung, f.Feld) {}

    // Object name of the field the error concerns, or empty.
    const std::string& Feld() const { return feld_; }

private:
    std::string feld_;
};
