#include "s/model/stufe.hpp"
#include "s/w1/r_dialog.hpp"
