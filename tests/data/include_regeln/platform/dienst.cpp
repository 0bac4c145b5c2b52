#include "platform/dienst.hpp"
#include "a/y.hpp"
