#pragma once
#include "a/z.hpp"
