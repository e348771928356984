#pragma once
#include "platform/Bitmap.h"
#include <QByteArray>
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdint>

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

// FNV-1a over the colour bytes of every pixel: equal checksums before and after a change to the renderer
// say it left the pixels as they were.
inline uint64_t SomaPixels(const TBitmap& b)
{
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < b.Height(); ++y) {
        const QRgb* linha = b.ScanLine(y);
        for (int x = 0; x < b.Width(); ++x) {
            const uint32_t c = linha[x] & 0x00FFFFFF;
            for (int k = 0; k < 3; ++k) {
                h ^= (c >> (8 * k)) & 0xFF;
                h *= 1099511628211ull;
            }
        }
    }
    return h;
}
