#pragma once
// Operating points by formula in place of FCEA2, for the calculators' tests;
// every call is recorded.
#include "vehicles/model/fcea.hpp"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

struct CEAPunkte {
    using Antwort = std::function<std::optional<CEAErgebnis>(const CEABetriebspunkt&)>;
    explicit CEAPunkte(Antwort a) : antwort(std::move(a)) {}

    std::vector<CEABetriebspunkt> aufrufe;
    Antwort antwort;

    CEAPunktFunktion f()
    {
        return [this](const CEABetriebspunkt& p) {
            aufrufe.push_back(p);
            return antwort(p);
        };
    }
};
