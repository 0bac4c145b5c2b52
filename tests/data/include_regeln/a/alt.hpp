#pragma once
#include <qglobal.h>
#include <queue>
