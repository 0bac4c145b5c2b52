#include "charts/linie.hpp"
#include "shell/speicher.hpp"
#include "a/y.hpp"
