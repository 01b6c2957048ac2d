#pragma once

#include <functional>

namespace fendrel {

class Shell;

// The maker's web site, opened now and then at start-up.
inline constexpr const char* kWebSiteAddress = "https://www.norvane.example/";

// A random number r with 0 <= r < 1.
using RandomDraw = std::function<double()>;

// The draw of a freshly seeded generator.
double TimeSeededDraw();

// With a chance of 1 in 100 (the draw gives n = 7 of 1..100), opens the web site through the shell
// without waiting for it.
void MaybeOpenWebSite(Shell& shell, const RandomDraw& draw);

}  // namespace fendrel
