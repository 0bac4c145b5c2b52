#include "s/w1/bild_window.hpp"
#include "s/model/geteilt_qt.hpp"
