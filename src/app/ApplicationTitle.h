#pragma once

#include <QString>

namespace fendrel {

// The product's name: the window caption and the source of the application title.
inline constexpr const char* kProductName = "Fendrel";

// The application title: the caption of every message and input box the program shows without a
// title of its own. It is the product name until SetApplicationTitle runs at start-up.
QString ApplicationTitle();

// Sets the application title from the product name (see ApplicationTitleFor).
void SetApplicationTitle();

// The title for a product name: the name is cut at its last blank, at least once and then until it
// is at most 40 characters long, so the last word is dropped. A name without a blank is used whole.
QString ApplicationTitleFor(const QString& productName);

}  // namespace fendrel
