#pragma once
#include <QByteArray>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

// The body of every benchmark's main: the model draws and measures text, which needs an application
// object; the offscreen platform keeps the run headless.
inline int ExecutaBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
