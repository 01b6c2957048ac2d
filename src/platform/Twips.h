#pragma once

#include <QRect>

namespace fendrel {

// The window's layout is given in twips, at 15 twips per pixel.
inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

// A control's rectangle from its left, top, width and height in twips, relative to its container.
constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

}  // namespace fendrel
