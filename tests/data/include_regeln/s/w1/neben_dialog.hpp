#pragma once
#include "r_dialog.hpp"
