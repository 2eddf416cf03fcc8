#pragma once

#include <QString>

// The video output the players use on this machine. mpv's GPU output costs
// on a software GL renderer (no GPU) what it costs on hardware several times
// over, in CPU and in memory, so it is used only where GL is done by
// hardware, with hardware decoding; elsewhere mpv draws with plain X11.
// The list is always explicit: mpv's own probing tries DRM, which closes
// descriptor 0 of the process and so breaks an X connection.
struct VideoOutput {
    QString output;           // mpv's vo
    QString hardwareDecoding; // mpv's hwdec
    bool usesGl = false;
};

// The output for a GL renderer of that name (empty: no GL context could be made).
VideoOutput videoOutputFor(const QString &glRenderer);

// Whether a GL renderer of that name draws in software.
bool isSoftwareRenderer(const QString &glRenderer);

// The name of the machine's GL renderer (empty when no GL context can be
// made). It is asked in a short child process, this program started with
// GlRendererOption: a GL driver, once loaded, keeps its threads (llvmpipe
// starts one a core) and its memory for as long as the X connection lives.
QString probeGlRenderer();

// The option that makes this program print its GL renderer and end.
inline constexpr char GlRendererOption[] = "--gl-renderer";

// Prints the GL renderer of a small offscreen context as one line, for
// probeGlRenderer(); the exit status.
int printGlRenderer(int argc, char *argv[]);
