// Writes the station's prompt tone: a two-note chime, 3.0 seconds of 16-bit
// mono PCM at 16 kHz in a RIFF WAVE file. Run by the build; the file becomes
// a resource of the program.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <vector>

namespace {
constexpr int sampleRate = 16000;
constexpr int channels = 1;
constexpr int bitsPerSample = 16;
constexpr int sampleCount = sampleRate * 3;

void putU32(std::vector<char> &out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void putU16(std::vector<char> &out, std::uint16_t v)
{
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void putTag(std::vector<char> &out, const char *tag)
{
    out.insert(out.end(), tag, tag + 4);
}

// One struck bell note: a short attack, then an exponential decay, with two
// soft overtones so it sounds like a chime rather than a beep.
double bell(double t, double frequency)
{
    if (t < 0.0)
        return 0.0;
    const double attack = std::min(1.0, t / 0.006);
    const double decay = std::exp(-t * 2.4);
    const double w = 2.0 * std::numbers::pi * frequency * t;
    const double tone =
        std::sin(w) + 0.35 * std::sin(2.0 * w) * std::exp(-t * 3.0) + 0.12 * std::sin(3.01 * w) * std::exp(-t * 5.0);
    return attack * decay * tone;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tonegen <output.wav>\n");
        return 2;
    }

    std::vector<double> samples(sampleCount);
    double peak = 0.0;
    for (int i = 0; i < sampleCount; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // E5 then C5, the familiar "ding-dong".
        samples[i] = bell(t, 659.25) + bell(t - 0.55, 523.25);
        peak = std::max(peak, std::abs(samples[i]));
    }

    const std::uint32_t dataBytes = sampleCount * channels * bitsPerSample / 8;
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    putU32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putU32(out, 16);
    putU16(out, 1); // PCM
    putU16(out, channels);
    putU32(out, sampleRate);
    putU32(out, sampleRate * channels * bitsPerSample / 8);
    putU16(out, channels * bitsPerSample / 8);
    putU16(out, bitsPerSample);
    putTag(out, "data");
    putU32(out, dataBytes);

    const double gain = 0.55 * 32767.0 / peak;
    const int fadeSamples = sampleRate / 10; // the last 0.1 s fades to silence
    for (int i = 0; i < sampleCount; ++i) {
        double fade = 1.0;
        if (i > sampleCount - fadeSamples)
            fade = static_cast<double>(sampleCount - i) / fadeSamples;
        const auto value = static_cast<std::int16_t>(std::lround(samples[i] * gain * fade));
        putU16(out, static_cast<std::uint16_t>(value));
    }

    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    return file ? 0 : 1;
}
