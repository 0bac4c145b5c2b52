#pragma once
// The main of a Qt benchmark program: HOME and the XDG folders at a
// temporary folder (as the tests do), the offscreen platform unless another
// one is set, one QApplication; `vorher` runs before the benchmarks,
// `nachher` after them while the application still exists.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <functional>

#include "common/test_env.hpp"

inline int QtBenchmarkMain(int argc, char** argv, const std::function<void()>& vorher = {},
                           const std::function<void()>& nachher = {})
{
    testenv::isolate_home();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (vorher)
        vorher();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (nachher)
        nachher();
    return 0;
}
