#include "core/bahn.hpp"
#include "platform/dienst.hpp"
#include "s/model/stufe.hpp"

// The one check itself tests finiteness beside its message.
Eingabefehler Zahl(double x, const std::string& feld, const std::string& was)
{
    if (!std::isfinite(x))
        return {was + " ist keine gültige Zahl.", feld};
    return {};
}
