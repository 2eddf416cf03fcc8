#pragma once

// Window layouts are given in twips, 15 to a pixel at the 96 dpi they were
// drawn for; each length is converted on its own, as the layouts expect.
constexpr int twips(int value)
{
    return value / 15;
}
