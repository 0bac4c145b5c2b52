#include "a/z.hpp"
#include "a/z_intern.hpp"
