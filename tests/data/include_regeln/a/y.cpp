#include "a/y.hpp"
#include "a/x.hpp"
