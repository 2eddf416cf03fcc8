/*
 * Picks mpv's output settings by the GL renderer's name, which it learns by running this
 * executable a second time. The child side, printGlRenderer, writes one line that starts with
 * RendererPrefix, and probeGlRenderer looks for that prefix in the child's output, so both sides
 * must keep it the same. A failed probe gives an empty name, and videoOutputFor then falls back to
 * plain X11.
 */
#include "platform/videooutput.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QProcess>

#include <cstdio>

namespace {
const QByteArray RendererPrefix = QByteArrayLiteral("GL_RENDERER=");
constexpr int ProbeTimeoutMs = 5000;
} // namespace

bool isSoftwareRenderer(const QString &glRenderer)
{
    // Mesa's software rasterisers, and the generic names other stacks give theirs.
    for (const char *name : {"llvmpipe", "softpipe", "swrast", "software"}) {
        // A match anywhere in the name is enough, as in "llvmpipe (LLVM, 256 bits)". An empty name
        // matches nothing, so videoOutputFor tests for it separately.
        if (glRenderer.contains(QLatin1String(name), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

VideoOutput videoOutputFor(const QString &glRenderer)
{
    if (glRenderer.isEmpty() || isSoftwareRenderer(glRenderer))
        return {QStringLiteral("x11"), QStringLiteral("no"), false};
    return {QStringLiteral("gpu,x11"), QStringLiteral("auto-safe"), true};
}

QString probeGlRenderer()
{
    QProcess probe;
    probe.setProcessChannelMode(QProcess::SeparateChannels);
    probe.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(GlRendererOption)});
    // Also false when the child could not start. After kill the second wait collects the child
    // before probe is destroyed.
    if (!probe.waitForFinished(ProbeTimeoutMs)) {
        probe.kill();
        probe.waitForFinished();
        return QString();
    }
    // Anything but the probe's own line (another program's usage text, say) names no renderer.
    for (const QByteArray &line : probe.readAllStandardOutput().split('\n')) {
        if (line.startsWith(RendererPrefix))
            return QString::fromUtf8(line.mid(RendererPrefix.size())).trimmed();
    }
    return QString();
}

int printGlRenderer(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface))
        return 1;
    // glGetString needs the current context and may return null; the bare prefix printed then
    // reads as an empty name.
    const auto *name = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    std::printf("%s%s\n", RendererPrefix.constData(), name ? name : "");
    context.doneCurrent();
    return 0;
}
