#include "shell/speicher.hpp"
#include "charts/linie.hpp"
#include "core/bahn.hpp"
#include "s/w1/r_dialog.hpp"
