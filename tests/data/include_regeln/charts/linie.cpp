#include "charts/linie.hpp"
#include "platform/dienst.hpp"
#include "shell/speicher.hpp"
