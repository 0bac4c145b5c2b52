#include "s/w1/r_dialog.hpp"
#include "s/w2/m_dialog.hpp"
