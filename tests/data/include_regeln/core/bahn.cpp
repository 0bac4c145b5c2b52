#include "core/bahn.hpp"
#include "platform/dienst.hpp"
#include "s/model/stufe.hpp"
